// The security area at program start: the decipher of the enhanced pass phrase and the
// area's windows.
#pragma once

namespace brv {

void InstallSecurity();

} // namespace brv
