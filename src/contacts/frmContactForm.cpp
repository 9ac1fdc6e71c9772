/*
 * Runs the contact window: it builds the controls, places them on tabbed pages, connects them and
 * then loads one contact or a blank form. The controls themselves hold the contact: showFields
 * spreads a record over them and readFields gathers it again, with hidden labels carrying the
 * contact and language IDs. RecordMode tells a new contact ("Add") from a stored one ("Change"),
 * RecordChanged tells whether there is something to save, and LoadingFlag keeps text set by code
 * from counting as an edit. Closing, stepping to a neighbour and clearing can each ask to save
 * first, and a failed save keeps the contact on screen. What the user may do is settled at the end
 * of the load, mostly by hiding buttons.
 */
#include "contacts/frmContactForm.h"
#include "common/ChangedElsewhere.h"
#include "contacts/frmContactFormPages.h"
#include "contacts/ContactFormShared.h"

#include "app/AppState.h"
#include "app/ErrorBoxes.h"
#include "app/GuestFormTexts.h"
#include "app/OptionState.h"
#include "app/Options.h"
#include "app/PrintRequest.h"
#include "app/Settings.h"
#include "app/UserState.h"
#include "app/modDatabase.h"
#include "app/modDatabaseCommon.h"
#include "common/ColumnLimits.h"
#include "common/DeskPictures.h"
#include "common/OtherDataBoxes.h"
#include "common/RouteChoice.h"
#include "common/SafeOpen.h"
#include "common/SaveChecks.h"
#include "common/TextBoxes.h"
#include "common/WebMapLink.h"
#include "common/modCommon.h"
#include "common/modCommonKeys.h"
#include "contacts/ContactDocs.h"
#include "contacts/Keywords.h"
#include "platform/Characters.h"
#include "platform/Clock.h"
#include "platform/FlexGrid.h"
#include "platform/Db.h"
#include "platform/Launcher.h"
#include "platform/SiteHost.h"
#include "platform/UiService.h"
#include "platform/Vb.h"
#include "printing/PrintWindowUi.h"
#include "requests/ContactPrints.h"
#include "requests/Opener.h"
#include "requests/frmContactDoc.h"
#include "requests/frmContactType.h"
#include "requests/frmEvtMessager.h"
#include "requests/frmLogbook.h"
#include "requests/frmOtherData.h"
#include "requests/frmTickler.h"
#include "security/CardScreeningUi.h"
#include "security/RightTexts.h"
#include "security/Rights.h"
#include "security/SecurityLog.h"
#include "security/modCommonCards.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTabBar>
#include <QTextEdit>
#include <QVBoxLayout>

#include <cmath>
#include <functional>
#include <limits>
#include <tuple>
#include <vector>

namespace brv {

using contact_form::named;

namespace {

const QString kForm = QStringLiteral("frmContactForm");

// The number travels as the item's data, and the code finds and reads languages by it, so an
// entry's place in the list carries no meaning.
const std::pair<const char*, int> kLanguages[] = {{"English", 0},       {"French", 1},     {"German", 2},
                                                  {"Italian", 3},       {"User Defined!", 4},
                                                  {"Portuguese", 5},    {"Spanish", 6}};

} // namespace

namespace contact_form {

void stamp() { App().LastActivityTime = Clock::now(); }

QString plain(const QTextEdit* box) { return box->toPlainText(); }

// The contact window counts as the opener for as long as this object lives.
OpenerMember::OpenerMember() { SetFlaggedOpener(Opener::Contacts); }
OpenerMember::~OpenerMember() {
    // The flag is taken back only while it still names the contacts; if another window has set its
    // own opener meanwhile, that one stays.
    if (FlaggedOpener() == Opener::Contacts) SetFlaggedOpener(Opener::None);
}

// The Guest Viewer is known by its user name alone, compared exactly.
bool isGuestViewer() { return App().User.CurrentConcierge == kGuestViewer; }

bool looksLikeEmail(const QString& text) {
    const qsizetype at = text.indexOf('@');
    return at >= 0 && text.indexOf('.', at) >= 0;
}

} // namespace contact_form

using namespace contact_form;

// The order of the four calls matters: the layout and the connections use the controls, and the
// load writes into controls whose signals are already connected, with LoadingFlag holding back
// false edits.
frmContactForm::frmContactForm(const ContactFormRequest& request, QWidget* parent)
    : QDialog(parent), m_navigator(request.navigator) {
    setObjectName(kForm);
    setModal(true);
    resize(880, 600);
    createControls();
    layoutWindow();
    connectHandlers();
    Form_Load(request.contactId);
}

// Every control of the window, in the order the window tabs through them; the pages place them.
void frmContactForm::createControls() {
    auto line = [this](const char* name) { return named(new QLineEdit(this), name); };
    txtName = line("txtName");
    txtNickName = line("txtNickName");
    txtAddress = line("txtAddress");
    txtCrossStreets = line("txtCrossStreets");
    txtCity = line("txtCity");
    txtState = line("txtState");
    txtCountry = line("txtCountry");
    txtPostalCode = line("txtPostalCode");
    txtProximity = line("txtProximity");
    txtKeywordSet = line("txtKeywordSet");
    txtGraphicFile = line("txtGraphicFile");
    cboArea = named(new QComboBox(this), "cboArea");
    cboLogType = named(new QComboBox(this), "cboLogType");
    cboLanguage = named(new QComboBox(this), "cboLanguage");
    chkContactPrivate = named(new QCheckBox("Private Entry (Shown Only to Authorized Users)", this), "chkContactPrivate");
    chkColorCode = named(new QCheckBox("Color Code this Contact on Search Display", this), "chkColorCode");
    chkIsClosed = named(new QCheckBox("Color Code in Red to Indicate \"Closed\" Status", this), "chkIsClosed");
    chkGuestList = named(new QCheckBox("Print on Guest List", this), "chkGuestList");
    txtNotes = named(new RichTextBox(this), "txtNotes");
    txtDirections = named(new RichTextBox(this), "txtDirections");
    txtGuestInfo = named(new RichTextBox(this), "txtGuestInfo");
    txtGuestList = named(new RichTextBox(this), "txtGuestList");
    // The start value is the count for an empty guest text; the handler in connectHandlers works
    // from the same 250.
    lblCounter = named(new QLabel("250", this), "lblCounter");
    txtOTRestaurantID = line("txtOTRestaurantID");
    txtOTCuisine = line("txtOTCuisine");
    txtOTNeighborhood = line("txtOTNeighborhood");
    txtOTPrice = line("txtOTPrice");
    txtOTHost = line("txtOTHost");
    // The boxes take no more than their columns hold.
    const std::pair<QLineEdit*, const char*> limited[] = {
        {txtName, "ContactName"},   {txtNickName, "NickName"},     {txtAddress, "Address"},
        {txtCrossStreets, "CrossStreets"}, {txtCity, "City"},      {txtState, "State"},
        {txtCountry, "Country"},    {txtPostalCode, "PostalCode"}, {txtProximity, "Proximity"},
        {txtKeywordSet, "KeywordSet"}, {txtGraphicFile, "GraphicFile"}, {txtOTCuisine, "OTCuisine"},
        {txtOTNeighborhood, "OTNeighborhood"}, {txtOTPrice, "OTPrice"}, {txtOTHost, "OTHost"}};
    // Each box is tied to its column of the Contact table by name. The restaurant ID has no entry
    // here, as readFields turns it into a number.
    for (const auto& [box, column] : limited) LimitToColumn(box, QStringLiteral("Contact"), QLatin1String(column));
    LimitToColumn(txtGuestInfo, QStringLiteral("Contact"), QStringLiteral("GuestInfo"));
    // These hidden labels are the only place the form keeps the two IDs. A contact ID of "0" means
    // the contact has not been saved yet.
    lblContactID = named(new QLabel("0", this), "lblContactID");
    lblLanguageID = named(new QLabel("0", this), "lblLanguageID");
    lblContactID->hide();
    lblLanguageID->hide();

    cmdSave = named(new QPushButton("&Save", this), "cmdSave");
    cmdDelete = named(new QPushButton("&Delete", this), "cmdDelete");
    cmdClear = named(new QPushButton("C&lear", this), "cmdClear");
    cmdExit = named(new QPushButton("&Close", this), "cmdExit");
    cmdClone = named(new QPushButton("Clone this Entry for Another Language   ->", this), "cmdClone");
    // Index 0 is the next contact and 1 the previous one, in setArrows and imgNext_DblClick as
    // well, although the previous button stands on the left.
    imgNext[0] = named(new QPushButton(">", this), "imgNext(0)");
    imgNext[1] = named(new QPushButton("<", this), "imgNext(1)");
    ShowPicture(imgNext[0], Picture::Next, "Next contact");
    ShowPicture(imgNext[1], Picture::Previous, "Previous contact");

    // The position is the rating that is stored: "n/r" is 0 and the figures stand for themselves.
    const char* ratings[] = {"n/r", "1", "2", "3", "4", "5"};
    m_fraRating = new QGroupBox("Rate this Contact ", this);
    auto* ratingLayout = new QHBoxLayout(m_fraRating);
    for (int i = 0; i < 6; ++i) {
        optRating[i] = named(new QRadioButton(ratings[i], m_fraRating), QString("optRating(%1)").arg(i));
        ratingLayout->addWidget(optRating[i]);
        // Only a user's click comes here. Code that checks a button has to set ContactRating
        // itself, as showFields and ClearForm do.
        connect(optRating[i], &QRadioButton::clicked, this, [this, i] {
            ContactRating = i;
            markChanged();
        });
    }
    const char* rankings[] = {"", "At the Top", "Near the Top", "In the Middle", "Near the Bottom", "At the Bottom"};
    m_fraRanking = new QGroupBox("Position on the Search List  (Rank)", this);
    auto* rankingLayout = new QVBoxLayout(m_fraRanking);
    // Ranks run from 1 to 5, so there is no button at 0. Code that goes through optRanking must
    // start at 1 or it meets this null pointer.
    optRanking[0] = nullptr;
    for (int i = 1; i < 6; ++i) {
        optRanking[i] = named(new QRadioButton(rankings[i], m_fraRanking), QString("optRanking(%1)").arg(i));
        rankingLayout->addWidget(optRanking[i]);
        connect(optRanking[i], &QRadioButton::clicked, this, [this, i] {
            ContactRanking = i;
            markChanged();
        });
    }

    // Data-item panel
    grdContactInfo = named(new FlexGrid(this), "grdContactInfo");
    cboContactType = named(new QComboBox(this), "cboContactType");
    txtContactNumber = line("txtContactNumber");
    lblContactTypeID = named(new QLabel("0", this), "lblContactTypeID");
    lblTypeOfType = named(new QLabel(this), "lblTypeOfType");
    lblContactTypeID->hide();
    lblTypeOfType->hide();
    chkPubPriv = named(new QCheckBox("Private Entry (Shown Only to Authorized Users)", this), "chkPubPriv");
    cmdSaveContact = named(new QPushButton("Save", this), "cmdSaveContact");
    cmdClearType = named(new QPushButton("Clear", this), "cmdClearType");
    cmdDeleteType = named(new QPushButton("Delete", this), "cmdDeleteType");
    imgDocLink = named(new QPushButton("Open", this), "imgDocLink");
    // The overlay is a child of the grid, not of the window, so it is placed in the grid's
    // coordinates and moves with it. Being read-only, it only shows text.
    txtOverlay = named(new QLineEdit(grdContactInfo), "txtOverlay");
    txtOverlay->setReadOnly(true);
    txtOverlay->hide();

    grdDocument = named(new FlexGrid(this), "grdDocument");
    lstKeywords = named(new QListWidget(this), "lstKeywords");
    // Each click switches one keyword on or off and leaves the others as they are.
    lstKeywords->setSelectionMode(QAbstractItemView::MultiSelection);
    cmdLinks = named(new QPushButton("Maintain Linked Documents", this), "cmdLinks");
    cmdTickler = named(new QPushButton("Work With Status Messages", this), "cmdTickler");
    cmdTypeMnt = named(new QPushButton("Maintain Contact Types", this), "cmdTypeMnt");
    cmdOther = named(new QPushButton("...", this), "cmdOther");
    imgLogbook = named(new QPushButton("Logbook", this), "imgLogbook");
    imgMap = named(new QPushButton("Map", this), "imgMap");
    imgPrintGL = named(new QPushButton("Print", this), "imgPrintGL");
    imgReminder = named(new QPushButton("Reminder", this), "imgReminder");
    imgPrint[0] = named(new QPushButton("Print Entry", this), "imgPrint(0)");
    imgPrint[1] = named(new QPushButton("Print Directions", this), "imgPrint(1)");
    for (int i = 0; i < 3; ++i) {
        cmdSpellCheck[i] = named(new QPushButton("ABC", this), QString("cmdSpellCheck(%1)").arg(i));
        ShowPicture(cmdSpellCheck[i], Picture::Spelling, "Check Spelling");
    }
    ShowPicture(imgDocLink, Picture::Link, "Open the Linked Document or Web Site");
    ShowPicture(imgLogbook, Picture::Logbook, "Add a Logbook Entry for this Contact");
    ShowPicture(imgMap, Picture::Map, "Create a Map with Directions to this Contact");
    ShowPicture(imgPrintGL, Picture::Print, "Print the Contact's Guest List");
    ShowPicture(imgReminder, Picture::Reminder, "Send a Reminder Message about this Contact");
    ShowPicture(imgPrint[0], Picture::Print, "Print the Contact Entry");
    ShowPicture(imgPrint[1], Picture::Print, "Print the Directions to this Contact");

    // Grids
    auto setup = [](FlexGrid* g, const std::vector<std::pair<QString, int>>& columns) {
        // Row 0 is a fixed header in both grids, so an empty list has one row and the data starts
        // at row 1. Columns of width 0 carry values the user does not see.
        g->setCols(int(columns.size()));
        g->setRows(1);
        g->setFixedRows(1);
        for (int c = 0; c < int(columns.size()); ++c) {
            g->setTextMatrix(0, c, columns[c].first);
            g->setColWidth(c, columns[c].second);
            g->setColAlignment(c, Qt::AlignLeft | Qt::AlignVCenter);
        }
    };
    // Columns 3 to 5 are hidden and hold the type's ID, its kind, and "True" or "False" for a
    // private item. fillItems writes them and itemRows reads them, so all three places must agree
    // on the numbers.
    setup(grdContactInfo, {{"Contact Type", 2055}, {"Contact Data", 2400}, {"", 195}, {"0", 0}, {"TypeOfType", 0},
                           {"PublicPrivate", 0}});
    // The link itself sits in column 1, which has no width here, and the document's ID in column
    // 3; the user sees only the description.
    setup(grdDocument, {{"Link Description", 5070}, {"File Name", 0}, {"", 195}, {"0", 0}});
}

// The name block, the tabs with their pages (frmContactFormPages.cpp), the commands.
void frmContactForm::layoutWindow() {
    auto* head = new QFormLayout;
    head->addRow("Primary Name:", txtName);
    head->addRow("Contact Data:", txtNickName);
    head->addRow("Address:", txtAddress);
    head->addRow("Cross Streets:", txtCrossStreets);
    auto* cityRow = new QHBoxLayout;
    cityRow->addWidget(txtCity, 3);
    cityRow->addWidget(new QLabel("State:", this));
    cityRow->addWidget(txtState, 1);
    cityRow->addWidget(new QLabel("Postal Code:", this));
    cityRow->addWidget(txtPostalCode, 1);
    head->addRow("City:", cityRow);
    head->addRow("Country:", txtCountry);
    head->addRow("Proximity:", txtProximity);
    head->addRow("Keywords:", txtKeywordSet);
    auto* areaRow = new QHBoxLayout;
    areaRow->addWidget(cboArea, 1);
    areaRow->addWidget(cmdOther);
    areaRow->addWidget(new QLabel("Log Type:", this));
    areaRow->addWidget(cboLogType, 1);
    head->addRow("Area:", areaRow);
    auto* checks = new QVBoxLayout;
    checks->addWidget(chkContactPrivate);
    checks->addWidget(chkColorCode);
    checks->addWidget(chkIsClosed);

    tsTab = named(new QTabBar(this), "tsTab");
    picFrame = named(new QStackedWidget(this), "picFrame");
    // Tabs and pages share one order: tsTab_Click uses the same number for both, so a tab added
    // here needs its page at the same place below. The code counts tabs from 1, the Qt widgets
    // from 0: Keywords is tab 6 and index 5. The doubled "&&" shows as one ampersand.
    const char* tabs[] = {"Rating, Ranking and Notes", "Extra Contacts", "Linked Documents", "Log Notes && Directions",
                          "Guest List Text", "Keywords", "Open Table"};
    for (const char* t : tabs) tsTab->addTab(t);
    // Every tab's caption shows: the window is never narrower than its tabs.
    tsTab->setUsesScrollButtons(false);
    tsTab->setElideMode(Qt::ElideNone);

    // Each page gets the form itself and places controls that createControls has already made, so
    // the pages cannot be built earlier. The two group boxes are handed over separately.
    picFrame->addWidget(new ContactNotesPage(*this, m_fraRating, m_fraRanking, picFrame));
    picFrame->addWidget(new ContactItemsPage(*this, picFrame));
    picFrame->addWidget(new ContactLinksPage(*this, picFrame));
    picFrame->addWidget(new ContactDirectionsPage(*this, picFrame));
    picFrame->addWidget(new ContactGuestListPage(*this, picFrame));
    picFrame->addWidget(new ContactKeywordsPage(*this, picFrame));
    picFrame->addWidget(new ContactOpenTablePage(*this, picFrame));

    m_fraLanguage = named(new QGroupBox(this), "fraFrame(1)");
    auto* langLayout = new QHBoxLayout(m_fraLanguage);
    langLayout->addWidget(cmdClone);
    langLayout->addWidget(cboLanguage);
    // The ID goes in as item data, where Form_Load looks it up and cboLanguage_Click reads it.
    for (const auto& [name, id] : kLanguages) cboLanguage->addItem(name, id);

    auto* icons = new QHBoxLayout;
    for (QWidget* w : std::initializer_list<QWidget*>{imgLogbook, imgMap, imgPrint[0], imgPrint[1], imgReminder, cmdTickler})
        icons->addWidget(w);
    icons->addStretch();
    icons->addWidget(imgNext[1]);
    icons->addWidget(imgNext[0]);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(m_fraLanguage);
    buttons->addStretch();
    for (QPushButton* b : {cmdSave, cmdDelete, cmdClear, cmdExit}) buttons->addWidget(b);

    auto* top = new QHBoxLayout;
    top->addLayout(head, 3);
    top->addLayout(checks, 2);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addLayout(icons);
    layout->addWidget(tsTab);
    layout->addWidget(picFrame, 1);
    layout->addLayout(buttons);
}

void frmContactForm::connectHandlers() {
    // Typing sends textEdited but setText does not, so showing a contact in these boxes never
    // marks it as changed.
    for (QLineEdit* box : {txtName, txtNickName, txtAddress, txtCrossStreets, txtCity, txtState, txtCountry,
                           txtPostalCode, txtProximity, txtKeywordSet, txtGraphicFile, txtOTRestaurantID, txtOTCuisine,
                           txtOTNeighborhood, txtOTPrice, txtOTHost})
        connect(box, &QLineEdit::textEdited, this, &frmContactForm::markChanged);
    // Text areas have no signal for typing alone: textChanged also comes when code fills them.
    // LoadingFlag tells the two apart.
    for (QTextEdit* box : {txtNotes, txtDirections, txtGuestList})
        connect(box, &QTextEdit::textChanged, this, [this] {
            if (!LoadingFlag) markChanged();
        });
    connect(txtGuestInfo, &QTextEdit::textChanged, this, [this] {
        // The counter is set before the flag is tested, so it is right for a freshly loaded
        // contact too. Blanks at the ends do not count: 30 characters and two trailing blanks
        // leave 220.
        lblCounter->setText(QString::number(250 - CharacterCount(plain(txtGuestInfo).trimmed())));
        if (!LoadingFlag) markChanged();
    });
    for (QCheckBox* box : {chkContactPrivate, chkColorCode, chkIsClosed})
        connect(box, &QCheckBox::clicked, this, &frmContactForm::markChanged);
    for (QComboBox* box : {cboArea, cboLogType}) connect(box, qOverload<int>(&QComboBox::activated), this, &frmContactForm::markChanged);
    // The name is reshaped when the user leaves the box or presses Enter, not while typing, which
    // would move the cursor. The reshaping itself sends no textEdited.
    connect(txtName, &QLineEdit::editingFinished, this, [this] {
        if (GetOption(opt::ProperCaseName)) {
            QString t = txtName->text();
            ProperCasePersonName(t);
            txtName->setText(t);
        }
    });
    // This box is treated as a phone number whatever it holds; the data-item box below is so only
    // for some types.
    connect(txtNickName, &QLineEdit::editingFinished, this, [this] {
        QString t = txtNickName->text();
        txtNickName->setText(FormatPhoneNumber(t));
    });
    connect(txtContactNumber, &QLineEdit::textEdited, this, &frmContactForm::txtContactNumber_Change);
    connect(txtContactNumber, &QLineEdit::editingFinished, this, [this] {
        // The chosen type's name decides: "Cell phone" and "Phone" both have their number
        // formatted, while a type without the word keeps the text as typed.
        if (cboContactType->currentText().contains("Phone", Qt::CaseInsensitive)) {
            QString t = txtContactNumber->text();
            txtContactNumber->setText(FormatPhoneNumber(t));
        }
    });
    // eventFilter sees the events of these boxes only because of these calls; the overlay is
    // registered further down.
    txtContactNumber->installEventFilter(this);
    txtKeywordSet->installEventFilter(this);
    // The tab bar counts from 0, tsTab_Click and CurrentTabIndex from 1.
    connect(tsTab, &QTabBar::tabBarClicked, this, [this](int i) { tsTab_Click(i + 1); });
    connect(cmdSave, &QPushButton::clicked, this, &frmContactForm::cmdSave_Click);
    connect(cmdDelete, &QPushButton::clicked, this, &frmContactForm::cmdDelete_Click);
    connect(cmdClear, &QPushButton::clicked, this, &frmContactForm::cmdClear_Click);
    connect(cmdExit, &QPushButton::clicked, this, &frmContactForm::cmdExit_Click);
    connect(cmdClone, &QPushButton::clicked, this, &frmContactForm::cmdClone_Click);
    connect(cboLanguage, qOverload<int>(&QComboBox::activated), this, &frmContactForm::cboLanguage_Click);
    // One handler serves both arrows; the lambda carries which of them was pressed.
    for (int i = 0; i < 2; ++i) connect(imgNext[i], &QPushButton::clicked, this, [this, i] { imgNext_DblClick(i); });
    connect(cboContactType, qOverload<int>(&QComboBox::activated), this, &frmContactForm::cboContactType_Click);
    connect(cmdSaveContact, &QPushButton::clicked, this, &frmContactForm::cmdSaveContact_Click);
    connect(cmdClearType, &QPushButton::clicked, this, &frmContactForm::cmdClearType_Click);
    connect(cmdDeleteType, &QPushButton::clicked, this, &frmContactForm::cmdDeleteType_Click);
    connect(grdContactInfo, &FlexGrid::doubleClicked, this, &frmContactForm::grdContactInfo_DblClick);
    connect(grdContactInfo, &FlexGrid::clicked, this, &frmContactForm::grdContactInfo_Click);
    txtOverlay->installEventFilter(this);
    connect(imgDocLink, &QPushButton::clicked, this, &frmContactForm::imgDocLink_DblClick);
    connect(grdDocument, &FlexGrid::doubleClicked, this, &frmContactForm::grdDocument_DblClick);
    connect(cmdLinks, &QPushButton::clicked, this, &frmContactForm::cmdLinks_Click);
    connect(imgLogbook, &QPushButton::clicked, this, &frmContactForm::imgLogbook_DblClick);
    connect(imgMap, &QPushButton::clicked, this, &frmContactForm::imgMap_DblClick);
    for (int i = 0; i < 2; ++i) connect(imgPrint[i], &QPushButton::clicked, this, [this, i] { imgPrint_DblClick(i); });
    connect(imgPrintGL, &QPushButton::clicked, this, &frmContactForm::imgPrintGL_DblClick);
    connect(imgReminder, &QPushButton::clicked, this, &frmContactForm::imgReminder_DblClick);
    connect(cmdTickler, &QPushButton::clicked, this, &frmContactForm::cmdTickler_Click);
    connect(cmdTypeMnt, &QPushButton::clicked, this, &frmContactForm::cmdTypeMnt_Click);
    connect(cmdOther, &QPushButton::clicked, this, &frmContactForm::cmdOther_Click);
    for (int i = 0; i < 3; ++i) connect(cmdSpellCheck[i], &QPushButton::clicked, this, [this, i] { cmdSpellCheck_Click(i); });
    connect(lstKeywords, &QListWidget::itemClicked, this, &frmContactForm::lstKeywords_Click);
}

// The load: the lists, the contact asked for (or an empty form), and what the user may do.
void frmContactForm::Form_Load(qint32 contactId) {
    AppState& app = App();
    // The number and the page are set together so that they agree before anything is loaded.
    // ClearForm's selectTab(1) then finds the first tab already open and changes nothing.
    CurrentTabIndex = 1;
    picFrame->setCurrentIndex(0);
    setWindowTitle("The Brevane Contact Manager - " + app.User.CurrentConcierge + " - " +
                   QLocale().toString(Clock::today(), QLocale::LongFormat));
    // With the route service chosen the image is there even before it is set up: it then says
    // who sets it up.
    imgMap->setVisible(app.Options.MapPointInstalled || !GetSetting(setting::MapURL).trimmed().isEmpty() ||
                       RouteSheetChosen());
    // The sheets are offered once their reports are there.
    imgPrint[0]->setVisible(ReportOffered(rpt::obj::PrintContactEntry));
    imgPrint[1]->setVisible(ReportOffered(rpt::lh::PrintContactD));
    imgPrintGL->setVisible(ReportOffered(rpt::lh::PrintContactExtras));
    // With contact security on, a user who is not authorized loses the guest list, keyword and
    // Open Table tabs. Hidden tabs keep their index, so the numbering used elsewhere still holds.
    if (app.Options.SecureContactsFlag && !app.User.IsAuthorized)
        for (int i = 6; i >= 4; --i) tsTab->setTabVisible(i, false);
    txtOTRestaurantID->setReadOnly(!GetOption(opt::OpenTable));
    // The keyword rows carry their ID and their text as item data beside the shown text.
    for (const KeywordItem& k : GetAllKeywords()) {
        auto* item = new QListWidgetItem(k.keyword, lstKeywords);
        item->setData(Qt::UserRole, k.id);
        item->setData(kKeywordRole, k.keyword);
    }
    fillTypes();
    // The lists are filled before a contact is loaded, because showFields picks the log type and
    // the area by finding their text in them.
    cboLogType->addItems(GetLogbookTypesArray());
    // Adding items to an empty combo box selects the first one; a contact without a log type must
    // show none.
    cboLogType->setCurrentIndex(-1);
    GetOtherData("Area", cboArea, false, false, false);
    cboArea->setCurrentIndex(-1);
    cboLanguage->setCurrentIndex(cboLanguage->findData(app.Options.CurrentLanguageID));

    // An ID of 0 or less asks for a new contact. Both branches set RecordMode, which the checks
    // below depend on, so the rights are applied only after this.
    if (contactId <= 0) {
        ClearForm();
    } else {
        loadContact(contactId);
    }
    const bool restricted = app.User.IsRestricted;
    if (restricted) {
        // A restricted user may look but not change, print or send anything: the buttons for that
        // are hidden rather than disabled.
        for (QWidget* w : std::initializer_list<QWidget*>{cmdSave, cmdDelete, cmdClear, cmdOther, cmdTickler, cmdTypeMnt,
                                                           cmdClearType, cmdSaveContact, cmdDeleteType, cmdLinks,
                                                           m_fraLanguage, imgReminder, imgMap, imgPrint[0], imgPrint[1]})
            w->hide();
        // HideBV goes furthest and takes away the tabs as well as the notes, so HideCN matters
        // only without it. HideCD stands apart and hides the directions in either case.
        if (GetOption(opt::HideBV)) {
            tsTab->hide();
            txtNotes->hide();
            cmdSpellCheck[2]->hide();
        } else if (GetOption(opt::HideCN)) {
            txtNotes->hide();
            cmdSpellCheck[2]->hide();
        }
        if (GetOption(opt::HideCD)) txtDirections->hide();
    } else {
        // For a new contact the three buttons are shown even under contact security; the checks
        // further down can still hide them.
        const bool show = RecordMode == "Add" || mayChangeContacts();
        for (QPushButton* b : {cmdSave, cmdDelete, cmdClear}) b->setVisible(show);
        // Data items belong to a stored contact, so their grid is of no use until there is one.
        grdContactInfo->setEnabled(RecordMode != "Add");
    }
    if (isGuestViewer()) {
        for (QWidget* w : std::initializer_list<QWidget*>{cboContactType, txtContactNumber, chkPubPriv, imgDocLink,
                                                           cmdSpellCheck[0], cmdSpellCheck[1], cmdOther, cmdTickler,
                                                           cmdTypeMnt, cmdClearType, cmdSaveContact, cmdDeleteType, cmdLinks})
            w->hide();
    }
    // Two separate rights: without the one for adding and changing, Save and Clear go; without the
    // one for deleting, only Delete goes. Hiding Save also silences the save question, as
    // wouldAskToSave looks at the button.
    if (!app.User.IsAuthorized && !restricted) {
        if (!CheckSecurity(right::contacts::AddMaintainContacts, App().User)) {
            cmdSave->hide();
            cmdClear->hide();
        }
        if (!CheckSecurity(right::contacts::DeleteContacts, App().User)) cmdDelete->hide();
    }
    // Data items and copies change the directory: not while contact security keeps the user out.
    if (!mayChangeContacts())
        for (QWidget* w : std::initializer_list<QWidget*>{cmdSaveContact, cmdClearType, cmdDeleteType, cmdClone}) w->hide();
    setArrows();
    // Whatever was touched while loading was not the user's doing, so the form starts with nothing
    // to save.
    RecordChanged = false;
    // This comes last so that no earlier step can bring the buttons back while the database is not
    // ready.
    if (!app.DatabaseReady)
        for (QPushButton* b : {cmdSave, cmdDelete, cmdClear}) b->hide();
    // Enter closes the window until the first edit, when markChanged hands the default to Save.
    cmdExit->setDefault(true);
}

// ---- State -------------------------------------------------------------------------------

qint32 frmContactForm::contactId() const { return lblContactID->text().trimmed().toInt(); }

// Takes the tab number counted from 1.
bool frmContactForm::tabOffered(int index) const { return tsTab->isTabVisible(index - 1); }

// Contact security keeps out only users who are not authorized; with it off, this is true for
// everyone. Restriction and the Guest Viewer are not judged here but in mayChangeItems.
bool frmContactForm::mayChangeContacts() const { return App().User.IsAuthorized || !App().Options.SecureContactsFlag; }

// The right itself is looked up only for ordinary users; authorized and restricted ones pass at
// once. A caller that must keep out restricted users has to test for them separately.
bool frmContactForm::passes(Right right) const {
    const UserState& u = App().User;
    return u.IsAuthorized || u.IsRestricted || CheckSecurity(right, App().User);
}

// The strictest of these tests: besides contact security it shuts out restricted users and the
// Guest Viewer.
bool frmContactForm::mayChangeItems() const { return mayChangeContacts() && !App().User.IsRestricted && !isGuestViewer(); }

// The edit is noted even for a user who may not save; wouldAskToSave checks the permissions before
// it asks anything.
void frmContactForm::markChanged() {
    RecordChanged = true;
    if (mayChangeContacts()) {
        cmdSave->setEnabled(true);
        cmdSave->setDefault(true);
    }
}

// The reverse of showFields, so a new field has to go into both. Several record names say little
// about their use: Affiliation is the log type, DocumentLink the area, CommissionType the
// language, Commissionable the guest list box and IsReserved the color code box.
ContactRecord frmContactForm::readFields() const {
    ContactRecord c;
    c.ContactID = contactId();
    // The row version is the one that came with the contact when it was shown, not one read
    // afresh.
    c.RowVersion = m_rowVersion;
    c.ContactName = txtName->text();
    c.NickName = txtNickName->text();
    c.Address = txtAddress->text();
    c.CrossStreets = txtCrossStreets->text();
    c.City = txtCity->text();
    c.State = txtState->text();
    c.Country = txtCountry->text();
    c.PostalCode = txtPostalCode->text();
    // No chosen entry gives an empty text, which showFields turns back into no choice.
    c.Affiliation = cboLogType->currentIndex() >= 0 ? cboLogType->currentText() : QString();
    c.CommissionType = lblLanguageID->text();
    // Anything that is not a whole number becomes 0.
    c.OTRestaurantID = txtOTRestaurantID->text().trimmed().toInt();
    c.Rating = ContactRating;
    c.Ranking = ContactRanking;
    c.Proximity = txtProximity->text();
    c.KeywordSet = txtKeywordSet->text();
    c.PublicPrivate = chkContactPrivate->isChecked();
    c.Commissionable = chkGuestList->isChecked();
    c.IsReserved = chkColorCode->isChecked();
    c.IsClosed = chkIsClosed->isChecked();
    c.GraphicFile = txtGraphicFile->text();
    c.DocumentLink = cboArea->currentIndex() >= 0 ? cboArea->currentText() : QString();
    c.GuestInfo = plain(txtGuestInfo);
    c.OTCuisine = txtOTCuisine->text();
    c.OTNeighborhood = txtOTNeighborhood->text();
    c.OTPrice = txtOTPrice->text();
    c.OTHost = txtOTHost->text();
    c.Notes = plain(txtNotes);
    c.Directions = plain(txtDirections);
    c.GuestList = plain(txtGuestList);
    return c;
}

ContactRecord frmContactForm::currentValues() const { return readFields(); }

std::vector<ContactItemRow> frmContactForm::itemRows() const {
    std::vector<ContactItemRow> rows;
    // Starts at 1 to skip the header. Only the exact word "True" in column 5 makes an item
    // private, which is what fillItems writes.
    for (int r = 1; r < grdContactInfo->rows(); ++r)
        rows.push_back({grdContactInfo->textMatrix(r, 0), grdContactInfo->textMatrix(r, 1),
                        grdContactInfo->textMatrix(r, 3).toInt(), grdContactInfo->textMatrix(r, 4),
                        grdContactInfo->textMatrix(r, 5) == "True"});
    return rows;
}

void frmContactForm::showFields(const ContactRecord& c) {
    // Filling the text areas further down sends textChanged; without the flag, merely showing a
    // contact would mark it as changed.
    LoadingFlag = true;
    m_rowVersion = c.RowVersion;
    lblContactID->setText(QString::number(c.ContactID));
    // A contact stored without a language gets ID 0, which is English in kLanguages.
    lblLanguageID->setText(c.CommissionType.trimmed().isEmpty() ? QStringLiteral("0") : c.CommissionType.trimmed());
    txtName->setText(c.ContactName);
    txtNickName->setText(c.NickName);
    txtAddress->setText(c.Address);
    txtCrossStreets->setText(c.CrossStreets);
    txtCity->setText(c.City);
    txtState->setText(c.State);
    txtCountry->setText(c.Country);
    txtPostalCode->setText(c.PostalCode);
    txtProximity->setText(c.Proximity);
    txtKeywordSet->setText(c.KeywordSet);
    txtGraphicFile->setText(c.GraphicFile);
    // A text that is not in the list is found at -1, which leaves the box without a choice. The
    // area works the same way.
    cboLogType->setCurrentIndex(c.Affiliation.isEmpty() ? -1 : cboLogType->findText(c.Affiliation));
    cboArea->setCurrentIndex(c.DocumentLink.isEmpty() ? -1 : cboArea->findText(c.DocumentLink));
    chkContactPrivate->setChecked(c.PublicPrivate);
    chkGuestList->setChecked(c.Commissionable);
    chkColorCode->setChecked(c.IsReserved);
    chkIsClosed->setChecked(c.IsClosed);
    // Stored values are pulled into the range of the buttons before they serve as an index: a
    // rating of 7 becomes 5, and a ranking of 0 becomes 1, since there is no button at 0.
    const int rating = std::clamp(c.Rating, 0, 5);
    const int ranking = std::clamp(c.Ranking, 1, 5);
    optRating[rating]->setChecked(true);
    optRanking[ranking]->setChecked(true);
    // Checking a button from code sends no click, so the two numbers readFields uses are set here,
    // after clamping.
    ContactRating = rating;
    ContactRanking = ranking;
    txtNotes->setPlainText(c.Notes);
    txtDirections->setPlainText(c.Directions);
    txtGuestInfo->setPlainText(c.GuestInfo);
    txtGuestList->setPlainText(c.GuestList);
    txtOTRestaurantID->setText(QString::number(c.OTRestaurantID));
    txtOTCuisine->setText(c.OTCuisine);
    txtOTNeighborhood->setText(c.OTNeighborhood);
    txtOTPrice->setText(c.OTPrice);
    txtOTHost->setText(c.OTHost);
    // Kept equal to the host text just put in the box; ClearForm does the same for a new contact.
    m_shownHost = c.OTHost;
    LoadingFlag = false;
}

void frmContactForm::loadContact(qint32 id) {
    LoadingFlag = true;
    lblContactID->setText(QString::number(id));
    if (auto c = GetTheContact(id)) showFields(*c);
    // Both lists are read by the ID in lblContactID, so it has to be in place before they are
    // filled.
    fillItems();
    fillDocuments();
    // Index 5 is the keyword page. If it is open, its selection must follow the new contact; if
    // not, tsTab_Click sets it when the page is opened.
    if (tsTab->currentIndex() == 5) selectKeywordsFromSet();
    cmdTickler->setEnabled(true);
    LoadingFlag = false;
    // From here on the form holds a stored contact: the arrows may show, and nothing counts as
    // edited until the user changes something.
    RecordMode = QStringLiteral("Change");
    RecordChanged = false;
}

// Reloading throws away what was typed, so it happens only with the user's consent; otherwise the
// form stays as it is.
void frmContactForm::offerReload() {
    if (!AskReloadChangedElsewhere(QStringLiteral("contact"))) return;
    loadContact(contactId());
}

void frmContactForm::fillItems() {
    // Keeps the header and drops the items of the contact shown before. The entry boxes are
    // emptied too, so a half-typed item cannot pass to another contact.
    grdContactInfo->setRows(1);
    txtContactNumber->clear();
    cboContactType->setCurrentIndex(-1);
    for (const ContactItemRow& item : GetCurrentContactValues(contactId(), App().User.IsAuthorized)) {
        // The present row count is the index of the new row: with only the header there is 1 row,
        // so the first item goes to row 1 and the count becomes 2.
        const int r = grdContactInfo->rows();
        grdContactInfo->setRows(r + 1);
        grdContactInfo->setTextMatrix(r, 0, item.typeName);
        grdContactInfo->setTextMatrix(r, 1, item.value);
        grdContactInfo->setTextMatrix(r, 3, QString::number(item.typeId));
        grdContactInfo->setTextMatrix(r, 4, item.kind);
        grdContactInfo->setTextMatrix(r, 5, item.isPrivate ? "True" : "False");
    }
}

void frmContactForm::fillDocuments() {
    grdDocument->setRows(1);
    // A contact that is not saved yet has no links; the grid is already emptied by then.
    if (contactId() <= 0) return;
    for (const DocumentLinkRow& d : GetCDocuments({QStringLiteral("C"), contactId()}).rows) {
        const int r = grdDocument->rows();
        grdDocument->setRows(r + 1);
        grdDocument->setTextMatrix(r, 0, d.description);
        grdDocument->setTextMatrix(r, 1, d.link);
        grdDocument->setTextMatrix(r, 3, QString::number(d.documentId));
    }
}

void frmContactForm::fillTypes() {
    cboContactType->clear();
    for (const ContactTypeRow& t : GetContactTypes()) cboContactType->addItem(t.description, t.typeId);
    // Filling the box selects its first type. That is undone so the user has to choose one:
    // eventFilter refuses contact data while no type is chosen.
    cboContactType->setCurrentIndex(-1);
}

void frmContactForm::setArrows() {
    // The navigator may be missing, so it is tested before it is asked. A new contact has no place
    // in the list and shows neither arrow.
    imgNext[0]->setVisible(m_navigator && RecordMode == "Change" && m_navigator->hasNext());
    imgNext[1]->setVisible(m_navigator && RecordMode == "Change" && m_navigator->hasPrevious());
}

// ---- Tabs --------------------------------------------------------------------------------

void frmContactForm::selectTab(int index) {
    // The bar is moved first and tsTab_Click then brings up the page, or moves the bar back if the
    // tab is refused.
    tsTab->setCurrentIndex(index - 1);
    tsTab_Click(index);
}

void frmContactForm::tsTab_Click(int index) {
    // Moving the tab bar from code must not start a second switch, and a click on the open tab has
    // nothing to do.
    if (m_tabSwitchBusy || index == CurrentTabIndex) return;
    // Extra contacts and linked documents are stored under the contact's ID, so both tabs are
    // refused while it is 0.
    if (contactId() == 0 && (index == 2 || index == 3)) {
        Ui().msgBox(index == 2 ? "Please save the Basic Contact Information before adding Extra Contacts, thank you."
                               : "Please save the Basic Contact Information before adding Linked Documents, thank you.");
        // CurrentTabIndex has not changed yet, so it still names the page on screen and the bar
        // returns to it.
        tsTab->setCurrentIndex(CurrentTabIndex - 1);
        return;
    }
    m_tabSwitchBusy = true;
    // The selection is taken from the keyword box each time the page opens, since the user may
    // have typed there meanwhile.
    if (index == 6) selectKeywordsFromSet();
    tsTab->setCurrentIndex(index - 1);
    picFrame->setCurrentIndex(index - 1);
    CurrentTabIndex = index;
    m_tabSwitchBusy = false;
}

void frmContactForm::txtKeywordSet_DblClick() {
    // The keyword tab can be hidden by contact security; without this test a double-click would
    // open its page all the same.
    if (mayChangeContacts() && tsTab->isTabVisible(5)) selectTab(6);
}

bool frmContactForm::eventFilter(QObject* watched, QEvent* event) {
    if (watched == txtOverlay && event->type() == QEvent::MouseButtonDblClick) {
        // The overlay lies over the grid and catches its mouse events, so a double-click on it is
        // passed on as one on the grid. It is hidden first, and returning true stops the event
        // from being handled twice.
        txtOverlay->hide();
        grdContactInfo_DblClick();
        return true;
    }
    if (watched == txtKeywordSet && event->type() == QEvent::MouseButtonDblClick) {
        txtKeywordSet_DblClick();
        return true;
    }
    if (watched == txtContactNumber && event->type() == QEvent::KeyPress && cboContactType->currentIndex() < 0) {
        const auto* key = static_cast<QKeyEvent*>(event);
        // Keys that carry no text, such as the arrows and Shift, go through; only a key that would
        // type something brings up the message.
        if (!key->text().isEmpty()) {
            Ui().msgBox("Please select the Contact Type before entering the Contact Data.  Thank you.");
            cboContactType->setFocus();
            // The key is swallowed, so its character does not land in the box after the message.
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void frmContactForm::keyPressEvent(QKeyEvent* event) {
    int key = event->key();
    HandleFunctionKeys(key, this);
    // HandleFunctionKeys sets the key to 0 when it has dealt with it. The event itself keeps its
    // code, which the Escape test below reads.
    if (key == 0) return;
    // Escape closes the window as Close and the close box do, asking first about unsaved changes.
    if (event->key() == Qt::Key_Escape) {
        close();
        return;
    }
    QDialog::keyPressEvent(event);
}

// ---- Leaving the contact -----------------------------------------------------------------

bool frmContactForm::wouldAskToSave() const {
    // Only where Save itself is offered: never for a restricted user, the Guest Viewer, a user
    // kept out by contact security or without the right, nor while the database is not ready.
    const AppState& app = App();
    // Asks whether Save was hidden, not whether it is visible: a button in a window that is not on
    // screen is not visible either, though it was never hidden.
    return RecordChanged && !cmdSave->isHidden() && !app.User.IsRestricted && !isGuestViewer() &&
           mayChangeContacts() && app.DatabaseReady;
}

// True means the contact may be left: nothing to save, the user said No, or the save worked. Only
// a failed save gives false, and the caller then has to stay.
bool frmContactForm::askSaveBeforeLeaving() {
    if (!wouldAskToSave()) return true;
    if (Ui().msgBox(kSaveQuestion, vb::vbYesNo) == vb::vbYes) return SaveTheContact();
    return true;
}

void frmContactForm::cmdExit_Click() {
    if (!askSaveBeforeLeaving()) return;
    stamp();
    // Tells closeEvent that the question has already been answered, so ending the dialog cannot
    // bring it up a second time.
    m_closingByCode = true;
    done(QDialog::Accepted);
}

void frmContactForm::closeEvent(QCloseEvent* event) {
    if (!m_closingByCode && !askSaveBeforeLeaving()) {
        // An ignored close event leaves the window open with the unsaved text still in it.
        event->ignore();
        return;
    }
    QDialog::closeEvent(event);
}

void frmContactForm::imgNext_DblClick(int index) {
    // The busy flag keeps a second click from stepping again while a step is still running.
    if (m_navigationBusy || !m_navigator) return;
    // Stepping saves only where Save would be allowed; elsewhere the change is dropped.
    if (wouldAskToSave() && Ui().msgBox(kSaveQuestion, vb::vbYesNo) == vb::vbYes && !SaveTheContact()) return;
    // Reached after a good save, after No, or when nothing was to be asked; the edits no longer
    // count.
    RecordChanged = false;
    m_navigationBusy = true;
    // Asking for the neighbour moves the navigator. An ID of 0 or less loads nothing and leaves
    // the present contact on screen.
    const qint32 id = index == 0 ? m_navigator->next() : m_navigator->previous();
    if (id > 0) loadContact(id);
    // The new place may be the first or the last, so the arrows are judged again after the move.
    setArrows();
    if (mayChangeContacts()) cmdSave->setEnabled(true);
    cmdTickler->setEnabled(true);
    RecordChanged = false;
    if (!App().DatabaseReady)
        for (QPushButton* b : {cmdSave, cmdDelete, cmdClear}) b->hide();
    m_navigationBusy = false;
}

// Puts the form into "Add" mode. It asks nothing about unsaved edits, so a caller that could lose
// some has to ask first, as cmdClear_Click does.
void frmContactForm::ClearForm() {
    LoadingFlag = true;
    lblContactID->setText("0");
    // A new contact starts in the current language, not in language 0.
    lblLanguageID->setText(QString::number(App().Options.CurrentLanguageID));
    txtOTRestaurantID->setText("0");
    for (QLineEdit* box : {txtOTCuisine, txtOTNeighborhood, txtOTPrice}) box->clear();
    txtOTHost->setText(GetSetting(setting::PartnerConciergeHost));
    m_shownHost = txtOTHost->text();
    for (QLineEdit* box : {txtName, txtNickName, txtAddress, txtCrossStreets, txtCity, txtState, txtPostalCode,
                           txtKeywordSet, txtProximity, txtContactNumber, txtGraphicFile})
        box->clear();
    txtCountry->setText(GetOption(opt::DefaultCountry));
    // A new contact starts in the middle of the search list (3) and unrated (0). Buttons and
    // numbers are set in pairs, since checking a button from code does not set the number.
    optRanking[3]->setChecked(true);
    optRating[0]->setChecked(true);
    ContactRanking = 3;
    ContactRating = 0;
    for (QTextEdit* box : {txtDirections, txtNotes, txtGuestList, txtGuestInfo}) box->clear();
    for (QComboBox* box : {cboContactType, cboLogType, cboArea}) box->setCurrentIndex(-1);
    for (QCheckBox* box : {chkContactPrivate, chkGuestList, chkColorCode, chkIsClosed}) box->setChecked(false);
    grdContactInfo->setRows(1);
    grdDocument->setRows(1);
    lstKeywords->clearSelection();
    LoadingFlag = false;
    // The first tab is open to a contact without an ID, so this switch cannot be refused; the
    // extra contacts and linked documents would be.
    selectTab(1);
    cmdTickler->setEnabled(false);
    grdContactInfo->setEnabled(false);
    RecordMode = QStringLiteral("Add");
    RecordChanged = false;
    // RecordMode must already be "Add" here, as that is what hides both arrows.
    setArrows();
}

void frmContactForm::cmdClear_Click() {
    if (!mayChangeContacts()) return;
    // Yes followed by a failed save keeps the form as it is; No clears it and drops the edits.
    if (RecordChanged && Ui().msgBox(kSaveQuestion, vb::vbYesNo) == vb::vbYes && !SaveTheContact()) return;
    ClearForm();
    txtName->setFocus();
    stamp();
}

void frmContactForm::cboLanguage_Click() {
    // Switches only the language used for printing. The contact's own language stays in
    // lblLanguageID, so this is no edit and nothing is marked as changed.
    if (cboLanguage->currentIndex() >= 0) UsePrintLanguage(cboLanguage->currentData().toInt());
}

} // namespace brv

// Qt's meta-object code of this file's classes, compiled with it.
#include "moc_frmContactForm.cpp"
