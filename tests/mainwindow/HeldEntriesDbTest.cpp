// Entries held for their owners: whose they are when the staff records change
// meanwhile, and what the end of the program says of them after several log-offs.
#include "app/AppState.h"
#include "app/UserState.h"
#include "mainwindow/MainCommands.h"
#include "security/Logon.h"
#include "staff/StaffMaintenance.h"
#include "staff/StaffRecords.h"
#include "support/MainWindowFixture.h"

#include <QDialog>
#include <QPointer>

using namespace brv;
using namespace brv::test;

namespace {

class HeldEntries : public MainWindowFixture {
protected:
    qint32 sam = 0, bob = 0, ann = 0;

    void SetUp() override {
        MainWindowFixture::SetUp();
        sam = addStaff("SAM", "Sam User", "SU", Kind::Admin);
        bob = addStaff("BOB", "Bob Kent", "BK", Kind::Admin);
        ann = addStaff("ANN", "Ann Lee", "AL", Kind::Admin);
        logOnWithIdleLimit(sam);
    }
    QDialog* entryWindow(const QString& guest) {
        auto* d = new QDialog(window.get());
        d->setObjectName("frmEntry");
        d->setProperty("hasUnsavedChanges", true);
        d->setProperty("unsavedDescription", guest);
        d->show();
        return d;
    }
    void rename(qint32 id, const QString& name) {
        auto member = GetConciergeInformation(id);
        ASSERT_TRUE(member);
        member->Concierge = name;
        ASSERT_EQ(UpdateConcierge(*member), 0);
    }
    QStringList discardBoxes() { return ui->texts().filter("is discarded"); }
};

} // namespace

// Sam's entry is held; the staff window renames Sam, and gives Bob Sam's old name. Bob, at the desk,
// leaves the program: the box names the entry's owner as the staff records now call them, never
// Bob's new name as if the entry were his.
TEST_F(HeldEntries, TheExitNamesTheHeldEntrysOwnerAsTheStaffRecordsNowCallThem) {
    QPointer<QDialog> held = entryWindow("Lind, Ada (Dining Out).");
    queueLogon(bob);
    idleTick();
    ASSERT_EQ(window->otherWindows.heldWindows().size(), 1u);
    rename(sam, "Sam Userson");
    rename(bob, "Sam User");
    window->CommandBarMain_Execute(cmd::Logoff);
    logOn(bob);
    ui->messages.clear();
    ui->answers.push_back(vb::vbYes);
    window->CommandBarMain_Execute(cmd::Exit);
    EXPECT_EQ(discardBoxes(), QStringList{"An unsaved entry of Sam Userson is discarded: Lind, Ada (Dining Out)."});
    EXPECT_FALSE(held);
}

// Sam's entry held, then Bob's at a second idle log-off; Sam back gets only his, and walks away
// from it again; Sam deleted in the staff records meanwhile; Ann leaves the program: each entry
// named once by its owner, each deleted once.
TEST_F(HeldEntries, EntriesHeldAtSeveralLogoffsAreEachNamedOnceAtTheEnd) {
    QPointer<QDialog> samsEntry = entryWindow("Lind, Ada.");
    queueLogon(bob);
    idleTick();
    QPointer<QDialog> bobsEntry = entryWindow("Moss, Ivo.");
    queueLogon(sam);
    bool givenBackToSam = false;
    ui->modalHandlers.push_back([&](QDialog* d) {
        givenBackToSam = d == samsEntry.data();
        d->show(); // as its modal run shows it
        // Sam walks away from it again; Ann logs on.
        queueLogon(ann);
        idleTick();
        return int(QDialog::Rejected);
    });
    idleTick();
    settle();
    EXPECT_TRUE(givenBackToSam);
    EXPECT_EQ(App().User.CurrentConcierge, "Ann Lee");
    ASSERT_EQ(window->otherWindows.heldWindows().size(), 2u);
    ASSERT_EQ(DeleteConcierge(sam), 0);
    ui->messages.clear();
    ui->answers.push_back(vb::vbYes);
    window->CommandBarMain_Execute(cmd::Exit);
    QStringList boxes = discardBoxes();
    boxes.sort();
    EXPECT_EQ(boxes, (QStringList{"An unsaved entry of Bob Kent is discarded: Moss, Ivo.",
                                  "An unsaved entry of Sam User is discarded: Lind, Ada."}));
    EXPECT_FALSE(samsEntry);
    EXPECT_FALSE(bobsEntry);
}

// The guest viewer, who has no key, walks away from a window with changes: it is held for the
// guest viewer alone, by name; Sam does not get it, the next guest viewer does.
TEST_F(HeldEntries, AWindowHeldForTheGuestViewerGoesBackToTheGuestViewerOnly) {
    window->CommandBarMain_Execute(cmd::Logoff);
    logOn(0);
    ASSERT_EQ(App().User.CurrentConcierge, kGuestViewer);
    QPointer<QDialog> held = entryWindow("Guest's look-up.");
    queueLogon(sam);
    idleTick();
    EXPECT_EQ(App().User.CurrentConcierge, "Sam User");
    EXPECT_EQ(window->otherWindows.heldWindows().size(), 1u) << "given to Sam";
    window->CommandBarMain_Execute(cmd::Logoff);
    bool given = false;
    logOn(0, [&](QDialog* d) {
        given = d == held.data();
        return int(QDialog::Rejected);
    });
    EXPECT_TRUE(given);
}
