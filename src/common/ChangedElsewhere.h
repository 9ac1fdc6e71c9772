// The refusal of a save over another workstation's newer save of the same record or
// definition, worded as the entry window words it: the typed changes stay on the screen, and
// the user may reload what is stored now.
#pragma once
#include <QString>

namespace brv {

// Says that `what` ("entry", "report definition", ...) was changed at another workstation
// since it was opened and asks whether to reload it; true for Yes.
bool AskReloadChangedElsewhere(const QString& what);

} // namespace brv
