/*
 * Reads and rewrites the numbered whiteboard lines, and follows who has looked at them. Lines come
 * from NewsBook, where a Null colour is kept apart from a stored one; the times of the last look
 * sit in the staff table Concierge. UpdateWhiteBoardCheck writes a look, GetWhiteBoardViewLog
 * lists them, and a row's sortDate can go to NeedsWhiteboardReminder to decide on a reminder,
 * which InsertTheWBMessage puts in the message queue. Database failures in the reading and writing
 * functions are caught here and shown in the module box.
 */
#include "messaging/Whiteboard.h"

#include "app/AppState.h"
#include "app/ErrorBoxes.h"
#include "app/MainConnection.h"
#include "messaging/MessageQueue.h"
#include "messaging/MessagingTables.h"
#include "platform/RowMap.h"
#include "platform/Clock.h"
#include "platform/Vb.h"

namespace brv {

namespace {

// DisplayColor is left out of the map because lineOf reads it itself, to keep Null distinct from a
// stored text.
const db::RowMap<WhiteboardLine, NewsBookTable>& lineRow() {
    static const db::RowMap<WhiteboardLine, NewsBookTable> map{
        {"NewsBookID", &WhiteboardLine::id}, {"NewsItem", &WhiteboardLine::text}, {"FontBold", &WhiteboardLine::bold}};
    return map;
}

WhiteboardLine lineOf(const db::Row& r) {
    static const db::Col<NewsBookTable> colour("DisplayColor");
    WhiteboardLine line = lineRow().read(r);
    // Without this test the line would lose the difference between no colour and a stored one; a
    // Null leaves the optional unset.
    if (!r.isNull(colour.name())) line.colour = db::textOf(r, colour);
    return line;
}
} // namespace

// Values are colour numbers as text: Orange is 255 red + 256 * 128 green = 33023. The position is
// the index PaletteIndexOf returns, and its fallback of 7 relies on Black staying last.
const std::array<PaletteColour, 8> kWhiteboardPalette = {{{"Red", "255"},
                                                          {"Green", "49152"},
                                                          {"Blue", "16711680"},
                                                          {"Orange", "33023"},
                                                          {"Purple", "8388736"},
                                                          {"Pink", "16711935"},
                                                          {"Dark Gray", "8421504"},
                                                          {"Black", "0"}}};

int PaletteIndexOf(const QString& storedColour) {
    // The comparison is of text, not of numbers: " 255 " matches Red once trimmed, but "0255"
    // matches nothing and falls to Black.
    for (int i = 0; i < int(kWhiteboardPalette.size()); ++i)
        if (storedColour.trimmed() == QLatin1String(kWhiteboardPalette[size_t(i)].value)) return i;
    return 7;
}

std::vector<WhiteboardLine> GetTheNews() {
    std::vector<WhiteboardLine> lines;
    try {
        for (const auto& r : RequireMainConnection().select(
                 QStringLiteral("SELECT * FROM NewsBook WHERE NewsBookID BETWEEN 1 AND 30 ORDER BY NewsBookID")))
            lines.push_back(lineOf(r));
    } catch (const std::exception& e) {
        ShowModuleError(QStringLiteral("GetTheNews"), kModDatabase, asProcError(e));
    }
    return lines;
}

std::optional<WhiteboardLine> GetNewsItem(qint32 id) {
    try {
        auto r = RequireMainConnection().selectOne(QStringLiteral("SELECT * FROM NewsBook WHERE NewsBookID = ?"), {id});
        // Thrown inside the try so that a missing line takes the same way out as a database error,
        // through the box to an empty result.
        if (!r) throw ProcError(3021, QStringLiteral("No current record."));
        return lineOf(*r);
    } catch (const std::exception& e) {
        ShowModuleError(QStringLiteral("GetNewsItem"), kModDatabase, asProcError(e));
        return std::nullopt;
    }
}

bool UpdateNewsBook(qint32 id, const QString& text, const QString& colour, bool bold) {
    try {
        // A line deleted meanwhile is refused: nothing looks saved that was not.
        db::changedOrGone(RequireMainConnection().execute(
            QStringLiteral("UPDATE NewsBook SET NewsItem = ?, DisplayColor = ?, FontBold = ? WHERE NewsBookID = ?"),
            {text, colour, bold ? 1 : 0, id}));
        return true;
    } catch (const std::exception& e) {
        ShowModuleError(QStringLiteral("UpdateNewsBook"), kModDatabase, asProcError(e));
        return false;
    }
}

// A name with no row in Concierge changes nothing and shows no box, as the count of changed rows
// is not tested.
void UpdateWhiteBoardCheck(const QString& user, qint32 seconds, const QDate& today) {
    try {
        RequireMainConnection().execute(
            QStringLiteral("UPDATE Concierge SET LastViewedWB = ?, TimeViewed = ? WHERE Concierge = ?"),
            {vb::dateText(today), seconds, user});
    } catch (const std::exception& e) {
        ShowModuleError(QStringLiteral("UpdateWhiteBoardCheck"), kModDatabase, asProcError(e));
    }
}

QString WhiteboardViewer::sortDate() const { return lastViewed.isValid() ? vb::dateText(lastViewed) : QString(); }

std::vector<WhiteboardViewer> GetWhiteBoardViewLog() {
    std::vector<WhiteboardViewer> rows;
    try {
        // The CASE puts Null and empty dates into one group ahead of the dated rows; sorting by
        // LastViewedWB alone could separate the two.
        const auto found = RequireMainConnection().select(
            QStringLiteral("SELECT Concierge, LastViewedWB, TimeViewed FROM Concierge WHERE Status = 'A' AND "
                           "Restricted = 0 ORDER BY CASE WHEN LastViewedWB IS NULL OR LastViewedWB = '' THEN 0 "
                           "ELSE 1 END, LastViewedWB, Concierge"));
        for (const auto& r : found) {
            const QString name = r.text(QStringLiteral("Concierge"));
            // Compared in capitals, so these accounts are left out however their names are cased
            // in the table.
            const QString upper = name.toUpper();
            if (upper == QLatin1String("SUPPORT PROFILE") || upper == QLatin1String("ORVENNA SUPPORT") ||
                upper == QLatin1String("CONCIERGE WHARFEN"))
                continue;
            WhiteboardViewer v;
            v.name = name;
            v.lastViewed = QDate::fromString(r.text(QStringLiteral("LastViewedWB")), QStringLiteral("yyyy/MM/dd"));
            // The seconds are filled only beside a readable date, so a row never shows a duration
            // without a day.
            if (v.lastViewed.isValid() && !r.isNull(QStringLiteral("TimeViewed")))
                v.seconds = QString::number(r.int32(QStringLiteral("TimeViewed")));
            rows.push_back(v);
        }
    } catch (const std::exception& e) {
        ShowModuleError(QStringLiteral("GetWhiteBoardViewLog"), kModDatabase, asProcError(e));
    }
    return rows;
}

bool NeedsWhiteboardReminder(const QString& sortDate, const QDate& today) {
    // With today 2024/05/10 the limit is 2024/05/08: a last look on the 7th needs a reminder, one
    // on the 8th does not. An empty date sorts before any other text, so someone who never looked
    // is reminded.
    return sortDate < vb::dateText(today.addDays(-2));
}

QString WhiteboardReminderText(const QString& shownDate) {
    return QStringLiteral("You have not checked the Whiteboard since ") + shownDate +
           QStringLiteral(".  Please do so at your earliest convenience.  Thank you.");
}

long InsertTheWBMessage(const QString& member, const QString& text, const UserState& user) {
    // The time of the call is the due time. Only the error number of the queue's result is passed
    // on.
    return InsertTheMessage(text, Addressee::member(member), vb::stampText(Clock::now()), false, user).error;
}

} // namespace brv
