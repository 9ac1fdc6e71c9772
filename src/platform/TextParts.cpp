#include "platform/TextParts.h"

#include "platform/Characters.h"

#include <QTextBoundaryFinder>
#include <algorithm>

namespace brv {

namespace {

// The places between the text's code points where a part may end: their UTF-16 position, the
// weight of the text before them, and whether a character the user sees ends there.
struct Places {
    std::vector<qsizetype> unit;
    std::vector<qsizetype> weight;
    std::vector<bool> whole;
    qsizetype last() const { return qsizetype(unit.size()) - 1; }
};

Places placesOf(const QString& text, CharacterWeight weigh) {
    Places p;
    p.unit.reserve(size_t(text.size()) + 1);
    QTextBoundaryFinder graphemes(QTextBoundaryFinder::Grapheme, text);
    qsizetype at = 0, weight = 0;
    for (;;) {
        p.unit.push_back(at);
        p.weight.push_back(weight);
        graphemes.setPosition(at);
        p.whole.push_back(at == text.size() || graphemes.isAtBoundary());
        if (at >= text.size()) break;
        const bool pair = text.at(at).isHighSurrogate() && at + 1 < text.size() && text.at(at + 1).isLowSurrogate();
        const char32_t code = pair ? QChar::surrogateToUcs4(text.at(at), text.at(at + 1)) : text.at(at).unicode();
        weight += weigh ? weigh(code) : 1;
        at += pair ? 2 : 1;
    }
    return p;
}

// The place a part from `from` ends at: the furthest place within `most` (a place index) where a
// character the user sees ends, not before `least`; else `most` itself. Never `from` unless the
// text ends there.
qsizetype partEnd(const Places& p, qsizetype from, qsizetype least, qsizetype most) {
    most = std::min(most, p.last());
    if (most <= from) return std::min(from + 1, p.last());
    for (qsizetype k = most; k > from && k >= least; --k)
        if (p.whole[size_t(k)]) return k;
    return most;
}

// The last place whose weight from `from` stays within `room`.
qsizetype furthestWithin(const Places& p, qsizetype from, qsizetype room) {
    const auto limit = p.weight[size_t(from)] + room;
    const auto it = std::upper_bound(p.weight.begin() + from, p.weight.end(), limit);
    return qsizetype(it - p.weight.begin()) - 1;
}

QString between(const QString& text, const Places& p, qsizetype from, qsizetype to) {
    return text.mid(p.unit[size_t(from)], p.unit[size_t(to)] - p.unit[size_t(from)]);
}

} // namespace

QString CutToFit(const QString& text, qsizetype characters) {
    if (text.size() <= characters) return text;
    if (characters <= 0) return QString();
    // Only as much of the text as the cut needs: the characters the column holds and a few after
    // them, on which whether a character ends at the cut depends.
    const QString head = text.left(UnitsOfCharacters(text, characters + 8));
    const Places p = placesOf(head, nullptr);
    if (head.size() == text.size() && p.last() <= characters) return text;
    return between(head, p, 0, partEnd(p, 0, 1, characters));
}

std::vector<QString> SplitToFit(const QString& text, const std::vector<qsizetype>& widths) {
    std::vector<QString> parts(widths.size());
    if (widths.empty()) return parts;
    const Places p = placesOf(text, nullptr);
    qsizetype at = 0;
    for (size_t i = 0; i + 1 < widths.size() && at < p.last(); ++i) {
        // What the later columns hold between them; below 0: any length.
        qsizetype later = 0;
        for (size_t j = i + 1; j < widths.size() && later >= 0; ++j) later = widths[j] < 0 ? -1 : later + widths[j];
        const qsizetype most = widths[i] < 0 ? p.last() : at + widths[i];
        const qsizetype least = later < 0 ? at + 1 : std::max(at + 1, p.last() - later);
        const qsizetype end = widths[i] == 0 ? at : partEnd(p, at, least, most);
        parts[i] = between(text, p, at, end);
        at = end;
    }
    parts.back() = between(text, p, at, p.last());
    return parts;
}

QStringList PiecesToFit(const QString& text, qsizetype room, CharacterWeight weight) {
    QStringList pieces;
    if (text.isEmpty()) return pieces;
    const Places p = placesOf(text, weight);
    for (qsizetype at = 0; at < p.last();) {
        const qsizetype end = partEnd(p, at, at + 1, furthestWithin(p, at, room));
        pieces << between(text, p, at, end);
        at = end;
    }
    return pieces;
}

} // namespace brv
