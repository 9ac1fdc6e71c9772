// The letterhead printer's layout preview: one sample page with the logo and a column of
// sample text where the print options, as typed, would put them.
#pragma once
#include "requests/ConfigPrints.h"

namespace brv {

class PrintWindowBase;

// The logo of the set in use (the alternate logo's boxes while the alternate logo is chosen)
// at its typed place and scale, and the sample text inside the typed confirmation form
// margins; always shown as a preview, never printed directly.
void PrintPreview(PrintWindowBase& window, const LogoPreviewPrint& layout);

} // namespace brv
