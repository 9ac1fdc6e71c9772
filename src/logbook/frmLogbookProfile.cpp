// The logbook entry window's profile pane: the guest's profiles found by the typed guest ID
// or last name, the chosen profile's details, indicators and stored cards, linking the entry
// to a profile, the profile editor, dragging an indicator or a card onto the entry, and the
// view of the profile's cards in clear. The profiles themselves are read through the reads
// the profiles area hands the window (requests/ProfilePaneReads.h).
#include "logbook/frmLogbook.h"
#include "logbook/frmLogbookPanes.h"

#include "app/AppState.h"
#include "app/ErrorBoxes.h"
#include "app/HandoverState.h"
#include "app/OptionState.h"
#include "app/Options.h"
#include "app/UserState.h"
#include "common/frmCalendar.h"
#include "logbook/LogbookSearch.h"
#include "platform/Clock.h"
#include "platform/FlexGrid.h"
#include "platform/Launcher.h"
#include "platform/UiService.h"
#include "platform/Vb.h"
#include "requests/MainWindowListsUi.h"
#include "requests/ProfilePaneReads.h"
#include "requests/frmProfileEdit.h"
#include "requests/frmShowEncCCP.h"
#include "security/CardViews.h"
#include "security/RightTexts.h"
#include "security/Rights.h"

#include <QComboBox>
#include <QDrag>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace brv {

namespace {

const QString kForm = QStringLiteral("frmLogbook");
const QString kCardReason = QStringLiteral("In Logbook Entriy - Create or Update");

qint32 numberLogbookProfile(const QLabel* l) { return qint32(vb::val(l->text().trimmed())); }

// A date of an indicator as the date boxes show it; a text that is no date goes in as it stands.
QString shortDateOf(const QString& indicator) {
    const QString text = indicator.left(10);
    QDate d = vb::parseDateText(text);
    if (!d.isValid()) d = ReadDateText(text);
    return d.isValid() ? ShortDateText(d) : text;
}

// Passes a left-button event of a control to a handler: a press on a pane grid's cells, which
// the grid reads its mouse row from first, or a click on a label.
class PaneMouseHook : public QObject {
public:
    PaneMouseHook(QObject* parent, QEvent::Type type, std::function<void()> handler)
        : QObject(parent), m_type(type), m_handler(std::move(handler)) {}

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == m_type && static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton)
            QMetaObject::invokeMethod(this, [this] { m_handler(); }, Qt::QueuedConnection);
        return false;
    }

private:
    QEvent::Type m_type;
    std::function<void()> m_handler;
};

} // namespace

LogbookProfilePane::LogbookProfilePane(frmLogbook& w, QWidget* parent) : QWidget(parent) {
    using namespace logbook_ui;
    setObjectName("picFrame(1)");
    w.picFrame[1] = this;
    auto* l = new QVBoxLayout(this);
    w.grdSelect = named(new FlexGrid(this), "grdSelect");
    w.grdProfiler = named(new FlexGrid(this), "grdProfiler");
    w.grdCreditCards = named(new FlexGrid(this), "grdCreditCards");
    w.lblUnitCap = named(new QLabel("Unit Number:", this), "lblUnitCap");
    w.lblUnit = named(new QLabel(this), "lblUnit");
    w.lblUnitCap->hide();
    w.lblUnit->hide();
    w.txtNotes = named(new QPlainTextEdit(this), "txtNotes");
    w.txtDragDrop = named(new QLineEdit(this), "txtDragDrop");
    w.txtDragDrop->hide();
    w.lblPicProfileID = hiddenLabel(this, "lblPicProfileID", "0");
    w.cmdSelect = named(new QPushButton("Select", this), "cmdSelect");
    w.cmdDESelect = named(new QPushButton("Deselect", this), "cmdDESelect");
    w.cmdEdit = named(new QPushButton("Edit", this), "cmdEdit");
    w.cmdClose = named(new QPushButton("Close", this), "cmdClose");
    for (QWidget* x : {static_cast<QWidget*>(w.grdSelect), static_cast<QWidget*>(w.grdProfiler),
                       static_cast<QWidget*>(w.grdCreditCards), static_cast<QWidget*>(w.lblUnitCap),
                       static_cast<QWidget*>(w.lblUnit), static_cast<QWidget*>(w.txtNotes)})
        l->addWidget(x);
    auto* line = new QHBoxLayout;
    for (QPushButton* b : {w.cmdSelect, w.cmdDESelect, w.cmdEdit, w.cmdClose}) line->addWidget(b);
    l->addLayout(line);
    w.cmdSelect->setEnabled(false);
    w.cmdEdit->setEnabled(false);
}

void frmLogbook::buildProfilePane() {
    auto* l = static_cast<QVBoxLayout*>(picFrame[1]->layout());
    auto* details = new QGridLayout;
    auto make = [this](const char* name) {
        auto* label = new QLabel(picFrame[1]);
        label->setObjectName(QString::fromLatin1(name));
        label->setTextInteractionFlags(Qt::TextSelectableByMouse);
        // A long address or e-mail wraps, or is cut, within the pane: never wider than it.
        label->setWordWrap(true);
        label->setMinimumWidth(1);
        return label;
    };
    lblName = make("lblName");
    lblAddress = make("lblAddress");
    lblEmailAddress = make("lblEmailAddress");
    lblEMailAddressB = make("lblEMailAddressB");
    lblTelephone = make("lblTelephone");
    lblCellPhone = make("lblCellPhone");
    lblBPhone = make("lblBPhone");
    lblFacsimile = make("lblFacsimile");
    const std::pair<const char*, QLabel*> rows[] = {{"Name:", lblName},           {"Address:", lblAddress},
                                                    {"Email:", lblEmailAddress},  {"Business Email:", lblEMailAddressB},
                                                    {"Home Phone:", lblTelephone}, {"Cell Phone:", lblCellPhone},
                                                    {"Business Phone:", lblBPhone}, {"Fax:", lblFacsimile}};
    int r = 0;
    for (const auto& [caption, label] : rows) {
        details->addWidget(new QLabel(QString::fromLatin1(caption), picFrame[1]), r, 0, Qt::AlignTop);
        details->addWidget(label, r++, 1);
    }
    details->setColumnStretch(1, 1);
    l->insertLayout(1, details);
    lblDecrypt = make("lblDecrypt");
    lblDecrypt->setText(QStringLiteral("<u>Decrypt Information</u>"));
    lblDecrypt->setTextInteractionFlags(Qt::NoTextInteraction);
    lblDecrypt->setCursor(Qt::PointingHandCursor);
    lblDecrypt->installEventFilter(new PaneMouseHook(this, QEvent::MouseButtonRelease, [this] { lblDecrypt_Click(); }));
    l->insertWidget(l->indexOf(grdCreditCards) + 1, lblDecrypt);
    // The cover shares the card grid's cell, so the layout keeps it over the grid at any size.
    auto* cardCell = new QWidget(picFrame[1]);
    auto* cardLayout = new QGridLayout(cardCell);
    cardLayout->setContentsMargins(0, 0, 0, 0);
    delete l->replaceWidget(grdCreditCards, cardCell); // the grid's old item is ours to free
    cardLayout->addWidget(grdCreditCards, 0, 0);
    picHideCC = new QWidget(cardCell);
    picHideCC->setObjectName("picHideCC");
    picHideCC->setAutoFillBackground(true);
    cardLayout->addWidget(picHideCC, 0, 0);
    picHideCC->raise();
    picHideCC->hide();

    connect(grdSelect, &FlexGrid::doubleClicked, this, [this] { grdSelect_DblClick(grdSelect->mouseRow()); });
    connect(cmdSelect, &QPushButton::clicked, this, &frmLogbook::cmdSelect_Click);
    connect(cmdEdit, &QPushButton::clicked, this, &frmLogbook::cmdEdit_Click);
    connect(picShowProfile, &QToolButton::clicked, this, &frmLogbook::picShowProfile_Click);
    connect(cmdShowProfile, &QPushButton::clicked, this, &frmLogbook::cmdShowProfile_Click);
    // A click on a listed profile makes it the one Select takes.
    connect(grdSelect, &FlexGrid::clicked, this, [this] {
        if (grdSelect->mouseRow() >= 1) grdSelect->setHighLight(true);
    });
    for (QWidget* v : grdProfiler->findChildren<QWidget*>())
        v->installEventFilter(new PaneMouseHook(this, QEvent::MouseButtonPress, [this] { grdProfiler_MouseDown(grdProfiler->mouseRow()); }));
    for (QWidget* v : grdCreditCards->findChildren<QWidget*>())
        v->installEventFilter(
            new PaneMouseHook(this, QEvent::MouseButtonPress, [this] { grdCreditCards_MouseDown(grdCreditCards->mouseRow()); }));
    txtDragDrop->setReadOnly(true);
    // The pane is offered: its profiles come through the reads the profiles area hands over.
    for (QWidget* w : {static_cast<QWidget*>(cmdShowProfile), static_cast<QWidget*>(picShowProfile)})
        w->setEnabled(bool(ProfilePaneReads().guestSelections));
    lblDecrypt->setVisible(Launcher::has(win::frmShowEncCCP));
}

bool frmLogbook::mayUsePane(Right right, const QString& refusal) const {
    const UserState& user = App().User;
    if (user.IsAuthorized || user.IsRestricted || CheckSecurity(right, App().User)) return true;
    Ui().msgBox(refusal);
    return false;
}

void frmLogbook::emptyProfilePane() {
    grdCreditCards->setRows(1);
    grdProfiler->setRows(1);
    for (QLabel* label : {lblName, lblAddress, lblEmailAddress, lblEMailAddressB, lblTelephone, lblBPhone, lblCellPhone,
                          lblFacsimile, lblUnit})
        label->clear();
    txtNotes->clear();
    lblPicProfileID->setText(QStringLiteral("0"));
    lblGroupID->setText(QStringLiteral("0"));
}

void frmLogbook::picShowProfile_Click() {
    if (!mayUsePane(right::logbook::LinkToProfiledGuests, QStringLiteral("You are not authorized to Link to the Profile Information."))) return;
    try {
        emptyProfilePane();
        const ProfilePaneReadSet& reads = ProfilePaneReads();
        if (txtGuestID->text().isEmpty() && txtLastName->text().isEmpty()) {
            if ((App().User.IsAuthorized || !App().Options.SecureProfilesFlag) && Launcher::has(win::frmProfileEdit)) {
                App().Handover.CurrentProfileID = 0;
                OpenModal(win::frmProfileEdit, this, ProfileEditRequest{});
            }
            return;
        }
        const bool byGuestId = !txtGuestID->text().isEmpty();
        const GuestSelections found = reads.guestSelections
                                          ? reads.guestSelections(byGuestId ? txtGuestID->text() : txtLastName->text(),
                                                                  byGuestId, numberLogbookProfile(lblProfileID))
                                          : GuestSelections{};
        FlexGrid& grid = *grdSelect;
        grid.setRows(1);
        for (const GuestSelectionRow& row : found.rows) {
            const int at = grid.rows();
            grid.setRows(at + 1);
            for (int c = 0; c < GuestSelectionRow::Columns; ++c) grid.setTextMatrix(at, c, row.cells[size_t(c)]);
        }
        if (found.complete && found.linkedRow >= 0) {
            const GuestSelectionRow& linked = found.rows[size_t(found.linkedRow)];
            lblPicProfileID->setText(linked.cells[3]);
            lblGroupID->setText(linked.cells[6].isEmpty() ? QStringLiteral("0") : linked.cells[6]);
            grid.setHighLight(true);
            grid.setRow(found.linkedRow + 1);
            grid.setCol(0);
            grid.setRowSel(found.linkedRow + 1);
            grid.setColSel(2);
        } else {
            grid.setHighLight(false);
        }
        // The entry's own profile is shown even when the search does not list it.
        lblPicProfileID->setText(QString::number(numberLogbookProfile(lblProfileID)));
        if (numberLogbookProfile(lblPicProfileID) > 0) ShowPaneProfile(numberLogbookProfile(lblPicProfileID));
        picHideCC->setVisible(GetOption(opt::NoCreditCards));
        cmdSelect->setEnabled(true);
        cmdEdit->setEnabled(m_request.opener != Opener::Profile && !m_request.profile);
        picFrame[0]->hide();
        picFrame[1]->show();
        if (picContactFrame->isHidden()) picFrame[1]->raise();
    } catch (const std::exception& e) {
        ShowFormError(QStringLiteral("picShowProfile_Click"), kForm, asProcError(e));
    }
}

void frmLogbook::ShowPaneProfile(qint32 profileId) {
    const ProfilePaneReadSet& reads = ProfilePaneReads();
    if (reads.display) {
        if (const std::optional<ProfileDisplay> d = reads.display(profileId)) {
            lblName->setText(d->name);
            lblAddress->setText(d->address);
            lblEmailAddress->setText(d->emailAddress);
            lblEMailAddressB->setText(d->emailAddressB);
            lblTelephone->setText(d->telephone);
            lblCellPhone->setText(d->cellPhone);
            lblBPhone->setText(d->businessPhone);
            lblFacsimile->setText(d->facsimile);
            lblPicProfileID->setText(QString::number(d->profileId));
            if (!lblUnit->isHidden()) lblUnit->setText(d->unit);
            txtNotes->setPlainText(d->notes);
        }
    }
    grdCreditCards->setRows(1);
    if (reads.cards)
        for (const PaneCard& card : reads.cards(profileId)) {
            const int r = grdCreditCards->rows();
            grdCreditCards->setRows(r + 1);
            grdCreditCards->setTextMatrix(r, 0, card.type);
            grdCreditCards->setTextMatrix(r, 1, card.number);
            grdCreditCards->setTextMatrix(r, 2, card.expires);
            grdCreditCards->setTextMatrix(r, 5, QString::number(card.id));
            grdCreditCards->setTextMatrix(r, 6, card.encNumber);
            grdCreditCards->setTextMatrix(r, 7, card.encExpiry);
        }
    grdProfiler->setRows(1);
    if (reads.indicators)
        for (const PaneIndicator& value : reads.indicators(profileId, App().User)) {
            const int r = grdProfiler->rows();
            grdProfiler->setRows(r + 1);
            grdProfiler->setTextMatrix(r, 0, value.type);
            grdProfiler->setTextMatrix(r, 1, value.value);
            grdProfiler->setTextMatrix(r, 3, QString::number(value.id));
        }
}

void frmLogbook::grdSelect_DblClick(int row) {
    FlexGrid& grid = *grdSelect;
    if (grid.rows() < 2 || row < 1 || row >= grid.rows()) return;
    grid.setHighLight(true);
    grid.setRow(row);
    grid.setCol(0);
    grid.setRowSel(row);
    grid.setColSel(grid.cols() - 1);
    lblPicProfileID->setText(grid.textMatrix(row, 3));
    lblGroupID->setText(grid.textMatrix(row, 6));
    ShowPaneProfile(numberLogbookProfile(lblPicProfileID));
}

void frmLogbook::cmdSelect_Click() {
    if (!mayUsePane(right::logbook::SelectGuestProfile, QStringLiteral("You are not authorized to Select the Profile Information."))) return;
    FlexGrid& grid = *grdSelect;
    const int row = grid.row();
    if (grid.rows() < 2 || row < 1 || !grid.highLight()) return;
    txtFirstName->setText(grid.textMatrix(row, 4));
    txtLastName->setText(grid.textMatrix(row, 5));
    txtGuestID->setText(grid.textMatrix(row, 7));
    lblProfileID->setText(grid.textMatrix(row, 3));
    // The list row of the entry is rewritten with the mark a search would show for it.
    lblProfileType->setText(ProfileListMarker(numberLogbookProfile(lblProfileID)));
    lblGroupID->setText(grid.textMatrix(row, 6));
    if (!lblUnit->isHidden()) txtRoomNumber->setText(grid.textMatrix(row, 10));
    const QString arrival = grid.textMatrix(row, 8), departure = grid.textMatrix(row, 9);
    if (txtSelect[0]->text().trimmed().isEmpty()) txtSelect[0]->setText(shortDateOf(arrival));
    if (txtSelect[1]->text().trimmed().isEmpty()) txtSelect[1]->setText(shortDateOf(arrival));
    if (txtSelect[2]->text().trimmed().isEmpty()) txtSelect[2]->setText(shortDateOf(departure));
    if (lblGroupID->text() > QLatin1String("0")) {
        const int at = cboGroup->findData(numberLogbookProfile(lblGroupID));
        if (at >= 0) cboGroup->setCurrentIndex(at);
    }
    lblProfiled->show();
    // Written by the program, the guest boxes change the entry as typing would.
    markChange();
}

void frmLogbook::cmdEdit_Click() {
    if (!mayUsePane(right::logbook::EditGuestProfile, QStringLiteral("You are not authorized to Edit the Profile Information."))) return;
    if (!Launcher::has(win::frmProfileEdit)) return;
    HandoverState& handover = App().Handover;
    const MainList list = CurrentMainList();
    // Once the profile was edited, the window steps through the main window's list, also
    // when the report writer opened it.
    if (m_request.opener == Opener::ReportWriter) {
        m_request.opener = Opener::None;
        m_request.stepIds.clear();
        m_request.stepIndex = -1;
        const std::optional<MainGrid> listed = SearchGridOf(list);
        if (FlexGrid* grid = listed ? MainWindowLists::listGrid(*listed) : nullptr) {
            const int idColumn = list == MainList::Logbook ? 10 : 9;
            grid->fetchAllRows(); // every entry of the list, not only those read so far
            for (int r = grid->fixedRows(); r < grid->rows(); ++r) m_request.stepIds.append(grid->textMatrix(r, idColumn).toInt());
            if (grid->row() >= grid->fixedRows() && grid->row() < grid->rows()) m_request.stepIndex = grid->row() - grid->fixedRows();
        }
    }
    SetCurrentMainList(MainList::Logbook);
    handover.CurrentProfileID = numberLogbookProfile(lblPicProfileID);
    ProfileEditRequest request;
    request.profileId = handover.CurrentProfileID;
    request.fromLogbook = true;
    request.lastName = txtLastName->text();
    request.firstName = txtFirstName->text();
    OpenModal(win::frmProfileEdit, this, request);
    SetCurrentMainList(list);
    App().LastActivityTime = Clock::now();
}

void frmLogbook::grdProfiler_MouseDown(int row) {
    if (grdProfiler->rows() < 2 || row < 1 || row >= grdProfiler->rows()) return;
    grdProfiler->setRow(row);
    startPaneDrag(grdProfiler->textMatrix(row, 1));
}

void frmLogbook::grdCreditCards_MouseDown(int row) {
    if (grdCreditCards->rows() < 2 || row < 1 || row >= grdCreditCards->rows()) return;
    grdCreditCards->setRow(row);
    startPaneDrag(grdCreditCards->textMatrix(row, 0) + QStringLiteral("  ") + grdCreditCards->textMatrix(row, 1) +
                  QStringLiteral("  Exp. ") + grdCreditCards->textMatrix(row, 2));
}

void frmLogbook::startPaneDrag(const QString& text) {
    txtDragDrop->setText(text);
    if (paneDragStarter) {
        paneDragStarter(txtDragDrop);
        return;
    }
    // The drop targets take the text of the box the drag comes from.
    auto* drag = new QDrag(txtDragDrop);
    auto* data = new QMimeData;
    data->setText(text);
    drag->setMimeData(data);
    drag->exec(Qt::CopyAction);
}

void frmLogbook::lblDecrypt_Click() {
    const UserState& user = App().User;
    if (user.IsRestricted || (!user.IsAuthorized && !CheckSecurity(right::logbook::DecryptProfileCreditCardNumbers, App().User))) {
        Ui().msgBox(RightRefusal(right::logbook::DecryptProfileCreditCardNumbers));
        return;
    }
    // The cards are keyed by the profile the pane shows, which may not be the entry's.
    const qint32 profileId = numberLogbookProfile(lblPicProfileID);
    if (profileId <= 0) return;
    App().Handover.CurrentProfileID = profileId;
    auto request = std::make_shared<ProfileCardViewRequest>();
    request->profileID = profileId;
    request->reason = kCardReason;
    for (int r = 1; r < grdCreditCards->rows(); ++r) {
        ProfileCard card;
        card.profileCCID = grdCreditCards->textMatrix(r, 5).toInt();
        card.encipheredNumber = grdCreditCards->textMatrix(r, 6);
        card.encipheredExpiry = grdCreditCards->textMatrix(r, 7);
        request->cards.push_back(card);
    }
    OpenModal(win::frmShowEncCCP, this, request);
    // The cards shown in clear stay readable in the pane until it is filled again.
    for (size_t i = 0; i < request->cards.size(); ++i) {
        const ProfileCard& card = request->cards[i];
        const int r = int(i) + 1;
        if (r >= grdCreditCards->rows()) break;
        if (card.clearNumber) grdCreditCards->setTextMatrix(r, 1, *card.clearNumber);
        if (card.clearExpiry) grdCreditCards->setTextMatrix(r, 2, *card.clearExpiry);
    }
}

} // namespace brv
