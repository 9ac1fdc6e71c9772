/*
 * Words the error boxes and keeps the error log. Each Show function first logs the error, then
 * builds its own technical text and hands it to ErrorBoxText, which replaces it with a plainer
 * message for the errors a user can understand or act on. OperationOf reads from the procedure's
 * name whether the message should speak of saving or of changing. FailedProcedure and asProcError
 * prepare a caught std::exception for these functions.
 */
#include "app/ErrorBoxes.h"

#include "app/OwnNames.h"
#include "platform/Clock.h"
#include "platform/Db.h"
#include "platform/Folders.h"
#include "platform/ProcessWide.h"
#include "platform/UiService.h"

#include <QFile>
#include <QRegularExpression>
#include <QTextStream>

namespace brv {

// For Operation::Save; the next text is its counterpart for Operation::Change, where there is no
// typed text to keep.
const QString kAnotherDeskWritingText =
    QStringLiteral("Another workstation is writing to the database just now, so nothing was saved.  What you typed is "
                   "still in the window: please try again in a moment.");

const QString kAnotherDeskChangingText =
    QStringLiteral("Another workstation is writing to the database just now, so nothing was changed.  Please try again "
                   "in a moment.");

const QString kRecordGoneText =
    QStringLiteral("This record is no longer in the database: another workstation may have deleted it.  Nothing was "
                   "saved; what you typed is still in the window.");

// Looks for a verb at the start of the name, after an optional prefix: "cmdDelete_Click" and
// "OTDelete" give Change. The verb must not run on in small letters, so "Delay" and "Removed" give
// Save, as does a name without a listed verb. The result only chooses the wording of a message.
Operation OperationOf(const QString& procedure) {
    static const QRegularExpression verb(QStringLiteral("^(?:[a-z]+|[A-Z]{2,}(?=[A-Z][a-z])|Key|QV|TS)?(Delete|Del|Purge|"
                                                        "Archive|Move|Remove|Dispose|Merge|Replace|Resequence|"
                                                        "Inactivate|Reset)(?![a-z])"));
    return verb.match(procedure).hasMatch() ? Operation::Change : Operation::Save;
}

namespace {

// Finds the caption of the box that holds a refused text. It is empty until
// SetRefusedTextBoxFinder is called, so ErrorBoxText tests it before the call.
ProcessWide<RefusedTextBoxFinder> g_refusedTextBoxFinder;

QString nothingWritten(Operation operation) {
    return operation == Operation::Change ? QStringLiteral("Nothing was changed") : QStringLiteral("Nothing was saved");
}

} // namespace

void SetRefusedTextBoxFinder(RefusedTextBoxFinder finder) { *g_refusedTextBoxFinder = std::move(finder); }

// Gives a caption as the user sees it: "&Name:" becomes "Name" and "R&&D:" becomes "R&D".
QString BoxName(QString caption) {
    caption = caption.trimmed();
    while (caption.endsWith(QLatin1Char(':'))) caption.chop(1);
    // A double ampersand stands for a visible one. It is parked as \x01 while the single ones,
    // which mark access keys, are removed; otherwise both would go.
    caption.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
    caption.remove(QLatin1Char('&'));
    caption.replace(QChar(0x01), QLatin1Char('&'));
    return caption.trimmed();
}

QString TooLongForColumnText(const QString& caption, qsizetype length, int width, Operation operation) {
    return QStringLiteral("The text of \"%1\" is too long to be saved: it would be stored as %2 characters, and that box "
                          "can take no more than %3.  %4; please shorten it and %5 again.")
        .arg(BoxName(caption))
        .arg(length)
        .arg(width)
        .arg(nothingWritten(operation), operation == Operation::Change ? QStringLiteral("try") : QStringLiteral("save"));
}

// Used when no box is known for the text. It names the field by its column and so does not ask the
// user to shorten a particular box.
QString TooLongFieldText(const QString& field, qsizetype length, int width, Operation operation) {
    return QStringLiteral("The %1 is too long to be saved: it would be stored as %2 characters, and the database can "
                          "take no more than %3 there.  %4.")
        .arg(field)
        .arg(length)
        .arg(width)
        .arg(nothingWritten(operation));
}

// Makes a column name readable: "DefaultAreaCode" becomes "default area code" and "LHFontSize"
// becomes "LH font size". The pattern matches positions only, so the split loses no letter.
QString FieldWords(const QString& column) {
    // Words start at a capital after a small letter, and at the last capital of a run of
    // capitals followed by a small letter ("OTCuisine": "OT", "Cuisine"); a run of capitals
    // stays as it is, other words go to small letters.
    static const QRegularExpression boundary(QStringLiteral("(?<=[a-z0-9])(?=[A-Z])|(?<=[A-Z])(?=[A-Z][a-z])"));
    QStringList words = column.split(boundary, Qt::SkipEmptyParts);
    // The second letter decides: "OT" stays, "Cuisine" becomes "cuisine", and a single letter goes
    // small.
    for (QString& w : words)
        if (w.size() < 2 || !w.at(1).isUpper()) w = w.toLower();
    return words.join(QLatin1Char(' '));
}

// Tests the special cases in order and returns the first that fits; own, the caller's technical
// text, is what remains for other errors.
QString ErrorBoxText(const ProcError& error, const QString& own, Operation operation) {
    if (db::isLockedByAnotherWriter(error))
        return operation == Operation::Change ? kAnotherDeskChangingText : kAnotherDeskWritingText;
    if (db::isRecordGone(error)) return kRecordGoneText;
    if (isNameTaken(error)) return error.description();
    if (const RefusedText* refused = error.refusedText()) {
        // The caption is empty when no finder is installed or when it finds no box; the column's
        // words then take its place.
        const QString caption = *g_refusedTextBoxFinder ? (*g_refusedTextBoxFinder)(*refused) : QString();
        return caption.isEmpty() ? TooLongFieldText(FieldWords(refused->column), refused->length, refused->width, operation)
                                 : TooLongForColumnText(caption, refused->length, refused->width, operation);
    }
    return own;
}

QString ErrorLogPath() { return Folders::userData() + QStringLiteral("Errors.log"); }

void LogErrorBox(const QString& procedure, const QString& owner, const ProcError& error) {
    // For support: where and what, never a value. The statement has its placeholders only,
    // and the description (which may quote a value) is left out.
    if (!Folders::ensure(Folders::userData())) return;
    // A log that cannot be opened is given up quietly, so that the message box still follows.
    QFile log(ErrorLogPath());
    if (!log.open(QIODevice::Append | QIODevice::Text)) return;
    QTextStream out(&log);
    out << Clock::now().toString(QStringLiteral("yyyy/MM/dd hh:mm:ss")) << " | " << procedure << " of " << owner
        << " | error " << error.number();
    if (!error.nativeCode().isEmpty()) out << " | native " << error.nativeCode();
    // Line breaks in the statement become blanks, which keeps the entry on one line.
    if (!error.sql().isEmpty()) out << " | " << QString(error.sql()).replace('\n', ' ');
    out << "\n";
}

// The number goes in first and the three texts together in one arg call, so a "%3" inside a name
// or description is not taken for a placeholder.
QString ModuleErrorText(const QString& procedure, const QString& module, const ProcError& error) {
    return QStringLiteral("Error: %1\nOccurred at:  %2 of Module %3\nDescription:%4")
        .arg(error.number())
        .arg(procedure, module, error.description());
}

// The log entry is written before the box opens, so it is there even while the user leaves the box
// standing. It records the error itself, whichever text the box shows.
void ShowModuleError(const QString& procedure, const QString& module, const ProcError& error) {
    LogErrorBox(procedure, module, error);
    Ui().msgBox(ErrorBoxText(error, ModuleErrorText(procedure, module, error), OperationOf(procedure)), vb::vbExclamation);
}

// The technical text built here appears only when ErrorBoxText has no plainer one; the same holds
// for the three functions below, which differ in its wording.
void ShowFormError(const QString& procedure, const QString& form, const ProcError& error) {
    LogErrorBox(procedure, form, error);
    Ui().msgBox(ErrorBoxText(error, QStringLiteral("Error %1 (%2)\nProcedure: %3 of Form %4")
                                        .arg(error.number())
                                        .arg(error.description(), procedure, form),
                             OperationOf(procedure)),
                vb::vbOKOnly);
}

void ShowProcedureError(const QString& procedure, const QString& module, const ProcError& error) {
    LogErrorBox(procedure, module, error);
    Ui().msgBox(ErrorBoxText(error, QStringLiteral("Error %1 (%2)\nProcedure: %3 of Module %4")
                                        .arg(error.number())
                                        .arg(error.description(), procedure, module),
                             OperationOf(procedure)),
                vb::vbOKOnly);
}

void ShowInlineProcedureError(const QString& procedure, const QString& module, const ProcError& error) {
    LogErrorBox(procedure, module, error);
    Ui().msgBox(ErrorBoxText(error, QStringLiteral("Error %1 (%2) in procedure %3 of Module %4")
                                        .arg(error.number())
                                        .arg(error.description(), procedure, module),
                             OperationOf(procedure)),
                vb::vbOKOnly);
}

void ShowInlineFormError(const QString& procedure, const QString& form, const ProcError& error) {
    LogErrorBox(procedure, form, error);
    Ui().msgBox(ErrorBoxText(error, QStringLiteral("Error %1 (%2) in procedure %3 of Form %4")
                                        .arg(error.number())
                                        .arg(error.description(), procedure, form),
                             OperationOf(procedure)),
                vb::vbOKOnly);
}

// A ProcedureError carries the name of the procedure that failed; for other exceptions the name
// passed by the caller stands in.
QString FailedProcedure(const std::exception& e, const QString& boundary) {
    if (auto p = dynamic_cast<const ProcedureError*>(&e)) return p->procedure();
    return boundary;
}

// Another kind of exception becomes error 5 with its what() text read as UTF-8. The result is a
// plain ProcError copy without what a derived class adds, so FailedProcedure has to be given the
// caught exception, not this copy.
ProcError asProcError(const std::exception& e) {
    if (auto p = dynamic_cast<const ProcError*>(&e)) return *p;
    return ProcError(5, QString::fromUtf8(e.what()));
}

} // namespace brv
