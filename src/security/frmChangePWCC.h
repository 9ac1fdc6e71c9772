// The change of the current user's card-view password, the second password that showing a
// stored card takes. A user whose card-view password is still the logon name (new, or reset)
// sets one without typing the current one; anyone else types the current one first. The
// result is Accepted exactly when the password was changed.
#pragma once
#include <QDialog>
#include <array>

class QLabel;
class QLineEdit;
class QPushButton;

namespace brv {

class PasswordForm;

class frmChangePWCC : public QDialog {
    Q_OBJECT
public:
    explicit frmChangePWCC(QWidget* parent = nullptr);

    // The heading's captions (0, 3) and the form's controls (PasswordForm).
    std::array<QLabel*, 5> lblCaption{};
    QLineEdit* txtPassword;
    QLineEdit* txtNewPassword;
    QLineEdit* txtVerify;
    QLabel* imgLogo;
    QPushButton* cmdOK;
    QPushButton* cmdCancel;

    void Form_Activate();
    void cmdOK_Click();
    void cmdCancel_Click();
    void Form_QueryUnload();

    // Whether the card-view password on file is still the logon name.
    bool cardPasswordIsLogonName() const { return m_isLogonName; }

    void reject() override { cmdCancel_Click(); }

protected:
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void refuse(const QString& text, QLineEdit* focus, bool emptyVerify = false);
    bool m_isLogonName = false;
    PasswordForm* m_form;
};

} // namespace brv
