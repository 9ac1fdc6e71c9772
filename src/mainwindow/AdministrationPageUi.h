// The Administration tab: the page buttons beside the inner tab control of the maintenance
// pages; the whiteboard editor, its usage page with the reminders, and the message manager.
#pragma once
#include "mainwindow/MainTabPageUi.h"

#include <array>

class QTabWidget;
class QTextEdit;

namespace brv {

struct MessageListRow;

class AdministrationPage : public MainTabPage {
    Q_OBJECT
public:
    explicit AdministrationPage(frmSearch& form);

    std::array<QPushButton*, 8> cmdSelect{};
    QTabWidget* tabControlAdmin;
    std::array<QWidget*, 8> adminPages{};

    // The whiteboard editor.
    FlexGrid* grdNews;
    QTextEdit* txtNewsNote;
    QCheckBox* chkUseBoldFont;
    QGroupBox* Frame3;
    std::array<QRadioButton*, 8> rbColor{};
    QPushButton* cmdSaveNews;
    QLabel* lblWBLineNumber;
    QString NewsColor = QStringLiteral("0");  // what the next save stores
    bool NewsBold = false;
    int NewsLine = 0;                           // the line opened for editing

    // Its usage page.
    FlexGrid* grdWBViewer;
    QLabel* lblCaption47;
    QPushButton* lblWhiteBoardSort;
    QPushButton* cmdSendWBMsg;

    // The message manager.
    FlexGrid* grdMessages;
    QGroupBox* fraFrame0;
    QGroupBox* fraFrame1;
    QGroupBox* fraFrame2;
    std::array<QRadioButton*, 4> optGetMessage{};
    std::array<QRadioButton*, 2> optWhich{};
    std::array<QRadioButton*, 4> optDeleteMessage{};
    QComboBox* cboMsgNames;
    QDateEdit* datepickSearchMessages;
    QPushButton* pbSearch4;
    QPushButton* lblMessageSort;
    QTextEdit* txtMsgMgrText;
    QLabel* lblCaption46;    // "Message Sent from:"
    QLabel* lblSentFrom;
    QLabel* lblTimerID;
    std::array<QPushButton*, 3> pbMsgButton{};

    // An administration page has been chosen and given the focus by the tab's preparation;
    // cleared at every log-off, so that the next user's rights choose again.
    bool AdminPageShown = false;

    // Chooses administration page i (0 to 7) after the right check (none for administrators
    // and restricted users, nor while the log-off resets the tab); the chosen button is bold.
    void cmdSelect_Click(int index);
    int shownPage() const;
    // The whiteboard or the message center, by the option.
    void ApplyWhiteboardOption();

    void grdNews_DblClick(int row);
    void rbColor_Click(int index);
    void cmdSaveNews_Click();
    void lblWhiteBoardSort_Click();
    void cmdSendWBMsg_Click();

    void SearchMessages();
    void optWhich_Click(int index);
    void optGetMessage_Click(int index);
    void optDeleteMessage_Click(int index);
    void grdMessages_DblClick(int row);
    void lblMessageSort_Click();
    void pbMsgButton0_Click();
    void ResendOrDeleteMessage();
    void DeleteMessagesByOption();

private:
    void fillMessages(const std::vector<MessageListRow>& rows);
    void clearMessages();
    void fillNews();
    void fillViewLog();
    bool readKind() const;
    bool hasSearchDate() const;
};

} // namespace brv
