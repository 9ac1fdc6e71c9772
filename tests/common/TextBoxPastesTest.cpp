// What the desk's boxes of several lines take from a paste and from a text put in: nothing a
// text names is loaded (a file, a pipe: here a named pipe that would stop the desk until
// something wrote to it), the text around it stays, a paste's pictures are not kept; a paste
// is cut to what the box takes before it goes in, and a box without a limit says what it left
// out.
#include "common/ColumnLimits.h"
#include "common/TextBoxes.h"
#include "support/NamedPipe.h"
#include "support/ScriptedUi.h"

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QBuffer>
#include <QClipboard>
#include <QImage>
#include <QMimeData>
#include <QTextBlock>
#include <QTextDocument>
#include <algorithm>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

using namespace brv;

namespace {

// One of the desk's boxes, plain or rich.
struct DeskBox {
    explicit DeskBox(bool rich) {
        if (rich) richBox = std::make_unique<RichTextBox>();
        else plainBox = std::make_unique<PlainTextBox>();
        widget()->resize(300, 200);
    }
    QAbstractScrollArea* widget() const {
        return plainBox ? static_cast<QAbstractScrollArea*>(plainBox.get()) : richBox.get();
    }
    QTextDocument* document() const { return plainBox ? plainBox->document() : richBox->document(); }
    QString text() const { return document()->toPlainText(); }
    void paste() const { plainBox ? plainBox->paste() : richBox->paste(); }
    // Laid out and drawn, as the box shows it.
    void draw() const {
        document()->documentLayout()->documentSize();
        widget()->grab();
        QApplication::processEvents();
    }
    std::unique_ptr<PlainTextBox> plainBox;
    std::unique_ptr<RichTextBox> richBox;
};

void pasteData(const DeskBox& box, const std::function<void(QMimeData&)>& fill) {
    auto* data = new QMimeData;
    fill(*data);
    QApplication::clipboard()->setMimeData(data);
    box.paste();
}

QByteArray pngPicture() {
    QImage picture(4, 4, QImage::Format_ARGB32);
    picture.fill(Qt::red);
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, "PNG");
    return png;
}

// The ways a text can name a file in HTML, for a pipe at `path`.
struct Naming {
    const char* how;
    QString html;
};
std::vector<Naming> namings(const QString& path) {
    return {{"a picture by path", "<p>before <img src=\"" + path + "\"> after</p>"},
            {"a picture by file address", "<p>before <img src=\"file://" + path + "\"> after</p>"},
            {"a table's background", "<p>before</p><table background=\"" + path + "\"><tr><td>after</td></tr></table>"},
            {"a paragraph's background", "<p style=\"background-image: url(" + path + ")\">before after</p>"},
            {"a style sheet", "<html><head><link rel=\"stylesheet\" type=\"text/css\" href=\"" + path +
                                  "\"></head><body>before after</body></html>"},
            {"the page's background", "<body background=\"" + path + "\">before after</body>"}};
}

} // namespace

// A paste from a web page or a mail carries HTML: whatever it names is not read, the text
// around it is kept with its formatting, and its pictures (named or carried along) are not.
TEST(TextBoxPastes, APasteLoadsNothingItsTextNamesAndKeepsNoPicture) {
    test::ScopedUi ui;
    test::NamedPipe pipe;
    ASSERT_TRUE(pipe.made());
    const QString picture = "data:image/png;base64," + QString::fromLatin1(pngPicture().toBase64());
    std::vector<Naming> cases = namings(pipe.path());
    cases.push_back({"a picture carried along", "<p>before <img src=\"" + picture + "\"> after</p>"});
    for (const bool rich : {true, false}) {
        for (const bool takesFormatting : {true, false}) {
            if (!rich && !takesFormatting) continue;
            for (const Naming& c : cases) {
                SCOPED_TRACE(std::string(rich ? (takesFormatting ? "rich" : "rich, plain text only") : "plain") + ": " + c.how);
                DeskBox box(rich);
                if (rich) box.richBox->setAcceptRichText(takesFormatting);
                pasteData(box, [&](QMimeData& d) {
                    d.setHtml(c.html);
                    d.setText("before after");
                    d.setImageData(QImage::fromData(pngPicture()));
                });
                box.draw();
                EXPECT_EQ(pipe.opened(), 0);
                EXPECT_EQ(box.text().simplified(), "before after");
                EXPECT_FALSE(box.text().contains(QChar::ObjectReplacementCharacter)) << "a picture was kept";
            }
            // A paste that offers Markdown first, as some editors copy: its text, and nothing it names.
            SCOPED_TRACE(rich ? "Markdown, rich" : "Markdown, plain");
            DeskBox box(rich);
            if (rich) box.richBox->setAcceptRichText(takesFormatting);
            pasteData(box, [&](QMimeData& d) {
                d.setData("text/markdown", ("before ![x](" + pipe.path() + ") after").toUtf8());
                d.setText("before after");
            });
            box.draw();
            EXPECT_EQ(pipe.opened(), 0);
            EXPECT_EQ(box.text(), "before after");
        }
    }
    // The formatting of a paste is kept where the box takes it.
    DeskBox box(true);
    pasteData(box, [](QMimeData& d) { d.setHtml("<p>plain <b>bold</b></p>"); });
    QTextCursor at(box.document());
    at.setPosition(box.text().indexOf("bold") + 1);
    EXPECT_EQ(at.charFormat().fontWeight(), QFont::Bold);
    EXPECT_TRUE(ui->messages.empty());
}

// A stored text is put in plainly, as the windows open it, or as formatted text: a rich box
// reads nothing it names either way, and the text around it is kept.
TEST(TextBoxPastes, AStoredTextInARichBoxLoadsNothingItNames) {
    test::NamedPipe pipe;
    ASSERT_TRUE(pipe.made());
    const std::pair<const char*, std::function<void(RichTextBox&, const QString&)>> ways[] = {
        {"as plain text", [](RichTextBox& b, const QString& t) { b.setPlainText(t); }},
        {"as a text that may be formatted", [](RichTextBox& b, const QString& t) { b.setText(t); }},
        {"as formatted text", [](RichTextBox& b, const QString& t) { b.setHtml(t); }},
        {"appended", [](RichTextBox& b, const QString& t) { b.append(t); }},
        {"inserted at the cursor", [](RichTextBox& b, const QString& t) { b.insertHtml(t); }},
    };
    for (const auto& [way, put] : ways) {
        for (const Naming& c : namings(pipe.path())) {
            SCOPED_TRACE(std::string(way) + ": " + c.how);
            DeskBox box(true);
            put(*box.richBox, c.html);
            box.draw();
            EXPECT_EQ(pipe.opened(), 0);
            EXPECT_TRUE(box.text().contains("before")) << box.text().toStdString();
            EXPECT_TRUE(box.text().contains("after")) << box.text().toStdString();
        }
    }
}

// A paste longer than a limited box takes is cut before it goes in: the box never holds, nor
// lays out, more than its limit, whether the paste is one line or many, plain or formatted.
TEST(TextBoxPastes, ALimitedBoxTakesOnlyWhatFitsBeforeThePasteGoesIn) {
    test::ScopedUi ui;
    const QString line = QString("The quick brown fox jumps over the lazy dog. ").repeated(2000); // 90,000
    const QString lines = QString("The quick brown fox\n").repeated(5000);                          // 100,000
    for (const bool rich : {false, true}) {
        for (const bool oneLine : {true, false}) {
            for (const bool html : {false, true}) {
                if (!rich && html) continue;
                SCOPED_TRACE(std::string(rich ? "rich" : "plain") + (oneLine ? ", one line" : ", lines") +
                             (html ? ", formatted" : ""));
                DeskBox box(rich);
                rich ? LimitLength(box.richBox.get(), 2000) : LimitLength(box.plainBox.get(), 2000);
                box.plainBox ? box.plainBox->setPlainText("ab") : box.richBox->setPlainText("ab");
                int most = 0;
                // Told of every edit as it went in, before the limit may take some of it out again.
                QObject::connect(box.document(), &QTextDocument::contentsChange, box.widget(),
                                 [&] { most = std::max(most, box.document()->characterCount() - 1); });
                const QString pasted = oneLine ? line : lines;
                pasteData(box, [&](QMimeData& d) {
                    d.setText(pasted);
                    if (html) d.setHtml("<p>" + pasted.left(20000).toHtmlEscaped() + "</p>");
                });
                EXPECT_LE(most, 2000) << "the whole paste went in first";
                // Put in at the cursor, which a text the program set leaves at the start.
                EXPECT_EQ(box.text(), (html ? QString(pasted).replace('\n', ' ') : pasted).left(1998) + "ab");
            }
        }
    }
    EXPECT_TRUE(ui->messages.empty()) << "a box's own limit cuts a paste without a word";
}

// A box without a limit takes at most kMostPastedCharacters of a paste and says what it left
// out; a formatted paste too long to read whole goes in as its plain text.
TEST(TextBoxPastes, ABoxWithoutALimitTakesTheMostAPastePutsInAndSaysWhatItLeftOut) {
    test::ScopedUi ui;
    const QString line = QString("0123456789").repeated(10'000);  // 100,000
    const QString lines = QString("012345678\n").repeated(10'000); // 100,000
    for (const bool rich : {false, true}) {
        for (const QString& pasted : {line, lines}) {
            for (const bool html : {false, true}) {
                if (!rich && html) continue;
                SCOPED_TRACE(std::string(rich ? "rich" : "plain") + (pasted == line ? ", one line" : ", lines") +
                             (html ? ", formatted too long to read" : ""));
                ui->messages.clear();
                DeskBox box(rich);
                pasteData(box, [&](QMimeData& d) {
                    d.setText(pasted);
                    if (html) d.setHtml("<p>" + QString(pasted).replace('\n', "<br>") + "</p>" + QString(" ").repeated(kMostPastedHtml));
                });
                EXPECT_EQ(box.text(), pasted.left(kMostPastedCharacters));
                EXPECT_EQ(ui->texts(), QStringList{QString("The pasted text is longer than a box takes at once: only its "
                                                           "first %1 characters were put in, and the %2 after them were "
                                                           "left out.")
                                                       .arg(kMostPastedCharacters)
                                                       .arg(100'000 - kMostPastedCharacters)});
            }
        }
    }
    // A paste that fits is taken whole, without a word.
    ui->messages.clear();
    DeskBox box(true);
    pasteData(box, [&](QMimeData& d) { d.setText(line.left(kMostPastedCharacters)); });
    EXPECT_EQ(box.text().size(), kMostPastedCharacters);
    EXPECT_TRUE(ui->messages.empty());
}
