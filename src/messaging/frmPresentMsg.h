// The messenger: shows one due message, plain or about a logbook entry, and will not close
// until the user settles it: remind again at a chosen time, read and acknowledged, or (for a
// message to several addressees) tell all others it is done. Around these it offers a reply
// or forward, a printout, the entry behind the message, and deferring the remaining messages
// of the run. The presenter fills it from a message value and reads its disposition after.
#pragma once
#include "messaging/MessageQueue.h"
#include "requests/MessagePrints.h"

#include <QDialog>
#include <array>

class QCheckBox;
class QComboBox;
class QFormLayout;
class QFrame;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QStackedWidget;
class QToolButton;

namespace brv {

class frmPresentMsg : public QDialog {
    Q_OBJECT
public:
    // TakenOver: the message's claim went to another workstation before a disposition could
    // act; nothing was changed and the messenger closed.
    enum class Disposition { None, RemindAgain, Read, TellAllOthers, TakenOver };

    explicit frmPresentMsg(QWidget* parent = nullptr);

    // A plain message; red: the addressee, sender and times in red (urgent).
    void FillPlain(const StoredMessage& message, bool red);
    // A message about a logbook entry, with the entry.
    void FillLogbook(const StoredMessage& message, const LinkedEntry& entry);

    Disposition disposition() const { return m_disposition; }
    // The defer box was ticked: the run stops after this message.
    bool deferred() const { return m_deferred; }
    // The message as shown, for the dispositions.
    ShownMessage shownMessage() const;
    // The message as its sheet prints it: the texts as shown.
    MessagePrint shownForPrint() const;

    // Header
    QLabel* imgLogo;
    QLabel* imgPrint;
    QLabel* imgLogbook;
    QLabel* imgMyMessages;
    QLabel* lblTarget;
    QLabel* lblDateTime;
    QLabel* lblSender;
    QLabel* lblCrtDateTime;
    QLabel* lblTimerID;
    QLabel* lblLogID;
    // A plain message
    QFrame* picFrame;
    QPlainTextEdit* txtNote;
    // A message about an entry
    QFrame* picEntry;
    QLineEdit* txtName;
    QLineEdit* txtType;
    QLineEdit* txtRefDate;
    QLineEdit* txtArrivalDate;
    QLineEdit* txtRoomNumber;
    QPlainTextEdit* txtDescription;
    QCheckBox* chkComplete;
    // Dispositions, covered by picHide while the reply panel is open
    QStackedWidget* picLower;
    QWidget* picHide;
    QPushButton* cmdPostCompletion;
    QPushButton* cmdReply;
    QFrame* picReminder;
    QLineEdit* txtSelect0;
    QToolButton* picDropDown0;
    std::array<QComboBox*, 3> cboTime{};  // hour, ten minutes, AM/PM
    QLabel* lblTime;
    QPushButton* cmdRemind;
    QPushButton* cmdRead;
    QCheckBox* chkStopMessenger;
    // Reply panel
    QFrame* picReply;
    QPlainTextEdit* txtMessageText;
    QPushButton* cmdSendReply;
    QPushButton* cmdForward;
    QComboBox* cboConcierges;
    QPushButton* cmdCancel;

    // Handlers
    void Form_Activate();
    void SetTimeCombos();
    void cboTime_Click();
    void cmdReply_Click();
    void cmdSendReply_Click();
    void cmdForward_Click();
    void cmdCancel_Click();
    void cmdRemind_Click();
    void cmdRead_Click();
    void cmdPostCompletion_Click();
    void chkStopMessenger_Click();
    void imgLogbook_DblClick();
    void imgPrint_DblClick();
    // Copies the plain message on screen to the user's personal message-center page, once.
    void imgMyMessages_DblClick();
    void picDropDown0_Click();
    // Up and Page Up one day later, Down and Page Down one earlier, while the box holds a date.
    bool txtSelect0_KeyDown(int key);
    bool replyPanelOpen() const;

    // The close request: refused with the list of dispositions while none has been chosen.
    bool mayClose();
    // Escape: a close request.
    void reject() override;

protected:
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The steps of the builder, each one group of controls, in the order the window tabs
    // through them; the icons' and the header's steps return their rows for the main panel.
    QHBoxLayout* buildIcons(QWidget* main);
    QFormLayout* buildHeader(QWidget* main);
    void buildTextPanels(QWidget* main);
    void buildDispositions(QWidget* main);
    void buildReplyPanel();
    void fillHeader(const StoredMessage& message);
    void proposeReminder();
    void showReplyPanel(bool open);
    void sendAnswer(bool forward);
    void choose(Disposition disposition);
    // After a disposition: true (the user told, the messenger closing) when its claim was lost.
    bool takenOver(long result);

    StoredMessage m_message;
    bool m_plain = true;
    bool m_copiedToPage = false;  // the message went to the personal page
    Disposition m_disposition = Disposition::None;
    bool m_deferred = false;
    bool m_fillingCombos = false;
    bool m_replyBusy = false;
    bool m_printBusy = false;
};

// The text of the refusal to close without a disposition.
QString DispositionRequiredText();

} // namespace brv
