// The program's process-wide registries and hooks (the launcher's windows, the commands, the
// report routines, the hooks by which a lower area reaches a higher one, the fixed clock, ...)
// are each held in a ProcessWide value. A value joins the one list of resets when it is made,
// so ResetProcessWide() puts every one back to its start without naming it: a new hook cannot
// be left out of the reset between tests.
#pragma once
#include <functional>

namespace brv {

// Adds a step to the reset of the process-wide state; the steps run in the order they joined.
void OnProcessWideReset(std::function<void()> step);
// Runs every step: each process-wide value made so far goes back to its start.
void ResetProcessWide();

template <typename T>
class ProcessWide {
public:
    // Starts as T() and goes back to T().
    ProcessWide() {
        OnProcessWideReset([this] { m_value = T(); });
    }
    // Starts as `initial` and goes back to it.
    explicit ProcessWide(std::function<T()> initial) : m_value(initial()) {
        OnProcessWideReset([this, initial] { m_value = initial(); });
    }
    // Goes back through a reset of its own (one that also closes what the value holds open).
    explicit ProcessWide(std::function<void(T&)> reset) {
        OnProcessWideReset([this, reset] { reset(m_value); });
    }
    ProcessWide(const ProcessWide&) = delete;
    ProcessWide& operator=(const ProcessWide&) = delete;

    T& operator*() { return m_value; }
    T* operator->() { return &m_value; }

private:
    T m_value{};
};

} // namespace brv
