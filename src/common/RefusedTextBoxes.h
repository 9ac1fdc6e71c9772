// Finds, for a text the data layer refused as too long for its column, the box of the windows
// on show that holds it, so that every error box names that box as its window labels it,
// whichever save raised the refusal.
#pragma once
#include <QString>

class QWidget;

namespace brv {

// A window whose pages stand on a tab strip of its own: brings the page that holds the box into
// view, so that a refusal naming the box shows it.
class BoxPages {
public:
    virtual ~BoxPages() = default;
    virtual void showPageOf(QWidget* box) = 0;
};

// Marks a box as one whose text is stored in table.column (LimitToColumn marks the boxes it
// limits).
void MarkStoredIn(QWidget* box, const QString& table, const QString& column);
// The caption a window shows for a box: its label's text (a label whose buddy it is, the label
// of its row in a form, the label before it in its row); empty when it has none.
QString BoxCaption(QWidget* box);
// Sets the data layer's refusals to be answered with the box's caption (InstallCommon).
void InstallRefusedTextBoxFinder();

} // namespace brv
