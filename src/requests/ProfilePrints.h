// The profiles' reports and the values their requesters hand over: the profile list and the
// telephone and facsimile lists of the main window and the profile editor's detail sheet
// (no value yet), and a letter of the correspondence window, on letterhead.
#pragma once
#include "requests/MainListPrints.h"
#include "requests/Report.h"
#include "requests/frmPrintLH.h"
#include "requests/frmPrintObj.h"

#include <QMetaType>
#include <QString>
#include <QStringList>
#include <vector>

namespace brv {

// A letter as it goes out (card numbers masked where card protection is on), and whether it
// goes onto the hotel's pre-printed letterhead ("Print On Your Letterhead Forrms" ticked: no
// logo on any page; unticked: the logo on every page).
struct LetterPrint {
    QString text;
    bool letterheadForms = false;
};

// The profile list as the telephone and facsimile lists print it: the grid's header row and
// its rows, every column as shown (home telephone, e-mail, fax and the do-not marks included).
struct PhoneListPrint {
    QStringList headings;
    std::vector<QStringList> rows;
};

} // namespace brv

Q_DECLARE_METATYPE(brv::LetterPrint)
Q_DECLARE_METATYPE(brv::PhoneListPrint)

namespace brv::rpt::obj {
inline constexpr Report<MainListPrint> PrintProfileList{win::frmPrintObj, "PrintProfileList"};
inline constexpr Report<> PrintProfileReport{win::frmPrintObj, "PrintProfileReport"};
inline constexpr Report<PhoneListPrint> PrintPhoneList{win::frmPrintObj, "PrintPhoneList"};
inline constexpr Report<PhoneListPrint> PrintFaxList{win::frmPrintObj, "PrintFaxList"};
} // namespace brv::rpt::obj

namespace brv::rpt::lh {
inline constexpr Report<LetterPrint> PrintLetter{win::frmPrintLH, "PrintLetter", RtfMark::Rtf};
} // namespace brv::rpt::lh
