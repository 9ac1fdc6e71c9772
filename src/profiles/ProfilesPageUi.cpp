/*
 * Builds the profiles tab and runs its search, list and editor calls. The criterion buttons set
 * SelectBy and decide which entry boxes show; SearchProfiles packs the boxes through TabValues,
 * has a selection built from them and fills the grid, either whole through fillList or page by
 * page through showPages. Choosing another criterion or typing in its boxes empties the list, so
 * that old rows do not stand under new values. A double click passes the row's id to the profile
 * editor together with a navigator over the same grid. Prepare, ApplyUser, ApplyOffered and Loaded
 * adjust the tab to options, user and available reports.
 */
#include "profiles/ProfilesPageUi.h"

#include "app/AppState.h"
#include "app/ErrorBoxes.h"
#include "app/HandoverState.h"
#include "app/OptionState.h"
#include "app/Options.h"
#include "app/UserState.h"
#include "common/MainIcons.h"
#include "common/OtherDataBoxes.h"
#include "common/clsMousePtr.h"
#include "common/modCommon.h"
#include "common/modCommonKeys.h"
#include "common/ListPages.h"
#include "platform/Clock.h"
#include "platform/FlexGrid.h"
#include "platform/Launcher.h"
#include "platform/UiService.h"
#include "platform/Vb.h"
#include "printing/PrintWindowUi.h"
#include "requests/MainListPrints.h"
#include "requests/MainWindowListsUi.h"
#include "requests/ProfilePrints.h"
#include "requests/frmProfileEdit.h"
#include "security/RightTexts.h"
#include "security/Rights.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QEvent>
#include <QFontMetrics>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QVBoxLayout>
#include <cmath>

namespace brv {

namespace {

// Sizes and positions of the cell text box are worked out in twips: pixels are multiplied by this
// factor, and the result is divided by it before it goes to Qt.
constexpr int kTwipsProfilesPage = FlexGrid::TwipsPerPixel;
// The column with the profile's id, one past column 7, the last one that selectRow marks. Its text
// is trimmed and converted wherever a number is needed.
constexpr int kIdColumnProfilesPage = 8;
const QString kFormProfilesPage = QStringLiteral("frmSearch");

void stampActivityProfilesPage() { App().LastActivityTime = Clock::now(); }

// Used by fillList and showPages alike, so a row looks the same however the list was read.
FlexGridRow gridRowOfProfilesPage(ProfileListRow&& row) { return ColouredGridRow(std::move(row)); }

// The main window's profile list as the profile editor steps through it.
class ProfileListNavigator : public ProfileNavigator {
public:
    bool hasNext() const override { return m_cursor.hasNext(); }
    bool hasPrevious() const override { return m_cursor.hasPrevious(); }
    qint32 next() override { return m_cursor.step(+1); }
    qint32 previous() override { return m_cursor.step(-1); }
    // The row of the deleted profile leaves the list (not merely the selected row, which may
    // show another profile by then), and the status pane counts the rows left.
    void removeRow(qint32 profileId) override {
        FlexGrid* g = grid();
        // The main window may have no such grid, and an id of 0 names no stored profile, so
        // neither case touches the list.
        if (!g || profileId == 0) return;
        // The search starts at 1 to pass over the headings. It covers only the rows read so far,
        // and ends at the first match.
        for (int r = 1; r < g->rows(); ++r) {
            if (g->textMatrix(r, kIdColumnProfilesPage).trimmed().toInt() != profileId) continue;
            // With two rows the guest is the last one under the headings, and cutting the grid to
            // one row empties it. While more rows wait to be read the list is not at its end, so
            // just this row is taken out.
            if (g->rows() == 2 && !g->hasMoreRows())
                g->setRows(1);
            else
                g->removeItem(r);
            // Counted after the removal, so that the number shown already leaves the deleted
            // profile out.
            MainWindowLists::countListedRows(MainList::Profiles);
            return;
        }
    }

private:
    static FlexGrid* grid() { return MainWindowLists::grid(MainPageGrid::Profiles); }
    const MainListCursor m_cursor{MainPageGrid::Profiles, kIdColumnProfilesPage, 7, MainIdLabel::Profile};
};

} // namespace

ProfilesPage::ProfilesPage(MainWindowHost& owner) : MainTabPage(owner, "tabPageProfiles", "Profiles") {
    fraSelectBy = frame("fraOneOfMany(12)", "Select By");
    const char* const captions[] = {"Last Name", "First Name",   "State", "Indicator",       "Group",
                                    "Contact Type", "Profile Type", "None", "Private Entries"};
    auto* options = new QGridLayout(fraSelectBy);
    for (int i = 0; i < 9; ++i) {
        optPISelect[size_t(i)] = option(QStringLiteral("optPISelect(%1)").arg(i), QString::fromLatin1(captions[i]));
        // Five buttons to a line: button 7, "None", comes to row 1, column 2. The array index is
        // also the criterion code that optPISelect_Click receives, so the captions must keep their
        // order.
        options->addWidget(optPISelect[size_t(i)], i / 5, i % 5);
        connect(optPISelect[size_t(i)], &QRadioButton::clicked, this, [this, i] { optPISelect_Click(i); });
    }
    // Setting the button by code sends no clicked signal, so optPISelect_Click does not run; the
    // loop further down hides the entry boxes in its place.
    optPISelect[7]->setChecked(true);
    // For administrators only: the logon shows it.
    optPISelect[8]->hide();

    lblSelectPI0 = label("lblSelectPI(0)", QString());
    lblSelectPI1 = label("lblSelectPI(1)", QString());
    lblSelectPI2 = label("lblSelectPI(2)", "Through");
    txtSelectPI = lineEdit("txtSelectPI");
    txtSelectPIC = lineEdit("txtSelectPIC");
    cboSelectPI = comboBox("cboSelectPI");
    cboSelectPI->setEditable(true);
    // Text typed into the box is for finding an entry and must not become a new one when Enter is
    // pressed.
    cboSelectPI->setInsertPolicy(QComboBox::NoInsert);
    chkByDate = checkBox("chkByDate", "Select By Date");
    chkByDate->setToolTip("Show Only Contacts for the Selected Dates");
    chkNoResults = checkBox("chkNoResults", "With NO Results");
    chkNoResults->setToolTip("Show Only Contacts Where No Result has Been Entered");
    datepickProfiles[0] = datePicker("datepickProfiles(0)");
    datepickProfiles[1] = datePicker("datepickProfiles(1)");

    fraOptions = frame("fraOneOfMany(11)", "Options");
    lblProfileFilter = label("lblProfileFilter", "Profile Type Filter:");
    cboProfileFilter = comboBox("cboProfileFilter");
    lblProfileType = label("lblProfileType", "Replace Email with...");
    cboProfileType = comboBox("cboProfileType");
    auto* lblSort = label("Label1", "Sort By:");
    cboProfileSort = comboBox("cboProfileSort");
    // The number is the sort code, kept as the entry's data. SearchProfiles passes it on as the
    // sort order and cboProfileSort_Click switches on it, so the text of entry 3 can be changed
    // later without changing what it sorts by.
    const std::pair<const char*, int> sorts[] = {
        {"Last Name", 0}, {"First Name", 1}, {"State and City", 2}, {"Email Address", 3}, {"Color Code", 4}};
    for (const auto& [text, code] : sorts) cboProfileSort->addItem(QString::fromLatin1(text), code);

    pbSearch3 = button("pbSearch(3)", "Search", mainicon::Search);
    pbSearch3->setToolTip("Search Profiles");
    pbAddProfile = button("pbAddProfile", "&Add a Profile", mainicon::AddProfile);
    pbAddProfile->setToolTip("Add a new Profile");
    pbImport = button("pbImport", "Import Profiles", mainicon::Import);
    pbImport->setToolTip("Import Profiles");
    // Stays hidden until Loaded finds one of the import options switched on.
    pbImport->hide();
    grdProfiler = grid(MainPageGrid::Profiles);

    // The entry controls stand beside their prompts; the value of an indicator moves to the
    // second prompt's row.
    m_entry = new QGridLayout;
    m_entry->addWidget(lblSelectPI0, 0, 0);
    m_entry->addWidget(cboSelectPI, 0, 1);
    m_entry->addWidget(lblSelectPI1, 1, 0);
    m_entry->addWidget(txtSelectPIC, 1, 1);
    m_entry->setColumnStretch(1, 1);
    // Puts txtSelectPI into the layout for the first time; it needs m_entry to exist already.
    placeValueBox(false);
    auto* dates = new QHBoxLayout;
    dates->addWidget(chkNoResults);
    dates->addWidget(chkByDate);
    dates->addWidget(datepickProfiles[0]);
    dates->addWidget(lblSelectPI2);
    dates->addWidget(datepickProfiles[1]);
    dates->addStretch();
    m_entry->addLayout(dates, 2, 0, 1, 2);

    auto* optionsLayout = new QGridLayout(fraOptions);
    optionsLayout->addWidget(lblProfileFilter, 0, 0);
    optionsLayout->addWidget(cboProfileFilter, 0, 1);
    optionsLayout->addWidget(lblProfileType, 1, 0);
    optionsLayout->addWidget(cboProfileType, 1, 1);
    optionsLayout->addWidget(lblSort, 2, 0);
    optionsLayout->addWidget(cboProfileSort, 2, 1);
    optionsLayout->setColumnStretch(1, 1);

    auto* left = new QVBoxLayout;
    left->addWidget(fraSelectBy);
    left->addLayout(m_entry);
    auto* buttons = new QVBoxLayout;
    buttons->addWidget(pbSearch3);
    buttons->addWidget(pbAddProfile);
    buttons->addWidget(pbImport);
    buttons->addWidget(buildListCommands());
    buttons->addStretch();
    auto* top = new QHBoxLayout;
    top->addLayout(left, 3);
    top->addWidget(fraOptions, 2);
    top->addLayout(buttons);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(grdProfiler, 1);

    // Before a criterion is chosen the tab stands as for "None".
    for (QWidget* w : std::initializer_list<QWidget*>{lblSelectPI1, lblSelectPI2, txtSelectPI, txtSelectPIC, cboSelectPI,
                                                     chkByDate, chkNoResults, datepickProfiles[0], datepickProfiles[1]})
        w->hide();

    connect(pbSearch3, &QPushButton::clicked, this, [this] { SearchProfiles(); });
    connect(pbAddProfile, &QPushButton::clicked, this, [this] { pbAddProfile_Click(); });
    // Qt sends activated only when the user picks an entry, so the many setCurrentIndex and clear
    // calls in this class do not set off these handlers.
    connect(cboProfileSort, &QComboBox::activated, this, [this] { cboProfileSort_Click(); });
    connect(cboProfileFilter, &QComboBox::activated, this, [this] { cboProfileFilter_Click(); });
    connect(cboProfileType, &QComboBox::activated, this, [this] { cboProfileType_Click(); });
    connect(cboSelectPI, &QComboBox::activated, this, [this] { cboSelectPI_Click(); });
    connect(chkByDate, &QCheckBox::clicked, this, [this] { chkByDate_Click(); });
    connect(chkNoResults, &QCheckBox::clicked, this, [this] { chkNoResults_Click(); });
    // Unlike textChanged, textEdited is silent when code sets the text. SearchProfiles can
    // therefore write a corrected text back into the box without emptying the list.
    connect(txtSelectPI, &QLineEdit::textEdited, this, [this] { txtSelectPI_Change(); });
    connect(txtSelectPIC, &QLineEdit::textEdited, this, [this] { txtSelectPI_Change(); });
    for (QDateEdit* d : datepickProfiles) connect(d, &QDateEdit::dateChanged, this, [this] { datepickProfiles_Change(); });
    connect(grdProfiler, &FlexGrid::clicked, this, [this] { grdProfiler_Click(); });
    // The handler takes the row as an argument because textBoxDoubleClicked calls it too, with the
    // grid's current row instead of the one under the mouse.
    connect(grdProfiler, &FlexGrid::doubleClicked, this, [this] { grdProfiler_DblClick(grdProfiler->mouseRow()); });
    connect(grdProfiler, &FlexGrid::mouseMoved, this, [this] { grdProfiler_MouseMove(); });
    // Entering a box selects its whole text.
    for (QWidget* box : std::initializer_list<QWidget*>{txtSelectPI, txtSelectPIC, cboSelectPI}) box->installEventFilter(this);
    // The key comes by reference, so ComboTypeAhead is able to change it; the list is emptied
    // afterwards, as the criterion's value is being altered.
    InstallKeyPressFilter(cboSelectPI, [this](int& key) {
        ComboTypeAhead(cboSelectPI, key);
        cboSelectPI_KeyPress();
    });
}

bool ProfilesPage::eventFilter(QObject* watched, QEvent* event) {
    // Only selects the text and swallows nothing: the event still goes on to the base class, so
    // the box receives its focus as usual.
    if (event->type() == QEvent::FocusIn &&
        (watched == txtSelectPI || watched == txtSelectPIC || watched == cboSelectPI))
        SelectAllText(static_cast<QWidget*>(watched));
    return MainTabPage::eventFilter(watched, event);
}

// Moves the value box between the two prompt rows: row 1 for an indicator, whose own name fills
// row 0, and row 0 for the other criteria. It is removed first so that the layout does not hold it
// twice.
void ProfilesPage::placeValueBox(bool besideSecondLabel) {
    m_entry->removeWidget(txtSelectPI);
    m_entry->addWidget(txtSelectPI, besideSecondLabel ? 1 : 0, 1);
}

void ProfilesPage::Prepare() {
    // The residential option turns this criterion from the state into the unit; optPISelect_Click
    // and TabValues read the same option.
    optPISelect[2]->setText(GetOption(opt::IsResidential) ? "Unit" : "State");
    // The "Group" criterion needs the groups' names.
    optPISelect[4]->setVisible(bool(ProfileGroups().groupNames));
    // Filled only while empty, so a filter the user has chosen survives a later call. Entry 0
    // stands for no filter, as SearchProfiles counts only an index above 0.
    if (cboProfileFilter->count() == 0) {
        GetOtherData(QStringLiteral("ProType"), cboProfileFilter, false, false, false);
        cboProfileFilter->setCurrentIndex(cboProfileFilter->count() > 0 ? 0 : -1);
    }
    // Each entry carries the column it shows: one of the profile's own (the "*" entries) or an
    // indicator type, whose name may begin with "*" too.
    cboProfileType->clear();
    // The entry shown as "*Group Name" carries the pair "Group Name" and false; an indicator type
    // carries its name and true. SearchProfiles reads the pair and not the shown text, which keeps
    // a type that begins with "*" apart from these four.
    for (const char* pseudo : {"Business Email", "Group Name", "Job/Title", "Last Contacted"})
        cboProfileType->addItem(QStringLiteral("*") + QString::fromLatin1(pseudo),
                                QVariantList{QString::fromLatin1(pseudo), false});
    for (const QString& type : IndicatorTypeNames(App().User)) cboProfileType->addItem(type, QVariantList{type, true});
    // No entry chosen is a valid state: SearchProfiles then shows its default column.
    cboProfileType->setCurrentIndex(-1);
    host.setDefaultButton(pbSearch3);
    SetSearchStatus(QString::number(MainListNumber(MainList::Profiles)), false, [this](const QString& text) { host.showStatus(text); }, App().User);
}

void ProfilesPage::ApplyUser() {
    using namespace profilekind;
    const bool administrator = App().User.IsAuthorized;
    optPISelect[Private]->setVisible(administrator);
    // Someone without administrator rights must not keep the private criterion left by the
    // previous user. The button and SelectBy are both checked, and the handler is called directly
    // because setChecked does not send the signal it is connected to.
    if (!administrator && (optPISelect[Private]->isChecked() || SelectBy == Private)) {
        optPISelect[None]->setChecked(true);
        optPISelect_Click(None);
    }
}

void ProfilesPage::ApplyOffered() {
    // The button shows only where the profile editor is registered with the launcher.
    pbAddProfile->setVisible(Launcher::has(win::frmProfileEdit));
    // The two lists print once their routines are there; "Not Used" does nothing at all.
    optExtract[0]->setVisible(ReportOffered(rpt::obj::PrintPhoneList));
    optExtract[1]->setVisible(ReportOffered(rpt::obj::PrintFaxList));
    optExtract[3]->hide();
    // Asks isHidden and not isVisible, because a button counts as not visible whenever its tab is
    // not on screen, even if it was never hidden itself.
    if (optExtract[size_t(ExtractFormat)]->isHidden()) {
        // Takes the first format still on offer. With neither report there, options 0, 1 and 3 are
        // hidden and the choice falls on 2, the CSV file, which this method does not hide.
        for (int i = 0; i < 4; ++i) {
            if (optExtract[size_t(i)]->isHidden()) continue;
            optExtract[size_t(i)]->setChecked(true);
            ExtractFormat = i;
            break;
        }
    }
}

std::shared_ptr<ProfileNavigator> ProfilesPage::navigator() { return std::make_shared<ProfileListNavigator>(); }

// ---- Criterion ---------------------------------------------------------------------------

void ProfilesPage::emptyList(bool defaultButton) {
    // One row is left because row 0 holds the headings.
    grdProfiler->setRows(1);
    grdProfiler->setHighLight(false);
    host.showStatus(QStringLiteral(" 0 Entries were selected."));
    // Callers pass true where Enter should start the search next, as after typing a name.
    if (defaultButton) host.setDefaultButton(pbSearch3);
}

void ProfilesPage::optPISelect_Click(int index) {
    using namespace profilekind;
    try {
        // Set before the boxes change, as SearchProfiles and TabValues go by this value and not by
        // the checked button.
        SelectBy = index;
        grdProfiler->setRows(1);
        grdProfiler->setHighLight(false);
        App().User.SearchStatusTexts[3] = QStringLiteral(" 0 Entries were selected.");
        SetSearchStatus(QString::number(MainListNumber(MainList::Profiles)), false, [this](const QString& text) { host.showStatus(text); }, App().User);

        // Clears and hides all that belongs to single criteria first; each case below then shows
        // just what it needs. For "None" this bare state is already the whole result.
        lblSelectPI1->hide();
        txtSelectPI->clear();
        txtSelectPI->hide();
        txtSelectPIC->hide();
        cboSelectPI->clear();
        cboSelectPI->hide();
        placeValueBox(false);
        for (QWidget* w : std::initializer_list<QWidget*>{lblSelectPI2, chkNoResults, chkByDate, datepickProfiles[0],
                                                         datepickProfiles[1]})
            w->hide();
        // Undoes the name that the indicator criterion or an earlier search gave this entry.
        cboProfileSort->setItemText(3, QStringLiteral("Email"));
        for (QWidget* w : std::initializer_list<QWidget*>{lblProfileType, cboProfileType, lblProfileFilter, cboProfileFilter})
            w->show();

        // Has to run after the box is filled: Qt selects the first entry added to an empty box,
        // and that would count as a choice the user never made. With index -1, TabValues reports
        // no choice.
        auto showCombo = [this] {
            cboSelectPI->setCurrentIndex(-1);
            cboSelectPI->show();
            cboSelectPI->setFocus();
        };
        switch (index) {
        case LastName:
        case FirstName:
            lblSelectPI0->setText(index == LastName ? "Enter Last Name:" : "Enter First Name:");
            txtSelectPI->show();
            txtSelectPI->setFocus();
            break;
        case State:
            // A unit needs a single box, so the city prompt and its box stay hidden here.
            if (GetOption(opt::IsResidential)) {
                lblSelectPI0->setText("Enter Unit:");
            } else {
                lblSelectPI0->setText("Enter State:");
                lblSelectPI1->setText("Enter City (Opt):");
                lblSelectPI1->show();
                txtSelectPIC->clear();
                txtSelectPIC->show();
            }
            txtSelectPI->show();
            txtSelectPI->setFocus();
            break;
        case Indicator:
            lblSelectPI0->setText("Select Indicator:");
            lblSelectPI1->setText("Enter Value (Opt):");
            lblSelectPI1->show();
            lblProfileType->hide();
            cboProfileType->hide();
            // The column box is hidden for this criterion, so an earlier choice in it is dropped
            // and must not decide the column of the next search.
            cboProfileType->setCurrentIndex(-1);
            cboSelectPI->addItems(IndicatorTypeNames(App().User));
            cboProfileSort->setItemText(3, QStringLiteral("Selection"));
            // The indicator's name takes the first row, so the value box goes beside the second
            // prompt, "Enter Value (Opt):".
            placeValueBox(true);
            txtSelectPI->show();
            showCombo();
            break;
        case Group:
            lblSelectPI0->setText("Select Group:");
            // The group reader may not be set, in which case the box stays empty. Each entry keeps
            // its GroupID as data, which TabValues hands on, so the search need not rely on the
            // name.
            if (ProfileGroups().groupNames)
                for (const ProfileGroup& g : ProfileGroups().groupNames()) cboSelectPI->addItem(g.GroupName, g.GroupID);
            showCombo();
            break;
        case ContactType:
            lblSelectPI0->setText("Select Contact Type:");
            lblProfileType->hide();
            cboProfileType->hide();
            cboProfileType->setCurrentIndex(-1);
            GetOtherData(QStringLiteral("Contacted"), cboSelectPI, false, false, false);
            chkNoResults->show();
            chkByDate->show();
            // Hiding the box did not untick it, so a tick from an earlier visit still holds and
            // the dates have to be shown again with it.
            if (chkByDate->isChecked()) {
                datepickProfiles[0]->show();
                datepickProfiles[1]->show();
                lblSelectPI2->show();
                lblSelectPI1->setText("Enter Contact Date:");
                lblSelectPI1->show();
            }
            showCombo();
            break;
        case ProfileType:
            lblSelectPI0->setText("Select Profile Type:");
            lblProfileFilter->hide();
            cboProfileFilter->hide();
            GetOtherData(QStringLiteral("ProType"), cboSelectPI, false, false, false);
            showCombo();
            break;
        default:
            lblSelectPI0->clear();
            break;
        }
    } catch (const std::exception& e) {
        ShowFormError(QStringLiteral("optPISelect_Click"), kFormProfilesPage, asProcError(e));
    }
}

// Collects the boxes' values without changing anything. Hidden boxes are read too; selectBy tells
// which values matter.
ProfileTabValues ProfilesPage::TabValues() const {
    ProfileTabValues v;
    v.selectBy = SelectBy;
    v.residential = GetOption(opt::IsResidential);
    v.text = txtSelectPI->text();
    v.city = txtSelectPIC->text();
    // Without a chosen entry the choice and the group id keep their defaults. An entry that
    // carries no number as its data gives a group id of 0.
    if (cboSelectPI->currentIndex() >= 0) {
        v.choice = cboSelectPI->itemText(cboSelectPI->currentIndex());
        v.groupId = cboSelectPI->currentData().toInt();
    }
    v.byDate = chkByDate->isChecked();
    v.dateFrom = datepickProfiles[0]->date();
    v.dateTo = datepickProfiles[1]->date();
    v.noResults = chkNoResults->isChecked();
    v.sortText = SortText;
    return v;
}

// ---- Search ------------------------------------------------------------------------------

void ProfilesPage::SearchProfiles() {
    using namespace profilekind;
    // A local object, so it is destroyed on each way out of the method, the early returns and
    // failures included.
    clsMousePtr hourglass;
    try {
        grdProfiler->setHighLight(false);
        MainWindowLists::setIdLabel(MainIdLabel::Contact, QStringLiteral("0"));
        std::optional<QString> filter;
        // Neither -1, nothing chosen, nor 0, the first entry, sets a filter.
        if (cboProfileFilter->currentIndex() > 0) filter = cboProfileFilter->itemText(cboProfileFilter->currentIndex());
        // Without a criterion the search could bring the whole table, so the profiles are counted
        // first, with the filter applied. 500 are listed at once, 501 up to 1000 after a Yes, and
        // from 1001 on the search is refused. Other criteria are not counted beforehand.
        if (SelectBy == None) {
            const qint32 n = GetProfileCount(filter);
            const QString count = QString::number(n);
            if (n > 1000) {
                Ui().msgBox("There are " + count +
                            " entries in the Profile List\r meeting the selection requirements.\r Please refine your selection criteria");
                return;
            }
            if (n > 500 && Ui().msgBox("There are " + count +
                                           " entries in the Profile\r List meeting the selection requirements.\r Shall we list them all?",
                                       vb::vbYesNo) != vb::vbYes)
                return;
        }
        const ProfileSelection selection = BuildProfileSelectionString(TabValues());
        // The texts as the selection understood them go back into the boxes, even when it is
        // refused, so the user sees what was searched for or turned down.
        if (selection.shownText) txtSelectPI->setText(*selection.shownText);
        if (selection.shownCity) txtSelectPIC->setText(*selection.shownCity);
        // A refused selection ends the search with its warning and puts the focus on the box to
        // correct; the rows listed before stay.
        if (selection.refused) {
            Ui().msgBox(selection.warning, vb::vbExclamation);
            if (selection.focus == ProfileSelectionFocus::Choice) cboSelectPI->setFocus();
            else txtSelectPI->setFocus();
            return;
        }
        // Set only once the selection is accepted, so it does not describe a refused search.
        SearchDescription = selection.description;

        ProfileListSearch search;
        search.criterion = selection.criterion;
        search.sortOrder = SortCode;
        search.filterType = filter;
        // The profile last shown, so that its row can be selected again if the new list contains
        // it.
        search.shownProfileId = MainWindowLists::idLabel(MainIdLabel::Profile).trimmed().toInt();
        if (cboProfileType->currentIndex() < 0) {
            search.column = {SelectBy == ContactType ? QStringLiteral("Contact Type") : QStringLiteral("Email Address"),
                             false};
        } else {
            // The pair that Prepare stored with the entry: the column's name, and whether it is an
            // indicator type.
            const QVariantList chosen = cboProfileType->currentData().toList();
            search.column = ProfileListColumn{chosen.value(0).toString(), chosen.value(1).toBool()};
        }
        // Sort entry 3 orders by the changeable column, so it takes that column's name; its code
        // stays 3.
        cboProfileSort->setItemText(3, SelectBy == Indicator ? QStringLiteral("Selection") : search.column.name);
        // The list is read a page at a time as the user scrolls, unless its order is that of
        // the texts its rows show.
        if (ProfileListReadsInPages(search)) showPages(search);
        else fillList(GetTheProfiles(search, App().User));
    } catch (const std::exception& e) {
        ShowFormError(QStringLiteral("SearchProfiles"), kFormProfilesPage, asProcError(e));
    }
}

void ProfilesPage::fillList(const ProfileList& list) {
    FlexGrid& grid = *grdProfiler;
    // Drawing is held back until rows, headings and selection are all in place.
    grid.setRedraw(false);
    grid.setRows(1);
    // Headings 5 and 6 come with the list, as these two columns change with the search.
    grid.setTextMatrix(0, 5, list.header5);
    grid.setTextMatrix(0, 6, list.header6);
    std::vector<FlexGridRow> rows;
    rows.reserve(list.rows.size());
    // The list is const, so each row is copied by the loop and the copy is then moved into the
    // grid's row.
    for (ProfileListRow row : list.rows) rows.push_back(gridRowOfProfilesPage(std::move(row)));
    grid.setDataRows(std::move(rows));
    // An incomplete list still shows the rows that came, but sets neither a status text nor a
    // selection.
    if (list.complete) {
        App().User.SearchStatusTexts[3] = list.statusText;
        selectRow(list.currentRow);
    }
    grid.setRedraw(true);
    if (list.complete) SetSearchStatus(QString::number(MainListNumber(MainList::Profiles)), false, [this](const QString& text) { host.showStatus(text); }, App().User);
}

void ProfilesPage::showPages(const ProfileListSearch& search) {
    std::unique_ptr<ProfilePages> pages = OpenProfilePages(search, App().User);
    // When no pages could be opened, the method leaves before touching the grid, so the former
    // list stays.
    if (!pages) return;
    FlexGrid& grid = *grdProfiler;
    // The former rows go before the headings change, so they never stand under headings of another
    // search.
    grid.setRows(1);
    const auto [heading5, heading6] = ProfileListHeadings(search);
    grid.setTextMatrix(0, 5, heading5);
    grid.setTextMatrix(0, 6, heading6);
    // A failure ends the list with the rows that came, without its count.
    const std::optional<qint64> count = ShowListPages<ProfileListRow>(grid, std::move(pages), gridRowOfProfilesPage);
    if (!count) return;
    // The text uses the full count that ShowListPages returned, not the number of rows read so
    // far.
    App().User.SearchStatusTexts[3] = ProfileListStatus(*count);
    grid.setRedraw(false);
    // A result of 0 or below means that there is no row to select, and selectRow then does
    // nothing.
    selectRow(ListRowOf(grid, kIdColumnProfilesPage, search.shownProfileId));
    grid.setRedraw(true);
    SetSearchStatus(QString::number(MainListNumber(MainList::Profiles)), false, [this](const QString& text) { host.showStatus(text); }, App().User);
}

void ProfilesPage::selectRow(int row) {
    if (row <= 0) return;
    FlexGrid& grid = *grdProfiler;
    grid.setRow(row);
    grid.setCol(0);
    grid.setRowSel(row);
    // Marks columns 0 to 7 and leaves the id column out; setting the top row brings the guest into
    // view.
    grid.setColSel(7);
    grid.setTopRow(row);
}

// ---- Sort, filter and emptying handlers ----------------------------------------------------

void ProfilesPage::cboProfileSort_Click() {
    // A call that comes while the host is presetting the lists must not count as the user's
    // choice.
    if (host.presettingLists()) return;
    FlexGrid& grid = *grdProfiler;
    try {
        if (cboProfileSort->currentIndex() < 0) cboProfileSort->setCurrentIndex(0);
        // Code and text are kept besides sorting the rows at hand: the next search takes SortCode
        // as its order, and TabValues passes SortText on.
        SortCode = cboProfileSort->currentData().toInt();
        SortText = cboProfileSort->currentText();
        grid.setRedraw(false);
        grid.setHighLight(false);
        if (grid.rows() > 1) {
            // Turns the sort code into a grid column: last name 0, first name 1, changeable column
            // 6. The colour code has no case, so the rows shown keep their order and the choice
            // takes effect at the next search.
            switch (SortCode) {
            case 0: grid.sortByColumn(0); break;
            case 1: grid.sortByColumn(1); break;
            case 2:
                // By state, then city: the later key first, as the sort keeps equal rows in order.
                grid.sortByColumn(4);
                grid.sortByColumn(3);
                break;
            case 3: grid.sortByColumn(6); break;
            default: break;
            }
        }
        // Sorting moves rows away from their place in the stripes, so the two colours are dealt
        // out anew: row 1 gets GridSearchAltColor2, row 2 GridSearchAltColor1, and so on. A single
        // guest needs no stripes.
        if (grid.rows() > 2) {
            const GridColorSet& colours = App().Options.GridColors;
            for (int r = 1; r < grid.rows(); ++r)
                grid.setRowBackColor(r, vb::colorFromNumber(r % 2 == 1 ? colours.GridSearchAltColor2 : colours.GridSearchAltColor1));
        }
        grid.setRedraw(true);
    } catch (const std::exception& e) {
        // Drawing must be switched on again here too, or the grid would stay frozen after a
        // failure.
        grid.setRedraw(true);
        ShowFormError(QStringLiteral("cboProfileSort_Click"), kFormProfilesPage, asProcError(e));
    }
}

void ProfilesPage::cboProfileType_Click() { emptyList(false); }
void ProfilesPage::chkNoResults_Click() { emptyList(false); }
void ProfilesPage::cboSelectPI_KeyPress() { emptyList(false); }
void ProfilesPage::txtSelectPI_Change() { emptyList(true); }
void ProfilesPage::datepickProfiles_Change() { host.setDefaultButton(pbSearch3); }

void ProfilesPage::cboSelectPI_Click() {
    emptyList(true);
    // A value typed for the former entry does not belong to the new one. Clearing by code sends no
    // textEdited, so the list is not emptied a second time.
    txtSelectPI->clear();
}

void ProfilesPage::chkByDate_Click() {
    emptyList(false);
    const bool on = chkByDate->isChecked();
    for (QWidget* w : std::initializer_list<QWidget*>{datepickProfiles[0], datepickProfiles[1], lblSelectPI2}) w->setVisible(on);
    lblSelectPI1->setText(on ? QStringLiteral("Enter Contact Date:") : QString());
}

// ---- The list's clicks ---------------------------------------------------------------------

void ProfilesPage::grdProfiler_Click() {
    FlexGrid& grid = *grdProfiler;
    if (grid.rows() < 2) return;
    const int r = grid.mouseRow(), c = grid.mouseCol();
    // A negative row or column means that the click hit no cell.
    if (c < 0 || r < 0) return;
    const QString text = grid.textMatrix(r, c);
    // Measured in pixels with the main window's font and turned into twips, the unit the column
    // width is compared in.
    const int textWidth = QFontMetrics(host.window()->font()).horizontalAdvance(text) * kTwipsProfilesPage;
    // A cell counts as cut off when its text is wider than the column less 72 twips: in a column
    // of 1500, a text of 1429 opens the box and one of 1428 does not. Row 0 is left out, as a
    // click there sorts.
    if (r >= 1 && textWidth > grid.colWidth(c) - 72) {
        grid.setRow(r);
        grid.setCol(c);
        grid.setRowSel(r);
        grid.setColSel(c);
        int width = 6000, height = 2400;
        const QRect gridRect(grid.mapTo(host.window(), QPoint(0, 0)) * kTwipsProfilesPage, grid.size() * kTwipsProfilesPage);
        const QRect cell = grid.cellRect(r, c);
        int left = 5505;
        // Column 6 gets a box of fixed size and left edge; for the others the box follows the text
        // and the cell.
        if (c != 6) {
            width = textWidth + 300;
            height = 285;
            if (width > 6000) {
                // Text wider than one line of 6000 twips gets a higher box. A width of 13000
                // divided by 6000 rounds to 2, so the height is 285 + 2 * 210 = 705, and the width
                // is then held at 6000.
                height = 285 + 210 * int(std::nearbyint(double(width) / 6000.0));
                width = 6000;
            }
            left = cell.left() + 120;
        }
        int top = gridRect.top() + cell.top() + 2700;
        if (c == 6) {
            // Keeps the high box of column 6 from starting lower than 5400 twips.
            top = std::min(top, 5400);
        } else if (gridRect.width() - 6660 < left) {
            // Places the box so that its right edge ends 660 twips before the grid's width: with a
            // grid of 12000 and a box of 5700, the left edge comes to 5640.
            left = gridRect.width() - 6660 + 6000 - width;
        }
        host.showTextBox(text, QRect(left / kTwipsProfilesPage, top / kTwipsProfilesPage, width / kTwipsProfilesPage, height / kTwipsProfilesPage), *this);
    } else if (r == 0) {
        // A click on a heading sorts by that column, including those the sort box does not offer.
        // The stripes are redrawn because the rows have changed places.
        grid.sortByColumn(c);
        RedrawRowColors(grid);
    }
}

void ProfilesPage::grdProfiler_MouseMove() {
    // The box with a cell's full text goes away as soon as the mouse moves over the grid.
    host.hideCellText();
}

void ProfilesPage::grdProfiler_DblClick(int row) {
    FlexGrid& grid = *grdProfiler;
    // A double click on the headings, or outside the rows, opens no editor.
    if (grid.rows() < 2 || row < 1 || row >= grid.rows()) return;
    grid.setRow(row);
    grid.setCol(0);
    grid.setRowSel(row);
    grid.setColSel(grid.cols() - 1);
    grid.setHighLight(true);
    const QString id = grid.textMatrix(row, kIdColumnProfilesPage);
    // The label outlives the editor: SearchProfiles reads it to find the row to select again in
    // the next list.
    MainWindowLists::setIdLabel(MainIdLabel::Profile, id);
    App().Handover.CurrentProfileID = id.trimmed().toInt();
    ProfileEditRequest request;
    request.profileId = App().Handover.CurrentProfileID;
    // Lets the editor step to neighbouring guests and take a deleted one out of this list.
    request.navigator = navigator();
    OpenModal(win::frmProfileEdit, host.window(), request);
    // Stamped once OpenModal has returned, so the time is that of leaving the editor and not of
    // opening it.
    stampActivityProfilesPage();
}

void ProfilesPage::pbAddProfile_Click() {
    const UserState& user = App().User;
    // Authorized and restricted users need no further right; others are refused with the text that
    // belongs to the right.
    if (!user.IsAuthorized && !user.IsRestricted && !CheckSecurity(right::profiles::AddMaintainProfileInformation, App().User)) {
        Ui().msgBox(RightRefusal(right::profiles::AddMaintainProfileInformation));
        return;
    }
    // An id of 0 stands for a profile not stored yet and replaces the id left by the last double
    // click. The request is a default one, so no navigator is set for it here.
    App().Handover.CurrentProfileID = 0;
    OpenModal(win::frmProfileEdit, host.window(), ProfileEditRequest{});
    stampActivityProfilesPage();
}

void ProfilesPage::Loaded() {
    // Either option is enough to show the button; pbImport_Click asks each option again to decide
    // which importer to run.
    pbImport->setVisible(GetOption(opt::ImportP) || GetOption(opt::XKDRProperty));
    // Shows the first sort entry without running cboProfileSort_Click, as setting the index by
    // code does not send activated.
    cboProfileSort->setCurrentIndex(cboProfileSort->count() > 0 ? 0 : -1);
}

// The row comes from the grid's selection because grdProfiler_Click selected the cell before
// showing its text.
void ProfilesPage::textBoxDoubleClicked() { grdProfiler_DblClick(grdProfiler->row()); }

void ProfilesPage::Emptied() {
    // What the last user typed goes; the boxes' own handlers have nothing to do for an empty list.
    for (QLineEdit* box : {txtSelectPI, txtSelectPIC}) {
        const QSignalBlocker quiet(box);
        box->clear();
    }
}

bool ProfilesPage::listPrintOffered() const { return ReportOffered(rpt::obj::PrintProfileList); }

void ProfilesPage::printList() {
    // Asked again here, so that a call made without listPrintOffered does not request a report
    // that is not there.
    if (!ReportOffered(rpt::obj::PrintProfileList)) return;
    // A print holds the whole list, not only the rows read so far.
    grdProfiler->fetchAllRows();
    RequestPrint(rpt::obj::PrintProfileList, ListPrintOf(*grdProfiler, QString()), host.window(), QStringLiteral("Profile List"));
}
} // namespace brv

// Qt's meta-object code of this file's classes, compiled with it.
#include "moc_ProfilesPageUi.cpp"
