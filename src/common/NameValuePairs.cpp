/*
 * Keeps the pairs in the order they were added, duplicate names included. Both readers go through
 * one bounds check and return copies.
 */
#include "common/NameValuePairs.h"

#include "platform/VbError.h"

namespace brv {

namespace {
ProcError subscriptOutOfRange() { return ProcError(9, QStringLiteral("Subscript out of range")); }
} // namespace

void NameValuePairs::Add(const QString& name, const QString& value) { m_pairs.emplace_back(name, value); }

qint16 NameValuePairs::Count() const {
    if (m_pairs.empty()) throw subscriptOutOfRange();
    // The last index must fit in qint16: 32768 pairs give 32767, one more raises the overflow
    // error.
    if (m_pairs.size() > 32768) throw overflowError();
    return qint16(m_pairs.size() - 1);
}

const std::pair<QString, QString>& NameValuePairs::at(int index) const {
    if (index < 0 || size_t(index) >= m_pairs.size()) throw subscriptOutOfRange();
    return m_pairs[size_t(index)];
}

QString NameValuePairs::Name(int index) const { return at(index).first; }

QString NameValuePairs::Value(int index) const { return at(index).second; }

} // namespace brv
