/*
 * Reads a CSV file from the given folder, turns its bytes into lines and inserts them one by one
 * as keys or key holders. The whole file is checked for surplus commas before the first insert,
 * while missing fields are noticed only when their line is reached. The key import also tidies
 * group, duration and unit on the way; the holder import passes its fields on as they are.
 */
#include "keycontrol/KeyImport.h"

#include "app/ErrorBoxes.h"
#include "app/OwnNames.h"
#include "app/modDatabaseOther.h"
#include "keycontrol/KeyStore.h"
#include "platform/UiService.h"
#include "platform/Vb.h"

#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>

namespace brv {

namespace {
const QString kKeyFile = QStringLiteral("KeyList.csv");
const QString kEmployeeFile = QStringLiteral("EmployeeList.csv");
const QString kGroupList = QStringLiteral("KeyGroup");

// The characters of Windows-1252's bytes 0x80 to 0x9F (the rest are Latin-1); 0 where the
// code page has none.
constexpr char16_t kCp1252High[32] = {0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                      0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0,      0x017D, 0,
                                      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                      0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

// Turns each byte into one character. Byte 0x80 takes table entry 0 and becomes U+20AC, 0x81 finds
// a 0 there and becomes the replacement character U+FFFD, and 0xE9 lies outside the table and
// stays U+00E9.
QString fromWindows1252(const QByteArray& bytes) {
    QString text;
    text.reserve(bytes.size());
    for (char ch : bytes) {
        // A plain char may be signed, and a byte such as 0x80 would then be negative and miss the
        // range test.
        const auto b = static_cast<unsigned char>(ch);
        if (b >= 0x80 && b <= 0x9F) text += kCp1252High[b - 0x80] ? QChar(kCp1252High[b - 0x80]) : QChar(0xFFFD);
        else text += QChar(b);
    }
    return text;
}

// The file as lines; nothing after its box when it is missing or cannot be read.
std::optional<QStringList> readFile(const QString& folder, const QString& name) {
    QFile file(folder + name);
    // A missing file is told apart from one that exists but cannot be opened, as each has its own
    // box.
    if (!QFileInfo::exists(file.fileName())) {
        Ui().msgBox(QStringLiteral("Could not find the file: ") + folder + name, vb::vbOKOnly);
        return std::nullopt;
    }
    if (!file.open(QIODevice::ReadOnly)) {
        ShowKeyFormError(QStringLiteral("cmdImport_Click"),
                         ProcError(vberr::PathFileAccess, QStringLiteral("Path/File access error")));
        return std::nullopt;
    }
    return ImportLines(file.readAll());
}

// A line with more fields than the file allows makes the whole import fail.
bool commasFit(const QStringList& lines, const QString& folder, const QString& name, int most) {
    for (qsizetype i = 0; i < lines.size(); ++i) {
        // Quotes have no meaning here, so a comma inside a quoted text counts too. With most = 6,
        // a line may hold five commas; the sixth makes seven fields and refuses the file. The
        // heading line is checked like the others.
        if (lines[i].split(QLatin1Char(',')).size() <= most) continue;
        Ui().msgBox(QStringLiteral("The file ") + folder + name + QStringLiteral(" contains at least one comma in row number ") +
                        QString::number(i + 1) +
                        QStringLiteral(".  This will cause the import to fail.  Please repair the file and try again."),
                    vb::vbOKOnly);
        return false;
    }
    return true;
}

// A line with fewer fields than the file's columns stops the import.
void tooFewFields() {
    ShowKeyFormError(QStringLiteral("cmdImport_Click"), ProcError(9, QStringLiteral("Subscript out of range")));
}

QStringList groupList() {
    QStringList groups;
    for (const OtherItem& item : OtherDataItems(kGroupList, false, false)) groups << item.text.trimmed();
    return groups;
}
} // namespace

void ShowKeyFormError(const QString& procedure, const ProcError& error) {
    const QString form = QStringLiteral("frmKeyControl");
    LogErrorBox(procedure, form, error);
    // The number fills %1 first; the three texts then go into %2 to %4 in a single call, so a
    // percent sign with a digit inside one of them is not taken for a place to fill.
    Ui().msgBox(QStringLiteral("Error: %1\nOccurred at:  %2 of Form %3\nDescription:%4")
                    .arg(error.number())
                    .arg(procedure, form, error.description()),
                vb::vbExclamation);
}

QStringList ImportLines(const QByteArray& bytes) {
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = utf8.decode(bytes);
    // The fallback decodes the raw bytes again, because the failed UTF-8 text has already lost the
    // characters it could not read.
    if (utf8.hasError()) text = fromWindows1252(bytes);
    // A byte order mark left in place would stick to the first field, and the heading line would
    // no longer be recognised.
    if (text.startsWith(QChar(0xFEFF))) text.remove(0, 1);
    QStringList lines = text.split(QLatin1Char('\n'));
    // The text "a\r\nb\r\n" splits into three parts, the last of them empty, and gives the lines
    // "a" and "b". An empty file gives no lines at all. Only one empty part is dropped, so a blank
    // line before the end stays.
    if (!lines.isEmpty() && lines.last().isEmpty()) lines.removeLast();
    for (QString& line : lines)
        if (line.endsWith(QLatin1Char('\r'))) line.chop(1);
    return lines;
}

bool ImportKeyList(const QString& folder) {
    const auto lines = readFile(folder, kKeyFile);
    if (!lines || !commasFit(*lines, folder, kKeyFile, 6)) return false;
    try {
        QStringList groups = groupList();
        for (const QString& line : *lines) {
            const QStringList f = line.split(QLatin1Char(','));
            // Blank lines, lines without a key number and the heading are passed over before the
            // fields are counted, so they do not stop the import.
            if (line.isEmpty() || f[0].trimmed().isEmpty() || f[0] == QLatin1String("Key Number")) continue;
            // The fields are number, group, description, duration and unit; a sixth may be present
            // but is not read.
            if (f.size() < 5) {
                tooFewFields();
                return false;
            }
            // A group the list holds in other letters or blanks is that group, as it is spelt there.
            QString group = StoredName(f[1]);
            if (const auto held = NameAmong(groups, group)) {
                group = *held;
            } else if (!group.isEmpty()) {
                InsertOtherDataP(kGroupList, group);
                // The list is read again so that a later line with the same group finds it instead
                // of adding it twice.
                groups = groupList();
            }
            QString duration = f[3];
            // A line with neither duration nor unit ends up as 10 Days, since a unit that is not
            // "H" or "Hours" becomes Days below.
            if (duration.trimmed().isEmpty() || duration == QLatin1String("0")) duration = QStringLiteral("10");
            QString unit = f[4];
            if (unit == QLatin1String("D")) unit = QStringLiteral("Days");
            else if (unit == QLatin1String("H")) unit = QStringLiteral("Hours");
            bool number = false;
            const int hours = duration.trimmed().toInt(&number);
            // A duration that is no whole number costs only this line, after its message.
            if (!number) {
                ShowModuleError(QStringLiteral("KeyInsertKey"), QStringLiteral("modDatabaseKC"), typeMismatchError());
                continue;
            }
            // A refused duplicate shows its message; the import goes on with the next line.
            KeyInsertKey({f[0], group, f[2], hours,
                          unit == QLatin1String("Hours") ? QStringLiteral("Hours") : QStringLiteral("Days")});
        }
        return true;
    } catch (const std::exception& e) {
        ShowKeyFormError(QStringLiteral("cmdImport_Click"), asProcError(e));
        return false;
    }
}

bool ImportEmployeeList(const QString& folder) {
    const auto lines = readFile(folder, kEmployeeFile);
    if (!lines || !commasFit(*lines, folder, kEmployeeFile, 4)) return false;
    for (const QString& line : *lines) {
        // A blank line counts as having no fields and so stops this import, unlike the key import,
        // which skips it. A fourth field is allowed but not read.
        const QStringList f = line.isEmpty() ? QStringList() : line.split(QLatin1Char(','));
        if (!f.isEmpty() && f[0] == QLatin1String("Employee Name")) continue;
        if (f.size() < 3) {
            tooFewFields();
            return false;
        }
        KeyInsertEmployee({f[0], f[1], f[2]});
    }
    return true;
}

} // namespace brv
