// The export window's criteria: the element list with the sort pairs, the six pages, and the
// categories with the data-entry fields a concierge picks as columns.
#include "export/frmExport.h"
#include "export/frmExportParts.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace brv {

using namespace export_window;

namespace {

// The heading copies the label's own font and only turns on bold, so family and size stay those of
// the page.
QLabel* pageHeading(QWidget* page, const QString& text) {
    auto* label = new QLabel(text, page);
    QFont bold = label->font();
    bold.setBold(true);
    label->setFont(bold);
    return label;
}

} // namespace

// ---- Parts ------------------------------------------------------------------------------------

ExportElementsPanel::ExportElementsPanel(frmExport& w, QWidget* parent) : QWidget(parent) {
    // The panel builds the controls but keeps none of them: the pointers go straight into the
    // window's fields, which is why the parts are friends of frmExport. The window's handlers use
    // those fields without a null check, so every part has to be built before a handler runs.
    w.lvElements = rowList(this, QStringLiteral("lvElements"), QStringLiteral("Elements"), 2000, true);
    auto* sort = named(new QGroupBox(QStringLiteral("Grouping/Sorting (Up to 4)"), this), QStringLiteral("groupSort"));
    // There are four captions, read by index in the loop below, so kExportSortBoxes may not rise
    // above 4 without a further caption here.
    const char* captions[] = {"Primary Sort", "Secondary Sort (optional)", "Tertiary Sort (optional)",
                              "Quaternary Sort (optional)"};
    auto* pairs = new QGridLayout(sort);
    for (int i = 0; i < kExportSortBoxes; ++i) {
        // Each sort pair takes two grid rows: the caption in row 2 * i across both columns, the
        // key and order boxes side by side in row 2 * i + 1. The fourth pair (i = 3) therefore
        // stands in rows 6 and 7.
        pairs->addWidget(named(new QLabel(QLatin1String(captions[i]), sort), QStringLiteral("lblSort(%1)").arg(i)), 2 * i,
                         0, 1, 2);
        w.cboSort[size_t(i)] = named(new QComboBox(sort), QStringLiteral("cboSort(%1)").arg(i));
        w.cboSortOrder[size_t(i)] = named(new QComboBox(sort), QStringLiteral("cboSortOrder(%1)").arg(i));
        pairs->addWidget(w.cboSort[size_t(i)], 2 * i + 1, 0);
        pairs->addWidget(w.cboSortOrder[size_t(i)], 2 * i + 1, 1);
    }
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(new QLabel(QStringLiteral("Logbook Selection Criteria"), this));
    layout->addWidget(w.lvElements);
    layout->addWidget(sort);
    layout->addStretch();
}

ExportCategoriesPage::ExportCategoriesPage(frmExport& w, QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("picPage(0)"));
    w.lvwLogbookCategories = rowList(this, QStringLiteral("lvwLogbookCategories"), QStringLiteral("Logbook Categories"),
                                     2500, false);
    w.lblCatHeader = named(new QLabel(QStringLiteral("Available Category Data Entry Items"), this), QStringLiteral("lblCatHeader"));
    w.lblCatHeader->setWordWrap(true);
    // A minimum width of 1 together with the word wrap lets the label shrink. SelectLogbookItem
    // puts the category's name here, and a long one would otherwise widen its column against the
    // equal stretch of the two.
    w.lblCatHeader->setMinimumWidth(1);
    w.lvwLogCatItems = rowList(this, QStringLiteral("lvwLogCatItems"), QStringLiteral("Back Panel Items"), 2500, true);
    w.chkSelectAllCats = named(new QCheckBox(QStringLiteral("Select all Data Entry Items"), this), QStringLiteral("chkSelectAllCats"));
    // Nothing can be selected before a category is shown. SelectLogbookItem enables the box once
    // the category has fields.
    w.chkSelectAllCats->setEnabled(false);
    auto* l = new QGridLayout(this);
    l->addWidget(pageHeading(this, QStringLiteral("Selected Logbook Categories")), 0, 0, 1, 2);
    l->addWidget(w.lvwLogbookCategories, 1, 0, 3, 1);
    l->addWidget(w.lblCatHeader, 1, 1);
    l->addWidget(w.lvwLogCatItems, 2, 1);
    l->addWidget(w.chkSelectAllCats, 3, 1);
    l->setColumnStretch(0, 1);
    l->setColumnStretch(1, 1);
    l->setRowStretch(2, 1);
}

ExportDatesPage::ExportDatesPage(frmExport& w, QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("picPage(1)"));
    auto* type = named(new QGroupBox(this), QStringLiteral("fraDateType"));
    // The index carries meaning: applyCriteria checks button 1 for the entry date and button 0 for
    // the reference date. Both buttons share the group box as parent, so Qt lets only one of them
    // be checked.
    w.rbDateType[0] = named(new QRadioButton(QStringLiteral("Reference Date"), type), QStringLiteral("rbDateType(0)"));
    w.rbDateType[1] = named(new QRadioButton(QStringLiteral("Entry Date"), type), QStringLiteral("rbDateType(1)"));
    w.rbDateType[0]->setChecked(true);
    auto* types = new QHBoxLayout(type);
    types->addWidget(new QLabel(QStringLiteral("Date Type: "), type));
    types->addWidget(w.rbDateType[0]);
    types->addWidget(w.rbDateType[1]);
    types->addStretch();
    auto picker = [this](const QString& name) {
        auto* p = named(new QDateEdit(this), name);
        p->setCalendarPopup(true);
        p->setDisplayFormat(QStringLiteral("MM/dd/yyyy"));
        return p;
    };
    w.datepickFrom = picker(QStringLiteral("datepickFrom"));
    w.datepickTo = picker(QStringLiteral("datepickTo"));
    auto* l = new QGridLayout(this);
    l->addWidget(pageHeading(this, QStringLiteral("Selected Date Options")), 0, 0, 1, 3);
    l->addWidget(type, 1, 0, 1, 3);
    l->addWidget(new QLabel(QStringLiteral("Date From: "), this), 2, 0);
    l->addWidget(w.datepickFrom, 2, 1);
    l->addWidget(new QLabel(QStringLiteral("Date To: "), this), 3, 0);
    l->addWidget(w.datepickTo, 3, 1);
    l->setColumnStretch(2, 1);
    l->setRowStretch(4, 1);
}

// The list is passed as a reference to the caller's pointer, so creating it here also fills that
// pointer. This lets one page class serve different lists.
ExportListPage::ExportListPage(const QString& heading, QTreeWidget*& list, const QString& listName, QWidget* parent)
    : QWidget(parent) {
    list = rowList(this, listName, QString(), 2500, true);
    auto* l = new QVBoxLayout(this);
    l->addWidget(pageHeading(this, heading));
    l->addWidget(list, 1);
}

ExportStatusPage::ExportStatusPage(frmExport& w, QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("picPage(5)"));
    auto* status = named(new QGroupBox(QStringLiteral("Status:"), this), QStringLiteral("fraStatus"));
    auto* statuses = new QVBoxLayout(status);
    const char* statusTexts[] = {"Open", "Closed", "All"};
    // The button's place in the array is the status value: applyCriteria uses the stored status as
    // index, so 0 is Open, 1 is Closed and 2 is All. Reordering the texts would change what saved
    // definitions mean on screen.
    for (int i = 0; i < 3; ++i) {
        w.rbStatus[size_t(i)] = named(new QRadioButton(QLatin1String(statusTexts[i]), status), QStringLiteral("rbStatus(%1)").arg(i));
        statuses->addWidget(w.rbStatus[size_t(i)]);
    }
    // The cancelled choice needs a group box of its own. Radio buttons with the same parent
    // exclude each other, so in one box choosing "Yes" would take away the status.
    auto* cancelled = named(new QGroupBox(QStringLiteral("Include 'Cancelled':"), this), QStringLiteral("fraCancelled"));
    auto* cancels = new QVBoxLayout(cancelled);
    const char* cancelTexts[] = {"Yes", "No"};
    for (int i = 0; i < 2; ++i) {
        w.rbCancelled[size_t(i)] =
            named(new QRadioButton(QLatin1String(cancelTexts[i]), cancelled), QStringLiteral("rbCancelled(%1)").arg(i));
        cancels->addWidget(w.rbCancelled[size_t(i)]);
    }
    w.rbStatus[0]->setChecked(true);
    w.rbCancelled[1]->setChecked(true);
    auto* l = new QGridLayout(this);
    l->addWidget(pageHeading(this, QStringLiteral("Selected Status")), 0, 0, 1, 3);
    l->addWidget(status, 1, 0, Qt::AlignTop);
    l->addWidget(cancelled, 1, 1, Qt::AlignTop);
    l->setColumnStretch(2, 1);
    l->setRowStretch(2, 1);
}

// ---- Categories and their fields ------------------------------------------------------------

void frmExport::connectCriteriaHandlers() {
    // The signal follows the current row, so moving by keyboard shows a category's fields just as
    // a click does.
    connect(lvwLogbookCategories, &QTreeWidget::currentItemChanged, this,
            [this](QTreeWidgetItem* row) { lvwLogbookCategories_ItemClick(row); });
    onCheckChanged(lvwLogCatItems, this, [this](QTreeWidgetItem* row) { lvwLogCatItems_ItemCheck(row); });
    // The toggled signal also comes when code sets the box, not only when the user does.
    // m_settingSelectAll tells the two apart.
    connect(chkSelectAllCats, &QCheckBox::toggled, this, [this] { chkSelectAllCats_Click(); });
}

void frmExport::lvwLogbookCategories_ItemClick(QTreeWidgetItem* row) {
    // The row is null when the list loses its current row, for example when it is emptied; the
    // fields shown then stay.
    if (row) SelectLogbookItem(keyOf(row).toInt());
}

// Returns a pointer into m_selections, or null for a category not remembered. It is good only
// until the vector changes: SelectLogbookItem may append to it and applyCriteria replaces it, so
// don't keep it across those calls.
ExportCategory* frmExport::selection(qint32 logTypeId) {
    for (ExportCategory& c : m_selections)
        if (c.logTypeId == logTypeId) return &c;
    return nullptr;
}

void frmExport::SelectLogbookItem(qint32 logTypeId) {
    lvwLogCatItems->clear();
    const QTreeWidgetItem* category = rowByKey(lvwLogbookCategories, QString::number(logTypeId));
    // The list carries the id of the category it shows. lvwLogCatItems_ItemCheck reads it back to
    // know whose field was ticked, so it must be set before rows are added.
    lvwLogCatItems->setProperty("logTypeId", logTypeId);
    lblCatHeader->setText(category ? category->text(0) : QString());
    // The fields remembered from the category's first showing, with their marks; else those
    // of its design now. A category without fields is not remembered.
    const ExportCategory* shown = selection(logTypeId);
    std::vector<BackPanelItem> read;
    if (!shown) {
        // Only a category not yet remembered has its fields read. If none come back nothing is
        // stored, and the next showing asks again.
        read = GetLogbookBackPanelItems(logTypeId);
        if (!read.empty()) {
            m_selections.push_back({logTypeId, category ? category->text(0) : QString(), read});
            shown = &m_selections.back();
        }
    }
    if (shown)
        for (const BackPanelItem& field : shown->fields)
            markRow(addRow(lvwLogCatItems, QString::number(field.DesignID), field.LabelText, true, field.Chosen), field.Chosen);
    chkSelectAllCats->setEnabled(lvwLogCatItems->topLevelItemCount() > 0);
    setSelectAllBox();
}

// The select-all box follows the rows without changing them.
void frmExport::setSelectAllBox() {
    // The box is on only when there are rows and all of them are ticked: 3 of 3 gives on, 2 of 3
    // off. Without the test for rows an empty list would count as complete, 0 of 0.
    int checked = 0;
    const int rows = lvwLogCatItems->topLevelItemCount();
    for (int i = 0; i < rows; ++i) checked += isChecked(lvwLogCatItems->topLevelItem(i)) ? 1 : 0;
    // setChecked sends toggled at once, which runs chkSelectAllCats_Click. With the flag up that
    // handler returns; without it, unticking one row would turn the box off and so untick all the
    // others.
    m_settingSelectAll = true;
    chkSelectAllCats->setChecked(rows > 0 && checked == rows);
    m_settingSelectAll = false;
}

// Carries a tick from the row to the remembered field, which is what survives when another
// category is shown and the list is rebuilt. The category counts as chosen while at least one
// field is ticked, so unticking the last one takes it out of the selection.
void frmExport::lvwLogCatItems_ItemCheck(QTreeWidgetItem* row) {
    const bool checked = isChecked(row);
    markRow(row, checked);
    const qint32 logTypeId = lvwLogCatItems->property("logTypeId").toInt();
    bool any = false;
    if (ExportCategory* category = selection(logTypeId)) {
        for (BackPanelItem& field : category->fields)
            if (QString::number(field.DesignID) == keyOf(row)) field.Chosen = checked;
        any = category->chosen();
    }
    UpdateSelectedLogbookCategories(logTypeId, any);
    lvwLogCatItems->setCurrentItem(row);
    setSelectAllBox();
}

void frmExport::chkSelectAllCats_Click() {
    if (m_settingSelectAll) return;
    // The wish is copied before the loop because the box itself changes during it. Each row's
    // change runs lvwLogCatItems_ItemCheck, which sets the box anew: with three unticked rows,
    // ticking the first gives 1 of 3 and turns the box off, and only the third turns it on again.
    // Reading the box inside the loop would stop the ticking after the first row.
    const bool all = chkSelectAllCats->isChecked();
    for (int i = 0; i < lvwLogCatItems->topLevelItemCount(); ++i) setChecked(lvwLogCatItems->topLevelItem(i), all);
}

void frmExport::ShowFirstSelectedCategory() {
    for (int i = 0; i < lvwLogbookCategories->topLevelItemCount(); ++i) {
        QTreeWidgetItem* row = lvwLogbookCategories->topLevelItem(i);
        // Bold type is the mark of a chosen category here, so this works only after the marks have
        // been set. With no bold row the list and the fields stay as they are.
        if (!row->font(0).bold()) continue;
        lvwLogbookCategories->scrollToItem(row);
        // Making the current row current again sends no signal, so the fields would keep their old
        // state after a definition was loaded. In that case they are shown directly; otherwise the
        // change of row does it through lvwLogbookCategories_ItemClick.
        if (lvwLogbookCategories->currentItem() == row) SelectLogbookItem(keyOf(row).toInt());
        else lvwLogbookCategories->setCurrentItem(row);
        lvwLogbookCategories->setFocus();
        return;
    }
}

} // namespace brv
