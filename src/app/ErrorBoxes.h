// The error boxes every procedure shows at its own boundary. Each box also writes one line
// to the support log in the user's data folder.
#pragma once
#include "platform/VbError.h"

#include <QString>
#include <functional>

namespace brv {

// The modules the error boxes name, as the desk's messages have always named them.
inline const QString kModDatabase = QStringLiteral("modDatabase");
inline const QString kModDatabaseCommon = QStringLiteral("modDatabaseCommon");
inline const QString kModDatabaseOther = QStringLiteral("modDatabaseOther");
inline const QString kModDatabaseKC = QStringLiteral("modDatabaseKC");
inline const QString kModDatabaseLF = QStringLiteral("modDatabaseLF");
inline const QString kModDatabaseQV = QStringLiteral("modDatabaseQV");
inline const QString kModDatabaseTS = QStringLiteral("modDatabaseTS");
inline const QString kModCommon = QStringLiteral("modCommon");
inline const QString kModWhereDB = QStringLiteral("modWhereDB");

// Module procedures: "Error: n" / "Occurred at:  Proc of Module mod" / "Description:text", warning icon.
void ShowModuleError(const QString& procedure, const QString& module, const ProcError& error);
QString ModuleErrorText(const QString& procedure, const QString& module, const ProcError& error);
// Window procedures: "Error n (text)" / "Procedure: Proc of Form frm".
void ShowFormError(const QString& procedure, const QString& form, const ProcError& error);
// Command-object procedures and several helpers: "Error n (text)" / "Procedure: Proc of Module mod",
// a plain OK box without icon or title.
void ShowProcedureError(const QString& procedure, const QString& module, const ProcError& error);

// A few lookups: one line "Error n (text) in procedure Proc of Module mod", a plain OK box.
void ShowInlineProcedureError(const QString& procedure, const QString& module, const ProcError& error);
// A few window handlers: one line "Error n (text) in procedure Proc of Form frm", a plain OK box.
void ShowInlineFormError(const QString& procedure, const QString& form, const ProcError& error);

// What the procedure a box reports was doing: saving what a window holds, or changing stored
// records otherwise (a delete, a purge, an archive, a move), where "nothing was saved" would
// not be true.
enum class Operation { Save, Change };
// The operation by the procedure's name, as the desk names them: a name whose first verb
// (after a prefix such as "cmd" or "LF") is Delete, Purge, Archive, Move, Remove, Dispose,
// Merge, Replace, Resequence, Inactivate or Reset is a change ("DeleteTickler",
// "cmdDelete_Click", "LFDisposeItems"); any other a save ("UpdateArchiveText").
Operation OperationOf(const QString& procedure);

// Another workstation held the database's write lock past the wait (a long purge or archive,
// a console update): every box, whoever shows it, says so in plain words in place of its own
// text, keeping its title and icon. Nothing was written, and the window keeps what was typed.
// A save says that nothing was saved; another change that nothing was changed.
extern const QString kAnotherDeskWritingText;
extern const QString kAnotherDeskChangingText;
// A save over a record that is no longer stored (db::isRecordGone): nothing was saved, and
// the window keeps what was typed.
extern const QString kRecordGoneText;
// The text a box shows for the error: the plain words above for another desk's write lock, for
// a record gone and for a text too long for its column, the refusal's own words for a name
// another row bears (app/OwnNames.h), else the box's own text. Boxes of their
// own wording use it too.
QString ErrorBoxText(const ProcError& error, const QString& own, Operation operation = Operation::Save);

// A text too long for its column, in plain words: the box by its caption as the window shows
// it, how long the text would be stored and how much the column takes; nothing was written.
QString TooLongForColumnText(const QString& caption, qsizetype length, int width, Operation operation = Operation::Save);
// The same for a text no box of the windows shows: the field named in the user's words.
QString TooLongFieldText(const QString& field, qsizetype length, int width, Operation operation = Operation::Save);
// A caption as a box's name in a sentence: without the colon that ends it and without the mark
// of its access key.
QString BoxName(QString caption);
// A column's name in the user's words: "FinderName" as "finder name".
QString FieldWords(const QString& column);
// The caption of the box of the windows on show that holds a refused text, which it brings into
// view and gives the focus; empty when none does. Set by the windowed part at start; without
// it the refusal names the field.
using RefusedTextBoxFinder = std::function<QString(const RefusedText&)>;
void SetRefusedTextBoxFinder(RefusedTextBoxFinder finder);

// The support log: one line per error box (time, procedure and module or window, number,
// the driver's code and the statement with its placeholders; never a value).
void LogErrorBox(const QString& procedure, const QString& owner, const ProcError& error);
QString ErrorLogPath();

// Any exception caught at a boundary as a ProcError (a foreign exception becomes error 5,
// "Invalid procedure call or argument", with its text).
ProcError asProcError(const std::exception& e);

// An error that names the procedure it happened in, so that the box of the boundary that
// catches it names that procedure (a store whose text rows failed shows the box of the
// writer of the text rows).
class ProcedureError : public ProcError {
public:
    ProcedureError(QString procedure, const ProcError& error)
        : ProcError(error), m_procedure(std::move(procedure)) {}
    const QString& procedure() const { return m_procedure; }

private:
    QString m_procedure;
};
// The procedure a caught error names, or the boundary's own when it names none.
QString FailedProcedure(const std::exception& e, const QString& boundary);

} // namespace brv
