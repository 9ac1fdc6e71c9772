#include "logbook/DataEntryLines.h"

#include <QVarLengthArray>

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
    // A U+FEFF that leads the text (pasted from a file that begins with one) is nothing to read.
    return at == 0 || (at == 1 && text.startsWith(QChar(0xFEFF))) || (at >= 2 && text.at(at - 2) == u'\r' && text.at(at - 1) == u'\n');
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

namespace {

// The rows a block has taken, one flag per row of the design. Kept on the stack: a list by a
// data element reads a block for every note it lists.
class TakenRows {
public:
    explicit TakenRows(size_t rows) : m_taken(qsizetype(rows), false) {}
    bool operator[](size_t row) const { return m_taken[qsizetype(row)]; }
    void take(size_t row) { m_taken[qsizetype(row)] = true; }

private:
    QVarLengthArray<bool, 32> m_taken;
};

// The row whose caption begins the line at `at` with a blank behind it, among the rows in use not
// yet `taken`: the longest caption, the first row for a tie. -1 when none does.
int rowAt(const QString& text, qsizetype at, const std::vector<DERow>& rows, const TakenRows& taken) {
    int best = -1;
    const QStringView rest = QStringView(text).mid(at);
    for (size_t i = 0; i < rows.size(); ++i) {
        const QString& caption = rows[i].caption;
        if (!rows[i].inUse || taken[i] || caption.isEmpty() || rest.size() <= caption.size()) continue;
        if (rest.at(caption.size()) != u' ' || !rest.startsWith(caption, Qt::CaseInsensitive)) continue;
        if (best < 0 || caption.size() > rows[size_t(best)].caption.size()) best = int(i);
    }
    return best;
}

// Where a later note of the history begins: the entry's save joins its notes with this.
const QString kNoteJoin = QStringLiteral(" ~~~ ");

// The whole line of a row at `at`; nothing when the line is none of the rows', has no line end
// (unless it is the text's last line and lastLineOpen), or runs on into a later note.
std::optional<DELine> rowLineAt(const QString& text, qsizetype at, const std::vector<DERow>& rows,
                                const TakenRows& taken, bool lastLineOpen) {
    const int row = rowAt(text, at, rows, taken);
    if (row < 0) return std::nullopt;
    const qsizetype valueStart = at + rows[size_t(row)].caption.size() + 1;
    const qsizetype cr = text.indexOf(kLineEnd, valueStart);
    DELine line{row, at, valueStart, cr, cr + kLineEnd.size()};
    if (cr < 0) {
        if (!lastLineOpen) return std::nullopt;
        line.valueEnd = line.end = text.size();
    }
    if (QStringView(text).mid(valueStart, line.valueEnd - valueStart).contains(kNoteJoin)) return std::nullopt;
    return line;
}

struct Block {
    std::vector<DELine> lines;
    DESpan span;
    bool inOrder = true;
};

// The block whose first line is at `at`: each following line of a row not yet in it joins it, and
// so does one line of the user's between two such lines (a remark typed inside the block); a
// line of a row already in it, two lines of words, the text's end or a later note ends it.
Block blockFrom(const QString& text, qsizetype at, const std::vector<DERow>& rows, bool lastLineOpen) {
    Block block;
    TakenRows taken(rows.size());
    const TakenRows none(rows.size());
    auto take = [&](const DELine& line) {
        if (!block.lines.empty() && line.row < block.lines.back().row) block.inOrder = false;
        taken.take(size_t(line.row));
        block.lines.push_back(line);
    };
    qsizetype next = at;
    while (next < text.size()) {
        if (const auto line = rowLineAt(text, next, rows, taken, lastLineOpen)) {
            take(*line);
            next = line->end;
            continue;
        }
        if (block.lines.empty() || rowAt(text, next, rows, none) >= 0) break;
        const qsizetype cr = text.indexOf(kLineEnd, next);
        if (cr < 0 || QStringView(text).mid(next, cr - next).contains(kNoteJoin)) break;
        const auto after = rowLineAt(text, cr + kLineEnd.size(), rows, taken, lastLineOpen);
        if (!after) break;
        take(*after);
        next = after->end;
    }
    if (!block.lines.empty()) block.span = {at, block.lines.back().end};
    return block;
}

// Better as the block: more lines, then in the design's order; the first stays for a tie.
bool better(const Block& a, const Block& b) {
    if (a.lines.size() != b.lines.size()) return a.lines.size() > b.lines.size();
    return a.inOrder && !b.inOrder;
}

// The block read from a text anew. It lies in the first note that holds a line of the rows (a
// later note is another's words); there, the block in the design's order at the note's start
// (where the panel writes it), else the longest, then one in the design's order, then the first.
Block readBlock(const QString& text, const std::vector<DERow>& rows, bool lastLineOpen) {
    Block best;
    qsizetype noteEnd = -1;
    const TakenRows none(rows.size());
    // The first line begins behind a U+FEFF that leads the text.
    const qsizetype first = text.startsWith(QChar(0xFEFF)) ? 1 : 0;
    for (qsizetype at = first; at >= 0 && at < text.size();) {
        if (noteEnd >= 0 && at > noteEnd) break;
        if (rowAt(text, at, rows, none) >= 0) {
            Block block = blockFrom(text, at, rows, lastLineOpen);
            if (!block.lines.empty()) {
                if (noteEnd < 0) {
                    noteEnd = text.indexOf(kNoteJoin, at);
                    if (noteEnd < 0) noteEnd = text.size();
                }
                if (at == first && block.inOrder) return block;
                if (!best.span.known() || better(block, best)) best = std::move(block);
            }
        }
        const qsizetype cr = text.indexOf(kLineEnd, at);
        at = cr < 0 ? -1 : cr + kLineEnd.size();
    }
    return best;
}

// The block at a place that passed its check: each line inside it is a row's (the row's first line)
// or the user's words.
Block blockAt(const QString& text, const DESpan& span, const std::vector<DERow>& rows) {
    Block block;
    block.span = span;
    // At most a line per row in use: the lines take one allocation.
    block.lines.reserve(size_t(std::count_if(rows.begin(), rows.end(), [](const DERow& row) { return row.inUse; })));
    TakenRows taken(rows.size());
    for (qsizetype at = span.start; at < span.end;) {
        const qsizetype cr = text.indexOf(kLineEnd, at);
        const bool whole = cr >= 0 && cr + kLineEnd.size() <= span.end;
        const qsizetype valueEnd = whole ? cr : span.end;
        const qsizetype lineEnd = whole ? cr + kLineEnd.size() : span.end;
        const int row = rowAt(text, at, rows, taken);
        if (row >= 0 && at + rows[size_t(row)].caption.size() < valueEnd) {
            if (!block.lines.empty() && row < block.lines.back().row) block.inOrder = false;
            taken.take(size_t(row));
            block.lines.push_back({row, at, at + rows[size_t(row)].caption.size() + 1, valueEnd, lineEnd});
        }
        at = lineEnd;
    }
    return block;
}

} // namespace

bool BlockMayStartAt(const QString& text, qsizetype at) {
    return startsLine(text, at) || (at >= kNoteJoin.size() && QStringView(text).mid(at - kNoteJoin.size(), kNoteJoin.size()) == kNoteJoin);
}

DESpan CheckedBlock(const QString& text, const DESpan& place, bool lastLineOpen) {
    if (!place.known() || place.end < place.start || place.end > text.size() || !BlockMayStartAt(text, place.start)) return {};
    if (place.end == place.start) return place;
    const QStringView inside = QStringView(text).mid(place.start, place.length());
    const bool endsLine = inside.endsWith(kLineEnd) || (lastLineOpen && place.end == text.size());
    if (!endsLine || inside.contains(kNoteJoin)) return {};
    // A block that holds no line of the rows (its rows freed by a design, or the lines of another
    // category) is still the block: its lines are the user's words, and no row is read from
    // whatever lies elsewhere in the note.
    return place;
}

DESpan FindWholeLinesOnce(const QString& text, const QString& lines) {
    if (lines.isEmpty()) return {};
    DESpan found;
    const bool closed = lines.endsWith(kLineEnd);
    for (qsizetype at = text.indexOf(lines); at >= 0; at = text.indexOf(lines, at + 1)) {
        const bool endsLine =
            closed || at + lines.size() == text.size() || QStringView(text).mid(at + lines.size()).startsWith(kLineEnd);
        if (!BlockMayStartAt(text, at) || !endsLine) continue;
        if (found.known()) return {};
        found = {at, at + lines.size()};
    }
    // The lines pasted at the text's end without their last line end (a selection that left it out).
    if (closed && lines.size() > kLineEnd.size()) {
        const QStringView open = QStringView(lines).chopped(kLineEnd.size());
        const qsizetype at = text.size() - open.size();
        if (text.endsWith(open) && BlockMayStartAt(text, at)) {
            if (found.known()) return {};
            found = {at, text.size()};
        }
    }
    return found;
}

DERead ReadDEFromText(const QString& source, const std::vector<DERow>& rows,
                      const std::optional<QString>& clearRowCaption, const DESpan& place, bool lastLineOpen) {
    DERead read;
    read.values.resize(rows.size());
    const DESpan known = CheckedBlock(source, place, lastLineOpen);
    read.atPlace = known.known();
    const Block block = read.atPlace ? blockAt(source, known, rows) : readBlock(source, rows, lastLineOpen);
    TakenRows taken(rows.size());
    for (const DELine& line : block.lines) {
        const size_t i = size_t(line.row);
        taken.take(i);
        read.values[i] = source.mid(line.valueStart, line.valueEnd - line.valueStart);
        if (clearRowCaption && !read.clearedRow && rows[i].caption == *clearRowCaption) {
            read.values[i].clear();
            read.clearedRow = true;
        }
    }
    read.lines = block.lines;
    read.span = block.span;
    read.blockLength = block.span.length();
    read.tailLength = block.span.known() ? source.size() - block.span.end : source.size();
    // Read anew: a row's caption on the last line, with no line end behind its value, right behind
    // the block or with none before it: a line the read cannot place, which stays as the user left it.
    if (!lastLineOpen && !read.atPlace) {
        const qsizetype lastCr = source.lastIndexOf(kLineEnd);
        const qsizetype last = lastCr < 0 ? 0 : lastCr + kLineEnd.size();
        const int row = last < source.size() ? rowAt(source, last, rows, taken) : -1;
        if (row >= 0 && (!block.span.known() || block.span.end == last)) {
            read.values[size_t(row)] = kDamagedData;
            read.damaged = true;
        }
    }
    return read;
}

QString WriteDELines(const QString& text, const DERead& block, const std::vector<DERow>& rows, DESpan* written) {
    const QString whole = ComposeDEBlock(rows);
    if (block.lines.empty()) {
        // A known block of words alone takes the lines at its place; with none, they go in front.
        const DESpan at = block.span.known() ? block.span : DESpan{0, 0};
        if (written) *written = {at.start, at.end + whole.size()};
        return text.left(at.start) + whole + text.mid(at.start);
    }
    auto lineOf = [&](size_t row) {
        return row < rows.size() && rows[row].inUse && !rows[row].text.isEmpty() ? DataEntryLine(rows[row].caption, rows[row].text)
                                                                               : QString();
    };
    // Which row owns a line in the block, and behind which line each row new to it goes: behind
    // the line of the nearest row before it in the design's order, or in front of the block.
    std::vector<int> lineOfRow(rows.size(), -1);
    for (size_t k = 0; k < block.lines.size(); ++k) lineOfRow[size_t(block.lines[k].row)] = int(k);
    std::vector<std::vector<size_t>> behind(block.lines.size());
    std::vector<size_t> inFront;
    for (size_t row = 0; row < rows.size(); ++row) {
        if (lineOfRow[row] >= 0 || lineOf(row).isEmpty()) continue;
        int before = -1;
        for (size_t p = row; p-- > 0;)
            if (lineOfRow[p] >= 0) {
                before = lineOfRow[p];
                break;
            }
        (before < 0 ? inFront : behind[size_t(before)]).push_back(row);
    }
    QString out;
    qsizetype from = 0, start = block.span.start;
    for (size_t k = 0; k < block.lines.size(); ++k) {
        const DELine& line = block.lines[k];
        out += QStringView(text).mid(from, line.start - from);
        // The lines begin a line of their own.
        if (k == 0 && line.start > 0 && !startsLine(text, line.start)) {
            out += kLineEnd;
            if (start == line.start) start = out.size();
        }
        if (k == 0)
            for (const size_t row : inFront) out += lineOf(row);
        out += lineOf(size_t(line.row));
        for (const size_t row : behind[k]) out += lineOf(row);
        from = line.end;
    }
    out += QStringView(text).mid(from);
    if (written) *written = {start, block.span.end + out.size() - text.size()};
    return out;
}

QString RenameBlockLines(const QString& text, const DESpan& place, const std::vector<DERow>& before,
                         const std::vector<DERow>& after, DESpan* moved) {
    const DERead read = ReadDEFromText(text, before, std::nullopt, place);
    QString out;
    qsizetype from = 0;
    for (const DELine& line : read.lines) {
        const size_t slot = size_t(line.row);
        if (slot >= after.size() || !after[slot].inUse || after[slot].caption.isEmpty() ||
            after[slot].caption == before[slot].caption)
            continue;
        out += QStringView(text).mid(from, line.start - from);
        out += after[slot].caption;
        from = line.start + before[slot].caption.size();
    }
    out += QStringView(text).mid(from);
    if (moved) *moved = read.span.known() ? DESpan{read.span.start, read.span.end + out.size() - text.size()} : DESpan{};
    return out;
}

std::vector<QString> SlotCaptions(const std::vector<DERow>& rows) {
    std::vector<QString> captions;
    for (const DERow& row : rows) captions.push_back(row.inUse ? row.caption : QString());
    return captions;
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

std::vector<DERow> DesignRows(const std::vector<DEDesignRow>& design) {
    constexpr int kSlots = 15;
    std::vector<DERow> rows(size_t(kSlots), DERow{QString(), QString(), false});
    for (const DEDesignRow& d : design)
        if (d.sequence >= 0 && d.sequence < kSlots) rows[size_t(d.sequence)] = {d.labelText, QString(), true};
    return rows;
}

DENote::DENote(const QString& text, const DESpan& place, const std::vector<DERow>& rows)
    : DENote(std::make_shared<const std::vector<DERow>>(rows), text, place) {}

DENote::DENote(std::shared_ptr<const std::vector<DERow>> rows, const QString& text, const DESpan& place)
    : m_text(text), m_rows(std::move(rows)), m_block(CheckedBlock(text, place)) {
    // The block's lines at the checked place, as ReadDEFromText reads them there; the readers
    // take each value from its line, so the values are not copied out for every note.
    if (m_block.known()) m_lines = blockAt(text, m_block, *m_rows).lines;
}

const DELine* DENote::lineOf(const QString& caption, Qt::CaseSensitivity cs) const {
    for (const DELine& line : m_lines)
        if ((*m_rows)[size_t(line.row)].caption.compare(caption, cs) == 0) return &line;
    return nullptr;
}

bool DENote::holdsLine(const QString& caption, Qt::CaseSensitivity cs) const {
    return m_block.known() ? lineOf(caption, cs) != nullptr : FindCaptionLine(m_text, caption, 0, cs) >= 0;
}

DataElement DENote::element(const QString& caption) const {
    if (!m_block.known()) return GetDataElement(m_text, caption);
    const DELine* line = lineOf(caption, Qt::CaseInsensitive);
    if (!line) return {};
    return {m_text.mid(line->valueStart, line->valueEnd - line->valueStart), line->end};
}

QString DENote::labelledValue(const QString& label) const {
    if (!m_block.known()) return GetLabelledValue(m_text, label);
    const DELine* line = lineOf(label + QLatin1Char(':'), Qt::CaseSensitive);
    return line ? m_text.mid(line->valueStart, line->valueEnd - line->valueStart) : QString();
}

PanelValues DENote::panelValues(const std::vector<QString>& captions) const {
    if (!m_block.known()) return ReadPanelValues(m_text, captions);
    PanelValues read;
    for (const QString& caption : captions) {
        if (caption.trimmed().isEmpty()) continue;
        const DELine* line = lineOf(caption, Qt::CaseInsensitive);
        if (!line) continue;
        ++read.captionsFound;
        read.rows.push_back({caption, m_text.mid(line->valueStart, line->valueEnd - line->valueStart)});
    }
    return read;
}

} // namespace brv
