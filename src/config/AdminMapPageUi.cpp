/*
 * Collects a starting and an ending point, fills them from the hotel's stored address on request,
 * and turns them into a web map link or a printed directions sheet. The text boxes are the only
 * store of the two points: the option handler rewrites them, the user edits them, and the save and
 * map handlers read them at the click. m_hotelShown links the first option to the save: it holds
 * the address the user started from, and the update compares with it. m_mapBusy is set while a
 * directions print runs and makes further clicks on the map button return at once.
 */
#include "config/AdminMapPageUi.h"

#include "app/AppState.h"
#include "app/ErrorBoxes.h"
#include "app/Options.h"
#include "app/Settings.h"
#include "app/TextRules.h"
#include "app/UserState.h"
#include "app/modDatabaseCommon.h"
#include "common/ChangedElsewhere.h"
#include "common/RouteChoice.h"
#include "common/SafeOpen.h"
#include "common/WebMapLink.h"
#include "common/modCommonKeys.h"
#include "platform/Clock.h"
#include "platform/UiService.h"
#include "platform/Vb.h"
#include "printing/PrintWindowUi.h"
#include "requests/RoutePrints.h"

#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace brv {

namespace {

const QString kNotSetUp = QStringLiteral("The map page is not set up.  Please ask your administrator to enter its web address.");

// The point the hidden image's shortcut fills in, to try a route without typing one.
struct SamplePlace {
    const char *name, *address, *city, *state, *postalCode;
};
constexpr SamplePlace kSample{"Harbourside Art Museum", "1200 Waterfront Drive", "Port Lewis", "ME", "04101"};

// Boxes are compared by their exact texts.
void emptyWhereEqual(QLineEdit* box, const QLineEdit* other) {
    if (box->text() == other->text()) box->clear();
}
void emptyWhereDifferent(QLineEdit* box, const QLineEdit* other) {
    if (box->text() != other->text()) box->clear();
}
// The text ends up as after a plain copy, but a box that already matches keeps its cursor and undo
// history.
void copyWhereDifferent(QLineEdit* box, const QLineEdit* other) {
    if (box->text() != other->text()) box->setText(other->text());
}

} // namespace

// Leaves the address boxes empty; the hotel's details arrive with chosen() or an option click.
AdminMapPage::AdminMapPage(QWidget* parent) : AdminPageContent(parent) {
    setObjectName("AdminMapPage");
    auto* points = new QGridLayout;
    auto heading = [this](const QString& text) {
        auto* l = new QLabel(text, this);
        QFont bold = l->font();
        bold.setBold(true);
        l->setFont(bold);
        return l;
    };
    points->addWidget(heading(QStringLiteral("Starting Point:")), 0, 0, 1, 2);
    points->addWidget(heading(QStringLiteral("Ending Point:")), 0, 3, 1, 2);
    m_start = makePoint(1);
    m_end = makePoint(2);
    // The captions and both arrays below share one order. Index 3, "State:", lands in grid row 4
    // because row 0 holds the headings.
    const char* const captions[] = {"Name:", "Address:", "City:", "State:", "Postal Code:"};
    for (int i = 0; i < 5; ++i) {
        QLineEdit* start[] = {m_start.name, m_start.address, m_start.city, m_start.state, m_start.postalCode};
        QLineEdit* end[] = {m_end.name, m_end.address, m_end.city, m_end.state, m_end.postalCode};
        points->addWidget(new QLabel(QString::fromLatin1(captions[i]), this), i + 1, 0);
        points->addWidget(start[i], i + 1, 1);
        points->addWidget(new QLabel(QString::fromLatin1(captions[i]), this), i + 1, 3);
        points->addWidget(end[i], i + 1, 4);
    }
    points->setColumnStretch(1, 1);
    points->setColumnStretch(4, 1);
    points->setColumnMinimumWidth(2, 24);

    const char* const options[] = {"Use Your Address as the Starting Point *", "Use Your Address as the Ending Point",
                                   "Reset Both Points to Default Values"};
    auto* choices = new QVBoxLayout;
    // The number in the name, in the array and in the captured i is the one optMapAddress_Click
    // takes. Radio buttons under one parent exclude each other, so no button group is needed.
    for (int i = 0; i < 3; ++i) {
        auto* b = new QRadioButton(QString::fromLatin1(options[i]), this);
        b->setObjectName(QStringLiteral("optMapAddress(%1)").arg(i));
        optMapAddress[size_t(i)] = b;
        choices->addWidget(b);
        connect(b, &QRadioButton::clicked, this, [this, i] { optMapAddress_Click(i); });
    }
    // setChecked emits no clicked signal, so the handler does not run here.
    optMapAddress[2]->setChecked(true);
    lblCaption77 = new QLabel(
        QStringLiteral("*  Select this option to enable you to Save your starting location (if authorized)."), this);
    lblCaption77->setObjectName("lblCaption(77)");
    lblCaption77->setWordWrap(true);
    choices->addWidget(lblCaption77);

    cmdSaveAddress = new QPushButton(QStringLiteral("Save Your Address"), this);
    cmdSaveAddress->setObjectName("cmdSaveAddress");
    cmdSaveAddress->hide();
    cmdMakeMap = new QPushButton(QStringLiteral("Generate Map"), this);
    cmdMakeMap->setObjectName("cmdMakeMap");
    // No picture: a spot the user cannot see, which only its shortcut uses.
    imgHidden = new QLabel(this);
    imgHidden->setObjectName("imgHidden");
    // A label without text or picture would shrink to almost nothing and could not be hit.
    imgHidden->setMinimumSize(16, 16);
    // QLabel has no click signal; eventFilter picks up the mouse release instead.
    imgHidden->installEventFilter(this);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(cmdSaveAddress);
    buttons->addWidget(cmdMakeMap);
    buttons->addStretch();
    buttons->addWidget(imgHidden);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addLayout(points);
    layout->addSpacing(12);
    layout->addLayout(choices);
    layout->addSpacing(12);
    layout->addLayout(buttons);
    layout->addStretch();

    connect(cmdSaveAddress, &QPushButton::clicked, this, &AdminMapPage::cmdSaveAddress_Click);
    connect(cmdMakeMap, &QPushButton::clicked, this, &AdminMapPage::cmdMakeMap_Click);
}

// Builds one point's boxes, named by stem and number, such as "txtCity2". The braces list them in
// the field order of PointBoxes and create them left to right, which also gives the Tab order.
AdminMapPage::PointBoxes AdminMapPage::makePoint(int number) {
    auto box = [this, number](const char* stem) {
        auto* b = new QLineEdit(this);
        b->setObjectName(QStringLiteral("%1%2").arg(QLatin1String(stem)).arg(number));
        // Entering a box selects its whole text.
        b->installEventFilter(this);
        return b;
    };
    return {box("txtName"), box("txtAddress"), box("txtCity"), box("txtState"), box("txtPostalCode")};
}

// Watches without consuming: each event goes on to the base class, so the boxes and the image
// still react as usual.
bool AdminMapPage::eventFilter(QObject* watched, QEvent* event) {
    if (watched == imgHidden) {
        if (event->type() == QEvent::MouseButtonRelease) {
            const auto* mouse = static_cast<QMouseEvent*>(event);
            imgHidden_MouseUp(mouse->button(), mouse->modifiers());
        }
    } else if (event->type() == QEvent::FocusIn) {
        if (auto* box = qobject_cast<QLineEdit*>(watched)) SelectAllText(box);
    }
    return AdminPageContent::eventFilter(watched, event);
}

void AdminMapPage::fillWithHotel(const PointBoxes& point) {
    const MapAddress hotel = GetMapAddress();
    point.name->setText(hotel.name);
    point.address->setText(hotel.address);
    point.city->setText(hotel.city);
    point.state->setText(hotel.state);
    point.postalCode->setText(hotel.postalCode);
}

// Leaves names, street addresses and postal codes alone, so chosen() can call it over typed text.
void AdminMapPage::hotelCityAndState() {
    const QString city = GetOption(opt::MapCity), state = GetOption(opt::MapState);
    m_start.city->setText(city);
    m_end.city->setText(city);
    m_start.state->setText(state);
    m_end.state->setText(state);
}

void AdminMapPage::chosen() {
    cmdSaveAddress->hide();
    // With option 2 already checked the handler is skipped, and names and addresses typed under it
    // stay in the boxes.
    if (!optMapAddress[2]->isChecked()) optMapAddress_Click(2);
    hotelCityAndState();
}

void AdminMapPage::emptied() {
    cmdSaveAddress->hide();
    // The structs are copied, but they hold pointers, so the page's own boxes are cleared. The
    // checked option stays as it is.
    for (const PointBoxes& point : {m_start, m_end})
        for (QLineEdit* box : {point.name, point.address, point.city, point.state, point.postalCode}) box->clear();
}

void AdminMapPage::optMapAddress_Click(int index) {
    if (index < 0 || index > 2) return;
    // Needed when chosen() calls this directly; after a real click the button is checked already.
    optMapAddress[size_t(index)]->setChecked(true);
    cmdSaveAddress->hide();
    if (index == 0) {
        // The hotel is the start: what the end repeated of it goes, and the end keeps the
        // hotel's city and state only where they are the same. A save of the address compares
        // with what was shown here.
        fillWithHotel(m_start);
        m_hotelShown = GetMapAddress();
        emptyWhereEqual(m_end.name, m_start.name);
        emptyWhereEqual(m_end.address, m_start.address);
        emptyWhereEqual(m_end.postalCode, m_start.postalCode);
        // If the hotel is in Port Lewis, an end city of Port Lewis stays and Bath is cleared.
        emptyWhereDifferent(m_end.city, m_start.city);
        emptyWhereDifferent(m_end.state, m_start.state);
        m_end.name->setFocus();
        if (App().User.IsAuthorized) cmdSaveAddress->show();
    } else if (index == 1) {
        // The hotel is the end: the start loses what repeated it and takes its city and state.
        fillWithHotel(m_end);
        emptyWhereEqual(m_start.name, m_end.name);
        emptyWhereEqual(m_start.address, m_end.address);
        emptyWhereEqual(m_start.postalCode, m_end.postalCode);
        // Unlike under the first option, a differing city or state is replaced here and not
        // emptied.
        copyWhereDifferent(m_start.city, m_end.city);
        copyWhereDifferent(m_start.state, m_end.state);
        m_start.name->setFocus();
    } else {
        // City and state are missing from this list because hotelCityAndState overwrites them
        // next.
        for (QLineEdit* box : {m_start.name, m_start.address, m_start.postalCode, m_end.name, m_end.address, m_end.postalCode})
            box->clear();
        hotelCityAndState();
        m_start.name->setFocus();
    }
}

void AdminMapPage::cmdSaveAddress_Click() {
    // Offered to administrators only.
    if (!App().User.IsAuthorized) return;
    for (const QLineEdit* box : {m_start.name, m_start.address, m_start.city, m_start.state, m_start.postalCode})
        if (box->text().isEmpty()) {
            Ui().msgBox(QStringLiteral("We require a full address for MapPoint to work properly."));
            return;
        }
    const MapAddress typed{m_start.name->text(), m_start.address->text(), m_start.city->text(), m_start.state->text(),
                           m_start.postalCode->text()};
    // Without a remembered address, the one stored now is the one to compare with.
    const db::SaveResult saved = UpdateMapAddress(typed, m_hotelShown.value_or(GetMapAddress()));
    if (saved.changedElsewhere()) {
        // Another desk saved the hotel's address since this page showed it: nothing is written.
        if (AskReloadChangedElsewhere(QStringLiteral("hotel's address"))) {
            // Agreeing to reload replaces the typed text and makes the fresh address the basis of
            // the next save. After a refusal the typed text and the old basis both stay.
            fillWithHotel(m_start);
            m_hotelShown = GetMapAddress();
        }
        return;
    }
    if (!saved) return;  // the failure has shown its box
    // Without this, a second save from this page would be compared with the address before the
    // first and look like another desk's change.
    m_hotelShown = typed;
    Ui().msgBox(QStringLiteral("Your address has been saved."), vb::vbInformation, QStringLiteral("Address Saved"));
}

void AdminMapPage::cmdMakeMap_Click() {
    // The directions sheet asked for last is still open.
    if (m_mapBusy) return;
    try {
        makeMap();
        App().LastActivityTime = Clock::now();
    } catch (const std::exception& e) {
        // Exceptions end here, as Qt does not support throwing out of a slot.
        const ProcError error = asProcError(e);
        LogErrorBox(QStringLiteral("cmdMakeMap_Click"), QStringLiteral("frmSearch"), error);
        Ui().msgBox(QStringLiteral("Error: %1\r\nOccurred at:  cmdMakeMap_Click of Form frmSearch\r\nDescription:%2")
                        .arg(error.number())
                        .arg(error.description()),
                    vb::vbExclamation);
    }
}

// Takes one of two ways, chosen by RouteSheetChosen: a link opened on the web, or a sheet handed
// to RequestPrint. Each reads the boxes through its own lambda, because the two place types order
// their fields differently.
void AdminMapPage::makeMap() {
    if (!RouteSheetChosen()) {
        // MapPlace is filled by position with the name last, and only the name is trimmed.
        auto place = [](const PointBoxes& p) {
            return MapPlace{p.address->text(), p.city->text(), p.state->text(), p.postalCode->text(),
                            TrimBlanks(p.name->text())};
        };
        const auto link =
            WebMapLink(GetSetting(setting::MapURL), place(m_start), place(m_end), GetSetting(setting::PropertyID));
        if (!link) {
            Ui().msgBox(kNotSetUp);
            return;
        }
        OpenStoredLink(*link);
        return;
    }
    // The route service prints the directions sheet, once its routine is there and the
    // service is set up.
    if (!ReportOffered(rpt::obj::PrintMapPointMap) || !RouteServiceReadyOrSay()) return;
    auto place = [](const PointBoxes& p) {
        return RoutePlace{p.name->text(), p.address->text(), p.city->text(), p.state->text(), p.postalCode->text()};
    };
    RouteSheetPrint sheet;
    sheet.source = RouteSheetSource::MapPage;
    sheet.start = place(m_start);
    sheet.end = place(m_end);
    // The destructor lowers the flag on every way out, an exception from RequestPrint included; a
    // flag left up would keep the map button from doing anything.
    struct Busy {
        bool& flag;
        explicit Busy(bool& f) : flag(f) { flag = true; }
        ~Busy() { flag = false; }
    } busy(m_mapBusy);
    RequestPrint(rpt::obj::PrintMapPointMap, sheet, window(), QStringLiteral("Directions"), 0);
}

void AdminMapPage::imgHidden_MouseUp(Qt::MouseButton button, Qt::KeyboardModifiers modifiers) {
    // Other modifier bits, such as the keypad's, are masked out before the test. Ctrl with Shift
    // leaves two bits, differs from Ctrl alone and does nothing.
    const Qt::KeyboardModifiers shifts = modifiers & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
    if (button != Qt::RightButton || shifts != Qt::ControlModifier) return;
    m_end.name->setText(QString::fromLatin1(kSample.name));
    m_end.address->setText(QString::fromLatin1(kSample.address));
    m_end.city->setText(QString::fromLatin1(kSample.city));
    m_end.state->setText(QString::fromLatin1(kSample.state));
    m_end.postalCode->setText(QString::fromLatin1(kSample.postalCode));
}

} // namespace brv

// Qt's meta-object code of this file's classes, compiled with it.
#include "moc_AdminMapPageUi.cpp"
