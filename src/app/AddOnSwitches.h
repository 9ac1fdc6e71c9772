// The site's add-ons: lost and found, key control and timed services show on the main
// window's Others page only where the database's option row switches them on. A site
// switches them at set-up, by name.
#pragma once
#include <QStringList>

namespace brv::db {
class Connection;
}

namespace brv {

// The names a site may give: "lost-and-found", "key-control", "timed-services".
QStringList AddOnNames();

// Switches on the named add-ons and off the others, in the option row of the database of `c`.
// Returns what it did, one line. An unknown name changes nothing and throws
// std::invalid_argument naming it.
QStringList SwitchAddOns(db::Connection& c, const QStringList& names);

} // namespace brv
