// The About box: program version and database level, the function-key hints, the desktop
// shortcut and three switches that last until the program ends (hold timed messages,
// print without preview, use the alternate letterhead logo).
#pragma once
#include <QDialog>
#include <QString>
#include <array>

class QBoxLayout;
class QCheckBox;
class QLabel;
class QPushButton;

namespace brv {

struct ProgramVersion {
    int major = 0, minor = 0, revision = 0;
};
// The running program's version: the application's version text "major.minor.revision"
// when it is set, else the version this program was built as.
ProgramVersion CurrentProgramVersion();
// The build tag shown right of the version lines.
QString BuildTag();

// Creates a desktop shortcut (a desktop entry in the user's desktop folder) that starts
// the program file; false when it could not be written.
bool CreateDesktopShortcut(const QString& title, const QString& programFile);

// Adds a version line to a window's layout: the caption, then the build-tag label (returned,
// named "lblPre") a little to its right.
QLabel* AddVersionLine(QBoxLayout* layout, QLabel* caption, QWidget* owner);

// Shows the About box modally (the logo of many windows opens it).
void ShowAboutBox(QWidget* parent = nullptr);
// Makes a click on a window's logo open the About box.
void OpenAboutOnClick(QWidget* logo);

class frmAbout : public QDialog {
    Q_OBJECT
public:
    explicit frmAbout(QWidget* parent = nullptr);

    QLabel* lblTitle;
    std::array<QLabel*, 26> lblCaption{}; // 5 version line, 25 database level; the others unused
    QLabel* lblPre;
    QPushButton* cmdShortcut;
    QCheckBox* chkStopMessenger;
    QCheckBox* chkStopPrintPreview;
    QCheckBox* chkUseAltLogo;
    QPushButton* cmdClose;

    void Form_Load();
    void chkStopMessenger_Click();
    void chkStopPrintPreview_Click();
    void chkUseAltLogo_Click();
    void cmdShortcut_Click();
    void cmdClose_Click();
};

} // namespace brv
