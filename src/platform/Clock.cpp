#include "platform/Clock.h"

namespace brv {

std::optional<QDateTime> Clock::s_fixed;

QDateTime Clock::now() { return s_fixed ? *s_fixed : QDateTime::currentDateTime(); }
void Clock::set(const QDateTime& fixed) { s_fixed = fixed; }
void Clock::advance(qint64 seconds) { s_fixed = now().addSecs(seconds); }
void Clock::release() { s_fixed.reset(); }

} // namespace brv
