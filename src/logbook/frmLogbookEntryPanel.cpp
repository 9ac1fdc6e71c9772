// The logbook entry window's data-entry panel (frmLogbookPanes.h): the rows of the
// category's form, the print options and icons, and the panel's commands; and the window's
// handlers of the panel (its rows laid out, read from and written to the entry's text) and
// of the category choice that lays it out.
#include "logbook/frmLogbook.h"
#include "logbook/frmLogbookPanes.h"
#include "logbook/EntryStatusMessagesUi.h"
#include "logbook/EntryWindowTextsUi.h"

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
#include "logbook/EntryBookingLinksUi.h"
#include "logbook/EntryOutputUi.h"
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
#include <QComboBox>
#include <QDropEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMimeData>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QSignalBlocker>
#include <QTextBlock>
#include <QToolButton>
#include <QVBoxLayout>

namespace brv {

using namespace entry_window;

using namespace logbook_ui;

LogbookEntryPanel::LogbookEntryPanel(frmLogbook& w, QWidget* parent) : QWidget(parent) {
    setObjectName("picFrame(2)");
    w.picFrame[2] = this;
    auto* l = new QVBoxLayout(this);
    w.lblEntryType = valueLabel(named(new QLabel(this), "lblEntryType"));
    QFont bold = w.lblEntryType->font();
    bold.setBold(true);
    w.lblEntryType->setFont(bold);
    l->addWidget(w.lblEntryType);
    auto* rows = new QGridLayout;
    for (int i = 0; i < frmLogbook::kRows; ++i) {
        const size_t k = size_t(i);
        w.lblLabel[k] = named(new QLabel("Label Caption:", this), QStringLiteral("lblLabel(%1)").arg(i));
        // Every row box carries one name, so that the card screening of the whole window
        // can leave the rows to the panel's own screening.
        w.txtTextBox[k] = named(new NoteBox(this), "txtTextBox");
        w.txtTextBox[k]->setProperty("index", i);
        w.txtTextBox[k]->setTabChangesFocus(true);
        w.txtTextBox[k]->setFixedHeight(w.txtTextBox[k]->fontMetrics().lineSpacing() * 2 + 10);
        w.cmdRolodex[k] = named(new QPushButton("->", this), QStringLiteral("cmdRolodex(%1)").arg(i));
        w.lblDNP[k] = hiddenLabel(this, QStringLiteral("lblDNP(%1)").arg(i));
        w.lblC2DE[k] = hiddenLabel(this, QStringLiteral("lblC2DE(%1)").arg(i));
        w.lblEncY[k] = hiddenLabel(this, QStringLiteral("lblEncY(%1)").arg(i));
        w.lblEncD[k] = hiddenLabel(this, QStringLiteral("lblEncD(%1)").arg(i));
        rows->addWidget(w.lblLabel[k], i, 0);
        rows->addWidget(w.txtTextBox[k], i, 1);
        rows->addWidget(w.cmdRolodex[k], i, 2);
        w.lblLabel[k]->hide();
        w.txtTextBox[k]->hide();
        w.cmdRolodex[k]->hide();
    }
    l->addLayout(rows);
    w.lblLineCount = hiddenLabel(this, "lblLineCount", "0");
    w.cmdSave[2] = named(new QPushButton("&Save", this), "cmdSave(2)");
    w.cmdExitDE = named(new QPushButton("&Close", this), "cmdExitDE");
    w.cmdSaveAndExit = named(new QPushButton("Save && Exit", this), "cmdSaveAndExit");
    w.cmdClone = named(new QPushButton("Clone Last Entry", this), "cmdClone");
    w.cmdExport = named(new QPushButton("Export", this), "cmdExport");
    w.cmdShowEncCC[1] = named(new QPushButton("cc", this), "cmdShowEncCC(1)");
    w.cmdClone->hide();
    w.cmdShowEncCC[1]->hide();
    w.cboLanguage = named(new QComboBox(this), "cboLanguage");
    w.cboLanguage->setToolTip("Select the Language to be Used When Printing Forms");
    const std::pair<const char*, int> languages[] = {{"English", 0}, {"French", 1},     {"German", 2},      {"Italian", 3},
                                                     {"Portuguese", 5}, {"Spanish", 6}, {"User Defined", 4}};
    for (const auto& [name, id] : languages) w.cboLanguage->addItem(QString::fromLatin1(name), id);
    w.cboLanguage->setCurrentIndex(-1);
    w.chkUseLHLogo = named(new QCheckBox("Use Logo", this), "chkUseLHLogo");
    w.chkUseLHLogo->hide();
    w.chkNoPreview = named(new QCheckBox("No Preview", this), "chkNoPreview");
    w.chkEmail = named(new QCheckBox("Email", this), "chkEmail");
    w.chkFontPlus = named(new QCheckBox("Large Font", this), "chkFontPlus");
    for (int i = 1; i <= 3; ++i) w.imgPrint[size_t(i)] = icon(this, QStringLiteral("imgPrint(%1)").arg(i), "Print", Picture::Print);
    w.imgEmail[0] = icon(this, "imgEmail(0)", "Mail", Picture::Mail, "DoubleClick to Email Service Request Form (Plain Paper)");
    w.imgEmail[1] = icon(this, "imgEmail(1)", "Mail", Picture::Mail, "DoubleClick to Email Guest Confirmation Form");
    w.imgEmail[2] = icon(this, "imgEmail(2)", "Mail", Picture::Mail, "DoubleClick to Email Vendor Service Request Form");
    w.imgMap = icon(this, "imgMap", "Map", Picture::Map);
    w.imgDEForm = icon(this, "imgDEForm", "Form", Picture::Form);
    w.imgContact = icon(this, "imgContact", "Contact", Picture::Contact);
    w.imgODS = icon(this, "imgODS", "ODS", Picture::Dispatch, "ODS");
    w.imgOpenTable = icon(this, "imgOpenTable", "Table", Picture::Table, "DoubleClick to Get Open Table Availability");
    for (QWidget* x : {static_cast<QWidget*>(w.imgMap), static_cast<QWidget*>(w.imgDEForm), static_cast<QWidget*>(w.imgODS),
                       static_cast<QWidget*>(w.imgOpenTable)})
        x->hide();
    w.imgContact->setVisible(Launcher::has(win::frmGetContact));
    w.lstDeElements = named(new QListWidget(this), "lstDeElements");
    w.lstDeElements->hide();
    auto* options = new QHBoxLayout;
    options->addWidget(w.cboLanguage);
    for (QCheckBox* b : {w.chkUseLHLogo, w.chkNoPreview, w.chkEmail, w.chkFontPlus}) options->addWidget(b);
    l->addLayout(options);
    auto* icons = new QHBoxLayout;
    for (QToolButton* b : {w.imgPrint[1], w.imgPrint[2], w.imgPrint[3], w.imgEmail[0], w.imgEmail[1], w.imgEmail[2], w.imgMap,
                           w.imgDEForm, w.imgContact, w.imgODS, w.imgOpenTable})
        icons->addWidget(b);
    icons->addStretch();
    l->addLayout(icons);
    auto* buttons = new QHBoxLayout;
    for (QPushButton* b : {w.cmdClone, w.cmdExport, w.cmdShowEncCC[1]}) buttons->addWidget(b);
    buttons->addStretch();
    for (QPushButton* b : {w.cmdSave[2], w.cmdSaveAndExit, w.cmdExitDE}) buttons->addWidget(b);
    l->addLayout(buttons);
}

// ---- Data-entry panel -------------------------------------------------------------------

void frmLogbook::layOutDERows(qint32 logTypeId) {
    const bool loading = m_state.loading;
    m_state.loading = true;
    LayOutDataEntryRows(panelRows(), logTypeId, palette().color(QPalette::ButtonText));
    m_state.loading = loading;
    m_rowsTyped = false;
}

DataEntryPanelRows frmLogbook::panelRows() const {
    return {lblLabel, txtTextBox, cmdRolodex, lblDNP, lblC2DE, lblEncY, lblEncD, lblLineCount};
}

void frmLogbook::DoDEPanel(bool hideBackPanel, bool takeFocus) {
    m_panelBesideNote = false;
    m_state.loading = true;
    layOutDERows(categoryId());
    imgDEForm->setVisible(DesignReads().HasDEFormS(number(lblLogTypeID)) && Launcher::has(win::frmDEForm));
    cmdSave[2]->setVisible(m_state.WhichLog == kCurrentLog);
    m_state.loading = false;
    if (m_state.InProgressFlag) LoadDEFromText();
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
    if (!m_messages->acknowledgeFirst(QStringLiteral("Logbook Type"), QStringLiteral("work with this"))) return;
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
    m_state.InProgressFlag = true;
    DoDEPanel(false);
    if (number(lblOTRestaurantID) > 0 && Launcher::has(win::frmOpenTable)) imgOpenTable->show();
    const qint32 rows = DesignReads().CheckForAnyDE(categoryId());
    if (m_logId != 0 || rows == 0) return;
    if (DoubleAmpersands(cboTypes->currentText()) == LastEntryType) cmdClone->show();
}

void frmLogbook::txtDescription_GotFocus() {
    if (!m_messages->acknowledgeFirst(QStringLiteral("Logbook Type"), QStringLiteral("work with this"))) return;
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
        m_state.DataChanged = true;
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
        !captions.trimmed().isEmpty() && !m_state.SaveBusy)
        cmdSave_Click(2);
    if (m_state.InProgressFlag) m_state.InProgressFlag = false;
    else m_state.DataChanged = true;
    cmdClone->hide();
    cmdClosePane_Click();
    for (QWidget* w : {picTNotes, picFrame[2], picFrame[3], picContactFrame}) w->hide();
    App().Handover.CurrentContactID = 0;
    App().LastActivityTime = Clock::now();
}

void frmLogbook::txtTextBox_Change(int index) {
    if (m_state.loading) return;
    m_state.DEDataChanged = true;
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

void frmLogbook::LoadDEFromText() {
    m_state.loading = true;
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
            if (booking && rows[size_t(i)].inUse) txtTextBox[size_t(i)]->setReadOnly(EntryBookingLinks::IsOTLockedLabel(lblLabel[size_t(i)]->text()));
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
        m_state.DEDataChanged = false;
    }
    m_state.loading = false;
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
    if (refer.isValid()) m_messages->showStatusMessage(GetTicklerC(contact, refer));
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

// ---- Category choice ------------------------------------------------------------------------

void frmLogbook::cboLanguage_Click() {
    if (cboLanguage->currentIndex() >= 0) App().Options.CurrentLanguageID = cboLanguage->currentData().toInt();
}

void frmLogbook::cboTypes_Click() {
    m_state.DataChanged = true;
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
        if (refer.isValid()) m_messages->showStatusMessage(GetTicklerL(categoryId(), refer));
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

} // namespace brv
