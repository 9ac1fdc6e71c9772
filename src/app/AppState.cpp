#include "app/AppState.h"

namespace brv {

namespace {
AppState& instance() {
    static AppState state;
    return state;
}
} // namespace

AppState& App() { return instance(); }

void ResetAppState() { instance() = AppState(); }

} // namespace brv
