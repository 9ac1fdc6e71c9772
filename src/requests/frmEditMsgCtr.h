// The message-center page editor ("frmEditMsgCtr", the messaging area). The request is the
// path of the page to edit.
#pragma once
#include "requests/Window.h"

#include <QString>

namespace brv::win {
inline constexpr Window<QString> frmEditMsgCtr{"frmEditMsgCtr"};
} // namespace brv::win
