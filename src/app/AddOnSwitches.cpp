#include "app/AddOnSwitches.h"

#include "platform/Db.h"

#include <stdexcept>

namespace brv {

namespace {

struct AddOn {
    const char* name;
    const char* column;
};
constexpr AddOn kAddOns[] = {{"lost-and-found", "LostAndFoundEnabled"},
                             {"key-control", "KeyControlEnabled"},
                             {"timed-services", "TimedServicesEnabled"}};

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
    // The column names come from the table above, the values are bound.
    QStringList sets;
    db::Params values;
    for (const AddOn& a : kAddOns) {
        sets << QStringLiteral("%1 = ?").arg(QLatin1String(a.column));
        values.emplace_back(wanted.contains(QLatin1String(a.name)));
    }
    c.execute(QStringLiteral("UPDATE GlobalValues SET ") + sets.join(", "), values);
    wanted.removeDuplicates();
    return {wanted.isEmpty() ? QStringLiteral("No add-ons are switched on.")
                             : QStringLiteral("Add-ons switched on: %1.").arg(wanted.join(", "))};
}

} // namespace brv
