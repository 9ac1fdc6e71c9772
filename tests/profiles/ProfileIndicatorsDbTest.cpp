// Profile indicators and their types: the private rule, the editor's indicator panel, and the
// type procedures in the orders the administration page and the options window call them.
#include "ProfileFixture.h"
#include "app/ErrorBoxes.h"
#include "app/OptionState.h"
#include "platform/FlexGrid.h"
#include "profiles/ProfileIndicators.h"
#include "profiles/ProfileSeed.h"
#include "profiles/frmProfileEdit.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

using namespace brv;

// Covers indicators from the reading functions through the editor's panel to the procedures that
// maintain types. Types are in ProfileTS and the guests' values in ProfilePI, where each value
// carries its own sequence and private flag, so a change to a type has to reach both tables. The
// tests read existence from GetThePrefType, which gives 0 for a type that is there and 3021 for
// one that is not. In the panel, lblProfilePIID holds the ID of the value taken for editing, and
// "0" means none.
class ProfileIndicatorsTest : public test::ProfileFixture {
protected:
    qint32 guest = 0;
    void SetUp() override {
        ProfileFixture::SetUp();
        guest = addProfile("Ann", "Able");
        // Sequences 2, 5 and 1 differ from both the order of adding and the alphabet, so a list's
        // order shows which sorting it uses.
        addType("Room Number", 2, false, "The room, e.g. 1204");
        addType("Arrival Date", 5, false, "yyyy/mm/dd");
        addType("Safe Code", 1, true, "Secret");
    }
    std::vector<QString> values(qint32 profileId, bool admin) {
        std::vector<QString> out;
        for (const IndicatorRow& r : GetProfilePI(profileId, admin)) out.push_back(r.PreferenceType + "=" + r.PreferenceSelection);
        return out;
    }
    std::unique_ptr<frmProfileEdit> open() {
        ProfileEditRequest r;
        r.profileId = guest;
        return std::make_unique<frmProfileEdit>(r);
    }
    // A type the combo does not offer gives index -1, so the click then runs with nothing chosen.
    static void pick(frmProfileEdit& f, const QString& type) {
        f.cboProfileType[0]->setCurrentIndex(f.cboProfileType[0]->findText(type));
        f.cboProfileType_Click();
    }
    // Double-clicks the grid row of that value.
    static void take(frmProfileEdit& f, const QString& value) {
        // Column 1 holds the value, and row 0 the headings. Without a match the grid's current row
        // stays as it was and the double-click applies to that one.
        for (int r = 1; r < f.grdProfiler->rows(); ++r)
            if (f.grdProfiler->textMatrix(r, 1) == value) f.grdProfiler->setRow(r);
        f.grdProfiler_DblClick();
    }
};

TEST_F(ProfileIndicatorsTest, PrivateValuesAndTypesAreShownToAdministratorsOnly) {
    addValue(guest, "Room Number", "1204", 2);
    addValue(guest, "Arrival Date", "2026/12/20", 5);
    // The same type again with an earlier date, stored second. The list sorts equal sequences by
    // value and puts it first, while the lookup of a single value returns the one stored first.
    addValue(guest, "Arrival Date", "2026/12/02", 5);
    addValue(guest, "Safe Code", "4711", 1, true);
    EXPECT_EQ(values(guest, true), (std::vector<QString>{"Safe Code=4711", "Room Number=1204", "Arrival Date=2026/12/02",
                                                         "Arrival Date=2026/12/20"}));
    EXPECT_EQ(values(guest, false), (std::vector<QString>{"Room Number=1204", "Arrival Date=2026/12/02",
                                                          "Arrival Date=2026/12/20"}));
    // Every caller of one value gets it, private or not.
    EXPECT_EQ(GetProfileIndicator(guest, "Safe Code"), "4711");
    EXPECT_EQ(GetProfileIndicator(guest, "Arrival Date"), "2026/12/20");  // the first stored
    EXPECT_EQ(GetProfileIndicator(guest, "Spouse Name"), "");

    // A type whose private flag is Null. GetProfileTypes lists it even when private types are left
    // out, but GetAllPreferenceTypes does not.
    test::ProfileSeed(conn).indicatorType("Bare", {{"SequenceNo", 0}, {"PublicPrivate", QVariant()}});
    auto names = [](const std::vector<IndicatorTypeItem>& items) {
        QStringList out;
        for (const auto& i : items) out << i.text;
        return out;
    };
    // This call sorts by name, so "Arrival Date" with sequence 5 comes first. The next one puts
    // the starred entries on top and sorts the types by sequence: 0, 1, 2, 5.
    EXPECT_EQ(names(GetProfileTypes(false, false, true, false)), QStringList({"Arrival Date", "Bare", "Room Number"}));
    EXPECT_EQ(names(GetProfileTypes(true, true, false, true)),
              QStringList({"*All Indicators", "*Business Email", "*Group Name", "*Job/Title", "*Last Contacted", "Bare",
                           "Safe Code", "Room Number", "Arrival Date"}));
    QStringList admin;
    for (const auto& i : GetAllPreferenceTypes(false)) admin << i.text;
    // The text starts with the sequence padded to four digits, so 2 becomes "0002".
    EXPECT_EQ(admin, QStringList({"0002 - Room Number", "0005 - Arrival Date"}));  // an empty flag counts as private here
    admin.clear();
    for (const auto& i : GetAllPreferenceTypes(true)) admin << i.text;
    EXPECT_EQ(admin, QStringList({"0000 - Bare", "0001 - Safe Code", "0002 - Room Number", "0005 - Arrival Date"}));

    // The editor of a user who is no administrator neither lists nor offers the private type.
    plainUser();
    auto f = open();
    // The heading and the three public values. The private one is missing.
    EXPECT_EQ(f->grdProfiler->rows(), 4);
    EXPECT_EQ(f->cboProfileType[0]->findText("Safe Code"), -1);
    EXPECT_EQ(f->cboProfileType[1]->itemText(0), "*All Indicators");
    // The hint list has one row for each type in the combo, and the two must stay equally long for
    // a type to be matched with its hint.
    ASSERT_EQ(f->lstEntryHint->count(), f->cboProfileType[0]->count());
    pick(*f, "Room Number");
    EXPECT_EQ(f->lblEntryHint->text(), "The room, e.g. 1204");
    EXPECT_TRUE(ui->messages.empty());
}

TEST_F(ProfileIndicatorsTest, ThePanelAddsChangesAndDeletesOneValue) {
    // Switches the card number check on, which the two refusals below depend on.
    protectCards(true);
    auto f = open();
    f->cmdAddXP_Click();
    pick(*f, "Room Number");
    // The spaces do not hide the number from the check.
    f->txtProfileSelection->setText("4111 1111 1111 1111");
    f->cmdAddXP_Click();
    f->txtProfileSelection->setText("30569309025904");  // a 14-digit card number is screened as well
    f->cmdAddXP_Click();
    EXPECT_EQ(ui->texts(), QStringList({"Please enter information into all fields before selecting the Add button.  Thank you.",
                                        "A Credit Card Number may Not be stored as a Profile Indicator",
                                        "A Credit Card Number may Not be stored as a Profile Indicator"}));
    // None of the three refused clicks stored anything.
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM ProfilePI").toInt(), 0);

    // Stored trimmed, with "&" turned into "and" and "|" into "!". The apostrophe stays as typed.
    f->txtProfileSelection->setText("  O'Brien & Co | 12 ");
    f->cmdAddXP_Click();
    EXPECT_EQ(values(guest, true), std::vector<QString>{"Room Number=O'Brien and Co ! 12"});
    // The value got sequence 2 from its type, Room Number.
    EXPECT_EQ(scalar("SELECT SequenceNo FROM ProfilePI").toInt(), 2);
    EXPECT_TRUE(f->txtProfileSelection->text().isEmpty());
    EXPECT_EQ(f->cboProfileType[0]->currentText(), "Room Number");  // the type stays chosen

    // Change and Delete with nothing taken into the panel are refused.
    f->txtProfileSelection->setText("1205");
    // A type and a text are both present, so the refusal can only come from no value having been
    // taken.
    f->cmdChangeXP_Click();
    f->cmdDeleteXP_Click();
    // Skips the three messages already checked above.
    EXPECT_EQ(ui->texts().mid(3), QStringList({"Please select the Profile Indicator before pressing the Change button.  Thank you.",
                                               "Please select the Profile Indicator before pressing the Delete button.  Thank you."}));

    // A value taken into the panel moves to another type, with that type's sequence.
    take(*f, "O'Brien and Co ! 12");
    EXPECT_NE(f->lblProfilePIID->text(), "0");
    EXPECT_EQ(f->txtProfileSelection->text(), "O'Brien and Co ! 12");
    pick(*f, "Arrival Date");
    f->txtProfileSelection->setText("2026/12/20");
    f->cmdChangeXP_Click();
    EXPECT_EQ(values(guest, true), std::vector<QString>{"Arrival Date=2026/12/20"});
    // The sequence went from 2 to 5 along with the type, so the value sorts with its new type.
    EXPECT_EQ(scalar("SELECT SequenceNo FROM ProfilePI").toInt(), 5);
    EXPECT_EQ(f->lblProfilePIID->text(), "0");

    // A change that fails keeps the typed value.
    take(*f, "2026/12/20");
    // Removes the row behind the editor's back. The panel still holds its ID, so Change finds
    // nothing to update and says that the record is gone.
    execute("DELETE FROM ProfilePI");
    f->txtProfileSelection->setText("2026/12/21");
    f->cmdChangeXP_Click();
    EXPECT_EQ(ui->messages.back().text, kRecordGoneText);
    EXPECT_EQ(f->txtProfileSelection->text(), "2026/12/21");

    addValue(guest, "Room Number", "1204", 2);
    // The value was added past the editor, so the grid has to be filled again before the row can
    // be found and taken.
    f->fillIndicators();
    take(*f, "1204");
    f->cmdDeleteXP_Click();
    EXPECT_TRUE(values(guest, true).empty());
    // Delete clears the chosen type as well, whereas Add leaves it selected for the next value.
    EXPECT_EQ(f->cboProfileType[0]->currentIndex(), -1);
    EXPECT_EQ(f->lblProfilePIID->text(), "0");
    EXPECT_EQ(f->grdProfiler->rows(), 1);
}

TEST_F(ProfileIndicatorsTest, TakingAValueNeedsTheIndicatorRight) {
    addValue(guest, "Room Number", "1204", 2);
    // Position 6 of the rights string governs indicators. Without it the values are still shown,
    // but none can be taken into the panel.
    plainUser(rightsWithout({6}));
    auto f = open();
    EXPECT_TRUE(f->cmdAddXP->isHidden());
    take(*f, "1204");
    EXPECT_EQ(ui->texts(), QStringList{"You are not authorized to Maintain Indicators."});
    EXPECT_EQ(f->lblProfilePIID->text(), "0");
}

TEST_F(ProfileIndicatorsTest, TypesAreAddedUpdatedOnceAndKeepTheirValuesInStep) {
    // The panel's fields run in this order: type, replacement type, entry hint, e-mail address,
    // sequence as typed, private flag.
    IndicatorTypePanel panel{"Spouse Name", "", " ", "spouse@example.com", "", true};
    EXPECT_EQ(AddIndicatorType(panel), IndicatorTypeResult::Done);
    EXPECT_EQ(AddIndicatorType(panel), IndicatorTypeResult::Exists);
    EXPECT_EQ(GetThePrefSequence("Spouse Name"), 1000);  // an empty sequence box reads 1000
    // A type that does not exist reads 1000 too, so this number alone does not prove that a type
    // is there.
    EXPECT_EQ(GetThePrefSequence("Nothing"), 1000);
    EXPECT_TRUE(GetPublicPrivatePT("Spouse Name"));
    EXPECT_EQ(AddIndicatorType({"Pet", "", "", "", "12x", false}), IndicatorTypeResult::Failed);
    // The sequence "12x" is no number, and the failed add left no type behind.
    EXPECT_EQ(GetThePrefType("Pet"), 3021);

    // Stored with the type's present sequence and flag, 1000 and private, so that the update has
    // something to bring into step.
    addValue(guest, "Spouse Name", "Bob", 1000, true);
    // The space after the name does not keep the type from being found. The update sets sequence 3
    // and public, and the value's own copies must follow.
    panel = {"Spouse Name ", "", "Partner's name", "", "3", false};
    EXPECT_EQ(UpdateIndicatorType(panel), IndicatorTypeResult::Done);
    EXPECT_EQ(scalar("SELECT SequenceNo FROM ProfilePI WHERE PreferenceType = 'Spouse Name'").toInt(), 3);
    EXPECT_EQ(scalar("SELECT PublicPrivate FROM ProfilePI WHERE PreferenceType = 'Spouse Name'").toInt(), 0);
    const auto typeId = scalar("SELECT TypeID FROM ProfileTS WHERE PreferenceType = 'Spouse Name'").toInt();
    const auto shown = GetProfileType(typeId);
    // Fatal, because the lines below read through the result.
    ASSERT_TRUE(shown);
    EXPECT_EQ(shown->entryHint, "Partner's name");
    EXPECT_EQ(shown->sequence, 3);
    EXPECT_FALSE(shown->isPrivate);

    // The guest-ID type of the options window: once, bare and public.
    EXPECT_EQ(EnsureGuestIdType(), IndicatorTypeResult::Done);
    // A second call finds the type and adds nothing, so it can be repeated without making a
    // duplicate.
    EXPECT_EQ(EnsureGuestIdType(), IndicatorTypeResult::Exists);
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM ProfileTS WHERE PreferenceType = 'GuestID'").toInt(), 1);
    EXPECT_FALSE(GetPublicPrivatePT("GuestID"));
    EXPECT_EQ(ui->messages.size(), 1u);  // the sequence that was no number
}

TEST_F(ProfileIndicatorsTest, ReplaceMovesTheValuesAsOneStepAndDeleteWaitsForNone) {
    const qint32 other = addProfile("Bob", "Baker");
    addValue(guest, "Room Number", "1204", 2);
    addValue(other, "Room Number", "88", 2);
    // Counts the values of every profile, one for each guest here, and the type may not be deleted
    // while there are any.
    EXPECT_EQ(CheckIndicatorDelete("Room Number", false).inUse, 2);
    EXPECT_FALSE(CheckIndicatorDelete("Room Number", false).allowed());

    // Into an existing private type: the values take its sequence and private flag.
    EXPECT_EQ(ReplaceIndicatorType({"Room Number", "Safe Code", "", "", "", false}, false), IndicatorTypeResult::Done);
    EXPECT_EQ(GetThePrefType("Room Number"), 3021);
    // The panel had an empty sequence and a public flag, yet both values took 1 and private,
    // because the settings of an existing target type win over the panel's.
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM ProfilePI WHERE PreferenceType = 'Safe Code' AND SequenceNo = 1 AND PublicPrivate = 1")
                  .toInt(),
              2);
    // The guest's only value is private now, so a user who is no administrator sees nothing.
    EXPECT_TRUE(values(guest, false).empty());

    // Into a new type made from the panel.
    EXPECT_EQ(ReplaceIndicatorType({"Safe Code", "Locker", "", "", "7", false}, false), IndicatorTypeResult::Done);
    // Locker did not exist, so this time the type is made with the panel's sequence, 7.
    EXPECT_EQ(GetThePrefSequence("Locker"), 7);
    // The value itself came unchanged through both moves, from Room Number to Safe Code to Locker.
    EXPECT_EQ(values(other, false), std::vector<QString>{"Locker=88"});

    EXPECT_EQ(ReplaceIndicatorType({"Missing", "Locker", "", "", "", false}, false), IndicatorTypeResult::Missing);
    // The names differ only in case, so this would replace the type with itself. It is refused,
    // and the next line shows that the type is still there.
    EXPECT_EQ(ReplaceIndicatorType({"Locker", "locker", "", "", "", false}, false), IndicatorTypeResult::Refused);
    EXPECT_EQ(GetThePrefType("Locker"), 0);
    EnsureGuestIdType();
    // The last argument true protects the guest-ID type from being replaced. CheckIndicatorDelete
    // takes the same flag, and with false it allows the type to go.
    EXPECT_EQ(ReplaceIndicatorType({"GuestID", "Locker", "", "", "", false}, true), IndicatorTypeResult::Refused);
    EXPECT_TRUE(CheckIndicatorDelete("GuestID", true).guestIdType);
    // In letters the database reads alike (the dotted capital I lowers to i) it is the type itself.
    EXPECT_EQ(ReplaceIndicatorType({"GuestID", QString::fromUtf8("GUEST\u0130D"), "", "", "", false}, false),
              IndicatorTypeResult::Refused);
    EXPECT_EQ(GetThePrefType("GuestID"), 0);
    // The check for deleting must see the same name in these letters, or the protected type could
    // be removed under another spelling.
    EXPECT_TRUE(CheckIndicatorDelete(QString::fromUtf8("Guest\u0130D"), true).guestIdType);
    EXPECT_TRUE(CheckIndicatorDelete("GuestID", false).allowed());

    // A replace that fails midway moves nothing and keeps the old type.
    execute("DROP TABLE ProfilePI");
    // With the table of values gone the move cannot succeed, so the old type has to stay, as the
    // next line shows.
    EXPECT_EQ(ReplaceIndicatorType({"Locker", "Arrival Date", "", "", "", false}, false), IndicatorTypeResult::Failed);
    EXPECT_EQ(GetThePrefType("Locker"), 0);
    // Deleting the type works without the table of values and returns 0 for success.
    EXPECT_EQ(DeletePreferenceType("Locker"), 0);
    EXPECT_EQ(GetThePrefType("Locker"), 3021);
    // One message in all, from the failed replace. The refusals and the missing type were told by
    // their results only.
    EXPECT_EQ(ui->messages.size(), 1u);
    EXPECT_TRUE(ui->messages[0].text.contains("ReplacePrefType"));
}
