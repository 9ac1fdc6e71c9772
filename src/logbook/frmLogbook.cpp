#include "logbook/frmLogbook.h"
#include "logbook/frmLogbookPanes.h"

#include "app/AppState.h"
#include "app/ErrorBoxes.h"
#include "app/HandoverState.h"
#include "app/OptionState.h"
#include "app/Options.h"
#include "app/Settings.h"
#include "app/TextRules.h"
#include "app/UserState.h"
#include "common/ColumnLimits.h"
#include "common/DeskPictures.h"
#include "common/OtherDataBoxes.h"
#include "common/frmCalendar.h"
#include "common/frmShowRecord.h"
#include "common/modCommon.h"
#include "common/modCommonKeys.h"
#include "contacts/ContactStore.h"
#include "logbook/CategoryListsUi.h"
#include "logbook/CategoryLookups.h"
#include "logbook/DataEntryLines.h"
#include "logbook/EntryWindowReads.h"
#include "logbook/LimousineDispatch.h"
#include "logbook/LogbookEntries.h"
#include "logbook/LogbookListRowUi.h"
#include "messaging/Ticklers.h"
#include "platform/Clock.h"
#include "platform/FlexGrid.h"
#include "platform/Launcher.h"
#include "platform/ProcessWide.h"
#include "platform/UiService.h"
#include "platform/Vb.h"
#include "requests/MainList.h"
#include "requests/frmDEForm.h"
#include "requests/frmGetContact.h"
#include "requests/frmLogbookMsgs.h"
#include "requests/frmOTCancel.h"
#include "requests/frmOdsCodes.h"
#include "requests/frmOpenTable.h"
#include "requests/frmProfileEdit.h"
#include "requests/frmReservation.h"
#include "requests/frmSetMessager.h"
#include "security/CardScreening.h"
#include "security/CardScreeningUi.h"
#include "security/RightTexts.h"
#include "security/Rights.h"
#include "security/SecurityLog.h"
#include "security/frmCCQuery.h"
#include "security/modCommonCards.h"
#include "security/modCryption.h"
#include "staff/StaffRecords.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QScrollArea>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QLocale>
#include <QPointer>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTextBlock>
#include <QToolButton>
#include <QVBoxLayout>

namespace brv {

using namespace logbook_ui;

namespace {

const QString kGuestViewer = QStringLiteral("Guest Viewer");
const QString kCurrent = QStringLiteral("Current");
const QString kSaveQuestion = QStringLiteral("Do you wish to save your changes?");
const QString kEnteredFormat = QStringLiteral("dddd,  mmmm dd, yyyy   hh:mm am/pm");

frmLogbook* s_open = nullptr;

bool shown(const QWidget* w) { return w && !w->isHidden(); }
QString boolWord(bool b) { return b ? QStringLiteral("True") : QStringLiteral("False"); }
qint32 number(const QLabel* l) { return qint32(vb::val(l->text().trimmed())); }
QString longDate(const QDate& d) { return QLocale::system().toString(d, QLocale::LongFormat); }
// A caption that sorts after "0": an ID is present.
bool holdsId(const QLabel* l) { return l->text() > QStringLiteral("0"); }

QDate dateOf(const QLineEdit* box) { return ReadDateText(box->text()); }

} // namespace

// ---- NoteBox ------------------------------------------------------------------------------

NoteBox::NoteBox(QWidget* parent) : QPlainTextEdit(parent) {
    connect(document(), &QTextDocument::contentsChanged, this, [this] {
        if (!m_setting) m_rawValid = false;
    });
}

// A CR LF is a paragraph of the box, a lone LF or CR a line break inside one.
void NoteBox::setNote(const QString& text) {
    QString shown;
    shown.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c == QLatin1Char('\r') && i + 1 < text.size() && text.at(i + 1) == QLatin1Char('\n')) {
            shown += QChar::ParagraphSeparator;
            ++i;
        } else if (c == QLatin1Char('\n') || c == QLatin1Char('\r')) {
            shown += QChar::LineSeparator;
        } else {
            shown += c;
        }
    }
    m_raw = text;
    m_rawValid = true;
    m_setting = true;
    setPlainText(shown);
    m_setting = false;
}

QString NoteBox::note() const {
    if (m_rawValid) return m_raw;
    QString out;
    for (QTextBlock b = document()->begin(); b.isValid(); b = b.next()) {
        if (b != document()->begin()) out += QStringLiteral("\r\n");
        QString line = b.text();
        line.replace(QChar::LineSeparator, QLatin1Char('\n'));
        out += line;
    }
    return out;
}

// ---- Window ------------------------------------------------------------------------------

bool frmLogbook::isOpen() { return s_open != nullptr; }


frmLogbook::frmLogbook(QWidget* parent, const LogbookOpenRequest& request) : QDialog(parent), m_request(request) {
    s_open = this;
    setObjectName("frmLogbook");
    // An opener that names itself only by the opener flag it sets around the Show.
    if (m_request.opener == Opener::None) {
        const Opener flagged = OpenerOfFlag(App().Handover.OpenerFlags);
        if (flagged == Opener::MessageList || flagged == Opener::TimedServices || flagged == Opener::Messenger ||
            flagged == Opener::ReportWriter || flagged == Opener::Profile)
            m_request.opener = flagged;
    }
    buildWindow();
    Form_Load();
}

frmLogbook::~frmLogbook() {
    if (s_open == this) s_open = nullptr;
}

void frmLogbook::buildWindow() {
    auto* outer = new QHBoxLayout(this);

    // Front page.
    auto* front = new LogbookFrontPage(*this, this);

    lblLogBookID = hiddenLabel(this, "lblLogBookID", "0");
    lblLogTypeID = hiddenLabel(this, "lblLogTypeID", "0");
    lblProfileID = hiddenLabel(this, "lblProfileID", "0");
    lblGroupID = hiddenLabel(this, "lblGroupID", "0");
    lblContactID = hiddenLabel(this, "lblContactID", "0");
    lblOpenTableID = hiddenLabel(this, "lblOpenTableID", "0");
    lblOTRestaurantID = hiddenLabel(this, "lblOTRestaurantID", "0");
    lblCancelValue = hiddenLabel(this, "lblCancelValue", "None");
    lblCompleteValue = hiddenLabel(this, "lblCompleteValue", "None");
    lblShowEncCC = hiddenLabel(this, "lblShowEncCC");
    lblcboType = hiddenLabel(this, "lblcboType");
    lblWebResID = hiddenLabel(this, "lblWebResID", "X");
    lblWebDNP = hiddenLabel(this, "lblWebDNP", "X");
    lblProfileType = hiddenLabel(this, "lblProfileType", "Profile Type");
    lblWhenTest = hiddenLabel(this, "lblWhenTest");
    lblKey = hiddenLabel(this, "lblKey");
    outer->addWidget(front, 3);

    // The panes beside the front page.
    auto* side = new QWidget(this);
    auto* sideLayout = new QVBoxLayout(side);
    sideLayout->setContentsMargins(0, 0, 0, 0);
    // The type and profile panes share one place; the data-entry panel, the contact pane and
    // the summary stand over them while any of them shows.
    auto* stackHost = new QWidget(side);
    auto* stack = new QGridLayout(stackHost);
    stack->setContentsMargins(0, 0, 0, 0);
    m_overlay = new QWidget(stackHost);
    m_overlay->setAutoFillBackground(true);
    auto* overlayLayout = new QVBoxLayout(m_overlay);
    overlayLayout->setContentsMargins(0, 0, 0, 0);

    // Type pane.
    new LogbookTypePane(*this, side);
    stack->addWidget(picFrame[0], 0, 0);

    // Profile pane.
    new LogbookProfilePane(*this, side);
    buildProfilePane();
    picFrame[1]->hide();
    stack->addWidget(picFrame[1], 0, 0);

    // Data-entry panel.
    new LogbookEntryPanel(*this, side);
    picFrame[2]->hide();
    overlayLayout->addWidget(picFrame[2]);

    // Summary pane.
    new LogbookSummaryPane(*this, side);
    picFrame[3]->hide();
    overlayLayout->addWidget(picFrame[3]);

    // Contact pane.
    new LogbookContactPane(*this, side);
    picContactFrame->hide();
    overlayLayout->addWidget(picContactFrame);

    // Dated status messages.
    new LogbookStatusNote(*this, side);
    picTNotes->hide();
    sideLayout->addWidget(picTNotes);
    overlayLayout->addStretch();
    stack->addWidget(m_overlay, 0, 0);
    m_overlay->hide();
    for (QWidget* w : {picFrame[2], picFrame[3], picContactFrame}) w->installEventFilter(this);
    // The contact's data is dragged from the pane's labels onto the rows.
    for (QLabel* l : {lblContactName, lblContactAddress, lblContactCrossStreets, lblContactCData, lblContactGuestInfo,
                      lblContactDirections, lblCuisine, lblPriceRange})
        l->installEventFilter(this);
    for (NoteBox* b : txtTextBox) b->viewport()->installEventFilter(this);
    // The panes scroll when they need more height than the window has (a panel of many rows
    // with the contact pane under it), so the window stays within the screen.
    auto* sideScroll = new QScrollArea(side);
    sideScroll->setFrameShape(QFrame::NoFrame);
    sideScroll->setWidgetResizable(true);
    sideScroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    sideScroll->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Ignored);
    sideScroll->setWidget(stackHost);
    sideLayout->addWidget(sideScroll, 1);
    outer->addWidget(side, 2);

    connectHandlers();
    resize(1050, 720);
}

void frmLogbook::connectHandlers() {
    for (int i = 0; i < kRows; ++i) {
        const size_t k = size_t(i);
        connect(cmdRolodex[k], &QPushButton::clicked, this, [this, i] { cmdRolodex_Click(i); });
        txtTextBox[k]->installEventFilter(this);
        connect(txtTextBox[k], &QPlainTextEdit::textChanged, this, [this, i] { txtTextBox_Change(i); });
    }
    connect(cmdSave[0], &QPushButton::clicked, this, [this] { cmdSave_Click(0); });
    connect(cmdSave[1], &QPushButton::clicked, this, [this] { cmdSave_Click(1); });
    connect(cmdSave[2], &QPushButton::clicked, this, [this] { cmdSave_Click(2); });
    connect(cmdSaveAndExit, &QPushButton::clicked, this, &frmLogbook::cmdSaveAndExit_Click);
    connect(cmdExit, &QPushButton::clicked, this, &frmLogbook::cmdExit_Click);
    connect(cmdClear, &QPushButton::clicked, this, &frmLogbook::cmdClear_Click);
    connect(cmdClose, &QPushButton::clicked, this, &frmLogbook::cmdClose_Click);
    connect(cmdClosePane, &QPushButton::clicked, this, &frmLogbook::cmdClosePane_Click);
    connect(cmdOK, &QPushButton::clicked, this, &frmLogbook::cmdOK_Click);
    connect(imgTNotes, &QToolButton::clicked, this, &frmLogbook::cmdOK_Click);
    connect(cmdExitDE, &QPushButton::clicked, this, &frmLogbook::cmdExitDE_Click);
    connect(cmdSendAll, &QPushButton::clicked, this, &frmLogbook::cmdSendAll_Click);
    connect(imgShowForm, &QToolButton::clicked, this, &frmLogbook::imgShowForm_Click);
    connect(cmdDelete, &QPushButton::clicked, this, &frmLogbook::cmdDelete_Click);
    connect(cmdCloneEntry, &QPushButton::clicked, this, &frmLogbook::cmdCloneEntry_Click);
    connect(cmdClone, &QPushButton::clicked, this, &frmLogbook::cmdClone_Click);
    connect(cmdSaveAText, &QPushButton::clicked, this, &frmLogbook::cmdSaveAText_Click);
    // The pictures act on a click, and on a double-click once.
    for (int i = 0; i < 2; ++i) OnPictureClick(imgNext[size_t(i)], [this, i] { imgNext_DblClick(i); });
    for (int i = 0; i < 4; ++i) OnPictureClick(imgPrint[size_t(i)], [this, i] { imgPrint_DblClick(i); });
    for (int i = 0; i < 3; ++i) OnPictureClick(imgEmail[size_t(i)], [this, i] { imgEmail_DblClick(i); });
    OnPictureClick(imgMap, [this] { imgMap_DblClick(); });
    OnPictureClick(imgLogo, [this] { imgLogo_DblClick(); });
    OnPictureClick(imgReminder, [this] { imgReminder_DblClick(); });
    OnPictureClick(imgDEForm, [this] { imgDEForm_DblClick(); });
    OnPictureClick(imgCorrespondence, [this] { imgCorrespondence_DblClick(); });
    OnPictureClick(imgODS, [this] { imgODS_DblClick(); });
    OnPictureClick(imgOpenTable, [this] { imgOpenTable_DblClick(); });
    OnPictureClick(imgOTEntry, [this] { imgOTEntry_DblClick(); });
    connect(cmdDocLink, &QPushButton::clicked, this, &frmLogbook::cmdDocLink_Click);
    connect(grdDocument, &FlexGrid::doubleClicked, this, &frmLogbook::grdDocument_DblClick);
    connect(cmdOther, &QPushButton::clicked, this, &frmLogbook::cmdOther_Click);
    connect(cmdUnsentMsg, &QPushButton::clicked, this, &frmLogbook::cmdUnsentMsg_Click);
    for (QPushButton* b : cmdShowEncCC) connect(b, &QPushButton::clicked, this, &frmLogbook::cmdShowEncCC_Click);
    connect(cmdExport, &QPushButton::clicked, this, &frmLogbook::cmdExport_Click);
    connect(cmdSpellCheck, &QPushButton::clicked, this, &frmLogbook::cmdSpellCheck_Click);
    imgMap->setToolTip(QStringLiteral("DoubleClick to Create Printable Map with Directions"));
    cmdExport->setToolTip(QStringLiteral("Create Descriptive String to Use in PMS Messaging"));
    cmdSpellCheck->setToolTip(QStringLiteral("Check Spelling"));
    offerOutputCommands();
    connect(imgResCheck, &QToolButton::clicked, this, &frmLogbook::imgResCheck_Click);
    connect(cmdDESelect, &QPushButton::clicked, this, &frmLogbook::cmdDESelect_Click);
    connect(imgContact, &QToolButton::clicked, this, [this] {
        Form_KeyDown(Qt::Key_R, 2);
    });
    for (int i = 0; i < 3; ++i) {
        connect(picDropDown[size_t(i)], &QToolButton::clicked, this, [this, i] { picDropDown_Click(i); });
        connect(txtSelect[size_t(i)], &QLineEdit::textChanged, this, [this, i] { txtSelect_Change(i); });
        txtSelect[size_t(i)]->installEventFilter(this);
        txtSelect[size_t(i)]->setAcceptDrops(true);
    }
    RunOnLeaving(txtSelect[1], [this] {
        if (!txtSelect[1]->isModified()) return;
        txtSelect[1]->setModified(false);
        syncReferenceDate();
    });
    connect(cboTypes, qOverload<int>(&QComboBox::activated), this, [this] { cboTypes_Click(); });
    cboTypes->lineEdit()->installEventFilter(this);
    connect(lstTypes, &QListWidget::itemDoubleClicked, this, [this] { lstTypes_DblClick(); });
    connect(lstTypes10, &QListWidget::itemDoubleClicked, this, [this] { lstTypes10_DblClick(); });
    connect(cboGroup, qOverload<int>(&QComboBox::currentIndexChanged), this, [this] { cboGroup_Click(); });
    connect(cboLanguage, qOverload<int>(&QComboBox::activated), this, [this] { cboLanguage_Click(); });
    connect(cboNotified, qOverload<int>(&QComboBox::activated), this, [this] { cboNotified_Click(); });
    cboNotified->lineEdit()->installEventFilter(this);
    connect(cboNotified->lineEdit(), &QLineEdit::textEdited, this, [this] { markChange(); });
    for (QCheckBox* b : {chkComplete, chkCancelled, chkOnHold, chkPending})
        connect(b, &QCheckBox::clicked, this, [this, b] { userClicked(b); });
    connect(txtReferTime, &QLineEdit::textChanged, this, [this] { DataChanged = true; });
    txtReferTime->installEventFilter(this);
    txtMsgNotes->installEventFilter(this);
    connect(txtDescription, &QPlainTextEdit::textChanged, this, &frmLogbook::txtDescription_Change);
    txtDescription->installEventFilter(this);
    connect(txtLogEntry, &QPlainTextEdit::textChanged, this, &frmLogbook::txtLogEntry_Change);
    connect(txtMsgNotes, &QPlainTextEdit::textChanged, this, &frmLogbook::txtMsgNotes_Change);
    for (QLineEdit* box : {txtLastName, txtFirstName, txtRoomNumber, txtGuestID}) {
        connect(box, &QLineEdit::textEdited, this, [this] { markChange(); });
        box->installEventFilter(this);
    }
    for (QLineEdit* box : {txtRoomNumber, txtGuestID}) box->setAcceptDrops(true);
}

// ---- Opening --------------------------------------------------------------------------------

void frmLogbook::Form_Load() {
    m_loading = true;
    try {
        KeepDEPanelOpen = false;
        // Read once: the key handler runs at every key press.
        m_limousineKeys = GetSetting(setting::OdsLimoInterface);
        if (GetOption(opt::IsResidential)) {
            lblUnitCap->show();
            lblUnit->show();
        }
        imgShowForm->hide();
        InitLogbookGrids();
        const int language = cboLanguage->findData(App().Options.CurrentLanguageID);
        cboLanguage->setCurrentIndex(language);
        GetLogbookTypes10(lstTypes10);
        GetLogbookTypes(cboTypes, lstTypes);
        cboTypes->setCurrentIndex(-1);
        cboTypes->setEditText(QString());
        for (const auto& [id, name] : EntryWindowGroups()) cboGroup->addItem(name, id);
        cboGroup->setCurrentIndex(-1);
        GetOtherData(QStringLiteral("Notified"), cboNotified, false, false, false);
        cboNotified->setCurrentIndex(-1);
        cboNotified->setEditText(QString());
        if (!App().Options.UseLHLogoFlag && FileExists(App().DatabaseFolder + QStringLiteral("picBVLogo.gif")))
            chkUseLHLogo->show();

        selectOpeningMode();

        // The arrows follow the opener's list: next hidden on its last row, previous on its first.
        const Opener opener = m_request.opener;
        const MainList list = CurrentMainList();
        if (opener == Opener::MessageList || opener == Opener::TimedServices || opener == Opener::Messenger ||
            (opener == Opener::None && list == MainList::Contacts) ||
            m_request.stepIndex < 0) {
            imgNext[0]->hide();
            imgNext[1]->hide();
        } else {
            imgNext[0]->setVisible(m_request.stepIndex + 1 < m_request.stepIds.size());
            imgNext[1]->setVisible(m_request.stepIndex > 0);
        }

        if (m_logId == 0) cmdCloneEntry->hide();
        DataChanged = false;
        SetDisplayOptions();
        cmdExit->setDefault(true);
        cmdEdit->setVisible((!App().Options.SecureProfilesFlag || App().User.IsAuthorized) &&
                            Launcher::has(win::frmProfileEdit));
        if (!GetOption(opt::SecureNotifys) || App().User.IsAuthorized) cmdOther->show();
        const bool guestId = GetOption(opt::UseGuestID);
        txtGuestID->setVisible(guestId);
        lblCaption30->setVisible(guestId);

        if (WhichLog != kCurrent) {
            for (QWidget* w : {static_cast<QWidget*>(imgReminder), static_cast<QWidget*>(imgResCheck),
                               static_cast<QWidget*>(imgCorrespondence), static_cast<QWidget*>(cmdClear),
                               static_cast<QWidget*>(cmdEdit), static_cast<QWidget*>(cmdDelete),
                               static_cast<QWidget*>(cmdSave[0]), static_cast<QWidget*>(cmdSave[1]),
                               static_cast<QWidget*>(cmdSave[2]), static_cast<QWidget*>(cmdSpellCheck),
                               static_cast<QWidget*>(lblCaption29), static_cast<QWidget*>(lblCounterCN),
                               static_cast<QWidget*>(txtMsgNotes)})
                w->hide();
            cmdSaveAText->show();
            lblArchived->show();
        } else {
            imgReminder->show();
            imgResCheck->setVisible(!IsCurrentMainList(MainList::Others) && Launcher::has(win::frmReservation));
            imgCorrespondence->setVisible(correspondenceOffered());
            for (QWidget* w : {static_cast<QWidget*>(cmdClear), static_cast<QWidget*>(cmdDelete),
                               static_cast<QWidget*>(cmdSave[0]), static_cast<QWidget*>(cmdSave[1]),
                               static_cast<QWidget*>(cmdSave[2]), static_cast<QWidget*>(cmdSpellCheck)})
                w->show();
            // The history window comes with the next commands of the window.
            cmdUnsentMsg->setVisible(m_logId > 0 && Launcher::has(win::frmLogbookMsgs));
            cmdSaveAText->hide();
            lblArchived->hide();
        }
        if (!App().DatabaseReady)
            for (QWidget* w : {static_cast<QWidget*>(cmdSave[0]), static_cast<QWidget*>(cmdSave[1]),
                               static_cast<QWidget*>(cmdSave[2]), static_cast<QWidget*>(cmdDelete),
                               static_cast<QWidget*>(cmdClear), static_cast<QWidget*>(cmdEdit)})
                w->hide();
        const UserState& user = App().User;
        if (user.CurrentConcierge == kGuestViewer || user.IsReadOnly)
            hideForReadOnly(false);
        else if (!user.IsAuthorized && !user.IsRestricted && !CheckSecurity(right::logbook::AddMaintainLogbookEntry, App().User))
            hideForReadOnly(true);
        DataChanged = false;
    } catch (const std::exception& e) {
        ShowFormError(QStringLiteral("Form_Load"), QStringLiteral("frmLogbook"), asProcError(e));
    }
    m_loading = false;
}

void frmLogbook::hideForReadOnly(bool keepDocLink) {
    for (QWidget* w : {static_cast<QWidget*>(cmdClear), static_cast<QWidget*>(cmdDelete), static_cast<QWidget*>(cmdClone),
                       static_cast<QWidget*>(cmdCloneEntry), static_cast<QWidget*>(cmdSave[0]),
                       static_cast<QWidget*>(cmdSave[1]), static_cast<QWidget*>(cmdSave[2]),
                       static_cast<QWidget*>(cmdSaveAText), static_cast<QWidget*>(cmdEdit),
                       static_cast<QWidget*>(cmdUnsentMsg), static_cast<QWidget*>(cmdShowProfile),
                       static_cast<QWidget*>(picShowProfile)})
        w->hide();
    if (!keepDocLink) cmdDocLink->hide();
    if (txtLogEntry->note().size() > 100) {
        QTextCursor c = txtLogEntry->textCursor();
        c.setPosition(txtLogEntry->document()->characterCount() - 2);
        txtLogEntry->setTextCursor(c);
    }
}

void frmLogbook::selectOpeningMode() {
    const LogbookOpenRequest& r = m_request;
    const Opener opener = r.opener;
    const QString requested = r.archive ? QStringLiteral("Archive") : kCurrent;
    if (opener == Opener::MessageList || opener == Opener::TimedServices || opener == Opener::Messenger) {
        setLogId(r.logId);
        WhichLog = opener == Opener::TimedServices ? kCurrent : requested;
        loadEntry();
        if (WhichLog == kCurrent) dataEntryIconRule();
    } else if (opener == Opener::ReportWriter) {
        setLogId(r.logId);
        WhichLog = requested;
        loadEntry();
        if (WhichLog == kCurrent && cboTypes->currentIndex() >= 0 && DesignReads().CheckForAnyDE(categoryId()) > 0) {
            imgShowForm->show();
            InProgressFlag = true;
            DoDEPanel(false);
        }
    } else if (r.contactId > 0) {
        // A new entry for a contact: the contact stays chosen until the panel copies its data.
        App().Handover.CurrentContactID = r.contactId;
        setNewEntryDefaults();
        WhichLog = requested;
        selectCategoryByName(r.contactCategory);
        lstTypes->setEnabled(true);
        lstTypes10->setEnabled(true);
    } else if (opener == Opener::Profile && r.logId > 0) {
        setLogId(r.logId);
        WhichLog = requested;
        loadEntry();
        lstTypes->setEnabled(false);
        lstTypes10->setEnabled(false);
        if (WhichLog == kCurrent) dataEntryIconRule();
    } else if (r.profile) {
        const LogbookProfileEntry& p = *r.profile;
        cmdEdit->setEnabled(false);
        setNewEntryDefaults();
        WhichLog = kCurrent;
        for (const auto& [name, value] : p.indicators) {
            if (name == QLatin1String("Arrival Date") || name == QLatin1String("Departure Date")) {
                const QString word = value.section(QLatin1Char(' '), 0, 0);
                const QDate d = ReadDateText(word);
                if (!d.isValid()) continue;
                if (name == QLatin1String("Arrival Date")) {
                    txtSelect[0]->setText(ShortDateText(d));
                    txtSelect[1]->setText(ShortDateText(d));
                } else {
                    txtSelect[2]->setText(ShortDateText(d));
                }
            } else if (name == QLatin1String("GuestID")) {
                txtGuestID->setText(value);
            }
        }
        txtLastName->setText(p.lastName);
        txtFirstName->setText(p.salutation.trimmed().isEmpty() ? p.firstName : p.salutation + QLatin1Char(' ') + p.firstName);
        if (p.unit) txtRoomNumber->setText(p.unit->trimmed());
        lblProfileID->setText(QString::number(p.profileId));
        lblGroupID->setText(QString::number(p.groupId));
        cboGroup->setCurrentIndex(p.groupId > 0 ? cboGroup->findData(p.groupId) : -1);
        lblProfiled->show();
        lstTypes->setEnabled(true);
        lstTypes10->setEnabled(true);
    } else {
        const MainList list = CurrentMainList();
        if (list == MainList::Others) {
            setLogId(0);
            WhichLog = kCurrent;
            imgResCheck->hide();
            setNewEntryDefaults();
        } else if (r.logId <= 0) {
            setNewEntryDefaults();
            WhichLog = kCurrent;
        } else {
            // An entry of a list (the profile window's list included) is loaded.
            setLogId(r.logId);
            WhichLog = list == MainList::Logbook || list == MainList::Profiles ? requested : kCurrent;
            loadEntry();
            lstTypes->setEnabled(false);
            lstTypes10->setEnabled(false);
            if (!r.archive) dataEntryIconRule();
        }
    }
    // The profile mark of the list row the entry was opened from ("" for a row without one).
    lblProfileType->setText(r.profileType);
    DataChanged = false;
}

void frmLogbook::setNewEntryDefaults() {
    setLogId(0);
    lblWhoEntered->setText(App().User.CurrentConcierge);
    lblWhenEntered->setText(vb::format(Clock::now(), kEnteredFormat));
    txtSelect[0]->setText(ShortDateText(Clock::today()));
    EntryCancelled = EntryComplete = EntryOnHold = EntryPending = false;
    lblCancelValue->setText(QStringLiteral("False"));
}

void frmLogbook::loadEntry() {
    const auto entry = GetTheLogEntry(m_logId, WhichLog);
    if (entry) fillFromEntry(*entry);
    fillDocumentGrid();
    SetStatusFlags();
}

void frmLogbook::fillFromEntry(const LogbookEntry& e) {
    m_rowVersion = e.RowVersion;
    txtGuestID->setText(e.GuestID);
    txtFirstName->setText(e.FirstName);
    txtLastName->setText(e.LastName);
    lblShowEncCC->setText(e.EncCC);
    showCardButtons();
    if (WhichLog == kCurrent) txtMsgNotes->setNote(e.MsgNotes);
    lblProfileID->setText(QString::number(e.ProfileID));
    lblContactID->setText(QString::number(e.ContactID));
    lblOpenTableID->setText(e.OpenTableID);
    imgOTEntry->setVisible(e.OpenTableID > QStringLiteral("0"));
    imgMap->setVisible(e.ContactID > 0);
    lblProfiled->setVisible(e.ProfileID > 0);
    lblcboType->setText(e.EntryType);
    // A category the user's list does not hold leaves no selection (not the last entry's).
    cboTypes->setCurrentIndex(-1);
    cboTypes->setEditText(QString());
    lblLogTypeID->setText(QStringLiteral("0"));
    selectCategoryByName(e.EntryType);
    lblGroupID->setText(QString::number(e.GroupID));
    cboGroup->setCurrentIndex(e.GroupID > 0 ? cboGroup->findData(e.GroupID) : -1);
    txtReferTime->setText(e.ReferTime);
    const QString* dates[] = {&e.ReferDate, &e.ArrivalDate, &e.DepartureDate};
    for (int i = 0; i < 3; ++i) {
        const QDate d = vb::parseDateText(*dates[i]);
        txtSelect[size_t(i)]->setText(d.isValid() ? ShortDateText(d) : *dates[i]);
    }
    const QDate updated = vb::parseDateText(e.UpdatedDate.left(10));
    lblLastUpdate->setText(e.UpdatedDate.isEmpty() ? QString()
                                                   : QStringLiteral("Updated: ") +
                                                         (updated.isValid() ? ShortDateText(updated) : e.UpdatedDate));
    txtRoomNumber->setText(e.RoomNumber);
    cboNotified->setCurrentIndex(cboNotified->findText(e.Notified, Qt::MatchExactly));
    cboNotified->setEditText(e.Notified);
    txtDescription->setNote(QString());
    // The stored statuses keep the rules of their boxes; no hook or save runs from a load.
    setBox(chkOnHold, e.OnHold);
    setBox(chkPending, e.Pending);
    setBox(chkCancelled, e.Cancelled);
    setBox(chkComplete, e.Complete);
    lblCancelValue->setText(boolWord(e.Cancelled));
    lblCompleteValue->setText(boolWord(e.Complete));
    lblWebResID->setText(e.WebResID);
    lblWebDNP->setText(e.WebDNP);
    lblWhoEntered->setText(e.EnteredBy);
    lblWhenTest->setText(e.EntryDate);
    const QDate entered = vb::parseDateText(e.EntryDate);
    const QTime at = QTime::fromString(e.EntryTime.left(5), QStringLiteral("HH:mm"));
    lblWhenEntered->setText(vb::format(entered, QStringLiteral("dddd,  mmmm dd, yyyy")) + QStringLiteral("   ") +
                            (at.isValid() ? vb::format(at, QStringLiteral("hh:mm am/pm")) : e.EntryTime));
    txtLogEntry->setNote(e.NoteText);
}

void frmLogbook::selectCategoryByName(const QString& name) {
    const int index = name.isEmpty() ? -1 : cboTypes->findText(name, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (index < 0) return; // a category not in the user's list leaves the selection as it is
    cboTypes->setCurrentIndex(index);
    lblLogTypeID->setText(QString::number(cboTypes->itemData(index).toInt()));
}

void frmLogbook::dataEntryIconRule() {
    if (cboTypes->currentIndex() >= 0 && DesignReads().CheckForAnyDE(categoryId()) > 0) imgShowForm->show();
}

qint32 frmLogbook::categoryId() const {
    return cboTypes->currentIndex() >= 0 ? cboTypes->currentData().toInt() : 0;
}

bool frmLogbook::guestViewer() const { return App().User.CurrentConcierge == kGuestViewer; }

// ---- Display, status flags, grids and clearing ----------------------------------------

void frmLogbook::SetDisplayOptions() {
    setWindowTitle(QStringLiteral("The Brevane Logbook Manager - ") + App().User.CurrentConcierge + QStringLiteral(" - ") +
                   longDate(Clock::today()));
    if (!App().DatabaseReady) {
        const QString prefix = QStringLiteral("   *****   LOCAL Backup - ");
        if (QWidget* main = parentWidget() ? parentWidget()->window() : nullptr)
            if (!main->windowTitle().startsWith(prefix)) main->setWindowTitle(prefix + main->windowTitle());
    }
    const QList<QWidget*> editing = {txtRoomNumber, cboTypes, txtSelect[0], txtSelect[1], chkComplete,
                                     chkCancelled, txtDescription, cmdSave[0], cmdSave[1]};
    bool enabled = true;
    if (m_logId != 0) {
        cmdDelete->setEnabled(lblWhoEntered->text() == App().User.CurrentConcierge || App().User.IsAuthorized);
        enabled = !App().User.CurrentConcierge.isEmpty();
        picDropDown[0]->setVisible(enabled);
        picDropDown[1]->setVisible(enabled);
    } else {
        picDropDown[0]->show();
        cmdDelete->setEnabled(false);
    }
    for (QWidget* w : editing) w->setEnabled(enabled);
    cmdClear->setEnabled(enabled);
    cmdSave[0]->setDefault(false);
    cmdSave[1]->setDefault(false);
    cmdExit->setDefault(false);
    if (guestViewer())
        for (QWidget* w : {static_cast<QWidget*>(cmdClear), static_cast<QWidget*>(cmdDelete),
                           static_cast<QWidget*>(cmdSave[0]), static_cast<QWidget*>(cmdSave[1])})
            w->hide();
    if (txtLogEntry->note().size() > 100) {
        QTextCursor c = txtLogEntry->textCursor();
        c.setPosition(txtLogEntry->document()->characterCount() - 2);
        txtLogEntry->setTextCursor(c);
    }
}

void frmLogbook::SetStatusFlags() {
    EntryCancelled = chkCancelled->isChecked();
    EntryComplete = chkComplete->isChecked();
    EntryOnHold = chkOnHold->isChecked();
    EntryPending = chkPending->isChecked();
}

void frmLogbook::InitLogbookGrids() {
    struct Col {
        const char* heading;
        int width; // twips; -1 the grid's default
    };
    auto layout = [](FlexGrid* g, std::initializer_list<Col> cols) {
        g->setRows(1);
        g->setFixedRows(1);
        g->setCols(int(cols.size()));
        int c = 0;
        for (const Col& col : cols) {
            g->setTextMatrix(0, c, QString::fromLatin1(col.heading));
            g->setColAlignment(c, Qt::AlignLeft | Qt::AlignVCenter);
            if (col.width >= 0) g->setColWidth(c, col.width);
            ++c;
        }
    };
    layout(grdSelect, {{"Profiled Name", 2130}, {"City, State", 2130}, {"", 195}, {"0", 0}, {"", 0}, {"", 0}, {"", 0},
                       {"", 0}, {"", 0}, {"", 0}, {"", -1}});
    layout(grdCreditCards, {{"Type", 1065}, {"Credit Card Number", 2130}, {"Expires", 1065}, {"", 195}, {"", 0}, {"", 0},
                            {"", 0}, {"", 0}, {"", 0}});
    layout(grdProfiler, {{"Preference", 1420}, {"Selection", 2840}, {"", 195}, {"", 0}});
    layout(grdDocument, {{"Link Description", 3780}, {"File Name", 0}, {"", 195}, {"0", 0}});
}

void frmLogbook::setLogId(qint32 id) {
    m_logId = id;
    lblLogBookID->setText(QString::number(id));
}

void frmLogbook::ClearLogbookEntry() {
    m_loading = true;
    for (int i = 0; i < kRows; ++i) {
        const size_t k = size_t(i);
        txtTextBox[k]->setNote(QString());
        for (QLabel* l : {lblLabel[k], lblDNP[k], lblC2DE[k], lblEncY[k], lblEncD[k]}) l->clear();
        txtTextBox[k]->hide();
        lblLabel[k]->hide();
    }
    picFrame[1]->hide();
    picFrame[3]->hide();
    picFrame[0]->show();
    imgOTEntry->hide();
    cboTypes->setCurrentIndex(-1);
    cboTypes->setEditText(QString());
    cboGroup->setCurrentIndex(-1);
    cboNotified->setCurrentIndex(-1);
    cboNotified->setEditText(QString());
    for (QLabel* l : {lblLastUpdate, lblShowEncCC, lblcboType, lblWebDNP, lblWebResID}) l->clear();
    for (QLineEdit* b : {txtGuestID, txtFirstName, txtLastName, txtRoomNumber, txtReferTime, txtSelect[1], txtSelect[2]})
        b->clear();
    txtDescription->setNote(QString());
    txtLogEntry->setNote(QString());
    txtMsgNotes->setNote(QString());
    txtSelect[0]->setText(ShortDateText(Clock::today()));
    for (QCheckBox* b : {chkComplete, chkCancelled, chkOnHold, chkPending}) setBox(b, false);
    EntryCancelled = EntryComplete = EntryOnHold = EntryPending = false;
    lblCancelValue->setText(QStringLiteral("False"));
    imgShowForm->hide();
    lblProfiled->hide();
    setLogId(0);
    for (QLabel* l : {lblProfileID, lblPicProfileID, lblGroupID, lblContactID, lblLogTypeID, lblOpenTableID, lblOTRestaurantID})
        l->setText(QStringLiteral("0"));
    App().Handover.CurrentContactID = 0;
    lblWhoEntered->setText(App().User.CurrentConcierge);
    lblWhenEntered->setText(vb::format(Clock::now(), kEnteredFormat));
    lstTypes->setEnabled(true);
    lstTypes10->setEnabled(true);
    DataChanged = false;
    DEDataChanged = false;
    m_loading = false;
}

void frmLogbook::cmdClear_Click() {
    // Unsaved edits of the front page or of the panel are offered for saving first; Yes also
    // runs the panel's own save, as closing does.
    if (DataChanged || DEDataChanged) {
        if (Ui().msgBox(kSaveQuestion, vb::vbYesNo) == vb::vbYes) {
            if (DEDataChanged && shown(picFrame[2])) {
                cmdSave_Click(2);
                if (!SaveClickDone) return;
            }
            if (!SaveLogEntry()) return;
        }
    }
    ClearLogbookEntry();
    SetDisplayOptions();
    txtLastName->setFocus();
}

// ---- Keys, activation and closing -------------------------------------------------------

void frmLogbook::keyPressEvent(QKeyEvent* event) {
    Form_KeyDown(event->key(), vb::shiftState(event->modifiers()));
    QDialog::keyPressEvent(event);
}

void frmLogbook::Form_KeyDown(int keyCode, int shift) {
    try {
        if (shift == 2 && keyCode == Qt::Key_R) {
            // The contact search, when the entry holds no restaurant booking.
            if (lblOpenTableID->text() == QLatin1String("0") && Launcher::has(win::frmGetContact)) {
                App().Handover.CurrentContactID = 0;
                OpenModal(win::frmGetContact, this, QString());
                if (App().Handover.CurrentContactID > 0) ShowContactPane();
            }
        } else if (keyCode == Qt::Key_F10 && shift == 0 && m_limousineKeys && Launcher::has(win::frmOdsCodes)) {
            OpenModal(win::frmOdsCodes, this, std::make_shared<OdsCodesRequest>());
        }
        if (shift == 3 && keyCode == Qt::Key_T) {
            // The record dump for support, behind its code word: shown in a window from which it
            // is copied, and put on the clipboard.
            const QString answer =
                Ui().inputBox(QStringLiteral("Please enter a password to continue."), QStringLiteral("Password Entry")).toUpper();
            const QString word = DumpEntryCodeWord().toUpper();
            if (!answer.isEmpty() && answer == word) {
                const QString dump =
                    GetLogbookRecordText(QStringLiteral("Logbook"), QStringLiteral("LogID"), m_logId);
                Ui().clearClipboard();
                Ui().setClipboardText(dump);
                App().Handover.TransferText = dump;
                frmShowRecord record(this);
                Ui().showModal(&record);
            }
        }
    } catch (const std::exception&) {
        // Keys never stop the window.
    }
}

void frmLogbook::changeEvent(QEvent* event) {
    QDialog::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && isActiveWindow()) Form_Activate();
}

void frmLogbook::Form_Activate() {
    setWindowTitle(QStringLiteral("The Brevane Logbook Manager - ") + App().User.CurrentConcierge + QStringLiteral(" - ") +
                   longDate(Clock::today()));
    QString onHold = GetSetting(setting::OnHoldName);
    onHold.remove(QLatin1Char(':'));
    lblOnHold->setText(onHold);
    chkOnHold->setText(onHold);
    lblCaption36->setText(QStringLiteral("Entry is ") + onHold + QStringLiteral(":"));
}

void frmLogbook::cmdExit_Click() {
    try {
        // Unsaved edits of the front page or of the panel: Yes saves the panel's rows and the entry.
        if (shown(cmdSave[0]) && !guestViewer() && (DataChanged || DEDataChanged)) {
            if (Ui().msgBox(kSaveQuestion, vb::vbYesNo) == vb::vbYes) {
                if (DEDataChanged && shown(picFrame[2])) {
                    cmdSave_Click(2);
                    if (!SaveClickDone) return;
                }
                if (!SaveLogEntry()) return;
            }
        }
        // A typed note on an archived entry is offered for adding.
        if (shown(cmdSaveAText) && !guestViewer() && DataChanged && !TrimBlanks(txtDescription->note()).isEmpty() &&
            Ui().msgBox(kSaveQuestion, vb::vbYesNo) == vb::vbYes && !AddArchiveNote())
            return;
        App().Handover.CurrentContactID = 0;
        App().LastActivityTime = Clock::now();
        DataChanged = false;
        closeWindow();
    } catch (const std::exception&) {
    }
}

void frmLogbook::closeWindow() {
    m_closing = true;
    done(0);
    hide();
}

void frmLogbook::reject() {
    if (m_closing) {
        QDialog::reject();
        return;
    }
    if (Form_QueryUnload()) closeWindow();
}

void frmLogbook::closeEvent(QCloseEvent* event) {
    if (m_closing) {
        event->accept();
        return;
    }
    if (Form_QueryUnload()) {
        m_closing = true;
        event->accept();
    } else {
        event->ignore();
    }
}

bool frmLogbook::Form_QueryUnload() {
    if (!InProgressFlag) {
        cmdExit_Click();
        return m_closing;
    }
    if (!DataChanged && !DEDataChanged) return true;
    const int answer = Ui().msgBox(kSaveQuestion, vb::vbYesNoCancel | vb::vbQuestion, QStringLiteral("Data has changed."));
    if (answer == vb::vbCancel) return false;
    if (answer == vb::vbYes) {
        cmdSaveAndExit_Click();
        return m_closing;
    }
    return true;
}

void frmLogbook::cmdClose_Click() {
    picFrame[0]->show();
    picFrame[1]->hide();
}

void frmLogbook::cmdClosePane_Click() {
    picContactFrame->hide();
    App().Handover.CurrentContactID = 0;
    DEDataChanged = false;
}

void frmLogbook::cmdOK_Click() { picTNotes->hide(); }

// ---- Saving -------------------------------------------------------------------------------

// Whether this user may store this entry now; the save's own guard, whatever buttons show.
bool frmLogbook::mayStore(bool quiet) {
    const UserState& user = App().User;
    if (user.CurrentConcierge.isEmpty() || user.CurrentConcierge == kGuestViewer || user.IsReadOnly) return false;
    if (!App().DatabaseReady || WhichLog != kCurrent) return false;
    if (!user.IsAuthorized && !user.IsRestricted && !CheckSecurity(right::logbook::AddMaintainLogbookEntry, App().User)) {
        if (!quiet) Ui().msgBox(RightRefusal(right::logbook::AddMaintainLogbookEntry));
        return false;
    }
    return true;
}

bool frmLogbook::SaveLogEntry() {
    if (!mayStore(false)) return false;
    try {
        // The screening asks about each number found and goes on whatever the answers; only a
        // screening that could not run stops the save.
        if (App().Options.CardProtectionOn &&
            !CheckFormCCFields(this, QStringLiteral("Logbook Front Page"),
                               txtFirstName->text() + QLatin1Char(' ') + txtLastName->text(),
                               {QStringLiteral("txtTextbox"), QStringLiteral("txtDragDrop")}))
            return false;
        auto refuse = [](const QString& message, QWidget* focus) {
            Ui().msgBox(message);
            focus->setFocus();
            return false;
        };
        const QString CR = QStringLiteral("\r");
        if (txtDescription->note().contains(QStringLiteral(" ~~~ ")))
            return refuse(QStringLiteral("The character string '~~~' is not allowed") + CR +
                              QStringLiteral("in the text of your Logbook entry.  These") + CR +
                              QStringLiteral("characters are reserved for message separators."),
                          txtDescription);
        if (GetOption(opt::UseGuestIDMand) && txtGuestID->text().trimmed().isEmpty())
            return refuse(QStringLiteral("Please enter a Guest ID for this Logbook Entry.  Thank you."), txtGuestID);
        if (cboTypes->currentIndex() < 0)
            return refuse(QStringLiteral("Please select a Type for this Logbook Entry.  Thank you."), cboTypes);

        const bool isNew = m_logId == 0;
        const QDate today = Clock::today();
        // The date window of a new entry: a day and month typed without a year that lie more
        // than 90 days back move on by the box's shift; then no more than 180 days back and
        // 730 days ahead.
        auto dateWindow = [&](QLineEdit* box, const QString& word, int shiftYears) {
            const QString t = box->text().trimmed();
            if (t.isEmpty()) return true;
            QDate d = ReadDateText(t);
            if (t.size() < 6 && d.daysTo(today) > 90) {
                d = d.addYears(shiftYears);
                box->setText(ShortDateText(d));
            }
            const qint64 back = d.daysTo(today);
            if (back > 180)
                return refuse(QStringLiteral("The ") + word + QStringLiteral(" Date is greater than 180 days in") +
                                  QStringLiteral(" the past.  This is not acceptable for a new entry."),
                              box);
            if (back < -730)
                return refuse(QStringLiteral("The ") + word + QStringLiteral(" Date is greater than 730 days in") +
                                  QStringLiteral(" the future.  This is not acceptable for a new entry."),
                              box);
            return true;
        };
        auto validDate = [&](QLineEdit* box, const QString& word) {
            const QString t = box->text().trimmed();
            if (t.isEmpty() || ReadDateText(t).isValid()) return true;
            return refuse(QStringLiteral("Please enter a valid ") + word + QStringLiteral(" Date for this") +
                              QStringLiteral(" Logbook Entry.  Thank you."),
                          box);
        };
        if (!validDate(txtSelect[1], QStringLiteral("Arrival"))) return false;
        if (isNew && !dateWindow(txtSelect[1], QStringLiteral("Arrival"), 1)) return false;
        if (!validDate(txtSelect[2], QStringLiteral("Departure"))) return false;
        if (isNew && !dateWindow(txtSelect[2], QStringLiteral("Departure"), 2)) return false;
        if (txtSelect[0]->text().trimmed().isEmpty() || !ReadDateText(txtSelect[0]->text()).isValid())
            return refuse(QStringLiteral("Please enter a valid Reference Date for this") +
                              QStringLiteral(" Logbook Entry.  Thank you."),
                          txtSelect[0]);
        if (isNew && !dateWindow(txtSelect[0], QStringLiteral("Reference"), 1)) return false;

        // The typed note joins the history with the author's stamp; the history and the note box
        // change only once the entry is stored.
        const UserState& user = App().User;
        const QString stamp = QStringLiteral(" (") + user.CurrentInitials + QLatin1Char(' ') + vb::stampText(Clock::now()) +
                              QLatin1Char(')');
        const QString typed = txtDescription->note();
        QString history = txtLogEntry->note();
        if (!typed.trimmed().isEmpty())
            history = history.trimmed().isEmpty() ? typed + stamp : history + QStringLiteral(" ~~~ ") + typed + stamp;
        if (history.trimmed().isEmpty()) history = stamp;

        if (lblCancelValue->text() == QLatin1String("False") && EntryCancelled) {
            const QString booking = lblOpenTableID->text().trimmed();
            if (!booking.isEmpty() && booking != QLatin1String("0")) OfferOTCancel();
        }

        LogbookEntry entry = entryFromControls();
        entry.NoteText = history;
        const MainList list = CurrentMainList();
        const bool listQualifies = m_request.opener != Opener::ReportWriter && m_request.opener != Opener::Profile;
        if (!isNew) {
            if (history.contains(QStringLiteral("~~~ Entry was added by Web Interface"))) {
                const qint32 author = GetConciergeID(lblWhoEntered->text());
                if (author != user.CurrentConciergeID && author != 0 && author == GetConciergeWebIF() &&
                    CountLogHistory(entry.LogID) == 0) {
                    if (UpdateWebLogBookName(entry.LogID, App().User)) {
                        // The take-over moved the stamp on; another desk's change still shows.
                        entry.RowVersion = ++m_rowVersion;
                        lblWhoEntered->setText(user.CurrentConcierge);
                        if (listQualifies && (list == MainList::Logbook || list == MainList::Messages))
                            SetEntryListRowInitials(list, entry.LogID, user.CurrentInitials);
                    }
                }
            }
            const db::SaveResult saved = UpdateLogBook(entry, EntryComplete, EntryCancelled, EntryPending, EntryOnHold, App().User);
            if (saved.changedElsewhere()) offerReload();
            if (!saved) return false;
            lblCancelValue->setText(boolWord(EntryCancelled));
        } else {
            const auto id = InsertLogBook(entry, EntryComplete, EntryCancelled, EntryPending, EntryOnHold, App().User);
            if (!id || *id <= 0) return false;
            setLogId(*id);
        }
        m_rowVersion = entry.RowVersion;
        if (lblCompleteValue->text() == QLatin1String("False") || lblCompleteValue->text() == QLatin1String("True"))
            lblCompleteValue->setText(boolWord(EntryComplete));
        lblShowEncCC->setText(entry.EncCC);
        {
            const QSignalBlocker quiet(txtLogEntry);
            txtLogEntry->setNote(history);
        }
        {
            const QSignalBlocker quiet(txtDescription);
            txtDescription->setNote(QString());
        }
        if (isNew) txtFirstName->setFocus();
        if (isNew ? list == MainList::Logbook : listQualifies) updateListRow(isNew);
        DataChanged = false;
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

void frmLogbook::offerReload() {
    const QString CR = QStringLiteral("\r");
    if (Ui().msgBox(QStringLiteral("This entry was changed at another workstation since you opened it.  Your changes "
                                   "have not been saved; they are still on the screen.") +
                        CR + CR + QStringLiteral("Reload the entry now?  (Your changes will be lost.)"),
                    vb::vbYesNo | vb::vbExclamation | vb::vbDefaultButton2) != vb::vbYes)
        return;
    m_loading = true;
    loadEntry();
    m_loading = false;
    DataChanged = false;
}

LogbookEntry frmLogbook::entryFromControls() const {
    LogbookEntry e;
    e.LogID = m_logId;
    e.RowVersion = m_rowVersion;
    e.GuestID = txtGuestID->text();
    e.FirstName = txtFirstName->text();
    e.LastName = txtLastName->text();
    e.ProfileID = number(lblProfileID);
    e.GroupID = number(lblGroupID);
    e.ContactID = number(lblContactID);
    e.EntryType = cboTypes->currentIndex() >= 0 ? cboTypes->itemText(cboTypes->currentIndex()) : QString();
    e.Notified = cboNotified->currentText();
    auto stored = [](const QLineEdit* box) {
        const QDate d = ReadDateText(box->text());
        return d.isValid() ? vb::dateText(d) : QString();
    };
    e.ReferDate = stored(txtSelect[0]);
    e.ArrivalDate = stored(txtSelect[1]);
    e.DepartureDate = stored(txtSelect[2]);
    e.ReferTime = txtReferTime->text();
    e.RoomNumber = txtRoomNumber->text();
    e.EnteredBy = lblWhoEntered->text();
    e.Cancelled = lblCancelValue->text() == QLatin1String("True");
    e.MsgNotes = txtMsgNotes->note();
    e.OpenTableID = lblOpenTableID->text();
    // A stored card is enciphered (longer than 16 characters); plain digits are a card found
    // since, which the store enciphers under the entry's LogID.
    const QString card = lblShowEncCC->text();
    if (card.size() > 16) e.EncCC = card;
    else if (!card.trimmed().isEmpty()) e.NewCardNumber = card;
    e.WebResID = lblWebResID->text();
    e.WebDNP = lblWebDNP->text();
    return e;
}

void frmLogbook::updateListRow(bool isNew) {
    EntryListRow row;
    row.logId = m_logId;
    row.lastName = txtLastName->text();
    row.firstName = txtFirstName->text();
    row.roomNumber = txtRoomNumber->text();
    row.category = cboTypes->currentIndex() >= 0 ? cboTypes->itemText(cboTypes->currentIndex()) : QString();
    row.guestIdOrNotified = GetOption(opt::UseGuestID) ? txtGuestID->text() : cboNotified->currentText();
    const QDate refer = ReadDateText(txtSelect[0]->text());
    row.referDate = vb::dateText(refer);
    row.referDateTyped = txtSelect[0]->text();
    row.referTime = txtReferTime->text();
    const QDate arrival = ReadDateText(txtSelect[1]->text());
    row.arrivalShort = arrival.isValid() ? ShortDateText(arrival) : QString();
    row.history = txtLogEntry->note();
    row.initials = App().User.CurrentInitials;
    row.concierge = App().User.CurrentConcierge;
    row.profiled = number(lblProfileID) > 0;
    row.profileType = lblProfileType->text();
    row.cancelled = EntryCancelled;
    row.complete = EntryComplete;
    row.onHold = EntryOnHold;
    row.pending = EntryPending;
    const TextOption& option = EntryCancelled  ? opt::ColorCancel
                               : EntryComplete ? opt::ColorComplete
                               : EntryOnHold   ? opt::ColorOnHold
                               : EntryPending  ? opt::ColorPending
                                               : opt::ColorIncomplete;
    // A colour option that holds no number leaves the row's colour as it is.
    const QString colour = GetOption(option).left(10).trimmed();
    bool ok = false;
    const qint64 value = colour.toLongLong(&ok);
    if (ok) row.color = value;
    if (isNew) AppendEntryListRow(row);
    else RewriteEntryListRow(CurrentMainList(), row);
}

void frmLogbook::OfferOTCancel() {
    const QDate refer = ReadDateText(txtSelect[0]->text());
    if (refer.isValid() && refer < Clock::today()) return;
    if (lblOpenTableID->text().isEmpty() || !Launcher::has(win::frmOTCancel)) return;
    // The partner's cancellation window answers 1 when the booking was cancelled.
    const auto result = OpenModal(win::frmOTCancel, this, lblOpenTableID->text());
    if (result && *result == 1) {
        lblOpenTableID->clear();
        imgOTEntry->hide();
    }
}

bool frmLogbook::acknowledgeFirst(const QString& what, const QString& action) {
    if (!shown(picTNotes)) return true;
    Ui().msgBox(QStringLiteral("Please acknowledge that you have read the ") + what + QStringLiteral(" Status Message by pressing the ") +
                QStringLiteral("<OK> button before attempting to ") + action + QStringLiteral(" ") +
                QStringLiteral("logbook entry.  Thank you."));
    cmdOK->setFocus();
    return false;
}

void frmLogbook::cmdSave_Click(int index) {
    SaveClickDone = false;
    LastSaveStored = false;
    if (guestViewer()) {
        DataChanged = false;
        return;
    }
    if (!SaveBusy) {
        SaveBusy = true;
        if (index == 0 || index == 1) {
            if (!acknowledgeFirst(QStringLiteral("Logbook Type"), QStringLiteral("Save this"))) {
                SaveBusy = false;
                return;
            }
            if (SaveLogEntry()) {
                LastSaveStored = true;
                DataChanged = false;
                if (index == 0) {
                    lstTypes->setEnabled(false);
                    lstTypes10->setEnabled(false);
                    cmdExit->setDefault(true);
                    cmdExit->setFocus();
                } else {
                    clearForNextEntry();
                }
            }
        } else if (index == 2) {
            if (!acknowledgeFirst(QStringLiteral("Contact"), QStringLiteral("Save this"))) {
                SaveBusy = false;
                return;
            }
            const QString record = txtFirstName->text() + QLatin1Char(' ') + txtLastName->text();
            if (App().Options.CardProtectionOn) {
                // A screening that could not run stops the panel's save: nothing is composed.
                if (!CheckFormCCFields(this, QStringLiteral("Logbook"), record,
                                       {QStringLiteral("txtTextbox"), QStringLiteral("txtDragDrop")})) {
                    SaveBusy = false;
                    return;
                }
                screenPanelCards(record);
            }
            std::vector<DERow> rows;
            for (int i = 0; i < kRows; ++i) {
                const size_t k = size_t(i);
                const bool inUse = shown(lblLabel[k]);
                const QString value = txtTextBox[k]->note();
                rows.push_back({SingleAmpersands(lblLabel[k]->text()), value, inUse});
                LastDEValues[k] = inUse && !value.isEmpty() ? value : QString();
            }
            const QString block = ComposeDEBlock(rows);
            LastSaveStored = true;
            m_rowsTyped = false;
            LastEntryType = lblEntryType->text();
            if (InProgressFlag) {
                // Only the lines read are replaced: text in front of them, typed after them and
                // the stamps and later notes stay. With no line read, or after a damaged read,
                // the new lines go in front of the text.
                QString text = block + DESourceText;
                if (!DEReadDamaged && DEBlockStart >= 0)
                    text = DESourceText.left(DEBlockStart) + block + DESourceText.mid(DEBlockEnd);
                if (DESourceIsNote) {
                    txtDescription->setNote(text);
                } else {
                    txtLogEntry->setNote(text);
                    txtDescription->setNote(QString());
                }
            } else if (m_panelBesideNote) {
                // A note typed while the panel stood beside it follows the lines, as text
                // typed after them does.
                txtDescription->setNote(block + txtDescription->note());
            } else {
                txtDescription->setNote(block);
            }
            if (!KeepDEPanelOpen) {
                InProgressFlag = false;
                cmdClone->hide();
                picContactFrame->hide();
                App().Handover.CurrentContactID = 0;
                cmdClosePane_Click();
                cmdExitDE_Click();
            }
        }
        SaveBusy = false;
    }
    App().LastActivityTime = Clock::now();
    SaveClickDone = true;
}

// After a save that repeats: the window empties for the next entry of the same kind.
void frmLogbook::clearForNextEntry() {
    m_loading = true;
    lstTypes->setEnabled(true);
    lstTypes10->setEnabled(true);
    cboTypes->setCurrentIndex(-1);
    cboTypes->setEditText(QString());
    txtReferTime->clear();
    lblLogTypeID->setText(QStringLiteral("0"));
    imgOTEntry->hide();
    if (holdsId(lblOpenTableID)) {
        const QString confirmation = GetOption(opt::OTConfirmation);
        for (int i = 0; i < kRows; ++i) {
            if (lblLabel[size_t(i)]->text() == confirmation) txtTextBox[size_t(i)]->setNote(QString());
            txtTextBox[size_t(i)]->setReadOnly(false);
        }
        lblOpenTableID->setText(QStringLiteral("0"));
    }
    const qint32 restaurant = GetOpenTableID(number(lblContactID));
    lblOTRestaurantID->setText(QString::number(restaurant));
    imgOpenTable->setToolTip(QStringLiteral("DoubleClick to Get Open Table Availability"));
    imgOpenTable->setVisible(holdsId(lblOTRestaurantID) && Launcher::has(win::frmOpenTable));
    App().Handover.CurrentContactID = 0;
    lblKey->setText(QString::number(m_logId));
    cmdShowEncCC[0]->hide();
    cmdShowEncCC[1]->hide();
    // The next entry starts without a card; the last one's stays with it.
    lblShowEncCC->clear();
    txtDescription->setNote(QString());
    txtLogEntry->setNote(QString());
    txtMsgNotes->setNote(QString());
    for (QCheckBox* b : {chkComplete, chkOnHold, chkPending, chkCancelled}) setBox(b, false);
    EntryCancelled = EntryComplete = EntryOnHold = EntryPending = false;
    cboNotified->setCurrentIndex(-1);
    cboNotified->setEditText(QString());
    lblCancelValue->setText(QStringLiteral("False"));
    imgShowForm->hide();
    setLogId(0);
    lblWhoEntered->setText(App().User.CurrentConcierge);
    lblWhenEntered->setText(vb::format(Clock::now(), kEnteredFormat));
    cmdCloneEntry->hide();
    cmdExit->setDefault(true);
    cmdExit->setFocus();
    picFrame[2]->hide();
    picFrame[3]->hide();
    DataChanged = false;
    m_loading = false;
}

// The card numbers in the data-entry panel's rows: the first, in the card row if there is
// one, is kept for the store and shown masked; each other is removed or reported as asked.
void frmLogbook::screenPanelCards(const QString& record) {
    int cardRow = -1;
    for (int i = 0; i < kRows && cardRow < 0; ++i)
        if (lblLabel[size_t(i)]->text().trimmed().toLower().contains(QStringLiteral("credit card")) &&
            txtTextBox[size_t(i)]->note().trimmed().size() >= 14)
            cardRow = i;
    for (int i = 0; i < kRows; ++i) {
        const size_t k = size_t(i);
        if (!shown(lblLabel[k])) continue;
        const QString caption = lblLabel[k]->text().trimmed().toLower();
        const QString value = txtTextBox[k]->note();
        if (caption.contains(QStringLiteral("phone")) || caption.contains(QStringLiteral("tracking")) ||
            value.size() < 14 || !CheckForCCNumber(QString(value), false))
            continue;
        if (cardRow < 0 || cardRow == i) {
            const QString found = App().Handover.FoundCardNumber;
            // The number kept for the store is the first; the row shows every
            // number it holds masked.
            txtTextBox[k]->setNote(ReplaceAllCardNumbers(CreditCardISM(value, false), false));
            if (!GetOption(opt::NoCreditCards)) {
                lblShowEncCC->setText(found);
                cmdShowEncCC[0]->setVisible(false);
                cmdShowEncCC[1]->setVisible(false);
            }
            cardRow = i;
        } else {
            const bool remove = AskCCQuery(caption, QStringLiteral("Logbook"), value, this) == vb::vbYes;
            // Yes takes every card number out of the row, not only the first.
            if (remove) txtTextBox[k]->setNote(ReplaceAllCardNumbers(value, true));
            else InsertSuspcious(record, QStringLiteral("Logbook"), caption, value, App().User);
            WriteSecurityLog(CardScreeningLogLine(remove, QStringLiteral("Logbook"), record, App().User));
        }
    }
}

void frmLogbook::cmdSaveAndExit_Click() {
    cmdSave_Click(2);
    if (!SaveClickDone) return;
    cmdSave_Click(0);
    if (SaveClickDone) cmdExit_Click();
}

// ---- Data-entry panel -------------------------------------------------------------------

void frmLogbook::layOutDERows(qint32 logTypeId) {
    const bool loading = m_loading;
    m_loading = true;
    LayOutDataEntryRows(panelRows(), logTypeId, palette().color(QPalette::ButtonText));
    m_loading = loading;
    m_rowsTyped = false;
}

DataEntryPanelRows frmLogbook::panelRows() const {
    return {lblLabel, txtTextBox, cmdRolodex, lblDNP, lblC2DE, lblEncY, lblEncD, lblLineCount};
}

void frmLogbook::DoDEPanel(bool hideBackPanel, bool takeFocus) {
    m_panelBesideNote = false;
    m_loading = true;
    layOutDERows(categoryId());
    imgDEForm->setVisible(DesignReads().HasDEFormS(number(lblLogTypeID)) && Launcher::has(win::frmDEForm));
    cmdSave[2]->setVisible(WhichLog == kCurrent);
    m_loading = false;
    if (InProgressFlag) LoadDEFromText();
    const QString category = cboTypes->currentIndex() >= 0 ? cboTypes->itemText(cboTypes->currentIndex()) : QString();
    // A contact stays chosen until the panel copies its data.
    lblEntryType->setText(DoubleAmpersands(category));
    if (shown(picFrame[0]) || m_request.opener == Opener::ReportWriter) {
        lblFirstName->setText(txtFirstName->text());
        lblLastName->setText(txtLastName->text());
        lblRoomNumber->setText(txtRoomNumber->text());
        auto dayAndDate = [](const QLineEdit* box) {
            const QDate d = ReadDateText(box->text());
            return d.isValid() ? vb::format(d, QStringLiteral("dddd")) + QStringLiteral(", ") + ShortDateText(d) : QString();
        };
        lblArrivalDate->setText(dayAndDate(txtSelect[1]));
        lblDepartureDate->setText(dayAndDate(txtSelect[2]));
        lblReferenceDate->setText(dayAndDate(txtSelect[0]));
        lblReferenceTime->setText(txtReferTime->text());
        lblTypeofEntry->setText(category);
        auto yesNo = [](const QCheckBox* b) { return b->isChecked() ? QStringLiteral("Yes") : QStringLiteral("No"); };
        lblComplete->setText(yesNo(chkComplete));
        lblCancelled->setText(yesNo(chkCancelled));
        lblPending->setText(yesNo(chkPending));
        lblOnHoldState->setText(yesNo(chkOnHold));
        if (!hideBackPanel) picFrame[3]->show();
        if (!shown(picContactFrame)) picFrame[3]->raise();
    }
    if (!hideBackPanel) picFrame[2]->show();
    // Only a row on screen takes the focus.
    if (!hideBackPanel && takeFocus && isVisible())
        for (int i = 0; i < kRows; ++i)
            if (txtTextBox[size_t(i)]->isVisible()) {
                txtTextBox[size_t(i)]->setFocus();
                break;
            }
    if (m_logId == 0 && App().Handover.CurrentContactID > 0) {
        ShowContactPane();
        cmdSendAll_Click();
        App().Handover.CurrentContactID = 0;
    }
    const QString who = App().User.CurrentConcierge;
    cmdSave[2]->setEnabled(!who.isEmpty() && who != kGuestViewer);
    if (!App().DatabaseReady) cmdSave[2]->hide();
    cmdExitDE->setDefault(true);
}

void frmLogbook::imgShowForm_Click() {
    if (!acknowledgeFirst(QStringLiteral("Logbook Type"), QStringLiteral("work with this"))) return;
    imgODS->setVisible(GetLimousineDispatch().handles && GetLimousineDispatch().handles(number(lblLogTypeID)));
    const QString typed = cboTypes->currentText();
    if (cboTypes->currentIndex() < 0 || typed != cboTypes->itemText(cboTypes->currentIndex())) {
        const int match = cboTypes->findText(typed, Qt::MatchExactly | Qt::MatchCaseSensitive);
        if (match >= 0) {
            cboTypes->setCurrentIndex(match);
            cboTypes_Click();
        }
    }
    if (cboTypes->currentIndex() < 0) return;
    InProgressFlag = true;
    DoDEPanel(false);
    if (number(lblOTRestaurantID) > 0 && Launcher::has(win::frmOpenTable)) imgOpenTable->show();
    const qint32 rows = DesignReads().CheckForAnyDE(categoryId());
    if (m_logId != 0 || rows == 0) return;
    if (DoubleAmpersands(cboTypes->currentText()) == LastEntryType) cmdClone->show();
}

void frmLogbook::txtDescription_GotFocus() {
    if (!acknowledgeFirst(QStringLiteral("Logbook Type"), QStringLiteral("work with this"))) return;
    const bool category = cboTypes->currentIndex() >= 0;
    const bool emptyNote = txtDescription->note().trimmed().isEmpty();
    const bool isNew = m_logId == 0;
    if (category && emptyNote && (isNew || (m_logId > 0 && txtLogEntry->note().size() == 1))) {
        if (DesignReads().CheckForAnyDE(categoryId()) == 0) return;
        // A panel already open keeps the rows the user is filling.
        if (shown(picFrame[2])) return;
        // The panel opens beside the note; what is typed still goes into the note.
        DoDEPanel(false, false);
        m_panelBesideNote = true;
        imgShowForm->show();
        DataChanged = true;
        return;
    }
    txtDescription->selectAll();
}

void frmLogbook::cmdExitDE_Click() {
    QString captions;
    for (int i = 0; i < kRows; ++i)
        if (shown(lblLabel[size_t(i)]) && !txtTextBox[size_t(i)]->note().isEmpty()) captions += lblLabel[size_t(i)]->text();
    // Rows filled and not yet in the entry are saved first, so that their values are not lost;
    // a note typed beside a new panel stays behind them.
    const bool typedBeside = m_panelBesideNote && m_rowsTyped;
    if (txtLogEntry->note().trimmed().isEmpty() && (txtDescription->note().trimmed().isEmpty() || typedBeside) &&
        !captions.trimmed().isEmpty() && !SaveBusy)
        cmdSave_Click(2);
    if (InProgressFlag) InProgressFlag = false;
    else DataChanged = true;
    cmdClone->hide();
    cmdClosePane_Click();
    for (QWidget* w : {picTNotes, picFrame[2], picFrame[3], picContactFrame}) w->hide();
    App().Handover.CurrentContactID = 0;
    App().LastActivityTime = Clock::now();
}

void frmLogbook::txtTextBox_Change(int index) {
    if (m_loading) return;
    DEDataChanged = true;
    m_rowsTyped = true;
    if (cmdSave[2]->isEnabled()) cmdSave[2]->setDefault(true);
    if (shown(cmdRolodex[size_t(index)])) cmdRolodex[size_t(index)]->setDefault(true);
}

bool frmLogbook::txtTextBox_KeyPress(int index, QChar typed) { return DataEntryKeyAllowed(panelRows(), index, typed); }

void frmLogbook::txtTextBox_Drop(int index, QWidget* source) {
    QString text;
    if (auto* label = qobject_cast<QLabel*>(source)) {
        text = SingleAmpersands(label->text().replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
    } else if (auto* line = qobject_cast<QLineEdit*>(source)) {
        text = line->text();
    } else if (auto* note = qobject_cast<NoteBox*>(source)) {
        text = note->note().replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    } else {
        return;
    }
    txtTextBox[size_t(index)]->setNote(text);
}

bool frmLogbook::IsOTLockedLabel(const QString& caption) const {
    for (const TextOption& option : {opt::OTName, opt::OTNumber, opt::OTTime, opt::OTConfirmation})
        if (caption == GetOption(option)) return true;
    return false;
}

void frmLogbook::LoadDEFromText() {
    m_loading = true;
    for (NoteBox* b : txtTextBox) b->setNote(QString());
    if (!txtLogEntry->note().isEmpty()) {
        DESourceText = txtLogEntry->note();
        DESourceIsNote = false;
    } else {
        DESourceText = txtDescription->note();
        DESourceIsNote = true;
    }
    std::vector<DERow> rows;
    for (int i = 0; i < kRows; ++i)
        rows.push_back({SingleAmpersands(lblLabel[size_t(i)]->text()), QString(), shown(lblLabel[size_t(i)])});
    std::optional<QString> clear;
    if (DEClearRowPending) clear = DEClearRowCaption;
    const DERead read = ReadDEFromText(DESourceText, rows, clear);
    for (int i = 0; i < kRows; ++i)
        if (rows[size_t(i)].inUse) txtTextBox[size_t(i)]->setNote(read.values[size_t(i)]);
    if (read.clearedRow) DEClearRowPending = false;
    DEReadDamaged = read.damaged;
    if (!read.damaged) {
        const bool booking = holdsId(lblOpenTableID);
        for (int i = 0; i < kRows; ++i)
            if (booking && rows[size_t(i)].inUse) txtTextBox[size_t(i)]->setReadOnly(IsOTLockedLabel(lblLabel[size_t(i)]->text()));
        if (booking) {
            imgOpenTable->setToolTip(QStringLiteral("This Open Table Reservation has selected elements that are LOCKED."));
            imgOpenTable->show();
            imgContact->hide();
        } else {
            imgOpenTable->hide();
            imgContact->setVisible(Launcher::has(win::frmGetContact));
        }
        DEBlockLength = read.blockLength;
        DETailLength = read.tailLength;
        DEBlockStart = read.blockStart;
        DEBlockEnd = read.blockEnd;
        DEDataChanged = false;
    }
    m_loading = false;
}

void frmLogbook::ShowContactPane() {
    const auto contact = GetTheContactD(App().Handover.CurrentContactID);
    if (!contact) return;
    lblContactID->setText(contact->lblContactID);
    if (contact->lblOTRestaurantID) lblOTRestaurantID->setText(*contact->lblOTRestaurantID);
    lblContactName->setText(DoubleAmpersands(contact->lblContactName));
    lblContactAddress->setText(DoubleAmpersands(contact->lblContactAddress));
    lblContactCrossStreets->setText(DoubleAmpersands(contact->lblContactCrossStreets));
    lblContactCData->setText(contact->lblContactCData);
    lblContactGuestInfo->setText(contact->lblContactGuestInfo);
    lblContactDirections->setText(contact->lblContactDirections);
    lblCuisine->setText(contact->lblCuisine);
    lblPriceRange->setText(contact->lblPriceRange);
    picContactFrame->show();
}

void frmLogbook::cmdSendAll_Click() {
    qint32& contact = App().Handover.CurrentContactID;
    if (contact == 0 && lblContactID->text() != QLatin1String("0")) contact = number(lblContactID);
    const QDate refer = dateOf(txtSelect[0]);
    if (refer.isValid()) showStatusMessage(GetTicklerC(contact, refer));
    const std::array<QLabel*, 8> sources = {lblContactName,      lblContactAddress,    lblContactCrossStreets, lblContactCData,
                                            lblContactGuestInfo, lblContactDirections, lblCuisine,             lblPriceRange};
    for (int i = 0; i < kRows; ++i) {
        const QString code = lblC2DE[size_t(i)]->text();
        if (!(code > QStringLiteral("0"))) continue;
        bool ok = false;
        const int n = code.toInt(&ok);
        if (!ok || n < 1 || n > 8) continue;
        txtTextBox[size_t(i)]->setNote(SingleAmpersands(sources[size_t(n - 1)]->text()).trimmed());
    }
    picContactFrame->hide();
    const bool offer = m_logId == 0 && lblOTRestaurantID->text() != QLatin1String("0") &&
                       Launcher::has(win::frmOpenTable);
    imgOpenTable->setToolTip(QStringLiteral("DoubleClick to Get Open Table Availability."));
    imgOpenTable->setVisible(offer);
    contact = 0;
}

void frmLogbook::showStatusMessage(const QString& text) {
    if (!text.trimmed().isEmpty()) {
        lblTNotes->setText(text);
        picTNotes->raise();
        picTNotes->show();
    } else {
        lblTNotes->clear();
        picTNotes->hide();
    }
}

// ---- Category choice ------------------------------------------------------------------------

void frmLogbook::cboTypes_Click() {
    DataChanged = true;
    const int index = cboTypes->currentIndex();
    if (m_logId != 0) {
        const QString chosen = index >= 0 ? cboTypes->itemText(index) : QString();
        if (index >= 0 && !lblcboType->text().trimmed().isEmpty() && chosen != lblcboType->text()) {
            CheckTypeMaxEntries();
            const int answer = Ui().msgBox(QStringLiteral("Do you REALLY wish to change the Type of this Reservation from ") +
                                               lblcboType->text() + QStringLiteral(" to ") + chosen + QStringLiteral("?"),
                                           vb::vbYesNo);
            if (answer == vb::vbNo) {
                const int old = cboTypes->findText(lblcboType->text(), Qt::MatchExactly | Qt::MatchCaseSensitive);
                if (old >= 0) cboTypes->setCurrentIndex(old);
            }
        }
    } else {
        CheckTypeMaxEntries();
    }
    if (cboTypes->currentIndex() < 0) {
        lblLogTypeID->setText(QStringLiteral("0"));
    } else {
        lblLogTypeID->setText(QString::number(cboTypes->currentData().toInt()));
        lblcboType->setText(cboTypes->itemText(cboTypes->currentIndex()));
        imgShowForm->setVisible(DesignReads().CheckForAnyDE(categoryId()) > 0);
        const QDate refer = dateOf(txtSelect[0]);
        if (refer.isValid()) showStatusMessage(GetTicklerL(categoryId(), refer));
    }
    cmdSave[0]->setEnabled(true);
    cmdSave[1]->setEnabled(true);
    cmdSave[0]->setDefault(true);
}

void frmLogbook::lstTypes_DblClick() {
    const int index = lstTypes->currentRow();
    if (index < 0 || index >= cboTypes->count()) return;
    if (m_logId != 0 && !App().User.IsAuthorized) return;
    cboTypes->setCurrentIndex(index);
    cboTypes_Click();
    imgShowForm->setVisible(DesignReads().CheckForAnyDE(categoryId()) > 0);
}

void frmLogbook::lstTypes10_DblClick() {
    if (m_logId != 0 || !lstTypes10->currentItem()) return;
    const int index = cboTypes->findText(lstTypes10->currentItem()->text(), Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (index < 0) return;
    cboTypes->setCurrentIndex(index);
    cboTypes_Click();
    imgShowForm->setVisible(DesignReads().CheckForAnyDE(categoryId()) > 0);
}

void frmLogbook::CheckTypeMaxEntries() {
    if (cboTypes->currentIndex() < 0) return;
    const QDate refer = dateOf(txtSelect[0]);
    if (!refer.isValid()) return;
    const QString name = cboTypes->itemText(cboTypes->currentIndex());
    const qint32 maximum = GetMaxDayLogs(name);
    if (maximum <= 0) return;
    // The notice shows once for a category and date, and not when the count fails.
    const QString key = name + QLatin1Char('|') + vb::dateText(refer);
    if (m_limitShown && key == m_limitKey) return;
    const auto count = CountDayEntries(name, refer);
    if (!count || *count < maximum) return;
    m_limitShown = true;
    m_limitKey = key;
    Ui().msgBox(QStringLiteral("There are a maximum of ") + QString::number(maximum) + QStringLiteral(" entries for ") + name +
                QStringLiteral(" on this date.  We have already logged ") + QString::number(*count) +
                QStringLiteral(" entries."));
}

int frmLogbook::CheckInList(const QString& text) const {
    for (int i = 0; i < lstTypes->count(); ++i)
        if (lstTypes->item(i)->text() == text) return i;
    return -1;
}

// ---- Status boxes and front-page fields ----------------------------------------------------

void frmLogbook::markChange() {
    if (m_loading) return;
    DataChanged = true;
    cmdSave[0]->setEnabled(true);
    cmdSave[1]->setEnabled(true);
    cmdSave[0]->setDefault(true);
}

void frmLogbook::setBox(QCheckBox* box, bool checked) {
    if (box->isChecked() == checked) return;
    {
        const QSignalBlocker quiet(box);
        box->setChecked(checked);
    }
    runStatusHandler(box);
}

void frmLogbook::runStatusHandler(QCheckBox* box) {
    if (box == chkComplete) chkComplete_Click();
    else if (box == chkCancelled) chkCancelled_Click();
    else if (box == chkOnHold) chkOnHold_Click();
    else if (box == chkPending) chkPending_Click();
}

void frmLogbook::userClicked(QCheckBox* box) {
    m_userClick = true;
    runStatusHandler(box);
    m_userClick = false;
}

void frmLogbook::chkComplete_Click() {
    if (chkComplete->isChecked()) {
        setBox(chkPending, false);
        EntryComplete = true;
        EntryOnHold = false;
        EntryPending = false;
    } else {
        EntryComplete = false;
    }
    markChange();
}

void frmLogbook::chkOnHold_Click() {
    if (chkOnHold->isChecked()) {
        setBox(chkComplete, false);
        setBox(chkCancelled, false);
        EntryOnHold = true;
        EntryComplete = EntryCancelled = EntryPending = false;
    } else {
        EntryOnHold = false;
    }
    markChange();
}

void frmLogbook::chkPending_Click() {
    if (chkPending->isChecked()) {
        setBox(chkComplete, false);
        setBox(chkCancelled, false);
        EntryPending = true;
        EntryComplete = EntryCancelled = EntryOnHold = false;
    } else {
        EntryPending = false;
    }
    markChange();
}

void frmLogbook::chkCancelled_Click() {
    if (IgnoreCancelClick) return;
    try {
        bool transmitted = false;
        // The limousine dispatch is told of a user's change only; a box set by a load, a
        // clear or a clone keeps its rules without it.
        const LimousineDispatch& dispatch = GetLimousineDispatch();
        if (m_userClick && !m_loading && dispatch.handles && dispatch.transmit &&
            dispatch.handles(number(lblLogTypeID))) {
            InProgressFlag = true;
            DoDEPanel(true);
            if (!TransmitToODS(chkCancelled->isChecked() ? OdsSendKind::Cancellation : OdsSendKind::Reinstatement)) {
                IgnoreCancelClick = true;
                {
                    const QSignalBlocker quiet(chkCancelled);
                    chkCancelled->setChecked(!chkCancelled->isChecked());
                }
                IgnoreCancelClick = false;
                return;
            }
            transmitted = true;
        }
        if (chkCancelled->isChecked()) {
            setBox(chkComplete, true);
            setBox(chkPending, false);
            EntryCancelled = true;
            EntryComplete = true;
            EntryOnHold = false;
            EntryPending = false;
        } else {
            EntryCancelled = false;
        }
        markChange();
        if (transmitted) cmdSave_Click(0);
    } catch (const std::exception& e) {
        ShowInlineFormError(QStringLiteral("chkCancelled_Click"), QStringLiteral("frmLogbook"), asProcError(e));
    }
}

void frmLogbook::cboGroup_Click() {
    lblGroupID->setText(cboGroup->currentIndex() >= 0 ? QString::number(cboGroup->currentData().toInt()) : QStringLiteral("0"));
}

void frmLogbook::cboLanguage_Click() {
    if (cboLanguage->currentIndex() >= 0) App().Options.CurrentLanguageID = cboLanguage->currentData().toInt();
}

void frmLogbook::cboNotified_Click() { markChange(); }

bool frmLogbook::cboNotified_KeyPress(QChar typed) {
    int key = typed.unicode();
    if (cboNotified->currentText().size() <= 50 || key == 8) {
        if (!GetOption(opt::SecureNotifys)) return true;
        // Only the list's own items may be chosen.
        if (key < 32 || key > 127) return true;
        ComboTypeAhead(cboNotified, key);
        markChange();
        return false;
    }
    Ui().msgBox(QStringLiteral("You have exceeded the maximum text lengh for this field.") + QStringLiteral("\r\n\r\n") +
                    QStringLiteral("Please revise the text."),
                vb::vbExclamation, QStringLiteral("50 Character Length Exceeded"));
    return false;
}

void frmLogbook::txtReferTime_LostFocus() {
    const QString typed = txtReferTime->text();
    if (typed.trimmed().isEmpty()) return;
    if (const auto time = ReadReferTime(typed)) {
        txtReferTime->setText(*time);
        return;
    }
    const QString NL = QStringLiteral("\r\n");
    Ui().msgBox(QStringLiteral("The time you entered '") + typed + QStringLiteral("' is not valid.") + NL +
                    QStringLiteral("You must enter the time in Standard or Military Time format.") + NL + NL +
                    QStringLiteral("Examples:") + NL + QStringLiteral("Standard:  1:10am, 3:00pm,  11:30pm") + NL +
                    QStringLiteral("Military:  1:10,   14:00pm, 23:30"),
                vb::vbInformation, QStringLiteral("Invalid Refer Time"));
    txtReferTime->clear();
}

void frmLogbook::txtDescription_Change() {
    if (InProgressFlag || m_loading) return;
    DataChanged = true;
    if (WhichLog != kCurrent) {
        cmdSaveAText->setDefault(true);
    } else {
        cmdSave[0]->setEnabled(true);
        cmdSave[1]->setEnabled(true);
        cmdSave[0]->setDefault(true);
    }
}

void frmLogbook::txtLogEntry_Change() {
    if (m_loading) return;
    DataChanged = true;
    if (WhichLog == kCurrent) {
        cmdSave[0]->setEnabled(true);
        cmdSave[1]->setEnabled(true);
        cmdSave[0]->setDefault(true);
    }
}

void frmLogbook::txtMsgNotes_Change() {
    markChange();
    lblCounterCN->setText(QString::number(250 - txtMsgNotes->toPlainText().size()));
}

void frmLogbook::imgResCheck_Click() {
    const UserState& user = App().User;
    if (guestViewer() || user.IsRestricted) {
        Ui().msgBox(QStringLiteral("As a Guest or Restricted User you do not have ") +
                    QStringLiteral("the ability to use Reservations.  Thank you."));
        return;
    }
    if (user.IsAuthorized || CheckSecurity(right::logbook::WorkWithReservations, App().User)) {
        ReservationRequest request;
        request.from = ReservationRequest::From::Logbook;
        request.date = txtSelect[0]->text();
        request.category = cboTypes->currentText();
        request.lastName = txtLastName->text();
        request.firstName = txtFirstName->text();
        // The first "Number in Party:" box of the data-entry panel, while the panel shows.
        if (txtTextBox[0]->isVisibleTo(this))
            for (int i = 0; i < kRows; ++i)
                if (lblLabel[size_t(i)]->text() == QLatin1String("Number in Party:")) {
                    request.party = txtTextBox[size_t(i)]->note();
                    break;
                }
        OpenModal(win::frmReservation, this, request);
        return;
    }
    Ui().msgBox(QStringLiteral("You are not authorized to Work with Reservations."));
}

void frmLogbook::cmdDESelect_Click() {
    const UserState& user = App().User;
    if (!user.IsAuthorized && !user.IsRestricted && !CheckSecurity(right::logbook::DeselectGuestProfile, App().User)) {
        Ui().msgBox(RightRefusal(right::logbook::DeselectGuestProfile));
        return;
    }
    lblProfileID->setText(QStringLiteral("0"));
    lblPicProfileID->setText(QStringLiteral("0"));
    lblProfiled->hide();
    if (cboGroup->currentIndex() >= 0)
        Ui().msgBox(QStringLiteral("This option does NOT change the selected Group. ") +
                    QStringLiteral(" If this person should not be a member of this ") +
                    QStringLiteral("Group please DESelect the Group.  Thank you."));
}

void frmLogbook::picDropDown_Click(int index) {
    QLineEdit* box = txtSelect[size_t(index)];
    App().Handover.CalendarTargetBox = box;
    const QDate d = dateOf(box);
    App().Handover.CalendarDate = d.isValid() ? d : Clock::today();
    frmCalendar calendar(this);
    Ui().showModal(&calendar);
    box->setFocus();
    App().Handover.CalendarTargetBox = nullptr;
}

// ---- Date boxes -------------------------------------------------------------------------

void frmLogbook::txtSelect_Change(int index) {
    if (m_loading) return;
    DataChanged = true;
    cmdSave[0]->setEnabled(true);
    cmdSave[1]->setEnabled(true);
    if (index == 0 && cboTypes->currentIndex() >= 0) {
        CheckTypeMaxEntries();
        const QDate refer = dateOf(txtSelect[0]);
        if (refer.isValid()) {
            showStatusMessage(GetTicklerL(categoryId(), refer));
            if (lblContactID->text() > QStringLiteral("0")) {
                App().Handover.CurrentContactID = number(lblContactID);
                showStatusMessage(GetTicklerC(App().Handover.CurrentContactID, refer));
            }
        }
    }
    // A typed arrival is taken over when the box is left.
    if (index == 1 && !txtSelect[1]->isModified()) syncReferenceDate();
    cmdSave[0]->setDefault(true);
}

void frmLogbook::syncReferenceDate() {
    if (GetOption(opt::DoNotSyncRefDate) || m_logId != 0) return;
    const QDate arrival = dateOf(txtSelect[1]);
    const QDate refer = dateOf(txtSelect[0]);
    if (arrival.isValid() && refer.isValid() && arrival.daysTo(refer) < 0 && refer == Clock::today())
        txtSelect[0]->setText(txtSelect[1]->text());
}

void frmLogbook::txtSelect_Drop(int index, QWidget* source) {
    if (auto* label = qobject_cast<QLabel*>(source)) txtSelect[size_t(index)]->setText(label->text());
    else if (auto* line = qobject_cast<QLineEdit*>(source)) txtSelect[size_t(index)]->setText(line->text());
    else if (auto* note = qobject_cast<NoteBox*>(source)) txtSelect[size_t(index)]->setText(note->note());
}

void frmLogbook::txtSelect_KeyDown(int index, int keyCode) { StepDateBox(txtSelect[size_t(index)], keyCode); }

bool frmLogbook::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    if ((type == QEvent::ShowToParent || type == QEvent::HideToParent) &&
        (watched == picFrame[2] || watched == picFrame[3] || watched == picContactFrame))
    {
        m_overlay->setVisible(shown(picFrame[2]) || shown(picFrame[3]) || shown(picContactFrame));
        m_overlay->raise();
    }
    if (watched == txtDescription && type == QEvent::FocusIn) {
        txtDescription_GotFocus();
    } else if (type == QEvent::MouseButtonPress && qobject_cast<QLabel*>(watched) &&
               static_cast<QWidget*>(watched)->parentWidget() == picContactFrame) {
        DragLabelText(static_cast<QLabel*>(watched));
        return true;
    } else if (type == QEvent::DragEnter || type == QEvent::DragMove) {
        static_cast<QDropEvent*>(event)->acceptProposedAction();
        return true;
    } else if (type == QEvent::Drop) {
        auto* drop = static_cast<QDropEvent*>(event);
        auto* source = qobject_cast<QWidget*>(drop->source());
        for (int i = 0; i < kRows; ++i)
            if (watched == txtTextBox[size_t(i)]->viewport()) {
                txtTextBox_Drop(i, source);
                drop->acceptProposedAction();
                return true;
            }
        for (int i = 0; i < 3; ++i)
            if (watched == txtSelect[size_t(i)]) {
                txtSelect_Drop(i, source);
                drop->acceptProposedAction();
                return true;
            }
        for (QLineEdit* box : {txtGuestID, txtRoomNumber})
            if (watched == box) {
                txtGuestBox_Drop(box, source);
                drop->acceptProposedAction();
                return true;
            }
    } else if (type == QEvent::FocusIn && (watched == txtFirstName || watched == txtLastName || watched == txtGuestID ||
                                           watched == txtRoomNumber)) {
        SelectAllText(static_cast<QWidget*>(watched));
    } else if (type == QEvent::FocusOut && (watched == txtFirstName || watched == txtLastName)) {
        txtName_LostFocus(static_cast<QLineEdit*>(watched));
    } else if (watched == txtReferTime && type == QEvent::FocusIn) {
        SelectAllText(txtReferTime);
    } else if (watched == txtMsgNotes && type == QEvent::FocusIn) {
        txtMsgNotes->selectAll();
    } else if (type == QEvent::FocusIn && qobject_cast<QLineEdit*>(watched) &&
               (watched == txtSelect[0] || watched == txtSelect[1] || watched == txtSelect[2])) {
        SelectAllText(static_cast<QWidget*>(watched));
    } else if (watched == txtReferTime && type == QEvent::FocusOut) {
        txtReferTime_LostFocus();
    } else if (type == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        for (int i = 0; i < 3; ++i)
            if (watched == txtSelect[size_t(i)] &&
                (key->key() == Qt::Key_Up || key->key() == Qt::Key_Down || key->key() == Qt::Key_PageUp ||
                 key->key() == Qt::Key_PageDown)) {
                txtSelect_KeyDown(i, key->key());
                return true;
            }
        for (int i = 0; i < kRows; ++i)
            if (watched == txtTextBox[size_t(i)] && !key->text().isEmpty() && key->text().at(0).isPrint() &&
                !txtTextBox_KeyPress(i, key->text().at(0)))
                return true;
        if (watched == cboNotified->lineEdit() && !key->text().isEmpty() && !cboNotified_KeyPress(key->text().at(0)))
            return true;
        if (watched == cboTypes->lineEdit() && !key->text().isEmpty() && key->text().at(0).unicode() >= 32 &&
            key->text().at(0).unicode() <= 127) {
            int ascii = key->text().at(0).unicode();
            const int before = cboTypes->currentIndex();
            ComboTypeAhead(cboTypes, ascii);
            if (cboTypes->currentIndex() != before && cboTypes->currentIndex() >= 0) cboTypes_Click();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

} // namespace brv

// Qt's meta-object code of this file's classes, compiled with it.
#include "moc_frmLogbook.cpp"
