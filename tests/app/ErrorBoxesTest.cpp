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

// A box for an operation that is no save (a delete, a purge, an archive, a move) says that
// nothing was changed when it meets the lock; a save's box that nothing was saved. The kind
// of operation is the procedure's, by the desk's names.
TEST(ErrorBoxes, AnotherDesksWriteLockInABoxOfAnOperationThatIsNoSave) {
    const struct {
        const char* procedure;
        Operation operation;
    } cases[] = {{"DeleteTickler", Operation::Change},      {"cmdDelete_Click", Operation::Change},
                 {"LFDeleteLostItem", Operation::Change},   {"LFDisposeItems", Operation::Change},
                 {"KeyDeleteKey", Operation::Change},       {"PurgeLogBook", Operation::Change},
                 {"ArchiveLogbookEntries", Operation::Change}, {"ReplaceTypeInEvents", Operation::Change},
                 {"ResequenceTypes", Operation::Change},    {"MergeCategory", Operation::Change},
                 {"UpdateArchiveText", Operation::Save},    {"UpdateTickler", Operation::Save},
                 {"InsertEvent", Operation::Save},          {"cmdSave_Click", Operation::Save},
                 {"SaveDelivery", Operation::Save},         {"Deliver", Operation::Save}};
    for (const auto& c : cases) EXPECT_EQ(OperationOf(c.procedure), c.operation) << c.procedure;

    TempHome home;
    ScopedUi ui;
    ShowModuleError("DeleteTickler", kModDatabase, failure("5"));
    ShowFormError("cmdDelete_Click", "frmTickler", failure("6"));
    ShowModuleError("UpdateTickler", kModDatabase, failure("5"));
    ASSERT_EQ(ui->messages.size(), 3u);
    EXPECT_EQ(ui->messages[0].text, "Another workstation is writing to the database just now, so nothing was changed.  "
                                    "Please try again in a moment.");
    EXPECT_EQ(ui->messages[0].icon(), vb::vbExclamation);
    EXPECT_EQ(ui->messages[1].text, kAnotherDeskChangingText);
    EXPECT_EQ(ui->messages[2].text, kPlain);
    EXPECT_EQ(ErrorBoxText(failure("5"), "own", Operation::Change), kAnotherDeskChangingText);
}

// A save over a record that is gone is said in plain words in every box.
TEST(ErrorBoxes, ARecordGoneIsSaidInPlainWords) {
    TempHome home;
    ScopedUi ui;
    for (const Box& box : kBoxes) {
        SCOPED_TRACE(box.name);
        ui->messages.clear();
        box.show(db::recordGoneError());
        ASSERT_EQ(ui->messages.size(), 1u);
        EXPECT_EQ(ui->messages[0].text, "This record is no longer in the database: another workstation may have deleted it.  "
                                        "Nothing was saved; what you typed is still in the window.");
    }
    EXPECT_TRUE(db::isRecordGone(db::recordGoneError()));
    EXPECT_EQ(db::recordGoneError().number(), 3021);
    EXPECT_FALSE(db::isRecordGone(ProcError(3021, "Either BOF or EOF is True")));
    EXPECT_EQ(db::changedOrGone(2), 2);
    EXPECT_THROW(db::changedOrGone(0), ProcError);
    EXPECT_TRUE(supportLog().contains("| error 3021 | native desk:no row")) << supportLog().toStdString();
}
