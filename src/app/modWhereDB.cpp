#include "app/modWhereDB.h"

#include "app/AppState.h"
#include "app/DeskSchema.h"
#include "app/ErrorBoxes.h"
#include "app/GridColors.h"
#include "app/MainConnection.h"
#include "app/OptionState.h"
#include "app/Options.h"
#include "app/Settings.h"
#include "app/UserState.h"
#include "platform/Clock.h"
#include "platform/Folders.h"
#include "platform/ProcessWide.h"
#include "platform/Registry.h"
#include "platform/RouteService.h"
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
#include <utility>

namespace brv {

namespace {

const QString kMarker = QStringLiteral("NetworkPath:");
const QString kMaskedFolder = QStringLiteral("Tamberly Masked");

QPointer<RunningCopy> g_runningCopy; // owned by the application object

std::function<QString(const QString&, bool)>& decipher() {
    static ProcessWide<std::function<QString(const QString&, bool)>> installed;
    return *installed;
}

int lastSeparator(const QString& text) { return std::max(text.lastIndexOf('\\'), text.lastIndexOf('/')); }

void releaseSplash() { App().SplashScreen.reset(); }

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
        CreateDeskDatabase(*c, DeskTables());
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
        // Currency symbol of the user's locale; numbers use "," and "." in this program
        // only (the user's own regional settings are left alone).
        app.CurrencySymbol = QLocale::system().currencySymbol();
        if (app.CurrencySymbol.isEmpty()) app.CurrencySymbol = " ";
        QLocale numbers(QLocale::English, QLocale::UnitedStates);
        numbers.setNumberOptions(QLocale::DefaultNumberOptions);
        QLocale::setDefault(numbers);

        // The start-up text and its pieces.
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

        // Masked mode: the folder comes from the machine's registry.
        app.MaskedMode = pieces.masked;
        if (app.MaskedMode)
            app.DatabaseFolder = Registry::read(Hive::LocalMachine, "Software\\Orvenna\\BVDatabase", "Location")
                                     .value_or(QString())
                                     .section(QChar(0), 0, 0);

        // A second copy brings the first copy's window forward and ends, saying so: the
        // desktop may keep the other program's window where it is.
        const QString upper = program.name.toUpper();
        const QString prefix = upper == "THEBVM" ? QStringLiteral("The Brevane")
                             : upper == "THEBMM" ? QStringLiteral("The BV Maintenance")
                                                 : QString();
        if (!g_runningCopy && RunningCopy::anotherCopyRunning(program.name)) {
            app.RunningCopyFound = !prefix.isEmpty() && RunningCopy::activateRunningWindow(program.name, prefix);
            if (app.RunningCopyFound) {
                Ui().msgBox(prefix + QStringLiteral(" is already running for you on this workstation.  Its window has "
                                                    "been brought forward."),
                            vb::vbInformation);
                Ui().endProgram(0);
            }
        } else if (!g_runningCopy) {
            auto listener = RunningCopy::listen(program.name);
            listener->setParent(QCoreApplication::instance());
            g_runningCopy = listener.release();
        }

        // A newer copy of the program in the shared folder goes through the updater.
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
            }
        }
    } catch (const std::exception&) {
        // A failed start-up text surfaces as a failed database open in the main window.
    }

    // Splash, then the main window. The splash stays up while the main window loads and is
    // released when the load ends: the logon dialog is not kept waiting behind a fixed pause.
    if (program.name == "TheBVM" && hooks.createSplash) {
        app.SplashScreen = hooks.createSplash();
        Ui().doEvents();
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
    // The user's own data folder, never the program's: an installed desk cannot write beside
    // the program, and what the desk writes there (exports, mail texts, PDFs) is the user's.
    const QString folder = Folders::userData();
    Folders::ensure(folder);
    App().WorkFolder = folder;
}

// ---- Connections ------------------------------------------------------------------------

void SetPassPhraseDecipher(std::function<QString(const QString&, bool)> d) { decipher() = std::move(d); }

int OpenDatabase() {
    AppState& app = App();
    app.PendingErrorNumber = 0;
    app.PendingErrorText.clear();
    auto errorBox = [&](long number, const QString& description) {
        app.PendingErrorNumber = number;
        app.PendingErrorText = description;
        releaseSplash();
        LogErrorBox("OpenDatabase", kModWhereDB, ProcError(number, description));
        Ui().msgBox(QStringLiteral("An error occurred opening the database.\nConnection String: %1\nError: %2\nDescription: %3")
                        .arg(db::blankPassword(app.DbConnectionString), QString::number(number), description),
                    vb::vbCritical, "Error");
    };
    try {
        app.MainConnection = db::Connection::open(app.DbConnectionString);
        if (!app.MainConnection->isOpen()) {
            Ui().msgBox("Could not open the connection:  " + db::blankPassword(app.DbConnectionString));
            errorBox(0, QString());
            return 1;
        }
        app.CommonContactsOn = GetOption(opt::CommonContacts);
        app.CommonEventsOn = GetOption(opt::CommonEvents);

        // The enhanced pass phrase is loaded whenever the start-up text carries one, whatever
        // "EnhancedEncryption" says: the option chooses how new cards are stored, and cards
        // stored under the enhanced key stay readable after it is switched off. Only with the
        // option on is a phrase that cannot be deciphered reported.
        {
            const bool enhanced = GetOption(opt::EnhancedEncryption);
            const QString text = StartupSource::read().value_or(app.StartupText).trimmed();
            const QString enciphered =
                text.startsWith(kMaskedFolder) ? text.mid(kMaskedFolder.size()) : text.mid(lastSeparator(text) + 1);
            app.EnhancedPassPhrase.clear();
            if (decipher() && (enhanced || !enciphered.trimmed().isEmpty()))
                app.EnhancedPassPhrase = decipher()(enciphered, !enhanced);
        }

        if (app.CommonContactsOn || app.CommonEventsOn) {
            const QString common = GetOption(opt::CommonContactsLocation);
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

namespace {
std::function<void()>& beforeDatabaseCloses() {
    static ProcessWide<std::function<void()>> step;
    return *step;
}
} // namespace

void SetBeforeDatabaseCloses(std::function<void()> step) { beforeDatabaseCloses() = std::move(step); }

void CloseDatabase() {
    if (const std::function<void()> before = beforeDatabaseCloses()) before();
    auto& c = App().MainConnection;
    if (c) c->close();
    c.reset();
}

bool TableExists(const QString& tableName) {
    try {
        auto c = db::Connection::open(App().DbConnectionString);
        return c->tableExists(tableName);
    } catch (const std::exception& e) {
        ShowProcedureError("TableExists", kModWhereDB, asProcError(e));
        return false;
    }
}

// ---- Start-up load ----------------------------------------------------------------------

namespace {

const QString kGlobalValuesRead = QStringLiteral("SELECT * FROM GlobalValues");

// A Null met in the option row is reported with the read of the row, not with the option
// read that ran last.
class OptionRow {
public:
    explicit OptionRow(db::Row row) : m_row(std::move(row)) {}
    bool has(const char* column) const { return m_row.has(column); }
    template <typename Fn>
    auto read(Fn&& fn) const -> decltype(fn(std::declval<const db::Row&>())) {
        try {
            return fn(m_row);
        } catch (const ProcError& e) {
            throw ProcError(e.number(), e.description(), e.nativeCode(), kGlobalValuesRead);
        }
    }
    bool isNull(const char* column) const { return read([&](const db::Row& r) { return r.isNull(column); }); }
    QString text(const char* column) const { return read([&](const db::Row& r) { return r.text(column); }); }
    bool boolean(const char* column) const { return read([&](const db::Row& r) { return r.boolean(column); }); }
    qint16 int16(const char* column) const { return read([&](const db::Row& r) { return r.int16(column); }); }
    qint32 int32(const char* column) const { return read([&](const db::Row& r) { return r.int32(column); }); }
    double dbl(const char* column) const { return read([&](const db::Row& r) { return r.dbl(column); }); }

private:
    db::Row m_row;
};

// Unique keys the upgrade left out because rows clash: the start goes on, and whoever starts
// the desk is told which rows to tell apart. Each key writes one support line (the statement
// only, never a value).
void reportKeyClashes(const std::vector<db::KeyClash>& clashes) {
    if (clashes.empty()) return;
    QStringList rows;
    for (const auto& clash : clashes) {
        rows << clash.rows;
        LogErrorBox("GetGlobalValues", kModWhereDB,
                    ProcError(vberr::DuplicateKey, QStringLiteral("Rows clash under a unique key."), QString(), clash.statement));
    }
    releaseSplash();
    Ui().msgBox(QStringLiteral("Some rows of the database share a value that must be unique (letter case does not "
                               "count), so the database could not be given its unique key for them:\n\n%1\n\n"
                               "The desk works as before. Please ask an administrator to rename these rows so that "
                               "they differ; the key is added at the next start after that.")
                    .arg(rows.join(QLatin1Char('\n'))),
                vb::vbExclamation, QStringLiteral("Database Check"));
}

} // namespace

int GetGlobalValues() {
    AppState& app = App();
    try {
        // Every open brings the database to the program's tables and update level first.
        std::vector<db::KeyClash> clashes;
        UpgradeDatabase(RequireMainConnection(), DeskTables(), CurrentDBLevel, &clashes);

        auto found = RequireMainConnection().selectOne(kGlobalValuesRead);
        if (!found)
            throw noCurrentRecordError();
        const OptionRow row(*found);
        // A column the row lacks is passed over: the value keeps what it had.
        auto has = [&](const char* column) { return row.has(column); };
        const struct { RowTextOption key; QString* word; } words[] = {
            {opt::TrueWord, &app.Options.TrueWord}, {opt::FalseWord, &app.Options.FalseWord},
        };
        for (const auto& w : words) {
            if (!has(w.key.column)) continue;
            if (row.isNull(w.key.column))
                throw ProcError(vberr::InvalidUseOfNull, nullError().description(), {}, kGlobalValuesRead);
            *w.word = row.text(w.key.column);
        }

        app.Options.ContactSearchSource = 16;
        const struct { BoolOption key; bool* flag; } flags1[] = {
            {opt::CardProtection, &app.Options.CardProtectionOn}, {opt::CommonContacts, &app.CommonContactsOn},
            {opt::CommonEvents, &app.CommonEventsOn}, {opt::SecureContacts, &app.Options.SecureContactsFlag},
            {opt::SecureEvents, &app.Options.SecureEventsFlag}, {opt::SecureGroups, &app.Options.SecureGroupsFlag},
            {opt::AuthorizePurge, &app.Options.AuthorizePurgeFlag}, {opt::SecureProfiles, &app.Options.SecureProfilesFlag},
        };
        for (const auto& f : flags1)
            if (has(f.key.column)) *f.flag = row.boolean(f.key.column);
        app.Options.UseHeadFootFlag = GetOption(opt::UseHeadFoot);
        app.Options.NoPrintPreviewFlag = GetOption(opt::NoPrintPreview);
        const struct { BoolOption key; bool* flag; } flags2[] = {
            {opt::InactivateIdleUsers, &app.Options.InactivateIdleUsersFlag}, {opt::LockOut, &app.Options.LockOutFlag},
            {opt::StrongPasswords, &app.Options.StrongPasswordsFlag}, {opt::PasswordExpiry, &app.Options.PasswordExpiryFlag},
            {opt::AutoLogoff, &app.Options.AutoLogoffFlag},
        };
        for (const auto& f : flags2)
            if (has(f.key.column)) *f.flag = row.boolean(f.key.column);
        if (has(opt::ConfirmationStyle.column))
            app.Options.ConfirmationStyleSetting = row.int16(opt::ConfirmationStyle.column);
        app.Options.UseLHLogoFlag = GetOption(opt::UseLHLogo);
        const struct { DoubleOption key; double* value; } doubles[] = {
            {opt::LetterheadLeftMargin, &app.Options.LetterheadMargins.left},
            {opt::LetterheadRightMargin, &app.Options.LetterheadMargins.right},
            {opt::LetterheadTopMargin, &app.Options.LetterheadMargins.top},
            {opt::LetterheadBottomMargin, &app.Options.LetterheadMargins.bottom},
            {opt::ConfirmationLeftMargin, &app.Options.ConfirmationFormMargins.left},
            {opt::ConfirmationRightMargin, &app.Options.ConfirmationFormMargins.right},
            {opt::ConfirmationTopMargin, &app.Options.ConfirmationFormMargins.top},
            {opt::ConfirmationBottomMargin, &app.Options.ConfirmationFormMargins.bottom},
            {opt::LogoLeftMargin, &app.Options.LogoPlacement.left}, {opt::LogoRightMargin, &app.Options.LogoPlacement.top},
            {opt::LogoAspect, &app.Options.LogoPlacement.aspect},
        };
        for (const auto& d : doubles)
            if (has(d.key.column)) *d.value = row.dbl(d.key.column);
        const struct { LongOption key; qint32* value; } longs[] = {
            {opt::PasswordDays, &app.Options.PasswordMaxDays}, {opt::LogonDays, &app.Options.InactiveUserDays},
            {opt::InactiveMinutes, &app.Options.AutoLogoffMinutes},
        };
        for (const auto& l : longs)
            if (has(l.key.column)) *l.value = row.int32(l.key.column);
        // No limit stored (Null or 0): three attempts.
        const char* attempts = opt::MaxLogonAttempts.column;
        app.Options.MaxLogonAttempts = 3;
        if (has(attempts) && !row.isNull(attempts) && row.int32(attempts) != 0) app.Options.MaxLogonAttempts = row.int32(attempts);
        const struct { LongOption key; qint32* value; } sizes[] = {
            {opt::LetterheadPaperSize, &app.Options.LetterheadPaperSize}, {opt::ReportPaperSize, &app.Options.ReportPaperSize},
            {opt::LanguageID, &app.Options.CurrentLanguageID},
        };
        for (const auto& l : sizes)
            if (has(l.key.column)) *l.value = row.int32(l.key.column);

        GetFontSettings();
        LoadGridColors();
        app.WorkstationName = SystemInfo::computerName();
        app.Options.MapPointInstalled = IsMapPointInstalled();
        app.Options.MapPointDataFolder = app.Options.MapPointInstalled ? GetMapPointDataPath() : QString();
        app.LastActivityTime = Clock::now();
        reportKeyClashes(clashes);
        return 0;
    } catch (const std::exception& e) {
        const ProcError err = asProcError(e);
        releaseSplash();
        LogErrorBox("GetGlobalValues", kModWhereDB, err);
        // A database error names its own statement, and so does a value of the option row.
        const QString statement = err.sql().isEmpty() ? LastSQL() : err.sql();
        Ui().msgBox(QStringLiteral("The following error has occured during 'GetGlobalValues':\nError Number: %1\n"
                                   "Description: %2\nLine Number: 0\nLast SQL statement:%3\n\n"
                                   "Please copy this error message and email to Orvenna.")
                        .arg(QString::number(err.number()), err.description(), statement),
                    vb::vbExclamation, "GetGlobalValues Error");
        // The error is cleared once shown: only the result carries its number on.
        app.PendingErrorNumber = 0;
        app.PendingErrorText.clear();
        return int(err.number());
    }
}

void GetFontSettings() {
    AppState& app = App();
    if (const std::optional<LetterFont> font = ReadLetterFont(app.Options.CurrentLanguageID)) {
        app.Options.LetterFontName = font->name;
        app.Options.LetterFontSize = font->size;
    }
}

std::optional<LetterFont> ReadLetterFont(qint32 languageId) {
    try {
        if (languageId != 0) return LetterFont{GetSetting(setting::LetterFontName, languageId), GetSetting(setting::LetterFontSize, languageId)};
        const char* name = opt::LetterheadFontName.column;
        const char* size = opt::LetterheadFontSize.column;
        auto row = RequireMainConnection().selectOne(OptionColumnQuery(opt::LetterheadFontName, opt::LetterheadFontSize));
        if (!row) throw noCurrentRecordError();
        const QString fontSize = row->text(size);
        return LetterFont{row->text(name), fontSize.trimmed().isEmpty() ? QStringLiteral("10") : fontSize};
    } catch (const std::exception& e) {
        ShowModuleError("GetFontSettings", kModWhereDB, asProcError(e));
        return std::nullopt;
    }
}

// A routing engine is installed only as a route provider: a registry key left on the machine
// does not make one.
bool IsMapPointInstalled() { return RouteProviderInstalled(); }

QString GetMapPointDataPath() {
    const QString key = GetOption(opt::MapPointDataPath);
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
