// The mail area at program start: the mail dialog becomes the desk's mail composer, and
// the mail and account windows are registered.
#pragma once

namespace brv {

void InstallMail();

} // namespace brv
