// Asks for one line of text. The opener sets the prompt (lblMessage), the caption and, for
// a password, txtText's echo mode; afterwards answer() holds the trimmed text, or an empty text
// when the user cancelled.
#pragma once
#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;

namespace brv {

class frmInputBox : public QDialog {
    Q_OBJECT
public:
    explicit frmInputBox(QWidget* parent = nullptr);

    QLabel* lblMessage;
    QLineEdit* txtText;
    QPushButton* cmdOK;
    QPushButton* cmdCancel;

    void cmdOK_Click();
    void cmdCancel_Click();
    // Enter in the text box acts as OK; no other key is bound.
    void txtText_KeyPress(int& keyAscii);
    // Cancel, Esc and the close box answer an empty text.
    void reject() override;
    const QString& answer() const { return m_answer; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QString m_answer;
};

} // namespace brv
