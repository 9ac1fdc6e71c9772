// The whiteboard: 30 lines every concierge sees, each in one of eight colours and bold or not;
// the view log of who looked at it when, and the reminder to those who have not for three days.
#pragma once
#include <QDate>
#include <QString>
#include <array>
#include <optional>
#include <vector>

namespace brv {

struct UserState;

struct PaletteColour {
    const char* caption;
    const char* value;  // the colour number stored
};
// The editor's eight colours; Black, the last, is the default.
extern const std::array<PaletteColour, 8> kWhiteboardPalette;
// The palette entry of a stored colour; Black (7) for an empty or unknown one.
int PaletteIndexOf(const QString& storedColour);

struct WhiteboardLine {
    qint32 id = 0;                // 1 to 30
    QString text;                 // Null shows as empty
    std::optional<QString> colour;  // Null: the grid's own colour
    bool bold = false;            // Null counts as not bold
};

// Every stored line, by number. A failure shows the module box and gives the lines read.
std::vector<WhiteboardLine> GetTheNews();
// One line; nothing (after the box) when it cannot be read or is not there.
std::optional<WhiteboardLine> GetNewsItem(qint32 id);
// Stores the text (as the editor cleaned it), colour and bold of a line. False after the box.
bool UpdateNewsBook(qint32 id, const QString& text, const QString& colour, bool bold);

// Records a look at the whiteboard by the member: the day and the seconds it lasted.
void UpdateWhiteBoardCheck(const QString& user, qint32 seconds, const QDate& today);

struct WhiteboardViewer {
    QString name;
    QDate lastViewed;   // invalid when never
    QString seconds;    // empty when never
    QString sortDate() const;  // "yyyy/mm/dd" or empty
};
// Active, unrestricted staff but the built-in accounts: who never looked first, then by the
// day of the last look, then by name.
std::vector<WhiteboardViewer> GetWhiteBoardViewLog();
// Whether a member whose last look sorts as this ("yyyy/mm/dd", empty when never) has not
// looked today or on the two days before.
bool NeedsWhiteboardReminder(const QString& sortDate, const QDate& today);
// The reminder's text for the shown date of the last look.
QString WhiteboardReminderText(const QString& shownDate);
// Queues a reminder to the member from the user, due now; 0 or the error number.
long InsertTheWBMessage(const QString& member, const QString& text, const UserState& user);

} // namespace brv
