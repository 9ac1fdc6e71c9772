// The words the group windows close their requests with.
#pragma once
#include <QString>

namespace brv::group_texts {

// Follows each request of a group window to fill in a box ("Please enter ...  Thank you.").
inline const QString kThanks = QStringLiteral("  Thank you.");

} // namespace brv::group_texts
