/*
 * Draws a month as a grid of 31 day labels, reads and writes date texts in the user's short
 * format, and runs a dialog that puts the chosen day into a box. OpenCalendarFor reads the box,
 * places the dialog and shows it; showing it runs Form_Activate, which fills the lists and sets
 * the year before the month. After that the two lists lead: the arrows move their indexes, the
 * index signals update m_month and m_year, and DrawMonth lays the labels out again. A click on a
 * day passes through the event filter to answer(), which fills the target and closes.
 */
#include "common/frmCalendar.h"

#include "common/DeskPictures.h"
#include "common/modCommon.h"
#include "platform/Clock.h"
#include "platform/UiService.h"
#include "platform/Vb.h"

#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QLocale>
#include <QMouseEvent>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QVBoxLayout>

namespace brv {

namespace {

constexpr int kCell = 24; // a day cell at its smallest (360 twips)

// The user's short date pattern, always with a four-digit year so that a date read back
// from a box never lands in the wrong century.
QString shortDatePattern() {
    QString pattern = QLocale::system().dateFormat(QLocale::ShortFormat);
    if (!pattern.contains(QStringLiteral("yyyy"))) {
        // A whole run of y is replaced at once, so "M/d/yy" becomes "M/d/yyyy" and not a pattern
        // with eight y's.
        static const QRegularExpression years(QStringLiteral("y+"));
        pattern.replace(years, QStringLiteral("yyyy"));
    }
    return pattern;
}

} // namespace

QGridLayout* MakeDayGrid(QWidget* picture, const std::array<QLabel*, 7>& headings, const std::array<QLabel*, 31>& labels) {
    auto* grid = new QGridLayout(picture);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setSpacing(0);
    for (int column = 0; column < 7; ++column) {
        headings[column]->setAlignment(Qt::AlignCenter);
        grid->addWidget(headings[column], 0, column);
        grid->setColumnMinimumWidth(column, kCell);
        grid->setColumnStretch(column, 1);
    }
    // Six weeks always keep their room, so the window does not change size from month to month.
    for (int row = 0; row <= 6; ++row) grid->setRowMinimumHeight(row, kCell);
    // Row 0 gets no stretch: when the picture grows, the headings keep their height and the six
    // weeks share the extra room.
    for (int row = 1; row <= 6; ++row) grid->setRowStretch(row, 1);
    for (QLabel* label : labels) label->setAlignment(Qt::AlignCenter);
    return grid;
}

// Tries days 28 to 31 and keeps the last one that is a real date, so leap years need no rule here:
// February 2024 gives 29, February 2023 gives 28. A month that does not exist gives 28.
int MonthLength(int year, int month) {
    int length = 28;
    for (int d = 28; d <= 31; ++d)
        if (QDate::isValid(year, month, d)) length = d;
    return length;
}

// Fills the cells in reading order from the weekday of the 1st. Qt counts Monday as 1 and Sunday
// as 7, and the remainder by 7 turns Sunday into 0. March 2024 starts on a Friday, so day 1 goes
// to row 1, column 5, day 3 to row 2, column 0, and day 31 to row 6, column 0, which is why six
// week rows are needed.
void LayoutMonthLabels(QGridLayout* grid, const std::array<QLabel*, 31>& labels, int year, int month) {
    // Sunday is column 0.
    int column = QDate(year, month, 1).dayOfWeek() % 7;
    int row = 1;
    for (QLabel* label : labels) {
        // A label still sits in its cell from the month drawn before, so it is taken out first; on
        // the first drawing there is nothing to take out.
        grid->removeWidget(label);
        grid->addWidget(label, row, column);
        if (++column > 6) {
            column = 0;
            ++row;
        }
    }
    const int length = MonthLength(year, month);
    // Days 1 to 28 exist in every month and are not touched. The last three are hidden first and
    // then shown up to the length, so a change from a long month to a short one leaves no extra
    // day.
    for (int d = 29; d <= 31; ++d) labels[d - 1]->setVisible(false);
    for (int d = 29; d <= length; ++d) labels[d - 1]->setVisible(true);
}

// Uses the pattern that ReadDateText tries first, so a text written here is read back as the same
// date.
QString ShortDateText(const QDate& date) { return QLocale::system().toString(date, shortDatePattern()); }

bool StepDateBox(QLineEdit* box, int key) {
    const int step = (key == Qt::Key_Up || key == Qt::Key_PageUp)       ? 1
                     : (key == Qt::Key_Down || key == Qt::Key_PageDown) ? -1
                                                                        : 0;
    if (!step) return false;
    // The box is read again at each key, so a date typed by hand is stepped too, and is rewritten
    // in the short format: with a month/day/year pattern, Up turns 12/31/2024 into 1/1/2025.
    const QDate date = ReadDateText(box->text());
    if (date.isValid()) box->setText(ShortDateText(date.addDays(step)));
    // The key counts as used even when the box holds no date, so it goes no further than the
    // filter.
    return true;
}

namespace {

// Passes the key presses of a date box to StepDateBox. The cast to QLineEdit relies on the filter
// being installed on line edits alone, as InstallDateStepKeys does.
class DateStepKeys : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject* watched, QEvent* event) override {
        // True swallows the key; for other keys and other events the result is false and the box
        // handles them as usual.
        return event->type() == QEvent::KeyPress &&
               StepDateBox(static_cast<QLineEdit*>(watched), static_cast<QKeyEvent*>(event)->key());
    }
};

} // namespace

// The box is the filter's parent, so the filter lives exactly as long as the box and nobody has to
// delete it.
void InstallDateStepKeys(QLineEdit* box) { box->installEventFilter(new DateStepKeys(box)); }

QDate ReadDateText(const QString& text) {
    const QString t = text.trimmed();
    if (t.isEmpty()) return QDate();
    // The user's own order comes first, because a text such as 03/04/2024 fits both day/month and
    // month/day and must mean what the same user's boxes show.
    QDate d = QLocale::system().toDate(t, shortDatePattern());
    if (d.isValid()) return d;
    d = vb::parseDateText(t);
    if (d.isValid()) return d;
    // Any other way a date can be typed (month names, month/day/year ...).
    bool hasDate = false;
    const auto typed = ConvertDateText(t, &hasDate);
    // A text that converts but carries no date part counts as no date.
    return typed && hasDate ? typed->date() : QDate();
}

frmCalendar::frmCalendar(QWidget* parent, const QDate& opensOn, QLineEdit* target)
    : QDialog(parent), m_opensOn(opensOn), m_target(target) {
    setObjectName("frmCalendar");
    setWindowTitle("Click to Select Date");
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);

    auto* layout = new QVBoxLayout(this);
    auto* top = new QHBoxLayout;
    // The index is the direction: 0 goes back a month and 1 goes on, as imgMove_DblClick expects.
    imgMove[0] = new QLabel(this);
    imgMove[1] = new QLabel(this);
    ShowPicture(imgMove[0], Picture::Previous, "Previous month");
    ShowPicture(imgMove[1], Picture::Next, "Next month");
    cboMonth = new QComboBox(this);
    cboMonth->setObjectName("cboMonth");
    cboYear = new QComboBox(this);
    cboYear->setObjectName("cboYear");
    top->addWidget(imgMove[0]);
    top->addWidget(cboMonth, 1);
    top->addWidget(cboYear);
    top->addWidget(imgMove[1]);
    layout->addLayout(top);

    static const char* const kHeaders[] = {"Su", "Mo", "Tu", "We", "Th", "Fr", "Sa"};
    Picture1 = new QWidget(this);
    Picture1->setObjectName("Picture1");
    for (int i = 0; i < 7; ++i) {
        lblHeader[i] = new QLabel(QString::fromLatin1(kHeaders[i]), Picture1);
        lblHeader[i]->setObjectName(QStringLiteral("lblHeader(%1)").arg(i));
    }
    for (int i = 0; i < 31; ++i) {
        auto* label = new QLabel(QString::number(i + 1), Picture1);
        label->setObjectName(QStringLiteral("lblNumber(%1)").arg(i));
        label->setCursor(Qt::PointingHandCursor);
        // A QLabel has no clicked signal, so the dialog watches the labels' mouse events itself;
        // lblNumber[i] shows day i + 1.
        label->installEventFilter(this);
        lblNumber[i] = label;
    }
    m_days = MakeDayGrid(Picture1, lblHeader, lblNumber);
    layout->addWidget(Picture1, 1);

    auto* buttons = new QHBoxLayout;
    cmdToday = new QPushButton("&Today", this);
    cmdToday->setObjectName("cmdToday");
    cmdCancel = new QPushButton("&Cancel", this);
    cmdCancel->setObjectName("cmdCancel");
    buttons->addWidget(cmdToday);
    buttons->addWidget(cmdCancel);
    layout->addLayout(buttons);

    for (int i = 0; i < 2; ++i) {
        imgMove[i]->setObjectName(QStringLiteral("imgMove(%1)").arg(i));
        OnPictureClick(imgMove[i], [this, i] { imgMove_DblClick(i); });
    }
    // These signals come for index changes made by code as well as by the user. Form_Activate and
    // the arrows depend on that: they set an index and leave the drawing to the handlers.
    connect(cboMonth, &QComboBox::currentIndexChanged, this, [this] { cboMonth_Click(); });
    connect(cboYear, &QComboBox::currentIndexChanged, this, [this] { cboYear_Click(); });
    connect(cmdToday, &QPushButton::clicked, this, [this] { cmdToday_Click(); });
    connect(cmdCancel, &QPushButton::clicked, this, [this] { cmdCancel_Click(); });

    Form_Load();
}

// Nothing to prepare: the month is drawn each time the window is shown.
void frmCalendar::Form_Load() {}

void frmCalendar::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    Form_Activate();
}

// Sets the picker up afresh on each showing: takes the opening date, refills the lists, draws its
// month and marks its day in white.
void frmCalendar::Form_Activate() {
    QDate preset = m_opensOn;
    if (!preset.isValid()) preset = Clock::today();
    m_month = preset.month();
    m_year = preset.year();
    m_day = preset.day();
    const int thisYear = Clock::today().year();
    // The list runs from three years back to ten years on. A date outside it keeps its month and
    // day but opens in this year: in 2024 the list holds 2021 to 2034, so 10 May 2015 opens on May
    // 2024.
    if (m_year > thisYear + 10 || m_year < thisYear - 3) m_year = thisYear;

    LoadCombos();
    // Setting the year would draw at once, with the month list still empty of a choice. The flag
    // holds that back, and the month set next draws once with both values in place.
    m_loading = true;
    // Index 0 is thisYear - 3, so this year stands at index 3.
    cboYear->setCurrentIndex(m_year - (thisYear - 3));
    m_loading = false;
    // Qt signals only a real change of index, so a list already at the wanted month needs the
    // direct call to be drawn.
    if (cboMonth->currentIndex() == m_month - 1) cboMonth_Click();
    else cboMonth->setCurrentIndex(m_month - 1);

    // The window may be shown more than once, so the mark of an earlier showing is cleared before
    // the new one is set.
    for (QLabel* label : lblNumber) label->setAutoFillBackground(false);
    QLabel* presetLabel = lblNumber[m_day - 1];
    QPalette palette = presetLabel->palette();
    palette.setColor(QPalette::Window, Qt::white);
    presetLabel->setPalette(palette);
    // A label paints its Window colour only when it fills its own background; without this the
    // white would not show.
    presetLabel->setAutoFillBackground(true);
}

void frmCalendar::LoadCombos() {
    const bool wasLoading = m_loading;
    m_loading = true; // filling the lists draws nothing
    // The blockers last to the end of the method. They are needed because a combo box picks its
    // first item by itself when filled, which would otherwise reach the click handlers.
    const QSignalBlocker monthBlock(cboMonth);
    const QSignalBlocker yearBlock(cboYear);
    cboMonth->clear();
    // Any date in month i gives its name; day i is valid for all twelve.
    for (int i = 1; i <= 12; ++i) cboMonth->addItem(vb::format(QDate(1976, i, i), QStringLiteral("mmmm")), i);
    cboYear->clear();
    const int thisYear = Clock::today().year();
    for (int y = thisYear - 3; y <= thisYear + 10; ++y) cboYear->addItem(QString::number(y));
    // With no row chosen, the index set afterwards is a real change and sends its signal, even for
    // January at index 0.
    cboMonth->setCurrentIndex(-1);
    cboYear->setCurrentIndex(-1);
    m_loading = wasLoading;
}

void frmCalendar::cboMonth_Click() {
    if (cboMonth->currentIndex() < 0) return;
    m_month = cboMonth->currentIndex() + 1;
    DrawMonth();
}

void frmCalendar::cboYear_Click() {
    if (cboYear->currentIndex() < 0) return;
    // The year is taken over even while loading; only the drawing waits.
    m_year = cboYear->currentText().toInt();
    if (!m_loading) DrawMonth();
}

void frmCalendar::DrawMonth() { LayoutMonthLabels(m_days, lblNumber, m_year, m_month); }

void frmCalendar::imgMove_DblClick(int index) {
    // The year list bounds the way: before its first January and after its last December
    // the arrows do nothing.
    if (index == 1) {
        if (m_month < 12) {
            // List indexes start at 0 and months at 1, so m_month is already the index of the next
            // month: from May (5) it picks index 5, June. Going back, m_month - 2 picks index 3,
            // April.
            cboMonth->setCurrentIndex(m_month);
        } else if (cboYear->currentIndex() + 1 < cboYear->count()) {
            // December goes on to January of the next year. Each of the two changes runs its own
            // handler, so the month is drawn twice and ends on the right one.
            cboYear->setCurrentIndex(cboYear->currentIndex() + 1);
            cboMonth->setCurrentIndex(0);
        }
    } else {
        if (m_month > 1) {
            cboMonth->setCurrentIndex(m_month - 2);
        } else if (cboYear->currentIndex() > 0) {
            cboYear->setCurrentIndex(cboYear->currentIndex() - 1);
            cboMonth->setCurrentIndex(11);
        }
    }
}

// Common end of a day click and of Today. Without a target the date is left in picked() alone.
void frmCalendar::answer(const QDate& date) {
    if (m_target) m_target->setText(ShortDateText(date));
    m_picked = date;
    accept();
}

void frmCalendar::lblNumber_Click(int index) { answer(QDate(m_year, m_month, index + 1)); }

void frmCalendar::cmdToday_Click() { answer(Clock::today()); }

void frmCalendar::cmdCancel_Click() { reject(); }

bool frmCalendar::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseButtonRelease) {
        auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->button() == Qt::LeftButton)
            for (int i = 0; i < 31; ++i)
                if (watched == lblNumber[i]) {
                    // Only a release of the left button picks a day; other events go on to the
                    // base class.
                    lblNumber_Click(i);
                    return true;
                }
    }
    return QDialog::eventFilter(watched, event);
}

void OpenCalendarFor(QLineEdit* dateBox, const QDate& fallback, CalendarPlace place) {
    const QDate inBox = ReadDateText(dateBox->text());
    // The box's own date wins, then the opener's fallback, then today.
    frmCalendar calendar(dateBox->window(), inBox.isValid() ? inBox : fallback.isValid() ? fallback : Clock::today(),
                         dateBox);
    // The height is needed before the window is shown, to work out the place over the box, so the
    // layout is sized now.
    calendar.adjustSize();
    const int height = calendar.frameGeometry().height();
    const QPoint under = dateBox->mapToGlobal(QPoint(0, dateBox->height()));
    const QPoint over = dateBox->mapToGlobal(QPoint(0, 0)) - QPoint(0, height);
    QPoint at = place == CalendarPlace::OverBox ? over : under;
    // The asked side, unless the screen has no room there and has it on the other side.
    if (const QScreen* screen = dateBox->screen()) {
        // The available area leaves out space the desktop reserves, such as a taskbar. With its
        // bottom at 1000, a box ending at 900 and a calendar 250 high, under would reach 1150, so
        // the calendar goes over the box.
        const QRect area = screen->availableGeometry();
        if (place == CalendarPlace::UnderBox && under.y() + height > area.bottom())
            at = over;
        else if (place == CalendarPlace::OverBox && over.y() < area.top() && under.y() + height <= area.bottom())
            at = under;
    }
    calendar.move(at);
    // The box's window may be ended while the calendar stands (the idle log-off ends windows).
    const QPointer<QLineEdit> box(dateBox);
    Ui().showModal(&calendar);
    if (box) box->setFocus();
}

} // namespace brv

// Qt's meta-object code of this file's classes, compiled with it.
#include "moc_frmCalendar.cpp"
