/*
 * Turns an export's criteria into a bound SQL query and streams its rows into a CSV file.
 * exportClauses builds conditions and sort keys; ExportQuery and WriteExportFile put different
 * column lists in front of them. WriteExportFile gathers an entry's note over consecutive rows,
 * reads the chosen fields out of it and writes the line once the next entry begins. Parameters are
 * pushed while the SQL text grows, so the order of the calls is the order of the question marks.
 */
#include "export/LogbookExport.h"

#include "app/CsvFile.h"
#include "app/MainConnection.h"
#include "itineraries/DesignStore.h"
#include "logbook/DataEntryLines.h"
#include "platform/SqliteText.h"
#include "platform/VbError.h"

#include <QHash>
#include <algorithm>

namespace brv {

namespace {

// The entry's fields of every line, in the order the query selects them.
const QStringList kFixedHeadings = {QStringLiteral("Last Name"),  QStringLiteral("First Name"),
                                    QStringLiteral("Refer Date"), QStringLiteral("Refer Time"),
                                    QStringLiteral("Concierge"),  QStringLiteral("Logbook Type"),
                                    QStringLiteral("Logbook ID"), QStringLiteral("Room Number")};
// The first eight stand in the order of kFixedHeadings, as both are written by position. The
// column numbers below count from here, so a column put in between shifts them.
const QString kColumns = QStringLiteral(
    "SELECT LogBook.LastName, LogBook.FirstName, LogBook.ReferDate, LogBook.ReferTime, LogBook.EnteredBy, "
    "LogBook.EntryType, LogBook.LogID, LogBook.RoomNumber, LogBook.NoteField");
// The left join keeps entries whose ProfileID finds no profile; asking for a profile type drops
// them.
const QString kFrom = QStringLiteral(" FROM LogBook LEFT JOIN Profile ON Profile.ProfileID = LogBook.ProfileID");
// The file's statement reads each entry's note whole: its first part and, on rows of their
// own, the pieces of the rest in their order (an entry's rows come together, as the order ends
// with its ID).
const QString kNotePieces = QStringLiteral(", LogText.NoteField");
const QString kJoinNotePieces = QStringLiteral(" LEFT JOIN LogText ON LogText.LogID = LogBook.LogID");
// And where the panel's block stands in it.
const QString kBlockPlace = QStringLiteral(", LogBook.DEBlockStart, LogBook.DEBlockLength");
constexpr int kEntryTypeColumn = 5;
constexpr int kLogIdColumn = 6;
constexpr int kNoteColumn = 8;
// Numbers nine to eleven hold only for WriteExportFile's statement, which puts kNotePieces and
// kBlockPlace behind kColumns in that order.
constexpr int kNotePieceColumn = 9;
constexpr int kBlockStartColumn = 10;
constexpr int kBlockLengthColumn = 11;

// Blanks at either end removed; other white space is the value's own.
QString withoutOuterBlanksLogbookExport(const QString& text) {
    qsizetype first = 0, last = text.size();
    while (first < last && text.at(first) == u' ') ++first;
    while (last > first && text.at(last - 1) == u' ') --last;
    return text.mid(first, last - first);
}

// "column = ? OR column = ?" with one value per choice.
QString anyOf(const QString& column, const std::vector<QVariant>& values, db::Params& params) {
    // The column name enters the SQL as it stands, so it has to be a fixed name; the values are
    // bound. No values give an empty text and no parameter, which lets the caller leave the
    // condition out.
    QStringList terms;
    for (const QVariant& v : values) {
        terms << column + QStringLiteral(" = ?");
        params.push_back(v);
    }
    return terms.join(QStringLiteral(" OR "));
}

std::vector<QVariant> textsOf(const std::vector<ExportChoice>& choices) {
    std::vector<QVariant> values;
    for (const ExportChoice& c : choices) values.emplace_back(c.text);
    return values;
}

// The bounds are compared as text: with the year first and two digits for the month, 09 sorts
// before 10. Both end days count.
QString dateRange(const ExportCriteria& c, db::Params& params) {
    const QString column = c.byEntryDate ? QStringLiteral("LogBook.ArrivalDate") : QStringLiteral("LogBook.ReferDate");
    params.emplace_back(c.from.toString(QStringLiteral("yyyy/MM/dd")));
    params.emplace_back(c.to.toString(QStringLiteral("yyyy/MM/dd")));
    return column + QStringLiteral(" >= ? AND ") + column + QStringLiteral(" <= ?");
}

// Status 2 sets no condition, 1 asks for complete entries and other values for incomplete ones;
// cancelled 1 leaves cancelled entries out. Status 2 with cancelled 0 gives an empty text.
QString statusOf(const ExportCriteria& c, db::Params& params) {
    QString text;
    if (c.status != 2) {
        text = QStringLiteral("LogBook.Complete = ?");
        params.emplace_back(c.status == 1 ? 1 : 0);
    }
    if (c.cancelled == 1) {
        if (!text.isEmpty()) text += QStringLiteral(" AND ");
        text += QStringLiteral("LogBook.Cancelled = ?");
        params.emplace_back(0);
    }
    return text;
}

QString orderBy(const ExportCriteria& c) {
    QStringList keys;
    for (int i = 0; i < kExportSortBoxes; ++i) {
        const ExportSort& sort = c.sorts[size_t(i)];
        // The key is an index into this box's own list. An index outside it, such as -1, gives an
        // empty text and is skipped like "None".
        const std::optional<QString> column = ExportSortColumn(ExportSortBoxEntries(i).value(sort.key));
        if (!column) continue;
        keys << *column + (sort.order == 1 ? QStringLiteral(" DESC") : QString());
    }
    keys << QStringLiteral("LogBook.LogID");
    return keys.join(QStringLiteral(", "));
}

// One data-entry column: the category it belongs to (its place in the criteria) and the
// field's label.
struct OutputColumn {
    int category = 0;
    QString label;
};

std::vector<OutputColumn> outputColumns(const ExportCriteria& c) {
    std::vector<OutputColumn> columns;
    for (size_t i = 0; i < c.categories.size(); ++i)
        for (const BackPanelItem& field : c.categories[i].fields)
            if (field.Chosen) columns.push_back({int(i), field.LabelText});
    return columns;
}

// An entry's category names it as the database compares it: blanks around and letter case
// aside.
QString categoryKey(const QString& name) { return db::LowerCased(name.trimmed()); }

} // namespace

bool ExportCategory::chosen() const {
    return std::any_of(fields.begin(), fields.end(), [](const BackPanelItem& f) { return f.Chosen; });
}

bool HasChosenCategory(const ExportCriteria& criteria) {
    return std::any_of(criteria.categories.begin(), criteria.categories.end(),
                       [](const ExportCategory& c) { return c.chosen(); });
}

// The first box has no "None" in front, so index 0 there is the same key as index 1 in the other
// boxes.
QStringList ExportSortBoxEntries(int box) { return box == 0 ? kExportSortKeys : QStringList{kExportNoSort} + kExportSortKeys; }

QString CsvQuote(const QString& text) { return CsvField(withoutOuterBlanksLogbookExport(text), CsvQuoting::WithBlanks); }

std::optional<QString> ExportSortColumn(const QString& sortText) {
    // Runs parallel to kExportSortKeys: the place of a text there picks the column here, so both
    // lists must change together.
    static const QStringList columns = {QStringLiteral("LogBook.EnteredBy"),   QStringLiteral("LogBook.EntryType"),
                                        QStringLiteral("LogBook.ArrivalDate"), QStringLiteral("LogBook.ReferDate"),
                                        QStringLiteral("LogBook.ReferTime"),   QStringLiteral("Profile.ProfileType")};
    const qsizetype i = kExportSortKeys.indexOf(sortText);
    if (i < 0) return std::nullopt;
    return columns.at(i);
}

namespace {

// The conditions behind WHERE and the keys behind ORDER BY, every value bound.
struct ExportClauses {
    QString where, order;
    db::Params params;
};

// Needs at least one chosen category, since the first group is written even when empty. One
// category with a date range gives "((LogBook.EntryType = ?) AND (LogBook.ReferDate >= ? AND
// LogBook.ReferDate <= ?))" and three parameters: the name, the first day, the last day.
ExportClauses exportClauses(const ExportCriteria& c) {
    ExportClauses q;
    std::vector<QVariant> categories;
    for (const ExportCategory& category : c.categories)
        if (category.chosen()) categories.emplace_back(category.name);
    QString where = QStringLiteral("((") + anyOf(QStringLiteral("LogBook.EntryType"), categories, q.params) + u')';
    // A criterion in use without a value, such as ticked groups with no row chosen, narrows
    // nothing. The brackets keep an OR list apart from the ANDs around it.
    auto add = [&](bool inUse, const QString& text) {
        if (inUse && !text.isEmpty()) where += QStringLiteral(" AND (") + text + u')';
    };
    if (c.useDates) add(true, dateRange(c, q.params));
    if (c.useProfileTypes) add(true, anyOf(QStringLiteral("Profile.ProfileType"), textsOf(c.profileTypes), q.params));
    if (c.useConcierges) add(true, anyOf(QStringLiteral("LogBook.EnteredBy"), textsOf(c.concierges), q.params));
    if (c.useGroups) {
        std::vector<QVariant> ids;
        for (const ExportChoice& g : c.groups) ids.emplace_back(g.id);
        add(true, anyOf(QStringLiteral("LogBook.GroupID"), ids, q.params));
    }
    if (c.useStatus) add(true, statusOf(c, q.params));
    q.where = where + u')';
    q.order = orderBy(c);
    return q;
}

} // namespace

db::Statement ExportQuery(const ExportCriteria& c) {
    const ExportClauses q = exportClauses(c);
    return {kColumns + kFrom + QStringLiteral(" WHERE ") + q.where + QStringLiteral(" ORDER BY ") + q.order, q.params};
}

QStringList ExportHeading(const ExportCriteria& c) {
    QStringList fields;
    for (const QString& heading : kFixedHeadings) fields << CsvField(heading);
    for (const OutputColumn& column : outputColumns(c))
        fields << CsvQuote(c.categories[size_t(column.category)].name + u'.' + column.label);
    return fields;
}

qint64 WriteExportFile(const ExportCriteria& c, const QString& path) {
    // Without a chosen category there is nothing to ask for, and no file is touched.
    if (!HasChosenCategory(c)) throw ProcError(5, QStringLiteral("Invalid procedure call or argument"));
    const std::vector<OutputColumn> columns = outputColumns(c);
    QHash<QString, int> categoryOf;
    for (size_t i = 0; i < c.categories.size(); ++i)
        if (c.categories[i].chosen()) categoryOf.insert(categoryKey(c.categories[i].name), int(i));
    const ExportClauses q = exportClauses(c);
    // The added columns and join bring no parameters, so q.params still fits. LogText.Sequence
    // must follow the entry's ID: before it, the pieces of different entries would mix.
    const QString sql = kColumns + kNotePieces + kBlockPlace + kFrom + kJoinNotePieces + QStringLiteral(" WHERE ") + q.where +
                        QStringLiteral(" ORDER BY ") + q.order + QStringLiteral(", LogText.Sequence");

    GridCsvFile file(path);
    file.writeFields(ExportHeading(c));
    // Each chosen category's rows, with which a note's block is read.
    std::vector<std::vector<DERow>> designs(c.categories.size());
    for (size_t i = 0; i < c.categories.size(); ++i)
        if (c.categories[i].chosen()) designs[i] = DesignRows(GetDEDesign(c.categories[i].logTypeId));
    // The entry being read: its fields from its first row, its note growing by each piece.
    QStringList fields;
    fields.reserve(qsizetype(kFixedHeadings.size()) + qsizetype(columns.size()));
    std::optional<qint64> logId;
    int category = -1;
    QString note;
    DESpan block;
    qint64 rows = 0;
    // Writes the entry gathered so far; before the first row there is none. Fields of other
    // categories stay empty but keep their place, so a line has as many fields as the heading.
    const auto writeEntry = [&] {
        if (!logId) return;
        const DENote read(note, block, category >= 0 ? designs[size_t(category)] : std::vector<DERow>{});
        for (const OutputColumn& column : columns)
            fields << (column.category == category ? CsvQuote(read.labelledValue(column.label)) : QString());
        file.writeFields(fields);
        ++rows;
    };
    RequireMainConnection().forEachValues(sql, q.params, [&](const db::RowValues& r) {
        // A first part "a" with pieces "b" and "c" comes as two rows: the first sets the note to
        // "ab", the second appends "c".
        if (logId && *logId == r.integer(kLogIdColumn)) {
            if (category >= 0) note += r.text(kNotePieceColumn);
            return;
        }
        writeEntry();
        logId = r.integer(kLogIdColumn);
        fields.clear();
        for (int i = 0; i < int(kFixedHeadings.size()); ++i)
            fields << CsvField(i == kLogIdColumn ? QString::number(r.integer(i)) : r.text(i));
        // -1 marks an entry whose type matches no chosen key; its note isn't gathered and its
        // data-entry fields stay empty.
        category = categoryOf.value(categoryKey(r.text(kEntryTypeColumn)), -1);
        note = category < 0 ? QString() : r.text(kNoteColumn) + r.text(kNotePieceColumn);
        // A missing start becomes -1, which sets it apart from a block that begins at 0.
        block = StoredPlace(r.isNull(kBlockStartColumn) ? -1 : r.integer(kBlockStartColumn),
                            r.isNull(kBlockLengthColumn) ? 0 : r.integer(kBlockLengthColumn));
    });
    // No further row follows the last entry to push it out, so it is written here.
    writeEntry();
    file.commit();
    return rows;
}

} // namespace brv
