// The delivery of staff messages on the main window: its minute timer calls Tick after the
// idle log-off, and its "Retrieve Messages" button calls RetrieveMessages. Four ticks of five
// present the user's urgent messages due within two minutes; the fifth counts the waiting
// messages and announces them (a notice in the caption, or a question that answers No by
// itself after a minute), presenting them on Yes or when there is one. Each message is shown
// in the messenger once this workstation holds it, so that a user at two desks sees it once.
#pragma once
#include "messaging/MessageQueue.h"

#include <QObject>
#include <QPointer>
#include <QStringList>

class QWidget;

namespace brv {

class FlexGrid;
class frmPresentMsg;

inline const QString kMailNotice = QStringLiteral("  ~~~  You,ve Got Mail!");

// The rows a presented message adds to the Messages tab: a plain message to grdSearch(4)
// (6 columns, TimerID in column 5), one about an entry to grdSearch(3) (11 columns, the entry
// in column 9, TimerID in column 10; only the first three when the entry is gone).
QStringList StaffMessageRow(const StoredMessage& message);
QStringList LogbookMessageRow(const StoredMessage& message, const LinkedEntry* entry);
// The main window's caption with its mail notice: one notice, with the count when given.
QString CaptionWithNotice(const QString& caption, int count);
// Removes the last data row whose column holds the TimerID; false when none does.
bool RemoveDeliveredRow(FlexGrid& grid, int column, qint32 timerId);

class MessageCycle : public QObject {
    Q_OBJECT
public:
    explicit MessageCycle(QWidget* mainWindow);
    // The cycle of a main window, made on first use.
    static MessageCycle& of(QWidget* mainWindow);

    int MessageTickCount = 0;   // place in the five-tick pattern
    bool CountStepBusy = false; // a count step is asking or presenting

    // One tick of the main window's timer (after its idle log-off).
    void Tick();
    // The Messages tab's "Retrieve Messages" button.
    void RetrieveMessages();
    // Present every due message, or the urgent ones due within two minutes. Always 0.
    int CheckForMessages();
    int CheckForMessagesU();
    // The messenger is up on this workstation.
    bool messengerOpen() const { return !m_messenger.isNull(); }
    // The message it shows (0 when none).
    qint32 messageOnScreen() const { return m_onScreen; }

private:
    int present(bool urgentOnly);
    void countStep();
    // Presents one held message; true when the user deferred the rest.
    bool presentPlain(const StoredMessage& message, bool red);
    bool GetLogbookMessage(const StoredMessage& message);
    bool showMessenger(frmPresentMsg& messenger, FlexGrid* grid, int column);
    void bringForward();
    bool noticeInsteadOfQuestion() const;

    QWidget* m_main;
    bool m_busyAll = false;
    bool m_busyUrgent = false;
    QPointer<frmPresentMsg> m_messenger;
    qint32 m_onScreen = 0;
};

} // namespace brv
