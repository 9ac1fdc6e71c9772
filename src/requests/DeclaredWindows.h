// Every window a request header declares, with whether its area is built: the list a test
// compares with the launcher's registrations, so that a declared window is registered once
// built and a registered window is declared. A new request header adds its window here.
#pragma once
#include "requests/Window.h"

#include <QString>
#include <vector>

namespace brv {

struct DeclaredWindow {
    QString name;
    Built built = Built::Yes;
};

const std::vector<DeclaredWindow>& DeclaredWindows();

} // namespace brv
