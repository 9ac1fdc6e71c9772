// The imports of keys and holders: the file's lines as the hotel writes them (defaults for a
// blank duration and the one-letter units, six fields taken, seven refused before anything is
// stored), key groups added once and without surrounding blanks, empty lines, a missing file,
// duplicates that do not stop the import, and a Windows-1252 file.
#include "keycontrol/KeyImport.h"
#include "keycontrol/KeyStore.h"
#include "support/AppSeed.h"
#include "support/DeskFixture.h"

#include <QFile>
#include <QTemporaryDir>

using namespace brv;
using namespace brv::test;

namespace {
class KeyImportTest : public DeskFixture {
protected:
    QTemporaryDir dir;
    QString folder() { return dir.path() + "/"; }
    void write(const QString& name, const QByteArray& bytes) {
        QFile f(folder() + name);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    QStringList keys() {
        QStringList out;
        const auto all = KeyGetAllKeys();
        for (const KeyRow& k : *all)
            out << QStringList{k.group, k.number, k.description, QString::number(k.duration), k.unit}.join("|");
        return out;
    }
    QStringList groups() {
        QStringList out;
        for (const db::Row& r : conn->select("SELECT OtherValue FROM Other WHERE OtherType = 'KeyGroup' ORDER BY OtherID"))
            out << r.text("OtherValue");
        return out;
    }
};
} // namespace

// A group spelt in other letters or with blanks around it is the group the list holds.
TEST_F(KeyImportTest, KeyLinesBecomeKeysWithTheirDefaults) {
    AppSeed(conn).other("KeyGroup", "Master");
    write("KeyList.csv", "Key Number,Key Group,Description,Checkout Duration,Hours or Days\r\n"
                         "K1,Master,Front desk,,\r\n"
                         "K2,master\t,Safe,0,H\r\n"
                         "\r\n"
                         ",Master,no number,1,H\r\n"
                         "K3, Garage ,O'Hare \"lot\",3,D,extra\r\n"
                         "K4,GARAGE,Ramp,12,Hours\r\n"
                         "K1,Master,Again,1,H\r\n"
                         "K5,Garage,Cellar,two,H\n");
    EXPECT_TRUE(ImportKeyList(folder()));
    EXPECT_EQ(keys(), (QStringList{"Garage|K3|O'Hare \"lot\"|3|Days", "Garage|K4|Ramp|12|Hours", "Master|K1|Front desk|10|Days",
                                   "Master|K2|Safe|10|Hours"}));
    EXPECT_EQ(groups(), (QStringList{"Master", "Garage"}));
    ASSERT_EQ(ui->messages.size(), 2u);  // the duplicate K1 and the duration that is no number
    EXPECT_EQ(ui->messages[0].text, "The Key Number must be unique.  This Key Number already exists in your Key List.");
    EXPECT_TRUE(ui->messages[1].text.contains("KeyInsertKey of Module modDatabaseKC"));
}

TEST_F(KeyImportTest, AFileWithTooManyFieldsIsRefusedWhole) {
    write("KeyList.csv", "K1,Master,A,1,H\nK2,Master,B,1,H\nK3,Master,C,1,H,x,y\n");
    EXPECT_FALSE(ImportKeyList(folder()));
    EXPECT_TRUE(keys().isEmpty());
    ASSERT_EQ(ui->messages.size(), 1u);
    EXPECT_EQ(ui->messages[0].text, "The file " + folder() +
                                        "KeyList.csv contains at least one comma in row number 3.  This will cause the "
                                        "import to fail.  Please repair the file and try again.");
}

TEST_F(KeyImportTest, EmployeeLinesStopAtOneWithTooFewFields) {
    write("EmployeeList.csv", "Employee Name,Employee Number,Job Title\n"
                              "O'Brien,0042,Porter\n"
                              "Ann,7,Doorman,extra\n"
                              "\n"
                              "Bob,8,Valet\n");
    EXPECT_FALSE(ImportEmployeeList(folder()));
    const auto holders = KeyGetAllEmployees();
    ASSERT_EQ(holders->size(), 2u);
    EXPECT_EQ((*holders)[0].name, "Ann");
    EXPECT_EQ((*holders)[1].name, "O'Brien");
    EXPECT_EQ((*holders)[1].number, "0042");
    ASSERT_EQ(ui->messages.size(), 1u);
    EXPECT_TRUE(ui->messages[0].text.contains("Error: 9"));
    EXPECT_TRUE(ui->messages[0].text.contains("cmdImport_Click of Form frmKeyControl"));
    EXPECT_TRUE(ui->messages[0].text.contains("Subscript out of range"));

    // A key line with too few fields stops the key import the same way.
    write("KeyList.csv", "K1,Master,A,1,H\nK2,Master\nK3,Master,C,1,H\n");
    EXPECT_FALSE(ImportKeyList(folder()));
    EXPECT_EQ(keys(), QStringList{"Master|K1|A|1|Hours"});
}

TEST_F(KeyImportTest, AMissingFileIsNamed) {
    EXPECT_FALSE(ImportEmployeeList(folder()));
    ASSERT_EQ(ui->messages.size(), 1u);
    EXPECT_EQ(ui->messages[0].text, "Could not find the file: " + folder() + "EmployeeList.csv");
}

TEST_F(KeyImportTest, FilesAreReadAsUtf8OrWindows1252) {
    struct Case {
        QByteArray bytes;
        QString name;
    } cases[] = {
        {"Jos\xc3\xa9,1,Chef\r\n", QString::fromUtf8("Jos\u00e9")},
        {"Jos\xe9 \x80,2,Chef\r\n", QString::fromUtf8("Jos\u00e9 \u20ac")},
        {"\xef\xbb\xbfZo\xc3\xab,3,Chef\n", QString::fromUtf8("Zo\u00eb")},
    };
    for (const Case& c : cases) {
        const QStringList lines = ImportLines(c.bytes);
        ASSERT_EQ(lines.size(), 1);
        EXPECT_EQ(lines[0].split(',')[0], c.name);
    }
    write("EmployeeList.csv", "Ren\xe9,9,Valet\n");
    EXPECT_TRUE(ImportEmployeeList(folder()));
    EXPECT_EQ((*KeyGetAllEmployees())[0].name, QString::fromUtf8("Ren\u00e9"));
}
