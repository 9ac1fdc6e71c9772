/*
 * Turns export criteria into one line of definition text and back, and keeps such texts in the
 * LogbookExportDefs table. Writing walks the criteria once and joins headed sections; reading
 * splits the same text, sends each section by its heading to a DefinitionReader step and lays the
 * result over the criteria the caller starts from, so sections the text lacks leave those values
 * as they were. Database calls for the window go through stored(), which turns an exception into
 * an error box and an empty result. The rowVersion from LoadExportDefinition is meant to be handed
 * back on saving, where it decides whether the row may be overwritten.
 */
#include "export/ExportDefinitions.h"

#include "app/ErrorBoxes.h"
#include "app/MainConnection.h"
#include "export/ExportTables.h"
#include "itineraries/DesignStore.h"
#include "platform/Db.h"
#include "platform/RowMap.h"

#include <QSet>
#include <algorithm>

namespace brv {

namespace {

const db::RowMap<ExportDefinitionItem, LogbookExportDefsTable>& definitionItemRow() {
    static const db::RowMap<ExportDefinitionItem, LogbookExportDefsTable> map{{"ID", &ExportDefinitionItem::id},
                                                                              {"DefName", &ExportDefinitionItem::name}};
    return map;
}

// The written sections hold headings, numbers and dates, none of which contain this character, so
// the text needs no escaping.
const QChar kSectionEnd(0x00F1); // "ñ"
const QString kForm = QStringLiteral("frmExport");
// Ten characters for a four-digit year, the width dateAfter() cuts out when it reads a date back.
const QString kDateFormat = QStringLiteral("MM/dd/yyyy");

// The headings are part of the stored format: section() compares them including the colon, so a
// changed spelling would leave that section of existing definitions unread.
const QString kCategoriesHead = QStringLiteral("Logbook Categories:");
const QString kDatesHead = QStringLiteral("Date Ranges:");
const QString kProfileTypesHead = QStringLiteral("Profile Types:");
const QString kConciergeHead = QStringLiteral("Concierge:");
const QString kGroupHead = QStringLiteral("Group:");
const QString kStatusHead = QStringLiteral("Status:");
const QString kSortHead = QStringLiteral("Sort:");

// The reader's refusals: an ID the window does not offer, too few values in a section, a category
// part without "=", a sort position outside its box, and a status option that does not exist.
ProcError elementNotFound() { return ProcError(35601, QStringLiteral("Element not found")); }
ProcError subscriptOutOfRange() { return ProcError(9, QStringLiteral("Subscript out of range")); }
ProcError invalidCall() { return ProcError(5, QStringLiteral("Invalid procedure call or argument")); }
ProcError invalidValue() { return ProcError(380, QStringLiteral("Invalid property value")); }
ProcError noSuchButton() { return ProcError(340, QStringLiteral("Control array element does not exist")); }

QString joinedIds(const std::vector<ExportChoice>& rows) {
    QStringList ids;
    for (const ExportChoice& r : rows) ids << QString::number(r.id);
    return ids.join(u',');
}

// The parts of a text between the separators; an empty text has none.
QStringList partsOf(const QString& text, QChar separator) {
    // Splitting an empty text would give one empty part, which the readers would look up as a key
    // and refuse. With none, "5=" names category 5 without choosing a field.
    return text.isEmpty() ? QStringList() : text.split(separator);
}

// Surrounding blanks are accepted; an empty or non-numeric value is a type mismatch. Ranges are
// left to the callers.
int numberIn(const QString& text) {
    bool ok = false;
    const int n = text.trimmed().toInt(&ok);
    if (!ok) throw typeMismatchError();
    return n;
}

// Reads one definition section after the other onto the criteria.
class DefinitionReader {
public:
    // The result begins as a copy of start without its categories, which are added again as the
    // definition names them or in finish(). Offer and start are held by reference and must outlive
    // the reader.
    DefinitionReader(const ExportOffer& offer, const ExportCriteria& start) : m_offer(offer), m_start(start), r(start) {
        r.categories.clear();
    }

    void section(const QString& text) {
        // Only the first colon ends the heading; later ones belong to the section's own syntax, as
        // in "Date Ranges:Type=...:DateFrom=...". A section without a colon or with an unknown
        // heading is passed over without an error.
        const qsizetype colon = text.indexOf(u':');
        const QString head = colon < 0 ? QString() : text.left(colon + 1);
        const QString rest = text.mid(head.size());
        if (head == kCategoriesHead) categories(rest);
        else if (head == kDatesHead) dates(rest);
        else if (head == kProfileTypesHead) ticked(rest, m_offer.profileTypes, r.useProfileTypes, r.profileTypes);
        else if (head == kConciergeHead) ticked(rest, m_offer.concierges, r.useConcierges, r.concierges);
        else if (head == kGroupHead) ticked(rest, m_offer.groups, r.useGroups, r.groups);
        else if (head == kStatusHead) status(rest);
        else if (head == kSortHead) sorts(rest);
    }

    // The categories start had shown and the definition did not choose stay behind its own.
    ExportCriteria finish() {
        // Runs after a misfit too, so categories shown before are kept even when the definition
        // could be read only in part.
        for (const ExportCategory& shown : m_start.categories)
            if (!find(shown.logTypeId)) r.categories.push_back(shown);
        return r;
    }

private:
    ExportCategory* find(qint32 logTypeId) {
        auto it = std::find_if(r.categories.begin(), r.categories.end(),
                               [&](const ExportCategory& c) { return c.logTypeId == logTypeId; });
        return it == r.categories.end() ? nullptr : &*it;
    }

    // The category as the window shows it: remembered from earlier, or read now. One without
    // fields is shown but not remembered.
    ExportCategory* show(const QString& key) {
        // Keys are compared as text, so "5" finds ID 5 but "05" or " 5" does not.
        auto offered = std::find_if(m_offer.categories.begin(), m_offer.categories.end(),
                                    [&](const ExportChoice& c) { return QString::number(c.id) == key; });
        if (offered == m_offer.categories.end()) throw elementNotFound();
        // A category named twice goes on with its first entry instead of getting a second one.
        if (ExportCategory* known = find(offered->id)) return known;
        ExportCategory category{offered->id, offered->text, {}};
        auto earlier = std::find_if(m_start.categories.begin(), m_start.categories.end(),
                                    [&](const ExportCategory& c) { return c.logTypeId == offered->id; });
        // Fields taken from start keep their Chosen marks, and the definition adds its own to
        // them. They also spare a call to fieldsOf.
        if (earlier != m_start.categories.end()) category.fields = earlier->fields;
        else if (m_offer.fieldsOf) category.fields = m_offer.fieldsOf(offered->id);
        if (category.fields.empty()) return nullptr;
        r.categories.push_back(std::move(category));
        // Points into the vector, so it holds only until the next category is added; categories()
        // finishes with one before it asks for the next.
        return &r.categories.back();
    }

    void categories(const QString& rest) {
        for (const QString& part : partsOf(rest, u':')) {
            const qsizetype equals = part.indexOf(u'=');
            // An empty part, such as a trailing colon would leave, is refused here as well;
            // ExportDefinitionText therefore drops its last colon.
            if (equals < 0) throw invalidCall();
            ExportCategory* category = show(part.left(equals));
            for (const QString& designId : partsOf(part.mid(equals + 1), u',')) {
                // A category without fields is a misfit only once the definition names a field in
                // it: "5=" passes, "5=10" does not.
                if (!category) throw elementNotFound();
                auto field = std::find_if(category->fields.begin(), category->fields.end(),
                                          [&](const BackPanelItem& f) { return QString::number(f.DesignID) == designId; });
                if (field == category->fields.end()) throw elementNotFound();
                field->Chosen = true;
            }
        }
    }

    static QDate dateAfter(const QString& rest, const QString& marker) {
        const qsizetype at = rest.indexOf(marker);
        // A missing marker and an unreadable date end the same way, as a type mismatch.
        const QDate date = at < 0 ? QDate() : QDate::fromString(rest.mid(at + marker.size(), 10), kDateFormat);
        if (!date.isValid()) throw typeMismatchError();
        return date;
    }

    void dates(const QString& rest) {
        r.useDates = true;
        const qsizetype type = rest.indexOf(QStringLiteral("Type="));
        // Skips the five characters of "Type=" and looks at the next three: "Reference Date" gives
        // "Ref" and selects the reference date. Anything else, or no type at all, means the entry
        // date.
        r.byEntryDate = type < 0 || rest.mid(type + 5, 3) != QLatin1String("Ref");
        r.from = dateAfter(rest, QStringLiteral("DateFrom="));
        r.to = dateAfter(rest, QStringLiteral("DateTo="));
    }

    // A list's section: its rows unticked, then those named ticked, kept in the list's order.
    static void ticked(const QString& rest, const std::vector<ExportChoice>& offered, bool& inUse,
                       std::vector<ExportChoice>& rows) {
        inUse = true;
        rows.clear();
        QSet<qint32> named;
        for (const QString& key : partsOf(rest, u',')) {
            auto row = std::find_if(offered.begin(), offered.end(),
                                    [&](const ExportChoice& c) { return QString::number(c.id) == key; });
            if (row == offered.end()) throw elementNotFound();
            named.insert(row->id);
            // Rebuilt after each key so that the rows found so far stand if a later key is
            // refused. With 1, 2, 3 offered, "3,1" gives first 3, then 1 and 3; a repeated key
            // changes nothing.
            rows.clear();
            for (const ExportChoice& c : offered)
                if (named.contains(c.id)) rows.push_back(c);
        }
    }

    void status(const QString& rest) {
        r.useStatus = true;
        const QStringList values = partsOf(rest, u',');
        if (values.size() < 2) throw subscriptOutOfRange();
        const int status = numberIn(values[0]);
        if (status < 0 || status > 2) throw noSuchButton();
        // Stored before the second value is checked, so "1,5" leaves status 1 in place and then
        // fails on the 5.
        r.status = status;
        const int cancelled = numberIn(values[1]);
        if (cancelled < 0 || cancelled > 1) throw noSuchButton();
        r.cancelled = cancelled;
    }

    // The keys first, then the orders, as the boxes are set.
    void sorts(const QString& rest) {
        const QStringList values = partsOf(rest, u',');
        // Four boxes need eight values, key and order by turns: box 0 uses values 0 and 1, box 3
        // uses 6 and 7. Further values are ignored.
        if (values.size() < 2 * kExportSortBoxes) throw subscriptOutOfRange();
        for (int i = 0; i < kExportSortBoxes; ++i) {
            const int key = numberIn(values[2 * i]);
            // The limit is asked for each box, because the boxes do not all offer the same entries
            // and a position means something only within its own box.
            if (key < 0 || key >= ExportSortBoxEntries(i).size()) throw invalidValue();
            r.sorts[size_t(i)].key = key;
        }
        // A second pass, so a bad order leaves all four keys set, along with the orders before it.
        for (int i = 0; i < kExportSortBoxes; ++i) {
            const int order = numberIn(values[2 * i + 1]);
            if (order < 0 || order >= kExportSortOrders.size()) throw invalidValue();
            r.sorts[size_t(i)].order = order;
        }
    }

    const ExportOffer& m_offer;
    const ExportCriteria& m_start;
    ExportCriteria r;
};

// A definition's text with the category's field IDs mapped as the design save maps them: the
// parts of each categories section split and joined at their own separators, so that nothing
// but an ID that moves changes.
QString carriedFields(const QString& text, const DesignSaveChanges& changes) {
    const QString category = QString::number(changes.logTypeId);
    QStringList sections = text.split(kSectionEnd);
    for (QString& section : sections) {
        if (!section.startsWith(kCategoriesHead)) continue;
        // A plain split instead of partsOf(), since empty parts have to survive for the join to
        // restore the text exactly.
        QStringList parts = section.mid(kCategoriesHead.size()).split(u':');
        for (QString& part : parts) {
            const qsizetype equals = part.indexOf(u'=');
            if (equals < 0 || part.left(equals) != category) continue;
            QStringList ids = part.mid(equals + 1).split(u',');
            for (QString& id : ids) {
                bool ok = false;
                const qint32 before = id.toInt(&ok);
                // Changes only IDs in their plain decimal form; "012" stays as written. Each ID is
                // mapped once from its old value, so an exchange works: with 10 to 12 and 12 to
                // 10, "5=10,12" becomes "5=12,10".
                if (!ok || QString::number(before) != id) continue;
                if (const auto now = changes.fieldId(before)) id = QString::number(*now);
            }
            part = part.left(equals + 1) + ids.join(u',');
        }
        section = kCategoriesHead + parts.join(u':');
    }
    return sections.join(kSectionEnd);
}

// Runs a definition procedure; its failure shows the window's box under its name.
template <typename Result, typename Fn>
std::optional<Result> stored(const char* procedure, Fn&& fn) {
    // An empty optional means failure, already reported to the user. A procedure that merely finds
    // nothing returns a value, so callers can tell the two apart.
    try {
        return fn();
    } catch (const std::exception& e) {
        ShowFormError(QLatin1String(procedure), kForm, asProcError(e));
        return std::nullopt;
    }
}

} // namespace

// Fields 10 and 12 of category 5, field 3 of category 7 and status "Closed" with cancelled entries
// included give "Logbook Categories:5=10,12:7=3ñStatus:1,0ñSort:" and the eight sort numbers. The
// section syntax must stay in step with DefinitionReader and carriedFields().
QString ExportDefinitionText(const ExportCriteria& c) {
    QString text = kCategoriesHead;
    for (const ExportCategory& category : c.categories) {
        if (!category.chosen()) continue;
        QStringList ids;
        for (const BackPanelItem& f : category.fields)
            if (f.Chosen) ids << QString::number(f.DesignID);
        text += QString::number(category.logTypeId) + u'=' + ids.join(u',') + u':';
    }
    // Takes off the colon after the last category. With no category chosen it takes the heading's
    // own colon, and the reader then passes over the section.
    text.chop(1);
    text += kSectionEnd;
    if (c.useDates)
        text += kDatesHead + QStringLiteral("Type=") + (c.byEntryDate ? QStringLiteral("Entry") : QStringLiteral("Reference")) +
                QStringLiteral(" Date:DateFrom=") + c.from.toString(kDateFormat) + QStringLiteral(":DateTo=") +
                c.to.toString(kDateFormat) + kSectionEnd;
    // A list in use without a ticked row is not written, so reading the text back leaves that
    // criterion as start has it.
    if (c.useProfileTypes && !c.profileTypes.empty()) text += kProfileTypesHead + joinedIds(c.profileTypes) + kSectionEnd;
    if (c.useConcierges && !c.concierges.empty()) text += kConciergeHead + joinedIds(c.concierges) + kSectionEnd;
    if (c.useGroups && !c.groups.empty()) text += kGroupHead + joinedIds(c.groups) + kSectionEnd;
    if (c.useStatus) text += kStatusHead + QString::number(c.status) + u',' + QString::number(c.cancelled) + kSectionEnd;
    QStringList sorts;
    for (const ExportSort& s : c.sorts) sorts << QString::number(s.key) << QString::number(s.order);
    // The sort section is written every time and comes last, without a separator after it.
    return text + kSortHead + sorts.join(u',');
}

ExportDefinitionRead ReadExportDefinition(const QString& text, const ExportOffer& offer, const ExportCriteria& start) {
    DefinitionReader reader(offer, start);
    std::optional<ProcError> misfit;
    try {
        // The first misfit ends the reading: what was set up to then stays, later sections are not
        // read, and the error goes back beside the criteria instead of being thrown. Exceptions of
        // other types pass through to the caller.
        for (const QString& section : text.split(kSectionEnd)) reader.section(section);
    } catch (const ProcError& e) {
        misfit = e;
    }
    return {reader.finish(), misfit};
}

std::optional<std::vector<ExportDefinitionItem>> ExportDefinitionNames() {
    return stored<std::vector<ExportDefinitionItem>>("LoadSavedExportDefinitions", [] {
        std::vector<ExportDefinitionItem> items;
        // The ID settles the order among definitions of the same name.
        for (const db::Row& r : RequireMainConnection().select(
                 QStringLiteral("SELECT ID, DefName FROM LogbookExportDefs ORDER BY DefName, ID")))
            items.push_back(definitionItemRow().read(r));
        return items;
    });
}

std::optional<qint32> CreateExportDefinition(const QString& name, const QString& text) {
    return stored<qint32>("CreateExportDefinition", [&] {
        return qint32(RequireMainConnection().insert(QStringLiteral("LogbookExportDefs"), QStringLiteral("ID"),
                                                     {{QStringLiteral("DefName"), name.trimmed()},
                                                      {QStringLiteral("Definition"), text}}));
    });
}

// Works on the connection it is given and lets exceptions through; SaveExportDefinition adds the
// main connection and the error box.
db::StampCheck StoreExportDefinition(db::Connection& c, qint32 id, const QString& text, qint32 rowVersion) {
    db::StampCheck check = db::StampCheck::RowGone;
    db::inTransaction(c, [&] {
        check = db::updateIfUnchanged(c, db::Update(QStringLiteral("LogbookExportDefs")).set(QStringLiteral("Definition"), text),
                                      QStringLiteral("ID"), id, rowVersion);
    });
    return check;
}

std::optional<db::StampCheck> SaveExportDefinition(qint32 id, const QString& text, qint32 rowVersion) {
    return stored<db::StampCheck>("SaveExportDefinition",
                                  [&] { return StoreExportDefinition(RequireMainConnection(), id, text, rowVersion); });
}

std::optional<StoredExportDefinition> LoadExportDefinition(qint32 id) {
    return stored<StoredExportDefinition>("LoadExportDefinition", [&] {
        const auto row = RequireMainConnection().selectOne(
            QStringLiteral("SELECT Definition, RowVersion FROM LogbookExportDefs WHERE ID = ?"), {id});
        StoredExportDefinition d;
        // A definition that is no longer there comes back as a default value, not as a failure,
        // and no box is shown.
        if (!row) return d;
        d.text = row->text(QStringLiteral("Definition"));
        // A row without a stamp yet reads as 0, and that 0 is what a later save passes on.
        d.rowVersion = row->isNull(db::kChangeStamp) ? 0 : row->int32(db::kChangeStamp);
        return d;
    });
}

QStringList CarryDefinitionFields(db::Connection& c, const DesignSaveChanges& changes) {
    // The export window reports a database without the table; the design is saved there all the same.
    if (changes.fieldIds.empty() || !c.tableExists(QStringLiteral("LogbookExportDefs"))) return {};
    // The changed texts are collected first and written after the select has been read through.
    // Definitions that do not use a moved field are not written, so their stamps stay as they are.
    std::vector<std::pair<qint32, QString>> rewrites;
    for (const db::Row& r : c.select(QStringLiteral("SELECT ID, Definition FROM LogbookExportDefs"))) {
        const QString text = r.text(QStringLiteral("Definition"));
        const QString carried = carriedFields(text, changes);
        if (carried != text) rewrites.push_back({r.int32(QStringLiteral("ID")), carried});
    }
    // Moves the change stamp along with the text, so that a rowVersion loaded before this no
    // longer matches and a window cannot save the old field IDs back over it. Errors are not
    // caught here and reach the caller.
    for (const auto& [id, text] : rewrites)
        c.execute(db::Update(QStringLiteral("LogbookExportDefs"))
                      .set(QStringLiteral("Definition"), text)
                      .assign(db::kMoveChangeStamp)
                      .where(db::Where(c.engine()).equals(QStringLiteral("ID"), id)));
    return {};
}

// True means the statement ran, even if no row had that ID; false means it failed and the box was
// shown.
bool DeleteExportDefinition(qint32 id) {
    return stored<bool>("DeleteExportDefinition", [&] {
               RequireMainConnection().execute(QStringLiteral("DELETE FROM LogbookExportDefs WHERE ID = ?"), {id});
               return true;
           })
        .has_value();
}

} // namespace brv
