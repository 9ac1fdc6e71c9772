// The disposed item window: one item that left the desk's custody, with its owner and the
// return data; only the return notes can be changed and saved, and a user with the right
// opens the card view of the stored card.
#pragma once
#include "requests/frmLostDisposed.h"

#include <QDialog>
#include <array>

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QToolButton;

namespace brv {

class frmLostDisposed : public QDialog {
    Q_OBJECT
public:
    explicit frmLostDisposed(const frmLostDisposedRequest& request, QWidget* parent = nullptr);

    void cmdSave_Click();
    void cmdDecrypt_Click();

    std::array<QLineEdit*, 26> txtDisposed{}; // the notes, field 24, are txtNotes
    QPlainTextEdit* txtNotes;
    QLabel* lblItemID;
    QLabel* lblItemIdCap;
    QLabel* lblTagCap;
    QLabel* lblEntered;
    QLabel* imgArtWork;
    QLabel* lblNoPhoto;
    QPushButton* cmdSave;
    QPushButton* cmdDecrypt;
    QToolButton* imgLogo;
    QPushButton* cmdExit;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QString m_photoName;
    qint32 m_itemId = 0;
    QString m_encCC;
};

} // namespace brv
