/*
 * Edits a provider's week: seven day checkboxes, four times picked as hour and minute, and a grid
 * with a row for each day. The picked times are gathered in hidden labels, and the Set buttons
 * copy them into the grid for one day or for the checked days. The checkboxes keep the day flags
 * in another hidden label. A caller fills the editor with setDays and showWeek, should ask
 * workHoursInOrder before saving, and takes the result from week, which encodes the flags together
 * with the grid.
 */
#include "timedservices/TSWeekEditorUi.h"

#include "common/NamedWidgets.h"
#include "platform/FlexGrid.h"
#include "platform/UiService.h"
#include "platform/Vb.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace brv {

namespace {

// Index 0 is Sunday, as in the checkboxes, the flag text and the WeekGrid. The grid has a heading
// row, so day d is in grid row d + 1.
const char* const kDayNames[] = {"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"};

} // namespace

TSWeekEditor::TSWeekEditor(const QString& gridName, QWidget* parent) : QWidget(parent) {
    const char* letters = "SMTWTFS";
    auto* days = named(new QWidget(this), "picSFrame");
    auto* dayGrid = new QGridLayout(days);
    dayGrid->setContentsMargins(0, 0, 0, 0);
    for (int i = 0; i < 7; ++i) {
        chkOnOff[size_t(i)] = named(new QCheckBox(days), QStringLiteral("chkOnOff(%1)").arg(i));
        dayGrid->addWidget(new QLabel(QString(QLatin1Char(letters[i])), days), 0, i, Qt::AlignHCenter);
        dayGrid->addWidget(chkOnOff[size_t(i)], 1, i, Qt::AlignHCenter);
        connect(chkOnOff[size_t(i)], &QCheckBox::toggled, this, [this, i] { chkOnOff_Click(i); });
    }
    dayGrid->setColumnStretch(7, 1);
    lblWS = hiddenLabel(this, "lblWS", "0000000");
    // The boxes come in pairs, hour then minute: 0 and 1 work start, 2 and 3 work end, 4 and 5
    // meal start, 6 and 7 meal end. The minutes go in steps of ten, so a time such as 09:15 cannot
    // be picked.
    for (int i = 0; i < 8; ++i) {
        QComboBox* box = cboTime[size_t(i)] = named(new QComboBox(this), QStringLiteral("cboTime(%1)").arg(i));
        if (i % 2 == 0)
            for (int h = 0; h < 24; ++h) box->addItem(QStringLiteral("%1").arg(h, 2, 10, QLatin1Char('0')));
        else
            for (int m = 0; m < 60; m += 10) box->addItem(QStringLiteral("%1").arg(m, 2, 10, QLatin1Char('0')));
        // Adding the first item can select it, so the choice is cleared again. This must come
        // before the connect: cboTime_Click writes to labels that are created after this loop.
        box->setCurrentIndex(-1);
        connect(box, &QComboBox::currentIndexChanged, this, [this, i] { cboTime_Click(i); });
    }
    lblStartP = hiddenLabel(this, "lblStartP", "12:00");
    lblEndP = hiddenLabel(this, "lblEndP", "12:00");
    lblStartM = hiddenLabel(this, "lblStartM", "12:00");
    lblEndM = hiddenLabel(this, "lblEndM", "12:00");
    for (int i = 0; i < 2; ++i) {
        cmdSet[size_t(i)] = named(new QPushButton(i == 0 ? "Set Day" : "Set All", this), QStringLiteral("cmdSaveP(%1)").arg(i));
        // Keeps Enter in a dialog from pressing a Set button and overwriting times in the grid.
        cmdSet[size_t(i)]->setAutoDefault(false);
        connect(cmdSet[size_t(i)], &QPushButton::clicked, this, [this, i] { cmdSet_Click(i); });
    }
    m_grid = named(new FlexGrid(this), gridName);
    connect(m_grid, &FlexGrid::clicked, this, [this] { grid_Click(m_grid->mouseRow()); });

    auto* form = new QFormLayout;
    form->setContentsMargins(0, 0, 0, 0);
    form->addRow("Work Schedule:", days);
    const char* timeCaptions[] = {"Work Start:", "Work End:", "Meal Start:", "Meal End:"};
    auto* times = new QGridLayout;
    for (int pair = 0; pair < 4; ++pair) {
        times->addWidget(new QLabel(timeCaptions[pair], this), pair / 2, (pair % 2) * 3);
        times->addWidget(cboTime[size_t(2 * pair)], pair / 2, (pair % 2) * 3 + 1);
        times->addWidget(cboTime[size_t(2 * pair + 1)], pair / 2, (pair % 2) * 3 + 2);
    }
    times->setColumnStretch(6, 1);
    auto* setRow = new QHBoxLayout;
    setRow->addWidget(cmdSet[0]);
    setRow->addWidget(cmdSet[1]);
    setRow->addStretch(1);
    auto* captions = new QHBoxLayout;
    captions->setSpacing(0);
    captions->addSpacing(1275 / FlexGrid::TwipsPerPixel); // the day column
    // Each caption over its pair of 540-twip columns.
    for (const char* text : {"WorkTime", "Meal Time"}) {
        auto* caption = new QLabel(QString::fromLatin1(text), this);
        caption->setAlignment(Qt::AlignHCenter);
        caption->setFixedWidth(2 * 540 / FlexGrid::TwipsPerPixel);
        captions->addWidget(caption);
    }
    captions->addStretch(1);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addLayout(form);
    layout->addLayout(times);
    layout->addLayout(setRow);
    layout->addLayout(captions);
    layout->addWidget(m_grid, 1);
}

// Gives the boxes without a choice their first entry and leaves the others alone. The change runs
// cboTime_Click, so an untouched pair turns its label from "12:00" into "00:00", and later picks
// find both halves filled.
void TSWeekEditor::chooseFirstTimes() {
    for (QComboBox* box : cboTime)
        if (box->currentIndex() < 0) box->setCurrentIndex(0);
}

// Rebuilds the whole text of the pair, whichever half changed. Index 5 gives pair 2, so boxes 4
// and 5 are joined into the meal start.
void TSWeekEditor::cboTime_Click(int index) {
    QLabel* labels[] = {lblStartP, lblEndP, lblStartM, lblEndM};
    const int pair = index / 2;
    labels[pair]->setText(cboTime[size_t(2 * pair)]->currentText() + QLatin1Char(':') +
                          cboTime[size_t(2 * pair + 1)]->currentText());
}

void TSWeekEditor::chkOnOff_Click(int day) {
    // Pads or cuts the text to exactly seven characters, so that writing at the day's index stays
    // in range. Checking Monday turns "0000000" into "0100000".
    QString flags = lblWS->text().leftJustified(7, QLatin1Char('0'), true);
    flags[day] = chkOnOff[size_t(day)]->isChecked() ? QLatin1Char('1') : QLatin1Char('0');
    lblWS->setText(flags);
}

QString TSWeekEditor::days() const { return lblWS->text(); }

void TSWeekEditor::setDays(const QString& flags) {
    // A checkbox that changes runs chkOnOff_Click, which brings the hidden flags along, so the
    // label is not set here. Days beyond the end of a short text are unchecked.
    for (int i = 0; i < 7; ++i) chkOnOff[size_t(i)]->setChecked(flags.mid(i, 1) == QLatin1String("1"));
}

// The order of the cells, start, end, meal start, meal end, must match gridWeek, which reads the
// same columns back.
void TSWeekEditor::showWeek(const WeekGrid& week) {
    for (int d = 0; d < 7; ++d) {
        const DayTimes& t = week[size_t(d)];
        const QString cells[] = {t.start.trimmed(), t.end.trimmed(), t.mealStart.trimmed(), t.mealEnd.trimmed()};
        for (int c = 0; c < 4; ++c) m_grid->setTextMatrix(d + 1, c + 1, cells[c]);
    }
}

WeekGrid TSWeekEditor::gridWeek() const {
    WeekGrid week;
    for (int d = 0; d < 7; ++d)
        week[size_t(d)] = {m_grid->textMatrix(d + 1, 1), m_grid->textMatrix(d + 1, 2), m_grid->textMatrix(d + 1, 3),
                           m_grid->textMatrix(d + 1, 4)};
    return week;
}

ProviderWeekSchedule TSWeekEditor::week() const { return EncodeWeek(days(), gridWeek()); }

// Empties the days and the grid but leaves the time boxes as picked. Without the highlight, Set
// Day asks for a day again before it writes.
void TSWeekEditor::clear() {
    setDays(QStringLiteral("0000000"));
    showWeek({});
    m_grid->setHighLight(false);
}

// Checks the checked days from Sunday on and stops at the first whose end is not later than its
// start, selecting its row so the user sees which one is meant. Equal times are refused, so 09:00
// to 09:00 fails. A day with a blank start or end passes, and meal times are not looked at.
bool TSWeekEditor::workHoursInOrder() {
    for (int d = 0; d < 7; ++d) {
        if (!chkOnOff[size_t(d)]->isChecked()) continue;
        const QString start = m_grid->textMatrix(d + 1, 1).trimmed(), end = m_grid->textMatrix(d + 1, 2).trimmed();
        // "HH:MM" texts compare as the times do.
        if (start.isEmpty() || end.isEmpty() || end > start) continue;
        grid_Click(d + 1);
        Ui().msgBox(QStringLiteral("The Work End must be later than the Work Start on the same day (%1: %2 to %3).  "
                                   "Thank you.")
                        .arg(QLatin1String(kDayNames[d]), start, end),
                    vb::vbOKOnly);
        return false;
    }
    return true;
}

// Selects a day's whole row, from the day name to the meal end. A click on the heading or outside
// the rows drops the highlight, which cmdSet_Click takes as no day chosen.
void TSWeekEditor::grid_Click(int row) {
    if (row < 1 || row > 7) {
        m_grid->setHighLight(false);
        return;
    }
    m_grid->setRow(row);
    m_grid->setCol(0);
    m_grid->setColSel(4);
    m_grid->setHighLight(true);
}

void TSWeekEditor::cmdSet_Click(int index) {
    const QString times[] = {lblStartP->text(), lblEndP->text(), lblStartM->text(), lblEndM->text()};
    if (index == 1) {
        // Set All also blanks the unchecked days, so times from an earlier choice do not stay
        // behind on a day off.
        for (int d = 0; d < 7; ++d)
            for (int c = 0; c < 4; ++c)
                m_grid->setTextMatrix(d + 1, c + 1, chkOnOff[size_t(d)]->isChecked() ? times[c] : QString());
        return;
    }
    const int row = m_grid->row();
    // The grid still has a current row when nothing is highlighted, so the row number alone would
    // not show that the user picked a day.
    if (!m_grid->highLight() || row < 1 || row > 7) {
        Ui().msgBox(QStringLiteral("Please select the day on the grid.  Thank you."), vb::vbOKOnly);
        return;
    }
    if (!chkOnOff[size_t(row - 1)]->isChecked()) {
        Ui().msgBox(QStringLiteral("The Provider is not scheduled to work on this day of the week.  Thank you."), vb::vbOKOnly);
        return;
    }
    for (int c = 0; c < 4; ++c) m_grid->setTextMatrix(row, c + 1, times[c]);
}

} // namespace brv

// Qt's meta-object code of this file's classes, compiled with it.
#include "moc_TSWeekEditorUi.cpp"
