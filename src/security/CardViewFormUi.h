// The form the two card-view windows share: the logo and the title, the password box with
// the reason and the number boxes where the window asks for them, and the Decrypt and Close
// buttons. It also holds the password steps both windows take before anything is deciphered.
#pragma once
#include <QString>
#include <QWidget>

class QLabel;
class QLineEdit;
class QPushButton;

namespace brv {

class CardViewForm : public QWidget {
    Q_OBJECT
public:
    // A card of a record asks for the reason and shows the number; a profile's cards only
    // take the password (the opener gave the reason).
    enum class Boxes { ReasonPasswordNumber, PasswordOnly };
    CardViewForm(QWidget* parent, const QString& title, Boxes boxes);

    QLineEdit* reason() const { return m_reason; }     // txtActualCCN(0); null when PasswordOnly
    QLineEdit* password() const { return m_password; } // txtActualCCN(1)
    QLineEdit* number() const { return m_number; }     // txtActualCCN(2); null when PasswordOnly
    QPushButton* showButton() const { return m_show; } // cmdShowCCN
    QPushButton* closeButton() const { return m_close; }

    // The password steps before a look: a password is typed, and it is no longer the one a
    // reset gave (else the user chooses one first). False, with the box in focus, when the
    // look cannot go on.
    bool passwordReady();

private:
    QLineEdit* m_reason = nullptr;
    QLineEdit* m_password = nullptr;
    QLineEdit* m_number = nullptr;
    QPushButton* m_show = nullptr;
    QPushButton* m_close = nullptr;
};

} // namespace brv
