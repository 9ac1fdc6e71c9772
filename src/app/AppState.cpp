#include "app/AppState.h"

#include "app/HandoverState.h"
#include "app/OptionState.h"
#include "app/PrintRequest.h"
#include "app/UserState.h"
#include "platform/ProcessWide.h"

namespace brv {

namespace {

template <typename T>
T& part() {
    static ProcessWide<T> value;
    return *value;
}

AppState& instance() {
    // The four groups are process-wide values of their own; the reset puts the rest back.
    static ProcessWide<AppState> state([](AppState& s) { static_cast<StartupValues&>(s) = StartupValues(); });
    return *state;
}

} // namespace

AppState::AppState()
    : User(part<UserState>()), Options(part<OptionState>()), Print(part<PrintRequest>()), Handover(part<HandoverState>()) {}

AppState& App() { return instance(); }

void ResetAppState() {
    AppState& app = instance();
    static_cast<StartupValues&>(app) = StartupValues();
    app.User = UserState();
    app.Options = OptionState();
    app.Print = PrintRequest();
    app.Handover = HandoverState();
}

} // namespace brv
