// The one clock of the program. Tests set it; everything that needs "now" asks it.
#pragma once
#include <QDateTime>
#include <optional>

namespace brv {

class Clock {
public:
    static QDateTime now();
    static QDate today() { return now().date(); }
    // Fix the clock at a moment (tests); it stays there until advanced or released.
    static void set(const QDateTime& fixed);
    static void advance(qint64 seconds);
    static void release();

private:
    static std::optional<QDateTime>& fixed();
};

} // namespace brv
