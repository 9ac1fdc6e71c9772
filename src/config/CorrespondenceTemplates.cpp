/*
 * Stores, replaces and deletes letter templates and lists the tokens they may hold. A template is
 * a row in Other plus a text in EvConText joined by the row's ID, and saving and deleting each
 * change both tables inside one transaction. Exceptions end at the two public functions, which
 * turn them into a result value, so callers need no handler of their own for database errors.
 */
#include "config/CorrespondenceTemplates.h"

#include "app/ErrorBoxes.h"
#include "app/MainConnection.h"
#include "app/OwnNames.h"
#include "app/TextRules.h"
#include "app/TextStore.h"
#include "itineraries/DesignStore.h"
#include "platform/Db.h"
#include "profiles/ProfileLetters.h"

namespace brv {

namespace {

// Marks the row in Other as well as the text in EvConText, so both tables have to be queried with
// the same value.
const QString kTemplateList = QStringLiteral("B");

// A step that failed after showing its own box: the transaction is undone without a second.
struct AlreadyShown {};

// A template is found by its name (a category's letter by the category's): a name the desk reads
// as another template's is taken.
bool nameTaken(db::Connection& c, const QString& name) {
    // The names are compared here and not in the SQL, so that NameAmong decides what counts as the
    // same name.
    QStringList names;
    for (const db::Row& row : c.select("SELECT OtherValue FROM Other WHERE OtherType = ?", {kTemplateList}))
        names << row.text("OtherValue");
    return NameAmong(names, name).has_value();
}

} // namespace

QStringList CommonCorrespondenceTokens() {
    return {
        "~~~AddressBusinessLine1", "~~~AddressBusinessLine2", "~~~AddressBusinessCityStatePostal",
        "~~~AddressBusinessCountry", "~~~AddressHomeLine1", "~~~AddressHomeLine2", "~~~AddressHomeCityStatePostal",
        "~~~AddressHomeCountry", "~~~AddressOtherLine1", "~~~AddressOtherLine2", "~~~AddressOtherCityStatePostal",
        "~~~AddressOtherCountry", "~~~DateTodayLong", "~~~DateTodayShort", "~~~GroupName", "~~~JobTitle",
        "~~~LogArrival", "~~~LogDeparture", "~~~LogFirstName", "~~~LogLastName", "~~~LogReferDate",
        "~~~LogReferTime", "~~~LogRoomNumber", "~~~NameBothFirstLast", "~~~NameFirst", "~~~NameLast",
        "~~~NameSender", "~~~NameSpouse",
    };
}

QStringList CategoryCorrespondenceTokens(const QString& categoryName) {
    QStringList tokens;
    const std::optional<QStringList> labels = GetLogbookCustomItems(categoryName);
    if (!labels) return tokens;
    // Taken by value because chop changes it. Only one colon goes: "Guest:" gives "~~~Guest", but
    // "Guest::" gives "~~~Guest:".
    for (QString label : *labels) {
        if (label.endsWith(u':')) label.chop(1);
        tokens << QStringLiteral("~~~") + label;
    }
    return tokens;
}

TemplateSave SaveCorrespondence(qint32 id, const QString& name, const QString& text) {
    try {
        db::Connection& c = RequireMainConnection();
        return db::inTransaction(c, [&]() -> TemplateSave {
            qint32 saved = id;
            if (saved == 0) {
                // Checked for new templates only, and before anything is written, so there is
                // nothing to undo on this return.
                if (nameTaken(c, name)) return {TemplateSaveOutcome::NameTaken, 0};
                saved = InsertCorrespondenceType(name);
                if (saved == 0) throw AlreadyShown{};
            } else {
                // A template deleted meanwhile is refused: no text is written without it.
                db::changedOrGone(c.execute("UPDATE Other SET OtherValue = OtherValue WHERE OtherID = ? AND OtherType = ?",
                                            {saved, kTemplateList}));
                // The old text goes first, so that the insert shared by both branches leaves one
                // text per template. If that insert throws, the transaction brings the old text
                // back.
                c.execute("DELETE FROM EvConText WHERE EvConKey = ? AND EvConType = ?", {saved, kTemplateList});
            }
            InsertEvConText(saved, kTemplateList, text);
            return {TemplateSaveOutcome::Saved, saved};
        });
    } catch (const AlreadyShown&) {
        // AlreadyShown does not derive from std::exception, so the handler below would not catch
        // it. The default result reads Failed with ID 0.
        return {};
    } catch (const std::exception& e) {
        ShowModuleError(QStringLiteral("SaveCorrespondence"), kModDatabase, asProcError(e));
        return {};
    }
}

bool DeleteCorrespondence(qint32 otherId) {
    try {
        db::Connection& c = RequireMainConnection();
        db::inTransaction(c, [&] {
            // Both statements test the type too, so the ID of an entry in another list deletes
            // nothing. The row counts are not looked at: a template already gone still gives true.
            c.execute("DELETE FROM Other WHERE OtherID = ? AND OtherType = ?", {otherId, kTemplateList});
            c.execute("DELETE FROM EvConText WHERE EvConKey = ? AND EvConType = ?", {otherId, kTemplateList});
        });
        return true;
    } catch (const std::exception& e) {
        ShowModuleError(QStringLiteral("DeleteCorrespondence"), kModDatabase, asProcError(e));
        return false;
    }
}

} // namespace brv
