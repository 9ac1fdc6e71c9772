// A page of the main window's tab control as the areas and the main window build theirs: a
// MainTab (requests/MainTabsUi.h) with the makers of its controls, named as the window names
// them. Each page is its own class with its controls, handlers and grids.
#pragma once
#include "requests/MainTabsUi.h"

#include <QString>
#include <QWidget>
#include <initializer_list>
#include <map>
#include <utility>
#include <vector>

class QAbstractButton;
class QCheckBox;
class QComboBox;
class QDateEdit;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace brv {

class FlexGrid;

class MainTabPage : public MainTab {
    Q_OBJECT
public:
    MainTabPage(MainWindowHost& host, const QString& objectName, const QString& caption);

protected:
    // Controls named as the window names them.
    QPushButton* button(const QString& name, const QString& caption, int iconId = 0);
    QLabel* label(const QString& name, const QString& caption);
    QLineEdit* lineEdit(const QString& name);
    QComboBox* comboBox(const QString& name);
    QCheckBox* checkBox(const QString& name, const QString& caption);
    QRadioButton* option(const QString& name, const QString& caption);
    QDateEdit* datePicker(const QString& name);
    // A grid of the main window, named and registered as other windows reach it.
    FlexGrid* grid(MainWindowGrid which);
    QGroupBox* frame(const QString& name, const QString& caption);
    // A list's "Select by" options inside their frame, "optAccess(n)" by their index, laid out
    // in rows of perRow.
    std::map<int, QRadioButton*> selectByOptions(QGroupBox* frame,
                                                 std::initializer_list<std::pair<int, const char*>> options,
                                                 int perRow);
};

} // namespace brv
