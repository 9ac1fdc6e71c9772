// "Credit Card Detected": the question a save asks when a box of free text seems to hold a
// payment-card number. Yes removes the number, No keeps it (and the caller records that).
// Only the two buttons end the window: its close box and Esc are refused.
#pragma once
#include <QDialog>
#include <array>

class QLabel;
class QPushButton;
class QTextEdit;

namespace brv {

// Asks about one box: its name (shown in capitals), the title of the form being saved (in
// capitals) and the box's text. vb::vbYes when the number is to be removed, vb::vbNo when it
// is to be kept; 0 when nobody answered (the idle log-off ended the question, or nobody was
// there to ask): then the number is neither kept nor reported as kept by anyone.
int AskCCQuery(const QString& boxName, const QString& formTitle, const QString& text, QWidget* owner = nullptr);

class frmCCQuery : public QDialog {
    Q_OBJECT
public:
    explicit frmCCQuery(QWidget* parent = nullptr);

    std::array<QLabel*, 7> lblCaption{}; // 3 the box, 5 the form; the others fixed texts
    QTextEdit* rtfText;
    std::array<QPushButton*, 2> cmdResponse{}; // 0 "Yes", 1 "No"

    // Sets the question: the box's name, the form title and the text.
    void setQuestion(const QString& boxName, const QString& formTitle, const QString& text);
    // Ends the window with vb::vbYes (index 0) or vb::vbNo (index 1).
    void cmdResponse_Click(int index);

    // Esc does not end the question.
    void reject() override {}

protected:
    void closeEvent(QCloseEvent* event) override;
};

} // namespace brv
