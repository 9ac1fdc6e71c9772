// The partner settings tab of "Interface Options": what a new window shows of the stored
// settings (the partner number's default, an unknown category, a caption that differs in
// letter case, a number without a value), what "Save" stores (blank numbers, the order of the
// element lists), the partner's site typed on the tab reaching the client over HTTPS and the
// checks of its host and certificate file, two desks saving at once, the category's field
// captions, and the keys the number boxes take.
#include "PartnerStandIn.h"
#include "app/AppState.h"
#include "app/UserState.h"
#include "common/SaveChecks.h"
#include "interfaces/OTOptions.h"
#include "interfaces/OTSettings.h"
#include "interfaces/frmInterfaceOpt.h"
#include "interfaces/frmInterfaceOptPartner.h"
#include "logbook/LogbookSeed.h"
#include "platform/SiteHost.h"
#include "security/SecuritySeed.h"
#include "support/Controls.h"
#include "support/DeskFixture.h"

#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>

#include <atomic>
#include <limits>
#include <memory>
#include <thread>

using namespace brv;
using namespace brv::test;

namespace {

// Slot i of this list pairs with SequenceNo i + 1 in the seed and with keys[i] in the tests, so
// its order must follow the element lists: "Restaurant:" goes to OTName, "Phone:" to OTPhone.
const QStringList kDiningFields{"Restaurant:", "Guests:", "Time:", "Confirmation:", "Notes:", "Phone:"};

// Each test stores what it needs, calls open() to build a window that reads those values, then
// drives the controls by their object names. Saves go through cmdSaveOptions_Click directly, so
// the handler has finished when the next line reads the database or the scripted messages.
class PartnerSettingsTab : public DeskFixture {
protected:
    // The run's certificate authority and the stand-in's certificate, made once.
    static inline std::unique_ptr<TestCertificates> certs;
    // GoogleTest runs this once before the first test of the suite. When the certificates can't be
    // made the pointer is left null rather than failing here, so the tests that don't need them
    // still run and the others stop at their ASSERT_TRUE(certs).
    static void SetUpTestSuite() {
        certs = std::make_unique<TestCertificates>();
        if (!certs->make()) certs.reset();
    }
    static void TearDownTestSuite() { certs.reset(); }

    // The base class goes first, because the seeding below works on its connection.
    void SetUp() override {
        DeskFixture::SetUp();
        App().User.IsAuthorized = true;
        LogbookSeed seed(conn);
        // The categories are seeded out of alphabetical order, which lets a test see the list sort
        // them as Dining, Limousine, Spa. Spa is given no design fields, and the test of a
        // category without captions relies on that.
        seed.category("Spa");
        const qint32 dining = seed.category("Dining");
        // Written out of slot order: the lists show them by slot.
        for (int i = int(kDiningFields.size()) - 1; i >= 0; --i)
            seed.designField(dining, kDiningFields[i], {{"SequenceNo", i + 1}});
        seed.designField(seed.category("Limousine"), "Car:", {{"SequenceNo", 1}});
    }
    // The list may hold fewer than six captions: value(i) gives an empty string past the end, so
    // passing {} stores six blank captions.
    void storeSettings(const QString& category, const QStringList& elements) {
        setOption(opt::OTHotelID, 5.0);
        setOption(opt::OTPartnerID, 31);
        setOption(opt::OTAreaID, 12.0);
        setOption(opt::MetroArea, "Bay Area");
        setOption(opt::OTCategory, category);
        // The position in this array is the number of the element list: cboDEElement(2) belongs to
        // OTTime, for example. A changed order here would store captions under the wrong settings.
        const TextOption keys[] = {opt::OTName, opt::OTNumber, opt::OTTime, opt::OTConfirmation, opt::OTNotes, opt::OTPhone};
        for (int i = 0; i < 6; ++i) setOption(keys[i], elements.value(i));
    }
    QString text(const char* name) { return control<QLineEdit>(*window, name)->text(); }
    void type(const char* name, const QString& value) { control<QLineEdit>(*window, name)->setText(value); }
    QComboBox* list(const QString& name) { return control<QComboBox>(*window, name); }
    // The parentheses and the number are part of the control's object name; i runs from 0 to 5.
    QComboBox* element(int i) { return list(QString("cboDEElement(%1)").arg(i)); }
    static QStringList items(const QComboBox* box) {
        QStringList out;
        for (int i = 0; i < box->count(); ++i) out << box->itemText(i);
        return out;
    }
    // The chosen text of each element list ("" for none).
    QStringList chosenElements() {
        QStringList out;
        // The index is asked first because an editable combo box can still carry text while
        // nothing is chosen.
        for (int i = 0; i < 6; ++i) out << (element(i)->currentIndex() < 0 ? QString() : element(i)->currentText());
        return out;
    }
    // The new window is built before the old one is destroyed by the assignment. Its boxes are
    // filled from the database, so opening again shows what was stored and not what the former
    // window displayed.
    void open() { window = std::make_unique<frmInterfaceOpt>(); }
    // The helpers above act on whichever window is held here; a test with two windows moves each
    // in turn into this member.
    std::unique_ptr<frmInterfaceOpt> window;
};

} // namespace

TEST_F(PartnerSettingsTab, ShowsTheStoredSettings) {
    // The same captions as the category offers, so in the first case each stored caption is found
    // in its list.
    const QStringList stored{"Restaurant:", "Guests:", "Time:", "Confirmation:", "Notes:", "Phone:"};
    const struct {
        const char* label;
        QString category;
        QStringList elements;
        QString chosenCategory;
        QStringList chosen;
    } cases[] = {
        {"every setting found", "Dining", stored, "Dining", stored},
        {"a caption in other letters is not chosen", "Dining",
         {"restaurant:", "Guests:", "TIME:", "Confirmation:", "Notes:", "Phone"}, "Dining",
         {"", "Guests:", "", "Confirmation:", "Notes:", ""}},
        {"a category no longer offered chooses nothing", "Golf", stored, "", {"", "", "", "", "", ""}},
        {"a category's name in other letters is another", "dining", stored, "", {"", "", "", "", "", ""}},
    };
    setSetting(setting::OTResPhone, "415 555 0100");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        storeSettings(c.category, c.elements);
        open();
        EXPECT_EQ(text("txtOTHotelID"), "5");
        EXPECT_EQ(text("txtOTPartnerID"), "31");
        EXPECT_EQ(text("txtOTAreaID"), "12");
        EXPECT_EQ(text("txtOTMetroName"), "Bay Area");
        EXPECT_EQ(text("txtPhone"), "415 555 0100");
        EXPECT_EQ(items(list("cboCategory(0)")), (QStringList{"Dining", "Limousine", "Spa"}));
        EXPECT_EQ(list("cboCategory(0)")->currentIndex() < 0 ? QString() : list("cboCategory(0)")->currentText(),
                  c.chosenCategory);
        // Captions are matched exactly. In the second case "restaurant:" and "TIME:" differ in
        // letter case and "Phone" lacks its colon, so slots 0, 2 and 5 stay without a choice while
        // the other three are found.
        EXPECT_EQ(chosenElements(), c.chosen);
        // The lists take their captions from the chosen category. With "Golf" or "dining" no
        // category is chosen and the lists are empty, which is why valid stored captions are not
        // shown either.
        for (int i = 0; i < 6; ++i) EXPECT_EQ(items(element(i)), c.chosenCategory.isEmpty() ? QStringList() : kDiningFields);
        EXPECT_TRUE(ui->messages.empty()) << ui->texts().join("|").toStdString();
    }
}

// A row that holds null and a row that is absent are different cases: the first is told to the
// user, the second quietly gives the default.
TEST_F(PartnerSettingsTab, ANumberWithoutValueIsReportedAndWithoutAStoredRowTheBoxesKeepTheirDefaults) {
    storeSettings("Dining", kDiningFields);
    // Overwrites the 5 stored just before with a row that has no value.
    storeOption(opt::OTHotelID, QVariant());
    open();
    ASSERT_EQ(ui->messages.size(), 1u);
    EXPECT_TRUE(ui->messages[0].text.contains("GetOpenTableA")) << ui->messages[0].text.toStdString();
    // Cleared so that the last check speaks for the second window alone.
    ui->messages.clear();

    execute("DELETE FROM GlobalValues");
    open();
    // With no row stored, the partner number falls back to 29, whereas the hotel number stays
    // blank and no category is chosen.
    EXPECT_EQ(text("txtOTPartnerID"), "29");
    EXPECT_EQ(text("txtOTHotelID"), "");
    EXPECT_EQ(list("cboCategory(0)")->currentIndex(), -1);
    EXPECT_TRUE(ui->messages.empty()) << ui->texts().join("|").toStdString();
}

TEST_F(PartnerSettingsTab, SaveStoresEveryBoxBlankNumbersAsTheirDefaults) {
    // Starts from Spa with blank captions, so that the Dining values found after the save can't be
    // left over from the setup.
    storeSettings("Spa", {});
    open();
    // Blank numbers, blanks only included.
    control<QLineEdit>(*window, "txtOTHotelID")->setText("");
    // Blanks count as an empty box, so this one is stored as 29 and not refused as text that is no
    // number.
    control<QLineEdit>(*window, "txtOTPartnerID")->setText("  ");
    control<QLineEdit>(*window, "txtOTAreaID")->setText("");
    // The apostrophe checks that the name reaches its row as data: it would end a quoted SQL text
    // early if it were pasted into a statement.
    control<QLineEdit>(*window, "txtOTMetroName")->setText("O'Hare Area");
    control<QLineEdit>(*window, "txtPhone")->setText("312 555 0199");
    // The category has to be chosen before the captions: the choice refills the element lists, and
    // under Spa they have no entries to select.
    list("cboCategory(0)")->setCurrentIndex(list("cboCategory(0)")->findText("Dining"));
    // Each list its own caption: the lists feed the settings in their own order.
    for (int i = 0; i < 6; ++i) element(i)->setCurrentIndex(i);
    window->partnerPage->cmdSaveOptions_Click();

    // The save also writes the defaults back into the boxes, so the window shows what was stored:
    // 0, 29 and 0.
    EXPECT_EQ(text("txtOTHotelID"), "0");
    EXPECT_EQ(text("txtOTPartnerID"), "29");
    EXPECT_EQ(text("txtOTAreaID"), "0");
    EXPECT_EQ(storedOption(opt::OTHotelID).toDouble(), 0.0);
    EXPECT_EQ(storedOption(opt::OTPartnerID).toInt(), 29);
    EXPECT_EQ(storedOption(opt::OTAreaID).toDouble(), 0.0);
    EXPECT_EQ(storedOption(opt::MetroArea).toString(), "O'Hare Area");
    EXPECT_EQ(storedOption(opt::OTCategory).toString(), "Dining");
    const TextOption keys[] = {opt::OTName, opt::OTNumber, opt::OTTime, opt::OTConfirmation, opt::OTNotes, opt::OTPhone};
    for (int i = 0; i < 6; ++i) EXPECT_EQ(storedOption(keys[i]).toString(), kDiningFields[i]) << i;
    EXPECT_EQ(storedSetting(setting::OTResPhone).toString(), "312 555 0199");
    EXPECT_TRUE(ui->messages.empty()) << ui->texts().join("|").toStdString();

    // Numbers as typed; a window opened afterwards shows what was stored.
    control<QLineEdit>(*window, "txtOTHotelID")->setText("1,234");
    control<QLineEdit>(*window, "txtOTPartnerID")->setText("7");
    window->partnerPage->cmdSaveOptions_Click();
    open();
    // The comma is read as a group separator: "1,234" is stored as 1234 and comes back without it.
    EXPECT_EQ(text("txtOTHotelID"), "1234");
    EXPECT_EQ(text("txtOTPartnerID"), "7");
    // The second save changed two numbers, and the captions stored by the first are still in
    // place.
    EXPECT_EQ(chosenElements(), kDiningFields);
}

TEST_F(PartnerSettingsTab, ChoosingACategoryOffersItsCaptionsInEveryElementList) {
    storeSettings("Dining", kDiningFields);
    open();
    // Set to an invalid time, so that a valid one further down can come only from the choice of a
    // category.
    App().LastActivityTime = {};
    // Changing the index emits the combo box's signal just as a user's choice does. Dining was
    // chosen on opening, so this is a real change; setting the same index again would emit
    // nothing.
    list("cboCategory(0)")->setCurrentIndex(list("cboCategory(0)")->findText("Limousine"));
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(items(element(i)), QStringList{"Car:"}) << i;
        // Qt selects the first entry by itself when an empty list that can't be edited is filled.
        // The tab must undo that, or "Car:" would be saved for six settings nobody chose.
        EXPECT_EQ(element(i)->currentIndex(), -1) << i << " nothing chosen";
    }
    EXPECT_TRUE(App().LastActivityTime.isValid());
    // A category without fields empties them.
    list("cboCategory(0)")->setCurrentIndex(list("cboCategory(0)")->findText("Spa"));
    for (int i = 0; i < 6; ++i) EXPECT_EQ(element(i)->count(), 0) << i;
}

TEST_F(PartnerSettingsTab, TheNumberBoxesTakeDigitsAndNumberSignsOnly) {
    // No settings are stored here, so the partner number opens with its default of 29; each box is
    // therefore cleared before the keys are sent.
    open();
    for (const char* name : {"txtOTHotelID", "txtOTPartnerID", "txtOTAreaID", "txtOTMetroName", "txtPhone"}) {
        auto* box = control<QLineEdit>(*window, name);
        box->clear();
        for (const QChar ch : QStringLiteral("1a2-3.,4 x")) {
            // The key code is 0, so the box can judge the key by its text alone.
            QKeyEvent key(QEvent::KeyPress, 0, Qt::NoModifier, QString(ch));
            // sendEvent returns after the box has handled the key, so the text is complete when
            // the loop ends.
            QCoreApplication::sendEvent(box, &key);
        }
        const bool numeric = QByteArray(name) != "txtOTMetroName" && QByteArray(name) != "txtPhone";
        // The filter looks at single characters: the "a", the blank and the "x" are dropped and
        // "12-3.,4" remains. Text such as "12-3" can thus be typed, and it is left to the save to
        // refuse it.
        EXPECT_EQ(box->text(), numeric ? QString("12-3.,4") : QString("1a2-3.,4 x")) << name;
    }
}

// A number box holding other text ("12-3" typed, letters pasted) is refused in plain words at
// the save, nothing stored, the boxes as they were.
TEST_F(PartnerSettingsTab, ANumberThatIsNoWholeNumberIsRefusedInPlainWords) {
    storeSettings("Spa", {});
    open();
    control<QLineEdit>(*window, "txtOTAreaID")->setText("12-3");
    // A valid change beside the bad number: it must not be stored either, which shows that the
    // numbers are checked before the first write.
    control<QLineEdit>(*window, "txtOTMetroName")->setText("Loop");
    window->partnerPage->cmdSaveOptions_Click();
    // The expected words name the box by its caption, with the two blanks it has on the tab, and
    // give the range from 0 to 2147483647.
    EXPECT_EQ(ui->texts(), QStringList{WholeNumberRefusalText("Your  Metropolitan Area Number:", 0,
                                                              std::numeric_limits<qint32>::max())});
    EXPECT_EQ(text("txtOTAreaID"), "12-3");
    EXPECT_NE(storedOption(opt::MetroArea).toString(), "Loop");
}

// A new site reaches the partner through the windows alone: the host and the certificate file
// typed on the tab, with the hotel's numbers, make the client that speaks HTTPS to the site,
// trusting the authority of the file.
TEST_F(PartnerSettingsTab, ASiteTypedOnTheTabReachesTheClient) {
    ASSERT_TRUE(certs) << "the test certificates could not be made";
    PartnerStandIn site(certs.get());
    // The port is 0 when the server script did not start, so the test stops here instead of
    // failing later with a misleading connection error.
    ASSERT_GT(site.port, 0);
    site.reply(200, "<html>ok</html>");
    const qint32 anna = SecuritySeed(conn).member("Anna Berg", "AN");
    execute("UPDATE Concierge SET OTConciergeID = 15 WHERE ConciergeID = ?", {anna});
    // The same initials as the seeded member make her the current user, with 15 as her number at
    // the partner.
    App().User.CurrentInitials = "AN";

    open();
    EXPECT_EQ(text("txtPartnerHost"), "") << "a new site has none";
    EXPECT_EQ(text("txtPartnerCAFile"), "");
    // The blanks around the host are there on purpose: the save has to trim them, as the stored
    // value below shows.
    type("txtPartnerHost", QString(" localhost:%1 ").arg(site.port));
    type("txtPartnerCAFile", certs->ca);
    type("txtOTHotelID", "5");
    type("txtOTAreaID", "4");
    window->partnerPage->cmdSaveOptions_Click();
    EXPECT_TRUE(ui->messages.empty()) << ui->texts().join("|").toStdString();
    EXPECT_EQ(storedSetting(setting::PartnerConciergeHost).toString(), QString("localhost:%1").arg(site.port));
    EXPECT_EQ(storedSetting(setting::PartnerCAFile).toString(), certs->ca);

    // The service is built from what the tab has just stored. The pointer can be empty, so it is
    // tested before use.
    const auto service = GetOpenTableService(App().User);
    ASSERT_TRUE(service) << ui->texts().join("|").toStdString();
    // The empty first argument keeps the request on the host the service was set up with. An
    // answer therefore proves that the typed host and the authority in the typed file were both
    // used.
    service->HTTPRequest("", "GET", "/cs_multi.asp", {{"cid", "15"}});
    EXPECT_EQ(service->LastResponseHTML(), "<html>ok</html>") << ui->texts().join("|").toStdString();
    ASSERT_EQ(site.requests().size(), 1);
    EXPECT_EQ(site.requests()[0]["target"].toString(), "/cs_multi.asp?cid=15");

    // A window opened afterwards shows the site as stored.
    open();
    EXPECT_EQ(text("txtPartnerHost"), QString("localhost:%1").arg(site.port));
    EXPECT_EQ(text("txtPartnerCAFile"), certs->ca);
}

// The site's host is a host (and a port); the file is there and holds a certificate in PEM
// form. A box that fails its check is refused with a message and the focus, and nothing of
// the tab is stored.
TEST_F(PartnerSettingsTab, TheSitesHostAndCertificateFileAreCheckedBeforeAnythingIsStored) {
    ASSERT_TRUE(certs) << "the test certificates could not be made";
    const QString notPem = home.path() + "/not-a-certificate.pem";
    {
        // The inner block closes the file at its end, so the text is on disk before the tab reads
        // it.
        QFile f(notPem);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("just some text\n");
    }
    // A lone "-" is no valid host, so this call yields the refusal text. Each refused host in the
    // table must show these same words.
    const QString hostProblem = PartnerHostProblem("-");
    ASSERT_FALSE(hostProblem.isEmpty());
    const struct {
        const char* host;
        QString caFile;
        const char* refusedBox; // nullptr: stored
    } cases[] = {
        {"concierge.example.com", "", nullptr},
        {"localhost:8443", certs->ca, nullptr},
        {"http://localhost:8080", "", nullptr},
        {"HTTP://booking.example", "", nullptr},
        {"10.0.0.5:443", "", nullptr},
        {"[::1]:8443", "", nullptr},
        {"bücher.example", "", nullptr},
        {"", "", nullptr},
        {"https://concierge.example.com", "", "txtPartnerHost"},
        {"concierge.example.com/book", "", "txtPartnerHost"},
        {"concierge.example.com:0", "", "txtPartnerHost"},
        {"concierge.example.com:70000", "", "txtPartnerHost"},
        {"concierge.example.com:", "", "txtPartnerHost"},
        {"concierge.example.com: 443", "", "txtPartnerHost"},
        {"concierge.example.com :443", "", "txtPartnerHost"},
        {"user@concierge.example.com", "", "txtPartnerHost"},
        {"two words", "", "txtPartnerHost"},
        {"-bad.example", "", "txtPartnerHost"},
        {"a..example", "", "txtPartnerHost"},
        {"http://", "", "txtPartnerHost"},
        {"::1", "", "txtPartnerHost"},
        {"１２７．０．０．０１０:8443", "", "txtPartnerHost"}, // full-width: 127.0.0.8 to the client
        {"localhost", home.path() + "/missing.pem", "txtPartnerCAFile"},
        {"localhost", notPem, "txtPartnerCAFile"},
        {"localhost", home.path(), "txtPartnerCAFile"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.host);
        // Both values are set again for each case, because an accepted case overwrites them and
        // the next refusal must find "before.example" and "Before" untouched.
        setSetting(setting::PartnerConciergeHost, "before.example");
        setOption(opt::MetroArea, "Before");
        open();
        type("txtOTMetroName", "After");
        type("txtPartnerHost", c.host);
        type("txtPartnerCAFile", c.caFile);
        // Drops the messages of the previous case, so the count below belongs to this save.
        ui->messages.clear();
        // Qt reports a focus widget only for an active window, so the window is shown and
        // activated before the save that moves the focus.
        window->show();
        QApplication::setActiveWindow(window.get());
        window->partnerPage->cmdSaveOptions_Click();
        if (!c.refusedBox) {
            EXPECT_TRUE(ui->messages.empty()) << ui->texts().join("|").toStdString();
            EXPECT_EQ(storedSetting(setting::PartnerConciergeHost).toString(), QString(c.host));
            EXPECT_EQ(storedOption(opt::MetroArea).toString(), "After");
            continue;
        }
        // Exactly one message: the save ends at the box that failed.
        ASSERT_EQ(ui->messages.size(), 1u);
        if (QByteArray(c.refusedBox) == "txtPartnerHost") EXPECT_EQ(ui->messages[0].text, hostProblem);
        else EXPECT_TRUE(ui->messages[0].text.contains(c.caFile)) << ui->messages[0].text.toStdString();
        EXPECT_EQ(QApplication::focusWidget(), control<QLineEdit>(*window, c.refusedBox));
        EXPECT_EQ(storedSetting(setting::PartnerConciergeHost).toString(), "before.example");
        EXPECT_EQ(storedOption(opt::MetroArea).toString(), "Before");
    }
}

// Two desks with the tab open at once: each save stores only what its window changed, so
// neither undoes the other's; a save that changed nothing writes nothing.
TEST_F(PartnerSettingsTab, TwoWindowsOpenAtOnceKeepEachOthersChanges) {
    storeSettings("Dining", kDiningFields);
    setSetting(setting::OTResPhone, "415 555 0100");
    // Both windows are made before either saves, so the second still holds the old values of what
    // the first is about to change.
    auto first = std::make_unique<frmInterfaceOpt>();
    auto second = std::make_unique<frmInterfaceOpt>();

    window = std::move(first);
    type("txtOTMetroName", "Bay Area North");
    type("txtPartnerHost", "concierge.example.com");
    // List 2 feeds OTTime, so that setting is expected to hold "Notes:" afterwards, although list
    // 4 has the same caption chosen.
    element(2)->setCurrentIndex(element(2)->findText("Notes:"));
    window->partnerPage->cmdSaveOptions_Click();
    // Moved back instead of destroyed, since this window saves once more at the end with its
    // outdated boxes.
    first = std::move(window);

    window = std::move(second);
    type("txtOTHotelID", "77");
    type("txtPhone", "415 555 0199");
    window->partnerPage->cmdSaveOptions_Click();
    ASSERT_TRUE(ui->messages.empty()) << ui->texts().join("|").toStdString();

    EXPECT_EQ(storedOption(opt::MetroArea).toString(), "Bay Area North");
    EXPECT_EQ(storedSetting(setting::PartnerConciergeHost).toString(), "concierge.example.com");
    EXPECT_EQ(storedOption(opt::OTTime).toString(), "Notes:");
    EXPECT_EQ(storedOption(opt::OTHotelID).toDouble(), 77.0);
    EXPECT_EQ(storedSetting(setting::OTResPhone).toString(), "415 555 0199");
    // Neither window touched the partner number, so it keeps the 31 from the setup.
    EXPECT_EQ(storedOption(opt::OTPartnerID).toInt(), 31);

    // The first saves again without a change: the second's values stay.
    window = std::move(first);
    // This window still shows hotel number 5 and the phone ending in 0100. Writing its boxes
    // without comparing them would bring both back over the second window's 77 and 0199.
    window->partnerPage->cmdSaveOptions_Click();
    EXPECT_EQ(storedOption(opt::OTHotelID).toDouble(), 77.0);
    EXPECT_EQ(storedSetting(setting::OTResPhone).toString(), "415 555 0199");
}

// Several desks saving the tab at the same moment, each one value of its own: every change is
// kept, and no desk meets an error.
TEST_F(PartnerSettingsTab, DesksSavingAtOnceKeepEveryChange) {
    storeSettings("Dining", kDiningFields);
    open();
    window->partnerPage->cmdSaveOptions_Click(); // the settings rows as a desk stores them
    // These are the values each desk is taken to have read on opening, and they must match what is
    // stored. StorePartnerSettings gets them as the base to compare with, so a wrong entry here
    // would pass for a change. Host and phone stay blank because the setup stored none.
    PartnerTabValues loaded;
    loaded.options.txtOTHotelID = "5";
    loaded.options.txtOTPartnerID = "31";
    loaded.options.txtOTAreaID = "12";
    loaded.options.txtOTMetroName = "Bay Area";
    loaded.options.cboCategory0 = "Dining";
    for (int i = 0; i < 6; ++i) loaded.options.cboDEElement[size_t(i)] = kDiningFields[i];
    // Each function changes a different value, so no two desks compete for one setting and the
    // result doesn't depend on who saves last.
    const std::function<void(PartnerTabValues&)> changes[] = {
        [](PartnerTabValues& v) { v.options.txtOTMetroName = "Desk 0"; },
        [](PartnerTabValues& v) { v.options.txtOTHotelID = "101"; },
        [](PartnerTabValues& v) { v.host = "desk2.example"; },
        [](PartnerTabValues& v) { v.defaultPhone = "555 0103"; },
        [](PartnerTabValues& v) { v.options.txtOTAreaID = "104"; },
        [](PartnerTabValues& v) { v.options.cboDEElement[4] = "Phone:"; },
    };
    // Atomic, because several threads may count a failure at the same moment.
    std::atomic<int> failures{0};
    std::vector<std::thread> desks;
    for (const auto& change : changes)
        desks.emplace_back([&, change] {
            // An exception that leaves a thread's function ends the whole program, so it is caught
            // and counted here and reported after the threads have finished.
            try {
                // Each thread opens a connection of its own, as separate desks would.
                auto c = testDb->connect();
                PartnerTabValues now = loaded;
                change(now);
                // The base is the same for the six desks, so each saves without knowing of the
                // others' changes. A save that wrote its full set of values would put old ones
                // back.
                StorePartnerSettings(*c, now, loaded);
            } catch (const std::exception&) {
                ++failures;
            }
        });
    // Joined before the checks, so that the database is read after the last write; destroying a
    // thread that is still joinable would also end the program.
    for (std::thread& t : desks) t.join();
    EXPECT_EQ(failures.load(), 0);
    EXPECT_EQ(storedOption(opt::MetroArea).toString(), "Desk 0");
    EXPECT_EQ(storedOption(opt::OTHotelID).toDouble(), 101.0);
    EXPECT_EQ(storedSetting(setting::PartnerConciergeHost).toString(), "desk2.example");
    EXPECT_EQ(storedSetting(setting::OTResPhone).toString(), "555 0103");
    EXPECT_EQ(storedOption(opt::OTAreaID).toDouble(), 104.0);
    EXPECT_EQ(storedOption(opt::OTNotes).toString(), "Phone:");
    // Values that no desk changed must come through the six saves as they were.
    EXPECT_EQ(storedOption(opt::OTPartnerID).toInt(), 31);
    EXPECT_EQ(storedOption(opt::OTName).toString(), "Restaurant:");
}
