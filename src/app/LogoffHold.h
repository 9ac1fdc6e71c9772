// Work the idle log-off must not cut short: a request to an outside partner in flight, and a
// booking the partner confirmed until it is stored in its entry. While a hold lives, the main
// window's idle step passes over the session (nobody is logged off, no window is ended); once
// the last hold has ended, the step that passed runs again.
#pragma once
#include <functional>

namespace brv {

class LogoffHold {
public:
    LogoffHold();
    ~LogoffHold();
    LogoffHold(const LogoffHold&) = delete;
    LogoffHold& operator=(const LogoffHold&) = delete;

    // Whether any hold lives.
    static bool any();
    // Runs `step` once the last hold has ended (at once while none lives); a later call
    // replaces a step still waiting.
    static void whenReleased(std::function<void()> step);
};

} // namespace brv
