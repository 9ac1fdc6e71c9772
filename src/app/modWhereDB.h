// Start-up and the database core: the program's start, the connections, the start-up load
// of the options, the schema upgrade and the key/value settings.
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
void CloseDatabase();
bool TableExists(const QString& tableName);

int GetGlobalValues();
void GetFontSettings();
bool IsMapPointInstalled();
QString GetMapPointDataPath();

// Records the database's update level; errors reach the caller (a level step's failure
// stops the start).
void UpdateDBLevel(db::Connection& c, qint32 level);
// The reference time of an entry as "hh:mm" from its stored code (raises Overflow for a code
// that does not fit); a value that is already a time stays as it is.
QString ConvertReferTime(const QString& stored, bool timeSegments);

// A key/value setting of BvSettings: the caller's default when there is none. After a failed
// read (its box shown) GetValueFromKey gives "", ReadValueFromKey nothing, for a caller that
// must not take a failure for a missing value (a rule that would write its default over a
// value it could not see).
QString GetValueFromKey(const QString& key, const QString& defaultValue);
std::optional<QString> ReadValueFromKey(const QString& key, const QString& defaultValue);
void SetValueFromKey(const QString& key, const QString& value);
// The statement of SetValueFromKey, for writers that save settings inside their own transaction.
void WriteSetting(db::Connection& c, const QString& key, const QString& value);

// The security area deciphers the enhanced pass phrase; it registers how at program start.
// The flag asks for a quiet decipher: a failure gives "" without a box.
void SetPassPhraseDecipher(std::function<QString(const QString& enciphered, bool quiet)> decipher);

} // namespace brv
