// A desk database with a shared folder and a workstation name, and staff rows put in directly
// (the staff area's own procedures are not needed to test the logon).
#pragma once
#include "app/AppState.h"
#include "app/OptionState.h"
#include "platform/Clock.h"
#include "platform/Vb.h"
#include "security/modCryption.h"
#include "support/DeskFixture.h"

#include <QDir>
#include <QFile>

namespace brv::test {

struct Staff {
    QString logon, name, initials, password;
    QString status = QStringLiteral("A");
    QVariant lastPWChange;   // "yyyy/mm/dd", or Null
    QVariant lastLogon;
    bool authorized = false;
    QString cardPassword;    // the card-view password; the logon name when empty
    QString telephone;
};

class SecurityFixture : public DeskFixture {
protected:
    void SetUp() override {
        DeskFixture::SetUp();
        App().DatabaseFolder = home.path() + "/Shared/";
        QDir().mkpath(App().DatabaseFolder);
        App().WorkstationName = "DESK-1";
        App().Options.MaxLogonAttempts = 3;
    }

    qint32 addStaff(const Staff& s) {
        return qint32(conn->insert(
            "Concierge", "ConciergeID",
            {{"UserProfile", s.logon}, {"Concierge", s.name}, {"Initials", s.initials},
             {"Telephone", s.telephone}, {"Password", HashPassword(s.password)},
             {"CCViewPW", HashPassword(s.cardPassword.isEmpty() ? s.logon : s.cardPassword)},
             {"Status", s.status}, {"Authorized", s.authorized ? 1 : 0}, {"Restricted", 0}, {"ReadOnly", 0},
             {"LastPWChange", s.lastPWChange}, {"LastLogon", s.lastLogon}}));
    }
    QString stored(qint32 id, const QString& column) {
        return scalar(QStringLiteral("SELECT %1 FROM Concierge WHERE ConciergeID = ?").arg(column), {id}).toString();
    }
    static QString daysAgo(int days) { return vb::dateText(Clock::today().addDays(-days)); }

    // The security log's lines (without their CR LF); the file's whole text in `raw`.
    QStringList logLines(QByteArray* raw = nullptr) {
        QFile f(App().DatabaseFolder + "TheBVS.mdb");
        if (!f.open(QIODevice::ReadOnly)) return {};
        const QByteArray all = f.readAll();
        if (raw) *raw = all;
        QStringList lines = QString::fromUtf8(all).split("\r\n");
        if (!lines.isEmpty() && lines.last().isEmpty()) lines.removeLast();
        return lines;
    }
    // The event lines of the log, without the first line.
    QStringList events() {
        QStringList lines = logLines();
        if (!lines.isEmpty()) lines.removeFirst();
        return lines;
    }
    static QString when() { return QStringLiteral(" on: Sunday, 12/13/2026 at 09:30 am at PC Named: DESK-1"); }
};

} // namespace brv::test
