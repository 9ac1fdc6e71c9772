// The letter-template tab of the configuration window: the token lists, the "?" pick of a
// category, the save with its checks (card numbers, a name taken, a failure that keeps the
// tab), long texts, the delete, and a stored template that keeps its name.
#include "app/AppState.h"
#include "app/OptionState.h"
#include "common/frmShowList.h"
#include "config/frmConfigOptLetters.h"
#include "logbook/LogbookSeed.h"
#include "support/AppSeed.h"
#include "support/Controls.h"
#include "support/DeskFixture.h"

#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTextCursor>
#include <QTextEdit>

using namespace brv;
using namespace brv::test;

namespace {

const QString kNoMore = "Press <Yes> to DELETE this Correspondence Definition.\nPress <No> if you DO NOT wish to delete.";

class ConfigLettersTest : public DeskFixture {
protected:
    QDialog dlg;
    ConfigLettersPage* page = nullptr;
    qint32 welcome = 0, dinner = 0;

    void SetUp() override {
        DeskFixture::SetUp();
        LogbookSeed logbook(*conn);
        const qint32 category = logbook.category("Dinner");
        logbook.designField(category, "Party Size:");
        logbook.designField(category, "Table: Window:");
        logbook.designField(category, "Wine");
        logbook.category("Theatre");
        AppSeed app(*conn);
        welcome = app.other("B", "Welcome ");
        app.text(welcome, "B", 1, "Dear ~~~NameFirst,\r\nwelcome.");
        dinner = app.other("B", "Dinner");
        app.text(dinner, "B", 1, "Your table is booked.");
        page = new ConfigLettersPage(&dlg);
        page->load();
    }
    QListWidget* list(const char* name) { return control<QListWidget>(dlg, name); }
    QLineEdit* name() { return control<QLineEdit>(dlg, "txtCorrespondenceName"); }
    QTextEdit* text() { return control<QTextEdit>(dlg, "txtCorrespondence"); }
    QStringList items(const char* listName) {
        QStringList texts;
        for (int i = 0; i < list(listName)->count(); ++i) texts << list(listName)->item(i)->text();
        return texts;
    }
    void choose(const QString& entry) {
        const QStringList names = items("lstCorrespondence");
        ASSERT_TRUE(names.contains(entry)) << entry.toStdString();
        list("lstCorrespondence")->setCurrentRow(int(names.indexOf(entry)));
    }
    void click(const char* button) { control<QPushButton>(dlg, button)->click(); }
    qint64 rows(const QString& table, const QString& where, const db::Params& params) {
        return scalar("SELECT COUNT(*) FROM " + table + " WHERE " + where, params).toLongLong();
    }
    qint64 templatesNamed(const QString& value) { return rows("Other", "OtherType = 'B' AND OtherValue = ?", {value}); }
    QString storedText(qint32 id) {
        QString joined;
        for (const db::Row& r : conn->select("SELECT NoteField FROM EvConText WHERE EvConKey = ? AND EvConType = 'B' "
                                             "ORDER BY Sequence",
                                             {id}))
            joined += r.text("NoteField");
        return joined;
    }
};

TEST_F(ConfigLettersTest, LoadListsTheTokensAndTheTemplatesAndAChoiceLoadsOne) {
    const QStringList tokens = items("lstElements");
    ASSERT_EQ(tokens.size(), 28);
    EXPECT_EQ(tokens.first(), "~~~AddressBusinessLine1");
    EXPECT_EQ(tokens[16], "~~~LogArrival");
    EXPECT_EQ(tokens.last(), "~~~NameSpouse");
    EXPECT_EQ(items("lstCorrespondence"), QStringList({"Dinner", "Welcome"})) << "in name order, without outer blanks";
    EXPECT_EQ(page->correspondenceId(), 0);

    // A template named like a category offers a token per label, a trailing colon dropped.
    choose("Dinner");
    EXPECT_EQ(name()->text(), "Dinner");
    EXPECT_EQ(text()->toPlainText(), "Your table is booked.");
    EXPECT_EQ(page->correspondenceId(), dinner);
    EXPECT_EQ(control<QLabel>(dlg, "lblCorrespondenceID")->text(), QString::number(dinner));
    EXPECT_EQ(items("lstLogbookElements"), QStringList({"~~~Party Size", "~~~Table: Window", "~~~Wine"}));

    // Any other name offers none; its CR LF lines show as lines.
    choose("Welcome");
    EXPECT_EQ(text()->toPlainText(), "Dear ~~~NameFirst,\nwelcome.");
    EXPECT_TRUE(items("lstLogbookElements").isEmpty());

    // A double-clicked token lands at the very end, wherever the caret stands.
    QTextCursor start(text()->document());
    text()->setTextCursor(start);
    list("lstElements")->setCurrentRow(25);
    page->lstElements_DblClick();
    EXPECT_EQ(text()->toPlainText(), "Dear ~~~NameFirst,\nwelcome.~~~NameLast");
    EXPECT_TRUE(ui->messages.empty());
}

TEST_F(ConfigLettersTest, TheQuestionMarkPicksACategory) {
    enum class Pick { Existing, New, Cancelled };
    for (Pick pick : {Pick::Existing, Pick::New, Pick::Cancelled}) {
        SCOPED_TRACE(int(pick));
        choose("Welcome");
        text()->setPlainText("edited");
        ui->modalHandlers.push_back([pick](QDialog* d) {
            auto* w = qobject_cast<frmShowList*>(d);
            EXPECT_NE(w, nullptr);
            if (!w || pick == Pick::Cancelled) {
                if (w) w->cmdCancel->click();
                return 0;
            }
            const auto found = w->lstMain->findItems(pick == Pick::Existing ? "Dinner" : "Theatre", Qt::MatchExactly);
            EXPECT_EQ(found.size(), 1);
            w->lstMain->setCurrentItem(found.value(0));
            Q_EMIT w->lstMain->itemClicked(found.value(0));
            w->cmdSelect->click();
            return 1;
        });
        click("cmdFindTypes");
        switch (pick) {
        case Pick::Existing:
            EXPECT_EQ(list("lstCorrespondence")->currentItem()->text(), "Dinner");
            EXPECT_EQ(page->correspondenceId(), dinner);
            EXPECT_EQ(text()->toPlainText(), "Your table is booked.");
            EXPECT_EQ(items("lstLogbookElements").size(), 3);
            break;
        case Pick::New:
            EXPECT_EQ(list("lstCorrespondence")->currentRow(), -1);
            EXPECT_EQ(page->correspondenceId(), 0);
            EXPECT_EQ(name()->text(), "Theatre");
            EXPECT_EQ(text()->toPlainText(), "");
            EXPECT_TRUE(items("lstLogbookElements").isEmpty()) << "Theatre has no design";
            EXPECT_EQ(templatesNamed("Theatre"), 0) << "nothing is stored before Save";
            break;
        case Pick::Cancelled:
            EXPECT_EQ(page->correspondenceId(), welcome);
            EXPECT_EQ(name()->text(), "Welcome");
            EXPECT_EQ(text()->toPlainText(), "edited");
            break;
        }
    }
    EXPECT_TRUE(ui->messages.empty());
}

TEST_F(ConfigLettersTest, CardNumbersAreRefusedOnlyUnderCardProtectionFromFifteenCharacters) {
    struct Case {
        const char* text;
        bool protection;
        bool stored;
    };
    const Case cases[] = {
        {"30569309025904", true, true},   // 14 characters: never screened
        {"378282246310005", true, false}, // 15: screened
        {"378282246310005", false, true},
        {"Card 4111 1111 1111 1111 on file", true, false},
        {"Card 4111 1111 1111 1111 on file", false, true},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        protectCards(c.protection);
        ui->messages.clear();
        const QString templateName = QString("Card %1").arg(++n);
        click("cmdClear");
        name()->setText(templateName);
        text()->setPlainText(c.text);
        click("cmdSave");
        EXPECT_EQ(templatesNamed(templateName), c.stored ? 1 : 0);
        if (c.stored) {
            EXPECT_TRUE(ui->messages.empty());
            EXPECT_EQ(name()->text(), "") << "the tab is emptied";
        } else {
            ASSERT_EQ(ui->messages.size(), 1u);
            EXPECT_EQ(ui->last().text, "A Credit Card Number may Not be saved in the Correspondence Content.");
            EXPECT_EQ(text()->toPlainText(), c.text) << "the tab keeps the text";
        }
    }
}

TEST_F(ConfigLettersTest, ANewTemplateIsStoredWholeUnderItsOwnIdAndAStoredOneKeepsItsName) {
    // 300 characters with a line break come back whole from two rows.
    const QString longText = QString(150, 'a') + "\n" + QString(149, 'b');
    click("cmdClear");
    name()->setText("Long Letter");
    text()->setPlainText(longText);
    click("cmdSave");
    ASSERT_EQ(templatesNamed("Long Letter"), 1);
    const qint32 id = scalar("SELECT OtherID FROM Other WHERE OtherValue = 'Long Letter'").toInt();
    EXPECT_EQ(rows("EvConText", "EvConKey = ? AND EvConType = 'B'", {id}), 2);
    EXPECT_EQ(storedText(id), QString(150, 'a') + "\r\n" + QString(149, 'b')) << "lines end in CR LF";
    EXPECT_EQ(items("lstCorrespondence"), QStringList({"Dinner", "Long Letter", "Welcome"}));
    EXPECT_EQ(page->correspondenceId(), 0);
    choose("Long Letter");
    EXPECT_EQ(text()->toPlainText(), longText);

    // A stored template keeps its name: the edited name is not taken, the text replaces the old.
    choose("Welcome");
    name()->setText("Hello");
    text()->setPlainText("Good morning.");
    click("cmdSave");
    EXPECT_EQ(templatesNamed("Welcome "), 1);
    EXPECT_EQ(templatesNamed("Hello"), 0);
    EXPECT_EQ(storedText(welcome), "Good morning.");
    EXPECT_EQ(rows("EvConText", "EvConKey = ? AND EvConType = 'B'", {welcome}), 1);
    EXPECT_TRUE(ui->messages.empty());
}

TEST_F(ConfigLettersTest, TheSaveRefusesWhatItCannotStoreAndKeepsTheTab) {
    struct Case {
        const char* name;
        const char* text;
        const char* message;
    };
    const Case cases[] = {
        {"   ", "Some text", "The Correspondence Definition must be given a name.  Thank you."},
        {"Note", "  ", "You must define some text for this Correspondence Definition.  Thank you."},
        {"WELCOME", "Hi", "There is already a Correspondence Definition named WELCOME.  Please choose another name.  Thank you."},
        {" dinner ", "Hi", "There is already a Correspondence Definition named dinner.  Please choose another name.  Thank you."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ui->messages.clear();
        click("cmdClear");
        name()->setText(c.name);
        text()->setPlainText(c.text);
        click("cmdSave");
        ASSERT_EQ(ui->messages.size(), 1u);
        EXPECT_EQ(ui->last().text, c.message);
        EXPECT_EQ(name()->text(), c.name);
        EXPECT_EQ(text()->toPlainText(), c.text);
    }
    EXPECT_EQ(rows("Other", "OtherType = 'B'", {}), 2) << "nothing was added";

    // A text the database refuses: neither the name nor any text is kept, and the tab stays.
    if (TestDb::engine() == db::Engine::SQLite) {
        execute("CREATE TRIGGER RefuseText BEFORE INSERT ON EvConText BEGIN SELECT RAISE(ABORT, 'refused'); END");
    } else {
        execute("CREATE FUNCTION RefuseText() RETURNS trigger AS $$ BEGIN RAISE EXCEPTION 'refused'; END $$ "
                "LANGUAGE plpgsql");
        execute("CREATE TRIGGER RefuseText BEFORE INSERT ON EvConText FOR EACH ROW EXECUTE FUNCTION RefuseText()");
    }
    ui->messages.clear();
    click("cmdClear");
    name()->setText("Farewell");
    text()->setPlainText("Safe travels.");
    click("cmdSave");
    ASSERT_EQ(ui->messages.size(), 1u);
    EXPECT_TRUE(ui->last().text.contains("Occurred at:  SaveCorrespondence of Module modDatabase"));
    EXPECT_EQ(templatesNamed("Farewell"), 0);
    EXPECT_EQ(rows("EvConText", "EvConType = 'B' AND EvConKey = 0", {}), 0);
    EXPECT_EQ(name()->text(), "Farewell");
    EXPECT_EQ(text()->toPlainText(), "Safe travels.");
    EXPECT_EQ(page->correspondenceId(), 0);

    // A stored template whose new text is refused keeps its old one.
    choose("Dinner");
    text()->setPlainText("Changed.");
    click("cmdSave");
    EXPECT_EQ(storedText(dinner), "Your table is booked.");
    EXPECT_EQ(page->correspondenceId(), dinner);
}

TEST_F(ConfigLettersTest, DeleteRemovesTheTemplateWithItsTextAfterYes) {
    choose("Dinner");
    ui->answers.push_back(vb::vbNo);
    click("cmdDelete");
    EXPECT_EQ(ui->last().text, kNoMore);
    EXPECT_EQ(ui->last().buttons(), vb::vbYesNo);
    EXPECT_EQ(templatesNamed("Dinner"), 1);
    EXPECT_EQ(page->correspondenceId(), dinner) << "No keeps the tab";

    ui->answers.push_back(vb::vbYes);
    click("cmdDelete");
    EXPECT_EQ(templatesNamed("Dinner"), 0);
    EXPECT_EQ(rows("EvConText", "EvConKey = ? AND EvConType = 'B'", {dinner}), 0);
    EXPECT_EQ(items("lstCorrespondence"), QStringList({"Welcome"}));
    EXPECT_EQ(page->correspondenceId(), 0);
    EXPECT_EQ(name()->text(), "");
    EXPECT_TRUE(items("lstLogbookElements").isEmpty());

    // Nothing loaded: nothing is removed.
    ui->answers.push_back(vb::vbYes);
    click("cmdDelete");
    EXPECT_EQ(rows("Other", "OtherType = 'B'", {}), 1);
    EXPECT_EQ(storedText(welcome), "Dear ~~~NameFirst,\r\nwelcome.");
}

} // namespace
