// The database maintenance of the configuration window: four actions, each on what is dated
// before a chosen day (that day itself stays), each allowed by a right of the area
// "Maintenance": 0 archives the logbook (first deleting the read messages and the day notes),
// 1 deletes archived entries, 2 deletes events, 3 deletes guest profiles, of one profile type
// or of all.
#pragma once
#include <QDate>
#include <QString>

namespace brv {

constexpr int kMaintenanceActions = 4;

// What the window says around an action.
struct MaintenanceTexts {
    int rightPosition;    // the position of the right in "Maintenance"
    const char* refusal;  // the right is missing
    const char* dateRequest; // the date box holds no date
    const char* confirmation;
};
const MaintenanceTexts& MaintenanceTextsOf(int action);

// The refusal of a day after today, the same for every action.
QString MaintenanceFutureDateText();

// The question asked before the action runs: the date as the box shows it; for the profiles
// the type chosen ("" for every type).
QString MaintenanceQuestion(int action, const QString& dateText, const QString& profileType);

// Runs the action's purges on everything dated before the day (the profiles of that type; ""
// every type). True when it ran to its end; a failure has shown its box, and what was done
// before it stays done. The archive runs the logbook's purge whatever the messages' did: its
// result alone counts.
bool RunMaintenance(int action, const QDate& before, const QString& profileType);

} // namespace brv
