#include "printing/LostFoundSheets.h"

#include "platform/PageModel.h"
#include "printing/LetterheadPage.h"

#include <QImage>
#include <algorithm>
#include <cmath>

namespace brv {

namespace {

// Centred in its cell, as a title.
constexpr int kCellCentred = 4;
// Centred text.
constexpr int kTextCentred = 1;

// The sheet's measures round to the nearest twip, halves to the even one.
double rounded(double twips) { return std::nearbyint(twips); }

QString twips(double value) { return QString::number(value, 'f', 0); }

// A style applied on a letterhead page, with the letterhead margins again (the style would
// take them back to those it was recorded with).
void letterStyle(PageModel& vp, const QString& style) {
    vp.applyStyle(style);
    SetLetterheadMargins(vp, LetterheadMargins::Letter);
}

// A label and value table of the acknowledgement: the values bold, no border.
void acknowledgementTable(PageModel& vp, const std::vector<std::pair<QString, QString>>& rows) {
    letterStyle(vp, QStringLiteral("Table"));
    vp.startTable();
    vp.setTableCols(2);
    vp.setTableRows(int(rows.size()));
    vp.setColWidth(1, QStringLiteral("1.7in"));
    vp.setColWidth(2, QStringLiteral("4.9in"));
    vp.setCellAlign(CellSpan::all(), 0);
    vp.setCellBold(CellSpan::column(2), true);
    vp.setTableBorder(TableBorder::None);
    for (int r = 0; r < int(rows.size()); ++r) {
        vp.setCellText(r + 1, 1, rows[size_t(r)].first);
        vp.setCellText(r + 1, 2, rows[size_t(r)].second);
    }
    vp.endTable();
}

// A table of the found item's sheet: three columns in the sheet's proportions, no border, and
// rows of the sheet's height at least, which grow with what they hold.
void startItemTable(PageModel& vp, int rows, double width, double rowHeight) {
    vp.startTable();
    vp.setTableCols(3);
    vp.setTableRows(rows);
    vp.setColWidth(1, twips(rounded(0.2 * width)));
    vp.setColWidth(2, twips(rounded(0.3 * width)));
    vp.setColWidth(3, twips(rounded(0.5 * width)));
    vp.setRowHeight(twips(rowHeight));
    vp.setTableBorder(TableBorder::None);
}

// A label and a run of underscores to write on, as many as asked while the line fits its
// column: a line that wrapped would print its end over the row below.
QString writingLine(const QString& label, int underscores, const FontSpec& font, double columnWidth) {
    const double room = columnWidth - 2 * kCellPadX;
    QString line = label + QString(underscores, QLatin1Char('_'));
    while (underscores > 1 && PageModel::textWidth(line, font) > room)
        line = label + QString(--underscores, QLatin1Char('_'));
    return line;
}

} // namespace

void LayOutFoundItem(PageModel& vp, const FoundItemPrint& item) {
    vp.applyStyle(QStringLiteral("Normal"));
    const QString margin = QStringLiteral("1080");
    vp.setMarginLeft(margin);
    vp.setMarginRight(margin);
    vp.setMarginTop(margin);
    vp.setMarginBottom(margin);
    vp.startDoc();

    const QSizeF page = vp.pageSize();
    const PageSettings& set = vp.settings();
    const double width = rounded(page.width() - set.marginLeft - set.marginRight);
    const double height = page.height() - set.marginTop - set.marginBottom;
    // The two tables share the page's height but for 500 twips: eight rows above, 22 below.
    // Rows grow where a value needs more (a long description), never printing over the next.
    const double upperRow = rounded((height - 500) / 2 / 8);
    const double lowerRow = rounded((height - 500) / 2 / 22);
    const double half = rounded(page.width() / 2);

    // The heading, the tag, date and category, and the description across two columns.
    const double upperEnd = vp.currentY() + 8 * upperRow;
    startItemTable(vp, 3, width, upperRow);
    vp.setCellSpan(1, 1, 1, 3);
    vp.setCellAlign(CellSpan::cell(1, 1), kCellCentred);
    vp.setCellFontSize(CellSpan::cell(1, 1), 16);
    vp.setCellBold(CellSpan::cell(1, 1), true);
    vp.setCellText(1, 1, QStringLiteral("Found Item Details"));
    vp.setCellText(2, 1, item.tagShown ? QStringLiteral("TAG#  ") + item.tagNumber : QStringLiteral("ID#  ") + item.itemId);
    vp.setCellText(2, 2, QStringLiteral("Date Found:  ") + item.foundDate);
    vp.setCellText(2, 3, QStringLiteral("Item Category:  ") + item.category);
    vp.setCellText(3, 1, QStringLiteral("Item Description:"));
    vp.setCellText(3, 2, item.description);
    vp.setCellSpan(3, 2, 1, 2);
    vp.endTable();

    // The five rows below it, with the photograph's place in column 3 beside them. A
    // description longer than its row takes room from these rows, down to half their height,
    // so that the item still ends above the middle of the page; the place starts where the
    // description ended, on the next page when this one has no room for it.
    const double besideRow = std::clamp(rounded((upperEnd - vp.currentY()) / 5), rounded(upperRow / 2), upperRow);
    if (vp.currentY() + 5 * besideRow > vp.pageBottom()) vp.newPage();
    const double photoTop = vp.currentY();
    startItemTable(vp, 5, width, besideRow);
    const std::pair<QString, QString> rows[] = {
        {QStringLiteral("Where Found:"), item.whereFound}, {QStringLiteral("Room Number:"), item.roomNumber},
        {QStringLiteral("Storage Location:"), item.storage}, {QStringLiteral("Finder:"), item.finder},
        {QStringLiteral("Estimated Value:"), item.value},
    };
    for (int r = 0; r < 5; ++r) {
        vp.setCellText(r + 1, 1, rows[r].first);
        vp.setCellText(r + 1, 2, rows[r].second);
    }
    vp.setCellSpan(1, 3, 5, 1);
    vp.setCellText(1, 3, QStringLiteral(" "));
    QImage photo;
    if (!item.photoPath.isEmpty() && photo.load(item.photoPath)) {
        // Stretched to the place, whatever its shape.
        vp.drawPicture(photo, half, photoTop, twips(half - set.marginRight), twips(5 * besideRow));
    }
    vp.endTable();

    // Below a rule across the middle of the page, the lines the desk fills in at the return;
    // below the item where it reaches further down, on a page of their own where they would
    // not fit under it.
    double top = std::max(page.height() / 2, vp.currentY());
    if (top + 22 * lowerRow > vp.pageBottom()) {
        vp.newPage();
        top = vp.currentY();
    }
    vp.setCurrentY(top);
    vp.drawLine(set.marginLeft, top, page.width() - set.marginRight, top);
    vp.startTable();
    vp.setTableCols(1);
    vp.setTableRows(22);
    vp.setColWidth(1, twips(width));
    vp.setRowHeight(twips(lowerRow), true);
    vp.setTableBorder(TableBorder::None);
    // Rows of a fixed height, so that the lines fill the rest of the page; no line wraps.
    const FontSpec font = vp.font();
    vp.setCellText(4, 1, QStringLiteral("Return Information:"));
    vp.setCellText(6, 1, writingLine(QStringLiteral("Date Returned: "), 30, font, width));
    vp.setCellText(8, 1, writingLine(QStringLiteral("Returned To: "), 32, font, width));
    vp.setCellText(10, 1, QStringLiteral("Notes:"));
    for (int r : {12, 14, 16, 18}) vp.setCellText(r, 1, writingLine(QString(), 87, font, width));
    vp.setCellText(22, 1, writingLine(QStringLiteral("Signature: "), 34, font, width));
    vp.endTable();
}

void LayOutMatchedItemSheet(PageModel& vp, const MatchedItemPrint& item) {
    letterStyle(vp, QStringLiteral("Normal"));
    vp.startDoc();
    vp.paragraph(QString());
    vp.setTextAlign(kTextCentred);
    vp.setFontBold(true);
    vp.paragraph(QStringLiteral("Acknowledgement of Returned Lost Item"));
    vp.setFontBold(false);
    vp.paragraph(QString());
    vp.paragraph(QString());

    acknowledgementTable(vp, {{QStringLiteral("Item Description"), item.description},
                              {QStringLiteral("Item Category"), item.category},
                              {QStringLiteral("Where Lost"), item.whereLost},
                              {QStringLiteral("Date Lost"), item.dateLost},
                              {QStringLiteral("Lost Value"), item.lostValue},
                              {QStringLiteral("Finder Name"), item.finder}});

    // The lines the owner signs and dates, half an inch in; both labels take twelve
    // characters, so that the rules start together.
    letterStyle(vp, QStringLiteral("Normal"));
    vp.setMarginLeft(twips(vp.settings().marginLeft + kTwipsPerInch / 2));
    vp.paragraph(QStringLiteral("Signature:  ") + QString(27, QLatin1Char('_')));
    vp.paragraph(QStringLiteral("Date:       ") + QString(12, QLatin1Char('_')));
    vp.paragraph(QString());

    acknowledgementTable(vp, {{QStringLiteral("Name"), item.firstName + QLatin1Char(' ') + item.lastName},
                              {QStringLiteral("Address"), item.address},
                              {QStringLiteral("City, State"),
                               item.city + QStringLiteral(", ") + item.state + QStringLiteral("   ") + item.postalCode},
                              {QStringLiteral("Home Phone"), item.homePhone},
                              {QStringLiteral("Work Phone"), item.workPhone},
                              {QStringLiteral("Other Phone"), item.otherPhone},
                              {QStringLiteral("Email Address"), item.email}});
}

} // namespace brv
