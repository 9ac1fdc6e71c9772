// The precompiled header of the window libraries and the programs (BREVANE_PCH): the data
// one and what most windows and tests read beyond it. System headers only; no file includes
// it by name.
#pragma once
#include "Pch.h"

#include <QColor>
#include <QDialog>
#include <QImage>
#include <QObject>
#include <QPointer>
