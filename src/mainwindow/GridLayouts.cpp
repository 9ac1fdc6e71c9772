/*
 * Describes the shape of the main window's grids as plain data, without touching a widget. One
 * function builds the layouts in a fixed order and returns them by value; ApplyGridLayout later
 * turns a layout into rows, columns, alignments, widths and headers. A column's place in its list
 * is its column number, so the lists here and the gridcol constants in the header must change
 * together. Two headings follow the options passed in; the others are fixed.
 */
#include "mainwindow/GridLayouts.h"

namespace brv {

namespace {

using A = ColumnAlign;

// Takes the column count from the list itself, so cols and columns cannot disagree when a heading
// is added or removed. A layout that has a count but no column list cannot come through here,
// since its count would be 0; it is built directly as a GridLayout.
GridLayout layout(MainWindowGrid grid, int rows, std::vector<GridColumn> columns) {
    const int cols = int(columns.size());
    return GridLayout{grid, rows, cols, std::move(columns)};
}

} // namespace

// Builds a fresh set on each call, so a changed option shows only after the layouts are built and
// applied again. The order of the push_back calls is the order of the result.
std::vector<GridLayout> MainGridLayouts(const GridLayoutOptions& options) {
    std::vector<GridLayout> all;

    // The event guest-list printing's work grid: its shape only.
    all.push_back(GridLayout{MainPageGrid::GuestEvents, 1, 10, {}});

    // The hidden "0" column is number 8, which is gridcol::ContactID; a column inserted before it
    // would make readers of that constant pick up another value. The blank 240 column before it is
    // the last visible one, so FitGridColumns treats it as the spacer and gives it no share of the
    // width. Cross streets have their own hidden column 10, whichever heading column 3 shows.
    all.push_back(layout(MainGrid::Contacts, 1,
                         {{"Primary Name", 2250, A::Left},
                          {"Contact Data", 1305, A::Left},
                          {"Address", 2250, A::Left},
                          {options.crossStreets ? "Cross Streets" : "City", 1785, A::Left},
                          {"Keyword Set", 1950, A::Left},
                          {"Proximity", 1200, A::Left},
                          {"Rating", 600, A::Centre},
                          {"", 240, A::Left},
                          {"0", 0, A::Left},
                          {"Logbook Type", 0, A::Left},
                          {"Cross Streets", 0, A::Left},
                          {"Last Updated", 0, A::Left},
                          {"State", 0, A::Left},
                          {"Postal Code", 0, A::Left}}));

    // Counting from 0, the name is column 0, the blank spacer 10, the hidden "0" column 11
    // (gridcol::EventID) and the sort date 12. A new visible column therefore belongs before the
    // spacer and moves EventID up by one.
    all.push_back(layout(MainGrid::Events, 1,
                         {{"Event Name", 2080, A::Left},
                          {"Telephone", 1460, A::Left},
                          {"Start Date", 1070, A::Centre},
                          {"Through Date", 1290, A::Centre},
                          {"Time", 1155, A::Left},
                          {"Low ", 600, A::Right},
                          {"High ", 690, A::Right},
                          {"Location", 1530, A::Left},
                          {"Dark", 680, A::Left},
                          {"Type", 780, A::Left},
                          {"", 240, A::Left},
                          {"0", 0, A::Left},
                          {"Sort Date", 0, A::Left}}));

    // Column 4, "Notify", is only the starting heading: LogbookPage::Prepare rewrites it through
    // gridcol::LogbookHeaderNotify, so applying this layout again brings "Notify" back until the
    // next Prepare. The hidden columns start at 10, which is gridcol::LogID.
    all.push_back(layout(MainGrid::Logbook, 1,
                         {{"Last Name", 1335, A::Left},
                          {"First Name", 1200, A::Left},
                          {"Room #", 720, A::Left},
                          {"Category", 1650, A::Left},
                          {"Notify", 765, A::Left},
                          {"Refer Date", 1110, A::Centre},
                          {"Time", 600, A::Left},
                          {"Who", 465, A::Left},
                          {"Description", 3480, A::Left},
                          {"", 255, A::Left},
                          {"0", 0, A::Left},
                          {"Sort Date", 0, A::Left},
                          {"Entered By", 0, A::Left},
                          {"Complete", 0, A::Left},
                          {"Arrival Date", 0, A::Centre},
                          {"Sort Refer Date", 0, A::Left},
                          {"Sort Refer Time", 0, A::Left},
                          {"ContactID", 0, A::Left}}));

    // The spacer is column 4 and the hidden "0" column is 5, matching
    // gridcol::StaffMessageTimerID.
    all.push_back(layout(MainGrid::StaffMessages, 1,
                         {{"Message Date and Time", 1890, A::Left},
                          {"Sent to", 1650, A::Left},
                          {"Sent from", 1650, A::Left},
                          {"Message Text", 6195, A::Left},
                          {"", 195, A::Left},
                          {"0", 0, A::Left}}));

    // Two hidden columns share the heading "0" and are told apart by position alone: 9 is
    // gridcol::MessageLogID and 10 is gridcol::MessageTimerID. There is no blank spacer, so the
    // last visible column, "Description", keeps its share when the grid is fitted.
    all.push_back(layout(MainGrid::LogbookMessages, 1,
                         {{"Message Date and Time", 1890, A::Left},
                          {"Sent to", 1650, A::Left},
                          {"Sent from", 1650, A::Left},
                          {"Logbook Name", 2160, A::Left},
                          {"Room Number", 1140, A::Left},
                          {"Category", 1860, A::Left},
                          {"Refer Date", 1110, A::Centre},
                          {"Who", 465, A::Left},
                          {"Description", 4830, A::Left},
                          {"0", 0, A::Left},
                          {"0", 0, A::Left}}));

    // No alignment is given, so each column takes GridColumn's default, left. "Telephone" and
    // "Email Address" occur twice, visible at 5 and 6 and hidden at 13 and 14, so a column must be
    // found by number and not by its heading. The hidden "0" column is 8, gridcol::ProfileID.
    all.push_back(layout(MainPageGrid::Profiles, 1,
                         {{"Last Name", 1650},
                          {"First Name", 1650},
                          {"Address", 1650},
                          {options.isResidential ? "Unit" : "State", 825},
                          {"City", 1650},
                          {"Telephone", 1455},
                          {"Email Address", 2460},
                          {"", 240},
                          {"0", 0},
                          {"DNUHomePhone", 0},
                          {"DNUEMail", 0},
                          {"DNUFaxPhone", 0},
                          {"Fax Phone", 0},
                          {"Telephone", 0},
                          {"Email Address", 0},
                          {"Postal Code", 0}}));

    // The whiteboard: a line mark and the line's text, thirty lines, no headings.
    all.push_back(layout(MainPageGrid::Whiteboard, 30, {{"", 465, A::Centre}, {"", 7200, A::Left}}));

    // The first column is wider than the desk's earlier 1980 twips: its header takes more
    // room in this toolkit's fonts.
    all.push_back(layout(MainPageGrid::ManagedMessages, 1,
                         {{"Message Date & Time", 2160},
                          {"Sent to", 1800},
                          {"Message Text", 3320},
                          {"", 195},
                          {"0", 0},
                          {"Sent from", 0},
                          {"LogbookID", 0}}));

    // This list has no "0" column; its one hidden column, 4, holds the date in sortable form.
    all.push_back(layout(MainPageGrid::WhiteboardUsage, 1,
                         {{"Concierge Name", 2400},
                          {"Date Last Viewed", 1800},      // 1500 and 2100 before: the headers
                          {"Seconds Spent Viewing", 2400}, // need more room in these fonts
                          {"", 195},
                          {"Date in Sort Format", 0}}));
    return all;
}

} // namespace brv
