/*
 * Builds the widget that takes a card-view password and, in its larger layout, also a reason and a
 * read-only card number. The constructor makes the boxes and buttons first, ties the boxes to the
 * Decrypt button and only then lays them out. No click is connected here: the window that holds
 * the form reaches its controls through the accessors and uses passwordReady as the gate before a
 * look.
 */
#include "security/CardViewFormUi.h"

#include "app/AppState.h"
#include "app/UserState.h"
#include "platform/UiService.h"
#include "requests/frmChangePWCC.h"
#include "security/CardViews.h"
#include "security/Passwords.h"
#include "common/ColumnLimits.h"
#include "common/modCommonKeys.h"
#include "security/SecurityUi.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace brv {

CardViewForm::CardViewForm(QWidget* parent, const QString& title, Boxes boxes) : QWidget(parent) {
    const bool whole = boxes == Boxes::ReasonPasswordNumber;
    QLabel* heading = NewCaption(this, 0, title);
    QFont bold = heading->font();
    bold.setBold(true);
    bold.setPointSizeF(bold.pointSizeF() * 1.2);
    heading->setFont(bold);
    // Null with PasswordOnly, like the number caption and the reason and number boxes, so each use
    // below tests the layout or the pointer first.
    QLabel* reasonCaption = whole ? NewCaption(this, 39, QStringLiteral("Reason for Viewing CC Number:")) : nullptr;
    QLabel* passwordCaption = NewCaption(this, 40, QStringLiteral("Enter Password:"));
    QLabel* numberCaption = whole ? NewCaption(this, 41, QStringLiteral("Credit Card Number:")) : nullptr;

    if (whole) {
        m_reason = new QLineEdit(this);
        m_reason->setObjectName("txtActualCCN(0)");
        LimitLength(m_reason, 250);
        SelectAllOnFocus(m_reason);
    }
    m_password = NewPasswordBox(this, "txtActualCCN(1)");
    if (whole) {
        m_number = new QLineEdit(this);
        m_number->setObjectName("txtActualCCN(2)");
        m_number->setReadOnly(true);
        SelectAllOnFocus(m_number);
    }

    m_show = new QPushButton(QStringLiteral("Decrypt CC Number"), this);
    m_show->setObjectName("cmdShowCCN");
    m_close = new QPushButton(QStringLiteral("&Close"), this);
    m_close->setObjectName("cmdExit");
    // An auto-default button in a dialog takes the Enter key while it has the focus; Close must
    // not.
    m_close->setAutoDefault(false);
    QLabel* logo = NewAboutLogo(this, "imgAbout");
    // Must come after m_show is made, because each box is tied to it.
    for (QLineEdit* box : {m_reason, m_password, m_number})
        if (box) DefaultOnChange(box, m_show);

    auto* top = new QHBoxLayout;
    top->addWidget(logo);
    top->addWidget(heading, 1);
    auto* fields = new QFormLayout;
    if (whole) fields->addRow(reasonCaption, m_reason);
    fields->addRow(passwordCaption, m_password);
    if (whole) fields->addRow(numberCaption, m_number);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_show);
    buttons->addWidget(m_close);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addLayout(top);
    layout->addLayout(fields);
    layout->addStretch();
    layout->addLayout(buttons);
}

bool CardViewForm::passwordReady() {
    // Only the test trims: three spaces count as no password, yet the box keeps them.
    if (m_password->text().trimmed().isEmpty()) {
        Ui().msgBox(kEnterCardPassword);
        m_password->setFocus();
        return false;
    }
    // Still the card-view password a reset gave: the user chooses one first.
    if (IsLogonNameAsPassword(m_password->text(), App().User)) {
        OpenModal(win::frmChangePWCC, window());
        // The look ends here even if a new password was just chosen; the user has to type it and
        // start again.
        m_password->clear();
        m_password->setFocus();
        return false;
    }
    return true;
}

} // namespace brv

// Qt's meta-object code of this file's classes, compiled with it.
#include "moc_CardViewFormUi.cpp"
