// The desk's pictures: each one drawn, each its own, and given to an image control in place of
// its word (a tool button keeps the word as its text, a push button shows the picture alone;
// the word stays the control's tool tip and accessible name). With BREVANE_SCREENS_DIR set, the
// whole set is drawn into "DeskPictures.png" there, to look at.
#include "common/DeskPictures.h"
#include "support/Controls.h"

#include <QDir>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QToolButton>
#include <gtest/gtest.h>

#include <map>
#include <vector>

using namespace brv;

namespace {

// The list is kept by hand, and both the checks and the drawn sheet go through it; a picture added
// to the enum is covered only once it is listed here too.
const std::vector<Picture> kAll = {
    Picture::About,      Picture::AddToList, Picture::Booking,  Picture::Calendar, Picture::Check,    Picture::Clear,
    Picture::Contact,    Picture::Dispatch,  Picture::Extract,  Picture::Form,     Picture::Itinerary, Picture::Letter,
    Picture::Letterhead, Picture::Link,      Picture::Logbook,  Picture::Logoff,   Picture::Logon,    Picture::Mail,
    Picture::Map,        Picture::Message,   Picture::Next,     Picture::Notice,   Picture::Previous, Picture::Print,
    Picture::Profile,    Picture::Reminder,  Picture::Reservation, Picture::Spelling, Picture::Table, Picture::Totals,
};

// One fixed pixel format, so that images can be compared byte by byte whatever format the pixmap
// hands back.
QImage imageOf(Picture p, int size) { return DeskIcon(p).pixmap(size, size).toImage().convertToFormat(QImage::Format_ARGB32); }

} // namespace

TEST(DeskPictures, EachPictureIsDrawnAndItsOwn) {
    // Maps an image's bytes to the index of the first picture that has them.
    std::map<QByteArray, int> seen;
    for (size_t i = 0; i < kAll.size(); ++i) {
        const QImage image = imageOf(kAll[i], 48);
        // An ASSERT, because the loops below read 48 by 48 pixels and must not run past a smaller
        // image.
        ASSERT_EQ(image.size(), QSize(48, 48)) << i;
        // The sign shows on the tile: white and tile-coloured pixels both.
        int white = 0;
        for (int y = 0; y < 48; ++y)
            for (int x = 0; x < 48; ++x)
                if (image.pixelColor(x, y) == QColor(Qt::white)) ++white;
        // Only pure white counts, so blended edge pixels add nothing; the sign needs more than 20
        // of the 2304 pixels.
        EXPECT_GT(white, 20) << "picture " << i << " has no sign";
        // The bytes are copied, so the key outlives the image, which is gone after this round.
        // With four bytes a pixel the rows have no padding, so nothing but pixels is compared.
        const QByteArray bits(reinterpret_cast<const char*>(image.constBits()), image.sizeInBytes());
        // For bytes already present, emplace adds nothing and returns the earlier entry, so the
        // message can name both pictures.
        const auto [at, added] = seen.emplace(bits, int(i));
        EXPECT_TRUE(added) << "pictures " << at->second << " and " << i << " are the same";
        EXPECT_FALSE(DeskIcon(kAll[i]).pixmap(16, 16).isNull());
    }

    const QString folder = qEnvironmentVariable("BREVANE_SCREENS_DIR");
    // Unset and empty are treated alike: the checks above have run, and no file is written.
    if (folder.isEmpty()) return;
    // Each picture has a column 56 wide, and each size is centred in it: 4 + 48 + 4, 16 + 24 + 16
    // and 20 + 16 + 20. Thirty pictures make a sheet of 1680 by 168.
    QImage sheet(int(kAll.size()) * 56, 3 * 56, QImage::Format_ARGB32);
    sheet.fill(QColor(236, 233, 216));
    QPainter painter(&sheet);
    for (size_t i = 0; i < kAll.size(); ++i) {
        painter.drawImage(QPoint(int(i) * 56 + 4, 4), imageOf(kAll[i], 48));
        painter.drawImage(QPoint(int(i) * 56 + 16, 64), imageOf(kAll[i], 24));
        painter.drawImage(QPoint(int(i) * 56 + 20, 104), imageOf(kAll[i], 16));
    }
    // Drawing has to be finished before the image is saved.
    painter.end();
    QDir().mkpath(folder);
    sheet.save(QDir(folder).filePath("DeskPictures.png"));
}

TEST(DeskPictures, AnImageControlShowsItsPictureAndKeepsItsWord) {
    QToolButton tool;
    tool.setText("Print");
    ShowPicture(&tool, Picture::Print, "DoubleClick to Print Details");
    EXPECT_FALSE(tool.icon().isNull());
    // The word stays in the text property, but this style keeps it from being drawn beside the
    // icon.
    EXPECT_EQ(tool.toolButtonStyle(), Qt::ToolButtonIconOnly);
    EXPECT_EQ(tool.text(), "Print");
    EXPECT_EQ(tool.toolTip(), "DoubleClick to Print Details");
    EXPECT_EQ(tool.accessibleName(), "Print");

    QPushButton push("ABC");
    push.setToolTip("Check Spelling");
    ShowPicture(&push, Picture::Spelling);
    EXPECT_FALSE(push.icon().isNull());
    // Since the text is emptied, the word has to be taken for the accessible name before that
    // happens.
    EXPECT_EQ(push.text(), "") << "the picture alone";
    EXPECT_TRUE(push.isFlat());
    EXPECT_EQ(push.toolTip(), "Check Spelling") << "its own tool tip kept";
    EXPECT_EQ(push.accessibleName(), "ABC");

    QToolButton bare;
    bare.setText("Res");
    ShowPicture(&bare, Picture::Reservation);
    // The tool tip is chosen in this order: the text passed in, the one the control already has,
    // then the word.
    EXPECT_EQ(bare.toolTip(), "Res") << "without a tool tip, the word";

    QLabel label;
    ShowPicture(&label, Picture::Clear, "Double-click to clear");
    EXPECT_FALSE(label.pixmap().isNull());
    // A label has no icon, so it gets a pixmap of the fixed picture size.
    EXPECT_EQ(label.pixmap().size(), QSize(kPictureSize, kPictureSize));
    EXPECT_EQ(label.toolTip(), "Double-click to clear");
}

TEST(DeskPictures, APictureActsOnAClickAndOnceOnADoubleClick) {
    QWidget window;
    auto* tool = new QToolButton(&window);
    auto* push = new QPushButton(QStringLiteral("Print"), &window);
    auto* label = new QLabel(&window);
    auto* connected = new QToolButton(&window);  // a picture whose click a window connects itself
    ShowPicture(tool, Picture::Print);
    ShowPicture(push, Picture::Print);
    ShowPicture(label, Picture::Mail);
    // This one never goes through OnPictureClick, so whatever makes a double-click count once for
    // it must come from ShowPicture.
    ShowPicture(connected, Picture::Next);
    // The casts give the list a single element type. The size matters further down: (5, 5) lies
    // inside a control 24 wide and (60, 5) outside.
    for (QWidget* w : {static_cast<QWidget*>(tool), static_cast<QWidget*>(push), static_cast<QWidget*>(label),
                       static_cast<QWidget*>(connected)})
        w->resize(24, 24);
    std::map<QWidget*, int> runs;
    OnPictureClick(tool, [&] { ++runs[tool]; });
    OnPictureClick(push, [&] { ++runs[push]; });
    OnPictureClick(label, [&] { ++runs[label]; });
    QObject::connect(connected, &QToolButton::clicked, [&] { ++runs[connected]; });
    for (QWidget* w : {static_cast<QWidget*>(tool), static_cast<QWidget*>(push), static_cast<QWidget*>(label),
                       static_cast<QWidget*>(connected)}) {
        SCOPED_TRACE(w->metaObject()->className());
        // The counts run on: the click makes 1 and the double-click 2. A plain Qt button emits
        // clicked for both presses of a double-click, which would make 3.
        test::MouseClick(w);
        EXPECT_EQ(runs[w], 1);
        test::MouseDoubleClick(w);
        EXPECT_EQ(runs[w], 2) << "a double-click acts once";
    }

    // A press on the label with its release elsewhere, another button, or a disabled label: nothing.
    auto send = [&](QEvent::Type type, QPointF at, Qt::MouseButton button) {
        // The last state passed is the buttons still held after the event, so a release passes
        // none.
        QMouseEvent e(type, at, label->mapToGlobal(at), button, type == QEvent::MouseButtonRelease ? Qt::NoButton : button,
                      Qt::NoModifier);
        QApplication::sendEvent(label, &e);
    };
    send(QEvent::MouseButtonPress, {5, 5}, Qt::LeftButton);
    send(QEvent::MouseButtonRelease, {60, 5}, Qt::LeftButton);
    send(QEvent::MouseButtonPress, {5, 5}, Qt::RightButton);
    send(QEvent::MouseButtonRelease, {5, 5}, Qt::RightButton);
    label->setEnabled(false);
    test::MouseClick(label);
    // Still the 2 from the loop above, so none of the three attempts has added a run.
    EXPECT_EQ(runs[label], 2);
}
