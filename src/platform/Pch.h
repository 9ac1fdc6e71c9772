// Precompiled header shared by every area: the Qt headers nearly every file uses.
#pragma once
#include <QtCore>
#include <QtGui>
#include <QtWidgets>
#include <QtSql>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>
