// The profile editor's links page and picture, the indicator mail, the print of the profile
// and the reminder about it. The document link window, the photo picker, the print window and
// the reminder window open through the launcher; every stored link opens through the safe
// opener.
#include "app/AppState.h"
#include "app/ErrorBoxes.h"
#include "app/OptionState.h"
#include "app/Options.h"
#include "app/PrintRequest.h"
#include "common/SafeOpen.h"
#include "contacts/ContactDocs.h"
#include "platform/FlexGrid.h"
#include "platform/Launcher.h"
#include "platform/MailService.h"
#include "platform/UiService.h"
#include "platform/Vb.h"
#include "printing/PrintWindowUi.h"
#include "profiles/ProfileDocs.h"
#include "profiles/frmProfileEdit.h"
#include "profiles/frmProfileEditPages.h"
#include "requests/ProfilePrints.h"
#include "requests/frmContactDoc.h"
#include "requests/frmEvtMessager.h"
#include "requests/frmPrintObj.h"
#include "requests/frmSelectPhoto.h"
#include "security/Rights.h"

#include <QVBoxLayout>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QTextEdit>
#include <QPixmap>
#include <QPushButton>

namespace brv {

namespace {

// The picture fitted into the picture page (a page not laid out yet counts as 240 square).
QPixmap fitted(const QString& path, const QLabel* box) {
    const QPixmap picture(path);
    if (picture.isNull()) return picture;
    const QSize size = box->isVisible() ? box->size() : QSize(240, 240);
    return picture.scaled(size, Qt::KeepAspectRatio, Qt::SmoothTransformation);
}

const QString kSaveFirst = QStringLiteral("Please save the Basic Profile Information before adding Linked Documents, thank you.");

} // namespace

void frmProfileEdit::setupDocsPage() {
    for (QWidget* w : std::initializer_list<QWidget*>{cmdDocLink, grdDocument, cmdUpdatePic, cmdCreateEmail,
                                                      cboProfileType[1], imgPrint, imgReminder})
        w->setEnabled(true);
    // The windows behind the commands come from other areas; a command whose window is not
    // there is not offered.
    cmdDocLink->setVisible(Launcher::has(win::frmContactDoc));
    if (!Launcher::has(win::frmSelectPhoto)) cmdUpdatePic->setEnabled(false);
    if (!Launcher::has(win::frmEvtMessager)) imgReminder->setEnabled(false);
    connect(cmdDocLink, &QPushButton::clicked, this, &frmProfileEdit::cmdDocLink_Click);
    connect(grdDocument, &FlexGrid::doubleClicked, this, &frmProfileEdit::grdDocument_DblClick);
    connect(cmdUpdatePic, &QPushButton::clicked, this, &frmProfileEdit::cmdUpdatePic_Click);
    connect(cmdCreateEmail, &QPushButton::clicked, this, &frmProfileEdit::cmdCreateEmail_Click);
    connect(imgPrint, &QPushButton::clicked, this, &frmProfileEdit::imgPrint_DblClick);
    connect(imgReminder, &QPushButton::clicked, this, &frmProfileEdit::imgReminder_DblClick);
}

void frmProfileEdit::fillDocuments() {
    imgGuestPic->clear();
    GuestPicturePath.clear();
    GuestPictureLinkId = 0;
    grdDocument->setRows(1);
    const qint32 id = profileId();
    if (id <= 0) return;
    const DocumentList list = GetCDocuments({QStringLiteral("P"), id});
    for (const DocumentLinkRow& link : list.rows) {
        const int r = grdDocument->rows();
        grdDocument->setRows(r + 1);
        grdDocument->setTextMatrix(r, 0, link.description);
        grdDocument->setTextMatrix(r, 1, link.link);
        grdDocument->setTextMatrix(r, 3, QString::number(link.documentId));
    }
    if (list.guestPicture) {
        GuestPicturePath = list.guestPicture->link;
        GuestPictureLinkId = list.guestPicture->documentId;
        imgGuestPic->setPixmap(fitted(GuestPicturePath, imgGuestPic));
    }
}

void frmProfileEdit::cmdDocLink_Click() {
    const qint32 id = profileId();
    if (id <= 0) {
        Ui().msgBox(kSaveFirst);
        return;
    }
    // The owner is this profile whichever window opened the editor.
    const QString name = (txtFirstName->text().trimmed() + " " + txtLastName->text().trimmed()).trimmed();
    OpenModal(win::frmContactDoc, this, {QStringLiteral("P"), id, name});
    fillDocuments();
}

void frmProfileEdit::grdDocument_DblClick() {
    const int r = grdDocument->row();
    if (r < 1 || r >= grdDocument->rows()) return;
    OpenStoredLink(grdDocument->textMatrix(r, 1));
}

void frmProfileEdit::cmdUpdatePic_Click() {
    const qint32 id = profileId();
    // A picture belongs to a stored profile: its link would otherwise belong to no one.
    if (id <= 0) {
        Ui().msgBox(QStringLiteral("Please save the Basic Profile Information before adding a Picture, thank you."));
        return;
    }
    const qint32 linkId = GuestPictureLinkId;
    auto request = std::make_shared<PhotoPickRequest>();
    request->owner = QStringLiteral("PROFILE");
    request->itemId = id;
    if (!OpenModal(win::frmSelectPhoto, this, request)) return;
    if (!request->chosenFile) return;  // closed without a choice: the picture stays as it was
    const QString path = request->chosenFile->isEmpty() ? QString()
                                                        : brv::GuestPicturePath(App().DatabaseFolder, *request->chosenFile);
    try {
        if (!path.isEmpty()) {
            const qint32 stored = AddContactDocItem(QStringLiteral("P"), QStringLiteral("Guest Picture"), path, id, linkId);
            if (stored <= 0) return;  // the failure was shown; the link keeps its state
            GuestPictureLinkId = stored;
            GuestPicturePath = path;
            imgGuestPic->setPixmap(fitted(path, imgGuestPic));
        } else {
            if (linkId > 0) DeleteContactDocItem(linkId);
            GuestPictureLinkId = 0;
            GuestPicturePath.clear();
            imgGuestPic->clear();
        }
    } catch (const std::exception& e) {
        const ProcError error = asProcError(e);
        LogErrorBox(QStringLiteral("cmdUpdatePic_Click"), QStringLiteral("frmProfileEdit"), error);
        Ui().msgBox(QStringLiteral("Error: %1\r\nOccurred at:  cmdUpdatePic_Click of Form frmProfileEdit\r\nDescription:")
                            .arg(error.number()) +
                        error.description(),
                    vb::vbExclamation);
    }
}

void frmProfileEdit::cmdCreateEmail_Click() {
    if (!passes(right::profiles::SendIndicatorEmail)) {
        Ui().msgBox(QStringLiteral("You are not authorized to Send Indicator Email."));
        return;
    }
    // Entry 0 is "*All Indicators"; nothing chosen mails them all as well.
    const int chosen = cboProfileType[1]->currentIndex();
    const QString typeName = chosen >= 0 ? cboProfileType[1]->itemText(chosen) : QString();
    std::vector<IndicatorLine> rows;
    for (int r = 1; r < grdProfiler->rows(); ++r) rows.emplace_back(grdProfiler->textMatrix(r, 0), grdProfiler->textMatrix(r, 1));
    // Under card protection nothing leaves the desk with a card number in clear.
    const bool protect = FollowCardProtection();
    MailMessage message;
    message.to = typeName.isEmpty() ? QString() : GetEmailAddressPT(typeName).trimmed();
    message.subject = IndicatorEmailSubject(OutputValue(txtFirstName->text(), protect), OutputValue(txtLastName->text(), protect));
    message.body = IndicatorEmailBody(OutputIndicatorLines(rows, protect),
                                      chosen > 0 ? std::optional<QString>(OutputValue(typeName, protect)) : std::nullopt);
    // The user checks, completes and sends the message in the mail dialog, or cancels it.
    ComposeMail(message, this);
}

namespace {

// A list as its grid shows it: the captions row and every item, the first `columns` columns.
std::vector<QStringList> gridRows(const FlexGrid* grid, int columns) {
    std::vector<QStringList> rows;
    for (int r = 0; r < grid->rows(); ++r) {
        QStringList row;
        for (int c = 0; c < columns; ++c) row << grid->textMatrix(r, c);
        rows.push_back(row);
    }
    return rows;
}

bool ticked(const QCheckBox* box) { return box->checkState() == Qt::Checked; }

} // namespace

ProfileReportPrint frmProfileEdit::reportValues() const {
    ProfileReportPrint p;
    p.salutation = cboSalutation->currentText();
    p.lastName = txtLastName->text();
    p.firstName = txtFirstName->text();
    p.unit = txtUnit->text();
    p.company = txtCompanyName->text();
    p.jobTitle = txtJobTitle->text();
    for (size_t i = 0; i < 3; ++i)
        p.addresses[i] = {txtAddress[i]->text(), txtAddress2[i]->text(),    txtCity[i]->text(),
                          txtState[i]->text(),   txtPostalCode[i]->text(), txtCountry[i]->text()};
    p.homeEmail = txtEmailAddress->text();
    p.businessEmail = txtEMailAddrB->text();
    p.homePhone = txtHomePhone->text();
    p.cellPhone = txtCellPhone->text();
    p.businessPhone = txtBusinessPhone->text();
    p.faxPhone = txtFaxPhone->text();
    p.otherPhone = txtOtherPhone->text();
    p.groupName = cboGroupName->currentText();
    p.profileType = cboProType->currentText();
    for (size_t i = 0; i < 5; ++i) p.assistant[i] = txtAssociate[i]->text();
    p.notes = txtNotes->toPlainText();
    p.indicators = gridRows(grdProfiler, 2);
    p.contactHistory = gridRows(grdContactHistory, 3);
    p.groupLogs = gridRows(grdGroupLogs, 2);
    p.logbook = gridRows(grdLogbook, 3);
    p.cards = gridRows(grdCreditCards, 3);
    p.doNotUse = {ticked(chkSnailMail), ticked(chkEmail),         ticked(chkEmailB),     ticked(chkHomePhone),
                  ticked(chkCellPhone), ticked(chkBusinessPhone), ticked(chkFaxPhone), ticked(chkOtherPhone)};
    return p;
}

void frmProfileEdit::imgPrint_DblClick() {
    if (PrintBusy || !ReportOffered(rpt::obj::PrintProfileReport)) return;
    PrintBusy = true;
    // The report prints the window as it stands, unsaved edits included.
    RequestPrint(rpt::obj::PrintProfileReport, reportValues(), this, QStringLiteral("Profile Details"),
                 lblProfileID->text().trimmed().toInt());
    PrintBusy = false;
}

void frmProfileEdit::imgReminder_DblClick() {
    const ProfileRecord p = currentValues();
    const ProfileAddress& home = p.Addresses[0];
    RecordReminderRequest request;
    request.kind = RecordReminderRequest::Kind::Profile;
    request.values = {p.LastName, p.FirstName, home.Address, home.Address2, home.City, home.State, home.PostalCode,
                      p.EmailAddress};
    OpenModal(win::frmEvtMessager, this, request);
}

ProfileLinksPage::ProfileLinksPage(frmProfileEdit& w, QWidget* parent) : QWidget(parent) {
    using profile_edit::named;
    setObjectName("picFrameA(5)");
    w.grdDocument = named(new FlexGrid(this), "grdDocument");
    w.cmdDocLink = named(new QPushButton("Maintain Link", this), "cmdDocLink");
    auto* l = new QVBoxLayout(this);
    l->addWidget(new QLabel("Double Click to View Linked Document:", this));
    l->addWidget(w.grdDocument, 1);
    l->addWidget(w.cmdDocLink, 0, Qt::AlignLeft);
}

} // namespace brv
