// The reservation window's reports and the values it hands over: a list of rows with the
// lines of its title, or a sign-up sheet with its activity date.
#pragma once
#include "requests/Report.h"
#include "requests/frmPrintLH.h"
#include "requests/frmPrintObj.h"

#include <QDate>
#include <QMetaType>
#include <QString>
#include <QStringList>
#include <vector>

namespace brv {

// A result list as the window shows it: the column headings, the rows in the grid's order
// and the criteria line of the title; for the unavailability and wait lists also the list and
// the dates searched. The bookings list's total row reads "TOTAL:" in its fourth cell and
// stands wherever the grid's sort put it.
struct ReservationListPrint {
    QString criteria;
    QStringList headings;
    std::vector<QStringList> rows;
    QString listName;
    QString from, through;        // as typed
    QDate fromDay, throughDay;    // as the window reads them; invalid when no date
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

namespace brv::rpt::obj {
inline constexpr Report<ReservationListPrint> PrintReservations{win::frmPrintObj, "PrintReservations"};
inline constexpr Report<ReservationListPrint> PrintReservationsByName{win::frmPrintObj, "PrintReservationsByName"};
inline constexpr Report<ReservationListPrint> PrintUnavailability{win::frmPrintObj, "PrintUnavailability"};
inline constexpr Report<ReservationListPrint> PrintWaitList{win::frmPrintObj, "PrintWaitList"};
} // namespace brv::rpt::obj

namespace brv::rpt::lh {
inline constexpr Report<SignUpSheetPrint> PrintSignUpSheet{win::frmPrintLH, "PrintSignUpSheet"};
} // namespace brv::rpt::lh
