// The desk's labels show a text as written: one that looks like markup naming a picture (here a
// named pipe, which would stop the desk until something wrote to it) is never read, however the
// label is measured, shown or drawn; a label its window makes formatted keeps its format.
#include "support/NamedPipe.h"

#include <QApplication>
#include <QLabel>
#include <QVBoxLayout>
#include <QWidget>
#include <gtest/gtest.h>

using namespace brv;

TEST(PlainLabels, ALabelNeverReadsWhatItsTextNames) {
    test::NamedPipe pipe;
    ASSERT_TRUE(pipe.made());
    const QString text = "Closed <img src=\"" + pipe.path() + "\"> all day <img src=\"file://" + pipe.path() + "\">";
    // Measured alone, before any window shows it: word-wrapped and measured for its height
    // first (which polishes nothing), made with its text or given it after.
    QLabel wrappedMade(text);
    wrappedMade.setWordWrap(true);
    wrappedMade.heightForWidth(150);
    QLabel wrapped;
    wrapped.setWordWrap(true);
    wrapped.setText(text);
    wrapped.heightForWidth(200);
    QWidget pane;
    auto* paneLayout = new QVBoxLayout(&pane);
    auto* paneLabel = new QLabel(&pane);
    paneLabel->setWordWrap(true);
    paneLayout->addWidget(paneLabel);
    paneLabel->setText(text);
    pane.heightForWidth(300);
    EXPECT_EQ(pipe.opened(), 0);
    EXPECT_EQ(wrapped.textFormat(), Qt::PlainText);
    EXPECT_EQ(wrapped.text(), text);
    QLabel alone;
    alone.setText(text);
    alone.sizeHint();
    alone.heightForWidth(200);
    // Laid out and shown in a window, the text set before and after.
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    auto* before = new QLabel(text, &window);
    auto* after = new QLabel(&window);
    layout->addWidget(before);
    layout->addWidget(after);
    layout->activate();
    window.show();
    after->setText(text);
    window.grab();
    QApplication::processEvents();
    EXPECT_EQ(pipe.opened(), 0);
    EXPECT_EQ(before->textFormat(), Qt::PlainText);
    EXPECT_EQ(after->text(), text);

    QLabel link;
    link.setTextFormat(Qt::RichText);
    link.setText("<a href=\"today\">Today</a>");
    link.sizeHint();
    EXPECT_EQ(link.textFormat(), Qt::RichText);
    // Made with its link, then made formatted, as the logbook tab's are.
    QLabel madeThenFormatted("<a href=\"today\">Today</a>");
    madeThenFormatted.setTextFormat(Qt::RichText);
    madeThenFormatted.sizeHint();
    EXPECT_EQ(madeThenFormatted.textFormat(), Qt::RichText);
    EXPECT_EQ(madeThenFormatted.text(), "<a href=\"today\">Today</a>");
}
