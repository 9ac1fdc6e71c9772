/*
 * Searches the contact table for the main list and the picker and turns the rows found into grid
 * cells with colours. The main list has two ways: GetTheContactsSQL reads everything at once,
 * OpenContactPages works by pages, and both take their conditions from conditionOf and their rows
 * from ContactRows. The picker has its own pair: BuildWhereGetContact makes one criterion from the
 * user's input and GetTheContactsB runs it. A missing criterion shows a warning and gives an empty
 * result, which callers must treat as no search, not as a list without rows. Private contacts are
 * left out unless the user is authorized.
 */
#include "contacts/ContactSearch.h"

#include "app/AppState.h"
#include "app/ErrorBoxes.h"
#include "app/OptionState.h"
#include "app/Options.h"
#include "app/UserState.h"
#include "contacts/ContactsConnection.h"
#include "platform/KeysetPages.h"
#include "platform/UiService.h"
#include "platform/Vb.h"

#include <QLocale>

namespace brv {

namespace {

const QString kEnterWarning = QStringLiteral("Please enter the information you wish to use to filter your selections.");

// The order of each sort code; the ContactID last keeps equal rows in one order on every engine.
QString orderFor(int sort) {
    // These texts go straight into the ORDER BY, so they must stay fixed column lists; an unknown
    // sort code, like 0, falls back to Ranking.
    switch (sort) {
    case 11: return "ContactName";
    case 12: return "Proximity";
    case 13: return "KeywordSet";
    case 14: return "Rating DESC, ContactName";
    case 15: return "City, ContactName";
    case 16: return "Address, ContactName";
    case 17: return "UpdateDate, ContactName";
    default: return "Ranking, ContactName";
    }
}

QString intText(const db::Row& row, const QString& column) {
    return row.isNull(column) ? QString() : QString::number(row.int32(column));
}

// Private contacts are listed for administrators only.
bool mayListPrivate(const UserState& user) { return user.IsAuthorized; }

// The name with the partner mark when partner restaurants are shown.
QString listedName(const db::Row& row, bool openTable) {
    QString name = row.text("ContactName");
    if (openTable && !row.isNull("OTRestaurantID") && row.int32("OTRestaurantID") > 0) name += " (OT)";
    return name;
}

// The colour of colour-coded contacts, read once per list.
class ColourCode {
public:
    // Closed wins over colour-coded: a closed contact gives 255 without a look at the option, and
    // a contact with neither mark gives -1. The option is read at the first colour-coded contact
    // and kept, so a bad setting raises its error only when such a contact turns up.
    qint64 foreColor(bool closed, bool colourCoded) {
        if (closed) return 255;
        if (!colourCoded) return -1;
        if (!m_colour) {
            const QString text = GetOption(opt::ColorProfile).left(10).trimmed();
            // How much is lost depends on the caller that catches this: GetTheContactsSQL gives up
            // the whole list, while GetTheContactsB returns the rows before this one.
            if (!vb::isNumeric(text)) throw ProcError(13, QStringLiteral("Type mismatch"));
            m_colour = qint64(vb::val(text));
        }
        return *m_colour;
    }

private:
    std::optional<qint64> m_colour;
};

// The list's conditions of the criteria; nothing after the warning of a missing criterion.
std::optional<db::Where> conditionOf(db::Engine engine, const ContactCriteria& k) {
    db::Where where(engine);
    static const QHash<int, QString> textColumns{{10, "ContactName"}, {11, "NickName"}, {12, "Address"}};
    if (textColumns.contains(k.type)) {
        if (k.text.trimmed().isEmpty()) {
            Ui().msgBox(kEnterWarning, vb::vbExclamation);
            return std::nullopt;
        }
        const QString& column = textColumns[k.type];
        if (k.startsWith)
            where.startsWith(column, k.text);
        else
            where.contains(column, k.text);
    } else if (k.type == 13) {
        if (k.keyword.trimmed().isEmpty()) {
            Ui().msgBox(kEnterWarning, vb::vbExclamation);
            return std::nullopt;
        }
        where.contains("KeywordSet", k.keyword);
    } else if (k.type == 15) {
        where.add("OTRestaurantID > 0");
    }
    // Place and language narrow the search whatever the criterion type. An area is compared with
    // DocumentLink, a city with City; the language is compared as text, so 1 becomes "1".
    if (!k.place.isEmpty()) where.equals(k.area ? "DocumentLink" : "City", k.place);
    where.equals("CommissionType", QString::number(k.language));
    return where;
}

// The listed rows of the search: the options they follow are read once per list.
class ContactRows {
public:
    // These options are read here, once, so rows made later by the same object keep the settings
    // in force when it was built.
    ContactRows(const ContactCriteria& k, const UserState& user)
        : m_sort(k.sort), m_private(mayListPrivate(user)), m_openTable(GetOption(opt::OpenTable)),
          m_crossStreets(GetOption(opt::CrossStreets)), m_colors(App().Options.GridColors) {}

    // The row of a contact as the grid's row `gridRow` (the first contact is row 1); none
    // for a private contact the user may not list.
    std::optional<ContactListRow> make(const db::Row& row, int gridRow) {
        if (row.flag("PublicPrivate") && !m_private) return std::nullopt;
        ContactListRow r;
        r.contactId = row.int32("ContactID");
        const QDate updated = vb::parseDateText(row.text("UpdateDate"));
        // Cells go by position. Cell 3 shows cross streets or city by option, and cell 5 shows the
        // update date under sort 17, else the proximity, in step with ContactColumn5Header. Cells
        // 10 and 11 hold the cross streets and the date whatever the option and sort; an
        // unreadable date leaves its cell empty.
        r.cells = {listedName(row, m_openTable),
                   row.text("NickName"),
                   row.text("Address"),
                   m_crossStreets ? row.text("CrossStreets") : row.text("City"),
                   row.text("KeywordSet"),
                   m_sort == 17 ? (updated.isValid() ? QLocale::system().toString(updated, QLocale::ShortFormat) : QString())
                                : row.text("Proximity"),
                   intText(row, "Rating"),
                   QString(),
                   QString::number(r.contactId),
                   row.text("Affiliation"),
                   row.text("CrossStreets"),
                   updated.isValid() ? vb::dateText(updated) : QString(),
                   row.text("State"),
                   row.text("PostalCode")};
        // Even rows take the first colour.
        r.backColor = gridRow % 2 == 0 ? m_colors.GridSearchAltColor1 : m_colors.GridSearchAltColor2;
        r.closed = row.flag("IsClosed");
        r.foreColor = m_colourCode.foreColor(r.closed, row.flag("IsReserved"));
        return r;
    }

private:
    int m_sort;
    bool m_private, m_openTable, m_crossStreets;
    GridColorSet m_colors;
    ColourCode m_colourCode;
};

} // namespace

// Each call uses a fresh ColourCode, so nothing is kept between calls, and an error over the
// colour option reaches the caller.
qint64 ContactForeColor(bool closed, bool colourCoded) { return ColourCode().foreColor(closed, colourCoded); }

QString ContactColumn5Header(int sort) { return sort == 17 ? QStringLiteral("Last Updated") : QStringLiteral("Proximity"); }

QString ContactCriteriaText(const ContactCriteria& k, const QString& sortText) {
    QStringList parts;
    switch (k.type) {
    case 10:
    case 11:
    case 12: {
        const char* const captions[] = {"Primary Name", "Contact Data", "Address"};
        // The captions start at type 10, hence the subtraction. Type 10 with "Caf" as a beginning,
        // city "Rome" and sort text "Name" gives: Where Primary Name begins with Caf And City is
        // Rome, Sorted by Name.
        parts << QLatin1String(captions[k.type - 10]) +
                     (k.startsWith ? QStringLiteral(" begins with ") : QStringLiteral(" contains ")) + k.text;
        break;
    }
    case 13: parts << QStringLiteral("Keyword Set contains ") + k.keyword; break;
    case 15:
        if (k.place.isEmpty()) return QStringLiteral("Where All Open Table Restaurants Have Been Selected ");
        parts << QStringLiteral("Open Table Restaurants");
        break;
    default: break;
    }
    if (!k.place.isEmpty()) parts << (k.area ? QStringLiteral("Area is ") : QStringLiteral("City is ")) + k.place;
    if (parts.isEmpty()) return QStringLiteral("Where All Contacts Have Been Selected ");
    return QStringLiteral("Where ") + parts.join(QStringLiteral(" And ")) + QStringLiteral(", Sorted by ") + sortText;
}

QString ContactListStatus(qint64 rows) {
    // Thousands are grouped: 1234 rows give "1,234 Entries were selected".
    return rows == 0 ? QStringLiteral("0 Entries were selected")
                     : vb::formatNumber(double(rows), "###,##0") + " Entries were selected";
}

std::optional<ContactList> GetTheContactsSQL(const ContactCriteria& k, const UserState& user) {
    try {
        db::Connection& c = ContactsConnection();
        const std::optional<db::Where> where = conditionOf(c.engine(), k);
        if (!where) return std::nullopt;
        ContactRows made(k, user);
        ContactList list;
        list.column5Header = ContactColumn5Header(k.sort);
        const auto rows = c.select("SELECT * FROM Contact" + where->clause() + " ORDER BY " + orderFor(k.sort) + ", ContactID",
                                   where->params());
        // The row number is the count of rows listed so far plus one, so a skipped private contact
        // uses up no number and the two row colours keep alternating: with the second of three
        // contacts private, the third becomes row 2.
        for (const auto& row : rows)
            if (std::optional<ContactListRow> r = made.make(row, int(list.rows.size()) + 1)) list.rows.push_back(std::move(*r));
        // Counts the rows listed, not the rows read, so private contacts that were held back are
        // not in the number.
        list.statusText = ContactListStatus(qint64(list.rows.size()));
        return list;
    } catch (const std::exception& e) {
        ShowProcedureError("GetTheContactsSQL", kModDatabase, asProcError(e));
        return std::nullopt;
    }
}

std::unique_ptr<ContactPages> OpenContactPages(const ContactCriteria& k, const UserState& user) {
    try {
        db::Connection& c = ContactsConnection();
        std::optional<db::Where> where = conditionOf(c.engine(), k);
        if (!where) return nullptr;
        // The private contacts the rows leave out, left out of the count too.
        if (!mayListPrivate(user)) where->add("COALESCE(PublicPrivate, 0) = 0");
        // The row maker is shared with the closure below, which is handed to the pages and used
        // after this call; a plain local object would be gone by then.
        auto rows = std::make_shared<ContactRows>(k, user);
        // The second closure carries the error box along with the pages, since the catch block
        // here covers only errors raised before this function returns.
        return std::make_unique<ContactPages>(
            std::make_unique<db::KeysetPages>(c, db::ListQuery{"SELECT *", " FROM Contact", *where},
                                              db::KeysetOf(c.engine(), orderFor(k.sort) + ", ContactID")),
            [rows](const db::Row& row, int number) { return rows->make(row, number); },
            [](const std::exception& e) { ShowProcedureError("GetTheContactsSQL", kModDatabase, asProcError(e)); });
    } catch (const std::exception& e) {
        ShowProcedureError("GetTheContactsSQL", kModDatabase, asProcError(e));
        return nullptr;
    }
}

QStringList GetCityNames() {
    QStringList cities;
    try {
        const auto rows = ContactsConnection().select("SELECT DISTINCT City FROM Contact ORDER BY City");
        for (const auto& row : rows) {
            const QString city = row.text("City");
            // Blank names are left out; the others keep their text as stored, so a name used as
            // the place of a search still equals its column.
            if (!city.trimmed().isEmpty()) cities << city;
        }
    } catch (const std::exception& e) {
        ShowModuleError("GetCityNames", kModDatabase, asProcError(e));
    }
    return cities;
}

std::optional<ContactCriterion> BuildWhereGetContact(int kind, const QString& boxText, const std::optional<QString>& keyword,
                                                     QString* cleanedText) {
    static const char* const heads[] = {"ContactName", "Address", "KeywordSet"};
    // An unknown kind yields an empty criterion rather than a refusal; GetTheContactsB then adds
    // no text condition and selects by language alone.
    if (kind < 0 || kind > 2) return ContactCriterion{};
    if (kind == 2) {
        // Only a keyword that is absent is refused; an empty one passes and filters nothing later.
        if (!keyword) {
            Ui().msgBox("Please select the keyword you wish to use to filter your selections.", vb::vbExclamation);
            return std::nullopt;
        }
        return ContactCriterion{heads[kind], *keyword};
    }
    if (boxText.trimmed().isEmpty()) {
        Ui().msgBox(kEnterWarning, vb::vbExclamation);
        return std::nullopt;
    }
    // The box's text as the desk cleans typed text, its apostrophes as typed.
    QString cleaned = boxText.trimmed();
    // For example, "A&B|C" becomes "AandB!C": no blanks are added around the word.
    cleaned.replace('|', '!');
    cleaned.replace('&', QStringLiteral("and"));
    if (cleanedText) *cleanedText = cleaned;
    return ContactCriterion{heads[kind], cleaned};
}

std::vector<PickerRow> GetTheContactsB(const ContactCriterion& criterion, qint32 language, const UserState& user) {
    std::vector<PickerRow> list;
    try {
        const bool openTable = GetOption(opt::OpenTable);
        db::Connection& c = ContactsConnection();
        db::Where where(c.engine());
        where.equals("CommissionType", QString::number(language));
        static const QStringList columns{"ContactName", "Address", "KeywordSet"};
        // The column name becomes part of the SQL, so only the three known names get through; any
        // other, or an empty text, leaves the language as the single condition.
        if (columns.contains(criterion.column) && !criterion.text.isEmpty()) where.contains(criterion.column, criterion.text);
        const auto rows = c.select("SELECT ContactID, OTRestaurantID, PublicPrivate, ContactName, NickName, Address, City, "
                                   "KeywordSet, CrossStreets, IsReserved, IsClosed FROM Contact" +
                                       where.clause() + " ORDER BY Ranking, ContactName, ContactID",
                                   where.params());
        const bool crossStreets = GetOption(opt::CrossStreets);
        // Kept outside the loop so that the colour option is read at most once for the list.
        ColourCode colourCode;
        for (const auto& row : rows) {
            if (row.flag("PublicPrivate") && !mayListPrivate(user)) continue;
            PickerRow r;
            r.contactId = row.int32("ContactID");
            r.cells = {listedName(row, openTable), row.text("NickName"), row.text("Address"),
                       crossStreets ? row.text("CrossStreets") : row.text("City"), row.text("KeywordSet"), QString(),
                       QString::number(r.contactId), intText(row, "OTRestaurantID")};
            r.foreColor = colourCode.foreColor(row.flag("IsClosed"), row.flag("IsReserved"));
            list.push_back(std::move(r));
        }
    } catch (const std::exception& e) {
        ShowModuleError("GetTheContactsB", kModDatabase, asProcError(e));
    }
    return list;
}

} // namespace brv
