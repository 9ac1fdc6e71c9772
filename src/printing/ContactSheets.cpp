/*
 * Obtains the route map for a contact and lays out three printed sheets that can carry it. The
 * route has to come first: InsertRouteMap writes the engine's directions into the sheet value, and
 * the layouts then print whatever that value holds. Each layout writes down the page from the page
 * model's current position, so the order of calls is the order on paper. Style, bold and vertical
 * position live in the page model and carry over from one helper to the next.
 */
#include "printing/ContactSheets.h"

#include "app/AppState.h"
#include "app/OptionState.h"
#include "app/Options.h"
#include "app/TextRules.h"
#include "platform/PageModel.h"
#include "platform/UiService.h"
#include "printing/LabelTable.h"
#include "printing/LetterheadPage.h"

#include <cmath>

namespace brv {

namespace {

// Page positions here are in twips, 1440 to the inch, so 1500 is a little over an inch.
constexpr double kMapLeft = 1500;
constexpr double kMapGap = 144; // a tenth of an inch above and below the map

// A text box's text as a paragraph: without carriage returns, blanks trimmed.
QString withoutCarriageReturns(const QString& text) { return TrimBlanks(QString(text).remove(QLatin1Char('\r'))); }

bool blank(const QString& text) { return TrimBlanks(text).isEmpty(); }

// A two-column table of label and value rows, the values bold, no border; rows whose label
// is empty stay empty.
void labelTable(PageModel& vp, const LabelRows& rows, const QString& labelWidth) {
    vp.applyStyle(QStringLiteral("Table"));
    LayLabelTable(vp, rows, labelWidth);
    vp.endTable();
}

// The map a tenth of an inch below the text at 88 % of its size, the text going on a tenth of
// an inch below it; without a map an empty paragraph stands in its place.
void mapBelowText(PageModel& vp, const std::optional<QImage>& map) {
    // Taken once before drawing, because both the picture and the text position below it are
    // reckoned from it.
    const double top = vp.currentY() + kMapGap;
    if (!map) {
        vp.paragraph(QString());
        return;
    }
    vp.drawPicture(*map, kMapLeft, top, QStringLiteral("88%"), QStringLiteral("88%"));
    // The 0.88 has to match the 88% given to drawPicture, or the text would run into the map or
    // leave a gap. A map 400 pixels high takes up 352 pixels, turned into twips, plus the 144 of
    // the gap.
    vp.setCurrentY(top + 0.88 * map->height() * kTwipsPerPixel + kMapGap);
}

// A labelled block of text: the label on a line of its own, the text, a blank line.
void labelledText(PageModel& vp, const QString& label, const QString& text) {
    // A blank text drops its label as well, so no heading stands over nothing.
    if (blank(text)) return;
    // The spacing set here is not put back on return; bold is switched off after the label, so the
    // text itself prints plain.
    vp.setSpaceBefore(QStringLiteral(".3in"));
    vp.setSpaceAfter(QStringLiteral("0"));
    vp.setFontBold(true);
    vp.appendText(label + QStringLiteral("\n"));
    vp.setFontBold(false);
    vp.appendText(withoutCarriageReturns(text) + QStringLiteral("\n\n"));
}

} // namespace

bool RouteMappingSetUp() { return !GetOption(opt::MapName).isEmpty() && App().Options.MapPointInstalled; }

std::optional<QImage> AskSheetRoute(ContactSheetPrint& sheet, bool announceNoAddress) {
    // InsertRouteMap makes no such test itself, so callers that do not know whether mapping is set
    // up come through here.
    if (!RouteMappingSetUp()) return std::nullopt;
    return InsertRouteMap(sheet, announceNoAddress);
}

std::optional<QImage> InsertRouteMap(ContactSheetPrint& sheet, bool announceNoAddress) {
    const RoutePlace contact{sheet.name, TrimBlanks(sheet.address), TrimBlanks(sheet.city), TrimBlanks(sheet.state),
                             TrimBlanks(sheet.postalCode)};
    // An address with nothing in it is recognised by its bare separators, so this literal depends
    // on how RouteSearchText joins the parts. If that format changes, blank addresses would go on
    // to FindRoute.
    if (TrimBlanks(RouteSearchText(contact, false)) == QLatin1String(", , ,")) {
        if (announceNoAddress) Ui().msgBox(QStringLiteral("We do NOT have an Ending address."));
        return std::nullopt;
    }
    const RoutePlace hotel{GetOption(opt::MapName), GetOption(opt::MapAddress), GetOption(opt::MapCity),
                           GetOption(opt::MapState), GetOption(opt::MapPostalCode)};
    const RouteAnswer answer = FindRoute(hotel, contact);
    // Any other outcome leaves the sheet's boxes as they were and shows no message from here.
    if (answer.outcome != RouteAnswer::Outcome::Routed) return std::nullopt;
    // A route without directions still returns its map; the existing proximity and directions are
    // then kept.
    if (!blank(answer.directions)) {
        const RouteBoxes boxes = FillRouteBoxes({sheet.proximity, sheet.directions}, answer.directions);
        // The layouts read the directions from the sheet, so the caller must lay out this same
        // value, not the one it was copied from.
        sheet.proximity = boxes.proximity;
        sheet.directions = boxes.directions;
        // The callback is optional; the sheet is already up to date when it runs.
        if (sheet.returnBoxes) sheet.returnBoxes(boxes);
    }
    return answer.map;
}

void LayOutContactEntry(PageModel& vp, const ContactSheetPrint& sheet, const std::optional<QImage>& map) {
    vp.applyStyle(QStringLiteral("Header"));
    vp.applyStyle(QStringLiteral("Title"));
    vp.paragraph(QStringLiteral("Contact Detail Information"));
    // Guest information and the special guest-list text print only when they hold more than
    // blanks; their rows stay in the table either way.
    const auto optionalRow = [](const QString& label, const QString& text) {
        return blank(text) ? std::pair<QString, QString>() : std::pair<QString, QString>(label, text);
    };
    // A rating of 0 reads "Unrated", while 4 reads "4 Stars".
    labelTable(vp,
               {{QStringLiteral("Primary Name:"), sheet.name},
                {QStringLiteral("Contact Data:"), sheet.nickName},
                {QStringLiteral("Address:"), sheet.address},
                {QStringLiteral("Cross Streets:"), sheet.crossStreets},
                {QStringLiteral("City:"), sheet.city},
                {QStringLiteral("State:"), sheet.state},
                {QStringLiteral("Country:"), sheet.country},
                {QStringLiteral("Postal Code:"), sheet.postalCode},
                {QStringLiteral("Contact Rating:"),
                 sheet.rating != 0 ? QString::number(sheet.rating) + QStringLiteral(" Stars") : QStringLiteral("Unrated")},
                {QStringLiteral("Keywords or Services:"), sheet.keywords},
                optionalRow(QStringLiteral("Guest Information (for Logbook):"), sheet.guestInfo),
                optionalRow(QStringLiteral("Information for Special Guest List:"), sheet.guestList)},
               QStringLiteral("1.5in"));
    vp.applyStyle(QStringLiteral("Normal"));
    // Leaves the current position below the map, which is where the directions and details then
    // start.
    mapBelowText(vp, map);
    labelledText(vp, QStringLiteral("Directions:  "), sheet.directions);
    labelledText(vp, QStringLiteral("Additional Details:  "), sheet.notes);
    // Without contact data the sheet ends here, so that no table with headings alone is printed.
    if (sheet.contactData.empty()) return;
    vp.applyStyle(QStringLiteral("Table"));
    vp.startTable();
    vp.setTableCols(2);
    // One row more than there are entries, for the headings.
    vp.setTableRows(int(sheet.contactData.size()) + 1);
    vp.setColWidth(1, QStringLiteral("2.2in"));
    vp.setColWidth(2, QStringLiteral("3.5in"));
    vp.setTableBorder(TableBorder::None);
    vp.setCellText(1, 1, QStringLiteral("Contact Type:"));
    vp.setCellText(1, 2, QStringLiteral("Contact Data:"));
    vp.setCellBold(CellSpan::row(1), true);
    // Cells count from 1 and row 1 holds the headings, so entry i goes to row i + 2: with three
    // entries the table has four rows and the last entry, i = 2, fills row 4.
    for (int i = 0; i < int(sheet.contactData.size()); ++i) {
        vp.setCellText(i + 2, 1, sheet.contactData[i].first);
        vp.setCellText(i + 2, 2, sheet.contactData[i].second);
    }
    vp.endTable();
}

void LayOutContactDirections(PageModel& vp, const ContactSheetPrint& sheet, const std::optional<QImage>& map) {
    vp.applyStyle(QStringLiteral("Title"));
    SetLetterheadMargins(vp, LetterheadMargins::Letter);
    vp.setFontBold(true);
    vp.paragraph(QStringLiteral("Directions to: ") + sheet.name);
    vp.setFontBold(false);
    vp.paragraph(QString());
    // The address table ends with an empty row.
    labelTable(vp,
               {{QStringLiteral("Contact Data:"), sheet.nickName},
                {QStringLiteral("Address:"), sheet.address},
                {QStringLiteral("Cross Streets:"), sheet.crossStreets},
                {QStringLiteral("City:"), sheet.city},
                {QStringLiteral("State:"), sheet.state},
                {QStringLiteral("Country:"), sheet.country},
                {QStringLiteral("Postal Code:"), sheet.postalCode},
                {}},
               QStringLiteral("1.5in"));
    vp.applyStyle(QStringLiteral("Normal"));
    mapBelowText(vp, map);
    SetLetterheadMargins(vp, LetterheadMargins::Letter);
    labelledText(vp, QStringLiteral("Directions:  "), sheet.directions);
}

void LayOutContactExtras(PageModel& vp, const ContactSheetPrint& sheet, const std::optional<QImage>& map,
                         bool& onFirstPage) {
    vp.applyStyle(QStringLiteral("Title"));
    vp.applyStyle(QStringLiteral("Title10"));
    vp.setFontBold(true);
    vp.paragraph(sheet.name);
    // This is the caller's own flag, cleared before the remaining text because that text may run
    // on to further pages, which must already find it false.
    onFirstPage = false;
    vp.applyStyle(QStringLiteral("SubTitle"));
    vp.setFontBold(true);
    // The first argument decides whether the line prints, the second is what prints; they differ
    // where a line is put together from several fields.
    const auto line = [&](const QString& shown, const QString& text) {
        if (!blank(shown)) vp.appendText(text + QStringLiteral("\n"));
    };
    line(sheet.address, sheet.address);
    line(sheet.crossStreets, sheet.crossStreets);
    // The city alone decides this line, so a lone comma never prints; with a blank city the state
    // and postal code stay off too.
    line(sheet.city, sheet.city + QStringLiteral(", ") + sheet.state + QStringLiteral("  ") + sheet.postalCode);
    line(sheet.nickName, sheet.nickName + QStringLiteral("\n"));
    vp.setFontBold(false);
    vp.applyStyle(QStringLiteral("Normal"));
    vp.appendText(QStringLiteral("\n"));
    if (!blank(sheet.guestList)) vp.appendText(sheet.guestList + QStringLiteral("\n\n\n"));
    // On this page the directions go only with a map, so without one neither is printed.
    if (!map) {
        vp.paragraph(QString());
        return;
    }
    // From the route on nothing stops the page: a step that fails is passed over.
    try {
        // The directions stand above the map on this page, in the second emphasis.
        if (!blank(sheet.directions)) {
            vp.setFontItalic(true);
            vp.appendText(QStringLiteral("Directions:  \n"));
            vp.setFontItalic(false);
            vp.appendText(withoutCarriageReturns(sheet.directions) + QStringLiteral("\n\n\n"));
        }
        // Measured after the directions are written, so the map lands below them however long they
        // are.
        const double y = std::round(vp.currentY() + kMapGap);
        vp.drawPicture(*map, kMapLeft, y, QStringLiteral("95%"), QStringLiteral("95%"));
        // As in mapBelowText, the factor has to match the scale drawn, here 95%: a map 200 pixels
        // high takes up 190.
        vp.setCurrentY(y + 0.95 * map->height() * kTwipsPerPixel + kMapGap);
    } catch (const std::exception&) {
    }
}

} // namespace brv
