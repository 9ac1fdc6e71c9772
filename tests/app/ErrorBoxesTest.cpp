// The desk's error boxes meeting another desk's write lock: every box, whoever shows it, says
// so in plain words with its own title and icon, and writes its support line; other errors
// keep the box's own text.
#include "app/ErrorBoxes.h"
#include "platform/Db.h"
#include "support/ScriptedUi.h"
#include "support/TestDb.h"

#include <QFile>
#include <functional>
#include <gtest/gtest.h>

using namespace brv;
using namespace brv::test;

namespace {

const QString kPlain = "Another workstation is writing to the database just now, so nothing was saved.  What you typed "
                       "is still in the window: please try again in a moment.";

struct Box {
    const char* name;
    std::function<void(const ProcError&)> show;
    int icon;
    const char* logged;
};

const Box kBoxes[] = {
    {"module", [](const ProcError& e) { ShowModuleError("SaveThis", kModDatabase, e); }, vb::vbExclamation,
     "| SaveThis of modDatabase | error -2147467259"},
    {"form", [](const ProcError& e) { ShowFormError("cmdSave_Click", "frmThis", e); }, 0,
     "| cmdSave_Click of frmThis | error -2147467259"},
    {"procedure", [](const ProcError& e) { ShowProcedureError("SaveThis", kModCommon, e); }, 0,
     "| SaveThis of modCommon | error -2147467259"},
    {"inline procedure", [](const ProcError& e) { ShowInlineProcedureError("SaveThis", kModCommon, e); }, 0,
     "| SaveThis of modCommon | error -2147467259"},
    {"inline form", [](const ProcError& e) { ShowInlineFormError("cmdSave_Click", "frmThis", e); }, 0,
     "| cmdSave_Click of frmThis | error -2147467259"},
};

ProcError failure(const QString& nativeCode, const QString& text = "database is locked") {
    return db::DbError(dberr::ConnectionFailed, text, nativeCode, "UPDATE LogBook SET FirstName = ? WHERE LogID = ?");
}

QString supportLog() {
    QFile log(ErrorLogPath());
    return log.open(QIODevice::ReadOnly) ? QString::fromUtf8(log.readAll()) : QString();
}

} // namespace

TEST(ErrorBoxes, AnotherDesksWriteLockIsSaidInPlainWordsInEveryBox) {
    TempHome home;
    ScopedUi ui;
    // SQLite's busy and locked, with the extended codes of a busy snapshot and a locked table.
    for (const char* code : {"5", "517", "6", "262"}) {
        for (const Box& box : kBoxes) {
            SCOPED_TRACE(std::string(code) + " " + box.name);
            ui->messages.clear();
            box.show(failure(code));
            ASSERT_EQ(ui->messages.size(), 1u);
            EXPECT_EQ(ui->messages[0].text, kPlain);
            EXPECT_EQ(ui->messages[0].icon(), box.icon);
            EXPECT_EQ(ui->messages[0].buttons(), vb::vbOKOnly);
            EXPECT_EQ(ui->messages[0].title, QString());
            EXPECT_TRUE(supportLog().contains(QString(box.logged) + " | native " + code +
                                              " | UPDATE LogBook SET FirstName = ? WHERE LogID = ?"))
                << supportLog().toStdString();
        }
    }
    EXPECT_EQ(ErrorBoxText(failure("5"), "own"), kPlain);
}

TEST(ErrorBoxes, OtherErrorsKeepTheBoxesOwnText) {
    TempHome home;
    ScopedUi ui;
    // Other SQLite codes, PostgreSQL's states (42501 ends in the byte of SQLite's busy), none.
    for (const char* code : {"1", "19", "2067", "42501", "55P03", ""}) {
        SCOPED_TRACE(code);
        ui->messages.clear();
        ShowModuleError("SaveThis", kModDatabase, failure(code, "it failed"));
        ASSERT_EQ(ui->messages.size(), 1u);
        EXPECT_EQ(ui->messages[0].text, "Error: -2147467259\nOccurred at:  SaveThis of Module modDatabase\n"
                                        "Description:it failed");
        EXPECT_EQ(ErrorBoxText(failure(code), "own"), "own");
    }
}
