// The card screening of a window before it saves: which boxes are screened, the question,
// Yes and No with what they leave in the boxes, the rows of kept numbers and the audit lines.
#include "SecurityFixture.h"
#include "app/AppState.h"
#include "app/OptionState.h"
#include "app/UserState.h"
#include "security/CardScreening.h"
#include "security/CardScreeningUi.h"
#include "security/frmCCQuery.h"
#include "security/modCommonCards.h"
#include "support/TestCards.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QFile>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextEdit>
#include <QVBoxLayout>

using namespace brv;
using namespace brv::test;

namespace {

using brv::test::kVisa;
using brv::test::kMasterCard;

// A window with free text, as a save would hand it over.
struct TestWindow {
    QWidget window;
    QLineEdit* add(const QString& name, const QString& text, int maxLength = 32767) {
        auto* box = new QLineEdit(text, &window);
        box->setObjectName(name);
        box->setMaxLength(maxLength);
        return box;
    }
};

struct Question {
    QString box, form, text;
};

class CardScreeningTest : public SecurityFixture {
protected:
    std::vector<Question> asked;

    void SetUp() override {
        SecurityFixture::SetUp();
        protectCards(true);
        App().User.CurrentConciergeID = 7;
        App().User.CurrentConcierge = "Ann Lee";
    }
    // The next question is answered (vb::vbYes or vb::vbNo) after its texts were noted.
    void answer(int answer) {
        ui->modalHandlers.push_back([this, answer](QDialog* d) {
            auto* q = qobject_cast<frmCCQuery*>(d);
            EXPECT_NE(q, nullptr);
            if (!q) return 0;
            asked.push_back({q->lblCaption[3]->text(), q->lblCaption[5]->text(), q->rtfText->toPlainText()});
            q->cmdResponse_Click(answer == vb::vbYes ? 0 : 1);
            return q->result();
        });
    }
    int suspiciousRows() { return scalar("SELECT COUNT(*) FROM Suspicious").toInt(); }
    static QString prevented(const QString& form, const QString& record) {
        return "User: Ann Lee Prevented a possible credit card number from being stored in the form '" + form +
               "' for '" + record + "'" + when();
    }
    static QString allowed(const QString& form, const QString& record) {
        return "User: Ann Lee Allowed a possible credit card number to be stored in the form '" + form + "' for '" +
               record + "'" + when();
    }
};

} // namespace

TEST_F(CardScreeningTest, WithProtectionOffNothingIsScreened) {
    protectCards(false);
    TestWindow w;
    w.add("txtNotes", kVisa);
    EXPECT_TRUE(CheckFormCCFields(&w.window, "Contacts", "Acme", {"none"}));
    EXPECT_TRUE(ui->modalsShown.empty());
    EXPECT_TRUE(events().isEmpty());
}

TEST_F(CardScreeningTest, WhichBoxesAreScreened) {
    TestWindow w;
    w.add("txtLogEntry", kVisa);                           // never, by its name
    w.add("txtTextbox", kVisa);                            // exempt (any letter case)
    w.add("txtShort", "411111111111");                     // too short to hold a card
    w.add("txtNoCard", "Room 1234567890123 booked twice"); // digits, but no card
    w.add("txtLimited", " 4111 1111 1111 1111 ", 30);      // a limited box, longer than 16
    w.add("txtHidden", "Card " + kMasterCard)->hide();         // hidden boxes too
    auto* combo = new QComboBox(&w.window);                // not a text box
    combo->setEditable(true);
    combo->setEditText(kVisa);
    auto* plain = new QPlainTextEdit(&w.window);
    plain->setObjectName("txtPlain");
    plain->setPlainText(QString(40000, 'a') + " " + kVisa); // no length limit to the scan
    answer(vb::vbNo);
    answer(vb::vbNo);
    answer(vb::vbNo);
    EXPECT_TRUE(CheckFormCCFields(&w.window, "Logbook Front Page", "Jo Bloggs", {"TXTTEXTBOX", "txtDragDrop"}));
    ASSERT_EQ(asked.size(), 3u);
    EXPECT_EQ(asked[0].box, "LIMITED");
    EXPECT_EQ(asked[0].form, "LOGBOOK FRONT PAGE");
    EXPECT_EQ(asked[0].text, "4111 1111 1111 1111") << "the question shows the trimmed text";
    EXPECT_EQ(asked[1].box, "HIDDEN");
    EXPECT_EQ(asked[2].box, "PLAIN");
    EXPECT_EQ(suspiciousRows(), 3);
}

TEST_F(CardScreeningTest, YesRemovesEveryNumberOfTheBox) {
    TestWindow w;
    auto* line = w.add("txtDescription", "Pay " + kVisa + " or 5555-5555-5555-4444 ");
    auto* rich = new QTextEdit(&w.window);
    rich->setObjectName("rtfNotes");
    rich->setHtml("<p><b>Guest card</b> 4012 8888 8888 1881 <i>expires</i> soon</p><p>second " + kVisa + "</p>");
    answer(vb::vbYes);
    answer(vb::vbYes);
    EXPECT_TRUE(CheckFormCCFields(&w.window, "Contacts", "Acme Limo", {"none"}));
    EXPECT_EQ(line->text(), "Pay DELETED CC# or DELETED CC# ");
    EXPECT_EQ(rich->toPlainText(), "Guest card DELETED CC# expires soon\nsecond DELETED CC#");
    // The rich text keeps its formatting around the marker.
    QTextCursor bold(rich->document());
    bold.setPosition(3);
    EXPECT_TRUE(bold.charFormat().font().bold());
    QTextCursor italic(rich->document());
    italic.setPosition(int(rich->toPlainText().indexOf("expires")) + 2);
    EXPECT_TRUE(italic.charFormat().font().italic());
    EXPECT_EQ(rich->document()->blockCount(), 2);
    EXPECT_EQ(suspiciousRows(), 0);
    EXPECT_EQ(events(), (QStringList{prevented("Contacts", "Acme Limo"), prevented("Contacts", "Acme Limo")}));
}

// The window is deleted while its question stands (its owner went meanwhile): the screening
// stops as one that could not run, and reads nothing more of the window.
TEST_F(CardScreeningTest, AWindowDeletedWhileItsQuestionStandsStopsTheScreening) {
    QPointer<QWidget> window = new QWidget;
    for (const char* name : {"txtFirst", "txtSecond"}) {
        auto* box = new QLineEdit("Pay " + kVisa, window);
        box->setObjectName(name);
    }
    ui->modalHandlers.push_back([&](QDialog* d) {
        d->setParent(nullptr, d->windowFlags()); // the question stands apart, as at a log-off
        window->deleteLater();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return int(vb::vbYes);
    });
    EXPECT_FALSE(ScreenFormCCFields(window, "Contacts", "Acme Limo", {}));
    EXPECT_FALSE(window);
    EXPECT_EQ(suspiciousRows(), 0);
}

// A question nobody answered (the idle log-off ended it, or nobody was there to ask) is no No:
// the screening stops as one that could not run, keeping nothing in anybody's name.
TEST_F(CardScreeningTest, AQuestionNobodyAnsweredKeepsNothingInAnybodysName) {
    TestWindow w;
    auto* box = w.add("txtDescription", "Pay " + kVisa);
    ui->modalHandlers.push_back([](QDialog*) { return int(QDialog::Rejected); });
    EXPECT_FALSE(ScreenFormCCFields(&w.window, "Contacts", "Acme Limo", {}));
    EXPECT_EQ(box->text(), "Pay " + kVisa) << "nothing was answered to take it out";
    EXPECT_EQ(suspiciousRows(), 0);
    EXPECT_EQ(events(), QStringList{});
}

TEST_F(CardScreeningTest, NoKeepsTheTextAndRecordsItMasked) {
    TestWindow w;
    const QString text = "  Visa " + kVisa + " and MC 5555 5555 5555 4444, Tracking Number 1Z99  ";
    auto* box = w.add("txtDescription", text);
    answer(vb::vbNo);
    EXPECT_TRUE(CheckFormCCFields(&w.window, "L&F Found", "Blue umbrella", {"none"}));
    EXPECT_EQ(box->text(), text);
    const auto row = conn->selectOne("SELECT * FROM Suspicious");
    ASSERT_TRUE(row);
    EXPECT_EQ(row->text("Workstation"), "DESK-1");
    EXPECT_EQ(row->text("Concierge"), "Ann Lee");
    EXPECT_EQ(row->text("DateTimeSA"), "2026/12/13 09:30");
    EXPECT_EQ(row->text("BVMName"), "Blue umbrella");
    EXPECT_EQ(row->text("BVModule"), "L&F Found");
    EXPECT_EQ(row->text("FieldSA"), "Description");
    EXPECT_EQ(row->text("DataSA"), "Visa xxxxxxxxxxxx1111 and MC xxxxxxxxxxxx4444, Tracking Number 1Z99")
        << "every number masked, a tracking number after it or not";
    EXPECT_EQ(events(), QStringList{allowed("L&F Found", "Blue umbrella")});
}

TEST_F(CardScreeningTest, ANumberTypedIntoANameBoxIsKeptNowhereInClear) {
    // The record text is made from the name boxes, so the number reaches the row's name and
    // the audit line as well as the screened box, whatever the answer.
    for (const int reply : {vb::vbYes, vb::vbNo}) {
        SCOPED_TRACE(reply == vb::vbYes ? "Yes" : "No");
        execute("DELETE FROM Suspicious");
        QFile::remove(App().DatabaseFolder + "TheBVS.mdb");
        TestWindow w;
        w.add("txtFirstName", "Jo");
        w.add("txtLastName", "4111 1111 1111 1111");
        answer(reply);
        EXPECT_TRUE(CheckFormCCFields(&w.window, "Logbook Front Page", "Jo 4111 1111 1111 1111", {"none"}));
        const QString form = "Logbook Front Page", record = "Jo xxxxxxxxxxxx1111";
        EXPECT_EQ(events(), QStringList{reply == vb::vbYes ? prevented(form, record) : allowed(form, record)});
        QStringList stored;
        for (const auto& r : conn->select("SELECT * FROM Suspicious")) {
            EXPECT_EQ(r.text("BVMName"), record);
            for (const char* column : {"BVMName", "BVModule", "FieldSA", "DataSA"}) stored << r.text(column);
        }
        EXPECT_EQ(stored.size(), reply == vb::vbYes ? 0 : 4);
        for (const QString& value : stored + events())
            EXPECT_FALSE(FindCardNumber(value, true).found()) << value.toStdString();
    }
}

TEST_F(CardScreeningTest, TwoBoxesGiveTwoQuestionsLinesAndRows) {
    TestWindow w;
    w.add("txtFirst", kVisa);
    w.add("txtSecond", "MC " + kMasterCard);
    w.add("txtThird", "Amex 378282246310005");
    answer(vb::vbNo);
    answer(vb::vbYes);
    answer(vb::vbNo);
    EXPECT_TRUE(CheckFormCCFields(&w.window, "Groups", "Smith Wedding", {"none"}));
    EXPECT_EQ(asked.size(), 3u);
    EXPECT_EQ(events(), (QStringList{allowed("Groups", "Smith Wedding"), prevented("Groups", "Smith Wedding"),
                                     allowed("Groups", "Smith Wedding")}));
    QStringList fields;
    for (const auto& r : conn->select("SELECT FieldSA FROM Suspicious ORDER BY SuspiciousID"))
        fields << r.text("FieldSA");
    EXPECT_EQ(fields, (QStringList{"First", "Third"}));
}

TEST_F(CardScreeningTest, LongValuesAreCutToTheirColumns) {
    TestWindow w;
    App().WorkstationName = QString(30, 'W');
    // A text longer than the column whose number stands across the cut.
    w.add("txtAVeryLongFieldNameIndeedHere", QString(3990, 'a') + " " + kVisa);
    answer(vb::vbNo);
    EXPECT_TRUE(CheckFormCCFields(&w.window, QString(40, 'F'), QString(150, 'R'), {"none"}));
    const auto row = conn->selectOne("SELECT * FROM Suspicious");
    ASSERT_TRUE(row);
    EXPECT_EQ(row->text("Workstation").size(), 25);
    EXPECT_EQ(row->text("BVMName").size(), 100);
    EXPECT_EQ(row->text("BVModule").size(), 25);
    EXPECT_EQ(row->text("FieldSA"), "AVeryLongFieldNameIndeedH");
    const QString data = row->text("DataSA");
    EXPECT_EQ(data.size(), 4000);
    EXPECT_FALSE(data.contains("411111111")) << data.right(20).toStdString();
}

TEST_F(CardScreeningTest, AFailedRowIsReportedAndTheScreeningGoesOn) {
    execute("DROP TABLE Suspicious");
    TestWindow w;
    w.add("txtFirst", kVisa);
    w.add("txtSecond", kMasterCard);
    answer(vb::vbNo);
    answer(vb::vbNo);
    EXPECT_TRUE(CheckFormCCFields(&w.window, "Events", "Gala", {"none"}));
    ASSERT_EQ(ui->messages.size(), 2u);
    EXPECT_TRUE(ui->messages[0].text.endsWith("Procedure: InsertSuspcious of Module modDatabase"))
        << ui->messages[0].text.toStdString();
    EXPECT_EQ(events().size(), 2);
}

TEST_F(CardScreeningTest, AnUnexpectedErrorStopsTheSave) {
    TestWindow w;
    auto* box = w.add("txtFirst", kVisa);
    w.add("txtSecond", kMasterCard);
    ui->modalHandlers.push_back([](QDialog*) -> int { throw std::runtime_error("the window broke"); });
    EXPECT_FALSE(CheckFormCCFields(&w.window, "Events", "Gala", {"none"}));
    ASSERT_EQ(ui->messages.size(), 1u);
    EXPECT_EQ(ui->messages[0].text, "Error 5 (the window broke)\nProcedure: CheckFormCCFields of Module modCommon");
    EXPECT_EQ(box->text(), kVisa);
    EXPECT_TRUE(events().isEmpty());
}

TEST_F(CardScreeningTest, OnlyTheTwoAnswersEndTheQuestion) {
    frmCCQuery q;
    q.setQuestion("Notes", "Guest Profile", "a text");
    EXPECT_EQ(q.windowTitle(), "Credit Card Detected");
    EXPECT_EQ(q.lblCaption[3]->text(), "NOTES");
    EXPECT_EQ(q.lblCaption[5]->text(), "GUEST PROFILE");
    EXPECT_FALSE(q.windowFlags() & Qt::WindowCloseButtonHint);
    q.show();
    for (int attempt = 0; attempt < 2; ++attempt) {
        EXPECT_FALSE(q.close()) << "the close box is refused, every time";
        QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        QCoreApplication::sendEvent(&q, &esc);
        EXPECT_TRUE(q.isVisible());
    }
    q.cmdResponse[1]->click();
    EXPECT_EQ(q.result(), vb::vbNo);
    EXPECT_FALSE(q.isVisible());
    // The question as later save handlers ask it on their own.
    ui->modalHandlers.push_back([](QDialog* d) {
        qobject_cast<frmCCQuery*>(d)->cmdResponse[0]->click();
        return d->result();
    });
    EXPECT_EQ(AskCCQuery("Message", "Contact Msg", "text"), vb::vbYes);
    ui->modalHandlers.push_back([](QDialog*) { return int(QDialog::Rejected); });
    EXPECT_EQ(AskCCQuery("Message", "Contact Msg", "text"), 0) << "ended without an answer (the log-off ended it): no No";
}
