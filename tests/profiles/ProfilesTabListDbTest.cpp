// The Profiles tab's list commands: a row's pop-up menu and its photograph (a "Photograph"
// link or the editor's "Guest Picture"), the extract (telephone and fax list prints, the CSV
// file, rights and an empty list) and the importers started from the database folder.
#include "app/AppState.h"
#include "app/UserState.h"
#include "contacts/ContactDocs.h"
#include "mainwindow/MainTabControlUi.h"
#include "profiles/ProfilesPageUi.h"
#include "platform/FlexGrid.h"
#include "platform/Vb.h"
#include "printing/PrintWindowUi.h"
#include "requests/ProfilePrints.h"
#include "requests/frmPrintObj.h"
#include "security/Logon.h"
#include "support/MainWindowFixture.h"

#include <QAction>
#include <QFile>
#include <QImage>
#include <QRadioButton>

using namespace brv;
using namespace brv::test;

// Runs the Profiles page inside the main window against a test database and checks what its list
// commands hand on. SetUp prepares the work folder, registers print routines that do nothing, and
// records each pop-up's default item in menus. A test then adds profiles, logs on through logOnAs,
// which also brings the Profiles tab forward, and calls the page's handlers directly. Results are
// read from shared recorders (messages, opened, programs and openings) and from the written file,
// so tests clear or count these between steps.
class ProfilesTabList : public MainWindowFixture {
protected:
    ProfilesPage* page = nullptr;
    // Numbers the staff made so far, so a test can log on several times under different names: the
    // first is USER1 with D1, the second USER2 with D2.
    int staffMade = 0;
    std::vector<QString> menus;  // the default item of each pop-up menu shown

    void SetUp() override {
        MainWindowFixture::SetUp();
        App().WorkFolder = home.path() + "/Work/";
        QDir().mkpath(App().WorkFolder);
        // The two list prints are offered with their routines.
        for (const Report<PhoneListPrint>* report : {&rpt::obj::PrintPhoneList, &rpt::obj::PrintFaxList})
            RegisterReport(*report, [](PrintWindowBase&, const PhoneListPrint&) {});
        load();
        page = tabPage<ProfilesPage>(MainList::Profiles);
        standIn("frmProfileEdit");
        standIn("frmPrintObj");
        // Takes the place of showing the menu, so a right click returns at once with the item's
        // text recorded; a real pop-up would wait for the user.
        window->lists.popupMenu = [this](QMenu*, QAction* item) { menus.push_back(item->text()); };
    }
    // The tests pass "110" for no extract right, "101" for no import right and "111" for both. The
    // ASSERT leaves only this helper when it fails, not the calling test.
    void logOnAs(Kind kind, const QString& profileRights = "0") {
        const QString n = QString::number(++staffMade);
        logOn(addStaff("USER" + n, "Desk User " + n, "D" + n, kind, {{"Tabs", QString(8, '1')}, {"Profiles", profileRights}}));
        ASSERT_TRUE(window->tabControlMain->selectItem(window->placeOf(MainList::Profiles)));
    }
    qint32 profile(const QString& last, const QString& first) {
        return qint32(conn->insert("Profile", "ProfileID",
                                   {{"LastName", last}, {"FirstName", first}, {"HomePhone", "555-0101"},
                                    {"EmailAddress", last.toLower() + "@example.org"}, {"PostalCodeS", "02101"},
                                    {"CityS", "Boston"}}));
    }
    // Writes a real 4 by 4 PNG, so the returned path names a file that exists. The name is joined
    // on directly, so DatabaseFolder must end in a separator.
    QString picture(const QString& name) {
        const QString path = App().DatabaseFolder + name;
        QImage image(4, 4, QImage::Format_RGB32);
        image.fill(Qt::blue);
        EXPECT_TRUE(image.save(path, "PNG"));
        return path;
    }
    // Row 0 holds the headings, so the first profile is row 1.
    void rightClick(int row) {
        click(*page->grdProfiler, row, 0, Qt::RightButton);
    }
};

TEST_F(ProfilesTabList, TheMenuOffersAPhotographOrGuestPictureAndOpensItSafely) {
    const qint32 able = profile("Able", "Ann"), baker = profile("Baker", "Bob");
    const qint32 cole = profile("Cole", "Cy"), dunn = profile("Dunn", "Di"), east = profile("East", "Ed");
    profile("Ford", "Fay");
    ASSERT_GT(InsertCDocument({"P", able}, "Photograph", "https://example.org/ann.jpg"), 0);
    const QString bobPicture = picture("bob.png");
    ASSERT_GT(InsertCDocument({"P", baker}, "Guest Picture", bobPicture), 0);
    ASSERT_GT(InsertCDocument({"P", cole}, "Guest Picture", App().DatabaseFolder + "gone.png"), 0);
    ASSERT_GT(InsertCDocument({"P", dunn}, "Photograph", "/bin/sh"), 0);
    // A valid address under another document type, so row 5 shows that the type decides whether
    // there is a menu, not the link alone.
    ASSERT_GT(InsertCDocument({"P", east}, "Menu", "https://example.org/menu"), 0);
    logOnAs(Kind::Admin);
    page->SearchProfiles();
    // Six profiles and the heading row. The case table counts on last name order: Able is row 1
    // and Ford, who has no document, row 6.
    ASSERT_EQ(page->grdProfiler->rows(), 7);

    struct Case {
        int row;
        bool menu;
        QString opened;  // what Show Photograph hands the desktop; "" nothing
    } cases[] = {
        {1, true, "https://example.org/ann.jpg"},
        {2, true, bobPicture},
        {3, false, ""},  // its picture file is gone
        {4, true, ""},   // a program is refused, not started
        {5, false, ""},
        {6, false, ""},
    };
    // The menus and opened lists start empty for each row, but the messages are left to add up, so
    // the count after the loop covers all six rows.
    for (const Case& c : cases) {
        menus.clear();
        ui->opened.clear();
        rightClick(c.row);
        EXPECT_EQ(page->grdProfiler->row(), c.row);
        EXPECT_EQ(menus.size(), c.menu ? 1u : 0u) << c.row;
        if (!c.menu) continue;
        EXPECT_EQ(menus[0], "Show Photograph");
        page->mnuProfilePhotograph_Click();
        if (c.opened.isEmpty())
            EXPECT_TRUE(ui->opened.empty()) << c.row;
        else
            EXPECT_EQ(ui->opened, std::vector<QString>{c.opened}) << c.row;
    }
    EXPECT_EQ(ui->messages.size(), 1u);  // the refusal of the program

    // A left click offers nothing; the guest viewer never gets the menu.
    menus.clear();
    // Row 1 did offer a menu above, so an empty list here can only come from the button used or
    // from who is logged on.
    click(*page->grdProfiler, 1, 0);
    App().User.CurrentConcierge = kGuestViewer;
    rightClick(1);
    EXPECT_TRUE(menus.empty());
}

TEST_F(ProfilesTabList, ExtractPrintsWritesOrRefuses) {
    // Baker goes in before Able, so finding Able first in the file shows the list's order and not
    // the order of entry.
    profile("Baker", "Bob");
    profile("Able", "Ann");
    logOnAs(Kind::User, "110");  // no extract right
    page->cmdExtract_Click();
    EXPECT_EQ(ui->last().text, "You are not authorized to Extract Profiles Lists.");
    EXPECT_EQ(ui->last().icon(), 0);

    logOnAs(Kind::User, "111");
    // Cleared to an invalid time, so a valid one afterwards proves that the command stamps the
    // activity even when it has nothing to extract.
    App().LastActivityTime = {};
    page->cmdExtract_Click();  // an empty list
    EXPECT_EQ(ui->last().text, "Please select the information you wish to extract.  Thank you");
    EXPECT_TRUE(App().LastActivityTime.isValid());
    EXPECT_TRUE(openings.empty());

    page->SearchProfiles();
    ASSERT_EQ(page->grdProfiler->rows(), 3);
    // One answer for each of the two print windows opened below.
    ui->modalHandlers.push_back(accept);
    ui->modalHandlers.push_back(accept);
    page->cmdExtract_Click();  // Phone List at start
    page->optExtract[1]->click();
    page->cmdExtract_Click();
    ASSERT_EQ(opened(), (QStringList{"frmPrintObj", "frmPrintObj"}));
    EXPECT_EQ(openings[0].print.ReportName, rpt::obj::PrintPhoneList.text());
    EXPECT_EQ(openings[0].print.ReportCaption, "Profile Telephone List");
    EXPECT_EQ(openings[1].print.ReportName, rpt::obj::PrintFaxList.text());
    EXPECT_EQ(openings[1].print.ReportCaption, "Profile Facsimile List");
    // Both carry the list as shown, every column of it, and hand no window.
    for (const auto& opening : openings) {
        EXPECT_TRUE(opening.print.PrintSourceForm.isNull());
        const PhoneListPrint list = opening.print.Value.value<PhoneListPrint>();
        const FlexGrid& grid = *page->grdProfiler;
        // The headings travel separately, so the grid's three rows become two here and grid row 1
        // is compared with list row 0.
        ASSERT_EQ(list.rows.size(), 2u);
        EXPECT_EQ(list.headings.size(), grid.cols());
        for (int r = 1; r < grid.rows(); ++r)
            for (int c = 0; c < grid.cols(); ++c)
                EXPECT_EQ(list.rows[size_t(r - 1)].value(c), grid.textMatrix(r, c)) << r << "," << c;
    }

    page->optExtract[3]->click();  // Not Used
    const size_t shown = ui->messages.size();
    page->cmdExtract_Click();
    EXPECT_EQ(openings.size(), 2u);
    EXPECT_EQ(ui->messages.size(), shown);

    page->optExtract[2]->click();
    App().WorkFolder = home.path() + "/Work/";
    page->cmdExtract_Click();
    const QString path = App().WorkFolder + "BVExtract.csv";
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // Either line ending is accepted and the empty piece after the last one is dropped, leaving
    // the heading and two profiles.
    const QStringList lines = QString::fromUtf8(file.readAll()).split(QRegularExpression("\r?\n"), Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 3);
    EXPECT_EQ(lines[0], "Last Name,First Name,Address,State,City,Postal Code,Telephone,Email Address");
    // The adjoining commas are the unset address and state, which keep their places so that Boston
    // stays under City.
    EXPECT_EQ(lines[1], "Able,Ann,,,Boston,02101,555-0101,able@example.org");
    EXPECT_EQ(ui->opened, std::vector<QString>{path});
    EXPECT_EQ(ui->messages.size(), shown);
}

TEST_F(ProfilesTabList, ImportersRunInOrderFromTheDatabaseFolder) {
    const QString folder = App().DatabaseFolder;
    logOnAs(Kind::User, "101");  // no import right
    page->pbImport_Click();
    EXPECT_EQ(ui->last().text, "You are not authorized to Import Profile Information.");
    EXPECT_TRUE(ui->programs.empty());

    logOnAs(Kind::User, "111");
    setOption(opt::ImportP, true);  // without the masked mode it runs nothing
    page->pbImport_Click();
    EXPECT_TRUE(ui->programs.empty());

    App().MaskedMode = true;
    setOption(opt::XKDRProperty, true);
    // The temporary QFile creates an empty file and closes it at the end of the statement, so the
    // path exists when the import runs.
    QFile(folder + "Importer.exe").open(QIODevice::WriteOnly);
    ui->answers.push_back(vb::vbYes);
    page->pbImport_Click();
    ASSERT_EQ(ui->programs.size(), 3u);
    EXPECT_EQ(ui->programs[0].program, folder + "ImportQZ.exe");
    EXPECT_EQ(ui->programs[1].program, folder + "ImportXKDR.exe");
    EXPECT_EQ(ui->programs[2].program, folder + "Importer.exe");
    EXPECT_EQ(ui->last().text, "Do you wish to process the Profile Import?");

    // Emptied so that the count covers the second run alone. Answering No drops only Importer.exe;
    // the other two programs run whatever the answer.
    ui->programs.clear();
    ui->answers.push_back(vb::vbNo);
    page->pbImport_Click();
    ASSERT_EQ(ui->programs.size(), 2u);
    EXPECT_EQ(ui->programs[1].program, folder + "ImportXKDR.exe");
}
