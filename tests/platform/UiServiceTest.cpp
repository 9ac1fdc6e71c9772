#include "platform/QtUiService.h"
#include "platform/RunningHandlers.h"
#include "platform/UiService.h"
#include "support/ScriptedUi.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDialog>
#include <QAbstractButton>
#include <QMessageBox>
#include <QScreen>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>
#include <vector>

using namespace brv;

TEST(ScriptedUi, RecordsMessagesAndGivesQueuedAnswers) {
    test::ScopedUi ui;
    EXPECT_EQ(Ui().msgBox("Saved.", vb::vbOKOnly | vb::vbInformation, "Title"), vb::vbOK);
    ui->answers.push_back(vb::vbNo);
    EXPECT_EQ(Ui().msgBox("Delete?", vb::vbYesNo | vb::vbQuestion), vb::vbNo);
    ASSERT_EQ(ui->messages.size(), 2u);
    EXPECT_EQ(ui->messages[0].title, "Title");
    EXPECT_EQ(ui->messages[0].icon(), vb::vbInformation);
    EXPECT_EQ(ui->messages[1].buttons(), vb::vbYesNo);
    ui->inputs.push_back("abc");
    EXPECT_EQ(Ui().inputBox("Name?"), "abc");
    QDialog d;
    d.setObjectName("frmTest");
    ui->modalHandlers.push_back([](QDialog* dlg) { return dlg->objectName() == "frmTest" ? 7 : 0; });
    EXPECT_EQ(Ui().showModal(&d), 7);
    EXPECT_EQ(ui->modalsShown, std::vector<QString>{"frmTest"});
}

// Work that must ask nobody (the desk's own save while the idle log-off waits for it) stops
// where it would ask: every box, question, input, modal window and file or colour dialog
// throws before anything is shown; what asks nobody goes on; after it, boxes show again.
TEST(AskNobody, WhateverWouldWaitForAReaderThrowsAndNothingIsShown) {
    test::ScopedUi ui;
    QDialog d;
    const std::vector<std::function<void()>> asks = {
        [] { Ui().msgBox("Saved."); },
        [] { Ui().msgBox("Reload?", vb::vbYesNo); },
        [] { Ui().inputBox("Name?"); },
        [] { Ui().inputBoxOrCancel("Name?"); },
        [&] { Ui().showModal(&d); },
        [] { Ui().getOpenFileName("Open", "", ""); },
        [] { Ui().getSaveFileName("Save", "", ""); },
        [] { Ui().chooseColor(Qt::red); },
        [] { Ui().runProgram("true", {}, 1000, "Waiting"); },
    };
    {
        const AskNobody nobody;
        for (size_t i = 0; i < asks.size(); ++i) EXPECT_THROW(asks[i](), NobodyToAsk) << i;
        Ui().doEvents();
        Ui().setClipboardText("kept");
    }
    EXPECT_TRUE(ui->messages.empty() && ui->modalsShown.empty() && ui->inputPrompts.empty());
    EXPECT_EQ(Ui().msgBox("Saved."), vb::vbOK);
    EXPECT_EQ(ui->messages.size(), 1u);
}

// A handler that began before a log-off and goes on after its wait shows nothing, opens
// nothing and starts nothing: each box takes the answer of a box the log-off ended. The handler
// that logged off (asking for the next logon) and every handler begun since show as before.
TEST(EndedSession, AHandlerBegunBeforeALogoffShowsNothingAfterIt) {
    test::ScopedUi ui;
    QObject window;
    int answers[3] = {-1, -1, -1};
    bool shownByTheLogoff = false;
    QMetaObject::invokeMethod(
        &window,
        [&] {
            // In its wait, a tick of another window logs the user off and asks for a logon.
            QObject timer;
            QMetaObject::invokeMethod(
                &timer,
                [&] {
                    EndHandlerSession();
                    shownByTheLogoff = Ui().msgBox("Logon") == vb::vbOK;
                },
                Qt::QueuedConnection);
            QCoreApplication::processEvents();
            EXPECT_TRUE(HandlerOfEndedSession());
            answers[0] = Ui().msgBox("No answer came ...", vb::vbExclamation);
            answers[1] = Ui().msgBox("Reload the entry now?", vb::vbYesNo);
            answers[2] = Ui().showModal(nullptr);
            EXPECT_FALSE(Ui().inputBoxOrCancel("Name?").has_value());
            EXPECT_FALSE(Ui().startProgram("true", {}));
        },
        Qt::QueuedConnection);
    QCoreApplication::processEvents();
    EXPECT_TRUE(shownByTheLogoff);
    EXPECT_EQ(ui->texts(), QStringList{"Logon"});
    EXPECT_EQ(answers[0], vb::vbOK);
    EXPECT_EQ(answers[1], vb::vbCancel);
    EXPECT_EQ(answers[2], 0);
    EXPECT_FALSE(HandlerOfEndedSession()) << "outside any handler";
    EXPECT_EQ(Ui().msgBox("A handler of the next user"), vb::vbOK);
    EXPECT_EQ(ui->messages.size(), 2u);
}

// A box shows a screenful at most: a text longer, or of more lines, than a screen holds is cut
// at a character's end, with words that say so; a shorter one is shown whole, and a text cut
// once is not cut again.
TEST(ScreenfulText, ALongTextIsCutAtACharacterWithWordsThatSaySo) {
    EXPECT_EQ(ScreenfulText("Saved."), "Saved.");
    const QString exact(kMostBoxCharacters, QChar('a'));
    EXPECT_EQ(ScreenfulText(exact), exact);
    const QString manyLines = QString("\r\nx").repeated(1300);
    for (const QString& unit : {QString("&"), QString::fromUtf8("\xF0\x9F\x91\x8D\xF0\x9F\x8F\xBD"), QString::fromUtf8("e\xCC\x81"),
                                QString("\r\nUnknown reservation")}) {
        SCOPED_TRACE(unit.toStdString());
        QString text;
        while (text.size() < 4 * 1024 * 1024) text += unit;
        const QString shown = ScreenfulText(text);
        EXPECT_LE(shown.size(), kMostBoxCharacters);
        const qsizetype cut = shown.indexOf("\r\n\r\n(The text is cut here");
        ASSERT_GT(cut, 0);
        if (!unit.startsWith("\r\n")) {
            EXPECT_EQ(cut % unit.size(), 0) << "cut between two of its characters, never inside one";
        }
        EXPECT_TRUE(shown.endsWith(QString(" characters more, is not shown.)")));
        EXPECT_EQ(ScreenfulText(shown), shown) << "a screenful already";
    }
    EXPECT_LT(ScreenfulText(manyLines).count("\r\nx"), kMostBoxRows) << "a line is a row";
}

namespace {

// The box the desk's own service shows for a text, as it stands on its screen: whether it and
// its OK button lie within the screen.
bool BoxFitsTheScreen(const QString& text) {
    QtUiService service;
    bool fits = false;
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box) return;
        const QRect screen = box->screen()->availableGeometry();
        const QAbstractButton* ok = box->buttons().value(0);
        fits = box->frameGeometry().height() <= screen.height() && box->frameGeometry().width() <= screen.width() && ok &&
               screen.contains(QRect(ok->mapToGlobal(QPoint(0, 0)), ok->size()));
        box->done(QMessageBox::Ok);
    });
    service.msgBox(text, vb::vbOKOnly, "Error");
    return fits;
}

} // namespace

// The desk's own box of a partner's whole error page (4 MiB), of a page of many short lines, or
// of one long paragraph, stands within the screen with its OK button, laid out at once.
TEST(QtUiService, ABoxOfAVeryLongTextFitsTheScreen) {
    QString paragraph;
    while (paragraph.size() < 4 * 1024 * 1024) paragraph += QStringLiteral("Sorry, no table is free tonight. ");
    const struct {
        const char* what;
        QString text;
    } cases[] = {
        {"a page of 4 MiB", QString(4 * 1024 * 1024, QChar('x'))},
        {"short lines", QString("\r\nx").repeated(1300)},
        {"paragraphs", QString("\r\nUnknown reservation").repeated(180)},
        {"one long paragraph", paragraph},
    };
    for (const auto& c : cases) EXPECT_TRUE(BoxFitsTheScreen(c.text)) << c.what << ": " << ScreenfulText(c.text).size();
}
