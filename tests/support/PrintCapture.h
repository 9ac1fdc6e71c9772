// Readers of what a print drew (flow titles and tables, page texts and pictures), a PDF read
// back with pdftotext, and the guest-form texts the guest documents print. The fixture that
// asks for prints is support/PrintFixture.h.
#pragma once
#include "platform/Db.h"
#include "platform/PageModel.h"

#include <QStringList>
#include <map>
#include <vector>

namespace brv::test {

// The guest-form texts as the guest-forms editor stores them (its captions for boxes left
// blank), by their numbers.
const std::map<int, QString>& GuestFormTexts();
// Makes the numbered guest-form texts, each behind the prefix, the language's whole set (the
// others left without a text).
void SeedGuestFormTexts(db::Connection& conn, const std::vector<int>& numbers, int language = 0,
                        const QString& prefix = {});

// The paragraphs before the document's first table (a list's title lines).
QStringList FlowTitles(const PageModel& doc);
// The tables of the document, in order.
std::vector<const TableData*> FlowTables(const PageModel& doc);
// The document's first table; none without one.
const TableData* FirstTable(const PageModel& doc);
QStringList TableRow(const TableData& table, int row);
// A two-column table's rows as "label|value" (none for no table).
QStringList LabelRows(const TableData* table);
// The rows of the document's first table, as above.
QStringList LabelRows(const PageModel& doc);
// The texts of a page's body: the page heading and footer left out.
QStringList BodyTexts(const Page& page);
std::vector<const PageItem*> Pictures(const Page& page);
// The number of the first page whose body holds the text; 0 for none.
int PageOfText(const PageModel& doc, const QString& text);

// Runs a tool and returns what it wrote; a missing tool fails the test.
QString RunTool(const QString& program, const QStringList& args);
// The non-empty lines of a PDF as pdftotext lays them out, spaces simplified.
QStringList PdfLines(const QString& pdf);
// A PDF's text as pdftotext gives it, read as letters: Arabic presentation forms (and other
// compatibility forms) as the letters they show, the direction marks it adds around
// right-to-left runs left out.
QString PdfReadable(const QString& text);
// Expects each pattern (a regular expression) to match some line of the text.
void ExpectLinesMatch(const QString& text, const QStringList& patterns, const QString& what = {});

} // namespace brv::test
