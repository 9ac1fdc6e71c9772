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

namespace {

// One row's whole line at a line start: the row, where its value runs, and where the line ends
// (behind its CR LF, or the text's end for an open last line).
struct RowLine {
    int row = -1;
    qsizetype valueStart = 0, valueEnd = 0, end = 0;
};

// The row whose caption begins the line at `at` with a blank behind it, among the rows in use not
// yet `taken`: the longest caption, the first row for a tie. -1 when none does.
int rowAt(const QString& text, qsizetype at, const std::vector<DERow>& rows, const std::vector<bool>& taken) {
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

// The whole line of a row at `at`; nothing when the line is none of the rows' or has no line end
// (unless it is the text's last line and lastLineOpen).
std::optional<RowLine> rowLineAt(const QString& text, qsizetype at, const std::vector<DERow>& rows,
                                 const std::vector<bool>& taken, bool lastLineOpen) {
    const int row = rowAt(text, at, rows, taken);
    if (row < 0) return std::nullopt;
    const qsizetype valueStart = at + rows[size_t(row)].caption.size() + 1;
    const qsizetype cr = text.indexOf(kLineEnd, valueStart);
    if (cr >= 0) return RowLine{row, valueStart, cr, cr + kLineEnd.size()};
    if (!lastLineOpen) return std::nullopt;
    return RowLine{row, valueStart, text.size(), text.size()};
}

struct Run {
    DESpan span;
    std::vector<RowLine> lines;
    bool inOrder = true;
};

// The run of whole lines from `at` on, no row twice.
Run runFrom(const QString& text, qsizetype at, const std::vector<DERow>& rows, bool lastLineOpen) {
    Run run;
    run.span = {at, at};
    std::vector<bool> taken(rows.size(), false);
    qsizetype next = at;
    while (next < text.size()) {
        const auto line = rowLineAt(text, next, rows, taken, lastLineOpen);
        if (!line) break;
        if (!run.lines.empty() && line->row < run.lines.back().row) run.inOrder = false;
        taken[size_t(line->row)] = true;
        run.lines.push_back(*line);
        next = line->end;
    }
    run.span.end = next;
    return run;
}

// Better as the block: more lines, then in the design's order; the first stays for a tie.
bool better(const Run& a, const Run& b) {
    if (a.lines.size() != b.lines.size()) return a.lines.size() > b.lines.size();
    return a.inOrder && !b.inOrder;
}

// The best run of the text.
Run bestRun(const QString& text, const std::vector<DERow>& rows, bool lastLineOpen) {
    Run best;
    for (qsizetype at = 0; at >= 0 && at < text.size();) {
        Run run = runFrom(text, at, rows, lastLineOpen);
        if (!run.lines.empty() && (!best.span.known() || better(run, best))) best = std::move(run);
        const qsizetype cr = text.indexOf(kLineEnd, at);
        at = cr < 0 ? -1 : cr + kLineEnd.size();
    }
    return best;
}

// Where the text the desk knows stands whole again: where it stood, else the first place; a text
// that lost its last line end only where nothing follows it. -1 when it stands nowhere.
qsizetype heldAt(const QString& text, const DEBlockHint& hint) {
    const bool open = !hint.held.endsWith(kLineEnd);
    auto fits = [&](qsizetype at) { return at >= 0 && (!open || at + hint.held.size() == text.size()); };
    if (hint.at >= 0 && hint.at <= text.size() && QStringView(text).mid(hint.at).startsWith(hint.held) && fits(hint.at))
        return hint.at;
    const qsizetype at = open ? (text.endsWith(hint.held) ? text.size() - hint.held.size() : -1) : text.indexOf(hint.held);
    return fits(at) ? at : -1;
}

// The block where the desk knows it, else (readAnew) the best run of the text.
Run findBlock(const QString& text, const std::vector<DERow>& rows, const DEBlockHint& hint, bool lastLineOpen) {
    if (!hint.held.isEmpty()) {
        if (const qsizetype at = heldAt(text, hint); at >= 0) {
            // Its rows are read from inside it alone (a clone's note held whole holds more).
            Run run = bestRun(hint.held, rows, true);
            for (RowLine& line : run.lines) {
                line.valueStart += at;
                line.valueEnd += at;
                line.end += at;
            }
            run.span = {at, at + hint.held.size()};
            return run;
        }
    }
    return hint.readAnew ? bestRun(text, rows, lastLineOpen) : Run{};
}

} // namespace

DERead ReadDEFromText(const QString& source, const std::vector<DERow>& rows,
                      const std::optional<QString>& clearRowCaption, const DEBlockHint& hint, bool lastLineOpen) {
    DERead read;
    read.values.resize(rows.size());
    const Run block = findBlock(source, rows, hint, lastLineOpen);
    std::vector<bool> taken(rows.size(), false);
    for (const RowLine& line : block.lines) {
        const size_t i = size_t(line.row);
        taken[i] = true;
        read.values[i] = source.mid(line.valueStart, line.valueEnd - line.valueStart);
        if (clearRowCaption && !read.clearedRow && rows[i].caption == *clearRowCaption) {
            read.values[i].clear();
            read.clearedRow = true;
        }
    }
    read.span = block.span;
    read.blockLength = block.span.length();
    read.tailLength = block.span.known() ? source.size() - block.span.end : source.size();
    // A row's caption on the last line, with no line end behind its value, right behind the block
    // or with none before it: a line the read cannot place, which stays as the user left it.
    if (!lastLineOpen) {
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

QString ReplaceDESpan(const QString& text, DESpan span, const QString& block, qsizetype* blockAt) {
    if (!span.known()) {
        if (blockAt) *blockAt = 0;
        return block + text;
    }
    const qsizetype start = std::clamp<qsizetype>(span.start, 0, text.size());
    const qsizetype end = std::clamp<qsizetype>(span.end, start, text.size());
    // The lines begin a line of their own.
    const QString before = start > 0 && !startsLine(text, start) && !block.isEmpty() ? kLineEnd : QString();
    if (blockAt) *blockAt = start + before.size();
    return text.left(start) + before + block + text.mid(end);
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
