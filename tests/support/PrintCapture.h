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
// Stores the numbered guest-form texts for a language, each behind the prefix.
void SeedGuestFormTexts(db::Connection& conn, const std::vector<int>& numbers, int language = 0,
                        const QString& prefix = {});

// The paragraphs before the document's first table (a list's title lines).
QStringList FlowTitles(const PageModel& doc);
// The tables of the document, in order.
std::vector<const TableData*> FlowTables(const PageModel& doc);
QStringList TableRow(const TableData& table, int row);
// The texts of a page's body: the page heading and footer left out.
QStringList BodyTexts(const Page& page);
std::vector<const PageItem*> Pictures(const Page& page);

// Runs a tool and returns what it wrote; a missing tool fails the test.
QString RunTool(const QString& program, const QStringList& args);
// The non-empty lines of a PDF as pdftotext lays them out, spaces simplified.
QStringList PdfLines(const QString& pdf);

} // namespace brv::test
