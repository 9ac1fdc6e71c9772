// The console's test panel (the option texts of the import file and the shared contacts, the
// cipher and the card-number check tried on typed text) and the shift of every stored date.
#include "app/AppState.h"
#include "app/ErrorBoxes.h"
#include "app/Options.h"
#include "app/UserState.h"
#include "common/clsMousePtr.h"
#include "common/frmCalendar.h"
#include "config/DateShift.h"
#include "config/frmQMaster.h"
#include "config/frmQMasterPanes.h"
#include "platform/Clock.h"
#include "platform/UiService.h"
#include "security/modCommonCards.h"
#include "security/modCryption.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

namespace brv {

// Like the finders' pane, this builds widgets it owns as their parent but stores in the form's
// members, where the form's click methods find them.
QMasterTestPanel::QMasterTestPanel(frmQMaster& w, QWidget* parent) : QFrame(parent) {
    setObjectName("picOthers");
    setFrameShape(QFrame::StyledPanel);
    // The four boxes make two pairs: 0 is the input for 1, and 2 the input for 3. The layout,
    // cmdClear_Click and cmdFunction_Click all rely on this numbering.
    for (int i = 0; i < 4; ++i) {
        w.txtTesting[size_t(i)] = new QLineEdit(this);
        w.txtTesting[size_t(i)]->setObjectName(QStringLiteral("txtTesting(%1)").arg(i));
    }
    for (int i = 0; i < 2; ++i) {
        w.cmdClear[size_t(i)] = new QPushButton(this);
        w.cmdClear[size_t(i)]->setObjectName(QStringLiteral("cmdClear(%1)").arg(i));
        w.cmdClear[size_t(i)]->setToolTip(QStringLiteral("Clear"));
        w.cmdClear[size_t(i)]->setFixedWidth(18);
        w.cmdClear[size_t(i)]->setAutoDefault(false);
        connect(w.cmdClear[size_t(i)], &QPushButton::clicked, &w, [&w, i] { w.cmdClear_Click(i); });
    }
    const char* functions[] = {"Encrypt", "Decrypt", "Is Valid CC #"};
    for (int i = 0; i < 3; ++i) {
        w.cmdFunction[size_t(i)] = new QPushButton(QLatin1String(functions[i]), this);
        w.cmdFunction[size_t(i)]->setObjectName(QStringLiteral("cmdFunction(%1)").arg(i));
        w.cmdFunction[size_t(i)]->setAutoDefault(false);
        connect(w.cmdFunction[size_t(i)], &QPushButton::clicked, &w, [&w, i] { w.cmdFunction_Click(i); });
    }
    const char* captions[] = {"Import File Name:", "Common Contacts Location:"};
    auto* grid = new QGridLayout(this);
    for (int i = 0; i < 2; ++i) {
        auto* caption = new QLabel(QLatin1String(captions[i]), this);
        caption->setObjectName(QStringLiteral("lblCaption(%1)").arg(i + 1));
        w.lblData[size_t(i)] = new QLabel(this);
        w.lblData[size_t(i)]->setObjectName(QStringLiteral("lblData(%1)").arg(i));
        w.lblData[size_t(i)]->setWordWrap(true);
        // A wrapped label still asks for the width of its longest unbroken piece. The explicit
        // minimum of 1 lets a long path be narrower than that instead of widening the panel.
        w.lblData[size_t(i)]->setMinimumWidth(1);
        // Each caption and its text take two rows: i = 1 gives rows 2 and 3, so the test boxes can
        // begin at row 4.
        grid->addWidget(caption, i * 2, 0, 1, 3);
        grid->addWidget(w.lblData[size_t(i)], i * 2 + 1, 0, 1, 3);
    }
    // Each output box below its input box, indented, with the pair's clear button at its left.
    for (int pair = 0; pair < 2; ++pair) {
        // Pair 0 takes rows 4 and 5, pair 1 rows 6 and 7, which leaves row 8 for the function
        // buttons.
        const int row = 4 + pair * 2;
        grid->addWidget(w.txtTesting[size_t(pair * 2)], row, 0, 1, 3);
        grid->addWidget(w.cmdClear[size_t(pair)], row + 1, 0);
        grid->addWidget(w.txtTesting[size_t(pair * 2 + 1)], row + 1, 1, 1, 2);
    }
    w.cmdClosePane = new QPushButton(QStringLiteral("Close"), this);
    w.cmdClosePane->setObjectName("cmdClosePane");
    w.cmdClosePane->setAutoDefault(false);
    connect(w.cmdClosePane, &QPushButton::clicked, &w, &frmQMaster::cmdClosePane_Click);
    grid->addWidget(w.cmdFunction[0], 8, 0, 1, 2);
    grid->addWidget(w.cmdFunction[1], 8, 2);
    grid->addWidget(w.cmdFunction[2], 9, 0, 1, 2);
    grid->addWidget(w.cmdClosePane, 9, 2);
    grid->setColumnMinimumWidth(1, 60);
    // Row 10 is empty and takes the spare height, keeping everything above it together at the top.
    grid->setRowStretch(10, 1);
}

// The options are read at each showing, so a value changed since the last one is shown as it now
// stands.
void frmQMaster::cmdShowTest_Click() {
    lblData[0]->setText(GetOption(opt::ImportFileName));
    lblData[1]->setText(GetOption(opt::CommonContactsLocation));
    picOthers->show();
}

void frmQMaster::cmdClosePane_Click() { picOthers->hide(); }

// Encrypt and the card check read box 0 and answer in box 1, each overwriting the other's answer.
// Decrypt reads box 2 and answers in box 3.
void frmQMaster::cmdFunction_Click(int index) {
    if (index == 0) {
        txtTesting[1]->setText(EncryptText(txtTesting[0]->text()));
    } else if (index == 1) {
        // An empty box 2 takes over the text of box 1, so Encrypt followed by Decrypt tries the
        // round trip without any copying. Text already in box 2 is left as it is.
        if (txtTesting[2]->text().isEmpty()) txtTesting[2]->setText(txtTesting[1]->text());
        // The log tells that a text was deciphered, never the text.
        LogConsoleAction(App().User.CurrentConcierge, QStringLiteral(" deciphered a text on the test panel of the Master Control Center"));
        // Deciphering comes after the log entry, so an attempt that fails here has been recorded
        // too.
        txtTesting[3]->setText(DecryptText(txtTesting[2]->text()));
    } else if (index == 2) {
        // The check gets a copy, so the input box keeps the number exactly as typed.
        QString card = txtTesting[0]->text();
        txtTesting[1]->setText(EditCreditCardNumber(card) ? QStringLiteral("Yes") : QStringLiteral("No"));
    }
}

void frmQMaster::cmdClear_Click(int index) {
    // The index selects a pair of boxes, not one box: 0 clears boxes 0 and 1, 1 clears boxes 2 and
    // 3. Another index would reach past the array.
    if (index < 0 || index > 1) return;
    txtTesting[size_t(index * 2)]->clear();
    txtTesting[size_t(index * 2 + 1)]->clear();
}

// Works in two steps: PlanDateShift decides from today's date whether and how far to move, then
// UpdateAllDates does the moving. Every refusal and every plan other than Shift returns before the
// second step.
void frmQMaster::imgReset_DblClick() {
    clsMousePtr hourglass;
    hourglass.MousePointer(vbptr::vbHourglass);
    if (Ui().msgBox(QStringLiteral("Do you wish to reset all dates in the Database?"), vb::vbYesNo) != vb::vbYes) return;
    DateShiftPlan plan;
    try {
        plan = PlanDateShift(Clock::now().date());
    } catch (const std::exception& e) {
        ShowFormError(QStringLiteral("imgReset_DblClick"), objectName(), asProcError(e));
        return;
    }
    // Cleared only once a plan exists, so a cancelled or failed attempt leaves the earlier results
    // on view.
    lstResults->clear();
    switch (plan.kind) {
    case DateShiftPlan::Kind::NoEntries:
        Ui().msgBox(QStringLiteral("The Logbook holds no entries, so there is no date to start from.  No dates were changed."));
        return;
    case DateShiftPlan::Kind::NotADate:
        Ui().msgBox(QStringLiteral("The earliest Logbook reference date, \"%1\", is not a date.  No dates were changed.")
                        .arg(plan.earliestText));
        return;
    case DateShiftPlan::Kind::Current:
        lstResults->addItem(QStringLiteral("All Dates are current and will not be changed."));
        return;
    case DateShiftPlan::Kind::Shift:
        break;
    }
    // Only a plan of kind Shift gets this far; the other three kinds have returned from the
    // switch.
    const DateShiftResult result = UpdateAllDates(plan.days);
    if (result == DateShiftResult::PastLastDate) {
        Ui().msgBox(QStringLiteral("Moving the dates by %1 days would carry a date past 9999/12/31.  No dates were changed.")
                        .arg(plan.days));
        return;
    }
    // Any other outcome ends without a log entry or a result line, since both state that the dates
    // were moved.
    if (result != DateShiftResult::Shifted) return;
    LogConsoleAction(App().User.CurrentConcierge, QStringLiteral(" moved every date of the desk by %1 days in the Master Control Center").arg(plan.days));
    lstResults->addItem(
        QStringLiteral("All Logbook, Event, Group, Rental, Reservation and Daily Diary Dates have been incremented by %1 days.")
            .arg(plan.days));
    // plan.earliest is still the date read before the shift, so the new one is worked out by
    // adding the days. An earliest date of 10 March and a shift of 30 days is reported as having
    // become 9 April.
    lstResults->addItem(ShortDateText(plan.earliest) + QStringLiteral(" has become ") +
                        ShortDateText(plan.earliest.addDays(plan.days)));
}

} // namespace brv
