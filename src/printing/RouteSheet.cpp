/*
 * Makes a route sheet in two steps: AskRouteForSheet obtains the directions and map or explains in
 * a message box why there are none, then LayOutRouteSheet draws them on the page model. The layout
 * needs the route from the first step and shows no messages itself. Heading and address table are
 * separate helpers because a sheet that runs long draws them twice.
 */
#include "printing/RouteSheet.h"

#include "app/AppState.h"
#include "app/OptionState.h"
#include "app/TextRules.h"
#include "platform/PageModel.h"
#include "platform/UiService.h"
#include "security/modCommonCards.h"

#include <cmath>

namespace brv {

namespace {

// Masking happens only as text is printed, so the route search still gets the addresses unmasked.
QString printedRouteSheet(const QString& value) {
    return App().Options.CardProtectionOn ? ReplaceAllCardNumbers(value, false) : value;
}

// A place's address parts without their blanks at both ends, as the end of a route is searched.
RoutePlace trimmedPlace(const RoutePlace& p) {
    return {p.name, TrimBlanks(p.address), TrimBlanks(p.city), TrimBlanks(p.state), TrimBlanks(p.postalCode)};
}

QString cityLine(const RoutePlace& p) { return p.city + QStringLiteral(", ") + p.state + QStringLiteral("  ") + p.postalCode; }

void heading(PageModel& vp) {
    vp.applyStyle(QStringLiteral("Title"));
    vp.paragraph(QStringLiteral("        Point to Point Directions"));
    vp.paragraph(QString());
}

// The two addresses side by side, their first row bold, the last empty.
void addressTable(PageModel& vp, const RouteSheetPrint& sheet) {
    vp.applyStyle(QStringLiteral("Table"));
    vp.startTable();
    vp.setTableCols(2);
    vp.setTableRows(5);
    vp.setColWidth(1, QStringLiteral("3.5in"));
    vp.setColWidth(2, QStringLiteral("3.5in"));
    vp.setCellBold(CellSpan::row(1), true);
    vp.setTableBorder(TableBorder::None);
    vp.setCellText(1, 1, QStringLiteral("Starting Address:"));
    vp.setCellText(1, 2, QStringLiteral("Ending Address:"));
    const RoutePlace* places[] = {&sheet.start, &sheet.end};
    // Table columns count from 1 and the array from 0, hence col - 1: column 1 takes the start,
    // column 2 the end.
    for (int col = 1; col <= 2; ++col) {
        const RoutePlace& p = *places[col - 1];
        vp.setCellText(2, col, printedRouteSheet(p.name));
        vp.setCellText(3, col, printedRouteSheet(p.address));
        vp.setCellText(4, col, printedRouteSheet(cityLine(p)));
    }
    vp.endTable();
}

constexpr double kMapPageLimit = 10080; // 7 inches from the top of the page
constexpr double kMapLeftRouteSheet = 1500;

} // namespace

std::optional<RouteForSheet> AskRouteForSheet(const RouteSheetPrint& sheet) {
    const RoutePlace end = trimmedPlace(sheet.end);
    // The blank test expects the bare separators that remain when the address parts are empty, so
    // it depends on the exact format of RouteSearchText and must change with it.
    if (TrimBlanks(RouteSearchText(end, false)) == QLatin1String(", , ,")) {
        Ui().msgBox(QStringLiteral("We do NOT have an Ending address."));
        return std::nullopt;
    }
    const RouteAnswer answer = FindRoute(sheet.start, end);
    switch (answer.outcome) {
    case RouteAnswer::Outcome::Routed:
        break;
    case RouteAnswer::Outcome::EndNotFound:
        Ui().msgBox(QStringLiteral("We could not find the Ending address in the database."));
        return std::nullopt;
    case RouteAnswer::Outcome::NotAvailable:  // no engine: as when it cannot start
    case RouteAnswer::Outcome::StartNotFound:
        Ui().msgBox(QStringLiteral("We could not find the Starting address in the database."));
        return std::nullopt;
    case RouteAnswer::Outcome::NoRoute:
        Ui().msgBox(QStringLiteral("We could not find a route between the two addresses."));
        return std::nullopt;
    case RouteAnswer::Outcome::Failed:
        Ui().msgBox(QStringLiteral("The route could not be made: %1").arg(answer.problem));
        return std::nullopt;
    }
    // The step list is the default text; for a contact it is replaced below by the Directions box.
    RouteForSheet route{ReadRouteDirections(answer.directions).steps, answer.map};
    if (sheet.source == RouteSheetSource::Contact) {
        const RouteBoxes boxes = FillRouteBoxes(sheet.contactBoxes, answer.directions);
        // The callback is optional. It runs before anything is laid out, so the requester has its
        // boxes even if printing goes no further.
        if (sheet.returnBoxes) sheet.returnBoxes(boxes);
        route.directions = boxes.directions;
    }
    return route;
}

void LayOutRouteSheet(PageModel& vp, const RouteSheetPrint& sheet, const RouteForSheet& route) {
    heading(vp);
    addressTable(vp, sheet);
    vp.applyStyle(QStringLiteral("Normal"));
    vp.setFontBold(true);
    vp.appendText(QStringLiteral("Directions:  \n"));
    vp.setFontBold(false);
    vp.appendText(printedRouteSheet(route.directions) + QStringLiteral("\n\n"));

    double y = std::round(vp.currentY() + 36);
    // Tests where the text ended, not y: text ending at 10060 keeps its map on this page, starting
    // at 10096.
    if (vp.currentY() > kMapPageLimit) {
        vp.newPage();
        heading(vp);
        addressTable(vp, sheet);
        vp.applyStyle(QStringLiteral("Normal"));
        // The new page moved the cursor, so the earlier y no longer applies.
        y = std::round(vp.currentY() + 36);
    }
    const double mapHeight = route.map.isNull() ? 0 : route.map.height() * kTwipsPerPixel;
    if (!route.map.isNull())
        vp.drawPicture(route.map, kMapLeftRouteSheet, y, QStringLiteral("90%"), QStringLiteral("100%"));
    // Drawing is at a fixed position, so the cursor is moved by hand. With y at 4036 and a map
    // 6000 twips high it lands at 9316; without a map the height is 0 and it stays at y.
    vp.setCurrentY(y + 0.88 * mapHeight);
}

} // namespace brv
