// Windows opened by name and the command registry: a window that is not registered is not
// offered, an open window comes forward instead of a second one, and commands that open a
// window follow its registration.
#include "platform/Commands.h"
#include "platform/Launcher.h"
#include "support/ScriptedUi.h"

#include <QCoreApplication>
#include <QDialog>
#include <QEvent>
#include <QPointer>
#include <gtest/gtest.h>

using namespace brv;

namespace {

// A stand-in for a window of an area: records the request it was made for.
class StandIn : public QDialog {
public:
    StandIn(const WindowRequest& r, QVariant* seen) : QDialog(r.owner) { *seen = r.value; }
};

// The platform alone: without the areas' registrations.
void bare() {
    Launcher::reset();
    Commands::reset();
}

} // namespace

TEST(Launcher, OpensRegisteredWindowsByNameAndNothingElse) {
    bare();
    test::ScopedUi ui;
    QVariant seen;
    EXPECT_FALSE(Launcher::has("frmLogbook"));
    EXPECT_FALSE(Launcher::showModal("frmLogbook"));
    EXPECT_EQ(Launcher::show("frmLogbook"), nullptr);
    EXPECT_TRUE(ui->modalsShown.empty());

    Launcher::add("frmLogbook", [&](const WindowRequest& r) { return new StandIn(r, &seen); });
    QWidget owner;
    ui->modalHandlers.push_back([&](QDialog* d) {
        EXPECT_EQ(d->parentWidget(), &owner);
        return 4;
    });
    EXPECT_EQ(Launcher::showModal("frmLogbook", {&owner, 1234}), 4);
    EXPECT_EQ(seen.toInt(), 1234);
    EXPECT_EQ(ui->modalsShown, std::vector<QString>{"frmLogbook"});
    EXPECT_EQ(Launcher::names(), QStringList{"frmLogbook"});
}

TEST(Launcher, AnOpenWindowComesForwardInsteadOfASecond) {
    bare();
    test::ScopedUi ui;
    int made = 0;
    Launcher::add("frmMessages", [&](const WindowRequest&) {
        ++made;
        return new QWidget;
    });
    QPointer<QWidget> first = Launcher::show("frmMessages");
    ASSERT_TRUE(first);
    EXPECT_EQ(first->objectName(), "frmMessages");
    EXPECT_EQ(Launcher::show("frmMessages"), first.data());
    EXPECT_EQ(made, 1);
    EXPECT_EQ(ui->windowsShown.size(), 1u);
    first->close(); // deleted on close: the next show makes a new one
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(first);
    EXPECT_NE(Launcher::show("frmMessages"), nullptr);
    EXPECT_EQ(made, 2);
}

TEST(Commands, ACommandThatOpensAWindowIsOfferedOnlyWhileTheWindowIsRegistered) {
    bare();
    test::ScopedUi ui;
    int ran = 0;
    Commands::add(1025, [&](QWidget*) { ++ran; }, "frmQuickViewer");
    Commands::add(57664, [&](QWidget*) { ++ran; });
    Commands::place(1030, "Query Master");
    EXPECT_FALSE(Commands::offered(1025));
    EXPECT_FALSE(Commands::run(1025, nullptr));
    EXPECT_TRUE(Commands::offered(57664));
    EXPECT_FALSE(Commands::offered(1030)) << "a placed command that nothing runs is not offered";
    EXPECT_FALSE(Commands::offered(4711));

    Launcher::add("frmQuickViewer", [](const WindowRequest&) { return new QDialog; });
    EXPECT_TRUE(Commands::offered(1025));
    EXPECT_TRUE(Commands::run(1025, nullptr));
    EXPECT_TRUE(Commands::run(57664, nullptr));
    EXPECT_EQ(ran, 2);

    // Its place and what it does come from two sides, in either order, and each keeps the other.
    Commands::place(9008, "Report Heading Information", {}, Qt::Key_F8);
    Commands::add(9008, [&](QWidget*) { ++ran; }, "frmPropShow");
    ASSERT_TRUE(Commands::forKey(Qt::Key_F8));
    EXPECT_EQ(Commands::forKey(Qt::Key_F8)->id, 9008);
    EXPECT_EQ(Commands::forKey(Qt::Key_F8)->window, "frmPropShow");
    EXPECT_FALSE(Commands::runKey(Qt::Key_F8, nullptr));
    Commands::place(1025, "Quick Viewer");
    EXPECT_EQ(Commands::find(1025)->caption, "Quick Viewer");
    EXPECT_TRUE(Commands::offered(1025));
    Launcher::remove("frmQuickViewer");
    EXPECT_FALSE(Commands::offered(1025));
}
