/*
 * Draws three consecutive months side by side and moves them with a scroll bar. The state is the
 * first month and its year: Form_Load and hsbScroll_Change set them from today's date, and
 * DrawQuarter derives all three blocks from them. The day labels are created once in the
 * constructor and laid out again for each view, so scrolling creates no widgets.
 */
#include "common/frmQuarter.h"

#include "platform/Clock.h"
#include "platform/Vb.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QVBoxLayout>

namespace brv {

namespace {
// How far the scroll bar reaches, in months either side of this month.
constexpr int kScrollMonths = 24;
} // namespace

frmQuarter::frmQuarter(QWidget* parent) : QDialog(parent) {
    setObjectName("frmQuarter");
    setWindowTitle("Three Month Calendar View");

    auto* layout = new QVBoxLayout(this);
    auto* months = new QHBoxLayout;
    static const char* const kHeaders[] = {"Su", "Mo", "Tu", "We", "Th", "Fr", "Sa"};
    for (int k = 0; k < 3; ++k) {
        if (k > 0) months->addSpacing(18); // the months stand apart
        auto* block = new QVBoxLayout;
        lblTitle[k] = new QLabel(this);
        lblTitle[k]->setObjectName(QStringLiteral("lblTitle(%1)").arg(k));
        lblTitle[k]->setAlignment(Qt::AlignCenter);
        QFont bold = lblTitle[k]->font();
        bold.setBold(true);
        lblTitle[k]->setFont(bold);
        block->addWidget(lblTitle[k]);
        Picture1[k] = new QWidget(this);
        Picture1[k]->setObjectName(QStringLiteral("Picture1(%1)").arg(k));
        std::array<QLabel*, 7> headings{};
        for (int i = 0; i < 7; ++i) headings[i] = new QLabel(QString::fromLatin1(kHeaders[i]), Picture1[k]);
        // Each block owns labels for 31 days, enough for the longest month. The name joins block
        // and day: day 31 of the third block is lblNumber(230).
        for (int i = 0; i < 31; ++i) {
            auto* label = new QLabel(QString::number(i + 1), Picture1[k]);
            label->setObjectName(QStringLiteral("lblNumber(%1)").arg(100 * k + i));
            lblNumber[k][i] = label;
        }
        // The grid is kept because DrawQuarter needs it to place the same labels anew for another
        // month.
        m_days[k] = MakeDayGrid(Picture1[k], headings, lblNumber[k]);
        block->addWidget(Picture1[k], 1);
        months->addLayout(block, 1);
    }
    layout->addLayout(months, 1);

    auto* bottom = new QHBoxLayout;
    // The order of creation is also the tab order, so the keyboard goes from left to right: this
    // button, the scroll bar, then the other button.
    cmdClose[1] = new QPushButton("&Close", this);
    hsbScroll = new QScrollBar(Qt::Horizontal, this);
    hsbScroll->setObjectName("hsbScroll");
    // Its twin on the left takes Alt+C: a key shared by two buttons would move between them.
    cmdClose[0] = new QPushButton("Close", this);
    for (int i = 0; i < 2; ++i) {
        cmdClose[i]->setObjectName(QStringLiteral("cmdClose(%1)").arg(i));
        connect(cmdClose[i], &QPushButton::clicked, this, [this, i] { cmdClose_Click(i); });
    }
    bottom->addWidget(cmdClose[1]);
    bottom->addWidget(hsbScroll, 1);
    bottom->addWidget(cmdClose[0]);
    layout->addLayout(bottom);

    // Runs before the signal is connected, so setting the opening value does not also run the
    // change handler.
    Form_Load();
    connect(hsbScroll, &QScrollBar::valueChanged, this, [this] { hsbScroll_Change(); });
}

void frmQuarter::Form_Load() {
    const QDate first = Clock::today().addMonths(-1);
    m_month = first.month();
    m_year = first.year();
    // Value 0 shows this month first, so the opening view (last month first) stands at -1.
    hsbScroll->setRange(-kScrollMonths, kScrollMonths);
    hsbScroll->setSingleStep(1);
    // A page step moves by a whole view, so no month is shown twice.
    hsbScroll->setPageStep(3);
    {
        // Keeps the handler quiet if the load runs again later; otherwise it would draw a second
        // time and move the focus.
        const QSignalBlocker block(hsbScroll);
        hsbScroll->setValue(-1);
    }
    DrawQuarter();
}

void frmQuarter::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    Form_Activate();
}

void frmQuarter::Form_Activate() { cmdClose[1]->setFocus(); }

void frmQuarter::hsbScroll_Change() {
    // The value is an offset from today, not from the month shown before, so steps do not add up.
    // In May 2024 a value of 3 starts the view at August 2024.
    const QDate first = Clock::today().addMonths(hsbScroll->value());
    m_month = first.month();
    m_year = first.year();
    DrawQuarter();
    cmdClose[0]->setFocus();
}

void frmQuarter::cmdClose_Click(int) { accept(); }

void frmQuarter::DrawQuarter() {
    // Starting from day 1 keeps addMonths from shortening a date such as the 31st, and it carries
    // the year: December 2024 is followed by January 2025.
    const QDate first(m_year, m_month, 1);
    for (int k = 0; k < 3; ++k) {
        const QDate month = first.addMonths(k);
        LayoutMonthLabels(m_days[k], lblNumber[k], month.year(), month.month());
        lblTitle[k]->setText(vb::format(month, QStringLiteral("mmmm yyyy")));
    }
}

} // namespace brv

// Qt's meta-object code of this file's classes, compiled with it.
#include "moc_frmQuarter.cpp"
