#include "messaging/MessageCycleUi.h"

#include "app/AppState.h"
#include "app/ErrorBoxes.h"
#include "app/Options.h"
#include "app/UserState.h"
#include "common/frmCalendar.h"
#include "messaging/frmFakeMsgbox.h"
#include "messaging/frmPresentMsg.h"
#include "platform/Clock.h"
#include "platform/FlexGrid.h"
#include "platform/RaisedWindows.h"
#include "platform/UiService.h"
#include "platform/Vb.h"
#include "requests/MainWindowListsUi.h"
#include "security/Logon.h"
#include "security/Rights.h"

#include <QApplication>
#include <QWidget>

namespace brv {

namespace {

const QString kNoticeMark = QStringLiteral("~~~  You,ve Got Mail!");
constexpr int kLookAheadSeconds = 2 * 60;

QString gridStamp(const QString& stored) {
    const QDateTime t = QDateTime::fromString(stored.left(16), QStringLiteral("yyyy/MM/dd HH:mm"));
    return t.isValid() ? vb::format(t, QStringLiteral("mm/dd/yyyy hh:mm am/pm")) : stored;
}

void appendRow(FlexGrid& grid, const QStringList& cells) { grid.addRow(cells); }

// Whether a row of the grid holds the TimerID; a row the grid has not read yet counts too.
bool listed(FlexGrid& grid, int column, qint32 timerId) {
    for (int r = grid.fixedRows();; ++r) {
        if (r >= grid.rows() && !grid.fetchRowsUpTo(r)) return false;
        if (grid.textMatrix(r, column).toLongLong() == timerId) return true;
    }
}

// Resets a flag (and what else goes with it) on every way out.
template <typename Fn>
struct OnExit {
    Fn fn;
    ~OnExit() { fn(); }
};
template <typename Fn>
OnExit(Fn) -> OnExit<Fn>;

} // namespace

QStringList StaffMessageRow(const StoredMessage& m) {
    return {gridStamp(m.dueTime), m.addressee, m.sentFrom, m.text, QString(), QString::number(m.timerId)};
}

QStringList LogbookMessageRow(const StoredMessage& m, const LinkedEntry* entry) {
    QStringList row{gridStamp(m.dueTime), m.addressee, m.sentFrom};
    if (!entry) return row;
    const QDate refer = vb::parseDateText(entry->referDate);
    row << entry->guestName() << entry->roomNumber << entry->entryType
        << (refer.isValid() ? ShortDateText(refer) : entry->referDate) << entry->who() << entry->presentedText
        << QString::number(m.logbookId) << QString::number(m.timerId);
    return row;
}

QString CaptionWithNotice(const QString& caption, int count) {
    if (count <= 0) return caption.contains(kNoticeMark) ? caption : caption + kMailNotice;
    QString base = caption;
    const qsizetype at = base.indexOf(kNoticeMark);
    if (at >= 0) base = base.left(std::max<qsizetype>(0, at - 2));
    return base + kMailNotice + QStringLiteral(" (") + QString::number(count) + QLatin1Char(')');
}

bool RemoveDeliveredRow(FlexGrid& grid, int column, qint32 timerId) {
    // The last such row of the whole list.
    grid.fetchAllRows();
    for (int r = grid.rows() - 1; r >= grid.fixedRows(); --r) {
        if (grid.textMatrix(r, column).toLongLong() != timerId) continue;
        if (grid.rows() == grid.fixedRows() + 1) grid.setRows(grid.fixedRows());
        else grid.removeItem(r);
        return true;
    }
    return false;
}

MessageCycle::MessageCycle(QWidget* mainWindow) : QObject(mainWindow), m_main(mainWindow) {
    setObjectName("MessageCycle");
}

MessageCycle& MessageCycle::of(QWidget* mainWindow) {
    if (auto* cycle = mainWindow->findChild<MessageCycle*>(QString(), Qt::FindDirectChildrenOnly)) return *cycle;
    return *new MessageCycle(mainWindow);
}

void MessageCycle::Tick() {
    try {
        AppState& app = App();
        // The message on screen stays held by this workstation for as long as it is up.
        if (m_onScreen) RenewClaim(m_onScreen, app.WorkstationName);
        if (app.User.MessengerPaused) return;
        ++MessageTickCount;
        if (MessageTickCount != 5 || CountStepBusy) {
            CheckForMessagesU();
            return;
        }
        countStep();
    } catch (const std::exception&) {
        // The next tick tries again.
    }
}

bool MessageCycle::noticeInsteadOfQuestion() const { return GetOption(opt::NoMailMsg); }

void MessageCycle::countStep() {
    CountStepBusy = true;
    OnExit end{[this] {
        CountStepBusy = false;
        MessageTickCount = 0;
    }};
    const UserState& user = App().User;
    if (user.CurrentConcierge.isEmpty()) return;
    const CountResult counted = CountMessages(user.CurrentConcierge, App().WorkstationName, Clock::now());
    const int n = counted.error ? 0 : counted.count;
    if (n <= 0) return;
    if (noticeInsteadOfQuestion()) {
        m_main->setWindowTitle(CaptionWithNotice(m_main->windowTitle(), n > 1 ? n : 0));
        return;
    }
    // The messenger is up already (an urgent message): the count waits for the next step.
    if (messengerOpen()) return;
    bringForward();
    if (n > 1) {
        frmFakeMsgbox prompt(n, m_main);
        Ui().showModal(&prompt);
        if (prompt.answer() != QLatin1String("Yes")) return;
    }
    CheckForMessages();
}

void MessageCycle::bringForward() {
    if (!m_main || !m_main->isMinimized()) return;
    // Restored and raised, never activated: the messages come by themselves, maybe while
    // somebody types in another program, which keeps the keyboard (a window manager may give a
    // restored window the keyboard whatever it is asked: no key reaches it until the user clicks
    // in it); the task bar entry asks for attention instead.
    KeepKeysUntilBroughtForward(m_main);
    m_main->showNormal();
    m_main->raise();
    if (!m_main->isActiveWindow()) QApplication::alert(m_main);
}

void MessageCycle::RetrieveMessages() {
    const UserState& user = App().User;
    if (!user.IsAuthorized && !user.IsRestricted && !CheckSecurity(right::messages::WorkWithAllMessageFeatures, App().User)) {
        Ui().msgBox(QStringLiteral("You are not authorized to use any Messaging Tab Features."));
        return;
    }
    if (user.CurrentConcierge.isEmpty() || user.CurrentConcierge == kGuestViewer) return;
    if (noticeInsteadOfQuestion()) {
        const QString caption = m_main->windowTitle();
        const qsizetype at = caption.indexOf(kMailNotice);
        if (at >= 0) m_main->setWindowTitle(caption.left(at));
    }
    const CountResult counted = CountMessages(user.CurrentConcierge, App().WorkstationName, Clock::now());
    if (counted.error) {
        ShowModuleError(QStringLiteral("CountMessages"), QStringLiteral("modDatabase"), *counted.error);
        return;
    }
    if (counted.count != 0) CheckForMessages();
    else Ui().msgBox(QStringLiteral("You have no messages at this time."));
}

int MessageCycle::CheckForMessages() { return present(false); }

int MessageCycle::CheckForMessagesU() { return present(true); }

int MessageCycle::present(bool urgentOnly) {
    bool& busy = urgentOnly ? m_busyUrgent : m_busyAll;
    // One run at a time, and none while the messenger shows a message of another run.
    if (busy || messengerOpen()) return 0;
    const QString user = App().User.CurrentConcierge;
    if (user.isEmpty()) return 0;
    busy = true;
    OnExit free{[&busy] { busy = false; }};
    try {
        DueQuery query{user, App().WorkstationName, {}, urgentOnly};
        auto stamp = [&] {
            const QDateTime now = Clock::now();
            query.dueBy = urgentOnly ? now.addSecs(kLookAheadSeconds) : now;
        };
        stamp();
        for (const qint32 id : DueMessageIds(query)) {
            if (App().User.CurrentConcierge != user) break;  // the user changed meanwhile
            if (FlexGrid* staff = MainWindowLists::listGrid(MainGrid::StaffMessages); staff && listed(*staff, 5, id)) continue;
            stamp();
            const auto message = ClaimMessage(query, id);
            if (!message) continue;  // settled meanwhile, or another workstation has it
            OnExit release{[&] { ReleaseClaim(id, query.workstation); }};
            const bool deferred = message->logbookId != 0 ? GetLogbookMessage(*message)
                                                          : presentPlain(*message, urgentOnly || message->urgent());
            if (deferred) break;
        }
    } catch (const std::exception&) {
        // What was shown stays shown; the rest waits for the next run.
    }
    return 0;
}

bool MessageCycle::presentPlain(const StoredMessage& message, bool red) {
    FlexGrid* grid = MainWindowLists::listGrid(MainGrid::StaffMessages);
    if (grid) appendRow(*grid, StaffMessageRow(message));
    frmPresentMsg messenger(m_main);
    messenger.FillPlain(message, red);
    return showMessenger(messenger, grid, 5);
}

bool MessageCycle::GetLogbookMessage(const StoredMessage& message) {
    FlexGrid* grid = MainWindowLists::listGrid(MainGrid::LogbookMessages);
    std::optional<LinkedEntry> entry;
    try {
        entry = ReadLinkedEntry(message);
    } catch (const std::exception& e) {
        ShowModuleError(QStringLiteral("GetLogbookMessage"), QStringLiteral("modDatabase"), asProcError(e));
        return false;
    }
    if (grid) appendRow(*grid, LogbookMessageRow(message, entry ? &*entry : nullptr));
    if (!entry) {
        // The entry is gone: the message has nothing left to show.
        FlagMessageRead(message.timerId, App().WorkstationName);
        return false;
    }
    frmPresentMsg messenger(m_main);
    messenger.FillLogbook(message, *entry);
    return showMessenger(messenger, grid, 10);
}

bool MessageCycle::showMessenger(frmPresentMsg& messenger, FlexGrid* grid, int column) {
    const qint32 id = messenger.shownMessage().timerId;
    m_messenger = &messenger;
    m_onScreen = id;
    {
        OnExit closed{[this] {
            m_messenger = nullptr;
            m_onScreen = 0;
        }};
        Ui().showModal(&messenger);
    }
    // A message reminded again, or taken over by another workstation, was not delivered here.
    const auto settled = messenger.disposition();
    if ((settled == frmPresentMsg::Disposition::RemindAgain || settled == frmPresentMsg::Disposition::TakenOver) && grid)
        RemoveDeliveredRow(*grid, column, id);
    return messenger.deferred();
}

} // namespace brv

// Qt's meta-object code of this file's classes, compiled with it.
#include "moc_MessageCycleUi.cpp"
