/*
 * Shows one logbook entry's messages and history in two grids that are filled during construction.
 * The constructor builds the controls and lays them out, then calls Form_Load, which formats both
 * grids and passes the rows read for m_logId to fillMessages and fillHistory. Formatting has to
 * come before filling, because it sets the columns and heading row that the data rows are added
 * under. Closing with the button records the user's activity time before the dialog ends.
 */
#include "logbook/frmLogbookMsgs.h"

#include "app/AppState.h"
#include "logbook/LogbookHistory.h"
#include "platform/Clock.h"
#include "platform/FlexGrid.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace brv {

namespace {

// The title is read as Latin-1, so it must hold no other characters; the width is in twips, as
// setColWidth is given it.
struct GridColumn {
    const char* title;
    int twips;
};

// Three columns of values and a narrow empty margin.
void formatGrid(FlexGrid* grid, const std::array<GridColumn, 4>& columns) {
    // One row remains, row 0, which takes the titles below.
    grid->setRows(1);
    grid->setCols(int(columns.size()));
    for (int c = 0; c < int(columns.size()); ++c) {
        grid->setTextMatrix(0, c, QString::fromLatin1(columns[c].title));
        grid->setColWidth(c, columns[c].twips);
        grid->setColAlignment(c, Qt::AlignLeft | Qt::AlignVCenter);
    }
}

// The parent owns the label. The font is copied, made bold and set back, so the rest of the
// label's font stays as it was.
QLabel* caption(QWidget* parent, const char* name, const QString& text) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    QFont bold = label->font();
    bold.setBold(true);
    label->setFont(bold);
    return label;
}

} // namespace

frmLogbookMsgs::frmLogbookMsgs(QWidget* parent, qint32 logId, std::optional<QPoint> entryWindowPos)
    : QDialog(parent), m_logId(logId) {
    setObjectName("frmLogbookMsgs");
    setWindowTitle(QStringLiteral("Messages and History for this Logbook Entry"));

    lblCaption[0] = caption(this, "lblCaption_0", QStringLiteral("Show Logbook Messages"));
    lblCaption[1] = caption(this, "lblCaption_1", QStringLiteral("Show Logbook History"));
    grdMessages = new FlexGrid(this);
    grdMessages->setObjectName("grdMessages");
    grdHistory = new FlexGrid(this);
    grdHistory->setObjectName("grdHistory");
    cmdClose = new QPushButton(QStringLiteral("Close"), this);
    cmdClose->setObjectName("cmdClose");
    cmdClose->setDefault(true);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(lblCaption[0]);
    layout->addWidget(grdMessages, 1);
    layout->addWidget(lblCaption[1]);
    layout->addWidget(grdHistory, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cmdClose);
    layout->addLayout(buttons);
    connect(cmdClose, &QPushButton::clicked, this, [this] { cmdClose_Click(); });

    resize(430, 420);
    // Over the entry window, below its front-page fields.
    if (entryWindowPos) move(*entryWindowPos + QPoint(5200 / FlexGrid::TwipsPerPixel, 2895 / FlexGrid::TwipsPerPixel));
    // Runs last because it uses the grids created above; m_logId is already set by the initializer
    // list.
    Form_Load();
}

void frmLogbookMsgs::Form_Load() {
    FormatGrids();
    fillMessages(GetTheLogbookMessages(m_logId));
    fillHistory(GetTheLogbookHistory(m_logId));
}

void frmLogbookMsgs::FormatGrids() {
    // The values added later fill the first three columns, so the untitled fourth stays blank.
    formatGrid(grdHistory, {{{"History Date & Time", 1980}, {"Initials", 900}, {"Reason", 2700}, {"", 240}}});
    formatGrid(grdMessages, {{{"Message Date & Time", 2160}, {"Sent to", 1800}, {"Sent From", 1800}, {"", 240}}});
}

void frmLogbookMsgs::fillMessages(const std::vector<LogbookMessageRow>& rows) {
    // Cutting back to the heading row drops earlier data rows, so a second fill would replace the
    // list rather than extend it. With no rows, just the headings show.
    grdMessages->setRows(1);
    grdMessages->setHighLight(false);
    for (const auto& m : rows) grdMessages->addRow({m.MsgDateTime, m.ConciergeName, m.SentFrom});
}

void frmLogbookMsgs::fillHistory(const std::vector<LogbookHistoryRow>& rows) {
    grdHistory->setRows(1);
    grdHistory->setHighLight(false);
    for (const auto& h : rows) grdHistory->addRow({h.LogDateTime, h.Initials, h.Reason});
}

void frmLogbookMsgs::cmdClose_Click() {
    // The time is noted before accept ends the dialog.
    App().LastActivityTime = Clock::now();
    accept();
}

} // namespace brv

// Qt's meta-object code of this file's classes, compiled with it.
#include "moc_frmLogbookMsgs.cpp"
