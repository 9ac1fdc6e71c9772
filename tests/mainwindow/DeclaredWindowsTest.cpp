// The windows the request headers declare against the launcher once every area is installed:
// a built window is registered under its declared name, a window still to come is not, and
// no area registers a window that no request header declares.
#include "InstallAreas.h"
#include "platform/Launcher.h"
#include "requests/DeclaredWindows.h"

#include <QSet>
#include <algorithm>
#include <gtest/gtest.h>

using namespace brv;

TEST(DeclaredWindows, MatchTheWindowsTheAreasRegister) {
    ResetProcessState();
    const QStringList registered = Launcher::names();
    QSet<QString> declared;
    for (const DeclaredWindow& w : DeclaredWindows()) {
        EXPECT_FALSE(declared.contains(w.name)) << "declared twice: " << w.name.toStdString();
        declared.insert(w.name);
        if (w.built == Built::Yes)
            EXPECT_TRUE(registered.contains(w.name)) << "declared as built but not registered: " << w.name.toStdString();
        else
            EXPECT_FALSE(registered.contains(w.name)) << "registered but declared as not built: " << w.name.toStdString();
    }
    for (const QString& name : registered)
        EXPECT_TRUE(declared.contains(name)) << "registered without a request header: " << name.toStdString();
    EXPECT_GT(registered.size(), 20);
    // The report writer and its definition editor are built and registered.
    for (const QString name : {"frmVenCom", "frmRWDefaults"}) {
        const auto& all = DeclaredWindows();
        const auto found = std::find_if(all.begin(), all.end(), [&](const DeclaredWindow& w) { return w.name == name; });
        ASSERT_NE(found, all.end()) << name.toStdString();
        EXPECT_EQ(found->built, Built::Yes) << name.toStdString();
        EXPECT_TRUE(registered.contains(name)) << name.toStdString();
    }
}
