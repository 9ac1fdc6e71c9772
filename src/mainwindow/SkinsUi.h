// The desk's looks. The four skins are built-in Qt looks, each the Fusion style with a
// palette and a style sheet of its own; "NONE" is the desktop's own style. A look applies
// to the whole program, dialogs included. No skin file is read.
#pragma once
#include <QString>

namespace brv {

// Applies the look of a skin name; "NONE" gives the desktop's style, any other name the
// plain Fusion look. Returns the look's style name.
QString ApplySkinLook(const QString& skin);
// The style sheet of a skin (empty for "NONE" and unknown names).
QString SkinStyleSheet(const QString& skin);

} // namespace brv
