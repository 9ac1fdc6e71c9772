/*
 * Links a timed-service category to a logbook category and turns a booking into the data-entry
 * block of its logbook note. A link is one IFTranslate row, read newest first, and its element n
 * names the design row that receives booking value n. Composing touches no database here: it lays
 * the old note's values on the design's rows, puts the mapped booking values over them and writes
 * the block back into the note. The editor's calls show an error box and return nothing on
 * failure, while the plain read lets exceptions through.
 */
#include "timedservices/BookingEntries.h"

#include "app/ErrorBoxes.h"
#include "app/MainConnection.h"
#include "interfaces/InterfaceTables.h"
#include "logbook/DataEntryLines.h"
#include "platform/RowMap.h"

namespace brv {

namespace {


QString pairColumn(const char* prefix, int n) { return QStringLiteral("%1%2").arg(QLatin1String(prefix)).arg(n); }

// A link's own columns; its fields' captions and data-entry elements are numbered columns,
// read beside.
const db::RowMap<TSLogLink, IFTranslateTable>& linkRow() {
    using L = TSLogLink;
    // Built once, on the first call. A null CategoryID or LogTypeID reads as 0.
    static const db::RowMap<TSLogLink, IFTranslateTable> map{
        {"IFTranslateID", &L::id},
        {"CategoryID", &L::categoryId, db::NullGives(0)},
        {"TypeOfRequest", &L::categoryName},
        {"LogTypeID", &L::logTypeId, db::NullGives(0)},
        {"LogType", &L::logType},
        {"LanguageCode", &L::languageCode}};
    return map;
}

TSLogLink linkOf(const db::Row& r) {
    TSLogLink l = linkRow().read(r);
    // Columns count from 1 and the arrays from 0, so DEElement15 lands in elements[14].
    for (int n = 1; n <= 15; ++n) {
        l.captions[size_t(n - 1)] = r.text(pairColumn("IFDE", n));
        l.elements[size_t(n - 1)] = r.text(pairColumn("DEElement", n));
    }
    return l;
}

std::optional<TSLogLink> newestLink(db::Connection& c, qint32 categoryId, const QString& language) {
    // Several rows may share category and language; the highest IFTranslateID wins.
    const auto r = c.selectOne(QStringLiteral("SELECT * FROM IFTranslate WHERE CategoryID = ? AND TypeOfInterface = ? AND "
                                              "LanguageCode = ? ORDER BY IFTranslateID DESC LIMIT 1"),
                               {categoryId, kTimedServiceInterface, language});
    if (!r) return std::nullopt;
    return linkOf(*r);
}

} // namespace

const std::array<QString, kBookingFields>& BookingFieldCaptions() {
    static const std::array<QString, kBookingFields> captions{
        QStringLiteral("Service Name:"),  QStringLiteral("Location:"),      QStringLiteral("Provider Name:"),
        QStringLiteral("Provider Gender:"), QStringLiteral("Commission:"),  QStringLiteral("Gratuity:"),
        QStringLiteral("Duration:"),      QStringLiteral("Service Price:"), QStringLiteral("Service Time:"),
        QStringLiteral("Special Instructions:")};
    return captions;
}

std::optional<TSLogLink> ReadTSLogLink(db::Connection& c, qint32 categoryId, qint32 languageId) {
    // Language 0 skips this lookup because the fallback is the same query. Language 3 tries "3"
    // first, then "0".
    if (languageId != 0)
        if (auto own = newestLink(c, categoryId, QString::number(languageId))) return own;
    return newestLink(c, categoryId, QStringLiteral("0"));
}

std::optional<TSLogLink> GetTSLogLink(qint32 categoryId) {
    try {
        return newestLink(RequireMainConnection(), categoryId, QStringLiteral("0"));
    } catch (const std::exception& e) {
        ShowModuleError(QStringLiteral("GetTSLogLink"), kModDatabaseTS, asProcError(e));
        return std::nullopt;
    }
}

std::optional<qint32> SaveTSLogLink(const TSLogLink& link) {
    try {
        db::Connection& c = RequireMainConnection();
        // Lookup and write share one transaction, so the choice between update and insert rests on
        // the row found within it.
        return db::inTransaction(c, [&] {
            const auto stored = newestLink(c, link.categoryId, QStringLiteral("0"));
            // Columns that both branches write. Those appended after the update branch go into a
            // new row only, so an update leaves TypeOfRequest as stored.
            db::ColumnValues values{{"LogType", link.logType}, {"LogTypeID", link.logTypeId}};
            for (int n = 1; n <= kBookingFields; ++n) {
                // The captions come from the fixed list, not from link.captions, so each save sets
                // them back to the standard ten. Columns 11 to 15 are not written.
                values.push_back({pairColumn("IFDE", n), BookingFieldCaptions()[size_t(n - 1)]});
                values.push_back({pairColumn("DEElement", n), link.elements[size_t(n - 1)]});
            }
            // The row found decides here, not link.id: a link with ID 0 still rewrites a row its
            // category already has.
            if (stored) {
                // The interface options' field mapping shows this row: its stamp moves on.
                db::Update update(QStringLiteral("IFTranslate"));
                for (const auto& [column, value] : values) update.set(column, value);
                c.execute(update.assign(db::kMoveChangeStamp)
                              .where(db::Where(c.engine()).equals(QStringLiteral("IFTranslateID"), stored->id)));
                return stored->id;
            }
            values.push_back({"TypeOfInterface", kTimedServiceInterface});
            values.push_back({"LanguageCode", QStringLiteral("0")});
            values.push_back({"TypeOfRequest", link.categoryName});
            values.push_back({"CategoryID", link.categoryId});
            return qint32(c.insert("IFTranslate", "IFTranslateID", values));
        });
    } catch (const std::exception& e) {
        ShowModuleError(link.id > 0 ? QStringLiteral("UpdateTSLogLink") : QStringLiteral("InsertTSLogLink"), kModDatabaseTS,
                        asProcError(e));
        return std::nullopt;
    }
}

ComposedNote ComposeBookingNote(const std::vector<DEDesignRow>& design, const TSLogLink& link,
                                const BookingFieldValues& values, const QString& oldNote, const DESpan& oldBlock) {
    // The panel: fifteen rows, those of the design in use with their captions.
    std::vector<DERow> rows = DesignRows(design);

    ComposedNote out;
    // The rows the old note's block holds: a recomposition replaces that block alone.
    DERead read;
    // With a blank old note nothing is read, and the rows keep the text the design gave them.
    // Otherwise read.values runs parallel to rows, and a value marked kDamagedData is passed over
    // so that it does not replace a row's text.
    if (!oldNote.trimmed().isEmpty()) {
        read = ReadDEFromText(oldNote, rows, std::nullopt, oldBlock);
        for (size_t i = 0; i < rows.size(); ++i)
            if (read.values[i] != kDamagedData) rows[i].text = read.values[i];
    }
    for (int k = 0; k < kBookingFields; ++k) {
        const QString& element = link.elements[size_t(k)];
        // A field without caption or element is unmapped, and a value the old block held stays in
        // its row.
        if (link.captions[size_t(k)].trimmed().isEmpty() || element.trimmed().isEmpty()) continue;
        for (DERow& row : rows)
            if (row.inUse && row.caption == element) {
                // Only the first row in use with exactly this caption takes the value. A blank
                // value also overwrites the old one, so its line disappears from the block. If two
                // fields name the same element, the later field wins.
                row.text = values[size_t(k)];
                break;
            }
    }
    // A blank value gives no line, as a box of blanks is left out.
    for (DERow& row : rows)
        if (row.text.trimmed().isEmpty()) row.text.clear();
    out.block = ComposeDEBlock(rows);
    // This place holds for a note that is the block alone; WriteDELines receives it by pointer to
    // set the place within an old note.
    out.place = {0, out.block.size()};
    // The test is for empty, not blank: an old note of spaces still goes through WriteDELines,
    // with a default read.
    out.text = oldNote.isEmpty() ? out.block : WriteDELines(oldNote, read, rows, &out.place);
    return out;
}

// The leading space lets the stamp follow the note's text directly. Initials "AB" and stamp "S"
// give " (AB S Entry was added by Timed Services.)".
QString BookingEntryStamp(const QString& initials, const QString& stamp) {
    return QStringLiteral(" (") + initials + QLatin1Char(' ') + stamp + QStringLiteral(" Entry was added by Timed Services.)");
}

} // namespace brv
