/*
 * Reads facts out of the partner's pages by scanning their text, with no state kept between calls.
 * HTMLToText walks a page character by character and trims each run of text with TrimComplete,
 * while IsErrorPage cuts out the meta tags and reads them through GetQuotedAttribute.
 * GetFieldValue stands apart: its position belongs to the caller, who passes it back in to read
 * one field after another.
 */
#include "interfaces/PartnerPages.h"

namespace brv {

QString TrimComplete(const QString& text) {
    qsizetype first = 0, last = text.size() - 1;
    while (first <= last && text.at(first).unicode() <= 32) ++first;
    while (last >= first && text.at(last).unicode() <= 32) --last;
    // A text of blanks alone ends with first one past last, so the length is 0: for two blanks,
    // first is 2 and last is 1.
    return text.mid(first, last - first + 1);
}

QString HTMLToText(const QString& page) {
    bool inTag = false, inComment = false;
    QString line, result;
    // The next ";" from where the page is read, looked for again only once passed: a page of
    // "&" without one is read once, not once for each "&".
    qsizetype semicolon = page.indexOf(';');
    // The last character of the page is never looked at: a page ends with its closing tag.
    for (qsizetype pos = 0; pos + 1 < page.size(); ++pos) {
        QChar c = page.at(pos);
        // Set for a character that came from an entity, so that a decoded "<" or ">" counts as
        // text and never opens or closes a tag.
        bool literal = false;
        if (c == '&') {
            if (semicolon >= 0 && semicolon < pos) semicolon = page.indexOf(';', pos);
            const qsizetype end = semicolon;
            if (end >= 0) {
                const QStringView name = QStringView(page).mid(pos + 1, end - pos - 1);
                // Entity names are compared with their case: "&lt;" gives "<", but "&LT;" gives
                // "&".
                c = name == QLatin1String("nbsp") ? QChar(' ')
                    : name == QLatin1String("lt") ? QChar('<')
                    : name == QLatin1String("gt") ? QChar('>')
                                                  : QChar('&');
                literal = true;
                pos = end;
            }
        }
        // Tested before the tag branch, as a comment also begins with "<". The run of text is not
        // ended here, so "a<!--x-->b" followed by a tag reads as one line, "ab".
        if (!literal && c == '<' && !inComment && QStringView(page).mid(pos, 4) == QLatin1String("<!--")) {
            pos += 3;
            inComment = true;
            continue;
        }
        if (inComment) {
            if (!literal && c == '-' && QStringView(page).mid(pos, 3) == QLatin1String("-->")) {
                pos += 2;
                inComment = false;
            }
        } else if (inTag) {
            if (!literal && c == '>') inTag = false;
        } else if (!literal && c == '<') {
            // A tag's start is what ends a run of text; runs that are blank once trimmed add no
            // line.
            const QString trimmed = TrimComplete(line);
            if (!trimmed.isEmpty()) result += QStringLiteral("\r\n") + trimmed;
            line.clear();
            inTag = true;
        } else {
            line += c;
        }
    }
    return result;
}

QString GetFieldValue(const QString& page, qsizetype& from, const QString& fieldName) {
    if (from >= page.size()) return {};
    qsizetype at = page.indexOf(fieldName, from, Qt::CaseInsensitive);
    if (at < 0) return {};
    at = page.indexOf(QLatin1String("value"), at + fieldName.size(), Qt::CaseInsensitive);
    if (at < 0) return {};
    const qsizetype open = page.indexOf('"', at + 1);
    if (open < 0) return {};
    const qsizetype close = page.indexOf('"', open + 1);
    if (close < 0) return {};
    // Moved only on success, so an unchanged position tells a missing field from an empty value.
    from = close;
    return page.mid(open + 1, close - open - 1);
}

QString GetQuotedAttribute(const QString& tag, const QString& attributeName) {
    const qsizetype at = tag.indexOf(attributeName, 0, Qt::CaseInsensitive);
    if (at < 0) return {};
    const qsizetype open = tag.indexOf('"', at + 1);
    if (open < 0) return {};
    const qsizetype close = tag.indexOf('"', open + 1);
    if (close < 0) return {};
    return tag.mid(open + 1, close - open - 1);
}

bool IsErrorPage(const QString& page) {
    QString description;
    qsizetype pos = 0;
    while (pos < page.size()) {
        const qsizetype start = page.indexOf(QLatin1String("<meta"), pos, Qt::CaseInsensitive);
        if (start < 0) break;
        const qsizetype end = page.indexOf('>', start + 1);
        if (end < 0) break;
        // The next search starts at this tag's end, so a later description replaces an earlier
        // one, even with an empty content.
        pos = end;
        const QString tag = page.mid(start, end - start);
        if (GetQuotedAttribute(tag, QStringLiteral("name")).compare(QLatin1String("description"),
                                                                   Qt::CaseInsensitive) == 0)
            description = GetQuotedAttribute(tag, QStringLiteral("content"));
    }
    return description.compare(QLatin1String("error"), Qt::CaseInsensitive) == 0;
}

} // namespace brv
