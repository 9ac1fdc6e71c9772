// Shows a prepared text (the opener's) so that the user can copy it, as it stands or
// as edited, to the clipboard.
#pragma once
#include <QDialog>

class QPlainTextEdit;
class QPushButton;

namespace brv {

class frmShowRecord : public QDialog {
    Q_OBJECT
public:
    explicit frmShowRecord(QWidget* parent = nullptr, const QString& text = {});

    QPlainTextEdit* txtRecord;
    QPushButton* cmdCopy;
    QPushButton* cmdClose;

    void Form_Load();
    void cmdCopy_Click();
    void cmdClose_Click();
    // The text the opener gave, as given.
    const QString& shownText() const { return m_text; }

private:
    QString m_text;
};

} // namespace brv
