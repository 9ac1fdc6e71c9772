// The desk's own pictures for its image controls, drawn by the program in the style of the
// main window's icons (a coloured tile with a white sign; here the sign is a picture), so
// that Print, Spelling or the guest's profile read the same at a glance in every window and
// on every desktop.
#pragma once
#include <QColor>
#include <QIcon>
#include <QString>
#include <functional>

class QAbstractButton;
class QLabel;
class QPainter;
class QRectF;

namespace brv {

enum class Picture {
    About,        // the About box of the desk
    AddToList,    // moves the chosen item into the list beside it
    Booking,      // a restaurant booking
    Calendar,     // a date picked from a calendar
    Check,        // a done mark
    Clear,        // empties a box or a choice
    Contact,      // a contact of the directory
    Dispatch,     // a car sent by the dispatch service
    Extract,      // a list written into a file
    Form,         // a form to fill in
    Itinerary,    // a guest's itinerary
    Letter,       // a letter to the guest
    Letterhead,   // a print on the hotel's letterhead
    Link,         // a linked document
    Logbook,      // the logbook and its entries
    Logoff,
    Logon,
    Mail,         // an e-mail
    Map,          // a map with directions
    Message,      // a message about the entry
    Next,
    Notice,       // a status message waiting to be read
    Previous,
    Print,
    Profile,      // a guest's profile
    Reminder,     // a reminder set for later
    Reservation,  // the reservations
    Spelling,     // the spell check
    Table,        // a restaurant table's availability
    Totals,       // a table of totals
};

// The picture as an icon (16 to 48 pixels).
QIcon DeskIcon(Picture picture);
// The icon of a tile of the colour with a sign in white letters ("G", "MC", "www"), 16 to 48
// pixels: the main window's icons, its tabs' and launch pad's.
QIcon DeskSignIcon(const QColor& color, const QString& sign);
// The size the image controls show their pictures at.
constexpr int kPictureSize = 24;

// Gives an image control its picture in place of its word: the word stays the control's
// accessible name and, where the control has no tool tip of its own, becomes its tool tip. A
// tool button keeps its word as its text and shows the picture alone; a push button shows the
// picture alone, flat. A button with a picture takes a double-click as one click, so that
// what its click does is not done twice.
void ShowPicture(QAbstractButton* control, Picture picture, const QString& toolTip = QString());
void ShowPicture(QLabel* control, Picture picture, const QString& toolTip = QString());

// Makes a picture act as a button, the one way every window does it: a click on it (a press
// and release of the left button over it; a button's click by key too) runs the action, and
// so does a double-click, once.
void OnPictureClick(QAbstractButton* picture, std::function<void()> action);
void OnPictureClick(QLabel* picture, std::function<void()> action);

// The tile every picture of the desk stands on (the main window's icons too): a rounded
// square of the colour, lighter at the top, with a darker edge.
void DrawDeskTile(QPainter& painter, const QRectF& box, const QColor& color);

} // namespace brv
