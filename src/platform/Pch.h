// The precompiled header of the libraries without widgets (BREVANE_PCH): the Qt and standard
// headers that nearly every file reads, and no more. Only system headers belong here, so that
// a change of the program's own headers never rebuilds it; no file includes it by name. Every
// file of those libraries loads it whole, so a header joins only when most files read it
// (a larger one was measured slower: docs/ARCHITECTURE.md, "Building").
#pragma once

#include <QDateTime>
#include <QHash>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <vector>
