#include "platform/ProcessWide.h"

#include <vector>

namespace brv {

namespace {
std::vector<std::function<void()>>& steps() {
    static std::vector<std::function<void()>> all;
    return all;
}
} // namespace

void OnProcessWideReset(std::function<void()> step) { steps().push_back(std::move(step)); }

void ResetProcessWide() {
    // A step may make another process-wide value, which joins the list while it runs.
    for (size_t i = 0; i < steps().size(); ++i) {
        const std::function<void()> step = steps()[i];
        step();
    }
}

} // namespace brv
