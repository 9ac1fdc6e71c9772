#include "common/modCommonKeys.h"

#include "app/AppState.h"
#include "app/OptionState.h"
#include "app/UserState.h"
#include "common/ColumnLimits.h"
#include "common/frmWarning.h"
#include "platform/Clock.h"
#include "platform/Commands.h"
#include "platform/UiService.h"
#include "requests/CommandIds.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPointer>
#include <QPlainTextEdit>
#include <QProcess>
#include <QScreen>
#include <QTextEdit>
#include <QTimer>

namespace brv {

namespace {

// Sees every key press of the program once, at its first stop (the focus widget, or the
// active window when nothing has the focus), and passes it to HandleFunctionKeys. A key whose
// command ran is taken there: it does not travel on up to the window, where, once the window
// the command opened has closed and before the desktop gives the focus back, the window would
// count as the first stop and run the command a second time.
class FunctionKeyFilter : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::KeyPress || !watched->isWidgetType()) return false;
        auto* widget = static_cast<QWidget*>(watched);
        QWidget* focus = QApplication::focusWidget();
        if (focus ? widget != focus : !widget->isWindow()) return false;
        int keyCode = static_cast<QKeyEvent*>(event)->key();
        if (!HandleFunctionKeys(keyCode, widget->window())) return false;
        event->accept();
        return true;
    }
};

// Passes the characters typed into a control through its key-press filter. The keyboard gives
// an editable combo's keys to the combo, which hands them on to its box with a direct call that
// no filter of the box sees: the filter judges them on the combo. A key sent to the box itself
// is handed to the combo the same way, so that it too is judged there, once.
class KeyPressFilter : public QObject {
public:
    KeyPressFilter(QWidget* control, std::function<void(int&)> filter)
        : QObject(control), m_control(control), m_filter(std::move(filter)) {
        control->installEventFilter(this);
        if (auto* combo = qobject_cast<QComboBox*>(control); combo && combo->lineEdit()) {
            m_box = combo->lineEdit();
            m_box->installEventFilter(this);
        }
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::KeyPress) return false;
        auto* key = static_cast<QKeyEvent*>(event);
        int keyAscii = typedCharacter(*key);
        if (keyAscii == 0) return false;
        if (m_box && watched == m_box) {
            QCoreApplication::sendEvent(m_control, key);
            // The combo and the windows around it have had the key: it goes no further.
            key->accept();
            return true;
        }
        m_filter(keyAscii);
        return keyAscii == 0;
    }

private:
    // The character a key types, as the filters know it (8 for Backspace), or 0 for a key
    // that types none: a control key, a shortcut with Control.
    static int typedCharacter(const QKeyEvent& key) {
        if (key.key() == Qt::Key_Backspace)
            return key.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier) ? 0 : 8;
        if (!TypesText(key)) return 0;
        const QList<uint> codes = key.text().toUcs4();
        return codes.size() == 1 ? int(codes.front()) : 0;
    }

    QWidget* m_control;
    QPointer<QWidget> m_box;
    std::function<void(int&)> m_filter;
};

} // namespace

// ---- Function keys ------------------------------------------------------------------------

bool HandleFunctionKeys(int& keyCode, QWidget* window) {
    if (window && window->property(kKeepsFunctionKeys).toBool()) return false;
    App().LastActivityTime = Clock::now();
    if (keyCode < Qt::Key_F2 || keyCode > Qt::Key_F9) return false;
    try {
        return Commands::runKey(keyCode, window);
    } catch (const std::exception&) {
        // A function key that cannot do its job simply does nothing more.
        return true;
    }
}

void InstallFunctionKeyFilter() {
    static QPointer<FunctionKeyFilter> filter;
    if (filter || !qApp) return;
    filter = new FunctionKeyFilter(qApp);
    qApp->installEventFilter(filter);
}

static_assert(cmd::Calculator == kFunctionKeyCommand + 1 && cmd::MilitaryTime == kFunctionKeyCommand + 8);

void PlaceFunctionKeys() {
    struct Key {
        int id;
        int key;
        const char* caption;
    };
    const Key keys[] = {
        {cmd::Calculator, Qt::Key_F2, "Calculator"},
        {cmd::QuarterCalendar, Qt::Key_F3, "Three-Month Calendar"},
        {cmd::ScreenImage, Qt::Key_F4, "Screen Image"},
        {cmd::StaffByLanguage, Qt::Key_F5, "Get Staff Members by Language"},
        {cmd::PickContact, Qt::Key_F6, "Select Contact to Display"},
        {cmd::PickProfile, Qt::Key_F7, "Select Profile to Display"},
        {cmd::ReportHeading, Qt::Key_F8, "Report Heading Information"},
        {cmd::MilitaryTime, Qt::Key_F9, "Military Time Chart"},
    };
    for (const Key& k : keys) Commands::place(k.id, QString::fromLatin1(k.caption), {}, k.key);
}

void StartCalculator(QWidget*) {
    for (const QString& command : CalculatorCommands()) {
        QStringList parts = QProcess::splitCommand(command);
        if (parts.isEmpty()) continue;
        const QString program = parts.takeFirst();
        if (Ui().startProgram(program, parts)) return;
    }
}

QStringList CalculatorCommands() {
    QStringList commands;
    const QString configured = qEnvironmentVariable("BREVANE_CALCULATOR").trimmed();
    if (!configured.isEmpty()) commands << configured;
    commands << QStringLiteral("gnome-calculator") << QStringLiteral("kcalc") << QStringLiteral("galculator")
             << QStringLiteral("mate-calc") << QStringLiteral("xcalc");
    return commands;
}

// ---- Key filters --------------------------------------------------------------------------

void NumericKeyPress(int& keyAscii) {
    const bool digit = keyAscii >= '0' && keyAscii <= '9';
    if (!(digit || keyAscii == 8 || keyAscii == 44 || keyAscii == 45 || keyAscii == 46)) keyAscii = 0;
}

bool AmountKeyPress(int& keyAscii) {
    const QString& currency = App().CurrencySymbol;
    const bool pass = (keyAscii >= '0' && keyAscii <= '9') || (keyAscii >= 44 && keyAscii <= 47) || keyAscii == 8 ||
                      keyAscii == '$' || keyAscii == ':' ||
                      (!currency.isEmpty() && keyAscii == currency.at(0).unicode());
    if (!pass) keyAscii = 0;
    return pass;
}

namespace {

// The letters typed into a list so far and when the last came, kept on the list itself.
const char* const kTypedLetters = "brvTypedLetters";
const char* const kTypedAt = "brvTypedAt";

} // namespace

void ComboTypeAhead(QComboBox* combo, int& keyAscii) {
    if (keyAscii < 32 || keyAscii > 127) return;
    QLineEdit* edit = combo->lineEdit();
    // Letters typed after a pause begin a new search, whatever the list shows; letters typed one
    // right after another go on with it: the completed part a box selects is not the user's.
    const QDateTime now = Clock::now();
    const QDateTime last = combo->property(kTypedAt).toDateTime();
    const bool goesOn = last.isValid() && last <= now && last.msecsTo(now) <= QApplication::keyboardInputInterval();
    QString typed;
    if (goesOn) typed = edit ? (edit->hasSelectedText() ? edit->text().left(edit->selectionStart()) : edit->text())
                             : combo->property(kTypedLetters).toString();
    const QString search = typed + QChar(keyAscii);
    combo->setProperty(kTypedLetters, search);
    combo->setProperty(kTypedAt, now);
    const int found = combo->findText(search, Qt::MatchStartsWith);
    if (found >= 0) {
        combo->setCurrentIndex(found);
        if (edit) {
            const QString item = FitChoice(combo, combo->itemText(found));
            edit->setText(item);
            edit->setSelection(int(search.size()), int(item.size() - search.size()));
        }
    }
    keyAscii = 0;
}

void SelectAllText(QWidget* control) {
    if (auto* combo = qobject_cast<QComboBox*>(control)) control = combo->lineEdit();
    if (auto* edit = qobject_cast<QLineEdit*>(control)) {
        edit->setCursorPosition(0);
        edit->selectAll();
    } else if (auto* plain = qobject_cast<QPlainTextEdit*>(control)) {
        plain->selectAll();
    } else if (auto* rich = qobject_cast<QTextEdit*>(control)) {
        rich->selectAll();
    } else if (auto* spin = qobject_cast<QAbstractSpinBox*>(control)) {
        spin->selectAll();
    }
}

namespace {

class SelectOnFocus : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::FocusIn) {
            // After the click that gave the focus has placed the cursor.
            QPointer<QWidget> box = qobject_cast<QWidget*>(watched);
            QTimer::singleShot(0, this, [box] {
                if (box) SelectAllText(box);
            });
        }
        return false;
    }
};

class LeaveHook : public QObject {
public:
    LeaveHook(QObject* parent, std::function<void()> step) : QObject(parent), m_step(std::move(step)) {}
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::FocusOut &&
            static_cast<QFocusEvent*>(event)->reason() != Qt::ActiveWindowFocusReason)
            m_step();
        return false;
    }

private:
    std::function<void()> m_step;
};

} // namespace

void SelectAllOnFocus(QWidget* box) { box->installEventFilter(new SelectOnFocus(box)); }

void RunOnLeaving(QWidget* box, std::function<void()> step) { box->installEventFilter(new LeaveHook(box, std::move(step))); }

bool TypesText(const QKeyEvent& key, bool tabIsText) {
    const QString text = key.text();
    if (text.isEmpty()) return false;
    const Qt::KeyboardModifiers mods = key.modifiers() & ~Qt::KeypadModifier;
    if (mods == Qt::ControlModifier || mods == (Qt::ShiftModifier | Qt::ControlModifier)) return false;
    const QChar first = text.front();
    if (first == u'\t') return tabIsText;
    return first.isPrint() || first.category() == QChar::Other_Format || first.category() == QChar::Other_PrivateUse ||
           (first.isHighSurrogate() && text.size() > 1 && text.at(1).isLowSurrogate());
}

void InstallKeyPressFilter(QWidget* control, std::function<void(int& keyAscii)> filter) {
    new KeyPressFilter(control, std::move(filter));
}

// ---- Window images ------------------------------------------------------------------------

QPixmap CaptureForm(QWidget* window) { return CaptureWindowImage(window, true, 0, 0, window->width(), window->height()); }

QPixmap CaptureWindowImage(QWidget* window, bool clientArea, int left, int top, int width, int height) {
    if (clientArea) return window->grab(QRect(left, top, width, height));
    const QRect frame = window->frameGeometry();
    QScreen* screen = window->screen();
    if (!screen) return QPixmap();
    return screen->grabWindow(0, frame.x() + left, frame.y() + top, width, height);
}

// ---- Idle log-off -------------------------------------------------------------------------

qint64 MinutesBetween(const QDateTime& from, const QDateTime& to) {
    auto minuteOf = [](const QDateTime& t) {
        // Local clock minutes, so the boundaries are those the user's clock shows.
        const qint64 local = t.toSecsSinceEpoch() + t.offsetFromUtc();
        return local >= 0 ? local / 60 : (local - 59) / 60;
    };
    return minuteOf(to) - minuteOf(from);
}

bool IdleLogoffCheck(const std::function<void()>& logOff) {
    AppState& app = App();
    if (!app.Options.AutoLogoffFlag || app.User.CurrentConcierge.isEmpty() || !app.LastActivityTime.isValid()) return false;
    // The warning comes once for each stretch of idleness, on the first tick that finds the
    // limit reached: a late tick (a busy or sleeping machine) still warns rather than never.
    const qint64 limit = app.Options.AutoLogoffMinutes;
    bool ranOut = false;
    if (MinutesBetween(app.LastActivityTime, Clock::now()) >= limit && app.IdleWarningShownFor != app.LastActivityTime) {
        const QDateTime before = app.LastActivityTime;
        app.IdleWarningShownFor = before;
        frmWarning warning;
        Ui().showModal(&warning);
        // Its count ran out and nothing was done meanwhile: the user is logged off now, as it
        // said. The count's seconds are a timer's, which may end a little before the clock's
        // next minute does; waiting for that minute left the desk logged on for another tick,
        // and for good at the next touch of a key.
        ranOut = warning.unloaded() && warning.result() == QDialog::Rejected && app.LastActivityTime == before;
    }
    if (ranOut || MinutesBetween(app.LastActivityTime, Clock::now()) > limit) {
        if (logOff) logOff();
        return true;
    }
    return false;
}

} // namespace brv
