// The desk's boxes of several lines, plain and rich, pasting from a clipboard that holds
// nothing they take: one that is empty, holds no text, or whose owner (another program) has
// quit. Ctrl+V, Shift+Insert, the context menu's Paste and a middle-click paste of the
// selection put nothing in and the desk goes on; a clipboard holding text pastes by each way.
// The owner that quits is a copy of this program on an X display (under xvfb-run, the test
// common_tests.xvfb); elsewhere that test is skipped.
#include "common/TextBoxes.h"
#include "support/DeskProcesses.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QEventLoop>
#include <QImage>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QProcess>
#include <QProcessEnvironment>
#include <QSocketNotifier>
#include <QTimer>
#include <cstdio>
#include <functional>
#include <memory>
#include <gtest/gtest.h>

using namespace brv;

namespace {

enum class PasteWay { CtrlV, ShiftInsert, ContextMenu, MiddleClick };
constexpr PasteWay kPasteWays[] = {PasteWay::CtrlV, PasteWay::ShiftInsert, PasteWay::ContextMenu, PasteWay::MiddleClick};

std::string wayName(PasteWay way) {
    switch (way) {
    case PasteWay::CtrlV: return "Ctrl+V";
    case PasteWay::ShiftInsert: return "Shift+Insert";
    case PasteWay::ContextMenu: return "the context menu's Paste";
    case PasteWay::MiddleClick: return "a middle click";
    }
    return {};
}

// One of the desk's boxes, plain or rich, with its context menu as the box makes it when the
// user opens it (made ahead, so that the clipboard can change while it is open).
struct GuardedBox {
    explicit GuardedBox(bool rich) {
        if (rich) richBox = std::make_unique<RichTextBox>();
        else plainBox = std::make_unique<PlainTextBox>();
        widget()->resize(300, 200);
    }
    QAbstractScrollArea* widget() const {
        return plainBox ? static_cast<QAbstractScrollArea*>(plainBox.get()) : richBox.get();
    }
    QString text() const { return plainBox ? plainBox->toPlainText() : richBox->toPlainText(); }
    void clear() const { plainBox ? plainBox->clear() : richBox->clear(); }
    void openMenu() {
        menu.reset(plainBox ? plainBox->createStandardContextMenu(QPoint()) : richBox->createStandardContextMenu(QPoint()));
    }
    // The menu's Paste; null (a failure) when the menu has none.
    QAction* menuPaste() const {
        auto* paste = menu ? menu->findChild<QAction*>(QStringLiteral("edit-paste")) : nullptr;
        EXPECT_NE(paste, nullptr) << "no Paste in the box's context menu";
        return paste;
    }
    const char* kind() const { return plainBox ? "plain" : "rich"; }

    std::unique_ptr<PlainTextBox> plainBox;
    std::unique_ptr<RichTextBox> richBox;
    std::unique_ptr<QMenu> menu;
};

// Pastes into the box the way the user does; the context menu's Paste is that of the menu
// opened last.
void pasteBy(GuardedBox& box, PasteWay way) {
    QAbstractScrollArea* w = box.widget();
    switch (way) {
    case PasteWay::CtrlV:
    case PasteWay::ShiftInsert: {
        const bool ctrlV = way == PasteWay::CtrlV;
        QKeyEvent key(QEvent::KeyPress, ctrlV ? Qt::Key_V : Qt::Key_Insert, ctrlV ? Qt::ControlModifier : Qt::ShiftModifier);
        QApplication::sendEvent(w, &key);
        break;
    }
    case PasteWay::ContextMenu:
        if (QAction* action = box.menuPaste()) action->trigger();
        break;
    case PasteWay::MiddleClick: {
        const QPointF at = QRectF(w->viewport()->rect()).center();
        for (const QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
            const Qt::MouseButtons held = type == QEvent::MouseButtonPress ? Qt::MiddleButton : Qt::NoButton;
            QMouseEvent click(type, at, w->viewport()->mapToGlobal(at), Qt::MiddleButton, held, Qt::NoModifier);
            QApplication::sendEvent(w->viewport(), &click);
        }
        break;
    }
    }
}

// The data a clipboard whose owner has quit hands out: not a single format.
class NoData : public QMimeData {
public:
    QStringList formats() const override { return {}; }
};

} // namespace

TEST(PasteGuard, AClipboardWithoutTextPastesNothingByAnyWay) {
    auto* clipboard = QGuiApplication::clipboard();
    const auto noData = [clipboard] { clipboard->setMimeData(new NoData); };
    const auto imageOnly = [clipboard] {
        auto* data = new QMimeData;
        data->setImageData(QImage(2, 2, QImage::Format_RGB32));
        clipboard->setMimeData(data);
    };
    const struct {
        const char* what;
        std::function<void()> beforeMenu, whileMenuOpen;
    } clipboards[] = {
        {"an empty clipboard", [clipboard] { clipboard->clear(); }, {}},
        {"a clipboard of no data", noData, {}},
        {"a clipboard holding an image alone", imageOnly, {}},
        {"a clipboard whose data goes while the menu is open", [clipboard] { clipboard->setText("text"); }, noData},
    };
    for (bool rich : {false, true}) {
        for (const auto& c : clipboards) {
            for (const PasteWay way : kPasteWays) {
                SCOPED_TRACE(std::string(rich ? "rich, " : "plain, ") + c.what + ", " + wayName(way));
                GuardedBox box(rich);
                c.beforeMenu();
                box.openMenu();
                if (c.whileMenuOpen) c.whileMenuOpen();
                pasteBy(box, way);
                EXPECT_EQ(box.text(), "");
            }
        }
        // A clipboard holding text pastes as ever (a middle click pastes the selection, which
        // this platform may not have).
        for (const PasteWay way : kPasteWays) {
            SCOPED_TRACE(std::string(rich ? "rich, " : "plain, ") + "text, " + wayName(way));
            if (way == PasteWay::MiddleClick && !clipboard->supportsSelection()) continue;
            GuardedBox box(rich);
            clipboard->setText("pasted", way == PasteWay::MiddleClick ? QClipboard::Selection : QClipboard::Clipboard);
            box.openMenu();
            pasteBy(box, way);
            EXPECT_EQ(box.text(), "pasted");
        }
    }
}

namespace {

const QString kOwnersText = QStringLiteral("copied in another program");
const QByteArray kOwnerReady = "owner ready";

} // namespace

// The other program: owns the clipboard and the selection until a line comes on its input,
// then quits. Run only by the test below, as a program of its own.
TEST(PasteFromAGoneOwner, DISABLED_Owner) {
    if (!qEnvironmentVariableIsSet("BREVANE_CLIPBOARD_OWNER")) GTEST_SKIP() << "run by TheBoxesPasteNothingOnceItHasQuit";
    QGuiApplication::clipboard()->setText(kOwnersText, QClipboard::Clipboard);
    QGuiApplication::clipboard()->setText(kOwnersText, QClipboard::Selection);
    std::printf("%s\n", kOwnerReady.constData());
    std::fflush(stdout);
    // It answers the requests for its data until told to quit (or closed), never for long.
    QEventLoop loop;
    QSocketNotifier input(0, QSocketNotifier::Read);
    QObject::connect(&input, &QSocketNotifier::activated, &loop, &QEventLoop::quit);
    QTimer::singleShot(60000, &loop, &QEventLoop::quit);
    loop.exec();
}

TEST(PasteFromAGoneOwner, TheBoxesPasteNothingOnceItHasQuit) {
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        GTEST_SKIP() << "needs an X display: the test common_tests.xvfb runs it under xvfb-run";
    QProcess owner;
    const QByteArray said = test::StartOtherProgram(owner, QStringLiteral("PasteFromAGoneOwner.DISABLED_Owner"),
                                              QStringLiteral("BREVANE_CLIPBOARD_OWNER"), kOwnerReady);
    ASSERT_TRUE(said.contains(kOwnerReady)) << said.toStdString() << owner.readAllStandardError().toStdString();

    std::vector<std::unique_ptr<GuardedBox>> boxes;
    for (bool rich : {false, true}) boxes.push_back(std::make_unique<GuardedBox>(rich));
    // While it runs, every way pastes its text.
    for (auto& box : boxes) {
        for (const PasteWay way : kPasteWays) {
            SCOPED_TRACE(std::string(box->kind()) + ", the owner running, " + wayName(way));
            box->clear();
            box->openMenu();
            pasteBy(*box, way);
            EXPECT_EQ(box->text(), kOwnersText);
        }
        box->clear();
        // A menu opened now is chosen from after the owner has quit.
        box->openMenu();
        if (QAction* action = box->menuPaste()) {
            EXPECT_TRUE(action->isEnabled());
        }
    }
    owner.write("quit\n");
    owner.closeWriteChannel();
    ASSERT_TRUE(owner.waitForFinished(30000));
    EXPECT_EQ(owner.exitStatus(), QProcess::NormalExit);
    for (auto& box : boxes) {
        for (const PasteWay way : kPasteWays) {
            SCOPED_TRACE(std::string(box->kind()) + ", the owner gone, " + wayName(way));
            pasteBy(*box, way);
            EXPECT_EQ(box->text(), "");
        }
    }
}
