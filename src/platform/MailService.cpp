/*
 * Keeps one process-wide composer and passes messages to it; with none installed, or an empty one
 * set, mailing shows nothing and returns false.
 */
#include "platform/MailService.h"
#include "platform/ProcessWide.h"

namespace brv {

namespace {
MailComposer& composer() {
    static ProcessWide<MailComposer> installed;
    return *installed;
}
} // namespace

void SetMailComposer(MailComposer c) { composer() = std::move(c); }

bool ComposeMail(const MailMessage& message, QWidget* owner) {
    const MailComposer& c = composer();
    return c ? c(message, owner) : false;
}

bool MailAvailable() { return bool(composer()); }

} // namespace brv
