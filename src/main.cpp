// The desk program: prepares a database when asked, otherwise starts the desk.
#include "DeskTables.h"
#include "InstallAreas.h"
#include "app/AddOnSwitches.h"
#include "app/AppState.h"
#include "app/DeskSchema.h"
#include "app/modWhereDB.h"
#include "contacts/ContactTables.h"
#include "common/clsMainSplash.h"
#include "mainwindow/frmSearch.h"
#include "platform/Db.h"
#include "platform/QtUiService.h"
#include "platform/StartupSource.h"
#include "requests/frmLostAndFound.h"
#include "security/modCryption.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QTextStream>
#include <optional>

namespace {

// "--create-database CONNECTION" (or "-" to read it from standard input): creates the desk
// tables and first rows in the database of the connection string, or completes a database
// that lacks some of them. Needs no display.
// With `shared` it prepares a shared contacts-and-events database instead: the contact
// tables, the text store, the document links and the events tables.
// "--add-ons LIST" beside it (names separated by commas, "" for none) switches the named
// add-ons on and the others off in the desk database.
int createDatabase(QString connectionString, bool shared, const std::optional<QString>& addOns) {
    QTextStream out(stdout);
    QTextStream err(stderr);
    if (connectionString == "-") connectionString = brv::ReadStandardInput();
    try {
        // A new workstation's embedded database lies in a folder that may not exist yet.
        const brv::db::ConnectionInfo info = brv::db::parseConnectionString(connectionString);
        if (info.valid() && info.engine == brv::db::Engine::SQLite && !info.dataSource.isEmpty())
            QDir().mkpath(QFileInfo(info.dataSource).absolutePath());
        auto c = brv::db::Connection::open(connectionString);
        const QStringList done =
            shared ? brv::CreateSharedContactsDatabase(*c, brv::SharedDeskTableDefs()) : brv::CreateDeskDatabase(*c, brv::DeskTableList());
        for (const QString& line : done) out << line << "\n";
        if (addOns && !shared)
            for (const QString& line : brv::SwitchAddOns(*c, addOns->split(',', Qt::SkipEmptyParts))) out << line << "\n";
        return 0;
    } catch (const std::exception& e) {
        err << "Could not prepare the database " << brv::db::blankPassword(connectionString) << ": " << e.what() << "\n";
        return 1;
    }
}

// "--encipher-pass-phrase [--masked]": reads the enhanced pass phrase from standard input
// and prints it enciphered for the tail of the start-up text (with the masked-mode pass
// phrase for a masked installation).
int encipherPassPhrase(bool masked) {
    brv::App().MaskedMode = masked;
    const QString enciphered = brv::EncipherPassPhrase(brv::ReadStandardInput());
    if (enciphered.isEmpty()) return 1;
    QTextStream(stdout) << enciphered << "\n";
    return 0;
}

std::shared_ptr<QObject> makeSplash() {
    auto splash = std::make_shared<brv::clsMainSplash>();
    splash->Show(qApp);
    return splash;
}

} // namespace

int main(int argc, char** argv) {
    for (int i = 1; i < argc; ++i) {
        if (QString::fromLocal8Bit(argv[i]) == "--encipher-pass-phrase") {
            QCoreApplication core(argc, argv);
            return encipherPassPhrase(QCoreApplication::arguments().contains("--masked"));
        }
    }
    for (int i = 1; i < argc; ++i) {
        const QString option = QString::fromLocal8Bit(argv[i]);
        if (option != "--create-database" && option != "--create-shared-database") continue;
        QCoreApplication core(argc, argv);
        if (i + 1 >= argc) {
            QTextStream(stderr) << "Usage: brevane " << option
                                << " \"Provider=...;...\" (or - to read it from standard input)\n";
            return 2;
        }
        std::optional<QString> addOns;
        const QStringList args = QCoreApplication::arguments();
        if (const qsizetype at = args.indexOf("--add-ons"); at >= 0) {
            if (at + 1 >= args.size() || option == "--create-shared-database") {
                QTextStream(stderr) << "Usage: brevane --create-database CONNECTION --add-ons "
                                    << brv::AddOnNames().join(',') << " (any of them, or \"\" for none)\n";
                return 2;
            }
            addOns = args.at(at + 1);
            for (const QString& name : addOns->split(',', Qt::SkipEmptyParts)) {
                if (brv::AddOnNames().contains(name.trimmed().toLower())) continue;
                QTextStream(stderr) << "Unknown add-on \"" << name.trimmed() << "\"; known: "
                                    << brv::AddOnNames().join(", ") << "\n";
                return 2;
            }
        }
        return createDatabase(QString::fromLocal8Bit(argv[i + 1]), option == "--create-shared-database", addOns);
    }

    brv::DeskApplication app(argc, argv);
    QApplication::setApplicationName("Brevane");
    QApplication::setOrganizationName("Orvenna");
    QApplication::setApplicationVersion(QStringLiteral("%1.%2.%3")
                                            .arg(BREVANE_VERSION_MAJOR)
                                            .arg(BREVANE_VERSION_MINOR)
                                            .arg(BREVANE_VERSION_PATCH));
    brv::setUi(std::make_shared<brv::QtUiService>());
    brv::StartupSource::setCommandLine(QApplication::arguments());
    brv::InstallAreas();

    // "--lost-and-found": the lost-and-found station, the hub alone with its own logon.
    if (QApplication::arguments().contains("--lost-and-found")) {
        brv::StartupHooks station;
        station.createSplash = makeSplash;
        station.showMainWindow = [] {
            const int opened = brv::OpenDatabase();
            brv::App().SplashScreen.reset();
            if (opened != 0) {
                brv::Ui().msgBox(QStringLiteral("Could Not Open the SQL Server Database\n\n"
                                                "Please contact your Help Desk or System Administrator. \n\nThank you."));
                return;
            }
            brv::OpenModal(brv::win::frmLostAndFound, nullptr, {true});
        };
        try {
            brv::Main(station);
        } catch (const brv::ProgramEnded& ended) {
            return ended.exitCode;
        }
        return app.endedCode() >= 0 ? app.endedCode() : 0;
    }

    std::unique_ptr<brv::frmSearch> mainWindow;
    brv::StartupHooks hooks;
    hooks.createSplash = makeSplash;
    // The program lives as long as its main window: unloading it ends the program.
    QApplication::setQuitOnLastWindowClosed(false);
    hooks.showMainWindow = [&] {
        mainWindow = std::make_unique<brv::frmSearch>();
        QObject::connect(mainWindow.get(), &brv::frmSearch::unloaded, qApp, &QCoreApplication::quit, Qt::QueuedConnection);
        mainWindow->Form_Load();
        brv::Ui().showWindow(mainWindow.get());
    };
    try {
        brv::Main(hooks);
    } catch (const brv::ProgramEnded& ended) {
        return ended.exitCode;
    }
    if (!mainWindow) return 0;
    const int code = QApplication::exec();
    return app.endedCode() >= 0 ? app.endedCode() : code;
}
