// The itinerary windows driven headless: the guest itinerary window's search, pick, removals,
// prints and arrivals batch, the Guest ID window, the texts window, and the itinerary mail
// through the mail dialog, its fallback and a local SMTP server.
#include "app/AppState.h"
#include "app/OptionState.h"
#include "app/PrintRequest.h"
#include "app/modWhereDB.h"
#include "app/UserState.h"
#include "common/modCommon.h"
#include "groups/GroupSeed.h"
#include "groups/frmGroupsD.h"
#include "itineraries/ItineraryData.h"
#include "itineraries/ItineraryMail.h"
#include "itineraries/frmItinText.h"
#include "itineraries/frmItinerary.h"
#include "itineraries/frmItineraryGI.h"
#include "logbook/LogbookSeed.h"
#include "mail/MailAccount.h"
#include "mail/frmMail.h"
#include "platform/FlexGrid.h"
#include "platform/Launcher.h"
#include "platform/MailService.h"
#include "printing/PrintWindowUi.h"
#include "profiles/ProfileSeed.h"
#include "requests/ItineraryPrints.h"
#include "requests/frmPrintLH.h"
#include "requests/frmPrintObj.h"
#include "support/AppSeed.h"
#include "support/Controls.h"
#include "support/DeskFixture.h"
#include "support/LocalSmtpServer.h"
#include "support/PrintCapture.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStyle>
#include <QTableView>
#include <QToolButton>

namespace brv {
namespace {

using test::control;

// One print as the report routine saw it.
struct Printed {
    QString window, caption;
    // Both flags are copies of program-wide state taken while the report runs. The windows put
    // that state back after printing, so a test reading it later would see the restored values.
    bool direct = false, logo = false;
    GuestItineraryPrint value;
};

class ItineraryWindowsTest : public test::DeskFixture {
protected:
    std::vector<Printed> printed;
    // The base set-up runs first because the seeding below needs its connection. Categories are
    // stored here since the entries of the tests refer to them by name.
    void SetUp() override {
        DeskFixture::SetUp();
        test::LogbookSeed s(conn);
        s.category("Dinner");
        // Entries of this category are kept off itineraries, yet their guests still turn up in
        // searches. The tests use it for a guest whose itinerary is empty.
        s.category("Spa", {{"DNPItinerary", 1}});
        // The letterhead and the plain-paper report share one recorder, and the window name taken
        // from the report tells them apart. The pointer is captured by value because the loop
        // variable is gone when a print runs.
        for (const Report<GuestItineraryPrint>* report : {&rpt::lh::PrintGuestItinerary, &rpt::obj::PrintGuestItinerary})
            RegisterReport(*report, [this, report](PrintWindowBase&, const GuestItineraryPrint& value) {
                printed.push_back({report->window.text(), App().Print.ReportCaption, App().Print.PrintDirectFlag,
                                   App().Options.UseLHLogoFlag, value});
            });
        // This reports success without printing, so the tests need no printer.
        SetDocumentPrinter([](const std::vector<Page>&, QString*) { return true; });
    }
    // Fields in more replace a default of the same column name and are otherwise appended. A test
    // can so give its own ArrivalDate without the column being named twice. The result is the id
    // of the stored entry.
    qint32 entry(const QString& last, const QString& first, const QString& category, const QString& date,
                 const test::FieldsOf<LogBookTable>& more = {}) {
        test::FieldsOf<LogBookTable> f{{"LastName", last}, {"FirstName", first}, {"EntryType", category}, {"ReferDate", date},
                       {"ArrivalDate", "2026/06/01"}};
        for (const auto& field : more) {
            auto same = std::find_if(f.begin(), f.end(), [&](const auto& p) { return p.column.name() == field.column.name(); });
            if (same != f.end()) same->value = field.value;
            else f.push_back(field);
        }
        return test::LogbookSeed(conn).entry(f);
    }
    // The logo file that lets the logo box show.
    void logoFile() {
        App().DatabaseFolder = home.path() + "/Shared/";
        QDir().mkpath(App().DatabaseFolder);
        QFile f(App().DatabaseFolder + "picBVLogo.gif");
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("GIF89a");
    }
    // Answers the preview of a print that is not direct.
    void previewShown() {
        // The handler stands in for one modal dialog and must be queued before the click that
        // opens it. Tests of direct prints queue none.
        ui->modalHandlers.push_back([](QDialog*) { return 0; });
    }
    // Row 0 is the heading, so reading starts at row 1 and a grid with only its heading gives an
    // empty list.
    static QStringList column(FlexGrid* g, int c) {
        QStringList out;
        for (int r = 1; r < g->rows(); ++r) out << g->textMatrix(r, c);
        return out;
    }
};

TEST_F(ItineraryWindowsTest, OpensWithTheSearchTextPicksAGuestAndRemovesEntries) {
    entry("Smith", "John", "Dinner", "2026/06/02");
    // The first entry names no profile, so the profile label must come from this one, 9, and not
    // from the later entry with 8. This entry is also the only one with a contact.
    const qint32 second = entry("Smith", "John", "Dinner", "2026/06/03", {{"ProfileID", 9}, {"ContactID", 4}});
    const qint32 third = entry("Smith", "John", "Dinner", "2026/06/04", {{"ProfileID", 8}});
    entry("Smith", "Jane", "Spa", "2026/06/02");
    frmItinerary w("smith");
    auto* grid = control<FlexGrid>(w, "grdGuestSearch");
    auto* guest = control<QLabel>(w, "lblSelectedGuest");
    // Four entries collapse to two guests in name order, and the lower-case "smith" finds "Smith".
    EXPECT_EQ(column(grid, 0), (QStringList{"Smith, Jane", "Smith, John"}));
    EXPECT_EQ(guest->text(), "Double-Click Guest Name to Select -->");
    EXPECT_TRUE(control<QPushButton>(w, "cmdPrintItinerary")->isHidden());
    EXPECT_TRUE(control<QGroupBox>(w, "fraFrame")->isHidden());

    // Row 2 is John. The same grid then changes from guests to his entries, so the meaning of a
    // double-click changes as well: on a guest it picks, on an entry it removes.
    w.grdGuestSearch_DblClick(2);
    EXPECT_EQ(guest->text(), "John Smith");
    EXPECT_EQ(control<QLabel>(w, "lblProfileID")->text(), "9") << "the first profile the entries name";
    EXPECT_EQ(grid->textMatrix(0, 0), "Refer Date");
    EXPECT_EQ(grid->cols(), 10);
    // Column 9 carries the contact of each entry, with 0 where none was stored.
    EXPECT_EQ(column(grid, 9), (QStringList{"0", "4", "0"}));
    EXPECT_FALSE(control<QPushButton>(w, "cmdPrintItinerary")->isHidden());
    EXPECT_FALSE(control<QPushButton>(w, "cmdEmailItinerary")->isHidden());
    // Removing the first entry leaves the second and third in order. The itinerary value must
    // follow the grid, since printing and mailing work from it.
    w.grdGuestSearch_DblClick(1);
    ASSERT_EQ(w.itineraryValue().rows.size(), 2u);
    EXPECT_EQ(w.itineraryValue().rows[0].logId, second);
    EXPECT_EQ(w.itineraryValue().rows[1].logId, third);
    // The lower row goes first, so row 1 still exists for the second call.
    w.grdGuestSearch_DblClick(2);
    w.grdGuestSearch_DblClick(1);
    EXPECT_EQ(grid->rows(), 1) << "the heading stays";
    EXPECT_TRUE(w.itineraryValue().rows.empty());
    EXPECT_FALSE(control<QPushButton>(w, "cmdPrintItinerary")->isHidden());

    // The guest whose entries are all kept off itineraries: listed, and an empty itinerary.
    w.cmdGuestSelect_Click();
    // The grid lists guests again and row 1 is Jane, whose one entry is in the Spa category, so
    // only the heading is left.
    w.grdGuestSearch_DblClick(1);
    EXPECT_EQ(grid->rows(), 1);
    control<QLineEdit>(w, "txtLastName")->setText("zzz");
    w.cmdGuestSelect_Click();
    // An empty search result is told in the guest label and not in a message box, which the last
    // check of this test confirms.
    EXPECT_EQ(guest->text(), "No Guests Found for the Last Name Selected");
    EXPECT_TRUE(control<QPushButton>(w, "cmdPrintItinerary")->isHidden());
    EXPECT_TRUE(ui->messages.empty());
}

// The date columns show their dates whole in the font the list has ("17 Dec 2026", not
// "17 Dec 2..."), in both windows.
TEST_F(ItineraryWindowsTest, TheDateColumnsHoldTheirLongestDates) {
    // Both entries share a guest name and a guest id, so the two windows load the same two rows.
    // The dates have two-digit days and differing months, which vary the width of the text.
    entry("Smith", "John", "Dinner", "2026/12/17", {{"ArrivalDate", "2026/09/27"}, {"GuestID", "G-1"}});
    entry("Smith", "John", "Dinner", "2026/05/01", {{"ArrivalDate", "2026/12/28"}, {"GuestID", "G-1"}});
    frmItinerary byName("smith");
    byName.grdGuestSearch_DblClick(1);
    frmItineraryGI byId("G-1");
    for (QDialog* w : {static_cast<QDialog*>(&byName), static_cast<QDialog*>(&byId)}) {
        SCOPED_TRACE(w->objectName().toStdString());
        auto* grid = control<FlexGrid>(*w, "grdGuestSearch");
        ASSERT_EQ(grid->rows(), 3);
        const auto* view = grid->findChild<QTableView*>();
        ASSERT_TRUE(view);
        // The measure is taken from the font of the table view inside the grid, as that is the
        // font its cells use.
        const QFontMetrics metrics = view->fontMetrics();
        // The room a cell keeps beside its text on each side.
        const int margin = view->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, view) + 1;
        for (const int c : {0, 3}) {
            int longest = 0;
            for (const QString& date : column(grid, c)) longest = std::max(longest, metrics.horizontalAdvance(date));
            // Without this check, blank date columns would pass the width test below with nothing
            // to measure.
            EXPECT_GT(longest, 0);
            // Dividing by 15 brings the column width to the pixels that the font metrics use, so a
            // width of 1500 compares as 100. The margin counts twice, once for each side of the
            // text.
            EXPECT_GE(grid->colWidth(c) / 15, longest + 2 * margin)
                << grid->textMatrix(0, c).toStdString() << ": " << column(grid, c).join(", ").toStdString();
        }
    }
}

TEST_F(ItineraryWindowsTest, PrintsOnLetterheadWithTheLogoOrOnPlainPaper) {
    logoFile();
    entry("Smith", "John", "Dinner", "2026/06/02", {{"ProfileID", 9}});
    frmItinerary w("Smith");
    w.grdGuestSearch_DblClick(1);
    auto* logo = control<QCheckBox>(w, "chkUseLHLogo");
    EXPECT_FALSE(logo->isHidden());
    logo->setChecked(true);
    control<QCheckBox>(w, "chkExta")->setChecked(true);
    control<QPlainTextEdit>(w, "txtValediction")->setPlainText("Enjoy your stay");
    // The letterhead print opens a preview, so its answer is queued before the click.
    previewShown();
    w.cmdPrintItinerary_Click();
    ASSERT_EQ(printed.size(), 1u);
    EXPECT_EQ(printed[0].window, win::frmPrintLH);
    EXPECT_EQ(printed[0].caption, "Guest Itinerary");
    // The flag was on while the report ran and is off again after the click, as checked below.
    // Left on, it would put the logo on later prints too.
    EXPECT_TRUE(printed[0].logo);
    EXPECT_FALSE(printed[0].direct);
    EXPECT_EQ(printed[0].value.guest, "John Smith");
    EXPECT_EQ(printed[0].value.profileId, 9);
    EXPECT_TRUE(printed[0].value.signature);
    EXPECT_EQ(printed[0].value.closingText, "Enjoy your stay");
    EXPECT_EQ(printed[0].value.rows.size(), 1u);
    EXPECT_FALSE(App().Options.UseLHLogoFlag) << "the logo was for that print alone";
    EXPECT_FALSE(logo->isChecked());

    // Index 1 is plain paper and 0 is letterhead. The logo belongs to the letterhead, so its box
    // goes and comes back with the paper type.
    w.optPaperType_Click(1);
    EXPECT_TRUE(logo->isHidden());
    previewShown();
    w.cmdPrintItinerary_Click();
    ASSERT_EQ(printed.size(), 2u);
    EXPECT_EQ(printed[1].window, win::frmPrintObj);
    EXPECT_FALSE(printed[1].value.letterhead);
    w.optPaperType_Click(0);
    EXPECT_FALSE(logo->isHidden());

    // With the logo option on every letterhead carries it and the box is never offered.
    App().Options.UseLHLogoFlag = true;
    // The option is set before this second window is built, which then starts with the box hidden.
    frmItinerary again("Smith");
    EXPECT_TRUE(control<QCheckBox>(again, "chkUseLHLogo")->isHidden());
}

TEST_F(ItineraryWindowsTest, APrintWhoseWindowIsNotRegisteredIsNotOffered) {
    entry("Smith", "John", "Dinner", "2026/06/02", {{"GuestID", "G-17"}});
    Launcher::remove(win::frmPrintLH); // the letterhead print is not offered, the plain one is
    // isHidden() tells whether the button itself was hidden, which works although the window is
    // never shown. isVisible() would be false for every button here.
    auto offered = [](QWidget& w, const char* name) { return !control<QPushButton>(w, name)->isHidden(); };
    frmItinerary w("Smith");
    EXPECT_FALSE(offered(w, "cmdPrintADate")) << "the arrivals batch on letterhead";
    w.grdGuestSearch_DblClick(1);
    EXPECT_FALSE(offered(w, "cmdPrintItinerary"));
    EXPECT_TRUE(offered(w, "cmdEmailItinerary")) << "the mail needs no print window";
    // The choice of paper decides which print window is needed, so the buttons must be worked out
    // again on each change. Switching back to letterhead hides them once more.
    w.optPaperType_Click(1);
    EXPECT_TRUE(offered(w, "cmdPrintItinerary"));
    EXPECT_TRUE(offered(w, "cmdPrintADate"));
    w.optPaperType_Click(0);
    EXPECT_FALSE(offered(w, "cmdPrintItinerary"));
    EXPECT_FALSE(offered(w, "cmdPrintADate"));
    // This returns to the list of guests. Plain paper has its print window, but the itinerary
    // button stays hidden because it also needs a chosen guest.
    w.cmdGuestSelect_Click();
    w.optPaperType_Click(1);
    EXPECT_FALSE(offered(w, "cmdPrintItinerary")) << "no guest chosen";

    // The Guest ID window follows the same rule, and its guest is already loaded when it opens.
    frmItineraryGI byId("G-17");
    EXPECT_FALSE(offered(byId, "cmdPrintItinerary"));
    EXPECT_TRUE(offered(byId, "cmdEmailItinerary"));
    byId.optPaperType_Click(1);
    EXPECT_TRUE(offered(byId, "cmdPrintItinerary"));
    EXPECT_TRUE(printed.empty());
}

TEST_F(ItineraryWindowsTest, TheArrivalsBatchPrintsDirectlyOneDocumentPerGuest) {
    logoFile();
    entry("Smith", "John", "Dinner", "2026/06/02");
    // The second stay arrives on another day. It must not show up in the batch for June 1, which
    // is why John's print is expected to hold one row.
    entry("Smith", "John", "Dinner", "2026/06/09", {{"ArrivalDate", "2026/06/08"}});
    // Amy's only entry is in the category kept off itineraries, so she is listed among the
    // arrivals but gets no document.
    entry("Adams", "Amy", "Spa", "2026/06/02");
    entry("Brown", "Bob", "Dinner", "2026/06/03");
    frmItinerary w("");
    // The batch is asked for before any arrivals search, so it answers with a message and prints
    // nothing.
    w.cmdPrintADate_Click();
    EXPECT_EQ(ui->texts(), QStringList{"Please select a valid Arrival Date and search for guests.  Thank you."});
    w.cmdByADate_Click();
    EXPECT_FALSE(control<QWidget>(w, "picFrame")->isHidden());
    // With the arrivals panel and the options both showing, the window still fits the screen.
    EXPECT_LE(w.minimumSizeHint().height(), 700);
    EXPECT_LE(w.minimumSizeHint().width(), 1300);
    EXPECT_EQ(control<QLabel>(w, "lblSelectedGuest")->text(), "Double-Click Guest Name to Remove -->");
    // Text that is not a date is refused with a message of its own, and the search is then
    // repeated with a valid one.
    control<QLineEdit>(w, "txtSelect(0)")->setText("not a date");
    w.cmdSearch_Click();
    EXPECT_EQ(ui->texts().last(), "Please enter a valid Arrival Date.  Thank you.");
    control<QLineEdit>(w, "txtSelect(0)")->setText("2026/06/01");
    w.cmdSearch_Click();
    EXPECT_EQ(column(control<FlexGrid>(w, "grdANames"), 0), (QStringList{"Adams, Amy", "Brown, Bob", "Smith, John"}));

    control<QCheckBox>(w, "chkUseLHLogo")->setChecked(true);
    w.cmdPrintADate_Click();
    // Three guests are listed and two are printed. The order follows the list, Brown ahead of
    // Smith.
    ASSERT_EQ(printed.size(), 2u) << "a guest without entries on the itinerary is passed over";
    EXPECT_EQ(printed[0].value.guest, "Bob Brown");
    EXPECT_EQ(printed[1].value.guest, "John Smith");
    EXPECT_EQ(printed[1].value.rows.size(), 1u) << "the entries of that arrival only";
    for (const Printed& p : printed) {
        EXPECT_TRUE(p.direct);
        EXPECT_TRUE(p.logo);
        EXPECT_EQ(p.caption, "Guest Intinerary");
    }
    // The batch switches direct printing on only for its own run. If the flag stayed on, later
    // single prints would skip their preview.
    EXPECT_FALSE(App().Print.PrintDirectFlag);
    EXPECT_FALSE(App().Options.UseLHLogoFlag);
    EXPECT_FALSE(control<QCheckBox>(w, "chkUseLHLogo")->isChecked());

    // Removed from the list, a guest is not printed; a direct flag already on stays on.
    w.grdANames_DblClick(1);
    // The flag is set beforehand to show that the batch restores the earlier value and does not
    // simply clear it.
    App().Print.PrintDirectFlag = true;
    w.cmdPrintADate_Click();
    // Bob and John are printed a second time, which makes four with the first two. The first run
    // unchecked the logo box, so this run carries no logo.
    EXPECT_EQ(printed.size(), 4u);
    EXPECT_FALSE(printed[3].logo);
    EXPECT_TRUE(App().Print.PrintDirectFlag);
}

TEST_F(ItineraryWindowsTest, TheTimeBoxIsSharedAndTheLanguageIsTheProgramsOwn) {
    // The setting is stored in capitals and must still read as true. The window writes it back as
    // "True" or "False".
    storeSetting(setting::ItineraryNoRefTime, "TRUE");
    App().Options.CurrentLanguageID = 5;
    frmItinerary w("");
    auto* noTime = control<QCheckBox>(w, "chkNoTime");
    EXPECT_TRUE(noTime->isChecked());
    // click() sends the clicked signal as a user would, which setChecked() does not.
    noTime->click();
    EXPECT_EQ(storedSetting(setting::ItineraryNoRefTime).toString(), "False");
    noTime->click();
    EXPECT_EQ(storedSetting(setting::ItineraryNoRefTime).toString(), "True");

    // The test calls the activation handler itself, and the list then shows the program's
    // language, where id 5 is Portuguese.
    w.Form_Activate();
    auto* language = control<QComboBox>(w, "cboLanguage");
    EXPECT_EQ(language->currentText(), "Portuguese");
    // Picking the item and running its click handler are two steps here. The pick becomes the
    // language of the whole program, id 4.
    language->setCurrentIndex(language->findText("Not Used"));
    w.cboLanguage_Click();
    EXPECT_EQ(App().Options.CurrentLanguageID, 4);

    // The Guest ID window neither reads nor writes the setting, and lists its languages its own way.
    frmItineraryGI gi("");
    // The stored setting is "True" at this point, so an unchecked box shows that this window does
    // not read it.
    EXPECT_FALSE(control<QCheckBox>(gi, "chkNoTime")->isChecked());
    EXPECT_EQ(control<FlexGrid>(gi, "grdGuestSearch")->rows(), 1) << "an empty search box loads nothing";
    auto* giLanguage = control<QComboBox>(gi, "cboLanguage");
    EXPECT_EQ(giLanguage->itemText(giLanguage->count() - 1), "User Defined");
    gi.Form_Activate();
    // The program's language is still 4 from the first window. That id is called "Not Used" there
    // and "User Defined" here.
    EXPECT_EQ(giLanguage->currentText(), "User Defined");
}

TEST_F(ItineraryWindowsTest, TheGuestIdWindowLoadsAtOnce) {
    // The apostrophe in the name must come through storage, lookup and display unharmed. This
    // entry alone carries the contact and profile that the window is expected to show.
    entry("O'Brien", "Pat", "Dinner", "2026/06/03", {{"GuestID", "G-17"}, {"ContactID", 6}, {"ProfileID", 2}});
    entry("O'Brien", "Pat", "Spa", "2026/06/02", {{"GuestID", "G-17"}});
    frmItineraryGI w("G-17");
    auto* grid = control<FlexGrid>(w, "grdGuestSearch");
    EXPECT_EQ(control<QLabel>(w, "lblSelectedGuest")->text(), "Pat O'Brien");
    EXPECT_EQ(grid->textMatrix(0, 1), "Seq Time");
    // The Spa entry has the same guest id but is left out, so one row remains.
    EXPECT_EQ(column(grid, 2), QStringList{"Dinner"});
    EXPECT_EQ(column(grid, 9), QStringList{"6"}) << "the contact the letterhead reads";
    EXPECT_EQ(control<QLabel>(w, "lblProfileID")->text(), "2");
    EXPECT_FALSE(control<QPushButton>(w, "cmdPrintItinerary")->isHidden());

    // An unknown id is no error: the grid keeps its heading and the label shows the prompt.
    frmItineraryGI none("G-99");
    EXPECT_EQ(control<FlexGrid>(none, "grdGuestSearch")->rows(), 1);
    EXPECT_EQ(control<QLabel>(none, "lblSelectedGuest")->text(), "Double-Click Guest Name to Select -->");
}

TEST_F(ItineraryWindowsTest, TheTextsWindowKeepsTextsPerLanguage) {
    // Language 1 is French in the window's list and 0 is English. The French texts are stored
    // ahead of time, so the change of language has something to load.
    SaveItineraryTexts(1, {"En-tête", "Pied", ""});
    // The stored option and the program's own flag are both set, because the save further down
    // must change both.
    setOption(opt::UseHeadFoot, true);
    App().Options.UseHeadFootFlag = true;
    frmItinText w;
    auto* header = control<QPlainTextEdit>(w, "txtHeader");
    auto* language = control<QComboBox>(w, "cboLanguage");
    EXPECT_TRUE(control<QCheckBox>(w, "chkUseHeadFoot")->isChecked());
    EXPECT_EQ(language->currentText(), "English");
    header->setPlainText("  Fish & Chips | Peas, the chef's own  ");
    // The counter takes the text as typed. The 39 characters include the two blanks at each end,
    // which the save then trims.
    EXPECT_EQ(control<QLabel>(w, "lblCounterHead")->text(), "39");
    control<QPlainTextEdit>(w, "txtFooter")->setPlainText("See you");
    control<QCheckBox>(w, "chkUseHeadFoot")->setChecked(false);
    w.cmdSave_Click();
    // Saving trims the text, turns "&" into "and" and "|" into "!", and leaves the apostrophe
    // alone. The box shows the cleaned text, so it agrees with what was stored.
    EXPECT_EQ(header->toPlainText(), "Fish and Chips ! Peas, the chef's own");
    EXPECT_EQ(GetItineraryTexts(0).header, "Fish and Chips ! Peas, the chef's own");
    EXPECT_EQ(GetItineraryTexts(0).footer, "See you");
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM EvConText WHERE EvConType = 'S0'").toInt(), 0);
    EXPECT_FALSE(App().Options.UseHeadFootFlag);
    EXPECT_FALSE(storedOption(opt::UseHeadFoot).toBool());

    language->setCurrentIndex(language->findText("French"));
    // The handler replaces the boxes with the texts of the chosen language and recounts them,
    // "Pied" giving 4. Unlike in the itinerary window, the choice does not touch the program's
    // language.
    w.cboLanguage_Click();
    EXPECT_EQ(header->toPlainText(), "En-tête");
    EXPECT_EQ(control<QLabel>(w, "lblCounterFoot")->text(), "4");
    EXPECT_EQ(App().Options.CurrentLanguageID, 0) << "the program's language stays";
    // The answer is queued before the click because deleting asks first. No leaves the stored
    // texts as they are, and Yes removes those of the shown language only.
    ui->answers.push_back(vb::vbNo);
    w.cmdDelete_Click();
    EXPECT_EQ(GetItineraryTexts(1).header, "En-tête");
    ui->answers.push_back(vb::vbYes);
    w.cmdDelete_Click();
    EXPECT_EQ(GetItineraryTexts(1).header, "");
    EXPECT_EQ(header->toPlainText(), "En-tête") << "the boxes keep their texts";
    EXPECT_EQ(GetItineraryTexts(0).footer, "See you");

    // A language outside the list: nothing to save or delete.
    App().Options.CurrentLanguageID = 9;
    // Id 9 matches no item, so nothing is selected. With no language to save under, both buttons
    // are disabled from the start.
    frmItinText unknown;
    EXPECT_EQ(control<QComboBox>(unknown, "cboLanguage")->currentIndex(), -1);
    EXPECT_FALSE(control<QPushButton>(unknown, "cmdSave")->isEnabled());
    EXPECT_FALSE(control<QPushButton>(unknown, "cmdDelete")->isEnabled());
}

// Two desks with one language's texts open: the later save of texts is refused with the
// question to reload and writes nothing; Yes shows the stored texts and box, and the next save
// goes through. The box alone is stored whatever texts another desk saved.
TEST_F(ItineraryWindowsTest, ASaveOverAnotherDesksTextsIsRefusedAndOffersAReload) {
    SaveItineraryTexts(0, {"Welcome", "", ""});
    // Both windows must be open before either saves, so that each has loaded "Welcome". The first
    // save then makes the second window's copy out of date.
    frmItinText first;
    frmItinText second;
    control<QPlainTextEdit>(first, "txtHeader")->setPlainText("Welcome to the Grand");
    first.cmdSave_Click();
    ASSERT_TRUE(ui->messages.empty()) << ui->texts().join("|").toStdString();

    auto* footer = control<QPlainTextEdit>(second, "txtFooter");
    footer->setPlainText("Safe travels");
    control<QCheckBox>(second, "chkUseHeadFoot")->setChecked(true);
    // Answering No keeps the typed text in the window but stores nothing, neither the footer nor
    // the changed box.
    ui->answers.push_back(vb::vbNo);
    second.cmdSave_Click();
    ASSERT_EQ(ui->messages.size(), 1u);
    EXPECT_TRUE(ui->last().text.startsWith("This set of itinerary texts was changed at another workstation since you opened it."));
    EXPECT_EQ(footer->toPlainText(), "Safe travels") << "the typed text stays";
    EXPECT_EQ(GetItineraryTexts(0), (ItineraryTexts{"Welcome to the Grand", "", ""}));
    EXPECT_FALSE(storedOption(opt::UseHeadFoot).toBool()) << "nothing of the refused save is written";

    // Yes reloads and does not overwrite. The typed footer is lost, the box returns to its stored
    // state, and the other desk's header appears.
    ui->answers.push_back(vb::vbYes);
    second.cmdSave_Click();
    EXPECT_EQ(control<QPlainTextEdit>(second, "txtHeader")->toPlainText(), "Welcome to the Grand") << "reloaded";
    EXPECT_EQ(footer->toPlainText(), "");
    EXPECT_FALSE(control<QCheckBox>(second, "chkUseHeadFoot")->isChecked());
    // The footer is typed again on top of the reloaded texts. What the window loaded now matches
    // what is stored, so this save passes without a question.
    footer->setPlainText("Safe travels");
    ui->messages.clear();
    second.cmdSave_Click();
    EXPECT_TRUE(ui->messages.empty());
    EXPECT_EQ(GetItineraryTexts(0), (ItineraryTexts{"Welcome to the Grand", "Safe travels", ""}));

    // The first window changes only the box: stored, and the other desk's texts stay.
    control<QCheckBox>(first, "chkUseHeadFoot")->setChecked(true);
    // This window still shows an empty footer although "Safe travels" is stored. Its texts were
    // not edited, so only the box is written; writing the texts too would erase the other desk's
    // footer.
    first.cmdSave_Click();
    EXPECT_TRUE(ui->messages.empty());
    EXPECT_TRUE(storedOption(opt::UseHeadFoot).toBool());
    EXPECT_EQ(GetItineraryTexts(0), (ItineraryTexts{"Welcome to the Grand", "Safe travels", ""}));
}

// The mail of a stored itinerary: labels of the language, the category's design, the
// entry's overflow text and concierge, the guest's address.
class ItineraryMailWindowTest : public ItineraryWindowsTest {
protected:
    // Everything is seeded before the window is built and the guest picked. The returned pointer
    // belongs to m_window and lasts until the fixture ends or open() is called again.
    frmItinerary* open() {
        const qint32 dinner = scalar("SELECT LogTypeID FROM LogType WHERE LogType = 'Dinner'").toInt();
        test::LogbookSeed s(conn);
        // The sequence numbers set the order of the captions, Table before Guests, which is the
        // order the note must follow.
        s.designField(dinner, "Table:", {{"SequenceNo", 0}});
        s.designField(dinner, "Guests:", {{"SequenceNo", 1}});
        const qint32 profile = test::ProfileSeed(conn).profile("Smith", {{"EmailAddress", "john@example.com"}});
        const qint32 id = entry("Smith", "John", "Dinner", "2026/06/02",
                                {{"ProfileID", profile}, {"EnteredBy", "Ann"}, {"NoteField", "Table: 12\r\n"}});
        // The note is split in two: the entry holds the Table line and this piece the Guests line.
        // The mail must join them to show both.
        s.notePiece(id, 1, "Guests: 4\r\n");
        // The language's texts are these two alone.
        test::SeedGuestFormTexts(*conn, {0});
        test::AppSeed a(conn);
        // This marks a label that is meant to be blank. The request line then starts with the two
        // blanks that normally follow the label, giving "  Dinner".
        a.text(0, "I", 6, "@~~");
        setOption(opt::ConfirmationText1, "Hotel Rose & Crown");
        App().WorkFolder = home.path() + "/Work/";
        // The folder has to exist, since the mail text is written into it when no account is set
        // up.
        QDir().mkpath(App().WorkFolder);
        m_window = std::make_unique<frmItinerary>("Smith");
        m_window->grdGuestSearch_DblClick(1);
        return m_window.get();
    }
    // The expectation uses the same composer as the window, so these tests check that the body
    // arrives unchanged, not how it is worded. open() must have run, as the rows come from its
    // window. The options match a window whose boxes were left alone.
    QString expectedBody() const {
        return ComposeItineraryMail(m_window->itineraryValue().rows, {"John Smith", false, false, ""},
                                    LoadItineraryMailLookups(m_window->itineraryValue().rows, 0))
            .body;
    }
    std::unique_ptr<frmItinerary> m_window;
};

TEST_F(ItineraryMailWindowTest, WithoutAnAccountTheTextFileAndLink) {
    frmItinerary* w = open();
    const QString body = expectedBody();
    EXPECT_TRUE(body.contains("Itinerary for:  John Smith\r\n"));
    EXPECT_TRUE(body.contains("\r\n  Dinner\r\n")) << "an empty label";
    EXPECT_TRUE(body.contains("Completed by Concierge:  Ann\r\n"));
    EXPECT_TRUE(body.contains("Table:  12\r\nGuests:  4\r\n")) << body.toStdString();
    w->cmdEmailItinerary_Click();
    QFile file(App().WorkFolder + "TempMail.txt");
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // The file holds the body plus one more line end.
    EXPECT_EQ(QString::fromUtf8(file.readAll()), body + "\r\n");
    // Neither the group nor other users may read the file, which holds the guest's name and plans.
    // The empty permission set means that both bits are off.
    EXPECT_EQ(file.permissions() & (QFileDevice::ReadGroup | QFileDevice::ReadOther), QFileDevice::Permissions());
    ASSERT_EQ(ui->opened.size(), 2u);
    // The text file is opened first and the link second. The link carries the subject and a short
    // notice in place of the itinerary. The ampersand of the hotel name is encoded as %26, because
    // a bare one would start the next field of the link.
    EXPECT_TRUE(ui->opened[1].startsWith("mailto:?subject=Your%20Itinerary%20-%20Hotel%20Rose%20%26%20Crown&body=As%20a%20TEMPORARY"))
        << ui->opened[1].toStdString();
}

TEST_F(ItineraryMailWindowTest, TheTextFileIsNamedWhereNoProgramOpensItOrItCannotBeWritten) {
    frmItinerary* w = open();
    const QString path = App().WorkFolder + "TempMail.txt";
    // Opening now fails, so a message names the file for the user to find. Failed attempts are
    // recorded too, which is why two are still expected.
    ui->openSucceeds = false;
    w->cmdEmailItinerary_Click();
    EXPECT_EQ(ui->texts(), QStringList{"The file: " + path + " has been created."});
    EXPECT_TRUE(QFile::exists(path));
    EXPECT_EQ(ui->opened.size(), 2u) << "the link follows";

    ui->messages.clear();
    ui->opened.clear();
    // This folder is never created, so the write itself fails. Both records were cleared above so
    // that the checks see this click alone.
    App().WorkFolder = home.path() + "/missing/";
    w->cmdEmailItinerary_Click();
    ASSERT_EQ(ui->messages.size(), 1u);
    EXPECT_TRUE(ui->messages[0].text.startsWith("The file: " + App().WorkFolder + "TempMail.txt could not be written."))
        << ui->messages[0].text.toStdString();
    EXPECT_TRUE(ui->opened.empty()) << "no link asks to paste a text that is not there";
}

TEST_F(ItineraryMailWindowTest, TheMailDialogTakesTheMessageAndItsCancelIsSilent) {
    frmItinerary* w = open();
    // A stored account is what sends the mail to the dialog and not to the text file and link.
    MailAccount account;
    account.server = "smtp.example.org";
    account.user = "anna";
    account.sender = "anna@example.org";
    ASSERT_TRUE(SaveMailAccount(SettingsFilePath(), account, "secret"));
    std::vector<MailMessage> composed;
    // The composer takes the place of the dialog and returns false, as a cancel does. The window
    // must then stay quiet and must not fall back to the text file.
    SetMailComposer([&](const MailMessage& m, QWidget*) {
        composed.push_back(m);
        return false;
    });
    w->cmdEmailItinerary_Click();
    ASSERT_EQ(composed.size(), 1u);
    EXPECT_EQ(composed[0].to, "john@example.com");
    EXPECT_EQ(composed[0].subject, "Your Itinerary - Hotel Rose & Crown");
    EXPECT_EQ(composed[0].body, expectedBody());
    EXPECT_TRUE(ui->opened.empty());
    EXPECT_TRUE(ui->messages.empty());
}

TEST_F(ItineraryMailWindowTest, OneMailThroughTheLocalServer) {
    test::TestCertificates certs;
    ASSERT_TRUE(certs.make());
    // The server needs the certificates made above, and a port above 0 shows that it is listening.
    test::SmtpServer server("starttls", certs);
    ASSERT_GT(server.port, 0);
    frmItinerary* w = open();
    MailAccount account;
    account.server = "localhost";
    account.port = server.port;
    account.user = test::kUser;
    account.sender = "concierge@hotel.example";
    // The certificate authority was made for this test alone, so the account has to name its file
    // for the server's certificate to be verified.
    account.caFile = certs.ca;
    ASSERT_TRUE(SaveMailAccount(SettingsFilePath(), account, test::kPassword));
    // The handler runs in place of the dialog's own loop and presses Send itself. The null test is
    // needed because EXPECT_NE records a failure but lets the code go on.
    ui->modalHandlers.push_back([](QDialog* d) {
        auto* mail = qobject_cast<frmMail*>(d);
        EXPECT_NE(mail, nullptr);
        if (mail) mail->cmdSend_Click();
        return d->result();
    });
    w->cmdEmailItinerary_Click();
    EXPECT_TRUE(ui->messages.empty()) << ui->texts().join('\n').toStdString();
    const auto got = server.messages();
    // Exactly one message must arrive, with address, subject and body as the window composed them,
    // so encoding and transfer have changed nothing.
    ASSERT_EQ(got.size(), 1);
    EXPECT_EQ(got[0]["to"].toString(), "john@example.com");
    EXPECT_EQ(got[0]["subject"].toString(), "Your Itinerary - Hotel Rose & Crown");
    EXPECT_EQ(got[0]["body"].toString(), expectedBody());
}

TEST_F(ItineraryWindowsTest, TheGroupWindowPrintsItsGuestsItineraries) {
    App().User.IsAuthorized = true;
    test::GroupSeed g(conn);
    const qint32 group = g.group("Dental Congress", "2026/06/01", "2026/06/05");
    const qint32 none = g.group("No Entries", "2026/06/01", "2026/06/05");
    entry("Smith", "John", "Dinner", "2026/06/02", {{"GroupID", group}});
    entry("Adams", "Amy", "Dinner", "2026/06/03", {{"GroupID", group}});
    // The report fills these two while it runs. The caption is copied at that moment, as with the
    // guest prints. The fixture registers only the single-guest reports, so the group report is
    // registered here.
    GroupItinerariesPrint value;
    QString caption;
    RegisterReport(rpt::lh::PrintGroupItineraries, [&](PrintWindowBase&, const GroupItinerariesPrint& v) {
        value = v;
        caption = App().Print.ReportCaption;
    });
    frmGroupsD d({group, {}});
    EXPECT_FALSE(control<QToolButton>(d, "imgItinerary")->isHidden());
    previewShown();
    d.imgItinerary_DblClick();
    EXPECT_EQ(caption, "Group Itineraries");
    EXPECT_EQ(value.groupId, group);
    ASSERT_EQ(value.rows.size(), 2u);
    // Amy comes first although John was stored earlier and has the earlier date, so the rows
    // follow the guests' names.
    EXPECT_EQ(value.rows[0].guestName, "Amy Adams");

    frmGroupsD empty({none, {}});
    // No preview is queued because nothing is printed: a saved group without entries ends in the
    // message.
    empty.imgItinerary_DblClick();
    ASSERT_EQ(ui->messages.size(), 1u);
    EXPECT_EQ(ui->messages[0].text, "This group must be associated with one or more Logbook \rEntries before itineraries can be printed.");
    EXPECT_EQ(ui->messages[0].title, "No Associated Logbook Entries");
    // A group id of 0 stands for a group not yet saved, which gets a message of its own. The check
    // reads the last text because the earlier message is still in the list.
    frmGroupsD unsaved({0, {}});
    unsaved.imgItinerary_DblClick();
    EXPECT_EQ(ui->texts().last(), "The Group must be saved before itineraries can be printed.");
}

} // namespace
} // namespace brv
