// What every page of the main window's tab control has: the window it belongs to, its own
// preparation each time its tab is chosen, and its controls that depend on who is logged on.
// Each page is its own class with its controls, handlers and grids.
#pragma once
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
class frmSearch;

class MainTabPage : public QWidget {
    Q_OBJECT
public:
    MainTabPage(frmSearch& form, const QString& objectName, const QString& caption);

    // The tab's caption as designed ("Contacts" ...).
    QString designCaption() const { return m_caption; }
    // Runs each time the page's tab becomes the selected one.
    virtual void Prepare() {}
    // Sets the controls that depend on who is logged on, for the user now in App().User
    // (nobody included); called after every logon and log-off.
    virtual void ApplyUser() {}
    // Shows or hides the controls whose windows are registered (or not) with the launcher.
    virtual void ApplyOffered() {}

protected:
    frmSearch& form;

    // Controls named as the window names them.
    QPushButton* button(const QString& name, const QString& caption, int iconId = 0);
    QLabel* label(const QString& name, const QString& caption);
    QLineEdit* lineEdit(const QString& name);
    QComboBox* comboBox(const QString& name);
    QCheckBox* checkBox(const QString& name, const QString& caption);
    QRadioButton* option(const QString& name, const QString& caption);
    QDateEdit* datePicker(const QString& name);
    FlexGrid* grid(const QString& name);
    QGroupBox* frame(const QString& name, const QString& caption);
    // A list's "Select by" options inside their frame, "optAccess(n)" by their index, laid out
    // in rows of perRow.
    std::map<int, QRadioButton*> selectByOptions(QGroupBox* frame,
                                                 std::initializer_list<std::pair<int, const char*>> options,
                                                 int perRow);

private:
    QString m_caption;
};

} // namespace brv
