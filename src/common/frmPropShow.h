// Report heading and installation data (F8): the three heading lines of the printed
// reports, the installation's folder, the connection (never its password), the database
// level and the program version.
#pragma once
#include <QDialog>
#include <array>

class QLabel;
class QLineEdit;
class QPushButton;

namespace brv {

// The connection string as this window shows it: cut before a "uid" key (any case) with
// the separator in front of it, and with any password blanked.
QString ConnectStringForDisplay(const QString& connectionString);

class frmPropShow : public QDialog {
    Q_OBJECT
public:
    explicit frmPropShow(QWidget* parent = nullptr);

    std::array<QLineEdit*, 3> txtData{};
    std::array<QLabel*, 5> lblCaption{};
    QLineEdit* txtPath;
    QLabel* lblConnectString;
    QLabel* lblPre;
    QPushButton* cmdExit;

    void Form_Load();
    // Administrators open the folder with the desktop; others nothing.
    void txtPath_Click();
    void cmdExit_Click();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

} // namespace brv
