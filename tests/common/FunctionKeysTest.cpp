#include "app/AppState.h"
#include "app/OptionState.h"
#include "app/UserState.h"
#include "common/frmPropShow.h"
#include "common/frmQuarter.h"
#include "common/frmWarning.h"
#include "common/modCommonKeys.h"
#include "platform/Clock.h"
#include "platform/Commands.h"
#include "platform/Launcher.h"
#include "requests/CommandIds.h"
#include "requests/frmGetContact.h"
#include "requests/frmGetProfile.h"
#include "requests/frmLanguage.h"
#include "requests/frmMTime.h"
#include "support/Controls.h"
#include "support/ScriptedUi.h"

#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <gtest/gtest.h>
#include <map>

using namespace brv;

namespace {

class KeysTest : public ::testing::Test {
protected:
    test::ScopedUi ui;
    QByteArray savedCalculator;
    void SetUp() override {
        addAreaKeyCommands();
        ResetAppState();
        Clock::set(QDateTime(QDate(2009, 3, 15), QTime(9, 30)));
        savedCalculator = qgetenv("BREVANE_CALCULATOR");
        qunsetenv("BREVANE_CALCULATOR");
    }
    void TearDown() override {
        if (savedCalculator.isNull()) qunsetenv("BREVANE_CALCULATOR");
        else qputenv("BREVANE_CALCULATOR", savedCalculator);
        Clock::release();
        ResetAppState();
    }
    // F5 to F7 run commands of the staff, contacts and profiles areas, which this program does
    // not link: added here as those areas add them.
    static void addAreaKeyCommands() {
        Commands::add(cmd::StaffByLanguage, [](QWidget* o) { OpenModal(win::frmLanguage, o); }, win::frmLanguage);
        Commands::add(cmd::PickContact, [](QWidget* o) { OpenModal(win::frmGetContact, o, QString()); }, win::frmGetContact);
        Commands::add(cmd::PickProfile, [](QWidget* o) { OpenModal(win::frmGetProfile, o, nullptr); }, win::frmGetProfile);
    }
    static int closeModal(QDialog* d) {
        d->reject();
        return QDialog::Rejected;
    }
};

TEST_F(KeysTest, EveryKeyStampsTheLastActivityAndKeepsItsCode) {
    QWidget window;
    for (int key : {int(Qt::Key_A), int(Qt::Key_Return), int(Qt::Key_F1), int(Qt::Key_F10), int(Qt::Key_F12)}) {
        App().LastActivityTime = QDateTime(QDate(2009, 3, 15), QTime(8, 0));
        int code = key;
        HandleFunctionKeys(code, &window);
        EXPECT_EQ(code, key);
        EXPECT_EQ(App().LastActivityTime, Clock::now()) << key;
    }
    EXPECT_TRUE(ui->modalsShown.empty());
    EXPECT_TRUE(ui->programs.empty());
}

TEST_F(KeysTest, FunctionKeysOpenTheirWindowsModally) {
    QWidget window;
    window.setObjectName("frmLogbook");
    struct Case {
        int key;
        const char* modal;
    };
    for (const Case& c : {Case{Qt::Key_F3, "frmQuarter"}, Case{Qt::Key_F8, "frmPropShow"}, Case{Qt::Key_F9, "frmMTime"}}) {
        ui->modalHandlers.push_back([&](QDialog* d) {
            EXPECT_EQ(d->parentWidget(), &window) << "owned by the window of the key";
            return closeModal(d);
        });
        int code = c.key;
        HandleFunctionKeys(code, &window);
        EXPECT_EQ(code, c.key);
        ASSERT_FALSE(ui->modalsShown.empty());
        EXPECT_EQ(ui->modalsShown.back(), c.modal);
    }
    // The staff finder belongs to another window; while it is not installed its key does
    // nothing more than the stamp (F6, the contact picker, is the contacts' own).
    Launcher::remove(win::frmLanguage);
    int code = Qt::Key_F5;
    HandleFunctionKeys(code, &window);
    EXPECT_EQ(ui->modalsShown.size(), 3u);
    // F7: the profile picker, as a look-up (a stand-in window: the profiles area is not linked here).
    Launcher::add(win::frmGetProfile, [](const WindowRequest& r) -> QWidget* {
        auto* d = new QDialog(r.owner);
        d->setObjectName("frmGetProfile");
        return d;
    });
    ui->modalHandlers.push_back([](QDialog* d) { return closeModal(d); });
    code = Qt::Key_F7;
    HandleFunctionKeys(code, &window);
    ASSERT_EQ(ui->modalsShown.size(), 4u);
    EXPECT_EQ(ui->modalsShown.back(), "frmGetProfile");
}

TEST_F(KeysTest, AKeyPressedWhileItsWindowIsOpenBringsThatWindowForwardInsteadOfASecond) {
    struct Case {
        int key;
        const char* window;
    };
    const Case cases[] = {{Qt::Key_F3, "frmQuarter"},   {Qt::Key_F5, "frmLanguage"}, {Qt::Key_F6, "frmGetContact"},
                          {Qt::Key_F7, "frmGetProfile"}, {Qt::Key_F8, "frmPropShow"}, {Qt::Key_F9, "frmMTime"}};
    std::map<QString, int> made;
    for (const Case& c : cases) {
        const QString name = c.window;
        Launcher::add(name, [&made, name](const WindowRequest& r) -> QWidget* {
            ++made[name];
            auto* d = new QDialog(r.owner);
            d->setObjectName(name);
            return d;
        });
    }
    QWidget main;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.window);
        made.clear();
        ui->modalsShown.clear();
        const Case other = c.key == Qt::Key_F9 ? cases[0] : cases[std::size(cases) - 1];
        ui->modalHandlers.push_back([&](QDialog* picker) {
            EXPECT_EQ(Launcher::anyOpenWindow(c.window), picker);
            // Its own key inside it: the open one stays, no second one on top.
            int code = c.key;
            HandleFunctionKeys(code, picker);
            EXPECT_EQ(made[c.window], 1);
            // Another window's key opens that one over it.
            ui->modalHandlers.push_back([&](QDialog* d) {
                // The first window's key pressed in the second opens nothing either.
                int first = c.key;
                HandleFunctionKeys(first, d);
                return closeModal(d);
            });
            code = other.key;
            HandleFunctionKeys(code, picker);
            EXPECT_EQ(made[other.window], 1);
            EXPECT_EQ(made[c.window], 1);
            return closeModal(picker);
        });
        int code = c.key;
        HandleFunctionKeys(code, &main);
        EXPECT_EQ(ui->modalsShown, (std::vector<QString>{c.window, other.window}));
        EXPECT_TRUE(ui->modalHandlers.empty());
        // Closed, it is opened again.
        EXPECT_EQ(Launcher::anyOpenWindow(c.window), nullptr);
        ui->modalHandlers.push_back(closeModal);
        HandleFunctionKeys(code, &main);
        EXPECT_EQ(made[c.window], 2);
    }

    // A window the launcher shows without waiting comes forward as well.
    QWidget* shownAlready = Launcher::show(win::frmMTime, {&main, {}});
    ASSERT_NE(shownAlready, nullptr);
    made.clear();
    int code = Qt::Key_F9;
    HandleFunctionKeys(code, &main);
    EXPECT_EQ(made["frmMTime"], 0);
    EXPECT_TRUE(ui->modalHandlers.empty());
}

TEST_F(KeysTest, F2TriesTheCalculatorsInTurnWithoutAMessage) {
    QWidget window;
    int code = Qt::Key_F2;
    HandleFunctionKeys(code, &window);
    ASSERT_EQ(ui->programs.size(), 1u) << "the first that starts is enough";
    EXPECT_EQ(ui->programs[0].program, CalculatorCommands().first());

    ui->programs.clear();
    ui->startSucceeds = false;
    HandleFunctionKeys(code, &window);
    EXPECT_EQ(int(ui->programs.size()), int(CalculatorCommands().size())) << "every one is tried";
    EXPECT_TRUE(ui->messages.empty());

    ui->programs.clear();
    ui->startSucceeds = true;
    qputenv("BREVANE_CALCULATOR", "/usr/local/bin/deskcalc --mode \"basic view\"");
    HandleFunctionKeys(code, &window);
    ASSERT_EQ(ui->programs.size(), 1u);
    EXPECT_EQ(ui->programs[0].program, "/usr/local/bin/deskcalc");
    EXPECT_EQ(ui->programs[0].arguments, QStringList({"--mode", "basic view"}));
}

TEST_F(KeysTest, EveryWindowPassesItsKeysOnceThroughTheOneFilter) {
    QWidget window;
    auto* edit = new QLineEdit(&window);
    window.show();
    edit->setFocus();
    QApplication::setActiveWindow(&window);
    App().LastActivityTime = QDateTime();
    ui->modalHandlers.push_back(closeModal);
    QKeyEvent f9(QEvent::KeyPress, Qt::Key_F9, Qt::NoModifier);
    QApplication::sendEvent(QApplication::focusWidget() ? QApplication::focusWidget() : &window, &f9);
    EXPECT_EQ(ui->modalsShown, std::vector<QString>{"frmMTime"});
    EXPECT_EQ(App().LastActivityTime, Clock::now());
}

TEST_F(KeysTest, AKeyWhoseWindowClosedIsNotTakenAgainOnItsWayUp) {
    // When the window the key opened closes, the desktop may give the focus back only later:
    // the key, not taken by the box, goes on up to the window, which must not run it again.
    QWidget window;
    auto* edit = new QLineEdit(&window);
    window.show();
    edit->setFocus();
    QApplication::setActiveWindow(&window);
    ui->modalHandlers.push_back([](QDialog* d) {
        if (QWidget* focus = QApplication::focusWidget()) focus->clearFocus();
        return closeModal(d);
    });
    QKeyEvent f9(QEvent::KeyPress, Qt::Key_F9, Qt::NoModifier);
    QApplication::sendEvent(edit, &f9);
    EXPECT_EQ(ui->modalsShown, std::vector<QString>{"frmMTime"});
    EXPECT_TRUE(f9.isAccepted()) << "taken by its command";

    // A key without a command goes on to the control as before.
    QKeyEvent f1(QEvent::KeyPress, Qt::Key_F1, Qt::NoModifier);
    QApplication::sendEvent(edit, &f1);
    EXPECT_EQ(ui->modalsShown.size(), 1u);
}

TEST_F(KeysTest, NumericAndAmountFilters) {
    App().CurrencySymbol = QString::fromUtf8("€");
    struct Case {
        int key;
        bool numeric, amount;
    };
    const Case cases[] = {
        {'0', true, true},  {'9', true, true},  {8, true, true},    {',', true, true},  {'-', true, true},
        {'.', true, true},  {'/', false, true}, {'+', false, false}, {'a', false, false}, {'$', false, true},
        {':', false, true}, {0x20AC, false, true}, {'%', false, false}, {' ', false, false},
    };
    for (const Case& c : cases) {
        int key = c.key;
        NumericKeyPress(key);
        EXPECT_EQ(key, c.numeric ? c.key : 0) << c.key;
        key = c.key;
        EXPECT_EQ(AmountKeyPress(key), c.amount) << c.key;
        EXPECT_EQ(key, c.amount ? c.key : 0) << c.key;
    }
}

TEST_F(KeysTest, KeyPressFilterCancelsTypedCharacters) {
    QLineEdit edit;
    InstallKeyPressFilter(&edit, NumericKeyPress);
    for (const char* typed : {"1", "a", "-", "+", "5"}) {
        QKeyEvent key(QEvent::KeyPress, 0, Qt::NoModifier, QString::fromLatin1(typed));
        QApplication::sendEvent(&edit, &key);
    }
    EXPECT_EQ(edit.text(), "1-5");
}

// The keyboard gives an editable combo's keys to the combo, which has the focus, and the combo
// hands them on to its box past the box's own filters: a combo's filter judges them there, and a
// key sent to the box itself, once too (also one the box does not take and passes up to the
// combo).
TEST_F(KeysTest, AnEditableCombosFilterJudgesEachKeyOnceWhereverItIsSent) {
    QWidget window;
    auto* combo = new QComboBox(&window);
    combo->setEditable(true);
    combo->addItems({"Apple", "Apricot", "Banana"});
    combo->setCurrentIndex(-1);
    int judged = 0;
    InstallKeyPressFilter(combo, [&](int& key) {
        ++judged;
        ComboTypeAhead(combo, key);
    });
    window.show();
    window.activateWindow();
    combo->setFocus(Qt::MouseFocusReason);
    QCoreApplication::processEvents();
    ASSERT_EQ(QApplication::focusWidget(), combo);
    const auto send = [](QWidget* to, int key, const QString& text) {
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
        QApplication::sendEvent(to, &press);
    };
    const struct {
        const char* what;
        bool toTheBox;
        int key;
        QString text;
        const char *shown, *selected;
    } steps[] = {
        {"a letter, from the keyboard", false, Qt::Key_A, "a", "Apple", "pple"},
        {"a letter no entry goes on with", false, Qt::Key_X, "x", "Apple", "pple"},
        {"a letter sent to the box", true, Qt::Key_P, "p", "Apple", "ple"},
        {"a letter, from the keyboard again", false, Qt::Key_R, "r", "Apricot", "icot"},
        {"Backspace, from the keyboard", false, Qt::Key_Backspace, "", "Apr", ""},
        {"Backspace sent to the box", true, Qt::Key_Backspace, "", "Ap", ""},
    };
    for (const auto& s : steps) {
        SCOPED_TRACE(s.what);
        const int before = judged;
        send(s.toTheBox ? combo->lineEdit() : QApplication::focusWidget(), s.key, s.text);
        EXPECT_EQ(judged, before + 1);
        EXPECT_EQ(combo->currentText(), s.shown);
        EXPECT_EQ(combo->lineEdit()->selectedText(), s.selected);
    }
    // A box that takes no typing passes the key up to its combo: still judged once.
    QComboBox shut;
    shut.setEditable(true);
    shut.lineEdit()->setReadOnly(true);
    int seen = 0;
    InstallKeyPressFilter(&shut, [&](int&) { ++seen; });
    send(shut.lineEdit(), Qt::Key_Z, "z");
    EXPECT_EQ(seen, 1);
    // Other filters too: the numeric one on an editable combo, from the keyboard.
    auto* amount = new QComboBox(&window);
    amount->setEditable(true);
    InstallKeyPressFilter(amount, NumericKeyPress);
    amount->show();
    amount->setFocus(Qt::MouseFocusReason);
    QCoreApplication::processEvents();
    ASSERT_EQ(QApplication::focusWidget(), amount);
    for (const char* typed : {"1", "a", "2"}) send(QApplication::focusWidget(), 0, QString::fromLatin1(typed));
    EXPECT_EQ(amount->currentText(), "12");
}

// A box types a key's text with Alt, Meta or AltGr (Control with Alt) held as well, and a
// character of two UTF-16 units: the filter judges them as any typed key. A shortcut with
// Control types nothing and keeps its effect.
TEST_F(KeysTest, KeyPressFilterJudgesEveryKeyTheBoxWouldType) {
    QLineEdit edit;
    InstallKeyPressFilter(&edit, NumericKeyPress);
    const QString emoji = QString::fromUtf8("\xF0\x9F\x98\x80");
    const struct {
        Qt::KeyboardModifiers modifiers;
        QString text;
    } keys[] = {
        {Qt::AltModifier, "a"},
        {Qt::MetaModifier, "b"},
        {Qt::ControlModifier | Qt::AltModifier, "@"}, // AltGr
        {Qt::ShiftModifier | Qt::AltModifier, "C"},
        {Qt::NoModifier, emoji},
        {Qt::KeypadModifier, "5"},
        {Qt::AltModifier, "7"},
    };
    for (const auto& k : keys) {
        QKeyEvent key(QEvent::KeyPress, 0, k.modifiers, k.text);
        QApplication::sendEvent(&edit, &key);
    }
    EXPECT_EQ(edit.text(), "57");
    QKeyEvent selectAll(QEvent::KeyPress, Qt::Key_A, Qt::ControlModifier, "a");
    QApplication::sendEvent(&edit, &selectAll);
    EXPECT_EQ(edit.selectedText(), "57");
}

TEST_F(KeysTest, ComboTypeAheadCompletesAndHighlightsTheRest) {
    QComboBox combo;
    combo.setEditable(true);
    combo.addItems({"Apple", "Apricot", "Banana"});
    combo.setCurrentIndex(-1);
    combo.setEditText("");
    struct Step {
        char typed;
        const char* text;
        const char* highlighted;
    };
    for (const Step& s : {Step{'a', "Apple", "pple"}, Step{'p', "Apple", "ple"}, Step{'r', "Apricot", "icot"},
                          Step{'x', "Apricot", "icot"}}) {
        int key = s.typed;
        ComboTypeAhead(&combo, key);
        EXPECT_EQ(key, 0) << s.typed;
        EXPECT_EQ(combo.currentText(), s.text) << s.typed;
        EXPECT_EQ(combo.lineEdit()->selectedText(), s.highlighted) << s.typed;
    }
    int backspace = 8;
    ComboTypeAhead(&combo, backspace);
    EXPECT_EQ(backspace, 8) << "control keys pass through";
    // Whole text when nothing is selected: "Banana" + "s" matches nothing.
    combo.setCurrentIndex(2);
    combo.lineEdit()->deselect();
    int s = 's';
    ComboTypeAhead(&combo, s);
    EXPECT_EQ(combo.currentText(), "Banana");
}

// Letters typed one right after another go on with a search; a letter typed after a pause begins
// a new one, whatever the list already shows, in a list without a box as in one with a box.
TEST_F(KeysTest, ALetterTypedAfterAPauseBeginsANewSearch) {
    for (const bool editable : {false, true}) {
        SCOPED_TRACE(editable ? "with a box" : "without a box");
        QComboBox combo;
        combo.setEditable(editable);
        combo.addItems({"Dining In", "Dining Out", "Guest Request", "Gift Shop"});
        combo.setCurrentIndex(combo.findText("Guest Request"));
        if (editable) combo.lineEdit()->deselect();
        const struct {
            char typed;
            int pause; // seconds since the letter before
            const char* shown;
        } steps[] = {{'d', 5, "Dining In"}, {'i', 0, "Dining In"}, {'n', 0, "Dining In"}, {'g', 5, "Guest Request"},
                     {'i', 0, "Gift Shop"},   {'d', 5, "Dining In"}, {'x', 0, "Dining In"}, {'g', 5, "Guest Request"}};
        for (const auto& step : steps) {
            Clock::advance(step.pause);
            int key = step.typed;
            ComboTypeAhead(&combo, key);
            EXPECT_EQ(key, 0);
            EXPECT_EQ(combo.currentText(), step.shown) << step.typed;
        }
    }
}

TEST_F(KeysTest, SelectAllTextSelectsTheWholeText) {
    QLineEdit edit("Room 512");
    edit.setCursorPosition(4);
    SelectAllText(&edit);
    EXPECT_EQ(edit.selectedText(), "Room 512");
    EXPECT_EQ(edit.selectionStart(), 0);
    QComboBox combo;
    combo.setEditable(true);
    combo.setEditText("Dining");
    SelectAllText(&combo);
    EXPECT_EQ(combo.lineEdit()->selectedText(), "Dining");
}

TEST_F(KeysTest, CaptureFormTakesTheClientArea) {
    QWidget window;
    window.resize(120, 80);
    const QPixmap picture = CaptureForm(&window);
    EXPECT_EQ(picture.size() / picture.devicePixelRatio(), QSize(120, 80));
}

// ---- Idle warning --------------------------------------------------------------------------

TEST_F(KeysTest, WarningCountsDownFromSixtyAndClosesAtZeroWithoutStamping) {
    const QDateTime stamp(QDate(2009, 3, 15), QTime(9, 0));
    App().LastActivityTime = stamp;
    frmWarning warning;
    EXPECT_EQ(warning.windowTitle(), "Impending Logoff Warning");
    EXPECT_EQ(warning.lblTimer->text(), "60");
    EXPECT_TRUE(warning.tmrTimer->isActive());
    EXPECT_EQ(warning.tmrTimer->interval(), 1000);
    EXPECT_TRUE(warning.windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_EQ(warning.pos(), QPoint(80, 80)) << "1200 twips from the top and the left";
    EXPECT_EQ(warning.cmdResponse->text(), "OK");
    QStringList texts;
    for (const QLabel* label : warning.findChildren<QLabel*>()) texts << label->text();
    for (const char* text : {"The Brevane", "Impending Logoff Warning", "You will be logged off in",
                             "seconds if you do not press OK."})
        EXPECT_TRUE(texts.contains(text)) << text;
    bool finished = false;
    QObject::connect(&warning, &QDialog::finished, [&] { finished = true; });
    for (int tick = 1; tick < 60; ++tick) {
        warning.tmrTimer_Timer();
        ASSERT_FALSE(finished) << tick;
    }
    EXPECT_EQ(warning.lblTimer->text(), "1");
    warning.tmrTimer_Timer();
    EXPECT_TRUE(finished);
    EXPECT_TRUE(warning.unloaded());
    EXPECT_EQ(warning.lblTimer->text(), "0");
    EXPECT_FALSE(warning.tmrTimer->isActive());
    EXPECT_EQ(App().LastActivityTime, stamp);
}

TEST_F(KeysTest, WarningOkStampsTheTimeAndEscDoesNotClose) {
    App().LastActivityTime = QDateTime(QDate(2009, 3, 15), QTime(9, 0));
    frmWarning warning;
    warning.show();
    warning.reject();
    EXPECT_FALSE(warning.unloaded());
    EXPECT_TRUE(warning.isVisible());
    warning.tmrTimer_Timer();
    Clock::advance(2);
    warning.cmdResponse->click();
    EXPECT_TRUE(warning.unloaded());
    EXPECT_EQ(warning.result(), QDialog::Accepted);
    EXPECT_EQ(App().LastActivityTime, Clock::now());
}

TEST_F(KeysTest, MinutesBetweenCountsClockMinuteBoundaries) {
    const QDate d(2009, 3, 15);
    struct Case {
        QTime from, to;
        qint64 minutes;
    };
    for (const Case& c : {Case{QTime(9, 0, 59), QTime(9, 1, 0), 1}, Case{QTime(9, 0, 0), QTime(9, 0, 59), 0},
                          Case{QTime(9, 0, 30), QTime(9, 10, 29), 10}, Case{QTime(9, 10, 0), QTime(9, 0, 0), -10}})
        EXPECT_EQ(MinutesBetween(QDateTime(d, c.from), QDateTime(d, c.to)), c.minutes);
}

class IdleLogoffTest : public KeysTest {
protected:
    int logOffs = 0;
    void SetUp() override {
        KeysTest::SetUp();
        App().Options.AutoLogoffFlag = true;
        App().Options.AutoLogoffMinutes = 10;
        App().User.CurrentConcierge = "Ann Example";
        App().LastActivityTime = QDateTime(QDate(2009, 3, 15), QTime(9, 20, 15));
        Clock::set(QDateTime(QDate(2009, 3, 15), QTime(9, 30, 5)));
    }
    bool tick() {
        return IdleLogoffCheck([this] { ++logOffs; });
    }
    // Lets the warning run its course, one second of the clock per tick.
    static int runOut(QDialog* d) {
        auto* w = qobject_cast<frmWarning*>(d);
        while (!w->unloaded()) {
            Clock::advance(1);
            w->tmrTimer_Timer();
        }
        return w->result();
    }
};

TEST_F(IdleLogoffTest, WarningLeftAloneLogsOffOnTheSameTick) {
    ui->modalHandlers.push_back(runOut);
    EXPECT_TRUE(tick());
    EXPECT_EQ(logOffs, 1);
    EXPECT_EQ(ui->modalsShown, std::vector<QString>{"frmWarning"});
    EXPECT_EQ(Clock::now().time(), QTime(9, 31, 5));
}

// The count's seconds are a timer's, not the clock's: it may run out a little before the clock's
// next minute has begun. A warning left to run out logs off all the same, on its own tick; one
// whose minute saw the user (or anything) stamp activity does not.
TEST_F(IdleLogoffTest, AWarningThatRanOutLogsOffBeforeTheClocksNextMinute) {
    const struct {
        const char* what;
        bool stampedMeanwhile;
        bool logsOff;
    } cases[] = {
        {"ran out, nothing done meanwhile", false, true},
        {"ran out, activity stamped meanwhile", true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        logOffs = 0;
        App().LastActivityTime = QDateTime(QDate(2009, 3, 15), QTime(9, 20, 15));
        App().IdleWarningShownFor = {};
        Clock::set(QDateTime(QDate(2009, 3, 15), QTime(9, 30, 0, 400))); // the tenth minute has just begun
        const bool stamp = c.stampedMeanwhile;
        ui->modalHandlers.push_back([stamp](QDialog* d) {
            auto* w = qobject_cast<frmWarning*>(d);
            if (stamp) App().LastActivityTime = Clock::now();
            // Sixty ticks of the count, while the clock moves on 59 seconds.
            while (!w->unloaded()) w->tmrTimer_Timer();
            Clock::advance(59);
            return w->result();
        });
        EXPECT_EQ(tick(), c.logsOff);
        EXPECT_EQ(logOffs, c.logsOff ? 1 : 0);
    }
}

TEST_F(IdleLogoffTest, OkKeepsTheUserLoggedOn) {
    ui->modalHandlers.push_back([](QDialog* d) {
        auto* w = qobject_cast<frmWarning*>(d);
        for (int i = 0; i < 20; ++i) {
            Clock::advance(1);
            w->tmrTimer_Timer();
        }
        w->cmdResponse->click();
        return w->result();
    });
    EXPECT_FALSE(tick());
    EXPECT_EQ(logOffs, 0);
    EXPECT_EQ(App().LastActivityTime, Clock::now());
    // A minute later nothing is due.
    Clock::advance(60);
    EXPECT_FALSE(tick());
}

// Only OK answers the warning. Keys pressed on it as it stands (Esc, a letter, Tab, function
// keys: a stray key, or one meant for another desk's window on the same display) are no sign of
// the user: they stamp nothing and open nothing over it, and the count that runs out logs off.
TEST_F(IdleLogoffTest, KeysPressedOnTheWarningAreNotItsAnswer) {
    InstallFunctionKeyFilter();
    ui->modalHandlers.push_back([](QDialog* d) {
        d->show();
        for (const int key : {int(Qt::Key_Escape), int(Qt::Key_A), int(Qt::Key_Tab), int(Qt::Key_F3), int(Qt::Key_F5)}) {
            Clock::advance(1);
            QWidget* to = QApplication::focusWidget() ? QApplication::focusWidget() : d;
            QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, key == Qt::Key_A ? QStringLiteral("a") : QString());
            QApplication::sendEvent(to, &press);
            EXPECT_EQ(App().LastActivityTime, QDateTime(QDate(2009, 3, 15), QTime(9, 20, 15))) << key;
        }
        return runOut(d);
    });
    EXPECT_TRUE(tick());
    EXPECT_EQ(logOffs, 1);
    EXPECT_EQ(ui->modalsShown, std::vector<QString>{"frmWarning"});
}

// The warning comes while somebody types in another window of the display (a colleague in the
// mail program, a second desk): it asks the display to leave the keyboard with that window, and
// nothing typed answers it wherever the display sends the keys (here it hands the new window the
// keyboard all the same, as some desktops do): "good morning", Space, Return and Enter, and the
// count runs out and logs the user off. A click on OK still answers it.
TEST_F(IdleLogoffTest, KeysTypedForAnotherWindowNeverAnswerTheWarning) {
    QWidget mail;
    mail.setObjectName("mailProgram");
    auto* typing = new QLineEdit(&mail);
    mail.show();
    mail.activateWindow();
    typing->setFocus();
    QApplication::processEvents();
    ASSERT_EQ(QApplication::focusWidget(), typing);
    struct Key {
        int key;
        QString text;
        Qt::KeyboardModifiers modifiers = Qt::NoModifier;
    };
    std::vector<Key> keys;
    for (const QChar c : QStringLiteral("good morning"))
        keys.push_back({c == u' ' ? int(Qt::Key_Space) : int(Qt::Key_A) + (c.unicode() - 'a'), QString(c)});
    keys.push_back({Qt::Key_Space, QStringLiteral(" ")});
    keys.push_back({Qt::Key_Return, QStringLiteral("\r")});
    keys.push_back({Qt::Key_Enter, QStringLiteral("\r"), Qt::KeypadModifier});
    const struct {
        const char* what;
        bool clickOk;
        bool logsOff;
    } cases[] = {{"keys only", false, true}, {"keys, then a click on OK", true, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        logOffs = 0;
        App().LastActivityTime = QDateTime(QDate(2009, 3, 15), QTime(9, 20, 15));
        App().IdleWarningShownFor = {};
        Clock::set(QDateTime(QDate(2009, 3, 15), QTime(9, 30, 5)));
        const bool clickOk = c.clickOk;
        ui->modalHandlers.push_back([&keys, clickOk](QDialog* d) {
            auto* w = qobject_cast<frmWarning*>(d);
            EXPECT_TRUE(d->testAttribute(Qt::WA_ShowWithoutActivating));
            EXPECT_TRUE(d->windowFlags() & Qt::WindowDoesNotAcceptFocus);
            d->show();
            QApplication::processEvents();
            // One key a second, to whatever holds the keyboard now.
            for (const Key& k : keys) {
                Clock::advance(1);
                w->tmrTimer_Timer();
                QWidget* to = QApplication::focusWidget() ? QApplication::focusWidget() : QApplication::activeWindow();
                for (const QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease}) {
                    QKeyEvent key(type, k.key, k.modifiers, k.text);
                    QApplication::sendEvent(to, &key);
                }
                QApplication::processEvents();
                EXPECT_FALSE(w->unloaded()) << k.text.toStdString();
            }
            EXPECT_EQ(App().LastActivityTime, QDateTime(QDate(2009, 3, 15), QTime(9, 20, 15)));
            if (!clickOk) return runOut(d);
            test::MouseClick(w->cmdResponse);
            EXPECT_TRUE(w->unloaded());
            return w->result();
        });
        EXPECT_EQ(tick(), c.logsOff);
        EXPECT_EQ(logOffs, c.logsOff ? 1 : 0);
    }
}

TEST_F(IdleLogoffTest, NoWarningBeforeTheLimitOrWhenOffOrNobodyIsLoggedOn) {
    Clock::set(QDateTime(QDate(2009, 3, 15), QTime(9, 29, 59))); // 9 boundaries
    EXPECT_FALSE(tick());
    Clock::set(QDateTime(QDate(2009, 3, 15), QTime(9, 30, 5)));
    App().Options.AutoLogoffFlag = false;
    EXPECT_FALSE(tick());
    App().Options.AutoLogoffFlag = true;
    App().User.CurrentConcierge.clear();
    EXPECT_FALSE(tick());
    EXPECT_TRUE(ui->modalsShown.empty());
    EXPECT_EQ(logOffs, 0);
}

// The timer's ticks can come late (a busy or sleeping machine): the warning still comes, once.
TEST_F(IdleLogoffTest, LateTicksStillWarnOnceAndLogOff) {
    const QDateTime idleSince = App().LastActivityTime;
    const struct { int idleMinutes; bool warns; bool logsOff; } ticks[] = {
        {9, false, false}, {11, true, true},
    };
    for (const auto& t : ticks) {
        Clock::set(idleSince.addSecs(t.idleMinutes * 60));
        if (t.warns) ui->modalHandlers.push_back(runOut);
        EXPECT_EQ(tick(), t.logsOff) << t.idleMinutes;
    }
    EXPECT_EQ(ui->modalsShown, std::vector<QString>{"frmWarning"});
    EXPECT_EQ(logOffs, 1);

    // The next user's last action, then half an hour asleep: one warning, then the log-off.
    logOffs = 0;
    ui->modalsShown.clear();
    App().LastActivityTime = idleSince.addSecs(3600);
    Clock::set(App().LastActivityTime.addSecs(30 * 60));
    ui->modalHandlers.push_back(runOut);
    EXPECT_TRUE(tick());
    EXPECT_EQ(ui->modalsShown.size(), 1u);
    EXPECT_EQ(logOffs, 1);
}

TEST_F(IdleLogoffTest, AWarningClosedWithoutOkIsNotShownAgain) {
    ui->modalHandlers.push_back(closeModal); // closed at once, in the tenth minute
    EXPECT_FALSE(tick());
    Clock::advance(60);
    EXPECT_TRUE(tick()) << "the next tick logs off without a second warning";
    EXPECT_EQ(ui->modalsShown.size(), 1u);
    EXPECT_EQ(logOffs, 1);
}

} // namespace
