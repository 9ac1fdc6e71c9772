/*
 * Encodes a row's cells as one string and reads them back by index. Each stored end counts from
 * the start of the texts, so a cell begins where the one before it ends and is found without a
 * scan. The builder gathers texts and ends in two vectors; take turns them into the string and
 * empties both for the next row.
 */
#include "platform/PackedCells.h"

#include <QStringDecoder>
#include <algorithm>

namespace brv::PackedCells {

namespace {

// High 16 bits come first. The index is not checked here, so c must be a cell the row holds.
uint endOf(const QString& packed, int c) {
    const QChar* d = packed.constData() + 1 + 2 * c;
    return (uint(d[0].unicode()) << 16) | d[1].unicode();
}

// The packed form of n cells whose texts, one after another, are `text` and end at `ends`.
QString packed(const char16_t* text, const uint* ends, int n) {
    if (n <= 0) return QString();
    const uint length = ends[n - 1];
    // Cells "ab" and "c" have ends 2 and 3 and take 1 + 4 + 3 = 8 characters.
    QString data(1 + 2 * qsizetype(n) + length, Qt::Uninitialized);
    QChar* d = data.data();
    d[0] = QChar(ushort(n));
    for (int c = 0; c < n; ++c) {
        d[1 + 2 * c] = QChar(ushort(ends[c] >> 16));
        d[2 + 2 * c] = QChar(ushort(ends[c] & 0xFFFF));
    }
    std::copy(text, text + length, reinterpret_cast<char16_t*>(d + 1 + 2 * n));
    return data;
}

} // namespace

int size(const QString& packed) { return packed.isEmpty() ? 0 : int(packed[0].unicode()); }

QString at(const QString& packed, int c) {
    const int n = size(packed);
    if (c < 0 || c >= n) return QString();
    const uint from = c == 0 ? 0 : endOf(packed, c - 1), to = endOf(packed, c);
    if (to == from) return QString();
    return QString(packed.constData() + 1 + 2 * n + from, qsizetype(to - from));
}

QString pack(const std::vector<QString>& texts, int columns) {
    Builder b;
    for (const QString& t : texts) {
        b.append(t);
        b.endCell();
    }
    return b.take(columns);
}

QString truncated(const QString& packed, int n) {
    if (n >= size(packed)) return packed;
    std::vector<QString> texts(size_t(std::max(n, 0)));
    for (int c = 0; c < n; ++c) texts[size_t(c)] = at(packed, c);
    return pack(texts);
}

void Builder::append(QStringView text) {
    const auto* from = reinterpret_cast<const char16_t*>(text.utf16());
    m_text.insert(m_text.end(), from, from + text.size());
}

void Builder::appendUtf8(QByteArrayView text) {
    if (text.isEmpty()) return;
    // UTF-8 never takes fewer bytes than UTF-16 takes units: the text's length is room enough.
    const size_t at = m_text.size();
    m_text.resize(at + size_t(text.size()));
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QChar* end = decoder.appendToBuffer(reinterpret_cast<QChar*>(m_text.data() + at), text);
    // Cuts off the room the decoder did not fill, so the next cell starts right after this text.
    m_text.resize(size_t(reinterpret_cast<char16_t*>(end) - m_text.data()));
}

void Builder::endCell() { m_ends.push_back(uint(m_text.size())); }

QString Builder::take(int columns) {
    // A cell is empty when its end equals the one before it: ends 2, 2, 5, 5 keep three cells.
    int n = std::min(int(m_ends.size()), columns);
    // Empty cells at the end are not held.
    while (n > 0 && m_ends[size_t(n - 1)] == (n > 1 ? m_ends[size_t(n - 2)] : 0u)) --n;
    QString row = packed(m_text.data(), m_ends.data(), n);
    // Clearing keeps the vectors' memory for the next row.
    m_text.clear();
    m_ends.clear();
    return row;
}

} // namespace brv::PackedCells
