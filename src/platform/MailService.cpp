#include "platform/MailService.h"

namespace brv {

namespace {
MailComposer& composer() {
    static MailComposer c;
    return c;
}
} // namespace

void SetMailComposer(MailComposer c) { composer() = std::move(c); }

bool ComposeMail(const MailMessage& message, QWidget* owner) {
    const MailComposer c = composer(); // a copy: the dialog may install another one
    return c ? c(message, owner) : false;
}

bool MailAvailable() { return bool(composer()); }

} // namespace brv
