// The test programs' precompiled header (BREVANE_PCH): the windows' one and the test
// framework. System headers only; no file includes it by name.
#pragma once
#include "../../src/platform/PchWidgets.h"

#include <gtest/gtest.h>
