#include "common/modCommonKeys.h"

#include "app/AppState.h"
#include "common/frmMTime.h"
#include "common/frmPropShow.h"
#include "common/frmQuarter.h"
#include "common/frmWarning.h"
#include "platform/Clock.h"
#include "platform/UiService.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMap>
#include <QPlainTextEdit>
#include <QProcess>
#include <QScreen>
#include <QTextEdit>

namespace brv {

namespace {

void startCalculator(QWidget*) {
    for (const QString& command : CalculatorCommands()) {
        QStringList parts = QProcess::splitCommand(command);
        if (parts.isEmpty()) continue;
        const QString program = parts.takeFirst();
        if (Ui().startProgram(program, parts)) return;
    }
}

template <typename Window>
void showModalWindow(QWidget* owner) {
    Window window(owner);
    Ui().showModal(&window);
}

QMap<int, FunctionKeyOpener>& openers() {
    static QMap<int, FunctionKeyOpener> table = {
        {Qt::Key_F2, startCalculator},
        {Qt::Key_F3, showModalWindow<frmQuarter>},
        {Qt::Key_F8, showModalWindow<frmPropShow>},
        {Qt::Key_F9, showModalWindow<frmMTime>},
    };
    return table;
}

// Sees the key presses meant for one window before its controls do.
class FunctionKeyFilter : public QObject {
public:
    explicit FunctionKeyFilter(QWidget* window) : QObject(window), m_window(window) {
        qApp->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::KeyPress || !watched->isWidgetType()) return false;
        auto* widget = static_cast<QWidget*>(watched);
        // A key press travels up through the parents; act on its first stop only.
        QWidget* first = QApplication::focusWidget() ? QApplication::focusWidget() : m_window;
        if (widget != first || widget->window() != m_window) return false;
        int keyCode = static_cast<QKeyEvent*>(event)->key();
        HandleFunctionKeys(keyCode, m_window);
        return false;
    }

private:
    QWidget* m_window;
};

class KeyPressFilter : public QObject {
public:
    KeyPressFilter(QObject* parent, std::function<void(int&)> filter) : QObject(parent), m_filter(std::move(filter)) {}

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() != QEvent::KeyPress) return false;
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) return false;
        int keyAscii = 0;
        if (key->key() == Qt::Key_Backspace) keyAscii = 8;
        else if (key->text().size() == 1 && key->text().at(0).unicode() >= 32) keyAscii = key->text().at(0).unicode();
        else return false;
        m_filter(keyAscii);
        return keyAscii == 0;
    }

private:
    std::function<void(int&)> m_filter;
};

} // namespace

// ---- Function keys ------------------------------------------------------------------------

void HandleFunctionKeys(int& keyCode, QWidget* window) {
    AppState& app = App();
    app.LastActivityTime = Clock::now();
    try {
        if (keyCode < Qt::Key_F2 || keyCode > Qt::Key_F9) return;
        if (keyCode == Qt::Key_F4) {
            app.PrintSourceForm = window ? window->objectName() : QString();
            app.ReportCaption = QStringLiteral("Screen Image");
            app.ReportName = QStringLiteral("PrintScreenImage");
        }
        const FunctionKeyOpener opener = openers().value(keyCode);
        if (opener) opener(window);
    } catch (...) {
        // A function key that cannot do its job simply does nothing more.
    }
}

void SetFunctionKeyOpener(int keyCode, FunctionKeyOpener opener) {
    if (opener) openers().insert(keyCode, std::move(opener));
    else openers().remove(keyCode);
}

void InstallFunctionKeys(QWidget* window) { new FunctionKeyFilter(window); }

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

void ComboTypeAhead(QComboBox* combo, int& keyAscii) {
    if (keyAscii < 32 || keyAscii > 127) return;
    QLineEdit* edit = combo->lineEdit();
    const QString text = edit ? edit->text() : combo->currentText();
    const QString search =
        (edit && edit->hasSelectedText() ? text.left(edit->selectionStart()) : text) + QChar(keyAscii);
    const int found = combo->findText(search, Qt::MatchStartsWith);
    if (found >= 0) {
        combo->setCurrentIndex(found);
        if (edit) {
            const QString item = combo->itemText(found);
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

void InstallKeyPressFilter(QWidget* control, std::function<void(int& keyAscii)> filter) {
    QWidget* target = control;
    if (auto* combo = qobject_cast<QComboBox*>(control); combo && combo->lineEdit()) target = combo->lineEdit();
    target->installEventFilter(new KeyPressFilter(target, std::move(filter)));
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
    if (!app.AutoLogoffFlag || app.CurrentConcierge.isEmpty() || !app.LastActivityTime.isValid()) return false;
    if (MinutesBetween(app.LastActivityTime, Clock::now()) != app.AutoLogoffMinutes) return false;
    frmWarning warning;
    Ui().showModal(&warning);
    if (MinutesBetween(app.LastActivityTime, Clock::now()) > app.AutoLogoffMinutes) {
        if (logOff) logOff();
        return true;
    }
    return false;
}

} // namespace brv
