// The profile editor's contact-history page: the profile's entries in their grid; Add,
// Change and Delete of one entry; Delete by Date; and the recurring-contacts and letter
// windows, which write entries of their own.
#include "app/AppState.h"
#include "app/UserState.h"
#include "common/frmCalendar.h"
#include "platform/Clock.h"
#include "platform/FlexGrid.h"
#include "platform/UiService.h"
#include "profiles/ProfileHistory.h"
#include "profiles/ProfileIndicators.h"
#include "profiles/frmProfileCHR.h"
#include "profiles/frmProfileCor.h"
#include "profiles/frmProfileEdit.h"
#include "profiles/frmProfileEditPages.h"
#include "security/Rights.h"

#include <QHBoxLayout>
#include <QGridLayout>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QToolButton>

namespace brv {

namespace {

// Notes the time of the last activity. The button handlers below call it before their checks, so a
// press that is then refused counts as activity too.
void stampProfileEditHistory() { App().LastActivityTime = Clock::now(); }

// The first item of exactly that text is selected; none when no item is.
void selectExact(QComboBox* box, const QString& text) {
    // The selection is cleared first, so a text that is not in the list leaves the box without a
    // choice and not with the one of the entry picked before.
    box->setCurrentIndex(-1);
    for (int i = 0; i < box->count(); ++i)
        if (box->itemText(i) == text) {
            box->setCurrentIndex(i);
            return;
        }
}

// The label's text as a number; an empty or non-numeric text gives 0, which stands for no entry
// picked.
qint32 idOf(const QLabel* label) { return label->text().trimmed().toInt(); }

} // namespace

void frmProfileEdit::setupContactHistory() {
    for (QWidget* w : std::initializer_list<QWidget*>{picDropDown0, cmdAddCH, cmdChangeCH, cmdDeleteCH, cmdDeleteBD,
                                                       cmdRecur, cmdCorrespondence})
        w->setEnabled(true);
    connect(grdContactHistory, &FlexGrid::clicked, this, &frmProfileEdit::grdContactHistory_Click);
    connect(cmdAddCH, &QPushButton::clicked, this, &frmProfileEdit::cmdAddCH_Click);
    connect(cmdChangeCH, &QPushButton::clicked, this, &frmProfileEdit::cmdChangeCH_Click);
    connect(cmdDeleteCH, &QPushButton::clicked, this, &frmProfileEdit::cmdDeleteCH_Click);
    connect(cmdDeleteBD, &QPushButton::clicked, this, &frmProfileEdit::cmdDeleteBD_Click);
    connect(cmdRecur, &QPushButton::clicked, this, &frmProfileEdit::cmdRecur_Click);
    connect(cmdCorrespondence, &QPushButton::clicked, this, &frmProfileEdit::cmdCorrespondence_Click);
    connect(picDropDown0, &QToolButton::clicked, this, &frmProfileEdit::picDropDown0_Click);
    // textChanged also fires when code sets the text, so a date filled in from the grid chooses
    // the default button as typing does. The handler reads lblProfileCHID, so code that sets both
    // must set the label first.
    connect(txtSelect0, &QLineEdit::textChanged, this, &frmProfileEdit::contactHistoryDefault);
    txtSelect0->installEventFilter(this);  // entering the date box selects its text
    // activated is raised by the user's choice only, so selecting items from code does not come
    // through here.
    for (QComboBox* c : {cboContactType, cboContactResult})
        connect(c, qOverload<int>(&QComboBox::activated), this, &frmProfileEdit::contactHistoryDefault);
}

// The Enter key follows the state of the page: Change while an entry is picked, Add while the
// label holds 0.
void frmProfileEdit::contactHistoryDefault() {
    (idOf(lblProfileCHID) != 0 ? cmdChangeCH : cmdAddCH)->setDefault(true);
}

// Rebuilds the grid below its heading row. Columns 0 to 2 are shown to the user, and column 4
// carries the entry's id for the click handler.
void frmProfileEdit::fillContactHistory() {
    grdContactHistory->setRows(1);
    for (const ContactHistoryRow& r : GetProfileCH(profileId())) {
        const int row = grdContactHistory->rows();
        grdContactHistory->setRows(row + 1);
        // A stored value that is no date shows as it is.
        const QDate date = ReadDateText(r.ContactDate);
        grdContactHistory->setTextMatrix(row, 0, date.isValid() ? ShortDateText(date) : r.ContactDate);
        grdContactHistory->setTextMatrix(row, 1, r.ContactType);
        grdContactHistory->setTextMatrix(row, 2, r.ContactResult);
        grdContactHistory->setTextMatrix(row, 4, QString::number(r.ContactHistoryID));
    }
}

// Returns the page to the state for a new entry and reads the list again.
void frmProfileEdit::resetContactHistory() {
    // The id goes to 0 before the date is cleared, because clearing a filled date box runs
    // contactHistoryDefault, which then finds no entry picked and makes Add the default.
    lblProfileCHID->setText("0");
    txtSelect0->clear();
    cboContactType->setCurrentIndex(-1);
    cboContactResult->setCurrentIndex(-1);
    grdContactHistory->setHighLight(false);
    fillContactHistory();
}

// Loads the clicked entry into the boxes and makes it the one that Change and Delete work on.
void frmProfileEdit::grdContactHistory_Click() {
    if (!passes(right::profiles::MaintainCorrespondence)) {
        Ui().msgBox("You are not authorized to Maintain Contact History.");
        return;
    }
    if (grdContactHistory->rows() < 2) return;
    // The heading row is no entry; a click that no mouse made takes the current row.
    int row = grdContactHistory->mouseRow();
    if (row == 0) return;
    if (row < 1 || row >= grdContactHistory->rows()) row = grdContactHistory->row();
    if (row < 1) return;
    grdContactHistory->setRow(row);
    // From column 0 to the last column, so that the whole row is marked.
    grdContactHistory->setCol(0);
    grdContactHistory->setColSel(grdContactHistory->cols() - 1);
    grdContactHistory->setHighLight(true);
    // Set before the date box below, whose change runs contactHistoryDefault; with the new id
    // already in place, Change becomes the default button.
    lblProfileCHID->setText(grdContactHistory->textMatrix(row, 4));
    selectExact(cboContactResult, grdContactHistory->textMatrix(row, 2));
    selectExact(cboContactType, grdContactHistory->textMatrix(row, 1));
    // The date comes back as the grid shows it. A stored value that is no date lands here
    // unchanged, and Change then refuses it until a valid date is entered.
    txtSelect0->setText(grdContactHistory->textMatrix(row, 0));
}

namespace {

// The date and type that Add and Change need; false after the message was shown.
bool validEntry(QLineEdit* dateBox, QComboBox* typeBox, QDate& date) {
    // The caller's date is set in either case and may be used only after true. The date is checked
    // before the type, so with both missing the user sees the date message first.
    date = ReadDateText(dateBox->text().trimmed());
    if (!date.isValid()) {
        Ui().msgBox("Please enter a valid Contact Date.  Thank you.");
        dateBox->setFocus();
        return false;
    }
    if (typeBox->currentIndex() < 0) {
        Ui().msgBox("Please select a Contact Type.  Thank you.");
        typeBox->setFocus();
        return false;
    }
    return true;
}

// The result is optional: with nothing selected an empty text is stored, and no message is shown.
QString resultOf(const QComboBox* box) { return box->currentIndex() >= 0 ? box->currentText() : QString(); }

} // namespace

// Stores the boxes as a new entry and does not look at the picked id, so pressing Add with an
// entry loaded makes a second one beside it.
void frmProfileEdit::cmdAddCH_Click() {
    stampProfileEditHistory();
    if (profileId() <= 0 || !passes(right::profiles::MaintainCorrespondence)) return;
    QDate date;
    if (!validEntry(txtSelect0, cboContactType, date)) return;
    // A failed save (its box shown) keeps what was typed.
    if (InsertProfileCH(profileId(), date, cboContactType->currentText(), resultOf(cboContactResult))) resetContactHistory();
}

// Rewrites the picked entry by its id with the values in the boxes.
void frmProfileEdit::cmdChangeCH_Click() {
    stampProfileEditHistory();
    if (!passes(right::profiles::MaintainCorrespondence)) return;
    const qint32 id = idOf(lblProfileCHID);
    if (id == 0) {
        Ui().msgBox("Please select the Contact History entry before pressing the Change button.  Thank you.");
        return;
    }
    // A change is checked as an addition is: no entry without a date or a type.
    QDate date;
    if (!validEntry(txtSelect0, cboContactType, date)) return;
    // A failed change (its box shown: an entry deleted meanwhile among others) keeps what was typed.
    if (UpdateProfileCH(id, date, cboContactType->currentText(), resultOf(cboContactResult))) resetContactHistory();
}

void frmProfileEdit::cmdDeleteCH_Click() {
    stampProfileEditHistory();
    if (!passes(right::profiles::MaintainCorrespondence)) return;
    const qint32 id = idOf(lblProfileCHID);
    if (id == 0) {
        Ui().msgBox("Please select the Contact History entry before pressing the Delete button.  Thank you.");
        return;
    }
    DeleteProfileCH(id);
    // The list is read again and the picked id cleared, so a second press asks for a selection
    // instead of deleting the same id twice.
    resetContactHistory();
}

void frmProfileEdit::cmdDeleteBD_Click() {
    stampProfileEditHistory();
    if (profileId() <= 0 || !passes(right::profiles::MaintainCorrespondence)) return;
    // The date box serves here as the limit of the delete. An empty or unreadable date ends with
    // the message, so the mass delete does not start without a limit.
    const QDate before = ReadDateText(txtSelect0->text().trimmed());
    if (!before.isValid()) {
        Ui().msgBox("Please enter the Date to be used for this mass delete.  Thank you.");
        txtSelect0->setFocus();
        return;
    }
    // The question repeats the date as it was typed. Any answer other than Yes ends here with
    // nothing deleted.
    if (Ui().msgBox("Do you wish to delete ALL Contact History entries prior to " + txtSelect0->text(), vb::vbYesNo) !=
        vb::vbYes)
        return;
    DeleteProfileCHOld(profileId(), before);
    // The entry boxes are not reset as they are after a single delete, so the date used as the
    // limit stays in its box.
    grdContactHistory->setHighLight(false);
    fillContactHistory();
}

void frmProfileEdit::cmdRecur_Click() {
    stampProfileEditHistory();
    if (profileId() <= 0 || !passes(right::profiles::MaintainCorrespondence)) return;
    // Only the type is required. The date goes to the window as typed and unchecked, so it may be
    // empty.
    if (cboContactType->currentIndex() < 0) {
        Ui().msgBox("Please select the Contact Type to be used for the recurring entries.");
        cboContactType->setFocus();
        return;
    }
    {
        // The window lives in its own block and is destroyed before the grid is refilled. The
        // refill does not depend on how the window was closed.
        frmProfileCHR series(profileId(), cboContactType->currentText(), txtSelect0->text(), this);
        Ui().showModal(&series);
    }
    fillContactHistory();
}

void frmProfileEdit::cmdCorrespondence_Click() {
    stampProfileEditHistory();
    if (profileId() <= 0 || !passes(right::profiles::MaintainCorrespondence)) return;
    {
        // The letters get a copy of the editor's values taken at this moment, edits not saved yet
        // included.
        frmProfileCor letters(letterValues(), this);
        Ui().showModal(&letters);
    }
    fillContactHistory();
}

void frmProfileEdit::picDropDown0_Click() {
    // A date box that may not be typed in must not be changed through the calendar either.
    if (txtSelect0->isReadOnly()) return;
    OpenCalendarFor(txtSelect0);
}

LetterValues frmProfileEdit::letterValues() const {
    LetterValues v;
    v.ProfileID = profileId();
    // The values go in by position, so their order must match the address fields of LetterValues:
    // here the country comes before the postal code, while reportValues puts the postal code
    // first.
    for (int i = 0; i < 3; ++i)
        v.Addresses[size_t(i)] = {txtAddress[i]->text(), txtAddress2[i]->text(), txtCity[i]->text(),
                                  txtState[i]->text(),   txtCountry[i]->text(),  txtPostalCode[i]->text()};
    v.GroupName = cboGroupName->currentIndex() >= 0 ? cboGroupName->currentText() : QString();
    v.JobTitle = txtJobTitle->text();
    v.FirstName = txtFirstName->text();
    v.LastName = txtLastName->text();
    v.EmailAddress = txtEmailAddress->text();
    // Uses the ProfileID set at the top, so that assignment must stay before this line. The
    // spouse's name is read from the profile's indicators and not from a box of the window.
    v.SpouseName = GetProfileIndicator(v.ProfileID, QStringLiteral("Spouse Name"));
    v.Sender = App().User.CurrentConcierge;
    // The day is read once for both forms, so the long and the short date agree even when midnight
    // passes in between.
    const QDate today = Clock::today();
    v.TodayLong = QLocale().toString(today, QLocale::LongFormat);
    v.TodayShort = ShortDateText(today);
    return v;
}

ProfileHistoryPage::ProfileHistoryPage(frmProfileEdit& w, QWidget* parent) : QWidget(parent) {
    using profile_edit::named;
    setObjectName("picFrame(1)");
    // Makes a button with its caption and object name as a child of this page, which then owns it.
    auto button = [this](const char* text, const char* name) { return named(new QPushButton(text, this), name); };
    w.grdContactHistory = named(new FlexGrid(this), "grdContactHistory");
    w.txtSelect0 = named(new QLineEdit(this), "txtSelect(0)");
    // The drop-down of the calendar, as beside every date box of the desk.
    w.picDropDown0 = named(new QToolButton(this), "picDropDown(0)");
    w.picDropDown0->setArrowType(Qt::DownArrow);
    w.picDropDown0->setToolTip("Calendar");
    w.cboContactType = named(new QComboBox(this), "cboContactType");
    w.cboContactResult = named(new QComboBox(this), "cboContactResult");
    w.cmdAddCH = button("Add", "cmdAddCH");
    w.cmdChangeCH = button("Change", "cmdChangeCH");
    w.cmdDeleteCH = button("Delete", "cmdDeleteCH");
    w.cmdDeleteBD = button("Delete by Date", "cmdDeleteBD");
    w.cmdRecur = button("Recurring", "cmdRecur");
    w.cmdCorrespondence = button("Correspondence", "cmdCorrespondence");
    auto* l = new QGridLayout(this);
    l->addWidget(w.grdContactHistory, 0, 0, 1, 4);
    l->addWidget(new QLabel("Contact Date:", this), 1, 0);
    l->addWidget(w.txtSelect0, 1, 1);
    l->addWidget(w.picDropDown0, 1, 2);
    l->addWidget(new QLabel("Contact Type:", this), 2, 0);
    l->addWidget(w.cboContactType, 2, 1);
    // cmdOther[0] here and cmdOther[1] below are not created by this page, so they must exist
    // before it is built.
    l->addWidget(w.cmdOther[0], 2, 2);
    l->addWidget(new QLabel("Result:", this), 3, 0);
    l->addWidget(w.cboContactResult, 3, 1);
    l->addWidget(w.cmdOther[1], 3, 2);
    auto* b = new QHBoxLayout;
    for (QPushButton* x : {w.cmdAddCH, w.cmdChangeCH, w.cmdDeleteCH, w.cmdDeleteBD, w.cmdRecur, w.cmdCorrespondence})
        b->addWidget(x);
    l->addLayout(b, 4, 0, 1, 4);
    // The list takes the spare height and the column of the entry boxes the spare width.
    l->setRowStretch(0, 1);
    l->setColumnStretch(1, 1);
}

} // namespace brv
