/*
 * Creates the widgets of the shared password form and lays them out, without connecting a button
 * or checking any text. The Shape decides whether there is a logon-name row and how the current
 * password is captioned. Captions, boxes and buttons are made first and only then placed, so the
 * layouts can take them by pointer.
 */
#include "security/PasswordFormUi.h"

#include "common/modCommonKeys.h"
#include "security/SecurityUi.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace brv {

// Being const, these texts would be local to this file without the header's extern declarations.
const QString kPasswordCloseRefused =
    QStringLiteral("Please enter your new password, confirm it and press OK.  Thank you");
const QString kPasswordsDiffer = QStringLiteral("Your New Password does not match the password\n"
                                                "keyed in the Verify Password field.\n"
                                                "\n"
                                                "Please key your Passwords again and press\n"
                                                "OK.");

PasswordForm::PasswordForm(QWidget* parent, const Shape& shape) : QWidget(parent) {
    if (shape.logonName) logonNameCaption = NewCaption(this, 0, QStringLiteral("Your Logon Name:"));
    newCaption = NewCaption(this, 1, QStringLiteral("Your New Password:"));
    verifyCaption = NewCaption(this, 2, QStringLiteral("Verify New Password:"));
    currentCaption = NewCaption(this, shape.currentCaptionIndex, shape.currentCaption);
    // Qt's default tab order follows creation, so the boxes are made in the order of their rows,
    // with the buttons last. Without this row both logon-name pointers stay null, and users of the
    // form must allow for that.
    if (shape.logonName) {
        txtLogonName = new QLineEdit(this);
        txtLogonName->setObjectName("txtLogonName");
        SelectAllOnFocus(txtLogonName);
    }
    txtPassword = NewPasswordBox(this, "txtPassword");
    txtNewPassword = NewPasswordBox(this, "txtNewPassword");
    txtVerify = NewPasswordBox(this, "txtVerify");

    cmdOK = new QPushButton(QStringLiteral("&OK"), this);
    cmdOK->setObjectName("cmdOK");
    cmdOK->setDefault(true);
    cmdCancel = new QPushButton(QStringLiteral("&Cancel"), this);
    cmdCancel->setObjectName("cmdCancel");
    // Without autoDefault, Cancel does not become the dialog's default button when it gets the
    // focus, so Enter stays with OK.
    cmdCancel->setAutoDefault(false);

    auto* fields = new QFormLayout;
    if (shape.logonName) fields->addRow(logonNameCaption, txtLogonName);
    fields->addRow(currentCaption, txtPassword);
    fields->addRow(newCaption, txtNewPassword);
    fields->addRow(verifyCaption, txtVerify);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cmdOK);
    buttons->addWidget(cmdCancel);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addLayout(fields);
    // Spare height goes between the fields and the buttons.
    layout->addStretch();
    layout->addLayout(buttons);
}

} // namespace brv

// Qt's meta-object code of this file's classes, compiled with it.
#include "moc_PasswordFormUi.cpp"
