// The logbook entry window's custom form and correspondence letter: the reads of the form and
// of the templates, the message laid out like the form, and both icons against stand-in print
// windows that record the request.
#include "EntryWindowFixture.h"
#include "app/AppState.h"
#include "app/OptionState.h"
#include "app/Options.h"
#include "app/PrintRequest.h"
#include "app/TextStore.h"
#include "app/UserState.h"
#include "common/frmCalendar.h"
#include "common/modCommon.h"
#include "logbook/DataEntryLines.h"
#include "logbook/EntryDataPanelUi.h"
#include "logbook/EntryOutputUi.h"
#include "logbook/EntryWindowReads.h"
#include "logbook/LogbookEntries.h"
#include "logbook/LogbookSeed.h"
#include "logbook/frmLogbook.h"
#include "mail/MailAccount.h"
#include "platform/Launcher.h"
#include "platform/MailService.h"
#include "platform/Vb.h"
#include "printing/PrintWindowUi.h"
#include "requests/LogbookPrints.h"
#include "requests/MainWindowListsUi.h"
#include "requests/frmDEForm.h"
#include "requests/frmPrintLH.h"
#include "security/SecuritySeed.h"
#include "support/AppSeed.h"
#include "support/Controls.h"
#include "support/TestCards.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QToolButton>

using namespace brv;

namespace {

using brv::test::kVisa;
using brv::test::kMaskedVisa;
// Message bodies are compared as whole strings, so each expected line end has to be this exact CR
// LF pair.
const QString CRLFLogbookForms = "\r\n";
// Looks at the widget's own hidden flag. isVisible() would be false for every control here until
// the entry window itself is shown, and most tests never show it.
bool shownLogbookForms(const QWidget* w) { return !w->isHidden(); }

// The widget needs a real size to be hit, so tests call show() on the window first.
void doubleClick(QWidget* w) { test::MouseDoubleClick(w); }

} // namespace

class LogbookFormsTest : public test::EntryWindowFixture {
protected:
    // Key of the category that form() ties its forms to. The tests set it as DEFormLogTypeID or
    // expect it as an entry's logTypeId.
    qint32 transport = 0;

    // What a stand-in print window found in the print request when it opened.
    struct Opened {
        // Copied when the window opens, because the entry window clears PrintDirectFlag again once
        // printing is done.
        QString window, report, caption;
        bool direct;
        // Only ever compared with null: both icons are expected to hand over values, not the entry
        // window.
        QWidget* source;
        // What came with the window request itself. The custom-form icon sends a CustomFormEntry
        // this way.
        QVariant value;
        QString firstRow; // the entry window's first data-entry row at that moment
    };
    std::vector<Opened> opened;

    // The base fixture goes first, since the category and the text are written through what it
    // sets up. The "Concierge Services" text is what closings show after the author's name when
    // the author has no job title.
    void SetUp() override {
        EntryWindowFixture::SetUp();
        transport = addTransport();
        test::AppSeed(conn).text(App().Options.CurrentLanguageID, "I", 18, "Concierge Services");
    }
    void TearDown() override {
        MainWindowLists::reset();
        DeskFixture::TearDown();
    }

    // Returns the new entry's ID, or 0 if the insert gives none. The refer and arrival dates
    // differ on purpose, so a body that swapped "Date" and "Arriving" would fail.
    qint32 stored(const QString& note, const QString& category = "Transport") {
        LogbookEntry e;
        e.LastName = "Smith";
        e.FirstName = "John";
        e.EntryType = category;
        e.ReferDate = "2026/12/24";
        e.ArrivalDate = "2026/12/20";
        e.RoomNumber = "12";
        e.NoteText = note;
        e.OpenTableID = "0";
        return InsertLogBook(e, false, false, false, false, App().User).value_or(0);
    }
    // Two data-entry lines followed by the author's initials and time. There is no "Pick-up Time"
    // line, which is why the letter test expects an empty value for that row.
    QString transportNote() const {
        return DataEntryLine("Company", "Blue Cars") + DataEntryLine("Credit Card Number", kVisa) + " (AN 2026/12/01 10:00)";
    }
    // The window is built but not shown, with this entry as the only one to step through. Handlers
    // can be called directly, but mouse clicks need show() first.
    std::unique_ptr<frmLogbook> open(qint32 id) {
        LogbookOpenRequest r;
        r.logId = id;
        r.stepIds = {id};
        return std::make_unique<frmLogbook>(nullptr, r);
    }
    // The transport category's form: fixed fields, ID line, closing, its fields in order.
    qint32 form(const QString& fields, bool printLogId, int valediction, const QStringList& labels,
                const QString& disclaimer = {}) {
        // Page measures and font are the same for every form. Only the fixed-field digits, the
        // closing and the ID line vary, and no logo is asked for.
        const qint32 id = qint32(conn->insert("DEFormS", "DEFormSID",
                                              {{"LogTypeID", transport}, {"FontName", "Arial"}, {"FontSize", "10"},
                                               {"StaticArray", fields}, {"PageHeight", 11.0}, {"PageWidth", 8.5},
                                               {"TopMargin", 0.5}, {"BottomMargin", 1.0}, {"LeftMargin", 1.0},
                                               {"RightMargin", 1.0}, {"Valediction", valediction},
                                               {"PrintLogID", printLogId ? 1 : 0}, {"LogoYesNo", 0}, {"LogoLeft", 3.5},
                                               {"LogoTop", 0.5}, {"LogoAspect", 0.85}}));
        // Stored last to first: the form lists them by their sequence.
        for (int i = int(labels.size()) - 1; i >= 0; --i)
            test::LogbookSeed(conn).formLine(id, {{"SequenceNo", i + 1}, {"LabelText", labels[i]}});
        // The disclaimer is kept apart from the form row, as type "A" text under the form's ID, so
        // deleting the form does not remove it. An empty one adds no row.
        if (!disclaimer.isEmpty()) InsertEvConText(id, "A", disclaimer);
        return id;
    }
    // Turns off IsAuthorized so that the stored digits decide, and deletes earlier rows so a later
    // call replaces the rights instead of adding to them. Digit n is right n: a string of fifteen
    // ones leaves right 16 out.
    void rights(const QString& logbook) {
        App().User.IsAuthorized = false;
        execute("DELETE FROM VodezodizEver");
        test::SecuritySeed(conn).rights(App().User.CurrentConciergeID, {{"Logbook", logbook}});
    }
    // Registers a window under the given name that records the print request and then opens as an
    // empty dialog. Registering also makes the icon available, since an entry window hides it when
    // its print window is unknown.
    void standIn(const QString& window) {
        Launcher::add(window, [this, window](const WindowRequest& r) {
            const PrintRequest& p = App().Print;
            // Gives null when no source was handed over or it is another kind of window. The first
            // row is then recorded as an empty string.
            auto* entry = qobject_cast<frmLogbook*>(p.PrintSourceForm.data());
            opened.push_back({window, p.ReportName, p.ReportCaption, p.PrintDirectFlag, p.PrintSourceForm.data(), r.value,
                              entry ? entry->txtTextBox[0]->note() : QString()});
            return new QDialog(r.owner);
        });
    }
    // The assertion is fatal only inside this helper: a failed save marks the test as failed, but
    // the calling test still runs on.
    void setUpMailAccount() {
        MailAccount account;
        account.server = "smtp.example.org";
        account.user = "anna";
        account.sender = "anna@example.org";
        ASSERT_TRUE(SaveMailAccount(SettingsFilePath(), account, "secret"));
    }
};

// ---- Reads ------------------------------------------------------------------------------------

TEST_F(LogbookFormsTest, FormSettingsFieldsAndTemplatesAreRead) {
    // Without a form the reader returns defaults instead of failing: ID 0, margin -99, six zeros
    // and closing 2, the one that adds no closing line to a message.
    const DEFormSettings none = DesignReads().GetFormSettings(transport);
    EXPECT_EQ(none.formId, 0);
    EXPECT_EQ(none.topMargin, -99);
    EXPECT_EQ(none.staticArray, "000000");
    EXPECT_EQ(none.valediction, 2);
    EXPECT_FALSE(none.printLogId);
    EXPECT_FALSE(DesignReads().HasDEFormS(transport));

    // The 600 characters check that a long disclaimer comes back whole, and the apostrophe in a
    // label that it survives storing and reading.
    const qint32 id = form("100110", true, 0, {"Company", "Guest's Note:", "Pick-up Time"}, QString(600, 'a'));
    EXPECT_TRUE(DesignReads().HasDEFormS(transport));
    const DEFormSettings f = DesignReads().GetFormSettings(transport);
    EXPECT_EQ(f.formId, id);
    EXPECT_EQ(f.pageWidth, 8.5);
    EXPECT_EQ(f.topMargin, 0.5);
    EXPECT_EQ(f.fontName, "Arial");
    EXPECT_EQ(f.valediction, 0);
    EXPECT_TRUE(f.printLogId);
    EXPECT_EQ(f.disclaimer, QString(600, 'a'));
    // chosen() counts from 1 and reads the digits left to right, so "100110" gives 1, 0, 0, 1, 1,
    // 0.
    const std::vector<int> chosen = {f.chosen(1), f.chosen(2), f.chosen(3), f.chosen(4), f.chosen(5), f.chosen(6)};
    EXPECT_EQ(chosen, (std::vector<int>{1, 0, 0, 1, 1, 0}));
    EXPECT_EQ(DesignReads().GetDEFormElements(id), (std::vector<QString>{"Company", "Guest's Note:", "Pick-up Time"}));
    EXPECT_TRUE(DesignReads().GetDEFormElements(id + 1).empty());

    // Correspondence templates are the "B" list, named like the category.
    EXPECT_EQ(GetLogCorrespondenceID("Transport"), 0);
    // The same name in another list must not count as a template, so the lookup still has to
    // answer 0 after this row.
    test::AppSeed(conn).other("C", "Transport");
    EXPECT_EQ(GetLogCorrespondenceID("Transport"), 0);
    const qint32 letter = test::AppSeed(conn).other("B", "Transport");
    EXPECT_EQ(GetLogCorrespondenceID("Transport"), letter);
    EXPECT_EQ(GetLogCorrespondenceID("transport"), letter) << "names compare as the database compares text";
    // The apostrophe must be taken as part of the name and not break the query. No template has
    // that name, so the answer is 0.
    EXPECT_EQ(GetLogCorrespondenceID("Transport's"), 0);
}

// ---- The message laid out like the form -------------------------------------------------------

TEST_F(LogbookFormsTest, CustomFormMessageBodies) {
    // This text is used by closing 3 only; the last case expects it before the author's name.
    setOption(opt::Valediction, QString("Warm regards"));
    protectCards(true);
    const qint32 id = stored(transportNote());
    const QDate refer(2026, 12, 24), arrival(2026, 12, 20);
    // Built with the program's own date formatting, so the expected text follows whatever short
    // date format is in force.
    const QString referDay = vb::format(refer, "dddd") + ", " + ShortDateText(refer);
    const QString arrivalDay = vb::format(arrival, "dddd") + ", " + ShortDateText(arrival);
    // The order is the reverse of the note's, which proves that the body follows the form.
    // "Missing" has no line in the note, so it must leave no line in the body.
    const QStringList fields = {"Credit Card Number", "Missing", "Company"};
    // One form layout and the complete body it must produce. An empty jobTitle makes the closing
    // fall back to "Concierge Services".
    struct Case {
        const char* name;
        bool withForm;
        const char* choices;
        bool printLogId;
        int valediction;
        QString jobTitle;
        QString disclaimer;
        QString body;
    };
    // The field part shared by all cases with a form: one line per field found, then an empty line
    // before any disclaimer or closing.
    const QString lines = "Credit Card Number " + kMaskedVisa + CRLFLogbookForms + "Company Blue Cars" + CRLFLogbookForms + CRLFLogbookForms;
    // The first digit gives "Smith, John" and the second "John Smith"; with "110000" the first one
    // wins. "011111" leaves the first off, so the name reads the other way and the remaining fixed
    // lines follow.
    const std::vector<Case> cases = {
        {"no form: a single line end", false, "", false, 2, "", "", CRLFLogbookForms},
        {"both name forms: last name first only", true, "110000", false, 2, "", "", "Smith, John" + CRLFLogbookForms + lines},
        {"every fixed field, the ID and Sincerely", true, "011111", true, 0, "", "Please tip the driver.",
         "John Smith" + CRLFLogbookForms + "Logbook ID: " + QString::number(id) + CRLFLogbookForms + "Room Number: 12" + CRLFLogbookForms + "Arriving: " +
             arrivalDay + CRLFLogbookForms + "Date: " + referDay + CRLFLogbookForms + "Your Request: Transport" + CRLFLogbookForms + lines +
             "Please tip the driver." + CRLFLogbookForms + CRLFLogbookForms + "Sincerely, Anna, Concierge Services"},
        {"Thank you with the author's title", true, "000000", false, 1, "Head Concierge", "",
         lines + "Thank you, Anna, Head Concierge"},
        {"the desk's own valediction", true, "000000", false, 3, "", "", lines + "Warm regards, Anna, Concierge Services"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // All cases share one database, so the previous form, its lines and its disclaimer must go
        // first. Otherwise the no-form case would find a form left by an earlier run of the loop.
        execute("DELETE FROM DEFormD");
        execute("DELETE FROM DEFormS");
        execute("DELETE FROM EvConText WHERE EvConType = 'A'");
        execute("UPDATE Concierge SET JobTitle = ? WHERE Initials = 'AN'", {c.jobTitle});
        if (c.withForm) form(c.choices, c.printLogId, c.valediction, fields, c.disclaimer);
        auto w = open(id);
        // Set by hand because the body is requested directly, without the icon's double click that
        // otherwise leaves the category here. Kind 3 is the body laid out like the custom form.
        w->output().DEFormLogTypeID = transport;
        EXPECT_EQ(w->output().EntryMailBody(3), c.body);
        // The hidden list takes all labels of the form, "Missing" included; fields without a value
        // drop out only when the body is built.
        EXPECT_EQ(w->lstDeElements->count(), c.withForm ? 3 : 0);
        EXPECT_TRUE(w->lstDeElements->isHidden());
    }

    // A new entry reads its values from the typed note.
    execute("DELETE FROM DEFormD");
    execute("DELETE FROM DEFormS");
    form("000000", false, 2, {"Company"});
    // An empty request means no stored entry, so the value can only come from the text typed
    // below.
    frmLogbook fresh(nullptr, LogbookOpenRequest{});
    fresh.output().DEFormLogTypeID = transport;
    fresh.txtDescription->setNote(DataEntryLine("Company", "Red Cabs"));
    EXPECT_EQ(fresh.output().EntryMailBody(3), "Company Red Cabs" + CRLFLogbookForms + CRLFLogbookForms);
}

// Each guest document reads card protection once, however many rows it screens; another desk
// switched it on since this one read it, and each document masks the card.
TEST_F(LogbookFormsTest, EachMailedDocumentReadsCardProtectionOnce) {
    // Three fields, so a read made per row would count three and fail the check for one.
    form("000000", false, 2, {"Company", "Pick-up Time", "Credit Card Number"});
    const qint32 id = stored(DataEntryLine("Company", "Blue Cars") + DataEntryLine("Pick-up Time", "19:30") +
                             DataEntryLine("Credit Card Number", kVisa) + " (AN 2026/12/01 10:00)");
    // Stores the option as on. The loop then turns the value held in memory off, so a masked card
    // proves that the body read the option afresh.
    setOption(opt::CardProtection, true);
    for (const int kind : {0, 1, 2, 3}) {
        SCOPED_TRACE(kind);
        App().Options.CardProtectionOn = false; // as this desk read it before the switch
        auto w = open(id);
        w->panel().imgShowForm_Click();
        w->output().DEFormLogTypeID = transport;
        // Taken after the window and its panel are open, so that any reads they make are left out.
        // The counter keeps running, hence the difference.
        const qint64 before = CardProtectionReads();
        const QString body = w->output().EntryMailBody(kind);
        EXPECT_EQ(CardProtectionReads() - before, 1);
        // Both checks are needed: a body could hold the masked number in one place and still show
        // the full one in another.
        EXPECT_TRUE(body.contains(kMaskedVisa)) << body.toStdString();
        EXPECT_FALSE(body.contains(kVisa)) << body.toStdString();
    }
}

// ---- The custom-form icon ---------------------------------------------------------------------

TEST_F(LogbookFormsTest, CustomFormIconPrintsOnTheFormOrMailsByRightAndBoxes) {
    // Ends up in the mail subject, where the ampersand must arrive unchanged.
    setOption(opt::ConfirmationText1, QString("Hotel Rose & Crown"));
    form("100000", false, 2, {"Company"});
    const qint32 id = stored(transportNote());
    Launcher::remove("frmDEForm");
    {
        auto w = open(id);
        w->panel().imgShowForm_Click();
        EXPECT_FALSE(shownLogbookForms(w->imgDEForm)) << "not offered without the form's print window";
    }
    standIn("frmDEForm");
    auto w = open(id);
    w->panel().imgShowForm_Click();
    ASSERT_TRUE(shownLogbookForms(w->imgDEForm));
    EXPECT_EQ(w->imgDEForm->toolTip(), "DoubleClick to Print Custom Form");

    // Without right 16 nothing prints.
    rights("111111111111111");
    // Calling the handler directly needs no visible window. The right is tested at the double
    // click, as the icon is on offer even without it.
    w->output().imgDEForm_DblClick();
    EXPECT_EQ(ui->messages.back().text, "You are not authorized to Print/Email the Custom Form.");
    EXPECT_TRUE(opened.empty());

    // With it the form prints this entry's values on its category's form; the window is not
    // handed over.
    rights("1111111111111111");
    w->chkNoPreview->setChecked(true);
    // Queued before the double click because the print window opens modally inside it and needs an
    // answer to close.
    ui->modalHandlers.push_back([](QDialog*) { return 0; });
    w->show();  // the picture has its size
    doubleClick(w->imgDEForm);
    // Fatal on purpose, since the lines below index the first element.
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0].window, "frmDEForm");
    EXPECT_TRUE(opened[0].direct);
    EXPECT_EQ(opened[0].source, nullptr);
    // A QVariant holding another type would give a default CustomFormEntry here, and the checks
    // that follow would then fail.
    const auto entry = opened[0].value.value<CustomFormEntry>();
    EXPECT_EQ(entry.logTypeId, transport);
    EXPECT_EQ(entry.lastName, "Smith");
    EXPECT_EQ(entry.firstName, "John");
    EXPECT_EQ(entry.logId, QString::number(id));
    EXPECT_EQ(entry.category, "Transport");
    EXPECT_EQ(entry.note, w->txtLogEntry->note());
    EXPECT_TRUE(entry.note.contains("Company Blue Cars")) << entry.note.toStdString();
    EXPECT_EQ(w->output().DEFormLogTypeID, transport);
    // The flag was true while the window opened and must be off again afterwards, or the next
    // print request would skip its preview too. The check box keeps the user's choice.
    EXPECT_FALSE(App().Print.PrintDirectFlag);
    EXPECT_TRUE(w->chkNoPreview->isChecked());

    // With Email the form's message goes to the mail dialog, to nobody in particular.
    setUpMailAccount();
    std::vector<MailMessage> composed;
    // Takes the place of the mail dialog and keeps each message for the checks below.
    SetMailComposer([&](const MailMessage& m, QWidget*) {
        composed.push_back(m);
        return true;
    });
    w->chkEmail->setChecked(true);
    w->output().imgDEForm_DblClick();
    // Still one: with Email ticked the same double click composes a message and opens no print
    // window.
    EXPECT_EQ(opened.size(), 1u);
    ASSERT_EQ(composed.size(), 1u);
    EXPECT_EQ(composed[0].to, "");
    EXPECT_EQ(composed[0].subject, "Your Request - Hotel Rose & Crown");
    // Form "100000" gives the name line, then its only field and the empty line; closing 2 adds
    // nothing after that.
    EXPECT_EQ(composed[0].body, "Smith, John" + CRLFLogbookForms + "Company Blue Cars" + CRLFLogbookForms + CRLFLogbookForms);
    EXPECT_FALSE(App().Print.PrintDirectFlag);

    // With PrintLogID an unsaved entry prints on the form but is not mailed.
    setOption(opt::PrintLogID, true);
    frmLogbook fresh(nullptr, LogbookOpenRequest{});
    // A new entry has no category yet, so the label is filled in to lead the icon to the transport
    // form.
    fresh.lblLogTypeID->setText(QString::number(transport));
    ui->modalHandlers.push_back([](QDialog*) { return 0; });
    fresh.output().imgDEForm_DblClick();
    // Printing goes ahead without a Logbook ID; only the mailed form insists on a saved entry.
    EXPECT_EQ(opened.size(), 2u);
    fresh.chkEmail->setChecked(true);
    fresh.output().imgDEForm_DblClick();
    EXPECT_EQ(ui->messages.back().text, "You must <Save> this Logbook Entry before\rthe Logbook ID can be emailed.");
    EXPECT_EQ(composed.size(), 1u);
}

// ---- The correspondence letter ----------------------------------------------------------------

TEST_F(LogbookFormsTest, CorrespondenceIconPrintsTheStoredValuesByTemplateAndRight) {
    const qint32 id = stored(transportNote());
    Launcher::remove(win::frmPrintLH);
    {
        auto w = open(id);
        EXPECT_FALSE(shownLogbookForms(w->imgCorrespondence)) << "not offered without its print window";
    }
    standIn("frmPrintLH");
    // The report draws nothing, because the test looks only at the value handed to it.
    ASSERT_TRUE(RegisterReport(rpt::lh::PrintLogbookCorrespondence, [](PrintWindowBase&, const EntryPrint&) {}));
    auto w = open(id);
    ASSERT_TRUE(shownLogbookForms(w->imgCorrespondence));
    EXPECT_EQ(w->imgCorrespondence->toolTip(), "DoubleClick to Print Logbook Correspondence Form");

    // No template: said before any right is tested.
    rights("1111111111110111");
    // Right 13 is off here, yet the message about the missing template comes first. Once the
    // template exists, the same call in the same window gets as far as the right.
    w->output().imgCorrespondence_DblClick();
    EXPECT_EQ(ui->messages.back().text, "There is no Correspondence definition for this Logbook Entry Type.");
    test::AppSeed(conn).other("B", "Transport");
    w->output().imgCorrespondence_DblClick();
    EXPECT_EQ(ui->messages.back().text, "You are not authorized to print Logbook (Correspondence) Details.");
    EXPECT_TRUE(opened.empty());

    // A row edited and not saved: the letter gets the value stored with the entry, and the
    // window keeps what was typed; Email does not turn the letter into a message. The letter
    // reads the value handed over, never the window.
    rights("1111111111111111");
    // Opening the panel fills the rows from the stored note, so the first text box is the
    // "Company" row that is then changed.
    w->panel().imgShowForm_Click();
    w->txtTextBox[0]->setNote("Red Cabs");
    w->chkEmail->setChecked(true);
    w->txtFirstName->setText("Jack");
    // Compared again at the end, to prove that printing over an unsaved row raises no question or
    // warning.
    const size_t before = ui->messages.size();
    ui->modalHandlers.push_back([](QDialog*) { return 0; });
    w->show();  // the picture has its size
    doubleClick(w->imgCorrespondence);
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0].report, rpt::lh::PrintLogbookCorrespondence.text());
    EXPECT_EQ(opened[0].caption, "Logbook Correspondence");
    EXPECT_EQ(opened[0].source, nullptr);
    // Reads back the value handed over with the report request, which is what the letter prints
    // from.
    const EntryPrint letter = RequestedValue(rpt::lh::PrintLogbookCorrespondence);
    EXPECT_EQ(letter.logId, id);
    EXPECT_EQ(letter.category, "Transport");
    EXPECT_EQ(letter.firstName, "Jack") << "the entry's boxes as the window shows them";
    EXPECT_EQ(letter.departure, w->txtSelect[2]->text());
    // Unused rows are skipped, leaving the captions and values of the rows the category really
    // has, in matching order.
    QStringList captions, values;
    for (const EntryFieldPrint& f : letter.fields)
        if (f.shown) captions << f.caption, values << f.value;
    EXPECT_EQ(captions, (QStringList{"Company", "Pick-up Time", "Credit Card Number"}));
    // "Blue Cars" is the stored value despite the typed "Red Cabs". "Pick-up Time" is empty
    // because the note has no such line, and the card is in full as this test does not switch
    // protection on.
    EXPECT_EQ(values, (QStringList{"Blue Cars", "", kVisa}));
    EXPECT_EQ(w->txtTextBox[0]->note(), "Red Cabs");
    // The edit must still count as unsaved after printing, so that it is not lost without notice.
    EXPECT_TRUE(w->state().DEDataChanged);
    EXPECT_EQ(ui->messages.size(), before);

    // With the panel never opened the rows are laid out for the letter all the same, and the
    // window's panel is left alone.
    auto other = open(id);
    ui->modalHandlers.push_back([](QDialog*) { return 0; });
    other->output().imgCorrespondence_DblClick();
    ASSERT_EQ(opened.size(), 2u);
    EXPECT_EQ(opened[1].source, nullptr);
    const EntryPrint second = RequestedValue(rpt::lh::PrintLogbookCorrespondence);
    EXPECT_EQ(second.fields[0].value, "Blue Cars");
    EXPECT_EQ(second.fields[1].caption, "Pick-up Time");
    // An empty box shows that the rows were worked out apart from this window's own panel.
    EXPECT_TRUE(other->txtTextBox[0]->note().isEmpty());
}
