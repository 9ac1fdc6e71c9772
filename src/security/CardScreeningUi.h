// The card screening of a window before it saves: while card protection is on, every text
// box and rich-text box of the window is scanned for a payment-card number, and for each box
// that holds one the user is asked whether it is one. Yes removes every number of the box
// ("DELETED CC#" in its place, a rich-text box keeping its formatting); No keeps the text and
// records it (masked) as suspicious activity. Each decision leaves an audit line.
#pragma once
#include <QString>
#include <QStringList>

class QWidget;

namespace brv {

// Screens the window's boxes (QLineEdit, QTextEdit, QPlainTextEdit, hidden and disabled ones
// included; not the editors inside combo and spin boxes), in the order of the window's
// controls, each box once. Skipped: boxes named in exemptNames (any letter case; "none"
// names no box), a box named exactly "txtLogEntry", texts of fewer than 14 characters after
// trimming. The form title names the window in the question, the audit line and the row;
// the record text names the record being saved. True when the save may go on: always with
// protection off; false after an unexpected error (shown in the procedure's box).
bool CheckFormCCFields(QWidget* window, const QString& formTitle, const QString& recordText,
                       const QStringList& exemptNames = {QStringLiteral("none")});
// The same screening, without reading card protection again, for a save that read it once
// (FollowCardProtection) for all it screens and found it on.
bool ScreenFormCCFields(QWidget* window, const QString& formTitle, const QString& recordText,
                        const QStringList& exemptNames = {QStringLiteral("none")});

} // namespace brv
