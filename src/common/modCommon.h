// The common helpers every window shares: the per-user settings file and the data folders,
// window placement, the SQL-literal and text helpers, the date and day helpers, the list
// colours and status text, files and companion programs, and the spell check.
//
// Helpers take and return plain values; where a helper works on a window's control the
// caller passes the control in. None of the text and date helpers shows a message.
#pragma once
#include "common/SettingsFileKeys.h"

#include <QDate>
#include <QDateTime>
#include <QPoint>
#include <QRect>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

class QComboBox;
class QFont;
class QWidget;

namespace brv {

struct UserState;

class FlexGrid;

// ---- Settings file, folders and window placement -----------------------------------------

// The value of key in section of the settings file, or defaultValue when the file, the
// section or the key is missing; at most 254 characters come back.
QString INIRead(const QString& section, const QString& key, const QString& file, const QString& defaultValue);
// Writes key=value into section of the file, creating the file and the section when missing;
// no value (std::nullopt) removes the key, an empty text keeps "key=". False on an error.
bool INIWrite(const QString& section, const QString& key, const std::optional<QString>& value, const QString& file);
// A key of the settings file (common/SettingsFileKeys.h) read from and written to the file;
// a missing key reads as the key's fallback.
QString ReadSettingsFile(const SettingsFileKey& key, const QString& file);
bool WriteSettingsFile(const SettingsFileKey& key, const std::optional<QString>& value, const QString& file);
// A key of a family, for the record's id; a missing key reads as empty.
QString ReadSettingsFile(const SettingsFileKeyFamily& family, qint32 id, const QString& file);
bool WriteSettingsFile(const SettingsFileKeyFamily& family, qint32 id, const std::optional<QString>& value,
                       const QString& file);
// True when the path is an existing folder.
bool IsFolder(const QString& path);

// Sets UserDataFolder and CommonDataFolder (creating the folders when missing); returns the
// settings file's path, UserDataFolder + "BvSettings.ini".
QString SetDataFolders();
QString SettingsFilePath();
// Creates the settings file with its first two lines ("[Settings]", "Skin=WinXPLuna") when it
// does not exist; true when it was created now.
bool CreateSettingsFile(const QString& file);
// The program version as the settings file keeps it: 4, 15 give "4.0.015(C15)".
QString BvVersionText(int major, int revision);

// The main window's place as the settings file keeps it (twips; state 0 normal, 2 maximized).
struct WindowPlacement {
    std::optional<int> top, left, height, width; // only the values that were numeric
    int windowState = 0;                        // a stored 1 (minimized) reads as 0
    QString skin;
    QString toolbarSize = QStringLiteral("1");
    QString tabSize = QStringLiteral("2");
};
// Reads Skin, Top, Left, Height, Width, WindowState, ToolbarSize and TabSize, in that order.
WindowPlacement ReadWindowPlacement(const QString& file);
// Writes the state ("0" or "2") unless minimized (state 1) and, in the normal state, the
// position and size.
void SaveWindowPlacement(const QString& file, int windowState, int top, int left, int height, int width);

// Centres a top-level window on the work area of its screen; its size stays.
void CenterForm(QWidget* window);
// The place CenterForm gives a window of that size on a work area (all in twips): each
// difference halved with the remainder dropped toward zero.
QPoint CenteredPosition(const QRect& workAreaTwips, int widthTwips, int heightTwips);
// Gives the window (and, with includeOwner, the last window of its parent chain) the
// program's icon of that name.
void SetWindowIcons(QWidget* window, const QString& iconName, bool includeOwner);
// True when the text, drawn in the font, is strictly narrower than a box of that width.
bool TextFitInView(const QString& text, int boxWidthTwips, const QFont& font);
// The same for a text box (its text and width) drawn in the form's font.
bool TextFitInView(const QWidget* textBox, const QWidget* form);

// ---- Text and SQL-literal helpers ---------------------------------------------------------

QString DoubleApostrophes(const QString& text);
QString SingleApostrophes(const QString& text);
QString DoubleAmpersands(const QString& text);
QString SingleAmpersands(const QString& text);
QString ReplaceApostrophes(const QString& text);
QString StripCarriageReturns(const QString& text);
QString StripLineBreaks(const QString& text);
// Trims the caller's text in place; returns " " for an empty text, otherwise the text with
// apostrophes doubled (when asked), "|" as "!" and "&" as "and".
QString CleanText(QString& text, bool doubleApostrophes);
// CleanText with apostrophes doubled, keeping "&".
QString CleanTextKeepAmp(QString& text);
QString URLEncodeText(const QString& text);
// The last index of a list, -1 when it is empty or too long for a 16-bit index.
template <typename Container>
qint16 SafeUBound(const Container& list) {
    const auto n = static_cast<long long>(list.size());
    return n == 0 || n > 32768 ? qint16(-1) : qint16(n - 1);
}
bool IsEmailAddress(const QString& text);
bool HasPeriod(const QString& text);
// Normalises a telephone number typed in Canada or the USA (options DefaultCountry and
// DefaultAreaCode); for those two countries the caller's text is left without its "(", ")",
// "-", "." and blanks, whatever the result.
QString FormatPhoneNumber(QString& text);
// A typed time of day as "hh:mm AM/PM", or "Oops" for anything else.
QString FormatTimeText(const QString& text);
// Proper-cases a person's name with the desk's name rules; the caller's text holds the result.
QString ProperCasePersonName(QString& text);

// The date conversion the helpers use for typed dates and times: month/day/year, year/month/day,
// month names, times with or without AM/PM, a date followed by a time. A text with no date
// part gives the date 1899-12-30 (the day count 0) and hasDate false.
std::optional<QDateTime> ConvertDateText(const QString& text, bool* hasDate = nullptr);

// ---- Date and day helpers -----------------------------------------------------------------

// The abbreviations ("Su" .. "Sa") of the days set ("1") in a seven-character flag text.
QString DayFlagsToText(const QString& dayFlags);
bool IsTodaySelected(const QString& dayFlags);
QDate FirstOfThisMonth(const QDate& date);
QDate FirstOfLastMonth(const QDate& date);
// The Sunday on or before the date; the time of day is kept.
QDateTime StartOfWeek(const QDateTime& date);
QDate StartOfWeek(const QDate& date);
// Days of the month; months outside 1..12 roll into the neighbouring years.
int DaysInMonth(int month, int year);
bool IsValidDate(const QString& text);
void PauseSeconds(int seconds);

// ---- List colours and status text ---------------------------------------------------------

// Repaints the alternating back colours of the grid's data rows; the logbook list of the
// main window (the grid named "grdSearch(2)", or isLogbookList) is painted only while
// UseGridAltColor is on. The current row ends on the last row.
void RedrawRowColors(FlexGrid& grid, bool isLogbookList = false);
// Shows the user's remembered status text of a main-window tab ("0", "1", "2", "5") through
// showText, or clears them all.
void SetSearchStatus(const QString& tabIndex, bool clearFlag, const std::function<void(const QString&)>& showText,
                     UserState& user);

// ---- Files, companion programs and windows ------------------------------------------------

bool FileExists(const QString& path);
qint64 GetFileLength(const QString& path);
// The first free stem + n + ".csv" (n = 1, 2, ...) in WorkFolder, without the folder.
QString GetNextCSVFileName(const QString& stem);
QString GetNextReportFileName();
// Opens a file, folder or web address with the desktop's program for it; 0, or an error number.
int OpenWithShell(const QString& path);
void OpenDocument(const QString& path);
// Runs a companion program and waits until it ends; false (after the error box) when it
// could not be started.
bool WaitForProcessToEnd(const QString& program, const QStringList& arguments = {});
// Runs a companion program and waits for it: 0 when it ended, 258 when the time-out (ms,
// negative or absent: none) passed first, -1 when the wait failed, -2147221504 + the error
// number when it could not be started. The window style is accepted for the callers' sake.
int ShellAndWait(const QString& program, const QStringList& arguments = {}, std::optional<int> windowStyle = {},
                 std::optional<int> timeoutMs = {});
// Brings forward the running copy's window whose title begins with the prefix; sets
// RunningCopyFound when one was found.
void ActivateRunningWindow(const QString& titlePrefix);
// Appends a line to a log file in the work folder, set first where no logon has set it
// ("Debug.Log" when fileName is empty, and fileName then holds that name); the text "RESET"
// (any case) deletes the file.
void LogMessage(const QString& text, QString& fileName);
void LogMessage(const QString& text);
bool IsWin2000OrLater();
// Fills the combo with the font names for printing; five fallback names without a printer.
void LoadFontCombo(QComboBox* combo);

// ---- Spell check --------------------------------------------------------------------------

// Checks the spelling of a text box's text (QLineEdit, QTextEdit, QPlainTextEdit) with the
// spelling dialog and puts the corrected text back; then brings forward the window with
// callerCaption.
void SpellCheckRTF(QWidget* textControl, const QString& callerCaption);

} // namespace brv
