// The logbook entry window's clones: the entry shown becomes a new entry of the current log
// (Clone This Entry), or the panel takes the values of the last panel save (Clone Last
// Entry); a card the entry carries goes along only after the user's card password, and a
// clone without it keeps no trace of it. The controls stay the window's (built by its panes);
// this part handles them.
#pragma once
#include <QString>
#include <array>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;

namespace brv {

class EntryBookingLinks;
class EntryDataPanel;
class EntryFrontPage;
class EntryStore;
class EntryWindowHost;
class NoteBox;
struct EntryWindowState;

class EntryClones {
public:
    static constexpr int kRows = 15;

    struct Controls {
        QLabel* lblShowEncCC = nullptr; // the entry's card: enciphered, or plain once a clone takes it
        std::array<QPushButton*, 2> cmdShowEncCC{};
        QLabel *lblWhoEntered = nullptr, *lblWhenEntered = nullptr;
        NoteBox *txtDescription = nullptr, *txtLogEntry = nullptr, *txtMsgNotes = nullptr;
        QCheckBox *chkComplete = nullptr, *chkCancelled = nullptr, *chkOnHold = nullptr, *chkPending = nullptr;
        QComboBox* cboNotified = nullptr;
        QLabel *lblCancelValue = nullptr, *lblCompleteValue = nullptr, *lblArchived = nullptr, *lblLastUpdate = nullptr;
        QPushButton *cmdSaveAText = nullptr, *cmdCloneEntry = nullptr, *cmdClone = nullptr, *cmdUnsentMsg = nullptr,
                    *cmdClear = nullptr, *cmdDelete = nullptr;
        std::array<QPushButton*, 3> cmdSave{};
        QToolButton* imgOTEntry = nullptr;
        std::array<QLineEdit*, 3> txtSelect{};
        QLineEdit* txtRoomNumber = nullptr;
        QLabel* lblOpenTableID = nullptr;
        std::array<NoteBox*, kRows> txtTextBox{};
        QLabel* lblKey = nullptr; // the last entry stored by Save and Repeat
    };

    // Connects the two clone buttons. A clone sets the status boxes with their rules (front),
    // reads and saves the panel's rows (panel), starts a new entry (store) and lets go of the
    // restaurant booking (booking).
    EntryClones(EntryWindowHost& host, EntryWindowState& state, const Controls& controls, EntryFrontPage& front,
                EntryDataPanel& panel, EntryStore& store, EntryBookingLinks& booking);

    // Cloning: the entry shown, or the panel values of the last panel save, become a new entry.
    void cmdCloneEntry_Click();
    void cmdClone_Click();
    // Whether a clone takes the card along (6), goes without it (7) or is cancelled (2). With
    // the card, lblShowEncCC holds the plain number, which the next save enciphers.
    int AuthorizedToClone(const QString& enciphered, qint32 cardRecord, bool checkRight);

private:
    // The first row that shows the card masked is emptied.
    void emptyMaskedCardRow(const QString& card);

    EntryWindowHost& m_host;
    EntryWindowState& m_state;
    Controls m_c;
    EntryFrontPage& m_front;
    EntryDataPanel& m_panel;
    EntryStore& m_store;
    EntryBookingLinks& m_booking;
};

} // namespace brv
