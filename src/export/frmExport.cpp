/*
 * Runs the window in which a logbook export is put together: a list of six criteria, a page for
 * each, and a tree that sums up the choices. Ticks, dates and radio buttons reach the Update
 * methods through signals, and these rewrite the tree's lines. The tree is for display and for
 * jumping to a page; criteria() reads the widgets and m_selections instead. Lists and tree are
 * filled before the handlers are connected, and the keys stored on the rows tie list, page and
 * tree line together.
 */
#include "export/frmExport.h"

#include "app/AppState.h"
#include "app/ErrorBoxes.h"
#include "app/Settings.h"
#include "app/UserState.h"
#include "app/modWhereDB.h"
#include "export/ExportDefinitions.h"
#include "export/ExportLists.h"
#include "export/frmExportParts.h"
#include "platform/Clock.h"
#include "platform/UiService.h"
#include "security/RightTexts.h"
#include "security/Rights.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QEvent>
#include <QFocusEvent>
#include <QFont>
#include <QGridLayout>
#include <QGroupBox>
#include <QPushButton>
#include <QTabBar>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace brv {

using namespace export_window;

namespace {

// Holds the row's key as text, by which the lookups find rows whatever their shown text or place.
constexpr int kKeyRole = Qt::UserRole;
constexpr int kSeenCheckRole = Qt::UserRole + 1; // the check mark the window last handled
// At 96 pixels to the inch, 1440 twips make 96 pixels, so 15 twips are one: a width of 3000 twips
// becomes 200 pixels.
constexpr int kTwipsPerPixel = 15;

const QString kNoOptions = QStringLiteral("No Options Selected");
const QString kCategoriesRoot = QStringLiteral("Logbook Category");

// The element rows with their pages, summary roots (key, text) and placeholders.
struct Criterion {
    int page;
    const char* element;
    const char* rootKey;
    const char* rootText;
    const char* placeholder;
};
// The order here is the order of the element rows, the tabs and the tree's roots, and indexes pass
// freely between them, so a change must be made in all of these. Apart from the first, each
// criterion uses the same text as element and root key, which lets updateListSummary work with one
// name for both.
constexpr Criterion kCriteria[] = {
    {0, "Logbook Categories", "Logbook Category", "Logbook Categories", "00"},
    {1, "Date Ranges", "Date Ranges", "Date Ranges", "10"},
    {2, "Profile Types", "Profile Types", "Profile Types", "20"},
    {3, "Concierge", "Concierge", "Concierge", "30"},
    {4, "Group", "Group", "Group", "40"},
    {5, "Status", "Status", "Status", "50"},
};

// Answers the index in kCriteria, which equals the page number; an unknown or empty key leads to
// the first page.
int pageOf(const QString& element) {
    for (int i = 0; i < 6; ++i)
        if (element == QLatin1String(kCriteria[i].element)) return i;
    return 0;
}

QTreeWidgetItem* rootOf(QTreeWidget* tree, const QString& key) {
    for (int i = 0; i < tree->topLevelItemCount(); ++i)
        if (keyOf(tree->topLevelItem(i)) == key) return tree->topLevelItem(i);
    return nullptr;
}

// A null root is allowed and gives null, so the result of rootOf can be passed straight in.
QTreeWidgetItem* childOf(QTreeWidgetItem* root, const QString& key) {
    for (int i = 0; root && i < root->childCount(); ++i)
        if (keyOf(root->child(i)) == key) return root->child(i);
    return nullptr;
}

// The node has no owner until the caller adds it to a root or to the tree, which then deletes it.
QTreeWidgetItem* node(const QString& key, const QString& text) {
    auto* n = new QTreeWidgetItem(QStringList{text});
    n->setData(0, kKeyRole, key);
    return n;
}

// With a phone number set, " at " and the number go in before the full stop; with a blank setting
// the sentence ends after "with this message".
QString missingTableText() {
    const QString phone = GetSetting(setting::SupportPhone).trimmed();
    return QStringLiteral("The necessary table to store the Logbook Export Definitions was not found.\r\n\r\n"
                          "Please call Orvenna with this message") +
           (phone.isEmpty() ? QString() : QStringLiteral(" at ") + phone) + u'.';
}

} // namespace

// ---- List helpers ---------------------------------------------------------------------------

namespace export_window {

QTreeWidget* rowList(QWidget* parent, const QString& name, const QString& header, int widthTwips, bool checks) {
    auto* list = named(new QTreeWidget(parent), name);
    list->setColumnCount(1);
    list->setRootIsDecorated(false);
    list->setUniformRowHeights(true);
    list->setProperty("checks", checks);
    // An empty header hides the header line, and the width is then not used.
    if (header.isEmpty()) {
        list->setHeaderHidden(true);
    } else {
        list->setHeaderLabels({header});
        list->header()->setStretchLastSection(true);
        list->setMinimumWidth(widthTwips / kTwipsPerPixel);
    }
    return list;
}

QTreeWidgetItem* addRow(QTreeWidget* list, const QString& key, const QString& text, bool checkable, bool checked) {
    auto* row = new QTreeWidgetItem(QStringList{text});
    row->setData(0, kKeyRole, key);
    if (checkable) {
        const Qt::CheckState state = checked ? Qt::Checked : Qt::Unchecked;
        row->setFlags(row->flags() | Qt::ItemIsUserCheckable);
        row->setCheckState(0, state);
        // The starting state is noted as already handled. Without it the role would read as 0, and
        // a row that starts ticked (2) would look changed at its first new colour or font.
        row->setData(0, kSeenCheckRole, int(state));
    }
    // Added only when complete: a row outside a list raises no itemChanged, so filling a list runs
    // no check handler. From here on the list owns the row.
    list->addTopLevelItem(row);
    return row;
}

QString keyOf(const QTreeWidgetItem* row) { return row ? row->data(0, kKeyRole).toString() : QString(); }

QTreeWidgetItem* rowByKey(const QTreeWidget* list, const QString& key) {
    for (int i = 0; i < list->topLevelItemCount(); ++i)
        if (keyOf(list->topLevelItem(i)) == key) return list->topLevelItem(i);
    return nullptr;
}

bool isChecked(const QTreeWidgetItem* row) { return row && row->checkState(0) == Qt::Checked; }

// Works like a click: if the state really changes, the handler connected by onCheckChanged runs. A
// null row is passed over.
void setChecked(QTreeWidgetItem* row, bool checked) {
    if (row) row->setCheckState(0, checked ? Qt::Checked : Qt::Unchecked);
}

// Font and colour are item data too, so this raises itemChanged; onCheckChanged ignores it because
// the check mark stays the same. The row must not be null.
void markRow(QTreeWidgetItem* row, bool marked) {
    QFont font = row->font(0);
    font.setBold(marked);
    row->setFont(0, font);
    row->setForeground(0, marked ? QColor(Qt::red) : QColor(Qt::black));
}

// Turns itemChanged, which fires for text, font and colour as well, into a call for real changes
// of the check mark, by comparing it with the state last noted on the row.
void onCheckChanged(QTreeWidget* list, QObject* context, const std::function<void(QTreeWidgetItem*)>& handler) {
    QObject::connect(list, &QTreeWidget::itemChanged, context, [list, handler](QTreeWidgetItem* row, int) {
        const int now = int(row->checkState(0));
        if (row->data(0, kSeenCheckRole).toInt() == now) return;
        {
            // Keeps the note itself from raising itemChanged. The block ends before the handler
            // runs, so check marks the handler sets are still noticed.
            const QSignalBlocker quiet(list);
            // Noted before the handler runs, because the handler may set the mark back. Unticking
            // "Logbook Categories" notes 0, the handler ticks it again, and the nested call notes
            // 2. Noted afterwards, the outer call would leave a stale 0, and the next untick would
            // go unnoticed.
            row->setData(0, kSeenCheckRole, now);
        }
        handler(row);
    });
}

} // namespace export_window

// ---- Opening --------------------------------------------------------------------------------

bool frmExport::MayOpen() {
    if (!HoldsRight(App().User, right::globals::UseLogbookExport)) {
        Ui().msgBox(RightRefusal(right::globals::UseLogbookExport));
        return false;
    }
    if (!TableExists(QStringLiteral("LogbookExportDefs"))) {
        Ui().msgBox(missingTableText(), vb::vbExclamation, QStringLiteral("SQL Table not found"));
        return false;
    }
    return true;
}

frmExport::frmExport(QWidget* parent) : QDialog(parent) {
    // Stays set until the end of the constructor, so it also covers LoadSavedExportDefinitions,
    // which runs with the handlers already connected.
    m_formLoading = true;
    setObjectName(QStringLiteral("frmExport"));
    setWindowTitle(QStringLiteral("Brevane Export"));
    auto* heading = titleLabel(this, QStringLiteral("lblHeading"), QStringLiteral("Brevane CSV Logbook Export"));
    auto* frame = named(new QGroupBox(QStringLiteral("Select Logbook Export Data"), this), QStringLiteral("fraExport"));
    // The panels and pages are built before any row is loaded, since the lists filled further down
    // belong to them.
    auto* elements = new ExportElementsPanel(*this, frame);
    tabControlMain = named(new QTabWidget(frame), QStringLiteral("tabControlMain"));
    // The tabs are added in the order of kCriteria, as pageOf's result is used directly as the tab
    // index.
    tabControlMain->addTab(new ExportCategoriesPage(*this, tabControlMain), QStringLiteral("Logbook"));
    tabControlMain->addTab(new ExportDatesPage(*this, tabControlMain), QStringLiteral("Date"));
    tabControlMain->addTab(new ExportListPage(QStringLiteral("Selected Profile Type(s)"), lvwProfileTypes,
                                              QStringLiteral("lvwProfileTypes"), tabControlMain),
                           QStringLiteral("Pro Type"));
    tabControlMain->addTab(new ExportListPage(QStringLiteral("Selected Concierge(s)"), lvwConcierges,
                                              QStringLiteral("lvwConcierges"), tabControlMain),
                           QStringLiteral("Concierge"));
    tabControlMain->addTab(new ExportListPage(QStringLiteral("Selected Group Type(s)"), lvwGroups,
                                              QStringLiteral("lvwGroups"), tabControlMain),
                           QStringLiteral("Group"));
    tabControlMain->addTab(new ExportStatusPage(*this, tabControlMain), QStringLiteral("Status"));
    // Pages change only through the element list and the summary tree.
    tabControlMain->tabBar()->hide();
    auto* file = new ExportFilePanel(*this, frame);
    auto* inner = new QGridLayout(frame);
    inner->addWidget(elements, 0, 0);
    inner->addWidget(tabControlMain, 0, 1);
    inner->addWidget(file, 1, 0, 1, 2);
    inner->setColumnStretch(1, 1);
    inner->setRowStretch(0, 1);
    auto* details = new ExportDetailsPanel(*this, this);
    auto* body = new QHBoxLayout;
    body->addWidget(frame, 1);
    body->addWidget(details);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(heading);
    layout->addLayout(body, 1);

    txtExportFile->setText(App().WorkFolder + QStringLiteral("BvLogExport.csv"));
    // The row key is the element's name, which elementChecked looks for. Only the categories start
    // ticked.
    for (const Criterion& c : kCriteria)
        addRow(lvElements, QLatin1String(c.element), QLatin1String(c.element), true, c.page == 0);
    // Six rows, without a scroll bar.
    lvElements->setFixedHeight(lvElements->header()->sizeHint().height() + 6 * lvElements->sizeHintForRow(0) +
                               2 * lvElements->frameWidth() + 2);
    LoadLogbookCategories();
    LoadProfileTypes();
    LoadConcierges();
    LoadGroups();
    LoadSortCombos(true);
    LoadSearchDetailsRoot();
    // Still before connectHandlers, so setting the dates doesn't start a summary update.
    datepickFrom->setDate(Clock::today());
    datepickTo->setDate(Clock::today());
    tabControlMain->setCurrentIndex(0);
    connectHandlers();
    // Comes after connectHandlers, the last step with m_formLoading set.
    LoadSavedExportDefinitions();
    m_formLoading = false;
    // Takes the layout's own size but no less than 960 by 600.
    resize(sizeHint().expandedTo(QSize(960, 600)));
}

void frmExport::connectHandlers() {
    connectCriteriaHandlers();
    onCheckChanged(lvElements, this, [this](QTreeWidgetItem* row) { lvElements_ItemCheck(row); });
    // Ticking and keyboard moves both change the current row, so the page follows either way.
    connect(lvElements, &QTreeWidget::currentItemChanged, this,
            [this](QTreeWidgetItem* row) { lvElements_ItemClick(row); });
    // Profile types alone get a handler with the row, as they also mark it in red; concierges and
    // groups just refresh their summary.
    onCheckChanged(lvwProfileTypes, this, [this](QTreeWidgetItem* row) { lvwProfileTypes_ItemCheck(row); });
    onCheckChanged(lvwConcierges, this, [this](QTreeWidgetItem*) { UpdateSelectedConcierge(); });
    onCheckChanged(lvwGroups, this, [this](QTreeWidgetItem*) { UpdateSelectedGroups(); });
    connect(datepickFrom, &QDateEdit::dateChanged, this, &frmExport::UpdateSelectedDates);
    connect(datepickTo, &QDateEdit::dateChanged, this, &frmExport::UpdateSelectedDates);
    // Choosing another button raises two signals, off for the old one and on for the new one.
    // Acting only on the second gives one update, made when the new choice is in place; the status
    // buttons below work the same way.
    for (QRadioButton* b : rbDateType)
        connect(b, &QRadioButton::toggled, this, [this](bool on) { if (on) UpdateSelectedDates(); });
    for (QRadioButton* b : rbStatus)
        connect(b, &QRadioButton::toggled, this, [this](bool on) { if (on) UpdateSelectedStatus(); });
    for (QRadioButton* b : rbCancelled)
        connect(b, &QRadioButton::toggled, this, [this](bool on) { if (on) UpdateSelectedStatus(); });
    connect(tvwDetails, &QTreeWidget::itemDoubleClicked, this, [this](QTreeWidgetItem* n) { tvwDetails_DblClick(n); });
    connect(pbBrowse, &QPushButton::clicked, this, &frmExport::pbBrowse_Click);
    connect(pbExportCSV, &QPushButton::clicked, this, &frmExport::pbExportCSV_Click);
    connect(cboSavedExports, &QComboBox::currentIndexChanged, this, &frmExport::cboSavedExports_Click);
    connect(pbSave, &QPushButton::clicked, this, &frmExport::pbSave_Click);
    connect(pbDel, &QPushButton::clicked, this, &frmExport::pbDel_Click);
    connect(pbExit, &QPushButton::clicked, this, &frmExport::pbExit_Click);
}

void frmExport::pbExit_Click() { reject(); }

// ---- The lists --------------------------------------------------------------------------------

void frmExport::LoadLogbookCategories() {
    // A list that has rows is left alone, so a repeated call neither doubles rows nor loses their
    // marks. The loaders below follow the same rule.
    if (lvwLogbookCategories->topLevelItemCount() > 0) return;
    for (const CategoryListItem& c : GetLogbookCategories())
        addRow(lvwLogbookCategories, QString::number(c.LogTypeID), c.LogType.trimmed(), false);
    // Sorted by the shown name after loading, whatever order the query gave. The other lists keep
    // the order they are delivered in.
    lvwLogbookCategories->sortItems(0, Qt::AscendingOrder);
}

void frmExport::LoadProfileTypes() {
    if (lvwProfileTypes->topLevelItemCount() > 0) return;
    for (const OtherListItem& t : GetProfileTypes(QStringLiteral("ProType")))
        addRow(lvwProfileTypes, QString::number(t.OtherID), t.OtherValue, true);
}

void frmExport::LoadConcierges() {
    if (lvwConcierges->topLevelItemCount() > 0) return;
    // One account, known by its UserProfile, is kept off the list; the comparison is exact, letter
    // case included.
    for (const ConciergeListItem& c : GetConcierges())
        if (c.UserProfile != QLatin1String("Orvenna"))
            addRow(lvwConcierges, QString::number(c.ConciergeID), c.Concierge, true);
}

void frmExport::LoadGroups() {
    if (lvwGroups->topLevelItemCount() > 0) return;
    for (const GroupListItem& g : GetGroups()) addRow(lvwGroups, QString::number(g.GroupID), g.GroupName, true);
}

QTreeWidgetItem* frmExport::elementRow(const QString& element) const { return rowByKey(lvElements, element); }

bool frmExport::elementChecked(const QString& element) const { return isChecked(elementRow(element)); }

// Answers the ticked rows in list order, whether or not the criterion itself is ticked. The number
// comes from the key and the text from the row: the query matches groups by number, profile types
// and concierges by text.
std::vector<ExportChoice> frmExport::tickedRows(QTreeWidget* list) const {
    std::vector<ExportChoice> rows;
    for (int i = 0; i < list->topLevelItemCount(); ++i) {
        const QTreeWidgetItem* row = list->topLevelItem(i);
        if (isChecked(row)) rows.push_back({keyOf(row).toInt(), row->text(0)});
    }
    return rows;
}

// ---- Element rows and summary lines --------------------------------------------------------

void frmExport::lvElements_ItemCheck(QTreeWidgetItem* row) {
    // Makes the ticked row current, and through currentItemChanged its page comes to the front.
    lvElements->setCurrentItem(row);
    const QString element = keyOf(row);
    // An export needs categories, so unticking this row is undone at once. The other rows refresh
    // their summary on ticking and unticking alike, as the Update methods look at the tick
    // themselves.
    if (element == QLatin1String("Logbook Categories")) setChecked(row, true);
    else if (element == QLatin1String("Date Ranges")) UpdateSelectedDates();
    else if (element == QLatin1String("Profile Types")) UpdateSelectedProfileTypes();
    else if (element == QLatin1String("Concierge")) UpdateSelectedConcierge();
    else if (element == QLatin1String("Group")) UpdateSelectedGroups();
    else if (element == QLatin1String("Status")) UpdateSelectedStatus();
}

void frmExport::lvElements_ItemClick(QTreeWidgetItem* row) {
    // The row is null when the list has no current one; the page then stays.
    if (row) tabControlMain->setCurrentIndex(pageOf(keyOf(row)));
}

// Only appends, so the tree must be empty beforehand; ClearEverything clears it first.
void frmExport::LoadSearchDetailsRoot() {
    for (const Criterion& c : kCriteria) {
        QTreeWidgetItem* root = node(QLatin1String(c.rootKey), QLatin1String(c.rootText));
        // The root goes into the tree before setExpanded, which has no effect on an item outside a
        // view.
        tvwDetails->addTopLevelItem(root);
        root->addChild(node(QLatin1String(c.placeholder), kNoOptions));
        root->setExpanded(true);
    }
}

// The first line under a root: its placeholder, which carries the criterion's summary.
void frmExport::setSummaryLine(const QString& rootKey, const QString& text) {
    QTreeWidgetItem* root = rootOf(tvwDetails, rootKey);
    if (root && root->childCount() > 0) root->child(0)->setText(0, text);
}

// Two ticked rows "A" and "B" give "A, B". An unticked element or a list without ticks both give
// the "no options" text.
void frmExport::updateListSummary(const QString& element, QTreeWidget* list) {
    QStringList texts;
    if (elementChecked(element))
        for (const ExportChoice& row : tickedRows(list)) texts << row.text;
    setSummaryLine(element, texts.isEmpty() ? kNoOptions : texts.join(QStringLiteral(", ")));
}

void frmExport::lvwProfileTypes_ItemCheck(QTreeWidgetItem* row) {
    // Red and bold follow the check mark. The itemChanged this raises ends in onCheckChanged, as
    // the check mark was noted beforehand.
    markRow(row, isChecked(row));
    lvwProfileTypes->setCurrentItem(row);
    UpdateSelectedProfileTypes();
}

void frmExport::UpdateSelectedProfileTypes() { updateListSummary(QStringLiteral("Profile Types"), lvwProfileTypes); }
void frmExport::UpdateSelectedConcierge() { updateListSummary(QStringLiteral("Concierge"), lvwConcierges); }
void frmExport::UpdateSelectedGroups() { updateListSummary(QStringLiteral("Group"), lvwGroups); }

void frmExport::UpdateSelectedDates() {
    QString text = kNoOptions;
    if (elementChecked(QStringLiteral("Date Ranges"))) {
        const QString format = QStringLiteral("MM/dd/yyyy");
        // The first button stands for the reference date, and without it the entry date is taken,
        // just as criteria() sets byEntryDate. The month-first format is for reading only; the
        // query writes its own.
        text = (rbDateType[0]->isChecked() ? QStringLiteral("Reference Date from ") : QStringLiteral("Entry Date from ")) +
               datepickFrom->date().toString(format) + QStringLiteral(" to ") + datepickTo->date().toString(format);
    }
    setSummaryLine(QStringLiteral("Date Ranges"), text);
}

void frmExport::UpdateSelectedStatus() {
    QString text = kNoOptions;
    if (elementChecked(QStringLiteral("Status"))) {
        // Neither of the first two buttons means "All", which criteria() passes on as status 2. A
        // typical line is "Open entries (Include Cancelled)".
        text = rbStatus[0]->isChecked()   ? QStringLiteral("Open")
               : rbStatus[1]->isChecked() ? QStringLiteral("Closed")
                                          : QStringLiteral("All");
        text += QStringLiteral(" entries ") + (rbCancelled[0]->isChecked() ? QStringLiteral("(Include Cancelled)")
                                                                            : QStringLiteral("(Do Not Include Cancelled)"));
    }
    setSummaryLine(QStringLiteral("Status"), text);
}

// Keeps one line for each chosen category, or the placeholder when there is none. The fields are
// taken from lvwLogCatItems, so that list must be showing this category when chosen is true, and
// the categories root must already be in the tree.
void frmExport::UpdateSelectedLogbookCategories(qint32 logTypeId, bool chosen) {
    const QString key = QString::number(logTypeId);
    if (QTreeWidgetItem* row = rowByKey(lvwLogbookCategories, key)) markRow(row, chosen);
    QTreeWidgetItem* root = rootOf(tvwDetails, kCategoriesRoot);
    // The leading zero still reads as the same number: 12 gives "012", which tvwDetails_DblClick
    // turns back into 12. The placeholder's "00" reads as 0, so 0 can't serve as a category
    // number.
    const QString lineKey = u'0' + key;
    QTreeWidgetItem* line = childOf(root, lineKey);
    if (chosen) {
        // Deleting a tree item also takes it out of its parent, and deleting null does nothing, so
        // this holds for the second category as well.
        delete childOf(root, QStringLiteral("00"));
        QStringList fields;
        for (int i = 0; i < lvwLogCatItems->topLevelItemCount(); ++i)
            if (isChecked(lvwLogCatItems->topLevelItem(i))) fields << lvwLogCatItems->topLevelItem(i)->text(0);
        const QTreeWidgetItem* category = rowByKey(lvwLogbookCategories, key);
        const QString text = (category ? category->text(0) : QString()) + u'(' + fields.join(u',') + u')';
        // An existing line is rewritten in place, so changing a category's fields doesn't move it;
        // a text looks like "Dining(Table,Time)".
        if (line) line->setText(0, text);
        else root->addChild(node(lineKey, text));
    } else {
        delete line;
        // With the last category gone the placeholder returns, so the root isn't left without a
        // line.
        if (root->childCount() == 0) root->addChild(node(QStringLiteral("00"), kNoOptions));
    }
}

void frmExport::tvwDetails_DblClick(QTreeWidgetItem* n) {
    // Roots have no parent, so a double click on one does nothing.
    if (!n || !n->parent()) return;
    const QString parentKey = keyOf(n->parent());
    int index = 0;
    if (parentKey == kCategoriesRoot) {
        const qint32 logTypeId = keyOf(n).toInt();
        // 0 is the placeholder, which only leads to the page; a real number also brings its
        // category into view.
        if (logTypeId != 0) {
            if (QTreeWidgetItem* row = rowByKey(lvwLogbookCategories, QString::number(logTypeId))) {
                lvwLogbookCategories->scrollToItem(row);
                lvwLogbookCategories->setCurrentItem(row);
            }
        }
    } else {
        for (int i = 1; i < 6; ++i)
            if (parentKey == QLatin1String(kCriteria[i].rootKey)) index = i;
    }
    lvElements->setCurrentItem(lvElements->topLevelItem(index));
    // Called directly as well, because setCurrentItem raises no signal when the row is already
    // current.
    lvElements_ItemClick(lvElements->topLevelItem(index));
}

// ---- Reset ------------------------------------------------------------------------------------

void frmExport::ClearEverything() {
    lvwLogCatItems->clear();
    lblCatHeader->setText(QStringLiteral("Available Logbook Category Items"));
    setSelectAllBox();
    chkSelectAllCats->setEnabled(false);
    for (int i = lvwLogbookCategories->topLevelItemCount() - 1; i >= 0; --i)
        markRow(lvwLogbookCategories->topLevelItem(i), false);
    setChecked(elementRow(QStringLiteral("Date Ranges")), false);
    const std::pair<const char*, QTreeWidget*> lists[] = {
        {"Profile Types", lvwProfileTypes}, {"Concierge", lvwConcierges}, {"Group", lvwGroups}};
    for (const auto& [element, list] : lists) {
        // Each untick runs the list's handler, which also takes the red mark off a profile type
        // and rewrites the summary, so nothing more is needed here.
        for (int i = list->topLevelItemCount() - 1; i >= 0; --i) setChecked(list->topLevelItem(i), false);
        setChecked(elementRow(QLatin1String(element)), false);
    }
    setChecked(elementRow(QStringLiteral("Status")), false);
    // Has to follow the unticking, which made other rows current through lvElements_ItemCheck and
    // so turned the pages.
    lvElements->setCurrentItem(lvElements->topLevelItem(0));
    LoadSortCombos(false);
    m_selections.clear();
    // Follows the unticking too, whose handlers still write to the old roots. Clearing removes the
    // category lines, and new roots with placeholders take their place.
    tvwDetails->clear();
    LoadSearchDetailsRoot();
    // The topmost category in view is shown.
    if (QTreeWidgetItem* top = lvwLogbookCategories->itemAt(0, 0)) {
        // The category is selected by the direct call below and not by a signal of the list. The
        // blocker lasts through that call, so changes to the list's rows inside it stay quiet too.
        const QSignalBlocker quiet(lvwLogbookCategories);
        lvwLogbookCategories->setCurrentItem(top);
        SelectLogbookItem(keyOf(top).toInt());
    }
}

// ---- The criteria value -----------------------------------------------------------------------

ExportCriteria frmExport::criteria() const {
    ExportCriteria c;
    c.categories = m_selections;
    c.useDates = elementChecked(QStringLiteral("Date Ranges"));
    c.byEntryDate = !rbDateType[0]->isChecked();
    c.from = datepickFrom->date();
    c.to = datepickTo->date();
    c.useProfileTypes = elementChecked(QStringLiteral("Profile Types"));
    c.profileTypes = tickedRows(lvwProfileTypes);
    c.useConcierges = elementChecked(QStringLiteral("Concierge"));
    c.concierges = tickedRows(lvwConcierges);
    c.useGroups = elementChecked(QStringLiteral("Group"));
    c.groups = tickedRows(lvwGroups);
    c.useStatus = elementChecked(QStringLiteral("Status"));
    // The buttons become 0 for open, 1 for closed and 2 for all, the numbers statusOf tests.
    c.status = rbStatus[0]->isChecked() ? 0 : rbStatus[1]->isChecked() ? 1 : 2;
    c.cancelled = rbCancelled[0]->isChecked() ? 0 : 1;
    // The indexes are passed on as they are, -1 for a box without a choice included; orderBy
    // resolves them against the same box's list.
    for (int i = 0; i < kExportSortBoxes; ++i)
        c.sorts[size_t(i)] = {cboSort[size_t(i)]->currentIndex(), cboSortOrder[size_t(i)]->currentIndex()};
    c.path = txtExportFile->text();
    return c;
}

bool frmExport::eventFilter(QObject* watched, QEvent* event) {
    if (watched == txtExportFile) {
        if (event->type() == QEvent::FocusIn) {
            txtExportFile_GotFocus();
        } else if (event->type() == QEvent::FocusOut) {
            // Only a move to another control of the window checks the name, not the window
            // losing the focus to a box or another window.
            const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
            // Tab keys, mouse and shortcuts count as a move within the window. Other reasons, such
            // as another window becoming active, are let through without a check.
            const bool toControl = reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason ||
                                   reason == Qt::MouseFocusReason || reason == Qt::ShortcutFocusReason;
            // Focus has already moved when this event arrives, so a refused name is answered by
            // fetching it back. That gives a new FocusIn, and txtExportFile_GotFocus runs again.
            if (toControl && !txtExportFile_Validate()) txtExportFile->setFocus(Qt::OtherFocusReason);
        }
    }
    // The event is passed on in every case, so the text box still handles its own focus changes.
    return QDialog::eventFilter(watched, event);
}

} // namespace brv

// Qt's meta-object code of this file's classes, compiled with it.
#include "moc_frmExport.cpp"
