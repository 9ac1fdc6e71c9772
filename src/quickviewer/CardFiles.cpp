/*
 * Stores and reads card files in QVCategory and their cards in QVData, tied together by
 * QVCategoryID. An ID of 0 marks something not stored yet: the save functions insert in that case
 * and otherwise update the row with that key. Captions and values are copied by position through
 * two column arrays, while a file's note is split over two columns when saved and joined again
 * when one file is read. Reads and saves report failures in an error box; the count and the
 * deletes report only through their return value.
 */
#include "quickviewer/CardFiles.h"

#include "app/ErrorBoxes.h"
#include "app/MainConnection.h"
#include "app/TextRules.h"
#include "platform/RowMap.h"
#include "platform/TextParts.h"
#include "quickviewer/QuickViewerTables.h"

namespace brv {

namespace {

// The limit for the first stored part of a note; whatever exceeds it goes to the second column.
constexpr int kNotePart = 250;

void box(const QString& procedure, const std::exception& e) { ShowModuleError(procedure, kModDatabaseQV, asProcError(e)); }

// A card file's five labels, and the five values of a card under them.
const db::Col<QVCategoryTable> kLabels[5] = {"Label1", "Label2", "Label3", "Label4", "Label5"};
// Both arrays must keep the same order: value i of a card belongs under caption i of its file, and
// the loops below rely on that index.
const db::Col<QVDataTable> kValues[5] = {"Label1Data", "Label2Data", "Label3Data", "Label4Data", "Label5Data"};

const db::RowMap<Card, QVDataTable>& cardRow() {
    static const db::RowMap<Card, QVDataTable> map{{"QVDataID", &Card::dataId, db::Lenient},
                                                   {"QVCategoryID", &Card::categoryId, db::Lenient}};
    return map;
}

// A card file's name and key; the whole note where the row holds it (its second part, the
// long one, is added by the one read that selects it).
const db::RowMap<CardFile, QVCategoryTable>& cardFileRow() {
    // Notes is marked IfPresent because the list of files selects only the ID and the name, while
    // the read of one file selects every column.
    static const db::RowMap<CardFile, QVCategoryTable> map{
        {"QVCategoryID", &CardFile::categoryId, db::Lenient | db::ReadOnly},
        {"Category", &CardFile::category},
        {"Notes", &CardFile::notes, db::IfPresent}};
    return map;
}

} // namespace

std::vector<CardFile> GetQVCategories() {
    std::vector<CardFile> files;
    try {
        // The ID settles the order of files that share a name, so the list does not shuffle
        // between reads.
        for (const auto& r : RequireMainConnection().select(
                 QStringLiteral("SELECT QVCategoryID, Category FROM QVCategory ORDER BY Category, QVCategoryID"))) {
            files.push_back(cardFileRow().read(r));
        }
    } catch (const std::exception& e) {
        box(QStringLiteral("GetQVCategories"), e);
    }
    return files;
}

CardFile GetQVCategory(qint32 categoryId) {
    CardFile f;
    try {
        const auto r = RequireMainConnection().selectOne(QStringLiteral("SELECT * FROM QVCategory WHERE QVCategoryID = ?"),
                                                         {categoryId});
        // A file that no longer exists is no error: the caller gets the empty CardFile with ID 0
        // and no box is shown.
        if (!r) return f;
        // Replaces the whole struct, so it has to come before the captions and the second note
        // part are filled in.
        f = cardFileRow().read(*r);
        for (int i = 0; i < 5; ++i) f.labels[i] = db::textOf(*r, kLabels[i]);
        f.notes += db::textOf<QVCategoryTable>(*r, "Notes2");
    } catch (const std::exception& e) {
        box(QStringLiteral("GetQVCategory"), e);
        // The ID may already be filled when a later column fails; resetting it keeps a half-read
        // file from passing as a good one.
        f.categoryId = 0;
    }
    return f;
}

qint32 SaveQVCategory(const CardFile& file) {
    // Worked out before the try because the catch needs it to name the right procedure in the box.
    const bool adding = file.categoryId == 0;
    try {
        // Cleaned and trimmed before the split, so that the 250 characters are measured on the
        // text that is stored.
        const QString note = TrimBlanks(CleanStoredText(file.notes));
        db::ColumnValues values{{"Category", NotNullText(file.category)}};
        for (int i = 0; i < 5; ++i) values.push_back({kLabels[i].name(), NotNullText(file.labels[i])});
        // Two limits are passed and two parts are read back below without a size check, so a part
        // is expected for each limit even when the note is short.
        const std::vector<QString> parts = SplitToFit(note, {kNotePart, -1});
        values.push_back({"Notes", parts[0]});
        values.push_back({"Notes2", parts[1]});
        auto& c = RequireMainConnection();
        if (adding) return qint32(c.insert(QStringLiteral("QVCategory"), QStringLiteral("QVCategoryID"), values));
        // An update that finds no row, because the file was deleted meanwhile, ends in the catch
        // and returns 0 instead of looking saved.
        db::changedOrGone(db::updateByKey(c, QStringLiteral("QVCategory"), values, QStringLiteral("QVCategoryID"), file.categoryId));
        return file.categoryId;
    } catch (const std::exception& e) {
        box(adding ? QStringLiteral("InsertQVCategory") : QStringLiteral("UpdateQVCategory"), e);
        return 0;
    }
}

std::vector<Card> GetQVDataByCategory(qint32 categoryId) {
    std::vector<Card> cards;
    try {
        // Cards with the same first value are ordered by ID, so their order is repeatable.
        for (const auto& r : RequireMainConnection().select(
                 QStringLiteral("SELECT * FROM QVData WHERE QVCategoryID = ? ORDER BY Label1Data, QVDataID"), {categoryId})) {
            Card card = cardRow().read(r);
            for (int i = 0; i < 5; ++i) card.values[i] = db::textOf(r, kValues[i]);
            cards.push_back(std::move(card));
        }
    } catch (const std::exception& e) {
        box(QStringLiteral("GetQVDataByCategory"), e);
    }
    return cards;
}

qint32 SaveQVData(const Card& card) {
    const bool adding = card.dataId == 0;
    try {
        db::ColumnValues values;
        for (int i = 0; i < 5; ++i) values.push_back({kValues[i].name(), NotNullText(card.values[i])});
        auto& c = RequireMainConnection();
        if (adding) {
            // The file's key is written only for a new card; an update leaves it out, so saving
            // never moves a card to another file.
            values.insert(values.begin(), {"QVCategoryID", card.categoryId});
            return qint32(c.insert(QStringLiteral("QVData"), QStringLiteral("QVDataID"), values));
        }
        db::changedOrGone(db::updateByKey(c, QStringLiteral("QVData"), values, QStringLiteral("QVDataID"), card.dataId));
        return card.dataId;
    } catch (const std::exception& e) {
        box(adding ? QStringLiteral("InsertQVData") : QStringLiteral("UpdateQVData"), e);
        return 0;
    }
}

qint32 CountQVData(qint32 categoryId) {
    try {
        return RequireMainConnection()
            .scalar(QStringLiteral("SELECT COUNT(*) FROM QVData WHERE QVCategoryID = ?"), {categoryId})
            .toInt();
    } catch (const std::exception&) {
        return 0;
    }
}

long DeleteQVCategory(qint32 categoryId) {
    try {
        auto& c = RequireMainConnection();
        // The cards go before the file they refer to, and if the second delete fails the
        // transaction brings them back.
        db::inTransaction(c, [&] {
            c.execute(QStringLiteral("DELETE FROM QVData WHERE QVCategoryID = ?"), {categoryId});
            c.execute(QStringLiteral("DELETE FROM QVCategory WHERE QVCategoryID = ?"), {categoryId});
        });
        return 0;
    } catch (const std::exception& e) {
        const ProcError error = asProcError(e);
        // An error number of 0 would read as success to the caller, so it is replaced by 5.
        return error.number() ? error.number() : 5;
    }
}

bool DeleteQVData(qint32 dataId) {
    try {
        // The number of deleted rows is not looked at, so a card that is already gone also gives
        // true.
        RequireMainConnection().execute(QStringLiteral("DELETE FROM QVData WHERE QVDataID = ?"), {dataId});
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

} // namespace brv
