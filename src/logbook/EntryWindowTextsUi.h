// The texts and small readers the logbook entry window's files share: the window, its parts
// (the output, the booking links, the profile pane, the data-entry panel) and their helpers
// say the same question the same way and read a control's value one way.
#pragma once
#include "app/TextRules.h"
#include "common/frmCalendar.h"
#include "platform/Vb.h"

#include <QDate>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QString>
#include <QWidget>

namespace brv::entry_window {

// The user name of the desk's guest display, who may look but not store.
inline const QString kGuestViewer = QStringLiteral("Guest Viewer");
// The log an entry is in while it is not archived.
inline const QString kCurrentLog = QStringLiteral("Current");
inline const QString kSaveQuestion = QStringLiteral("Do you wish to save your changes?");
// When the entry was entered, as the front page shows it.
inline const QString kEnteredFormat = QStringLiteral("dddd,  mmmm dd, yyyy   hh:mm am/pm");
// The line end of the texts the window writes (mail bodies, archive notes).
inline const QString kCRLF = QStringLiteral("\r\n");

// A control that exists and is not hidden.
inline bool shown(const QWidget* w) { return w && !w->isHidden(); }
// The number a hidden ID label holds; 0 when it holds none.
inline qint32 number(const QLabel* l) { return qint32(vb::val(l->text().trimmed())); }
// A caption that sorts after "0": an ID is present.
inline bool holdsId(const QLabel* l) { return l->text() > QStringLiteral("0"); }
// A mark as the hidden status labels hold it.
inline QString boolWord(bool b) { return b ? QStringLiteral("True") : QStringLiteral("False"); }
// The date a date box holds; invalid when it holds none.
inline QDate dateOf(const QLineEdit* box) { return ReadDateText(box->text()); }
inline bool blank(const QString& s) { return TrimBlanks(s).isEmpty(); }
// A date in the long form of the system; an empty text for no date.
inline QString longDate(const QDate& d) { return d.isValid() ? QLocale::system().toString(d, QLocale::LongFormat) : QString(); }

} // namespace brv::entry_window
