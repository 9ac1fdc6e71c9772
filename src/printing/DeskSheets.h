// Two one-page sheets laid out on a started document from the value their window hands over:
// the message sheet of the messenger (requests/MessagePrints.h) and the rental charge receipt
// of the rental window (requests/RentalPrints.h). The report printer runs them in its frame
// (DeskSheetsUi.h). With card protection on, every value they print has its card numbers
// masked.
#pragma once
#include "requests/MessagePrints.h"
#include "requests/RentalPrints.h"

namespace brv {

class PageModel;

// "The Brevane Messenger": who sent the message to whom and when, then its text (a plain
// message) or the entry it is about and the descriptive text.
void LayOutMessageSheet(PageModel& vp, const MessagePrint& message);
// "Rental Charge Details/Return Receipt", its labels the guest-form texts of the language in
// force; the charge, rate and dates as the rental window holds them.
void LayOutRentalReceipt(PageModel& vp, const RentalReceiptPrint& receipt);

} // namespace brv
