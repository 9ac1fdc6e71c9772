// What the reminder windows compute: the text a record reminder starts with, the preset times
// and the due time from a clock time.
#pragma once
#include "requests/frmEvtMessager.h"

#include <QDate>
#include <QDateTime>
#include <QTime>

namespace brv {

// The heading, the record's fields one a line and, unless hidden, its notes (and a contact's
// data rows).
QString ReminderPrefill(const RecordReminderRequest& record, bool hideNotes);
// The window kind a record reminder names in the card question and record.
QString ReminderWindowKind(RecordReminderRequest::Kind kind);
// A preset time of day on the chosen day, moved to tomorrow when it is not later than now.
QDate PresetDay(const QDate& chosen, const QTime& preset, const QDateTime& now);
// "HH:MM AM" for a time; the time of such a text (invalid when it is none).
QString ClockText(const QTime& time);
QTime ClockTime(const QString& clockText);

} // namespace brv
