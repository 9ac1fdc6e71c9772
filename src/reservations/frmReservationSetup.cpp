// The list set-up tab of the reservation window: list types with their kind, interval,
// hours, days, price and options, their items, and the purge of old reservation data.
#include "reservations/frmReservation.h"

#include "app/AppState.h"
#include "app/ErrorBoxes.h"
#include "app/OwnNames.h"
#include "app/UserState.h"
#include "common/ColumnLimits.h"
#include "common/SaveChecks.h"
#include "common/TimeBoxes.h"
#include "common/frmCalendar.h"
#include "common/modCommonKeys.h"
#include "platform/Clock.h"
#include "platform/FlexGrid.h"
#include "platform/UiService.h"
#include "platform/Vb.h"
#include "reservations/SignUpSheets.h"
#include "reservations/frmReservationPanes.h"
#include "security/RightTexts.h"
#include "security/Rights.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>
#include <QVBoxLayout>
#include <limits>
#include <optional>

namespace brv {

namespace {
// The order is the checkbox order, Sunday first, and an index here is also a position in the day
// mask. cmdSave_Click joins these names into the stored text and lstResType_Click looks for them
// in it, so Monday and Wednesday are stored as "MonWed". Changing a spelling would leave the days
// of saved lists unticked.
const char* const kDays[] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
// The position of a caption is the option's number in t.options, and chkOption_Click and
// optType_Click test those numbers directly. Options 0 to 3 are open to timed lists and option 4
// to item lists, so the order must not change.
const char* const kOptions[] = {"Allow Single Time Slot Only", "Single Item Timed List", "Show Price Multiplier",
                                "Use Row Totals", "Book Multiple Dates"};
// One row for each interval button, in the same order: 6, 10, 15, 30 and 60 minutes. The cells a
// shorter row leaves out are null pointers, so loops must stop at the row's entry in
// kMinuteCounts.
const char* const kMinutes[][10] = {{"00", "06", "12", "18", "24", "30", "36", "42", "48", "54"},
                                    {"00", "10", "20", "30", "40", "50"},
                                    {"00", "15", "30", "45"},
                                    {"00", "30"},
                                    {"00"}};
// Must match the filled cells of each kMinutes row; row 2, for example, has four quarter hours.
const int kMinuteCounts[] = {10, 6, 4, 2, 1};

QPushButton* buttonReservationSetup(const QString& text, const QString& name, QWidget* parent) {
    auto* b = new QPushButton(text, parent);
    b->setObjectName(name);
    return b;
}
QString moneyReservationSetup(double v) { return vb::formatNumber(v, QStringLiteral("#.00")); }
} // namespace

// The widgets are children of this page, but their pointers are stored in the window, whose
// methods do the work. Everything must be built before layOut places it and connectHandlers uses
// it. txtSelect[7] and picDropDown[7] are not created here, so the window must have them before it
// constructs this page.
ReservationSetupPage::ReservationSetupPage(frmReservation& w, QWidget* parent) : QWidget(parent) {
    QGroupBox* fraType = buildTypeAndInterval(w);
    QGridLayout* times = buildTimes(w);
    QGroupBox* fraDays = buildPriceAndDays(w);
    QVBoxLayout* options = buildOptions(w);
    buildItemControls(w);
    layOut(w, fraType, times, fraDays, options);
    connectHandlers(w);
}

// The list types, the type's name, its kind and its minute interval; returns the kind's frame.
QGroupBox* ReservationSetupPage::buildTypeAndInterval(frmReservation& w) {
    w.lstResType = new QListWidget(this);
    w.lstResType->setObjectName("lstResType");
    w.txtResType = new QLineEdit(this);
    w.txtResType->setObjectName("txtResType");
    LimitToColumn(w.txtResType, "ResType", "Category");
    auto* fraType = new QGroupBox("Type of List", this);
    auto* typeRow = new QHBoxLayout(fraType);
    // Button 0 is the timed list and button 1 the item list, the same numbers m_setupListKind
    // holds and the save turns into a ListKind.
    for (int k = 0; k < 2; ++k) {
        w.optType[size_t(k)] = new QRadioButton(k == 0 ? "Timed List" : "Item List", fraType);
        w.optType[size_t(k)]->setObjectName(QStringLiteral("optType(%1)").arg(k));
        typeRow->addWidget(w.optType[size_t(k)]);
        // The clicked signal comes from the user and not from setChecked, so optType_Click can
        // check the button itself without being called again.
        connect(w.optType[size_t(k)], &QRadioButton::clicked, &w, [&w, k] { w.optType_Click(k); });
    }
    w.fraMinutes = new QGroupBox("Minute Intervals:", this);
    w.fraMinutes->setObjectName("fraMinutes");
    auto* minutesRow = new QHBoxLayout(w.fraMinutes);
    // In the order of the kMinutes rows, as the button's index becomes the interval number that is
    // stored with the list.
    const char* const intervals[] = {"6", "10", "15", "30", "60"};
    for (int k = 0; k < 5; ++k) {
        w.optMinutes[size_t(k)] = new QRadioButton(intervals[k], w.fraMinutes);
        w.optMinutes[size_t(k)]->setObjectName(QStringLiteral("optMinutes(%1)").arg(k));
        minutesRow->addWidget(w.optMinutes[size_t(k)]);
        connect(w.optMinutes[size_t(k)], &QRadioButton::clicked, &w, [&w, k] { w.optMinutes_Click(k); });
    }
    return fraType;
}

// The hours the list is available, laid out.
QGridLayout* ReservationSetupPage::buildTimes(frmReservation& w) {
    auto* times = new QGridLayout;
    // Boxes 6, 7 and 8 are the start's hour, minute and AM/PM, and boxes 9, 10 and 11 the same for
    // the end. The minute boxes 7 and 10 stay empty here, since optMinutes_Click fills them to
    // suit the interval.
    for (int i = 6; i <= 11; ++i) {
        auto* c = new QComboBox(this);
        c->setObjectName(QStringLiteral("cboTime(%1)").arg(i));
        w.cboTime[size_t(i)] = c;
        // The hours start at 12, so index 0 with AM is midnight and the last index is 11.
        if (i == 6 || i == 9) c->addItems({"12", "01", "02", "03", "04", "05", "06", "07", "08", "09", "10", "11"});
        if (i == 8 || i == 11) c->addItems({"AM", "PM"});
        // The start goes in row 0 and the end in row 1, after the caption in column 0. Box 10, for
        // example, lands in row 1, column 1 + 4 % 3 = 2.
        times->addWidget(c, i < 9 ? 0 : 1, 1 + (i - 6) % 3);
        // Connected after the items are added, because filling a box changes its index and
        // cboTime_Click would then write to time labels that do not exist yet. Later the signal
        // also fires for changes made by code, which keeps the labels in step when a list is
        // loaded.
        connect(c, &QComboBox::currentIndexChanged, &w, [&w, i] { w.cboTime_Click(i); });
    }
    // These labels are more than display: the save reads the hours from their text, not from the
    // boxes. The starting texts match what cmdClear_Click sets.
    w.lblStartTime = new QLabel("12:00 AM", this);
    w.lblStartTime->setObjectName("lblStartTime");
    w.lblEndTime = new QLabel("11:00 PM", this);
    w.lblEndTime->setObjectName("lblEndTime");
    times->addWidget(new QLabel("Available From:", this), 0, 0);
    times->addWidget(w.lblStartTime, 0, 4);
    times->addWidget(new QLabel("Available Through:", this), 1, 0);
    times->addWidget(w.lblEndTime, 1, 4);
    return times;
}

// The price, the column header and the days; returns the days' frame.
QGroupBox* ReservationSetupPage::buildPriceAndDays(frmReservation& w) {
    w.lblPrice = new QLabel("Price per Unit:", this);
    w.lblPrice->setObjectName("lblCaption(0)");
    w.txtPrice = new QLineEdit(this);
    w.txtPrice->setObjectName("txtPrice");
    InstallKeyPressFilter(w.txtPrice, [](int& key) { NumericKeyPress(key); });
    w.lblColumnHeaderCaption = new QLabel("Column Header:", this);
    w.txtColumnHeader = new QLineEdit(this);
    w.txtColumnHeader->setObjectName("txtColumnHeader");
    LimitToColumn(w.txtColumnHeader, "ResType", "ColumnHeader");
    auto* fraDays = new QGroupBox("Select Day(s):", this);
    auto* daysRow = new QHBoxLayout(fraDays);
    const char* const letters[] = {"S", "M", "T", "W", "T", "F", "S"};
    // Hidden store for the chosen days, one character per day from Sunday on, "1" for chosen.
    // Monday and Wednesday give "0101000". It must keep seven characters, as the handler below and
    // the save index into it.
    w.lblWorkSchedule = new QLabel("0000000", this);
    w.lblWorkSchedule->setObjectName("lblWorkSchedule");
    w.lblWorkSchedule->hide();
    for (int k = 0; k < 7; ++k) {
        w.chkWorkSchedule[size_t(k)] = new QCheckBox(letters[k], fraDays);
        w.chkWorkSchedule[size_t(k)]->setObjectName(QStringLiteral("chkWorkSchedule(%1)").arg(k));
        daysRow->addWidget(w.chkWorkSchedule[size_t(k)]);
        // The toggled signal also fires when code ticks a box, so loading or clearing a list
        // updates the mask without further work. cmdSave[0] is created later, in
        // buildItemControls, which is fine as long as no box is toggled while the page is being
        // built.
        connect(w.chkWorkSchedule[size_t(k)], &QCheckBox::toggled, &w, [&w, k](bool on) {
            QString mask = w.lblWorkSchedule->text();
            mask[k] = on ? '1' : '0';
            w.lblWorkSchedule->setText(mask);
            w.cmdSave[0]->setDefault(true);
        });
    }
    return fraDays;
}

// The type's options, laid out.
QVBoxLayout* ReservationSetupPage::buildOptions(frmReservation& w) {
    auto* options = new QVBoxLayout;
    for (int k = 0; k < 5; ++k) {
        w.chkOption[size_t(k)] = new QCheckBox(kOptions[k], this);
        w.chkOption[size_t(k)]->setObjectName(QStringLiteral("chkOption(%1)").arg(k));
        options->addWidget(w.chkOption[size_t(k)]);
        // Uses toggled, so chkOption_Click also runs when a list is loaded or when one option
        // ticks another.
        connect(w.chkOption[size_t(k)], &QCheckBox::toggled, &w, [&w, k] { w.chkOption_Click(k); });
    }
    return options;
}

// The buttons of both editors, the item editor and the purge.
void ReservationSetupPage::buildItemControls(frmReservation& w) {
    // Index 0 serves the list-type editor and index 1 the item editor. The shared handlers also
    // take index 2, which they pass on to the sign-up sheet's methods.
    for (int i = 0; i < 2; ++i) {
        w.cmdSave[size_t(i)] = buttonReservationSetup("Save", QStringLiteral("cmdSave(%1)").arg(i), this);
        w.cmdDelete[size_t(i)] = buttonReservationSetup("Delete", QStringLiteral("cmdDelete(%1)").arg(i), this);
        w.cmdClear[size_t(i)] = buttonReservationSetup("Clear", QStringLiteral("cmdClear(%1)").arg(i), this);
        connect(w.cmdSave[size_t(i)], &QPushButton::clicked, &w, [&w, i] { w.cmdSave_Click(i); });
        connect(w.cmdDelete[size_t(i)], &QPushButton::clicked, &w, [&w, i] { w.cmdDelete_Click(i); });
        connect(w.cmdClear[size_t(i)], &QPushButton::clicked, &w, [&w, i] { w.cmdClear_Click(i); });
    }
    w.grdItems = new FlexGrid(this);
    w.grdItems->setObjectName("grdItems");
    w.grdItems->setRows(1);
    w.grdItems->setCols(4);
    // The last column has no width: it carries the item's id, which grdItems_Click copies to
    // lblResItemID and storedItemName searches. fillItems must add its cells in this order.
    const std::pair<const char*, int> itemColumns[] = {{"Sequence", 1050}, {"Item Name", 2550}, {"", 240}, {"0", 0}};
    for (int c = 0; c < 4; ++c) {
        w.grdItems->setTextMatrix(0, c, itemColumns[c].first);
        w.grdItems->setColWidth(c, itemColumns[c].second);
    }
    w.txtSequence = new QLineEdit(this);
    w.txtSequence->setObjectName("txtSequence");
    AcceptDigitsOnly(w.txtSequence);
    w.txtItemName = new QLineEdit(this);
    w.txtItemName->setObjectName("txtItemName");
    LimitLength(w.txtItemName, 20);
    w.lblItemLimit = new QLabel("(Max 20 Characters)", this);
    w.lblItemLimit->setObjectName("lblCaption(53)");
    w.cmdResequence = buttonReservationSetup("Resequence the List", "cmdResequence", this);
    // The two hidden labels hold the ids of the list and the item being edited. "0" means none is
    // chosen, which makes a save insert a new record and a delete ask for a selection.
    w.lblResTypeID = new QLabel("0", this);
    w.lblResTypeID->setObjectName("lblResTypeID");
    w.lblResItemID = new QLabel("0", this);
    w.lblResItemID->setObjectName("lblResItemID");
    w.lblResTypeID->hide();
    w.lblResItemID->hide();
    w.cmdDeleteRes = buttonReservationSetup("Delete All Reservation Information Prior to ->", "cmdDeleteRes", this);
    w.cmdSUS = buttonReservationSetup("Create a SignUp Sheet", "cmdSUS", this);
    // Its place is kept while it is hidden, so that the window keeps its size and the item
    // fields stay where they are when a list without a sheet is chosen.
    QSizePolicy keep = w.cmdSUS->sizePolicy();
    keep.setRetainSizeWhenHidden(true);
    w.cmdSUS->setSizePolicy(keep);
    w.cmdSUS->hide();
}

// Places the widgets in three columns, list types, type editor and items, with the purge across
// the bottom. Adding a widget to a group box's layout also makes the box its parent, which moves
// the purge controls out of the page itself.
void ReservationSetupPage::layOut(frmReservation& w, QGroupBox* fraType, QGridLayout* times, QGroupBox* fraDays,
                                  QVBoxLayout* options) {
    // The list types, the list-type editor, the item editor; the purge below them.
    auto* listColumn = new QVBoxLayout;
    listColumn->addWidget(new QLabel("Categories:", this));
    listColumn->addWidget(w.lstResType, 1);
    auto* editor = new QGridLayout;
    int row = 0;
    editor->addWidget(new QLabel("Category:", this), row, 0);
    editor->addWidget(w.txtResType, row++, 1);
    editor->addWidget(fraType, row++, 0, 1, 2);
    editor->addWidget(w.fraMinutes, row++, 0, 1, 2);
    editor->addLayout(times, row++, 0, 1, 2);
    editor->addWidget(w.lblPrice, row, 0);
    editor->addWidget(w.txtPrice, row++, 1);
    editor->addWidget(w.lblColumnHeaderCaption, row, 0);
    editor->addWidget(w.txtColumnHeader, row++, 1);
    editor->addWidget(fraDays, row++, 0, 1, 2);
    editor->addLayout(options, row++, 0, 1, 2);
    auto* typeButtons = new QHBoxLayout;
    for (int i = 0; i < 1; ++i) {
        typeButtons->addWidget(w.cmdSave[size_t(i)]);
        typeButtons->addWidget(w.cmdDelete[size_t(i)]);
        typeButtons->addWidget(w.cmdClear[size_t(i)]);
    }
    editor->addLayout(typeButtons, row++, 0, 1, 2);
    editor->addWidget(w.cmdSUS, row++, 0, 1, 2);
    // By now row is one past the last used row, so this empty row takes the spare height and the
    // fields stay together at the top.
    editor->setRowStretch(row, 1);
    auto* items = new QGridLayout;
    items->addWidget(w.grdItems, 0, 0, 1, 3);
    items->addWidget(new QLabel("Sequence:", this), 1, 0);
    items->addWidget(w.txtSequence, 1, 1, 1, 2);
    items->addWidget(new QLabel("Item Name:", this), 2, 0);
    items->addWidget(w.txtItemName, 2, 1);
    items->addWidget(w.lblItemLimit, 2, 2);
    auto* itemButtons = new QHBoxLayout;
    itemButtons->addWidget(w.cmdSave[1]);
    itemButtons->addWidget(w.cmdDelete[1]);
    itemButtons->addWidget(w.cmdClear[1]);
    items->addLayout(itemButtons, 3, 0, 1, 3);
    items->addWidget(w.cmdResequence, 4, 0, 1, 3);
    items->setRowStretch(0, 1);
    auto* purge = new QGroupBox(this);
    purge->setObjectName("fraPurge");
    auto* purgeRow = new QHBoxLayout(purge);
    purgeRow->addWidget(w.cmdDeleteRes);
    purgeRow->addWidget(w.txtSelect[7]);
    purgeRow->addWidget(w.picDropDown[7]);
    purgeRow->addStretch(1);
    auto* columns = new QHBoxLayout;
    columns->addLayout(listColumn, 2);
    columns->addLayout(editor, 3);
    columns->addLayout(items, 3);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addLayout(columns, 1);
    layout->addWidget(purge);
}

void ReservationSetupPage::connectHandlers(frmReservation& w) {
    // itemClicked comes only from the user's click, so refilling the list in fillResTypes does not
    // load a type into the editor.
    connect(w.lstResType, &QListWidget::itemClicked, &w, [&w] { w.lstResType_Click(); });
    connect(w.grdItems, &FlexGrid::clicked, &w, [&w] { w.grdItems_Click(w.grdItems->mouseRow()); });
    connect(w.cmdResequence, &QPushButton::clicked, &w, &frmReservation::cmdResequence_Click);
    connect(w.cmdDeleteRes, &QPushButton::clicked, &w, &frmReservation::cmdDeleteRes_Click);
    connect(w.cmdSUS, &QPushButton::clicked, &w, &frmReservation::cmdSUS_Click);
    // textEdited fires for typing but not for setText, so filling these boxes from a stored list
    // does not by itself change the default button.
    for (QLineEdit* box : {w.txtResType, w.txtPrice, w.txtColumnHeader})
        connect(box, &QLineEdit::textEdited, &w, [&w] { w.cmdSave[0]->setDefault(true); });
    connect(w.txtItemName, &QLineEdit::textEdited, &w, [&w] { w.cmdSave[1]->setDefault(true); });
}

// Refills both minute boxes for interval k, which must be 0 to 4. The start goes to the first
// minute and the end to the last, so k = 1 gives "00" and "50". Minutes chosen earlier are lost,
// so stored times must be shown after this call, as lstResType_Click does.
void frmReservation::optMinutes_Click(int k) {
    m_setupInterval = k;
    optMinutes[size_t(k)]->setChecked(true);
    for (int i : {7, 10}) {
        QComboBox* c = cboTime[size_t(i)];
        c->clear();
        for (int m = 0; m < kMinuteCounts[k]; ++m) c->addItem(QString::fromLatin1(kMinutes[k][m]));
        // The hourly interval offers only "00", so there is nothing to choose.
        c->setEnabled(k != 4);
    }
    cboTime[7]->setCurrentIndex(0);
    cboTime[10]->setCurrentIndex(cboTime[10]->count() - 1);
    cmdSave[0]->setDefault(true);
}

// Rebuilds the whole label of the changed end, as in "09:30 AM". While optMinutes_Click refills a
// minute box the minute part is briefly empty, and the next index change completes it.
void frmReservation::cboTime_Click(int index) {
    const auto part = [this](int i) { return cboTime[size_t(i)]->currentText(); };
    if (index <= 8) lblStartTime->setText(part(6) + ":" + part(7) + " " + part(8));
    else lblEndTime->setText(part(9) + ":" + part(10) + " " + part(11));
}

// Switches the editor between timed list (0) and item list (1): it enables the fields that belong
// to the kind and resets those that do not. It overwrites options, hours and column header, so a
// caller that loads stored values must set the options and times afterwards.
void frmReservation::optType_Click(int k) {
    optType[size_t(k)]->setChecked(true);
    m_setupListKind = k;
    const bool items = k == 1;
    LimitLength(txtItemName, items ? 50 : 20);
    lblItemLimit->setText(items ? "(Max 50 Characters)" : "(Max 20 Characters)");
    if (items) {
        // An item list offers no interval or hours to choose, so they are set to fixed values here
        // and their controls are disabled below. This call also sets m_setupInterval to 4.
        optMinutes_Click(4);
        for (int i : {6, 7, 8}) cboTime[size_t(i)]->setCurrentIndex(0);
        cboTime[9]->setCurrentIndex(0);
        cboTime[10]->setCurrentIndex(cboTime[10]->count() - 1);
        cboTime[11]->setCurrentIndex(cboTime[11]->count() - 1);
        for (int o = 0; o < 4; ++o) chkOption[size_t(o)]->setChecked(false);
    } else {
        chkOption[4]->setChecked(false);
        // A timed list has a fixed header, so this replaces whatever the box held and the box is
        // disabled.
        txtColumnHeader->setText("Time");
    }
    // i % 3 is 1 only for the minute boxes 7 and 10. They stay disabled for the hourly interval
    // even in a timed list, where the hour and AM/PM boxes are open.
    for (int i = 6; i <= 11; ++i) cboTime[size_t(i)]->setEnabled(!items && (i % 3 != 1 || m_setupInterval != 4));
    for (int o = 0; o < 4; ++o) chkOption[size_t(o)]->setEnabled(!items);
    chkOption[4]->setEnabled(items);
    fraMinutes->setEnabled(!items);
    txtColumnHeader->setEnabled(items);
    lblColumnHeaderCaption->setEnabled(items);
    cmdSave[0]->setDefault(true);
}

void frmReservation::chkOption_Click(int k) {
    lblPrice->setText("Price per Unit:");
    // A single item timed list may have an item name of up to 50 characters, where other timed
    // lists allow 20.
    if (k == 1) {
        const bool on = chkOption[1]->isChecked();
        LimitLength(txtItemName, on ? 50 : 20);
        lblItemLimit->setText(on ? "(Max 50 Characters)" : "(Max 20 Characters)");
    }
    if (k == 3 && chkOption[3]->isChecked()) {
        // Row totals need the single time slot option, so it is ticked too. If that changes the
        // box, this method runs again for option 0 before setChecked returns and puts back "Price
        // per Unit:", so the caption below must be set afterwards.
        chkOption[0]->setChecked(true);
        lblPrice->setText("Default Row Total:");
    }
}

void frmReservation::fillResTypes() {
    const auto lists = GetResTypes(QString());
    // Checked before the clear, so a failed read leaves the old entries on show. An empty result
    // still empties the list.
    if (!lists) return;
    lstResType->clear();
    for (const ResTypeEntry& e : *lists) {
        auto* entry = new QListWidgetItem(e.name, lstResType);
        // The id travels with the entry, so lstResType_Click reads the list by id and not by its
        // name.
        entry->setData(Qt::UserRole, e.id);
    }
}

void frmReservation::fillItems(qint32 resTypeId) {
    const auto items = GetResItem(resTypeId);
    if (!items) return;
    // Keeps only the heading in row 0, so items start at row 1 and a row count of 1 means an empty
    // list.
    grdItems->setRows(1);
    for (const ResItemRow& item : *items)
        grdItems->addRow({QString::number(item.sequence), item.name, QString(), QString::number(item.id)});
}

// Readies the item editor for a new item. The proposed sequence is the last row's plus 10, so
// after 30 comes 40, and an empty list starts at 10. It reads the grid, so call it after
// fillItems.
void frmReservation::clearItem() {
    txtItemName->clear();
    const int last = grdItems->rows() - 1;
    txtSequence->setText(last < 1 ? QStringLiteral("10") : QString::number(grdItems->textMatrix(last, 0).toInt() + 10));
    lblResItemID->setText("0");
}

// Looks the name up in the grid, which holds it as last loaded, while txtItemName may have been
// edited. Returns an empty string if the id is in no row.
QString frmReservation::storedItemName(qint32 itemId) const {
    for (int r = 1; r < grdItems->rows(); ++r)
        if (grdItems->textMatrix(r, 3).toInt() == itemId) return grdItems->textMatrix(r, 1);
    return QString();
}

void frmReservation::cmdClear_Click(int index) {
    if (index == 2) {
        clearSheet();
        return;
    }
    if (index == 1) {
        clearItem();
        return;
    }
    txtResType->clear();
    txtPrice->clear();
    lblResTypeID->setText("0");
    cmdSUS->hide();
    for (int o = 0; o < 3; ++o) chkOption[size_t(o)]->setChecked(false);
    // Going through the item kind first switches off options 0 to 3, and the return to the timed
    // kind switches off option 4 and sets the header to "Time". The editor ends as a timed list.
    optType_Click(1);
    optType_Click(0);
    LimitLength(txtItemName, 20);
    lblItemLimit->setText("(Max 20 Characters)");
    optMinutes_Click(3);
    // The last call decides: a cleared editor has the hourly interval, with "00" as its only
    // minute.
    optMinutes_Click(4);
    // Each box that changes updates the hidden mask, which ends as "1111111".
    for (QCheckBox* day : chkWorkSchedule) day->setChecked(true);
    // The first entries give 12:00 AM and the last ones 11:00 PM, the widest range the hourly
    // boxes offer.
    for (int i : {6, 7, 8}) cboTime[size_t(i)]->setCurrentIndex(0);
    for (int i : {9, 10, 11}) cboTime[size_t(i)]->setCurrentIndex(cboTime[size_t(i)]->count() - 1);
    txtItemName->clear();
    txtSequence->clear();
    grdItems->setRows(1);
}

// Loads the clicked list into the editor, and the order matters. The kind comes before the options
// because optType_Click clears some of them, and the interval before the times because
// optMinutes_Click resets the minutes. The stored header is set first, so a timed list still ends
// with "Time".
void frmReservation::lstResType_Click() {
    QListWidgetItem* entry = lstResType->currentItem();
    if (!entry) return;
    const auto t = GetResType(entry->data(Qt::UserRole).toInt());
    if (!t) return;
    lblResTypeID->setText(QString::number(t->id));
    txtResType->setText(t->category);
    txtPrice->setText(moneyReservationSetup(t->price));
    txtColumnHeader->setText(t->columnHeader);
    optType_Click(int(t->kind));
    // The interval indexes the button and minute tables, so a stored number outside 0 to 4 is
    // taken as hourly.
    optMinutes_Click(t->minuteInterval >= 0 && t->minuteInterval <= 4 ? t->minuteInterval : 4);
    // The stored text is searched for each day name: "MonWed" ticks boxes 1 and 3 and unticks the
    // rest.
    for (int k = 0; k < 7; ++k) chkWorkSchedule[size_t(k)]->setChecked(t->dayOfWeek.contains(QLatin1String(kDays[k])));
    for (int k = 0; k < 5; ++k) chkOption[size_t(k)]->setChecked(t->options[size_t(k)]);
    // Each time to the minute, one the interval's list lacks too, so that a save stores what the
    // boxes show; a time that reads as none leaves the boxes as the interval set them.
    for (int base : {6, 9}) {
        const QTime time = SlotTime(base == 6 ? t->availableFrom : t->availableThrough);
        if (time.isValid()) ShowTime({cboTime[size_t(base)], cboTime[size_t(base + 1)], cboTime[size_t(base + 2)]}, time);
    }
    fillItems(t->id);
    clearItem();
    // A list without a sign-up sheet of its name offers to make one.
    cmdSUS->setVisible(!SignUpSheetExists(entry->text()));
}

void frmReservation::grdItems_Click(int row) {
    // Row 0 is the heading, and a click outside the items gives no row to load.
    if (row < 1 || row >= grdItems->rows()) return;
    grdItems->setRow(row);
    txtSequence->setText(grdItems->textMatrix(row, 0));
    txtItemName->setText(grdItems->textMatrix(row, 1));
    // With the id set, the next save updates this item instead of adding one.
    lblResItemID->setText(grdItems->textMatrix(row, 3));
}

void frmReservation::cmdSave_Click(int index) {
    if (index == 2) {
        saveRowLimit();
        return;
    }
    // Returns nothing, so a failed check can show its message, set the focus and leave the method
    // in one statement.
    const auto refuse = [](const QString& text, QWidget* focus = nullptr) {
        Ui().msgBox(text);
        if (focus) focus->setFocus();
    };
    if (index == 0) {
        if (txtResType->text().trimmed().isEmpty()) return refuse("The Category is required.  Thank you.");
        if (m_setupListKind == 1 && txtColumnHeader->text().trimmed().isEmpty())
            return refuse("The Item List Column Header is required for Item List type Entries.  Thank you.", txtColumnHeader);
        const QTime start = SlotTime(lblStartTime->text()), end = SlotTime(lblEndTime->text());
        // The end must be at least six minutes, the smallest interval, after the start: 09:00 to
        // 09:06 gives 360 seconds and passes. An end before the start gives a negative number, and
        // a time that cannot be read gives 0, so both are refused. Item lists skip the test.
        if (m_setupListKind == 0 && start.secsTo(end) < 6 * 60)
            return refuse("The Start Time (Available From) must be earlier thanthe End Time (Available Through).  Thank you.",
                          cboTime[6]);
        if (txtPrice->text().trimmed().isEmpty()) txtPrice->setText("0");
        // Thousands separators are taken out before the number test and the conversion, so
        // "1,250.00" is stored as 1250.
        const QString price = txtPrice->text().remove(QLatin1Char(','));
        ResTypeValue t;
        t.id = number(lblResTypeID);
        // A price that is not a number cannot be stored: refused in plain words.
        if (!vb::isNumeric(price)) return RefuseAmount(txtPrice, lblPrice->text());
        t.kind = m_setupListKind == 0 ? ListKind::Timed : ListKind::Items;
        t.minuteInterval = m_setupInterval;
        t.price = price.toDouble();
        t.category = txtResType->text();
        // Turns the mask back into day names, so "0101000" becomes "MonWed". With no day ticked
        // the text stays empty.
        for (int k = 0; k < 7; ++k)
            if (lblWorkSchedule->text().at(k) == QLatin1Char('1')) t.dayOfWeek += QLatin1String(kDays[k]);
        t.availableFrom = lblStartTime->text();
        t.availableThrough = lblEndTime->text();
        t.columnHeader = txtColumnHeader->text();
        for (int k = 0; k < 5; ++k) t.options[size_t(k)] = chkOption[size_t(k)]->isChecked();
        // An id of 0 means a new list. If the store fails, the method stops before the clear, so
        // the entries stay in the editor.
        const bool saved = t.id ? UpdateResType(t) : InsertResType(t).has_value();
        if (!saved) return;
        cmdClear_Click(0);
        fillResTypes();
        // Uses the id kept in t, since the clear above has already set the label back to 0.
        listTypesChanged(t.id);
        return;
    }
    // An item belongs to a stored list, so a new category must be saved before items can be added
    // to it.
    const qint32 list = number(lblResTypeID);
    if (list == 0)
        return refuse("Please Select or Save the Category before attempting to save the List Item.  Thank you.");
    const QString name = txtItemName->text();
    if (name.trimmed().isEmpty()) return refuse("The Item Name is required.  Thank you.");
    // A sequence that is no whole number is refused in plain words; an empty one reads 0.
    const std::optional<qint32> typedSequence =
        WholeNumberIn(txtSequence, QStringLiteral("Sequence:"), 0, std::numeric_limits<qint32>::max(), 0);
    if (!typedSequence) return;
    if (txtSequence->text().trimmed().isEmpty()) txtSequence->setText("0");
    const qint32 itemId = number(lblResItemID);
    const int sequence = *typedSequence;
    const QString duplicate = QStringLiteral("This item already exists in the list.  Duplicates are not allowed.");
    // Compares the name with the rows in the grid and passes over the item's own row by its id, so
    // an item can be saved again under its present name.
    const auto taken = [&] {
        for (int r = 1; r < grdItems->rows(); ++r)
            if (SameName(grdItems->textMatrix(r, 1), name) && grdItems->textMatrix(r, 3).toInt() != itemId)
                return true;
        return false;
    };
    bool saved = false;
    if (itemId != 0) {
        if (taken()) return refuse(duplicate, txtItemName);
        // Passes both the stored name and the new one. The old name must be read before fillItems
        // reloads the grid.
        saved = UpdateResItem({itemId, list, m_setupListKind == 0 ? ListKind::Timed : ListKind::Items,
                               storedItemName(itemId), name, sequence});
    } else {
        // Row 0 is the heading, so more than one row means the list already has its one item.
        // Changing that item goes through the branch above and stays possible.
        if (chkOption[1]->isChecked() && grdItems->rows() > 1)
            return refuse("This has been defined as a Single Item Timed List.  You may only add ONE Item to the list.",
                          txtItemName);
        if (taken()) return refuse(duplicate, txtItemName);
        saved = InsertResTypeItem(list, sequence, name).has_value();
    }
    if (!saved) return;
    // The reload comes first, because clearItem works out the next sequence from the last row.
    fillItems(list);
    clearItem();
    listTypesChanged(list);
    txtItemName->setFocus();
}

// Renumbers the stored items, then reloads the grid so that the proposed sequence follows from the
// new numbers. Unlike clearItem, it leaves the item name and id as they are.
void frmReservation::cmdResequence_Click() {
    const qint32 list = number(lblResTypeID);
    ResequenceItems(list);
    fillItems(list);
    listTypesChanged(list);
    const int last = grdItems->rows() - 1;
    txtSequence->setText(last < 1 ? QStringLiteral("10") : QString::number(grdItems->textMatrix(last, 0).toInt() + 10));
}

void frmReservation::cmdDelete_Click(int index) {
    if (index == 2) {
        deleteSheet();
        return;
    }
    const QString cannot = QStringLiteral(" reservation entries.  We cannot delete this ");
    if (index == 0) {
        const qint32 list = number(lblResTypeID);
        if (list == 0) {
            Ui().msgBox("Please select the Category before attempting to delete it.  Thank you.");
            return;
        }
        // No value means the count failed, and nothing is deleted on an unknown count. Any count
        // above 0 refuses the delete and names the number of entries in the message.
        const auto n = CountResTypes(list);
        if (!n) return;
        if (*n > 0) {
            Ui().msgBox(txtResType->text() + " has " + QString::number(*n) + cannot + "category.");
            txtResType->setFocus();
            return;
        }
        // No and Cancel both leave the list as it is.
        if (Ui().msgBox("Do You Wish to Delete this Category?", vb::vbYesNoCancel) != vb::vbYes) return;
        if (!DeleteResType(list)) return;
        fillResTypes();
        // Empties the grid and sets the list id to 0, so clearItem then proposes 10 and the local
        // copy of the id is passed on below.
        cmdClear_Click(0);
        clearItem();
        listTypesChanged(list);
        return;
    }
    const qint32 itemId = number(lblResItemID);
    if (itemId == 0) {
        Ui().msgBox("Please select the List Item before attempting to delete it.  Thank you.");
        return;
    }
    // The bookings name the item as it is stored, not as the box may have been edited.
    const QString stored = storedItemName(itemId);
    const auto n = CountResItems(number(lblResTypeID), m_setupListKind == 0 ? ListKind::Timed : ListKind::Items, stored);
    if (!n) return;
    if (*n > 0) {
        Ui().msgBox(stored + " has " + QString::number(*n) + cannot + "item.");
        txtItemName->setFocus();
        return;
    }
    if (Ui().msgBox("Do You Wish to Delete this Item?", vb::vbYesNoCancel) != vb::vbYes) return;
    if (!DeleteResItem(itemId)) return;
    // The list id is still in its label, because deleting an item leaves the chosen list in the
    // editor.
    fillItems(number(lblResTypeID));
    clearItem();
    listTypesChanged(number(lblResTypeID));
}

// Deletes old reservations up to a typed date. Each check ends the method before anything is
// removed: first the right, then a readable date, then a date in the past, and last the user's
// confirmation.
void frmReservation::cmdDeleteRes_Click() {
    const UserState& user = App().User;
    if (!user.IsAuthorized && !user.IsRestricted && !CheckSecurity(right::others::DeleteReservationItems, user)) {
        Ui().msgBox(RightRefusal(right::others::DeleteReservationItems));
        return;
    }
    const QDate cutOff = ReadDateText(txtSelect[7]->text());
    if (!cutOff.isValid()) {
        Ui().msgBox("Please enter a valid date.", vb::vbExclamation);
        txtSelect[7]->setFocus();
        return;
    }
    // Today itself is refused too, so yesterday is the latest date accepted.
    if (cutOff >= Clock::today()) {
        Ui().msgBox("This Date must be prior to Today.  Thank you.");
        return;
    }
    if (Ui().msgBox("Do you wish to Delete All Reservation Information prior to " + txtSelect[7]->text() + "?",
                    vb::vbYesNo) != vb::vbYes)
        return;
    DeleteReservations(cutOff);
}

} // namespace brv
