/*
 * Runs the page on which log book categories are added, renamed, merged, deleted and given their
 * flags and confirmation texts. Picking a list entry loads its ID and name, and saving, deleting
 * and the design windows work on those, while adding and replacing work on the names typed. One
 * text box shows the guest or the vendor text in turn; two members hold both until a save writes
 * them together. The change handlers also react to changes made by code, so the order in which
 * boxes are cleared, loaded and enabled matters.
 */
#include "logbook/AdminCategoriesPageUi.h"

#include "app/AppState.h"
#include "app/Options.h"
#include "app/UserState.h"
#include "common/ColumnLimits.h"
#include "common/SaveChecks.h"
#include "common/TextBoxes.h"
#include "common/clsMousePtr.h"
#include "common/modCommon.h"
#include "common/modCommonKeys.h"
#include "logbook/CategoryListsUi.h"
#include "logbook/LogbookCategories.h"
#include "platform/SqliteText.h"
#include "requests/MainTabsUi.h"
#include "platform/Clock.h"
#include "platform/Launcher.h"
#include "platform/UiService.h"
#include "platform/Vb.h"
#include "requests/MainWindowListsUi.h"
#include "requests/frmDEFormD.h"
#include "requests/frmDesignEdit.h"
#include "requests/frmTickler.h"
#include "security/SecurityLog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTextEdit>
#include <QVBoxLayout>
#include <optional>

namespace brv {

namespace {
// The captions double as state: cmdAddCategory_Click replaces when the button reads
// kReplaceCaption and adds otherwise, and guestShown tells the two texts apart by kGuestCaption. A
// caption set from any other literal would break those comparisons.
const QString kAddCaption = QStringLiteral("Add Category");
const QString kReplaceCaption = QStringLiteral("Replace");
const QString kGuestCaption = QStringLiteral("Guest Confirmation Text:");
const QString kVendorCaption = QStringLiteral("Vendor Confirmation Text:");

// Whatever is not OK counts as a refusal.
bool confirmedOk(const QString& text) { return Ui().msgBox(text, vb::vbOKCancel) == vb::vbOK; }
} // namespace

AdminCategoriesPage::AdminCategoriesPage(QWidget* parent) : AdminPageContent(parent) {
    setObjectName("pageLogbookCategories");
    // Returns the widget in its own type, so creating, naming and assigning it to a typed member
    // fit in one statement.
    auto named = [this](auto* w, const char* name) {
        w->setObjectName(name);
        return w;
    };
    lstCategories = named(new QListWidget(this), "lstCategories");
    txtCategory = named(new QLineEdit(this), "txtCategory");
    lblCaption14 = named(new QLabel(QStringLiteral("Replace With:"), this), "lblCaption(14)");
    txtReplaceCategory = named(new QLineEdit(this), "txtReplaceCategory");
    // Both boxes get the limit of the same column, since either text can end up as a category's
    // name.
    LimitToColumn(txtCategory, QStringLiteral("LogType"), QStringLiteral("LogType"));
    LimitToColumn(txtReplaceCategory, QStringLiteral("LogType"), QStringLiteral("LogType"));
    cmdAddCategory = named(new QPushButton(kAddCaption, this), "cmdAddCategory");
    cmdDeleteCategory = named(new QPushButton(QStringLiteral("Delete"), this), "cmdDeleteCategory");

    picMessage = named(new QFrame(this), "picMessage");
    picMessage->setFrameShape(QFrame::StyledPanel);
    lblCountCategories = named(new QLabel(QStringLiteral("0"), picMessage), "lblCountCategories");
    auto* found = new QHBoxLayout;
    found->addWidget(new QLabel(QStringLiteral("We found"), picMessage));
    found->addWidget(lblCountCategories);
    found->addWidget(new QLabel(QStringLiteral("Log Book entries using this Category."), picMessage));
    found->addStretch();
    auto* message = new QVBoxLayout(picMessage);
    message->addLayout(found);
    auto* advice = new QLabel(
        QStringLiteral("We will Not Delete this Category. You may wish to Replace these entries with another category."),
        picMessage);
    advice->setWordWrap(true);
    message->addWidget(advice);
    // Stays hidden until cmdDeleteCategory_Click finds entries that use the category.
    picMessage->hide();

    chkRestriction = named(new QCheckBox(QStringLiteral("Check if this is a Restricted Category"), this), "chkRestriction");
    chkAuthorized = named(new QCheckBox(QStringLiteral("Check if this is for Authorized Users Only"), this), "chkAuthorized");
    chkDNP = named(new QCheckBox(QStringLiteral("Do Not Print on Guest Itinerary"), this), "chkDNP");
    chkDayLogs = named(new QCheckBox(QStringLiteral("Allow Only"), this), "chkDayLogs");
    txtDayLogs = named(new QLineEdit(QStringLiteral("0"), this), "txtDayLogs");
    // Two characters fit the upper bound of 99 that cmdConfirmationText_Click applies.
    LimitLength(txtDayLogs, 2);
    txtDayLogs->setAlignment(Qt::AlignCenter);
    txtDayLogs->setFixedWidth(txtDayLogs->fontMetrics().horizontalAdvance(QStringLiteral("0000")) + 12);
    // Not a control but a place to keep the lock flag of the category loaded: it is hidden and
    // disabled, lstCategories_Click sets it, and the two design requests read it.
    chkLocked = named(new QCheckBox(this), "chkLocked");
    chkLocked->setEnabled(false);
    chkLocked->hide();
    // The staff window offers reserved categories to grant while this box is ticked.
    MainWindowLists::registerCheckBox(MainCheckBox::AuthorizedUsersOnly, chkAuthorized);

    // A flat button in place of a label, because a click on it switches between guest and vendor
    // text.
    lblCaption28 = named(new QPushButton(kGuestCaption, this), "lblCaption(28)");
    lblCaption28->setFlat(true);
    txtConfirmationText = named(new RichTextBox(this), "txtConfirmationText");
    // Formatting is dropped when text is pasted; the page reads and stores plain text.
    txtConfirmationText->setAcceptRichText(false);
    cboTextDefinitions = named(new QComboBox(this), "cboTextDefinitions");
    cboTextDefinitions->setEditable(true);
    // Pressing Enter on typed text adds no item. Such an item would have no category ID, which
    // cmdCloneText_Click needs.
    cboTextDefinitions->setInsertPolicy(QComboBox::NoInsert);
    cboTextDefinitions->setMinimumContentsLength(20);
    cmdCloneText = named(new QPushButton(QStringLiteral("Clo&ne"), this), "cmdCloneText");
    cmdConfirmationText = named(new QPushButton(QStringLiteral("Save Confirmation Text && Statuses"), this), "cmdConfirmationText");
    cmdPanel = named(new QPushButton(QStringLiteral("Work With Data Entry Panel"), this), "cmdPanel");
    cmdDEForm = named(new QPushButton(QStringLiteral("Work With Custom Form"), this), "cmdDEForm");
    cmdTickler = named(new QPushButton(QStringLiteral("Work With Status Messages"), this), "cmdTickler");
    // There is nothing to work on yet; lstCategories_Click enables four of these and the choice of
    // a clone candidate the fifth.
    for (QPushButton* b : {cmdCloneText, cmdConfirmationText, cmdPanel, cmdDEForm, cmdTickler}) b->setEnabled(false);

    // The list on the left; the name boxes, flags, texts and windows on the right.
    auto* list = new QVBoxLayout;
    list->addWidget(new QLabel(QStringLiteral("Log Book Categories:"), this));
    list->addWidget(lstCategories, 1);
    auto* names = new QGridLayout;
    names->addWidget(new QLabel(QStringLiteral("Category:"), this), 0, 0);
    names->addWidget(txtCategory, 0, 1);
    names->addWidget(cmdAddCategory, 0, 2);
    names->addWidget(lblCaption14, 1, 0);
    names->addWidget(txtReplaceCategory, 1, 1);
    names->addWidget(cmdDeleteCategory, 1, 2);
    names->setColumnStretch(1, 1);
    auto* dayLogs = new QHBoxLayout;
    dayLogs->addWidget(chkDayLogs);
    dayLogs->addWidget(txtDayLogs);
    dayLogs->addWidget(new QLabel(QStringLiteral("Logbook Entries per Day"), this));
    dayLogs->addStretch();
    auto* flags = new QGridLayout;
    flags->addWidget(chkRestriction, 0, 0);
    flags->addWidget(chkAuthorized, 0, 1);
    flags->addWidget(chkDNP, 1, 0);
    flags->addLayout(dayLogs, 1, 1);
    auto* caption = new QHBoxLayout;
    caption->addWidget(lblCaption28);
    caption->addWidget(new QLabel(QStringLiteral("<-- Click to Change"), this));
    caption->addStretch();
    auto* clone = new QHBoxLayout;
    clone->addWidget(new QLabel(QStringLiteral("Select Clone Candidate:"), this));
    clone->addWidget(cboTextDefinitions, 1);
    clone->addWidget(cmdCloneText);
    clone->addWidget(cmdConfirmationText);
    auto* windows = new QHBoxLayout;
    windows->addWidget(cmdPanel);
    windows->addWidget(cmdDEForm);
    windows->addWidget(cmdTickler);
    windows->addStretch();
    auto* edit = new QVBoxLayout;
    edit->addLayout(names);
    edit->addWidget(picMessage);
    edit->addLayout(flags);
    edit->addLayout(caption);
    edit->addWidget(txtConfirmationText, 1);
    edit->addLayout(clone);
    edit->addLayout(windows);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addLayout(list, 1);
    layout->addLayout(edit, 3);

    // itemClicked comes from the mouse, so moving through the list with the arrow keys does not
    // load a category, and neither does the setCurrentRow in the handler.
    connect(lstCategories, &QListWidget::itemClicked, this,
            [this](QListWidgetItem* item) { lstCategories_Click(lstCategories->row(item)); });
    // textChanged, not textEdited: setText and clear run these handlers too, and the loading and
    // closing steps count on it.
    connect(txtCategory, &QLineEdit::textChanged, this, [this] { txtCategory_Change(); });
    connect(txtReplaceCategory, &QLineEdit::textChanged, this, [this] { txtReplaceCategory_Change(); });
    connect(txtConfirmationText, &QTextEdit::textChanged, this, [this] { txtConfirmationText_Change(); });
    connect(lblCaption28, &QPushButton::clicked, this, &AdminCategoriesPage::lblCaption28_Click);
    // clicked is raised by the user and not by setChecked, so loading a category's flags does not
    // move the default button.
    for (QCheckBox* c : {chkRestriction, chkAuthorized, chkDNP})
        connect(c, &QCheckBox::clicked, this, [this] { chkFlag_Click(); });
    connect(cboTextDefinitions, &QComboBox::activated, this, [this] { cboTextDefinitions_Click(); });
    connect(cmdAddCategory, &QPushButton::clicked, this, &AdminCategoriesPage::cmdAddCategory_Click);
    connect(cmdDeleteCategory, &QPushButton::clicked, this, &AdminCategoriesPage::cmdDeleteCategory_Click);
    connect(cmdConfirmationText, &QPushButton::clicked, this, &AdminCategoriesPage::cmdConfirmationText_Click);
    connect(cmdCloneText, &QPushButton::clicked, this, &AdminCategoriesPage::cmdCloneText_Click);
    connect(cmdPanel, &QPushButton::clicked, this, &AdminCategoriesPage::cmdPanel_Click);
    connect(cmdDEForm, &QPushButton::clicked, this, &AdminCategoriesPage::cmdDEForm_Click);
    connect(cmdTickler, &QPushButton::clicked, this, &AdminCategoriesPage::cmdTickler_Click);
    AcceptDigitsOnly(txtDayLogs);
    InstallKeyPressFilter(cboTextDefinitions, [this](int& key) { ComboTypeAhead(cboTextDefinitions, key); });
    for (QWidget* box : std::initializer_list<QWidget*>{txtCategory, txtReplaceCategory, txtDayLogs, txtConfirmationText})
        box->installEventFilter(this);
    ApplyOffered();
}

bool AdminCategoriesPage::eventFilter(QObject* watched, QEvent* event) {
    // Entering a box selects its whole text; leaving the text box keeps what it holds as
    // the text of its kind.
    if (event->type() == QEvent::FocusIn) SelectAllText(static_cast<QWidget*>(watched));
    // Covers every way out of the box, such as a click on the caption or on another list entry, so
    // the member is up to date before most handlers read it.
    if (event->type() == QEvent::FocusOut && watched == txtConfirmationText) txtConfirmationText_LostFocus();
    // Hands the event on. Returning true would keep it from the box, which then would not handle
    // its own focus change.
    return QWidget::eventFilter(watched, event);
}

// Decides whether the three buttons are seen at all, by whether their windows can be opened;
// whether they are enabled depends on the category chosen and is handled elsewhere.
void AdminCategoriesPage::ApplyOffered() {
    cmdPanel->setVisible(Launcher::has(win::frmDesignEdit));
    cmdDEForm->setVisible(Launcher::has(win::frmDEFormD));
    cmdTickler->setVisible(Launcher::has(win::frmTickler));
}

void AdminCategoriesPage::Prepare() {
    GetAllCategories4Edit(lstCategories);
    cboTextDefinitions->clear();
    for (const CategoryItem& c : GetCloneCandidates()) cboTextDefinitions->addItem(c.name, c.id);
    // The first item added to an empty box becomes the current one, so the choice is taken back
    // and no clone candidate is preselected.
    cboTextDefinitions->setCurrentIndex(-1);
}

void AdminCategoriesPage::Empty() {
    lstCategories->clear();
    cboTextDefinitions->clear();
    txtCategory->clear();
    txtReplaceCategory->clear();
    // Has to come before the text box is cleared: with LogTypeID still set, the change handler
    // would enable the panel and form buttons again.
    forgetChoice();
    txtConfirmationText->clear();
    lblCaption28->setText(kGuestCaption);
    for (QCheckBox* c : {chkRestriction, chkAuthorized, chkDNP, chkDayLogs, chkLocked}) c->setChecked(false);
    txtDayLogs->setText(QStringLiteral("0"));
    picMessage->hide();
    cmdCloneText->setEnabled(false);
    // lstCategories_Click may have hidden these for a category with a locked design.
    for (QWidget* w : std::initializer_list<QWidget*>{lblCaption14, txtReplaceCategory, cmdDeleteCategory}) w->show();
}

bool AdminCategoriesPage::guestShown() const { return lblCaption28->text() == kGuestCaption; }

// Runs txtConfirmationText_Change when the text differs from the last one, and with it the default
// button moves to saving.
void AdminCategoriesPage::showText(const QString& text) { txtConfirmationText->setPlainText(text); }

// Leaves the page without a category. At an ID of 0 saving, the design windows and the status
// messages return at once and Delete asks for a choice. The text box itself is left to the caller.
void AdminCategoriesPage::forgetChoice() {
    LogTypeID = 0;
    ChosenCategory.clear();
    txtConfText.clear();
    txtVenText.clear();
    // Nothing is chosen: nothing to save, design or write status messages for.
    for (QPushButton* b : {cmdConfirmationText, cmdPanel, cmdDEForm, cmdTickler}) b->setEnabled(false);
}

void AdminCategoriesPage::lstCategories_Click(int row) {
    QListWidgetItem* item = lstCategories->item(row);
    // A row outside the list has no item, and the category loaded before then stays.
    if (!item) return;
    lstCategories->setCurrentRow(row);
    // A replace name typed before is dropped first, so that its reaction leaves the loaded
    // category alone.
    txtReplaceCategory->clear();
    txtCategory->setText(item->text());
    LogTypeID = item->data(Qt::UserRole).toInt();
    ChosenCategory = item->text();

    // Both texts are fetched at once, and the page starts with the guest text. Edits of the
    // previous category that were not saved are overwritten here.
    const CategoryTexts texts = GetCurrentCategoryTexts(LogTypeID);
    txtConfText = texts.guest;
    txtVenText = texts.vendor;
    lblCaption28->setText(kGuestCaption);
    showText(txtConfText);

    if (const auto settings = GetLogTypeSettings(LogTypeID)) {
        chkAuthorized->setChecked(settings->IsReserved);
        chkRestriction->setChecked(settings->Restricted);
        chkDNP->setChecked(settings->DNPItinerary);
        chkLocked->setChecked(settings->XKDRLocked);
        // The tick is derived from the number: a limit of 3 shows a ticked box and "3", a limit of
        // 0 an empty box and "0".
        chkDayLogs->setChecked(settings->DayLogs > 0);
        txtDayLogs->setText(QString::number(settings->DayLogs));
    } else {
        chkAuthorized->setChecked(false);
    }

    picMessage->hide();
    // Undoes what txtReplaceCategory_Change switched off. It must follow the clearing of the
    // replace box at the top, whose handler would otherwise disable these again.
    for (QWidget* w : std::initializer_list<QWidget*>{cmdPanel, cmdDEForm, cmdConfirmationText, cmdTickler, chkRestriction,
                                                      cboTextDefinitions})
        w->setEnabled(true);
    txtConfirmationText->setReadOnly(false);

    // At a property whose designs are locked from outside, a category with a locked design
    // keeps its name and stays.
    if (GetOption(opt::XKDRProperty)) {
        const bool locked = CheckForDELocked(LogTypeID);
        for (QWidget* w : std::initializer_list<QWidget*>{lblCaption14, txtReplaceCategory, cmdDeleteCategory})
            w->setVisible(!locked);
    }
}

void AdminCategoriesPage::txtCategory_Change() {
    // The count on show belongs to an earlier attempt to delete and may not fit the name now in
    // the box.
    picMessage->hide();
    host().setDefaultButton(cmdAddCategory);
}

// A replace name turns the page from editing a category to replacing one, so the category's text
// and windows are shut off. Emptying the box brings back the Add caption but not those controls;
// they return when a category is picked again. Clearing a box that is already empty raises no
// signal and changes nothing.
void AdminCategoriesPage::txtReplaceCategory_Change() {
    chkRestriction->setChecked(false);
    // Cleared before the buttons are disabled: with a category chosen, the text box's handler
    // enables cmdPanel and cmdDEForm.
    txtConfirmationText->clear();
    txtConfirmationText->setReadOnly(true);
    for (QWidget* w : std::initializer_list<QWidget*>{cmdPanel, cmdDEForm, cmdConfirmationText, chkRestriction, cboTextDefinitions})
        w->setEnabled(false);
    // Blanks alone do not count as a name, so cmdAddCategory_Click never reaches a replace with a
    // blank new name.
    cmdAddCategory->setText(txtReplaceCategory->text().trimmed().isEmpty() ? kAddCaption : kReplaceCaption);
    host().setDefaultButton(cmdAddCategory);
}

void AdminCategoriesPage::txtConfirmationText_Change() {
    // Only a text that changed: emptying an empty box is no change.
    const QString text = txtConfirmationText->toPlainText();
    // m_shownText is compared rather than the signal trusted, because QTextEdit can raise
    // textChanged although the plain text is the same.
    if (text == m_shownText) return;
    m_shownText = text;
    if (LogTypeID > 0) {
        cmdPanel->setEnabled(true);
        cmdDEForm->setEnabled(true);
    }
    host().setDefaultButton(cmdConfirmationText);
}

// Stores the box under the kind the caption names at this moment, so it must run before the
// caption is switched. cmdConfirmationText_Click calls it as well, for a save started while the
// box still has the focus.
void AdminCategoriesPage::txtConfirmationText_LostFocus() {
    (guestShown() ? txtConfText : txtVenText) = txtConfirmationText->toPlainText();
}

void AdminCategoriesPage::lblCaption28_Click() {
    const QString shown = txtConfirmationText->toPlainText();
    if (guestShown()) {
        // A blank box does not overwrite the held text here; an emptied text gets into the member
        // when the box loses the focus.
        if (!shown.trimmed().isEmpty()) txtConfText = shown;
        showText(txtVenText);
        lblCaption28->setText(kVendorCaption);
    } else {
        if (!shown.trimmed().isEmpty()) txtVenText = shown;
        showText(txtConfText);
        lblCaption28->setText(kGuestCaption);
    }
    App().LastActivityTime = Clock::now();
}

void AdminCategoriesPage::chkFlag_Click() { host().setDefaultButton(cmdConfirmationText); }

void AdminCategoriesPage::cboTextDefinitions_Click() { cmdCloneText->setEnabled(true); }

void AdminCategoriesPage::cmdCloneText_Click() {
    const QVariant candidate = cboTextDefinitions->currentData();
    // An editable box can hold typed text that matches no item; without a current item there is no
    // ID to copy from.
    if (cboTextDefinitions->currentIndex() < 0 || !candidate.isValid()) return;
    const CategoryTexts texts = GetCurrentCategoryTexts(candidate.toInt());
    // The copy replaces both texts on the page only. It reaches the chosen category when the texts
    // are saved, and picking another category before that discards it.
    txtConfText = texts.guest;
    txtVenText = texts.vendor;
    lblCaption28->setText(kGuestCaption);
    showText(txtConfText);
}

void AdminCategoriesPage::cmdConfirmationText_Click() {
    if (LogTypeID <= 0) return;
    // Letters in the limit are refused in plain words, never read as a number; a blank reads 0.
    const std::optional<qint32> typedLimit = WholeNumberIn(txtDayLogs, QStringLiteral("Logbook Entries per Day"), 0, 99, 0);
    // Nothing has been collected or written at this point, so a refused number leaves the category
    // as stored.
    if (!typedLimit) return;
    const qint32 limit = *typedLimit;
    // A ticked limit needs at least 1: ticked with 0 is refused, ticked with 1 to 99 goes through.
    // 0 alone is fine while the box is not ticked.
    if (chkDayLogs->isChecked() && limit < 1) {
        Ui().msgBox(QStringLiteral("Please enter a number ranging from 1 to 99 in ") + QStringLiteral("this field."));
        txtDayLogs->setFocus();
        return;
    }
    // The box holds the text of its kind as edited last.
    txtConfirmationText_LostFocus();
    CleanText(txtConfText, false);
    CleanText(txtVenText, false);
    CategorySettings settings;
    settings.Restricted = chkRestriction->isChecked();
    settings.IsReserved = chkAuthorized->isChecked();
    settings.DNPItinerary = chkDNP->isChecked();
    settings.DayLogs = limit;
    // Both texts are written whichever is on show, which is why the other one has to be held in
    // its member.
    UpdateConfirmationText(LogTypeID, settings, {txtConfText, txtVenText});
}

void AdminCategoriesPage::cmdAddCategory_Click() {
    clsMousePtr hourglass;
    // The caption, set by txtReplaceCategory_Change, decides between the two paths.
    if (cmdAddCategory->text() == kReplaceCaption) replaceCategory(txtCategory->text(), txtReplaceCategory->text());
    else addCategory(txtCategory->text());
}

void AdminCategoriesPage::addCategory(const QString& typed) {
    if (typed.trimmed().isEmpty()) {
        Ui().msgBox(QStringLiteral("Cannot Add a Blank Category."));
        return;
    }
    // GetTheCategory answers 0 for a name that is in the list and 1 for one that is not, so it
    // must not be read as a found flag.
    if (GetTheCategory(typed) == 0) Ui().msgBox(QStringLiteral("The Category already exists in the list of available categories."));
    else InsertCategory(typed);
    // Runs after a name that already exists too; a blank name returns earlier and leaves the page
    // untouched.
    closingSteps();
}

// Ends in one of two ways. A new name that is not in the list renames the category; one that
// belongs to another category merges the old one into it. With "Taxi" and "Limousine" in the list,
// "Taxi" to "Cab" is a rename and "Taxi" to "Limousine" a merge.
void AdminCategoriesPage::replaceCategory(const QString& oldTyped, const QString& newTyped) {
    if (oldTyped.trimmed().isEmpty()) {
        Ui().msgBox(QStringLiteral("Cannot Replace a Blank Category."));
        return;
    }
    if (GetTheCategory(oldTyped) == 1) {
        Ui().msgBox(QStringLiteral("The Category Code to be replaced does not\rexist in the list of available categories."));
        closingSteps();
        return;
    }
    const bool renaming = GetTheCategory(newTyped) == 1;
    // The category's own name in other letters, as the statements that find its rows read it.
    const bool caseOnly = db::EqualIgnoringCase(newTyped.trimmed(), oldTyped.trimmed());
    // A change of letter case alone, such as "taxi" to "Taxi", must go this way even if the new
    // name is found in the list; as a merge it would move the category into itself. It is also the
    // one change made without a question.
    if (renaming || caseOnly) {
        if (renaming &&
            !confirmedOk(QStringLiteral("The ") + oldTyped + QStringLiteral(" CURRENT and ARCHIVE entries ") +
                         QStringLiteral("will be changed to ") + newTyped + QStringLiteral(".  The data ") +
                         QStringLiteral("entry panel and custom form definition will not change ") +
                         QStringLiteral("If you wish to proceed with this change please ") +
                         QStringLiteral("select <OK>.  If you do not wish to proceed select <Cancel>.")))
            return;
        // A rename that failed (its box shown: a category deleted meanwhile among others) keeps
        // what was typed.
        if (RenameCategory(oldTyped, newTyped)) closingSteps();
        // Nothing falls through to the merge from here, so the code below deals with two different
        // names, the new one already in the list.
        return;
    }
    // Asked separately from the rename because the entries move under another category's panel,
    // which may lay out their data differently.
    if (!confirmedOk(QStringLiteral("The ") + oldTyped + QStringLiteral(" entries will be changed to ") + newTyped +
                     QStringLiteral(".  This means that all ") + oldTyped + QStringLiteral(" entries created using a User Defined ") +
                     QStringLiteral("Data Entry Panel must be assessed.  If the Panels are ") +
                     QStringLiteral("not EXACTLY the same we will have problems displaying the ") + newTyped +
                     QStringLiteral(" Panels with the ") + oldTyped +
                     QStringLiteral(" information.  If you wish to proceed with this change please ") +
                     QStringLiteral("select <OK>.  If you do not wish to proceed select <Cancel>.")))
        return;
    // The audit line records a merge that took place.
    if (MergeCategory(oldTyped, newTyped))
        WriteSecurityLog(SecurityLogLine(App().User.CurrentConcierge, QStringLiteral(" Changed the name of the Logbook Category: ") +
                                                                        oldTyped + QStringLiteral(" to: ") + newTyped));
    closingSteps();
}

// Ends an add, a replace or a rename: the boxes are emptied, the choice is dropped and the list is
// read again, so the new names show. Clearing the replace box also sets the button back to Add
// through its handler.
void AdminCategoriesPage::closingSteps() {
    txtCategory->clear();
    txtReplaceCategory->clear();
    txtConfirmationText->clear();
    cboTextDefinitions->setCurrentIndex(-1);
    // Comes after the clearing of the text box, whose handler may have enabled the panel and form
    // buttons while the ID was still set.
    forgetChoice();
    GetAllCategories4Edit(lstCategories);
    txtCategory->setFocus();
}

// Works on the category picked from the list: the ID goes to the delete and the name to the two
// counts. A name that was only typed does not suffice.
void AdminCategoriesPage::cmdDeleteCategory_Click() {
    if (LogTypeID <= 0) {
        Ui().msgBox(QStringLiteral("Please select the Logbook Category you wish to Delete."));
        txtCategory->setFocus();
        return;
    }
    // The current entries of the category chosen, whatever the name box holds now.
    const qint32 inUse = CountCategories(ChosenCategory);
    // One entry is enough to stop the delete. The count appears in the panel instead of a message
    // box and stays until the name changes or another category is picked.
    if (inUse > 0) {
        lblCountCategories->setText(QString::number(inUse));
        picMessage->show();
        return;
    }
    // Group templates that name the category keep the name: the question says how many.
    const qint32 templates = CountCategoryTemplates(ChosenCategory);
    // One entry gives the singular sentence, 3 give "3 Group Logbook Entry Set entries", and 0
    // leaves the sentence out. These entries do not prevent the delete.
    const QString kept = templates == 1 ? QStringLiteral("1 Group Logbook Entry Set entry still names this Category and "
                                                         "will keep its name.\r")
                         : templates > 1 ? QStringLiteral("%1 Group Logbook Entry Set entries still name this Category "
                                                          "and will keep its name.\r")
                                               .arg(templates)
                                         : QString();
    if (Ui().msgBox(QStringLiteral("Press <Yes> to DELETE this Logbook Category, \r") +
                        QStringLiteral("the Custom Form, the Data Entry Design and\r") +
                        QStringLiteral("the Confirmation Text Entry.\r") + kept +
                        QStringLiteral("Press <No> if you DO NOT wish to delete."),
                    vb::vbYesNo) != vb::vbYes)
        return;
    DeleteCategory(LogTypeID);
    // The same steps as closingSteps, except that the focus is not moved to the name box.
    GetAllCategories4Edit(lstCategories);
    txtCategory->clear();
    txtReplaceCategory->clear();
    txtConfirmationText->clear();
    cboTextDefinitions->setCurrentIndex(-1);
    forgetChoice();
}

void AdminCategoriesPage::cmdPanel_Click() {
    // One design window at a time.
    if (m_panelOpen || LogTypeID <= 0 || !Launcher::has(win::frmDesignEdit)) return;
    // Sets the flag for as long as the window is open and resets it on the way out, even if
    // OpenModal throws. A plain reset after the call would be skipped then, and the button would
    // do nothing from that point on.
    struct Open {
        bool& flag;
        explicit Open(bool& f) : flag(f) { flag = true; }
        ~Open() { flag = false; }
    } open(m_panelOpen);
    // The request carries the name as loaded, not what the name box holds now, together with the
    // ID and the lock flag of the hidden check box.
    const CategoryDesignRequest request{ChosenCategory, LogTypeID, chkLocked->isChecked()};
    OpenModal(win::frmDesignEdit, host().window(), request);
    // Set once the modal window has closed, so the time spent in it does not count as idle from
    // here on.
    App().LastActivityTime = Clock::now();
}

// Takes the same request as the panel window and opens the custom form for the category, without a
// flag of its own for a window already open.
void AdminCategoriesPage::cmdDEForm_Click() {
    if (LogTypeID <= 0 || !Launcher::has(win::frmDEFormD)) return;
    const CategoryDesignRequest request{ChosenCategory, LogTypeID, chkLocked->isChecked()};
    OpenModal(win::frmDEFormD, host().window(), request);
    App().LastActivityTime = Clock::now();
}

void AdminCategoriesPage::cmdTickler_Click() {
    // Without a category the owner would read "L0"; the category with ID 7 gives "L7".
    if (LogTypeID <= 0) return;
    // The status messages of this category: owner "L" and its ID, and its name.
    OpenModal(win::frmTickler, host().window(), {QStringLiteral("L") + QString::number(LogTypeID), ChosenCategory});
}

} // namespace brv

// Qt's meta-object code of this file's classes, compiled with it.
#include "moc_AdminCategoriesPageUi.cpp"
