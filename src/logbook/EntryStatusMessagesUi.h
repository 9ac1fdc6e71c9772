// The logbook entry window's dated status messages ("picTNotes"): the message of the entry's
// category or contact for its reference date, shown over the panes until the user presses
// OK; while one shows, the window's saves and the panel wait for it to be acknowledged.
#pragma once
#include <QString>

class QLabel;
class QPushButton;
class QToolButton;
class QWidget;

namespace brv {

class EntryStatusMessages {
public:
    struct Controls {
        QWidget* picTNotes = nullptr;
        QLabel* lblTNotes = nullptr;
        QToolButton* imgTNotes = nullptr;
        QPushButton* cmdOK = nullptr;
    };

    // Connects OK and the message's image to cmdOK_Click.
    explicit EntryStatusMessages(const Controls& controls);

    // Shows a message; an empty one hides the pane.
    void showStatusMessage(const QString& text);
    // True when no message awaits; otherwise says that the message of `what` (its category
    // or contact) is to be acknowledged before `action` the entry, and puts the focus on OK.
    bool acknowledgeFirst(const QString& what, const QString& action);
    // The message is acknowledged.
    void cmdOK_Click();

private:
    Controls m_c;
};

} // namespace brv
