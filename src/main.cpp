// The desk program: prepares a database when asked, otherwise starts the desk.
#include "app/DeskSchema.h"
#include "app/modWhereDB.h"
#include "mainwindow/frmSearch.h"
#include "platform/Db.h"
#include "platform/StartupSource.h"
#include "platform/UiService.h"

#include <QApplication>
#include <QLabel>
#include <QTextStream>

namespace {

// "--create-database CONNECTION": creates the desk tables and first rows in the database of
// the connection string, or completes a database that lacks some of them.
int createDatabase(const QString& connectionString) {
    QTextStream out(stdout);
    QTextStream err(stderr);
    try {
        auto c = brv::db::Connection::open(connectionString);
        for (const QString& line : brv::CreateDeskDatabase(*c)) out << line << "\n";
        return 0;
    } catch (const std::exception& e) {
        err << "Could not prepare the database " << brv::db::blankPassword(connectionString) << ": " << e.what() << "\n";
        return 1;
    }
}

std::shared_ptr<QObject> makeSplash() {
    auto splash = std::make_shared<QLabel>("The Brevane");
    splash->setWindowFlags(Qt::SplashScreen | Qt::FramelessWindowHint);
    splash->setAlignment(Qt::AlignCenter);
    splash->resize(420, 240);
    splash->show();
    return splash;
}

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName("Brevane");
    QApplication::setOrganizationName("Orvenna");
    const QStringList args = QApplication::arguments();
    const int createAt = int(args.indexOf("--create-database"));
    if (createAt >= 0) {
        if (createAt + 1 >= args.size()) {
            QTextStream(stderr) << "Usage: brevane --create-database \"Provider=...;...\"\n";
            return 2;
        }
        return createDatabase(args[createAt + 1]);
    }
    brv::StartupSource::setCommandLine(args);

    std::unique_ptr<brv::frmSearch> mainWindow;
    brv::StartupHooks hooks;
    hooks.createSplash = makeSplash;
    hooks.showMainWindow = [&] {
        mainWindow = std::make_unique<brv::frmSearch>();
        if (mainWindow->Form_Load()) brv::Ui().showWindow(mainWindow.get());
    };
    brv::Main(hooks);
    if (!mainWindow) return 0;
    return QApplication::exec();
}
