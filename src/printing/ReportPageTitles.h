// The report printer's page event: at the start of every page, the running titles of the
// report being laid out (App().Print.ReportName, letter case included), so that a table
// broken across pages goes on under the same titles in its own style. Each report with titles
// has one entry, which reads only the running report's value and the options; a report
// without an entry prints its own title, once, and its pages are left untouched.
#pragma once

namespace brv {

class PageModel;

// onFirstPage: a handout is starting its document and prints its heading block itself.
void PrintReportTitles(PageModel& vp, bool onFirstPage);

} // namespace brv
