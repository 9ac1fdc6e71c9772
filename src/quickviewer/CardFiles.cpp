#include "quickviewer/CardFiles.h"

#include "app/ErrorBoxes.h"
#include "app/MainConnection.h"
#include "app/TextRules.h"
#include "platform/RowMap.h"
#include "quickviewer/QuickViewerTables.h"

namespace brv {

namespace {

constexpr int kNotePart = 250;

void box(const QString& procedure, const std::exception& e) { ShowModuleError(procedure, kModDatabaseQV, asProcError(e)); }

QString label(int i) { return QStringLiteral("Label%1").arg(i); }
QString dataColumn(int i) { return QStringLiteral("Label%1Data").arg(i); }

// A card file's name and key; the whole note where the row holds it (its second part, the
// long one, is added by the one read that selects it).
const db::RowMap<CardFile, QVCategoryTable>& cardFileRow() {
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
        if (!r) return f;
        f = cardFileRow().read(*r);
        for (int i = 0; i < 5; ++i) f.labels[i] = r->text(label(i + 1));
        f.notes += r->text("Notes2");
    } catch (const std::exception& e) {
        box(QStringLiteral("GetQVCategory"), e);
        f.categoryId = 0;
    }
    return f;
}

qint32 SaveQVCategory(const CardFile& file) {
    const bool adding = file.categoryId == 0;
    try {
        const QString note = TrimBlanks(CleanStoredText(file.notes));
        db::ColumnValues values{{"Category", NotNullText(file.category)}};
        for (int i = 0; i < 5; ++i) values.push_back({label(i + 1), NotNullText(file.labels[i])});
        values.push_back({"Notes", note.left(kNotePart)});
        values.push_back({"Notes2", note.mid(kNotePart)});
        auto& c = RequireMainConnection();
        if (adding) return qint32(c.insert(QStringLiteral("QVCategory"), QStringLiteral("QVCategoryID"), values));
        db::updateByKey(c, QStringLiteral("QVCategory"), values, QStringLiteral("QVCategoryID"), file.categoryId);
        return file.categoryId;
    } catch (const std::exception& e) {
        box(adding ? QStringLiteral("InsertQVCategory") : QStringLiteral("UpdateQVCategory"), e);
        return 0;
    }
}

std::vector<Card> GetQVDataByCategory(qint32 categoryId) {
    std::vector<Card> cards;
    try {
        for (const auto& r : RequireMainConnection().select(
                 QStringLiteral("SELECT * FROM QVData WHERE QVCategoryID = ? ORDER BY Label1Data, QVDataID"), {categoryId})) {
            Card card;
            card.dataId = r.value("QVDataID").toInt();
            card.categoryId = r.value("QVCategoryID").toInt();
            for (int i = 0; i < 5; ++i) card.values[i] = r.text(dataColumn(i + 1));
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
        for (int i = 0; i < 5; ++i) values.push_back({dataColumn(i + 1), NotNullText(card.values[i])});
        auto& c = RequireMainConnection();
        if (adding) {
            values.insert(values.begin(), {"QVCategoryID", card.categoryId});
            return qint32(c.insert(QStringLiteral("QVData"), QStringLiteral("QVDataID"), values));
        }
        db::updateByKey(c, QStringLiteral("QVData"), values, QStringLiteral("QVDataID"), card.dataId);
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
        db::inTransaction(c, [&] {
            c.execute(QStringLiteral("DELETE FROM QVData WHERE QVCategoryID = ?"), {categoryId});
            c.execute(QStringLiteral("DELETE FROM QVCategory WHERE QVCategoryID = ?"), {categoryId});
        });
        return 0;
    } catch (const std::exception& e) {
        const ProcError error = asProcError(e);
        return error.number() ? error.number() : 5;
    }
}

bool DeleteQVData(qint32 dataId) {
    try {
        RequireMainConnection().execute(QStringLiteral("DELETE FROM QVData WHERE QVDataID = ?"), {dataId});
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

} // namespace brv
