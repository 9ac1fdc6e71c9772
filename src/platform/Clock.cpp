#include "platform/Clock.h"

#include "platform/ProcessWide.h"

namespace brv {

std::optional<QDateTime>& Clock::fixed() {
    static ProcessWide<std::optional<QDateTime>> moment;
    return *moment;
}

QDateTime Clock::now() { return fixed() ? *fixed() : QDateTime::currentDateTime(); }
void Clock::set(const QDateTime& moment) { fixed() = moment; }
void Clock::advance(qint64 seconds) { fixed() = now().addSecs(seconds); }
void Clock::release() { fixed().reset(); }

} // namespace brv
