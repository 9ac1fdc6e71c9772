// The page-layout control of the print windows, without widgets: a document laid out as it
// is built, operation by operation, into pages of positioned items (texts, pictures, cell
// fills and rules), in twips (1440 to the inch, 15 to a screen pixel). Alongside the pages it
// keeps the document's flow (paragraphs, tables, page breaks), from which the RTF writer
// works, since a word processor lays its pages out itself.
//
// The settings work as the desk's reports expect of their print control: a named style
// records every setting but the orientation (paper, fonts, margins, spacing, alignment,
// table border, page heading) and applying it restores them; paper, orientation, top and
// bottom margins set inside the page event act on the page being started, set anywhere else
// from the next page on; left and right margins act on what is printed next. A table keeps
// its own settings while the page event prints on the pages it runs onto, and takes the font
// in force when it is ended. A table wider than the page is scaled down, never cut.
//
// A step that cannot be done (a length that does not read, a missing picture, a cell off the
// table, an unknown style or paper) is a soft failure: skipped, recorded and reported to the
// soft-failure handler, never thrown, so a report still prints. An unended document previews
// and converts: pages() holds every page laid out so far.
//
// Back ends: WritePdf and RenderPage here; the preview and the default printer are windowed
// (platform/PagePreview.h); WriteRtf in RtfWriter.h; tests read the pages as recorded.
#pragma once
#include <QColor>
#include <QFont>
#include <QHash>
#include <QImage>
#include <QRectF>
#include <QString>
#include <QStringList>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <vector>

class QPainter;
class QFontMetricsF;

namespace brv {

constexpr double kTwipsPerInch = 1440.0;
constexpr double kTwipsPerPoint = 20.0;
constexpr double kTwipsPerPixel = 15.0;
// The room a table cell keeps inside its edges, left and right, in twips.
constexpr double kCellPadX = 60;

// A length as the reports write it: "1.0in", ".5in", "8pt", "2cm", "10mm", "30px", or a bare
// number of twips. Nothing when it does not read.
std::optional<double> ParseLength(const QString& text);

// The page heading's text holds three parts separated by "|", and "%d" for the page number.
// A text that must print as it stands (a hotel's name, a signer) goes in as HeadingLiteral,
// which marks its own "|" and "%" as literal ("%|", "%%").
QString HeadingLiteral(const QString& text);
// A part's texts (0 left, 1 middle, 2 right) between its page numbers, literal marks
// resolved: "Page: %d" gives "Page: " and ""; no texts when the heading has no such part.
QStringList HeadingPieces(const QString& heading, int part);

// The size in twips (portrait) of a Windows paper-size code; nothing for a code it does not know.
std::optional<QSizeF> PaperSizeTwips(int code);

enum class PageOrientation { Portrait, Landscape };

// The paper-size code of a user-defined size (setUserPaperSize).
constexpr int kUserPaper = 256;
enum class ExportFormat { None = 0, Rtf = 4 };
enum class TableBorder { None, Ruled };
enum class HAlign { Left, Center, Right, Justify };

// The horizontal alignment of a text alignment code of the control (code % 4: left, centre,
// right, justified, whatever the vertical part).
HAlign TextAlignOf(int code);
// The horizontal alignment of a table cell alignment code (0-2 left, 3-5 centre, 6-8 right,
// anything else left).
HAlign CellAlignOf(int code);

struct FontSpec {
    QString name = QStringLiteral("Arial");
    double size = 10;      // points
    bool bold = false;
    bool italic = false;   // the second emphasis
    bool underline = false;
    bool operator==(const FontSpec& o) const {
        return name == o.name && size == o.size && bold == o.bold && italic == o.italic && underline == o.underline;
    }
    bool operator!=(const FontSpec& o) const { return !(*this == o); }
    // The font sized in twips (pixel size = points x 20), for layout and for painters whose
    // coordinates are twips.
    QFont toFont() const;
};

// What a named style records: every setting but the orientation.
struct PageSettings {
    int paperSize = 1;
    QSizeF userPaper;      // twips (portrait) of the user-defined paper, code kUserPaper
    FontSpec font;
    double marginLeft = 1440, marginRight = 1440, marginTop = 1440, marginBottom = 1440;
    double spaceBefore = 0, spaceAfter = 0;
    int textAlign = 0;
    TableBorder tableBorder = TableBorder::Ruled;
    QString heading;       // three parts joined by "|", lines by "\n", "%d" the page number (HeadingLiteral)
    FontSpec headingFont;
};

struct PageItem {
    enum Kind { Text, Picture, Fill, Rule };
    Kind kind = Text;
    QRectF rect;           // twips on the page; a text's line box, a rule's line (zero width or height)
    double baseline = 0;   // texts
    QString text;
    FontSpec font;
    QColor color = Qt::black;
    QImage picture;
    bool heading = false;  // a text of the page heading
};

struct Page {
    int number = 0;
    int paperSize = 1;
    PageOrientation orientation = PageOrientation::Portrait;
    QSizeF size;           // twips, as oriented
    double marginTop = 1440, marginBottom = 1440;
    std::vector<PageItem> items;
    // The page heading as it stood when the page was finished (now, for the open page).
    QString heading;
    FontSpec headingFont;
    double marginLeft = 1440, marginRight = 1440; // of the heading
    // The heading's three parts with the page number filled in, line by line.
    QStringList headingLines(int part) const;
};

// One run of text in the flow, in its font.
struct FlowRun {
    QString text;
    FontSpec font;
};

struct TableCell {
    QString text;
    std::optional<bool> bold;
    std::optional<double> fontSize;
    QColor backColor;      // invalid: none
    QImage picture;
    int pictureAlign = 0;
    std::optional<int> align; // cell alignment code
    std::optional<bool> italic, underline;
    // A cell spanning rows or columns lays its text out over all of them; the cells it
    // covers print nothing.
    int rowSpan = 1, colSpan = 1;
    bool covered = false;
};

// A table as it was ended: its own settings, frozen.
struct TableData {
    int rows = 0, cols = 0;
    std::vector<double> colWidths;   // twips, resolved (scaled to the page when too wide)
    std::vector<TableCell> cells;    // row-major
    double rowHeight = 0;            // twips, 0: as the text needs
    bool exactRowHeight = false;     // every row keeps rowHeight; else it is the least
    TableBorder border = TableBorder::Ruled;
    FontSpec font;
    double left = 0;                 // twips from the page's left edge
    const TableCell& cell(int r, int c) const { return cells[size_t(r) * size_t(cols) + size_t(c)]; }
};

struct FlowBlock {
    enum Kind { Paragraph, PageBreak, Table };
    Kind kind = Paragraph;
    std::vector<FlowRun> runs;
    HAlign align = HAlign::Left;
    double marginLeft = 0, marginRight = 0, spaceBefore = 0, spaceAfter = 0;
    std::shared_ptr<const TableData> table;
    // A page break: the geometry of the page it starts.
    int paperSize = 1;
    PageOrientation orientation = PageOrientation::Portrait;
    double marginTop = 1440, marginBottom = 1440;
};

// A soft failure: which operation and why (no document text in it).
struct SoftFailure {
    QString operation;
    QString reason;
};

// Cells a table setting covers; rows and columns from 1, 0 meaning every row or column.
struct CellSpan {
    int firstRow = 0, lastRow = 0, firstCol = 0, lastCol = 0;
    static CellSpan cell(int r, int c) { return {r, r, c, c}; }
    static CellSpan row(int r) { return {r, r, 0, 0}; }
    static CellSpan column(int c) { return {0, 0, c, c}; }
    static CellSpan rows(int r1, int r2, int c1, int c2) { return {r1, r2, c1, c2}; }
    static CellSpan all() { return {}; }
};

// What a document's layout starts from: the settings in force, the orientation and the named
// styles. The same document laid out on another model from the same setup comes out the same.
struct PageSetup {
    PageSettings settings;
    PageOrientation orientation = PageOrientation::Portrait;
    std::map<QString, PageSettings> styles;
};

class PageModel {
public:
    PageModel();
    ~PageModel();
    PageModel(const PageModel&) = delete;
    PageModel& operator=(const PageModel&) = delete;

    // ---- Settings ----
    void setPaperSize(int code);
    // A user-defined paper (code kUserPaper) of a width and height in twips.
    void setUserPaperSize(double widthTwips, double heightTwips);
    int paperSize() const { return m_settings.paperSize; }
    void setOrientation(PageOrientation orientation);
    PageOrientation orientation() const { return m_orientation; }
    void setMarginLeft(const QString& length);
    void setMarginRight(const QString& length);
    void setMarginTop(const QString& length);
    void setMarginBottom(const QString& length);
    void setFontName(const QString& name);
    void setFontSize(double points);
    void setFontBold(bool on);
    void setFontItalic(bool on);
    void setFontUnderline(bool on);
    const FontSpec& font() const { return m_settings.font; }
    void setSpaceBefore(const QString& length);
    void setSpaceAfter(const QString& length);
    void setTextAlign(int code);
    void setTableBorder(TableBorder border);
    void setHeading(const QString& threePartText);
    void setHeadingFont(const FontSpec& font);
    const PageSettings& settings() const { return m_settings; }

    // Named styles: record every current setting but the orientation; apply them again.
    void recordStyle(const QString& name);
    void applyStyle(const QString& name);
    bool hasStyle(const QString& name) const { return m_styles.count(name) > 0; }
    PageSetup setup() const { return {m_settings, m_orientation, m_styles}; }
    // Takes another model's setup, for a document laid out again elsewhere (between documents).
    void restoreSetup(const PageSetup& setup);

    // ---- Output mode ----
    void setPreview(bool on) { m_preview = on; }
    bool preview() const { return m_preview; }
    void setExportFormat(ExportFormat format) { m_exportFormat = format; }
    ExportFormat exportFormat() const { return m_exportFormat; }
    void setExportFile(const QString& path) { m_exportFile = path; }
    QString exportFile() const { return m_exportFile; }
    // The document goes to the default printer, without a dialog, once it ends (at once
    // when it has ended already); once only, however often this is asked.
    void printDoc();
    // The preview is to be shown (the window shows it).
    void showPreview() { m_shown = true; }
    bool shown() const { return m_shown; }

    // ---- The document ----
    // Starts a new document (the previous one goes) and page 1, with the page event.
    void startDoc();
    void newPage();
    // Finishes the last page; writes the export file when exporting (a failed write throws
    // after the document is complete) and prints when printing was asked for.
    void endDoc();
    bool docOpen() const { return m_docOpen; }
    bool docEnded() const { return m_docEnded; }

    // ---- Content ----
    void paragraph(const QString& text);
    // Text at the current position without ending the paragraph.
    void appendText(const QString& text);
    // The current print position on the page, twips from the top edge.
    double currentY();
    void setCurrentY(double twips);
    // The bottom of the content area of the page being laid out.
    double pageBottom() const;
    // The size of the paper in force, as oriented, in twips.
    QSizeF pageSize() const;
    // A picture at a place on the current page; width and height are percentages of its own
    // size ("88%") or lengths. The text position does not move.
    void drawPicture(const QImage& picture, double leftTwips, double topTwips, const QString& width = QStringLiteral("100%"),
                     const QString& height = QStringLiteral("100%"));
    // A straight line between two points of the current page, in twips. The text position
    // does not move.
    void drawLine(double x1, double y1, double x2, double y2);

    // ---- Tables ----
    void startTable();
    void setTableRows(int rows);
    void setTableCols(int cols);
    void setColWidth(int col, const QString& length);
    void setCellText(int row, int col, const QString& text);
    void setCellBold(const CellSpan& span, bool bold);
    void setCellBackColor(const CellSpan& span, const QColor& color);
    void setCellFontSize(const CellSpan& span, double points);
    void setCellAlign(const CellSpan& span, int code);
    void setCellItalic(const CellSpan& span, bool on);
    void setCellUnderline(const CellSpan& span, bool on);
    void setCellPicture(int row, int col, const QImage& picture);
    void setCellPictureAlign(int row, int col, int code);
    // Merges the cell with those to its right (colSpan columns) and below (rowSpan rows). A
    // cell spanning rows lays its text out from its first row; the last of its rows grows
    // when the text needs more than the rows give.
    void setCellSpan(int row, int col, int rowSpan, int colSpan);
    // The least height of every row; exact: every row keeps that height, and a text taller
    // than it prints only the lines that start inside the row.
    void setRowHeight(const QString& length, bool exact = false);
    // Lays the table out at the current position, onto new pages as far as needed.
    void endTable();
    bool tableOpen() const { return m_table != nullptr; }

    // ---- Events and hooks ----
    // Runs at the start of every page, the first included; what it prints lands on that page.
    void setPageEvent(std::function<void(PageModel&)> handler) { m_pageEvent = std::move(handler); }
    bool inPageEvent() const { return m_inPageEvent; }
    void setSoftFailureHandler(std::function<void(const SoftFailure&)> handler) { m_softHandler = std::move(handler); }
    // Prints a finished document; false (and the reason) when it could not.
    using Printer = std::function<bool(const std::vector<Page>& pages, QString* error)>;
    void setPrinter(Printer printer) { m_printer = std::move(printer); }
    // Where finished pages go instead of being kept (a long document written straight to a
    // file): each page is handed over once it is finished, at a page break or the end of the
    // document, and then keeps only its number, geometry and heading, so that pages() holds
    // those. Nothing set (the default, which the preview and the printer need): every page is
    // kept whole.
    using PageSink = std::function<void(const Page& page)>;
    void setPageSink(PageSink sink) { m_pageSink = std::move(sink); }
    // The reason the last print failed ("" when it did not).
    QString printError() const { return m_printError; }
    int printCount() const { return m_printCount; }

    // ---- What was laid out ----
    const std::vector<Page>& pages() const;
    int pageCount() const { return int(m_pages.size()); }
    const std::vector<FlowBlock>& flow() const { return m_flow; }
    const std::vector<SoftFailure>& softFailures() const { return m_soft; }
    // The settings the document started with (paper, margins), for the writers.
    const PageSettings& startSettings() const { return m_startSettings; }
    PageOrientation startOrientation() const { return m_startOrientation; }
    // The document as lines of text, one per item (tests and diagnostics).
    QStringList describe() const;

    // The width a text takes in a font, in twips.
    static double textWidth(const QString& text, const FontSpec& font);

private:
    struct OpenTable;
    struct Line;
    void soft(const QString& operation, const QString& reason);
    std::optional<double> length(const QString& operation, const QString& text);
    void marginChanged();
    void ensureDoc();
    void beginPage(bool fromLayout);
    void closePage();
    void fillHeading(Page& page) const;
    double bodyTop(const Page& page) const;
    void flushPending(bool endParagraph);
    void layoutRuns(const std::vector<FlowRun>& runs, HAlign align, double left, double right);
    void placeLine(const Line& line, HAlign align, double left, double width);
    void layoutTable(const std::shared_ptr<const TableData>& table);
    bool cellsOf(const QString& operation, const CellSpan& span, int* r1, int* r2, int* c1, int* c2);
    TableCell* tableCell(const QString& operation, int row, int col);
    void applyGeometryToCurrentPage();
    void pageBreak(bool explicitBreak);
    void printNow();

    PageSettings m_settings;
    PageOrientation m_orientation = PageOrientation::Portrait;
    std::map<QString, PageSettings> m_styles;
    bool m_preview = true;
    bool m_shown = false;
    ExportFormat m_exportFormat = ExportFormat::None;
    QString m_exportFile;
    bool m_printAsked = false;
    bool m_printedThisDoc = false;
    int m_printCount = 0;
    QString m_printError;
    Printer m_printer;

    bool m_docOpen = false, m_docEnded = false;
    mutable std::vector<Page> m_pages;
    std::vector<FlowBlock> m_flow;
    std::vector<SoftFailure> m_soft;
    PageSettings m_startSettings;
    PageOrientation m_startOrientation = PageOrientation::Portrait;
    double m_y = 0;
    bool m_pageHasContent = false;
    std::vector<FlowRun> m_pending;
    std::unique_ptr<OpenTable> m_table;
    std::function<void(PageModel&)> m_pageEvent;
    std::function<void(const SoftFailure&)> m_softHandler;
    PageSink m_pageSink;
    bool m_inPageEvent = false;
    bool m_flowSuspended = false; // page-event output at a break the layout made is not flow
};

// The printer every new page model prints through (the desk installs the default printer;
// tests a recording one); nothing installed: printing fails with a reason.
void SetDocumentPrinter(PageModel::Printer printer);
PageModel::Printer DocumentPrinter();

// Draws a page into a painter whose target rectangle takes the whole page.
void RenderPage(QPainter& painter, const Page& page, const QRectF& target);
// A page as a picture at a resolution (dots per inch), white paper.
QImage RenderPageImage(const Page& page, double dpi);
// Writes the pages as a PDF file, whole or not at all; false and the reason when it failed.
bool WritePdf(const std::vector<Page>& pages, const QString& path, QString* error);

// A PDF file written page by page as a page model finishes them (PageModel::setPageSink), so
// that a long list never holds all its pages; whole or not at all, as WritePdf. A file of no
// page gets one blank page, as WritePdf gives it. The pages are drawn into the file on a thread
// of its own while the next ones are laid out; add() waits when a few pages are queued.
class PdfStream {
public:
    explicit PdfStream(const QString& path);
    ~PdfStream();
    PdfStream(const PdfStream&) = delete;
    PdfStream& operator=(const PdfStream&) = delete;
    void add(const Page& page);
    // Ends the file and puts it in place; false and the reason when it could not be written.
    // Without it the file is not written.
    bool finish(QString* error);

private:
    struct Writer;
    bool open();
    void stop();
    QString m_path;
    QString m_error;
    std::unique_ptr<Writer> m_writer;
    bool m_failed = false;
};

} // namespace brv
