// Shows a prepared text (App().Handover.TransferText) so that the user can copy it, as it stands or
// as edited, to the clipboard.
#pragma once
#include <QDialog>

class QPlainTextEdit;
class QPushButton;

namespace brv {

class frmShowRecord : public QDialog {
    Q_OBJECT
public:
    explicit frmShowRecord(QWidget* parent = nullptr);

    QPlainTextEdit* txtRecord;
    QPushButton* cmdCopy;
    QPushButton* cmdClose;

    void Form_Load();
    void cmdCopy_Click();
    void cmdClose_Click();
};

} // namespace brv
