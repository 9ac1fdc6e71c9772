/*
 * Counts living holds in one process-wide record and keeps at most one waiting step, which the
 * destructor that ends the last hold runs.
 */
#include "app/LogoffHold.h"

#include "platform/ProcessWide.h"

#include <utility>

namespace brv {

namespace {

struct Holds {
    int count = 0;
    std::function<void()> waiting;
};

Holds& holds() {
    static ProcessWide<Holds> h;
    return *h;
}

} // namespace

LogoffHold::LogoffHold() { ++holds().count; }

LogoffHold::~LogoffHold() {
    Holds& h = holds();
    if (--h.count > 0) return;
    h.count = 0;
    // The slot is emptied before the call, so a step may register another.
    if (auto step = std::exchange(h.waiting, nullptr)) step();
}

bool LogoffHold::any() { return holds().count > 0; }

void LogoffHold::whenReleased(std::function<void()> step) {
    if (!any()) {
        if (step) step();
        return;
    }
    holds().waiting = std::move(step);
}

} // namespace brv
