#include "requests/Opener.h"

#include <array>
#include <utility>

namespace brv {

namespace {

// The flag texts the windows have always handed each other.
constexpr std::array<std::pair<Opener, const char*>, 9> kOpenerFlags = {{
    {Opener::Contacts, "OpenedFromContacts"},
    {Opener::MessageList, "OpenedFromMessageList"},
    {Opener::TimedServices, "OpenedFromTimedServices"},
    {Opener::Messenger, "OpenedFromMessenger"},
    {Opener::ReportWriter, "OpenedFromReportWriter"},
    {Opener::Profile, "OpenedFromProfile"},
    {Opener::LostItem, "OpenedFromLostItem"},
    {Opener::MatchedItem, "OpenedFromMatchedItem"},
    {Opener::Rental, "OpenedFromRental"},
}};

} // namespace

QString OpenerFlag(Opener opener) {
    for (const auto& [o, text] : kOpenerFlags)
        if (o == opener) return QString::fromLatin1(text);
    return QString();
}

Opener OpenerOfFlag(const QString& flag) {
    for (const auto& [o, text] : kOpenerFlags)
        if (flag == QLatin1String(text)) return o;
    return Opener::None;
}

} // namespace brv
