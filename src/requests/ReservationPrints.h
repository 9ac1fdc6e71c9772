// What the reservation window hands its report routines in App().Print.Value: a list of
// rows with the lines of its title, or a sign-up sheet with its activity date.
#pragma once
#include <QDate>
#include <QMetaType>
#include <QString>
#include <QStringList>
#include <vector>

namespace brv {

// A result list as the window shows it: the column headings, the rows (the search's total
// row last) and the criteria line of the title; for the unavailability and wait lists also
// the list and the dates searched.
struct ReservationListPrint {
    QString criteria;
    QStringList headings;
    std::vector<QStringList> rows;
    QString listName;
    QString from, through;  // as typed
};

// A sign-up sheet: its name (the list whose bookings it prints), text (card numbers masked),
// activity date and attendee limit as typed ("" for the default number of lines).
struct SignUpSheetPrint {
    QString name;
    QString text;
    QDate activityDate;
    QString attendees;
};

} // namespace brv

Q_DECLARE_METATYPE(brv::ReservationListPrint)
Q_DECLARE_METATYPE(brv::SignUpSheetPrint)
