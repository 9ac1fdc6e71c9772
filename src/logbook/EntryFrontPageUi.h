// The logbook entry window's front page: the guest's boxes, the dates with their calendars,
// the time, group and notification, the status boxes with their rules (Cancel also tells the
// limousine dispatch), the texts, and the "changed" mark the edits set. The controls stay the
// window's (built by its front page, frmLogbookFrontPage.cpp); this part handles them.
#pragma once
#include <QChar>
#include <QString>
#include <array>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;
class QWidget;

namespace brv {

class EntryBookingLinks;
class EntryStatusMessages;
class EntryWindowHost;
class NoteBox;
struct EntryWindowState;

class EntryFrontPage {
public:
    struct Controls {
        QLineEdit *txtLastName = nullptr, *txtFirstName = nullptr, *txtRoomNumber = nullptr, *txtGuestID = nullptr,
                  *txtReferTime = nullptr;
        std::array<QLineEdit*, 3> txtSelect{};
        std::array<QToolButton*, 3> picDropDown{};
        QComboBox *cboTypes = nullptr, *cboGroup = nullptr, *cboNotified = nullptr;
        QCheckBox *chkComplete = nullptr, *chkCancelled = nullptr, *chkOnHold = nullptr, *chkPending = nullptr;
        NoteBox *txtDescription = nullptr, *txtLogEntry = nullptr, *txtMsgNotes = nullptr;
        QLabel* lblCounterCN = nullptr; // the characters left of the message notes
        std::array<QPushButton*, 2> cmdSave{};
        QPushButton *cmdSaveAText = nullptr, *cmdDESelect = nullptr;
        QLabel *lblProfiled = nullptr, *lblProfileID = nullptr, *lblPicProfileID = nullptr, *lblGroupID = nullptr,
               *lblContactID = nullptr, *lblLogTypeID = nullptr;
    };

    // Connects the controls to the handlers. Cancel hands the entry to the limousine dispatch
    // (booking); a reference date shows its status messages (messages).
    EntryFrontPage(EntryWindowHost& host, EntryWindowState& state, const Controls& controls, EntryBookingLinks& booking,
                   EntryStatusMessages& messages);

    // An edit of the entry: it awaits a save, and Save is offered.
    void markChange();
    // Sets a status box as the program does, with the rules of its box (no dispatch).
    void setBox(QCheckBox* box, bool checked);

    void chkComplete_Click();
    void chkCancelled_Click();
    void chkOnHold_Click();
    void chkPending_Click();
    void cboGroup_Click();
    void cboNotified_Click();
    // A key typed into the notification (the typed character's code; set to 0 when it is not
    // typed).
    void cboNotified_KeyPress(int& key);
    void txtReferTime_LostFocus();
    void txtDescription_Change();
    void txtLogEntry_Change();
    void txtMsgNotes_Change();
    void cmdDESelect_Click();
    void picDropDown_Click(int index);
    void txtSelect_Change(int index);
    // The reference date of a new entry follows the arrival date (see txtSelect_Change): at
    // once when the arrival is set whole (calendar, day keys, a drop), on leaving the box when
    // it is typed, so that a date half typed is never copied.
    void syncReferenceDate();
    void txtSelect_KeyDown(int index, int keyCode);
    // A label's caption or a text box's text dropped on a date box replaces its text.
    void txtSelect_Drop(int index, QWidget* source);
    // The guest's names may be put into proper case on leaving their box; a label's caption or
    // a text box's text dropped on the guest ID or room replaces it.
    void txtName_LostFocus(QLineEdit* box);
    void txtGuestBox_Drop(QLineEdit* box, QWidget* source);

private:
    void runStatusHandler(QCheckBox* box);
    void userClicked(QCheckBox* box);
    void connectHandlers();
    qint32 categoryId() const;

    EntryWindowHost& m_host;
    EntryWindowState& m_state;
    Controls m_c;
    EntryBookingLinks& m_booking;
    EntryStatusMessages& m_messages;
    bool m_userClick = false;         // a status box is being changed by the user's click
    bool m_ignoreCancelClick = false; // Cancel is being set back after a refused dispatch
};

} // namespace brv
