// The card numbers the tests type, store and look for: a test card number that passes the
// card checks, and how the card guard shows it masked.
#pragma once
#include <QString>

namespace brv::test {

inline const QString kVisa = QStringLiteral("4111111111111111");
inline const QString kMaskedVisa = QStringLiteral("xxxxxxxxxxxx1111");
inline const QString kMasterCard = QStringLiteral("5555555555554444");

} // namespace brv::test
