// What the staff window's files share: the box asking for a member first, and the rights
// page of a rights array.
#pragma once
#include <QString>

namespace brv {

struct RightsAreaPage;

namespace staff_plus {

inline const QString kSelectMember =
    QStringLiteral("Please select a Concierge before pressing the Clone button.  Thank you.");

// The rights page whose boxes make up the array (its index on the rights pages); null for none.
const RightsAreaPage* areaOfArray(int array);

} // namespace staff_plus
} // namespace brv
