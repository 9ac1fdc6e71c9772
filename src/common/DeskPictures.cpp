/*
 * Paints small icons at run time and makes buttons and labels into pictures that can be clicked. A
 * picture's value is looked up to give a tile colour and a drawing function; the tile is painted
 * first, then the function draws its sign over it in a fixed 100 x 100 space, so one drawing
 * serves every icon size. Before a control shows its picture, its word is saved as tool tip and
 * accessible name where it has none. Clicks pass through one event filter per control, marked by a
 * property on the control itself.
 */
#include "common/DeskPictures.h"

#include <QAbstractButton>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QPolygonF>
#include <QPushButton>
#include <QToolButton>

#include <algorithm>
#include <utility>

namespace brv {

namespace {

// The sign of a picture, drawn in white on the tile in a box of 100 x 100 units; details in
// the tile's own colour (ink) show through the white.
class Sign {
public:
    Sign(QPainter& p, const QColor& ink) : p(p), ink(ink) {}

    // The setting stays on the painter until another call changes it, so the order of calls in a
    // sign decides how each shape is filled.
    void white() {
        p.setPen(Qt::NoPen);
        p.setBrush(Qt::white);
    }
    void inked() {
        p.setPen(Qt::NoPen);
        p.setBrush(ink);
    }
    // A line of the given colour and width, without a fill.
    void stroke(const QColor& color, double width = 9) {
        QPen pen(color, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
        p.setPen(pen);
        p.setBrush(Qt::NoBrush);
    }
    void sheet(const QRectF& r) {
        white();
        p.drawRoundedRect(r, 4, 4);
    }
    // Text lines across a sheet, in ink.
    void lines(double left, double right, double top, double step, int count, double width = 6) {
        // Leaves the ink pen set and no brush, so a filled shape drawn afterwards needs white() or
        // inked() again. From 72 with a step of 10, two lines fall at 72 and 82.
        stroke(ink, width);
        for (int i = 0; i < count; ++i) p.drawLine(QPointF(left, top + i * step), QPointF(right, top + i * step));
    }
    // Uses whatever pen and brush are set; straight after stroke() it would be a bare outline.
    void triangle(QPointF a, QPointF b, QPointF c) { p.drawPolygon(QPolygonF{a, b, c}); }

    QPainter& p;
    QColor ink;
};

struct Look {
    QColor color;
    void (*draw)(Sign&);
};

// Drawn from back to front: the body covers the lower end of the upper sheet, and the lower sheet
// covers the edge of the dark slot it comes out of.
void printer(Sign& s) {
    s.sheet(QRectF(28, 8, 44, 30));
    s.white();
    s.p.drawRoundedRect(QRectF(8, 34, 84, 36), 8, 8);
    s.inked();
    s.p.drawRect(QRectF(24, 58, 52, 6));
    s.sheet(QRectF(28, 62, 44, 30));
    s.lines(36, 64, 72, 10, 2);
}

void letterhead(Sign& s) {
    s.sheet(QRectF(18, 6, 64, 88));
    s.inked();
    s.p.drawRect(QRectF(18, 6, 64, 18));
    s.lines(28, 72, 38, 13, 4);
}

void spelling(Sign& s) {
    QFont font = s.p.font();
    font.setBold(true);
    // These pixels are units of the sign's box and shrink with the painter's scale. Text takes its
    // colour from the pen, so white() would leave it undrawn.
    font.setPixelSize(38);
    s.p.setFont(font);
    s.p.setPen(Qt::white);
    s.p.drawText(QRectF(0, 0, 100, 50), Qt::AlignCenter, QStringLiteral("ABC"));
    s.stroke(Qt::white, 12);
    s.p.drawPolyline(QPolygonF{QPointF(24, 70), QPointF(42, 88), QPointF(78, 54)});
}

// The shoulders are one curve between the lower corners with its control points at half height,
// and such a curve climbs three quarters of the way to them. In the profile's box (top 8, height
// 84) it goes from 92 toward 50 and peaks at 60.5, clear of the head, which ends at 45.8.
void person(Sign& s, const QRectF& box) {
    s.white();
    const double w = box.width(), h = box.height();
    s.p.drawEllipse(QRectF(box.left() + w * 0.3, box.top(), w * 0.4, h * 0.45));
    QPainterPath body;
    body.moveTo(box.left(), box.bottom());
    body.cubicTo(box.left(), box.top() + h * 0.5, box.right(), box.top() + h * 0.5, box.right(), box.bottom());
    body.closeSubpath();
    s.p.drawPath(body);
}

void profile(Sign& s) { person(s, QRectF(14, 8, 72, 84)); }

void form(Sign& s) {
    s.sheet(QRectF(16, 6, 68, 88));
    // With no brush the squares stay empty. They start at y 20, 44 and 68, and the line beside
    // each runs level with its middle, at y + 6.
    s.stroke(s.ink, 6);
    for (int i = 0; i < 3; ++i) {
        const double y = 20 + i * 24;
        s.p.drawRect(QRectF(26, y, 12, 12));
        s.p.drawLine(QPointF(46, y + 6), QPointF(74, y + 6));
    }
}

void message(Sign& s) {
    s.white();
    QPainterPath bubble;
    bubble.addRoundedRect(QRectF(6, 10, 88, 62), 16, 16);
    s.p.drawPath(bubble);
    s.triangle(QPointF(22, 68), QPointF(46, 68), QPointF(18, 92));
    s.lines(22, 78, 30, 16, 3, 7);
}

void reminder(Sign& s) {
    s.white();
    QPainterPath bell;
    bell.moveTo(14, 76);
    bell.cubicTo(26, 66, 22, 50, 26, 36);
    bell.cubicTo(30, 16, 70, 16, 74, 36);
    bell.cubicTo(78, 50, 74, 66, 86, 76);
    bell.closeSubpath();
    s.p.drawPath(bell);
    s.p.drawEllipse(QRectF(40, 76, 20, 18));
    s.p.drawEllipse(QRectF(44, 6, 12, 12));
}

// The page shared by two signs. It ends with a white pen and no brush, so the caller must set its
// own colour before drawing on it. The rings start above the sheet, where their white shows
// against the tile.
void calendarPage(Sign& s) {
    s.sheet(QRectF(8, 14, 84, 80));
    s.inked();
    s.p.drawRect(QRectF(8, 28, 84, 6));
    s.stroke(Qt::white, 9);
    s.p.drawLine(QPointF(30, 6), QPointF(30, 22));
    s.p.drawLine(QPointF(70, 6), QPointF(70, 22));
}

void reservation(Sign& s) {
    calendarPage(s);
    s.stroke(s.ink, 11);
    s.p.drawPolyline(QPolygonF{QPointF(28, 62), QPointF(44, 78), QPointF(74, 46)});
}

void calendar(Sign& s) {
    calendarPage(s);
    s.inked();
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 4; ++c) s.p.drawRect(QRectF(18 + c * 18, 44 + r * 15, 9, 8));
}

void about(Sign& s) {
    s.stroke(Qt::white, 9);
    s.p.drawEllipse(QRectF(8, 8, 84, 84));
    s.white();
    s.p.drawEllipse(QRectF(43, 20, 14, 14));
    s.p.drawRoundedRect(QRectF(43, 40, 14, 40), 4, 4);
}

void logbook(Sign& s) {
    s.white();
    QPainterPath left, right;
    left.moveTo(48, 24);
    left.cubicTo(36, 14, 18, 14, 6, 20);
    left.lineTo(6, 86);
    left.cubicTo(18, 80, 36, 80, 48, 90);
    left.closeSubpath();
    right.moveTo(52, 24);
    right.cubicTo(64, 14, 82, 14, 94, 20);
    right.lineTo(94, 86);
    right.cubicTo(82, 80, 64, 80, 52, 90);
    right.closeSubpath();
    s.p.drawPath(left);
    s.p.drawPath(right);
    s.lines(16, 38, 38, 14, 3, 5);
    s.lines(62, 84, 38, 14, 3, 5);
}

void contact(Sign& s) {
    s.sheet(QRectF(4, 16, 92, 68));
    s.inked();
    s.p.drawEllipse(QRectF(16, 28, 20, 20));
    QPainterPath body;
    body.moveTo(10, 72);
    body.cubicTo(10, 50, 42, 50, 42, 72);
    body.closeSubpath();
    s.p.drawPath(body);
    s.lines(52, 86, 36, 14, 3, 6);
}

// The flap is an open line whose tip lies 55 % down: in the mail sign (top 20, height 60) at y 53.
void envelope(Sign& s, const QRectF& r) {
    s.white();
    s.p.drawRoundedRect(r, 5, 5);
    s.stroke(s.ink, 6);
    s.p.drawPolyline(QPolygonF{QPointF(r.left() + 4, r.top() + 4), QPointF(r.center().x(), r.top() + r.height() * 0.55),
                               QPointF(r.right() - 4, r.top() + 4)});
}

void mail(Sign& s) { envelope(s, QRectF(6, 20, 88, 60)); }

void letter(Sign& s) {
    s.sheet(QRectF(24, 4, 52, 60));
    s.lines(32, 68, 16, 11, 3, 5);
    // Drawn last so that it covers the sheet from y 48 down; the sheet's lowest line, at 38, stays
    // in view.
    envelope(s, QRectF(6, 48, 88, 46));
}

void map(Sign& s) {
    s.white();
    s.p.drawPolygon(QPolygonF{QPointF(6, 20), QPointF(34, 10), QPointF(66, 20), QPointF(94, 10), QPointF(94, 80),
                              QPointF(66, 90), QPointF(34, 80), QPointF(6, 90)});
    s.stroke(s.ink, 4);
    s.p.drawLine(QPointF(34, 10), QPointF(34, 80));
    s.p.drawLine(QPointF(66, 20), QPointF(66, 90));
    // The folds left no brush, so it is set again for the pin. The triangle begins at y 42, inside
    // the circle that ends at 48, and the two merge into one drop.
    s.inked();
    QPainterPath pin;
    pin.addEllipse(QRectF(40, 28, 20, 20));
    s.p.drawPath(pin);
    s.triangle(QPointF(42, 42), QPointF(58, 42), QPointF(50, 64));
}

void booking(Sign& s) {
    s.stroke(Qt::white, 8);
    // The fork: three tines and a handle.
    for (double x : {22.0, 32.0, 42.0}) s.p.drawLine(QPointF(x, 8), QPointF(x, 34));
    s.p.drawLine(QPointF(22, 34), QPointF(42, 34));
    s.stroke(Qt::white, 10);
    s.p.drawLine(QPointF(32, 34), QPointF(32, 92));
    // The knife.
    s.white();
    QPainterPath blade;
    blade.moveTo(64, 8);
    blade.cubicTo(84, 16, 84, 44, 78, 56);
    blade.lineTo(64, 56);
    blade.closeSubpath();
    s.p.drawPath(blade);
    s.stroke(Qt::white, 10);
    s.p.drawLine(QPointF(69, 56), QPointF(69, 92));
}

void table(Sign& s) {
    s.white();
    s.p.drawRoundedRect(QRectF(6, 34, 88, 12), 4, 4);
    s.p.drawRect(QRectF(16, 46, 10, 44));
    s.p.drawRect(QRectF(74, 46, 10, 44));
    s.p.drawEllipse(QRectF(30, 12, 40, 20));
}

void dispatch(Sign& s) {
    s.white();
    QPainterPath car;
    car.moveTo(6, 68);
    car.lineTo(6, 50);
    car.lineTo(22, 46);
    car.lineTo(34, 28);
    car.lineTo(70, 28);
    car.lineTo(82, 46);
    car.lineTo(94, 50);
    car.lineTo(94, 68);
    car.closeSubpath();
    s.p.drawPath(car);
    s.inked();
    s.p.drawRect(QRectF(38, 34, 12, 12));
    s.p.drawRect(QRectF(54, 34, 12, 12));
    // White wheels on a white body: only the ink hubs drawn after them set them apart where they
    // overlap.
    s.white();
    s.p.drawEllipse(QRectF(14, 60, 22, 22));
    s.p.drawEllipse(QRectF(64, 60, 22, 22));
    s.inked();
    s.p.drawEllipse(QRectF(20, 66, 10, 10));
    s.p.drawEllipse(QRectF(70, 66, 10, 10));
}

void next(Sign& s) {
    s.white();
    s.triangle(QPointF(26, 10), QPointF(84, 50), QPointF(26, 90));
}

void previous(Sign& s) {
    s.white();
    s.triangle(QPointF(74, 10), QPointF(16, 50), QPointF(74, 90));
}

void clear(Sign& s) {
    s.stroke(Qt::white, 16);
    s.p.drawLine(QPointF(20, 20), QPointF(80, 80));
    s.p.drawLine(QPointF(80, 20), QPointF(20, 80));
}

void check(Sign& s) {
    s.stroke(Qt::white, 16);
    s.p.drawPolyline(QPolygonF{QPointF(14, 52), QPointF(40, 78), QPointF(88, 24)});
}

void itinerary(Sign& s) {
    s.sheet(QRectF(14, 4, 72, 92));
    s.inked();
    for (int i = 0; i < 4; ++i) s.p.drawEllipse(QRectF(24, 17 + i * 19, 10, 10));
    s.lines(42, 74, 22, 19, 4, 6);
}

void extract(Sign& s) {
    s.sheet(QRectF(6, 6, 62, 66));
    s.stroke(s.ink, 4);
    for (double y : {24.0, 40.0, 56.0}) s.p.drawLine(QPointF(6, y), QPointF(68, y));
    for (double x : {26.0, 47.0}) s.p.drawLine(QPointF(x, 6), QPointF(x, 72));
    s.white();
    // The arrow lies partly over the white sheet and would vanish there, so an ink outline
    // replaces the pen that white() took away.
    s.p.setPen(QPen(s.ink, 3));
    s.p.drawPolygon(QPolygonF{QPointF(64, 46), QPointF(84, 46), QPointF(84, 66), QPointF(96, 66), QPointF(74, 94),
                              QPointF(52, 66), QPointF(64, 66)});
}

void door(Sign& s, bool in) {
    s.stroke(Qt::white, 9);
    s.p.drawPolyline(QPolygonF{QPointF(56, 10), QPointF(90, 10), QPointF(90, 90), QPointF(56, 90)});
    s.stroke(Qt::white, 11);
    // Into the door at a logon, out of it at a log-off.
    const double from = in ? 8 : 44, to = in ? 64 : 8, back = in ? to - 20 : to + 20;
    s.p.drawLine(QPointF(from, 50), QPointF(to, 50));
    // The head opens 20 units behind the tip, on the side the arrow comes from: going in, the line
    // runs from 8 to 64 and the head starts at 44; going out, from 44 to 8 with the head at 28.
    s.p.drawPolyline(QPolygonF{QPointF(back, 32), QPointF(to, 50), QPointF(back, 68)});
}

void logon(Sign& s) { door(s, true); }
void logoff(Sign& s) { door(s, false); }

void notice(Sign& s) {
    s.white();
    s.triangle(QPointF(50, 6), QPointF(96, 92), QPointF(4, 92));
    s.inked();
    s.p.drawRoundedRect(QRectF(44, 32, 12, 34), 4, 4);
    s.p.drawEllipse(QRectF(44, 72, 12, 12));
}

void link(Sign& s) {
    s.stroke(Qt::white, 9);
    QPainterPath clip;
    clip.moveTo(62, 30);
    clip.lineTo(62, 74);
    // Qt counts angles counter-clockwise from three o'clock, so a sweep of -180 runs clockwise:
    // this arc goes from (62, 74) through the bottom at y 90 to (30, 74). arcTo also draws a
    // straight line to its own start, which closes the gap from (30, 20) to (30, 16) below.
    clip.arcTo(QRectF(30, 58, 32, 32), 0, -180);
    clip.lineTo(30, 20);
    clip.arcTo(QRectF(30, 4, 24, 24), 180, -180);
    clip.lineTo(54, 68);
    clip.arcTo(QRectF(38, 60, 16, 16), 0, -180);
    clip.lineTo(38, 30);
    s.p.drawPath(clip);
}

void addToList(Sign& s) {
    s.white();
    for (double x : {0.0, 36.0}) s.triangle(QPointF(50 + x, 14), QPointF(14 + x, 50), QPointF(50 + x, 86));
}

void totals(Sign& s) {
    s.sheet(QRectF(6, 10, 88, 80));
    s.stroke(s.ink, 5);
    for (double y : {30.0, 50.0, 70.0}) s.p.drawLine(QPointF(6, y), QPointF(94, y));
    for (double x : {36.0, 65.0}) s.p.drawLine(QPointF(x, 10), QPointF(x, 90));
    // Drawn last, the band hides the column lines between y 70 and 90 and leaves the bottom row
    // solid.
    s.inked();
    s.p.drawRect(QRectF(6, 70, 88, 20));
}

// Each enumerator has its case and there is no default, so a compiler that warns of unhandled
// enumerators points here when one is added. A value outside the enum gets the grey tile at the
// end.
Look lookOf(Picture picture) {
    switch (picture) {
    case Picture::About: return {QColor(24, 54, 104), about};
    case Picture::AddToList: return {QColor(96, 125, 139), addToList};
    case Picture::Booking: return {QColor(191, 54, 12), booking};
    case Picture::Calendar: return {QColor(198, 40, 40), calendar};
    case Picture::Check: return {QColor(46, 125, 50), check};
    case Picture::Clear: return {QColor(198, 40, 40), clear};
    case Picture::Contact: return {QColor(46, 125, 50), contact};
    case Picture::Dispatch: return {QColor(69, 90, 100), dispatch};
    case Picture::Extract: return {QColor(85, 139, 47), extract};
    case Picture::Form: return {QColor(21, 101, 192), form};
    case Picture::Itinerary: return {QColor(0, 131, 143), itinerary};
    case Picture::Letter: return {QColor(93, 64, 55), letter};
    case Picture::Letterhead: return {QColor(69, 90, 100), letterhead};
    case Picture::Link: return {QColor(84, 110, 122), link};
    case Picture::Logbook: return {QColor(21, 101, 192), logbook};
    case Picture::Logoff: return {QColor(198, 40, 40), logoff};
    case Picture::Logon: return {QColor(46, 125, 50), logon};
    case Picture::Mail: return {QColor(2, 119, 189), mail};
    case Picture::Map: return {QColor(56, 142, 60), map};
    case Picture::Message: return {QColor(239, 108, 0), message};
    case Picture::Next: return {QColor(96, 125, 139), next};
    case Picture::Notice: return {QColor(251, 140, 0), notice};
    case Picture::Previous: return {QColor(96, 125, 139), previous};
    case Picture::Print: return {QColor(55, 71, 79), printer};
    case Picture::Profile: return {QColor(106, 27, 154), profile};
    case Picture::Reminder: return {QColor(255, 143, 0), reminder};
    case Picture::Reservation: return {QColor(57, 73, 171), reservation};
    case Picture::Spelling: return {QColor(0, 121, 107), spelling};
    case Picture::Table: return {QColor(121, 85, 72), table};
    case Picture::Totals: return {QColor(2, 119, 189), totals};
    }
    return {QColor(120, 120, 120), clear};
}

QPixmap drawPicture(const Look& look, int size) {
    QPixmap pixmap(size, size);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    // The half-pixel inset puts the tile's thin edge on pixel centres; on whole coordinates
    // antialiasing would smear it over two pixels.
    const QRectF box(0.5, 0.5, size - 1.0, size - 1.0);
    DrawDeskTile(painter, box, look.color);
    // The sign inside a margin of the tile, in units of a hundredth of that inner box.
    const double margin = size * 0.17;
    // The shift is in pixels, so it must come before the scale, and the tile before both. At 24
    // pixels the box is 23 wide and the margin 4.08, which leaves 14.84: a unit is 0.148 pixels
    // and a stroke of 9 about 1.3.
    painter.translate(box.left() + margin, box.top() + margin);
    painter.scale((box.width() - 2 * margin) / 100.0, (box.height() - 2 * margin) / 100.0);
    Sign sign(painter, look.color.darker(110));
    look.draw(sign);
    return pixmap;
}

} // namespace

// The corner radius is a fifth of the shorter side, 4.6 for a box of 23. The pen and gradient stay
// set on the painter, so callers choose their own before they draw on the tile.
void DrawDeskTile(QPainter& painter, const QRectF& box, const QColor& color) {
    QLinearGradient gradient(box.topLeft(), box.bottomLeft());
    gradient.setColorAt(0, color.lighter(135));
    gradient.setColorAt(1, color);
    painter.setPen(color.darker(140));
    painter.setBrush(gradient);
    const double radius = std::min(box.width(), box.height()) / 5.0;
    painter.drawRoundedRect(box, radius, radius);
}

QIcon DeskSignIcon(const QColor& color, const QString& sign) {
    QIcon icon;
    for (int size : {16, 24, 32, 48}) {
        QPixmap pixmap(size, size);
        pixmap.fill(Qt::transparent);
        QPainter painter(&pixmap);
        painter.setRenderHint(QPainter::Antialiasing);
        const QRectF box(0.5, 0.5, size - 1.0, size - 1.0);
        DrawDeskTile(painter, box, color);
        QFont font = painter.font();
        font.setBold(true);
        // A single letter takes 0.6 of the height, a longer sign 0.42 so that it fits across: 14
        // and 10 at 24 pixels.
        font.setPixelSize(std::max(6, int(size * (sign.size() > 1 ? 0.42 : 0.6))));
        painter.setFont(font);
        painter.setPen(Qt::white);
        painter.drawText(box, Qt::AlignCenter, sign);
        // The painter has to let go of the pixmap before the icon takes it; its destructor would
        // run only after addPixmap.
        painter.end();
        icon.addPixmap(pixmap);
    }
    return icon;
}

QIcon DeskIcon(Picture picture) {
    const Look look = lookOf(picture);
    QIcon icon;
    for (int size : {16, 24, 32, 48}) icon.addPixmap(drawPicture(look, size));
    return icon;
}

namespace {

// The tool tip given wins, then the control's own, then the word. It is settled first because the
// accessible name falls back on it when there is no word. An accessible name already set is kept.
void keepWord(QWidget* control, const QString& word, const QString& toolTip) {
    if (!toolTip.isEmpty()) control->setToolTip(toolTip);
    else if (control->toolTip().isEmpty()) control->setToolTip(word);
    if (control->accessibleName().isEmpty()) control->setAccessibleName(word.isEmpty() ? control->toolTip() : word);
}

} // namespace

namespace {

// The mouse on a picture that acts as a button. The second press of a double-click comes as a
// double-click event, which a button would take for another press and so another click: it
// is passed over, so a double-click is one click. On a picture without a click of its own (a
// label) a release of the left button over it after a press on it is the click.
class PictureClicks : public QObject {
public:
    PictureClicks(QWidget* picture, std::function<void()> action) : QObject(picture), m_action(std::move(action)) {}

    // On a label a double-click arrives as press, release, double-click, release: the first
    // release finds m_pressed set and runs the action, the last finds it cleared. A button gets
    // the same events but for the double-click, and ignores the last release because it is not
    // held down.
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::MouseButtonDblClick) return true;
        if (!m_action) return QObject::eventFilter(watched, event);
        if (event->type() != QEvent::MouseButtonPress && event->type() != QEvent::MouseButtonRelease)
            return QObject::eventFilter(watched, event);
        const auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->button() != Qt::LeftButton) return QObject::eventFilter(watched, event);
        if (event->type() == QEvent::MouseButtonPress) {
            m_pressed = true;
            return true;
        }
        // The mark is cleared wherever the release falls, and before the action runs. A release
        // after dragging off still comes to the picture that was pressed, hence the test of the
        // position.
        const bool click = std::exchange(m_pressed, false) &&
                           static_cast<QWidget*>(watched)->rect().contains(mouse->position().toPoint());
        // A filter sees mouse events before a disabled widget drops them, so the state is asked
        // for here.
        if (click && static_cast<QWidget*>(watched)->isEnabled()) m_action();
        return true;
    }

private:
    std::function<void()> m_action;  // none for a button, whose own click runs it
    bool m_pressed = false;
};

const char* const kTakesClicks = "brvPictureClicks";

// Once for each picture.
void takeClicks(QWidget* picture, std::function<void()> action) {
    // The mark is a property of the widget, so a button may go through ShowPicture and
    // OnPictureClick in either order and still gets one filter. On a label the first action stays;
    // one given later is dropped.
    if (picture->property(kTakesClicks).toBool()) return;
    picture->setProperty(kTakesClicks, true);
    picture->installEventFilter(new PictureClicks(picture, std::move(action)));
}

} // namespace

void OnPictureClick(QAbstractButton* picture, std::function<void()> action) {
    // The filter only swallows the double-click here; the action hangs on clicked, which keys
    // raise too. Each further call connects one more action, and the connections end with the
    // picture.
    takeClicks(picture, {});
    QObject::connect(picture, &QAbstractButton::clicked, picture, [action = std::move(action)] { action(); });
}

void OnPictureClick(QLabel* picture, std::function<void()> action) { takeClicks(picture, std::move(action)); }

void ShowPicture(QAbstractButton* control, Picture picture, const QString& toolTip) {
    takeClicks(control, {});
    // Read before a push button's text is emptied below, and without the mark of its shortcut
    // letter: "&Print" gives "Print". Called again, a push button has no text left, and keepWord
    // then leaves its name as it is.
    const QString word = QString(control->text()).remove(QLatin1Char('&'));
    keepWord(control, word, toolTip);
    control->setIcon(DeskIcon(picture));
    control->setIconSize(QSize(kPictureSize, kPictureSize));
    if (auto* tool = qobject_cast<QToolButton*>(control)) {
        // A tool button shows its picture alone; its word stays its text.
        tool->setToolButtonStyle(Qt::ToolButtonIconOnly);
        tool->setAutoRaise(true);
    } else if (auto* push = qobject_cast<QPushButton*>(control)) {
        // A push button too: the picture alone, drawn as flat as the tool buttons.
        push->setText(QString());
        push->setFlat(true);
    }
}

void ShowPicture(QLabel* control, Picture picture, const QString& toolTip) {
    // setPixmap clears a label's text, so the word is saved first. No filter is installed here,
    // which leaves OnPictureClick free to install one with its action.
    keepWord(control, control->text(), toolTip);
    control->setPixmap(DeskIcon(picture).pixmap(kPictureSize, kPictureSize));
}

} // namespace brv
