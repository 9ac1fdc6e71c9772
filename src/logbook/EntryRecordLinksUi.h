// The logbook entry window's reach to other records: the entry's document links, a contact
// for a data-entry row (the contact picker), the guest-notification list, reminders, the
// entry's messages and history, and the view of the entry's stored card. The controls stay
// the window's (built by its panes); this part handles them.
#pragma once
#include <QString>
#include <array>

class QComboBox;
class QLabel;
class QPushButton;
class QToolButton;

namespace brv {

class EntryWindowHost;
class FlexGrid;

class EntryRecordLinks {
public:
    static constexpr int kRows = 15;

    struct Controls {
        FlexGrid* grdDocument = nullptr;
        QPushButton* cmdDocLink = nullptr;
        std::array<QPushButton*, kRows> cmdRolodex{};
        QPushButton *cmdOther = nullptr, *cmdUnsentMsg = nullptr;
        QComboBox* cboNotified = nullptr;
        QToolButton* imgReminder = nullptr;
        std::array<QPushButton*, 2> cmdShowEncCC{};
        QLabel* lblShowEncCC = nullptr; // the entry's stored card, enciphered
        QToolButton* imgMap = nullptr;  // offered once a row's contact is chosen
    };

    // Connects the controls to the handlers.
    EntryRecordLinks(EntryWindowHost& host, const Controls& controls);

    // The entry's document links, read again.
    void fillDocumentGrid();
    // The "cc" buttons show while the entry carries a stored card and the user may see cards.
    void showCardButtons();

    void cmdDocLink_Click();
    void grdDocument_DblClick();
    void cmdRolodex_Click(int index);
    void cmdOther_Click();
    void imgReminder_DblClick();
    void cmdUnsentMsg_Click();
    void cmdShowEncCC_Click();

private:
    EntryWindowHost& m_host;
    Controls m_c;
};

} // namespace brv
