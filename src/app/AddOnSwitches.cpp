#include "app/AddOnSwitches.h"

#include "app/OptionWriters.h"
#include "platform/Db.h"

#include <stdexcept>

namespace brv {

namespace {

struct AddOn {
    const char* name;
    BoolOption option;
};
constexpr AddOn kAddOns[] = {{"lost-and-found", opt::LostAndFoundEnabled},
                             {"key-control", opt::KeyControlEnabled},
                             {"timed-services", opt::TimedServicesEnabled}};

} // namespace

QStringList AddOnNames() {
    QStringList names;
    for (const AddOn& a : kAddOns) names << QString::fromLatin1(a.name);
    return names;
}

QStringList SwitchAddOns(db::Connection& c, const QStringList& names) {
    const QStringList known = AddOnNames();
    QStringList wanted;
    for (const QString& name : names) {
        const QString n = name.trimmed().toLower();
        if (n.isEmpty()) continue;
        if (!known.contains(n))
            throw std::invalid_argument(QStringLiteral("unknown add-on \"%1\" (known: %2)")
                                            .arg(name.trimmed(), known.join(", "))
                                            .toStdString());
        wanted << n;
    }
    OptionRowUpdate update;
    for (const AddOn& a : kAddOns) update.set(a.option, wanted.contains(QLatin1String(a.name)));
    update.run(c);
    wanted.removeDuplicates();
    return {wanted.isEmpty() ? QStringLiteral("No add-ons are switched on.")
                             : QStringLiteral("Add-ons switched on: %1.").arg(wanted.join(", "))};
}

} // namespace brv
