/*
 * Makes the labels, password boxes and logo that the security windows share. Each widget is a
 * child of the parent passed in, which deletes it, and placing it is left to the window.
 */
#include "security/SecurityUi.h"

#include "common/DeskPictures.h"
#include "common/frmAbout.h"
#include "common/modCommonKeys.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace brv {

QLabel* NewCaption(QWidget* parent, int index, const QString& text) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(QStringLiteral("lblCaption(%1)").arg(index));
    return label;
}

QLineEdit* NewPasswordBox(QWidget* parent, const char* name) {
    auto* box = new QLineEdit(parent);
    box->setObjectName(QString::fromLatin1(name));
    box->setEchoMode(QLineEdit::Password);
    // The property takes a character code; 42 is the asterisk.
    box->setStyleSheet(QStringLiteral("lineedit-password-character: 42"));
    SelectAllOnFocus(box);
    return box;
}

QLabel* NewAboutLogo(QWidget* parent, const char* name) {
    auto* logo = new QLabel(parent);
    logo->setObjectName(QString::fromLatin1(name));
    logo->setPixmap(DeskIcon(Picture::About).pixmap(48, 48));
    logo->setToolTip(QStringLiteral("About Brevane"));
    logo->setAlignment(Qt::AlignTop | Qt::AlignHCenter);
    OpenAboutOnClick(logo);
    return logo;
}

void DefaultOnChange(QLineEdit* box, QPushButton* button) {
    // With the button as context, Qt drops the connection when the box or the button is destroyed,
    // so the captured pointer is not used afterwards.
    QObject::connect(box, &QLineEdit::textChanged, button, [button] { button->setDefault(true); });
}

} // namespace brv
