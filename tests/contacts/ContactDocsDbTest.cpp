// Document links: the split of long links, the owners and their databases, the profile's
// picture, the web site and the picture link of the profile window.
#include "ContactsFixture.h"
#include "app/ErrorBoxes.h"
#include "contacts/ContactDocs.h"

#include <QFile>

using namespace brv;

// Each test runs twice, by GetParam(): with the contacts in a database of their own (shared apart
// from conn), and with the contacts in the main database.
class ContactDocsTest : public test::ContactsFixture {
protected:
    // Asks one given connection, so a test can tell in which database a link was stored.
    int linksIn(db::Connection& c, const QString& kind) {
        return c.scalar("SELECT COUNT(*) FROM ContactDocs WHERE SourceType = ?", {kind}).toInt();
    }
};

TEST_P(ContactDocsTest, LongLinksAreSplitAfter100CharactersAndReadBackWhole) {
    const DocOwner owner{"C", 5};
    // 100 just fills the first column, 101 is the first length to spill over, and 350 fills both
    // columns (100 + 250).
    for (int length : {100, 101, 350}) {
        // The prefix is 10 characters long, so the link has exactly the wanted length. The blanks
        // put round it must be trimmed before the split, or the sizes below would be off.
        const QString link = "/srv/docs/" + QString(length - 10, 'a');
        const qint32 id = InsertCDocument(owner, QStringLiteral("Len %1").arg(length), "  " + link + "  ");
        ASSERT_GT(id, 0);
        const auto row = shared->selectOne("SELECT FileName, FileName2 FROM ContactDocs WHERE DocumentID = ?", {id});
        ASSERT_TRUE(row);
        EXPECT_EQ(row->text("FileName").size(), 100) << length;
        EXPECT_EQ(row->text("FileName2").size(), length - 100) << length;
    }
    const auto list = GetCDocuments(owner);
    ASSERT_EQ(list.rows.size(), 3u);
    EXPECT_EQ(list.rows[1].description, "Len 101");
    EXPECT_EQ(list.rows[1].link, "/srv/docs/" + QString(91, 'a'));
    EXPECT_TRUE(ui->messages.empty());
    // One character beyond each limit: 351 for a link, 251 for a description. Each is refused with
    // 0 and a message, and the list keeps its three rows.
    EXPECT_EQ(InsertCDocument(owner, "Too long", QString(351, 'b')), 0);
    EXPECT_EQ(InsertCDocument(owner, QString(251, 'd'), "/srv/x"), 0);
    EXPECT_EQ(ui->messages.size(), 2u);
    EXPECT_EQ(GetCDocuments(owner).rows.size(), 3u);
}

TEST_P(ContactDocsTest, EachOwnerKindKeepsItsLinksInItsDatabase) {
    // The sign-up has the ID 0 and still keeps its link, unlike a contact with the ID 0 further
    // down.
    const DocOwner contact{"C", 1}, event{"E", 1}, entry{"L", 1}, signUp{"S", 0}, profile{"P", 1};
    for (const DocOwner& owner : {contact, event, entry, signUp, profile})
        ASSERT_GT(InsertCDocument(owner, "Menu of " + owner.kind, "/srv/" + owner.kind + ".pdf"), 0) << owner.kind.toStdString();
    EXPECT_EQ(linksIn(*shared, "C"), 1);
    EXPECT_EQ(linksIn(*conn, "E"), 1);  // events follow their own switch
    EXPECT_EQ(linksIn(*conn, "L"), 1);
    // Can be asked only when the databases differ. With one database, conn holds the contact's
    // link itself.
    if (GetParam()) { EXPECT_EQ(linksIn(*conn, "C"), 0); }
    EXPECT_EQ(GetCDocuments(contact).rows.size(), 1u);
    EXPECT_EQ(GetCDocuments(signUp).rows[0].link, "/srv/S.pdf");
    EXPECT_TRUE(GetCDocuments({"G", 1}).rows.empty());

    // Owners without an ID store nothing: their links would be shared by every unsaved record.
    EXPECT_EQ(InsertCDocument({"C", 0}, "Map", "/srv/map.pdf"), 0);
    EXPECT_EQ(linksIn(*shared, "C"), 1);

    // An update or delete reaches only the owner's own link: another owner's is no record of
    // this one, and an update says so.
    const qint32 id = GetCDocuments(contact).rows[0].documentId;
    ui->messages.clear();
    // The ID is a real one, but it belongs to contact 1. The owner has to match as well as the ID.
    EXPECT_FALSE(UpdateCDocument({"C", 2}, id, "Stolen", "/tmp/x"));
    EXPECT_EQ(ui->texts(), QStringList{kRecordGoneText});
    // The result is 0 for the real deletion below too, so it is the description read next that
    // proves the link was left alone.
    EXPECT_EQ(DeleteCDocument({"L", 1}, id), 0);
    EXPECT_EQ(GetCDocuments(contact).rows[0].description, "Menu of C");
    // The apostrophe must come through the update unchanged. The description "Web Site" is what
    // CheckForWebSite finds the link by.
    EXPECT_TRUE(UpdateCDocument(contact, id, "Web Site", "www.example.com/it's"));
    EXPECT_EQ(CheckForWebSite(1), "www.example.com/it's");
    EXPECT_EQ(CheckForWebSite(2), "");
    EXPECT_EQ(DeleteCDocument(contact, id), 0);
    EXPECT_TRUE(GetCDocuments(contact).rows.empty());
}

TEST_P(ContactDocsTest, AProfilesGuestPictureComesApart) {
    // The file is really created, though empty, because a link is taken as the guest picture only
    // when its file exists.
    const QString picture = home.path() + "/guest.jpg";
    QFile file(picture);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    // An ID of 0 adds a new link. The description is recognised despite its outer blanks, and in
    // the next link despite its case.
    const qint32 pictureId = AddContactDocItem("P", " Guest Picture ", picture, 9, 0);
    ASSERT_GT(pictureId, 0);
    InsertCDocument({"P", 9}, "guest picture", home.path() + "/missing.jpg");  // listed: its file is missing
    InsertCDocument({"P", 9}, "Photograph", "/srv/photo.jpg");
    const DocumentList list = GetCDocuments({"P", 9});
    ASSERT_TRUE(list.guestPicture);
    EXPECT_EQ(list.guestPicture->documentId, pictureId);
    EXPECT_EQ(list.guestPicture->link, picture);
    ASSERT_EQ(list.rows.size(), 2u);
    EXPECT_EQ(list.rows[0].link, home.path() + "/missing.jpg");
    EXPECT_EQ(CheckForPhotograph(9), "/srv/photo.jpg");

    // On another owner such a link is neither listed nor handed back.
    InsertCDocument({"C", 9}, "GUEST PICTURE", picture);
    EXPECT_TRUE(GetCDocuments({"C", 9}).rows.empty());
    EXPECT_FALSE(GetCDocuments({"C", 9}).guestPicture);

    // With an existing ID the same call rewrites that link and hands the ID back, instead of
    // adding a second picture.
    EXPECT_EQ(AddContactDocItem("P", "Guest Picture", "/srv/new.jpg", 9, pictureId), pictureId);
    EXPECT_EQ(conn->scalar("SELECT FileName FROM ContactDocs WHERE DocumentID = ?", {pictureId}).toString(), "/srv/new.jpg");
    DeleteContactDocItem(pictureId);
    EXPECT_EQ(conn->scalar("SELECT COUNT(*) FROM ContactDocs WHERE DocumentID = ?", {pictureId}).toInt(), 0);
    EXPECT_TRUE(ui->messages.empty());
}

// Bool() supplies both arrangements of the databases, and SharedName names the two runs.
INSTANTIATE_TEST_SUITE_P(Contacts, ContactDocsTest, ::testing::Bool(), test::SharedName);
