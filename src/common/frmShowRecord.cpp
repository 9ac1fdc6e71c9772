/*
 * Puts a given text in an editable box and can copy it to the clipboard. The constructor stores
 * the text and Form_Load places it in the box, so later edits change the box but not m_text.
 * Copying ends with accept and closing with reject, which tells the caller which was chosen.
 */
#include "common/frmShowRecord.h"

#include "common/TextBoxes.h"
#include "platform/UiService.h"

#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace brv {

frmShowRecord::frmShowRecord(QWidget* parent, const QString& text) : QDialog(parent), m_text(text) {
    setObjectName("frmShowRecord");
    setWindowTitle("  Data Transfer Display");
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(6, 6, 6, 6); // the text keeps 90 twips free around it
    txtRecord = new PlainTextBox(this);
    txtRecord->setObjectName("txtRecord");
    cmdCopy = new QPushButton("Copy and Close", this);
    cmdCopy->setObjectName("cmdCopy");
    cmdClose = new QPushButton("Close", this);
    cmdClose->setObjectName("cmdClose");
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cmdCopy);
    buttons->addWidget(cmdClose);
    layout->addWidget(txtRecord, 1);
    layout->addLayout(buttons);
    connect(cmdCopy, &QPushButton::clicked, this, [this] { cmdCopy_Click(); });
    connect(cmdClose, &QPushButton::clicked, this, [this] { cmdClose_Click(); });
    resize(520, 420);
    Form_Load();
}

void frmShowRecord::Form_Load() { txtRecord->setPlainText(m_text); }

void frmShowRecord::cmdCopy_Click() {
    // The clipboard is emptied and pending events are run before the new text is set. The text is
    // read from the box, so the user's edits are included.
    Ui().setClipboardText(QString());
    Ui().doEvents();
    Ui().setClipboardText(txtRecord->toPlainText());
    accept();
}

void frmShowRecord::cmdClose_Click() { reject(); }

} // namespace brv

// Qt's meta-object code of this file's classes, compiled with it.
#include "moc_frmShowRecord.cpp"
