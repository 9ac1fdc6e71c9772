/*
 * Stores the changed options of the tab through two layers: SavePmsOptions supplies the main
 * connection and turns an exception into a box and false, while StorePmsOptions does the writing
 * and lets errors through.
 */
#include "interfaces/PmsOptions.h"

#include "app/ErrorBoxes.h"
#include "app/MainConnection.h"
#include "app/OptionKeys.h"
#include "app/OptionWriters.h"
#include "platform/Db.h"

namespace brv {

bool SavePmsOptions(const PmsTabValues& now, const PmsTabValues& loaded) {
    try {
        StorePmsOptions(RequireMainConnection(), now, loaded);
        return true;
    } catch (const std::exception& e) {
        ShowModuleError(QStringLiteral("SetOptions4"), QStringLiteral("modDatabase"), asProcError(e));
        return false;
    }
}

void StorePmsOptions(db::Connection& c, const PmsTabValues& now, const PmsTabValues& loaded) {
    db::inTransaction(c, [&] {
        // Collects the changed columns, so that one update writes them together.
        OptionRowUpdate u;
        bool any = false;
        if (now.salutation != loaded.salutation) {
            u.set(opt::PMSSalutation, now.salutation);
            any = true;
        }
        if (now.scheduled != loaded.scheduled) {
            u.set(opt::PMSSchedule, now.scheduled);
            any = true;
        }
        if (now.dateFormat != loaded.dateFormat) {
            u.set(opt::PMSDateTypeColumn, now.dateFormat);
            any = true;
            // The tab reads the format back from the named option text.
            WriteOption(c, opt::PMSDateType, now.dateFormat);
        }
        // With nothing changed there is no column to set, and the update is not run. It runs
        // inside the transaction, so its failure also undoes the named date format written above.
        if (any) u.run(c);
    });
}

} // namespace brv
