// The logbook entry of a booking: the link of a timed-service category to a logbook category
// (which data-entry caption takes which booking value, one row per category and language),
// and the entry's note composed from the booking, or recomposed over the note the entry holds.
#pragma once
#include "logbook/DataEntryLines.h"
#include "logbook/EntryWindowReads.h"
#include "platform/Db.h"

#include <QString>
#include <array>
#include <optional>
#include <vector>

namespace brv {

inline const QString kTimedServiceInterface = QStringLiteral("TimedService");
constexpr int kBookingFields = 10;

// The captions of the ten booking values, as every link names them.
const std::array<QString, kBookingFields>& BookingFieldCaptions();

struct TSLogLink {
    qint32 id = 0;                 // IFTranslateID; 0 for a new link
    qint32 categoryId = 0;         // the timed-service category (lookup list "TService")
    QString categoryName;          // TypeOfRequest
    qint32 logTypeId = 0;
    QString logType;               // the logbook category's name
    QString languageCode = QStringLiteral("0");
    std::array<QString, 15> captions, elements; // IFDE1..15, DEElement1..15
};

// The link of a category for a language: that language's row, else the row of language "0";
// of several rows the newest counts. Nothing when there is none. Errors reach the caller.
std::optional<TSLogLink> ReadTSLogLink(db::Connection& c, qint32 categoryId, qint32 languageId);
// The link editor's read: the newest row of the category for language "0"; nothing when there
// is none or after the box.
std::optional<TSLogLink> GetTSLogLink(qint32 categoryId);
// Stores the editor's link for language "0": its newest row rewritten (logbook category ID
// and name included) or, when the category has none, a new row with the ten captions. The
// row's ID; nothing after the box.
std::optional<qint32> SaveTSLogLink(const TSLogLink& link);

// The ten booking values in field order: service, location, provider, gender, commission,
// gratuity, duration (" Minutes" added), price, time, special instructions.
using BookingFieldValues = std::array<QString, kBookingFields>;

// The note of a booking: the design's rows with the mapped values placed (the element of a
// mapping compared with the captions as stored), on the values the old note's block holds (at the
// place the desk keeps, `oldBlock`; read anew where it is not known); the block alone, "" when no
// row has a value, and the note: the old note with its block replaced by the new one (in front of
// it when it holds none), and every other word of it as it stood, with the block's place in it.
struct ComposedNote {
    QString block, text;
    DESpan place;
    QString note() const { return text; }
};
ComposedNote ComposeBookingNote(const std::vector<DEDesignRow>& design, const TSLogLink& link,
                                const BookingFieldValues& values, const QString& oldNote = {}, const DESpan& oldBlock = {});

// The stamp a new entry's note ends with.
QString BookingEntryStamp(const QString& initials, const QString& stamp);

} // namespace brv
