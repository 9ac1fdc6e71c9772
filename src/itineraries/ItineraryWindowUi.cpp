/*
 * Runs the window where a guest's itinerary is shown, trimmed, printed and e-mailed. showItinerary
 * fills the grid and m_rows together, and removeEntry takes an entry out of both, so grid row n
 * stays m_rows[n - 1] below the heading row. Printing and mailing both screen the closing text
 * first and then take one itineraryValue, made from m_rows and the option controls. buildOptions
 * has to run before the methods that touch those controls, since the constructor does not create
 * them. The language and the logo flag are kept in App().Options and not in the window.
 */
#include "itineraries/ItineraryWindowUi.h"

#include "app/AppState.h"
#include "app/GuestFormTexts.h"
#include "app/OptionState.h"
#include "app/Options.h"
#include "app/PrintRequest.h"
#include "app/UserState.h"
#include "common/DeskPictures.h"
#include "common/NamedWidgets.h"
#include "common/TextBoxes.h"
#include "common/frmAbout.h"
#include "common/modCommon.h"
#include "itineraries/ItineraryMail.h"
#include "mail/MailFallback.h"
#include "platform/Clock.h"
#include "platform/FlexGrid.h"
#include "platform/Launcher.h"
#include "platform/Vb.h"
#include "printing/PrintWindowUi.h"
#include "security/modCommonCards.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFileInfo>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace brv {

namespace {

// A stored date in the user's short format; text that does not parse is shown unchanged.
QString shortDate(const QString& stored) {
    const QDate d = vb::parseDateText(stored);
    return d.isValid() ? QLocale::system().toString(d, QLocale::ShortFormat) : stored;
}

} // namespace

// Creates the grid, the labels, the language list and the About button without laying them out.
// buildOptions later places cboLanguage and imgIcon in its panel.
ItineraryWindow::ItineraryWindow(const QString& name, bool byGuestId, const std::vector<Language>& languages, QWidget* parent)
    : QDialog(parent), m_byGuestId(byGuestId) {
    setObjectName(name);
    grdGuestSearch = named(new FlexGrid(this), QStringLiteral("grdGuestSearch"));
    grdGuestSearch->setSelectionByRow(true);
    lblSelectedGuest = named(new QLabel(QStringLiteral("Double-Click Guest Name to Select -->"), this), QStringLiteral("lblSelectedGuest"));
    lblSelectedGuest->setWordWrap(true);
    // A minimum width of 1 lets the wrapped label become narrower than its text would otherwise
    // allow.
    lblSelectedGuest->setMinimumWidth(1);
    // The hidden label carries the guest's profile ID as text, "0" for none. showItinerary writes
    // it; itineraryValue and printItinerary read it back as a number.
    lblProfileID = named(new QLabel(QStringLiteral("0"), this), QStringLiteral("lblProfileID"));
    lblProfileID->hide();
    lblCaption2 = named(new QLabel(QStringLiteral("Note:  Double-Click to Remove an Entry from the Itinerary."), this),
                        QStringLiteral("lblCaption(2)"));
    cboLanguage = named(new QComboBox(this), QStringLiteral("cboLanguage"));
    for (const auto& [text, id] : languages) cboLanguage->addItem(QString::fromLatin1(text), id);
    // Adding items to an empty combo box selects the first, so the selection is cleared here and
    // Form_Activate makes the real one.
    cboLanguage->setCurrentIndex(-1);
    imgIcon = named(new QToolButton(this), QStringLiteral("imgIcon"));
    imgIcon->setText(QStringLiteral("?"));
    ShowPicture(imgIcon, Picture::About, QStringLiteral("About Brevane"));
    connect(imgIcon, &QToolButton::clicked, this, [this] { ShowAboutBox(this); });
    connect(grdGuestSearch, &FlexGrid::doubleClicked, this, [this] { grdGuestSearch_DblClick(grdGuestSearch->mouseRow()); });
    // The activated signal comes only from the user's choice, so the selection made in
    // Form_Activate does not run this handler.
    connect(cboLanguage, &QComboBox::activated, this, [this] { cboLanguage_Click(); });
}

// Builds the panel with the paper, option, closing text and command controls, sets their starting
// state and connects them. The panel is returned for the caller to place.
QWidget* ItineraryWindow::buildOptions() {
    auto* panel = new QWidget(this);
    auto* column = new QVBoxLayout(panel);
    column->setContentsMargins(0, 0, 0, 0);
    fraFrame = named(new QGroupBox(QStringLiteral("Select Paper Type and Option"), panel), QStringLiteral("fraFrame"));
    auto* f = new QVBoxLayout(fraFrame);
    optPaperType[0] = named(new QRadioButton(QStringLiteral("Letterhead"), fraFrame), QStringLiteral("optPaperType(0)"));
    optPaperType[1] = named(new QRadioButton(QStringLiteral("Plain Paper"), fraFrame), QStringLiteral("optPaperType(1)"));
    optPaperType[0]->setChecked(true);
    chkNoTime = named(new QCheckBox(QStringLiteral("Do Not Print Refer Time"), fraFrame), QStringLiteral("chkNoTime"));
    chkUseLHLogo = named(new QCheckBox(QStringLiteral("Use Logo Graphic"), fraFrame), QStringLiteral("chkUseLHLogo"));
    chkUseHeadFoot = named(new QCheckBox(QStringLiteral("Use Default Heading and Footer"), fraFrame), QStringLiteral("chkUseHeadFoot"));
    chkFontPlus = named(new QCheckBox(QStringLiteral("Facsimile Style (Increase Font Size)"), fraFrame), QStringLiteral("chkFontPlus"));
    chkFontPlus->setToolTip(QStringLiteral("Increase Font Size for Better Fax Quality"));
    chkExta = named(new QCheckBox(QStringLiteral("Print a Signature and Date Line"), fraFrame), QStringLiteral("chkExta"));
    auto* paper = new QHBoxLayout;
    paper->addWidget(optPaperType[0]);
    paper->addWidget(optPaperType[1]);
    paper->addStretch();
    f->addLayout(paper);
    for (QWidget* w : std::initializer_list<QWidget*>{chkNoTime, chkUseLHLogo, chkUseHeadFoot, chkFontPlus, chkExta}) f->addWidget(w);
    auto* language = new QHBoxLayout;
    language->addWidget(new QLabel(QStringLiteral("Language:"), fraFrame));
    language->addWidget(cboLanguage, 1);
    f->addLayout(language);
    column->addWidget(fraFrame);

    auto* closing = new QLabel(QStringLiteral("Optional:  Text to print after all itinerary items and following the signature and "
                                              "date line, if selected and before the default footer text:"),
                               panel);
    closing->setWordWrap(true);
    closing->setMinimumWidth(1);
    column->addWidget(closing);
    auto* closingRow = new QHBoxLayout;
    closingRow->addWidget(new QLabel(QStringLiteral("---- >"), panel), 0, Qt::AlignTop);
    txtValediction = named(new PlainTextBox(panel), QStringLiteral("txtValediction"));
    txtValediction->setMinimumHeight(60);
    closingRow->addWidget(txtValediction, 1);
    column->addLayout(closingRow, 1);

    cmdPrintItinerary = named(new QPushButton(QStringLiteral("Print the Guest Itinerary"), panel), QStringLiteral("cmdPrintItinerary"));
    cmdPrintItinerary->setToolTip(QStringLiteral("Print a Guest Itinerary for the Selected Guest"));
    cmdEmailItinerary = named(new QPushButton(QStringLiteral("Email the Guest Itinerary"), panel), QStringLiteral("cmdEmailItinerary"));
    cmdEmailItinerary->setToolTip(QStringLiteral("Email the Guest Itinerary for the Selected Guest"));
    cmdClose0 = named(new QPushButton(QStringLiteral("Close"), panel), QStringLiteral("cmdClose(0)"));
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(cmdPrintItinerary);
    buttons->addWidget(cmdEmailItinerary);
    buttons->addStretch();
    buttons->addWidget(imgIcon);
    buttons->addWidget(cmdClose0);
    column->addLayout(buttons);

    // Load: letterhead, the logo box where it may be offered, the header box as the option says.
    m_paperType = 0;
    chkUseLHLogo->setVisible(logoOffered());
    // printOffered asks about the report chosen by m_paperType, so the paper type has to be set
    // before this line.
    cmdPrintItinerary->setVisible(printOffered());
    chkUseHeadFoot->setChecked(App().Options.UseHeadFootFlag);
    for (int i = 0; i < 2; ++i)
        connect(optPaperType[size_t(i)], &QRadioButton::clicked, this, [this, i] { optPaperType_Click(i); });
    connect(cmdPrintItinerary, &QPushButton::clicked, this, &ItineraryWindow::cmdPrintItinerary_Click);
    connect(cmdEmailItinerary, &QPushButton::clicked, this, &ItineraryWindow::cmdEmailItinerary_Click);
    connect(cmdClose0, &QPushButton::clicked, this, &QDialog::reject);
    return panel;
}

// Each time the window is shown, the language list is set again to the current language.
void ItineraryWindow::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    Form_Activate();
}

void ItineraryWindow::Form_Activate() {
    const int i = cboLanguage->findData(App().Options.CurrentLanguageID);
    // A current language that is not in the list gives -1, and the selection stays as it was.
    if (i >= 0) cboLanguage->setCurrentIndex(i);
}

void ItineraryWindow::cboLanguage_Click() {
    if (cboLanguage->currentIndex() >= 0) UsePrintLanguage(cboLanguage->currentData().toInt());
}

// The logo box is offered only while the logo flag is off and the picture exists. The folder and
// file name are joined as they are, so DatabaseFolder must end with a separator.
bool ItineraryWindow::logoOffered() const {
    return !App().Options.UseLHLogoFlag && QFileInfo::exists(App().DatabaseFolder + QStringLiteral("picBVLogo.gif"));
}

// Paper type 0, letterhead, uses the report in rpt::lh, and plain paper the one in rpt::obj.
// Asking for the report here keeps the offer and the print itself on the same one.
const Report<GuestItineraryPrint>& ItineraryWindow::printReport() const {
    return m_paperType == 0 ? rpt::lh::PrintGuestItinerary : rpt::obj::PrintGuestItinerary;
}

bool ItineraryWindow::printOffered() const { return ReportOffered(printReport()); }

// The e-mail button follows the argument alone; the print button also needs its report to be
// offered.
void ItineraryWindow::showItineraryCommands(bool on) {
    cmdEmailItinerary->setVisible(on);
    cmdPrintItinerary->setVisible(on && printOffered());
}

void ItineraryWindow::offerPrints() {
    // The e-mail button serves as the mark that the commands are switched on. isHidden tells
    // whether the button itself was hidden, so the test also works before the window is on screen,
    // where isVisible would be false.
    if (!cmdEmailItinerary->isHidden()) cmdPrintItinerary->setVisible(printOffered());
}

// The two paper types print through different reports, so after a change both the logo box and the
// print button are decided again.
void ItineraryWindow::optPaperType_Click(int index) {
    m_paperType = index;
    optPaperType[size_t(index)]->setChecked(true);
    chkUseLHLogo->setVisible(index == 0 && logoOffered());
    offerPrints();
    App().LastActivityTime = Clock::now();
}

// Empties the grid down to its heading row and clears m_rows with it, so the two start level
// before new entries are added.
void ItineraryWindow::formatDetails() {
    grdGuestSearch->clear();
    grdGuestSearch->setCols(10);
    grdGuestSearch->setRows(1);
    grdGuestSearch->setFixedRows(1);
    const QStringList headers = m_byGuestId ? QStringList{"Refer Date", "Seq Time", "Category", "Arriving", "", "Logbook Key",
                                                          "Logbook Text", "Room Number", "", ""}
                                            : QStringList{"Refer Date", "Refer Time", "Category", "Arriving", "", "Logbook Key",
                                                          "Logbook Text", "Room Number", "Contact Key", ""};
    // Columns of width 0 hold values without showing them, such as the LogID in column 5 and the
    // note in column 6. Column 8, which showItinerary fills with the room, has a width only when
    // the window works by Guest ID.
    const int widths[] = {1200, 1200, 1740, 1200, 255, 0, 0, 0, m_byGuestId ? 1200 : 0, 0};
    for (int c = 0; c < 10; ++c) {
        grdGuestSearch->setTextMatrix(0, c, headers[c]);
        grdGuestSearch->setColWidth(c, widths[c]);
        if (c < 9) grdGuestSearch->setColAlignment(c, Qt::AlignLeft | Qt::AlignVCenter);
    }
    m_rows.clear();
}

// The rows are taken by value, so clearing m_rows in formatDetails cannot empty them, and they can
// be moved into m_rows at the end.
void ItineraryWindow::showItinerary(std::vector<ItineraryRow> rows) {
    formatDetails();
    grdGuestSearch->setRedraw(false);
    for (const ItineraryRow& r : rows) {
        // The heading is row 0, so the first entry finds one row, grows the grid to two and is
        // written to row 1.
        const int n = grdGuestSearch->rows();
        grdGuestSearch->setRows(n + 1);
        const QString cells[] = {shortDate(r.referDate), r.referTime, r.category, shortDate(r.arrivalDate), QString(),
                                 QString::number(r.logId), r.note, QString::number(r.profileId), r.room,
                                 QString::number(r.contactId)};
        for (int c = 0; c < 10; ++c) grdGuestSearch->setTextMatrix(n, c, cells[c]);
        // A negative colour leaves the cells in the grid's own colour; otherwise the first four
        // columns, refer date to arrival date, take the status colour.
        if (r.color >= 0)
            for (int c = 0; c < 4; ++c) grdGuestSearch->setCellForeColor(n, c, vb::colorFromNumber(r.color));
    }
    grdGuestSearch->setRedraw(true);
    // The dates whole in the list's font, however long the user's date format writes them.
    for (const int dateColumn : {0, 3}) grdGuestSearch->widenColumnToContents(dateColumn);
    m_rows = std::move(rows);
    // The guest's profile: the first the entries name.
    qint32 profile = 0;
    // Reads m_rows because the rows were moved there above. With profile IDs 0, 0, 52 and 60 the
    // result is 52; with none set it stays 0.
    for (const ItineraryRow& r : m_rows)
        if (r.profileId != 0) {
            profile = r.profileId;
            break;
        }
    lblProfileID->setText(QString::number(profile));
}

void ItineraryWindow::grdGuestSearch_DblClick(int row) { removeEntry(row); }

// Takes an entry off this itinerary only; nothing is written to the logbook. The heading row, an
// empty list and a row beyond the grid or m_rows are ignored.
void ItineraryWindow::removeEntry(int row) {
    if (grdGuestSearch->rows() <= 1 || row < 1 || row >= grdGuestSearch->rows() || size_t(row) > m_rows.size()) return;
    cmdPrintItinerary->setDefault(true);
    if (grdGuestSearch->rows() == 2) grdGuestSearch->setRows(1);
    else grdGuestSearch->removeItem(row);
    // Grid rows count from 1 below the heading, so grid row 3 is m_rows[2]. Without this step the
    // removed entry would still be printed and mailed.
    m_rows.erase(m_rows.begin() + (row - 1));
}

// Copies the window's state into one value, so the print or mail works from the entries left in
// the list at that moment. The profile is the one found when the list was filled; removing entries
// does not choose another.
GuestItineraryPrint ItineraryWindow::itineraryValue() const {
    GuestItineraryPrint v;
    v.rows = m_rows;
    v.guest = lblSelectedGuest->text();
    v.profileId = lblProfileID->text().toInt();
    v.letterhead = m_paperType == 0;
    v.noTime = chkNoTime->isChecked();
    v.fontPlus = chkFontPlus->isChecked();
    v.useHeadFoot = chkUseHeadFoot->isChecked();
    v.signature = chkExta->isChecked();
    v.closingText = txtValediction->toPlainText();
    // The language comes from the application's options and not from the combo box, which may have
    // nothing selected.
    v.languageId = App().Options.CurrentLanguageID;
    return v;
}

// When card protection is followed and CheckForCCNumber reports a match, the closing text is
// replaced by what CreditCardISM makes of it. The result goes back into the text box, so this has
// to run before itineraryValue reads the box.
void ItineraryWindow::screenClosingText() {
    if (!FollowCardProtection()) return;
    QString text = txtValediction->toPlainText(), found;
    if (CheckForCCNumber(text, false, &found))
        txtValediction->setPlainText(CreditCardISM(txtValediction->toPlainText(), found, false));
}

// Does nothing when the report for the chosen paper is not offered. The print state is reset to
// its defaults before each request; direct arrives by value, so a caller can pass the old
// PrintDirectFlag and it survives the reset.
void ItineraryWindow::printItinerary(const QString& caption, bool direct) {
    if (!printOffered()) return;
    App().Print = {};
    App().Print.PrintDirectFlag = direct;
    RequestPrint(printReport(), itineraryValue(), this, caption, lblProfileID->text().toInt());
}

void ItineraryWindow::cmdPrintItinerary_Click() {
    // A click that arrives while a print is still being handled is dropped.
    if (m_printBusy) return;
    m_printBusy = true;
    App().LastActivityTime = Clock::now();
    screenClosingText();
    // A tick counts only on letterhead with the box on offer. Switching to plain paper hides the
    // box but leaves it ticked, so the tick alone is not enough.
    const bool logo = m_paperType == 0 && !chkUseLHLogo->isHidden() && chkUseLHLogo->isChecked();
    // The flag is shared by the whole application, so it is raised just for this print and lowered
    // afterwards. The box is cleared too, and the logo has to be ticked again for the next print.
    if (logo) App().Options.UseLHLogoFlag = true;
    printItinerary(QStringLiteral("Guest Itinerary"), App().Print.PrintDirectFlag);
    if (logo) {
        App().Options.UseLHLogoFlag = false;
        chkUseLHLogo->setChecked(false);
    }
    m_printBusy = false;
}

// Mails the same rows the print would use. The closing text is screened before the value is taken,
// and a click during a running mail is dropped.
void ItineraryWindow::cmdEmailItinerary_Click() {
    if (m_mailBusy) return;
    m_mailBusy = true;
    App().LastActivityTime = Clock::now();
    screenClosingText();
    const GuestItineraryPrint v = itineraryValue();
    // Only the guest, the header and footer choice, the signature and the closing text reach the
    // mail. The paper type, the larger font and the refer time option have no effect on it.
    const ItineraryMail mail = ComposeItineraryMail(
        v.rows, {v.guest, v.useHeadFoot, v.signature, v.closingText}, LoadItineraryMailLookups(v.rows, v.languageId));
    MailOrTextFile(MailMessage{mail.to.trimmed(), mail.subject, mail.body, {}}, this, SettingsFilePath());
    m_mailBusy = false;
}

} // namespace brv

// Qt's meta-object code of this file's classes, compiled with it.
#include "moc_ItineraryWindowUi.cpp"
