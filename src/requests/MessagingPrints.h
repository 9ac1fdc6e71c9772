// The messaging reports. Their requesters hand no value yet: the main window's message list
// and one staff message from the message window.
#pragma once
#include "requests/Report.h"
#include "requests/frmPrintObj.h"

namespace brv::rpt::obj {
inline constexpr Report<> PrintMessageList{win::frmPrintObj, "PrintMessageList"};
inline constexpr Report<> PrintMessage{win::frmPrintObj, "PrintMessage"};
} // namespace brv::rpt::obj
