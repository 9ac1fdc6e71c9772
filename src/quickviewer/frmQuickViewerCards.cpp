/*
 * Shows the cards of one card file in a grid and lets the user add, change or delete them through
 * five entry boxes. Calling open comes first: it sets the category that loading and saving use,
 * and the headings that printValue reads back from the grid. A double click copies a row into the
 * boxes and its id into a hidden label, and saving and deleting act on that id, where 0 means no
 * card is picked. After a successful save, and after a delete, the boxes are cleared and the grid
 * is read again.
 */
#include "platform/FlexGrid.h"
#include "common/ColumnLimits.h"
#include "common/NamedWidgets.h"
#include "platform/UiService.h"
#include "quickviewer/CardFiles.h"
#include "quickviewer/frmQuickViewer.h"
#include "quickviewer/frmQuickViewerPanels.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace brv {

QvCardFilePanel::QvCardFilePanel(frmQuickViewer& w, QWidget* parent) : QWidget(parent), w(w) {
    lblCategory = titleLabel(this, "lblCategory", QString(), 3);
    lblCategoryNotes = new QLabel(this);
    lblCategoryNotes->setObjectName("lblCategoryNotes");
    lblCategoryNotes->setWordWrap(true);
    lblCategoryNotes->setMinimumWidth(1);
    lblQVDataID = new QLabel("0", this);
    lblQVDataID->setObjectName("lblQVDataID");
    lblQVDataID->hide();
    grdSearch = new FlexGrid(this);
    grdSearch->setObjectName("grdSearch");
    // The row is the one under the mouse, which can be the heading or no row, so the handler
    // checks the range itself.
    connect(grdSearch, &FlexGrid::doubleClicked, this, [this] { grdSearch_DblClick(grdSearch->mouseRow()); });
    auto* entry = new QFormLayout;
    // Captions and boxes are used from slot 1, while grid columns and card values start at 0. Box
    // i therefore belongs to column i - 1 throughout this class.
    for (int i = 1; i <= 5; ++i) {
        lblCaption[size_t(i)] = new QLabel(this);
        lblCaption[size_t(i)]->setObjectName(QStringLiteral("lblCaption(%1)").arg(i));
        txtData[size_t(i)] = new QLineEdit(this);
        txtData[size_t(i)]->setObjectName(QStringLiteral("txtData(%1)").arg(i));
        LimitToColumn(txtData[size_t(i)], QStringLiteral("QVData"), QStringLiteral("Label%1Data").arg(i));
        // textEdited comes from typing only, so loading or clearing the boxes by code does not
        // make Save the default button. For a read-only user, typing leaves the window with no
        // default button.
        connect(txtData[size_t(i)], &QLineEdit::textEdited, this,
                [this] { this->w.makeDefault(this->w.readOnlyUser() ? nullptr : cmdSave); });
        entry->addRow(lblCaption[size_t(i)], txtData[size_t(i)]);
    }
    cmdSave = new QPushButton("&Save", this);
    cmdSave->setObjectName("cmdSave(0)");
    cmdDelete = new QPushButton("&Delete", this);
    cmdDelete->setObjectName("cmdDelete(0)");
    cmdClearLabel = new QPushButton("C&lear", this);
    cmdClearLabel->setObjectName("cmdClearLabel(0)");
    connect(cmdSave, &QPushButton::clicked, this, [this] { cmdSave_Click(); });
    connect(cmdDelete, &QPushButton::clicked, this, [this] { cmdDelete_Click(); });
    connect(cmdClearLabel, &QPushButton::clicked, this, [this] { cmdClearLabel_Click(); });
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(w.makeLogo(1, this));
    buttons->addWidget(w.makePrintImage(1, this));
    buttons->addStretch(1);
    for (QPushButton* b : {cmdSave, cmdDelete, cmdClearLabel, w.makeClose(0, this)}) buttons->addWidget(b);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(lblCategory);
    layout->addWidget(lblCategoryNotes);
    layout->addWidget(grdSearch, 1);
    layout->addLayout(entry);
    layout->addLayout(buttons);
}

void QvCardFilePanel::open(qint32 categoryId) {
    m_categoryId = categoryId;
    const CardFile file = GetQVCategory(categoryId);
    lblCategory->setText(file.category);
    lblCategoryNotes->setText(file.notes);
    grdSearch->setRows(1);
    // Columns 0 to 4 hold the values, 5 is a narrow blank one, and 6 carries the card's id at
    // width 0, so it stays unseen but can be read back on a double click.
    grdSearch->setCols(7);
    for (int c = 0; c < 5; ++c) {
        grdSearch->setTextMatrix(0, c, file.labels[size_t(c)]);
        grdSearch->setColWidth(c, 2202);
        grdSearch->setColAlignment(c, Qt::AlignLeft | Qt::AlignVCenter);
        lblCaption[size_t(c + 1)]->setText(file.labels[size_t(c)]);
    }
    grdSearch->setTextMatrix(0, 5, QString());
    grdSearch->setColWidth(5, 240);
    grdSearch->setTextMatrix(0, 6, "KeyField");
    grdSearch->setColWidth(6, 0);
    // The id of a card picked in the last category must not survive, or a save would send it
    // together with the new category's id.
    cmdClearLabel_Click();
    fillGrid();
    const bool keeps = !w.readOnlyUser();
    for (QPushButton* b : {cmdSave, cmdDelete, cmdClearLabel}) b->setEnabled(keeps);
}

void QvCardFilePanel::fillGrid() {
    grdSearch->setRows(1);
    int r = 0;
    for (const Card& card : GetQVDataByCategory(m_categoryId)) {
        ++r;
        grdSearch->setRows(r + 1);
        for (int c = 0; c < 5; ++c) grdSearch->setTextMatrix(r, c, card.values[size_t(c)]);
        grdSearch->setTextMatrix(r, 6, QString::number(card.dataId));
        // Row 0 is the heading, so the tint falls on the first, third and fifth card and so on.
        if (r % 2 == 1) grdSearch->setRowBackColor(r, QColor(255, 255, 192));
    }
}

void QvCardFilePanel::grdSearch_DblClick(int row) {
    // Row 0 holds the headings and is not a card.
    if (row < 1 || row >= grdSearch->rows()) return;
    grdSearch->setRow(row);
    for (int c = 0; c < 5; ++c) txtData[size_t(c + 1)]->setText(grdSearch->textMatrix(row, c));
    lblQVDataID->setText(grdSearch->textMatrix(row, 6));
    if (w.readOnlyUser()) w.makeDefault(nullptr);
}

void QvCardFilePanel::cmdSave_Click() {
    // Only the first value is required, and blanks alone do not count. The trimming serves this
    // test; the text is passed on as typed.
    if (txtData[1]->text().trimmed().isEmpty()) {
        Ui().msgBox(QStringLiteral("You must define at least one data element.  Thank you."));
        txtData[1]->setFocus();
        return;
    }
    Card card;
    card.dataId = lblQVDataID->text().toInt();
    card.categoryId = m_categoryId;
    for (int c = 0; c < 5; ++c) card.values[size_t(c)] = txtData[size_t(c + 1)]->text();
    // A failed save (its box shown: a card deleted meanwhile among others) keeps what was typed.
    if (!SaveQVData(card)) return;
    // Clearing also sets the id back to 0, so what is typed next is not saved over the card just
    // stored.
    cmdClearLabel_Click();
    fillGrid();
    txtData[1]->setFocus();
}

void QvCardFilePanel::cmdDelete_Click() {
    // The flag belongs to the window and is shared with the category panel, so a delete under way
    // in one panel also blocks the other.
    if (w.DeleteInProgress) return;
    w.DeleteInProgress = true;
    if (lblQVDataID->text() == QLatin1String("0")) {
        Ui().msgBox(QStringLiteral("Please select the Information you wish to Delete.  Thank you."));
        grdSearch->setFocus();
    } else {
        // A card is deleted without a question, unlike a category that still holds cards.
        DeleteQVData(lblQVDataID->text().toInt());
        cmdClearLabel_Click();
        fillGrid();
    }
    w.DeleteInProgress = false;
}

void QvCardFilePanel::cmdClearLabel_Click() {
    for (int i = 1; i <= 5; ++i) txtData[size_t(i)]->clear();
    lblQVDataID->setText("0");
}

QuickViewerListPrint QvCardFilePanel::printValue() const {
    QuickViewerListPrint p;
    p.title = lblCategory->text();
    p.subtitle = lblCategoryNotes->text();
    // The printout is taken from the grid, so it shows the cards as last loaded. The blank column
    // and the id column are left out.
    for (int c = 0; c < 5; ++c) p.labels << grdSearch->textMatrix(0, c);
    p.headings = p.labels;
    for (int r = 1; r < grdSearch->rows(); ++r) {
        QStringList cells;
        for (int c = 0; c < 5; ++c) cells << grdSearch->textMatrix(r, c);
        p.rows.push_back(cells);
    }
    return p;
}

} // namespace brv
