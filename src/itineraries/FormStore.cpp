#include "itineraries/FormStore.h"

#include "app/AppTables.h"
#include "app/ErrorBoxes.h"
#include "app/MainConnection.h"
#include "app/TextStore.h"
#include "itineraries/DesignStore.h"
#include "itineraries/ItineraryTables.h"
#include "platform/Db.h"
#include "platform/RowMap.h"

namespace brv {

namespace {

const QString kTextType = QStringLiteral("A");

// A form's settings; a Null measure reads as 0, a Null closing as none (2), a Null yes/no as no.
// The additional-information text is a note of its own.
const db::RowMap<DEFormSettings, DEFormSTable>& formRowMap() {
    using F = DEFormSettings;
    const db::As& lenient = db::Lenient;
    static const db::RowMap<DEFormSettings, DEFormSTable> map{
        {"DEFormSID", &F::formId, db::ReadOnly},
        {"FontName", &F::fontName},
        {"FontSize", &F::fontSize},
        {"StaticArray", &F::staticArray},
        {"PageHeight", &F::pageHeight, lenient},
        {"PageWidth", &F::pageWidth, lenient},
        {"TopMargin", &F::topMargin, lenient},
        {"BottomMargin", &F::bottomMargin, lenient},
        {"LeftMargin", &F::leftMargin, lenient},
        {"RightMargin", &F::rightMargin, lenient},
        {"Valediction", &F::valediction, db::NullGives(2)},
        {"PrintLogID", &F::printLogId},
        {"LogoYesNo", &F::logoYesNo},
        {"LogoLeft", &F::logoLeft, lenient},
        {"LogoTop", &F::logoTop, lenient},
        {"LogoAspect", &F::logoAspect, lenient}};
    return map;
}

db::ColumnValues formColumns(const DEFormSettings& s) { return formRowMap().values(s); }

DEFormSettings settingsOf(const db::Row& row) { return formRowMap().read(row); }

std::optional<db::Row> formRow(db::Connection& c, qint32 logTypeId) {
    return c.selectOne(QStringLiteral("SELECT * FROM DEFormS WHERE LogTypeID = ? ORDER BY DEFormSID"), {logTypeId});
}

std::vector<QString> fieldsOf(db::Connection& c, qint32 formId) {
    std::vector<QString> labels;
    for (const db::Row& r : c.select(QStringLiteral("SELECT LabelText FROM DEFormD WHERE DEFormSID = ? ORDER BY SequenceNo"),
                                     {formId}))
        labels.push_back(r.text(QStringLiteral("LabelText")));
    return labels;
}

} // namespace

namespace {

// The class of the custom-form locks among the database's advisory locks (two-key form); the
// category is the second key.
constexpr int kFormLock = 0x44454653;

// Writes a category's form inside the caller's transaction: a new form row (formId 0) or the
// stored one updated, its additional text replaced and its fields rewritten; its ID. `stage`
// names the step a failure stops in.
qint32 writeForm(db::Connection& c, qint32 logTypeId, const CustomForm& form, QString& stage) {
    stage = form.settings.formId == 0 ? QStringLiteral("InsertDEFormS") : QStringLiteral("UpdateDEFormS");
    qint32 id = form.settings.formId;
    if (id == 0) {
        db::ColumnValues values = formColumns(form.settings);
        values.insert(values.begin(), {QStringLiteral("LogTypeID"), logTypeId});
        id = qint32(c.insert(QStringLiteral("DEFormS"), QStringLiteral("DEFormSID"), values));
    } else {
        // A form deleted meanwhile gets no text or fields without it.
        db::changedOrGone(
            db::updateByKey(c, QStringLiteral("DEFormS"), formColumns(form.settings), QStringLiteral("DEFormSID"), id));
        c.execute(QStringLiteral("DELETE FROM EvConText WHERE EvConKey = ? AND EvConType = ?"), {id, kTextType});
    }
    const QStringList pieces = TextPieces(form.settings.disclaimer);
    for (int i = 0; i < pieces.size(); ++i)
        c.execute(QStringLiteral("INSERT INTO EvConText (EvConKey, EvConType, Sequence, NoteField) VALUES (?, ?, ?, ?)"),
                  {id, kTextType, i + 1, pieces[i]});
    stage = QStringLiteral("UpdateDEFormD");
    c.execute(QStringLiteral("DELETE FROM DEFormD WHERE DEFormSID = ?"), {id});
    for (int i = 0; i < form.fields.size(); ++i)
        c.execute(QStringLiteral("INSERT INTO DEFormD (DEFormSID, SequenceNo, LabelText) VALUES (?, ?, ?)"),
                  {id, i + 1, form.fields[i]});
    return id;
}

// A category's form as stored, read on the connection; errors reach the caller.
LoadedForm readForm(db::Connection& c, qint32 logTypeId) {
    LoadedForm loaded;
    const auto row = formRow(c, logTypeId);
    if (!row) return loaded;
    loaded.form.settings = settingsOf(*row);
    for (const db::Row& r : c.select(QStringLiteral("SELECT NoteField FROM EvConText WHERE EvConKey = ? AND EvConType = ? "
                                                    "ORDER BY Sequence"),
                                     {loaded.form.settings.formId, kTextType}))
        loaded.form.settings.disclaimer += db::textOf<EvConTextTable>(r, "NoteField");
    for (const QString& label : fieldsOf(c, loaded.form.settings.formId)) loaded.form.fields << label;
    loaded.result = 0;
    return loaded;
}

// Whether two reads found the same form (or both none).
bool sameForm(const LoadedForm& a, const LoadedForm& b) {
    if (a.result != b.result) return false;
    if (a.result != 0) return true;
    const DEFormSettings &x = a.form.settings, &y = b.form.settings;
    return x.formId == y.formId && formColumns(x) == formColumns(y) && x.disclaimer == y.disclaimer &&
           a.form.fields == b.form.fields;
}

} // namespace

qint32 SaveDEForm(qint32 logTypeId, const CustomForm& form) {
    QString stage;
    try {
        db::Connection& c = RequireMainConnection();
        return db::inTransaction(c, [&] { return writeForm(c, logTypeId, form, stage); });
    } catch (const std::exception& e) {
        ShowModuleError(stage, kModDatabase, asProcError(e));
        return 0;
    }
}

db::SaveResult SaveDEFormOn(db::Connection& c, qint32 logTypeId, const CustomForm& form, LoadedForm& loaded,
                            QString* stage) {
    QString step;
    const bool saved = db::inTransaction(c, [&] {
        // One category's form is saved by one desk at a time (SQLite's write lock serves the
        // same on its side); a form saved or made since the window loaded it is left as it is.
        if (c.engine() == db::Engine::PostgreSQL)
            c.scalar(QStringLiteral("SELECT pg_advisory_xact_lock(CAST(? AS integer), CAST(? AS integer))"),
                     {kFormLock, logTypeId});
        if (!sameForm(readForm(c, logTypeId), loaded)) return false;
        writeForm(c, logTypeId, form, stage ? *stage : step);
        loaded = readForm(c, logTypeId);
        return true;
    });
    return saved ? db::SaveOutcome::Saved : db::SaveOutcome::ChangedElsewhere;
}

db::SaveResult SaveDEForm(qint32 logTypeId, const CustomForm& form, LoadedForm& loaded) {
    QString stage = form.settings.formId == 0 ? QStringLiteral("InsertDEFormS") : QStringLiteral("UpdateDEFormS");
    try {
        return SaveDEFormOn(RequireMainConnection(), logTypeId, form, loaded, &stage);
    } catch (const std::exception& e) {
        ShowModuleError(stage, kModDatabase, asProcError(e));
        return db::SaveOutcome::Failed;
    }
}

QStringList CarryFormCaptions(db::Connection& c, const DesignSaveChanges& changes) {
    if (changes.captions.empty()) return {};
    // The set-up window's save of the category's form waits for this one, and then meets the
    // changed fields as a form saved elsewhere.
    if (c.engine() == db::Engine::PostgreSQL)
        c.scalar(QStringLiteral("SELECT pg_advisory_xact_lock(CAST(? AS integer), CAST(? AS integer))"),
                 {kFormLock, changes.logTypeId});
    std::vector<qint32> forms;
    for (const db::Row& r : c.select(QStringLiteral("SELECT DEFormSID FROM DEFormS WHERE LogTypeID = ?"), {changes.logTypeId}))
        forms.push_back(r.int32(QStringLiteral("DEFormSID")));
    for (const qint32 formId : forms) {
        std::vector<QString> fields = fieldsOf(c, formId);
        bool changed = false;
        for (QString& label : fields)
            if (const auto now = changes.renamed(label, Qt::CaseInsensitive)) {
                label = *now;
                changed = true;
            }
        if (!changed) continue;
        c.execute(QStringLiteral("DELETE FROM DEFormD WHERE DEFormSID = ?"), {formId});
        for (size_t i = 0; i < fields.size(); ++i)
            c.execute(QStringLiteral("INSERT INTO DEFormD (DEFormSID, SequenceNo, LabelText) VALUES (?, ?, ?)"),
                      {formId, qint32(i + 1), fields[i]});
    }
    return {};
}

qint32 DeleteDEForm(qint32 formId) {
    try {
        db::Connection& c = RequireMainConnection();
        db::inTransaction(c, [&] {
            c.execute(QStringLiteral("DELETE FROM DEFormD WHERE DEFormSID = ?"), {formId});
            c.execute(QStringLiteral("DELETE FROM EvConText WHERE EvConKey = ? AND EvConType = ?"), {formId, kTextType});
            c.execute(QStringLiteral("DELETE FROM DEFormS WHERE DEFormSID = ?"), {formId});
        });
        return 0;
    } catch (const std::exception& e) {
        return qint32(asProcError(e).number());
    }
}

LoadedForm GetDEFormDesign(qint32 logTypeId) {
    try {
        return readForm(RequireMainConnection(), logTypeId);
    } catch (const std::exception& e) {
        LoadedForm failed;
        failed.result = -qint32(asProcError(e).number());
        return failed;
    }
}

DEFormSettings GetFormSettings(qint32 logTypeId) {
    try {
        const auto row = formRow(RequireMainConnection(), logTypeId);
        if (!row) return DEFormSettings{};
        DEFormSettings s = settingsOf(*row);
        s.disclaimer = GetECT(s.formId, kTextType);
        return s;
    } catch (const std::exception&) {
        return DEFormSettings{};
    }
}

std::vector<QString> GetDEFormElements(qint32 formId) {
    try {
        return fieldsOf(RequireMainConnection(), formId);
    } catch (const std::exception& e) {
        ShowModuleError(QStringLiteral("GetDEFormElements"), kModDatabase, asProcError(e));
        return {};
    }
}

bool HasDEFormS(qint32 logTypeId) {
    try {
        return formRow(RequireMainConnection(), logTypeId).has_value();
    } catch (const std::exception&) {
        return false;
    }
}

} // namespace brv
