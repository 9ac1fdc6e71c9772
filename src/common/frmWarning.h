// The idle warning that the main window's timer shows a minute before it logs an idle user
// off: a count from 60 down to 0, one a second; OK keeps the user at work (stamps
// App().LastActivityTime), a count that runs out closes the window and leaves the stamp alone.
#pragma once
#include <QDialog>

class QLabel;
class QPushButton;
class QTimer;

namespace brv {

class frmWarning : public QDialog {
    Q_OBJECT
public:
    explicit frmWarning(QWidget* parent = nullptr);

    QWidget* picFrame;
    QLabel* lblTimer;
    QPushButton* cmdResponse;
    QTimer* tmrTimer;

    void Form_Load();
    // One tick of the count (every 1000 ms).
    void tmrTimer_Timer();
    void cmdResponse_Click();
    // True once the window has closed itself (OK or a count run out).
    bool unloaded() const { return m_unloaded; }
    // Esc does not close the warning: only OK or the count does.
    void reject() override {}

private:
    void unload(int result);
    bool m_unloaded = false;
};

} // namespace brv
