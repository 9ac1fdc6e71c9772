// The property-management import's options as the interface options' PMS tab shows and
// stores them: the guest's salutation in the file, the file made by a scheduled job, and the
// format of its dates (in the option row and as the named option text the tab reads back).
#pragma once
#include <QString>

namespace brv {

namespace db {
class Connection;
}

struct PmsTabValues {
    bool salutation = false;
    bool scheduled = false;
    QString dateFormat;
};

// Stores the values that differ from those the tab loaded (or stored last), in one
// transaction, so that another desk's save of the others since survives. False after a
// failure (its box shown, "SetOptions4"; nothing stored).
bool SavePmsOptions(const PmsTabValues& now, const PmsTabValues& loaded);
// The same on a connection of the caller's; errors reach the caller.
void StorePmsOptions(db::Connection& c, const PmsTabValues& now, const PmsTabValues& loaded);

} // namespace brv
