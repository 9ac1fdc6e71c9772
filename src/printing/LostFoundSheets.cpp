#include "printing/LostFoundSheets.h"

#include "platform/PageModel.h"
#include "printing/LetterheadPage.h"

#include <QImage>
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
    const double upperRow = rounded((height - 500) / 2 / 8);
    const double lowerRow = rounded((height - 500) / 2 / 22);
    const double half = rounded(page.width() / 2);

    // Rows of fixed height, so that the two tables fill the one page whatever the font.
    vp.startTable();
    vp.setTableCols(3);
    vp.setTableRows(8);
    vp.setColWidth(1, twips(rounded(0.2 * width)));
    vp.setColWidth(2, twips(rounded(0.3 * width)));
    vp.setColWidth(3, twips(rounded(0.5 * width)));
    vp.setRowHeight(twips(upperRow), true);
    vp.setCellSpan(1, 1, 1, 3);
    vp.setCellAlign(CellSpan::cell(1, 1), kCellCentred);
    vp.setCellFontSize(CellSpan::cell(1, 1), 16);
    vp.setCellBold(CellSpan::cell(1, 1), true);
    vp.setCellText(1, 1, QStringLiteral("Found Item Details"));
    vp.setCellText(2, 1, item.tagShown ? QStringLiteral("TAG#  ") + item.tagNumber : QStringLiteral("ID#  ") + item.itemId);
    vp.setCellText(2, 2, QStringLiteral("Date Found:  ") + item.foundDate);
    vp.setCellText(2, 3, QStringLiteral("Item Category:  ") + item.category);
    const std::pair<QString, QString> rows[] = {
        {QStringLiteral("Item Description:"), item.description}, {QStringLiteral("Where Found:"), item.whereFound},
        {QStringLiteral("Room Number:"), item.roomNumber},       {QStringLiteral("Storage Location:"), item.storage},
        {QStringLiteral("Finder:"), item.finder},                {QStringLiteral("Estimated Value:"), item.value},
    };
    for (int r = 0; r < 6; ++r) {
        vp.setCellText(r + 3, 1, rows[r].first);
        vp.setCellText(r + 3, 2, rows[r].second);
    }
    vp.setCellSpan(3, 2, 1, 2);
    // The photograph's place: column 3 from row 4 down.
    vp.setCellSpan(4, 3, 5, 1);
    vp.setCellText(4, 3, QStringLiteral(" "));
    QImage photo;
    if (!item.photoPath.isEmpty() && photo.load(item.photoPath)) {
        // Stretched to the place, whatever its shape.
        vp.drawPicture(photo, half, vp.currentY() + 3 * upperRow, twips(half - set.marginRight), twips(5 * upperRow));
    }
    vp.setTableBorder(TableBorder::None);
    vp.endTable();

    // Below a rule across the middle of the page, the lines the desk fills in at the return.
    const double middle = page.height() / 2;
    vp.setCurrentY(middle);
    vp.drawLine(set.marginLeft, middle, page.width() - set.marginRight, middle);
    vp.startTable();
    vp.setTableCols(1);
    vp.setTableRows(22);
    vp.setColWidth(1, twips(width));
    vp.setRowHeight(twips(lowerRow), true);
    vp.setTableBorder(TableBorder::None);
    vp.setCellText(4, 1, QStringLiteral("Return Information:"));
    vp.setCellText(6, 1, QStringLiteral("Date Returned: ") + QString(30, QLatin1Char('_')));
    vp.setCellText(8, 1, QStringLiteral("Returned To: ") + QString(32, QLatin1Char('_')));
    vp.setCellText(10, 1, QStringLiteral("Notes:"));
    for (int r : {12, 14, 16, 18}) vp.setCellText(r, 1, QString(87, QLatin1Char('_')));
    vp.setCellText(22, 1, QStringLiteral("Signature: ") + QString(34, QLatin1Char('_')));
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
