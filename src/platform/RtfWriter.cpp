/*
 * Turns a page model into one RTF byte string, and can save it to a file. The builder first
 * numbers the fonts and cell colours, then writes the flow into a separate body, and last puts the
 * header tables and paper settings in front of it. Paragraphs, tables and the heading are placed
 * relative to the side margins the document starts with, which therefore must be set before any of
 * them is written. Text passes through RtfEscape on its way out, so that it cannot be read as
 * control words.
 */
#include "platform/RtfWriter.h"

#include "platform/PageModel.h"

#include <QBuffer>
#include <QSaveFile>
#include <cmath>

namespace brv {

namespace {

// RTF measures are whole numbers; halves round away from zero, so 2.5 gives 3 and -2.5 gives -3.
int tw(double twips) { return int(std::lround(twips)); }

class RtfBuilder {
public:
    explicit RtfBuilder(const PageModel& doc) : m_doc(doc) {}

    QByteArray build() {
        const PageSettings& start = m_doc.startSettings();
        const std::vector<Page>& pages = m_doc.pages();
        QString heading = start.heading;
        FontSpec headingFont = start.headingFont;
        double headingLeft = start.marginLeft, headingRight = start.marginRight;
        // When the document has pages, the first page's heading, font and side margins replace the
        // start settings.
        if (!pages.empty()) {
            heading = pages.front().heading;
            headingFont = pages.front().headingFont;
            headingLeft = pages.front().marginLeft;
            headingRight = pages.front().marginRight;
        }
        // Fonts and colours are numbered as they first appear.
        fontIndex(start.font);
        fontIndex(headingFont);
        for (const FlowBlock& b : m_doc.flow()) {
            for (const FlowRun& r : b.runs) fontIndex(r.font);
            if (b.table) {
                fontIndex(b.table->font);
                for (const TableCell& c : b.table->cells)
                    if (c.backColor.isValid()) colorIndex(c.backColor);
            }
        }

        // The body is built apart from the output because fontIndex and colorIndex can still add
        // entries while it is written, and both tables have to stand before it.
        QByteArray body;
        // headingGroup, paragraph and table subtract these margins, and pageBreak compares with
        // m_current, so all of this is set before the first block.
        m_sectionLeft = start.marginLeft;
        m_sectionRight = start.marginRight;
        m_pageWidth = sizeOf(start.paperSize, m_doc.startOrientation()).width();
        m_current = {start.paperSize, m_doc.startOrientation(), start.marginTop, start.marginBottom};
        if (!heading.isEmpty()) body += headingGroup(heading, headingFont, headingLeft, headingRight);
        for (const FlowBlock& b : m_doc.flow()) {
            switch (b.kind) {
            case FlowBlock::Paragraph: body += paragraph(b); break;
            case FlowBlock::Table: body += table(*b.table); break;
            case FlowBlock::PageBreak: body += pageBreak(b); break;
            }
        }
        // An empty flow still gets one empty paragraph.
        if (m_doc.flow().empty()) body += "\\pard\\plain\\par\n";

        QByteArray out = "{\\rtf1\\ansi\\ansicpg1252\\deff0\\uc1\n{\\fonttbl";
        for (int i = 0; i < m_fonts.size(); ++i)
            out += "{\\f" + QByteArray::number(i) + "\\fnil " + RtfEscape(m_fonts[i]) + ";}";
        // The lone semicolon is entry 0, the automatic colour; the colours in m_colors therefore
        // start at 1.
        out += "}\n{\\colortbl;";
        for (const QColor& c : m_colors)
            out += "\\red" + QByteArray::number(c.red()) + "\\green" + QByteArray::number(c.green()) + "\\blue" +
                   QByteArray::number(c.blue()) + ";";
        out += "}\n";
        const QSizeF paper = sizeOf(start.paperSize, m_doc.startOrientation());
        out += "\\paperw" + QByteArray::number(tw(paper.width())) + "\\paperh" + QByteArray::number(tw(paper.height())) +
               "\\margl" + QByteArray::number(tw(start.marginLeft)) + "\\margr" + QByteArray::number(tw(start.marginRight)) +
               "\\margt" + QByteArray::number(tw(start.marginTop)) + "\\margb" + QByteArray::number(tw(start.marginBottom));
        if (m_doc.startOrientation() == PageOrientation::Landscape) out += "\\landscape";
        out += "\n\\sectd" + sectionGeometry() + "\n";
        out += body;
        out += "}\n";
        return out;
    }

private:
    // What pageBreak compares to choose between a plain page break and a new section. The side
    // margins are not part of it, since paragraphs carry a change in those as indents.
    struct Geometry {
        int paper = 1;
        PageOrientation orientation = PageOrientation::Portrait;
        double top = 1440, bottom = 1440;
        bool operator==(const Geometry& o) const {
            return paper == o.paper && orientation == o.orientation && top == o.top && bottom == o.bottom;
        }
    };

    // An unknown paper number falls back to 12240 by 15840 twips, which is 8.5 by 11 inches at
    // 1440 twips to the inch. Landscape swaps the two sides.
    static QSizeF sizeOf(int paper, PageOrientation o) {
        QSizeF s = PaperSizeTwips(paper).value_or(QSizeF(12240, 15840));
        return o == PageOrientation::Landscape ? s.transposed() : s;
    }

    // Fonts are told apart by name alone; size and style are written with each run by fontCodes. A
    // name not seen before is added at the end, so numbers already given out stay valid.
    int fontIndex(const FontSpec& f) {
        int i = int(m_fonts.indexOf(f.name));
        if (i < 0) {
            m_fonts << f.name;
            i = int(m_fonts.size()) - 1;
        }
        return i;
    }

    // Returns a number counted from 1, because entry 0 of the colour table is the automatic
    // colour: the first colour added gives 1. Opacity is ignored in the comparison.
    int colorIndex(const QColor& c) {
        const QRgb rgb = c.rgb();
        for (int i = 0; i < int(m_colors.size()); ++i)
            if (m_colors[size_t(i)].rgb() == rgb) return i + 1;
        m_colors.push_back(c);
        return int(m_colors.size());
    }

    QByteArray fontCodes(const FontSpec& f) {
        // \fs counts half points, so a size of 10.5 is written as \fs21. Styles that are off are
        // written out too, and the closing space ends the last control word without showing as
        // text.
        QByteArray out = "\\f" + QByteArray::number(fontIndex(f)) + "\\fs" + QByteArray::number(int(std::lround(f.size * 2)));
        out += f.bold ? "\\b" : "\\b0";
        out += f.italic ? "\\i" : "\\i0";
        out += f.underline ? "\\ul" : "\\ul0";
        return out + " ";
    }

    static QByteArray alignCode(HAlign a) {
        switch (a) {
        case HAlign::Center: return "\\qc";
        case HAlign::Right: return "\\qr";
        case HAlign::Justify: return "\\qj";
        default: return "\\ql";
        }
    }

    QByteArray sectionGeometry() {
        const Geometry& s = m_current;
        const QSizeF size = sizeOf(s.paper, s.orientation);
        QByteArray out = "\\pgwsxn" + QByteArray::number(tw(size.width())) + "\\pghsxn" + QByteArray::number(tw(size.height())) +
                         "\\marglsxn" + QByteArray::number(tw(m_sectionLeft)) + "\\margrsxn" +
                         QByteArray::number(tw(m_sectionRight)) + "\\margtsxn" + QByteArray::number(tw(s.top)) +
                         "\\margbsxn" + QByteArray::number(tw(s.bottom));
        if (s.orientation == PageOrientation::Landscape) out += "\\lndscpsxn";
        return out;
    }

    // A part's texts between its page numbers, each page number a field of the word processor's.
    QByteArray headingText(const QStringList& pieces, const FontSpec& font) {
        QByteArray out = "{" + fontCodes(font);
        for (int j = 0; j < pieces.size(); ++j) {
            // A page number goes between two pieces, so three pieces give two fields. The 1 is
            // only the result shown until the word processor updates the field.
            if (j > 0) out += "{\\field{\\*\\fldinst PAGE}{\\fldrslt 1}}";
            QString piece = pieces[j];
            // Without this, splitting at the line feed would leave a carriage return on each line,
            // which RtfEscape would turn into a second line break.
            piece.replace(QLatin1String("\r\n"), QLatin1String("\n"));
            // The part's closing line end makes no empty line of its own.
            if (j == pieces.size() - 1 && piece.endsWith(QLatin1Char('\n'))) piece.chop(1);
            const QStringList lines = piece.split(QLatin1Char('\n'));
            for (int i = 0; i < lines.size(); ++i) {
                if (i > 0) out += "\\line ";
                out += RtfEscape(lines[i]);
            }
        }
        return out + "}";
    }

    // The page heading: its three parts side by side in a borderless row of the header.
    QByteArray headingGroup(const QString& heading, const FontSpec& font, double left, double right) {
        const double offset = left - m_sectionLeft;
        // At least 720 twips stay for the three cells even when the margins use up the page. With
        // a width of 12240, margins of 1440 and an offset of 0, inner is 9360 and the cells end at
        // 3120, 6240 and 9360.
        const double inner = std::max(720.0, m_pageWidth - left - right);
        QByteArray out = "{\\header \\trowd\\trgaph0\\trleft" + QByteArray::number(tw(offset));
        for (int i = 1; i <= 3; ++i) out += "\\cellx" + QByteArray::number(tw(offset + inner * i / 3));
        out += "\n";
        static const char* aligns[] = {"\\ql", "\\qc", "\\qr"};
        for (int i = 0; i < 3; ++i)
            out += QByteArray("\\pard\\plain\\intbl") + aligns[i] + " " + headingText(HeadingPieces(heading, i), font) +
                   "\\cell\n";
        out += "\\row\\pard\\plain\\par}\n";
        return out;
    }

    QByteArray paragraph(const FlowBlock& b) {
        // Indents are the distance from the section's margins: a block margin of 1800 in a section
        // of 1440 gives \li360, and a smaller block margin gives a negative indent.
        QByteArray out = "\\pard\\plain" + alignCode(b.align) + "\\li" + QByteArray::number(tw(b.marginLeft - m_sectionLeft)) +
                         "\\ri" + QByteArray::number(tw(b.marginRight - m_sectionRight)) + "\\sb" +
                         QByteArray::number(tw(b.spaceBefore)) + "\\sa" + QByteArray::number(tw(b.spaceAfter)) + " ";
        // Each run is a group of its own, so its font and style end with it.
        for (const FlowRun& r : b.runs) out += "{" + fontCodes(r.font) + RtfEscape(r.text) + "}";
        return out + "\\par\n";
    }

    // The PNG bytes are written as hex digits. \picw and \pich give the size in pixels, the goal
    // values the size to show it at, in twips.
    static QByteArray picture(const QImage& image) {
        QByteArray png;
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        image.save(&buffer, "PNG");
        return "{\\pict\\pngblip\\picw" + QByteArray::number(image.width()) + "\\pich" + QByteArray::number(image.height()) +
               "\\picwgoal" + QByteArray::number(tw(image.width() * kTwipsPerPixel)) + "\\pichgoal" +
               QByteArray::number(tw(image.height() * kTwipsPerPixel)) + "\n" + png.toHex() + "}";
    }

    // The merge marks of a row's cells: the first cell of a span and the cells it covers,
    // across and down.
    static std::vector<QByteArray> mergeCodes(const TableData& t, int row) {
        // Looks at each cell from the top row down to this one and keeps the spans that still
        // reach it. A cell at row 1, column 0 spanning two rows and two columns gives row 1
        // \clvmgf\clmgf and \clvmgf\clmrg, and row 2 \clvmrg\clmgf and \clvmrg\clmrg; at row 3 it
        // is skipped, as 1 + 2 <= 3. A span has to end within t.cols, because cc indexes codes
        // directly.
        std::vector<QByteArray> codes(size_t(t.cols));
        for (int r = 0; r <= row; ++r)
            for (int c = 0; c < t.cols; ++c) {
                const TableCell& owner = t.cell(r, c);
                if (owner.covered || (owner.rowSpan == 1 && owner.colSpan == 1) || r + owner.rowSpan <= row) continue;
                for (int cc = c; cc < c + owner.colSpan; ++cc) {
                    QByteArray& code = codes[size_t(cc)];
                    if (owner.rowSpan > 1) code += r == row ? "\\clvmgf" : "\\clvmrg";
                    if (owner.colSpan > 1) code += cc == c ? "\\clmgf" : "\\clmrg";
                }
            }
        return codes;
    }

    QByteArray table(const TableData& t) {
        QByteArray out;
        const double left = t.left - m_sectionLeft;
        for (int r = 0; r < t.rows; ++r) {
            out += "\\trowd\\trgaph60\\trleft" + QByteArray::number(tw(left));
            // A negative height is an exact one.
            if (t.rowHeight > 0) out += "\\trrh" + QByteArray::number(tw(t.exactRowHeight ? -t.rowHeight : t.rowHeight));
            // \cellx takes a cell's right edge, not its width: from 0, widths of 2000 and 3000
            // give 2000 and 5000. Rounding the running sum keeps rounding errors from adding up
            // across the row.
            double x = left;
            const std::vector<QByteArray> merges = mergeCodes(t, r);
            for (int c = 0; c < t.cols; ++c) {
                const TableCell& cell = t.cell(r, c);
                // \cellx closes a cell's definition, so merge marks, fill and borders must all
                // come before it.
                out += merges[size_t(c)];
                if (cell.backColor.isValid()) out += "\\clcbpat" + QByteArray::number(colorIndex(cell.backColor));
                if (t.border == TableBorder::Ruled)
                    out += "\\clbrdrt\\brdrs\\brdrw10\\clbrdrl\\brdrs\\brdrw10\\clbrdrb\\brdrs\\brdrw10\\clbrdrr\\brdrs\\brdrw10";
                x += t.colWidths[size_t(c)];
                out += "\\cellx" + QByteArray::number(tw(x));
            }
            out += "\n";
            // The contents follow once all cells are defined, with exactly one \cell for each
            // \cellx above; a covered cell must write its own too, or later texts would move a
            // column to the left.
            for (int c = 0; c < t.cols; ++c) {
                const TableCell& cell = t.cell(r, c);
                // A merged cell's text is its first cell's; the cells it covers stay empty.
                if (cell.covered) {
                    out += "\\pard\\plain\\intbl\\cell\n";
                    continue;
                }
                // A copy of the table's font, in which only the attributes the cell sets itself
                // are replaced.
                FontSpec font = t.font;
                if (cell.bold) font.bold = *cell.bold;
                if (cell.fontSize) font.size = *cell.fontSize;
                if (cell.italic) font.italic = *cell.italic;
                if (cell.underline) font.underline = *cell.underline;
                out += "\\pard\\plain\\intbl" + alignCode(cell.align ? CellAlignOf(*cell.align) : HAlign::Left) + " ";
                if (!cell.picture.isNull()) out += picture(cell.picture);
                out += "{" + fontCodes(font) + RtfEscape(cell.text) + "}\\cell\n";
            }
            out += "\\row\n";
        }
        // Resets the paragraph settings, so that what follows is no longer part of the table.
        return out + "\\pard\\plain\n";
    }

    QByteArray pageBreak(const FlowBlock& b) {
        // The same paper, orientation, top and bottom margin need only \page. A turn from portrait
        // to landscape starts a new section, and m_current is replaced first because
        // sectionGeometry reads it.
        const Geometry next{b.paperSize, b.orientation, b.marginTop, b.marginBottom};
        if (next == m_current) return "\\page\n";
        m_current = next;
        m_pageWidth = sizeOf(next.paper, next.orientation).width();
        return "\\sect\\sectd" + sectionGeometry() + "\n";
    }

    // Held by reference: the model must outlive the builder.
    const PageModel& m_doc;
    QStringList m_fonts;
    std::vector<QColor> m_colors;
    double m_sectionLeft = 1440, m_sectionRight = 1440, m_pageWidth = 12240;
    Geometry m_current;
};

} // namespace

QByteArray RtfEscape(const QString& text) {
    QByteArray out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t ch = text.at(i).unicode();
        if (ch == u'\\' || ch == u'{' || ch == u'}') {
            out += '\\';
            out += char(ch);
        } else if (ch == u'\t') {
            out += "\\tab ";
        } else if (ch == u'\r') {
            // Skips the line feed of a CR LF pair, so the pair makes one line break instead of
            // two.
            if (i + 1 < text.size() && text.at(i + 1) == QLatin1Char('\n')) ++i;
            out += "\\line ";
        } else if (ch == u'\n') {
            out += "\\line ";
        } else if (ch < 0x20 || ch == 0x7f) {
            // Other control characters have no place in a document.
        } else if (ch < 0x80) {
            out += char(ch);
        } else {
            out += "\\u" + QByteArray::number(int(qint16(ch))) + "?";
        }
    }
    return out;
}

QByteArray RtfDocument(const PageModel& document) { return RtfBuilder(document).build(); }

bool WriteRtf(const PageModel& document, const QString& path, QString* error) {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        if (error) *error = file.errorString();
        return false;
    }
    // The result needs no check here: QSaveFile remembers a failed write and commit then returns
    // false, leaving a file already at the path as it was. The error pointer may be null.
    file.write(RtfDocument(document));
    if (!file.commit()) {
        if (error) *error = file.errorString();
        return false;
    }
    return true;
}

} // namespace brv
