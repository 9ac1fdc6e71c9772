/*
 * Runs the lost-and-found hub: searching and printing the three lists, opening single items, and
 * the mass disposal and purges with their CSV files. The radio buttons leave their choices in
 * m_currentList and m_searchOption; cmdSearch_Click turns these and the criteria boxes into an
 * ItemSearch and fills the grid, whose hidden columns tell the other handlers which item or photo
 * a row stands for. Any change of the criteria empties the grid, so that rows do not outlive the
 * search that found them. At a station the window also logs users on and off through the shared
 * App().User, and closes when nobody is logged on.
 */
#include "lostfound/frmLostAndFound.h"

#include "app/AppState.h"
#include "app/OptionKeys.h"
#include "app/Options.h"
#include "app/PrintRequest.h"
#include "app/Settings.h"
#include "app/UserState.h"
#include "app/modWhereDB.h"
#include "common/DeskPictures.h"
#include "common/NamedWidgets.h"
#include "common/OtherDataBoxes.h"
#include "common/SafeOpen.h"
#include "common/frmAbout.h"
#include "common/frmCalendar.h"
#include "common/modCommon.h"
#include "common/modCommonCsv.h"
#include "common/modCommonKeys.h"
#include "lostfound/LostFoundItemUi.h"
#include "lostfound/LostFoundItems.h"
#include "platform/Clock.h"
#include "platform/FlexGrid.h"
#include "platform/UiService.h"
#include "platform/Vb.h"
#include "printing/PrintWindowUi.h"
#include "requests/LostFoundPrints.h"
#include "requests/frmLogon.h"
#include "requests/frmLostDisposed.h"
#include "requests/frmLostFound.h"
#include "requests/frmLostLost.h"
#include "security/LogonRecords.h"
#include "security/RightTexts.h"
#include "security/Rights.h"

#include <QCheckBox>
#include <QComboBox>
#include <QSignalBlocker>
#include <QDir>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

namespace brv {

namespace {
// IsAuthorized outranks the single rights: CheckSecurity is asked only when that flag is off.
bool allowed(Right right) {
    return App().User.IsAuthorized || CheckSecurity(right, App().User);
}

// An empty stored date stays empty instead of going through the parser, so a row without a date
// shows a blank cell.
QString shown(const QString& stored) {
    return stored.isEmpty() ? QString() : ShortDateText(vb::parseDateText(stored));
}

// The captions of the "Select by" choices per list; "" hides the choice.
const char* const kCaptions[3][8] = {
    {"Search Word", "Date Lost", "Where Lost", "Room No.", "", "", "Last Name", "None"},
    {"Search Word", "Date Found", "Where Found", "Room No.", "Where Stored", "Tag Number", "Finder Name", "None"},
    {"Search Word", "Date Disposed", "Disposition", "Last Name", "Where Stored", "Tag Number", "Finder Name", "None"}};
// Indexed by list, then by grid column. Columns 0 to 4 are the ones shown and printed, 5 is a
// spacer, 6 holds the item's ID and 7 the photo's file name. The nullptr entries are not read,
// because formatSearchGrid gives those two lists seven columns.
const char* const kHeaders[3][8] = {
    {"Category", "Item Description", "Date Lost", "Location Lost", "Name", "", "LostID", nullptr},
    {"Category", "Item Description", "Date Found", "Location Found", "Finder", "", "FoundID", "PhotoName"},
    {"Category", "Item Description", "Date Disposed", "Disposition", "Finder Name", "", "DisposedID", nullptr}};
// One width per grid column, the same for all three lists. The ID and photo columns get width 0:
// their cells travel with the row for the click handlers without taking up room.
const int kWidths[] = {1800, 3600, 1575, 1950, 1950, 240, 0, 0};

// The texts of one mass action: "lead" opens the refusal of a future date, "question" is followed
// by the typed date, "empty" is shown when no row was listed, and "file" names the CSV file. The
// headers must stay in the order and number of the cells that csvRow returns for the same action.
struct MassActionText {
    const char* lead;
    const char* question;
    const char* empty;
    const char* file;
    QStringList headers;
};
// Takes 0 to dispose found items, 1 to delete disposed ones and 2 to delete lost reports. The
// index is not checked, so a caller must keep to that range. The table is built on the first call
// and lives until the program ends, which keeps the returned reference valid.
const MassActionText& massText(int action) {
    static const MassActionText texts[] = {
        {"The date selected to be used for Disposing all Found Item", "Do you wish to Dispose ALL Found Items prior to ",
         "No Found Items were found prior to this date.", "DisposedItems.csv",
         {"Item Description", "Category", "Where Found", "Where Stored", "Tag Number", "Date Found", "Date Disposed",
          "Est. Found Value", "Disposition", "Finder Name"}},
        {"The date selected to be used for deleting the Disposed Item", "Do you wish to delete ALL Disposed entries prior to ",
         "No Disposed Items were found prior to this date.", "DeletedDisposedItems.csv",
         {"Item Description", "Category", "Where Lost", "Where Found", "Date Lost", "Date Found", "Date Disposed",
          "Est. Lost Value", "Est. Found Value", "Disposition", "Finder Name", "Return Method", "ReturnCharge",
          "Payment Method", "Return Notes", "First Name", "Last Name", "Address", "City", "State", "Postal Code",
          "Home Phone", "Work Phone", "Other Phone", "Email Address"}},
        {"The date selected to be used for deleting the Lost Item", "Do you wish to delete ALL Lost entries prior to ",
         "No Lost Items were found prior to this date.", "DeletedLostItems.csv",
         {"Item Description", "Category", "Where Lost", "Date Lost", "Estimated Value", "First Name", "Last Name",
          "Address", "City", "State", "Postal Code", "Home Phone", "Work Phone", "Other Phone", "Email Address"}}};
    return texts[action];
}

QString money(double v) { return vb::formatNumber(v, QStringLiteral("#.00")); }

// Builds the cells of one CSV line in the order of massText's headers: 10 cells for action 0, 25
// for action 1 and 15 for the lost reports. A column added here needs its header there, at the
// same position.
QStringList csvRow(int action, const LostFoundItem& i) {
    switch (action) {
    case 0:
        // The items arrive as they were read, before the disposal changed them, so the "Date
        // Disposed" cell is filled with today's date rather than from the row.
        return {i.itemText, i.category, i.foundLocation, i.storedLocation, i.tagNumber, shown(i.foundDate),
                ShortDateText(Clock::today()), money(i.estValueFound), i.disposition, i.finderName};
    case 1:
        return {i.itemText,        i.category,           i.lostLocation,       i.foundLocation,  shown(i.lostDate),
                shown(i.foundDate), shown(i.disposedDate), money(i.estValueLost), money(i.estValueFound),
                i.disposition,     i.finderName,         i.returnMethod,       money(i.returnCharge), i.paymentMethod,
                i.returnNotes,     i.firstName,          i.lastName,           i.address,        i.city,
                i.state,           i.postalCode,         i.homePhone,          i.workPhone,      i.otherPhone,
                i.emailAddress};
    default:
        // The estimated value is written as a plain number here, not through money(): 12.5 gives
        // "12.5".
        return {i.itemText,  i.category,   i.lostLocation, shown(i.lostDate), QString::number(i.estValueLost),
                i.firstName, i.lastName,   i.address,      i.city,            i.state,
                i.postalCode, i.homePhone, i.workPhone,    i.otherPhone,      i.emailAddress};
    }
}
} // namespace

// Builds the header and both pages first, then loads settings, options and lookup lists into the
// finished widgets. A station request changes the exit caption and the logon pictures here, and
// later the activation and the closing.
frmLostAndFound::frmLostAndFound(const LostAndFoundRequest& request, QWidget* parent)
    : QDialog(parent), m_station(request.station) {
    setObjectName(QStringLiteral("frmLostAndFound"));
    resize(960, 640);
    auto* top = new QVBoxLayout(this);
    // buildSearchPage must run before buildAdministrationPage, because it creates the three cutoff
    // date boxes which the second page puts into its layout.
    QHBoxLayout* header = buildHeader();
    top->addLayout(header);

    tsTab = named(new QTabWidget(this), QStringLiteral("tsTab"));
    top->addWidget(tsTab, 1);
    buildSearchPage();
    buildAdministrationPage();
    // Connected after both pages are added: QTabWidget emits currentChanged as soon as the first
    // tab goes in, and tsTab_Click is not meant to run during the build.
    connect(tsTab, &QTabWidget::currentChanged, this, &frmLostAndFound::tsTab_Click);

    // The load.
    cmdExit->setText(m_station ? QStringLiteral("Exit") : QStringLiteral("Close"));
    // At a station just one of the two pictures shows: logon while CurrentConcierge is empty,
    // logoff otherwise. Away from a station both stay hidden.
    imgSafe[0]->setVisible(m_station && App().User.CurrentConcierge.isEmpty());
    imgSafe[1]->setVisible(m_station && !App().User.CurrentConcierge.isEmpty());
    // The member is set before the check box, since setChecked(true) on an unchecked box emits
    // toggled and so runs chkUseItemIdAsTag_Click. While m_loading holds, that handler does not
    // write the setting back.
    m_useItemIdAsTag = GetSetting(setting::UseItemIdAsTag);
    chkUseItemIdAsTag->setChecked(m_useItemIdAsTag);
    setCaption();
    // mkpath also creates missing parent folders and succeeds when the folder is already there, so
    // it can run at each opening.
    QDir().mkpath(PhotoFolder());
    GetOtherData(QStringLiteral("Disposal"), cboDefault, false, false, false);
    GetOtherData(QStringLiteral("Disposal"), cboDisposition, false, false, false);
    // Nothing is chosen until a stored default is found below, so a first entry that the fill may
    // have selected cannot pass for the stored choice.
    cboDefault->setCurrentIndex(-1);
    cboDisposition->setCurrentIndex(-1);
    // The match is exact and case-sensitive. A stored default that is no longer among the entries
    // gives index -1: the box stays unselected, and cmdSave_Click then asks for a new choice.
    if (const QString d = GetOption(opt::MatchDefault); !d.isEmpty()) cboDefault->setCurrentIndex(cboDefault->findText(d, Qt::MatchExactly | Qt::MatchCaseSensitive));
    if (const QString d = GetOption(opt::MatchDisposition); !d.isEmpty())
        cboDisposition->setCurrentIndex(cboDisposition->findText(d, Qt::MatchExactly | Qt::MatchCaseSensitive));
    lblPhotoPath->setText(QDir::toNativeSeparators(PhotoFolder()));
    GetOtherData(QStringLiteral("LFCategory"), cboCategory, false, false, false);
    cboCategory->setCurrentIndex(-1);
    // setChecked does not emit clicked, the signal the radio buttons are connected to, so the
    // handler is called by hand to set up the captions, the grid and the search state for found
    // items.
    optSelect[1]->setChecked(true);
    optSelect_Click(1);
    // From here on, a toggle of the tag check box is stored as a setting.
    m_loading = false;
}

// The header row: the logo, the title, the logon pictures, the print picture, the exit.
QHBoxLayout* frmLostAndFound::buildHeader() {
    // The layout is returned without a parent; the constructor's addLayout hands it to the
    // window's main layout.
    auto* header = new QHBoxLayout;
    imgLogo = named(new QToolButton(this), QStringLiteral("imgLogo(0)"));
    imgLogo->setText(QStringLiteral("About"));
    ShowPicture(imgLogo, Picture::About, QStringLiteral("About Brevane"));
    connect(imgLogo, &QToolButton::clicked, this, [this] { ShowAboutBox(this); });
    header->addWidget(imgLogo);
    auto* title = titleLabel(this, QStringLiteral("lblTitle"), QStringLiteral("Work With Lost and Found Items"));
    header->addWidget(title, 1);
    // Index 0 is the logon picture and 1 the logoff picture, the same numbers imgSafe_DblClick
    // tests. Both start hidden; the constructor and logOn decide which one shows.
    for (int i = 0; i < 2; ++i) {
        imgSafe[size_t(i)] = named(new QToolButton(this), QStringLiteral("imgSafe(%1)").arg(i));
        imgSafe[size_t(i)]->setText(i == 0 ? QStringLiteral("Logon") : QStringLiteral("Logoff"));
        ShowPicture(imgSafe[size_t(i)], i == 0 ? Picture::Logon : Picture::Logoff,
                    i == 0 ? QStringLiteral("DoubleClick to Logon") : QStringLiteral("DoubleClick to Logoff"));
        imgSafe[size_t(i)]->setVisible(false);
        connect(imgSafe[size_t(i)], &QToolButton::clicked, this, [this, i] { imgSafe_DblClick(i); });
        header->addWidget(imgSafe[size_t(i)]);
    }
    imgPrint = named(new QToolButton(this), QStringLiteral("imgPrint"));
    imgPrint->setText(QStringLiteral("Print"));
    ShowPicture(imgPrint, Picture::Print, QStringLiteral("DoubleClick to Print List"));
    imgPrint->setVisible(ReportOffered(rpt::obj::PrintLostFoundList));
    connect(imgPrint, &QToolButton::clicked, this, &frmLostAndFound::imgPrint_DblClick);
    header->addWidget(imgPrint);
    cmdExit = named(new QPushButton(QStringLiteral("&Close"), this), QStringLiteral("cmdExit"));
    connect(cmdExit, &QPushButton::clicked, this, &frmLostAndFound::cmdExit_Click);
    header->addWidget(cmdExit);
    return header;
}

// The search page.
void frmLostAndFound::buildSearchPage() {
    auto* search = new QWidget(tsTab);
    auto* sl = new QVBoxLayout(search);
    auto* choices = new QHBoxLayout;
    auto* fraSelect = new QGroupBox(QStringLiteral("Search for"), search);
    auto* fs = new QVBoxLayout(fraSelect);
    const char* lists[] = {"Lost Items", "Found Items", "Disposed"};
    // The button's index is the ItemList value (0 lost, 1 found, 2 disposed). It is kept in
    // m_currentList, cast back to ItemList for the search and used to index the caption and header
    // tables, so the order of the buttons is fixed.
    for (int i = 0; i < 3; ++i) {
        optSelect[size_t(i)] = named(new QRadioButton(QString::fromLatin1(lists[i]), fraSelect), QStringLiteral("optSelect(%1)").arg(i));
        connect(optSelect[size_t(i)], &QRadioButton::clicked, this, [this, i] { optSelect_Click(i); });
        fs->addWidget(optSelect[size_t(i)]);
    }
    fs->addStretch(1);
    choices->addWidget(fraSelect);
    auto* fraSearch = new QGroupBox(QStringLiteral("Select by"), search);
    auto* fg = new QGridLayout(fraSearch);
    for (int i = 0; i < 8; ++i) {
        // The found items' captions are placeholders here; optSelect_Click sets the right ones for
        // the chosen list and hides those that are empty.
        optSearch[size_t(i)] = named(new QRadioButton(QString::fromLatin1(kCaptions[1][i]), fraSearch), QStringLiteral("optSearch(%1)").arg(i));
        connect(optSearch[size_t(i)], &QRadioButton::clicked, this, [this, i] { optSearch_Click(i); });
        // Fills two columns of four from the top down: choice 5 lands in row 1, column 1.
        fg->addWidget(optSearch[size_t(i)], i % 4, i / 4);
    }
    choices->addWidget(fraSearch);
    auto* criteria = new QGridLayout;
    lblSelect = named(new QLabel(search), QStringLiteral("lblSelect"));
    criteria->addWidget(lblSelect, 0, 0);
    auto* dates = new QHBoxLayout;
    // Boxes 0 and 1 are the search text and the end of its date range; 2 to 4 are the cutoff dates
    // of the mass actions. The last three are only created and connected here. They move to the
    // administration page when that page takes them into its layout.
    for (int i = 0; i < 5; ++i) {
        txtSelect[size_t(i)] = lfui::dateBox(this, i, picDropDown[size_t(i)]);
        connect(picDropDown[size_t(i)], &QToolButton::clicked, this, [this, i] { picDropDown_Click(i); });
        // Rows found for the old text no longer answer the new one, so the list is emptied. Making
        // Search the default button lets Enter start the new search.
        connect(txtSelect[size_t(i)], &QLineEdit::textChanged, this, [this] {
            clearList();
            cmdSearch->setDefault(true);
        });
    }
    lblThrough = named(new QLabel(QStringLiteral("Through"), search), QStringLiteral("lblThrough"));
    dates->addWidget(txtSelect[0], 1);
    dates->addWidget(picDropDown[0]);
    dates->addWidget(lblThrough);
    dates->addWidget(txtSelect[1]);
    dates->addWidget(picDropDown[1]);
    cboSelect = named(new QComboBox(search), QStringLiteral("cboSelect"));
    cboSelect->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    cboSelect->setMinimumContentsLength(16);
    // The activated signal comes from a user's choice and not from code, so filling this box or
    // setting its index does not empty the list.
    connect(cboSelect, &QComboBox::activated, this, [this] {
        clearList();
        cmdSearch->setDefault(true);
    });
    dates->addWidget(cboSelect, 1);
    criteria->addLayout(dates, 0, 1);
    criteria->addWidget(new QLabel(QStringLiteral("Category (Opt):"), search), 1, 0);
    auto* cat = new QHBoxLayout;
    cboCategory = named(new QComboBox(search), QStringLiteral("cboCategory"));
    cboCategory->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    cboCategory->setMinimumContentsLength(16);
    // Unlike activated, currentIndexChanged also fires when code sets the index. The clear button
    // relies on this to empty the list, and refillLookupBoxes has to block it.
    connect(cboCategory, &QComboBox::currentIndexChanged, this, &frmLostAndFound::clearList);
    for (QComboBox* typed : {cboSelect, cboCategory})
        InstallKeyPressFilter(typed, [typed](int& key) { ComboTypeAhead(typed, key); });
    cat->addWidget(cboCategory, 1);
    imgClearCat = named(new QToolButton(search), QStringLiteral("imgClearCat"));
    imgClearCat->setText(QStringLiteral("X"));
    ShowPicture(imgClearCat, Picture::Clear, QStringLiteral("Clear Category Selection"));
    connect(imgClearCat, &QToolButton::clicked, this, [this] { cboCategory->setCurrentIndex(-1); });
    cat->addWidget(imgClearCat);
    criteria->addLayout(cat, 1, 1);
    auto* buttons = new QHBoxLayout;
    cmdSearch = named(new QPushButton(QStringLiteral("&Search"), search), QStringLiteral("cmdSearch"));
    connect(cmdSearch, &QPushButton::clicked, this, &frmLostAndFound::cmdSearch_Click);
    cmdAdd = named(new QPushButton(QStringLiteral("&Add a Found Item"), search), QStringLiteral("cmdAdd"));
    connect(cmdAdd, &QPushButton::clicked, this, &frmLostAndFound::cmdAdd_Click);
    buttons->addWidget(cmdSearch);
    buttons->addWidget(cmdAdd);
    criteria->addLayout(buttons, 2, 1);
    choices->addLayout(criteria, 1);
    sl->addLayout(choices);
    grdSearch = named(new FlexGrid(search), QStringLiteral("grdSearch"));
    connect(grdSearch, &FlexGrid::clicked, this, &frmLostAndFound::grdSearch_Click);
    connect(grdSearch, &FlexGrid::doubleClicked, this, &frmLostAndFound::grdSearch_DblClick);
    connect(grdSearch, &FlexGrid::mouseUp, this, &frmLostAndFound::grdSearch_MouseUp);
    sl->addWidget(grdSearch, 1);
    lblCounter = named(new QLabel(QStringLiteral("0 Items Selected"), search), QStringLiteral("lblCounter"));
    sl->addWidget(lblCounter);
    tsTab->addTab(search, QStringLiteral("Search for Lost and Found Items"));
}

// The administration page.
void frmLostAndFound::buildAdministrationPage() {
    auto* admin = new QWidget(tsTab);
    auto* al = new QGridLayout(admin);
    al->addWidget(new QLabel(QStringLiteral("Folder where photographs are stored;"), admin), 0, 0);
    lblPhotoPath = named(new QPushButton(admin), QStringLiteral("lblPhotoPath"));
    lblPhotoPath->setFlat(true);
    lblPhotoPath->setStyleSheet(QStringLiteral("color: darkblue; text-decoration: underline; text-align: left;"));
    connect(lblPhotoPath, &QPushButton::clicked, this, &frmLostAndFound::lblPhotoPath_Click);
    al->addWidget(lblPhotoPath, 0, 1, 1, 2);
    // Keeps the boxes at a width of about 16 characters, whatever the length of their entries.
    auto combo = [&](const QString& name) {
        auto* c = named(new QComboBox(admin), name);
        c->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
        c->setMinimumContentsLength(16);
        return c;
    };
    al->addWidget(new QLabel(QStringLiteral("Default Disposition for Found Items:"), admin), 1, 0);
    cboDefault = combo(QStringLiteral("cboDefault"));
    al->addWidget(cboDefault, 1, 1);
    al->addWidget(new QLabel(QStringLiteral("Default Disposition for Matched Items:"), admin), 2, 0);
    cboDisposition = combo(QStringLiteral("cboDisposition"));
    al->addWidget(cboDisposition, 2, 1);
    cmdSave = named(new QPushButton(QStringLiteral("Save"), admin), QStringLiteral("cmdSave"));
    connect(cmdSave, &QPushButton::clicked, this, &frmLostAndFound::cmdSave_Click);
    al->addWidget(cmdSave, 2, 2);
    chkUseItemIdAsTag = named(new QCheckBox(QStringLiteral("Use ItemID as Tag Number:"), admin), QStringLiteral("chkUseItemIdAsTag"));
    chkUseItemIdAsTag->setLayoutDirection(Qt::RightToLeft);
    connect(chkUseItemIdAsTag, &QCheckBox::toggled, this, &frmLostAndFound::chkUseItemIdAsTag_Click);
    al->addWidget(chkUseItemIdAsTag, 3, 0);
    const char* actions[] = {"Dispose of All Found Items Entries Prior to ->", "Delete All  Disposed Entries Prior to ->",
                             "Delete All Lost Item Entries Prior to ->"};
    // Action a uses cutoff box a + 2, and the delete buttons are numbered from 0 again. For a = 2
    // this gives cmdDeleteLF(1) beside box 4, and its click arrives at massAction as action 2,
    // which reads box 4.
    for (int a = 0; a < 3; ++a) {
        auto* b = new QPushButton(QString::fromLatin1(actions[a]), admin);
        if (a == 0) {
            cmdDispose = b;
            b->setObjectName(QStringLiteral("cmdDispose"));
            connect(b, &QPushButton::clicked, this, &frmLostAndFound::cmdDispose_Click);
        } else {
            cmdDeleteLF[size_t(a - 1)] = b;
            b->setObjectName(QStringLiteral("cmdDeleteLF(%1)").arg(a - 1));
            connect(b, &QPushButton::clicked, this, [this, a] { cmdDeleteLF_Click(a - 1); });
        }
        al->addWidget(b, 4 + a, 0);
        auto* box = new QHBoxLayout;
        box->addWidget(txtSelect[size_t(a + 2)]);
        box->addWidget(picDropDown[size_t(a + 2)]);
        al->addLayout(box, 4 + a, 1);
    }
    // A work table that stays hidden: massAction collects the handled rows in it and hands it to
    // CreateCSVFile.
    grdWorking = named(new FlexGrid(admin), QStringLiteral("grdWorking"));
    grdWorking->setVisible(false);
    al->setRowStretch(7, 1);
    al->setColumnStretch(2, 1);
    tsTab->addTab(admin, QStringLiteral("Administration"));
}

// Qt sends a show event each time the window reappears; m_activated limits the activation to the
// first. The zero timer puts it off until control is back in the event loop, so the logon window
// opens after this event has been dealt with.
void frmLostAndFound::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (!m_activated) {
        m_activated = true;
        QTimer::singleShot(0, this, &frmLostAndFound::Form_Activate);
    }
}

// Adds the user's name and today's date in the long format while somebody is logged on. It has to
// be called again after each change of App().User, as the title does not follow by itself.
void frmLostAndFound::setCaption() {
    QString caption = QStringLiteral("Work with Lost and Found Items");
    if (!App().User.CurrentConcierge.isEmpty())
        caption += QStringLiteral(" - ") + App().User.CurrentConcierge + QStringLiteral(" - ") +
                   QLocale().toString(Clock::today(), QLocale::LongFormat);
    setWindowTitle(caption);
}

// ---- The station ------------------------------------------------------------------------------

void frmLostAndFound::Form_Activate() {
    // Outside a station the window works with the user already in App().User and asks for no
    // logon. At a station with nobody logged on, it asks once and closes if that brings no user.
    if (!m_station) return;
    if (!App().User.CurrentConcierge.isEmpty()) return;
    if (m_skipNextLogon) {
        m_skipNextLogon = false;
        return;
    }
    logOn();
    if (App().User.CurrentConcierge.isEmpty()) endStation();
}

void frmLostAndFound::endStation() {
    // Set before done(), so that whatever runs on the dialog's finish already finds the flag.
    m_stationEnded = true;
    done(QDialog::Rejected);
}

// Replaces the current user through the logon window. The outcome is read from CurrentConcierge:
// empty means nobody is logged on, and callers test it again afterwards. A user without the
// lost-and-found right is told so, cleared from App().User, and the window closes.
void frmLostAndFound::logOn() {
    // Nobody's rights or flags hold once the station logs on anew.
    App().User = UserState{};
    const auto result = OpenModal(win::frmLogon, this);
    if (!result || *result != QDialog::Accepted) {
        // Cleared a second time, because a logon window that was left without acceptance may
        // already have filled part of the user state.
        App().User = UserState{};
        m_skipNextLogon = true;
    }
    if (App().User.CurrentConcierge.isEmpty()) {
        imgSafe[0]->setVisible(true);
        imgSafe[1]->setVisible(false);
        setCaption();
        return;
    }
    imgSafe[0]->setVisible(false);
    imgSafe[1]->setVisible(true);
    setCaption();
    GetWorkPath();
    // Rights can be checked only now, since they belong to the user whom the logon window has just
    // put into App().User.
    if (!allowed(right::addons::WorkWithLostAndFound)) {
        Ui().msgBox(RightRefusal(right::addons::WorkWithLostAndFound));
        App().User = UserState{};
        endStation();
    }
}

void frmLostAndFound::imgSafe_DblClick(int index) {
    if (!m_station) return;
    App().User = UserState{};
    // Logging on (index 0) keeps the window open when it succeeds; logging off closes it.
    if (index == 0) {
        logOn();
    } else {
        UpdateLogOffDate();
        setCaption();
        endStation();
    }
    App().LastActivityTime = Clock::now();
}

void frmLostAndFound::cmdExit_Click() {
    App().LastActivityTime = Clock::now();
    // A station closes through endStation so that m_stationEnded is set; elsewhere this is a plain
    // reject.
    if (m_station) {
        endStation();
        return;
    }
    reject();
}

// ---- Tabs and the search page -----------------------------------------------------------------

void frmLostAndFound::tsTab_Click(int index) {
    // m_currentPage counts from 1 while Qt's tab index counts from 0: index 0 is page 1, the
    // search page.
    const int page = index + 1;
    // The busy flag catches the nested call that setCurrentIndex(0) causes below when the right is
    // refused. Without it this handler would run again in the middle of its own work.
    if (m_tabBusy || page == m_currentPage) return;
    m_tabBusy = true;
    if (page == 1) {
        imgPrint->setVisible(ReportOffered(rpt::obj::PrintLostFoundList));
    } else {
        imgPrint->setVisible(false);
        // On a refusal the window goes back to the first tab and m_currentPage keeps its value, so
        // the next try to open the tab is checked afresh.
        if (!allowed(right::addons::Administration)) {
            Ui().msgBox(QStringLiteral("You are not authorized to access this tab."));
            tsTab->setCurrentIndex(0);
            imgPrint->setVisible(ReportOffered(rpt::obj::PrintLostFoundList));
            m_tabBusy = false;
            return;
        }
        // Suggests cutoff dates counted back from the base day: with 2024/05/01 as the base,
        // disposal gets 2024/04/01 and both deletions get 2024/02/01. Boxes that hold a text are
        // left alone, so a typed date survives a change of tabs.
        const QDate base = FirstOfThisMonth(Clock::today());
        if (txtSelect[2]->text().isEmpty()) txtSelect[2]->setText(ShortDateText(base.addMonths(-1)));
        for (int i : {3, 4})
            if (txtSelect[size_t(i)]->text().isEmpty()) txtSelect[size_t(i)]->setText(ShortDateText(base.addMonths(-3)));
    }
    m_currentPage = page;
    m_tabBusy = false;
}

// One row remains, the header. Code that asks whether the list has entries therefore tests for at
// least two rows.
void frmLostAndFound::clearList() {
    grdSearch->setRows(1);
    grdSearch->setHighLight(false);
    lblCounter->setText(QStringLiteral("0 Entries were selected."));
}

void frmLostAndFound::formatSearchGrid() {
    const int list = m_currentList;
    // Only the found list carries the photo column, which the right click in grdSearch_MouseUp
    // reads.
    const int cols = list == 1 ? 8 : 7;
    grdSearch->setCols(cols);
    grdSearch->setRows(1);
    grdSearch->setFixedRows(1);
    for (int c = 0; c < cols; ++c) {
        grdSearch->setTextMatrix(0, c, QString::fromLatin1(kHeaders[list][c]));
        grdSearch->setColWidth(c, kWidths[c]);
        grdSearch->setColAlignment(c, Qt::AlignLeft | Qt::AlignVCenter);
    }
}

// Switches the hub to another list. m_currentList has to be set first, because optSearch_Click and
// formatSearchGrid read it. The "Select by" choice falls back to 7, "None", since the other
// choices can change their meaning or vanish with the list.
void frmLostAndFound::optSelect_Click(int index) {
    m_currentList = index;
    clearList();
    for (int i = 0; i < 8; ++i) {
        QString caption = QString::fromLatin1(kCaptions[index][i]);
        // With item IDs serving as tags, choice 5 asks for the item's ID; cmdSearch_Click then
        // sends option 8 instead of 5.
        if (i == 5 && m_useItemIdAsTag) caption = QStringLiteral("Item ID");
        optSearch[size_t(i)]->setText(caption);
        optSearch[size_t(i)]->setVisible(!caption.isEmpty());
    }
    optSearch[7]->setChecked(true);
    optSearch_Click(7);
    // Disposed items cannot be added directly, so the button disappears for that list.
    cmdAdd->setVisible(index != 2);
    cmdAdd->setText(index == 0 ? QStringLiteral("&Add a Lost Item") : QStringLiteral("&Add a Found Item"));
    formatSearchGrid();
}

// Hides all criteria widgets, then shows those the choice needs. The two helpers below cover the
// two kinds of criterion: typed text in box 0, or an entry picked from a lookup list. Choice 7
// shows neither.
void frmLostAndFound::optSearch_Click(int index) {
    m_searchOption = index;
    clearList();
    lblSelect->clear();
    txtSelect[0]->clear();
    for (QWidget* w : std::initializer_list<QWidget*>{lblThrough, cboSelect, txtSelect[0], txtSelect[1], picDropDown[0],
                                                      picDropDown[1]})
        w->setVisible(false);
    const bool disposed = m_currentList == 2, lost = m_currentList == 0;
    auto word = [&](const QString& label) {
        txtSelect[0]->setVisible(true);
        lblSelect->setText(label);
        txtSelect[0]->setFocus();
    };
    // The one combo box serves several lookup lists, so it is filled anew for each choice and left
    // unselected, which makes the user pick an entry.
    auto list = [&](const QString& type, const QString& label) {
        GetOtherData(type, cboSelect, false, false, false);
        cboSelect->setCurrentIndex(-1);
        cboSelect->setVisible(true);
        lblSelect->setText(label);
        cboSelect->setFocus();
    };
    switch (index) {
    case 0: word(QStringLiteral("Search Word:")); break;
    // The date range borrows text box 0 for its first day and adds the second box and both
    // calendar buttons.
    case 1:
        word(QStringLiteral("Date Range:"));
        for (QWidget* w : std::initializer_list<QWidget*>{lblThrough, txtSelect[1], picDropDown[0], picDropDown[1]})
            w->setVisible(true);
        break;
    case 2:
        if (disposed) list(QStringLiteral("Disposal"), QStringLiteral("Select Disposition:"));
        else list(QStringLiteral("LFLocation"), QStringLiteral("Select Location:"));
        break;
    case 3: word(disposed ? QStringLiteral("Last Name:") : QStringLiteral("Room Number:")); break;
    case 4: list(QStringLiteral("LFStorage"), QStringLiteral("Storage Location:")); break;
    // The label is taken from the button's caption, so it reads "Item ID:" or "Tag Number:" to
    // suit the setting. chkUseItemIdAsTag_Click compares these same two texts.
    case 5: word(optSearch[5]->text() + QStringLiteral(":")); break;
    case 6: word(lost ? QStringLiteral("Last Name:") : QStringLiteral("Finder Name:")); break;
    default: break;
    }
}

// True when the search may go on: either the choice needs no text, or box 0 holds more than
// blanks. Otherwise the user is told and the focus goes to the box.
bool frmLostAndFound::textChecked(bool needed) {
    if (!needed || !txtSelect[0]->text().trimmed().isEmpty()) return true;
    Ui().msgBox(QStringLiteral("Please enter your selection criteria."));
    txtSelect[0]->setFocus();
    return false;
}

// Checks the criteria for the chosen option, runs the search and refills the grid. It serves the
// button and also openItem, which calls it to refresh the list after a change.
void frmLostAndFound::cmdSearch_Click() {
    const int o = m_searchOption;
    const bool lost = m_currentList == 0;
    if (!textChecked(o == 0 || o == 3 || o == 6 || (o == 5 && !lost))) return;
    if (o == 2 || (o == 4 && !lost)) {
        if (cboSelect->currentIndex() < 0) {
            Ui().msgBox(QStringLiteral("Please select your selection criteria."));
            cboSelect->setFocus();
            return;
        }
    }
    ItemSearch s;
    s.list = ItemList(m_currentList);
    // The screen has one button for tag and item ID, while the search has two options: 5 looks in
    // the tag column and 8 looks for the ID.
    s.option = (o == 5 && m_useItemIdAsTag) ? 8 : o;
    s.word = txtSelect[0]->text();
    s.entry = cboSelect->currentIndex() >= 0 ? cboSelect->currentText() : QString();
    s.category = cboCategory->currentIndex() >= 0 ? cboCategory->currentText() : QString();
    // A blank end date is taken from a valid start date, which makes it a one-day search:
    // 2024/03/05 alone runs from that day to that day, both ends included. The dates are passed on
    // as "yyyy/mm/dd" texts, the form in which the table stores and compares them.
    if (o == 1) {
        if (txtSelect[1]->text().trimmed().isEmpty() && ReadDateText(txtSelect[0]->text()).isValid())
            txtSelect[1]->setText(txtSelect[0]->text());
        const QDate from = ReadDateText(txtSelect[0]->text()), to = ReadDateText(txtSelect[1]->text());
        if (!from.isValid() || !to.isValid()) {
            Ui().msgBox(QStringLiteral("Please enter a valid date."));
            if (m_currentList == 2) (from.isValid() ? txtSelect[1] : txtSelect[0])->setFocus();
            else (to.isValid() ? txtSelect[0] : txtSelect[1])->setFocus();
            return;
        }
        s.fromDate = vb::dateText(from);
        s.toDate = vb::dateText(to);
    }
    const auto rows = LFGetTheItems(s);
    // No value means the search failed and its message has been shown. An empty result is
    // different: it goes on and leaves a list with a count of 0.
    if (!rows) return;
    const QString alt1 = GetSetting(setting::GridSearchAltColor1);
    const QString alt2 = GetSetting(setting::GridSearchAltColor2);
    grdSearch->setRows(1);
    grdSearch->setHighLight(false);
    for (const ItemListRow& r : *rows) {
        const int n = grdSearch->rows();
        grdSearch->setRows(n + 1);
        // The order must match kHeaders, and other handlers read cells 6 and 7 by number. For
        // lists with seven columns the loop below stops before the photo name.
        const QStringList cells{r.category, r.itemText, shown(r.date), r.place, r.name, QString(), QString::number(r.id),
                                r.photographName};
        for (int c = 0; c < grdSearch->cols(); ++c) grdSearch->setTextMatrix(n, c, cells.value(c));
        // Row 0 is the header, so the first item is row 1 and takes the second colour, row 2 takes
        // the first, and so on in turn.
        grdSearch->setRowBackColor(n, vb::colorFromNumber((n % 2 == 0 ? alt1 : alt2).toLongLong()));
    }
    // The counter tells what the search found (it kept saying none).
    lblCounter->setText(QStringLiteral("%1 Entries were selected.").arg(rows->size()));
}

// Opens the window that belongs to the current list; ID 0, as cmdAdd_Click passes it, stands for a
// new item. Disposed items return at once, so their window leads to neither a refill nor a new
// search.
void frmLostAndFound::openItem(qint32 id) {
    std::optional<int> result;
    if (m_currentList == 1) result = OpenModal(win::frmLostFound, this, {id});
    else if (m_currentList == 0) result = OpenModal(win::frmLostLost, this, {id});
    else {
        OpenModal(win::frmLostDisposed, this, {id});
        return;
    }
    // The item windows add categories, locations and dispositions through their "..." buttons:
    // the hub's boxes offer them at once, each keeping what it showed.
    refillLookupBoxes();
    // A saved or returned item changes the list: search again, with the button's checks.
    if (result && (*result == ItemSaved || *result == ItemReturned)) cmdSearch_Click();
}

void frmLostAndFound::refillLookupBoxes() {
    const auto refill = [](const QString& type, QComboBox* box) {
        // Refilling moves the box's index, and for the category box that signal would empty the
        // list although the user changed nothing.
        const QSignalBlocker quiet(box);
        const QString shown = box->currentIndex() >= 0 ? box->currentText() : QString();
        GetOtherData(type, box, false, false, false);
        // The entry is looked up again by its text, since new entries may have shifted its
        // position. If it is gone, the box ends up unselected.
        box->setCurrentIndex(shown.isEmpty() ? -1 : box->findText(shown, Qt::MatchExactly | Qt::MatchCaseSensitive));
    };
    refill(QStringLiteral("LFCategory"), cboCategory);
    refill(QStringLiteral("Disposal"), cboDefault);
    refill(QStringLiteral("Disposal"), cboDisposition);
    // A hidden cboSelect belongs to no current criterion and is filled by optSearch_Click when it
    // is next needed. When it shows, the option and the list tell which lookup type it holds, and
    // these cases must agree with those in optSearch_Click.
    if (!cboSelect->isVisibleTo(this)) return;
    if (m_searchOption == 4) refill(QStringLiteral("LFStorage"), cboSelect);
    else if (m_searchOption == 2)
        refill(m_currentList == 2 ? QStringLiteral("Disposal") : QStringLiteral("LFLocation"), cboSelect);
}

void frmLostAndFound::cmdAdd_Click() {
    if (!allowed(right::addons::AddLostAndFoundItems)) {
        Ui().msgBox(QStringLiteral("You are not authorized to Add Lost and Found Items."));
        return;
    }
    openItem(0);
}

void frmLostAndFound::grdSearch_Click() {
    // A click on the header row sorts by that column. The highlight goes off because the marked
    // row may hold another item after the sort.
    if (grdSearch->mouseRow() == 0 && grdSearch->rows() > 1) {
        grdSearch->sortByColumn(grdSearch->col());
        grdSearch->setHighLight(false);
    }
}

void frmLostAndFound::grdSearch_DblClick() {
    const int r = grdSearch->row();
    if (r < 1 || grdSearch->rows() < 2) return;
    grdSearch->setRowSel(r);
    grdSearch->setHighLight(true);
    // The ID is read from the row itself, not from a remembered order, so it still fits after the
    // list has been sorted.
    openItem(grdSearch->textMatrix(r, 6).toInt());
}

// A right click on a found item opens its photo. PhotoPath gives "" for a blank name or one that
// is not a plain file name, and then nothing happens.
void frmLostAndFound::grdSearch_MouseUp(Qt::MouseButton button) {
    const int r = grdSearch->mouseRow();
    if (button != Qt::RightButton || m_currentList != 1 || r < 1 || r >= grdSearch->rows()) return;
    grdSearch->setRow(r);
    const QString path = PhotoPath(grdSearch->textMatrix(r, 7));
    if (path.isEmpty()) return;
    grdSearch->setHighLight(true);
    OpenStoredLink(path);
}

void frmLostAndFound::imgPrint_DblClick() {
    if (grdSearch->rows() < 2 || !ReportOffered(rpt::obj::PrintLostFoundList)) return;
    LostFoundListPrint p;
    p.list = m_currentList;
    // Starts at row 0, so the column headers travel as the first printed row. The five visible
    // columns go along; the spacer, the ID and the photo name stay behind.
    for (int r = 0; r < grdSearch->rows(); ++r) {
        QStringList cells;
        for (int c = 0; c < 5; ++c) cells << grdSearch->textMatrix(r, c);
        p.rows.push_back(cells);
    }
    // The caption carries the list's kind.
    RequestPrint(rpt::obj::PrintLostFoundList, p, this, QString::number(m_currentList));
    // App().Print is shared by the whole program, so the caption is emptied to keep it out of a
    // later print.
    App().Print.ReportCaption.clear();
}

void frmLostAndFound::picDropDown_Click(int index) {
    QLineEdit* box = txtSelect[size_t(index)];
    if (box->isReadOnly()) return;
    QDate fallback;
    // The end of the range gets the start date as the calendar's fallback; for the other boxes an
    // invalid date is passed.
    if (index == 1) fallback = ReadDateText(txtSelect[0]->text());
    OpenCalendarFor(box, fallback, index >= 3 ? CalendarPlace::OverBox : CalendarPlace::UnderBox);
}

// ---- The administration page ------------------------------------------------------------------

void frmLostAndFound::cmdSave_Click() {
    // Both defaults are stored together, so both must be chosen.
    if (cboDisposition->currentIndex() < 0) {
        Ui().msgBox(QStringLiteral("Please select the Default Disposition for Matched Items."));
        cboDisposition->setFocus();
        return;
    }
    if (cboDefault->currentIndex() < 0) {
        Ui().msgBox(QStringLiteral("Please select the Default Disposition for Found Items."));
        cboDefault->setFocus();
        return;
    }
    // The matched items' default comes first, the reverse of the order on the page. Both
    // parameters are strings, so the compiler would not notice a swap.
    SetOptionsLF(cboDisposition->currentText(), cboDefault->currentText());
}

void frmLostAndFound::chkUseItemIdAsTag_Click() {
    if (!m_loading) {
        m_useItemIdAsTag = chkUseItemIdAsTag->isChecked();
        SetSetting(setting::UseItemIdAsTag, m_useItemIdAsTag);
    }
    // Compared before the caption changes: the label follows the button only if it was showing
    // that choice's text, and after the change the old text could no longer be recognised.
    const bool labelShowsTag = lblSelect->text() == optSearch[5]->text() + QStringLiteral(":");
    if (m_currentList != 0) optSearch[5]->setText(m_useItemIdAsTag ? QStringLiteral("Item ID") : QStringLiteral("Tag Number"));
    if (labelShowsTag) lblSelect->setText(optSearch[5]->text() + QStringLiteral(":"));
}

void frmLostAndFound::lblPhotoPath_Click() { OpenStoredLink(PhotoFolder()); }

void frmLostAndFound::cmdDispose_Click() { massAction(0); }

void frmLostAndFound::cmdDeleteLF_Click(int index) {
    // Shifts the button's number to the action's: 0 deletes disposed items (action 1), 1 deletes
    // lost reports (action 2). Other values do nothing.
    if (index == 0 || index == 1) massAction(index + 1);
}

// Shared course of the three mass actions: check the cutoff date, ask for confirmation, change the
// rows, then write the handled rows to a CSV file and open it. The file is made from the rows
// returned by the action, because deleted ones can no longer be read from the table.
void frmLostAndFound::massAction(int action) {
    const MassActionText& t = massText(action);
    QLineEdit* box = txtSelect[size_t(action + 2)];
    const QDate cutoff = ReadDateText(box->text().trimmed());
    // A text that is not a date would select rows by its letters: it is refused.
    if (!cutoff.isValid()) {
        Ui().msgBox(QStringLiteral("Please enter the Date to be used for this mass delete.  Thank you."));
        box->setFocus();
        return;
    }
    // Today itself is accepted: daysTo gives 0 for today and 1 for tomorrow, which is refused. As
    // the actions take rows strictly before the cutoff, a cutoff of today leaves today's items
    // alone.
    if (Clock::today().daysTo(cutoff) > 0) {
        Ui().msgBox(QString::fromLatin1(t.lead) + QStringLiteral("\r\nInformation cannot be a future date.  Thank you."));
        box->setFocus();
        return;
    }
    if (Ui().msgBox(QString::fromLatin1(t.question) + box->text(), vb::vbYesNo) != vb::vbYes) return;
    // The table takes on the width of this action's header list and drops to its header row,
    // because the actions differ in their number of columns.
    grdWorking->setCols(int(t.headers.size()));
    grdWorking->setRows(1);
    grdWorking->setFixedRows(1);
    for (int c = 0; c < t.headers.size(); ++c) grdWorking->setTextMatrix(0, c, t.headers[c]);
    const auto rows = action == 0 ? LFDisposeItems(cutoff) : action == 1 ? LFDeleteDisposedItems(cutoff) : LFDeleteLostItems(cutoff);
    if (rows)
        for (const LostFoundItem& item : *rows) {
            const int n = grdWorking->rows();
            grdWorking->setRows(n + 1);
            // csvRow must not return more cells than there are headers, as the table was sized by
            // the headers.
            const QStringList cells = csvRow(action, item);
            for (int c = 0; c < cells.size(); ++c) grdWorking->setTextMatrix(n, c, cells[c]);
        }
    // Row 0 is the header, so fewer than two rows means that no item was listed.
    if (grdWorking->rows() < 2) {
        Ui().msgBox(QString::fromLatin1(t.empty));
    } else {
        const QString file = QString::fromLatin1(t.file);
        // CreateCSVFile is given the index of the last column, not their number: ten headers give
        // 9. The file is opened only when it was written.
        if (CreateCSVFile(*grdWorking, int(t.headers.size()) - 1, file)) OpenCreatedFile(file);
    }
    // Drops the items' data once the file has been dealt with and leaves just the header row.
    grdWorking->setRows(1);
}

} // namespace brv

// Qt's meta-object code of this file's classes, compiled with it.
#include "moc_frmLostAndFound.cpp"
