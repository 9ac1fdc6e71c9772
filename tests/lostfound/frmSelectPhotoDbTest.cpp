// The photo picker in a temporary folder: the proposed names, typed names as a table (plain
// names only), Cancel, the list's own pictures and the choice handed back.
#include "app/AppState.h"
#include "lostfound/LostFoundItems.h"
#include "lostfound/frmSelectPhoto.h"
#include "support/DeskFixture.h"

#include <QDir>
#include <QFile>
#include <QListWidget>
#include <QTemporaryDir>

using namespace brv;
using namespace brv::test;

namespace {

// Drives the photo picker through its own click handlers and checks which names it proposes,
// accepts and hands back. SetUp points the database folder into the temporary home before it makes
// the photo folder, while source() puts the files to import in a separate folder. Answers to
// prompts are queued in ui before a handler runs. Results are then read from the photo folder,
// from the window's list and from the request, which the test and the window share.
class PhotoPickerTest : public DeskFixture {
protected:
    QTemporaryDir sources;
    void SetUp() override {
        DeskFixture::SetUp();
        App().DatabaseFolder = home.path() + "/db/";
        QDir().mkpath(PhotoFolder());
    }
    QString source(const QString& name) {
        const QString path = sources.path() + "/" + name;
        QFile f(path);
        f.open(QIODevice::WriteOnly);
        f.write("not a picture");
        return path;
    }
    // Makes an empty file; for a clash of names or an entry in the list, the name is enough.
    void existing(const QString& name) { QFile(PhotoFolder() + name).open(QIODevice::WriteOnly); }
    std::shared_ptr<PhotoPickRequest> request(const QString& stem, qint32 id = 0) {
        auto r = std::make_shared<PhotoPickRequest>();
        r->owner = "FOUND";
        r->nameStem = stem;
        r->itemId = id;
        return r;
    }
};

} // namespace

TEST_F(PhotoPickerTest, TheProposedNameComesFromTheStemOrTheSource) {
    const QString bag = source("bag.jpg");
    EXPECT_EQ(frmSelectPhoto(request("A127")).proposedName(bag), "Item_A127.jpg");
    // A slash in the stem becomes an underscore, so the proposal stays a single file name instead
    // of pointing into a subfolder.
    EXPECT_EQ(frmSelectPhoto(request("A/1")).proposedName(bag), "Item_A_1.jpg");
    EXPECT_EQ(frmSelectPhoto(request("", 42)).proposedName(bag), "Item_42.jpg");
    // With an empty stem and the id 0 there is nothing to build a name from, so the source keeps
    // its own.
    EXPECT_EQ(frmSelectPhoto(request("")).proposedName(bag), "bag.jpg");
    EXPECT_EQ(frmSelectPhoto(request("A127")).proposedName(source("photo.jpeg")), "Item_A127.jpeg");
    // A source without a picture suffix gets no proposal: its copy would never be listed.
    EXPECT_EQ(frmSelectPhoto(request("A127")).proposedName(source("scan")), "");
    // A png is not among the suffixes the picker lists, so it gets no proposal either.
    EXPECT_EQ(frmSelectPhoto(request("")).proposedName(source("scan.png")), "");
    EXPECT_EQ(frmSelectPhoto(request("A127")).proposedName(source("SCAN.JPG")), "Item_A127.JPG");
    existing("Item_A127.jpg");
    // The order of choice shows here: first the name from the stem, then the source's own name,
    // and nothing once both are taken.
    EXPECT_EQ(frmSelectPhoto(request("A127")).proposedName(bag), "bag.jpg");
    existing("bag.jpg");
    EXPECT_EQ(frmSelectPhoto(request("A127")).proposedName(bag), "");
}

TEST_F(PhotoPickerTest, TypedNamesAreAskedForAgainUntilPlainAndNew) {
    existing("taken.jpg");
    struct Case {
        QStringList answers;
        QString stored;      // "" when nothing is copied
        QStringList messages;
        // Its suffix is lent to a typed name that has none: wallet is stored as wallet.jpeg.
        QString source = "photo.jpeg";
    };
    const QString refused = "The file name you chose is not allowed. Please modify the name.";
    const QString noSuffix = "The file name must end in a picture suffix (.bmp, .gif, .jpg, .jpeg, .tif, .ico, .cur, .wmf "
                             "or .emf), or the photo will not be listed. Please modify the name.";
    // Answers are given in order, and a null QString stands for Cancel. The name a.jpg is asked
    // for again without a message, whereas x, completed to x.jpeg, is taken. Item_X. already ends
    // in a dot, so no suffix is lent to it and it is refused.
    const std::vector<Case> cases{
        {{"Item_A127.jpg"}, "Item_A127.jpg", {}},
        {{"wallet"}, "wallet.jpeg", {}},
        {{"a.jpg", "wallet2"}, "wallet2.jpeg", {}},
        {{"x"}, "x.jpeg", {}},
        {{"../x", "safe1.png", "safe1.gif"}, "safe1.gif", {refused, noSuffix}},
        {{"a/b", "a\\\\b.jpg", "good12.jpg"}, "good12.jpg", {refused, refused}},
        {{".xhidden", "fine12"}, "fine12.jpeg", {refused}},
        {{"taken.jpg", "fresh1"}, "fresh1.jpeg", {"The file name you chose is already present. Please modify the name."}},
        {{QString()}, "", {}},
        {{"a.jpg", QString()}, "", {}},
        {{"Item_X.", "Item_X.JPG"}, "Item_X.JPG", {noSuffix}},
        // A source without a suffix lends none: the name must bring its own.
        {{"wallet3", "wallet3.jpg"}, "wallet3.jpg", {noSuffix}, "scan"},
    };
    // The photo folder is not emptied between cases, so each stored name must be new to the table;
    // a repeated one would be refused as already present.
    for (const Case& c : cases) {
        const QString photo = source(c.source);
        ui->messages.clear();
        ui->inputs.assign(c.answers.begin(), c.answers.end());
        const QStringList before = QDir(PhotoFolder()).entryList(QDir::Files);
        frmSelectPhoto w(request("A127"));
        ui->openFileAnswers.push_back(photo);
        w.cmdImport_Click();
        // A left-over answer would mean that the picker stopped asking too early.
        EXPECT_TRUE(ui->inputs.empty()) << c.answers.join("|").toStdString();
        EXPECT_FALSE(QFile::exists(home.path() + "/db/x"));
        EXPECT_EQ(ui->texts(), c.messages) << c.answers.join("|").toStdString();
        if (c.stored.isEmpty()) {
            EXPECT_EQ(QDir(PhotoFolder()).entryList(QDir::Files), before);
        } else {
            EXPECT_TRUE(QFile::exists(PhotoFolder() + c.stored)) << c.stored.toStdString();
            // The copy is listed and chosen, ready for "Use this Photo".
            ASSERT_NE(w.ctlFileListBox->currentItem(), nullptr) << c.stored.toStdString();
            EXPECT_EQ(w.ctlFileListBox->currentItem()->text(), c.stored);
        }
    }
}

TEST_F(PhotoPickerTest, TheChoiceIsHandedBack) {
    existing("a.jpg");
    existing("b.jpeg");
    existing("c.txt");
    auto r = request("");
    frmSelectPhoto w(r);
    ASSERT_EQ(w.ctlFileListBox->count(), 2);
    w.cmdAccept_Click();
    EXPECT_EQ(ui->texts(), QStringList{"No photograph selected."});
    EXPECT_FALSE(r->chosenFile);
    w.ctlFileListBox->setCurrentRow(1);
    w.cmdAccept_Click();
    EXPECT_EQ(r->chosenFile, std::optional<QString>("b.jpeg"));
    auto none = request("");
    frmSelectPhoto n(none);
    n.cmdCancel_Click();
    // Cancel hands back an empty string, which differs from the unset value that an Accept without
    // a selection leaves.
    EXPECT_EQ(none->chosenFile, std::optional<QString>(""));
    // The answer to the delete question has to be queued before the handler asks it.
    ui->answers.push_back(vb::vbYes);
    n.ctlFileListBox->setCurrentRow(0);
    n.ctlFileListBox_Delete();
    EXPECT_FALSE(QFile::exists(PhotoFolder() + "a.jpg"));
}
