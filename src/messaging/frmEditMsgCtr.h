// The message-center editor: lists the rows of one page set (the shared page or the user's
// personal pages), deletes the rows picked, and writes the set back; it never overwrites rows
// another desk added after it listed them, nor a set it could not list whole.
#pragma once
#include "messaging/MessageCenterPages.h"

#include <QDialog>

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace brv {

class FlexGrid;

class frmEditMsgCtr : public QDialog {
    Q_OBJECT
public:
    // The first page of the set to edit: the shared page, or any other path for the user's own.
    explicit frmEditMsgCtr(const QString& messageCenterFile, QWidget* parent = nullptr);

    FlexGrid* grdMessage;
    QLineEdit* txtMessage;
    QPushButton* cmdDelete;
    QPushButton* cmdSave;
    QPushButton* cmdClose;
    QListWidget* List1;
    bool changed = false;

    void SetGridHeaders();
    // Lists the set; false when its first page has no rows (the editor then does not open).
    bool GetMessageFile();
    // Writes the set back; false when it was not written (the user was told why).
    bool SaveMessageFile();
    void grdMessage_DblClick(int row);
    void cmdDelete_Click();
    void cmdSave_Click();
    void cmdClose_Click();
    QString firstPage() const { return m_first; }

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    QString m_first;
    PageListing m_listing;
    bool m_closing = false;
};

} // namespace brv
