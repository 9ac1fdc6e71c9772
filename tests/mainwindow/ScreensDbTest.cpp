// Every window the desk registers, and the main window on each of its tabs, against the
// screen the desk is made for (1366 x 768): each opens within it with its frame, at a size
// its layout needs (nothing clipped at the designed size), and cannot be made smaller than
// its layout (its minimum size is never below the layout's own). With BREVANE_SCREENS_DIR
// set, each window is also drawn into a PNG there, at its designed size and, where it can be
// resized, at 1366 x 768: the pictures to look at when a window's layout changes. Every image
// control shows a picture, not a word.
#include "config/ConfigTabStripUi.h"
#include "config/frmConfigOpt.h"
#include "config/frmInternational.h"
#include "config/frmPrintOpt.h"
#include "contacts/ContactDocs.h"
#include "contacts/ContactSeed.h"
#include "events/EventSeed.h"
#include "groups/GroupSeed.h"
#include "groups/frmGroupLog.h"
#include "interfaces/frmInterfaceOpt.h"
#include "interfaces/frmInterfaceOptOds.h"
#include "interfaces/frmInterfaceOptRestaurants.h"
#include "interfaces/frmInterfaceOptTranslation.h"
#include "logbook/LogbookSeed.h"
#include "mainwindow/AdministrationPageUi.h"
#include "mainwindow/MainTabControlUi.h"
#include "messaging/MessageCenterPages.h"
#include "platform/Clock.h"
#include "platform/DesktopDb.h"
#include "quickviewer/QuickViewerSeed.h"
#include "quickviewer/frmQuickViewer.h"
#include "quickviewer/frmQuickViewerPanels.h"
#include "requests/frmConfigOpt.h"
#include "requests/frmContactDoc.h"
#include "requests/frmDEForm.h"
#include "requests/frmEditMsgCtr.h"
#include "requests/frmEvent.h"
#include "requests/frmGroupLog.h"
#include "requests/frmGroupsD.h"
#include "requests/frmInterfaceOpt.h"
#include "requests/frmOTCancel.h"
#include "requests/frmOpenTable.h"
#include "requests/frmProfileEdit.h"
#include "requests/frmQuickViewer.h"
#include "requests/frmReservation.h"
#include "requests/frmWaitList.h"
#include "reservations/ReservationSeed.h"
#include "reservations/frmReservation.h"
#include "requests/frmShowEncCC.h"
#include "requests/frmShowEncCCP.h"
#include "security/CardViews.h"
#include "security/frmLogon.h"
#include "reportwriter/frmVenCom.h"
#include "requests/frmTimedService.h"
#include "requests/frmVenCom.h"
#include "support/AccessKeys.h"
#include "support/Controls.h"
#include "support/MainWindowFixture.h"
#include "timedservices/frmTimedService.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFontMetrics>
#include <QFrame>
#include <QHeaderView>
#include <QLabel>
#include <QStyle>
#include <QTableView>
#include <QToolButton>
#include <QLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTabBar>
#include <QTextEdit>

using namespace brv;
using namespace brv::test;

namespace {

// The screen, and the frame a desktop draws around a window (borders and a title bar).
const QSize kScreen(1366, 768);
const QSize kFrame(2 * 8, 8 + 32);

QString screensFolder() { return qEnvironmentVariable("BREVANE_SCREENS_DIR"); }

void drawInto(QWidget& w, const QString& name) {
    const QString folder = screensFolder();
    if (folder.isEmpty()) return;
    QDir().mkpath(folder);
    QApplication::processEvents();
    w.grab().save(QDir(folder).filePath(name + ".png"));
}

// The captions of the window that are cut: list headers ("grid: header (has of needs)") and
// tab bars too narrow for their tabs.
QStringList cutHeaders(QWidget& w) {
    QStringList cut;
    for (FlexGrid* grid : w.findChildren<FlexGrid*>()) {
        if (!grid->isVisible() || grid->rows() < 1) continue;
        const auto* table = grid->findChild<QTableView*>();
        const QHeaderView* header = table ? table->horizontalHeader() : nullptr;
        if (!header || header->isHidden()) continue;
        const QFontMetrics metrics(header->font());
        const int margin = 2 * header->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header);
        for (int c = 0; c < grid->cols(); ++c) {
            const QString text = grid->textMatrix(0, c).trimmed();
            const int has = header->sectionSize(c);
            if (text.isEmpty() || header->isSectionHidden(c) || has <= 1) continue;
            const int needs = metrics.horizontalAdvance(text) + margin;
            if (has < needs) cut << QStringLiteral("%1: %2 (%3 of %4)").arg(grid->objectName(), text).arg(has).arg(needs);
        }
    }
    // A tab bar that shows its scroll arrows hides some of its captions.
    for (QTabBar* bar : w.findChildren<QTabBar*>()) {
        if (!bar->isVisible()) continue;
        for (QToolButton* arrow : bar->findChildren<QToolButton*>())
            if (arrow->isVisible()) {
                cut << QStringLiteral("%1: the tabs scroll").arg(bar->parentWidget() ? bar->parentWidget()->objectName() : QString());
                break;
            }
    }
    return cut;
}

// The image controls of the window that show a word, or nothing, where the desk shows a
// picture ("imgPrint: Print"): the images and picture buttons (img..., pic...) and the spell
// checks beside the notes (the Messages tab's "Spell Check" is a captioned button). A label
// that shows nothing yet is a photograph's place.
QStringList wordsForPictures(QWidget& w) {
    QStringList words;
    for (QWidget* c : w.findChildren<QWidget*>()) {
        const QString n = c->objectName();
        const bool spelling = n.startsWith(QLatin1String("cmdSpellCheck")) && w.objectName() != QLatin1String("frmSearch");
        if (!n.startsWith(QLatin1String("img")) && !n.startsWith(QLatin1String("pic")) && !spelling) continue;
        if (auto* b = qobject_cast<QAbstractButton*>(c)) {
            const auto* tool = qobject_cast<QToolButton*>(c);
            if (b->icon().isNull() && !(tool && tool->arrowType() != Qt::NoArrow)) words << n + ": " + b->text();
        } else if (auto* l = qobject_cast<QLabel*>(c)) {
            if (l->pixmap().isNull() && !l->text().isEmpty()) words << n + ": " + l->text();
        }
    }
    return words;
}

// The access keys two controls share on any page of the window's tab bars, each page chosen in
// turn as a click on its tab chooses it ("Hourly Items: Alt+R: cmdSaveR(4), cmdRentText(4)");
// the window is left on the pages it stood on.
QStringList sharedAccessKeysOnEveryPage(QWidget& w) {
    QStringList shared;
    for (QTabBar* bar : w.findChildren<QTabBar*>()) {
        if (bar->window() != &w || !bar->isVisible()) continue;
        const int stood = bar->currentIndex();
        for (int i = 0; i < bar->count(); ++i) {
            if (!bar->isTabVisible(i) || !bar->isTabEnabled(i) || i == stood) continue;
            bar->setCurrentIndex(i);
            QApplication::processEvents();
            for (const QString& key : SharedAccessKeys(w)) shared << bar->tabText(i) + QStringLiteral(": ") + key;
        }
        if (stood >= 0) bar->setCurrentIndex(stood);
        QApplication::processEvents();
    }
    return shared;
}

// The rules one window keeps, as it stands.
void checkWindow(QWidget& w, const QString& name) {
    SCOPED_TRACE(name.toStdString());
    QApplication::processEvents();
    const QSize layoutMinimum = w.layout() ? w.layout()->totalMinimumSize() : w.minimumSizeHint();
    EXPECT_LE(w.width() + kFrame.width(), kScreen.width()) << "opens wider than the screen";
    EXPECT_LE(w.height() + kFrame.height(), kScreen.height()) << "opens taller than the screen";
    EXPECT_LE(layoutMinimum.width() + kFrame.width(), kScreen.width()) << "its layout needs more than the screen";
    EXPECT_LE(layoutMinimum.height() + kFrame.height(), kScreen.height()) << "its layout needs more than the screen";
    EXPECT_GE(w.width(), layoutMinimum.width()) << "clipped at its designed size";
    EXPECT_GE(w.height(), layoutMinimum.height()) << "clipped at its designed size";
    EXPECT_GE(w.minimumWidth(), layoutMinimum.width()) << "can be made narrower than its layout";
    EXPECT_GE(w.minimumHeight(), layoutMinimum.height()) << "can be made lower than its layout";
    EXPECT_EQ(cutHeaders(w), QStringList()) << "captions cut at its designed size";
    EXPECT_EQ(wordsForPictures(w), QStringList()) << "image controls showing words";
    EXPECT_EQ(SharedAccessKeys(w), QStringList()) << "one access key for two controls";
    drawInto(w, name);
    const QSize full = kScreen.boundedTo(w.maximumSize());
    if (full.width() > w.width() || full.height() > w.height()) {
        const QSize designed = w.size();
        w.resize(full);
        QApplication::processEvents();
        EXPECT_EQ(cutHeaders(w), QStringList()) << "captions cut at 1366 x 768";
        drawInto(w, name + "-1366x768");
        w.resize(designed);
    }
}

// What a user may type or paste into a box: a long text with line ends, Tabs, a word longer than
// any line and emoji.
QString longTypedText() {
    return QStringLiteral("Room 1204, after 6 pm\r\nA table by the window\tplease \U0001F377 ") +
           QString(300, QLatin1Char('W')) + QStringLiteral(" ") +
           QStringLiteral("Lorem ipsum dolor sit amet, consectetur adipiscing elit. ").repeated(30);
}

// Pastes that text into every text box of the window that takes input, and types a line of it
// into each, as a user would; whatever the boxes then show, the window keeps to the screen.
void fillEveryTextBox(QWidget& w, const QString& name) {
    SCOPED_TRACE((name + " with long texts").toStdString());
    const QString text = longTypedText();
    for (QWidget* box : w.findChildren<QWidget*>()) {
        if (!box->isEnabled()) continue;
        if (auto* combo = qobject_cast<QComboBox*>(box)) {
            if (!combo->isEditable()) continue;
            box = combo->lineEdit();
        }
        auto* line = qobject_cast<QLineEdit*>(box);
        auto* rich = qobject_cast<QTextEdit*>(box);
        auto* plain = qobject_cast<QPlainTextEdit*>(box);
        if ((line && line->isReadOnly()) || (rich && rich->isReadOnly()) || (plain && plain->isReadOnly()) ||
            (!line && !rich && !plain))
            continue;
        PasteIntoEmptied(box, text);
        TypeKeys(box, text.left(80).remove(QLatin1Char('\r')).remove(QLatin1Char('\n')));
    }
    QApplication::processEvents();
    const QSize layoutMinimum = w.layout() ? w.layout()->totalMinimumSize() : w.minimumSizeHint();
    EXPECT_LE(w.width() + kFrame.width(), kScreen.width()) << "grows wider than the screen";
    EXPECT_LE(w.height() + kFrame.height(), kScreen.height()) << "grows taller than the screen";
    EXPECT_LE(layoutMinimum.width() + kFrame.width(), kScreen.width()) << "its layout then needs more than the screen";
    EXPECT_LE(layoutMinimum.height() + kFrame.height(), kScreen.height()) << "its layout then needs more than the screen";
}

} // namespace

class ScreensTest : public MainWindowFixture {
protected:
    void SetUp() override {
        MainWindowFixture::SetUp();
        load();
        logOn(addStaff("ADA", "Ada Admin", "AA", Kind::Admin));
        window->show();
        QApplication::processEvents();
    }
};

TEST_F(ScreensTest, TheMainWindowOnEveryTab) {
    MainTabControl& tabs = *window->tabControlMain;
    for (int i = 0; i < tabs.count(); ++i) {
        if (!tabs.tabBar()->isTabVisible(i)) continue;
        ASSERT_TRUE(tabs.selectItem(i));
        QApplication::processEvents();
        window->ResizeGrids(); // as the window's resize timer does after a tab change
        checkWindow(*window, QStringLiteral("frmSearch-%1").arg(tabs.caption(i)));
        if (tabs.page(i) != window->tabPageAdministration) continue;
        // Each page of the Administration tab that is offered.
        AdministrationPage& admin = *window->tabPageAdministration;
        for (int p = 0; p < int(admin.cmdSelect.size()); ++p) {
            if (!admin.cmdSelect[size_t(p)]->isVisible()) continue;
            admin.cmdSelect_Click(p);
            checkWindow(*window, QStringLiteral("frmSearch-Administration-%1").arg(admin.cmdSelect[size_t(p)]->text()));
        }
    }
}

TEST_F(ScreensTest, EveryRegisteredWindow) {
    // The lists users write hold entries as long as their columns take (an area, a category, a
    // contact type, a staff member's name): every window that offers them still fits.
    const auto longEntry = [](int width) {
        return QStringLiteral("Grand Ballroom of the Northern Harbour Conference Centre, ").repeated(6).left(width).trimmed();
    };
    QStringList listTypes{"Area"};
    for (const auto& row : conn->select("SELECT DISTINCT OtherType FROM Other"))
        if (!listTypes.contains(row.text("OtherType"))) listTypes << row.text("OtherType");
    for (const QString& type : listTypes)
        conn->insert("Other", "OtherID", {{"OtherType", type}, {"OtherValue", longEntry(db::declaredWidth("Other", "OtherValue"))}});
    conn->insert("ContactType", "TypeID", {{"ContactType", longEntry(50)}, {"TypeOfType", "T"}, {"Sequence", 99}});
    LogbookSeed(conn).category(longEntry(50));
    addStaff("LONGNAME", longEntry(50), "LN", Kind::User);
    // The windows that open only for a record they are given.
    const QString page = App().DatabaseFolder + "WebPages/Messages.htm";
    QDir().mkpath(App().DatabaseFolder + "WebPages");
    ASSERT_EQ(PostMessageRow(page, {"2026/12/13 09:00", "Ada Admin", "The lobby is being painted today."}, "Messages").outcome,
              PageWrite::Done);
    auto card = std::make_shared<CardViewRequest>();
    card->source = "L";
    card->recordID = 1;
    auto cards = std::make_shared<ProfileCardViewRequest>();
    cards->profileID = 1;
    // An entry's category with a custom form of letter paper.
    CustomFormEntry formEntry;
    formEntry.logTypeId = test::LogbookSeed(conn).category("Limousine");
    const qint32 formId = test::LogbookSeed(conn).form(
        formEntry.logTypeId, {{"PageHeight", 11.0}, {"PageWidth", 8.5}, {"TopMargin", 1.0}, {"BottomMargin", 1.0},
                              {"LeftMargin", 1.0}, {"RightMargin", 1.0}, {"FontName", "Arial"}, {"FontSize", "10"},
                              {"StaticArray", "100000"}});
    test::LogbookSeed(conn).formLine(formId, {{"SequenceNo", 1}, {"LabelText", "Car:"}});
    formEntry.lastName = "Smith";
    formEntry.note = "Car: Sedan\r\n";
    // The restaurant booking window opens only with the partner set up; a port that refuses
    // keeps the cancellation window's request short.
    setSetting(setting::PartnerConciergeHost, "http://127.0.0.1:9");
    setOption(opt::OTHotelID, 5.0);
    setOption(opt::OTPartnerID, 29);
    setOption(opt::OTAreaID, 4.0);
    conn->execute("UPDATE Concierge SET OTConciergeID = 15 WHERE Initials = 'AA'");
    auto booking = std::make_shared<OpenTableRequest>();
    booking->firstName = "Ada";
    booking->lastName = "Lind";
    booking->referenceDate = "12/20/2026";
    booking->time = "07:30 PM";
    booking->notes = "A quiet table by the window, please";
    const std::map<QString, QVariant> requests = {
        {win::frmOpenTable, QVariant::fromValue(booking)},
        {win::frmOTCancel, QVariant::fromValue(OTCancelRequest{"1234", {}})},
        {win::frmDEForm, QVariant::fromValue(formEntry)},
        {win::frmContactDoc, QVariant::fromValue(ContactDocRequest{"C", 1, "Acme Limousines"})},
        {win::frmEditMsgCtr, page},
        {win::frmShowEncCC, QVariant::fromValue(card)},
        {win::frmShowEncCCP, QVariant::fromValue(cards)},
    };
    // The support console opens only for an administrator named in "QueryMasterUsers".
    setSetting(setting::QueryMasterUsers, "ADA");
    for (const QString& name : Launcher::names()) {
        if (name == "frmLogon") continue; // the fixture's stand-in; the real dialog below
        const auto request = requests.find(name);
        const QVariant value = request == requests.end() ? QVariant() : request->second;
        SCOPED_TRACE(name.toStdString());
        bool seen = false;
        ui->modalHandlers.push_back([&](QDialog* d) {
            seen = true;
            d->show();
            checkWindow(*d, name);
            EXPECT_EQ(sharedAccessKeysOnEveryPage(*d), QStringList()) << "one access key for two controls on a page";
            fillEveryTextBox(*d, name);
            return QDialog::Rejected;
        });
        std::optional<int> result;
        try {
            result = Launcher::showModal(name, {window.get(), value});
        } catch (const std::logic_error&) {
            // A window that is not a dialog shows without waiting.
            ui->modalHandlers.clear();
            if (QWidget* w = Launcher::show(name, {window.get(), value})) {
                seen = true;
                w->show();
                checkWindow(*w, name);
                EXPECT_EQ(sharedAccessKeysOnEveryPage(*w), QStringList()) << "one access key for two controls on a page";
                fillEveryTextBox(*w, name);
                w->close();
            }
        }
        if (!seen) ui->modalHandlers.clear();
        EXPECT_TRUE(seen) << "not drawn";
        // Whatever the window said on opening is not these rules' concern.
        ui->messages.clear();
    }
    frmLogon logon(window.get());
    logon.show();
    checkWindow(logon, "frmLogon");

    // The profile editor on a stored profile shows its lower pages as well.
    ProfileEditRequest stored;
    stored.profileId = qint32(conn->insert("Profile", "ProfileID", {{"LastName", "Lind"}, {"FirstName", "Ada"}}));
    ui->modalHandlers.push_back([](QDialog* d) {
        d->show();
        checkWindow(*d, "frmProfileEdit-Stored");
        return QDialog::Rejected;
    });
    Launcher::showModal(win::frmProfileEdit, {window.get(), QVariant::fromValue(stored)});
    EXPECT_TRUE(ui->modalHandlers.empty());

    // The windows below open for an administrator: a window above may have logged the user off.
    App().User.CurrentConcierge = "Ada Admin";
    App().User.IsAuthorized = true;
    // The event editor on a stored event shows its exceptions beside its links.
    EventSeed events(conn);
    events.type("Concert");
    const qint32 event = events.event("Jazz Night", "2027/01/05", {{"ThroughDate", "2027/01/31"}});
    events.exception(event, "Every", "Monday", "Dark on Mondays");
    ui->modalHandlers.push_back([](QDialog* d) {
        d->show();
        checkWindow(*d, "frmEvent-Stored");
        return QDialog::Rejected;
    });
    Launcher::showModal(win::frmEvent, {window.get(), QVariant::fromValue(EventOpenRequest{event, nullptr})});
    EXPECT_TRUE(ui->modalHandlers.empty());

    // The reservation window with a day's grid of three items, and on its list set-up.
    ReservationSeed seed(conn);
    const qint32 tennis = seed.list("Tennis");
    for (const char* court : {"Center Court", "Court Number Two", "Court Three"}) seed.item(tennis, court, 10);
    ui->modalHandlers.push_back([this](QDialog* d) {
        d->show();
        auto* lists = d->findChild<QComboBox*>("cboAvailType");
        lists->setCurrentIndex(lists->findText("Tennis"));
        checkWindow(*d, "frmReservation-Reservations");
        static_cast<frmReservation*>(d)->tsTab_Click(5);
        EXPECT_EQ(static_cast<frmReservation*>(d)->currentTab(), 5) << ui->texts().join("|").toStdString();
        checkWindow(*d, "frmReservation-Define Reservation Items");
        for (const auto& [tab, caption] : {std::pair{2, "Report Writer"}, std::pair{3, "Name Search"},
                                           std::pair{4, "Unavailability-Wait List"}, std::pair{6, "Define Row Limits"},
                                           std::pair{7, "SignUp Sheets"}}) {
            static_cast<frmReservation*>(d)->tsTab_Click(tab);
            EXPECT_EQ(static_cast<frmReservation*>(d)->currentTab(), tab);
            checkWindow(*d, QStringLiteral("frmReservation-") + caption);
        }
        return QDialog::Rejected;
    });
    OpenModal(win::frmReservation, window.get(), {});
    EXPECT_TRUE(ui->modalHandlers.empty());

    // The wait list of a full day, with a request.
    seed.waiting(tennis, "2026/12/13", "Smith and Jones", "Room 1204, after 6 pm");
    ui->modalHandlers.push_back([](QDialog* d) {
        d->show();
        checkWindow(*d, "frmWaitList");
        return QDialog::Rejected;
    });
    OpenModal(win::frmWaitList, window.get(), WaitListRequest{tennis, "Tennis", QDate(2026, 12, 13), true});
    EXPECT_TRUE(ui->modalHandlers.empty());

    // A stored group with a meeting, and its entry set with a data-entry panel of every row.
    GroupSeed groups(conn);
    const qint32 group = groups.group("Annual Sales Conference of the Northern Region", "2026/12/10", "2026/12/12");
    groups.meeting(group, "2026/12/11", {{"MeetingName", "Opening Keynote and Welcome"}, {"Venue", "Grand Ballroom"}});
    groups.log(group, "Welcome Dinner", "Dinner", "Party Size 4\r\n");
    ui->modalHandlers.push_back([](QDialog* d) {
        d->show();
        checkWindow(*d, "frmGroupsD-Stored");
        return QDialog::Rejected;
    });
    OpenModal(win::frmGroupsD, window.get(), GroupDetailRequest{group, {}});
    EXPECT_TRUE(ui->modalHandlers.empty());
    // The categories are those of a member logged on.
    App().User.CurrentConciergeID = addStaff("GUS", "Gus Groups", "GG", Kind::Admin);
    LogbookSeed logbook(conn);
    const qint32 dinner = logbook.category("Dinner");
    for (int i = 0; i < 15; ++i)
        logbook.designField(dinner, i == 0 ? QStringLiteral("Party Size") : QStringLiteral("Special Request Number %1").arg(i),
                            {{"SequenceNo", i}});
    ui->modalHandlers.push_back([](QDialog* d) {
        d->show();
        auto* types = d->findChild<QComboBox*>("cboTypes");
        types->setCurrentIndex(types->findText("Dinner"));
        static_cast<frmGroupLog*>(d)->cboTypes_Click();
        EXPECT_FALSE(d->findChild<QWidget*>("picFrame(2)")->isHidden());
        checkWindow(*d, "frmGroupLog-Panel");
        return QDialog::Rejected;
    });
    OpenModal(win::frmGroupLog, window.get(),
              GroupLogRequest{group, "Annual Sales Conference of the Northern Region", "12/10/2026", "12/12/2026",
                              {{"12/11/2026", "09:00 AM", "10:00 AM", "Opening Keynote and Welcome", "Grand Ballroom"}}});
    EXPECT_TRUE(ui->modalHandlers.empty());
}

TEST_F(ScreensTest, TheQuickViewerOnEveryPanel) {
    // A few rows, so that the grids show their columns filled.
    QuickViewerSeed seed(conn);
    const QString today = Clock::today().toString("yyyy/MM/dd");
    const qint32 cardFile = seed.cardFile("Restaurants");
    seed.card(cardFile, "Chez Ada");
    seed.master("Front Desk", "Check the lobby flowers");
    seed.task(1, today, "Check the lobby flowers");
    seed.note(today, "The pool closes at six today.");
    seed.document("House rules", today);
    LogbookSeed logs(conn);
    logs.category("Dining");
    for (int d = 1; d <= 31; ++d)
        logs.entry({{"EntryType", "Dining"}, {"ReferDate", QString("2024/03/%1").arg(d, 2, 10, QChar('0'))},
                    {"EntryDate", "2024/03/10"}, {"EntryTime", QString("%1:15").arg(d % 24, 2, 10, QChar('0'))}});
    for (int m = 1; m <= 12; ++m)
        logs.archived(9000 + m, {{"EntryType", "Dining"}, {"ReferDate", QString("2024/%1/05").arg(m, 2, 10, QChar('0'))},
                                 {"EntryDate", QString("2024/%1/05").arg(m, 2, 10, QChar('0'))}});
    bool seen = false;
    ui->modalHandlers.push_back([&](QDialog* d) {
        seen = true;
        auto* w = qobject_cast<frmQuickViewer*>(d);
        if (!w) return int(QDialog::Rejected);
        w->show();
        auto* frames = w->findChild<QStackedWidget*>("frames");
        const QSize designed = w->size();
        // Each panel fits the window as it opened: none makes it grow.
        auto check = [&](const QString& name) {
            checkWindow(*w, name);
            EXPECT_EQ(w->size(), designed) << name.toStdString();
        };
        check("frmQuickViewer-" + frames->currentWidget()->objectName());
        // The home panel's three months show whole, beside the links, as designed and on the
        // whole screen.
        for (const QSize size : {designed, QSize(kScreen.width(), kScreen.height() - kFrame.height())}) {
            w->resize(size);
            QApplication::processEvents();
            const int links = w->findChild<QWidget*>("lstCategory(0)")->mapTo(w, QPoint(0, 0)).x();
            for (int m = 0; m < 3; ++m) {
                auto* month = w->findChild<QWidget*>(QStringLiteral("Picture1(%1)").arg(m));
                const QRect box(month->mapTo(w, QPoint(0, 0)), month->size());
                EXPECT_LT(box.right(), links) << m << " at " << size.width();
                for (QLabel* day : month->findChildren<QLabel*>()) {
                    if (!day->isVisible()) continue;
                    EXPECT_TRUE(month->rect().contains(day->geometry())) << day->text().toStdString() << " of " << m;
                    EXPECT_GE(day->width(), day->sizeHint().width()) << day->text().toStdString() << " of " << m;
                }
            }
        }
        w->resize(designed);
        for (int label = 0; label <= 12; ++label) {
            w->lblFramed_Click(label);
            check("frmQuickViewer-" + frames->currentWidget()->objectName());
        }
        // The calendar graphs drawn: a month by day with its weekday strip and the table over
        // the chart, a day by hour, a year of one category.
        auto choose = [w](const char* box, const QString& text) {
            auto* b = w->findChild<QComboBox*>(box);
            b->setCurrentIndex(b->findText(text));
        };
        w->lblFramed_Click(8);
        choose("cboMonth1", "March");
        choose("cboYear1", "2024");
        w->findChild<QRadioButton*>("optCA(1)")->click();
        w->findChild<QPushButton*>("cmdDayGraph")->click();
        check("frmQuickViewer-fraFrame(10)-graphed");
        w->findChild<QToolButton*>("imgSwap")->click();
        check("frmQuickViewer-fraFrame(10)-table");
        w->lblFramed_Click(7);
        w->findChild<QLineEdit*>("txtSelect(0)")->setText("03/10/2024");
        w->findChild<QRadioButton*>("optWhichDate(3)")->click();
        w->findChild<QPushButton*>("cmdTimeGraph")->click();
        check("frmQuickViewer-fraFrame(9)-graphed");
        w->lblFramed_Click(6);
        choose("cboYear", "2024");
        choose("cboLogbookType", "Dining");
        w->findChild<QPushButton*>("cmdFind")->click();
        check("frmQuickViewer-fraFrame(8)-graphed");
        // The master tasks with each recurrence's boxes, the densest panel.
        w->lblFramed_Click(4);
        auto* masters = w->findChild<QvMasterTaskPanel*>("fraFrame(5)");
        for (int recur = 1; recur <= 3; ++recur) {
            masters->optRecur_Click(recur);
            check(QStringLiteral("frmQuickViewer-fraFrame(5)-recurrence-%1").arg(recur));
        }
        // The task list's archive, with its date box over the list.
        w->lblFramed_Click(1);
        w->findChild<QPushButton*>("cmdWhich")->click();
        check("frmQuickViewer-fraFrame(4)-archive");
        w->openCardFile(cardFile);
        check("frmQuickViewer-" + frames->currentWidget()->objectName());
        return int(QDialog::Rejected);
    });
    Launcher::showModal(win::frmQuickViewer, {window.get(), {}});
    EXPECT_TRUE(seen);
}

TEST_F(ScreensTest, TheTimedServicesWindowOnEveryTab) {
    App().User.IsAuthorized = true;
    bool seen = false;
    ui->modalHandlers.push_back([&](QDialog* d) {
        seen = true;
        auto* w = qobject_cast<frmTimedService*>(d);
        if (!w) return int(QDialog::Rejected);
        w->show();
        const QSize designed = w->size();
        for (int tab = 1; tab <= 7; ++tab) {
            w->tbsTab_Click(tab);
            const QString name = QStringLiteral("frmTimedService-tab%1").arg(tab);
            checkWindow(*w, name);
            EXPECT_EQ(w->size(), designed) << name.toStdString();
        }
        return int(QDialog::Rejected);
    });
    Launcher::showModal(win::frmTimedService, {window.get(), {}});
    EXPECT_TRUE(seen);
}

// The configuration window on each tab, with the three card tabs and without: its two rows of
// tabs show every caption and it fits the screen. Tabs still to be built stand in as empty
// pages with their captions.
TEST_F(ScreensTest, TheConfigurationWindowOnEveryTab) {
    for (const bool cards : {true, false}) {
        protectCards(cards);
        bool seen = false;
        ui->modalHandlers.push_back([&](QDialog* d) {
            seen = true;
            auto* w = qobject_cast<frmConfigOpt*>(d);
            if (!w) return int(QDialog::Rejected);
            EXPECT_EQ(w->tbsTab->count(), cards ? 11 : 8);
            w->show();
            const QSize designed = w->size();
            for (const int tab : w->tbsTab->numbers()) {
                w->selectTab(tab);
                const QString name = QStringLiteral("frmConfigOpt-%1-tab%2").arg(cards ? "cards" : "plain").arg(tab);
                checkWindow(*w, name);
                EXPECT_EQ(w->size(), designed) << name.toStdString();
                for (int row = 0; row < 2; ++row)
                    EXPECT_GE(w->tbsTab->row(row)->width(), w->tbsTab->row(row)->sizeHint().width()) << "captions cut";
            }
            // The mapping tab with the route service's page.
            w->selectTab(6);
            w->findChild<QRadioButton*>("optMapProvider(1)")->click();
            checkWindow(*w, QStringLiteral("frmConfigOpt-%1-tab6-routes").arg(cards ? "cards" : "plain"));
            EXPECT_EQ(w->size(), designed);
            return int(QDialog::Rejected);
        });
        Launcher::showModal(win::frmConfigOpt, {window.get(), {}});
        EXPECT_TRUE(seen);
    }
}

// The interface options on each tab, the restaurant list filled from a list file and a
// contact search run.
TEST_F(ScreensTest, TheInterfaceOptionsOnEveryTab) {
    LogbookSeed logbook(conn);
    const qint32 dining = logbook.category("Dining Reservations");
    for (const char* field : {"Restaurant Name:", "Number in Party:", "Reservation Time:"}) logbook.designField(dining, field);
    setOption(opt::OTCategory, "Dining Reservations");
    setOption(opt::MetroArea, "San Francisco Bay Area");
    ContactSeed(conn).contact("Chez Panisse", {{"CommissionType", "0"}, {"Address", "1517 Shattuck Ave"}});
    const QString list = App().DatabaseFolder + "OTList.sqlite";
    QFile(list).open(QIODevice::WriteOnly);
    auto file = DesktopDb::open(list);
    file->execute("CREATE TABLE Restaurant (OTListID INTEGER, MetroArea TEXT, Imported TEXT, Restaurant TEXT, Phone TEXT, "
                  "Address TEXT, City TEXT, Cuisine TEXT, State TEXT, PostalCode TEXT, Neighborhood TEXT, Price TEXT, "
                  "OTID INTEGER)");
    // The list file is a table the test makes for itself: its row is written here.
    file->execute("INSERT INTO Restaurant VALUES (1, 'San Francisco Bay Area', '', 'Chez Panisse Cafe', '5105485049', "
                  "'1517 Shattuck Ave', 'Berkeley', 'Californian', 'CA', '94709', 'Gourmet Ghetto', '$$$', 4242)");
    file->close();
    // The hotel-system tabs: a web interface's translation, Vertilinc choices, the limousine
    // category with its fifteen request fields matched and two billing codes.
    execute("INSERT INTO IFParameter (TypeOfInterface, ConciergeID) VALUES ('Web Interface', 1), ('XKDR Export', 1)");
    execute("INSERT INTO IFTranslate (LogType, TypeOfInterface, LanguageCode, TypeOfRequest, IFDE1, DEElement1) "
            "VALUES ('Dining Reservations', 'Web Interface', '0', 'Dinner Booking', 'WebData1', 'Restaurant Name:')");
    ContactSeed(conn).keyword("Fine Dining");
    ContactSeed(conn).keyword("Transportation");
    execute("INSERT INTO ContactType (ContactType, TypeOfType, Sequence) VALUES ('Business Phone', 'P', 10), "
            "('Business E-Mail Address', 'E', 20)");
    execute("INSERT INTO Other (OtherType, OtherValue) VALUES ('VLKeyword', 'Fine Dining'), ('VLContact', 'Business Phone')");
    setSetting(setting::Vertilinc, true);
    const qint32 limousine = logbook.category("Limousine");
    const char* const odsFields[] = {"Pickup Date", "Pickup Time", "Passenger Name", "Passenger Phone", "Pickup Address",
                                     "Drop-off Address", "Vehicle Type", "Passengers", "Billing Code", "Flight Number",
                                     "Airline", "Special Instructions", "Confirmation", "Room Number", "Email"};
    for (int i = 0; i < 15; ++i) {
        const qint32 design = logbook.designField(limousine, QString(odsFields[i]) + ":", {{"SequenceNo", i + 1}});
        execute("INSERT INTO OdsLimoMapping (ID, OdsElement, OdsElementShort, BvElementID, LogbookCategoryID, Required) "
                "VALUES (?, ?, ?, ?, ?, 1)", {i + 1, odsFields[i], "f" + QString::number(i), design, limousine});
    }
    execute("INSERT INTO OdsLimoBillCodes (ID, OdsCode, Description) VALUES (1, '90010', 'House Account'), "
            "(2, '90020', 'Guest Folio')");
    bool seen = false;
    ui->modalHandlers.push_back([&](QDialog* d) {
        seen = true;
        auto* w = qobject_cast<frmInterfaceOpt*>(d);
        if (!w) return int(QDialog::Rejected);
        w->show();
        const QSize designed = w->size();
        // The six captions in one row on the screen.
        EXPECT_LE(w->tbsTab->sizeHint().width() + kFrame.width(), kScreen.width());
        for (const int tab : {1, 2, 3, 4, 5, 6}) {
            w->selectTab(tab);
            EXPECT_EQ(w->tabNumber(), tab);
            if (tab == 2) {
                w->restaurantsPage->cmdImport_Click();
                w->findChild<FlexGrid*>("grdIncoming")->setRow(1);
                w->restaurantsPage->grdIncoming_DblClick();
            }
            if (tab == 3) {
                InterfaceTranslationPage& page = *w->translationPage;
                page.cboInterface->setCurrentIndex(0);
                page.cboInterface_Click();
                page.lstTypes->setCurrentRow(0);
                page.lstTypes_Click();
            }
            if (tab == 6) {
                EXPECT_EQ(w->odsPage->cboLogItem[14]->currentText(), "Email");
            }
            const QString name = QStringLiteral("frmInterfaceOpt-tab%1").arg(tab);
            checkWindow(*w, name);
            EXPECT_EQ(w->size(), designed) << name.toStdString();
        }
        return int(QDialog::Rejected);
    });
    Launcher::showModal(win::frmInterfaceOpt, {window.get(), {}});
    EXPECT_TRUE(seen);
    EXPECT_TRUE(ui->messages.empty()) << ui->texts().join("|").toStdString();
}

TEST_F(ScreensTest, ThePrintOptionsOnEveryTabAndTheGuestFormTexts) {
    App().MaskedMode = true;  // the chain's reporting shows too
    frmPrintOpt options(window.get());
    options.show();
    const QSize designed = options.size();
    for (int tab = 1; tab <= 5; ++tab) {
        options.selectTab(tab);
        ASSERT_EQ(options.shownTab(), tab);
        if (tab == 1) options.cmdPreview_Click();
        checkWindow(options, QStringLiteral("frmPrintOpt-tab%1").arg(tab));
        EXPECT_EQ(options.size(), designed);
    }
    frmInternational texts(window.get());
    texts.show();
    checkWindow(texts, "frmInternational");
}

// The report writer's panel of saved definitions lies over the window, its Close still shown: one
// access key for one control there too.
TEST_F(ScreensTest, TheReportWritersDefinitionPanel) {
    QWidget* shown = Launcher::show(win::frmVenCom, {window.get(), {}});
    auto* w = qobject_cast<frmVenCom*>(shown);
    ASSERT_TRUE(w);
    w->show();
    w->imgDefault_DblClick(1);
    QApplication::processEvents();
    auto* panel = w->findChild<QFrame*>("picFrame");
    ASSERT_TRUE(panel && panel->isVisible());
    EXPECT_EQ(SharedAccessKeys(*w), QStringList()) << "the definitions' panel";
    w->close();
}
