// The logbook entry window's type pane, summary, contact pane and dated status messages
// (frmLogbookPanes.h).
#include "logbook/frmLogbook.h"
#include "logbook/frmLogbookPanes.h"

#include "platform/FlexGrid.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QResizeEvent>
#include <QScrollArea>
#include <QVBoxLayout>
#include <algorithm>

namespace brv {

using namespace logbook_ui;

namespace {

// The contact pane's data: as high as its text needs at the pane's width, up to fourteen
// lines, past which it scrolls, so that a long contact (its directions have no limit) leaves
// the pane's commands and the rows above it in view.
class ContactDataArea : public QScrollArea {
public:
    // The content is resized to the viewport's width and there is no sideways scrolling, so long
    // text has to wrap and grow in height. That is why sizeHint works from a height for a given
    // width.
    explicit ContactDataArea(QWidget* parent) : QScrollArea(parent) {
        setFrameShape(QFrame::NoFrame);
        setWidgetResizable(true);
        setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    }

    QSize sizeHint() const override {
        QSize hint = QScrollArea::sizeHint();
        if (const QWidget* data = widget()) {
            // A viewport that has no width yet falls back on the content's preferred width, so the
            // height is never worked out for zero.
            const int width = viewport()->width() > 0 ? viewport()->width() : data->sizeHint().width();
            const int needed = data->hasHeightForWidth() ? data->heightForWidth(width) : data->sizeHint().height();
            // With a line spacing of 16 the limit is 224 pixels: text needing 90 asks for 90, and
            // text needing 400 asks for 224 and scrolls. The frame's two edges are added after the
            // limit.
            hint.setHeight(std::min(needed, fontMetrics().lineSpacing() * 14) + 2 * frameWidth());
        }
        return hint;
    }

protected:
    // The height it asks for follows the width it gets and the text its labels are given.
    void resizeEvent(QResizeEvent* event) override {
        QScrollArea::resizeEvent(event);
        // updateGeometry makes the parent layout ask for sizeHint again. Only a new width can
        // change the wrapping; reacting to height as well would answer each height the layout
        // grants with another request.
        if (event->size().width() != event->oldSize().width()) updateGeometry();
    }
    bool eventFilter(QObject* watched, QEvent* event) override {
        // A label given new text makes the content's layout post this request, and the wanted
        // height may have changed with it. The event is not consumed: it goes on to the base
        // class, which needs to see the content's events itself.
        if (watched == widget() && event->type() == QEvent::LayoutRequest) updateGeometry();
        return QScrollArea::eventFilter(watched, event);
    }
};

} // namespace

// Creates the controls as children of the pane but stores their pointers in the entry window,
// whose code uses them directly. Qt deletes them with the pane, so those pointers are valid only
// as long as it lives. The other panes here work the same way, and the entry window must not use
// the members before the pane that sets them is built.
LogbookTypePane::LogbookTypePane(frmLogbook& w, QWidget* parent) : QWidget(parent) {
    setObjectName("picFrame(0)");
    w.picFrame[0] = this;
    auto* l = new QVBoxLayout(this);
    w.lstTypes10 = named(new QListWidget(this), "lstTypes10");
    w.lstTypes = named(new QListWidget(this), "lstTypes");
    w.txtMsgNotes = named(new NoteBox(this), "txtMsgNotes");
    w.lblCounterCN = named(new QLabel("250", this), "lblCounterCN");
    w.lblCaption29 = named(new QLabel("Current Logbook Notes:", this), "lblCaption(29)");
    w.grdDocument = named(new FlexGrid(this), "grdDocument");
    w.cmdDocLink = named(new QPushButton("Maintain Links", this), "cmdDocLink");
    l->addWidget(new QLabel("Most Frequently Used Logbook Entry Types:", this));
    l->addWidget(w.lstTypes10);
    l->addWidget(new QLabel("Logbook Entry Types:", this));
    l->addWidget(w.lstTypes);
    auto* notesLine = new QHBoxLayout;
    notesLine->addWidget(w.lblCaption29);
    notesLine->addStretch();
    notesLine->addWidget(w.lblCounterCN);
    l->addLayout(notesLine);
    l->addWidget(w.txtMsgNotes);
    l->addWidget(new QLabel("Double Click to View Linked Document:", this));
    l->addWidget(w.grdDocument);
    l->addWidget(w.cmdDocLink, 0, Qt::AlignRight);
}

LogbookSummaryPane::LogbookSummaryPane(frmLogbook& w, QWidget* parent) : QWidget(parent) {
    setObjectName("picFrame(3)");
    w.picFrame[3] = this;
    auto* l = new QGridLayout(this);
    int r = 0;
    // The label is taken as a reference to the pointer, so the assignment fills the entry window's
    // own member.
    auto add = [&](const QString& caption, QLabel*& label, const QString& name) {
        label = valueLabel(named(new QLabel(this), name));
        l->addWidget(new QLabel(caption, this), r, 0);
        // The row number moves on only after the value is placed, so caption and value share a
        // row: "Last Name:" takes row 0, "First Name:" row 1.
        l->addWidget(label, r++, 1);
    };
    add("Last Name:", w.lblLastName, "lblLastName");
    add("First Name:", w.lblFirstName, "lblFirstName");
    add("Room Number:", w.lblRoomNumber, "lblRoomNumber");
    add("Type of Entry:", w.lblTypeofEntry, "lblTypeofEntry");
    add("Reference Date:", w.lblReferenceDate, "lblReferenceDate");
    add("Time:", w.lblReferenceTime, "lblReferenceTime");
    add("Arrival Date:", w.lblArrivalDate, "lblArrivalDate");
    add("Departure Date:", w.lblDepartureDate, "lblDepartureDate");
    add("Complete:", w.lblComplete, "lblComplete");
    add("Cancelled:", w.lblCancelled, "lblCancelled");
    add("Pending:", w.lblPending, "lblPending");
    add("On Hold:", w.lblOnHoldState, "lblOnHoldState");
}

// The contact's labels sit inside the scrolling area, while the heading and the two buttons are
// laid out in the pane itself, so a long contact scrolls without moving the buttons out of reach.
LogbookContactPane::LogbookContactPane(frmLogbook& w, QWidget* parent) : QWidget(parent) {
    setObjectName("picContactFrame");
    w.picContactFrame = this;
    auto* l = new QVBoxLayout(this);
    l->addWidget(new QLabel("Drag and Drop Contact Information to your Data Entry Panel", this));
    auto* data = new ContactDataArea(this);
    auto* labels = new QWidget(data);
    auto* dataLayout = new QVBoxLayout(labels);
    dataLayout->setContentsMargins(0, 0, 0, 0);
    auto add = [&](QLabel*& label, const QString& name) {
        label = valueLabel(named(new QLabel(labels), name));
        dataLayout->addWidget(label);
    };
    add(w.lblContactName, "lblContactName");
    add(w.lblContactAddress, "lblContactAddress");
    add(w.lblContactCrossStreets, "lblContactCrossStreets");
    add(w.lblContactCData, "lblContactCData");
    add(w.lblContactGuestInfo, "lblContactGuestInfo");
    add(w.lblContactDirections, "lblContactDirections");
    add(w.lblCuisine, "lblCuisine");
    add(w.lblPriceRange, "lblPriceRange");
    // Takes up spare height below the last label, so the labels stay together at the top when the
    // area is taller than the text.
    dataLayout->addStretch();
    // From here on widget() returns this content, which both sizeHint and eventFilter of the area
    // depend on.
    data->setWidget(labels);
    // Routes the content's events through ContactDataArea::eventFilter, so that a text set later
    // on one of the labels leads to a new height.
    labels->installEventFilter(data);
    // The only stretch in this layout, so extra height goes to the contact data.
    l->addWidget(data, 1);
    w.cmdSendAll = named(new QPushButton("--->", this), "cmdSendAll");
    w.cmdClosePane = named(new QPushButton("Close", this), "cmdClosePane");
    auto* line = new QHBoxLayout;
    line->addWidget(w.cmdSendAll);
    line->addWidget(w.cmdClosePane);
    l->addLayout(line);
}

LogbookStatusNote::LogbookStatusNote(frmLogbook& w, QWidget* parent) : QWidget(parent) {
    setObjectName("picTNotes");
    w.picTNotes = this;
    auto* l = new QHBoxLayout(this);
    w.imgTNotes = icon(this, "imgTNotes", "!", Picture::Notice, "Click to Acknowledge the Status Message");
    w.lblTNotes = named(new QLabel(this), "lblTNotes");
    // A long message breaks into lines instead of forcing the window wider; the stretch given to
    // the label below hands it the width left over by the icon and the button.
    w.lblTNotes->setWordWrap(true);
    w.cmdOK = named(new QPushButton("OK", this), "cmdOK");
    l->addWidget(w.imgTNotes);
    l->addWidget(w.lblTNotes, 1);
    l->addWidget(w.cmdOK);
}

} // namespace brv

// Qt's meta-object code of this file's classes, compiled with it.
#include "moc_frmLogbookPanes.cpp"
