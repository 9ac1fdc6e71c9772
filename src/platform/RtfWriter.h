// The RTF back end of the page model: the document's flow (paragraphs with their runs,
// tables with their widths, cell fills and cell pictures, page breaks) with its paper,
// margins and page heading, for the user's word processor to lay out. Pictures placed at a
// position on the page have no place in a flowing document and are left out.
#pragma once
#include <QByteArray>
#include <QString>

namespace brv {

class PageModel;

// The text as RTF: \ { } escaped, tabs and line breaks as control words, characters past
// ASCII as \u with a "?" for readers without Unicode, other control characters dropped.
QByteArray RtfEscape(const QString& text);
// The whole document as RTF.
QByteArray RtfDocument(const PageModel& document);
// Writes it to a file, whole or not at all; false and the reason when it failed.
bool WriteRtf(const PageModel& document, const QString& path, QString* error);

} // namespace brv
