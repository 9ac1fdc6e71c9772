// The spell check of a text box: the dialog's choices, the text put back, the messages and
// a workstation without a dictionary.
#include "common/SpellCheck.h"
#include "common/modCommon.h"

#include "support/ScriptedUi.h"

#include <QFile>
#include <QGuiApplication>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTextCursor>
#include <QTextEdit>
#include <gtest/gtest.h>

using namespace brv;

namespace {

class SpellCheck : public ::testing::Test {
protected:
    test::ScopedUi ui;
    QTemporaryDir dir;
    // Read while the fixture is constructed, before SetUp points the setting elsewhere; TearDown
    // needs it because the setting outlives the test.
    QStringList savedFolders = SpellDictionaryFolders();

    // A small dictionary of known words, so the test does not depend on the system's.
    void SetUp() override {
        writeFile("en_US.aff", "SET UTF-8\nTRY esianrtolcdugmphbyfvkwzESIANRTOLCDUGMPHBYFVKWZ'\n");
        // The leading 12 is the number of words that follow. A word outside this list opens the
        // dialog unless the checker skips its kind, so changing the list can change how many
        // answers a test must queue.
        writeFile("en_US.dic", "12\nthe\nquick\nbrown\nfox\nsecond\nline\none\ntwo\nthree\nreceive\nagain\nroom\n");
        SetSpellDictionaryFolders({dir.path()});
    }
    void TearDown() override { SetSpellDictionaryFolders(savedFolders); }

    // The file closes as f leaves scope, so its data is written out before SetUp names the folder.
    void writeFile(const QString& name, const QByteArray& data) {
        QFile f(dir.path() + "/" + name);
        f.open(QIODevice::WriteOnly);
        f.write(data);
    }

    // Queues an answer of the spelling dialog for the word.
    void answer(const QString& expectedWord, frmSpellCheck::Action action, const QString& changeTo = {}) {
        // The handler runs later, when the dialog is shown, so it copies its arguments. Queue
        // answers in the order the words come up in the text. The action is returned directly as
        // the dialog's result, with no button pressed, and an empty changeTo leaves the field as
        // the dialog filled it.
        ui->modalHandlers.push_back([=](QDialog* d) {
            auto* dialog = qobject_cast<frmSpellCheck*>(d);
            EXPECT_NE(dialog, nullptr);
            if (!dialog) return 0;
            EXPECT_EQ(dialog->word(), expectedWord);
            if (!changeTo.isEmpty()) dialog->txtChangeTo->setText(changeTo);
            return int(action);
        });
    }

    // Queues a click on one of the dialog's buttons; the dialog's result is the answer.
    void click(const QString& expectedWord, QPushButton* frmSpellCheck::*button) {
        // Unlike answer, this presses the real button, so the dialog's own wiring has to produce
        // the result. The member pointer picks the button once the dialog exists.
        ui->modalHandlers.push_back([=](QDialog* d) {
            auto* dialog = qobject_cast<frmSpellCheck*>(d);
            EXPECT_NE(dialog, nullptr);
            if (!dialog) return 0;
            EXPECT_EQ(dialog->word(), expectedWord);
            (dialog->*button)->click();
            return dialog->result();
        });
    }

    void expectCompleted() {
        // A failed ASSERT leaves only this helper, not the calling test; it keeps last() from
        // being read when there is no message.
        ASSERT_EQ(ui->messages.size(), 1u);
        EXPECT_EQ(ui->last().text, "Spell check is completed.");
        EXPECT_EQ(ui->last().style, vb::vbInformation);
        EXPECT_EQ(ui->last().title, "The Brevane");
    }
};

} // namespace

TEST_F(SpellCheck, AnEmptyBoxShowsNothing) {
    QLineEdit box;
    SpellCheckRTF(&box, "Logbook");
    EXPECT_TRUE(ui->messages.empty());
    EXPECT_TRUE(ui->modalsShown.empty());
}

TEST_F(SpellCheck, ChangedWordsArePutBackAndLineBreaksStay) {
    QTextEdit box;
    box.setPlainText("Teh quick brown fox\nline two\nline thre");
    answer("Teh", frmSpellCheck::Change, "The");
    answer("thre", frmSpellCheck::Change, "three");
    SpellCheckRTF(&box, "Logbook");
    EXPECT_EQ(box.toPlainText(), "The quick brown fox\nline two\nline three");
    EXPECT_EQ(ui->modalsShown.size(), 2u);
    expectCompleted();
}

// A box of plain text takes the changes as typing would put them in: a place kept in its text
// (the data-entry panel's block in a note) moves with the words changed before it.
TEST_F(SpellCheck, APlainTextBoxTakesTheChangesAsTyping) {
    QPlainTextEdit box;
    box.setPlainText("Teh brwn fox\nthe quick fox");
    QTextCursor kept(box.document());
    kept.setPosition(13); // the second line's start
    answer("Teh", frmSpellCheck::Change, "The");
    answer("brwn", frmSpellCheck::Change, "brown");
    SpellCheckRTF(&box, "Logbook");
    EXPECT_EQ(box.toPlainText(), "The brown fox\nthe quick fox");
    // Teh to The keeps the length and brwn to brown adds one character, so the place moves from 13
    // to 14.
    EXPECT_EQ(kept.position(), 14);
    expectCompleted();
}

TEST_F(SpellCheck, IgnoreAllAndChangeAllCoverLaterOccurrences) {
    QLineEdit box;
    box.setText("recieve Zorbo, recieve again, Zorbo recieve Zorbo's room");
    answer("recieve", frmSpellCheck::ChangeAll, "receive");
    click("Zorbo", &frmSpellCheck::cmdIgnoreAll);
    click("Zorbo's", &frmSpellCheck::cmdIgnore);
    SpellCheckRTF(&box, "");
    EXPECT_EQ(box.text(), "receive Zorbo, receive again, Zorbo receive Zorbo's room");
    // Six words here are unknown: recieve three times, Zorbo twice, Zorbo's once. Change All and
    // Ignore All settle the repeats, leaving one dialog per distinct word. Zorbo's counts as a
    // word of its own, so ignoring Zorbo does not cover it.
    EXPECT_EQ(ui->modalsShown.size(), 3u);
    expectCompleted();
}

TEST_F(SpellCheck, CancelKeepsTheChangesMadeSoFar) {
    QLineEdit box;
    box.setText("Teh brwn fox");
    answer("Teh", frmSpellCheck::Change, "The");
    // Cancel stops at brwn with The already put in, and the completion message still follows.
    answer("brwn", frmSpellCheck::Cancel);
    SpellCheckRTF(&box, "");
    EXPECT_EQ(box.text(), "The brwn fox");
    expectCompleted();
}

TEST_F(SpellCheck, CodesAndNumbersAreNotChecked) {
    QLineEdit box;
    // VIP, 4th and B12 are not in the small dictionary, yet none opens a dialog: the first is all
    // capitals, the others contain digits.
    box.setText("VIP room 4th B12 the fox");
    SpellCheckRTF(&box, "");
    EXPECT_EQ(box.text(), "VIP room 4th B12 the fox");
    EXPECT_TRUE(ui->modalsShown.empty());
    expectCompleted();
}

TEST_F(SpellCheck, WithoutADictionaryTheTextStaysAndTheUserIsTold) {
    SetSpellDictionaryFolders({dir.path() + "/missing"});
    QTextEdit box;
    box.setPlainText("Teh fox\n\nline two");
    SpellCheckRTF(&box, "Logbook");
    EXPECT_EQ(box.toPlainText(), "Teh fox\n\nline two");
    EXPECT_TRUE(ui->modalsShown.empty());
    ASSERT_EQ(ui->messages.size(), 1u);
    EXPECT_EQ(ui->last().text, "The Brevane requires Microsoft Word for Spell Checking.");
    EXPECT_EQ(ui->last().style, vb::vbExclamation);
    EXPECT_EQ(ui->last().title, "Unable to perform Spell Check");
    // An override cursor applies to the whole application, so none may remain after this way out
    // either.
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

TEST_F(SpellCheck, ABoxWithoutTextIsReported) {
    QWidget notABox;
    // A bare QWidget has no text to read; the error ends inside SpellCheckRTF as a message and
    // does not reach the caller.
    SpellCheckRTF(&notABox, "");
    ASSERT_EQ(ui->messages.size(), 1u);
    EXPECT_EQ(ui->last().text,
              "Error 438 (Object doesn't support this property or method)\nProcedure: SpellCheckRTF of Module modCommon");
}

TEST_F(SpellCheck, TheSystemDictionaryOffersSuggestions) {
    // SetUp has already switched to the small dictionary, so the folders found at the start are
    // put back first.
    SetSpellDictionaryFolders(savedFolders);
    auto dictionary = SpellDictionary::open();
    if (!dictionary) GTEST_SKIP() << "no system dictionary installed";
    EXPECT_TRUE(dictionary->spell("concierge"));
    EXPECT_FALSE(dictionary->spell("recieve"));
    const QStringList suggestions = dictionary->suggest("recieve");
    // Must stop the test on failure: without the word, indexOf below would give -1 and no row
    // would be selected.
    ASSERT_TRUE(suggestions.contains("receive"));

    // The dialog offers the suggestions; picking one makes it the change.
    QLineEdit box;
    box.setText("We recieve guests.");
    // Capturing by reference works because the handler runs inside the SpellCheckRTF call below,
    // while these locals still exist.
    ui->modalHandlers.push_back([&](QDialog* d) {
        auto* dialog = qobject_cast<frmSpellCheck*>(d);
        EXPECT_EQ(dialog->lstSuggestions->count(), suggestions.size());
        dialog->lstSuggestions->setCurrentRow(int(suggestions.indexOf("receive")));
        EXPECT_EQ(dialog->changeTo(), "receive");
        EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr); // the dialog shows the normal pointer
        dialog->cmdChange->click();
        return dialog->result();
    });
    SpellCheckRTF(&box, "");
    EXPECT_EQ(box.text(), "We receive guests.");
    expectCompleted();
}
