/*
 * Checks a list of name and value pairs, an object that holds the mouse pointer's shape while it
 * lives, and a splash window owned through the application state. The list is probed partly by the
 * error numbers it throws. The other two are tested through lifetime: objects are created and
 * destroyed in a set order, and Qt's override cursor or a guarded window pointer shows what each
 * step left behind.
 */
#include "app/AppState.h"
#include "common/NameValuePairs.h"
#include "common/clsMainSplash.h"
#include "common/clsMousePtr.h"
#include "platform/VbError.h"
#include "support/ScriptedUi.h"

#include <QApplication>
#include <QCursor>
#include <QGuiApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QPointer>
#include <gtest/gtest.h>

using namespace brv;

namespace {

// Only ProcError is caught; anything else escapes and fails the test. Zero means nothing was
// thrown.
long errorOf(const std::function<void()>& fn) {
    try {
        fn();
    } catch (const ProcError& e) {
        return e.number();
    }
    return 0;
}

TEST(NameValuePairs, AddsPairsFromIndexZeroAndCountsTheLastIndex) {
    NameValuePairs pairs;
    EXPECT_EQ(errorOf([&] { pairs.Count(); }), 9) << "an empty list has no last index";
    EXPECT_EQ(errorOf([&] { pairs.Name(0); }), 9);
    pairs.Add("a", "1");
    // Count is the highest index, not the number of pairs: one pair gives 0, three give 2.
    EXPECT_EQ(pairs.Count(), 0);
    EXPECT_EQ(pairs.Name(0), "a");
    EXPECT_EQ(pairs.Value(0), "1");
    pairs.Add("party", "4");
    pairs.Add("a", "");
    EXPECT_EQ(pairs.Count(), 2);
    EXPECT_EQ(pairs.Name(1), "party");
    EXPECT_EQ(pairs.Value(2), "");
    EXPECT_EQ(pairs.Name(2), "a") << "names may repeat";
    EXPECT_EQ(errorOf([&] { pairs.Value(3); }), 9);
    EXPECT_EQ(errorOf([&] { pairs.Name(-1); }), 9);
}

class MousePtrTest : public ::testing::Test {
protected:
    test::ScopedUi ui;
    static int shapeNow() {
        const QCursor* c = QGuiApplication::overrideCursor();
        // Qt::ArrowCursor is 0, so -1 keeps "no override" apart from an arrow.
        return c ? int(c->shape()) : -1;
    }
};

TEST_F(MousePtrTest, HourglassLastsAsLongAsTheObjectAndNestsBack) {
    ASSERT_EQ(shapeNow(), -1);
    {
        clsMousePtr outer;
        EXPECT_EQ(shapeNow(), int(Qt::WaitCursor));
        EXPECT_EQ(clsMousePtr::currentShape(), vbptr::vbHourglass);
        outer.MousePointer(vbptr::vbArrow);
        EXPECT_EQ(shapeNow(), int(Qt::ArrowCursor));
        {
            clsMousePtr inner;
            EXPECT_EQ(shapeNow(), int(Qt::WaitCursor));
        }
        EXPECT_EQ(shapeNow(), int(Qt::ArrowCursor)) << "the inner one gives back what it found";
        outer.MousePointer(vbptr::vbHourglass);
        {
            clsMousePtr inner;
        }
        EXPECT_EQ(shapeNow(), int(Qt::WaitCursor)) << "the inner one restores the hourglass";
    }
    EXPECT_EQ(shapeNow(), -1) << "the outer one restores the pointer that was there before";
    EXPECT_EQ(clsMousePtr::currentShape(), vbptr::vbDefault);
    // The outer object's creation, two shape changes and end make four; two inner objects, each
    // created and destroyed, make the other four.
    EXPECT_EQ(ui->eventsRun, 8) << "every step lets pending events run";
}

TEST_F(MousePtrTest, HourglassGoesWhenTheProcedureLeavesByAnError) {
    try {
        clsMousePtr pointer;
        // Unwinding destroys the pointer object before the handler is entered, so the cursor is
        // already given back when checked.
        throw ProcError(5, "failed");
    } catch (const ProcError&) {
    }
    EXPECT_EQ(shapeNow(), -1);
}

class SplashTest : public ::testing::Test {
protected:
    void SetUp() override { ResetAppState(); }
    void TearDown() override {
        ResetAppState();
        // No event loop runs here, so a window waiting for its deferred deletion would outlive the
        // test unless the event is sent by hand.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
};

TEST_F(SplashTest, ShowsItsOwnWindowAndClosesItWhenReleased) {
    auto splash = std::make_shared<clsMainSplash>();
    QPointer<frmMainSplash> window = splash->window();
    ASSERT_TRUE(window);
    EXPECT_FALSE(window->isVisible()) << "created, not shown";
    EXPECT_TRUE(window->windowFlags() & Qt::FramelessWindowHint);
    EXPECT_FALSE(window->imgLogo->pixmap().isNull());
    splash->Show(qApp);
    EXPECT_TRUE(window->isVisible());
    EXPECT_FALSE(window->isModal());

    App().SplashScreen = splash;
    // The application state now holds the last reference, so the next reset destroys the object.
    splash.reset();
    App().SplashScreen.reset();
    EXPECT_FALSE(window && window->isVisible());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(window.isNull());
    EXPECT_NO_THROW(App().SplashScreen.reset()) << "a second release closes nothing";
}

TEST_F(SplashTest, DoubleClickOnTheLogoReleasesTheSplash) {
    App().SplashScreen = std::make_shared<clsMainSplash>();
    // A raw pointer adds no owner, so the double-click can release the last reference. It dangles
    // afterwards, hence the QPointer for the later checks.
    auto* splash = static_cast<clsMainSplash*>(App().SplashScreen.get());
    splash->Show();
    QPointer<frmMainSplash> window = splash->window();
    QMouseEvent dbl(QEvent::MouseButtonDblClick, QPointF(10, 10), QPointF(10, 10), Qt::LeftButton, Qt::LeftButton,
                    Qt::NoModifier);
    QApplication::sendEvent(window->imgLogo, &dbl);
    EXPECT_EQ(App().SplashScreen, nullptr);
    EXPECT_FALSE(window && window->isVisible());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(window.isNull());
}

} // namespace
