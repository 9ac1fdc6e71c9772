// The contact store: the round trip of a contact and its texts, the update's stamps, the
// delete, the summary, the count by language and the lookups, on the contacts database.
#include "ContactsFixture.h"
#include "app/AppState.h"
#include "app/ErrorBoxes.h"
#include "app/OptionState.h"
#include "app/TextStore.h"
#include "app/UserState.h"
#include "contacts/ContactDocs.h"
#include "contacts/ContactSeed.h"

using namespace brv;

// Writes contacts through the store and checks them twice over, by reading them back with
// GetTheContact and by counting rows with SQL on shared. The class adds nothing to its fixture,
// which supplies the database, the clock, the signed-in user and the recorded messages.
// InsertContact gives the new number or 0, DeleteContact gives 0 when done, and UpdateContact
// gives an outcome that tests true once saved. The tests therefore look at ui->messages as well,
// to tell a silent result from a reported one.
class ContactStoreTest : public test::ContactsFixture {};

TEST_P(ContactStoreTest, AContactComesBackAsStoredWithItsTexts) {
    ContactRecord c = contact("O'Malley's Pub & Grill", "Irish, Pub", "  Boston  ");
    c.NickName = "617-555-0100";
    c.Address = "1 Main St";
    c.CrossStreets = "Main & 2nd";
    c.State = "MA";
    c.Country = " ";  // the window stores an empty field as one blank
    c.PostalCode = "02110";
    c.Affiliation = "Dining";
    c.OTRestaurantID = 42;
    c.Rating = 4;
    c.Ranking = 1;
    c.Proximity = "Two blocks";
    c.PublicPrivate = c.IsReserved = true;
    c.GraphicFile = "pub.jpg";
    c.DocumentLink = "Back Bay";
    c.GuestInfo = "Smart casual";
    c.OTCuisine = "Irish";
    c.OTPrice = "$$";
    c.Notes = QString(300, 'n') + " it's True, False";  // words of the boolean option stay as typed
    c.Directions = "Turn left at the Common's gate";
    c.GuestList = " ";
    const qint32 id = add(c);

    const auto back = GetTheContact(id);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->ContactName, c.ContactName);
    EXPECT_EQ(back->City, "Boston");  // written trimmed
    EXPECT_EQ(back->CrossStreets, "Main & 2nd");
    EXPECT_EQ(back->Country, " ");
    EXPECT_EQ(back->OTRestaurantID, 42);
    EXPECT_EQ(back->Rating, 4);
    EXPECT_EQ(back->Ranking, 1);
    EXPECT_TRUE(back->PublicPrivate);
    EXPECT_TRUE(back->IsReserved);
    EXPECT_FALSE(back->IsClosed);
    EXPECT_EQ(back->DocumentLink, "Back Bay");
    EXPECT_EQ(back->Notes, c.Notes);
    EXPECT_EQ(back->Directions, c.Directions);
    // A blank text comes back empty, while the blank in Country, a plain column, comes back as it
    // was stored.
    EXPECT_EQ(back->GuestList, "");
    // CommissionType holds the language of the row as text, here that of CurrentLanguageID 0.
    EXPECT_EQ(back->CommissionType, "0");
    // The entry stamp comes from the fixture's clock and user, not from the record passed in.
    EXPECT_EQ(back->EntryDate, "2026/12/13");
    EXPECT_EQ(back->EntryTime, "09:30");
    EXPECT_EQ(back->EnteredBy, "Ann Porter");
    EXPECT_EQ(back->LUInitials, "AP");
    EXPECT_EQ(shared->scalar("SELECT COUNT(*) FROM EvConText WHERE EvConKey = ? AND EvConType = 'C'", {id}).toInt(), 2);
    EXPECT_EQ(shared->scalar("SELECT COUNT(*) FROM EvConText WHERE EvConKey = ? AND EvConType = 'G'", {id}).toInt(), 0);
    EXPECT_EQ(count(*shared, "Contact"), 1);
    // With the parameter true the contacts have a database of their own, so the main one must stay
    // without the row.
    if (GetParam()) { EXPECT_EQ(count(*conn, "Contact"), 0); }
    EXPECT_TRUE(ui->messages.empty());
}

// A member whose initials fill the staff column adds and updates a contact: each save stores
// the initials whole, with no box of the data layer.
TEST_P(ContactStoreTest, AMemberWithLongInitialsAddsAndUpdatesAContact) {
    // 11 characters and 39 more make 50.
    App().User.CurrentInitials = "JMW-Nights-" + QString(39, 'X');
    ContactRecord c = contact("Harbor Tours");
    // The number must go into the record, since UpdateContact finds its row by it.
    c.ContactID = add(c);
    ASSERT_GT(c.ContactID, 0) << ui->texts().join("|").toStdString();
    EXPECT_EQ(GetTheContact(c.ContactID)->LUInitials, App().User.CurrentInitials);
    c.ContactName = "Harbor Tours Ltd";
    EXPECT_TRUE(UpdateContact(c, App().User));
    EXPECT_EQ(GetTheContact(c.ContactID)->LUInitials, App().User.CurrentInitials);
    EXPECT_TRUE(ui->messages.empty()) << ui->texts().join("|").toStdString();
}

TEST_P(ContactStoreTest, AnUpdateKeepsTheLanguageAndEntryStampAndReplacesTheTexts) {
    ContactRecord c = contact("Harbor Tours");
    c.Notes = "Old notes";
    c.GuestList = "Old guest text";
    c.ContactID = add(c);

    // Language, clock and user all change after the insert, so a value the update wrongly takes
    // from them shows up below: the language and the entry stamp must stay, the update stamp must
    // be new.
    App().Options.CurrentLanguageID = 2;
    Clock::set(QDateTime(QDate(2027, 1, 5), QTime(14, 0)));
    App().User.CurrentConcierge = "Bob Lee";
    App().User.CurrentInitials = "BL";
    c.CommissionType = "2";  // the language of a row never changes
    c.ContactName = "Harbor Tours Ltd";
    c.Notes = QString(600, 'x');
    // A text of blanks replaces the old one and reads back as empty, so clearing a box removes
    // what was there.
    c.GuestList = "   ";
    ASSERT_TRUE(UpdateContact(c, App().User));
    const auto back = GetTheContact(c.ContactID);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->ContactName, "Harbor Tours Ltd");
    EXPECT_EQ(back->CommissionType, "0");
    EXPECT_EQ(back->EntryDate, "2026/12/13");
    EXPECT_EQ(back->EnteredBy, "Ann Porter");
    EXPECT_EQ(back->UpdateDate, "2027/01/05");
    EXPECT_EQ(back->LUInitials, "BL");
    EXPECT_EQ(back->Notes, c.Notes);
    EXPECT_EQ(back->GuestList, "");

    // A contact deleted meanwhile is reported, and no text is written for it.
    ASSERT_EQ(DeleteContact(c.ContactID), 0);
    EXPECT_FALSE(UpdateContact(c, App().User));
    ASSERT_EQ(ui->messages.size(), 1u);
    EXPECT_EQ(ui->last().text, kRecordGoneText);
    // Counts every type of text, so neither the delete nor the refused update has left one behind.
    EXPECT_EQ(shared->scalar("SELECT COUNT(*) FROM EvConText WHERE EvConKey = ?", {c.ContactID}).toInt(), 0);
}

TEST_P(ContactStoreTest, ASaveOverAnotherDesksChangeIsRefusedAndUndoesNothing) {
    ContactRecord c = contact("Harbor Tours");
    c.Notes = "Old notes";
    const qint32 id = add(c);
    // Both copies are read before either is saved, as on two desks. Once the first is stored, the
    // second is out of date.
    auto first = GetTheContact(id);
    auto second = GetTheContact(id);
    ASSERT_TRUE(first && second);
    first->Proximity = "Next door";
    ASSERT_EQ(UpdateContact(*first, App().User).outcome, db::SaveOutcome::Saved);

    second->ContactName = "Typed here";
    second->Notes = "Typed notes";
    // The store only returns this outcome and shows no box, unlike for a deleted contact, so
    // telling the user is left to the caller. The record keeps what was typed, which can then be
    // carried over to a fresh copy.
    EXPECT_TRUE(UpdateContact(*second, App().User).changedElsewhere());
    EXPECT_TRUE(ui->messages.empty());
    EXPECT_EQ(second->ContactName, "Typed here");
    auto stored = GetTheContact(id);
    EXPECT_EQ(stored->Proximity, "Next door");
    EXPECT_EQ(stored->ContactName, "Harbor Tours");
    // Texts are kept in a table of their own, so this shows that the refusal covers them along
    // with the row.
    EXPECT_EQ(stored->Notes, "Old notes");

    // Saving twice from one desk works; a reload takes the other desk's change along.
    ASSERT_TRUE(UpdateContact(*first, App().User));
    stored = GetTheContact(id);
    stored->ContactName = second->ContactName;
    ASSERT_TRUE(UpdateContact(*stored, App().User));
    EXPECT_EQ(GetTheContact(id)->ContactName, "Typed here");
    EXPECT_EQ(GetTheContact(id)->Proximity, "Next door");
}

TEST_P(ContactStoreTest, ANewContactTakesTheGivenLinksAndAFailedInsertKeepsNothing) {
    ContactRecord c = contact("Museum");
    c.Notes = "Closed Mondays";
    // The links are stored in the same call as the contact, because its number does not exist
    // before.
    const qint32 id = InsertContact(c, App().User, {{"Web Site", "www.museum.example"}, {"Map", "/srv/maps/museum.pdf"}});
    ASSERT_GT(id, 0);
    EXPECT_EQ(CheckForWebSite(id), "www.museum.example");
    EXPECT_EQ(GetCDocuments({"C", id}).rows.size(), 2u);

    // A link too long for the table stops the insert: no row, no text, no link is kept.
    const int contacts = count(*shared, "Contact"), texts = count(*shared, "EvConText");
    // One character over the limit is enough. The caller sees 0 and a box rather than an
    // exception.
    EXPECT_EQ(InsertContact(c, App().User, {{"Menu", QString(kMaxLinkLength + 1, 'm')}}), 0);
    ASSERT_EQ(ui->messages.size(), 1u);
    EXPECT_TRUE(ui->last().text.contains("Occurred at:  InsertContact of Module modDatabase"));
    EXPECT_EQ(count(*shared, "Contact"), contacts);
    EXPECT_EQ(count(*shared, "EvConText"), texts);
}

TEST_P(ContactStoreTest, DeleteRemovesTheRowItsTextsAndDataItems) {
    ContactRecord c = contact("Spa");
    c.Notes = "n";
    c.Directions = "d";
    const qint32 id = add(c);
    const qint32 other = add(contact("Gym"));
    // The store's own insert is not given data items here, so one is seeded for the delete to
    // remove. It is the only row of its table, which is why the count below must be 0.
    test::ContactSeed(shared).contactData(id, 1, "x", {{"PublicPrivate", 0}});
    EXPECT_EQ(DeleteContact(id), 0);
    EXPECT_FALSE(GetTheContact(id));
    EXPECT_EQ(shared->scalar("SELECT COUNT(*) FROM EvConText WHERE EvConKey = ?", {id}).toInt(), 0);
    EXPECT_EQ(count(*shared, "ContactData"), 0);
    EXPECT_TRUE(GetTheContact(other));
    // An unknown number also gives 0, so the result does not tell whether there was a contact to
    // delete.
    EXPECT_EQ(DeleteContact(9999), 0);
    EXPECT_TRUE(ui->messages.empty());
}

TEST_P(ContactStoreTest, TheSummaryShowsAddressAndCityOnTwoLines) {
    ContactRecord c = contact("Bed & Breakfast", "Lodging", "Salem & Co");
    c.Address = "5 Elm";
    c.OTRestaurantID = 0;
    c.Directions = QString(400, 'd');
    const qint32 withCity = add(c);
    // The same record is added again as a second contact. With a blank city the address must be
    // one line, "5 Elm", without a line break after it.
    c.City = "  ";
    const qint32 noCity = add(c);
    // A Null is told apart from 0: the first contact's 0 is shown as "0", this one gives no value
    // at all.
    shared->execute("UPDATE Contact SET OTRestaurantID = NULL WHERE ContactID = ?", {noCity});

    const auto s = GetTheContactD(withCity);
    ASSERT_TRUE(s);
    EXPECT_EQ(s->lblContactID, QString::number(withCity));
    EXPECT_EQ(s->lblContactName, "Bed & Breakfast");
    EXPECT_EQ(s->lblContactAddress, "5 Elm\nSalem & Co");
    EXPECT_EQ(s->lblOTRestaurantID, std::optional<QString>("0"));
    EXPECT_EQ(s->lblContactDirections, c.Directions);
    const auto t = GetTheContactD(noCity);
    ASSERT_TRUE(t);
    EXPECT_EQ(t->lblContactAddress, "5 Elm");
    EXPECT_FALSE(t->lblOTRestaurantID);  // a Null leaves the label as it was
    EXPECT_FALSE(GetTheContactD(12345));
    EXPECT_TRUE(ui->messages.empty());
}

TEST_P(ContactStoreTest, CountsNamesAndPicturesComeFromTheContactsDatabase) {
    ContactRecord c = contact("Opera");
    c.GraphicFile = "opera.png";
    const qint32 id = add(c);
    add(contact("Ballet"));
    // From here new contacts are of language 1, so the counts are 2 for language 0, 1 for language
    // 1 and 0 for a language without contacts.
    App().Options.CurrentLanguageID = 1;
    add(contact("Théâtre"));
    EXPECT_EQ(GetContactCount(0), 2);
    EXPECT_EQ(GetContactCount(1), 1);
    EXPECT_EQ(GetContactCount(5), 0);
    EXPECT_EQ(GetContactName(id), "Opera");
    EXPECT_EQ(GetContactName(777), "");
    EXPECT_EQ(GetGraphicFile(id), "opera.png");
    // Without a connection the lookups give 0 or an empty text, silently, even for a contact found
    // just before. This comes last because the test has no database to read through App()
    // afterwards.
    App().MainConnection.reset();
    App().CommonConnection.reset();
    EXPECT_EQ(GetContactCount(0), 0);
    EXPECT_EQ(GetContactName(id), "");
    EXPECT_TRUE(ui->messages.empty());
}

// Runs each test for both values of the parameter, which the round trip reads through GetParam.
INSTANTIATE_TEST_SUITE_P(Contacts, ContactStoreTest, ::testing::Bool(), test::SharedName);
