#include "support/ScriptedUi.h"

#include "platform/Db.h"
#include "platform/RaisedWindows.h"
#include "platform/RunningHandlers.h"

#include <QTimer>
#include <gtest/gtest.h>

namespace brv::test {

namespace {
// Nothing stands while a transaction of this thread is open: every other desk's writes would wait.
void noTransactionOpen(const char* what, const QString& text) {
    if (db::OpenTransactionsOnThisThread() > 0)
        ADD_FAILURE() << what << " shown while a transaction is open: " << text.toStdString();
}
} // namespace

int ScriptedUi::msgBox(const QString& text, int style, const QString& title) {
    noTransactionOpen("A message box", text);
    const WaitStanding waiting;
    messages.push_back({text, style, title, RaisingUnbidden()});
    // The scripted answer is the user's click, as the desk's own service takes it.
    const quint64 session = SessionsEnded();
    struct Answered {
        bool unbidden;
        quint64 session;
        ~Answered() {
            if (unbidden && session == SessionsEnded()) AnsweredAtTheDesk();
        }
    } answered{messages.back().unbidden, session};
    if (whileBoxShows) {
        const ShownMessage shown = messages.back();
        ++boxesStanding;
        whileBoxShows(shown);
        --boxesStanding;
    }
    if (vb::buttonsOf(style) == vb::vbOKOnly) return vb::vbOK;
    if (answers.empty()) {
        ADD_FAILURE() << "A question was asked with no answer queued: " << text.toStdString();
        return vb::vbCancel;
    }
    const int answer = answers.front();
    answers.pop_front();
    return answer;
}

QString ScriptedUi::inputBox(const QString& prompt, const QString&, const QString&) {
    noTransactionOpen("An input box", prompt);
    const WaitStanding waiting;
    inputPrompts.push_back(prompt);
    if (inputs.empty()) {
        ADD_FAILURE() << "An input box was shown with no answer queued: " << prompt.toStdString();
        return QString();
    }
    QString answer = inputs.front();
    inputs.pop_front();
    return answer;
}

std::optional<QString> ScriptedUi::inputBoxOrCancel(const QString& prompt, const QString&, const QString& defaultText) {
    noTransactionOpen("An input box", prompt);
    const WaitStanding waiting;
    inputPrompts.push_back(prompt);
    inputDefaults.push_back(defaultText);
    if (inputs.empty()) {
        ADD_FAILURE() << "An input box was shown with no answer queued: " << prompt.toStdString();
        return std::nullopt;
    }
    QString answer = inputs.front();
    inputs.pop_front();
    if (answer.isNull()) return std::nullopt;
    return answer;
}

int ScriptedUi::showModal(QDialog* dialog) {
    noTransactionOpen("A modal window", dialog->objectName());
    const WaitStanding waiting;
    modalsShown.push_back(dialog->objectName().isEmpty() ? dialog->metaObject()->className() : dialog->objectName());
    if (modalHandlers.empty()) {
        ADD_FAILURE() << "A modal window was shown with no handler queued: " << modalsShown.back().toStdString();
        return QDialog::Rejected;
    }
    auto handler = std::move(modalHandlers.front());
    modalHandlers.pop_front();
    // As the desk's own service shows it.
    const bool unbidden = RaisingUnbidden();
    if (unbidden) KeepKeysUntilBroughtForward(dialog);
    const quint64 session = SessionsEnded();
    ++modalsStanding;
    const int result = handler(dialog);
    --modalsStanding;
    if (unbidden && session == SessionsEnded()) AnsweredAtTheDesk();
    return result;
}

void ScriptedUi::showWindow(QWidget* window) {
    windowsShown.push_back(window->objectName().isEmpty() ? window->metaObject()->className() : window->objectName());
}

QString ScriptedUi::getOpenFileName(const QString& title, const QString&, const QString&) {
    noTransactionOpen("A file dialog", title);
    if (openFileAnswers.empty()) {
        ADD_FAILURE() << "A file dialog was shown with no answer queued: " << title.toStdString();
        return QString();
    }
    QString a = openFileAnswers.front();
    openFileAnswers.pop_front();
    return a;
}

QString ScriptedUi::getSaveFileName(const QString& title, const QString& folder, const QString&) {
    noTransactionOpen("A save dialog", title);
    saveFileProposals.push_back(folder);
    if (saveFileAnswers.empty()) {
        ADD_FAILURE() << "A save dialog was shown with no answer queued: " << title.toStdString();
        return QString();
    }
    QString a = saveFileAnswers.front();
    saveFileAnswers.pop_front();
    return a;
}

QColor ScriptedUi::chooseColor(const QColor&) {
    if (colorAnswers.empty()) {
        ADD_FAILURE() << "A colour dialog was shown with no answer queued";
        return QColor();
    }
    QColor c = colorAnswers.front();
    colorAnswers.pop_front();
    return c;
}

bool ScriptedUi::openWithDesktop(const QString& fileOrUrl) {
    opened.push_back(fileOrUrl);
    return openSucceeds;
}

bool ScriptedUi::startProgram(const QString& program, const QStringList& arguments, const QString&) {
    programs.push_back({program, arguments, false});
    return startSucceeds;
}

ProcessResult ScriptedUi::runProgram(const QString& program, const QStringList& arguments, int timeoutMs,
                                     const QString& waitText) {
    programs.push_back({program, arguments, true, waitText});
    return runProgramsForReal ? runProgramAndWait(program, arguments, timeoutMs) : nextRunResult;
}

QStringList ScriptedUi::texts() const {
    QStringList all;
    for (const auto& m : messages) all << m.text;
    return all;
}

const ShownMessage& ScriptedUi::last() const {
    static const ShownMessage none;
    return messages.empty() ? none : messages.back();
}

bool StandingBox(int ms) {
    QDialog box;
    box.setObjectName(QStringLiteral("msgBox"));
    bool timedOut = false;
    QTimer::singleShot(ms, &box, [&] {
        timedOut = true;
        box.done(QDialog::Accepted);
    });
    box.exec();
    return !timedOut;
}

ScopedUi::ScopedUi() : m_ui(std::make_shared<ScriptedUi>()) { m_previous = setUi(m_ui); }

ScopedUi::~ScopedUi() {
    EXPECT_TRUE(m_ui->answers.empty()) << "Queued answers were not used";
    EXPECT_TRUE(m_ui->modalHandlers.empty()) << "Queued modal handlers were not used";
    EXPECT_TRUE(m_ui->openFileAnswers.empty() && m_ui->saveFileAnswers.empty() && m_ui->colorAnswers.empty())
        << "Queued dialog answers were not used";
    setUi(m_previous);
}

} // namespace brv::test
