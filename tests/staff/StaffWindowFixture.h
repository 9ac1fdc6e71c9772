// The staff window's tests: a desk with an administrator logged on, members added through
// the staff records, and helpers that pick a member in the window's list.
#pragma once
#include "app/AppState.h"
#include "app/UserState.h"
#include "staff/StaffRecords.h"
#include "staff/frmStaffPlus.h"
#include "support/DeskFixture.h"

#include <QCheckBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QStringList>

namespace brv::test {

// The defaults describe an active member with ordinary rights. The order of the fields matters to
// positional initialisers: {true} sets admin alone.
struct Flags {
    bool admin = false, restricted = false, inactive = false, languageOnly = false;
};

class StaffWindowFixture : public DeskFixture {
protected:
    void SetUp() override {
        // The base runs first: it resets the application state, which would wipe the values set
        // below, and opens the connection that scalar() reads through.
        DeskFixture::SetUp();
        // The lookup gives 0 when no row has this name, and the fixture itself does not check for
        // that.
        App().User.CurrentConciergeID = scalar("SELECT ConciergeID FROM Concierge WHERE Concierge = 'Concierge Wharfen'").toInt();
        App().User.CurrentConcierge = "Concierge Wharfen";
        App().User.IsAuthorized = true;
        App().WorkstationName = "DESK-1";
        App().WorkFolder = home.path() + "/work/";
        App().DatabaseFolder = home.path() + "/db/";
        QDir().mkpath(App().WorkFolder);
        QDir().mkpath(App().DatabaseFolder);
    }

    // Adds a member through InsertConcierge and returns the id held in the record afterwards. A
    // failed insert is recorded but does not stop the test, so the id is returned even then.
    qint32 addMember(const QString& name, const QString& initials, const QString& logon, Flags flags = {},
                     const QString& groups = QString()) {
        StaffRecord r;
        r.Concierge = name;
        r.Initials = initials;
        r.UserProfile = logon;
        r.Authorized = flags.admin;
        r.Restricted = flags.restricted;
        r.Inactive = flags.inactive;
        r.LSkillsOnly = flags.languageOnly;
        r.MessageGroup = groups;
        EXPECT_EQ(InsertConcierge(r), 0) << name.toStdString();
        return r.ConciergeID;
    }

    static QStringList lines(const QListWidget* list) {
        QStringList texts;
        for (int i = 0; i < list->count(); ++i) texts << list->item(i)->text();
        return texts;
    }
    // Clicks the staff list's line of the member.
    static void pick(frmStaffPlus& w, qint32 id) {
        for (int i = 0; i < w.lstStaff->count(); ++i) {
            // Lines are matched by the id stored in their user data, not by their text, so two
            // members with the same name stay distinct.
            if (w.lstStaff->item(i)->data(Qt::UserRole).toInt() != id) continue;
            w.lstStaff->setCurrentRow(i);
            // Selecting a row in code is not a click, so the click handler is called directly,
            // after the row is current.
            w.lstStaff_Click();
            return;
        }
        ADD_FAILURE() << "member " << id << " is not listed";
    }
    QString textOf(const QString& sql, const db::Params& params) { return scalar(sql, params).toString(); }
};

} // namespace brv::test
