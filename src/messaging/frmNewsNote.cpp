/*
 * Shows the stored whiteboard lines in a two-column grid that the user closes with OK. The
 * constructor gives the grid its size first, because FillWhiteboardGrid writes only into rows that
 * already exist.
 */
#include "messaging/frmNewsNote.h"

#include "app/AppState.h"
#include "messaging/Whiteboard.h"
#include "platform/Clock.h"
#include "platform/FlexGrid.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace brv {

void FillWhiteboardGrid(FlexGrid& grid) {
    for (const WhiteboardLine& line : GetTheNews()) {
        const int r = line.id - 1;
        if (r < 0 || r >= grid.rows()) continue;
        for (int c = 0; c < 2; ++c) {
            if (line.colour) {
                // The colour is a decimal number with red in its lowest byte, then green, then
                // blue: 255 is pure red and 16711680 pure blue. Text that is no number gives 0,
                // which is black.
                const qint64 v = line.colour->trimmed().toLongLong();
                grid.setCellForeColor(r, c, QColor(int(v & 0xFF), int((v >> 8) & 0xFF), int((v >> 16) & 0xFF)));
            }
            grid.setCellFontBold(r, c, line.bold);
        }
        grid.setTextMatrix(r, 0, QString::number(line.id));
        grid.setTextMatrix(r, 1, line.text);
    }
    grid.setHighLight(false);
}

frmNewsNote::frmNewsNote(QWidget* parent) : QDialog(parent) {
    setObjectName("frmNewsNote");
    setWindowTitle("Concierge Whiteboard");
    auto* heading = new QLabel("The Concierge Whiteboard", this);
    QFont f = heading->font();
    f.setBold(true);
    f.setPointSize(f.pointSize() + 4);
    heading->setFont(f);
    grdNews = new FlexGrid(this);
    grdNews->setObjectName("grdNews");
    grdNews->setFixedRows(0);
    grdNews->setRows(30);
    grdNews->setCols(2);
    // Width 0 keeps the line number in the grid but out of sight.
    grdNews->setColWidth(0, 0);
    grdNews->setColWidth(1, 7200);
    for (int c = 0; c < 2; ++c) grdNews->setColAlignment(c, Qt::AlignLeft | Qt::AlignVCenter);
    auto* cmdExit = new QPushButton("OK", this);
    cmdExit->setObjectName("cmdExit");
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(heading);
    layout->addWidget(grdNews, 1);
    layout->addWidget(cmdExit, 0, Qt::AlignRight);
    resize(540, 560);
    connect(cmdExit, &QPushButton::clicked, this, &frmNewsNote::cmdExit_Click);
    FillWhiteboardGrid(*grdNews);
}

void frmNewsNote::cmdExit_Click() {
    App().LastActivityTime = Clock::now();
    accept();
}

} // namespace brv

// Qt's meta-object code of this file's classes, compiled with it.
#include "moc_frmNewsNote.cpp"
