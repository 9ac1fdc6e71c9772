/*
 * Builds and runs the start page of the quick viewer: dashboard lines, a three-month calendar, a
 * calculator, links to the panels and the card file list. The constructor lays out the page and
 * fills the calendar and the list, while the dashboard lines stay blank until refreshDashboard()
 * runs. Clicks on link labels pass through eventFilter() to the window's handlers by number.
 * Calculator buttons and typed keys meet in the same click methods, which share a running value, a
 * pending operator and a new-entry flag.
 */
#include "app/AppState.h"
#include "app/UserState.h"
#include "common/frmCalendar.h"
#include "platform/Clock.h"
#include "platform/UiService.h"
#include "platform/Vb.h"
#include "quickviewer/CardFiles.h"
#include "quickviewer/QuickViewerDashboard.h"
#include "quickviewer/frmQuickViewer.h"
#include "quickviewer/frmQuickViewerPanels.h"

#include <QApplication>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QLocale>
#include <QMouseEvent>
#include <QPushButton>
#include <QScrollBar>
#include <QToolButton>
#include <QVBoxLayout>
#include <cmath>

namespace brv {

namespace {
// The position in this list is the number passed to lblFramed_Click(), and kFramedTips runs in
// step with it. An entry has to be added or moved in both lists, and the ranges given to group()
// adjusted. The last two captions are the same, so only their numbers tell them apart.
const char* const kFramed[] = {"Concierge Daily Diary", "Concierge Task List", "Memos and Documents",
                               "Quick Viewer Categories", "Master Task List", "Document Links",
                               "Selected Logbook Type by Month", "All Logbook Entries by Time",
                               "All Logbook Entries by Day", "All Entries by Date Range",
                               "All Logbook Entries by Month", "All Entries by Concierge", "All Entries by Concierge"};
const char* const kFramedTips[] = {"", "", "", "", "", "",
                                   "Shows Count by Month for a Year", "Shows Count by Hour for a Day",
                                   "Shows Count by Day for a Month", "Shows Count by Type for Selected Date Range",
                                   "Shows Count by Month for a Year", "Shows Count by Concierge for Selected Date Range",
                                   "Shows Count by Concierge for Selected Date Range"};
// The scroll bar runs from 0 to 60 inclusive, counted in months from CalendarBaseDate. At the far
// end the three months shown are base + 60, + 61 and + 62.
constexpr int kScrollMonths = 60;

// QLabel has no clicked signal, so the label reports its mouse events to filter, which has to
// recognise the label by its pointer.
QLabel* link(const QString& text, const QString& name, QWidget* owner, QObject* filter) {
    auto* label = new QLabel(text, owner);
    label->setObjectName(name);
    label->setCursor(Qt::PointingHandCursor);
    label->setStyleSheet("color: #1a4f8b; text-decoration: underline;");
    label->installEventFilter(filter);
    return label;
}
} // namespace

QvHomePanel::QvHomePanel(frmQuickViewer& w, QWidget* parent) : QWidget(parent), w(w) {
    for (int i = 0; i < 2; ++i) {
        lblDate[size_t(i)] = new QLabel(this);
        lblDate[size_t(i)]->setObjectName(QStringLiteral("lblDate(%1)").arg(i));
        QFont f = lblDate[size_t(i)]->font();
        f.setBold(true);
        f.setPointSize(f.pointSize() + 3);
        lblDate[size_t(i)]->setFont(f);
    }
    auto* dashboard = new QVBoxLayout;
    dashboard->addWidget(lblDate[0]);
    dashboard->addWidget(lblDate[1]);
    // Numbering starts at 1 to match lblDashboard_Click(), so eventFilter() also starts its search
    // at slot 1.
    for (int i = 1; i <= 3; ++i) {
        lblDashboard[size_t(i)] = link(QString(), QStringLiteral("lblDashboard(%1)").arg(i), this, this);
        dashboard->addWidget(lblDashboard[size_t(i)]);
    }
    auto* logo = w.makeLogo(0, this);

    // The calendar: three months side by side, moved month by month by the scroll bar.
    auto* calendar = new QGridLayout;
    for (int m = 0; m < 3; ++m) {
        lblTitle[size_t(m)] = new QLabel(this);
        lblTitle[size_t(m)]->setObjectName(QStringLiteral("lblTitle(%1)").arg(m));
        lblTitle[size_t(m)]->setAlignment(Qt::AlignCenter);
        Picture1[size_t(m)] = new QWidget(this);
        Picture1[size_t(m)]->setObjectName(QStringLiteral("Picture1(%1)").arg(m));
        std::array<QLabel*, 7> headings{};
        const char* const names[] = {"Su", "Mo", "Tu", "We", "Th", "Fr", "Sa"};
        for (int d = 0; d < 7; ++d) {
            headings[size_t(d)] = new QLabel(names[d], Picture1[size_t(m)]);
            headings[size_t(d)]->setObjectName(QStringLiteral("lblHeader(%1)").arg(m * 7 + d));
        }
        for (int d = 0; d < 31; ++d) {
            lblNumber[size_t(m)][size_t(d)] = new QLabel(QString::number(d + 1), Picture1[size_t(m)]);
            // The hundreds give the month column and the rest the day less one: day 15 of the
            // middle month is lblNumber(114).
            lblNumber[size_t(m)][size_t(d)]->setObjectName(QStringLiteral("lblNumber(%1)").arg(100 * m + d));
        }
        dayGrids[size_t(m)] = MakeDayGrid(Picture1[size_t(m)], headings, lblNumber[size_t(m)]);
        calendar->addWidget(lblTitle[size_t(m)], 0, m);
        calendar->addWidget(Picture1[size_t(m)], 1, m);
    }
    hsbScroll = new QScrollBar(Qt::Horizontal, this);
    hsbScroll->setObjectName("hsbScroll");
    hsbScroll->setRange(0, kScrollMonths);
    calendar->addWidget(hsbScroll, 2, 0, 1, 3);
    connect(hsbScroll, &QScrollBar::valueChanged, this, [this] { hsbScroll_Change(); });

    // The calculator.
    txtDisplay = new QLineEdit(this);
    txtDisplay->setObjectName("txtDisplay");
    txtDisplay->setAlignment(Qt::AlignRight);
    txtDisplay->installEventFilter(this);
    // Each change of text puts the caret back at the end, which is where the calculator methods
    // append.
    connect(txtDisplay, &QLineEdit::textChanged, this, [this] { txtDisplay->setCursorPosition(int(txtDisplay->text().size())); });
    auto* keys = new QGridLayout;
    keys->addWidget(txtDisplay, 0, 0, 1, 4);
    auto key = [this, keys](const QString& caption, const QString& name, int r, int c, auto handler) {
        auto* b = new QPushButton(caption, this);
        b->setObjectName(name);
        b->setAutoDefault(false);
        // Without focus of their own, the buttons leave it in the display, and typing can go on
        // after a mouse click.
        b->setFocusPolicy(Qt::NoFocus);
        connect(b, &QPushButton::clicked, this, handler);
        keys->addWidget(b, r, c);
    };
    for (int d = 0; d <= 9; ++d) {
        // Places the digits as on a number pad, with 7 to 9 on top. For 7, the row is 3 - 6 / 3 =
        // 1 and the column 6 % 3 = 0; for 3, the row is 3 and the column 2. The 0 goes below them
        // in row 4.
        const int r = d == 0 ? 4 : 3 - (d - 1) / 3;
        const int c = d == 0 ? 0 : (d - 1) % 3;
        key(QString::number(d), QStringLiteral("cmdNumber(%1)").arg(d), r, c, [this, d] { cmdNumber_Click(d); });
    }
    // The position is the operator number that cmdEquals_Click() switches on. 0 means that no
    // operator is pending, so it has no button.
    const char* const ops[] = {"", "+", "-", "X", "/"};
    for (int k = 1; k <= 4; ++k)
        key(ops[k], QStringLiteral("cmdOperator(%1)").arg(k), k, 3, [this, k] { cmdOperator_Click(k); });
    key(".", "cmdDecimal", 4, 1, [this] { cmdDecimal_Click(); });
    key("=", "cmdEquals", 4, 2, [this] { cmdEquals_Click(); });
    key("C", "cmdClear", 5, 0, [this] { cmdClear_Click(); });
    key("CE", "cmdClearEntry", 5, 1, [this] { cmdClearEntry_Click(); });

    // The card files and the links to the panels.
    lstCategory = new QListWidget(this);
    lstCategory->setObjectName("lstCategory(0)");
    connect(lstCategory, &QListWidget::itemClicked, this,
            [this](QListWidgetItem* item) { this->w.openCardFile(item->data(Qt::UserRole).toInt()); });
    auto* links = new QVBoxLayout;
    auto group = [this, links](const QString& heading, int from, int to, QWidget* box) {
        auto* layout = new QVBoxLayout;
        layout->addWidget(new QLabel(heading, box));
        for (int i = from; i <= to; ++i) {
            lblFramed[size_t(i)] = link(kFramed[i], QStringLiteral("lblFramed(%1)").arg(i), box, this);
            if (*kFramedTips[i]) lblFramed[size_t(i)]->setToolTip(kFramedTips[i]);
            layout->addWidget(lblFramed[size_t(i)]);
        }
        return layout;
    };
    links->addLayout(group("Concierge Information:", 0, 2, this));
    links->addLayout(group("Control Center:", 3, 5, this));
    // The activity graphs' links.
    auto* picAuthorized = new QWidget(this);
    // The graph links are children of this widget, so hiding or disabling it affects all of them
    // and their headings together.
    picAuthorized->setObjectName("picAuthorized");
    auto* graphs = new QVBoxLayout(picAuthorized);
    graphs->setContentsMargins(0, 0, 0, 0);
    graphs->addLayout(group("Logbook Activity Graphs:", 6, 11, picAuthorized));
    graphs->addLayout(group("Contact & Event Graph:", 12, 12, picAuthorized));
    links->addWidget(picAuthorized);
    links->addWidget(new QLabel("Quick Viewer Categories:", this));
    links->addWidget(lstCategory, 1);

    auto* close = w.makeClose(4, this);
    auto* left = new QVBoxLayout;
    left->addLayout(dashboard);
    left->addSpacing(12);
    left->addLayout(calendar);
    left->addSpacing(12);
    auto* calc = new QHBoxLayout;
    calc->addLayout(keys);
    calc->addStretch(1);
    calc->addWidget(logo, 0, Qt::AlignBottom);
    left->addLayout(calc);
    left->addStretch(1);
    auto* right = new QVBoxLayout;
    right->addLayout(links, 1);
    right->addWidget(close, 0, Qt::AlignRight);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addLayout(left, 3);
    layout->addLayout(right, 1);

    const QDate today = Clock::today();
    // Starting one month back puts the current month in the middle. In January 2024 the base is 1
    // December 2023, since addMonths() carries the year.
    CalendarBaseDate = QDate(today.year(), today.month(), 1).addMonths(-1);
    CalendarMonth = CalendarBaseDate.month();
    CalendarYear = CalendarBaseDate.year();
    FillThreeMonthCalendar();
    fillCardFiles();
}

bool QvHomePanel::eventFilter(QObject* watched, QEvent* event) {
    // The click is passed on but not consumed, so the label still gets its own event at the end.
    if (event->type() == QEvent::MouseButtonRelease) {
        for (int i = 1; i <= 3; ++i)
            if (watched == lblDashboard[size_t(i)]) w.lblDashboard_Click(i);
        for (int i = 0; i <= 12; ++i)
            if (watched == lblFramed[size_t(i)]) w.lblFramed_Click(i);
    }
    if (watched == txtDisplay && event->type() == QEvent::KeyPress) {
        // Every key that carries text is consumed here. If it went on to the line edit, a typed 5
        // would be entered once by cmdNumber_Click() and once more by the edit itself.
        auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) txtDisplay_KeyPress(QChar('='));
        else if (!key->text().isEmpty()) txtDisplay_KeyPress(key->text().at(0));
        else return false; // arrows and the like move the caret
        return true;
    }
    if (watched == txtDisplay && event->type() == QEvent::FocusIn)
        txtDisplay->setCursorPosition(int(txtDisplay->text().size()));
    return QWidget::eventFilter(watched, event);
}

void QvHomePanel::refreshDashboard() {
    const QDate today = Clock::today();
    lblDate[0]->setText(vb::format(today, "dddd"));
    lblDate[1]->setText(vb::format(today, "mmmm d, yyyy"));
    const Dashboard lines = ReadDashboard(today, App().User);
    lblDashboard[1]->setText(lines.diary);
    lblDashboard[2]->setText(lines.tasks);
    lblDashboard[3]->setText(lines.memos);
}

void QvHomePanel::fillCardFiles() {
    lstCategory->clear();
    for (const CardFile& file : GetQVCategories()) {
        auto* item = new QListWidgetItem(file.category, lstCategory);
        // The id stored here is what the list's click handler hands to openCardFile().
        item->setData(Qt::UserRole, file.categoryId);
    }
}

// Draws three months from CalendarMonth and CalendarYear and moves both on as it goes. Begun at
// December 2023, they end at March 2024, so a caller has to set them again before each call.
void QvHomePanel::FillThreeMonthCalendar() {
    for (int m = 0; m < 3; ++m) {
        LayoutMonthLabels(dayGrids[size_t(m)], lblNumber[size_t(m)], CalendarYear, CalendarMonth);
        const QDate first(CalendarYear, CalendarMonth, 1);
        lblTitle[size_t(m)]->setText(vb::format(first, "mmmm yyyy"));
        const QDate next = first.addMonths(1);
        CalendarMonth = next.month();
        CalendarYear = next.year();
    }
}

void QvHomePanel::hsbScroll_Change() {
    // Counts from the fixed base and not from CalendarMonth, which the last fill left three months
    // further on. With a base of December 2023, position 2 shows February to April 2024.
    const QDate first = CalendarBaseDate.addMonths(hsbScroll->value());
    CalendarMonth = first.month();
    CalendarYear = first.year();
    FillThreeMonthCalendar();
}

// After an operator or a result the display still shows the old number, and CalcNewEntry makes the
// first digit replace it. Later digits are appended.
void QvHomePanel::cmdNumber_Click(int digit) {
    if (CalcNewEntry) {
        txtDisplay->setText(QString::number(digit));
        CalcNewEntry = false;
    } else {
        txtDisplay->setText(txtDisplay->text() + QString::number(digit));
    }
}

void QvHomePanel::cmdDecimal_Click() {
    if (txtDisplay->text().contains('.')) {
        QApplication::beep();
        return;
    }
    if (CalcNewEntry) {
        txtDisplay->setText(".");
        CalcNewEntry = false;
    } else {
        txtDisplay->setText(txtDisplay->text() + ".");
    }
}

// Applies the pending operator to the running value and the displayed number. For 8 - 3 =, the
// minus key first stores 8, then the equals key computes 8 - 3 and shows 5. With no operator
// pending, the displayed number simply becomes the running value.
void QvHomePanel::cmdEquals_Click() {
    const double x = vb::val(txtDisplay->text());
    switch (CalcOperator) {
    case 0: CalcAccumulator = x; break;
    case 1: CalcAccumulator = x + CalcAccumulator; break;
    case 2: CalcAccumulator = CalcAccumulator - x; break;
    case 3: CalcAccumulator = x * CalcAccumulator; break;
    // Division by zero is turned into NAN so that the test below catches it together with an
    // overflow.
    case 4: CalcAccumulator = x == 0 ? NAN : CalcAccumulator / x; break;
    }
    // Both are set before the test for a finite result, so after an "E" no operator is pending and
    // the next digit replaces the letter.
    CalcOperator = 0;
    CalcNewEntry = true;
    if (!std::isfinite(CalcAccumulator)) {
        // A division by zero or an overflow shows "E" and starts the running value afresh.
        CalcAccumulator = 0;
        txtDisplay->setText("E");
        return;
    }
    // Fifteen significant digits hide the rounding of binary fractions: 0.1 + 0.2 shows as 0.3.
    txtDisplay->setText(QString::number(CalcAccumulator, 'g', 15));
}

void QvHomePanel::cmdOperator_Click(int op) {
    // The pending operation has to be finished before the new one is stored, because
    // cmdEquals_Click() sets CalcOperator to 0. Operators therefore work from left to right: 2 + 3
    // X 4 = gives 20.
    cmdEquals_Click();
    CalcNewEntry = true;
    CalcOperator = op;
}

// Only the number being typed is dropped. The running value and the operator stay, so 8 - 5, CE, 3
// = still gives 5.
void QvHomePanel::cmdClearEntry_Click() {
    txtDisplay->clear();
    txtDisplay->setFocus();
}

void QvHomePanel::cmdClear_Click() {
    cmdClearEntry_Click();
    CalcAccumulator = 0;
    CalcOperator = 0;
}

void QvHomePanel::txtDisplay_KeyPress(QChar c) {
    // isDigit() also accepts digits of other scripts, hence the limit to ASCII.
    if (c.isDigit() && c.unicode() < 128) cmdNumber_Click(c.digitValue());
    else if (c == '+') cmdOperator_Click(1);
    else if (c == '-') cmdOperator_Click(2);
    else if (c == '*' || c == 'x' || c == 'X') cmdOperator_Click(3);
    else if (c == '/') cmdOperator_Click(4);
    else if (c == '=' || c == '\r') cmdEquals_Click();
    else if (c == '.') cmdDecimal_Click();
    else if (c == 'c' || c == 'C') cmdClearEntry_Click();
}

} // namespace brv
