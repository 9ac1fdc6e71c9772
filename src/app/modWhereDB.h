// Start-up and the database core: the program's start, the connections, the start-up load
// of the options and the schema upgrade. The key/value settings: Settings.h.
#pragma once
#include "platform/Db.h"

#include <QObject>
#include <QString>
#include <functional>
#include <memory>
#include <optional>

namespace brv {

struct UserState;

// What the program's entry hands to Main: how to make the splash and the main window.
struct StartupHooks {
    std::function<std::shared_ptr<QObject>()> createSplash;
    std::function<void()> showMainWindow;
};

// The pieces of a start-up text.
struct StartupPieces {
    QString connectionString;
    QString folder;
    QString tail;         // after the last folder separator: the enciphered pass phrase
    bool hasMarker = false;
    bool cutFailed = false;
    bool masked = false;  // the folder piece is the masked marker
};

StartupPieces CutStartupString(const QString& startupText);
// The start-up text of the embedded default: an SQLite file and a shared folder under the
// user's data folder. PrepareEmbeddedDefault creates both when missing.
QString EmbeddedStartupText();
bool PrepareEmbeddedDefault();

void Main(const StartupHooks& hooks);
bool CheckWriteAccess();
// Sets App().WorkFolder: the user's data folder (Folders::userData), made when missing.
void GetWorkPath();

int OpenDatabase();
// Closes the main connection, after the step set to run before it (the main window names each
// entry held for an owner who did not come back): every end of the program closes the database,
// whether File > Exit, the close box, the logon dialog's end or the machine's session ending.
void CloseDatabase();
void SetBeforeDatabaseCloses(std::function<void()> step);
bool TableExists(const QString& tableName);

int GetGlobalValues();
// The program's letter font (LetterFontName, LetterFontSize) from what is stored for the
// printing language; a failure shows its box and changes nothing.
void GetFontSettings();
// The letter font stored for a language: its name and size (ten points where the option row
// holds none); nothing after a failure (its box shown).
struct LetterFont {
    QString name, size;
};
std::optional<LetterFont> ReadLetterFont(qint32 languageId);
// Whether a routing engine is installed (platform/RouteService.h): a provider other than the null one.
bool IsMapPointInstalled();
QString GetMapPointDataPath();

// Records the database's update level; errors reach the caller (a level step's failure
// stops the start).
void UpdateDBLevel(db::Connection& c, qint32 level);
// The reference time of an entry as "hh:mm" from its stored code (raises Overflow for a code
// that does not fit); a value that is already a time stays as it is.
QString ConvertReferTime(const QString& stored, bool timeSegments);

// The security area deciphers the enhanced pass phrase; it registers how at program start.
// The flag asks for a quiet decipher: a failure gives "" without a box.
void SetPassPhraseDecipher(std::function<QString(const QString& enciphered, bool quiet)> decipher);

} // namespace brv
