// The providers page of the timed services window.
#include "common/ColumnLimits.h"
#include "common/modCommonKeys.h"
#include "common/NamedWidgets.h"
#include "common/SaveChecks.h"
#include "platform/FlexGrid.h"
#include "platform/Launcher.h"
#include "platform/UiService.h"
#include "platform/Vb.h"
#include "requests/frmTSPSchedule.h"
#include "timedservices/ProvidersServices.h"
#include "timedservices/TSWeekEditorUi.h"
#include "timedservices/WeekSchedule.h"
#include "timedservices/frmTimedService.h"
#include "timedservices/frmTimedServicePages.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace brv {

namespace {

// A week grid with its captions over the work and meal columns.
QWidget* weekGridBox(QWidget* parent, FlexGrid* grid) {
    auto* box = new QWidget(parent);
    auto* captions = new QHBoxLayout;
    captions->setContentsMargins(0, 0, 0, 0);
    captions->setSpacing(0);
    // Widths are given in twips and divided down to pixels, so the captions stay over the grid's
    // columns only while these figures match the column widths set on the grid.
    captions->addSpacing(1275 / FlexGrid::TwipsPerPixel); // the day column
    // Each caption over its pair of 540-twip columns.
    for (const char* text : {"WorkTime", "Meal Time"}) {
        auto* caption = new QLabel(QString::fromLatin1(text), box);
        caption->setAlignment(Qt::AlignHCenter);
        // The product is taken before the division, 2 * 540 = 1080 twips, so integer rounding
        // happens once per caption and not once per column.
        caption->setFixedWidth(2 * 540 / FlexGrid::TwipsPerPixel);
        captions->addWidget(caption);
    }
    captions->addStretch(1);
    auto* layout = new QVBoxLayout(box);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addLayout(captions);
    layout->addWidget(grid, 1);
    return box;
}

const QString kSelectProvider = QStringLiteral("Please select the Provider.");

} // namespace

// Builds the widgets and connects them but loads no data; prepare() does that. Everything is
// parented to the page, so Qt deletes it with the page. The window is kept as a reference and must
// outlive the page.
TSProvidersPage::TSProvidersPage(frmTimedService& window, QWidget* parent) : QWidget(parent), w(window) {
    lstProvider = named(new QListWidget(this), "lstProvider");
    txtNameP = named(new QLineEdit(this), "txtNameP");
    LimitToColumn(txtNameP, QStringLiteral("Providers"), QStringLiteral("ProviderName"));
    txtCommission = named(new QLineEdit(this), "txtCommission");
    auto* genders = new QButtonGroup(this);
    // An exclusive group would not let its checked button be switched off, and cmdClear_Click
    // needs both off. The click handler below keeps the two from being on together.
    genders->setExclusive(false);
    for (int i = 0; i < 2; ++i) {
        optGender[size_t(i)] = named(new QRadioButton(i == 0 ? "Male" : "Female", this), QStringLiteral("optGender(%1)").arg(i));
        genders->addButton(optGender[size_t(i)], i);
    }
    // One option at most; Clear switches both off.
    connect(genders, &QButtonGroup::idClicked, this, [this](int id) {
        // In a non-exclusive group a click on the option already chosen switches it off, so it is
        // set on again here. With id 1 the other is 1 - 1 = 0. setChecked does not emit idClicked,
        // so the handler does not call itself.
        optGender[size_t(id)]->setChecked(true);
        optGender[size_t(1 - id)]->setChecked(false);
        cmdSaveP[2]->setDefault(true);
    });
    // The id of the provider being edited, kept as text. "0" means none is selected: Delete and
    // the exceptions button then refuse, and Save passes id 0.
    lblProviderID = hiddenLabel(this, "lblProviderID", "0");
    m_week = new TSWeekEditor(QStringLiteral("grdSchedule"), this);
    grdCalSchedule = named(new FlexGrid(this), "grdCalSchedule");
    grdScheduleDates = named(new FlexGrid(this), "grdScheduleDates");
    const char* captions[] = {"Set Day", "Set All", "Save", "Set Schedule Exceptions"};
    // Buttons are made here for indexes 2 and 3 only. The first two captions keep the array in
    // step with the case numbers of cmdSaveP_Click, which passes 0 and 1 on to m_week.
    for (int i = 2; i < 4; ++i) {
        cmdSaveP[size_t(i)] = named(new QPushButton(captions[i], this), QStringLiteral("cmdSaveP(%1)").arg(i));
        cmdSaveP[size_t(i)]->setAutoDefault(false);
        connect(cmdSaveP[size_t(i)], &QPushButton::clicked, this, [this, i] { cmdSaveP_Click(i); });
    }
    cmdDeleteP = named(new QPushButton("Delete", this), "cmdDeleteP");
    cmdClear3 = named(new QPushButton("Clear", this), "cmdClear(3)");
    for (QPushButton* b : {cmdDeleteP, cmdClear3}) b->setAutoDefault(false);

    // Left: the list; middle: the provider and its default week; right: the exceptions.
    auto* left = new QVBoxLayout;
    left->addWidget(new QLabel("Providers:", this));
    left->addWidget(lstProvider, 1);
    auto* genderRow = new QHBoxLayout;
    genderRow->addWidget(optGender[0]);
    genderRow->addWidget(optGender[1]);
    genderRow->addStretch(1);
    auto* fields = new QFormLayout;
    fields->addRow("Provider Name:", txtNameP);
    fields->addRow("Gender:", genderRow);
    fields->addRow("Commission Percentage:", txtCommission);
    auto* commands = new QHBoxLayout;
    for (QPushButton* b : {cmdSaveP[2], cmdDeleteP, cmdClear3}) commands->addWidget(b);
    commands->addStretch(1);
    auto* middle = new QVBoxLayout;
    middle->addLayout(fields);
    middle->addWidget(m_week, 1);
    middle->addLayout(commands);
    auto* right = new QVBoxLayout;
    right->addWidget(new QLabel("Exceptions to the Default Schedule", this));
    right->addWidget(grdScheduleDates, 1);
    right->addWidget(weekGridBox(this, grdCalSchedule), 1);
    right->addWidget(cmdSaveP[3]);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addLayout(left, 2);
    layout->addLayout(middle, 4);
    layout->addLayout(right, 3);

    // itemClicked comes from the mouse, not from setCurrentRow, so clearing the selection in code
    // does not load a provider.
    connect(lstProvider, &QListWidget::itemClicked, this, [this] { lstProvider_Click(); });
    connect(grdScheduleDates, &FlexGrid::clicked, this, [this] { grdScheduleDates_Click(grdScheduleDates->mouseRow()); });
    connect(cmdDeleteP, &QPushButton::clicked, this, &TSProvidersPage::cmdDeleteP_Click);
    connect(cmdClear3, &QPushButton::clicked, this, &TSProvidersPage::cmdClear_Click);
    for (QLineEdit* box : {txtNameP, txtCommission}) {
        SelectAllOnFocus(box);
        // textEdited is emitted for typing but not for setText, so filling the boxes from the list
        // does not make Save the default button.
        connect(box, &QLineEdit::textEdited, this, [this] { cmdSaveP[2]->setDefault(true); });
    }
    // This filters single keys; cmdSaveP_Click still checks the finished text, since permitted
    // keys can be typed in an order that makes no number.
    InstallKeyPressFilter(txtCommission, [](int& key) { NumericKeyPress(key); });
    cmdSaveP[3]->setVisible(Launcher::has(win::frmTSPSchedule));
}

// The list is read only while it is empty, so a repeated call keeps the list and its selection.
// Save and delete refresh it themselves through loadProviders().
void TSProvidersPage::prepare() {
    m_week->chooseFirstTimes();
    if (lstProvider->count() == 0) loadProviders();
}

// Rebuilds the list from GetProviders(). Clearing it drops the selection but leaves lblProviderID
// alone, so callers pair this with cmdClear_Click().
void TSProvidersPage::loadProviders() {
    lstProvider->clear();
    for (const OtherItem& p : GetProviders()) {
        // Giving the list as parent both appends the item and hands over its ownership.
        auto* item = new QListWidgetItem(p.text, lstProvider);
        // lstProvider_Click reads the id back from this role; the shown text is not used as a key.
        item->setData(Qt::UserRole, p.id);
    }
}

// Writes seven days into rows 1 to 7 and four times into columns 1 to 4, leaving the header row
// and the day column alone: day 6 goes to row 7. Callers pass {} to empty the grid.
void TSProvidersPage::showWeek(FlexGrid* grid, const WeekGrid& week) {
    for (int d = 0; d < 7; ++d) {
        const DayTimes& t = week[size_t(d)];
        const QString cells[] = {t.start.trimmed(), t.end.trimmed(), t.mealStart.trimmed(), t.mealEnd.trimmed()};
        for (int c = 0; c < 4; ++c) grid->setTextMatrix(d + 1, c + 1, cells[c]);
    }
}

// One handler for the indexed buttons: 0 and 1 set times in the default week, 2 saves the
// provider, 3 opens the exceptions window.
void TSProvidersPage::cmdSaveP_Click(int index) {
    switch (index) {
    case 0:
    case 1:
        m_week->cmdSet_Click(index);
        return;
    case 2: {
        if (txtNameP->text().trimmed().isEmpty()) {
            Ui().msgBox(QStringLiteral("The Provider is Required.  Thank you."), vb::vbOKOnly);
            txtNameP->setFocus();
            return;
        }
        // The hours are checked before anything is collected, so a week out of order never reaches
        // SaveProvider.
        if (!m_week->workHoursInOrder()) return;
        // A blank commission is written into the box as "0", so it passes the number check that
        // follows and is saved as 0.
        if (txtCommission->text().trimmed().isEmpty()) txtCommission->setText(QStringLiteral("0"));
        // A commission that is no number is refused in plain words, never read as 0.
        if (!vb::isNumeric(txtCommission->text())) return RefuseAmount(txtCommission, QStringLiteral("Commission Percentage:"));
        Provider p;
        p.id = lblProviderID->text().toInt();
        p.name = txtNameP->text();
        // 0 is Male, 1 is Female and 2 means neither was chosen. lstProvider_Click compares only
        // with 0 and 1, so a stored 2 shows both options off again.
        p.gender = optGender[0]->isChecked() ? 0 : optGender[1]->isChecked() ? 1 : 2;
        p.commission = vb::val(txtCommission->text());
        p.week = m_week->week();
        // A failed save has shown its box; the page keeps what was typed.
        if (!SaveProvider(p)) return;
        // The list is reloaded to show a new or changed name, then the page is cleared. Clearing
        // puts the id back to 0; otherwise the next Save would carry the id of the provider just
        // saved.
        loadProviders();
        cmdClear_Click();
        return;
    }
    case 3:
        // The request below needs a provider's id, so with none selected the window is not opened.
        if (lblProviderID->text() == QLatin1String("0")) {
            Ui().msgBox(kSelectProvider, vb::vbOKOnly);
            return;
        }
        // The name passed is the text now in the box, which may hold an edit not yet saved. The
        // callback gives the schedule window a way to have this page's exceptions list rebuilt; it
        // captures the page, which must still exist when it runs.
        OpenModal(win::frmTSPSchedule, &w,
                  ProviderScheduleRequest{lblProviderID->text().toInt(), txtNameP->text(), [this] { BuildScheduleGrids(); }});
        return;
    default:
        return;
    }
}

// A provider with bookings is refused with the outcome's own message. On that and on a failure the
// page keeps its selection and fields.
void TSProvidersPage::cmdDeleteP_Click() {
    const qint32 id = lblProviderID->text().toInt();
    if (id == 0) {
        Ui().msgBox(QStringLiteral("Please select the Provider to Delete."), vb::vbOKOnly);
        return;
    }
    const DeleteOutcome outcome = DeleteProvider(id);
    if (outcome.kind == DeleteOutcome::HasBookings) {
        Ui().msgBox(outcome.message(), vb::vbOKOnly);
        return;
    }
    if (outcome.kind == DeleteOutcome::Failed) return;
    // Clearing first puts the id back to 0, so it no longer names the deleted provider while the
    // list is read again.
    cmdClear_Click();
    loadProviders();
}

// Brings the page back to "no provider selected". Besides the Clear button, a successful save and
// a successful delete end here.
void TSProvidersPage::cmdClear_Click() {
    lblProviderID->setText(QStringLiteral("0"));
    lstProvider->setCurrentRow(-1);
    lstProvider->clearSelection();
    txtNameP->clear();
    txtCommission->clear();
    for (QRadioButton* o : optGender) o->setChecked(false);
    m_week->clear();
    showWeek(grdCalSchedule, {});
    // One row is the header alone, so this removes the exceptions and keeps the captions.
    grdScheduleDates->setRows(1);
    grdScheduleDates->setHighLight(false);
    txtNameP->setFocus();
}

// Loads the clicked provider into the fields, the default week and the exceptions list.
void TSProvidersPage::lstProvider_Click() {
    QListWidgetItem* item = lstProvider->currentItem();
    if (!item) return;
    // The preview may still show an exception of the provider selected before, so it is emptied
    // first.
    showWeek(grdCalSchedule, {});
    const std::optional<Provider> p = GetProviderData(item->data(Qt::UserRole).toInt());
    if (!p) return;
    // This must come before BuildScheduleGrids(), which takes the provider's id from the label.
    lblProviderID->setText(QString::number(p->id));
    txtNameP->setText(p->name);
    txtCommission->setText(QString::number(p->commission));
    for (int i = 0; i < 2; ++i) optGender[size_t(i)]->setChecked(p->gender == i);
    m_week->showWeek(DecodeWeek(p->week));
    m_week->setDays(p->week.WorkSchedule);
    BuildScheduleGrids();
}

// Fills the exceptions list for the id in lblProviderID. It is cut to its header first, so with no
// provider or no result it stays empty and does not show another provider's rows.
void TSProvidersPage::BuildScheduleGrids() {
    grdScheduleDates->setRows(1);
    grdScheduleDates->setHighLight(false);
    const qint32 id = lblProviderID->text().toInt();
    if (id == 0) return;
    const std::optional<ScheduleLists> lists = GetProviderSchedules(id);
    if (!lists) return;
    std::vector<FlexGridRow> rows;
    // The fourth cell, column 3, holds the exception's id, which grdScheduleDates_Click reads
    // back; moving it means changing both places.
    for (const ScheduleListRow& r : lists->exceptions)
        rows.push_back({{r.startDate, r.endDate, QString(), QString::number(r.id), QString()}});
    grdScheduleDates->setDataRows(std::move(rows));
}

void TSProvidersPage::grdSchedule_Click(int row) { m_week->grid_Click(row); }

void TSProvidersPage::grdScheduleDates_Click(int row) {
    // Row 0 is the header and a click may fall outside the rows. With rows() at 3, only rows 1 and
    // 2 pass.
    if (grdScheduleDates->rows() <= 1 || row < 1 || row >= grdScheduleDates->rows()) return;
    grdScheduleDates->setRow(row);
    // Column 0 through the last column is selected so that the highlight covers the whole row.
    grdScheduleDates->setCol(0);
    grdScheduleDates->setColSel(grdScheduleDates->cols() - 1);
    grdScheduleDates->setHighLight(true);
    const std::optional<ScheduleEdit> edit = GetProviderScheduleEdit(grdScheduleDates->textMatrix(row, 3).toInt());
    if (!edit) return;
    // A preview only: the default week's days and hours stay as they are for Save.
    showWeek(grdCalSchedule, DecodeWeek(edit->week));
}

} // namespace brv
