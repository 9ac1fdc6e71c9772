// The dated status messages window marks the weekday box that has the focus, and only that one.
#include "MessagingFixture.h"
#include "messaging/frmTickler.h"

#include <QApplication>
#include <QCheckBox>
#include <QCoreApplication>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>

using namespace brv;

class TicklerFocusMarks : public test::MessagingFixture {};

TEST_F(TicklerFocusMarks, TheMarkFollowsTheFocusAcrossTheWeekdays) {
    frmTickler w("L17", "Chez Paul");
    w.show();
    w.activateWindow();
    QApplication::setActiveWindow(&w);
    w.chkSelect->setChecked(true);
    ASSERT_TRUE(w.fraDoW->isVisible());
    auto marked = [&w] {
        std::vector<int> out;
        for (int i = 0; i < 7; ++i)
            if (!w.shpSchedule[size_t(i)]->isHidden()) out.push_back(i);
        return out;
    };
    EXPECT_EQ(marked(), std::vector<int>{}) << "no mark before a weekday has the focus";

    w.chkWorkSchedule[2]->setFocus();
    ASSERT_TRUE(w.chkWorkSchedule[2]->hasFocus());
    EXPECT_EQ(marked(), std::vector<int>{2});
    const QRect box = w.chkWorkSchedule[2]->geometry(), mark = w.shpSchedule[2]->geometry();
    EXPECT_TRUE(mark.contains(box)) << "the mark stands around its box";
    EXPECT_TRUE(w.shpSchedule[2]->testAttribute(Qt::WA_TransparentForMouseEvents)) << "clicks reach the box";

    // Tab order and a click elsewhere move the mark or take it away.
    w.chkWorkSchedule[6]->setFocus();
    EXPECT_EQ(marked(), std::vector<int>{6});
    w.txtSelect[0]->setFocus();
    EXPECT_EQ(marked(), std::vector<int>{});

    // The marks change nothing of the days chosen.
    w.chkWorkSchedule[0]->setFocus();
    w.chkWorkSchedule[0]->click();
    EXPECT_EQ(w.lblWorkSchedule->text(), "1000000");
    EXPECT_EQ(marked(), std::vector<int>{0});

    // When the layout moves the marked box (a wider caption before it), the mark goes along.
    w.chkWorkSchedule[1]->setFocus();
    const QRect before = w.chkWorkSchedule[1]->geometry();
    w.chkWorkSchedule[0]->setText("Sunday");
    QCoreApplication::processEvents();
    ASSERT_NE(w.chkWorkSchedule[1]->geometry(), before);
    EXPECT_TRUE(w.shpSchedule[1]->geometry().contains(w.chkWorkSchedule[1]->geometry()));
    EXPECT_EQ(marked(), std::vector<int>{1});
}
