#include "mainwindow/frmSearch.h"

#include "app/AppState.h"
#include "app/modWhereDB.h"
#include "platform/UiService.h"

#include <QCloseEvent>
#include <QLabel>

namespace brv {

frmSearch::frmSearch(QWidget* parent) : QMainWindow(parent) {
    setObjectName("frmSearch");
    setWindowTitle("The Brevane");
    auto* placeholder = new QLabel(this);
    placeholder->setAlignment(Qt::AlignCenter);
    setCentralWidget(placeholder);
    resize(800, 579);
}

void frmSearch::Form_Load() {
    AppState& app = App();
    const int result = OpenDatabase();
    if (result != 0) {
        app.SplashScreen.reset();
        Ui().msgBox(QStringLiteral("Could Not Open the SQL Server Database\n\n"
                                   "Please contact your Help Desk or System Administrator. \n\n"
                                   "The dwRc Code is %1\n\n"
                                   "The Error Message (dwRc) is %2:  %3\n\n"
                                   "Thank you.")
                        .arg(result)
                        .arg(app.PendingErrorNumber)
                        .arg(app.PendingErrorText));
        Form_Unload();
        Ui().endProgram(0);
    }
    if (auto* label = qobject_cast<QLabel*>(centralWidget()))
        label->setText(QStringLiteral("Connected to %1").arg(app.DatabaseFolder));
    app.SplashScreen.reset();
}

void frmSearch::Form_Unload() {
    if (m_unloaded) return;
    m_unloaded = true;
    CloseDatabase();
}

void frmSearch::closeEvent(QCloseEvent* event) {
    Form_Unload();
    event->accept();
}

} // namespace brv
