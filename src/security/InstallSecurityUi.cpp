#include "security/InstallSecurityUi.h"

#include "app/modWhereDB.h"
#include "security/modCryption.h"

namespace brv {

void InstallSecurity() { SetPassPhraseDecipher(DecipherPassPhrase); }

} // namespace brv
