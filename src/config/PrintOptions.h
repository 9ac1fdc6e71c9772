// The print options' data: the languages and paper sizes the window offers, the heading lines
// of a language, the save of the window in one transaction, the guest-form texts of a
// language, and the export and handheld procedures the window's buttons run.
#pragma once
#include "app/GuestFormTexts.h"
#include "app/OptionWriters.h"
#include "platform/Db.h"

#include <QString>
#include <QStringList>
#include <QtGlobal>
#include <array>
#include <functional>

namespace brv {

// The language boxes' entries, in their order, with the numbers the stores keep them by.
struct PrintLanguage {
    const char* name;
    qint32 id;
};
inline constexpr PrintLanguage kPrintLanguages[] = {{"English", 0}, {"French", 1},     {"German", 2},      {"Italian", 3},
                                                    {"Portuguese", 5}, {"Spanish", 6}, {"User Defined", 4}};

// The paper-size boxes' entries, in their order, with their paper codes.
struct PaperChoice {
    const char* caption;
    int code;
};
inline constexpr PaperChoice kPaperChoices[] = {{"Letter, 8\u00bd x 11 in.", 1},
                                                {"Executive, 7 1/2 x 10 1/2 in. ", 7},
                                                {"A4, 210 x 297 mm", 9}};

// The three heading lines of a language: the named option texts for English, the language's
// settings otherwise (empty where none is stored).
std::array<QString, 3> HeadingLines(qint32 languageId);

// The print options window's save: SetOptions2 and the two guest-form switches, all in one
// transaction. False after a failure (its box shown; nothing stored). With what the window
// loaded, only what it changed is written, so that another desk's save of the rest survives.
bool SavePrintOptions(const PrintOptionValues& window, qint16 eventStyle, bool printSpouseName, bool noReferTime,
                      const PrintOptionsShown* loaded = nullptr);

// ---- Guest-form texts ----

// The texts of a language by number, the "@~~" of an item not printed kept; empty where none
// is stored.
std::array<QString, kGuestTextCount> LoadGuestTexts(qint32 languageId);
// Replaces the texts of a language with these, stored as they are, in one transaction: after
// a failure (its box shown) the language keeps its earlier set whole. Given the texts the
// window loaded, a set that another desk saved since is not overwritten (changed elsewhere,
// no box); two desks saving one language wait for each other.
db::SaveResult SaveGuestTexts(qint32 languageId, const std::array<QString, kGuestTextCount>& texts,
                              const std::array<QString, kGuestTextCount>* loaded = nullptr);
// The same on a connection of the caller's; errors reach the caller.
db::SaveResult SaveGuestTextsOn(db::Connection& c, qint32 languageId, const std::array<QString, kGuestTextCount>& texts,
                                const std::array<QString, kGuestTextCount>* loaded = nullptr);

// ---- Exports and handheld files ----

// The export area's procedures behind the print options' five buttons, set by the install
// that links them. Each answers whether its file was written (a failure has shown its box).
// A button is offered only while its procedure is set.
struct PrintOptionExports {
    std::function<bool()> allContacts;   // "AllContacts.csv"
    std::function<bool()> allEvents;     // "AllEvents.csv"
    std::function<bool()> allProfiles;   // "AllProfiles.csv"
    std::function<bool()> contactTable;  // the handheld's contact file
    std::function<bool(const QString& from, const QString& through)> hostTable;  // its logbook file
};
void SetPrintOptionExports(PrintOptionExports exports);
const PrintOptionExports& GetPrintOptionExports();

} // namespace brv
