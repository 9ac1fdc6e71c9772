/*
 * Reads and saves what the print options window shows, and keeps the export procedures its buttons
 * run. Both saves run in a transaction and can take the values the window loaded: SavePrintOptions
 * uses them to write only what changed, SaveGuestTexts to refuse a set that has changed in the
 * store. The functions that catch errors show a box and answer with a failure, while
 * SaveGuestTextsOn lets errors through to its caller.
 */
#include "config/PrintOptions.h"

#include "app/AppTables.h"
#include "app/ErrorBoxes.h"
#include "app/MainConnection.h"
#include "app/Options.h"
#include "app/Settings.h"
#include "app/TextStore.h"
#include "platform/ProcessWide.h"
#include "platform/RowMap.h"

namespace brv {

namespace {


// A writer inside the save has failed and shown its box: the save's transaction is undone
// without a second box.
struct SaveAbandoned : std::exception {};

// One set for the whole process, replaced as a whole by SetPrintOptionExports.
ProcessWide<PrintOptionExports> exportsHook;

} // namespace

std::array<QString, 3> HeadingLines(qint32 languageId) {
    // Language 0 keeps its lines in three named options; the other languages keep theirs in
    // settings stored per language id.
    if (languageId == 0)
        return {GetOption(opt::ConfirmationText1), GetOption(opt::ConfirmationText2), GetOption(opt::ConfirmationText3)};
    std::array<QString, 3> lines;
    for (size_t i = 0; i < lines.size(); ++i) lines[i] = GetSetting(setting::ConfirmationTexts[i], languageId);
    return lines;
}

bool SavePrintOptions(const PrintOptionValues& window, qint16 eventStyle, bool printSpouseName, bool noReferTime,
                      const PrintOptionsShown* loaded) {
    try {
        db::Connection& c = RequireMainConnection();
        db::inTransaction(c, [&] {
            // Throwing is what makes the transaction roll back here; a plain return would let it
            // go on to the two switches and commit.
            if (!SetOptions2(window, eventStyle, loaded)) throw SaveAbandoned();
            if (!loaded || loaded->printSpouseName != printSpouseName)
                WriteSetting(c, setting::PrintSpouseName, printSpouseName);
            // Without loaded values both switches are written, whatever is stored.
            if (!loaded || loaded->noReferTime != noReferTime) WriteSetting(c, setting::NoReferTime, noReferTime);
        });
        return true;
    } catch (const SaveAbandoned&) {
        // This handler has to stand before the general one: SaveAbandoned is a std::exception too
        // and would otherwise bring up a second box.
        return false;
    } catch (const std::exception& e) {
        ShowModuleError(QStringLiteral("SavePrintOptions"), kModDatabase, asProcError(e));
        return false;
    }
}

std::array<QString, kGuestTextCount> LoadGuestTexts(qint32 languageId) {
    std::array<QString, kGuestTextCount> texts;
    for (int n = 0; n < kGuestTextCount; ++n) texts[size_t(n)] = GetECTLine(languageId, QStringLiteral("I"), qint16(n), true);
    return texts;
}

namespace {

// Reads the set for the comparison in SaveGuestTextsOn. When two rows share a Sequence, the one
// with the lower EvConTextID counts, as the rows come in that order and later ones are skipped.
std::array<QString, kGuestTextCount> storedGuestTexts(db::Connection& c, qint32 languageId) {
    std::array<QString, kGuestTextCount> texts;
    std::array<bool, kGuestTextCount> read{};
    for (const db::Row& r : c.select("SELECT Sequence, NoteField FROM EvConText WHERE EvConKey = ? AND EvConType = ? "
                                     "ORDER BY Sequence, EvConTextID",
                                     {languageId, QStringLiteral("I")})) {
        // A Null Sequence becomes -1 and is skipped by the range test, like a number at or past
        // kGuestTextCount.
        const int n = r.isNull("Sequence") ? -1 : r.int32("Sequence");
        if (n < 0 || n >= kGuestTextCount || read[size_t(n)]) continue;
        texts[size_t(n)] = db::textOf<EvConTextTable>(r, "NoteField");
        read[size_t(n)] = true;
    }
    // A number without a row stays a null string, which compares equal to an empty one, so a
    // missing row and an empty text do not count as a change.
    return texts;
}

} // namespace

db::SaveResult SaveGuestTextsOn(db::Connection& c, qint32 languageId, const std::array<QString, kGuestTextCount>& texts,
                                const std::array<QString, kGuestTextCount>* loaded) {
    const bool saved = db::inTransaction(c, [&] {
        // One language's set is saved by one desk at a time (SQLite's write lock serves the
        // same on its side).
        if (c.engine() == db::Engine::PostgreSQL)
            c.scalar(QStringLiteral("SELECT pg_advisory_xact_lock(CAST(? AS integer), CAST(? AS integer))"),
                     {kGuestTextsLock, languageId});
        // Compared only once the lock is held and in the same transaction as the writing, so no
        // other save of this language that takes the lock can come between the check and the
        // delete. Nothing has been written when it returns false.
        if (loaded && storedGuestTexts(c, languageId) != *loaded) return false;
        // Deleting the whole set also removes duplicate and out-of-range rows. The loop then
        // stores one row for each number, empty texts included.
        c.execute("DELETE FROM EvConText WHERE EvConKey = ? AND EvConType = ?", {languageId, QStringLiteral("I")});
        for (int n = 0; n < kGuestTextCount; ++n)
            c.execute("INSERT INTO EvConText (EvConKey, EvConType, Sequence, NoteField) VALUES (?, ?, ?, ?)",
                      {languageId, QStringLiteral("I"), n, texts[size_t(n)]});
        return true;
    });
    return saved ? db::SaveOutcome::Saved : db::SaveOutcome::ChangedElsewhere;
}

db::SaveResult SaveGuestTexts(qint32 languageId, const std::array<QString, kGuestTextCount>& texts,
                              const std::array<QString, kGuestTextCount>* loaded) {
    try {
        return SaveGuestTextsOn(RequireMainConnection(), languageId, texts, loaded);
    } catch (const std::exception& e) {
        ShowModuleError(QStringLiteral("InsertInternational"), kModDatabase, asProcError(e));
        return db::SaveOutcome::Failed;
    }
}

void SetPrintOptionExports(PrintOptionExports exports) { *exportsHook = std::move(exports); }
// Returns the shared set itself, not a copy, so a later SetPrintOptionExports shows through a
// reference already held.
const PrintOptionExports& GetPrintOptionExports() { return *exportsHook; }

} // namespace brv
