#include "app/modWhereDB.h"

#include "app/AppState.h"
#include "app/DeskSchema.h"
#include "app/ErrorBoxes.h"
#include "app/GridColors.h"
#include "app/MainConnection.h"
#include "app/Options.h"
#include "app/frmStatus.h"
#include "platform/Clock.h"
#include "platform/Folders.h"
#include "platform/Registry.h"
#include "platform/RunningCopy.h"
#include "platform/StartupSource.h"
#include "platform/SystemInfo.h"
#include "platform/UiService.h"
#include "platform/Vb.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QPointer>
#include <QCoreApplication>
#include <QRegularExpression>

namespace brv {

namespace {

const QString kModule = QStringLiteral("modWhereDB");
const QString kMarker = QStringLiteral("NetworkPath:");
const QString kMaskedFolder = QStringLiteral("Tamberly Masked");

QPointer<RunningCopy> g_runningCopy; // owned by the application object
std::function<QString(const QString&)> g_decipher;

int lastSeparator(const QString& text) { return std::max(text.lastIndexOf('\\'), text.lastIndexOf('/')); }

void releaseSplash() { App().SplashScreen.reset(); }

// The declared form of a column that the upgrade adds.
db::ColumnDef declaredColumn(const QString& table, const QString& column) {
    for (const auto& t : deskTables())
        if (t.name.compare(table, Qt::CaseInsensitive) == 0)
            if (const auto* c = t.column(column)) return *c;
    return db::Text(column, 50);
}

QString programFile(const ProgramIdentity& id) { return id.folder + "/" + id.fileName; }

} // namespace

// ---- Start-up text ----------------------------------------------------------------------

StartupPieces CutStartupString(const QString& startupText) {
    StartupPieces p;
    const QString text = startupText.trimmed();
    const int marker = text.indexOf(kMarker);
    if (marker < 0) return p;
    p.hasMarker = true;
    if (marker < 4) {
        p.cutFailed = true;
        return p;
    }
    // The connection string is cut first: it stays when the folder cannot be cut.
    p.connectionString = text.mid(4, marker - 4);
    const int folderStart = marker + int(kMarker.size());
    const int last = lastSeparator(text);
    if (last < 0) {
        p.folder = text.mid(folderStart);
    } else {
        const int length = last - folderStart + 1;
        if (length < 0) {
            // The only separators stand in the connection string: the folder cannot be cut.
            p.cutFailed = true;
            return p;
        }
        p.folder = text.mid(folderStart, length);
        p.tail = text.mid(last + 1);
    }
    QString folderPiece = p.folder;
    if (folderPiece == kMaskedFolder + "\\" || folderPiece == kMaskedFolder + "/") folderPiece = kMaskedFolder;
    p.masked = folderPiece == kMaskedFolder;
    return p;
}

QString EmbeddedStartupText() {
    const QString data = Folders::userData();
    return "BRV1Provider=SQLite;Data Source=" + data + "Brevane.db" + kMarker + data + "Shared/";
}

bool PrepareEmbeddedDefault() {
    const QString data = Folders::userData();
    if (!Folders::ensure(data + "Shared")) return false;
    try {
        auto c = db::Connection::open("Provider=SQLite;Data Source=" + data + "Brevane.db");
        CreateDeskDatabase(*c);
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

// ---- Main ---------------------------------------------------------------------------------

void Main(const StartupHooks& hooks) {
    AppState& app = App();
    const ProgramIdentity& program = SystemInfo::program();
    try {
        // 1-2. Currency symbol of the user's locale; numbers use "," and "." in this program
        //      only (the user's own regional settings are left alone).
        app.CurrencySymbol = QLocale::system().currencySymbol();
        if (app.CurrencySymbol.isEmpty()) app.CurrencySymbol = " ";
        QLocale numbers(QLocale::English, QLocale::UnitedStates);
        numbers.setNumberOptions(QLocale::DefaultNumberOptions);
        QLocale::setDefault(numbers);

        // 3-4. The start-up text and its pieces.
        app.IsSqlServer = true;
        std::optional<QString> text = StartupSource::read();
        if (!text) {
            PrepareEmbeddedDefault();
            text = EmbeddedStartupText();
        }
        app.StartupText = text->trimmed();
        const StartupPieces pieces = CutStartupString(app.StartupText);
        app.DbConnectionString = pieces.connectionString;
        if (pieces.cutFailed) throw ProcError(5, QStringLiteral("Invalid procedure call or argument"));
        app.DatabaseFolder = pieces.folder;

        // 5. Masked mode: the folder comes from the machine's registry.
        app.MaskedMode = pieces.masked;
        if (app.MaskedMode)
            app.DatabaseFolder = Registry::read(Hive::LocalMachine, "Software\\Orvenna\\BVDatabase", "Location")
                                     .value_or(QString())
                                     .section(QChar(0), 0, 0);

        // 6. A second copy brings the first copy's window forward and ends.
        const QString upper = program.name.toUpper();
        const QString prefix = upper == "THEBVM" ? QStringLiteral("The Brevane")
                             : upper == "THEBMM" ? QStringLiteral("The BV Maintenance")
                                                 : QString();
        if (!g_runningCopy && RunningCopy::anotherCopyRunning(program.name)) {
            app.RunningCopyFound = !prefix.isEmpty() && RunningCopy::activateRunningWindow(program.name, prefix);
            if (app.RunningCopyFound) {
                Ui().endProgram(0);
                return;
            }
        } else if (!g_runningCopy) {
            auto listener = RunningCopy::listen(program.name);
            listener->setParent(QCoreApplication::instance());
            g_runningCopy = listener.release();
        }

        // 7. A newer copy of the program in the shared folder goes through the updater.
        const QString launcher = program.folder + "/Launch";
        if (QFileInfo::exists(launcher)) {
            const QFileInfo network(app.DatabaseFolder + program.fileName);
            if (!network.exists() || !QFileInfo::exists(programFile(program)))
                throw ProcError(53, QStringLiteral("File not found"));
            if (program.fileTime() < network.lastModified()) {
                if (CheckWriteAccess()) {
                    Ui().startProgram(launcher, {app.DatabaseFolder + program.fileName});
                } else {
                    Ui().msgBox(QStringLiteral("There is a NEW version of The Brevane\navailable in %1.\n\n"
                                               "Will you please contact your IT Representative\n"
                                               "to request that someone with Administrative rights\n"
                                               "copy the two programs (TheBVM.exe and TheBMM.exe) to\n%2.  Thank you.")
                                    .arg(app.DatabaseFolder, program.folder));
                }
                Ui().endProgram(0);
                return;
            }
        }
    } catch (const std::exception&) {
        // A failed start-up text surfaces as a failed database open in the main window.
    }

    // 8-9. Splash, then the main window.
    if (program.name == "TheBVM" && hooks.createSplash) {
        app.SplashScreen = hooks.createSplash();
        Ui().pause(1000);
    }
    if (hooks.showMainWindow) hooks.showMainWindow();
}

bool CheckWriteAccess() {
    // Only a refused access means the folder cannot be written; any other failure is passed over.
    const QString probe = SystemInfo::program().folder + "/Test.txt";
    const long error = Folders::createEmptyFile(probe);
    if (error == vberr::PathFileAccess) return false;
    Ui().doEvents();
    if (error == 0) QFile::remove(probe);
    return true;
}

void GetWorkPath() {
    AppState& app = App();
    if (CheckWriteAccess()) {
        app.WorkFolder = SystemInfo::program().folder + "/";
        return;
    }
    const QString folder = app.DatabaseFolder + app.CurrentInitials;
    if (!QFileInfo::exists(folder)) QDir().mkpath(folder);
    app.WorkFolder = folder + "/";
}

// ---- Connections ------------------------------------------------------------------------

void SetPassPhraseDecipher(std::function<QString(const QString&)> decipher) { g_decipher = std::move(decipher); }

int OpenDatabase() {
    AppState& app = App();
    app.PendingErrorNumber = 0;
    app.PendingErrorText.clear();
    auto errorBox = [&](long number, const QString& description) {
        app.PendingErrorNumber = number;
        app.PendingErrorText = description;
        releaseSplash();
        Ui().msgBox(QStringLiteral("An error occurred opening the database.\nConnection String: %1\nError: %2\nDescription: %3")
                        .arg(db::blankPassword(app.DbConnectionString))
                        .arg(number)
                        .arg(description),
                    vb::vbCritical, "Error");
    };
    try {
        app.MainConnection = db::Connection::open(app.DbConnectionString);
        if (!app.MainConnection->isOpen()) {
            Ui().msgBox("Could not open the connection:  " + db::blankPassword(app.DbConnectionString));
            errorBox(0, QString());
            return 1;
        }
        app.CommonContactsOn = GetOptionBoolean("CommonContacts");
        app.CommonEventsOn = GetOptionBoolean("CommonEvents");

        if (GetOptionBoolean("EnhancedEncryption")) {
            const QString text = StartupSource::read().value_or(app.StartupText).trimmed();
            const QString enciphered =
                text.startsWith(kMaskedFolder) ? text.mid(kMaskedFolder.size()) : text.mid(lastSeparator(text) + 1);
            app.EnhancedPassPhrase = g_decipher ? g_decipher(enciphered) : QString();
        }

        if (app.CommonContactsOn || app.CommonEventsOn) {
            const QString common = GetOptionString("CommonContacts");
            app.CommonConnection = db::Connection::open(common);
            if (!app.CommonConnection->isOpen()) {
                Ui().msgBox("Could not open the connection:  " + db::blankPassword(common));
                errorBox(0, QString());
                return 2;
            }
        }
    } catch (const std::exception& e) {
        const ProcError err = asProcError(e);
        errorBox(err.number(), err.description());
        return 99;
    }

    // Any failure of the start-up load ends the start: the desk never runs with its
    // security options unloaded.
    const int result = GetGlobalValues();
    if (result != 0) return result;
    app.DatabaseReady = true;
    return 0;
}

void CloseDatabase() {
    auto& c = App().MainConnection;
    if (c) c->close();
    c.reset();
}

bool TableExists(const QString& tableName) {
    try {
        auto c = db::Connection::open(App().DbConnectionString);
        return c->tableExists(tableName);
    } catch (const std::exception& e) {
        ShowProcedureError("TableExists", kModule, asProcError(e));
        return false;
    }
}

// ---- Key/value settings -----------------------------------------------------------------

QString GetValueFromKey(const QString& key, const QString& defaultValue) {
    try {
        auto row = RequireMainConnection().selectOne("SELECT Value FROM BvSettings WHERE Key = ?", {key});
        if (!row || row->isNull("Value")) return defaultValue;
        return row->text("Value");
    } catch (const std::exception& e) {
        ShowProcedureError("GetValueFromKey", kModule, asProcError(e));
        return QString();
    }
}

void WriteSetting(db::Connection& c, const QString& key, const QString& value) {
    // One statement, so two workstations writing a new key at once still leave one row.
    c.execute("INSERT INTO BvSettings (Key, Value) VALUES (?, ?) ON CONFLICT (Key) DO UPDATE SET Value = excluded.Value",
              {key, value.isNull() ? QStringLiteral("") : value});
}

void SetValueFromKey(const QString& key, const QString& value) {
    try {
        WriteSetting(RequireMainConnection(), key, value);
    } catch (const std::exception& e) {
        ShowProcedureError("SetValueFromKey", kModule, asProcError(e));
    }
}

// ---- Schema upgrade ---------------------------------------------------------------------

void UpdateDBLevel(qint32 level) {
    App().LastSQL = QStringLiteral("UPDATE GlobalValues SET DBUpdateLevel = %1").arg(level);
    try {
        RequireMainConnection().execute("UPDATE GlobalValues SET DBUpdateLevel = ?", {level});
    } catch (const std::exception& e) {
        ShowModuleError("UpdateDBLevel", kModule, asProcError(e));
    }
}

QString ConvertReferTime(const QString& stored, bool timeSegments) {
    static const QRegularExpression alreadyTime(QStringLiteral("^\\d{2}:\\d{2}$"));
    if (alreadyTime.match(stored).hasMatch()) return stored;
    if (stored == "00") return QString();
    const qint16 code = vb::isNumeric(stored) ? vb::toInt16(stored.trimmed().remove(',').toDouble()) : 0;
    if (timeSegments) {
        static const char* const segments[] = {"", "08:00", "10:00", "12:00", "15:00", "18:00", "20:00"};
        return code >= 0 && code <= 6 ? QString::fromLatin1(segments[code]) : QString();
    }
    if (code <= 0) return QString();
    const qint16 offset = vb::toInt16(double(code) * 30);
    const int minutes = (23 * 60 + 30 + offset) % (24 * 60);
    return vb::format(QTime(minutes / 60, minutes % 60), "hh:mm");
}

namespace {

void ConvertReferTimes() {
    AppState& app = App();
    db::Connection& c = RequireMainConnection();
    auto status = std::make_unique<frmStatus>();
    Ui().showWindow(status.get());
    Ui().doEvents();
    const bool segments = GetOptionBoolean("TimeSegments");

    // countTable and table name the same table as the desk's statements have always spelt it.
    const struct {
        const char* countTable; const char* table; const char* id; const char* caption; const char* updateText;
    } passes[] = {
        {"LogBook", "Logbook", "LogID", "Updating LogBook entries", "Logbook"},
        {"LogbookArch", "LogbookArch", "LogID", "Updating LogBook Archive entries", nullptr},
        {"GroupLog", "GroupLog", "GroupLogID", "Updating GroupLog entries", "GroupLog"},
    };
    for (const auto& pass : passes) {
        const QString total = c.scalar(QStringLiteral("SELECT COUNT(*) FROM %1").arg(pass.countTable)).toString();
        int counter = 0;
        status->lblProcess->setText(pass.caption);
        app.LastSQL = QStringLiteral("SELECT %1, ReferTime FROM %2").arg(pass.id, pass.table);
        const auto rows = c.select(app.LastSQL);
        db::inTransaction(c, [&] {
            for (const auto& row : rows) {
                ++counter;
                status->lblStatus->setText(QStringLiteral("Updating %1 of %2").arg(counter).arg(total));
                Ui().doEvents();
                const QString id = row.text(pass.id);
                const QString newTime = ConvertReferTime(row.text("ReferTime"), segments);
                if (pass.updateText)
                    app.LastSQL = QStringLiteral("UPDATE %1 SET ReferTime = '%2' Where %3 = %4")
                                      .arg(pass.updateText, newTime, pass.id, id);
                c.execute(QStringLiteral("UPDATE %1 SET ReferTime = ? WHERE %2 = ?").arg(pass.table, pass.id),
                          {newTime, row.value(pass.id)});
            }
        });
    }
    UpdateDBLevel(81052);
}

void RunUpgradeSteps(qint32 storedLevel) {
    AppState& app = App();
    db::Connection& c = RequireMainConnection();
    if (storedLevel < 81049) {
        app.LastSQL = "UPDATE LogbookCCV Set MsgSource = 'L'";
        c.execute("UPDATE LogbookCCV Set MsgSource = ?", {"L"});
        UpdateDBLevel(81049);
    }
    if (storedLevel < 81050) {
        for (const char* column : {"RoomNumber", "LastStatusBy", "LastStatusDateTime"})
            db::addColumnIfMissing(c, "LostAndFound", declaredColumn("LostAndFound", column));
        UpdateDBLevel(81050);
    }
    if (storedLevel < 81051) {
        db::addColumnIfMissing(c, "FailedLogOns", declaredColumn("FailedLogOns", "MsgSource"));
        app.LastSQL = "UPDATE FailedLogOns SET MsgSource = 'U'";
        c.execute("UPDATE FailedLogOns SET MsgSource = ?", {"U"});
        UpdateDBLevel(81051);
    }
    if (storedLevel < 81052) ConvertReferTimes();
    if (storedLevel < 81053) {
        app.LastSQL = "SELECT * FROM INFORMATION_SCHEMA.Columns WHERE TABLE_NAME='Concierge' AND COLUMN_NAME='AllRentals'";
        if (db::addColumnIfMissing(c, "Concierge", declaredColumn("Concierge", "AllRentals"))) {
            app.LastSQL = AdjustSQLBooleans("UPDATE Concierge SET AllRentals = " + app.TrueWord +
                                            " Where Restricted = " + app.FalseWord);
            c.execute("UPDATE Concierge SET AllRentals = 1 WHERE Restricted = 0");
        }
        UpdateDBLevel(81053);
    }
    if (storedLevel < 81054) {
        app.LastSQL = "SELECT * FROM INFORMATION_SCHEMA.Columns WHERE TABLE_NAME='Profile' AND COLUMN_NAME='Salutation'";
        db::addColumnIfMissing(c, "Profile", declaredColumn("Profile", "Salutation"));
        UpdateDBLevel(81054);
    }
}

} // namespace

// ---- Start-up load ----------------------------------------------------------------------

int GetGlobalValues() {
    AppState& app = App();
    try {
        app.LastSQL = "Select * FROM [GlobalValues]";
        auto found = RequireMainConnection().selectOne("Select * FROM GlobalValues");
        if (!found)
            throw noCurrentRecordError();
        const db::Row row = *found;
        // A column the row lacks is passed over: the value keeps what it had.
        auto has = [&](const char* column) { return row.has(column); };

        qint32 level = 0;
        if (has("DBUpdateLevel")) level = row.int32("DBUpdateLevel");
        auto readWords = [&] {
            if (has("TrueValue")) {
                if (row.isNull("TrueValue")) throw nullError();
                app.TrueWord = row.text("TrueValue");
            }
            if (has("FalseValue")) {
                if (row.isNull("FalseValue")) throw nullError();
                app.FalseWord = row.text("FalseValue");
            }
        };
        readWords();

        RunUpgradeSteps(level);

        app.ContactSearchSource = 16;
        const struct { const char* column; bool* flag; } flags1[] = {
            {"NewBool01", &app.CardProtectionOn}, {"FutureB4", &app.CommonContactsOn},
            {"FutureB5", &app.CommonEventsOn}, {"SecureContacts", &app.SecureContactsFlag},
            {"SecureEvents", &app.SecureEventsFlag}, {"SecureGroups", &app.SecureGroupsFlag},
            {"Boolean8", &app.AuthorizePurgeFlag}, {"SecureProfiles", &app.SecureProfilesFlag},
        };
        for (const auto& f : flags1)
            if (has(f.column)) *f.flag = row.boolean(f.column);
        app.UseHeadFootFlag = GetOptionBoolean("UseHeadFoot");
        app.NoPrintPreviewFlag = GetOptionBoolean("NoPrintPreview");
        const struct { const char* column; bool* flag; } flags2[] = {
            {"Security1", &app.InactivateIdleUsersFlag}, {"Security2", &app.LockOutFlag},
            {"Security3", &app.StrongPasswordsFlag}, {"Security4", &app.PasswordExpiryFlag},
            {"Security5", &app.AutoLogoffFlag},
        };
        for (const auto& f : flags2)
            if (has(f.column)) *f.flag = row.boolean(f.column);
        if (has("ConfirmationStyle")) app.ConfirmationStyleSetting = row.int16("ConfirmationStyle");
        app.UseLHLogoFlag = GetOptionBoolean("UseLHLogo");
        const struct { const char* column; double* value; } doubles[] = {
            {"LHLeftMargin", &app.LetterheadMargins.left}, {"LHRightMargin", &app.LetterheadMargins.right},
            {"LHTopMargin", &app.LetterheadMargins.top}, {"LHBottomMargin", &app.LetterheadMargins.bottom},
            {"CFLeftMargin", &app.ConfirmationFormMargins.left}, {"CFRightMargin", &app.ConfirmationFormMargins.right},
            {"CFTopMargin", &app.ConfirmationFormMargins.top}, {"CFBottomMargin", &app.ConfirmationFormMargins.bottom},
            {"LogoLeftMargin", &app.LogoPlacement.left}, {"LogoRightMargin", &app.LogoPlacement.top},
            {"LogoAspect", &app.LogoPlacement.aspect},
        };
        for (const auto& d : doubles)
            if (has(d.column)) *d.value = row.dbl(d.column);
        if (has("PasswordDays")) app.PasswordMaxDays = row.int32("PasswordDays");
        if (has("LogonDays")) app.InactiveUserDays = row.int32("LogonDays");
        if (has("InactiveMinutes")) app.AutoLogoffMinutes = row.int32("InactiveMinutes");
        app.MaxLogonAttempts = 3;
        if (has("FutureD4") && !row.isNull("FutureD4") && row.int32("FutureD4") != 0)
            app.MaxLogonAttempts = row.int32("FutureD4");
        if (has("FutureD2")) app.LetterheadPaperSize = row.int32("FutureD2");
        if (has("FutureD3")) app.ReportPaperSize = row.int32("FutureD3");
        if (has("FutureD1")) app.CurrentLanguageID = row.int32("FutureD1");

        readWords();
        GetFontSettings();
        LoadGridColors();
        app.WorkstationName = SystemInfo::computerName();
        app.MapPointInstalled = IsMapPointInstalled();
        app.MapPointDataFolder = app.MapPointInstalled ? GetMapPointDataPath() : QString();
        app.LastActivityTime = Clock::now();
        return 0;
    } catch (const std::exception& e) {
        const ProcError err = asProcError(e);
        releaseSplash();
        Ui().msgBox(QStringLiteral("The following error has occured during 'GetGlobalValues':\nError Number: %1\n"
                                   "Description: %2\nLine Number: 0\nLast SQL statement:%3\n\n"
                                   "Please copy this error message and email to Orvenna.")
                        .arg(err.number())
                        .arg(err.description(), app.LastSQL),
                    vb::vbExclamation, "GetGlobalValues Error");
        // The error is cleared once shown: only the result carries its number on.
        app.PendingErrorNumber = 0;
        app.PendingErrorText.clear();
        return int(err.number());
    }
}

void GetFontSettings() {
    AppState& app = App();
    try {
        if (app.CurrentLanguageID != 0) {
            const QString n = QString::number(app.CurrentLanguageID);
            app.LetterFontName = GetValueFromKey("CFFontName_" + n, "Arial");
            app.LetterFontSize = GetValueFromKey("CFFontSize_" + n, "10");
            return;
        }
        app.LastSQL = "Select LHFontName ,LHFontSize FROM GlobalValues";
        auto row = RequireMainConnection().selectOne(app.LastSQL);
        if (!row) throw noCurrentRecordError();
        const QString size = row->text("LHFontSize");
        app.LetterFontSize = size.trimmed().isEmpty() ? QStringLiteral("10") : size;
        app.LetterFontName = row->text("LHFontName");
    } catch (const std::exception& e) {
        ShowModuleError("GetFontSettings", kModule, asProcError(e));
    }
}

bool IsMapPointInstalled() {
    const QString key = GetOptionString("MapPointKey");
    if (key.trimmed().isEmpty()) return false;
    const auto value = Registry::read(Hive::ClassesRoot, key, QString());
    return value && !value->section(QChar(0), 0, 0).trimmed().isEmpty();
}

QString GetMapPointDataPath() {
    const QString key = GetOptionString("MapPointDataPath");
    if (key.trimmed().isEmpty()) return QString();
    const QString path = Registry::read(Hive::CurrentUser, key, "DataPath").value_or(QString()).section(QChar(0), 0, 0);
    if (path == "xxx") {
        releaseSplash();
        Ui().msgBox(QStringLiteral("Your MapPoint Installation is imcomplete\rPlease contact your IT Department and request that they\r"
                                   "update the DataPath value in the registry key:\r[HKEY_CURRENT_USER\\%1]\r"
                                   "with the location of your MapPoint data.  Thank you.")
                        .arg(key));
        return QString();
    }
    return path;
}

} // namespace brv
