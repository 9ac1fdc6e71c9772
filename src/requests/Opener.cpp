#include "requests/Opener.h"

#include "app/AppState.h"
#include "app/HandoverState.h"

namespace brv {

Opener FlaggedOpener() { return Opener(App().Handover.FlaggedOpener); }

void SetFlaggedOpener(Opener opener) { App().Handover.FlaggedOpener = int(opener); }

FlaggedOpenerScope::FlaggedOpenerScope(Opener opener) : m_kept(FlaggedOpener()) { SetFlaggedOpener(opener); }

FlaggedOpenerScope::~FlaggedOpenerScope() { SetFlaggedOpener(m_kept); }

} // namespace brv
