#include "logbook/DataEntryLines.h"

#include <algorithm>

namespace brv {

namespace {

const QString kLineEnd = QStringLiteral("\r\n");

struct ValueAt {
    qsizetype found = -1; // where the caption begins; -1 when it does not occur
    qsizetype start = 0;  // the value's first character
    qsizetype end = -1;   // its line end (the CR); -1 when there is none
};

bool startsLine(const QString& text, qsizetype at) {
    return at == 0 || (at >= 2 && text.at(at - 2) == u'\r' && text.at(at - 1) == u'\n');
}

// The caption's first line at or after a position and the value behind it: the character
// after the caption (normally the blank) is skipped unread.
ValueAt findValue(const QString& text, const QString& caption, qsizetype from) {
    ValueAt at;
    at.found = FindCaptionLine(text, caption, from);
    if (at.found < 0) return at;
    at.start = at.found + caption.size() + 1;
    // A caption alone on its line (its blank and value deleted) holds nothing: the line end
    // after it is not skipped as its blank.
    if (QStringView(text).mid(at.found + caption.size()).startsWith(kLineEnd)) {
        at.start = at.end = at.found + caption.size();
        return at;
    }
    if (at.start <= text.size()) at.end = text.indexOf(kLineEnd, at.start);
    return at;
}

} // namespace

qsizetype FindCaptionLine(const QString& text, const QString& caption, qsizetype from, Qt::CaseSensitivity cs) {
    if (caption.isEmpty()) return -1;
    for (qsizetype at = text.indexOf(caption, std::max<qsizetype>(from, 0), cs); at >= 0;
         at = text.indexOf(caption, at + 1, cs))
        if (startsLine(text, at)) return at;
    return -1;
}

QString DataEntryLine(const QString& caption, const QString& value) {
    return caption + QLatin1Char(' ') + QString(value).replace(kLineEnd, QStringLiteral("\n")) + kLineEnd;
}

QString ComposeDEBlock(const std::vector<DERow>& rows) {
    QString block;
    for (const DERow& row : rows)
        if (row.inUse && !row.text.isEmpty()) block += DataEntryLine(row.caption, row.text);
    return block;
}

DataElement GetDataElement(const QString& text, const QString& caption) {
    const ValueAt at = findValue(text, caption, 0);
    if (at.found < 0) return {};
    if (at.end < 0) return {kDamagedData, std::nullopt};
    return {text.mid(at.start, at.end - at.start), at.end + kLineEnd.size()};
}

QString GetLabelledValue(const QString& text, const QString& label) {
    const qsizetype found = FindCaptionLine(text, label + QLatin1Char(':'), 0, Qt::CaseSensitive);
    if (found < 0) return {};
    const qsizetype start = found + label.size() + 2;
    qsizetype end = text.indexOf(kLineEnd, found);
    if (end < 0) end = text.size();
    return end > start ? text.mid(start, end - start) : QString();
}

DERead ReadDEFromText(const QString& source, const std::vector<DERow>& rows,
                      const std::optional<QString>& clearRowCaption) {
    DERead read;
    read.values.resize(rows.size());
    qsizetype searchStart = 0;
    for (size_t i = 0; i < rows.size(); ++i) {
        if (!rows[i].inUse) continue;
        const ValueAt at = findValue(source, rows[i].caption, searchStart);
        if (at.found < 0) continue;
        if (at.end < 0) {
            read.values[i] = kDamagedData;
            read.damaged = true;
            return read;
        }
        read.values[i] = source.mid(at.start, at.end - at.start);
        if (read.blockStart < 0) read.blockStart = at.found;
        read.blockEnd = at.end + kLineEnd.size();
        // The next caption is looked for from this line's end on.
        searchStart = at.end;
        if (clearRowCaption && !read.clearedRow && rows[i].caption == *clearRowCaption) {
            read.values[i].clear();
            read.clearedRow = true;
        }
    }
    // The block ends at the blank in front of the stamp's "(" that follows the last line read.
    const qsizetype paren = source.indexOf(QLatin1Char('('), searchStart);
    read.blockLength = paren > 0 ? paren - 1 : 0;
    read.tailLength = source.size() - read.blockLength;
    return read;
}

namespace {

// Where the whole line of the caption that stands first at or after `from` ends: its line end
// (CR LF) included, or the text's end for the last line that lost its line end (a value of
// several lines holds line feeds alone); `at` where it begins. Nothing when there is none.
struct WholeLine {
    qsizetype at = -1, end = -1, valueStart = -1, valueEnd = -1;
};
WholeLine wholeLineFrom(const QString& text, const QString& caption, qsizetype from) {
    for (qsizetype at = FindCaptionLine(text, caption, from); at >= 0; at = FindCaptionLine(text, caption, at + 1)) {
        const qsizetype blank = at + caption.size();
        if (blank >= text.size() || text.at(blank) != u' ') continue;
        const qsizetype cr = text.indexOf(kLineEnd, blank);
        if (cr >= 0) return {at, cr + kLineEnd.size(), blank + 1, cr};
        if (text.indexOf(QLatin1Char('\r'), blank) < 0) return {at, text.size(), blank + 1, text.size()};
    }
    return {};
}

} // namespace

std::optional<QString> WholeLineValue(const QString& text, const QString& caption) {
    const WholeLine line = wholeLineFrom(text, caption, 0);
    if (line.at < 0) return std::nullopt;
    return text.mid(line.valueStart, line.valueEnd - line.valueStart);
}

QString PlaceDEBlock(const QString& text, const std::vector<DERow>& rows, const QString& block,
                     const QStringList& earlierLines, qsizetype stoodAt) {
    QString rest = text;
    qsizetype first = stoodAt >= 0 && stoodAt <= text.size() ? stoodAt : -1;
    auto takeOut = [&](qsizetype at, qsizetype length) {
        rest.remove(at, length);
        if (first < 0 || at < first) first = at;
    };
    // Each row's line is the one its reading takes: in the design's order, each after the line
    // of the row before, a line standing out of that order where none follows; and it holds the
    // row's value, as the row holds it now or as the panel wrote or read it before. Another line
    // that begins with a caption is the user's own words ("Company car not needed") and stays.
    qsizetype from = 0;
    for (const DERow& row : rows) {
        if (!row.inUse || row.caption.isEmpty()) continue;
        // The row's line holds what the row now holds, or what the panel wrote or read there.
        const auto rowsLine = [&](qsizetype start) {
            for (WholeLine line = wholeLineFrom(rest, row.caption, start); line.at >= 0;
                 line = wholeLineFrom(rest, row.caption, line.at + 1)) {
                const QString value = rest.mid(line.valueStart, line.valueEnd - line.valueStart);
                if (value == row.text || earlierLines.contains(DataEntryLine(row.caption, value))) return line;
            }
            return WholeLine{};
        };
        WholeLine line = rowsLine(from);
        if (line.at < 0) line = rowsLine(0);
        if (line.at < 0) continue;
        takeOut(line.at, line.end - line.at);
        from = line.at >= from ? line.at : from - (line.end - line.at);
    }
    // Then the lines the panel wrote wherever else they stand: words typed in front of one on
    // its line stay.
    for (const QString& line : earlierLines) {
        if (line.isEmpty()) continue;
        for (qsizetype at = rest.indexOf(line); at >= 0; at = rest.indexOf(line, at)) takeOut(at, line.size());
    }
    if (first < 0) return block + rest;
    // The lines begin a line of their own.
    const QString before = first > 0 && !startsLine(rest, first) && !block.isEmpty() ? kLineEnd : QString();
    return rest.left(first) + before + block + rest.mid(first);
}

QString ReplaceDEBlock(const QString& source, qsizetype blockLength, const QString& block) {
    return block + source.mid(blockLength);
}

std::vector<QString> PrintedCaptions(const std::vector<DEDesignRow>& design) {
    constexpr int kSlots = 15;
    std::vector<QString> captions;
    for (int slot = 0; slot < kSlots; ++slot) {
        const auto first = std::find_if(design.begin(), design.end(), [&](const DEDesignRow& row) { return row.sequence == slot; });
        if (first != design.end() && !first->doNotPrint) captions.push_back(first->labelText);
    }
    return captions;
}

PanelValues ReadPanelValues(const QString& text, const std::vector<QString>& captions) {
    PanelValues read;
    auto blank = [](const QString& caption) { return caption.trimmed().isEmpty(); };
    for (const QString& caption : captions)
        if (!blank(caption) && FindCaptionLine(text, caption) >= 0) ++read.captionsFound;
    qsizetype from = 0;
    for (const QString& caption : captions) {
        if (blank(caption)) continue;
        const ValueAt at = findValue(text, caption, from);
        if (at.found < 0) continue;
        if (at.end < 0) {
            read.rows.push_back({caption, kDamagedData});
            read.damaged = true;
            from = text.size();
            continue;
        }
        read.rows.push_back({caption, text.mid(at.start, at.end - at.start)});
        // The next caption is looked for from this line's end on.
        from = at.end;
    }
    return read;
}

} // namespace brv
