// The logbook entry window's profile pane, its layout (frmLogbookPanes.h); its handlers are
// EntryProfileLinks (EntryProfileLinksUi.h).
#include "logbook/frmLogbook.h"
#include "logbook/frmLogbookPanes.h"

#include "common/TextBoxes.h"
#include "platform/FlexGrid.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace brv {

// Builds the pane's controls as its children and hands them to the window through w's members.
// frmLogbook::buildProfilePane must run after this, since it reaches the pane through picFrame[1]
// and counts on the order of the items laid out here.
LogbookProfilePane::LogbookProfilePane(frmLogbook& w, QWidget* parent) : QWidget(parent) {
    using namespace logbook_ui;
    setObjectName("picFrame(1)");
    w.picFrame[1] = this;
    // buildProfilePane casts the pane's layout back to QVBoxLayout without a check, so the kind of
    // layout must change in both places.
    auto* l = new QVBoxLayout(this);
    w.grdSelect = named(new FlexGrid(this), "grdSelect");
    w.grdProfiler = named(new FlexGrid(this), "grdProfiler");
    w.grdCreditCards = named(new FlexGrid(this), "grdCreditCards");
    w.lblUnitCap = named(new QLabel("Unit Number:", this), "lblUnitCap");
    w.lblUnit = named(new QLabel(this), "lblUnit");
    w.lblUnitCap->hide();
    w.lblUnit->hide();
    w.txtNotes = named(new PlainTextBox(this), "txtNotes");
    w.txtDragDrop = named(new QLineEdit(this), "txtDragDrop");
    w.txtDragDrop->hide();
    // imgNext_DblClick compares this text with lblProfileID after loading another entry; when they
    // differ it hides this pane and shows picFrame(0) again.
    w.lblPicProfileID = hiddenLabel(this, "lblPicProfileID", "0");
    w.cmdSelect = named(new QPushButton("Select", this), "cmdSelect");
    w.cmdDESelect = named(new QPushButton("Deselect", this), "cmdDESelect");
    w.cmdEdit = named(new QPushButton("Edit", this), "cmdEdit");
    w.cmdClose = named(new QPushButton("Close", this), "cmdClose");
    // The order is the order down the pane. grdSelect must stay first, because the details grid is
    // later inserted at index 1, right below it. The casts give the list one element type.
    for (QWidget* x : {static_cast<QWidget*>(w.grdSelect), static_cast<QWidget*>(w.grdProfiler),
                       static_cast<QWidget*>(w.grdCreditCards), static_cast<QWidget*>(w.lblUnitCap),
                       static_cast<QWidget*>(w.lblUnit), static_cast<QWidget*>(w.txtNotes)})
        l->addWidget(x);
    auto* line = new QHBoxLayout;
    for (QPushButton* b : {w.cmdSelect, w.cmdDESelect, w.cmdEdit, w.cmdClose}) line->addWidget(b);
    l->addLayout(line);
    // Select and Edit start disabled, while Deselect and Close can be used at once.
    w.cmdSelect->setEnabled(false);
    w.cmdEdit->setEnabled(false);
}

// Runs once, after the pane's constructor, and completes its layout with the address details, the
// decrypt link and the card cover.
void frmLogbook::buildProfilePane() {
    auto* l = static_cast<QVBoxLayout*>(picFrame[1]->layout());
    auto* details = new QGridLayout;
    auto make = [this](const char* name) {
        auto* label = new QLabel(picFrame[1]);
        label->setObjectName(QString::fromLatin1(name));
        label->setTextInteractionFlags(Qt::TextSelectableByMouse);
        // A long address or e-mail wraps, or is cut, within the pane: never wider than it.
        label->setWordWrap(true);
        // A minimum of 0 would count as unset, and the layout would fall back on the label's own
        // minimum hint; 1 lets it shrink freely.
        label->setMinimumWidth(1);
        return label;
    };
    lblName = make("lblName");
    lblAddress = make("lblAddress");
    lblEmailAddress = make("lblEmailAddress");
    lblEMailAddressB = make("lblEMailAddressB");
    lblTelephone = make("lblTelephone");
    lblCellPhone = make("lblCellPhone");
    lblBPhone = make("lblBPhone");
    lblFacsimile = make("lblFacsimile");
    const std::pair<const char*, QLabel*> rows[] = {{"Name:", lblName},           {"Address:", lblAddress},
                                                    {"Email:", lblEmailAddress},  {"Business Email:", lblEMailAddressB},
                                                    {"Home Phone:", lblTelephone}, {"Cell Phone:", lblCellPhone},
                                                    {"Business Phone:", lblBPhone}, {"Fax:", lblFacsimile}};
    int r = 0;
    // The row number advances only with the second addWidget, so a caption and its value share a
    // row: "Name:" and lblName take row 0, "Fax:" and lblFacsimile row 7.
    for (const auto& [caption, label] : rows) {
        details->addWidget(new QLabel(QString::fromLatin1(caption), picFrame[1]), r, 0, Qt::AlignTop);
        details->addWidget(label, r++, 1);
    }
    details->setColumnStretch(1, 1);
    l->insertLayout(1, details);
    lblDecrypt = make("lblDecrypt");
    lblDecrypt->setTextFormat(Qt::RichText); // the link's underline
    lblDecrypt->setText(QStringLiteral("<u>Decrypt Information</u>"));
    // Undoes the mouse selection that make() turned on, so a click on the link does not start
    // selecting its text.
    lblDecrypt->setTextInteractionFlags(Qt::NoTextInteraction);
    lblDecrypt->setCursor(Qt::PointingHandCursor);
    // Must come before the grid moves into cardCell, while indexOf still finds it in this layout.
    // With the details inserted, the grid stands at index 3 and the link goes to 4.
    l->insertWidget(l->indexOf(grdCreditCards) + 1, lblDecrypt);
    // The cover shares the card grid's cell, so the layout keeps it over the grid at any size.
    auto* cardCell = new QWidget(picFrame[1]);
    auto* cardLayout = new QGridLayout(cardCell);
    cardLayout->setContentsMargins(0, 0, 0, 0);
    delete l->replaceWidget(grdCreditCards, cardCell); // the grid's old item is ours to free
    // Adding the grid here also makes it a child of cardCell; the window's pointer to it stays
    // valid.
    cardLayout->addWidget(grdCreditCards, 0, 0);
    picHideCC = new QWidget(cardCell);
    picHideCC->setObjectName("picHideCC");
    // A plain child widget paints no background by default, so without this the grid would show
    // through the cover.
    picHideCC->setAutoFillBackground(true);
    cardLayout->addWidget(picHideCC, 0, 0);
    picHideCC->raise();
    picHideCC->hide();

    txtDragDrop->setReadOnly(true);
}

} // namespace brv
