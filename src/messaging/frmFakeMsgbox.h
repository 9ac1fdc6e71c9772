// The timed question of the message cycle: "You have n messages.  Would you like to view them
// now?" with Yes and No. Left alone for a minute it answers No by itself.
#pragma once
#include <QDialog>
#include <array>

class QLabel;
class QPushButton;
class QTimer;

namespace brv {

class frmFakeMsgbox : public QDialog {
    Q_OBJECT
public:
    explicit frmFakeMsgbox(int count, QWidget* parent = nullptr);

    QLabel* imgLogo;
    QLabel* lblLabel;
    std::array<QPushButton*, 2> cmdResponse{};  // 0 "Yes", 1 "No"
    QTimer* tmrTimer;                           // a minute after the load: "No"

    // "Yes" or "No"; empty when the question was closed without an answer (counts as No).
    QString answer() const { return m_answer; }

    void cmdResponse_Click(int index);
    void tmrTimer_Timer();

private:
    QString m_answer;
};

} // namespace brv
