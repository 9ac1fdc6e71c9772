// The form the two password dialogs share (the logon password's frmChangePW and the card-view
// password's frmChangePWCC): the boxes of the current, the new and the verified password, the
// logon name where the dialog shows it, and the OK and Cancel buttons below them. The dialog
// puts its own heading above the form and keeps its own rules.
#pragma once
#include <QString>
#include <QWidget>

class QLabel;
class QLineEdit;
class QPushButton;

namespace brv {

// What both dialogs say when they refuse to close, and when the two new passwords differ.
extern const QString kPasswordCloseRefused;
extern const QString kPasswordsDiffer;

class PasswordForm : public QWidget {
    Q_OBJECT
public:
    struct Shape {
        bool logonName;            // a "Your Logon Name:" row first (lblCaption(0), txtLogonName)
        int currentCaptionIndex;   // the lblCaption index of the current password's caption
        QString currentCaption;    // "Your Old Password:", "Your Current Password:"
    };
    PasswordForm(QWidget* parent, const Shape& shape);

    QLabel* logonNameCaption = nullptr; // null without the logon-name row
    QLabel* currentCaption;
    QLabel* newCaption;                 // lblCaption(1)
    QLabel* verifyCaption;              // lblCaption(2)
    QLineEdit* txtLogonName = nullptr;  // null without the logon-name row
    QLineEdit* txtPassword;
    QLineEdit* txtNewPassword;
    QLineEdit* txtVerify;
    QPushButton* cmdOK;
    QPushButton* cmdCancel;
};

} // namespace brv
