/*
 * Turns the filter choices of the profile list and of the picker into a criterion, the criterion
 * into a statement with bound values, and the rows read into grid cells and colours. The list can
 * be read whole or in pages; both ways share the helpers for columns, conditions, order and cells,
 * so a change there reaches both. Private profiles and values are dropped for users who are not
 * administrators while rows are made, and for pages in the statement as well. Failed list reads
 * are shown to the user, whereas the small lookups for one cell or count quietly give an empty
 * text or 0.
 */
#include "profiles/ProfileSearch.h"

#include "app/AppState.h"
#include "app/ErrorBoxes.h"
#include "app/MainConnection.h"
#include "app/OptionState.h"
#include "app/Options.h"
#include "app/UserState.h"
#include "platform/KeysetPages.h"
#include "platform/UiService.h"
#include "platform/RowMap.h"
#include "platform/Vb.h"
#include "profiles/ProfileIndicators.h"
#include "profiles/ProfileRows.h"
#include "profiles/ProfileTables.h"

#include <QLocale>
#include <algorithm>
#include <tuple>

namespace brv {

namespace {

// Ends the refusals of the list's filter: "Please select the Group you wish to use to filter"
// becomes a full sentence with it.
const QString kTail = QStringLiteral(" your selections.");

// A null gives an empty text, so that it cannot be taken for a stored 0.
QString intText(const db::Row& row, const QString& column) {
    return row.isNull(column) ? QString() : QString::number(row.int32(column));
}

// A typed text as the searches take it: trimmed, "|" read as "!". Apostrophes and "&" stay
// as typed, since the text is bound, never part of the statement.
QString cleaned(const QString& typed) {
    QString t = typed.trimmed();
    t.replace(QLatin1Char('|'), QLatin1Char('!'));
    return t;
}

// The salutation, a blank and the first name; the first name alone without a salutation.
QString withSalutation(const db::Row& row) {
    const QString salutation = row.text("Salutation");
    const QString first = row.text("FirstName");
    return salutation.trimmed().isEmpty() ? first : salutation + QLatin1Char(' ') + first;
}

// The text colour of a colour-coded profile: its own colour, or the desk's profile colour
// when it has none. A colour that is not a number stops the read.
class ProfileColour {
public:
    // Gives -1 for a profile that is not colour-coded. The desk's colour is looked up at the first
    // profile that needs it and then kept, so one object should serve a whole list.
    qint64 foreColor(const db::Row& row) {
        if (!row.flag("ColorCode")) return -1;
        if (!row.isNull("ProfileColor")) return number(row.text("ProfileColor"));
        if (!m_option) m_option = number(GetOption(opt::ColorProfile));
        return *m_option;
    }

private:
    // A colour as a number literal: "&H" and hexadecimal digits ("&H00C00000&" keeps its first
    // ten characters), or decimal digits.
    static qint64 number(const QString& colourText) {
        // Ten characters are "&H" and eight digits, so the closing "&" of "&H00C00000&" falls
        // away; it would make the conversion fail. The rest gives 12582912.
        const QString text = colourText.left(10).trimmed();
        if (text.startsWith(QLatin1String("&H"), Qt::CaseInsensitive)) {
            bool ok = false;
            const qint64 n = text.mid(2).toLongLong(&ok, 16);
            if (ok && text.size() > 2) return n;
        } else if (vb::isNumeric(text)) {
            return qint64(vb::val(text));
        }
        // The error leaves through the row being made and ends the list read in its catch block;
        // rows made before it stay in the list.
        throw ProcError(13, QStringLiteral("Type mismatch"));
    }
    std::optional<qint64> m_option;
};

QString statusOf(size_t count) {
    return count == 0 ? QStringLiteral("0 Entries were selected")
                      : vb::formatNumber(double(count), "###,##0") + QStringLiteral(" Entries were selected");
}


// The profile list's conditions of the criterion (columns of the shape it runs on).
void addCriterion(db::Where& where, const ProfileCriterion& k) {
    using namespace profilekind;
    // Each case adds conditions to those already there, and an unknown kind adds none, which lists
    // everything. PublicPrivate is named with its table because the joined indicator table has a
    // column of that name too.
    switch (k.kind) {
    case LastName: where.contains("LastName", k.text); break;
    case FirstName: where.contains("FirstName", k.text); break;
    case State:
        // On a residential site the same choice searches for the unit, which is stored in
        // DocumentLink. Otherwise it goes by the copy of the primary address, not by the three
        // addresses.
        if (k.unit) {
            where.contains("DocumentLink", k.text);
        } else {
            where.contains("StateS", k.text);
            where.contains("CityS", k.city);
        }
        break;
    case Indicator:
        if (k.type) where.equals("PreferenceType", *k.type);
        where.contains("PreferenceSelection", k.text);
        break;
    case Group: where.equals("Profile.GroupID", k.groupId); break;
    case ContactType:
        if (k.type) where.equals("ContactType", *k.type);
        // Both ends of the range are included. The bounds are bound as texts in the form
        // vb::dateText gives.
        if (k.contactDates) {
            where.add("ContactDate >= ?", {vb::dateText(k.contactDates->first)});
            where.add("ContactDate <= ?", {vb::dateText(k.contactDates->second)});
        }
        // COALESCE lets a null result count as an empty one, so both kinds of open contact are
        // found.
        if (k.noResults) where.add("COALESCE(ContactResult, '') = ''");
        break;
    case ProfileType:
        if (k.type) where.equals("ProfileType", *k.type);
        break;
    // For a user who is not an administrator this gives an empty list, since the rows it finds are
    // the very ones that are left out later.
    case Private: where.add("Profile.PublicPrivate = 1"); break;
    default: break;
    }
}

// The list's order: the sort's columns, then what tells equal rows apart on every engine (a
// profile's rows of one indicator value or contact each once).
QString orderOf(int sortOrder, int kind) {
    // Each branch ends its columns with a comma because the profile's key follows in any case; an
    // unknown sort is left with the key alone.
    QString columns;
    switch (sortOrder) {
    case 0: columns = QStringLiteral("LastName, FirstName, "); break;
    case 1: columns = QStringLiteral("FirstName, LastName, "); break;
    case 2: columns = QStringLiteral("StateS, CityS, "); break;
    case 3:
        // This order is only a first one for the sixth column: it cannot follow a computed column
        // such as "Last Contacted", so GetTheProfiles sorts again by the finished cells.
        columns = kind == profilekind::Indicator     ? QStringLiteral("PreferenceSelection, ")
                  : kind == profilekind::ContactType ? QStringLiteral("ContactType, ")
                                                     : QStringLiteral("EmailAddress, ");
        break;
    case 4: columns = QStringLiteral("ColorCode, ProfileColor, LastName, FirstName, "); break;
    default: break;
    }
    // The order must be unique for reading in pages: each page goes on after the last key, and
    // rows with equal keys at a page's edge could be skipped or repeated. Indicator rows are
    // distinct over the columns added here, and contacts have an ID of their own.
    columns += QStringLiteral("Profile.ProfileID");
    if (kind == profilekind::Indicator) columns += QStringLiteral(", PreferenceType, PreferenceSelection, ProfilePI.PublicPrivate");
    else if (kind == profilekind::ContactType) columns += QStringLiteral(", ProfileCH.ContactHistoryID");
    return columns;
}

// The indicator list selects DISTINCT, and many engines then accept in ORDER BY only columns that
// are selected. A column added to orderOf for that list therefore belongs in its select too.
const QString kListColumns = QStringLiteral(
    "Profile.ProfileID, Salutation, LastName, FirstName, Address1S, CityS, StateS, DocumentLink, PostalCodeS, "
    "HomePhone, FaxPhone, EmailAddress, EmailAddressB, Title, GroupID, DNUHomePhone, DNUFaxPhone, DNUEMail, "
    "ProfileColor, ColorCode, Profile.PublicPrivate");

// What a row of the profile list shows of its profile, and of the indicator value or contact
// it was found by (the columns the list's shape selects; the others stay empty).
struct ProfileListFields {
    QString LastName, Address1S, CityS, StateS, DocumentLink, PostalCodeS;
    QString HomePhone, FaxPhone, EmailAddress, EmailAddressB, Title;
    QString PreferenceType, PreferenceSelection, ContactDate, ContactType;
};

const db::RowMap<ProfileListFields, db::Join<ProfileTable, ProfilePITable, ProfileCHTable>>& listFieldsRow() {
    using F = ProfileListFields;
    // Marks the columns that only the joined shapes select, so that one mapping reads the rows of
    // all three.
    const db::As& shapes = db::IfPresent;
    static const db::RowMap<ProfileListFields, db::Join<ProfileTable, ProfilePITable, ProfileCHTable>> map{
        {"LastName", &F::LastName},
        {"Address1S", &F::Address1S},
        {"CityS", &F::CityS},
        {"StateS", &F::StateS},
        {"DocumentLink", &F::DocumentLink},
        {"PostalCodeS", &F::PostalCodeS},
        {"HomePhone", &F::HomePhone},
        {"FaxPhone", &F::FaxPhone},
        {"EmailAddress", &F::EmailAddress},
        {"EmailAddressB", &F::EmailAddressB},
        {"Title", &F::Title},
        {"PreferenceType", &F::PreferenceType, shapes},
        {"PreferenceSelection", &F::PreferenceSelection, shapes},
        {"ContactDate", &F::ContactDate, shapes},
        {"ContactType", &F::ContactType, shapes}};
    return map;
}

} // namespace

// ---- The profile list ------------------------------------------------------------------

ProfileSelection BuildProfileSelectionString(const ProfileTabValues& v) {
    using namespace profilekind;
    // Checks the input for the chosen kind, fills the criterion from it and words the description
    // alongside. Missing input ends the method at once through refuse, with a warning and the
    // field that should get the focus.
    ProfileSelection s;
    ProfileCriterion& k = s.criterion;
    k.kind = v.selectBy;
    // Hands back a copy of what has been gathered so far, with the kind already set; callers must
    // look at refused before they use the criterion.
    auto refuse = [&s](const QString& what, ProfileSelectionFocus focus) {
        s.refused = true;
        s.warning = what + kTail;
        s.focus = focus;
        return s;
    };
    // Stores the cleaned text both for the search and for showing it again in the box. A text of
    // blanks changes neither and gives false.
    auto needText = [&]() {
        if (v.text.trimmed().isEmpty()) return false;
        k.text = cleaned(v.text);
        s.shownText = k.text;
        return true;
    };
    const QString enterText = QStringLiteral("Please enter the information you wish to use to filter");
    QString description;
    switch (v.selectBy) {
    case LastName:
    case FirstName:
        if (!needText()) return refuse(enterText, ProfileSelectionFocus::Text);
        description = (v.selectBy == LastName ? "Where Last Name contains " : "Where First Name contains ") + k.text;
        break;
    case State:
        if (!needText()) return refuse(enterText, ProfileSelectionFocus::Text);
        // The unit takes the place of the state on a residential site, and a typed city is then
        // ignored.
        if (v.residential) {
            k.unit = true;
            description = "Where Unit contains " + k.text;
        } else if (!v.city.trimmed().isEmpty()) {
            k.city = cleaned(v.city);
            s.shownCity = k.city;
            description = "Where State contains " + k.text + " And City contains " + k.city;
        } else {
            description = "Where State contains " + k.text;
        }
        break;
    case Indicator:
        // The indicator type is required and the text is optional: without a text the description
        // names just the type.
        if (!v.choice) return refuse("Please select the Indicator you wish to use to filter", ProfileSelectionFocus::Choice);
        k.type = *v.choice;
        if (!v.text.trimmed().isEmpty()) {
            // The answer is of no interest here, as the text was checked above; the call is made
            // for what it stores.
            needText();
            description = "Where Indicator " + *k.type + " contains " + k.text;
        } else {
            description = "Where Indicator = " + *k.type;
        }
        break;
    case Group:
        if (!v.choice) return refuse("Please select the Group you wish to use to filter", ProfileSelectionFocus::Choice);
        // The search goes by the group's ID; its name serves the description only.
        k.groupId = v.groupId;
        description = "Where Group Name = " + *v.choice;
        break;
    case ContactType:
        if (v.choice) {
            k.type = *v.choice;
            description = "Where Contact without Results is " + *k.type;
        } else {
            description = QStringLiteral("Where Contacts without Results Have Been Selected ");
        }
        // The two dates count only when the filter by date is switched on, otherwise they are left
        // out of the criterion.
        if (v.byDate) k.contactDates = std::make_pair(v.dateFrom, v.dateTo);
        k.noResults = v.noResults;
        break;
    case ProfileType:
        if (!v.choice) return refuse("Please select the Profile Type you wish to use to filter", ProfileSelectionFocus::Choice);
        k.type = *v.choice;
        description = "Where Profile Type = " + *k.type;
        break;
    case Private: description = QStringLiteral("Where Profile Is Viewable Only By Authorized Users."); break;
    default: break;
    }
    // A selection without any condition lists every entry.
    const bool everything = v.selectBy == None || (v.selectBy == ContactType && !k.type && !k.contactDates);
    // The sort is named only with a condition, as in "Where Profile Type = VIP, Sorted by Last
    // Name".
    s.description = everything ? QStringLiteral("Where All Entries Have Been Selected ")
                               : description + ", Sorted by " + v.sortText;
    return s;
}

namespace {

// The listed columns and tables of the search's shape.
db::ListQuery listQuery(db::Engine engine, const ProfileListSearch& search) {
    using namespace profilekind;
    const int kind = search.criterion.kind;
    db::ListQuery q{QString(), QString(), db::Where(engine)};
    // DISTINCT lists a profile once for a value it holds several times. The value's own private
    // flag is renamed to ValuePrivate, because the profile's PublicPrivate is in the same row and
    // both are checked.
    if (kind == Indicator) {
        q.select = "SELECT DISTINCT " + kListColumns + ", PreferenceType, PreferenceSelection, ProfilePI.PublicPrivate AS ValuePrivate";
        q.from = QStringLiteral(" FROM Profile INNER JOIN ProfilePI ON ProfilePI.ProfileID = Profile.ProfileID");
    } else if (kind == ContactType) {
        // Without DISTINCT, each contact is a row of its own, and the inner join leaves out
        // profiles that have no contact.
        q.select = "SELECT " + kListColumns + ", ContactType, ContactDate, ContactResult";
        q.from = QStringLiteral(" FROM Profile INNER JOIN ProfileCH ON ProfileCH.ProfileID = Profile.ProfileID");
    } else {
        q.select = "SELECT " + kListColumns;
        q.from = QStringLiteral(" FROM Profile");
    }
    addCriterion(q.where, search.criterion);
    // The profile type filter narrows whatever the criterion finds, in each of the three shapes.
    if (search.filterType) q.where.equals("ProfileType", *search.filterType);
    return q;
}

// The listed rows of a search: the options they follow are read once per list.
class ProfileRows {
public:
    ProfileRows(const ProfileListSearch& search, const UserState& user)
        : m_search(search), m_user(user), m_residential(GetOption(opt::IsResidential)), m_admin(user.IsAuthorized),
          m_colours(App().Options.GridColors) {}

    // Whether private profiles and values are left out.
    bool leavesOutPrivate() const { return !m_admin; }

    // The row of a profile as the grid's row `gridRow` (the first is row 1); none for a
    // private profile or indicator value the user may not list.
    std::optional<ProfileListRow> make(const db::Row& r, int gridRow) {
        using namespace profilekind;
        const int kind = m_search.criterion.kind;
        // Nothing is returned instead of an empty row, so the caller can number the rows it keeps
        // without gaps.
        if (r.flag("PublicPrivate") && !m_admin) return std::nullopt;
        // A private indicator value is an administrator's too.
        if (kind == Indicator && r.flag("ValuePrivate") && !m_admin) return std::nullopt;
        ProfileListRow row;
        auto& cell = row.cells;
        const qint32 id = r.int32("ProfileID");
        const ProfileListFields f = listFieldsRow().read(r);
        cell[0] = f.LastName;
        cell[1] = withSalutation(r);
        cell[2] = f.Address1S;
        // The unit is shown in the state's column on a residential site, matching the search by
        // unit.
        cell[3] = m_residential ? f.DocumentLink : f.StateS;
        cell[4] = f.CityS;
        if (kind == Indicator) {
            cell[5] = f.PreferenceType;
            cell[6] = f.PreferenceSelection;
        } else if (kind == ContactType) {
            const QDate d = vb::parseDateText(f.ContactDate);
            // A date text that cannot be read is shown as it is stored.
            cell[5] = d.isValid() ? QLocale().toString(d, QLocale::ShortFormat) : f.ContactDate;
            cell[6] = f.ContactType;
        } else {
            cell[5] = f.HomePhone;
            // The sixth column is the user's choice. An indicator or "Last Contacted" is looked up
            // with queries of its own for each row, which makes long lists slower. A group name
            // needs both a group and an installed name lookup, otherwise the cell stays empty.
            const QString& name = m_search.column.name;
            if (m_search.column.indicator) cell[6] = GetProfileIndicators(id, name, m_user);
            else if (name == QLatin1String("Email Address")) cell[6] = f.EmailAddress;
            else if (name == QLatin1String("Business Email")) cell[6] = f.EmailAddressB;
            else if (name == QLatin1String("Group Name"))
                cell[6] = ProfileGroups().groupName && !r.isNull("GroupID") ? ProfileGroups().groupName(r.int32("GroupID")) : QString();
            else if (name == QLatin1String("Job/Title")) cell[6] = f.Title;
            else if (name == QLatin1String("Last Contacted")) cell[6] = GetLastContact(id);
        }
        // The ID travels as text in cell 8, where GetTheProfiles looks for the profile to
        // highlight. Cell 7 is not filled here. The cells after it repeat the fax, telephone,
        // email and postal code whatever the chosen column shows.
        cell[8] = QString::number(id);
        cell[9] = r.flag("DNUHomePhone") ? QStringLiteral("Do NOT Call") : QString();
        cell[10] = r.flag("DNUFaxPhone") ? QStringLiteral("Do NOT Fax") : QString();
        cell[11] = r.flag("DNUEMail") ? QStringLiteral("Do NOT EMail") : QString();
        cell[12] = f.FaxPhone;
        cell[13] = f.HomePhone;
        cell[14] = f.EmailAddress;
        cell[15] = f.PostalCodeS;
        row.foreColor = m_colour.foreColor(r);
        row.backColor = backColorOf(gridRow);
        return row;
    }
    // Even rows take the first colour.
    qint64 backColorOf(int gridRow) const {
        // Row 1 is odd and so starts with GridSearchAltColor2.
        return gridRow % 2 == 0 ? m_colours.GridSearchAltColor1 : m_colours.GridSearchAltColor2;
    }

private:
    // Copies, not references: OpenProfilePages keeps this object in a callback that can run after
    // the caller's search and user are gone.
    ProfileListSearch m_search;
    UserState m_user;
    bool m_residential, m_admin;
    GridColorSet m_colours;
    ProfileColour m_colour;
};

} // namespace

std::pair<QString, QString> ProfileListHeadings(const ProfileListSearch& search) {
    using namespace profilekind;
    // The pair must match what ProfileRows::make puts in cells 5 and 6 for the same kind.
    const int kind = search.criterion.kind;
    return {kind == Indicator ? QStringLiteral("Indicator") : kind == ContactType ? QStringLiteral("Contact Date")
                                                                                    : QStringLiteral("Telephone"),
            kind == Indicator ? QStringLiteral("Selection") : kind == ContactType ? QStringLiteral("Contact Type")
                                                                                    : search.column.name};
}

// Words the count of a paged list just as GetTheProfiles words its own.
QString ProfileListStatus(qint64 rows) { return statusOf(size_t(rows)); }

// Reads the whole list at once: rows are made in the statement's order, sorted again when the
// sixth column asks for it, and only then coloured and searched for the profile to highlight.
ProfileList GetTheProfiles(const ProfileListSearch& search, const UserState& user) {
    ProfileList list;
    std::tie(list.header5, list.header6) = ProfileListHeadings(search);
    try {
        db::Connection& c = RequireMainConnection();
        const db::ListQuery q = listQuery(c.engine(), search);
        ProfileRows made(search, user);
        for (const db::Row& r : c.select(q.select + q.from + q.where.clause() + " ORDER BY " +
                                             orderOf(search.sortOrder, search.criterion.kind),
                                         q.where.params()))
            if (std::optional<ProfileListRow> row = made.make(r, int(list.rows.size()) + 1)) list.rows.push_back(std::move(*row));
        // Sorting by the sixth column sorts by what it shows.
        if (search.sortOrder == 3)
            std::stable_sort(list.rows.begin(), list.rows.end(), [](const ProfileListRow& a, const ProfileListRow& b) {
                // The sort is stable and ignores case, so "pool" and "Pool" stay in the order the
                // statement gave them.
                return a.cells[6].compare(b.cells[6], Qt::CaseInsensitive) < 0;
            });
        // The sort moves rows away from the colours they were made with, so the colours are given
        // again by final position. When a profile has several rows, the last of them becomes the
        // current one.
        for (size_t i = 0; i < list.rows.size(); ++i) {
            ProfileListRow& row = list.rows[i];
            const int gridRow = int(i) + 1;
            row.backColor = made.backColorOf(gridRow);
            if (search.shownProfileId > 0 && row.cells[8].toInt() == search.shownProfileId) list.currentRow = gridRow;
        }
        list.statusText = statusOf(list.rows.size());
    } catch (const std::exception& e) {
        // Rows made before the failure are still returned; this flag tells the caller that the
        // list is cut short.
        list.complete = false;
        ShowModuleError(QStringLiteral("GetTheProfiles"), kModDatabase, asProcError(e));
    }
    return list;
}

// Sort 3 goes by the finished text of the sixth column, which the database may not have as a
// column to page by. Such a list has to be read whole.
bool ProfileListReadsInPages(const ProfileListSearch& search) { return search.sortOrder != 3; }

// Gives null after a failure that has been shown, so the caller must check before reading pages.
std::unique_ptr<ProfilePages> OpenProfilePages(const ProfileListSearch& search, const UserState& user) {
    try {
        db::Connection& c = RequireMainConnection();
        db::ListQuery q = listQuery(c.engine(), search);
        // Shared, so that the row callback below keeps it alive for as long as the pages exist.
        auto rows = std::make_shared<ProfileRows>(search, user);
        // The private profiles and values the rows leave out, left out of the count too.
        if (rows->leavesOutPrivate()) {
            // A null flag counts as not private. These conditions must be added before the query
            // is moved into the pages below.
            q.where.add(QStringLiteral("COALESCE(Profile.PublicPrivate, 0) = 0"));
            if (search.criterion.kind == profilekind::Indicator) q.where.add(QStringLiteral("COALESCE(ProfilePI.PublicPrivate, 0) = 0"));
        }
        return std::make_unique<ProfilePages>(
            std::make_unique<db::KeysetPages>(c, std::move(q),
                                              db::KeysetOf(c.engine(), orderOf(search.sortOrder, search.criterion.kind))),
            [rows](const db::Row& row, int number) { return rows->make(row, number); },
            [](const std::exception& e) { ShowModuleError(QStringLiteral("GetTheProfiles"), kModDatabase, asProcError(e)); });
    } catch (const std::exception& e) {
        ShowModuleError(QStringLiteral("GetTheProfiles"), kModDatabase, asProcError(e));
        return nullptr;
    }
}

// Counts private profiles too, whoever asks. A failure gives 0 without a message, so 0 does not
// prove that there are none.
qint32 GetProfileCount(const std::optional<QString>& profileType) {
    try {
        db::Connection& c = RequireMainConnection();
        db::Where where(c.engine());
        if (profileType) where.equals("ProfileType", *profileType);
        return c.scalar("SELECT COUNT(*) FROM Profile" + where.clause(), where.params()).toInt();
    } catch (const std::exception&) {
        return 0;
    }
}

QString GetLastContact(qint32 profileId) {
    try {
        db::Connection& c = RequireMainConnection();
        const QVariant latest = c.scalar("SELECT MAX(ContactDate) FROM ProfileCH WHERE ProfileID = ?", {profileId});
        // MAX over no rows is null, which is how a profile without contacts shows.
        if (latest.isNull()) return QString();
        // Several contacts can share the latest date; the order by ID settles which one is named.
        // The result reads like "2024/03/05 - Phone".
        const auto row = c.selectOne(
            "SELECT ContactDate, ContactType FROM ProfileCH WHERE ProfileID = ? AND ContactDate = ? ORDER BY ContactHistoryID",
            {profileId, latest.toString()});
        return row ? row->text("ContactDate") + " - " + row->text("ContactType") : QString();
    } catch (const std::exception&) {
        return QString();
    }
}

// Joins the profile's values of one type in order, as in "Pool, Sea view".
QString GetProfileIndicators(qint32 profileId, const QString& type, const UserState& user) {
    try {
        QString out;
        const bool admin = user.IsAuthorized;
        for (const db::Row& r : RequireMainConnection().select(
                 "SELECT PreferenceSelection, PublicPrivate FROM ProfilePI WHERE ProfileID = ? AND PreferenceType = ? "
                 "ORDER BY PreferenceSelection, ProfilePIID",
                 {profileId, type})) {
            if (r.flag("PublicPrivate") && !admin) continue;
            // Tests the text so far, not the row number, so a private or blank first value does
            // not leave a comma in front.
            if (!out.trimmed().isEmpty()) out += QStringLiteral(", ");
            out += db::textOf<ProfilePITable>(r, "PreferenceSelection");
        }
        return out;
    } catch (const std::exception&) {
        return QString();
    }
}

QStringList IndicatorTypeNames(const UserState& user) {
    QStringList names;
    try {
        const bool admin = user.IsAuthorized;
        for (const db::Row& r :
             RequireMainConnection().select("SELECT PreferenceType, PublicPrivate FROM ProfileTS ORDER BY PreferenceType, TypeID")) {
            // An administrator sees all types; for others a private one is passed over, so its
            // name is not offered as a choice.
            if (r.flag("PublicPrivate") && !admin) continue;
            names << r.text("PreferenceType");
        }
    } catch (const std::exception& e) {
        // The names read before the failure are still returned.
        ShowModuleError(QStringLiteral("GetProfileTypes"), kModDatabase, asProcError(e));
    }
    return names;
}


// ---- The picker ------------------------------------------------------------------------

ProfilePickerSelection BuildWhereGetProfile(int field, const QString& text, const std::optional<QString>& choice) {
    // Fields 0 and 1 search by a typed text, any other by profile type. A refusal shows as a
    // warning with no criterion set.
    ProfilePickerSelection s;
    if (field == 0 || field == 1) {
        if (text.trimmed().isEmpty()) {
            s.warning = QStringLiteral("Please enter the information you wish to use to filter your selections.");
            return s;
        }
        s.cleanedText = cleaned(text);
        s.criterion = ProfilePickerCriterion{field, *s.cleanedText, std::nullopt};
        return s;
    }
    if (!choice) {
        s.warning = QStringLiteral("Please select the Profile Type you wish to use to filter your selections.");
        return s;
    }
    ProfilePickerCriterion k;
    k.field = 2;
    // "No Filter" is a real choice that leaves the type unset and so lists all types, while no
    // choice at all is refused above.
    if (*choice != QLatin1String("No Filter")) k.type = *choice;
    s.criterion = k;
    return s;
}

ProfilePickerList GetTheProfilesB(const ProfilePickerCriterion& k, const UserState& user) {
    ProfilePickerList list;
    try {
        db::Connection& c = RequireMainConnection();
        db::Where where(c.engine());
        // Field 2 without a type adds no condition, and the statement then reads the whole table.
        if (k.field == 0) where.contains("LastName", k.text);
        else if (k.field == 1) where.contains("FirstName", k.text);
        else if (k.type) where.equals("ProfileType", *k.type);
        const QString sql =
            "SELECT PublicPrivate, ProfileID, LastName, FirstName, HomePhone, FaxPhone, BusinessPhone, CellPhone, Title, "
            "Salutation, CompanyName, ColorCode, ProfileColor FROM Profile" +
            where.clause() + " ORDER BY LastName, FirstName, ProfileID";
        const bool admin = user.IsAuthorized;
        ProfileColour colour;
        for (const db::Row& r : c.select(sql, where.params())) {
            if (r.flag("PublicPrivate") && !admin) continue;
            ProfilePickerRow row;
            // PickedProfileOf takes these cells by position, so the order here and the indexes
            // there must change together. Cell 6 stays empty and the ID comes last, in cell 9.
            row.cells = {withSalutation(r), r.text("LastName"), r.text("HomePhone"), r.text("FaxPhone"),
                         r.text("BusinessPhone"), r.text("CellPhone"), QString(), r.text("Title"),
                         r.text("CompanyName"), intText(r, "ProfileID")};
            row.foreColor = colour.foreColor(r);
            list.rows.push_back(std::move(row));
        }
    } catch (const std::exception& e) {
        // The rows before the failure stay in the list, marked as incomplete.
        list.complete = false;
        ShowModuleError(QStringLiteral("GetTheProfilesB"), kModDatabase, asProcError(e));
    }
    return list;
}

// Takes the names and telephones from the row as it was listed and reads the address, email and
// room number afresh from the database. The latter can therefore be newer than the list.
PickedProfile PickedProfileOf(const ProfilePickerRow& row) {
    PickedProfile p;
    p.profileId = row.cells[9].toInt();
    p.firstName = row.cells[0];
    p.lastName = row.cells[1];
    p.homePhone = row.cells[2];
    p.faxPhone = row.cells[3];
    p.businessPhone = row.cells[4];
    p.cellPhone = row.cells[5];
    try {
        db::Connection& c = RequireMainConnection();
        // The full row is selected because two mappings read from it. If the profile has been
        // deleted meanwhile, address and email stay empty.
        if (const auto r = c.selectOne("SELECT * FROM Profile WHERE ProfileID = ?", {p.profileId})) {
            // The address given is the copy of the primary one, whichever of the three that is.
            const ProfileAddress a = PrimaryCopyRow().read(*r);
            p.address = a.Address;
            p.city = a.City;
            p.state = a.State;
            p.postalCode = a.PostalCode;
            p.emailAddress = ProfileRow().read(*r).EmailAddress;
        }
        // The room number is an indicator, not a column of the profile, so it takes a lookup of
        // its own, made even when no profile row was found.
        p.roomNumber = GetProfileIndicator(p.profileId, QStringLiteral("Room Number"));
    } catch (const std::exception&) {
        // The values read so far are given; the rest stay empty, as a missing value would.
    }
    return p;
}

} // namespace brv
