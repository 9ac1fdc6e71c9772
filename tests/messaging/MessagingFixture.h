// A desk with a few members of staff for the message tests: the logged-on sender, members in
// and out of groups, one restricted, one who takes no messages for everyone, one inactive.
#pragma once
#include "app/AppState.h"
#include "app/UserState.h"
#include "messaging/MessagingSeed.h"
#include "support/DeskFixture.h"

#include <QStringList>

namespace brv::test {

// Gives a messaging test its staff and its shortcuts: six Concierge rows go in through member(),
// Ann's key is kept in ann, and she becomes the current user. Tests then queue messages with
// queued(), mark them as held with holdBy(), and read the outcome back from the tables with
// textOf(), addressees() and field(). The base SetUp has to run before the first insert, and a
// derived SetUp calls this one before adding its own rights or user fields.
class MessagingFixture : public DeskFixture {
protected:
    qint32 ann = 0;

    void SetUp() override {
        DeskFixture::SetUp();
        // The apostrophe in the name breaks SQL that pastes a name into its text instead of
        // binding it.
        ann = member("Ann O'Neil", "AO", "Front");
        member("Bob Kent", "BK", "Front, Bell Desk");
        // "Front Desk" contains "Front" without being equal to it, and Dan's "front" below differs
        // in case, so matching groups by substring or by exact case picks different people.
        member("Cleo Ray", "CR", "Front Desk");
        member("Dan Roe", "DR", "Valet, front", "A", true);
        member("Eve Moss", "EM", "", "A", false, true);
        member("Fay Lund", "FL", "Front", "I");
        App().WorkstationName = "DESK-1";
        logOn(ann, "Ann O'Neil");
    }

    qint32 member(const QString& name, const QString& initials, const QString& groups, const QString& status = "A",
                  bool restricted = false, bool inhibit = false) {
        return qint32(conn->insert("Concierge", "ConciergeID",
                                   {{"Concierge", name},
                                    {"Initials", initials},
                                    {"MessageGroup", groups},
                                    {"Status", status},
                                    {"Restricted", restricted ? 1 : 0},
                                    {"InhibitMsg", inhibit ? 1 : 0}}));
    }

    void logOn(qint32 id, const QString& name) {
        // Start from a fresh UserState so that nothing set for an earlier user, such as
        // IsRestricted, carries over; set further user fields after this call.
        App().User = UserState{};
        App().User.CurrentConciergeID = id;
        App().User.CurrentConcierge = name;
    }

    // A queued message as the tests want it: due time, addressee, sender, link, type, text.
    qint32 queued(const QString& due, const QString& to, const QString& from = "Bob Kent", qint32 logbookId = 0,
                  const QString& type = {}, const QString& text = "Hello", const QString& created = "2026/12/13 08:00",
                  const QString& key = {}) {
        MessagingSeed seed(conn);
        const qint32 id = seed.message({{"MsgDateTime", due},
                                        {"ConciergeName", to},
                                        {"SentFrom", from},
                                        {"LogbookID", logbookId},
                                        {"TypeOfMessage", type},
                                        {"CreateDateTime", created},
                                        {"SendKey", key}});
        // The text goes in as a single piece with Sequence 1; an empty text writes no MsgText row,
        // and textOf() then returns an empty string.
        if (!text.isEmpty()) seed.messageText(id, 1, text);
        return id;
    }

    QString textOf(qint32 id) {
        QString t;
        // Pieces are joined in Sequence order with nothing between them, so "Hel" and "lo" read
        // back as "Hello".
        for (const auto& r : conn->select("SELECT MsgText FROM MsgText WHERE TimerID = ? ORDER BY Sequence", {id}))
            t += r.text("MsgText");
        return t;
    }

    QStringList addressees() {
        QStringList names;
        for (const auto& r : conn->select("SELECT ConciergeName FROM MsgTimer ORDER BY TimerID"))
            names << r.text("ConciergeName");
        return names;
    }

    // The database's clock as claims are stamped (UTC), some seconds back.
    QString databaseStamp(int secondsBack = 0) {
        // Both queries give UTC text of the same form, such as 2026/12/13 09:30:00. Only %1 is
        // replaced by arg(), so the %Y and %m of strftime survive. Keep secondsBack at zero or
        // above, as SQLite puts its own minus sign before the number.
        const QString sql = conn->engine() == db::Engine::PostgreSQL
                                ? QStringLiteral("SELECT to_char((now() AT TIME ZONE 'UTC') - interval '%1 seconds', "
                                                 "'YYYY/MM/DD HH24:MI:SS')")
                                : QStringLiteral("SELECT strftime('%Y/%m/%d %H:%M:%S', 'now', '-%1 seconds')");
        return scalar(sql.arg(secondsBack)).toString();
    }
    // The message held by a workstation since some seconds, by the database's clock.
    void holdBy(qint32 id, const QString& workstation, int secondsAgo = 0) {
        execute("UPDATE MsgTimer SET ClaimedBy = ?, ClaimedAt = ? WHERE TimerID = ?",
                {workstation, databaseStamp(secondsAgo), id});
    }

    QVariant field(qint32 id, const QString& column) {
        // A column name cannot be bound as a parameter, so it is pasted in and must be a real
        // MsgTimer column; the id is bound.
        return scalar(QStringLiteral("SELECT %1 FROM MsgTimer WHERE TimerID = ?").arg(column), {id});
    }
};

} // namespace brv::test
