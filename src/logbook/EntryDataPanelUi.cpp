// The logbook entry window's data-entry panel (EntryDataPanelUi.h).
#include "logbook/EntryDataPanelUi.h"
#include "logbook/EntryBookingLinksUi.h"
#include "logbook/EntryStatusMessagesUi.h"
#include "logbook/EntryWindowHostUi.h"
#include "logbook/EntryWindowStateUi.h"
#include "logbook/EntryWindowTextsUi.h"

#include "app/AppState.h"
#include "app/GuestFormTexts.h"
#include "app/HandoverState.h"
#include "app/OptionState.h"
#include "app/Options.h"
#include "app/TextRules.h"
#include "app/UserState.h"
#include "common/modCommon.h"
#include "contacts/ContactStore.h"
#include "logbook/CategoryLookups.h"
#include "logbook/DataEntryLines.h"
#include "logbook/EntryWindowReads.h"
#include "logbook/LimousineDispatch.h"
#include "messaging/Ticklers.h"
#include "platform/Clock.h"
#include "platform/Launcher.h"
#include "platform/UiService.h"
#include "platform/Vb.h"
#include "requests/frmDEForm.h"
#include "requests/frmGetContact.h"
#include "requests/frmOpenTable.h"
#include "security/CardScreening.h"
#include "security/CardScreeningUi.h"
#include "security/SecurityLog.h"
#include "security/frmCCQuery.h"
#include "security/modCommonCards.h"

#include <QCheckBox>
#include <QSignalBlocker>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QToolButton>
#include <QWidget>
#include <utility>

namespace brv {

using namespace entry_window;

EntryDataPanel::EntryDataPanel(EntryWindowHost& host, EntryWindowState& state, const Controls& controls,
                               EntryStatusMessages& messages)
    : m_host(host), m_state(state), m_c(controls), m_messages(messages) {
    for (int i = 0; i < kRows; ++i) {
        NoteBox* row = m_c.txtTextBox[size_t(i)];
        QObject::connect(row, &QPlainTextEdit::textChanged, row, [this, i] { txtTextBox_Change(i); });
    }
    QObject::connect(m_c.cmdClosePane, &QPushButton::clicked, m_c.cmdClosePane, [this] { cmdClosePane_Click(); });
    QObject::connect(m_c.cmdExitDE, &QPushButton::clicked, m_c.cmdExitDE, [this] { cmdExitDE_Click(); });
    QObject::connect(m_c.cmdSendAll, &QPushButton::clicked, m_c.cmdSendAll, [this] { cmdSendAll_Click(); });
    QObject::connect(m_c.imgShowForm, &QToolButton::clicked, m_c.imgShowForm, [this] { imgShowForm_Click(); });
    QObject::connect(m_c.cboTypes, qOverload<int>(&QComboBox::activated), m_c.cboTypes, [this] { cboTypes_Click(); });
    QObject::connect(m_c.lstTypes, &QListWidget::itemDoubleClicked, m_c.lstTypes, [this] { lstTypes_DblClick(); });
    QObject::connect(m_c.lstTypes10, &QListWidget::itemDoubleClicked, m_c.lstTypes10, [this] { lstTypes10_DblClick(); });
    QObject::connect(m_c.cboLanguage, qOverload<int>(&QComboBox::activated), m_c.cboLanguage, [this] { cboLanguage_Click(); });
}

qint32 EntryDataPanel::categoryId() const {
    return m_c.cboTypes->currentIndex() >= 0 ? m_c.cboTypes->currentData().toInt() : 0;
}

void EntryDataPanel::relayWithout(const QString& caption) {
    DEClearRowPending = true;
    DEClearRowCaption = caption;
    imgShowForm_Click();
    DEClearRowPending = false;
}

std::optional<LaidOutDesign> EntryDataPanel::laidOutDesign() const {
    if (m_panelCategoryId <= 0 || m_panelCategoryId != categoryId()) return std::nullopt;
    std::vector<DERow> rows;
    for (int i = 0; i < kRows; ++i)
        rows.push_back({SingleAmpersands(m_c.lblLabel[size_t(i)]->text()), QString(), shown(m_c.lblLabel[size_t(i)])});
    return LaidOutDesign{m_panelCategoryId, SlotCaptions(rows)};
}

EntryDataPanel::DesignFollowed EntryDataPanel::followDesign() {
    if (m_panelCategoryId <= 0 || m_panelCategoryId != categoryId()) return {};
    const bool loading = m_state.loading;
    m_state.loading = true;
    RowsRelaid relaid = RelayRowsUnderDesign(panelRows(), m_panelCategoryId, m_host.entryWindow()->palette().color(QPalette::ButtonText));
    m_state.loading = loading;
    if (!relaid.changed) return {};
    m_rowsTyped = true;
    for (size_t k = 0; k < relaid.now.size() && k < m_linesWritten.size(); ++k)
        if (!relaid.now[k].inUse) m_linesWritten[k].clear();
    // The block's lines in the boxes were written with the captions laid out: they follow the fields.
    if (m_state.BlockCategory.isEmpty() || m_state.BlockCategory == panelCategoryName()) {
        for (NoteBox* box : {m_c.txtLogEntry, m_c.txtDescription}) {
            const DESpan kept = box->keptSpan();
            if (!kept.known()) continue;
            DESpan moved;
            const QString text = RenameBlockLines(box->note(), kept, relaid.before, relaid.now, &moved);
            if (text == box->note()) continue;
            const bool written = box->spanWritten();
            const QSignalBlocker quiet(box);
            box->setNote(text);
            box->keepSpan(moved.known() ? moved : kept, written);
        }
    }
    // A value whose row is gone stays on the screen, in the note being typed, as its line.
    if (!relaid.notKept.isEmpty()) {
        NoteBox* note = m_c.txtDescription;
        QTextCursor end(note->document());
        end.movePosition(QTextCursor::End);
        QString lines = relaid.notKept.join(QString());
        if (!note->note().isEmpty() && !note->note().endsWith(QStringLiteral("\r\n"))) lines.prepend(QStringLiteral("\r\n"));
        end.insertText(lines.replace(QStringLiteral("\r\n"), QChar(QChar::ParagraphSeparator)));
    }
    m_state.DataChanged = true;
    return relaid;
}

QString EntryDataPanel::designFollowedText(const DesignFollowed& followed) const {
    return DesignChangedWords(panelCategoryName(), followed, QStringLiteral("; they are kept in the note you are typing"));
}

// ---- Data-entry panel -------------------------------------------------------------------

void EntryDataPanel::layOutDERows(qint32 logTypeId) {
    const bool loading = m_state.loading;
    m_state.loading = true;
    LayOutDataEntryRows(panelRows(), logTypeId, m_host.entryWindow()->palette().color(QPalette::ButtonText));
    m_state.loading = loading;
    m_rowsTyped = false;
}

DataEntryPanelRows EntryDataPanel::panelRows() const {
    return {m_c.lblLabel, m_c.txtTextBox, m_c.cmdRolodex, m_c.lblDNP, m_c.lblC2DE, m_c.lblEncY, m_c.lblEncD, m_c.lblLineCount};
}

void EntryDataPanel::DoDEPanel(bool hideBackPanel, bool takeFocus) {
    m_panelBesideNote = false;
    // Rows laid out again over the texts they were laid out with (the panel shown again, a booking
    // read back): a design saved meanwhile first takes the block's lines to its captions.
    if (m_linesAsLaidOut) followDesign();
    m_state.loading = true;
    m_panelCategoryId = categoryId();
    layOutDERows(m_panelCategoryId);
    m_c.imgDEForm->setVisible(DesignReads().HasDEFormS(number(m_c.lblLogTypeID)) && Launcher::has(win::frmDEForm));
    m_c.cmdSave[2]->setVisible(m_state.WhichLog == kCurrentLog);
    m_state.loading = false;
    if (m_state.InProgressFlag) LoadDEFromText();
    m_linesAsLaidOut = true;
    const QString category = m_c.cboTypes->currentIndex() >= 0 ? m_c.cboTypes->itemText(m_c.cboTypes->currentIndex()) : QString();
    // A contact stays chosen until the panel copies its data.
    m_c.lblEntryType->setText(DoubleAmpersands(category));
    if (shown(m_c.picFrame[0]) || m_host.openedFromReport()) {
        m_c.lblFirstName->setText(m_c.txtFirstName->text());
        m_c.lblLastName->setText(m_c.txtLastName->text());
        m_c.lblRoomNumber->setText(m_c.txtRoomNumber->text());
        auto dayAndDate = [](const QLineEdit* box) {
            const QDate d = ReadDateText(box->text());
            return d.isValid() ? vb::format(d, QStringLiteral("dddd")) + QStringLiteral(", ") + ShortDateText(d) : QString();
        };
        m_c.lblArrivalDate->setText(dayAndDate(m_c.txtSelect[1]));
        m_c.lblDepartureDate->setText(dayAndDate(m_c.txtSelect[2]));
        m_c.lblReferenceDate->setText(dayAndDate(m_c.txtSelect[0]));
        m_c.lblReferenceTime->setText(m_c.txtReferTime->text());
        m_c.lblTypeofEntry->setText(category);
        auto yesNo = [](const QCheckBox* b) { return b->isChecked() ? QStringLiteral("Yes") : QStringLiteral("No"); };
        m_c.lblComplete->setText(yesNo(m_c.chkComplete));
        m_c.lblCancelled->setText(yesNo(m_c.chkCancelled));
        m_c.lblPending->setText(yesNo(m_c.chkPending));
        m_c.lblOnHoldState->setText(yesNo(m_c.chkOnHold));
        if (!hideBackPanel) m_c.picFrame[3]->show();
        if (!shown(m_c.picContactFrame)) m_c.picFrame[3]->raise();
    }
    if (!hideBackPanel) {
        m_c.picFrame[2]->show();
        m_host.bringPaneToFront(m_c.picFrame[2]);
    }
    if (!hideBackPanel && takeFocus) focusFirstRow();
    if (m_host.logId() == 0 && App().Handover.CurrentContactID > 0) {
        ShowContactPane();
        cmdSendAll_Click();
        App().Handover.CurrentContactID = 0;
    }
    const QString who = App().User.CurrentConcierge;
    m_c.cmdSave[2]->setEnabled(!who.isEmpty() && who != kGuestViewer);
    if (!App().DatabaseReady) m_c.cmdSave[2]->hide();
    m_c.cmdExitDE->setDefault(true);
}

// Only a row on screen takes the focus.
void EntryDataPanel::focusFirstRow() {
    if (!m_host.entryWindow()->isVisible()) return;
    for (int i = 0; i < kRows; ++i)
        if (m_c.txtTextBox[size_t(i)]->isVisible()) {
            m_c.txtTextBox[size_t(i)]->setFocus();
            break;
        }
}

void EntryDataPanel::imgShowForm_Click() {
    if (!m_messages.acknowledgeFirst(QStringLiteral("Logbook Type"), QStringLiteral("work with this"))) return;
    // A panel the profile pane stands in front of comes back in front as it was, its rows kept.
    if (shown(m_c.picFrame[2]) && !m_c.picFrame[2]->isVisibleTo(m_host.entryWindow())) {
        m_host.bringPaneToFront(m_c.picFrame[2]);
        focusFirstRow();
        return;
    }
    m_c.imgODS->setVisible(GetLimousineDispatch().handles && GetLimousineDispatch().handles(number(m_c.lblLogTypeID)));
    const QString typed = m_c.cboTypes->currentText();
    if (m_c.cboTypes->currentIndex() < 0 || typed != m_c.cboTypes->itemText(m_c.cboTypes->currentIndex())) {
        const int match = m_c.cboTypes->findText(typed, Qt::MatchExactly | Qt::MatchCaseSensitive);
        if (match >= 0) {
            m_c.cboTypes->setCurrentIndex(match);
            cboTypes_Click();
        }
    }
    if (m_c.cboTypes->currentIndex() < 0) return;
    m_state.InProgressFlag = true;
    DoDEPanel(false);
    if (number(m_c.lblOTRestaurantID) > 0 && Launcher::has(win::frmOpenTable)) m_c.imgOpenTable->show();
    const qint32 rows = DesignReads().CheckForAnyDE(categoryId());
    if (m_host.logId() != 0 || rows == 0) return;
    if (DoubleAmpersands(m_c.cboTypes->currentText()) == LastEntryType) m_c.cmdClone->show();
}

void EntryDataPanel::takeNoteAsLines() { m_noteIsCopy = true; }

void EntryDataPanel::forgetBlock() {
    // Texts read anew bear the design as it stands: the rows' captions when they are laid out so.
    m_linesAsLaidOut = false;
    if (m_panelCategoryId > 0 && m_panelCategoryId == categoryId())
        if (const auto design = DesignReads().ReadDEDesign(m_panelCategoryId))
            m_linesAsLaidOut = SlotCaptions(DataEntryPanelValues(panelRows())) == SlotCaptions(DesignRows(*design));
    m_c.txtDescription->forgetSpan();
    m_c.txtLogEntry->forgetSpan();
    m_noteIsCopy = false;
    m_linesWrittenCategory = -1;
    m_state.BlockCategory.clear();
}

void EntryDataPanel::txtDescription_GotFocus() {
    if (!m_messages.acknowledgeFirst(QStringLiteral("Logbook Type"), QStringLiteral("work with this"))) return;
    const bool category = m_c.cboTypes->currentIndex() >= 0;
    const bool emptyNote = m_c.txtDescription->note().trimmed().isEmpty();
    const bool isNew = m_host.logId() == 0;
    if (category && emptyNote && (isNew || (m_host.logId() > 0 && m_c.txtLogEntry->note().size() == 1))) {
        if (DesignReads().CheckForAnyDE(categoryId()) == 0) return;
        // A panel already open keeps the rows the user is filling.
        if (shown(m_c.picFrame[2])) return;
        // The panel opens beside the note; what is typed still goes into the note.
        DoDEPanel(false, false);
        m_panelBesideNote = true;
        m_c.imgShowForm->show();
        m_state.DataChanged = true;
        return;
    }
    m_c.txtDescription->selectAll();
}

void EntryDataPanel::cmdExitDE_Click() {
    QString captions;
    for (int i = 0; i < kRows; ++i)
        if (shown(m_c.lblLabel[size_t(i)]) && !m_c.txtTextBox[size_t(i)]->note().isEmpty()) captions += m_c.lblLabel[size_t(i)]->text();
    // Rows filled and not yet in the entry are saved first, so that their values are not lost;
    // a note typed beside a new panel stays behind them.
    const bool typedBeside = m_panelBesideNote && m_rowsTyped;
    if (m_c.txtLogEntry->note().trimmed().isEmpty() && (m_c.txtDescription->note().trimmed().isEmpty() || typedBeside) &&
        !captions.trimmed().isEmpty() && !m_state.SaveBusy)
        m_host.save(EntryWindowHost::SaveStep::Panel);
    if (m_state.InProgressFlag) m_state.InProgressFlag = false;
    else m_state.DataChanged = true;
    m_c.cmdClone->hide();
    cmdClosePane_Click();
    for (QWidget* w : {m_c.picTNotes, m_c.picFrame[2], m_c.picFrame[3], m_c.picContactFrame}) w->hide();
    App().Handover.CurrentContactID = 0;
    App().LastActivityTime = Clock::now();
}

void EntryDataPanel::txtTextBox_Change(int index) {
    if (m_state.loading) return;
    m_state.DEDataChanged = true;
    m_rowsTyped = true;
    if (m_c.cmdSave[2]->isEnabled()) m_c.cmdSave[2]->setDefault(true);
    if (shown(m_c.cmdRolodex[size_t(index)])) m_c.cmdRolodex[size_t(index)]->setDefault(true);
}

bool EntryDataPanel::txtTextBox_KeyPress(int index, QChar typed) { return DataEntryKeyAllowed(panelRows(), index, typed); }

void EntryDataPanel::txtTextBox_Drop(int index, QWidget* source) {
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
    m_c.txtTextBox[size_t(index)]->setNote(text);
}

void EntryDataPanel::keepBlockIn(NoteBox* box, const DESpan& block, bool written) {
    (box == m_c.txtLogEntry ? m_c.txtDescription : m_c.txtLogEntry)->forgetSpan();
    box->keepSpan(block, written);
}

void EntryDataPanel::LoadDEFromText() {
    m_state.loading = true;
    for (NoteBox* b : m_c.txtTextBox) b->setNote(QString());
    NoteBox* source = m_c.txtLogEntry->note().isEmpty() ? m_c.txtDescription : m_c.txtLogEntry;
    DESourceText = source->note();
    DESourceIsNote = source == m_c.txtDescription;
    std::vector<DERow> rows;
    for (int i = 0; i < kRows; ++i)
        rows.push_back({SingleAmpersands(m_c.lblLabel[size_t(i)]->text()), QString(), shown(m_c.lblLabel[size_t(i)])});
    std::optional<QString> clear;
    if (DEClearRowPending) clear = DEClearRowCaption;
    // The block where the desk keeps it in the text; where it keeps none, read anew. The lines of
    // another category's block are the user's words: this category's rows start at its place.
    const DESpan place = placeForRows(source);
    const bool otherCategory = place != source->keptSpan();
    const DERead read = ReadDEFromText(DESourceText, rows, clear, place, DESourceIsNote);
    for (int i = 0; i < kRows; ++i)
        if (rows[size_t(i)].inUse) m_c.txtTextBox[size_t(i)]->setNote(read.values[size_t(i)]);
    if (read.clearedRow) DEClearRowPending = false;
    DEReadDamaged = read.damaged;
    // The block the rows came from is the one the panel writes, wherever typing moves it; a line
    // the read could not place stays outside it. Read anew, it is not the desk's to store until
    // the desk writes it.
    if (read.span.known() && !otherCategory) {
        if (!read.atPlace) m_state.BlockCategory = panelCategoryName();
        keepBlockIn(source, read.span, read.atPlace && source->spanWritten());
    }
    const DERead held = clear ? ReadDEFromText(DESourceText, rows, std::nullopt, read.span, DESourceIsNote) : read;
    for (int i = 0; i < kRows; ++i)
        m_linesWritten[size_t(i)] = held.values[size_t(i)] == kDamagedData ? QString() : held.values[size_t(i)];
    m_linesWrittenCategory = m_panelCategoryId;
    if (!read.damaged) {
        const bool booking = holdsId(m_c.lblOpenTableID);
        // A booking's rows are locked where the block holds their lines; one whose line is gone
        // stays open, so that the user can give its value back.
        for (int i = 0; i < kRows; ++i)
            if (booking && rows[size_t(i)].inUse)
                m_c.txtTextBox[size_t(i)]->setReadOnly(EntryBookingLinks::IsOTLockedLabel(m_c.lblLabel[size_t(i)]->text()) &&
                                                       !read.values[size_t(i)].isEmpty());
        if (booking) {
            m_c.imgOpenTable->setToolTip(QStringLiteral("This Open Table Reservation has selected elements that are LOCKED."));
            m_c.imgOpenTable->show();
            m_c.imgContact->hide();
        } else {
            m_c.imgOpenTable->hide();
            m_c.imgContact->setVisible(Launcher::has(win::frmGetContact));
        }
        DEBlockStart = read.span.start;
        DEBlockLength = read.blockLength;
        DETailLength = read.tailLength;
        m_state.DEDataChanged = false;
    }
    m_state.loading = false;
}

void EntryDataPanel::ShowContactPane() {
    const auto contact = GetTheContactD(App().Handover.CurrentContactID);
    if (!contact) return;
    m_c.lblContactID->setText(contact->lblContactID);
    if (contact->lblOTRestaurantID) m_c.lblOTRestaurantID->setText(*contact->lblOTRestaurantID);
    m_c.lblContactName->setText(DoubleAmpersands(contact->lblContactName));
    m_c.lblContactAddress->setText(DoubleAmpersands(contact->lblContactAddress));
    m_c.lblContactCrossStreets->setText(DoubleAmpersands(contact->lblContactCrossStreets));
    m_c.lblContactCData->setText(contact->lblContactCData);
    m_c.lblContactGuestInfo->setText(contact->lblContactGuestInfo);
    m_c.lblContactDirections->setText(contact->lblContactDirections);
    m_c.lblCuisine->setText(contact->lblCuisine);
    m_c.lblPriceRange->setText(contact->lblPriceRange);
    m_c.picContactFrame->show();
}

void EntryDataPanel::cmdSendAll_Click() {
    qint32& contact = App().Handover.CurrentContactID;
    if (contact == 0 && m_c.lblContactID->text() != QLatin1String("0")) contact = number(m_c.lblContactID);
    const QDate refer = dateOf(m_c.txtSelect[0]);
    if (refer.isValid()) m_messages.showStatusMessage(GetTicklerC(contact, refer));
    const std::array<QLabel*, 8> sources = {m_c.lblContactName,      m_c.lblContactAddress,    m_c.lblContactCrossStreets, m_c.lblContactCData,
                                            m_c.lblContactGuestInfo, m_c.lblContactDirections, m_c.lblCuisine,             m_c.lblPriceRange};
    for (int i = 0; i < kRows; ++i) {
        const QString code = m_c.lblC2DE[size_t(i)]->text();
        if (!(code > QStringLiteral("0"))) continue;
        bool ok = false;
        const int n = code.toInt(&ok);
        if (!ok || n < 1 || n > 8) continue;
        m_c.txtTextBox[size_t(i)]->setNote(SingleAmpersands(sources[size_t(n - 1)]->text()).trimmed());
    }
    m_c.picContactFrame->hide();
    const bool offer = m_host.logId() == 0 && m_c.lblOTRestaurantID->text() != QLatin1String("0") &&
                       Launcher::has(win::frmOpenTable);
    m_c.imgOpenTable->setToolTip(QStringLiteral("DoubleClick to Get Open Table Availability."));
    m_c.imgOpenTable->setVisible(offer);
    contact = 0;
}

// ---- Category choice ------------------------------------------------------------------------

void EntryDataPanel::cboLanguage_Click() {
    if (m_c.cboLanguage->currentIndex() >= 0) UsePrintLanguage(m_c.cboLanguage->currentData().toInt());
}

void EntryDataPanel::cboTypes_Click() {
    m_state.DataChanged = true;
    const int index = m_c.cboTypes->currentIndex();
    if (m_host.logId() != 0) {
        const QString chosen = index >= 0 ? m_c.cboTypes->itemText(index) : QString();
        if (index >= 0 && !m_c.lblcboType->text().trimmed().isEmpty() && chosen != m_c.lblcboType->text()) {
            CheckTypeMaxEntries();
            const int answer = Ui().msgBox(QStringLiteral("Do you REALLY wish to change the Type of this Reservation from ") +
                                               m_c.lblcboType->text() + QStringLiteral(" to ") + chosen + QStringLiteral("?"),
                                           vb::vbYesNo);
            // Only a Yes changes it: a question nobody answered (the log-off ended it) keeps the type.
            if (answer != vb::vbYes) {
                const int old = m_c.cboTypes->findText(m_c.lblcboType->text(), Qt::MatchExactly | Qt::MatchCaseSensitive);
                if (old >= 0) m_c.cboTypes->setCurrentIndex(old);
            }
        }
    } else {
        CheckTypeMaxEntries();
    }
    if (m_c.cboTypes->currentIndex() < 0) {
        m_c.lblLogTypeID->setText(QStringLiteral("0"));
    } else {
        m_c.lblLogTypeID->setText(QString::number(m_c.cboTypes->currentData().toInt()));
        m_c.lblcboType->setText(m_c.cboTypes->itemText(m_c.cboTypes->currentIndex()));
        m_c.imgShowForm->setVisible(DesignReads().CheckForAnyDE(categoryId()) > 0);
        const QDate refer = dateOf(m_c.txtSelect[0]);
        if (refer.isValid()) m_messages.showStatusMessage(GetTicklerL(categoryId(), refer));
    }
    m_c.cmdSave[0]->setEnabled(true);
    m_c.cmdSave[1]->setEnabled(true);
    m_c.cmdSave[0]->setDefault(true);
}

void EntryDataPanel::lstTypes_DblClick() {
    const int index = m_c.lstTypes->currentRow();
    if (index < 0 || index >= m_c.cboTypes->count()) return;
    if (m_host.logId() != 0 && !App().User.IsAuthorized) return;
    m_c.cboTypes->setCurrentIndex(index);
    cboTypes_Click();
    m_c.imgShowForm->setVisible(DesignReads().CheckForAnyDE(categoryId()) > 0);
}

void EntryDataPanel::lstTypes10_DblClick() {
    if (m_host.logId() != 0 || !m_c.lstTypes10->currentItem()) return;
    const int index = m_c.cboTypes->findText(m_c.lstTypes10->currentItem()->text(), Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (index < 0) return;
    m_c.cboTypes->setCurrentIndex(index);
    cboTypes_Click();
    m_c.imgShowForm->setVisible(DesignReads().CheckForAnyDE(categoryId()) > 0);
}

void EntryDataPanel::CheckTypeMaxEntries() {
    if (m_c.cboTypes->currentIndex() < 0) return;
    const QDate refer = dateOf(m_c.txtSelect[0]);
    if (!refer.isValid()) return;
    const QString name = m_c.cboTypes->itemText(m_c.cboTypes->currentIndex());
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

int EntryDataPanel::CheckInList(const QString& text) const {
    for (int i = 0; i < m_c.lstTypes->count(); ++i)
        if (m_c.lstTypes->item(i)->text() == text) return i;
    return -1;
}

// ---- The panel's save ------------------------------------------------------------------------

bool EntryDataPanel::holdsUncomposedRows() const { return shown(m_c.picFrame[2]) && m_rowsTyped; }

QString EntryDataPanel::panelCategoryName() const {
    const int index = m_c.cboTypes->findData(m_panelCategoryId);
    return index >= 0 ? m_c.cboTypes->itemText(index) : QString();
}

DESpan EntryDataPanel::placeForRows(const NoteBox* box) const {
    const DESpan kept = box->keptSpan();
    if (!kept.known() || m_state.BlockCategory.isEmpty() || m_state.BlockCategory == panelCategoryName()) return kept;
    return {kept.start, kept.start};
}

NoteBox* EntryDataPanel::linesBox() const {
    return m_state.InProgressFlag && !DESourceIsNote ? m_c.txtLogEntry : m_c.txtDescription;
}

void EntryDataPanel::takeMendedLines(const DERead& inText) {
    // Where the block is not known, nothing in the text is the rows'.
    if (!inText.span.known() || m_linesWrittenCategory != m_panelCategoryId) return;
    for (int i = 0; i < kRows; ++i) {
        const size_t k = size_t(i);
        if (!shown(m_c.lblLabel[k])) continue;
        const QString& inBlock = inText.values[k];
        if (inBlock == kDamagedData || inBlock == m_linesWritten[k]) continue;
        // The row changed in the panel since as well: the panel's value, which the user sees there, stays.
        if (m_c.txtTextBox[k]->note() != m_linesWritten[k]) continue;
        m_c.txtTextBox[k]->setNote(inBlock);
    }
}

bool EntryDataPanel::savePanel(std::optional<bool> cardProtection) {
    if (!m_messages.acknowledgeFirst(QStringLiteral("Contact"), QStringLiteral("Save this"))) {
        return false;
    }
    // Fields renamed or freed by a design save since the rows were laid out: the rows are laid out
    // anew and the user is told; nothing is composed under a caption the design gave up.
    const QPointer<QWidget> window = m_host.entryWindow();
    if (m_host.followDesign() || !window) return false;
    // The panel's block in the text as it now stands: where the desk keeps it, whatever was typed
    // around it; a re-edit where it keeps none, or a text that lost it (put in whole otherwise than
    // by typing), reads it anew; a first composition knows none. A line mended inside the block wins
    // over the row the panel kept unchanged; nothing outside it is the rows'.
    NoteBox* box = linesBox();
    const QString target = box->note();
    std::vector<DERow> captions;
    for (int i = 0; i < kRows; ++i)
        captions.push_back({SingleAmpersands(m_c.lblLabel[size_t(i)]->text()), QString(), shown(m_c.lblLabel[size_t(i)])});
    const bool intoNote = box == m_c.txtDescription;
    const DESpan kept = placeForRows(box);
    DERead inText;
    if (kept.known() || m_state.InProgressFlag || box->spanLost())
        inText = ReadDEFromText(target, captions, std::nullopt, kept, intoNote);
    else inText.values.resize(captions.size());
    takeMendedLines(inText);
    const QString record = m_c.txtFirstName->text() + QLatin1Char(' ') + m_c.txtLastName->text();
    if (cardProtection ? *cardProtection : FollowCardProtection()) {
        // A screening that could not run stops the panel's save: nothing is composed.
        if (!ScreenFormCCFields(m_host.entryWindow(), QStringLiteral("Logbook"), record,
                               {QStringLiteral("txtTextbox"), QStringLiteral("txtDragDrop")})) {
            return false;
        }
        if (!screenPanelCards(record)) return false;
    }
    std::vector<DERow> rows;
    for (int i = 0; i < kRows; ++i) {
        const size_t k = size_t(i);
        const bool inUse = shown(m_c.lblLabel[k]);
        // A row left as its damaged read showed it writes nothing: the line it could not read stays
        // in the text as it stood.
        QString value = m_c.txtTextBox[k]->note();
        if (value == kDamagedData) value.clear();
        rows.push_back({captions[k].caption, value, inUse});
        LastDEValues[k] = inUse && !value.isEmpty() ? value : QString();
        m_linesWritten[k] = inUse ? value : QString();
    }
    m_linesWrittenCategory = m_panelCategoryId;
    const QString block = ComposeDEBlock(rows);
    m_state.LastSaveStored = true;
    m_rowsTyped = false;
    LastEntryType = m_c.lblEntryType->text();
    // Each row's line takes the place of the one it had, once; with no block known the new one goes
    // in front of the text, so that a note typed beside a new panel follows it. Every word outside
    // the block's lines stays where it stood.
    // A clone's copied note is replaced whole by its lines.
    const bool alone = std::exchange(m_noteIsCopy, false) ||
                       (!m_state.InProgressFlag && !m_panelBesideNote && !inText.span.known() && target.trimmed().isEmpty());
    DESpan written{0, block.size()};
    const QString text = alone ? block : WriteDELines(target, inText, rows, &written);
    box->setNote(text);
    keepBlockIn(box, written);
    m_state.BlockCategory = panelCategoryName();
    if (!m_state.KeepDEPanelOpen) {
        m_state.InProgressFlag = false;
        m_c.cmdClone->hide();
        m_c.picContactFrame->hide();
        App().Handover.CurrentContactID = 0;
        cmdClosePane_Click();
        cmdExitDE_Click();
    }
    return true;
}

// The card numbers in the data-entry panel's rows: the first, in the card row if there is
// one, is kept for the store and shown masked; each other is removed or reported as asked.
bool EntryDataPanel::screenPanelCards(const QString& record) {
    int cardRow = -1;
    for (int i = 0; i < kRows && cardRow < 0; ++i)
        if (m_c.lblLabel[size_t(i)]->text().trimmed().toLower().contains(QStringLiteral("credit card")) &&
            m_c.txtTextBox[size_t(i)]->note().trimmed().size() >= 14)
            cardRow = i;
    for (int i = 0; i < kRows; ++i) {
        const size_t k = size_t(i);
        if (!shown(m_c.lblLabel[k])) continue;
        const QString caption = m_c.lblLabel[k]->text().trimmed().toLower();
        const QString value = m_c.txtTextBox[k]->note();
        QString hit;
        if (caption.contains(QStringLiteral("phone")) || caption.contains(QStringLiteral("tracking")) ||
            value.size() < 14 || !CheckForCCNumber(QString(value), false, &hit))
            continue;
        if (cardRow < 0 || cardRow == i) {
            const QString found = hit;
            // The number kept for the store is the first; the row shows every
            // number it holds masked.
            m_c.txtTextBox[k]->setNote(ReplaceAllCardNumbers(CreditCardISM(value, hit, false), false));
            if (!GetOption(opt::NoCreditCards)) {
                m_c.lblShowEncCC->setText(found);
                m_c.cmdShowEncCC[0]->setVisible(false);
                m_c.cmdShowEncCC[1]->setVisible(false);
            }
            cardRow = i;
        } else {
            const int answer = AskCCQuery(caption, QStringLiteral("Logbook"), value, m_host.entryWindow());
            if (answer == 0) return false;
            const bool remove = answer == vb::vbYes;
            // Yes takes every card number out of the row, not only the first.
            if (remove) m_c.txtTextBox[k]->setNote(ReplaceAllCardNumbers(value, true));
            else InsertSuspcious(record, QStringLiteral("Logbook"), caption, value, App().User);
            WriteSecurityLog(CardScreeningLogLine(remove, QStringLiteral("Logbook"), record, App().User));
        }
    }
    return true;
}

void EntryDataPanel::cmdClosePane_Click() {
    m_c.picContactFrame->hide();
    App().Handover.CurrentContactID = 0;
    m_state.DEDataChanged = false;
}
} // namespace brv
