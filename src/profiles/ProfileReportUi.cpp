/*
 * Lays a profile out on a page model as one document: a table of its fields, the notes, those
 * attached lists that have items, and a table of the contact flags. What it prints comes from the
 * value handed over, apart from the option that decides on the unit row. The two table helpers
 * differ in who ends the table: labelTable leaves it open so that the caller can still format
 * cells, while listTable opens and ends its own.
 */
#include "profiles/ProfileReportUi.h"

#include "app/AppState.h"
#include "app/OptionState.h"
#include "app/Options.h"
#include "app/TextRules.h"
#include "platform/PageModel.h"
#include "printing/LabelTable.h"
#include "printing/PrintWindowUi.h"
#include "security/modCommonCards.h"

#include <utility>

namespace brv {

namespace {

using Rows = std::vector<std::pair<QString, QString>>;

// Gives "Springfield, IL  62701", with two blanks before the postal code.
QString cityLine(const ProfileReportAddress& a) {
    return a.city + QStringLiteral(", ") + a.state + QStringLiteral("  ") + a.postalCode;
}

// A two-column table of labels and bold values without a border; a row with an empty label
// stays empty.
void labelTable(PageModel& vp, const Rows& rows) {
    // The table is still open on return; the caller must call endTable before it lays anything
    // else.
    vp.applyStyle(QStringLiteral("Table"));
    LayLabelTable(vp, rows, QStringLiteral("1.8in"));
}

// The number of rows must not depend on the data, since LayOutProfileReport addresses the last one
// by number. That is why a site that is not residential gets an empty row in place of the unit
// number instead of one row less.
Rows profileRows(const ProfileReportPrint& p, bool residential) {
    const auto& home = p.addresses[0];
    const auto& business = p.addresses[1];
    const auto& other = p.addresses[2];
    // A salutation of blanks counts as none; "Dr." and "Smith" give "Dr. Smith".
    const QString lastName =
        TrimBlanks(p.salutation).isEmpty() ? p.lastName : p.salutation + QStringLiteral(" ") + p.lastName;
    return {
        {QStringLiteral("Last Name:"), lastName},
        {QStringLiteral("First Name:"), p.firstName},
        residential ? Rows::value_type{QStringLiteral("Unit Number:"), p.unit} : Rows::value_type{},
        {QStringLiteral("Company:"), p.company},
        {QStringLiteral("Job/Title:"), p.jobTitle},
        {QStringLiteral("Home Address:"), home.address},
        {QStringLiteral("Address 2:"), home.address2},
        {QStringLiteral("City, State, Postal Code:"), cityLine(home)},
        {QStringLiteral("Country:"), home.country},
        {QStringLiteral("Home EMail:"), p.homeEmail},
        {QStringLiteral("Business EMail:"), p.businessEmail},
        {QStringLiteral("Home Telephone:"), p.homePhone},
        {QStringLiteral("Cellular Telephone:"), p.cellPhone},
        {QStringLiteral("Business Telephone:"), p.businessPhone},
        {QStringLiteral("Fax Telephone:"), p.faxPhone},
        {QStringLiteral("Other Telephone:"), p.otherPhone},
        {QStringLiteral("Group Name:"), p.groupName},
        {QStringLiteral("Profile Type:"), p.profileType},
        {},
        {QStringLiteral("Business Address:"), business.address},
        {QStringLiteral("Address 2:"), business.address2},
        {QStringLiteral("City, State, Postal Code:"), cityLine(business)},
        {QStringLiteral("Country:"), business.country},
        {},
        {QStringLiteral("Other Address:"), other.address},
        {QStringLiteral("Address 2:"), other.address2},
        {QStringLiteral("City, State, Postal Code:"), cityLine(other)},
        {QStringLiteral("Country:"), other.country},
        {},
        {QStringLiteral("Assistant Name:"), p.assistant[0]},
        {QStringLiteral("Email Address:"), p.assistant[1]},
        {QStringLiteral("Cell Phone:"), p.assistant[2]},
        {QStringLiteral("Business Phone:"), p.assistant[3]},
        {QStringLiteral("Fax Phone:"), p.assistant[4]},
        {},
        {QStringLiteral("Notes:"), QString()},
    };
}

// A paragraph of one blank, then a bold heading.
void heading(PageModel& vp, const QString& text) {
    vp.applyStyle(QStringLiteral("Normal"));
    vp.paragraph(QStringLiteral(" "));
    vp.setFontBold(true);
    vp.paragraph(text);
    // Bold is switched off again so that it does not run on into what follows the heading.
    vp.setFontBold(false);
}

// An attached list: its heading and a table of its captions row and items; nothing for a
// list without items.
void listTable(PageModel& vp, const QString& title, const std::vector<QStringList>& rows, const QStringList& widths) {
    // Row 0 holds the captions, so a list of one row has captions but no items and prints neither
    // heading nor table.
    if (rows.size() < 2) return;
    heading(vp, title);
    vp.applyStyle(QStringLiteral("Table"));
    vp.startTable();
    vp.setTableCols(int(widths.size()));
    vp.setTableRows(int(rows.size()));
    // The page model counts rows and columns from 1, the lists from 0, hence the + 1 here and at
    // the cell texts.
    for (int c = 0; c < int(widths.size()); ++c) vp.setColWidth(c + 1, widths[c]);
    vp.setCellBold(CellSpan::row(1), true);
    vp.setTableBorder(TableBorder::None);
    // A row shorter than the widths leaves its remaining cells empty, and cells beyond the widths
    // are not printed.
    for (int r = 0; r < int(rows.size()); ++r)
        for (int c = 0; c < int(widths.size()) && c < int(rows[r].size()); ++c) vp.setCellText(r + 1, c + 1, rows[r][c]);
    vp.endTable();
}

// The cards list as it prints: every number masked and every expiry "xx/xx", also for a card
// the editor shows deciphered while card protection is off.
std::vector<QStringList> maskedCards(std::vector<QStringList> rows) {
    // Starts at 1 to leave the captions row as it is. The rows came in by value, so the editor's
    // own list keeps its numbers.
    for (size_t r = 1; r < rows.size(); ++r) {
        QStringList& row = rows[r];
        if (row.size() > 1) row[1] = MaskCardNumber(QString(row[1]));
        if (row.size() > 2) row[2] = QStringLiteral("xx/xx");
    }
    return rows;
}

} // namespace

void LayOutProfileReport(PageModel& vp, const ProfileReportPrint& p, bool residential) {
    vp.applyStyle(QStringLiteral("Header"));
    vp.applyStyle(QStringLiteral("Title"));
    vp.paragraph(QStringLiteral("Profile Detail Information"));
    vp.setFontName(QStringLiteral("Arial"));
    vp.setFontSize(10);
    labelTable(vp, profileRows(p, residential));
    // Row 36 is "Notes:", the last row of profileRows, whose text follows as a paragraph below the
    // table. A row added or removed there must change this number too.
    vp.setCellBold(CellSpan::cell(36, 1), true);
    vp.endTable();

    vp.applyStyle(QStringLiteral("Normal"));
    vp.setFontBold(false);
    // Taking out the carriage returns turns "\r\n" into a single "\n", so each line break of the
    // notes counts once.
    vp.paragraph(TrimBlanks(QString(p.notes).remove(QLatin1Char('\r'))));

    // The number of widths sets the number of columns that listTable prints, so each list needs
    // one width for each of its captions.
    listTable(vp, QStringLiteral("Profile Indicators:"), p.indicators, {QStringLiteral("1.5in"), QStringLiteral("5in")});
    listTable(vp, QStringLiteral("Contact History Information:"), p.contactHistory,
              {QStringLiteral("1.0in"), QStringLiteral("2.4in"), QStringLiteral("2.5in")});
    listTable(vp, QStringLiteral("Group Logs:"), p.groupLogs, {QStringLiteral("1.5in"), QStringLiteral("5in")});
    listTable(vp, QStringLiteral("Profiled Logbook Entries:"), p.logbook,
              {QStringLiteral("1.0in"), QStringLiteral("2.4in"), QStringLiteral("2.5in")});
    // The cards go through maskedCards on the way to the page; it expects the number in the second
    // column and the expiry in the third.
    listTable(vp, QStringLiteral("Credit Card Information:"), maskedCards(p.cards),
              {QStringLiteral("1.5in"), QStringLiteral("3in"), QStringLiteral("1in")});

    heading(vp, QStringLiteral("Flagged As \"Do Not Use\" Contact Information:"));
    static const char* const kFlags[] = {"Postal Mail Address:", "Home EMail:",         "Business EMail:",
                                         "Home Telephone:",      "Cellular Telephone:", "Business Telephone:",
                                         "Fax Telephone:",       "Other Telephone:"};
    Rows flags;
    // Label i belongs to flag i, so the order of kFlags must stay that of doNotUse.
    for (int i = 0; i < 8; ++i)
        flags.push_back({QString::fromLatin1(kFlags[i]), p.doNotUse[size_t(i)] ? QStringLiteral("Yes") : QStringLiteral("No")});
    labelTable(vp, flags);
    vp.endTable();
}

void PrintProfileReport(PrintWindowBase& window, const ProfileReportPrint& profile) {
    // The option is read when the layout runs, so the unit row follows the setting at that moment.
    RunOnReportPaper(window, [&](PageModel& vp) { LayOutProfileReport(vp, profile, GetOption(opt::IsResidential)); });
}

} // namespace brv
