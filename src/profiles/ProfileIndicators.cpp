/*
 * Manages the indicator values of profiles (ProfilePI) and the types they belong to (ProfileTS).
 * The two tables are tied by the type's name, not by an ID, and each value carries its own private
 * flag and sequence, so a change to a type has to reach its values in the same transaction. The
 * lower functions run the statements; the functions taking a panel, and EnsureGuestIdType, put
 * them in order and return a result to act on. Between them, error number 3021 means that no type
 * has the name asked for.
 */
#include "profiles/ProfileIndicators.h"

#include "app/ErrorBoxes.h"
#include "app/MainConnection.h"
#include "app/OwnNames.h"
#include "platform/RowMap.h"
#include "platform/SqliteText.h"
#include "profiles/ProfileTables.h"

namespace brv {

namespace {

// The private flag and the sequence are not mapped: GetProfilePI uses the one to filter the raw
// row and the other to sort in the statement.
const db::RowMap<IndicatorRow, ProfilePITable>& indicatorRow() {
    static const db::RowMap<IndicatorRow, ProfilePITable> map{{"ProfilePIID", &IndicatorRow::ProfilePIID},
                                                              {"PreferenceType", &IndicatorRow::PreferenceType},
                                                              {"PreferenceSelection", &IndicatorRow::PreferenceSelection}};
    return map;
}

// Shared by IsGuestIdType, which guards this type, and EnsureGuestIdType, which creates it, so
// both mean the same name.
const QString kGuestId = QStringLiteral("GuestID");

// The private rule of the lists: administrators see everything; others the rows whose flag
// is 0 (and, where emptyIsPublic, whose flag is empty).
bool visible(const db::Row& row, bool isAuthorized, bool emptyIsPublic) {
    if (isAuthorized) return true;
    // An empty flag is settled before it is read as a boolean. GetProfilePI and GetProfileTypes
    // treat it as public, GetAllPreferenceTypes as private.
    if (row.isNull(QStringLiteral("PublicPrivate"))) return emptyIsPublic;
    return !row.boolean(QStringLiteral("PublicPrivate"));
}

// A typed sequence: an empty box reads 1000; anything but a whole number fails.
qint32 sequenceOf(const QString& text) {
    const QString t = text.trimmed();
    if (t.isEmpty()) return 1000;
    bool ok = false;
    // " 25 " reads 25; "12a", "2.5" and a number too large for 32 bits all clear ok and end as a
    // type mismatch.
    const qint32 n = t.toInt(&ok);
    if (!ok) throw typeMismatchError();
    return n;
}

} // namespace

// ---- Values ------------------------------------------------------------------------------

std::vector<IndicatorRow> GetProfilePI(qint32 profileId, bool isAuthorized) {
    std::vector<IndicatorRow> rows;
    try {
        // Sorted by the sequence stored with each value, not by that of its type; the ID comes
        // last so that equal rows keep a fixed order.
        for (const db::Row& r : RequireMainConnection().select(
                 QStringLiteral("SELECT * FROM ProfilePI WHERE ProfileID = ? "
                                "ORDER BY SequenceNo, PreferenceType, PreferenceSelection, ProfilePIID"),
                 {profileId})) {
            // Left out here and not in the statement, so that values and types follow the one rule
            // in visible.
            if (!visible(r, isAuthorized, true)) continue;
            rows.push_back(indicatorRow().read(r));
        }
    } catch (const std::exception& e) {
        ShowModuleError(QStringLiteral("GetProfilePI"), kModDatabase, asProcError(e));
        rows.clear();
    }
    return rows;
}

bool InsertProfilePI(qint32 profileId, const QString& type, qint32 sequence, const QString& value) {
    try {
        db::Connection& c = RequireMainConnection();
        // The caller does not pass the private flag: it is copied from the type at the time of
        // writing, since GetProfilePI filters on the value's own flag without looking at the type.
        c.insert(QStringLiteral("ProfilePI"), QStringLiteral("ProfilePIID"),
                 {{QStringLiteral("ProfileID"), profileId},
                  {QStringLiteral("PublicPrivate"), int(GetPublicPrivatePT(type))},
                  {QStringLiteral("SequenceNo"), sequence},
                  {QStringLiteral("PreferenceType"), type},
                  {QStringLiteral("PreferenceSelection"), value}});
        return true;
    } catch (const std::exception& e) {
        ShowModuleError(QStringLiteral("InsertProfilePI"), kModDatabase, asProcError(e));
        return false;
    }
}

bool UpdateProfilePI(qint32 profilePIID, const QString& type, qint32 sequence, const QString& value) {
    try {
        db::Connection& c = RequireMainConnection();
        // Looked up again on each update because the type may be a different one now: a value
        // moved from a public to a private type has to take the private flag with it.
        const int isPrivate = int(GetPublicPrivatePT(type));
        db::Update update(QStringLiteral("ProfilePI"));
        update.set(QStringLiteral("PublicPrivate"), isPrivate)
            .set(QStringLiteral("SequenceNo"), sequence)
            .set(QStringLiteral("PreferenceType"), type)
            .set(QStringLiteral("PreferenceSelection"), value);
        // An ID that no row has is raised as an error, so a value deleted meanwhile is not
        // reported as saved.
        db::changedOrGone(c.execute(update.where(db::Where(c.engine()).equals(QStringLiteral("ProfilePIID"), profilePIID))));
        return true;
    } catch (const std::exception& e) {
        ShowModuleError(QStringLiteral("UpdateProfilePI"), kModDatabase, asProcError(e));
        return false;
    }
}

qint32 DeleteProfilePI(qint32 profilePIID) {
    try {
        // The number of rows removed is not looked at, so a value that is already gone also counts
        // as deleted.
        RequireMainConnection().execute(QStringLiteral("DELETE FROM ProfilePI WHERE ProfilePIID = ?"), {profilePIID});
        return 0;
    } catch (const std::exception& e) {
        return qint32(asProcError(e).number());
    }
}

QString GetProfileIndicator(qint32 profileId, const QString& typeName) {
    try {
        // A profile may hold several values of one type; the lowest ProfilePIID decides. No row
        // and a failed read both give an empty text.
        const auto row = RequireMainConnection().selectOne(
            QStringLiteral("SELECT PreferenceSelection FROM ProfilePI WHERE ProfileID = ? AND PreferenceType = ? "
                           "ORDER BY ProfilePIID"),
            {profileId, typeName});
        return row ? row->text(QStringLiteral("PreferenceSelection")) : QString();
    } catch (const std::exception&) {
        return QString();
    }
}

// ---- Types -------------------------------------------------------------------------------

std::vector<IndicatorTypeItem> GetProfileTypes(bool withAll, bool withPseudo, bool byName, bool isAuthorized) {
    std::vector<IndicatorTypeItem> items;
    try {
        const auto rows = RequireMainConnection().select(
            byName ? QStringLiteral("SELECT * FROM ProfileTS ORDER BY PreferenceType")
                   : QStringLiteral("SELECT * FROM ProfileTS ORDER BY SequenceNo, PreferenceType"));
        // The fixed entries are added after the read has succeeded and ahead of the stored types,
        // so they lead the list in either order. They have no row behind them and skip the private
        // rule.
        if (withAll) items.push_back({QStringLiteral("*All Indicators"), 0, QString()});
        // These carry no sequence at all, unlike "*All Indicators" and a type with a Null
        // sequence, which both carry 0, so a caller can tell them apart.
        if (withPseudo)
            for (const char* pseudo : {"*Business Email", "*Group Name", "*Job/Title", "*Last Contacted"})
                items.push_back({QString::fromLatin1(pseudo), std::nullopt, QString()});
        for (const db::Row& r : rows) {
            if (!visible(r, isAuthorized, true)) continue;
            const QVariant sequence = r.value(QStringLiteral("SequenceNo"));
            items.push_back({r.text(QStringLiteral("PreferenceType")), sequence.isNull() ? 0 : sequence.toInt(),
                             r.text(QStringLiteral("EntryHint"))});
        }
    } catch (const std::exception& e) {
        ShowModuleError(QStringLiteral("GetProfileTypes"), kModDatabase, asProcError(e));
        items.clear();
    }
    return items;
}

std::vector<IndicatorTypeListItem> GetAllPreferenceTypes(bool isAuthorized) {
    std::vector<IndicatorTypeListItem> items;
    try {
        for (const db::Row& r :
             RequireMainConnection().select(QStringLiteral("SELECT * FROM ProfileTS ORDER BY SequenceNo, PreferenceType"))) {
            // Passing false makes this list stricter than GetProfileTypes: a type with an empty
            // flag appears for administrators only.
            if (!visible(r, isAuthorized, false)) continue;
            const QVariant sequence = r.value(QStringLiteral("SequenceNo"));
            // Padded to four digits: sequence 25 of "Diet" is listed as "0025 - Diet", and 12345
            // stays whole. A Null sequence gives the bare name without a lead.
            const QString lead =
                sequence.isNull() ? QString() : QStringLiteral("%1 - ").arg(sequence.toInt(), 4, 10, QLatin1Char('0'));
            // The plain name travels beside the label because the statements match on
            // PreferenceType, which the label with its lead would not equal.
            items.push_back({r.int32(QStringLiteral("TypeID")), lead + r.text(QStringLiteral("PreferenceType")),
                             r.text(QStringLiteral("PreferenceType"))});
        }
    } catch (const std::exception& e) {
        ShowModuleError(QStringLiteral("GetAllPreferenceTypes"), kModDatabase, asProcError(e));
        items.clear();
    }
    return items;
}

std::optional<IndicatorTypeValues> GetProfileType(qint32 typeId) {
    try {
        const auto row = RequireMainConnection().selectOne(QStringLiteral("SELECT * FROM ProfileTS WHERE TypeID = ?"), {typeId});
        // Thrown so that a missing type takes the same way as a failed read: an empty optional
        // means the box was already shown.
        if (!row) throw noCurrentRecordError();
        IndicatorTypeValues v;
        v.entryHint = row->text(QStringLiteral("EntryHint"));
        v.emailAddress = row->text(QStringLiteral("EmailAddress"));
        // Null is tested before the flag is read, so a type with an empty flag is presented as not
        // private.
        v.isPrivate = !row->isNull(QStringLiteral("PublicPrivate")) && row->boolean(QStringLiteral("PublicPrivate"));
        v.sequence = row->isNull(QStringLiteral("SequenceNo")) ? 0 : row->int32(QStringLiteral("SequenceNo"));
        return v;
    } catch (const std::exception& e) {
        ShowModuleError(QStringLiteral("GetProfileType"), kModDatabase, asProcError(e));
        return std::nullopt;
    }
}

bool GetPublicPrivatePT(const QString& typeName) {
    try {
        // Only a stored, set flag gives true; an unknown name, an empty flag and a failed read all
        // give false.
        const auto row = RequireMainConnection().selectOne(
            QStringLiteral("SELECT PublicPrivate FROM ProfileTS WHERE PreferenceType = ? ORDER BY TypeID"), {typeName});
        return row && !row->isNull(QStringLiteral("PublicPrivate")) && row->boolean(QStringLiteral("PublicPrivate"));
    } catch (const std::exception&) {
        return false;
    }
}

qint32 GetThePrefType(const QString& typeName) {
    try {
        const auto row = RequireMainConnection().selectOne(QStringLiteral("SELECT TypeID FROM ProfileTS WHERE PreferenceType = ?"),
                                                           {typeName});
        // Three answers share the number: 0 when the type exists, 3021 when no type has the name,
        // and another number when the lookup failed. Callers have to tell the last two apart, or a
        // failed read would pass for a free name.
        return row ? 0 : qint32(noCurrentRecordError().number());
    } catch (const std::exception& e) {
        return qint32(asProcError(e).number());
    }
}

qint32 GetThePrefSequence(const QString& typeName) {
    try {
        const auto row = RequireMainConnection().selectOne(
            QStringLiteral("SELECT SequenceNo FROM ProfileTS WHERE PreferenceType = ? ORDER BY TypeID"), {typeName});
        // An unknown type and one without a sequence get 1000, the same number sequenceOf gives
        // for an empty box.
        if (!row || row->isNull(QStringLiteral("SequenceNo"))) return 1000;
        return row->int32(QStringLiteral("SequenceNo"));
    } catch (const std::exception&) {
        return 1000;
    }
}

namespace {

// Has no catch, so each caller decides: InsertProfleType shows the error, while
// ReplaceIndicatorType needs it to leave the transaction.
void insertType(db::Connection& c, const QString& typeName, const IndicatorTypeValues& values) {
    c.insert(QStringLiteral("ProfileTS"), QStringLiteral("TypeID"),
             {{QStringLiteral("PreferenceType"), typeName},
              {QStringLiteral("EntryHint"), values.entryHint},
              {QStringLiteral("EmailAddress"), values.emailAddress},
              {QStringLiteral("PublicPrivate"), int(values.isPrivate)},
              {QStringLiteral("SequenceNo"), values.sequence}});
}

// Gives every value of the old type the new type's name, sequence and private flag, then
// deletes the old type; inside the caller's transaction.
void moveValues(db::Connection& c, const QString& oldName, const QString& newName) {
    // The target is read first and has to exist. Without this check the values would take a name
    // that no type has, and the old type would still be deleted.
    const auto target = c.selectOne(
        QStringLiteral("SELECT SequenceNo, PublicPrivate FROM ProfileTS WHERE PreferenceType = ? ORDER BY TypeID"), {newName});
    if (!target) throw noCurrentRecordError();
    const qint32 sequence = target->isNull(QStringLiteral("SequenceNo")) ? 0 : target->int32(QStringLiteral("SequenceNo"));
    const int isPrivate =
        int(!target->isNull(QStringLiteral("PublicPrivate")) && target->boolean(QStringLiteral("PublicPrivate")));
    // Moving "Food" (sequence 10, public) to "Diet" (sequence 40, private) leaves each former
    // "Food" value named "Diet" with sequence 40 and flag 1.
    c.execute(QStringLiteral("UPDATE ProfilePI SET SequenceNo = ?, PublicPrivate = ?, PreferenceType = ? "
                             "WHERE PreferenceType = ?"),
              {sequence, isPrivate, newName, oldName});
    // The old type goes only once its values have their new name.
    c.execute(QStringLiteral("DELETE FROM ProfileTS WHERE PreferenceType = ?"), {oldName});
}

// Works on the connection it is given, so it can run inside a transaction, and lets an error
// through instead of turning it into a number as GetThePrefType does.
bool isStoredType(db::Connection& c, const QString& typeName) {
    return c.selectOne(QStringLiteral("SELECT TypeID FROM ProfileTS WHERE PreferenceType = ?"), {typeName}).has_value();
}

} // namespace

bool InsertProfleType(const QString& typeName, const IndicatorTypeValues& values) {
    try {
        insertType(RequireMainConnection(), typeName, values);
        return true;
    } catch (const std::exception& e) {
        ShowModuleError(QStringLiteral("InsertProfleType"), kModDatabase, asProcError(e));
        return false;
    }
}

bool InsertProfleTypeGI(const QString& typeName) {
    try {
        // PublicPrivate is not named in this insert, so the flag is whatever the table gives a
        // column left out.
        RequireMainConnection().insert(QStringLiteral("ProfileTS"), QStringLiteral("TypeID"),
                                       {{QStringLiteral("PreferenceType"), typeName},
                                        {QStringLiteral("EntryHint"), QString()},
                                        {QStringLiteral("EmailAddress"), QString()},
                                        {QStringLiteral("SequenceNo"), 0}});
        return true;
    } catch (const std::exception& e) {
        ShowModuleError(QStringLiteral("InsertProfleTypeGI"), kModDatabase, asProcError(e));
        return false;
    }
}

bool UpdatePrefSequenceNo(const QString& typeName, const IndicatorTypeValues& values) {
    try {
        db::Connection& c = RequireMainConnection();
        // Trimmed once for both statements, so the type and its values are matched by the same
        // text.
        const QString name = typeName.trimmed();
        // The type and the copies in its values change together. If the second statement failed on
        // its own, a type just made private would keep values that are still listed as public.
        db::inTransaction(c, [&] {
            // A type deleted meanwhile is refused, its values as they were.
            db::changedOrGone(c.execute(QStringLiteral("UPDATE ProfileTS SET SequenceNo = ?, EntryHint = ?, EmailAddress = ?, "
                                                       "PublicPrivate = ? WHERE PreferenceType = ?"),
                                        {values.sequence, values.entryHint, values.emailAddress, int(values.isPrivate), name}));
            // The row count is not checked here: a type without any values is an ordinary case,
            // not a failure.
            c.execute(QStringLiteral("UPDATE ProfilePI SET SequenceNo = ?, PublicPrivate = ? WHERE PreferenceType = ?"),
                      {values.sequence, int(values.isPrivate), name});
        });
        return true;
    } catch (const std::exception& e) {
        ShowModuleError(QStringLiteral("UpdatePrefSequenceNo"), kModDatabase, asProcError(e));
        return false;
    }
}

bool ReplacePrefType(const QString& oldName, const QString& newName) {
    try {
        db::Connection& c = RequireMainConnection();
        // The renaming and the delete are several statements; the transaction prevents values from
        // being renamed while the old type stays behind.
        db::inTransaction(c, [&] { moveValues(c, oldName, newName); });
        return true;
    } catch (const std::exception& e) {
        ShowModuleError(QStringLiteral("ReplacePrefType"), kModDatabase, asProcError(e));
        return false;
    }
}

qint32 DeletePreferenceType(const QString& typeName) {
    try {
        // Removes the type alone; values in ProfilePI keep its name. CheckIndicatorDelete lets a
        // caller learn beforehand how many there are.
        RequireMainConnection().execute(QStringLiteral("DELETE FROM ProfileTS WHERE PreferenceType = ?"), {typeName});
        return 0;
    } catch (const std::exception& e) {
        return qint32(asProcError(e).number());
    }
}

qint32 CountUsedPreference(const QString& typeName) {
    try {
        // Counts values, not guests: a profile with two values of the type adds 2.
        return RequireMainConnection()
            .scalar(QStringLiteral("SELECT COUNT(ProfileID) FROM ProfilePI WHERE PreferenceType = ?"), {typeName})
            .toInt();
    } catch (const std::exception&) {
        return 0;
    }
}

// ---- The callers' orders -------------------------------------------------------------------

namespace {

std::optional<IndicatorTypeValues> panelValues(const IndicatorTypePanel& panel, const QString& procedure) {
    try {
        // The sequence is the part that can fail, as it is parsed from typed text; the procedure's
        // name is passed in so the box names the write that did not happen.
        return IndicatorTypeValues{panel.entryHint, panel.emailAddress, panel.isPrivate, sequenceOf(panel.sequence)};
    } catch (const std::exception& e) {
        ShowModuleError(procedure, kModDatabase, asProcError(e));
        return std::nullopt;
    }
}

} // namespace

IndicatorTypeResult AddIndicatorType(const IndicatorTypePanel& panel) {
    // Asked before the panel is parsed, so a name already in use is reported as Exists even when
    // the sequence box holds no number.
    const qint32 found = GetThePrefType(panel.name);
    if (found == 0) return IndicatorTypeResult::Exists;
    // Only 3021 shows that the name is free. Any other number is a failed lookup, for which
    // GetThePrefType has shown no box.
    if (found != 3021) return IndicatorTypeResult::Failed;
    const auto values = panelValues(panel, QStringLiteral("InsertProfleType"));
    if (!values) return IndicatorTypeResult::Failed;
    return InsertProfleType(panel.name, *values) ? IndicatorTypeResult::Done : IndicatorTypeResult::Failed;
}

IndicatorTypeResult UpdateIndicatorType(const IndicatorTypePanel& panel) {
    const QString name = panel.name.trimmed();
    if (name.isEmpty()) return IndicatorTypeResult::NothingChosen;
    // Parsed ahead of the name lookup, so a bad sequence shows its box and returns Failed even
    // when the name is not stored.
    const auto values = panelValues(panel, QStringLiteral("UpdatePrefSequenceNo"));
    if (!values) return IndicatorTypeResult::Failed;
    // A name no type has is no record another desk deleted: the name box was changed.
    if (GetThePrefType(name) == 3021) return IndicatorTypeResult::NotStored;
    // A type deleted between the lookup and this call is caught by the check inside
    // UpdatePrefSequenceNo and comes back as Failed, with its box.
    return UpdatePrefSequenceNo(name, *values) ? IndicatorTypeResult::Done : IndicatorTypeResult::Failed;
}

IndicatorTypeResult ReplaceIndicatorType(const IndicatorTypePanel& panel, bool useGuestId) {
    // While guest IDs are in use their type may not be merged into another, since moveValues would
    // delete it.
    if (useGuestId && IsGuestIdType(panel.name)) return IndicatorTypeResult::Refused;
    // Names compare as the statements that move the values compare them: a "replacement" by
    // the type itself ("İnfo" for "Info") would delete it.
    if (panel.replaceWith.trimmed().isEmpty() || db::EqualIgnoringCase(panel.replaceWith, panel.name))
        return IndicatorTypeResult::Refused;
    // The panel's sequence is read before anything is written; one that is no whole number
    // fails the making of a new type.
    std::optional<IndicatorTypeValues> values;
    // Kept instead of shown, because the sequence matters only when the new type has to be made:
    // replacing by a type already stored goes through even with "abc" in the box.
    std::optional<ProcError> badSequence;
    try {
        values = IndicatorTypeValues{panel.entryHint, panel.emailAddress, panel.isPrivate, sequenceOf(panel.sequence)};
    } catch (const std::exception& e) {
        badSequence = asProcError(e);
    }
    try {
        db::Connection& c = RequireMainConnection();
        // The new type, when it is made, and the values' move are one step: refused anywhere,
        // nothing changes.
        return db::inTransaction(c, [&] {
            // Returns normally with nothing written yet, so Missing comes without a box, unlike
            // the errors thrown further down.
            if (!isStoredType(c, panel.name)) return IndicatorTypeResult::Missing;
            if (!isStoredType(c, panel.replaceWith)) {
                // Exactly one of values and badSequence is set by the parsing above, so
                // badSequence can be dereferenced here.
                if (!values) throw ProcedureError(QStringLiteral("InsertProfleType"), *badSequence);
                try {
                    insertType(c, panel.replaceWith, *values);
                } catch (const std::exception& e) {
                    // Wrapped with the name of the step that failed, so the box can name the
                    // insert rather than the replacement; the throw also takes the whole
                    // transaction back.
                    throw ProcedureError(QStringLiteral("InsertProfleType"), asProcError(e));
                }
            }
            // Serves both cases: for a type made just above, the move reads the new row within the
            // same transaction and hands its sequence and flag to the values.
            moveValues(c, panel.name, panel.replaceWith);
            return IndicatorTypeResult::Done;
        });
    } catch (const std::exception& e) {
        ShowModuleError(FailedProcedure(e, QStringLiteral("ReplacePrefType")), kModDatabase, asProcError(e));
        return IndicatorTypeResult::Failed;
    }
}

IndicatorDeleteCheck CheckIndicatorDelete(const QString& typeName, bool useGuestId) {
    // Deletes nothing; it gives the caller the number of values that use the type and whether it
    // is the guarded guest ID type, to decide before calling DeletePreferenceType.
    return {CountUsedPreference(typeName), useGuestId && IsGuestIdType(typeName)};
}

bool IsGuestIdType(const QString& typeName) { return SameName(typeName, kGuestId); }

IndicatorTypeResult EnsureGuestIdType() {
    // Can be called repeatedly: once the type is there the lookup gives 0 and nothing is written.
    // A failed lookup stops it as well, so an error does not lead to a second "GuestID" row.
    const qint32 found = GetThePrefType(kGuestId);
    if (found == 0) return IndicatorTypeResult::Exists;
    if (found != 3021) return IndicatorTypeResult::Failed;
    return InsertProfleTypeGI(kGuestId) ? IndicatorTypeResult::Done : IndicatorTypeResult::Failed;
}

} // namespace brv
