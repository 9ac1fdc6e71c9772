// The messaging reports: the main window's message list and the message sheet
// of the one staff message the messenger presents.
#pragma once
#include "requests/MessagePrints.h"
#include "requests/Report.h"
#include "requests/frmPrintObj.h"

namespace brv::rpt::obj {
inline constexpr Report<MessageListPrint> PrintMessageList{win::frmPrintObj, "PrintMessageList"};
inline constexpr Report<MessagePrint> PrintMessage{win::frmPrintObj, "PrintMessage"};
} // namespace brv::rpt::obj
