/*
 * Builds the window for one lost report and carries its work from loading to saving, deleting,
 * searching and matching. The hidden label lblItemID holds the report's id as text and decides the
 * path: above 0 a save updates and a delete is possible, at 0 a save inserts. The search hands the
 * form's current criteria to the shared match panel, and the row picked there goes on to the
 * matched items window. m_result collects what the Close button will report, so a save or a delete
 * must set it before the window closes. The owner's ten particulars travel through parallel arrays
 * that must keep one common order.
 */
#include "lostfound/frmLostLost.h"

#include "app/AppState.h"
#include "app/ErrorBoxes.h"
#include "app/OptionState.h"
#include "app/Options.h"
#include "app/UserState.h"
#include "common/DeskPictures.h"
#include "common/NamedWidgets.h"
#include "common/ColumnLimits.h"
#include "common/SafeOpen.h"
#include "common/SaveChecks.h"
#include "common/TextBoxes.h"
#include "common/frmCalendar.h"
#include "lostfound/LostFoundItemUi.h"
#include "lostfound/LostFoundItems.h"
#include "platform/Clock.h"
#include "platform/FlexGrid.h"
#include "platform/UiService.h"
#include "platform/Vb.h"
#include "platform/VbError.h"
#include "requests/frmGetProfile.h"
#include "requests/frmLostMatched.h"
#include "security/CardScreeningUi.h"
#include "security/Rights.h"
#include "security/SecurityLog.h"

#include <QCheckBox>
#include <QComboBox>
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
// The user's IsAuthorized flag passes at once; CheckSecurity is asked for the single right when
// the flag is off.
bool allowedLostLost(Right right) {
    return App().User.IsAuthorized || CheckSecurity(right, App().User);
}
// Entry i belongs to txtLost[i + 2]. The same order is repeated in kOwnerColumns and in the owner
// arrays of the constructor, the save and the profile link, so a field moved in one must move in
// all. Example: entry 5, "Postal Code:", goes with column "PostalCode" and txtLost[7].
const char* const kOwnerCaptions[] = {"First Name:", "Last Name:",  "Address:",    "City:",        "State:",
                                      "Postal Code:", "Home Phone:", "Work Phone:", "Other Phone:", "Email Address:"};
const char* const kOwnerColumns[] = {"FirstName", "LastName",  "Address",   "City",       "State",
                                     "PostalCode", "HomePhone", "WorkPhone", "OtherPhone", "EmailAddress"};
} // namespace

// Creates the controls first, then connects the match panel, then fills the form, and applies the
// user's rights last. The filling touches nearly every control, so it has to stay below their
// creation.
frmLostLost::frmLostLost(const frmLostLostRequest& request, QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frmLostLost"));
    setWindowTitle(QStringLiteral("Maintain Lost Items"));
    resize(900, 660);
    auto* top = new QVBoxLayout(this);
    auto* head = new QHBoxLayout;
    auto* caption = titleLabel(this, QStringLiteral("lblTitle"), QStringLiteral("Maintain Lost Items"));
    head->addWidget(caption, 1);
    // This label is the window's store for the report's id; itemId() reads it back, and "0" stands
    // for a report not yet saved.
    lblItemID = hiddenLabel(this, QStringLiteral("lblItemID"), QStringLiteral("0"));
    head->addWidget(lblItemID);
    cmdExit = named(new QPushButton(QStringLiteral("Close"), this), QStringLiteral("cmdExit"));
    // m_result is read at the moment of the click, so Close reports a save or delete made since
    // the window opened.
    connect(cmdExit, &QPushButton::clicked, this, [this] { done(m_result); });
    head->addWidget(cmdExit);
    top->addLayout(head);

    auto* fields = new QGridLayout;
    txtDescription = named(new PlainTextBox(this), QStringLiteral("txtLost(0)"));
    txtDescription->setMaximumHeight(60);
    // Slot 0 of txtLost stays null because the description is a multi-line box of its own; loops
    // over the array must start at 1.
    for (int i = 1; i < 13; ++i) {
        txtLost[size_t(i)] = named(new QLineEdit(this), QStringLiteral("txtLost(%1)").arg(i));
        // cmdSave[0] is still null at this point. The lambda reads it when the text changes, so
        // none of these boxes may be filled before the buttons are created further down.
        connect(txtLost[size_t(i)], &QLineEdit::textChanged, this, [this] { cmdSave[0]->setDefault(true); });
    }
    for (int i = 0; i < 10; ++i)
        LimitToColumn(txtLost[size_t(i + 2)], QStringLiteral("LostAndFound"), QString::fromLatin1(kOwnerColumns[i]));
    LimitToColumn(txtLost[12], QStringLiteral("LostAndFound"), QStringLiteral("RoomNumber"));
    QToolButton* drop = nullptr;
    // dateBox returns the text box and hands the calendar button back through drop, which is
    // connected and laid out below.
    txtSelect = lfui::dateBox(this, 0, drop);
    auto* dateBox = new QWidget(this);
    auto* dl = new QHBoxLayout(dateBox);
    dl->setContentsMargins(0, 0, 0, 0);
    connect(drop, &QToolButton::clicked, this, [this] { OpenCalendarFor(txtSelect); });
    dl->addWidget(txtSelect, 1);
    dl->addWidget(drop);
    cboCategory = lfui::listCombo(this, QStringLiteral("cboCategory"), QStringLiteral("LFCategory"));
    cboLocation = lfui::listCombo(this, QStringLiteral("cboLocation"), QStringLiteral("LFLocation"));
    QComboBox* combos[] = {cboCategory, cboLocation};
    const char* tips[] = {"Maintain the List of Item Categories", "Maintain the List of Where Lost Locations"};
    // Each list and its "..." button share one holder widget, so the pair can be placed as a
    // single field.
    QWidget* withEditor[2];
    for (int i = 0; i < 2; ++i) {
        cmdOther[size_t(i)] = named(new QToolButton(this), QStringLiteral("cmdOther(%1)").arg(i));
        cmdOther[size_t(i)]->setText(QStringLiteral("..."));
        cmdOther[size_t(i)]->setToolTip(QString::fromLatin1(tips[i]));
        // The index is captured by value: 0 edits the category list, 1 the location list, as
        // cmdOther_Click expects. The order of combos and tips must agree with that.
        connect(cmdOther[size_t(i)], &QToolButton::clicked, this, [this, i] { cmdOther_Click(i); });
        withEditor[i] = new QWidget(this);
        auto* l = new QHBoxLayout(withEditor[i]);
        l->setContentsMargins(0, 0, 0, 0);
        l->addWidget(combos[i], 1);
        l->addWidget(cmdOther[size_t(i)]);
    }
    lfui::place(fields, 0, 0, QStringLiteral("Item Description:"), txtDescription);
    // The box is added again with a span of three columns, 1 to 3, so the description takes the
    // full width beside its caption.
    fields->addWidget(txtDescription, 0, 1, 1, 3);
    lfui::place(fields, 1, 0, QStringLiteral("Room Number:"), txtLost[12]);
    lfui::place(fields, 1, 1, QStringLiteral("Item Category:"), withEditor[0]);
    lfui::place(fields, 2, 0, QStringLiteral("Date Lost:"), dateBox);
    lfui::place(fields, 2, 1, QStringLiteral("Where Lost:"), withEditor[1]);
    lfui::place(fields, 3, 0, QStringLiteral("Estimated Value:"), txtLost[1]);
    imgProfile = named(new QToolButton(this), QStringLiteral("imgProfile"));
    imgProfile->setText(QStringLiteral("Profile"));
    ShowPicture(imgProfile, Picture::Profile, QStringLiteral("Link to a Guest Profile"));
    connect(imgProfile, &QToolButton::clicked, this, &frmLostLost::imgProfile_DblClick);
    fields->addWidget(imgProfile, 4, 0);
    // Two fields go to a row, in rows 5 to 9. Example: i = 5, the postal code, gives row 5 + 5 / 2
    // = 7 and 5 % 2 = 1, the second pair. The entered line below sits in row 10, so an added owner
    // row would collide with it.
    for (int i = 0; i < 10; ++i)
        lfui::place(fields, 5 + i / 2, i % 2, QString::fromLatin1(kOwnerCaptions[i]), txtLost[size_t(i + 2)]);
    lblEntered = named(new QLabel(this), QStringLiteral("lblEntered"));
    lblEntered->setWordWrap(true);
    // An explicit minimum width replaces the label's own, so a long entry line wraps instead of
    // forcing the window wider.
    lblEntered->setMinimumWidth(1);
    fields->addWidget(lblEntered, 10, 0, 1, 4);
    top->addLayout(fields);

    auto* buttons = new QHBoxLayout;
    // Creates a button and appends it to the row at once, so the order of the calls below is the
    // order on screen.
    auto button = [&](const QString& text, const QString& name) {
        auto* b = named(new QPushButton(text, this), name);
        buttons->addWidget(b);
        return b;
    };
    cmdSave[0] = button(QStringLiteral("&Save"), QStringLiteral("cmdSave(0)"));
    // The double ampersand shows as one "&", while the single one before R makes the shortcut key.
    cmdSave[1] = button(QStringLiteral("Save && &Repeat"), QStringLiteral("cmdSave(1)"));
    cmdClear = button(QStringLiteral("Clear"), QStringLiteral("cmdClear"));
    cmdDelete = button(QStringLiteral("Delete"), QStringLiteral("cmdDelete"));
    buttons->addStretch(1);
    connect(cmdSave[0], &QPushButton::clicked, this, [this] { cmdSave_Click(0); });
    connect(cmdSave[1], &QPushButton::clicked, this, [this] { cmdSave_Click(1); });
    connect(cmdClear, &QPushButton::clicked, this, &frmLostLost::cmdClear_Click);
    connect(cmdDelete, &QPushButton::clicked, this, &frmLostLost::cmdDelete_Click);
    top->addLayout(buttons);

    // The panel calls criteria_Change through the lambda when it reports changed criteria. The
    // caption order fixes the meaning of chkSearch: 0 category, 1 place, 2 date.
    m_match = lfui::addMatchPanel(this, top, {QStringLiteral("Use Category"), QStringLiteral("Use Where Lost"),
                                                        QStringLiteral("Use Date Lost   (+/- 2 days)")}, QStringLiteral("Search Found Items"),
                                                       QStringLiteral("cmdSearchFor(0)"), true, [this] { criteria_Change(); });
    // These members are copies of the panel's pointers, not further widgets; m_match and the
    // public members refer to the same controls.
    txtSearch = m_match.txtSearch;
    chkSearch = m_match.chkSearch;
    cmdSearchFor = m_match.cmdSearchFor;
    grdSearch = m_match.grdSearch;
    cmdMatch = m_match.cmdMatch;
    connect(cmdSearchFor, &QPushButton::clicked, this, &frmLostLost::cmdSearchFor_Click);
    connect(grdSearch, &FlexGrid::clicked, this, &frmLostLost::grdSearch_Click);
    connect(grdSearch, &FlexGrid::doubleClicked, this, &frmLostLost::grdSearch_DblClick);
    connect(cmdMatch, &QPushButton::clicked, this, &frmLostLost::cmdMatch_Click);

    if (request.itemId > 0) {
        lblItemID->setText(QString::number(request.itemId));
        if (const auto item = LFGetItem(request.itemId, "LFGetTheLostItem")) {
            txtDescription->setPlainText(item->itemText);
            txtLost[1]->setText(vb::formatNumber(item->estValueLost, QStringLiteral("0.00")));
            // Listed in the order of kOwnerColumns, so that owner[i] lands in the box limited to
            // its column.
            const QString owner[] = {item->firstName, item->lastName,  item->address,   item->city,
                                     item->state,     item->postalCode, item->homePhone, item->workPhone,
                                     item->otherPhone, item->emailAddress};
            for (int i = 0; i < 10; ++i) txtLost[size_t(i + 2)]->setText(owner[i]);
            txtLost[12]->setText(item->roomNumber);
            txtSelect->setText(lfui::shownDate(item->lostDate));
            lblEntered->setText(EnteredByLine(*item));
            lfui::choose(cboCategory, item->category);
            lfui::choose(cboLocation, item->lostLocation);
        }
    } else {
        // A new report takes the Clear path, which gives it id 0, today as the date lost and a
        // disabled match button.
        cmdClear_Click();
    }
    // Without the right the form can still be read and searched, but the buttons that change data
    // are hidden. The match button goes with them, although its own click asks for the separate
    // match right.
    if (!allowedLostLost(right::addons::AddLostAndFoundItems))
        for (QWidget* w : std::initializer_list<QWidget*>{cmdSave[0], cmdSave[1], cmdDelete, cmdClear, cmdMatch})
            w->setVisible(false);
}

// toInt gives 0 for text that is no number, which the other methods treat as not saved.
qint32 frmLostLost::itemId() const { return lblItemID->text().toInt(); }

// Turns the form into a new, unsaved report. m_result is left alone on purpose of the flow: after
// a save and a Clear, Close still reports ItemSaved.
void frmLostLost::cmdClear_Click() {
    lblItemID->setText(QStringLiteral("0"));
    txtDescription->clear();
    for (int i = 1; i < 13; ++i) txtLost[size_t(i)]->clear();
    // Setting the id to 0 above and the date to today here leaves a form whose next save inserts a
    // report dated today unless the user changes it.
    txtSelect->setText(ShortDateText(Clock::today()));
    cboCategory->setCurrentIndex(-1);
    cboLocation->setCurrentIndex(-1);
    lblEntered->clear();
    cmdMatch->setEnabled(false);
    txtSearch->clear();
    // One row is the heading row, so this empties the list of candidates; grdSearch_DblClick
    // counts on row 0 not being a candidate.
    grdSearch->setRows(1);
}

// Checks every entry before anything is stored and stops at the first refusal with the typed text
// still in place. Index 0 is a plain save; index 1 also prepares the form for the same owner's
// next item.
void frmLostLost::cmdSave_Click(int index) {
    // The method is public and can be called without the button, so the right is asked here as
    // well as in the constructor.
    if (!allowedLostLost(right::addons::AddLostAndFoundItems)) return;
    // Returns nothing, which lets each check below leave the method in one statement, "return
    // refuse(...)".
    auto refuse = [](const QString& text, QWidget* focus) {
        Ui().msgBox(text);
        focus->setFocus();
    };
    if (txtDescription->toPlainText().trimmed().isEmpty())
        return refuse(QStringLiteral("Please enter the Description for this Lost Item.  Thank you."), txtDescription);
    if (cboCategory->currentIndex() < 0)
        return refuse(QStringLiteral("Please select the Category for this Item.  Thank you."), cboCategory);
    if (cboLocation->currentIndex() < 0)
        return refuse(QStringLiteral("Please select the Location where this Item was Lost.  Thank you."), cboLocation);
    const QString lostDate = txtSelect->text().trimmed();
    // The date may be left blank; text that is there must be readable as a date.
    if (!lostDate.isEmpty() && !ReadDateText(lostDate).isValid())
        return refuse(QStringLiteral("Please enter a valid Date Lost for this Item.  Thank you."), txtSelect);
    if (txtLost[2]->text().trimmed().isEmpty()) return refuse(QStringLiteral("Please enter the First Name.  Thank you."), txtLost[2]);
    if (txtLost[3]->text().trimmed().isEmpty()) return refuse(QStringLiteral("Please enter the Last Name.  Thank you."), txtLost[3]);
    // A blank value counts as 0, and the zero is written into the box so the user sees what is
    // stored. This has to come before ItemAmount reads the box.
    if (txtLost[1]->text().trimmed().isEmpty()) txtLost[1]->setText(QStringLiteral("0"));
    const auto value = ItemAmount(txtLost[1]->text());
    // A value that is no number is refused in plain words.
    if (!value) return RefuseAmount(txtLost[1], QStringLiteral("Estimated Value:"));
    // Runs after the field checks and before the item is built. When card protection is on and the
    // screening returns false, nothing is stored.
    if (FollowCardProtection() && !ScreenFormCCFields(this, QStringLiteral("L&F Lost"), txtDescription->toPlainText()))
        return;
    LostFoundItem item;
    item.id = itemId();
    item.itemText = txtDescription->toPlainText();
    item.estValueLost = *value;
    // Pointers to the item's fields, so the loop can write through them. Example: owner[6] is
    // homePhone and receives txtLost[8].
    QString* owner[] = {&item.firstName, &item.lastName,  &item.address,   &item.city,       &item.state,
                        &item.postalCode, &item.homePhone, &item.workPhone, &item.otherPhone, &item.emailAddress};
    for (int i = 0; i < 10; ++i) *owner[i] = txtLost[size_t(i + 2)]->text();
    item.roomNumber = txtLost[12]->text();
    item.category = lfui::chosen(cboCategory);
    item.lostLocation = lfui::chosen(cboLocation);
    item.lostDate = lfui::storedDate(lostDate);
    // A failed update or insert leaves here, so the form, the id and m_result stay as they were
    // and the user can try again.
    if (item.id > 0) {
        if (!LFUpdateLostItem(item)) return;
    } else {
        const auto id = LFInsertLostItem(item, App().User);
        if (!id) return;
        // Keeps the new id. Without it a second press of Save would insert the same report again
        // instead of updating it.
        lblItemID->setText(QString::number(*id));
    }
    m_result = ItemSaved;
    cmdExit->setFocus();
    // The id must go back to 0 with the item's own fields. Example: after report 57 was saved, the
    // label reads "0", so the next Save inserts a new report and 57 keeps its data.
    if (index == 1) {
        // The same owner's next item: the owner, room, category, place and date stay.
        lblItemID->setText(QStringLiteral("0"));
        txtDescription->clear();
        txtLost[1]->clear();
        txtSearch->clear();
        grdSearch->setRows(1);
    }
}

// Refuses an unsaved report, asks for confirmation, deletes, logs, and then empties the form; the
// window stays open.
void frmLostLost::cmdDelete_Click() {
    if (!allowedLostLost(right::addons::AddLostAndFoundItems)) return;
    if (itemId() <= 0) {
        Ui().msgBox(QStringLiteral("This Item has not been saved, it may not be selected for deletion.\r"
                                   "No action will occur.  Thank you."));
        return;
    }
    if (Ui().msgBox(QStringLiteral("Press <Yes> to DELETE this Lost Item Entry.\rPress <No> if you DO NOT wish to delete."),
                    vb::vbYesNo) != vb::vbYes)
        return;
    // Only a report that was deleted is logged.
    if (!LFDeleteLostItem(itemId())) return;
    // Read before cmdClear_Click empties the box. Line breaks become spaces to keep the log entry
    // on one line: "Black" and "wallet" on two lines are logged as "Black wallet". The text is the
    // box's present content, including edits not saved.
    const QString description = txtDescription->toPlainText().replace(QLatin1Char('\r'), QLatin1Char(' ')).replace(QLatin1Char('\n'), QLatin1Char(' '));
    WriteDeletionLogLine(QStringLiteral("User: ") + App().User.CurrentConcierge + QStringLiteral(" Deleted the Lost Item: ") +
                         description + QStringLiteral(" on: ") +
                         vb::format(Clock::now(), QStringLiteral("dddd, MM/DD/YYYY at hh:mm am/pm")) +
                         QStringLiteral(" at PC Named: ") + App().WorkstationName);
    // A delete closes with the same code as a save, so the caller cannot tell the two apart by the
    // result.
    m_result = ItemSaved;
    // Clearing also resets the id to 0, so a second press of Delete ends at the not-saved message.
    cmdClear_Click();
}

void frmLostLost::criteria_Change() { lfui::clearMatches(m_match); }

// Searches with what the form shows now, saved or not. forFoundItem is false because the item at
// hand is the lost one; the candidates are found items. An unsaved report passes 0 as its id.
void frmLostLost::cmdSearchFor_Click() {
    MatchSearch m;
    m.forFoundItem = false;
    m.category = lfui::chosen(cboCategory);
    m.place = lfui::chosen(cboLocation);
    m.date = ReadDateText(txtSelect->text().trimmed());
    lfui::searchMatches(m_match, itemId(), m);
}

void frmLostLost::grdSearch_Click() { lfui::pickMatch(m_match); }

// Picks the row as a single click does, then opens the candidate's photograph.
void frmLostLost::grdSearch_DblClick() {
    grdSearch_Click();
    const int r = grdSearch->row();
    // Row 0 is the heading, so with an empty list, where rows() is 1, no row passes this test.
    if (r < 1 || r >= grdSearch->rows()) return;
    // Column 7 of the grid carries the photograph's name; a change of the grid's columns must keep
    // this index in step.
    const QString path = PhotoPath(grdSearch->textMatrix(r, 7));
    if (!path.isEmpty()) OpenStoredLink(path);
}

// Passes the picked candidate and this report to the matched items window, which does the return
// itself.
void frmLostLost::cmdMatch_Click() {
    if (!allowedLostLost(right::addons::MatchLostAndFoundItems)) {
        Ui().msgBox(QStringLiteral("You are not authorized to Match Lost Items."));
        return;
    }
    const auto chosen = lfui::chosenMatch(m_match);
    if (!chosen) return;
    // The picked found item goes first and this report's id second. For an unsaved report the
    // second is 0, and the window opened then loads no lost report.
    const auto result = OpenModal(win::frmLostMatched, this, {*chosen, itemId()});
    // The window closes along with a completed return; after any other result it stays open for
    // another try.
    if (result && *result == ItemReturned) done(ItemReturned);
}

// The request is shared with the picker, which leaves its answer in picked; an empty answer leaves
// the form untouched. A picked profile overwrites all ten owner boxes, blank values included, and
// nothing is stored until Save.
void frmLostLost::imgProfile_DblClick() {
    auto request = std::make_shared<ProfilePickRequest>();
    request->opener = Opener::LostItem;
    OpenModal(win::frmGetProfile, this, request);
    if (!request->picked) return;
    const PickedProfile& p = *request->picked;
    // The profile's names differ from the report's: businessPhone fills Work Phone and cellPhone
    // fills Other Phone. Example: values[7] goes to txtLost[9].
    const QString values[] = {p.firstName, p.lastName,      p.address,   p.city,      p.state,
                              p.postalCode, p.homePhone, p.businessPhone, p.cellPhone, p.emailAddress};
    for (int i = 0; i < 10; ++i) txtLost[size_t(i + 2)]->setText(values[i]);
}

void frmLostLost::cmdOther_Click(int index) {
    lfui::editList(this, index == 0 ? cboCategory : cboLocation,
                   index == 0 ? QStringLiteral("LFCategory") : QStringLiteral("LFLocation"));
}

} // namespace brv

// Qt's meta-object code of this file's classes, compiled with it.
#include "moc_frmLostLost.cpp"
