// A desk database with an administrator logged on and the database ready, helpers for
// profiles, indicator types and a user's "Profiles" rights, and a list of profile IDs that
// stands in for the main window's profile list.
#pragma once
#include "app/AppState.h"
#include "app/UserState.h"
#include "profiles/ProfileSeed.h"
#include "profiles/ProfileStore.h"
#include "requests/frmProfileEdit.h"
#include "security/SecurityLog.h"
#include "security/SecuritySeed.h"
#include "support/AppSeed.h"
#include "support/DeskFixture.h"

#include <QFile>
#include <QTemporaryDir>

namespace brv::test {

// Gives the profile tests a signed-on desk and an ID list they can step through. The navigator
// holds a vector of IDs and a position in it, and an editor that is handed one steps through that
// vector. The fixture puts the user and the database folder into the global App() state, which
// plainUser later narrows, so the tests call plainUser before they open a window. Its helpers
// write guests, types and values, and SetUp has to run before any of them.
struct ListNavigator : ProfileNavigator {
    std::vector<qint32> ids;
    int current = 0;
    std::vector<qint32> removed;
    ListNavigator(std::vector<qint32> list, int at) : ids(std::move(list)), current(at) {}
    // The cast keeps the comparison signed. With an empty list 0 + 1 < 0 is false, so next()
    // returns 0 without touching the vector.
    bool hasNext() const override { return current + 1 < int(ids.size()); }
    bool hasPrevious() const override { return current > 0; }
    // The position moves before the read: from position 0 in {5, 8} this returns 8 and leaves
    // current at 1. At the end it returns 0 and stays put.
    qint32 next() override { return hasNext() ? ids[++current] : 0; }
    qint32 previous() override { return hasPrevious() ? ids[--current] : 0; }
    void removeRow(qint32 id) override {
        removed.push_back(id);
        ids.erase(std::remove(ids.begin(), ids.end(), id), ids.end());
    }
};

class ProfileFixture : public DeskFixture {
protected:
    QTemporaryDir folder;
    void SetUp() override {
        DeskFixture::SetUp();
        App().User.CurrentConcierge = "Ann Porter";
        App().User.CurrentConciergeID = 7;
        App().User.IsAuthorized = true;
        App().DatabaseReady = true;
        App().DatabaseFolder = folder.path() + "/";
        App().WorkstationName = "DESK2";
    }
    // A user who is neither administrator nor restricted, with these "Profiles" rights.
    void plainUser(const QString& rights = QString(15, '1')) {
        App().User.IsAuthorized = false;
        SecuritySeed(conn).rights(App().User.CurrentConciergeID, {{"Profiles", rights}});
    }
    // Rights all "1" except those positions (1-based).
    static QString rightsWithout(std::initializer_list<int> missing) {
        QString r(15, '1');
        // Positions count from 1, so {7} gives "111111011111111". A position outside 1 to 15 would
        // index outside the string.
        for (int p : missing) r[p - 1] = '0';
        return r;
    }
    qint32 addProfile(const QString& first, const QString& last) {
        ProfileRecord p;
        p.FirstName = first;
        p.LastName = last;
        p.Addresses[0].City = "Boston";
        const qint32 id = InsertProfile(p);
        // EXPECT and not ASSERT, because a fatal assertion can only be used in a function that
        // returns void.
        EXPECT_GT(id, 0);
        return id;
    }
    void addType(const QString& name, int sequence, bool isPrivate = false, const QString& hint = QString()) {
        ProfileSeed(conn).indicatorType(
            name, {{"EntryHint", hint}, {"EmailAddress", ""}, {"PublicPrivate", int(isPrivate)}, {"SequenceNo", sequence}});
    }
    // Sequence and private flag are not looked up from the type, so a test passes the type's own
    // values again when the two should agree.
    void addValue(qint32 profileId, const QString& type, const QString& value, int sequence = 0, bool isPrivate = false) {
        ProfileSeed(conn).indicator(profileId, type, value, {{"PublicPrivate", int(isPrivate)}, {"SequenceNo", sequence}});
    }
    int profiles() { return scalar("SELECT COUNT(*) FROM Profile").toInt(); }
    // A log that cannot be opened reads as empty text, the same as a log with nothing in it.
    QString logText() {
        QFile file(SecurityLogPath());
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
    }
};

} // namespace brv::test
