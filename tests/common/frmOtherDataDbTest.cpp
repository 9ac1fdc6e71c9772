// The lookup-list editor, headless: add, change, delete, the refusals, the profile types'
// abbreviations and the opener protocol with its "Changed" answer.
#include "app/ErrorBoxes.h"
#include "app/modDatabaseOther.h"
#include "common/SaveChecks.h"
#include "common/frmOtherData.h"
#include "platform/Vb.h"
#include "support/Controls.h"
#include "support/DeskFixture.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLayout>
#include <QMouseEvent>

using namespace brv;
using namespace brv::db;

class frmOtherDataTest : public brv::test::DeskFixture {
protected:
    qint32 add(const QString& type, const QString& value, const QVariant& value1 = QVariant()) {
        return qint32(conn->insert("Other", "OtherID", {{"OtherType", type}, {"OtherValue", value}, {"OtherValue1", value1}}));
    }
    QStringList entries(const QString& type) {
        QStringList values;
        for (const auto& row : conn->select("SELECT OtherValue FROM Other WHERE OtherType = ? ORDER BY OtherValue", {type}))
            values << row.text("OtherValue");
        return values;
    }
    static QStringList listed(const frmOtherData& w) {
        QStringList items;
        for (int i = 0; i < w.lstOtherValue->count(); ++i) items << w.lstOtherValue->item(i)->text();
        return items;
    }
    static void pick(frmOtherData& w, const QString& text) {
        const auto found = w.lstOtherValue->findItems(text, Qt::MatchExactly);
        ASSERT_EQ(found.size(), 1) << text.toStdString();
        w.lstOtherValue->setCurrentItem(found.first());
    }
    // The editor's state after an add, change or delete: nothing picked.
    static void expectIdle(const frmOtherData& w) {
        EXPECT_EQ(w.lblOtherID->text(), "0");
        EXPECT_EQ(w.txtOtherValue->text(), "");
        EXPECT_FALSE(w.cmdChange->isEnabled());
        EXPECT_FALSE(w.cmdDelete->isEnabled());
        EXPECT_TRUE(w.cmdClose->isDefault());
    }
};

TEST_F(frmOtherDataTest, LoadShowsTheListWithItsCaptions) {
    add("Category", "Tours");
    add("Category", "Bikes");
    add("Disposal", "Donated");
    frmOtherData w(std::make_shared<OtherDataRequest>(OtherDataRequest{"Category"}));
    EXPECT_EQ(w.objectName(), "frmOtherData");
    EXPECT_EQ(w.windowTitle(), "Maintain Rental Categories");
    EXPECT_EQ(w.lblTitle->text(), "Rental Categories");
    EXPECT_EQ(listed(w), QStringList({"Bikes", "Tours"}));
    EXPECT_FALSE(w.abbreviationsShown());
    EXPECT_TRUE(w.txtOtherValue1->isHidden());
    EXPECT_TRUE(w.lblOtherValue1->isHidden());
    w.layout()->activate();
    EXPECT_EQ(w.txtOtherValue->geometry().right(), w.lstOtherValue->geometry().right()) << "the line is the value box's";
    EXPECT_EQ(w.lblOtherID->text(), "0");
    EXPECT_FALSE(w.cmdChange->isEnabled());
    EXPECT_EQ(App().LastActivityTime, Clock::now());

    const struct {
        const char* code;
        const char* caption;
        const char* title;
    } cases[] = {{"TSVenue", "Maintain Timed Services", "Timed Services Locations"},
                 {"LFStorage", "Maintain Lost/Found Storage Places", "Lost/Found Storage Places"},
                 {"Where", "Maintain Scheduling Locations", "Scheduling Locations"},
                 {"Typed", "", ""}};
    for (const auto& c : cases) {
        frmOtherData other(std::make_shared<OtherDataRequest>(OtherDataRequest{c.code}));
        EXPECT_EQ(other.windowTitle(), c.caption);
        EXPECT_EQ(other.lblTitle->text(), c.title);
    }
}

TEST_F(frmOtherDataTest, AddRefusesBlanksAndDuplicatesOfTheSameList) {
    add("Category", "Spa");
    add("Diary", "Tours");
    frmOtherData w(std::make_shared<OtherDataRequest>(OtherDataRequest{"Category"}));
    w.txtOtherValue->setText("   ");
    w.cmdAdd_Click();
    w.txtOtherValue->setText("SPA");
    w.cmdAdd_Click();
    w.txtOtherValue->setText("Spa ");
    w.cmdAdd_Click();
    EXPECT_EQ(ui->texts(), QStringList({"Cannot Add a Blank Value.",
                                        "The Value already exists in the list of available values.",
                                        "The Value already exists in the list of available values."}));
    EXPECT_EQ(ui->last().style, vb::vbOKOnly);
    EXPECT_FALSE(w.changed());

    w.txtOtherValue->setText("Tours");  // only in another list
    EXPECT_TRUE(w.cmdAdd->isDefault());
    w.cmdAdd_Click();
    EXPECT_EQ(entries("Category"), QStringList({"Spa", "Tours"}));
    EXPECT_EQ(listed(w), QStringList({"Spa", "Tours"}));
    EXPECT_TRUE(w.changed());
    expectIdle(w);
}

TEST_F(frmOtherDataTest, ChangeRenamesTheEntryAndItsUses) {
    add("Category", "Bikes");
    add("Category", "Spa");
    execute("INSERT INTO Stuff (Category) VALUES ('Spa'), ('Spa'), ('Bikes')");
    frmOtherData w(std::make_shared<OtherDataRequest>(OtherDataRequest{"Category"}));
    pick(w, "Spa");
    EXPECT_TRUE(w.cmdChange->isEnabled());
    EXPECT_TRUE(w.cmdChange->isDefault());
    EXPECT_EQ(w.lblOtherValue->text(), "Spa");

    w.txtOtherValue->setText("");
    w.cmdChange_Click();
    w.txtOtherValue->setText("bikes");
    w.cmdChange_Click();
    EXPECT_EQ(ui->texts(), QStringList({"Cannot Change to a Blank Value.",
                                        "The Value already exists in the list of available values."}));
    EXPECT_EQ(entries("Category"), QStringList({"Bikes", "Spa"}));

    w.txtOtherValue->setText("Spa & Wellness");
    w.cmdChange_Click();
    EXPECT_EQ(entries("Category"), QStringList({"Bikes", "Spa and Wellness"}));
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM Stuff WHERE Category = 'Spa and Wellness'").toInt(), 2);
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM Stuff WHERE Category = 'Bikes'").toInt(), 1);
    EXPECT_TRUE(w.changed());
    expectIdle(w);
    EXPECT_EQ(w.lblOtherValue->text(), "");

    // A new text whose stored form is already an entry is refused, not doubled.
    pick(w, "Bikes");
    w.txtOtherValue->setText("Spa & Wellness");
    w.cmdChange_Click();
    EXPECT_EQ(ui->last().text, "The Value already exists in the list of available values.");
    EXPECT_EQ(entries("Category"), QStringList({"Bikes", "Spa and Wellness"}));
}

TEST_F(frmOtherDataTest, DeleteCountsThePickedEntryAndAsksFirst) {
    add("Category", "Bikes");
    add("Category", "Spa");
    add("Category", "Tours");
    execute("INSERT INTO Stuff (Category) VALUES ('Spa'), ('Spa'), ('Bikes')");
    frmOtherData w(std::make_shared<OtherDataRequest>(OtherDataRequest{"Category"}));

    w.cmdDelete_Click();
    EXPECT_EQ(ui->last().text, "Pleae select the value to be deleted.  Thank you");

    pick(w, "Spa");
    w.cmdDelete_Click();
    EXPECT_EQ(ui->last().text, "This value is being used in 2 entries.\nWe cannot delete it.  Thank you");
    pick(w, "Bikes");
    w.cmdDelete_Click();
    EXPECT_EQ(ui->last().text, "This value is being used in 1 entry.\nWe cannot delete it.  Thank you");

    // Overwriting the box with an unused text does not get an entry in use deleted.
    pick(w, "Spa");
    w.txtOtherValue->setText("Tours");
    w.cmdDelete_Click();
    EXPECT_EQ(ui->last().text, "This value is being used in 2 entries.\nWe cannot delete it.  Thank you");

    pick(w, "Tours");
    ui->answers.push_back(vb::vbNo);
    w.cmdDelete_Click();
    EXPECT_EQ(ui->last().text, "Press <Yes> to DELETE this Value.\nPress <No> if you DO NOT wish to delete.");
    EXPECT_EQ(ui->last().buttons(), vb::vbYesNo);
    EXPECT_EQ(entries("Category").size(), 3);
    EXPECT_FALSE(w.changed());

    ui->answers.push_back(vb::vbYes);
    w.cmdDelete_Click();
    EXPECT_EQ(entries("Category"), QStringList({"Bikes", "Spa"}));
    EXPECT_EQ(listed(w), QStringList({"Bikes", "Spa"}));
    EXPECT_TRUE(w.changed());
    expectIdle(w);
}

TEST_F(frmOtherDataTest, ListsWithoutUsesCanAlwaysBeDeleted) {
    add("LFStorage", "Cellar");
    frmOtherData w(std::make_shared<OtherDataRequest>(OtherDataRequest{"LFStorage"}));
    pick(w, "Cellar");
    ui->answers.push_back(vb::vbYes);
    w.cmdDelete_Click();
    EXPECT_TRUE(entries("LFStorage").isEmpty());
}

TEST_F(frmOtherDataTest, ProfileTypesWithAbbreviations) {
    add("ProType", "VIP", "V");
    add("ProType", "Corporate", QVariant());
    frmOtherData w(std::make_shared<OtherDataRequest>(OtherDataRequest{"ProType"}));
    EXPECT_TRUE(w.abbreviationsShown());
    EXPECT_FALSE(w.txtOtherValue1->isHidden());
    EXPECT_FALSE(w.lblOtherValue1->isHidden());
    EXPECT_EQ(w.lblOtherValue1->text(), "Abbreviation:");
    // Value box, label and abbreviation box share one line, in this order from the left,
    // and the line ends where the list does.
    w.layout()->activate();
    const QRect value = w.txtOtherValue->geometry(), label = w.lblOtherValue1->geometry(), box = w.txtOtherValue1->geometry();
    EXPECT_LT(value.right(), label.left());
    EXPECT_LT(label.right(), box.left());
    EXPECT_NEAR(label.center().y(), value.center().y(), 1);
    EXPECT_EQ(box.top(), value.top());
    EXPECT_EQ(box.right(), w.lstOtherValue->geometry().right());
    EXPECT_GT(value.width(), box.width());
    EXPECT_EQ(listed(w), QStringList({"No Filter", "Corporate\t(No Abbreviation Entered)", "VIP\t(V)"}));

    // "No Filter" carries no entry: no delete, and a change renames nothing.
    pick(w, "No Filter");
    w.cmdDelete_Click();
    EXPECT_EQ(ui->last().text, "Pleae select the value to be deleted.  Thank you");

    pick(w, "VIP\t(V)");
    EXPECT_EQ(w.txtOtherValue->text(), "VIP");
    EXPECT_EQ(w.txtOtherValue1->text(), "V");
    w.cmdChange_Click();  // same name, same abbreviation
    EXPECT_EQ(ui->last().text, "The Value already exists in the list of available values.");
    w.txtOtherValue1->setText(" VP ");
    w.cmdChange_Click();
    EXPECT_EQ(GetProfileTypeAbbreviation("VIP"), "VP");
    EXPECT_EQ(listed(w).last(), "VIP\t(VP)");

    // Another type's name with a new abbreviation does not turn this entry into a copy.
    pick(w, "Corporate\t(No Abbreviation Entered)");
    EXPECT_EQ(w.txtOtherValue1->text(), "");
    w.txtOtherValue->setText("VIP");
    w.txtOtherValue1->setText("C");
    w.cmdChange_Click();
    EXPECT_EQ(ui->last().text, "The Value already exists in the list of available values.");
    EXPECT_EQ(entries("ProType"), QStringList({"Corporate", "VIP"}));

    // Adding stores the trimmed name and abbreviation.
    w.txtOtherValue->setText(" Family ");
    w.txtOtherValue1->setText(" F ");
    w.cmdAdd_Click();
    EXPECT_EQ(GetProfileTypeAbbreviation("Family"), "F");
    EXPECT_EQ(entries("ProType"), QStringList({"Corporate", "Family", "VIP"}));
}

// A type whose name holds a Tab (pasted) opens with its name and abbreviation as stored: the
// window reads them from the entry, never by splitting the text the list shows.
TEST_F(frmOtherDataTest, ATypeNameHoldingATabOpensWithItsNameAndAbbreviation) {
    add("ProType", "VIP\tGold", "G");
    add("ProType", "Plain\t(X)", QVariant());
    frmOtherData w(std::make_shared<OtherDataRequest>(OtherDataRequest{"ProType"}));
    pick(w, "VIP\tGold\t(G)");
    EXPECT_EQ(w.txtOtherValue->text(), "VIP\tGold");
    EXPECT_EQ(w.txtOtherValue1->text(), "G");
    pick(w, "Plain\t(X)\t(No Abbreviation Entered)");
    EXPECT_EQ(w.txtOtherValue->text(), "Plain\t(X)");
    EXPECT_EQ(w.txtOtherValue1->text(), "");
}

TEST_F(frmOtherDataTest, AnAbbreviationChangeKeepsTheTypesName) {
    addColumnIfMissing(*conn, "Profile", Text("ProfileType", 50));
    // Raw: this program links no area, so no area's seed builder.
    execute("INSERT INTO Profile (ProfileType) VALUES ('Bed & Breakfast'), ('Bed and Breakfast'), ('Room and Board')");
    frmOtherData w(std::make_shared<OtherDataRequest>(OtherDataRequest{"ProType"}));
    // Add keeps "&" in a name; the cleaned form of a name is another way of typing it.
    for (const char* name : {"Bed & Breakfast", "Room and Board", "VIP"}) {
        w.txtOtherValue->setText(name);
        w.cmdAdd_Click();
    }
    const struct {
        const char* picked;  // list item
        const char* typed;   // name box
        const char* abbreviation;
        const char* stored;  // the entry's name afterwards
    } cases[] = {
        {"Bed & Breakfast\t(No Abbreviation Entered)", "Bed & Breakfast", "BB", "Bed & Breakfast"},
        {"Room and Board\t(No Abbreviation Entered)", "Room & Board", "RB", "Room and Board"},
        {"VIP\t(No Abbreviation Entered)", " VIP ", "V", "VIP"},
    };
    for (const auto& c : cases) {
        pick(w, c.picked);
        w.txtOtherValue->setText(c.typed);
        w.txtOtherValue1->setText(c.abbreviation);
        w.cmdChange_Click();
        EXPECT_EQ(GetProfileTypeAbbreviation(c.stored), c.abbreviation) << c.picked;
    }
    EXPECT_TRUE(ui->messages.empty()) << ui->texts().join("|").toStdString();
    EXPECT_EQ(entries("ProType"), QStringList({"Bed & Breakfast", "Room and Board", "VIP"}));
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM Profile WHERE ProfileType = 'Bed & Breakfast'").toInt(), 1);
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM Profile WHERE ProfileType = 'Bed and Breakfast'").toInt(), 1);

    // Unchanged name and abbreviation: nothing to change.
    pick(w, "Bed & Breakfast\t(BB)");
    w.cmdChange_Click();
    EXPECT_EQ(ui->texts(), QStringList({"The Value already exists in the list of available values."}));
}

TEST_F(frmOtherDataTest, OpenerGetsChangedOnlyAfterAChange) {
    add("Diary", "Morning");
    QComboBox box;
    box.addItem("stale");

    // Closed without changes: the list code stays, the box is not refilled.
    ui->modalHandlers.push_back([](QDialog* d) {
        auto* w = qobject_cast<frmOtherData*>(d);
        EXPECT_EQ(w->windowTitle(), "Maintain Diary Groups");
        w->cmdClose_Click();
        return int(QDialog::Accepted);
    });
    EXPECT_FALSE(EditLookupList("Diary", &box));
    EXPECT_EQ(box.count(), 1);

    // Closed with the window's close box after an add: no "Changed" either.
    ui->modalHandlers.push_back([](QDialog* d) {
        auto* w = qobject_cast<frmOtherData*>(d);
        w->txtOtherValue->setText("Evening");
        w->cmdAdd_Click();
        return int(QDialog::Rejected);
    });
    EXPECT_FALSE(EditLookupList("Diary", &box));
    EXPECT_EQ(box.count(), 1);

    // A change and Close: the opener refills its box and empties the list code.
    ui->modalHandlers.push_back([](QDialog* d) {
        auto* w = qobject_cast<frmOtherData*>(d);
        w->txtOtherValue->setText("Night");
        w->cmdAdd_Click();
        w->cmdClose_Click();
        EXPECT_TRUE(w->request()->changed);
        return int(QDialog::Accepted);
    });
    EXPECT_TRUE(EditLookupList("Diary", &box));
    ASSERT_EQ(box.count(), 3);
    EXPECT_EQ(box.itemText(0), "Evening");
    EXPECT_EQ(box.itemText(2), "Night");
    EXPECT_EQ(ui->modalsShown, std::vector<QString>(3, "frmOtherData"));
}

TEST_F(frmOtherDataTest, LogoOpensTheAboutBoxAndFunctionKeysWork) {
    frmOtherData w(std::make_shared<OtherDataRequest>(OtherDataRequest{"Area"}));
    w.Form_Load();
    ui->modalHandlers.push_back([](QDialog* d) { return d->objectName() == "frmAbout" ? 1 : 0; });
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(5, 5), QPointF(5, 5), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QMouseEvent release(QEvent::MouseButtonRelease, QPointF(5, 5), QPointF(5, 5), Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(w.Image1, &press);
    QCoreApplication::sendEvent(w.Image1, &release);
    ASSERT_EQ(ui->modalsShown.size(), 1u);
    EXPECT_EQ(ui->modalsShown[0], "frmAbout");

    const QDateTime before = Clock::now();
    Clock::advance(120);
    ui->modalHandlers.push_back([](QDialog*) { return 0; });
    QKeyEvent f9(QEvent::KeyPress, Qt::Key_F9, Qt::NoModifier);
    QCoreApplication::sendEvent(w.txtOtherValue, &f9);
    ASSERT_EQ(ui->modalsShown.size(), 2u);
    EXPECT_EQ(ui->modalsShown[1], "frmMTime");
    EXPECT_GT(App().LastActivityTime, before);
}

// The value box takes no more than the list's column holds: a longer paste keeps what fits and
// Add stores it; a longer text the program put in, or a rename that the cleaning ("&" as "and")
// makes longer, is refused in plain words before anything is written, the box as it was.
TEST_F(frmOtherDataTest, ValuesLongerThanTheColumnNeverReachTheDatabase) {
    frmOtherData w(std::make_shared<OtherDataRequest>(OtherDataRequest{"Notified"}));
    EXPECT_EQ(test::PasteIntoEmptied(w.txtOtherValue, QString(300, 'n')), QString(250, 'n'));
    w.cmdAdd_Click();
    EXPECT_EQ(entries("Notified"), QStringList{QString(250, 'n')});
    EXPECT_TRUE(ui->messages.empty()) << ui->texts().join("|").toStdString();

    w.txtOtherValue->setText(QString(260, 'p'));
    w.cmdAdd_Click();
    ASSERT_EQ(ui->messages.size(), 1u);
    EXPECT_EQ(ui->last().text, TooLongForColumnText("Notification Methods", 260, 250));
    EXPECT_EQ(entries("Notified"), QStringList{QString(250, 'n')});
    EXPECT_EQ(w.txtOtherValue->text(), QString(260, 'p'));

    const QString typed = "A & B " + QString(240, 'x');  // 246 typed, 248 stored
    add("Notified", "Phone");
    frmOtherData again(std::make_shared<OtherDataRequest>(OtherDataRequest{"Notified"}));
    pick(again, "Phone");
    again.txtOtherValue->setText(typed + "&&");   // 248 typed, 254 stored
    again.cmdChange_Click();
    EXPECT_EQ(ui->last().text, TooLongForColumnText("Notification Methods", 254, 250));
    EXPECT_EQ(entries("Notified"), QStringList({QString(250, 'n'), "Phone"}));
    EXPECT_EQ(again.txtOtherValue->text(), typed + "&&");
}

// A rename of an entry another desk deleted since it was picked: the plain words, nothing
// written, and the box keeps what was typed.
TEST_F(frmOtherDataTest, AChangeOfAnEntryDeletedElsewhereSaysSoAndKeepsWhatWasTyped) {
    const qint32 id = add("Language", "French");
    frmOtherData w(std::make_shared<OtherDataRequest>(OtherDataRequest{"Language"}));
    pick(w, "French");
    w.txtOtherValue->setText("Français");
    execute("DELETE FROM Other WHERE OtherID = ?", {id});  // another desk
    ui->messages.clear();
    w.cmdChange_Click();
    ASSERT_EQ(ui->messages.size(), 1u);
    EXPECT_EQ(ui->last().text, kRecordGoneText);
    EXPECT_TRUE(entries("Language").isEmpty());
    EXPECT_EQ(w.txtOtherValue->text(), "Français");
    EXPECT_EQ(w.lblOtherID->text(), QString::number(id));
}

// The meetings find their room by its name as the database compares it: a name the database
// reads as another entry's ("İnci Hall" beside "Inci Hall", also pasted with a byte order mark
// or a zero-width space the box does not show) is refused in plain words, added or renamed to,
// so that a rename of the entry moves its own meetings alone. A name it reads apart ("Großer
// Saal" beside "Grosser Saal": one character is never two) is an entry of its own, whose rename
// and count reach its own meetings alone.
TEST_F(frmOtherDataTest, ANameTheDatabaseReadsAsAnotherEntrysIsRefused) {
    add("Venue", "Inci Hall");
    add("Venue", "Harbour Room");
    const auto meeting = [&](const QString& room) {
        execute("INSERT INTO GroupSchedule (GroupID, Venue) VALUES (1, ?)", {room});
    };
    const auto meetingsIn = [&](const QString& room) {
        return scalar("SELECT COUNT(*) FROM GroupSchedule WHERE Venue = ?", {room}).toInt();
    };
    meeting("Inci Hall");
    meeting("Inci Hall");
    meeting("Harbour Room");
    const QString dotted = QString::fromUtf8("\u0130nci Hall");
    const QString pasted = QChar(0xFEFF) + dotted, pastedAfter = dotted + QChar(0x200B);
    const QString taken = "The list already holds \"Inci Hall\".  The records that use an entry find it by its name, so no "
                          "two entries may share one (letter case and blanks around it aside).  Nothing was saved; please "
                          "choose another.";
    const QString exists = "The Value already exists in the list of available values.";
    frmOtherData w(std::make_shared<OtherDataRequest>(OtherDataRequest{"Venue"}));
    for (const QString& typed : {dotted, pasted, pastedAfter, QString::fromUtf8("\u0130NC\u0130 HALL")}) {
        SCOPED_TRACE(typed.toStdString());
        ui->messages.clear();
        w.txtOtherValue->setText(typed);
        w.cmdAdd_Click();
        ASSERT_EQ(ui->texts().size(), 1);
        EXPECT_TRUE(ui->last().text == exists || ui->last().text == taken) << ui->last().text.toStdString();

        ui->messages.clear();
        pick(w, "Harbour Room");
        w.txtOtherValue->setText(typed);
        w.cmdChange_Click();
        ASSERT_EQ(ui->texts().size(), 1);
        EXPECT_TRUE(ui->last().text == exists || ui->last().text == taken) << ui->last().text.toStdString();
        EXPECT_EQ(entries("Venue"), QStringList({"Harbour Room", "Inci Hall"}));
    }
    ui->messages.clear();
    pick(w, "Inci Hall");
    w.txtOtherValue->setText("Pearl Hall");
    w.cmdChange_Click();
    EXPECT_EQ(meetingsIn("Pearl Hall"), 2);
    EXPECT_EQ(meetingsIn("Harbour Room"), 1);

    const QString sharp = QString::fromUtf8("Gro\u00DFer Saal");
    for (const QString& room : {sharp, QString("Grosser Saal")}) {
        w.txtOtherValue->setText(room);
        w.cmdAdd_Click();
        meeting(room);
    }
    EXPECT_EQ(entries("Venue"), QStringList({"Grosser Saal", sharp, "Harbour Room", "Pearl Hall"}));
    pick(w, "Grosser Saal");
    w.txtOtherValue->setText("Blue Room");
    w.cmdChange_Click();
    EXPECT_EQ(meetingsIn("Blue Room"), 1);
    EXPECT_EQ(meetingsIn(sharp), 1);
    pick(w, sharp);
    w.cmdDelete_Click();
    EXPECT_EQ(ui->last().text, "This value is being used in 1 entry.\nWe cannot delete it.  Thank you");
    EXPECT_EQ(ui->texts().size(), 1) << ui->texts().join("|").toStdString();
}
