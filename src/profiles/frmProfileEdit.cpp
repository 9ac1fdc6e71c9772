/*
 * Runs the editor window for one guest profile: it loads a stored profile or offers an empty one,
 * and saves, deletes, clears and steps to the neighbouring ones. The widgets hold the record:
 * showFields writes a ProfileRecord into them, currentValues reads one back, and an id of 0 in
 * lblProfileID means not stored yet. While code fills the controls m_loading is set, so that only
 * the user's edits raise DataChanged. cmdSave_Click reports through SaveCompleted, which closing
 * and stepping test before they go on. Rights are applied after loading, because they only hide or
 * disable controls.
 */
#include "profiles/frmProfileEdit.h"
#include "common/ChangedElsewhere.h"

#include "app/AppState.h"
#include "app/HandoverState.h"
#include "app/OptionState.h"
#include "app/Options.h"
#include "app/UserState.h"
#include "common/DeskPictures.h"
#include "common/OtherDataBoxes.h"
#include "common/SaveChecks.h"
#include "common/TextBoxes.h"
#include "common/frmOtherData.h"
#include "common/modCommon.h"
#include "common/modCommonKeys.h"
#include "platform/Clock.h"
#include "platform/FlexGrid.h"
#include "platform/UiService.h"
#include "platform/Vb.h"
#include "printing/PrintWindowUi.h"
#include "profiles/ProfileIndicators.h"
#include "profiles/frmProfileEditPages.h"
#include "requests/ProfilePrints.h"
#include "security/CardScreeningUi.h"
#include "security/Rights.h"
#include "security/SecurityLog.h"

#include <QApplication>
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
#include <QPushButton>
#include <QRadioButton>
#include <QStackedLayout>
#include <QStackedWidget>
#include <QTabBar>
#include <QTabWidget>
#include <tuple>
#include <vector>
#include <QTextEdit>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include <tuple>

namespace brv {

using profile_edit::named;

namespace {

const QString kSaveQuestion = QStringLiteral("Do you wish to save your changes?");
const QString kCaption = QStringLiteral("Maintain Guest Profile Information");

// The lookup lists of the cmdOther buttons, the right each needs and its refusal.
struct OtherList {
    const char* list;
    qint16 right;  // 0: none
    const char* refusal;
};
// The order is that of the cmdOther buttons and of the boxes array in cmdOther_Click; entry 2, the
// profile type, gets special treatment there. A new entry has to go into all three places.
const OtherList kOtherLists[] = {
    {"Contacted", 12, "You are not authorized to maintain Contact Types."},
    {"Result", 13, "You are not authorized to Maintain Contact Results."},
    {"ProType", 14, "You are not authorized to Maintain Profile Types."},
    {"Salutation", 0, nullptr},
    {"CCType", 0, nullptr},
};

void stampProfileEdit() { App().LastActivityTime = Clock::now(); }

// The rows count includes the heading row, so the default of 1 gives a grid without data. Row 0 is
// fixed and takes the captions.
void setupGrid(FlexGrid* g, const std::vector<std::pair<QString, int>>& columns, int rows = 1) {
    g->setCols(int(columns.size()));
    g->setRows(rows);
    g->setFixedRows(1);
    for (int c = 0; c < int(columns.size()); ++c) {
        g->setTextMatrix(0, c, columns[c].first);
        g->setColWidth(c, columns[c].second);
        g->setColAlignment(c, Qt::AlignLeft | Qt::AlignVCenter);
    }
}

// A box whose contact use is barred shows its text in grey.
void setGrey(QLineEdit* box, bool grey) {
    // Both colours come from the application's palette, so switching the grey off brings back the
    // normal text colour. The box stays editable. The greyText property records the state, which
    // can then be read without comparing colours.
    QPalette p = box->palette();
    p.setColor(QPalette::Text, QApplication::palette().color(grey ? QPalette::Disabled : QPalette::Active, QPalette::Text));
    box->setPalette(p);
    box->setProperty("greyText", grey);
}

} // namespace

// The order matters: buildLayout creates the controls, connectHandlers needs them to exist, and
// the load then fills them. Visibility by rights and database state comes last.
frmProfileEdit::frmProfileEdit(const ProfileEditRequest& request, QWidget* parent)
    : QDialog(parent), m_navigator(request.navigator) {
    setObjectName(QStringLiteral("frmProfileEdit"));
    setModal(true);
    resize(1100, 720);
    buildLayout();
    connectHandlers();
    setupContactHistory();
    setupDocsPage();

    // The load.
    AppState& app = App();
    // Stays set until every list and page is filled. Until then markChanged does nothing, so the
    // load does not count as an edit.
    m_loading = true;
    CurrentTabIndex = 0;
    CurrentTab2Index = 0;
    initGrids();
    setWindowTitle(kCaption + " - " + app.User.CurrentConcierge + " - " +
                   QLocale().toString(Clock::today(), QLocale::LongFormat));
    // The notes or picture page as the user left it; another number is read as the notes.
    bool numeric = false;
    // Blank or non-numeric text leaves numeric false and opens the notes. Only a stored 1 opens
    // the picture page; a 2, for example, also gives page 0.
    const int page = ReadSettingsFile(ini::ProfileTabIndex, SettingsFilePath()).trimmed().toInt(&numeric);
    tabBottomLeft->setCurrentIndex(numeric && page == 1 ? 1 : 0);
    // Set by hand, because currentChanged is not emitted when the page asked for is already the
    // current one.
    cmdUpdatePic->setVisible(tabBottomLeft->currentIndex() == 1);
    ProfileColorTag = kProfileBlack;
    // The lists must be there before loadProfile: showFields selects the salutation, profile type
    // and group by searching these combos, and in an empty combo it would find nothing.
    fillLists();
    const bool residential = GetOption(opt::IsResidential);
    lblCaption55->setVisible(residential);
    txtUnit->setVisible(residential);

    // Tells the other windows which profile is open; 0 stands for a new one until InsertProfile
    // has returned an id.
    app.Handover.CurrentProfileID = request.profileId;
    if (request.profileId != 0) {
        showCover(false);
        showStoredControls(true);
        loadProfile(request.profileId);
        cmdDelete->setVisible(app.User.IsAuthorized);
        setArrows();
    } else {
        // Names handed over by the logbook are only a start: DataChanged is cleared below, so
        // closing without further typing asks nothing.
        if (request.fromLogbook) {
            txtLastName->setText(request.lastName);
            txtFirstName->setText(request.firstName);
        }
        showStoredControls(false);
        cmdDelete->hide();
        // Only the home address, index 0, gets the default country.
        txtCountry[0]->setText(GetOption(opt::DefaultCountry));
        showCover(true);
        imgNext[0]->hide();
        imgNext[1]->hide();
    }
    fillIndicatorTypes();
    GetOtherData("CCType", cboCCType, false, false, false);
    cboCCType->setCurrentIndex(-1);
    // Both calls only take controls away, so they come after the branches above that make
    // cmdDelete visible.
    applyRights();
    hideWhenNotReady();
    m_loading = false;
    DataChanged = false;
    // Enter closes the window as long as nothing has changed; markChanged makes Save the default
    // button instead.
    cmdClose->setDefault(true);
}

// Creates the shared commands and lets the header panel and the page classes build the rest with a
// reference to this window. connectHandlers and initGrids use controls from those pages, so they
// run after this method.
void frmProfileEdit::buildLayout() {
    auto button = [this](const QString& text, const QString& name) { return named(new QPushButton(text, this), name); };
    auto label = [this](const QString& text, const QString& name) { return named(new QLabel(text, this), name); };

    // ---- Header, and the window's commands and icons
    auto* header = new ProfileHeaderPanel(*this, this);
    cmdClear = button("C&lear", "cmdClear");
    cmdDelete = button("&Delete", "cmdDelete");
    cmdSave = button("&Save", "cmdSave");
    cmdClose = button("&Close", "cmdClose");
    // The e-mail button and its type combo share this frame, so showStoredControls can show or
    // hide both with one widget.
    fraFrame1 = named(new QGroupBox(this), "fraFrame(1)");
    cmdCreateEmail = named(new QPushButton("Create Email", fraFrame1), "cmdCreateEmail");
    cboProfileType[0] = named(new QComboBox(this), "cboProfileType(0)");
    cboProfileType[1] = named(new QComboBox(fraFrame1), "cboProfileType(1)");
    auto* mailLayout = new QHBoxLayout(fraFrame1);
    mailLayout->addWidget(cmdCreateEmail);
    mailLayout->addWidget(cboProfileType[1], 1);
    imgLogbook = button("Logbook", "imgLogbook");
    imgReminder = button("Reminder", "imgReminder");
    imgPrint = button("Print", "imgPrint");
    imgNext[0] = button(">", "imgNext(0)");
    imgNext[1] = button("<", "imgNext(1)");
    ShowPicture(imgLogbook, Picture::Logbook, "DoubleClick to Add a Logbook Entry for this Guest");
    ShowPicture(imgReminder, Picture::Reminder, "DoubleClick to Set a Reminder for this Guest");
    ShowPicture(imgPrint, Picture::Print, "DoubleClick to Print the Profile Details");
    ShowPicture(imgNext[0], Picture::Next, "Next profile");
    ShowPicture(imgNext[1], Picture::Previous, "Previous profile");
    // Hidden labels keep the current ids as text, with "0" for none. profileId() reads the first
    // of them.
    lblProfileID = label("0", "lblProfileID");
    lblProfilePIID = label("0", "lblProfilePIID");
    lblProfileCCID = label("0", "lblProfileCCID");
    lblProfileCHID = label("0", "lblProfileCHID");
    lblLogBookID = label("0", "lblLogBookID");
    lstEntryHint = named(new QListWidget(this), "lstEntryHint");
    for (QWidget* w : std::initializer_list<QWidget*>{lblProfileID, lblProfilePIID, lblProfileCCID, lblProfileCHID,
                                                       lblLogBookID, lstEntryHint})
        w->hide();

    // ---- Left: phones, addresses, assistant, links; notes and picture
    tsTab2 = named(new QTabBar(this), "tsTab2");
    // Tab n shows page n of picFrameA, so tabs and pages must be added in the same order. Pages 1
    // to 3 are the address pages for indexes 0 to 2, a shift that tsTab2_Click relies on.
    for (const char* t : {"Phones", "Home", "Business", "Other", "Assistant", "Links"}) tsTab2->addTab(t);
    picFrameA = named(new QStackedWidget(this), "picFrameA");
    picFrameA->addWidget(new ProfilePhonesPage(*this, picFrameA));
    for (int i = 0; i < 3; ++i) picFrameA->addWidget(new ProfileAddressPage(*this, i, picFrameA));
    picFrameA->addWidget(new ProfileAssistantPage(*this, picFrameA));
    picFrameA->addWidget(new ProfileLinksPage(*this, picFrameA));
    tabBottomLeft = named(new QTabWidget(this), "tabBottomLeft");
    txtNotes = named(new RichTextBox(this), "txtNotes");
    txtNotes->setAcceptRichText(false);
    imgGuestPic = named(new QLabel(this), "imgGuestPic");
    imgGuestPic->setAlignment(Qt::AlignCenter);
    tabBottomLeft->addTab(txtNotes, "Notes");
    tabBottomLeft->addTab(imgGuestPic, "Picture");
    cmdUpdatePic = button("Update Picture", "cmdUpdatePic");
    cmdGroupLog = button("Create Group Logbook Entries", "cmdGroupLog");
    lblGroupLog = label("", "lblGroupLog");

    // ---- Right: indicators, contact history, group logs, logbook entries, cards, flags
    tsTab = named(new QTabBar(this), "tsTab");
    // The same pairing holds for tsTab and picFrame. tsTab_Click also knows the credit cards page
    // by its index, 4, so moving that tab means changing the number there.
    for (const char* t : {"Indicators", "Contact History", "Group Logs", "Logbook Entries", "Credit Cards", "Contact Flags"})
        tsTab->addTab(t);
    picFrame = named(new QStackedWidget(this), "picFrame");
    picFrame->addWidget(new ProfileIndicatorsPage(*this, picFrame));
    picFrame->addWidget(new ProfileHistoryPage(*this, picFrame));
    picFrame->addWidget(new ProfileGroupLogsPage(*this, picFrame));
    picFrame->addWidget(new ProfileLogbookPage(*this, picFrame));
    picFrame->addWidget(new ProfileCardsPage(*this, picFrame));
    picFrame->addWidget(new ProfileFlagsPage(*this, picFrame));

    // ---- The window: header and address strip, icons, the lower part (under its cover while
    // the profile is new), the buttons.
    auto* addressSide = new QVBoxLayout;
    addressSide->addWidget(tsTab2);
    addressSide->addWidget(picFrameA, 1);
    auto* top = new QHBoxLayout;
    top->addWidget(header, 1);
    top->addLayout(addressSide, 1);
    auto* icons = new QHBoxLayout;
    for (QWidget* w : std::initializer_list<QWidget*>{imgLogbook, imgReminder, imgPrint, fraFrame1}) icons->addWidget(w);
    icons->addStretch();
    icons->addWidget(imgNext[1]);
    icons->addWidget(imgNext[0]);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    for (QPushButton* b : {cmdClear, cmdDelete, cmdSave, cmdClose}) buttons->addWidget(b);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addLayout(icons);
    layout->addWidget(buildLowerPart(), 1);
    layout->addLayout(buttons);

    // Commands of the pages that other windows serve; offered once those windows exist.
    for (QWidget* w : std::initializer_list<QWidget*>{
             cmdCreateEmail, cboProfileType[1], imgLogbook, imgReminder, imgPrint, cmdDocLink, grdDocument, cmdUpdatePic,
             cmdGroupLog, cmdTrips, picDropDown0, cmdAddCH, cmdChangeCH, cmdDeleteCH, cmdDeleteBD, cmdRecur,
             cmdCorrespondence, optSort[0], optSort[1], cmdWhich, cmdRefresh, cmdAddCC, cmdChangeCC, cmdDeleteCC,
             cmdShowCCN, cmdViewCCNH, cmdChangeCCPW, cmdCloseCCV})
        w->setEnabled(false);
    cmdGroupLog->hide();
}

// Puts together widgets that buildLayout has already created, so it can be called only after
// tabBottomLeft, tsTab and picFrame exist.
QWidget* frmProfileEdit::buildLowerPart() {
    // The notes and picture beside the upper tab strip's pages, and the cover over both.
    auto* lowerStack = named(new QStackedWidget(this), "lowerPart");
    auto* lower = new QWidget(lowerStack);
    auto* lowerLayout = new QHBoxLayout(lower);
    lowerLayout->setContentsMargins(0, 0, 0, 0);
    auto* bottomLeft = new QVBoxLayout;
    bottomLeft->addWidget(tabBottomLeft, 1);
    auto* picRow = new QHBoxLayout;
    picRow->addWidget(cmdUpdatePic);
    picRow->addWidget(cmdGroupLog);
    picRow->addWidget(lblGroupLog, 1);
    bottomLeft->addLayout(picRow);
    auto* right = new QVBoxLayout;
    right->addWidget(tsTab);
    right->addWidget(picFrame, 1);
    lowerLayout->addLayout(bottomLeft, 1);
    lowerLayout->addLayout(right, 2);
    // The working area has to be added first and the cover second: showCover switches between
    // pages 0 and 1 by number.
    lowerStack->addWidget(lower);
    fraHideBottom = named(new QFrame(lowerStack), "fraHideBottom");
    fraHideBottom->setFrameShape(QFrame::StyledPanel);
    auto* l = new QVBoxLayout(fraHideBottom);
    l->addStretch();
    // The two names listed here are the ones ValidateProfile insists on; keep both in step.
    for (const char* t : {"Required information includes:", "Last Name", "First Name"}) {
        auto* lbl = new QLabel(t, fraHideBottom);
        lbl->setAlignment(Qt::AlignCenter);
        l->addWidget(lbl);
    }
    l->addStretch();
    lowerStack->addWidget(fraHideBottom);
    return lowerStack;
}

// Columns given a width of 0 keep their place in the grid, so column numbers count them too. In
// grdGroupLogs, for instance, the sort date is column 4 although only the first three have a
// width.
void frmProfileEdit::initGrids() {
    setupGrid(grdProfiler, {{"Preference", 1420}, {"Selection", 6285}, {"", 240}, {"", 0}});
    setupGrid(grdTrips, {{"Confirmation", 2105}, {"Arrival Date", 2090}, {"Departure Date", 2090}, {"", 240}, {"", 0}});
    setupGrid(grdContactHistory, {{"Date", 1200}, {"Contact Type", 2550}, {"Contact Result", 2550}, {"", 240}, {"", 0}});
    setupGrid(grdGroupLogs, {{"Creation Date", 1420}, {"Group Name", 4865}, {"", 240}, {"", 0}, {"Sort Date", 0}});
    setupGrid(grdLogbook, {{"Refer Date", 1200}, {"Logbook Type", 2550}, {"Group Name", 2550}, {"", 240}, {"", 0}});
    setupGrid(grdCreditCards, {{"Type", 1065}, {"Credit Card Number", 2130}, {"Expiration MM/YY", 2130}, {"", 0},
                               {"", 240}, {"", 0}, {"", 0}, {"", 0}, {"", 0}});
    // This grid alone starts with two rows, the heading and one empty line.
    setupGrid(grdCCVH, {{"Date and Time", 1500}, {"Concierge", 1500}, {"Workstation", 1200}, {"Reason", 1650}, {"", 240}, {"", 0}},
              2);
    setupGrid(grdDocument, {{"Link Description", 3750}, {"File Name", 0}, {"", 240}, {"0", 0}});
}

// The signals are chosen so that code filling a control does not look like an edit: textEdited,
// activated and clicked come from the user, not from setText, setCurrentIndex or setChecked.
void frmProfileEdit::connectHandlers() {
    // Every editable box marks the profile changed.
    std::vector<QLineEdit*> boxes{txtFirstName,  txtLastName,      txtJobTitle, txtCompanyName, txtEmailAddress,
                                  txtEMailAddrB, txtHomePhone,     txtCellPhone, txtBusinessPhone, txtFaxPhone,
                                  txtOtherPhone, txtUnit};
    for (int i = 0; i < 3; ++i)
        for (QLineEdit* b : {txtAddress[i], txtAddress2[i], txtCity[i], txtState[i], txtPostalCode[i], txtCountry[i]})
            boxes.push_back(b);
    for (QLineEdit* b : txtAssociate) boxes.push_back(b);
    for (QLineEdit* b : boxes) {
        connect(b, &QLineEdit::textEdited, this, &frmProfileEdit::markChanged);
        // The filter selects a box's text on entry and tidies phone numbers and names when the box
        // is left.
        b->installEventFilter(this);
    }
    // QTextEdit has no signal for typing alone. textChanged also fires when setPlainText or clear
    // runs, so m_loading has to be checked.
    connect(txtNotes, &QTextEdit::textChanged, this, [this] {
        if (!m_loading) markChanged();
    });
    for (QComboBox* c : {cboProType, cboSalutation, cboGroupName})
        connect(c, qOverload<int>(&QComboBox::activated), this, &frmProfileEdit::markChanged);
    for (QCheckBox* c : {chkSnailMail, chkEmail, chkEmailB, chkHomePhone, chkCellPhone, chkBusinessPhone, chkFaxPhone,
                         chkOtherPhone, chkColorCode, chkPubPriv})
        connect(c, &QCheckBox::clicked, this, &frmProfileEdit::markChanged);
    // The handler runs before the mark and unticks the other two boxes with setChecked, which
    // emits no clicked, so it does not call itself again.
    for (int i = 0; i < 3; ++i)
        connect(chkPrimaryAddr[i], &QCheckBox::clicked, this, [this, i] {
            chkPrimaryAddr_Click(i);
            markChanged();
        });
    for (int i = 0; i < 4; ++i)
        connect(optComplete[i], &QRadioButton::clicked, this, [this, i] {
            optComplete_Click(i);
            markChanged();
        });
    // Tab bars count from 0 and the two handlers from 1, so the first tab arrives as 1.
    connect(tsTab, &QTabBar::currentChanged, this, [this](int i) { tsTab_Click(i + 1); });
    connect(tsTab2, &QTabBar::currentChanged, this, [this](int i) { tsTab2_Click(i + 1); });
    connect(tabBottomLeft, &QTabWidget::currentChanged, this, &frmProfileEdit::tabBottomLeft_SelectedChanged);
    for (int i = 0; i < 5; ++i) connect(cmdOther[i], &QPushButton::clicked, this, [this, i] { cmdOther_Click(i); });
    connect(cmdSave, &QPushButton::clicked, this, &frmProfileEdit::cmdSave_Click);
    connect(cmdDelete, &QPushButton::clicked, this, &frmProfileEdit::cmdDelete_Click);
    connect(cmdClear, &QPushButton::clicked, this, &frmProfileEdit::cmdClear_Click);
    connect(cmdClose, &QPushButton::clicked, this, &frmProfileEdit::cmdClose_Click);
    for (int i = 0; i < 2; ++i) connect(imgNext[i], &QPushButton::clicked, this, [this, i] { imgNext_DblClick(i); });
    // Indicators
    connect(cboProfileType[0], qOverload<int>(&QComboBox::activated), this, &frmProfileEdit::cboProfileType_Click);
    // Typing an indicator makes its Add button the default, so Enter adds the indicator. The
    // profile itself is not marked changed by this.
    connect(txtProfileSelection, &QLineEdit::textEdited, this, [this] { cmdAddXP->setDefault(true); });
    txtProfileSelection->installEventFilter(this);
    connect(cmdAddXP, &QPushButton::clicked, this, &frmProfileEdit::cmdAddXP_Click);
    connect(cmdChangeXP, &QPushButton::clicked, this, &frmProfileEdit::cmdChangeXP_Click);
    connect(cmdDeleteXP, &QPushButton::clicked, this, &frmProfileEdit::cmdDeleteXP_Click);
    connect(grdProfiler, &FlexGrid::doubleClicked, this, &frmProfileEdit::grdProfiler_DblClick);
    setupCardsPage();
    setupLogbookPages();
}

void frmProfileEdit::fillLists() {
    GetOtherData("Contacted", cboContactType, false, false, false);
    GetOtherData("B", cboContactType, true, false, false);
    GetOtherData("Result", cboContactResult, false, false, false);
    GetOtherData("ProType", cboProType, false, false, false);
    GetOtherData("Salutation", cboSalutation, false, false, false);
    cboGroupName->clear();
    // The groups come from the groups area; until it is there the combo stays empty.
    if (HasProfileGroupReads())
        for (const ProfileGroup& g : GetProfileGroupReads().groupNames()) cboGroupName->addItem(g.GroupName, g.GroupID);
    // QComboBox selects the first item added to an empty combo. Without this reset a new profile
    // would start with a salutation and type nobody chose.
    for (QComboBox* c : {cboContactType, cboContactResult, cboProType, cboSalutation, cboGroupName}) c->setCurrentIndex(-1);
}

void frmProfileEdit::fillIndicatorTypes() {
    const bool admin = App().User.IsAuthorized;
    cboProfileType[0]->clear();
    lstEntryHint->clear();
    // The combo and the hint list hold the same types in the same order: item n's hint is hint n.
    for (const IndicatorTypeItem& t : GetProfileTypes(false, false, true, admin)) {
        // A type without a number is stored as 0 here, while the second combo below keeps an empty
        // QVariant for it.
        cboProfileType[0]->addItem(t.text, t.itemData.value_or(0));
        lstEntryHint->addItem(t.entryHint);
    }
    cboProfileType[1]->clear();
    for (const IndicatorTypeItem& t : GetProfileTypes(true, false, true, admin))
        cboProfileType[1]->addItem(t.text, t.itemData ? QVariant(*t.itemData) : QVariant());
    cboProfileType[0]->setCurrentIndex(-1);
    cboProfileType[1]->setCurrentIndex(-1);
}

// An authorized or restricted user passes at once; for others CheckSecurity decides on the right
// asked for.
bool frmProfileEdit::passes(Right right) const {
    const UserState& u = App().User;
    return u.IsAuthorized || u.IsRestricted || CheckSecurity(right, App().User);
}

bool frmProfileEdit::mayMaintain() const { return passes(right::profiles::AddMaintainProfileInformation); }

// Saving, deleting and the save question when stepping or closing all depend on this: the database
// must be ready and the user must hold the maintenance right.
bool frmProfileEdit::maySave() const { return App().DatabaseReady && mayMaintain(); }

// Only hides, disables or locks, and gives nothing back. Code that later shows one of these
// buttons has to test the right itself, as cmdSave_Click does for cmdDelete.
void frmProfileEdit::applyRights() {
    if (!passes(right::profiles::MaintainProfileNotes)) txtNotes->setReadOnly(true);
    if (!passes(right::profiles::AddMaintainProfileInformation))
        for (QPushButton* b : {cmdClear, cmdDelete, cmdSave}) b->hide();
    if (!passes(right::profiles::MaintainIndicators))
        for (QPushButton* b : {cmdAddXP, cmdChangeXP, cmdDeleteXP}) b->hide();
    if (!passes(right::profiles::MaintainCorrespondence))
        for (QPushButton* b : {cmdAddCH, cmdChangeCH, cmdDeleteCH, cmdDeleteBD, cmdRecur, cmdCorrespondence}) b->hide();
    if (!passes(right::profiles::MaintainDecryptCreditCards))
        for (QPushButton* b : {cmdAddCC, cmdChangeCC, cmdDeleteCC}) b->hide();
    // "Maintain Contact Flags" governs all eight do-not-use boxes.
    if (!passes(right::profiles::MaintainContactFlags))
        for (QCheckBox* c : {chkSnailMail, chkEmail, chkEmailB, chkHomePhone, chkCellPhone, chkBusinessPhone, chkFaxPhone,
                             chkOtherPhone})
            c->setEnabled(false);
}

// Runs after the load and again after each step to another profile. It only hides, so the buttons
// do not come back here when the database is ready again.
void frmProfileEdit::hideWhenNotReady() {
    if (!App().DatabaseReady)
        for (QPushButton* b : {cmdSave, cmdDelete, cmdClear}) b->hide();
}

void frmProfileEdit::showCover(bool on) {
    // The cast relies on buildLowerPart having made the cover a page of a QStackedWidget.
    auto* stack = static_cast<QStackedWidget*>(fraHideBottom->parentWidget());
    stack->setCurrentIndex(on ? 1 : 0);
}

// Asks isHidden and not isVisible, because isVisible is false for every child while the window
// itself is not shown, whereas the stack hides the page that is not current.
bool frmProfileEdit::coverShown() const { return !fraHideBottom->isHidden(); }

// Switches the controls that make sense only for a profile with an id. The group button is only
// ever hidden here, not shown.
void frmProfileEdit::showStoredControls(bool on) {
    for (QWidget* w : std::initializer_list<QWidget*>{imgLogbook, imgReminder, fraFrame1}) w->setVisible(on);
    // The profile details print shows only once its report is there.
    imgPrint->setVisible(on && ReportOffered(rpt::obj::PrintProfileReport));
    if (App().User.IsReadOnly || !on) cmdGroupLog->hide();
}

// Index 0 is forward and 1 is back. Without a navigator both arrows are hidden.
void frmProfileEdit::setArrows() {
    imgNext[0]->setVisible(m_navigator && m_navigator->hasNext());
    imgNext[1]->setVisible(m_navigator && m_navigator->hasPrevious());
}

// The label is where the window keeps the id. toInt gives 0 for text that is not a number, which
// the rest of the code reads as "not stored".
qint32 frmProfileEdit::profileId() const { return lblProfileID->text().trimmed().toInt(); }

void frmProfileEdit::markChanged() {
    // Programmatic filling is ignored, and cmdSave stays as it was.
    if (m_loading) return;
    DataChanged = true;
    cmdSave->setDefault(true);
}

// ---- The profile in the controls -------------------------------------------------------------

ProfileRecord frmProfileEdit::currentValues() const {
    ProfileRecord p;
    p.ProfileID = profileId();
    // The version read by the load or left by the last save goes with the record, so that
    // UpdateProfile can report a change made elsewhere.
    p.RowVersion = m_rowVersion;
    p.FirstName = txtFirstName->text();
    p.LastName = txtLastName->text();
    p.Salutation = cboSalutation->currentIndex() >= 0 ? cboSalutation->currentText() : QString();
    p.Unit = txtUnit->text();
    // The values are matched by position, country before postal code, so this order must follow
    // the members of ProfileAddress.
    for (int i = 0; i < 3; ++i)
        p.Addresses[i] = {txtAddress[i]->text(), txtAddress2[i]->text(),  txtCity[i]->text(),
                          txtState[i]->text(),   txtCountry[i]->text(),   txtPostalCode[i]->text()};
    p.PrimaryAddress = PrimaryAddressIndex;
    p.EmailAddress = txtEmailAddress->text();
    p.EmailAddressB = txtEMailAddrB->text();
    p.HomePhone = txtHomePhone->text();
    p.FaxPhone = txtFaxPhone->text();
    p.BusinessPhone = txtBusinessPhone->text();
    p.CellPhone = txtCellPhone->text();
    p.OtherPhone = txtOtherPhone->text();
    p.Title = txtJobTitle->text();
    p.CompanyName = txtCompanyName->text();
    p.AsstName = txtAssociate[0]->text();
    p.AsstEmailAddress = txtAssociate[1]->text();
    p.AsstCellPhone = txtAssociate[2]->text();
    p.AsstBusinessPhone = txtAssociate[3]->text();
    p.AsstFaxPhone = txtAssociate[4]->text();
    p.ProfileColor = ProfileColorTag;
    p.ProfileType = cboProType->currentIndex() >= 0 ? cboProType->currentText() : QString();
    p.ColorCode = chkColorCode->isChecked();
    p.PublicPrivate = chkPubPriv->isChecked();
    // No selection is written as 0, and showFields turns 0 back into no selection.
    p.GroupID = cboGroupName->currentIndex() >= 0 ? cboGroupName->currentData().toInt() : 0;
    // Filled by position as well: fax comes before business and cell here, unlike in the lists of
    // check boxes elsewhere. Swapping two entries would compile and store the wrong flags.
    p.DoNotUse = {chkSnailMail->isChecked(), chkEmail->isChecked(),        chkEmailB->isChecked(),
                  chkHomePhone->isChecked(), chkFaxPhone->isChecked(),     chkBusinessPhone->isChecked(),
                  chkCellPhone->isChecked(), chkOtherPhone->isChecked()};
    p.Notes = txtNotes->toPlainText();
    return p;
}

namespace {

// Selects the first item of exactly that text (case counts); none when there is none.
void selectText(QComboBox* box, const QString& text) {
    box->setCurrentIndex(-1);
    for (int i = 0; i < box->count(); ++i)
        if (box->itemText(i) == text) {
            box->setCurrentIndex(i);
            return;
        }
}

} // namespace

void frmProfileEdit::showFields(const ProfileRecord& p) {
    // The old value is put back at the end instead of false, because this method also runs inside
    // loadProfile and the constructor, whose loading state must not end early.
    const bool wasLoading = m_loading;
    m_loading = true;
    m_rowVersion = p.RowVersion;
    txtFirstName->setText(p.FirstName);
    txtLastName->setText(p.LastName);
    txtUnit->setText(p.Unit);
    for (int i = 0; i < 3; ++i) {
        const ProfileAddress& a = p.Addresses[i];
        txtAddress[i]->setText(a.Address);
        txtAddress2[i]->setText(a.Address2);
        txtCity[i]->setText(a.City);
        txtState[i]->setText(a.State);
        txtCountry[i]->setText(a.Country);
        txtPostalCode[i]->setText(a.PostalCode);
    }
    // Only the home address greys with the postal-mail flag.
    for (QLineEdit* b : {txtAddress[0], txtAddress2[0], txtCity[0], txtState[0], txtCountry[0], txtPostalCode[0]})
        setGrey(b, p.DoNotUse.SnailMail);
    txtEmailAddress->setText(p.EmailAddress);
    setGrey(txtEmailAddress, p.DoNotUse.EMail);
    txtEMailAddrB->setText(p.EmailAddressB);
    setGrey(txtEMailAddrB, p.DoNotUse.EMailB);
    // Pairs each phone box with its text and its do-not-use flag, so one loop fills and greys all
    // five.
    const std::tuple<QLineEdit*, const QString*, bool> phones[] = {
        {txtHomePhone, &p.HomePhone, p.DoNotUse.HomePhone},
        {txtFaxPhone, &p.FaxPhone, p.DoNotUse.FaxPhone},
        {txtCellPhone, &p.CellPhone, p.DoNotUse.CellPhone},
        {txtOtherPhone, &p.OtherPhone, p.DoNotUse.OtherPhone},
        {txtBusinessPhone, &p.BusinessPhone, p.DoNotUse.BusinessPhone}};
    for (const auto& [box, text, grey] : phones) {
        box->setText(*text);
        setGrey(box, grey);
    }
    txtAssociate[0]->setText(p.AsstName);
    txtAssociate[1]->setText(p.AsstEmailAddress);
    txtAssociate[2]->setText(p.AsstCellPhone);
    txtAssociate[3]->setText(p.AsstBusinessPhone);
    txtAssociate[4]->setText(p.AsstFaxPhone);
    txtJobTitle->setText(p.Title);
    txtCompanyName->setText(p.CompanyName);
    txtSelect0->clear();
    txtNotes->setPlainText(p.Notes);
    cboContactType->setCurrentIndex(-1);
    for (QCheckBox* c : chkPrimaryAddr) c->setChecked(false);
    // The stored value serves directly as an index and has to be 0, 1 or 2.
    chkPrimaryAddr[p.PrimaryAddress]->setChecked(true);
    // setChecked emits no clicked, so the handler is called by hand. With PrimaryAddress 2, box 2
    // is ticked, PrimaryAddressIndex becomes 2, and boxes 0 and 1 are clear.
    chkPrimaryAddr_Click(p.PrimaryAddress);
    selectText(cboSalutation, p.Salutation);
    selectText(cboProType, p.ProfileType);
    // Group and colour start from none and black, so that a profile naming no listed group or
    // colour does not keep the previous profile's.
    cboGroupName->setCurrentIndex(p.GroupID > 0 ? cboGroupName->findData(p.GroupID) : -1);
    ProfileColorTag = kProfileBlack;
    // Qt does not let the ticked button of an exclusive group be unticked, so exclusivity is
    // switched off for the moment of clearing.
    for (QRadioButton* o : optComplete) o->setAutoExclusive(false), o->setChecked(false), o->setAutoExclusive(true);
    // The button whose tag equals the stored colour is ticked, and its handler is called by hand
    // to set ProfileColorTag. With no match no button is ticked and black stays.
    for (int i = 0; i < 4; ++i)
        if (optComplete[i]->property("tag").toString() == p.ProfileColor) {
            optComplete[i]->setChecked(true);
            optComplete_Click(i);
            break;
        }
    chkPubPriv->setChecked(p.PublicPrivate);
    chkColorCode->setChecked(p.ColorCode);
    chkSnailMail->setChecked(p.DoNotUse.SnailMail);
    chkEmail->setChecked(p.DoNotUse.EMail);
    chkEmailB->setChecked(p.DoNotUse.EMailB);
    chkHomePhone->setChecked(p.DoNotUse.HomePhone);
    chkFaxPhone->setChecked(p.DoNotUse.FaxPhone);
    chkBusinessPhone->setChecked(p.DoNotUse.BusinessPhone);
    chkCellPhone->setChecked(p.DoNotUse.CellPhone);
    chkOtherPhone->setChecked(p.DoNotUse.OtherPhone);
    lblProfileID->setText(QString::number(p.ProfileID));
    m_loading = wasLoading;
}

// Fills the whole window for one stored profile. The fields come first, since showFields sets the
// id that profileId() returns; the indicators, history, linked pages and documents follow.
void frmProfileEdit::loadProfile(qint32 id) {
    const bool wasLoading = m_loading;
    m_loading = true;
    if (auto p = GetProfileEditInformation(id)) showFields(*p);
    fillIndicators();
    resetContactHistory();  // no entry of the previous profile stays picked
    loadLinkedPages(id);
    fillDocuments();
    m_loading = wasLoading;
}

// ---- Save and delete -----------------------------------------------------------------------

qint16 frmProfileEdit::ValidateProfile() {
    // Returns 99 to stop the save and 0 to let it go on. A name of blanks alone counts as missing,
    // and the focus goes to the box to be filled.
    if (txtLastName->text().trimmed().isEmpty()) {
        Ui().msgBox("Please enter the Last Name.  Thank you.");
        txtLastName->setFocus();
        return 99;
    }
    if (txtFirstName->text().trimmed().isEmpty()) {
        Ui().msgBox("Please enter the First Name.  Thank you.");
        txtFirstName->setFocus();
        return 99;
    }
    // The home address as it is stored: trimmed, "|" as "!", "&" as "and"; apostrophes stay.
    // The cleaned texts may be longer than typed: each is weighed against its column before a
    // box takes it.
    std::vector<TextToStore> cleaned;
    for (const auto& [b, caption, column] :
         {std::tuple{txtAddress[0], "Address:", "Address"}, std::tuple{txtAddress2[0], "Address 2:", "Address2"},
          std::tuple{txtCity[0], "City:", "City"}, std::tuple{txtState[0], "State:", "State"},
          std::tuple{txtCountry[0], "Country:", "Country"}, std::tuple{txtPostalCode[0], "Postal Code:", "PostalCode"}}) {
        QString t = b->text();
        // The cleaned texts are only collected in this loop, and the boxes still show what was
        // typed. "AT&T Road" has 9 characters, for example, but is weighed as "ATandT Road" with
        // 11.
        cleaned.push_back({b, QLatin1String(caption), QStringLiteral("Profile"), QLatin1String(column), CleanText(t, false)});
    }
    // The six texts are checked as one set, after the loop, so a text that does not fit stops the
    // save before the screening starts.
    if (!CleanedTextsFit(cleaned)) return 99;
    // The screening asks, masks or records as it finds; only its own failure stops the save.
    if (FollowCardProtection() &&
        !ScreenFormCCFields(this, "Guest Profile", txtFirstName->text() + " " + txtLastName->text(), {QStringLiteral("none")}))
        return 99;
    return 0;
}

void frmProfileEdit::cmdSave_Click() {
    // Starts at false and becomes true only at the very end, so each early return below tells a
    // waiting close or step that nothing was completed.
    SaveCompleted = false;
    stampProfileEdit();
    if (!maySave()) return;
    if (ValidateProfile() != 0) return;
    // Read only after ValidateProfile, because the check and the card screening can change what
    // the boxes hold.
    ProfileRecord p = currentValues();
    QString notes = p.Notes;
    // Only the record gets the cleaned notes; the notes box keeps the text as typed.
    p.Notes = CleanText(notes, false);
    if (p.ProfileID != 0) {
        // A failed write keeps the changes marked: closing or stepping asks again.
        const db::SaveResult saved = UpdateProfile(p);
        if (saved.changedElsewhere()) offerReload();
        if (!saved) return;
        // Keeps the version the record carries after the write, so that a second save from the
        // same window is sent with it.
        m_rowVersion = p.RowVersion;
    } else {
        const qint32 id = InsertProfile(p);
        // An id of 0 or less means the insert failed. The window then still counts as a new
        // profile, and its changes stay marked.
        if (id <= 0) return;
        m_rowVersion = 0;
        lblProfileID->setText(QString::number(id));
        App().Handover.CurrentProfileID = id;
        // The profile now has an id, so the controls that need one appear and the cover over the
        // lower part goes away.
        showStoredControls(true);
        cmdDelete->setVisible(App().User.IsAuthorized && maySave());
        if (tabBottomLeft->currentIndex() == 0) txtNotes->setFocus();
        showCover(false);
        // A group chosen before the first save: its entries can be made now the profile is stored.
        applyGroupRule();
    }
    SaveCompleted = true;
    DataChanged = false;
    cmdClose->setDefault(true);
    cmdClose->setFocus();
}

// Follows an update that found the profile changed elsewhere. Yes loads the stored profile over
// the typed values and clears the changed mark; No leaves both as they are. SaveCompleted is not
// touched.
void frmProfileEdit::offerReload() {
    if (!AskReloadChangedElsewhere(QStringLiteral("profile"))) return;
    loadProfile(profileId());
    DataChanged = false;
}

void frmProfileEdit::cmdDelete_Click() {
    // Only an administrator deletes a stored profile.
    const qint32 id = profileId();
    // A profile with id 0 was not stored, so there is nothing to delete.
    if (!App().User.IsAuthorized || !maySave() || id <= 0) return;
    if (Ui().msgBox("Press <Yes> to confirm that you\rwish to delete this Entry?\rPress <No> to cancel the request.",
                    vb::vbYesNo) != vb::vbYes)
        return;
    if (!DeleteProfile(id)) {
        Ui().msgBox("The profile could not be deleted.  Please try again.");
        return;
    }
    // Written only after the delete has succeeded, and before the window closes, because name and
    // address are taken from the boxes.
    WriteDeletionLogLine(SecurityLogLine(App().User.CurrentConcierge,
                                         " Deleted the Profile Entry for: " + txtFirstName->text() + " " + txtLastName->text() +
                                             " with a Home Address of: " + txtAddress[0]->text() + " in: " + txtCity[0]->text() +
                                             ", " + txtState[0]->text() + "  " + txtPostalCode[0]->text()));
    // Takes the profile out of the caller's list, so that stepping does not come back to it.
    if (m_navigator) m_navigator->removeRow(id);
    // Must be cleared before closing: closeRoutine would otherwise ask whether to save a profile
    // that no longer exists.
    DataChanged = false;
    cmdClose_Click();
}

// ---- Clear, stepping, closing --------------------------------------------------------------

void frmProfileEdit::cmdClear_Click() {
    // Needed for txtNotes->clear() below, whose textChanged would otherwise mark the emptied
    // window as changed.
    m_loading = true;
    for (QLabel* l : {lblProfileID, lblProfileCCID, lblProfileCHID, lblProfilePIID, lblLogBookID}) l->setText("0");
    for (QComboBox* c : {cboProfileType[0], cboProfileType[1], cboCCType, cboGroupName, cboContactType, cboContactResult,
                         cboSalutation, cboProType})
        c->setCurrentIndex(-1);
    // Finds the boxes on every page. An editable combo contains a QLineEdit of its own, which is
    // skipped because the combos were reset above.
    for (QLineEdit* b : findChildren<QLineEdit*>()) {
        if (b->parent() && qobject_cast<QComboBox*>(b->parent())) continue;
        b->clear();
        setGrey(b, false);
    }
    // The expiration pattern and the default country are put in after the loop, which would have
    // wiped them.
    txtCCExpiration->setText("__/__");
    txtCountry[0]->setText(GetOption(opt::DefaultCountry));
    txtNotes->clear();
    lblEntryHint->clear();
    for (QCheckBox* c : findChildren<QCheckBox*>()) c->setChecked(false);
    // No primary box is ticked now, but index 0 still makes the home address the primary one on a
    // save unless the user ticks another.
    PrimaryAddressIndex = 0;
    ProfileColorTag = kProfileBlack;
    for (QRadioButton* o : optComplete) o->setAutoExclusive(false), o->setChecked(false), o->setAutoExclusive(true);
    // One row is left in each grid, the heading.
    for (FlexGrid* g : {grdDocument, grdProfiler, grdCreditCards, grdContactHistory, grdGroupLogs, grdLogbook, grdTrips})
        g->setRows(1);
    imgGuestPic->clear();
    lblGroupLog->clear();
    m_loading = false;
    // From here the window is a new profile: the shared id is 0, the cover is back, and the next
    // save goes to InsertProfile.
    App().Handover.CurrentProfileID = 0;
    cmdDelete->hide();
    showStoredControls(false);
    showCover(true);
    DataChanged = false;
    txtLastName->setFocus();
    stampProfileEdit();
}

void frmProfileEdit::imgNext_DblClick(int index) {
    // m_navigating keeps a second click from starting another step while one is loading.
    if (m_navigating || !m_navigator || index < 0 || index > 1) return;
    if (DataChanged && maySave()) {
        if (Ui().msgBox(kSaveQuestion, vb::vbYesNo) == vb::vbYes) {
            cmdSave_Click();
            // A save that was refused or failed keeps the user on this profile. Answering No goes
            // on, and the changes are dropped.
            if (!SaveCompleted) return;
        }
    }
    picView->hide();
    DataChanged = false;
    m_navigating = true;
    const qint32 id = index == 0 ? m_navigator->next() : m_navigator->previous();
    // When the navigator has no further row it gives 0 or less, and the window stays on the
    // present profile.
    if (id > 0) {
        // These entry controls are not touched by showFields, so a half-entered indicator or card
        // would otherwise carry over to the next guest.
        cboProfileType[0]->setCurrentIndex(-1);
        cboProfileType[1]->setCurrentIndex(-1);
        cboCCType->setCurrentIndex(-1);
        txtProfileSelection->clear();
        lblProfilePIID->setText("0");
        txtCCNumber->clear();
        txtCCExpiration->setText("__/__");
        lblEntryHint->clear();
        for (FlexGrid* g : {grdCreditCards, grdProfiler, grdContactHistory}) g->setHighLight(false);
        lblProfileID->setText(QString::number(id));
        App().Handover.CurrentProfileID = id;
        loadProfile(id);
    }
    // The new position decides again which arrows show: on the last profile, for example, only the
    // back arrow is left.
    setArrows();
    DataChanged = false;
    hideWhenNotReady();
    m_navigating = false;
}

// Returns false only when the user answered Yes and the save was not completed. Both ways of
// closing depend on this result.
bool frmProfileEdit::closeRoutine() {
    const AppState& app = App();
    // A restricted user is not asked. An authorized user is, and any other user only while
    // SecureProfilesFlag is off.
    const bool mayAsk = !app.User.IsRestricted && (app.User.IsAuthorized || !app.Options.SecureProfilesFlag);
    if (mayAsk && DataChanged && maySave()) {
        if (Ui().msgBox(kSaveQuestion, vb::vbYesNo) == vb::vbYes) {
            cmdSave_Click();
            if (!SaveCompleted) return false;
        }
    }
    DataChanged = false;
    // Remembers the notes or picture page, 0 or 1, for the constructor to read next time. It is
    // reached only when the close goes ahead.
    WriteSettingsFile(ini::ProfileTabIndex, QString::number(tabBottomLeft->currentIndex()), SettingsFilePath());
    stampProfileEdit();
    return true;
}

void frmProfileEdit::cmdClose_Click() {
    if (!closeRoutine()) return;
    // Set before done(), so that a close event that follows does not run closeRoutine, and its
    // question, a second time.
    m_closed = true;
    done(QDialog::Accepted);
}

void frmProfileEdit::closeEvent(QCloseEvent* event) {
    // A close-box close whose save the validation refuses stays open, as Close does.
    if (!m_closed && !closeRoutine()) {
        event->ignore();
        return;
    }
    m_closed = true;
    QDialog::closeEvent(event);
}

void frmProfileEdit::keyPressEvent(QKeyEvent* event) {
    int key = event->key();
    // The key goes in as a variable that comes back as 0 when a function key has been dealt with;
    // nothing more is done with it then.
    HandleFunctionKeys(key, this);
    if (key == 0) return;
    // QDialog answers Escape with reject(), which would bypass closeRoutine and its save question.
    if (event->key() == Qt::Key_Escape) return;  // the window closes through Close or its close box
    QDialog::keyPressEvent(event);
}

bool frmProfileEdit::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::FocusIn) {
        // Entering a box selects its whole text, once the click that entered it is done.
        if (auto* box = qobject_cast<QLineEdit*>(watched)) QTimer::singleShot(0, box, &QLineEdit::selectAll);
    } else if (event->type() == QEvent::FocusOut) {
        // A watched object that is not a line edit gives null here and matches none of the boxes.
        // txtOtherPhone and the assistant's numbers are not in the test, so they keep the form in
        // which they were typed.
        auto* box = qobject_cast<QLineEdit*>(watched);
        if (box == txtHomePhone || box == txtCellPhone || box == txtBusinessPhone || box == txtFaxPhone)
            txtPhone_LostFocus(box);
        else if (box == txtFirstName || box == txtLastName)
            txtName_LostFocus(box);
    }
    return QDialog::eventFilter(watched, event);
}

// ---- Fields ------------------------------------------------------------------------------

void frmProfileEdit::txtPhone_LostFocus(QLineEdit* box) {
    QString text = box->text();
    const QString formatted = FormatPhoneNumber(text);
    // Merely passing through a box whose number already has the right form returns here and does
    // not mark the profile changed.
    if (formatted == box->text()) return;
    box->setText(formatted);
    // setText does not emit textEdited, so the mark has to be made explicitly.
    markChanged();
}

void frmProfileEdit::txtName_LostFocus(QLineEdit* box) {
    if (!GetOption(opt::ProperCaseName)) return;
    // The casing itself is no edit: the changed mark stays as it was.
    QString text = box->text();
    // Works on the copy in place; the box is written only if the casing differs, which spares an
    // untouched name.
    ProperCasePersonName(text);
    if (text != box->text()) box->setText(text);
}

void frmProfileEdit::chkPrimaryAddr_Click(int index) {
    if (index < 0 || index > 2) return;
    // Only ticking moves the index. With 0 as primary, ticking box 1 sets the index to 1 and
    // clears 0 and 2. Unticking box 1 again leaves the index at 1, so that address remains the
    // primary one.
    if (chkPrimaryAddr[index]->isChecked()) PrimaryAddressIndex = qint16(index);
    for (int i = 0; i < 3; ++i)
        if (i != PrimaryAddressIndex) chkPrimaryAddr[i]->setChecked(false);
}

void frmProfileEdit::optComplete_Click(int index) {
    // The colour is the button's tag property, the same text that showFields compares with the
    // stored colour.
    if (index >= 0 && index < 4) ProfileColorTag = optComplete[index]->property("tag").toString();
}

void frmProfileEdit::tabBottomLeft_SelectedChanged(int page) {
    // Compares the tab's title, so renaming "Picture" in buildLayout means changing it here too.
    cmdUpdatePic->setVisible(tabBottomLeft->tabText(page) == "Picture");
}

void frmProfileEdit::tsTab_Click(int tab) {
    if (m_tabBusy || tab < 1 || tab > 6) return;
    // Setting the tab bar below can emit currentChanged and lead straight back into this handler;
    // the flag ends that inner call at once.
    m_tabBusy = true;
    if (tab - 1 != CurrentTabIndex) {
        // Leaving a tab also ends any viewing of card details: the card page goes back to its
        // first layer, and the reason and the shown numbers are cleared, so they are not there on
        // return.
        auto* cardStack = static_cast<QStackedLayout*>(picHideCC->parentWidget()->layout());
        cardStack->setCurrentIndex(0);
        txtReason->clear();
        picCCViewH->hide();
        picView->hide();
        for (QLineEdit* b : txtActualCCN) b->clear();
        tsTab->setCurrentIndex(tab - 1);
        picFrame->setCurrentIndex(tab - 1);
        CurrentTabIndex = tab - 1;
        // Index 4 is the credit cards tab. With the NoCreditCards option on, picHideCC is laid
        // over its content.
        if (CurrentTabIndex == 4 && GetOption(opt::NoCreditCards)) cardStack->setCurrentWidget(picHideCC);
    }
    m_tabBusy = false;
}

void frmProfileEdit::tsTab2_Click(int tab) {
    if (m_tab2Busy || tab < 1 || tab > 6) return;
    // Linked documents belong to a stored profile, so the sixth tab is refused while the id is 0.
    if (tab == 6 && profileId() == 0) {
        Ui().msgBox("Please save the Basic Profile Information before adding Linked Documents, thank you.");
        // Puts the bar back on the old tab. The call this triggers finds that page already current
        // and changes nothing.
        tsTab2->setCurrentIndex(CurrentTab2Index);
        return;
    }
    m_tab2Busy = true;
    if (tab - 1 != CurrentTab2Index) {
        tsTab2->setCurrentIndex(tab - 1);
        picFrameA->setCurrentIndex(tab - 1);
        CurrentTab2Index = tab - 1;
        // Tabs 2 to 4 are the addresses 0 to 2, so tab 3, Business, puts the focus in
        // txtAddress[1].
        if (tab >= 2 && tab <= 4) txtAddress[tab - 2]->setFocus();
    }
    m_tab2Busy = false;
}

void frmProfileEdit::cmdOther_Click(int index) {
    if (index < 0 || index > 4) return;
    const OtherList& other = kOtherLists[index];
    // A right of 0 skips the check, as for salutations and card types, whose refusal text is null
    // and must not reach msgBox.
    if (other.right > 0 && !passes(RightAt(RightsArea::Profiles, other.right))) {
        Ui().msgBox(other.refusal);
        return;
    }
    const QString list = QString::fromLatin1(other.list);
    QComboBox* boxes[] = {cboContactType, cboContactResult, cboProType, cboSalutation, cboCCType};
    QComboBox* box = boxes[index];
    // The request is shared with the editor window, so its changed flag can still be read after
    // the block below has destroyed that window.
    const auto request = std::make_shared<OtherDataRequest>(OtherDataRequest{list});
    {
        frmOtherData editor(request, this);
        Ui().showModal(&editor);
    }
    if (!request->changed) return;
    // The profile type tries to keep its choice across the refill; the other four combos go back
    // to no selection.
    if (index == 2) {
        // Item 0 counts as no choice here, hence the test for greater than 0.
        const QString kept = box->currentIndex() > 0 ? box->currentText() : QString();
        GetOtherData(list, box, false, false, false);
        const int found = kept.isEmpty() ? -1 : box->findText(kept, Qt::MatchExactly | Qt::MatchCaseSensitive);
        // If the kept type now stands at position 4, that item is selected. If it was renamed or
        // removed, findText gives -1 and item 0 is taken.
        box->setCurrentIndex(found > 0 ? found : 0);
        markChanged();
    } else {
        GetOtherData(list, box, false, false, false);
        box->setCurrentIndex(-1);
    }
}

} // namespace brv

// Qt's meta-object code of this file's classes, compiled with it.
#include "moc_frmProfileEdit.cpp"
