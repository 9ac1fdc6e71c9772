/*
 * Shows a prompt with one text box and keeps the trimmed text as the answer. OK and Enter both go
 * through cmdOK_Click, which stores the text before accept(); cancelling goes through reject(),
 * which empties the answer first.
 */
#include "common/frmInputBox.h"

#include "app/TextRules.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace brv {

frmInputBox::frmInputBox(QWidget* parent) : QDialog(parent) {
    setObjectName("frmInputBox");
    setWindowTitle("Input Box");
    auto* layout = new QVBoxLayout(this);
    lblMessage = new QLabel(this);
    lblMessage->setObjectName("lblMessage");
    lblMessage->setWordWrap(true);
    txtText = new QLineEdit(this);
    txtText->setObjectName("txtText");
    txtText->installEventFilter(this);
    cmdOK = new QPushButton("OK", this);
    cmdOK->setObjectName("cmdOK");
    // Neither button may become the default by itself; Enter in the text box is handled by the
    // event filter instead.
    cmdOK->setAutoDefault(false);
    cmdCancel = new QPushButton("Cancel", this);
    cmdCancel->setObjectName("cmdCancel");
    cmdCancel->setAutoDefault(false);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cmdOK);
    buttons->addWidget(cmdCancel);
    layout->addWidget(lblMessage);
    layout->addWidget(txtText);
    layout->addStretch(); // spare room between the box and the buttons
    layout->addLayout(buttons);
    connect(cmdOK, &QPushButton::clicked, this, [this] { cmdOK_Click(); });
    connect(cmdCancel, &QPushButton::clicked, this, [this] { cmdCancel_Click(); });
    resize(360, 130);
}

void frmInputBox::cmdOK_Click() {
    m_answer = TrimBlanks(txtText->text());
    accept();
}

void frmInputBox::cmdCancel_Click() { reject(); }

void frmInputBox::reject() {
    // Cleared here so that a dialog shown again after an OK does not give the earlier answer when
    // cancelled.
    m_answer.clear();
    QDialog::reject();
}

void frmInputBox::txtText_KeyPress(int& keyAscii) {
    if (keyAscii == 13) cmdOK_Click();
}

bool frmInputBox::eventFilter(QObject* watched, QEvent* event) {
    if (watched == txtText && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
            int keyAscii = 13;
            txtText_KeyPress(keyAscii);
            // Both Enter keys stop here, so neither the box nor the dialog acts on them a second
            // time.
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

} // namespace brv

// Qt's meta-object code of this file's classes, compiled with it.
#include "moc_frmInputBox.cpp"
