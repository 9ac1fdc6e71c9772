// The look-up tabs of the reservation window: the bookings of a list over a range of days
// with their total (exported to a file too), the bookings by name over every list, and the
// turned-away counts and waiting requests of a list; their print requests. Also the booking
// tab's two buttons for a full day: the turned-away counter and the wait list.
#include "common/DeskPictures.h"
#include "reservations/frmReservation.h"

#include "app/AppState.h"
#include "app/PrintRequest.h"
#include "common/clsMousePtr.h"
#include "common/frmCalendar.h"
#include "common/modCommonCsv.h"
#include "platform/Clock.h"
#include "platform/FlexGrid.h"
#include "platform/UiService.h"
#include "platform/Vb.h"
#include "printing/PrintWindowUi.h"
#include "requests/ReservationPrints.h"
#include "requests/frmWaitList.h"
#include "reservations/ReservationSearches.h"
#include "reservations/frmReservationPanes.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPalette>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace brv {

namespace {

// One print button per entry. The position in kPrints is also the index in imgPrint, in the
// button's object name and in listPrintValue, so the entries must keep their order: 0 prints
// grdSearch, 2 and 3 the two grids of tab 4, and 4 the names.
struct PrintImage {
    int tab;
    const char* caption;
    const Report<ReservationListPrint>* report;
};
// The list with a page break on its items names a report no print window has: never offered.
const PrintImage kPrints[] = {{2, "Reservations", &rpt::obj::PrintReservations},
                              {2, "Reservations with Page Break on Items", nullptr},
                              {4, "Unavailability", &rpt::obj::PrintUnavailability},
                              {4, "Wait List", &rpt::obj::PrintWaitList},
                              {3, "Reservations By Name", &rpt::obj::PrintReservationsByName}};

// The null test comes first because the second entry of kPrints has no report to dereference; for
// that entry the answer is false without asking ReportOffered.
bool printOffered(const PrintImage& image) { return image.report && ReportOffered(*image.report); }

QString moneyReservationSearch(double v) { return vb::formatNumber(v, QStringLiteral("#.00")); }

// Cuts the grid down to its heading row and sets its columns from pairs of heading and width. The
// default of -1 for rightAligned matches no column, so every column is left-aligned; passing 4
// right-aligns the fifth one.
void layOutReservationSearch(FlexGrid* grid, const std::vector<std::pair<const char*, int>>& columns, int rightAligned = -1) {
    grid->setRows(1);
    grid->setCols(int(columns.size()));
    for (int c = 0; c < int(columns.size()); ++c) {
        grid->setTextMatrix(0, c, QString::fromLatin1(columns[size_t(c)].first));
        grid->setColWidth(c, columns[size_t(c)].second);
        grid->setColAlignment(c, (c == rightAligned ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter);
    }
}

FlexGrid* makeGrid(const QString& name, QWidget* parent) {
    auto* g = new FlexGrid(parent);
    g->setObjectName(name);
    g->setSelectionByRow(false);
    return g;
}

QPushButton* button(const QString& text, const QString& name, QWidget* parent) {
    auto* b = new QPushButton(text, parent);
    b->setObjectName(name);
    return b;
}

// Puts caption, date box and drop-down button side by side for each pair. One index picks both the
// box and its button, so the two arrays must match, and both controls must already exist because
// they are used here, not created. The row has no parent until the caller adds it to a layout.
QHBoxLayout* dateRow(QWidget* parent, std::initializer_list<std::pair<const char*, int>> boxes,
                     const std::array<QLineEdit*, 11>& txt, const std::array<QToolButton*, 11>& drop) {
    auto* row = new QHBoxLayout;
    for (const auto& [caption, index] : boxes) {
        row->addWidget(new QLabel(QString::fromLatin1(caption), parent));
        txt[size_t(index)]->setMaximumWidth(110);
        row->addWidget(txt[size_t(index)]);
        row->addWidget(drop[size_t(index)]);
    }
    return row;
}

} // namespace

// Any tab number other than 2 or 3 builds the layout of tab 4. The controls belong to this page
// through Qt's parent link, while the window keeps plain pointers to them, which its handlers then
// use.
ReservationSearchPage::ReservationSearchPage(frmReservation& w, int tab, QWidget* parent) : QWidget(parent) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* top = new QHBoxLayout;
    // Creates the button for one entry of kPrints and registers it in the window under the same
    // index. This lambda ends with the constructor, so the click handler copies the index instead
    // of referring to it. A single click runs imgPrint_DblClick.
    const auto print = [&](int index) {
        auto* b = button(index == 1 ? QStringLiteral("Print by Item") : QStringLiteral("Print"),
                         QStringLiteral("imgPrint(%1)").arg(index), this);
        ShowPicture(b, Picture::Print, QStringLiteral("DoubleClick to Print ") + QString::fromLatin1(kPrints[index].caption));
        w.imgPrint[size_t(index)] = b;
        connect(b, &QPushButton::clicked, &w, [&w, index] { w.imgPrint_DblClick(index); });
        return b;
    };
    if (tab == 2) {
        w.cboCategory = new QComboBox(this);
        w.cboCategory->setObjectName("cboCategory");
        w.cboCategory->setMinimumContentsLength(16);
        w.cboCategory->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
        w.cmdSearch[0] = button("&Search", "cmdSearch(0)", this);
        w.cmdExport = button("&Export", "cmdExport", this);
        w.grdSearch = makeGrid("grdSearch", this);
        // Column 4 holds the price and is right-aligned. The sixth column has no heading, and the
        // rows that cmdSearch_Click adds give it no text.
        layOutReservationSearch(w.grdSearch, {{"Reservation Date", 1800}, {"Reserved For", 3000}, {"List Item", 2700}, {"Time/Slot", 1980},
                             {"Price", 1800}, {"", 240}},
               4);
        w.lblHeader = new QLabel(this);
        w.lblHeader->setObjectName("lblHeader");
        top->addWidget(new QLabel("Category:", this));
        top->addWidget(w.cboCategory);
        top->addLayout(dateRow(this, {{"From:", 1}, {"Through:", 2}}, w.txtSelect, w.picDropDown));
        top->addWidget(w.cmdSearch[0]);
        top->addStretch(1);
        top->addWidget(w.cmdExport);
        top->addWidget(print(0));
        top->addWidget(print(1));
        layout->addLayout(top);
        layout->addWidget(w.lblHeader);
        layout->addWidget(w.grdSearch, 1);
        // The signal also fires when code fills or changes the list, so the handler is skipped
        // while m_quiet is set.
        connect(w.cboCategory, &QComboBox::currentIndexChanged, &w, [&w] {
            if (!w.m_quiet) w.cboCategory_Click();
        });
        // Only the column under the mouse is passed on, because the handler uses the click to
        // choose what to sort by.
        connect(w.grdSearch, &FlexGrid::clicked, &w, [&w] { w.grdSearch_Click(w.grdSearch->mouseCol()); });
        connect(w.cmdExport, &QPushButton::clicked, &w, &frmReservation::cmdExport_Click);
    } else if (tab == 3) {
        w.txtName = new QLineEdit(this);
        w.txtName->setObjectName("txtName");
        w.cmdSearch[2] = button("&Search", "cmdSearch(2)", this);
        w.grdByName = makeGrid("grdByName", this);
        layOutReservationSearch(w.grdByName, {{"Reservation Date", 1800}, {"Reserved For", 2400}, {"Category", 2100}, {"List Item", 2400},
                             {"Time/Slot", 1680}, {"Price", 900}, {"", 240}},
               5);
        w.lblHeaderN = new QLabel(this);
        w.lblHeaderN->setObjectName("lblHeaderN");
        top->addWidget(new QLabel("Name:", this));
        top->addWidget(w.txtName, 1);
        top->addLayout(dateRow(this, {{"(Optional) Date- From:", 5}, {"Through", 6}}, w.txtSelect, w.picDropDown));
        top->addWidget(w.cmdSearch[2]);
        top->addWidget(print(4));
        layout->addLayout(top);
        layout->addWidget(w.lblHeaderN);
        layout->addWidget(w.grdByName, 1);
        // A changed name makes the rows on show answer a different question, so they are removed
        // at once. This tab's Search then becomes the default button.
        connect(w.txtName, &QLineEdit::textChanged, &w, [&w] {
            w.clearResults(3);
            w.cmdSearch[2]->setDefault(true);
        });
    } else {
        w.cboCategoryU = new QComboBox(this);
        w.cboCategoryU->setObjectName("cboCategoryU");
        w.cboCategoryU->setMinimumContentsLength(16);
        w.cboCategoryU->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
        w.cmdSearch[1] = button("&Search", "cmdSearch(1)", this);
        w.grdUnavailable = makeGrid("grdUnavailable", this);
        layOutReservationSearch(w.grdUnavailable, {{"Date", 1320}, {"Day of Week", 1620}, {"Requests", 900}, {"", 240}});
        w.grdWaitList = makeGrid("grdWaitList", this);
        // The last column has width 0: it carries the id of the waiting request, which
        // cmdSearch_Click writes as the fifth cell, without showing it.
        layOutReservationSearch(w.grdWaitList, {{"Date", 1320}, {"Name", 2400}, {"How to Contact", 2700}, {"", 240}, {"", 0}});
        top->addWidget(new QLabel("Category:", this));
        top->addWidget(w.cboCategoryU);
        top->addLayout(dateRow(this, {{"From:", 3}, {"Through", 4}}, w.txtSelect, w.picDropDown));
        top->addWidget(w.cmdSearch[1]);
        top->addStretch(1);
        layout->addLayout(top);
        auto* grids = new QGridLayout;
        auto* unavailable = new QHBoxLayout;
        unavailable->addWidget(new QLabel("Unavailability:", this));
        unavailable->addStretch(1);
        unavailable->addWidget(print(2));
        auto* waiting = new QHBoxLayout;
        waiting->addWidget(new QLabel("Wait List:", this));
        waiting->addStretch(1);
        waiting->addWidget(print(3));
        grids->addLayout(unavailable, 0, 0);
        grids->addLayout(waiting, 0, 1);
        grids->addWidget(w.grdUnavailable, 1, 0);
        grids->addWidget(w.grdWaitList, 1, 1);
        grids->setColumnStretch(0, 2);
        grids->setColumnStretch(1, 3);
        layout->addLayout(grids, 1);
        connect(w.grdUnavailable, &FlexGrid::clicked, &w, [&w] { w.grdUnavailable_Click(w.grdUnavailable->mouseCol()); });
    }
    // The window's array is shared by the pages, so it may already hold buttons made by another
    // page. The parent test picks out this page's own button; without it, a page built later would
    // connect an earlier button again and one click would search twice.
    for (int i : {0, 1, 2})
        if (w.cmdSearch[size_t(i)] && w.cmdSearch[size_t(i)]->parent() == this)
            connect(w.cmdSearch[size_t(i)], &QPushButton::clicked, &w, [&w, i] { w.cmdSearch_Click(i); });
}

// A print image is offered while its print window and routine are there; the one by items
// has no routine at all.
void frmReservation::applyOffered() {
    // Every print button is dereferenced here, and cmdPrint below, so the pages that create them
    // must have been built first. Button 1 is always hidden, as its entry has no report.
    for (int i = 0; i < 5; ++i)
        imgPrint[size_t(i)]->setVisible(printOffered(kPrints[i]));
    cmdPrint->setVisible(ReportOffered(rpt::lh::PrintSignUpSheet));
}

// One row means the headings alone, so they stay while the results go. A tab number other than 2,
// 3 or 4 changes nothing.
void frmReservation::clearResults(int tab) {
    if (tab == 2) grdSearch->setRows(1);
    if (tab == 3) grdByName->setRows(1);
    if (tab == 4) {
        grdUnavailable->setRows(1);
        grdWaitList->setRows(1);
    }
}

// Choosing another category drops the old results and fits two headings to the new one: the slot
// column takes the category's own heading, and the last figure is a party size instead of a price
// when RowTotals is set. With no selection or no type found, the headings stay as they were.
void frmReservation::cboCategory_Click() {
    grdSearch->setRows(1);
    if (cboCategory->currentIndex() < 0) return;
    const auto t = GetResType(cboCategory->currentData().toInt());
    if (!t) return;
    grdSearch->setTextMatrix(0, 3, t->columnHeader);
    grdSearch->setTextMatrix(0, 4, t->option(RowTotals) ? QStringLiteral("Number in Party") : QStringLiteral("Price"));
}

// Has three outcomes. No value means a message was shown and the search must stop; a Range with
// invalid dates means no date limit, possible only when required is false; otherwise both dates
// are valid and in order. The indexes choose the boxes in txtSelect.
std::optional<frmReservation::Range> frmReservation::searchRange(int fromIndex, int throughIndex, bool required) {
    QLineEdit* from = txtSelect[size_t(fromIndex)];
    QLineEdit* through = txtSelect[size_t(throughIndex)];
    QDate first = ReadDateText(from->text());
    // An empty second box means a single day: with 5 March in the first box, the same text is
    // copied to the second and the range runs from 5 March through 5 March.
    if (through->text().trimmed().isEmpty() && first.isValid()) {
        // setText sends the change signal just as typing does, so m_quiet marks this change as the
        // program's own while it is made.
        m_quiet = true;
        through->setText(from->text());
        m_quiet = false;
    }
    // Read only now, so that a date just copied into the box is picked up.
    const QDate last = ReadDateText(through->text());
    if (!first.isValid() || !last.isValid()) {
        if (!required) return Range{};
        Ui().msgBox(QStringLiteral("Please enter a valid date."), vb::vbExclamation);
        (first.isValid() ? through : from)->setFocus();
        return std::nullopt;
    }
    // Equal dates pass, which the single-day case above depends on; only a second date before the
    // first is refused.
    if (last < first) {
        Ui().msgBox(QStringLiteral("Through date must be greater than starting date."), vb::vbExclamation);
        from->setFocus();
        return std::nullopt;
    }
    return Range{first, last};
}

// The index names the button, not the tab: 0 searches tab 2, 1 searches tab 4, and 2 searches tab
// 3 by name. Each path checks its input first, then reads the data, and empties its grid only once
// the data has arrived.
void frmReservation::cmdSearch_Click(int index) {
    const QString between = QStringLiteral("Where Reservation Date is between  ");
    if (index == 0 || index == 1) {
        QComboBox* list = index == 0 ? cboCategory : cboCategoryU;
        if (list->currentIndex() < 0) {
            Ui().msgBox(QStringLiteral("Must select a Category for this Search."));
            list->setFocus();
            return;
        }
        const auto range = index == 0 ? searchRange(1, 2, true) : searchRange(3, 4, true);
        if (!range) return;
        const qint32 id = list->currentData().toInt();
        // Created after the checks, so none of the message boxes above opens while it exists; it
        // lasts until the function returns.
        clsMousePtr hourglass;
        if (index == 1) {
            // The two lists of tab 4 are read independently. If the counts cannot be had, their
            // grid keeps its rows and the wait list is still read, and the other way round.
            if (const auto counts = GetResTrackUn(id, range->from, range->through)) {
                grdUnavailable->setRows(1);
                for (const TurnedAway& t : *counts)
                    grdUnavailable->addRow({vb::dateText(t.date), QLocale::system().dayName(t.date.dayOfWeek()),
                                            QString::number(t.count)});
            }
            if (const auto waiting = GetWaitList(id, range->from, range->through)) {
                grdWaitList->setRows(1);
                for (const WaitingRequest& r : *waiting)
                    grdWaitList->addRow({vb::dateText(r.date), r.requestedBy, r.howToContact, QString(), QString::number(r.id)});
            }
            return;
        }
        lblHeader->setText(between + ShortDateText(range->from) + QStringLiteral(" and ") + ShortDateText(range->through) +
                           QStringLiteral(" And Category is ") + list->currentText());
        const auto found = GetTheReservations(id, range->from, range->through);
        if (!found) return;
        grdSearch->setRows(1);
        for (const FoundBooking& b : found->rows)
            grdSearch->addRow(
                {vb::dateText(b.date), b.reservationFor, b.listItem, b.availableHere, moneyReservationSearch(b.price)});
        // The total row: its first cells hold "ZZZ" in the background colour, so that a sort
        // by one of them keeps it last without showing it.
        grdSearch->addRow({QStringLiteral("ZZZ"), QStringLiteral("ZZZ"), QStringLiteral("ZZZ"), QStringLiteral("TOTAL:"),
                           moneyReservationSearch(found->total)});
        // The row count includes the headings: three bookings give 1 + 3 + 1 = 5 rows, and the
        // total is row 4. A search that finds no bookings still leaves two rows.
        const int last = grdSearch->rows() - 1;
        const QPalette colours = palette();
        for (int c = 0; c < 3; ++c) grdSearch->setCellForeColor(last, c, colours.color(QPalette::Window));
        for (int c = 3; c < 5; ++c) grdSearch->setCellForeColor(last, c, colours.color(QPalette::WindowText));
        return;
    }
    const QString name = txtName->text().trimmed();
    if (name.isEmpty()) {
        Ui().msgBox(QStringLiteral("Please enter the Name for this Search."));
        txtName->setFocus();
        return;
    }
    // Dates are optional here, so a missing value can only mean that the range was reversed and
    // the user has been told.
    const auto range = searchRange(5, 6, false);
    if (!range) return;
    // Testing one end is enough, since searchRange returns either two valid dates or none.
    const bool dated = range->from.isValid();
    lblHeaderN->setText(dated ? between + ShortDateText(range->from) + QStringLiteral(" and ") +
                                    ShortDateText(range->through) + QStringLiteral(" And Reservation Name contains:  ") + name
                              : QStringLiteral("Where Reservation Name contains:  ") + name);
    clsMousePtr hourglass;
    // Without a date limit both dates are passed on invalid.
    const auto found = GetTheReservationsByName(name, range->from, range->through);
    if (!found) return;
    grdByName->setRows(1);
    for (const FoundBooking& b : *found)
        grdByName->addRow({vb::dateText(b.date), b.reservationFor, b.category, b.listItem, b.availableHere,
                           moneyReservationSearch(b.price)});
}

// The guard covers a grid with headings only and a click outside the columns. After sorting, the
// current cell moves to the first data row of the sorted column.
void frmReservation::grdSearch_Click(int col) {
    if (grdSearch->rows() < 2 || col < 0 || col >= grdSearch->cols()) return;
    grdSearch->sortByColumn(col);
    grdSearch->setRow(1);
    grdSearch->setCol(col);
}

void frmReservation::grdUnavailable_Click(int col) {
    if (grdUnavailable->rows() < 2 || col < 0 || col >= grdUnavailable->cols()) return;
    grdUnavailable->sortByColumn(col);
    grdUnavailable->setRow(1);
    grdUnavailable->setCol(col);
}

// The total row counts as content, so a search without bookings can still be exported; only a grid
// with nothing but headings is refused. The file is opened only if it was created.
void frmReservation::cmdExport_Click() {
    if (grdSearch->rows() < 2) {
        Ui().msgBox(QStringLiteral("Please select some information first.  Then create the Export file."));
        return;
    }
    const QString file = QStringLiteral("BVReservations.csv");
    if (!CreateCSVFile(*grdSearch, 5, file)) return;
    OpenCreatedFile(file);
}

// Copies what the grid shows instead of searching again, so the print follows the user's current
// sorting. Indexes 0, 2 and 4 have their own grid, and any other takes the wait list.
ReservationListPrint frmReservation::listPrintValue(int index) const {
    ReservationListPrint p;
    const FlexGrid* grid = index == 0 ? grdSearch : index == 4 ? grdByName : index == 2 ? grdUnavailable : grdWaitList;
    for (int c = 0; c < grid->cols(); ++c) p.headings << grid->textMatrix(0, c);
    // Row 0 went into the headings, so the data starts at 1. Every column is copied, including
    // blank ones and the wait list's hidden id at position 4, and for tab 2 the total row comes
    // along with its "ZZZ" cells as plain text.
    for (int r = 1; r < grid->rows(); ++r) {
        QStringList cells;
        for (int c = 0; c < grid->cols(); ++c) cells << grid->textMatrix(r, c);
        p.rows.push_back(cells);
    }
    if (index == 0) p.criteria = lblHeader->text();
    if (index == 4) p.criteria = lblHeaderN->text();
    // The range is taken from the date boxes as they stand when printing, both as typed and as
    // dates.
    if (index == 2 || index == 3) {
        p.listName = cboCategoryU->currentText();
        p.from = txtSelect[3]->text();
        p.through = txtSelect[4]->text();
        p.fromDay = ReadDateText(p.from);
        p.throughDay = ReadDateText(p.through);
    }
    return p;
}

void frmReservation::imgPrint_DblClick(int index) {
    if (index < 0 || index > 4 || m_printBusy) return;
    const PrintImage& image = kPrints[index];
    if (!printOffered(image)) return;
    // Keeps a second click from starting another request while this one is still running. The
    // catch below lets control reach the reset after a failed request; otherwise the buttons would
    // stay blocked.
    m_printBusy = true;
    try {
        RequestPrint(*image.report, listPrintValue(index), this, QString::fromLatin1(image.caption));
    } catch (const std::exception&) {
        // A request that could not be made prints nothing.
    }
    m_printBusy = false;
}

// Counts a turned-away request for the booking tab's date, but only when rows are loaded, a list
// is set and WaitListed says the day is full. The message shows the count returned by the
// increment, so it includes this request.
void frmReservation::cmdIU_Click() {
    if (grdCalendar->rows() < 2 || !m_list) {
        Ui().msgBox(QStringLiteral("Please select some Reservation Information first."));
        return;
    }
    if (!WaitListed()) {
        Ui().msgBox(QStringLiteral("There are slots available, we cannot increment the Unavailability counter until all "
                                   "slots have been filled."));
        return;
    }
    // A count that failed has shown its error: no count is claimed.
    const auto count = IncrementResTrackUn(m_list->type.id, ReadDateText(txtSelect[0]->text()));
    if (!count) return;
    Ui().msgBox(QStringLiteral("The Unavailability counter has been incremented to ") + QString::number(*count) +
                QStringLiteral(" with this request."));
}

// Unlike the counter, this does not require a full day: the result of WaitListed is passed to the
// wait-list window as part of the request.
void frmReservation::cmdWaitList_Click() {
    if (grdCalendar->rows() < 2) {
        Ui().msgBox(QStringLiteral("Must select some Reservation Information first."));
        return;
    }
    // Both tests are needed: the combo box shows whether a category is chosen, while the id and
    // category name sent below are read from m_list.
    if (cboAvailType->currentIndex() < 0 || !m_list) {
        Ui().msgBox(QStringLiteral("Must select a Category for this Wait List Entry."));
        cboAvailType->setFocus();
        return;
    }
    const QDate date = ReadDateText(txtSelect[0]->text());
    if (!date.isValid()) {
        Ui().msgBox(QStringLiteral("Please enter a valid date."), vb::vbExclamation);
        txtSelect[0]->setFocus();
        return;
    }
    OpenModal(win::frmWaitList, this, WaitListRequest{m_list->type.id, m_list->type.category, date, WaitListed()});
}

} // namespace brv
