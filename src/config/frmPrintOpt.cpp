/*
 * Runs the print options dialog. The constructor builds five tab pages, connects their signals and
 * lets Form_Load fill the widgets from the stored options. Loading ends by taking a baseline of
 * what a save would store, and a later save hands that baseline to SavePrintOptions together with
 * the current values. Both the baseline and the save go through prepareSave, which rewrites boxes
 * and writes into the shared App().Options, so its callers copy the options first and put them
 * back when needed. Exports, previews and list editing work beside this path and do not save the
 * options.
 */
#include "config/frmPrintOpt.h"

#include "app/AppState.h"
#include "app/GuestFormTexts.h"
#include "app/OptionState.h"
#include "app/Options.h"
#include "app/Settings.h"
#include "app/UserState.h"
#include "app/modWhereDB.h"
#include "common/ColumnLimits.h"
#include "common/DeskPictures.h"
#include "common/NamedWidgets.h"
#include "common/OtherDataBoxes.h"
#include "common/SaveChecks.h"
#include "common/TextBoxes.h"
#include "common/clsMousePtr.h"
#include "common/frmAbout.h"
#include "common/frmCalendar.h"
#include "common/modCommon.h"
#include "common/modCommonCsv.h"
#include "common/modCommonKeys.h"
#include "config/PrintOptions.h"
#include "config/frmInternational.h"
#include "platform/Clock.h"
#include "platform/Launcher.h"
#include "platform/UiService.h"
#include "platform/Vb.h"
#include "printing/PrintWindowUi.h"
#include "requests/ConfigPrints.h"
#include "requests/frmItinText.h"
#include "requests/frmOtherData.h"
#include "requests/frmVenCom.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFileInfo>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QImage>
#include <QImageReader>
#include <QPixmap>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTextEdit>
#include <QToolButton>
#include <QVBoxLayout>

namespace brv {

namespace {

// The position is the tab's index, and selectTab and shownTab count the same tabs from 1. The
// captions go through fromUtf8 because of the registered sign, which fromLatin1 would turn into
// two characters.
const char* const kTabCaptions[] = {"International Print Options", "Paper Size and Margins",
                                    "Confirmation Form and Others", "Logo Graphic Options", "Palm\u00ae Options"};
// This order is the index order of txtLHMargin and txtCFMargin: 0 top, 1 bottom, 2 left, 3 right.
// loadNumbers, prepareSave and cmdLogoPreview_Click rely on it by index, so a reordering here
// would have to be made there too.
const char* const kMarginCaptions[] = {"Top:", "Bottom:", "Left:", "Right:"};
const char* const kMarginDefaults[] = {"2.3", "1.5", "1.0", "1.0"};
// The name of the list behind cboNotified. Filling the box and editing the list both pass it, so
// the two stay on the same list.
const QString kNotified = QStringLiteral("Notified");
// Shown by runExport after an export that has no file name in kExports.
const QString kCradle = QStringLiteral("Place the Palm in the Cradle and Press the HotSync Button.  Thank you.");
const char* const kFontSample =
    "The quick brown fox jumps over the lazy dog while the concierge writes the guest's confirmation: a table for "
    "four at eight o'clock, a car to the airport at noon and two seats at the matinee. Each line of the letter is "
    "set in the font and size chosen here, so that the look of a confirmation can be judged before it is printed.\n\n"
    "Dear Guest, thank you for choosing our hotel. We have arranged everything you asked for and look forward to "
    "welcoming you at the desk. Should your plans change, please let us know and we will gladly make new "
    "arrangements for you and your party.";

// The export buttons in runExport's order, with their captions and the files they write.
struct ExportButton {
    // The object name given to the button. The caption is its text.
    const char* name;
    const char* caption;
    const char* file;  // none for the handheld files
};
// The index is shared by cmdExport, m_busy, exportSet and the switch in runExport. Entries 0 to 2
// become buttons on the confirmation page and entries 3 and 4 on the Palm page, which addresses
// them as 3 + i. Moving an entry means changing those places as well.
const ExportButton kExports[] = {
    {"cmdAllContacts", "Export All Contacts to a .csv File", "AllContacts.csv"},
    {"cmdAllEvents", "Export All Events to a .csv File", "AllEvents.csv"},
    {"cmdAllProfiles", "Export All Profiles to a .csv File", "AllProfiles.csv"},
    {"cmdPalmContacts", "Build Palm\u00ae Contact Synchronization File", nullptr},
    {"cmdPalmSync", "Build Palm\u00ae Logbook Synchronization File", nullptr},
};

// Tells whether the export at this index has a procedure behind it. Form_Load hides the buttons
// that have none and runExport refuses to run them. The default branch answers for 4 but would
// also answer for an index out of range, so callers keep within 0 to 4.
bool exportSet(const PrintOptionExports& e, int index) {
    switch (index) {
    case 0: return bool(e.allContacts);
    case 1: return bool(e.allEvents);
    case 2: return bool(e.allProfiles);
    case 3: return bool(e.contactTable);
    default: return bool(e.hostTable);
    }
}

// The key filter works on key presses, so it is not the last word on what the box holds.
// prepareSave and defaultUnlessNumber check the text again before it is used as a number.
QLineEdit* numberBox(QWidget* parent, const QString& name) {
    auto* box = named(new QLineEdit(parent), name);
    box->setMaximumWidth(60);
    InstallKeyPressFilter(box, [](int& key) { NumericKeyPress(key); });
    SelectAllOnFocus(box);
    return box;
}

QLineEdit* textBoxPrintOpt(QWidget* parent, const QString& name) {
    auto* box = named(new QLineEdit(parent), name);
    SelectAllOnFocus(box);
    return box;
}

// Selects the entry equal to the text (letter case counts); none when none is, unless the
// selection is to be kept then.
void selectEqual(QComboBox* box, const QString& text, bool keepWhenNone) {
    // findText gives -1 when nothing matches, and setCurrentIndex(-1) clears the selection. With a
    // size of "11", which is not offered, Form_Load (false) leaves the size box without a
    // selection, while cboLanguage_Click (true) leaves the earlier choice standing.
    const int at = box->findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (at >= 0 || !keepWhenNone) box->setCurrentIndex(at);
}

QString formatted(double value, const char* pattern) { return vb::formatNumber(value, QString::fromLatin1(pattern)); }

// A box holding exactly "0", or no number, takes its default.
void defaultUnlessNumber(QLineEdit* box, const char* fallback) {
    // The text is compared, not its value: "0" takes the default, while "0.0" does not match this
    // first test and is judged by isNumeric alone.
    const QString text = box->text();
    if (text == QLatin1String("0") || !vb::isNumeric(text)) box->setText(QString::fromLatin1(fallback));
}

double number(const QLineEdit* box) { return box->text().trimmed().toDouble(); }

} // namespace

// The order matters. The page builders create the widgets that the connects below use, and
// Form_Load comes last because it fills those widgets. The signals are already connected while it
// loads, so a handler on a signal that also fires for changes made in code will run during
// loading.
frmPrintOpt::frmPrintOpt(QWidget* owner) : QDialog(owner) {
    setObjectName("frmPrintOpt");
    imgIcon = named(new QLabel(this), "imgIcon");
    ShowPicture(imgIcon, Picture::About, QStringLiteral("About Brevane"));
    OnPictureClick(imgIcon, [this] { imgIcon_DblClick(); });
    tbsTab = named(new QTabWidget(this), "tbsTab");
    tbsTab->addTab(buildLanguagePage(), QString::fromUtf8(kTabCaptions[0]));
    tbsTab->addTab(buildPaperPage(), QString::fromUtf8(kTabCaptions[1]));
    tbsTab->addTab(buildConfirmationPage(), QString::fromUtf8(kTabCaptions[2]));
    tbsTab->addTab(buildLogoPage(), QString::fromUtf8(kTabCaptions[3]));
    tbsTab->addTab(buildPalmPage(), QString::fromUtf8(kTabCaptions[4]));
    // Without scroll arrows the tab bar asks for the width of its tabs, so the five captions stay
    // in view together.
    tbsTab->tabBar()->setUsesScrollButtons(false);
    cmdSaveOptions2 = named(new QPushButton(QStringLiteral("Save"), this), "cmdSaveOptions2");
    cmdExit = named(new QPushButton(QStringLiteral("&Close"), this), "cmdExit");
    // Push buttons in a dialog are auto-default and can take the Enter key by gaining focus. With
    // that switched off here, Save becomes the default button when connectSaveDefault's handler
    // makes it so, after the user has changed something.
    cmdSaveOptions2->setAutoDefault(false);
    cmdExit->setAutoDefault(false);

    auto* heading = new QHBoxLayout;
    heading->addWidget(imgIcon);
    heading->addWidget(titleLabel(this, "lblTitle", QStringLiteral("Brevane Print Options")), 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(cmdSaveOptions2);
    buttons->addWidget(cmdExit);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(heading);
    layout->addWidget(tbsTab, 1);
    layout->addLayout(buttons);

    connect(cmdSaveOptions2, &QPushButton::clicked, this, &frmPrintOpt::cmdSaveOptions2_Click);
    connect(cmdExit, &QPushButton::clicked, this, &frmPrintOpt::cmdExit_Click);
    // activated fires when the user picks an entry, not when code sets the index. Form_Load can
    // therefore select the stored language without switching the printing language or reloading
    // the headings.
    connect(cboLanguage, &QComboBox::activated, this, &frmPrintOpt::cboLanguage_Click);
    connect(cmdPreview, &QPushButton::clicked, this, &frmPrintOpt::cmdPreview_Click);
    connect(cmdInternationalize, &QPushButton::clicked, this, &frmPrintOpt::cmdInternationalize_Click);
    connect(cmdMaintainIHF, &QPushButton::clicked, this, &frmPrintOpt::cmdMaintainIHF_Click);
    connect(cmdCreateVC, &QPushButton::clicked, this, &frmPrintOpt::cmdCreateVC_Click);
    connect(cmdOther, &QToolButton::clicked, this, &frmPrintOpt::cmdOther_Click);
    connect(cmdLogoPreview, &QPushButton::clicked, this, &frmPrintOpt::cmdLogoPreview_Click);
    // toggled fires for setChecked as well as for a click, so loading a stored "on" also looks for
    // the logo's file. m_loadingLogo tells the handler which of the two cases it is in.
    connect(chkUseLHLogo, &QCheckBox::toggled, this, &frmPrintOpt::chkUseLHLogo_Click);
    // The index is captured by value, so each button keeps its own number after the loop has moved
    // on. cmdExport has been filled by two pages by now, three buttons from the confirmation page
    // and two from the Palm page.
    for (int i = 0; i < int(cmdExport.size()); ++i)
        connect(cmdExport[size_t(i)], &QPushButton::clicked, this, [this, i] { runExport(i); });
    for (int i = 0; i < 2; ++i)
        connect(picDropDown[size_t(i)], &QToolButton::clicked, this, [this, i] { picDropDown_Click(i); });
    // Another font or size closes the preview: pressing it again shows the new one.
    connect(cboFontNames, &QComboBox::activated, this, [this] { closePreviewIfShown(); });
    connect(cboFontSize, &QComboBox::activated, this, [this] { closePreviewIfShown(); });
    connectSaveDefault();
    Form_Load();
}

QWidget* frmPrintOpt::buildLanguagePage() {
    auto* page = named(new QWidget(this), "picTab(1)");
    cboLanguage = named(new QComboBox(page), "cboLanguage");
    // The language's id travels as item data. Form_Load finds the entry by that id and prepareSave
    // stores it, so the order and the names in the list can change without touching stored values.
    for (const PrintLanguage& l : kPrintLanguages) cboLanguage->addItem(QString::fromLatin1(l.name), l.id);
    auto* lines = new QGroupBox(QStringLiteral("Define your Report and Form Heading Information"), page);
    auto* linesLayout = new QVBoxLayout(lines);
    for (int i = 0; i < 3; ++i) {
        txtConfirmationText[size_t(i)] = textBoxPrintOpt(lines, QStringLiteral("txtConfirmationText%1").arg(i + 1));
        linesLayout->addWidget(txtConfirmationText[size_t(i)]);
    }
    cboFontNames = named(new QComboBox(page), "cboFontNames");
    // The box is sized for 18 characters rather than for its longest entry, so a long font name on
    // some workstation does not widen the whole window.
    cboFontNames->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    cboFontNames->setMinimumContentsLength(18);
    cboFontSize = named(new QComboBox(page), "cboFontSize");
    // Sizes are kept and compared as text. A stored size outside these four selects nothing, and a
    // save then writes "10".
    cboFontSize->addItems({"8", "10", "12", "14"});
    cmdPreview = named(new QPushButton(QStringLiteral("Preview"), page), "cmdPreview");
    cmdPreview->setAutoDefault(false);
    picPreview = named(new QFrame(page), "picPreview");
    picPreview->setFrameShape(QFrame::StyledPanel);
    rtfOne = named(new RichTextBox(picPreview), "rtfOne");
    rtfOne->setReadOnly(true);
    (new QVBoxLayout(picPreview))->addWidget(rtfOne);
    // The preview starts hidden with the button reading "Preview". That caption is also the state
    // cmdPreview_Click and closePreviewIfShown test, so the frame and the caption have to change
    // together.
    picPreview->hide();
    cmdInternationalize = named(new QPushButton(QStringLiteral("Internationalize the Guest Forms"), page), "cmdInternationalize");
    cmdMaintainIHF = named(new QPushButton(QStringLiteral("Maintain Header and Footer Text "), page), "cmdMaintainIHF");

    auto* language = new QHBoxLayout;
    language->addStretch(1);
    language->addWidget(new QLabel(QStringLiteral("Language:"), page));
    language->addWidget(cboLanguage);
    auto* font = new QHBoxLayout;
    font->addWidget(new QLabel(QStringLiteral("Select Your Letterhead Font:"), page));
    font->addWidget(cboFontNames, 1);
    font->addWidget(new QLabel(QStringLiteral("and Font Size:"), page));
    font->addWidget(cboFontSize);
    font->addWidget(cmdPreview);
    auto* tools = new QHBoxLayout;
    tools->addWidget(cmdInternationalize);
    tools->addWidget(cmdMaintainIHF);
    tools->addStretch(1);
    auto* layout = new QVBoxLayout(page);
    layout->addLayout(language);
    layout->addWidget(lines);
    layout->addLayout(font);
    layout->addWidget(picPreview, 1);
    // With the preview hidden this spacer takes the spare height and keeps the tool buttons at the
    // bottom. While the preview is shown, its stretch of 1 takes that height instead.
    layout->addStretch(0);
    layout->addLayout(tools);
    return page;
}

QWidget* frmPrintOpt::buildPaperPage() {
    auto* page = named(new QWidget(this), "picTab(2)");
    auto* grid = new QGridLayout(page);
    const char* const paperCaptions[] = {"What is your Letterhead Paper Size:", "What is your Report Style Paper Size:"};
    for (int i = 0; i < 2; ++i) {
        auto* box = named(new QComboBox(page), QStringLiteral("cboPaperSize(%1)").arg(i));
        // The paper code is the item data. Loading looks it up with findData, and a code not in
        // the list gives index -1, which prepareSave reads as "leave the stored code alone".
        for (const PaperChoice& p : kPaperChoices) box->addItem(QString::fromUtf8(p.caption), p.code);
        cboPaperSize[size_t(i)] = box;
        grid->addWidget(new QLabel(QString::fromLatin1(paperCaptions[i]), page), i, 0);
        grid->addWidget(box, i, 1);
    }
    // Builds one group of four margin boxes and writes them into the caller's array, which is
    // passed by reference so that the members are filled. The stem makes the object names:
    // "txtCFMargin" with i = 2 gives "txtCFMargin(2)", the box labelled "Left:".
    auto marginGroup = [&](const QString& title, const QString& tip, const QString& stem, std::array<QLineEdit*, 4>& boxes) {
        auto* group = new QGroupBox(title, page);
        group->setToolTip(tip);
        auto* row = new QHBoxLayout(group);
        for (int i = 0; i < 4; ++i) {
            boxes[size_t(i)] = numberBox(group, QStringLiteral("%1(%2)").arg(stem).arg(i));
            row->addWidget(new QLabel(QString::fromLatin1(kMarginCaptions[i]), group));
            row->addWidget(boxes[size_t(i)]);
        }
        row->addStretch(1);
        return group;
    };
    grid->addWidget(marginGroup(QStringLiteral("Your Letterhead Margins:"),
                                QStringLiteral("For All Non-Confirmation Letterhead Style Reports"), "txtLHMargin", txtLHMargin),
                    2, 0, 1, 2);
    grid->addWidget(marginGroup(QStringLiteral("Your Confirmation Form Margins:"),
                                QStringLiteral("For Letterhead Style Confirmations Only"), "txtCFMargin", txtCFMargin),
                    3, 0, 1, 2);
    // The chain's reporting: shown only in the masked mode; its boxes always hold the stored
    // rows, so that a save keeps them.
    picTamberly = named(new QFrame(page), "picTamberly");
    auto* chain = new QGridLayout(picTamberly);
    txtQUILLONCode = textBoxPrintOpt(picTamberly, "txtQUILLONCode");
    chain->addWidget(new QLabel(QStringLiteral("Tamberly Reporting Information"), picTamberly), 0, 0, 1, 2);
    chain->addWidget(new QLabel(QStringLiteral("QUILLON Code:"), picTamberly), 1, 0);
    chain->addWidget(txtQUILLONCode, 1, 1);
    const char* const mailCaptions[] = {"To Email Address:", "CC Email Address:"};
    for (int i = 0; i < 2; ++i) {
        txtEmail[size_t(i)] = textBoxPrintOpt(picTamberly, QStringLiteral("txtEmail(%1)").arg(i));
        chain->addWidget(new QLabel(QString::fromLatin1(mailCaptions[i]), picTamberly), 2 + i, 0);
        chain->addWidget(txtEmail[size_t(i)], 2 + i, 1);
    }
    grid->addWidget(picTamberly, 4, 0, 1, 2);
    grid->setRowStretch(5, 1);
    return page;
}

QWidget* frmPrintOpt::buildConfirmationPage() {
    auto* page = named(new QWidget(this), "picTab(3)");
    auto* styles = new QGroupBox(QStringLiteral("Select Your Confirmation Style:"), page);
    auto* stylesLayout = new QVBoxLayout(styles);
    const char* const styleCaptions[] = {"Envelope with Window", "Standard Report", "Letterhead"};
    // The index is the stored value of the style. Radio buttons with the same parent exclude one
    // another, so the styles and the event sequences need a group box apiece; in one parent,
    // choosing an event sequence would clear the style.
    for (int i = 0; i < 3; ++i) {
        optStyle[size_t(i)] = named(new QRadioButton(QString::fromLatin1(styleCaptions[i]), styles), QStringLiteral("optStyle(%1)").arg(i));
        stylesLayout->addWidget(optStyle[size_t(i)]);
    }
    auto* events = new QGroupBox(QStringLiteral("Select Your Event Reporting Print Sequence:"), page);
    auto* eventsLayout = new QVBoxLayout(events);
    const char* const eventCaptions[] = {"Location then Event", "Event at Location", "Date, Location then Event",
                                         "Date, Event at Location"};
    for (int i = 0; i < 4; ++i) {
        optEventStyle[size_t(i)] =
            named(new QRadioButton(QString::fromLatin1(eventCaptions[i]), events), QStringLiteral("optEventStyle(%1)").arg(i));
        eventsLayout->addWidget(optEventStyle[size_t(i)]);
    }
    txtValediction = textBoxPrintOpt(page, "txtValediction");
    txtValediction->setToolTip(QStringLiteral("For Letterhead Style Confirmations Only"));
    txtValediction->setPlaceholderText(QStringLiteral("eg: Sincerely, Thank You, Merci, Grazie, Mahalo ..."));
    auto check = [page](const char* name, const QString& caption, const QString& tip = QString()) {
        auto* box = named(new QCheckBox(caption, page), QString::fromLatin1(name));
        box->setToolTip(tip);
        return box;
    };
    chkSignatureSpacing = check("chkSignatureSpacing", "Allow Enough Space for Signature After Valediction");
    chkPrintTeam = check("chkPrintTeam", "Do Not Print Concierge Name on Confirmation Forms");
    chkNoTime = check("chkNoTime", "Do Not Print Refer Time on Confirmation Forms");
    chkSpouse = check("chkSpouse", "Print the Spouse Name on Selected Guest Reports");
    chkPrintID = check("chkPrintID", "Print the Logbook ID as \"Our Confirmation Number\" ");
    chkPrintRoom = check("chkPrintRoom", "Print Room Number");
    chkPrintRmNO = check("chkPrintRmNO", "ONLY if Numeric", "Print the Room Number ONLY if it is Numeric");
    chkPrintRoomItin = check("chkPrintRoomItin", "Also on Itinerary", "Print the Room Number on Guest Itineraries");
    chkPrintLogID = check("chkPrintLogID", "Print Logbook ID");
    chkNoPrintPreview = check("chkNoPrintPreview", "Do Not Use Print Preview  (Print Directly to Default Printer)");
    chkUpdateBulkPrint = check("chkUpdateBulkPrint", "Update Guest Notification", "For Letterhead Style Confirmations Only");
    chkUnNotifiedOnly = check("chkUnNotifiedOnly", "Print Only if Guest Notification is Blank");
    chkShowReport = check("chkShowReport", "Show Link to this Option on the \"Others\" Tab");
    cboNotified = named(new QComboBox(page), "cboNotified");
    // Editable, so the stored text can be shown even when the list of methods does not contain it.
    // Being editable also gives the box an inner QLineEdit, which findChildren in rememberLoaded
    // picks up along with the plain text boxes.
    cboNotified->setEditable(true);
    cboNotified->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    cboNotified->setMinimumContentsLength(14);
    // The mark goes into the entries' notification: the box keeps what their column keeps.
    LimitToColumn(cboNotified, QStringLiteral("LogBook"), QStringLiteral("Notified"));
    InstallKeyPressFilter(cboNotified, [this](int& key) { ComboTypeAhead(cboNotified, key); });
    cmdOther = named(new QToolButton(page), "cmdOther");
    ShowPicture(cmdOther, Picture::Form, QStringLiteral("Maintain the List of Notification Methods"));
    cmdCreateVC = named(new QPushButton(QStringLiteral("Launch the Logbook Report Writer"), page), "cmdCreateVC");
    // Fills the first three entries of cmdExport. buildPalmPage fills the remaining two, so both
    // pages must be built before code walks the whole array.
    for (int i = 0; i < 3; ++i)
        cmdExport[size_t(i)] = named(new QPushButton(QString::fromLatin1(kExports[i].caption), page), QString::fromLatin1(kExports[i].name));

    auto* left = new QVBoxLayout;
    left->addWidget(styles);
    left->addWidget(events);
    left->addWidget(new QLabel(QStringLiteral("Your Confirmation Form Valediction:"), page));
    left->addWidget(txtValediction);
    for (QCheckBox* b : {chkSignatureSpacing, chkPrintTeam, chkNoTime, chkSpouse}) left->addWidget(b);
    left->addStretch(1);
    auto* room = new QHBoxLayout;
    for (QCheckBox* b : {chkPrintRoom, chkPrintRmNO, chkPrintRoomItin}) room->addWidget(b);
    room->addStretch(1);
    auto* logId = new QHBoxLayout;
    logId->addWidget(chkPrintLogID);
    logId->addWidget(new QLabel(QStringLiteral("on the Logbook Master List (from the Search Panel)"), page), 1);
    auto* bulk = new QGroupBox(QStringLiteral("When \"Bulk-Printing\" Confirmation Forms:"), page);
    bulk->setToolTip(QStringLiteral("For Letterhead Style Confirmations Only"));
    auto* bulkLayout = new QGridLayout(bulk);
    // These widgets were created with the page as parent. Adding them to the group's layout moves
    // them under the group box, so they are shown, hidden and destroyed with it.
    bulkLayout->addWidget(chkUpdateBulkPrint, 0, 0, 1, 3);
    bulkLayout->addWidget(new QLabel(QStringLiteral("Guest Notification:"), bulk), 1, 0);
    bulkLayout->addWidget(cboNotified, 1, 1);
    bulkLayout->addWidget(cmdOther, 1, 2);
    bulkLayout->addWidget(chkUnNotifiedOnly, 2, 0, 1, 3);
    auto* report = new QHBoxLayout;
    report->addWidget(cmdCreateVC);
    report->addWidget(chkShowReport, 1);
    auto* exports = new QGroupBox(QStringLiteral("Export Contact and Profile Data with Outlook Headings"), page);
    auto* exportsLayout = new QVBoxLayout(exports);
    for (int i = 0; i < 3; ++i) exportsLayout->addWidget(cmdExport[size_t(i)]);
    auto* right = new QVBoxLayout;
    right->addWidget(chkPrintID);
    right->addLayout(room);
    right->addLayout(logId);
    right->addWidget(chkNoPrintPreview);
    right->addWidget(bulk);
    right->addLayout(report);
    right->addWidget(exports);
    right->addStretch(1);
    auto* layout = new QHBoxLayout(page);
    layout->addLayout(left, 1);
    layout->addLayout(right, 1);
    return page;
}

QWidget* frmPrintOpt::buildLogoPage() {
    auto* page = named(new QWidget(this), "picTab(4)");
    const QString tip = QStringLiteral("For All Non-Confirmation Letterhead Style Reports");
    chkUseLHLogo = named(new QCheckBox(QStringLiteral("Use Logo Graphic on Letterhead"), page), "chkUseLHLogo");
    auto* position = new QLabel(QStringLiteral("Position of Logo on Page:"), page);
    position->setToolTip(tip);
    auto* sets = new QHBoxLayout;
    const char* const setTitles[] = {"Primary Logo (picBVLogo.gif):", "Alternate Logo (picBVLogo1.gif):"};
    // Index 0 is the primary logo and 1 the alternate one. The same index picks the file in
    // showLogos, the option keys in loadNumbers and the logo in force in prepareSave.
    for (int i = 0; i < 2; ++i) {
        auto* group = new QGroupBox(QString::fromLatin1(setTitles[i]), page);
        group->setToolTip(tip);
        auto* grid = new QGridLayout(group);
        txtLogoLeft[size_t(i)] = numberBox(group, QStringLiteral("txtLogoLeft(%1)").arg(i));
        txtLogoTop[size_t(i)] = numberBox(group, QStringLiteral("txtLogoTop(%1)").arg(i));
        txtLogoAspect[size_t(i)] = numberBox(group, QStringLiteral("txtLogoAspect(%1)").arg(i));
        const std::pair<const char*, QLineEdit*> rows[] = {
            {"Left:", txtLogoLeft[size_t(i)]}, {"Top:", txtLogoTop[size_t(i)]}, {"Size of Logo:", txtLogoAspect[size_t(i)]}};
        // The first two rows are positions in inches, so r < 2 chooses the unit label. The third
        // row is the size.
        for (int r = 0; r < 3; ++r) {
            grid->addWidget(new QLabel(QString::fromLatin1(rows[r].first), group), r, 0);
            grid->addWidget(rows[r].second, r, 1);
            grid->addWidget(new QLabel(r < 2 ? QStringLiteral("(In inches)") : QStringLiteral("(as a %age)"), group), r, 2);
        }
        imgArtWork[size_t(i)] = named(new QLabel(group), QStringLiteral("imgArtWork(%1)").arg(i));
        imgArtWork[size_t(i)]->setMinimumSize(160, 100);  // the picture box; the layout may give it more
        imgArtWork[size_t(i)]->setAlignment(Qt::AlignCenter);
        grid->addWidget(imgArtWork[size_t(i)], 3, 0, 1, 3);
        sets->addWidget(group);
    }
    cmdLogoPreview = named(new QPushButton(QStringLiteral("Preview Logo Position"), page), "cmdLogoPreview");
    cmdLogoPreview->setAutoDefault(false);
    auto* layout = new QVBoxLayout(page);
    layout->addWidget(new QLabel(QStringLiteral("Options for Using a Graphic on Letterhead Style Reports:"), page));
    layout->addWidget(chkUseLHLogo);
    layout->addWidget(position);
    layout->addLayout(sets);
    layout->addWidget(cmdLogoPreview, 0, Qt::AlignLeft);
    layout->addStretch(1);
    return page;
}

QWidget* frmPrintOpt::buildPalmPage() {
    auto* page = named(new QWidget(this), "picTab(5)");
    const char* const notes[] = {
        "This button will rebuild the Palm Synchronization file with all Contacts.",
        "This button will rebuild the Palm Synchronization file with all Logbook entries having a reference date "
        "that is in the range of the dates selected below"};
    const char* const tips[] = {"Extract All Contact Entries", "Extract Current Logbook Entries"};
    auto* grid = new QGridLayout(page);
    for (int i = 0; i < 2; ++i) {
        // The Palm exports follow the three file exports, so i = 0 is kExports[3], the contacts,
        // and i = 1 is kExports[4], the logbook entries. The date boxes below belong to the second
        // one.
        auto* button = named(new QPushButton(QString::fromUtf8(kExports[3 + i].caption), page), QString::fromLatin1(kExports[3 + i].name));
        button->setToolTip(QString::fromLatin1(tips[i]));
        cmdExport[size_t(3 + i)] = button;
        lblPalm[size_t(i)] = named(new QLabel(QString::fromLatin1(notes[i]), page), QStringLiteral("lblPalm(%1)").arg(i));
        lblPalm[size_t(i)]->setWordWrap(true);
        // An explicit minimum of one pixel lets the layout narrow the label and wrap the note over
        // more lines, instead of letting the long text set the window's width.
        lblPalm[size_t(i)]->setMinimumWidth(1);
        grid->addWidget(button, i, 0);
        grid->addWidget(lblPalm[size_t(i)], i, 1, 1, 3);
    }
    const char* const dateCaptions[] = {"From:", "Through:"};
    auto* dates = new QHBoxLayout;
    for (int i = 0; i < 2; ++i) {
        txtSelect[size_t(i)] = textBoxPrintOpt(page, QStringLiteral("txtSelect(%1)").arg(i));
        txtSelect[size_t(i)]->setMaximumWidth(110);
        InstallDateStepKeys(txtSelect[size_t(i)]);
        picDropDown[size_t(i)] = named(new QToolButton(page), QStringLiteral("picDropDown(%1)").arg(i));
        ShowPicture(picDropDown[size_t(i)], Picture::Calendar, QStringLiteral("Calendar"));
        dates->addWidget(new QLabel(QString::fromLatin1(dateCaptions[i]), page));
        dates->addWidget(txtSelect[size_t(i)]);
        dates->addWidget(picDropDown[size_t(i)]);
    }
    dates->addStretch(1);
    // An empty "Through:" left after a "From:" takes the same day.
    RunOnLeaving(txtSelect[1], [this] {
        // Runs when the user leaves "Through:". A "From:" holding nothing but spaces is not
        // copied, and a "Through:" that already has text stays as typed.
        if (txtSelect[1]->text().isEmpty() && !txtSelect[0]->text().trimmed().isEmpty()) txtSelect[1]->setText(txtSelect[0]->text());
    });
    grid->addLayout(dates, 2, 0, 1, 4);
    grid->setColumnStretch(1, 1);
    grid->setRowStretch(3, 1);
    return page;
}

void frmPrintOpt::connectSaveDefault() {
    // Once something has been changed, Enter saves. The signals used below (activated, clicked,
    // textEdited) fire for the user's actions and not for setText, setChecked or setCurrentIndex,
    // so filling the window does not make Save the default.
    auto makeDefault = [this] { cmdSaveOptions2->setDefault(true); };
    connect(cboFontNames, &QComboBox::activated, this, makeDefault);
    for (QCheckBox* b : {chkNoPrintPreview, chkPrintID, chkPrintLogID, chkPrintRmNO, chkPrintRoom, chkPrintRoomItin,
                         chkPrintTeam, chkShowReport})
        connect(b, &QCheckBox::clicked, this, makeDefault);
    for (QRadioButton* b : optStyle) connect(b, &QRadioButton::clicked, this, makeDefault);
    for (QRadioButton* b : optEventStyle) connect(b, &QRadioButton::clicked, this, makeDefault);
    std::vector<QLineEdit*> texts{txtConfirmationText.begin(), txtConfirmationText.end()};
    texts.push_back(txtValediction);
    texts.insert(texts.end(), txtLHMargin.begin(), txtLHMargin.end());
    texts.insert(texts.end(), txtCFMargin.begin(), txtCFMargin.end());
    texts.insert(texts.end(), txtSelect.begin(), txtSelect.end());
    for (QLineEdit* t : texts) connect(t, &QLineEdit::textEdited, this, makeDefault);
}

// ---- Opening ----

void frmPrintOpt::Form_Load() {
    // Loads in a fixed order. The language comes before the heading lines and the font, the fonts
    // are listed before one is selected, and the baseline is taken last, when every box has its
    // value.
    AppState& app = App();
    const QDate today = Clock::today();
    setWindowTitle(QStringLiteral("The Brevane Print Options - ") + app.User.CurrentConcierge + QStringLiteral(" - ") +
                   vb::format(today, QStringLiteral("dddd, mmmm d, yyyy")));
    tbsTab->setCurrentIndex(0);
    // An id not in the list gives -1, which leaves the language unselected. rememberLoaded then
    // takes no baseline, and a save is refused until a language has been picked.
    const int language = cboLanguage->findData(app.Options.CurrentLanguageID);
    cboLanguage->setCurrentIndex(language);
    // The date range offered for the Palm logbook export, from three days back to seven days
    // ahead: opened on 10 March it reads 7 March through 17 March. It is set afresh at loading and
    // is not part of what a save stores.
    txtSelect[0]->setText(ShortDateText(today.addDays(-3)));
    txtSelect[1]->setText(ShortDateText(today.addDays(7)));
    loadHeadingLines();
    if (cboFontNames->count() == 0) LoadFontCombo(cboFontNames);
    // The window shows what is stored now: another desk may have changed it since this
    // workstation started, and a save compares with what the window showed.
    const LetterFont font = ReadLetterFont(app.Options.CurrentLanguageID)
                                .value_or(LetterFont{app.Options.LetterFontName, app.Options.LetterFontSize});
    // The name and size come from the stored font for this language or, where none is read, from
    // the values the program holds. false clears the selection for a font this workstation does
    // not list, and prepareSave then keeps the name in force rather than storing whatever entry
    // happened to be selected.
    selectEqual(cboFontNames, font.name, false);
    selectEqual(cboFontSize, font.size, false);
    txtValediction->setText(GetOption(opt::Valediction));
    showLogos();
    // The chain's rows are loaded on every desk, so that a save writes back what is stored.
    txtQUILLONCode->setText(GetOption(opt::QuillonCode));
    txtEmail[0]->setText(GetOption(opt::TamberlyEmail1));
    txtEmail[1]->setText(GetOption(opt::TamberlyEmail2));
    picTamberly->setVisible(app.MaskedMode);
    loadChecks();
    loadNumbers();
    GetOtherData(kNotified, cboNotified, false, false, false);
    // Set after the list is filled, because filling the list may change the box's text. The stored
    // method need not be one of the entries.
    cboNotified->setCurrentText(GetOption(opt::BulkPrintNotify));
    // The order matches cboPaperSize: 0 letterhead, 1 report style.
    const qint32 papers[] = {GetOption(opt::LetterheadPaperSize), GetOption(opt::ReportPaperSize)};
    for (size_t i = 0; i < 2; ++i) cboPaperSize[i]->setCurrentIndex(cboPaperSize[i]->findData(papers[i]));
    // What is offered: the windows and procedures this program holds.
    cmdMaintainIHF->setVisible(Launcher::has(win::frmItinText));
    cmdCreateVC->setVisible(Launcher::has(win::frmVenCom));
    cmdOther->setVisible(Launcher::has(win::frmOtherData));
    cmdLogoPreview->setVisible(ReportOffered(rpt::lh::PrintPreview));
    const PrintOptionExports& exports = GetPrintOptionExports();
    for (int i = 0; i < int(cmdExport.size()); ++i) cmdExport[size_t(i)]->setVisible(exportSet(exports, i));
    // The note beside a Palm button is hidden along with it; 3 + i is that button's place in
    // kExports.
    for (int i = 0; i < 2; ++i) lblPalm[size_t(i)]->setVisible(exportSet(exports, 3 + i));
    // Must stay the last step. The baseline is read from the widgets, so a box filled after this
    // call would look like a change made by the user at the next save.
    rememberLoaded();
}

void frmPrintOpt::loadHeadingLines() {
    // Heading lines are kept per language, so this runs at loading and again when another language
    // is picked. It overwrites the boxes, including lines typed but not saved.
    const auto lines = HeadingLines(App().Options.CurrentLanguageID);
    for (size_t i = 0; i < lines.size(); ++i) txtConfirmationText[i]->setText(lines[i]);
}

void frmPrintOpt::loadChecks() {
    // The spouse name and refer time boxes come from settings, the other boxes from print options.
    // prepareSave keeps the same division: these two travel as printSpouseName and noReferTime,
    // outside PrintOptionValues.
    chkSpouse->setChecked(GetSetting(setting::PrintSpouseName));
    chkNoTime->setChecked(GetSetting(setting::NoReferTime));
    chkPrintID->setChecked(GetOption(opt::PrintMasterID));
    chkShowReport->setChecked(GetOption(opt::ShowReport));
    chkNoPrintPreview->setChecked(GetOption(opt::NoPrintPreview));
    chkUnNotifiedOnly->setChecked(GetOption(opt::UnNotifiedOnly));
    chkPrintRoom->setChecked(GetOption(opt::PrintRoom));
    chkPrintRoomItin->setChecked(GetOption(opt::PrintRoomItin));
    chkPrintRmNO->setChecked(GetOption(opt::PrintRmNO));
    chkPrintLogID->setChecked(GetOption(opt::PrintLogID));
    chkSignatureSpacing->setChecked(GetOption(opt::SignatureSpacing));
    chkPrintTeam->setChecked(GetOption(opt::PrintTeam));
    // setChecked(true) runs chkUseLHLogo_Click at once, and that unchecks the box again when the
    // logo's file cannot be used. The flag keeps its message from appearing while the window
    // opens. Because the signal is delivered before setChecked returns, the flag can be cleared on
    // the line after.
    m_loadingLogo = true;
    chkUseLHLogo->setChecked(GetOption(opt::UseLHLogo));
    m_loadingLogo = false;
    chkUpdateBulkPrint->setChecked(GetOption(opt::BulkPrint));
    const int style = GetOption(opt::ConfirmationStyle);
    // A stored value outside the buttons' range checks none of them. A save then leaves the
    // confirmation style as it was.
    if (style >= 0 && style < int(optStyle.size())) optStyle[size_t(style)]->setChecked(true);
    const int events = GetOption(opt::EventStyle);
    // With no event button checked, prepareSave reports sequence 0, unlike the confirmation style,
    // which keeps its value.
    if (events >= 0 && events < int(optEventStyle.size())) optEventStyle[size_t(events)]->setChecked(true);
}

void frmPrintOpt::loadNumbers() {
    // Top, bottom, left and right, as the boxes stand.
    const auto show = [](std::array<QLineEdit*, 4>& boxes, const std::array<DoubleOption, 4>& keys) {
        // The boxes and keys are paired by position, so the key lists below must run top, bottom,
        // left, right like the boxes. A swapped key would show one margin under another's label
        // without any error.
        for (size_t i = 0; i < boxes.size(); ++i) boxes[i]->setText(formatted(GetOption(keys[i]), "#.0"));
    };
    show(txtCFMargin, {opt::ConfirmationTopMargin, opt::ConfirmationBottomMargin, opt::ConfirmationLeftMargin,
                       opt::ConfirmationRightMargin});
    show(txtLHMargin, {opt::LetterheadTopMargin, opt::LetterheadBottomMargin, opt::LetterheadLeftMargin,
                       opt::LetterheadRightMargin});
    const DoubleOption left[] = {opt::LogoLeftMargin, opt::Logo1LeftMargin};
    // These keys are named for the right margin, but their values fill the "Top:" boxes, and
    // prepareSave passes the same boxes on as the second value of the logo's placement.
    const DoubleOption top[] = {opt::LogoRightMargin, opt::Logo1RightMargin};
    const DoubleOption aspect[] = {opt::LogoAspect, opt::Logo1Aspect};
    for (size_t i = 0; i < 2; ++i) {
        txtLogoLeft[i]->setText(formatted(GetOption(left[i]), "#.0"));
        txtLogoTop[i]->setText(formatted(GetOption(top[i]), "0.0"));
        txtLogoAspect[i]->setText(formatted(GetOption(aspect[i]), "#.00"));
    }
}

// ---- Language ----

void frmPrintOpt::cboLanguage_Click() {
    const int index = cboLanguage->currentIndex();
    // Without a selected entry there is no id to switch to.
    if (index < 0) return;
    // The printing language changes at once, saved or not, until the program ends.
    UsePrintLanguage(cboLanguage->itemData(index).toInt());
    loadHeadingLines();
    // Has to come before the two selections below, which read the font and size from App().Options
    // for the language just put in force.
    GetFontSettings();
    // true keeps the font and size already shown when the new language's values are not in the
    // lists. Form_Load clears the selection in that case.
    selectEqual(cboFontNames, App().Options.LetterFontName, true);
    selectEqual(cboFontSize, App().Options.LetterFontSize, true);
}

// ---- Save ----

void frmPrintOpt::applyDefaults() {
    // Works on the boxes themselves, so the user sees the values that are stored. prepareSave
    // calls it after changing decimal commas to points and before reading the numbers. A top
    // margin of "0" becomes "2.3", and a left margin holding a word becomes "1.0".
    for (int i = 0; i < 4; ++i) {
        defaultUnlessNumber(txtLHMargin[size_t(i)], kMarginDefaults[i]);
        defaultUnlessNumber(txtCFMargin[size_t(i)], kMarginDefaults[i]);
    }
    for (size_t i = 0; i < 2; ++i) {
        defaultUnlessNumber(txtLogoTop[i], "0.5");
        defaultUnlessNumber(txtLogoLeft[i], "3.5");
        defaultUnlessNumber(txtLogoAspect[i], "1.00");
    }
}

void frmPrintOpt::cmdSaveOptions2_Click() {
    // Without a language the per-language settings have no key to go under.
    if (cboLanguage->currentIndex() < 0) {
        Ui().msgBox(QStringLiteral("Please select the Language.  Thank you."));
        return;
    }
    // The heading lines as stored (cleaned: "&" as "and") within the setting they are kept in,
    // refused in plain words before the window or anything stored changes.
    for (size_t i = 0; i < txtConfirmationText.size(); ++i) {
        QString typed = txtConfirmationText[i]->text();
        // The cleaned text is measured, not the typed one, because cleaning can lengthen it: "Bed
        // & Board" has 11 characters and is stored as "Bed and Board" with 13. A line that does
        // not fit ends the save before prepareSave has altered any box or option.
        if (!TextsFitColumns({{txtConfirmationText[i], QStringLiteral("Heading Line %1").arg(i + 1), QStringLiteral("BvSettings"),
                               QStringLiteral("Value"), CleanText(typed, false)}}))
            return;
    }
    AppState& app = App();
    // A full copy, because prepareSave writes straight into app.Options before anything has been
    // stored.
    const OptionState before = app.Options;
    // From here the boxes hold the cleaned texts and defaults. The baseline in m_loaded goes to
    // the save alongside these values, or null when loading took none because no language was
    // selected.
    const PrintOptionsShown shown = prepareSave();
    // The program's values follow only a save that was stored.
    if (!SavePrintOptions(shown.values, shown.eventStyle, shown.printSpouseName, shown.noReferTime,
                          m_loaded ? &*m_loaded : nullptr)) {
        // The program's values go back to what is still in force. The boxes keep their cleaned
        // texts and m_loaded keeps the old baseline, so a second attempt compares against the same
        // starting point.
        app.Options = before;
        return;
    }
    // What was just stored becomes the baseline, so the next save writes only what changes from
    // here on.
    m_loaded = shown;
    app.LastActivityTime = Clock::now();
    cmdExit->setFocus();
}

// What the options show as a save stores them, taken once the window has loaded: a save
// writes only what differs from it. The save's own preparation runs, and the boxes and the
// program's values are put back as they were.
void frmPrintOpt::rememberLoaded() {
    // prepareSave reads the language's id, which does not exist without a selection. m_loaded
    // stays empty and the save receives null in its place.
    if (cboLanguage->currentIndex() < 0) return;
    std::vector<std::pair<QLineEdit*, QString>> texts;
    // The texts prepareSave rewrites (numbers, heading lines and valediction) are all in line
    // edits, so remembering those is enough to undo it. Check boxes and lists are read by it but
    // not changed.
    for (QLineEdit* box : findChildren<QLineEdit*>()) texts.push_back({box, box->text()});
    const OptionState before = App().Options;
    // Running the save's own preparation gives the baseline the same form as a later save, such as
    // margins as numbers and the fallback font size, so an untouched value compares equal.
    m_loaded = prepareSave();
    App().Options = before;
    // setText does not emit textEdited, so putting the texts back does not make Save the default
    // button.
    for (const auto& [box, text] : texts) box->setText(text);
    // The window shows what is stored (Form_Load), so the values shown compare as loaded. The
    // texts a save cleans compare as loaded, so that the cleaning is stored, and so does the
    // logo's box as stored, so that a box the load unchecked for want of the logo's file is
    // stored off.
    m_loaded->options.UseLHLogoFlag = GetOption(opt::UseLHLogo);
    PrintOptionValues& v = m_loaded->values;
    // For example, a stored line "Bed & Board" stays that way in the baseline while a save
    // prepares "Bed and Board". The two differ, so the cleaned line is written even if the user
    // never touched it.
    for (size_t i = 0; i < 3; ++i) v.txtConfirmationText[i] = txtConfirmationText[i]->text();
    v.txtValediction = txtValediction->text();
    for (size_t i = 0; i < 2; ++i) {
        // Read after the boxes were put back, so these are the loaded texts and not the ones
        // prepareSave produced. A default or a decimal point that a save puts into a logo box
        // therefore counts as a change.
        v.txtLogoLeft[i] = txtLogoLeft[i]->text().trimmed();
        v.txtLogoTop[i] = txtLogoTop[i]->text().trimmed();
        v.txtLogoAspect[i] = txtLogoAspect[i]->text().trimmed();
    }
}

// The save's preparation: the boxes cleaned and given their defaults, the program's print
// values set from the window, and what the save stores.
PrintOptionsShown frmPrintOpt::prepareSave() {
    // Gathers 14 boxes: four margins for the letterhead, four for the confirmation form, and three
    // values for each of the two logos.
    std::vector<QLineEdit*> numbers{txtLHMargin.begin(), txtLHMargin.end()};
    numbers.insert(numbers.end(), txtCFMargin.begin(), txtCFMargin.end());
    for (const auto* set : {&txtLogoLeft, &txtLogoTop, &txtLogoAspect}) numbers.insert(numbers.end(), set->begin(), set->end());
    // A "2,3" that isNumeric accepts becomes "2.3", which number() reads as 2.3; with the comma it
    // would read 0. Text that is not a number is left as it is for applyDefaults to replace.
    for (QLineEdit* box : numbers)
        if (vb::isNumeric(box->text())) box->setText(box->text().replace(',', '.'));

    AppState& app = App();
    OptionState& o = app.Options;
    // With no button checked the setting keeps the value it had, so a stored style the window
    // cannot show survives a save.
    for (int i = 0; i < int(optStyle.size()); ++i)
        if (optStyle[size_t(i)]->isChecked()) o.ConfirmationStyleSetting = qint16(i);
    qint16 eventStyle = 0;
    for (int i = 0; i < int(optEventStyle.size()); ++i)
        if (optEventStyle[size_t(i)]->isChecked()) eventStyle = qint16(i);
    // The cleaned text goes back into the box, and the values to store are read from the boxes
    // further down. Cleaning must therefore stay ahead of that.
    for (QLineEdit* line : {txtConfirmationText[0], txtConfirmationText[1], txtConfirmationText[2], txtValediction}) {
        QString text = line->text();
        line->setText(CleanText(text, false));
    }
    // One closing comma is dropped, so "Sincerely," is stored as "Sincerely". This comes after
    // cleaning, so it judges the text as it will be kept.
    if (txtValediction->text().endsWith(',')) txtValediction->setText(txtValediction->text().chopped(1));
    // A font not among the printer's keeps the one in force.
    if (cboFontNames->currentIndex() >= 0) o.LetterFontName = cboFontNames->currentText();
    // Unlike the font name, a missing size does not keep the one in force but becomes "10".
    o.LetterFontSize = cboFontSize->currentIndex() >= 0 ? cboFontSize->currentText() : QStringLiteral("10");
    // A stored paper code the boxes do not know is kept.
    if (cboPaperSize[0]->currentIndex() >= 0) o.LetterheadPaperSize = cboPaperSize[0]->currentData().toInt();
    if (cboPaperSize[1]->currentIndex() >= 0) o.ReportPaperSize = cboPaperSize[1]->currentData().toInt();
    // Needed before the numbers are read: an empty box would otherwise become a margin of 0.
    applyDefaults();
    // The boxes run top, bottom, left, right, but the margins are filled left, right, top, bottom.
    // With the defaults in the boxes (2.3, 1.5, 1.0, 1.0) this gives {1.0, 1.0, 2.3, 1.5}.
    o.LetterheadMargins = {number(txtLHMargin[2]), number(txtLHMargin[3]), number(txtLHMargin[0]), number(txtLHMargin[1])};
    o.ConfirmationFormMargins = {number(txtCFMargin[2]), number(txtCFMargin[3]), number(txtCFMargin[0]), number(txtCFMargin[1])};
    // The program works with one placement, that of the logo in force. The values of both logos
    // are still collected for storing further down.
    const size_t inForce = o.UseAltLogoFlag ? 1 : 0;
    o.LogoPlacement = {number(txtLogoLeft[inForce]), number(txtLogoTop[inForce]), number(txtLogoAspect[inForce])};
    o.UseLHLogoFlag = chkUseLHLogo->isChecked();
    o.NoPrintPreviewFlag = chkNoPrintPreview->isChecked();

    PrintOptionValues w;
    for (size_t i = 0; i < 3; ++i) w.txtConfirmationText[i] = txtConfirmationText[i]->text();
    w.cboNotified = cboNotified->currentText();
    w.txtValediction = txtValediction->text();
    w.txtQUILLONCode = txtQUILLONCode->text();
    for (size_t i = 0; i < 2; ++i) w.txtEmail[i] = txtEmail[i]->text();
    // currentData is empty without a selection and would give id 0, so both callers check the
    // language's index before calling.
    w.cboLanguageItemData = cboLanguage->currentData().toInt();
    // Taken from the options rather than from the boxes, so the fallbacks applied above, the font
    // in force and size "10", are what gets stored.
    w.cboFontNames = o.LetterFontName;
    w.cboFontSize = o.LetterFontSize;
    w.chkShowReport = chkShowReport->isChecked();
    w.chkPrintRoom = chkPrintRoom->isChecked();
    w.chkPrintLogID = chkPrintLogID->isChecked();
    w.chkPrintRmNO = chkPrintRmNO->isChecked();
    w.chkSignatureSpacing = chkSignatureSpacing->isChecked();
    w.chkPrintRoomItin = chkPrintRoomItin->isChecked();
    w.chkUpdateBulkPrint = chkUpdateBulkPrint->isChecked();
    w.chkUnNotifiedOnly = chkUnNotifiedOnly->isChecked();
    w.chkPrintTeam = chkPrintTeam->isChecked();
    w.chkPrintID = chkPrintID->isChecked();
    for (size_t i = 0; i < 2; ++i) {
        w.txtLogoLeft[i] = txtLogoLeft[i]->text().trimmed();
        w.txtLogoTop[i] = txtLogoTop[i]->text().trimmed();
        w.txtLogoAspect[i] = txtLogoAspect[i]->text().trimmed();
    }
    PrintOptionsShown shown;
    shown.values = w;
    shown.eventStyle = eventStyle;
    // Copied after the last change to the options above. The copy lets rememberLoaded restore
    // App().Options and still keep these values in the baseline.
    shown.options = o;
    shown.printSpouseName = chkSpouse->isChecked();
    shown.noReferTime = chkNoTime->isChecked();
    return shown;
}

void frmPrintOpt::cmdExit_Click() {
    // Closing counts as activity, just as a completed save does.
    App().LastActivityTime = Clock::now();
    close();
}

// ---- Tools ----

void frmPrintOpt::cmdInternationalize_Click() {
    frmInternational texts(this);
    // The dialog lives on the stack, so showModal must not return before it has been closed.
    Ui().showModal(&texts);
}

void frmPrintOpt::cmdMaintainIHF_Click() { OpenModal(win::frmItinText, this); }

void frmPrintOpt::cmdCreateVC_Click() { OpenModeless(win::frmVenCom, this); }

void frmPrintOpt::cmdOther_Click() {
    // The window stands without waiting: the idle log-off may end it while the list's editor stands.
    const QPointer<frmPrintOpt> alive(this);
    // The editor runs first and the window is checked after it, since the window can be gone by
    // the time the editor returns. When the editor reports false, the list in the box is left as
    // it is.
    if (!EditOtherDataList(this, kNotified) || !alive) return;
    // Refilling the list may change the box's text, so what the user had chosen or typed is kept
    // and put back, whether or not the edited list still contains it.
    const QString shown = cboNotified->currentText();
    GetOtherData(kNotified, cboNotified, false, false, false);
    cboNotified->setCurrentText(shown);
}

// The buttons themselves are connected straight to runExport. These five run the same exports by
// name, and their numbers must match kExports.
void frmPrintOpt::cmdAllContacts_Click() { runExport(0); }
void frmPrintOpt::cmdAllEvents_Click() { runExport(1); }
void frmPrintOpt::cmdAllProfiles_Click() { runExport(2); }
void frmPrintOpt::cmdPalmContacts_Click() { runExport(3); }
void frmPrintOpt::cmdPalmSync_Click() { runExport(4); }

void frmPrintOpt::runExport(int index) {
    // The busy flag turns away a second start of the same export while the first is still running,
    // which can happen when a box waits for the user and clicks are still handled. Other exports
    // have their own flags.
    if (index < 0 || index >= int(cmdExport.size()) || m_busy[size_t(index)]) return;
    const PrintOptionExports& exports = GetPrintOptionExports();
    // A hidden button cannot be clicked, but the named handlers can still be called, so an export
    // with no procedure is refused here as well.
    if (!exportSet(exports, index)) return;
    // An export that fails says so in a box, a wait the window (which stands without waiting)
    // may not outlive: a window gone is not written to.
    struct Busy {
        bool& flag;
        QPointer<frmPrintOpt> window;
        Busy(bool& f, frmPrintOpt* w) : flag(f), window(w) { flag = true; }
        // Runs on every way out of runExport, including a failed export, so the button cannot stay
        // blocked. The flag is a reference into the window's own m_busy, so it must not be written
        // once the window has been destroyed.
        ~Busy() {
            if (window) flag = false;
        }
    } busy(m_busy[size_t(index)], this);
    clsMousePtr hourglass;
    hourglass.MousePointer(vbptr::vbHourglass);
    bool written = false;
    switch (index) {
    case 0: written = exports.allContacts(); break;
    case 1: written = exports.allEvents(); break;
    case 2: written = exports.allProfiles(); break;
    case 3: written = exports.contactTable(); break;
    // The one export that depends on the window: it covers the entries between the two dates. They
    // are passed as typed, read at the moment of the call.
    default: written = exports.hostTable(txtSelect[0]->text(), txtSelect[1]->text()); break;
    }
    // A failure has shown its box: no file to open, no device to sync.
    if (!written) return;
    // The window may already be gone here, so this uses the index and the constant table and no
    // members of the dialog. An export without a file name ends with the HotSync instruction
    // instead of opening something.
    if (kExports[index].file) OpenCreatedFile(QString::fromLatin1(kExports[index].file));
    else Ui().msgBox(kCradle);
}

void frmPrintOpt::picDropDown_Click(int index) {
    if (index < 0 || index > 1) return;
    QLineEdit* box = txtSelect[size_t(index)];
    if (box->isReadOnly()) return;
    // "Through:" without a date of its own starts from "From:".
    OpenCalendarFor(box, index == 1 ? ReadDateText(txtSelect[0]->text()) : QDate());
}

void frmPrintOpt::imgIcon_DblClick() { ShowAboutBox(this); }

void frmPrintOpt::selectTab(int number) {
    // Tabs are numbered from 1 as callers see them: 4 opens index 3, the logo page. A number
    // outside the range, such as 0 or 6, leaves the current page showing.
    if (number >= 1 && number <= tbsTab->count()) tbsTab->setCurrentIndex(number - 1);
}

// The counterpart of selectTab: passing the result back to it returns to the same page.
int frmPrintOpt::shownTab() const { return tbsTab->currentIndex() + 1; }

// ---- The logo and the previews ----

bool frmPrintOpt::LogoUsable(const QString& path) {
    // isFile refuses a missing path and also a folder of that name. canRead then asks whether Qt
    // has a reader for the content, without decoding the whole picture, so it is a quick test and
    // not proof that the image is intact.
    if (!QFileInfo(path).isFile()) return false;
    QImageReader reader(path);
    return reader.canRead();
}

QString frmPrintOpt::MissingLogoMessage(const QString& databaseFolder, const QString& supportEmail) {
    // An empty string in the list becomes a blank line between paragraphs once the lines are
    // joined.
    QStringList lines = {QStringLiteral("To use this feature you must have a file named"),
                         QStringLiteral("picBVLogo.gif in your Database folder on the network."),
                         QString(),
                         QStringLiteral("If you have a Windows graphic file containing your"),
                         QStringLiteral("letterhead logo in .gif format please rename the file to"),
                         QStringLiteral("picBVLogo.gif and copy it to ") + databaseFolder};
    // The offer to convert a picture names an address to send it to, so the whole paragraph is
    // left out when the address is empty or only spaces.
    if (!supportEmail.trimmed().isEmpty())
        lines << QString() << QStringLiteral("If you have a Windows graphic file containing your")
              << QStringLiteral("letterhead logo that is not in .gif format please send the")
              << QStringLiteral("file to ") + supportEmail.trimmed() + QStringLiteral(" and we will be happy to")
              << QStringLiteral("convert the file for you at no charge.");
    return lines.join('\n');
}

void frmPrintOpt::showLogos() {
    const char* const files[] = {"picBVLogo.gif", "picBVLogo1.gif"};
    for (size_t i = 0; i < 2; ++i) {
        // The file name is appended directly, so DatabaseFolder has to end with a path separator.
        // The same holds in chkUseLHLogo_Click.
        QImage picture(App().DatabaseFolder + QString::fromLatin1(files[i]));
        // A missing or unreadable file gives a null image, and its label is left empty with no
        // message. Other pictures are fitted into the label's minimum size of 160 by 100 with
        // their proportions kept: 320 by 100 becomes 160 by 50, and smaller ones are enlarged.
        if (picture.isNull()) imgArtWork[i]->clear();
        else imgArtWork[i]->setPixmap(QPixmap::fromImage(picture.scaled(imgArtWork[i]->minimumSize(), Qt::KeepAspectRatio)));
    }
}

void frmPrintOpt::chkUseLHLogo_Click() {
    // Nothing to check when the box goes off. This also ends the second call that arises when the
    // last line below unchecks the box and toggled fires again.
    if (!chkUseLHLogo->isChecked()) return;
    // Only the primary logo is looked for, whichever logo is in force.
    if (LogoUsable(App().DatabaseFolder + QStringLiteral("picBVLogo.gif"))) return;
    const QPointer<frmPrintOpt> alive(this);
    // Skipped while loading, when the box is unchecked silently. The message waits for the user
    // and the window may close meanwhile, which is why the pointer is tested before the box is
    // touched.
    if (!m_loadingLogo) Ui().msgBox(MissingLogoMessage(App().DatabaseFolder, GetSetting(setting::SupportEmail)));
    if (alive) chkUseLHLogo->setChecked(false);
}

void frmPrintOpt::cmdLogoPreview_Click() {
    if (!ReportOffered(rpt::lh::PrintPreview)) return;
    // The boxes as typed, saved or not.
    LogoPreviewPrint layout;
    // The print request receives the margins as text in the boxes' index order: 0 top, 1 bottom, 2
    // left, 3 right. The cleaning and defaults of prepareSave are not applied, so an empty box is
    // passed on empty.
    layout.marginTop = txtCFMargin[0]->text();
    layout.marginBottom = txtCFMargin[1]->text();
    layout.marginLeft = txtCFMargin[2]->text();
    layout.marginRight = txtCFMargin[3]->text();
    for (size_t i = 0; i < 2; ++i) layout.logos[i] = {txtLogoLeft[i]->text(), txtLogoTop[i]->text(), txtLogoAspect[i]->text()};
    RequestPrint(rpt::lh::PrintPreview, layout, this, QStringLiteral("Logo Preview"));
}

void frmPrintOpt::cmdPreview_Click() {
    // The button's caption serves as the open or closed state. A change to the word "Close" has to
    // be made here, below and in closePreviewIfShown alike.
    if (cmdPreview->text() == QLatin1String("Close")) {
        rtfOne->clear();
        picPreview->hide();
        cmdPreview->setText(QStringLiteral("Preview"));
        return;
    }
    QFont font(cboFontNames->currentText());
    const int size = cboFontSize->currentText().toInt();
    // With no size selected the text reads as 0, and a point size must be greater than zero; the
    // font then keeps its default size.
    if (size > 0) font.setPointSize(size);
    rtfOne->clear();
    rtfOne->setCurrentFont(font);
    rtfOne->setPlainText(QString::fromLatin1(kFontSample));
    // Setting the font before the text covers what is inserted next; selecting everything and
    // setting it again makes sure the whole sample has it. Moving the cursor to the start then
    // drops the selection and shows the beginning of the text.
    rtfOne->selectAll();
    rtfOne->setCurrentFont(font);
    rtfOne->moveCursor(QTextCursor::Start);
    picPreview->show();
    cmdPreview->setText(QStringLiteral("Close"));
}

void frmPrintOpt::closePreviewIfShown() {
    // With the caption at "Close", the click handler takes its closing branch, so this never opens
    // a preview.
    if (cmdPreview->text() == QLatin1String("Close")) cmdPreview_Click();
}

} // namespace brv

// Qt's meta-object code of this file's classes, compiled with it.
#include "moc_frmPrintOpt.cpp"
