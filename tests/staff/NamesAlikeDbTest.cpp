// Names alike to the eye, and the rows an older database keeps under names in other letters: a
// second member whose name only looks different is refused; a second member whose name the
// database reads as the first's (the dotted capital I, the Kelvin sign, the capital sharp s, ...)
// is refused before anything of it is stored, and one it reads apart keeps its rows apart; a
// rename or a delete of one of two older groups in other letters reaches that group alone; a
// group's delete typed with a blank after its name deletes that group, and a name no group bears
// is said so.
#include "StaffWindowFixture.h"
#include "logbook/LogbookSeed.h"
#include "messaging/MessageGroups.h"
#include "messaging/MessagingSeed.h"
#include "staff/StaffMaintenance.h"
#include "support/AppSeed.h"

#include <QLineEdit>

using namespace brv;
using namespace brv::test;

namespace {
class NamesAlikeTest : public StaffWindowFixture {
protected:
    int count(const QString& sql, const db::Params& params = {}) { return scalar(sql, params).toInt(); }
    QStringList groups() {
        QStringList names;
        for (const auto& r : conn->select("SELECT OtherValue FROM Other WHERE OtherType = 'MsgGroup' ORDER BY OtherID"))
            names << r.text("OtherValue");
        return names;
    }
};
} // namespace

TEST_F(NamesAlikeTest, AMemberWhoseNameOnlyLooksDifferentIsRefused) {
    addMember(QString::fromUtf8("Zo\u00EB Lee"), "ZL", "zoe");
    const struct {
        const char* what;
        QString typed;
    } cases[] = {
        {"a byte order mark before it", QString(QChar(0xFEFF)) + QString::fromUtf8("Zo\u00EB Lee")},
        {"a zero-width space after it", QString::fromUtf8("Zo\u00EB Lee") + QChar(0x200B)},
        {"a no-break space inside", QString::fromUtf8("Zo\u00EB") + QChar(0x00A0) + "Lee"},
        {"two blanks inside", QString::fromUtf8("Zo\u00EB  Lee")},
        {"the letter and its mark apart", QString("Zoe") + QChar(0x0308) + " Lee"},
        {"a zero-width space inside", QString::fromUtf8("Zo\u00EB") + QChar(0x200B) + " Lee"},
        {"a soft hyphen inside", QString::fromUtf8("Zo\u00EB L") + QChar(0x00AD) + "ee"},
    };
    int n = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ui->messages.clear();
        frmStaffPlus add;
        add.txtConcierge->setText(c.typed);
        add.txtInitials->setText(QString("Q%1").arg(++n));
        add.txtUserProfile->setText(QString("zq%1").arg(n));
        add.cmdChange_Click();
        EXPECT_EQ(count("SELECT COUNT(*) FROM Concierge WHERE UserProfile = ?", {QString("zq%1").arg(n)}), 0);
        ASSERT_FALSE(ui->messages.empty());
        EXPECT_TRUE(ui->messages.back().text.startsWith("Another member is already named")) << ui->texts().join("|").toStdString();
    }
}

// A name that shows nothing (a zero-width space alone, a byte order mark and a blank) is no name:
// refused in words for a member and a group, nothing stored.
TEST_F(NamesAlikeTest, ANameThatShowsNothingIsRefused) {
    const QString noName = "A name of blanks or of characters nobody sees is no name.  Nothing was saved; please type the name.";
    for (const QString& typed : {QString(QChar(0x200B)), QString(QChar(0xFEFF)) + " "}) {
        ui->messages.clear();
        frmStaffPlus add;
        add.txtConcierge->setText(typed);
        add.txtInitials->setText("NN");
        add.txtUserProfile->setText("nobody");
        add.cmdChange_Click();
        EXPECT_EQ(count("SELECT COUNT(*) FROM Concierge WHERE UserProfile = 'nobody'"), 0);
        ASSERT_FALSE(ui->messages.empty());
        EXPECT_EQ(ui->messages.back().text, noName);
        ui->messages.clear();
        EXPECT_NE(InsertMsgGroup(typed), 0);
        EXPECT_TRUE(groups().isEmpty());
        EXPECT_EQ(ui->texts(), QStringList{noName});
    }
}

// The messages, the master tasks and the logbook find a member by name as the database compares
// it, so a name the database reads as another member's is refused, added or renamed to, in plain
// words and before the rename's question. A name it reads apart ("ſ" and "s", "ς" and "σ", "ı"
// and "I", "Groß" and "Gross": one character is never two) is a member of its own: its message,
// its rename with its entries and its delete reach its own rows alone.
TEST_F(NamesAlikeTest, ANameTheDatabaseReadsAsAnothersIsRefusedAndOneItReadsApartKeepsItsOwnRows) {
    const struct {
        const char* what;
        QString first, second;
        bool refused;
    } cases[] = {
        {"the dotted capital I", QString::fromUtf8("\u0130ris Lind"), "Iris Lind", true},
        {"the dotted capital I, renamed to", "Iris Lind", QString::fromUtf8("\u0130RIS LIND"), true},
        {"the Kelvin sign", "Karl Berg", QString::fromUtf8("\u212Aarl Berg"), true},
        {"the Angstrom sign", QString::fromUtf8("\u00C5sa Holm"), QString::fromUtf8("\u212Bsa Holm"), true},
        {"the capital sharp s", QString::fromUtf8("Jan Gro\u00DF"), QString::fromUtf8("JAN GRO\u1E9E"), true},
        {"the titlecase digraph", QString::fromUtf8("\u01C4emal Ban"), QString::fromUtf8("\u01C5emal Ban"), true},
        {"the long s", "Moses Kay", QString::fromUtf8("Mo\u017Fes Kay"), false},
        {"the final sigma", QString::fromUtf8("\u039D\u03AF\u03BA\u03BF\u03C2 \u0396\u03AC\u03C7\u03BF\u03C2"),
         QString::fromUtf8("\u039D\u038A\u039A\u039F\u03A3 \u0396\u0386\u03A7\u039F\u03A3"), false},
        {"the dotless i", QString::fromUtf8("I\u015F\u0131l Demir"), QString::fromUtf8("I\u015EIL DEM\u0130R"), false},
        {"the sharp s and two letters s", QString::fromUtf8("Jan Gro\u00DF"), "Jan Gross", false},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.what);
        SetUp();
        const qint32 first = addMember(k.first, "AA", "first");
        const qint32 other = addMember("Bo Chan", "BO", "bo");
        const qint32 toFirst = MessagingSeed(conn).message({{"ConciergeName", k.first}, {"LogbookID", 0}});
        LogbookSeed(conn).entry({{"EnteredBy", k.first}, {"Initials", "AA"}, {"LastName", "Guest"}});
        const QString refusal = QStringLiteral("Another member is already named \"%1\".  Messages, master tasks and report "
                                               "definitions find a member by name, so no two members may share one (letter "
                                               "case and blanks around it aside).  Nothing was saved; please choose another "
                                               "name.")
                                    .arg(k.first);

        // Renamed to: refused before the entries' question, or asked and saved.
        ui->messages.clear();
        frmStaffPlus rename;
        pick(rename, other);
        rename.txtConcierge->setText(k.second);
        if (!k.refused) ui->answers.push_back(vb::vbNo);
        rename.cmdChange_Click();
        EXPECT_EQ(textOf("SELECT Concierge FROM Concierge WHERE ConciergeID = ?", {other}), k.refused ? "Bo Chan" : k.second);
        if (k.refused) {
            EXPECT_EQ(ui->texts(), QStringList{refusal});
        }
        if (!k.refused) execute("UPDATE Concierge SET Concierge = 'Bo Chan' WHERE ConciergeID = ?", {other});

        // Added: refused, or a member of its own.
        ui->messages.clear();
        frmStaffPlus add;
        add.txtConcierge->setText(k.second);
        add.txtInitials->setText("BB");
        add.txtUserProfile->setText("second");
        add.cmdChange_Click();
        const qint32 second = scalar("SELECT ConciergeID FROM Concierge WHERE UserProfile = 'second'").toInt();
        if (k.refused) {
            EXPECT_EQ(second, 0);
            EXPECT_EQ(ui->texts(), QStringList{refusal});
            continue;
        }
        ASSERT_NE(second, 0) << ui->texts().join("|").toStdString();
        const qint32 toSecond = MessagingSeed(conn).message({{"ConciergeName", k.second}, {"LogbookID", 0}});
        LogbookSeed(conn).entry({{"EnteredBy", k.second}, {"Initials", "BB"}, {"LastName", "Guest"}});
        frmStaffPlus del;
        pick(del, second);
        ui->answers.push_back(vb::vbYes);
        del.cmdDelete_Click();
        EXPECT_EQ(count("SELECT LogbookID FROM MsgTimer WHERE TimerID = ?", {toSecond}), -1);
        EXPECT_EQ(count("SELECT LogbookID FROM MsgTimer WHERE TimerID = ?", {toFirst}), 0) << "still unread for its member";
        frmStaffPlus w;
        pick(w, first);
        const QString renamed = QString::fromUtf8("Jan Gro\u00DFmann");
        w.txtConcierge->setText(renamed);
        ui->answers.push_back(vb::vbYes);
        w.cmdChange_Click();
        EXPECT_EQ(textOf("SELECT ConciergeName FROM MsgTimer WHERE TimerID = ?", {toFirst}), renamed);
        EXPECT_EQ(textOf("SELECT ConciergeName FROM MsgTimer WHERE TimerID = ?", {toSecond}), k.second);
        EXPECT_EQ(count("SELECT COUNT(*) FROM LogBook WHERE EnteredBy = ? AND Initials = 'AA'", {renamed}), 1);
        EXPECT_EQ(count("SELECT COUNT(*) FROM LogBook WHERE EnteredBy = ? AND Initials = 'BB'", {k.second}), 1);
    }
}

// A built-in support account's name in letters the database reads as it is reserved too.
TEST_F(NamesAlikeTest, TheSupportAccountsNameInOtherLettersIsReserved) {
    for (const QString& typed : {QString("SUPPORT PROFILE"), QString::fromUtf8("Support Prof\u0130le"),
                                 QString::fromUtf8("Orvenna \u017Fupport")}) {
        SCOPED_TRACE(typed.toStdString());
        ui->messages.clear();
        frmStaffPlus add;
        add.txtConcierge->setText(typed);
        add.txtInitials->setText("SP");
        add.txtUserProfile->setText("sp");
        add.cmdChange_Click();
        EXPECT_EQ(ui->texts(), QStringList{"This is a Reserved Name.  You may not add/edit it.  Thank you."});
        EXPECT_EQ(count("SELECT COUNT(*) FROM Concierge WHERE UserProfile = 'sp'"), 0);
    }
}

TEST_F(NamesAlikeTest, OneOfTwoOlderGroupsInOtherLettersIsRenamedOrDeletedAlone) {
    AppSeed(conn).other("MsgGroup", "Late Desk");
    AppSeed(conn).other("MsgGroup", "LATE DESK");
    ASSERT_EQ(UpdateMsgGroup("LATE DESK", "Night"), 0) << ui->texts().join("|").toStdString();
    EXPECT_EQ(groups(), (QStringList{"Late Desk", "Night"}));
    ASSERT_EQ(DeleteMsgGroup("Late Desk"), 0) << ui->texts().join("|").toStdString();
    EXPECT_EQ(groups(), QStringList{"Night"});
}

TEST_F(NamesAlikeTest, AGroupsDeleteTypedWithABlankDeletesItAndANameNoGroupBearsIsSaid) {
    AppSeed(conn).other("MsgGroup", "Late Desk");
    frmStaffPlus w;
    w.chkShowMsgGroups->setChecked(true);
    w.txtMsgGroup->setText("Late Desk ");
    ui->answers.push_back(vb::vbYes);
    w.cmdDeleteMsgGroup_Click();
    EXPECT_TRUE(groups().isEmpty());
    EXPECT_EQ(ui->texts().size(), 1) << ui->texts().join("|").toStdString();

    ui->messages.clear();
    w.txtMsgGroup->setText("Early Desk");
    ui->answers.push_back(vb::vbYes);
    w.cmdDeleteMsgGroup_Click();
    EXPECT_EQ(ui->messages.back().text, "There is no Message Group named \"Early Desk\".  Nothing was deleted.");
    EXPECT_EQ(w.txtMsgGroup->text(), "Early Desk") << "what was typed stays";
}
