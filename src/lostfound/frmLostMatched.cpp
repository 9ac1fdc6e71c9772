/*
 * Shows a found item beside the lost report it was matched with and records its return to the
 * owner. The constructor fills the boxes from the two ids in m_request, and the user completes the
 * owner, the dates, the return method and the charge. cmdMatch_Click then checks these entries,
 * stores the return, asks for the printed sheet where it is offered and closes the window. The
 * boxes themselves hold the data between these steps: both the stored return and the sheet are
 * read from txtDisposed by index, so the numbering of that array ties the whole window together.
 */
#include "lostfound/frmLostMatched.h"

#include "app/AppState.h"
#include "app/OptionKeys.h"
#include "app/OptionState.h"
#include "app/Options.h"
#include "app/PrintRequest.h"
#include "app/UserState.h"
#include "common/ColumnLimits.h"
#include "common/DeskPictures.h"
#include "common/NamedWidgets.h"
#include "common/TextBoxes.h"
#include "common/frmCalendar.h"
#include "common/SafeOpen.h"
#include "lostfound/LostFoundItemUi.h"
#include "lostfound/LostFoundItems.h"
#include "platform/Clock.h"
#include "platform/UiService.h"
#include "platform/Vb.h"
#include "printing/PrintWindowUi.h"
#include "requests/LostFoundPrints.h"
#include "requests/frmGetProfile.h"
#include "security/CardScreeningUi.h"

#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace brv {

namespace {
// The position is the index in txtDisposed: 0 to 11 the items, 12 to 21 the owner, 22 and 23 the
// charge and payment. Captions and boxes must be renumbered together.
const char* const kCaptionsLostMatched[24] = {"Item Description:", "Item Category:", "Where Found:", "Where Lost:", "Disposition:",
                                   "Finder Name:",      "Date Found:",    "Date Lost:",   "Date Disposed:", "Tag Number:",
                                   "Found Value:",      "Lost Value:",    "First Name:",  "Last Name:",  "Address:",
                                   "City:",             "State:",         "Postal Code:", "Home Phone:", "Work Phone:",
                                   "Other Phone:",      "Email Address:", "Return Charge:", "Payment Method:"};
} // namespace

// The request is copied into m_request because cmdMatch_Click needs both ids again long after the
// constructor has ended.
frmLostMatched::frmLostMatched(const frmLostMatchedRequest& request, QWidget* parent)
    : QDialog(parent), m_request(request) {
    setObjectName(QStringLiteral("frmLostMatched"));
    setWindowTitle(QStringLiteral("Work with Matched Items"));
    resize(792, 545);
    auto* top = new QVBoxLayout(this);
    auto* head = new QHBoxLayout;
    auto* caption = titleLabel(this, QStringLiteral("lblTitle"), QStringLiteral("Work with Matched Items"));
    head->addWidget(caption, 1);
    cmdExit = named(new QPushButton(QStringLiteral("Close"), this), QStringLiteral("cmdExit"));
    // Closing by this button reports no return; ItemReturned comes from cmdMatch_Click alone.
    connect(cmdExit, &QPushButton::clicked, this, [this] { done(ItemWindowClosed); });
    head->addWidget(cmdExit);
    top->addLayout(head);
    for (int i = 0; i < 24; ++i) {
        txtDisposed[size_t(i)] = named(new QLineEdit(this), QStringLiteral("txtDisposed(%1)").arg(i));
        // The item's fields are shown, not typed.
        if (i < 12) {
            txtDisposed[size_t(i)]->setReadOnly(true);
            // Without focus the Tab key skips these twelve boxes and moves among the fields that
            // can be typed.
            txtDisposed[size_t(i)]->setFocusPolicy(Qt::NoFocus);
            txtDisposed[size_t(i)]->setBackgroundRole(QPalette::Button);
        }
    }
    // The owner's and the return's boxes hold what their columns hold.
    const char* const typed[] = {"FirstName", "LastName",  "Address",   "City",       "State",
                                 "PostalCode", "HomePhone", "WorkPhone", "OtherPhone", "EmailAddress"};
    // Column i belongs to box 12 + i. Example: typed[5], "PostalCode", limits txtDisposed[17].
    for (int i = 0; i < 10; ++i)
        LimitToColumn(txtDisposed[size_t(12 + i)], QStringLiteral("LostAndFound"), QString::fromLatin1(typed[i]));
    LimitToColumn(txtDisposed[23], QStringLiteral("LostAndFound"), QStringLiteral("PaymentMethod"));
    // The notes need several lines, so they have their own box outside the array, named as if it
    // were number 24.
    txtNotes = named(new PlainTextBox(this), QStringLiteral("txtDisposed(24)"));
    txtNotes->setMaximumHeight(60);
    auto* band = new QHBoxLayout;
    auto* item = new QGridLayout;
    // Index 8, the stored disposal date, is left out. The separate counter row therefore sets the
    // place instead of the index. Example: box 9, the tag number, is the ninth placed, so row is 8
    // and it lands in grid row 4, first pair, with no gap.
    const int itemOrder[] = {0, 1, 2, 3, 4, 5, 6, 7, 9, 10, 11};
    int row = 0;
    for (int i : itemOrder) {
        lfui::place(item, row / 2, row % 2, QString::fromLatin1(kCaptionsLostMatched[i]), txtDisposed[size_t(i)]);
        ++row;
    }
    // Box 8 is in no layout; as a child of the window it would otherwise appear in the top left
    // corner. It is still filled below.
    txtDisposed[8]->setVisible(false);
    band->addLayout(item, 3);
    auto* photo = new QVBoxLayout;
    photo->addWidget(new QLabel(QStringLiteral("Photograph (if any):"), this));
    imgArtWork = lfui::photoBox(this, 200, 150);
    // Sends the picture's events through eventFilter below, where the double-click is handled.
    imgArtWork->installEventFilter(this);
    photo->addWidget(imgArtWork);
    lblNoPhoto = named(new QLabel(QStringLiteral("No Photograph is Linked to this Item"), this), QStringLiteral("lblNoPhoto"));
    lblNoPhoto->setVisible(false);
    photo->addWidget(lblNoPhoto);
    photo->addStretch(1);
    band->addLayout(photo, 1);
    top->addLayout(band);
    auto* owner = new QGridLayout;
    imgProfile = named(new QToolButton(this), QStringLiteral("imgProfile"));
    imgProfile->setText(QStringLiteral("Profile"));
    ShowPicture(imgProfile, Picture::Profile, QStringLiteral("Link to a Guest Profile"));
    connect(imgProfile, &QToolButton::clicked, this, &frmLostMatched::imgProfile_DblClick);
    // Subtracting 12 starts the owner's grid at row 0. Example: i = 17 gives row 5 / 2 = 2 and 5 %
    // 2 = 1, the second pair.
    for (int i = 12; i < 22; ++i)
        lfui::place(owner, (i - 12) / 2, (i - 12) % 2, QString::fromLatin1(kCaptionsLostMatched[i]), txtDisposed[size_t(i)]);
    owner->addWidget(imgProfile, 0, 4);
    top->addLayout(owner);
    auto* ret = new QGridLayout;
    std::array<QToolButton*, 2> drops{};
    for (int i = 0; i < 2; ++i) {
        // Index 0 is the date returned and index 1 the date disposed, in the calendar and in
        // cmdMatch_Click alike. Each call also hands back its calendar button in drops.
        txtSelect[size_t(i)] = lfui::dateBox(this, i, drops[size_t(i)]);
        // Today's date is set before the connection below. In the other order the change would
        // call the lambda while cmdMatch does not exist yet.
        txtSelect[size_t(i)]->setText(ShortDateText(Clock::today()));
        connect(txtSelect[size_t(i)], &QLineEdit::textChanged, this, [this] { cmdMatch->setDefault(true); });
    }
    // Joins date box and calendar button in one widget. The button pointer is copied out of drops,
    // and the click lambda captures just this and i by value, since drops is gone once the
    // constructor ends.
    auto dated = [&](int i) {
        auto* w = new QWidget(this);
        auto* l = new QHBoxLayout(w);
        l->setContentsMargins(0, 0, 0, 0);
        QToolButton* drop = drops[size_t(i)];
        connect(drop, &QToolButton::clicked, this, [this, i] {
            // The calendar for the disposal date is also given the date returned; the one for the
            // date returned gets an empty date.
            OpenCalendarFor(txtSelect[size_t(i)], i == 1 ? ReadDateText(txtSelect[0]->text()) : QDate(),
                            CalendarPlace::OverBox);
        });
        l->addWidget(txtSelect[size_t(i)], 1);
        l->addWidget(drop);
        return w;
    };
    lfui::place(ret, 0, 0, QStringLiteral("Date Disposed:"), dated(1));
    lfui::place(ret, 1, 0, QStringLiteral("Date Returned:"), dated(0));
    cboReturned = lfui::listCombo(this, QStringLiteral("cboReturned"), QStringLiteral("LFReturns"));
    // The activated signal comes from a choice by the user, not from code that sets the index, so
    // filling the list cannot reach cmdMatch early.
    connect(cboReturned, &QComboBox::activated, this, [this] { cmdMatch->setDefault(true); });
    cmdOther = named(new QToolButton(this), QStringLiteral("cmdOther(1)"));
    cmdOther->setText(QStringLiteral("..."));
    connect(cmdOther, &QToolButton::clicked, this, &frmLostMatched::cmdOther_Click);
    auto* how = new QWidget(this);
    auto* hl = new QHBoxLayout(how);
    hl->setContentsMargins(0, 0, 0, 0);
    hl->addWidget(cboReturned, 1);
    hl->addWidget(cmdOther);
    lfui::place(ret, 2, 0, QStringLiteral("How Returned:"), how);
    lfui::place(ret, 0, 1, QString::fromLatin1(kCaptionsLostMatched[22]), txtDisposed[22]);
    lfui::place(ret, 1, 1, QString::fromLatin1(kCaptionsLostMatched[23]), txtDisposed[23]);
    lfui::place(ret, 3, 0, QStringLiteral("Return Notes:"), txtNotes);
    // The lambdas above refer to this button, so it must exist before the user can change a date
    // or a return method.
    cmdMatch = named(new QPushButton(QStringLiteral("Return to Owner"), this), QStringLiteral("cmdMatch"));
    connect(cmdMatch, &QPushButton::clicked, this, &frmLostMatched::cmdMatch_Click);
    ret->addWidget(cmdMatch, 3, 3);
    top->addLayout(ret);

    // The found item, and the lost report when there is one. The disposition of a return is
    // the option's; without one the found item keeps its own.
    txtDisposed[4]->setText(GetOption(opt::MatchDisposition));
    // If the found item cannot be read, its boxes stay blank and the disposition keeps the
    // option's text.
    if (const auto found = LFGetItem(m_request.foundId, "LFGetThePotentialMatch")) {
        if (txtDisposed[4]->text().trimmed().isEmpty()) txtDisposed[4]->setText(found->disposition);
        txtDisposed[0]->setText(found->itemText);
        txtDisposed[1]->setText(found->category);
        txtDisposed[2]->setText(found->foundLocation);
        txtDisposed[5]->setText(found->finderName);
        txtDisposed[6]->setText(lfui::shownDate(found->foundDate));
        txtDisposed[8]->setText(lfui::shownDate(found->disposedDate));
        txtDisposed[9]->setText(found->tagNumber);
        txtDisposed[10]->setText(vb::formatNumber(found->estValueFound, QStringLiteral("0.00")));
        // Kept beyond the constructor: eventFilter opens the photograph by this name, and
        // cmdMatch_Click puts it into the stored return.
        m_photoName = found->photographName;
        if (!lfui::showPhoto(imgArtWork, m_photoName)) lblNoPhoto->setVisible(true);
    }
    // An item can go back without a lost report. With lostId 0 the place, date and value of the
    // loss stay blank, and the owner is typed or taken from a profile.
    if (m_request.lostId > 0)
        if (const auto lost = LFGetItem(m_request.lostId, "LFGetThePotentialMatch")) {
            txtDisposed[3]->setText(lost->lostLocation);
            txtDisposed[7]->setText(lfui::shownDate(lost->lostDate));
            txtDisposed[11]->setText(vb::formatNumber(lost->estValueLost, QStringLiteral("0.00")));
            // Same order as the boxes from 12 on; the array in cmdMatch_Click writes them back by
            // the same positions.
            const QString owner[] = {lost->firstName, lost->lastName,  lost->address,   lost->city,
                                     lost->state,     lost->postalCode, lost->homePhone, lost->workPhone,
                                     lost->otherPhone, lost->emailAddress};
            for (int i = 0; i < 10; ++i) txtDisposed[size_t(12 + i)]->setText(owner[i]);
        }
}

// Screens and checks first, stores second, prints third and closes last. Each refusal returns
// before LFMatchItem, so nothing is written and the entries stay on screen.
void frmLostMatched::cmdMatch_Click() {
    // With card protection on, a screening that returns false ends the return before the other
    // checks. The item's description is handed over with the form.
    if (FollowCardProtection() &&
        !ScreenFormCCFields(this, QStringLiteral("L&F Matched"), txtDisposed[0]->text()))
        return;
    const QString disposed = txtSelect[1]->text().trimmed(), returned = txtSelect[0]->text().trimmed();
    // Both dates may be blank, but text that is no date is refused, so the storedDate calls below
    // receive blank or readable text.
    if (!disposed.isEmpty() && !ReadDateText(disposed).isValid()) {
        Ui().msgBox(QStringLiteral("Please enter a valid Disposition Date.  Thank you."));
        txtSelect[1]->setFocus();
        return;
    }
    if (!returned.isEmpty() && !ReadDateText(returned).isValid()) {
        Ui().msgBox(QStringLiteral("Please enter a valid Date Returned.  Thank you."));
        txtSelect[0]->setFocus();
        return;
    }
    // Unlike the dates, the return method is required; index -1 means nothing is chosen.
    if (cboReturned->currentIndex() < 0) {
        Ui().msgBox(QStringLiteral("Please select the Return Method."));
        return;
    }
    // A blank charge becomes a visible 0 before it is read, so a free return needs no typing;
    // other text that gives no amount is refused below.
    if (txtDisposed[22]->text().trimmed().isEmpty()) txtDisposed[22]->setText(QStringLiteral("0"));
    const auto charge = ItemAmount(txtDisposed[22]->text());
    if (!charge) {
        Ui().msgBox(QStringLiteral("Please enter a valid Return Charge.  Thank you."));
        txtDisposed[22]->setFocus();
        return;
    }
    ItemReturn r;
    // The ids come from the request and not from a box, so nothing typed in the window can change
    // which records are returned.
    r.foundId = m_request.foundId;
    r.lostId = m_request.lostId;
    // This box is read-only and holds what the constructor chose: the option's disposition, or the
    // found item's own when the option is blank.
    r.disposition = txtDisposed[4]->text();
    r.returnDate = lfui::storedDate(returned);
    r.disposedDate = lfui::storedDate(disposed);
    r.returnMethod = cboReturned->currentText();
    r.paymentMethod = txtDisposed[23]->text();
    r.returnCharge = *charge;
    r.photographName = m_photoName;
    // Pointers into r, in the order of boxes 12 to 21. Example: owner[9] is emailAddress and
    // receives txtDisposed[21].
    QString* owner[] = {&r.firstName, &r.lastName,  &r.address,   &r.city,       &r.state,
                        &r.postalCode, &r.homePhone, &r.workPhone, &r.otherPhone, &r.emailAddress};
    for (int i = 0; i < 10; ++i) *owner[i] = txtDisposed[size_t(12 + i)]->text();
    r.notes = txtNotes->toPlainText();
    // A return that failed, or that another desk made first, keeps the window open.
    if (LFMatchItem(r, App().User) != ReturnResult::Returned) return;
    // Reached after the return was stored, so no sheet is asked for a return that failed. Where
    // the report is not offered, the window closes without one.
    if (ReportOffered(rpt::lh::PrintMatchedItemSheet)) {
        MatchedItemPrint p;
        // The sheet is filled from the boxes, so it shows the owner as just typed and the dates
        // and values as the window displays them.
        p.description = txtDisposed[0]->text();
        p.category = txtDisposed[1]->text();
        p.whereLost = txtDisposed[3]->text();
        p.dateLost = txtDisposed[7]->text();
        p.lostValue = txtDisposed[11]->text();
        p.finder = txtDisposed[5]->text();
        QString* fields[] = {&p.firstName, &p.lastName,  &p.address,   &p.city,       &p.state,
                             &p.postalCode, &p.homePhone, &p.workPhone, &p.otherPhone, &p.email};
        for (int i = 0; i < 10; ++i) *fields[i] = txtDisposed[size_t(12 + i)]->text();
        RequestPrint(rpt::lh::PrintMatchedItemSheet, p, this, QStringLiteral("Matched Lost and Found Item"));
        // The print state belongs to the application and outlives this window, so the report's
        // name is emptied after the request.
        App().Print.ReportName.clear();
    }
    // frmLostLost tests for this result and then closes itself with the same one.
    done(ItemReturned);
}

// Fills the owner from a guest profile. Leaving the picker without a choice changes nothing; a
// choice replaces all ten boxes, even where the profile is blank, and is stored with the return.
void frmLostMatched::imgProfile_DblClick() {
    auto request = std::make_shared<ProfilePickRequest>();
    request->opener = Opener::MatchedItem;
    OpenModal(win::frmGetProfile, this, request);
    if (!request->picked) return;
    const PickedProfile& p = *request->picked;
    // Work Phone takes the profile's businessPhone and Other Phone its cellPhone, in boxes 19 and
    // 20.
    const QString values[] = {p.firstName, p.lastName,      p.address,   p.city,      p.state,
                              p.postalCode, p.homePhone, p.businessPhone, p.cellPhone, p.emailAddress};
    for (int i = 0; i < 10; ++i) txtDisposed[size_t(12 + i)]->setText(values[i]);
}

void frmLostMatched::cmdOther_Click() { lfui::editList(this, cboReturned, QStringLiteral("LFReturns")); }

// A double-click on the photograph opens its file through the safe opener.
bool frmLostMatched::eventFilter(QObject* watched, QEvent* event) {
    // Other widgets and other events fall through, and so does an empty path, for which nothing is
    // opened.
    if (watched == imgArtWork && event->type() == QEvent::MouseButtonDblClick)
        if (const QString path = PhotoPath(m_photoName); !path.isEmpty()) OpenStoredLink(path);
    // The event is passed on even after the photograph was opened, so the picture's normal
    // handling is not cut off.
    return QDialog::eventFilter(watched, event);
}

} // namespace brv

// Qt's meta-object code of this file's classes, compiled with it.
#include "moc_frmLostMatched.cpp"
