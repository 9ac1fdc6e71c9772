#include "common/TextBoxes.h"

#include <QMimeData>

namespace brv {

namespace {

// Data Qt can insert at all: data with no format is what a gone or empty clipboard hands out.
bool hasFormats(const QMimeData* source) { return source && !source->formats().isEmpty(); }

} // namespace

bool PlainTextBox::canInsertFromMimeData(const QMimeData* source) const {
    return hasFormats(source) && QPlainTextEdit::canInsertFromMimeData(source);
}

void PlainTextBox::insertFromMimeData(const QMimeData* source) {
    if (canInsertFromMimeData(source)) QPlainTextEdit::insertFromMimeData(source);
}

bool RichTextBox::canInsertFromMimeData(const QMimeData* source) const {
    return hasFormats(source) && QTextEdit::canInsertFromMimeData(source);
}

void RichTextBox::insertFromMimeData(const QMimeData* source) {
    if (canInsertFromMimeData(source)) QTextEdit::insertFromMimeData(source);
}

} // namespace brv
