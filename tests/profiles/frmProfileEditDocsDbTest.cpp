// The profile editor's links page, picture, indicator mail, print and reminder, driven
// headless with stand-ins for the other areas' windows; and the data they read.
#include "ProfileFixture.h"
#include "app/AppState.h"
#include "app/OptionState.h"
#include "app/PrintRequest.h"
#include "contacts/ContactDocs.h"
#include "platform/FlexGrid.h"
#include "platform/Launcher.h"
#include "printing/PrintWindowUi.h"
#include "platform/MailService.h"
#include "profiles/ProfileDocs.h"
#include "profiles/ProfileSeed.h"
#include "profiles/frmProfileEdit.h"
#include "requests/ProfilePrints.h"
#include "requests/frmContactDoc.h"
#include "requests/frmEvtMessager.h"
#include "requests/frmPrintObj.h"
#include "requests/frmSelectPhoto.h"
#include "security/modCommonCards.h"

#include <QComboBox>
#include <QDir>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

using namespace brv;

namespace {

// A stand-in window that records the request it was opened with.
WindowFactory standIn(const QString& name, QVariant* request) {
    return [name, request](const WindowRequest& r) -> QWidget* {
        // The request is copied into the caller's variable when the window is made. That variable
        // must outlive each opening of the window; a null pointer is passed where the request does
        // not matter.
        if (request) *request = r.value;
        auto* d = new QDialog(r.owner);
        d->setObjectName(name);
        return d;
    };
}

} // namespace

// Supplies what these tests share: an editor for a given profile, real picture files, a readable
// list of stored links and a scripted photo picker. Windows of other areas are replaced through
// the Launcher, and mail is caught by a composer set in the test, so the editor's requests can be
// inspected without the real windows. A window opened modally needs a handler queued beforehand.
// Since composers capture local variables by reference, a test that sets one removes it at its
// end.
class ProfileEditDocsTest : public test::ProfileFixture {
protected:
    std::unique_ptr<frmProfileEdit> open(qint32 id, bool fromLogbook = false) {
        ProfileEditRequest r;
        r.profileId = id;
        r.fromLogbook = fromLogbook;
        return std::make_unique<frmProfileEdit>(r);
    }
    // A picture file in the photo folder; its stored path.
    QString picture(const QString& name) {
        // QImage::save does not create folders, so the photo folder is made first. The file is a
        // real, if tiny, PNG, because the editor loads it and the tests check that the picture is
        // not null.
        QDir().mkpath(PhotoFolder(App().DatabaseFolder));
        const QString path = GuestPicturePath(App().DatabaseFolder, name);
        QImage image(8, 8, QImage::Format_RGB32);
        image.fill(Qt::red);
        EXPECT_TRUE(image.save(path, "PNG"));
        return path;
    }
    // One text per link, such as "Guest Picture=" followed by the path, ordered by DocumentID. The
    // two file name columns are joined, so a path divided between them still compares as one.
    QStringList links(qint32 id) {
        QStringList all;
        for (const auto& row : conn->select("SELECT Description, FileName, FileName2 FROM ContactDocs WHERE SourceType = 'P' "
                                      "AND ContactID = ? ORDER BY DocumentID",
                                      {id}))
            all << row.text("Description") + "=" + row.text("FileName") + row.text("FileName2");
        return all;
    }
    // Queues the photo picker's answer: a file name, "" for "No Photograph Found", or none.
    void pickPhoto(std::optional<QString> answer, std::shared_ptr<PhotoPickRequest>* seen = nullptr) {
        Launcher::add(win::frmSelectPhoto, [answer, seen](const WindowRequest& r) -> QWidget* {
            // The request is shared by pointer, so the answer written here is what the editor
            // reads once the picker has closed. An answer of nullopt leaves the request without a
            // chosen file.
            auto request = r.value.value<std::shared_ptr<PhotoPickRequest>>();
            if (request) request->chosenFile = answer;
            if (seen) *seen = request;
            auto* d = new QDialog(r.owner);
            d->setObjectName("frmSelectPhoto");
            return d;
        });
        // One handler is queued for each call, so each call must be followed by one opening of the
        // picker. A handler left over would answer the next modal window instead.
        ui->modalHandlers.push_back([](QDialog*) { return 1; });
    }
};

TEST_F(ProfileEditDocsTest, IndicatorMailBodyAndAddress) {
    using Rows = std::vector<IndicatorLine>;
    // Allergy comes back after Newspaper on purpose. The mail for all types compares each row with
    // the one before it and so repeats the heading, while the mail for one type gathers its rows
    // under a single heading.
    const Rows rows{{"Allergy", " nuts "}, {"Allergy", "shellfish"}, {"Newspaper", "daily"}, {"Allergy", "eggs"}};
    struct Case {
        const char* what;
        std::optional<QString> type;
        QString body;
    } cases[] = {
        {"all: a heading each time the type changes, values trimmed", std::nullopt,
         "\n\nAllergy:\n   nuts\n   shellfish\nNewspaper:\n   daily\nAllergy:\n   eggs"},
        {"one type: its values as they stand", QString("Allergy"), "\n\nAllergy:\n    nuts \n   shellfish\n   eggs"},
        {"a type the profile lacks: the heading alone", QString("Pillow"), "\n\nPillow:"},
    };
    for (const Case& c : cases) EXPECT_EQ(IndicatorEmailBody(rows, c.type), c.body) << c.what;
    // Without rows and without a type there is no heading to write, and a single line break
    // remains.
    EXPECT_EQ(IndicatorEmailBody({}, std::nullopt), "\n");
    EXPECT_EQ(IndicatorEmailSubject("Ann", "O'Hara"), "The Brevane:  Profile Notes - Ann O'Hara");

    test::ProfileSeed(conn).indicatorType("Chef's Note", {{"EmailAddress", "chef@example.org"}, {"PublicPrivate", 0}, {"SequenceNo", 1}});
    // A type whose address is NULL gives an empty address, and so does the "*All Indicators"
    // entry, which is not a stored type.
    test::ProfileSeed(conn).indicatorType("Pillow", {{"EmailAddress", QVariant()}, {"PublicPrivate", 0}, {"SequenceNo", 2}});
    EXPECT_EQ(GetEmailAddressPT("Chef's Note"), "chef@example.org");
    EXPECT_EQ(GetEmailAddressPT("Pillow"), "");
    EXPECT_EQ(GetEmailAddressPT("*All Indicators"), "");
}

TEST_F(ProfileEditDocsTest, LinksListOpenSafelyAndTheWindowGetsTheProfileAsOwner) {
    const qint32 id = addProfile("Ann", "Able");
    const qint32 other = addProfile("Bob", "Baker");
    const QString photo = picture("ann.png");
    // Five links are set up: a picture that exists, one whose file is missing, a web address, a
    // program, and a link of another profile that must not show up here.
    ASSERT_GT(InsertCDocument({"P", id}, "Guest Picture", photo), 0);
    ASSERT_GT(InsertCDocument({"P", id}, "Guest Picture", App().DatabaseFolder + "FoundImages/gone.png"), 0);
    ASSERT_GT(InsertCDocument({"P", id}, "Menu", "https://example.org/menu"), 0);
    ASSERT_GT(InsertCDocument({"P", id}, "Tool", "/bin/sh"), 0);
    ASSERT_GT(InsertCDocument({"P", other}, "Other guest", "https://example.org/x"), 0);

    // Opened from the logbook window the owner is still this profile.
    auto f = open(id, true);
    EXPECT_EQ(f->GuestPicturePath, photo);
    EXPECT_FALSE(f->imgGuestPic->pixmap().isNull());
    // The heading and three links. The existing picture is shown as the guest's image and left out
    // of the list, and the other guest's link is not read.
    ASSERT_EQ(f->grdDocument->rows(), 4);  // the missing picture is an ordinary row
    EXPECT_EQ(f->grdDocument->textMatrix(1, 0), "Guest Picture");
    EXPECT_EQ(f->grdDocument->textMatrix(2, 0), "Menu");
    EXPECT_EQ(f->grdDocument->textMatrix(3, 0), "Tool");

    // A web link opens; a program is refused; a list without links opens nothing.
    f->grdDocument->setRow(2);
    f->grdDocument_DblClick();
    ASSERT_EQ(ui->opened.size(), 1u);
    EXPECT_EQ(ui->opened[0], "https://example.org/menu");
    f->grdDocument->setRow(3);
    // Refusing the program adds one message and leaves the count of opened links at one.
    f->grdDocument_DblClick();
    EXPECT_EQ(ui->opened.size(), 1u);
    EXPECT_EQ(ui->messages.size(), 1u) << ui->texts().join("|").toStdString();
    auto none = open(other);
    // The other guest does have a link, so the grid is cut down to its heading to get the empty
    // case.
    none->grdDocument->setRows(1);
    none->grdDocument_DblClick();
    EXPECT_EQ(ui->opened.size(), 1u);

    // Maintain Link hands the document window the profile and its name; the grid is refilled.
    QVariant request;
    Launcher::add(win::frmContactDoc, standIn("frmContactDoc", &request));
    // The new link is stored while the document window is open, so it can reach the grid only if
    // the editor reads the links again after the window closes.
    ui->modalHandlers.push_back([id](QDialog*) {
        InsertCDocument({"P", id}, "Photograph", "https://example.org/ann.jpg");
        return 1;
    });
    f->cmdDocLink_Click();
    const auto docs = request.value<ContactDocRequest>();
    EXPECT_EQ((DocOwner{docs.ownerKind, docs.ownerId}), (DocOwner{"P", id}));
    EXPECT_EQ(docs.ownerName, "Ann Able");
    EXPECT_EQ(f->grdDocument->rows(), 5);
    // The link added last appears between Menu and Tool, so the list goes by description and not
    // by the order of entry.
    EXPECT_EQ(f->grdDocument->textMatrix(3, 0), "Photograph");
}

// Runs the picker's three kinds of answer in turn and checks after each that the profile has at
// most one picture link.
TEST_F(ProfileEditDocsTest, UpdatePictureKeepsOneLinkInStep) {
    const qint32 id = addProfile("Ann", "Able");
    const QString first = picture("one.png"), second = picture("two.png");
    auto f = open(id);

    std::shared_ptr<PhotoPickRequest> seen;
    pickPhoto(QString("one.png"), &seen);
    f->cmdUpdatePic_Click();
    ASSERT_TRUE(seen);
    EXPECT_EQ(seen->owner, "PROFILE");
    EXPECT_EQ(seen->itemId, id);
    EXPECT_EQ(links(id), QStringList{"Guest Picture=" + first});
    // Remembered to tell an updated link from a replaced one: the next picture must keep this id,
    // while a link made after a removal must get a higher one.
    const qint32 linkId = f->GuestPictureLinkId;
    EXPECT_GT(linkId, 0);
    EXPECT_FALSE(f->imgGuestPic->pixmap().isNull());

    pickPhoto(QString("two.png"));  // another picture: the same link
    f->cmdUpdatePic_Click();
    EXPECT_EQ(links(id), QStringList{"Guest Picture=" + second});
    EXPECT_EQ(f->GuestPictureLinkId, linkId);

    pickPhoto(std::nullopt);  // closed otherwise: nothing changes
    f->cmdUpdatePic_Click();
    EXPECT_EQ(links(id), QStringList{"Guest Picture=" + second});

    pickPhoto(QString());  // "No Photograph Found"
    f->cmdUpdatePic_Click();
    EXPECT_TRUE(links(id).isEmpty());
    EXPECT_EQ(f->GuestPictureLinkId, 0);
    EXPECT_TRUE(f->imgGuestPic->pixmap().isNull());

    pickPhoto(QString("one.png"));  // and again: a new link
    f->cmdUpdatePic_Click();
    EXPECT_EQ(links(id), QStringList{"Guest Picture=" + first});
    EXPECT_GT(f->GuestPictureLinkId, linkId);

    // A picture needs a stored profile.
    auto fresh = open(0);
    fresh->cmdUpdatePic_Click();
    EXPECT_EQ(ui->last().text, "Please save the Basic Profile Information before adding a Picture, thank you.");
    // The one link counted is the first profile's, so the refused click stored nothing.
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM ContactDocs").toInt(), 1);
}

TEST_F(ProfileEditDocsTest, CreateEmailComposesFromTheIndicatorListAndNeedsTheRight) {
    addType("Allergy", 1);
    addType("Newspaper", 2);
    execute("UPDATE ProfileTS SET EmailAddress = 'kitchen@example.org' WHERE PreferenceType = 'Allergy'");
    const qint32 id = addProfile("Ann", "Able");
    addValue(id, "Allergy", "nuts", 1);
    addValue(id, "Newspaper", "daily", 2);
    std::vector<MailMessage> composed;
    // Takes the place of the mail dialog and keeps a copy of each message. Returning false is the
    // answer for a cancelled mail, which the editor must accept without a message box.
    SetMailComposer([&](const MailMessage& m, QWidget*) {
        composed.push_back(m);
        return false;  // the user cancels
    });
    auto f = open(id);
    ASSERT_EQ(f->cboProfileType[1]->itemText(0), "*All Indicators");

    // Entry 0 stands for all types: the mail has no recipient and a heading for each type. With a
    // single type chosen, the recipient is the address stored with that type.
    f->cboProfileType[1]->setCurrentIndex(0);
    f->cmdCreateEmail_Click();
    f->cboProfileType[1]->setCurrentIndex(f->cboProfileType[1]->findText("Allergy"));
    f->cmdCreateEmail_Click();
    ASSERT_EQ(composed.size(), 2u);
    EXPECT_EQ(composed[0].to, "");
    EXPECT_EQ(composed[0].subject, "The Brevane:  Profile Notes - Ann Able");
    EXPECT_EQ(composed[0].body, "\n\nAllergy:\n   nuts\nNewspaper:\n   daily");
    EXPECT_EQ(composed[1].to, "kitchen@example.org");
    EXPECT_EQ(composed[1].body, "\n\nAllergy:\n   nuts");
    EXPECT_TRUE(ui->messages.empty());

    // The user changes while the editor is open and the same editor then refuses, so right 5 is
    // checked at the click and not just when the editor is built.
    plainUser(rightsWithout({5}));
    f->cmdCreateEmail_Click();
    EXPECT_EQ(composed.size(), 2u);
    EXPECT_EQ(ui->last().text, "You are not authorized to Send Indicator Email.");
    // The composer holds a reference to the local list above and must not outlive it.
    SetMailComposer({});
}

TEST_F(ProfileEditDocsTest, UnderCardProtectionTheIndicatorMailCarriesNoCardNumber) {
    addType("Billing", 1);
    addType("Newspaper", 2);
    const qint32 id = addProfile("Ann", "Able");
    // Stored before protection was on, or by an importer: the editor never takes such a value.
    addValue(id, "Billing", "Visa 4111 1111 1111 1111 exp 12/27", 1);
    // One number is written in groups and the other without blanks, so both forms have to be
    // recognised inside free text.
    addValue(id, "Billing", "MC 5555555555554444", 2);
    addValue(id, "Newspaper", "daily", 3);
    std::vector<MailMessage> composed;
    SetMailComposer([&](const MailMessage& m, QWidget*) {
        composed.push_back(m);
        return false;
    });
    // Each setting gets a new editor and sends two mails, all types first and then Billing.
    // Messages 0 and 1 are therefore the protected ones, 2 and 3 those without protection.
    for (const bool protection : {true, false}) {
        protectCards(protection);
        auto f = open(id);
        f->cboProfileType[1]->setCurrentIndex(0);
        f->cmdCreateEmail_Click();
        f->cboProfileType[1]->setCurrentIndex(f->cboProfileType[1]->findText("Billing"));
        f->cmdCreateEmail_Click();
    }
    ASSERT_EQ(composed.size(), 4u);
    // Just the digits of the card are replaced: "4111 1111 1111 1111" becomes "xxxxxxxxxxxx1111"
    // without its blanks, and the words and the expiry around it stay.
    EXPECT_EQ(composed[0].body, "\n\nBilling:\n   Visa xxxxxxxxxxxx1111 exp 12/27\n   MC xxxxxxxxxxxx4444\nNewspaper:\n   daily");
    EXPECT_EQ(composed[1].body, "\n\nBilling:\n   Visa xxxxxxxxxxxx1111 exp 12/27\n   MC xxxxxxxxxxxx4444");
    // A second check that does not depend on the exact wording: the card search itself must find
    // nothing in the body or the subject.
    for (int i = 0; i < 2; ++i)
        EXPECT_FALSE(FindCardNumber(composed[i].body + composed[i].subject, true).found()) << i;
    EXPECT_TRUE(composed[2].body.contains("4111 1111 1111 1111")) << "without protection the values go as they stand";
    SetMailComposer({});
}

TEST_F(ProfileEditDocsTest, PrintAndReminderRequests) {
    ProfileRecord p;
    p.FirstName = "Ann";
    p.LastName = "Able";
    p.Addresses[0] = {"1 Elm St", "Apt 2", "Boston", "MA", "USA", "02101"};
    p.EmailAddress = "ann@example.org";
    const qint32 id = InsertProfile(p);
    Launcher::add(win::frmPrintObj, standIn("frmPrintObj", nullptr));
    QVariant reminder;
    Launcher::add(win::frmEvtMessager, standIn("frmEvtMessager", &reminder));
    // Registered before the editor opens, because the print picture is offered only for a report
    // that exists. The report does nothing; the test is about the request.
    RegisterReport(rpt::obj::PrintProfileReport, [](PrintWindowBase&, const ProfileReportPrint&) {});
    auto f = open(id);
    EXPECT_FALSE(f->imgPrint->isHidden()) << "offered once its report is registered";
    f->txtFirstName->setText("Annie");  // unsaved edits are what the windows get

    int printWindows = 0;
    // These checks run while the print window is open, when the shared print request is filled and
    // the profile value can be fetched for the report.
    ui->modalHandlers.push_back([&](QDialog* d) {
        ++printWindows;
        EXPECT_EQ(App().Print.ReportName, rpt::obj::PrintProfileReport.text());
        EXPECT_EQ(App().Print.ReportCaption, "Profile Details");
        EXPECT_EQ(App().Print.GuestProfileID, id);
        EXPECT_EQ(App().Print.PrintSourceForm.data(), nullptr) << "the report gets a value, not the window";
        EXPECT_EQ(d->parentWidget(), f.get());
        EXPECT_EQ(RequestedValue(rpt::obj::PrintProfileReport).firstName, "Annie");
        // Opening the window again would need a second handler and raise the count. PrintBusy
        // blocks it, and it must be false again after the window closes, or printing would stay
        // blocked.
        f->imgPrint_DblClick();  // a second double-click while it is open does nothing
        return 1;
    });
    f->imgPrint_DblClick();
    EXPECT_EQ(printWindows, 1);
    EXPECT_FALSE(f->PrintBusy);

    ui->modalHandlers.push_back([](QDialog*) { return 1; });
    f->imgReminder_DblClick();
    const auto r = reminder.value<RecordReminderRequest>();
    EXPECT_EQ(r.kind, RecordReminderRequest::Kind::Profile);
    // Last name first, then the first name as edited, the address and the mail address. The
    // country, USA, is not among the values passed on.
    EXPECT_EQ(r.values, (QStringList{"Able", "Annie", "1 Elm St", "Apt 2", "Boston", "MA", "02101", "ann@example.org"}));
}
