// One access key for one control in each state a window's panes take: a page chosen on its tab
// bar, a panel laid over the window.
#include "rentals/frmRental1.h"
#include "reportwriter/frmVenCom.h"
#include "requests/frmRental1.h"
#include "requests/frmVenCom.h"
#include "support/AccessKeys.h"
#include "support/MainWindowFixture.h"

#include <QApplication>
#include <QFrame>

using namespace brv;
using namespace brv::test;

namespace {

class PaneAccessKeys : public MainWindowFixture {
protected:
    void SetUp() override {
        MainWindowFixture::SetUp();
        load();
        logOn(addStaff("ADA", "Ada Admin", "AA", Kind::Admin));
        window->show();
        QApplication::processEvents();
    }
};

} // namespace

// The rental window's item pages, where "Save and &Repeat" and the rental text's button stand side by side.
TEST_F(PaneAccessKeys, EveryPageOfTheRentalWindow) {
    bool seen = false;
    ui->modalHandlers.push_back([&](QDialog* d) {
        seen = true;
        auto* w = static_cast<frmRental1*>(d);
        w->show();
        for (int tab = 1; tab <= 4; ++tab) {
            SCOPED_TRACE(tab);
            w->tsTab_Click(tab);
            QApplication::processEvents();
            EXPECT_EQ(SharedAccessKeys(*w), QStringList()) << "page " << tab;
        }
        return int(QDialog::Rejected);
    });
    OpenModal(win::frmRental1, window.get(), {});
    EXPECT_TRUE(seen);
}

// The report writer's panel of saved definitions lies over the window, its Close still shown.
TEST_F(PaneAccessKeys, TheReportWritersDefinitionPanel) {
    QWidget* shown = Launcher::show(win::frmVenCom, {window.get(), {}});
    auto* w = qobject_cast<frmVenCom*>(shown);
    ASSERT_TRUE(w);
    w->show();
    EXPECT_EQ(SharedAccessKeys(*w), QStringList()) << "as opened";
    w->imgDefault_DblClick(1);
    QApplication::processEvents();
    auto* panel = w->findChild<QFrame*>("picFrame");
    ASSERT_TRUE(panel && panel->isVisible());
    EXPECT_EQ(SharedAccessKeys(*w), QStringList()) << "the definitions' panel";
    w->close();
}
