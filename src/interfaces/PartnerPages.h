// Reading the restaurant partner's HTML replies: the site answers with pages meant for a browser,
// read here with a few text searches (no HTML parser). All searches ignore case.
#pragma once
#include <QString>

namespace brv {

// The text without its leading and trailing blanks and control characters (code 32 or below).
QString TrimComplete(const QString& text);

// The visible text of a page: every non-empty trimmed run of text between tags, each after a
// CR LF. The entities nbsp, amp, lt and gt are read (any other gives "&"), comments are left
// out, and the text after the last tag is not shown.
QString HTMLToText(const QString& page);

// The value of the first value attribute after the first fieldName at or after from (0-based);
// from is left on the value's closing quote. Empty when any part is missing.
QString GetFieldValue(const QString& page, qsizetype& from, const QString& fieldName);

// The text between the first two double quotes after the first attributeName in a tag's text.
QString GetQuotedAttribute(const QString& tag, const QString& attributeName);

// True when the page's last description meta tag has the content "error".
bool IsErrorPage(const QString& page);

} // namespace brv
