// The quick viewer window driven through its controls: panel entry by user kind, the
// calculator's keys, the task list's archive limits and overlay, the master-task checks, the
// close veto and the print requests.
#include "app/AppState.h"
#include "app/PrintRequest.h"
#include "app/UserState.h"
#include "platform/Clock.h"
#include "platform/FlexGrid.h"
#include "printing/PrintWindowUi.h"
#include "quickviewer/QuickViewerSeed.h"
#include "quickviewer/frmQuickViewer.h"
#include "quickviewer/frmQuickViewerPanels.h"
#include "requests/QuickViewerPrints.h"
#include "requests/frmPrintObj.h"
#include "support/Controls.h"
#include "support/DeskFixture.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QStackedWidget>
#include <QTextEdit>
#include <QToolButton>

using namespace brv;
using namespace brv::test;

namespace {

class QuickViewerWindowTest : public DeskFixture {
protected:
    void SetUp() override {
        DeskFixture::SetUp();
        App().User.CurrentConcierge = "Ann Admin";
        App().User.CurrentInitials = "AA";
        App().User.IsAuthorized = true;
    }
    static QWidget* shown(frmQuickViewer& w) { return control<QStackedWidget>(w, "frames")->currentWidget(); }
    static void click(frmQuickViewer& w, const QString& name) { control<QPushButton>(w, name)->click(); }
};

TEST_F(QuickViewerWindowTest, PanelEntryFollowsTheUserKind) {
    struct Case {
        const char* who;
        bool admin, restricted;
        int label;
        QString frame, message;
    };
    const QString restricted = "As a Restricted User or Guest Viewer you are not\rauthorized to use these features.";
    const std::vector<Case> cases = {
        {"Ann Admin", true, false, 4, "fraFrame(5)", ""},
        {"Ann Admin", true, false, 1, "fraFrame(4)", ""},
        {"Guest Viewer", false, false, 0, "fraFrame(1)", restricted},
        {"Rita Restricted", false, true, 2, "fraFrame(1)", restricted},
        {"Bob Plain", false, false, 3, "fraFrame(1)", "You are not authorized to maintain the Quick Viewer Categories."},
        {"Bob Plain", false, false, 5, "fraFrame(1)", "You are not authorized to maintain the Document Links."},
        {"Bob Plain", false, false, 0, "fraFrame(11)", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.who) + " label " + std::to_string(c.label));
        App().User.CurrentConcierge = c.who;
        App().User.IsAuthorized = c.admin;
        App().User.IsRestricted = c.restricted;
        ui->messages.clear();
        frmQuickViewer w;
        w.lblFramed_Click(c.label);
        EXPECT_EQ(shown(w)->objectName(), c.frame);
        EXPECT_EQ(ui->texts(), c.message.isEmpty() ? QStringList() : QStringList{c.message});
    }
}

TEST_F(QuickViewerWindowTest, CalculatorKeys) {
    struct Case {
        const char* keys;
        QString display;
    };
    const std::vector<Case> cases = {{"7+8=", "15"},  {"7+8==", "15"}, {"5++", "10"}, {"9-4-", "5"},
                                     {"9-4-2=", "3"}, {"1/4=", "0.25"}, {"4+3c2=", "6"}, {"2+3X4=", "20"},
                                     {"1/0=", "E"},   {"q7", "7"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.keys);
        frmQuickViewer w;
        auto* home = w.findChild<QvHomePanel*>("fraFrame(1)");
        for (const char* k = c.keys; *k; ++k) home->txtDisplay_KeyPress(QChar(*k));
        EXPECT_EQ(control<QLineEdit>(w, "txtDisplay")->text(), c.display);
    }
    frmQuickViewer w;
    auto* home = w.findChild<QvHomePanel*>("fraFrame(1)");
    for (char k : QByteArray("5+5")) home->txtDisplay_KeyPress(QChar(k));
    click(w, "cmdClear");
    click(w, "cmdEquals");
    EXPECT_EQ(control<QLineEdit>(w, "txtDisplay")->text(), "0");
}

TEST_F(QuickViewerWindowTest, TaskOverlayTakesTwoLinesAtTwiceItsWidth) {
    EXPECT_EQ(TaskOverlaySize(12900).width, 6600);
    EXPECT_EQ(TaskOverlaySize(12900).height, 705);
    EXPECT_EQ(TaskOverlaySize(1000).height, 285);
    EXPECT_EQ(TaskOverlaySize(1000).width, 1300);
}

TEST_F(QuickViewerWindowTest, ArchiveTakesTheLast31Days) {
    QuickViewerSeed seed(conn);
    const QDate today = Clock::today();
    seed.task(1, today.addDays(-31).toString("yyyy/MM/dd"), "Old enough");
    frmQuickViewer w;
    w.lblFramed_Click(1);
    click(w, "cmdWhich");
    auto* box = control<QLineEdit>(w, "txtSelect(9)");
    box->setText("not a date");
    click(w, "cmdGetATasks");
    box->setText(today.addDays(-32).toString("yyyy/MM/dd"));
    click(w, "cmdGetATasks");
    EXPECT_EQ(ui->texts(), (QStringList{"Please enter a valid date.", "Tasks are only Available for the last 31 days."}));
    box->setText(today.addDays(-31).toString("yyyy/MM/dd"));
    click(w, "cmdGetATasks");
    auto* grid = control<FlexGrid>(w, "grdTaskStatus");
    ASSERT_EQ(grid->rows(), 2);
    EXPECT_EQ(grid->textMatrix(1, 2), "Old enough");
}

TEST_F(QuickViewerWindowTest, MasterTaskChecksTheYearlyDayAndWholeNumbers) {
    frmQuickViewer w;
    w.lblFramed_Click(4);
    auto* panel = w.findChild<QvMasterTaskPanel*>("fraFrame(5)");
    panel->optRecur_Click(3);
    struct Case {
        int month;
        QString day, message, focus;
    };
    const bool leap = QDate::isLeapYear(Clock::today().year());
    const std::vector<Case> cases = {
        {4, "31", "The day of the month must be a number between 1 and 30.", "txtDay"},
        {2, "30", "The day of the month must be a number between 1 and 28.", "txtDay"},
        {2, "29", leap ? "Please describe this task." : "The day of the month must be a number between 1 and 28.",
         leap ? "txtTask" : "txtDay"},
        {6, "1.5", "Please enter a whole number.  Thank you.", "txtDay"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.day.toStdString());
        ui->messages.clear();
        control<QComboBox>(w, "cboMonth")->setCurrentIndex(c.month - 1);
        control<QLineEdit>(w, "txtDay")->setText(c.day);
        click(w, "cmdSave(2)");
        EXPECT_EQ(ui->texts(), QStringList{c.message});
    }
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM TaskMaster").toInt(), 0);
}

TEST_F(QuickViewerWindowTest, CloseIsRefusedWhileAMemoAwaitsItsAnswer) {
    QuickViewerSeed seed(conn);
    seed.document("House rules", "2020/01/01", {{"FileName", "https://example.org/rules"}});
    frmQuickViewer w;
    w.show();
    w.lblFramed_Click(2);
    w.findChild<QvMemoPanel*>("fraFrame(7)")->grdMemos_DblClick(1);
    EXPECT_FALSE(w.close());
    EXPECT_EQ(ui->texts().last(), "Please indicate whether or not you have read the document.  Thank you.");
    click(w, "cmdConfirm(0)");
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM DocsRead WHERE Initials = 'AA'").toInt(), 1);
    EXPECT_FALSE(control<FlexGrid>(w, "grdMemos")->textMatrix(1, 1).isEmpty());
    EXPECT_TRUE(w.close());
}

TEST_F(QuickViewerWindowTest, PrintPicturesRequestTheirReportOnceRegistered) {
    QuickViewerSeed seed(conn);
    const qint32 file = seed.cardFile("Taxis", {{"Label1", "Company"}});
    seed.card(file, "Blue Cabs");
    {
        frmQuickViewer w;
        EXPECT_FALSE(control<QToolButton>(w, "imgPrint(1)")->isVisibleTo(&w));
    }
    RegisterReport(win::frmPrintObj, "PrintQVList", [](PrintWindowBase&) {});
    frmQuickViewer w;
    w.openCardFile(file);
    ui->modalHandlers.push_back([](QDialog*) { return 0; });
    w.imgPrint_DblClick(1);
    EXPECT_EQ(App().Print.ReportName, "PrintQVList");
    EXPECT_EQ(App().Print.ReportCaption, "Quick Viewer");
    const auto value = App().Print.Value.value<QuickViewerListPrint>();
    EXPECT_EQ(value.title, "Taxis");
    ASSERT_EQ(value.rows.size(), 1u);
    EXPECT_EQ(value.rows[0][0], "Blue Cabs");
}

TEST_F(QuickViewerWindowTest, CalendarOpensUnderItsBoxOrOverTheLowBoxes) {
    struct Case {
        int label;
        const char* box;
        bool over;
    };
    const std::vector<Case> cases = {
        {5, "txtSelect(1)", true}, {5, "txtSelect(10)", true}, {0, "txtSelect(2)", true},
        {0, "txtSelect(8)", true}, {0, "txtSelect(5)", false}, {1, "txtSelect(9)", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.box);
        frmQuickViewer w;
        w.show();
        w.lblFramed_Click(c.label);
        if (c.label == 1) click(w, "cmdWhich"); // the archive's date box
        auto* box = control<QLineEdit>(w, c.box);
        // The box mid-screen, so that either side has room for the calendar.
        const QRect screen = box->screen()->availableGeometry();
        w.move(w.pos() + QPoint(0, screen.center().y() - box->mapToGlobal(QPoint(0, 0)).y()));
        const int boxTop = box->mapToGlobal(QPoint(0, 0)).y();
        QRect placed;
        ui->modalHandlers.push_back([&placed](QDialog* d) {
            placed = d->frameGeometry();
            return int(QDialog::Rejected);
        });
        control<QToolButton>(w, QString(c.box).replace("txtSelect", "picDropDown"))->click();
        ASSERT_TRUE(placed.isValid());
        if (c.over)
            EXPECT_EQ(placed.bottom() + 1, boxTop);
        else
            EXPECT_EQ(placed.top(), boxTop + box->height());
    }
}

} // namespace
