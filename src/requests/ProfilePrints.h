// The profiles' reports and the values their requesters hand over: the profile list and the
// telephone and facsimile lists of the main window, the profile editor's detail report, and
// a letter of the correspondence window, on letterhead.
#pragma once
#include "requests/MainListPrints.h"
#include "requests/Report.h"
#include "requests/frmPrintLH.h"
#include "requests/frmPrintObj.h"

#include <QMetaType>
#include <QString>
#include <QStringList>
#include <array>
#include <vector>

namespace brv {

// A letter as it goes out (card numbers masked where card protection is on), and whether it
// goes onto the hotel's pre-printed letterhead ("Print On Your Letterhead Forrms" ticked: no
// logo on any page; unticked: the logo on every page).
struct LetterPrint {
    QString text;
    bool letterheadForms = false;
};

// One address block of a profile as the editor shows it.
struct ProfileReportAddress {
    QString address, address2, city, state, postalCode, country;
};

// The profile open in the editor as its boxes and lists show it, edits not saved included.
struct ProfileReportPrint {
    QString salutation, lastName, firstName, unit, company, jobTitle;
    std::array<ProfileReportAddress, 3> addresses; // home, business, other
    QString homeEmail, businessEmail, homePhone, cellPhone, businessPhone, faxPhone, otherPhone;
    QString groupName, profileType;
    std::array<QString, 5> assistant; // name, e-mail, cell, business and fax phone
    QString notes;
    // The five lists, each as its grid shows it: the captions row first, then one row per
    // item, with the columns the report prints.
    std::vector<QStringList> indicators, contactHistory, groupLogs, logbook, cards;
    // The "do not use" flags: postal mail, home and business e-mail, home, cell, business, fax
    // and other telephone; set only where the box is ticked.
    std::array<bool, 8> doNotUse{};
};

// The profile list as the telephone and facsimile lists print it: the grid's header row and
// its rows, every column as shown (home telephone, e-mail, fax and the do-not marks included).
struct PhoneListPrint {
    QStringList headings;
    std::vector<QStringList> rows;
};

} // namespace brv

Q_DECLARE_METATYPE(brv::LetterPrint)
Q_DECLARE_METATYPE(brv::ProfileReportPrint)
Q_DECLARE_METATYPE(brv::PhoneListPrint)

namespace brv::rpt::obj {
inline constexpr Report<MainListPrint> PrintProfileList{win::frmPrintObj, "PrintProfileList"};
inline constexpr Report<ProfileReportPrint> PrintProfileReport{win::frmPrintObj, "PrintProfileReport"};
inline constexpr Report<PhoneListPrint> PrintPhoneList{win::frmPrintObj, "PrintPhoneList"};
inline constexpr Report<PhoneListPrint> PrintFaxList{win::frmPrintObj, "PrintFaxList"};
} // namespace brv::rpt::obj

namespace brv::rpt::lh {
inline constexpr Report<LetterPrint> PrintLetter{win::frmPrintLH, "PrintLetter", RtfMark::Rtf};
} // namespace brv::rpt::lh
