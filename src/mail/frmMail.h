// The desk's mail dialog: a message filled by the window that asked (recipient, subject,
// text, attached files), which the user edits and then sends through the mail account or
// cancels. A placeholder or empty recipient is refused; a message the server did not take
// leaves the dialog open with the reason shown. The result is Accepted exactly when the
// message was sent.
#pragma once
#include "platform/MailService.h"

#include <QDialog>

class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QPushButton;

namespace brv {

class frmMail : public QDialog {
    Q_OBJECT
public:
    frmMail(QWidget* parent, const MailMessage& message);

    QLabel* lblTo;
    QLineEdit* txtTo;
    QLabel* lblSubject;
    QLineEdit* txtSubject;
    QLabel* lblAttachments;
    QListWidget* lstAttachments;
    QPlainTextEdit* txtBody;
    QLabel* lblStatus;
    QPushButton* cmdSend;
    QPushButton* cmdAccount;
    QPushButton* cmdCancel;

    void cmdSend_Click();
    void cmdAccount_Click();
    void cmdCancel_Click();

    // The message as the controls hold it now.
    MailMessage message() const;
    bool sending() const { return m_sending; }

    void reject() override;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void setSending(bool sending);
    QStringList m_attachments;
    bool m_sending = false;
};

} // namespace brv
