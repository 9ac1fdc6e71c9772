#include "app/AppState.h"

#include "platform/ProcessWide.h"

namespace brv {

namespace {
AppState& instance() {
    static ProcessWide<AppState> state;
    return *state;
}
} // namespace

AppState& App() { return instance(); }

void ResetAppState() { instance() = AppState(); }

} // namespace brv
