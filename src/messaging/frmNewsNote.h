// The whiteboard as every concierge sees it: its 30 lines in their colours, read-only.
#pragma once
#include <QDialog>

namespace brv {

class FlexGrid;

class frmNewsNote : public QDialog {
    Q_OBJECT
public:
    explicit frmNewsNote(QWidget* parent = nullptr);
    FlexGrid* grdNews;
    void cmdExit_Click();
};

// Fills a whiteboard grid (30 rows, line number and text) from the stored lines.
void FillWhiteboardGrid(FlexGrid& grid);

} // namespace brv
