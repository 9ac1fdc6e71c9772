// The logbook entry window's profile pane, its handlers (EntryProfileLinksUi.h).
#include "logbook/EntryProfileLinksUi.h"
#include "logbook/EntryWindowHostUi.h"
#include "logbook/EntryWindowTextsUi.h"

#include "app/AppState.h"
#include "app/ErrorBoxes.h"
#include "app/HandoverState.h"
#include "app/OptionState.h"
#include "app/Options.h"
#include "app/UserState.h"
#include "common/DeskPictures.h"
#include "common/frmCalendar.h"
#include "logbook/LogbookSearch.h"
#include "platform/Clock.h"
#include "platform/FlexGrid.h"
#include "platform/Launcher.h"
#include "platform/UiService.h"
#include "platform/Vb.h"
#include "requests/MainList.h"
#include "requests/MainWindowListsUi.h"
#include "requests/ProfilePaneReads.h"
#include "requests/frmProfileEdit.h"
#include "requests/frmShowEncCCP.h"
#include "security/CardViews.h"
#include "security/RightTexts.h"
#include "security/Rights.h"

#include <QComboBox>
#include <QDrag>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace brv {

using namespace entry_window;

namespace {

// Runs the pane that ties a logbook entry to a guest profile. picShowProfile_Click searches by the
// entry's guest id or last name and lists the matches, and ShowPaneProfile fills the labels, the
// cards and the indicators for one profile. cmdSelect_Click hands the highlighted match to the
// window through the host, while lblPicProfileID holds the profile that the edit and decrypt
// commands work on. The grids also serve as storage: later handlers read ids and enciphered card
// values back by fixed column numbers, so filling and reading must agree on them. Row 0 of each
// grid is no data row.
const QString kForm = QStringLiteral("frmLogbook");
const QString kCardReason = QStringLiteral("In Logbook Entriy - Create or Update");


// A date of an indicator as the date boxes show it; a text that is no date goes in as it stands.
QString shortDateOf(const QString& indicator) {
    // Ten characters cover a date such as 2024-03-05, so a time of day after it is cut off before
    // parsing.
    const QString text = indicator.left(10);
    QDate d = vb::parseDateText(text);
    // The second reader is tried only when the first finds no valid date.
    if (!d.isValid()) d = ReadDateText(text);
    return d.isValid() ? ShortDateText(d) : text;
}

// Passes a left-button event of a control to a handler: a press on a pane grid's cells, which
// the grid reads its mouse row from first, or a click on a label.
class PaneMouseHook : public QObject {
public:
    // The parent owns the hook, so it needs no delete of its own. The event type must be a mouse
    // event type, because the filter casts a matching event to QMouseEvent.
    PaneMouseHook(QObject* parent, QEvent::Type type, std::function<void()> handler)
        : QObject(parent), m_type(type), m_handler(std::move(handler)) {}

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        // The type is tested before the cast. The handler is queued rather than called, so it runs
        // after the control has processed the event itself; a grid's mouseRow() is then up to
        // date. With the hook as context, a call still waiting is dropped when the hook is
        // destroyed.
        if (event->type() == m_type && static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton)
            QMetaObject::invokeMethod(this, [this] { m_handler(); }, Qt::QueuedConnection);
        // False passes the event on, so the control still gets its own press or release.
        return false;
    }

private:
    QEvent::Type m_type;
    std::function<void()> m_handler;
};

} // namespace

EntryProfileLinks::EntryProfileLinks(EntryWindowHost& host, const Controls& controls) : m_host(host), m_c(controls) {
    connectHandlers();
    // The pane is offered: its profiles come through the reads the profiles area hands over.
    for (QWidget* w : {static_cast<QWidget*>(m_c.cmdShowProfile), static_cast<QWidget*>(m_c.picShowProfile)})
        w->setEnabled(bool(ProfilePaneReads().guestSelections));
    // Decrypting needs the card window, so the label shows only where the launcher has it.
    m_c.lblDecrypt->setVisible(Launcher::has(win::frmShowEncCCP));
}

void EntryProfileLinks::connectHandlers() {
    QObject* hooks = m_c.profilePane; // the hooks go with the pane
    // A QLabel has no clicked signal, so the release of the left button stands in for it.
    m_c.lblDecrypt->installEventFilter(new PaneMouseHook(hooks, QEvent::MouseButtonRelease, [this] { lblDecrypt_Click(); }));
    // Each connection has its control as context and ends with it. The lambdas hold this object,
    // which must therefore live as long as the controls can signal.
    QObject::connect(m_c.grdSelect, &FlexGrid::doubleClicked, m_c.grdSelect, [this] { grdSelect_DblClick(m_c.grdSelect->mouseRow()); });
    QObject::connect(m_c.cmdSelect, &QPushButton::clicked, m_c.cmdSelect, [this] { cmdSelect_Click(); });
    QObject::connect(m_c.cmdEdit, &QPushButton::clicked, m_c.cmdEdit, [this] { cmdEdit_Click(); });
    QObject::connect(m_c.picShowProfile, &QToolButton::clicked, m_c.picShowProfile, [this] { picShowProfile_Click(); });
    QObject::connect(m_c.cmdShowProfile, &QPushButton::clicked, m_c.cmdShowProfile, [this] { cmdShowProfile_Click(); });
    // A click on a listed profile makes it the one Select takes.
    QObject::connect(m_c.grdSelect, &FlexGrid::clicked, m_c.grdSelect, [this] {
        // Row 0 and a click outside the rows leave the highlight as it was. The highlight matters
        // beyond its looks: cmdSelect_Click does nothing without it.
        if (m_c.grdSelect->mouseRow() >= 1) m_c.grdSelect->setHighLight(true);
    });
    // The hooks go on the child widgets the grid has at this moment, at any depth. A child created
    // later would get none, and presses on it would start no drag.
    for (QWidget* v : m_c.grdProfiler->findChildren<QWidget*>())
        v->installEventFilter(
            new PaneMouseHook(hooks, QEvent::MouseButtonPress, [this] { grdProfiler_MouseDown(m_c.grdProfiler->mouseRow()); }));
    for (QWidget* v : m_c.grdCreditCards->findChildren<QWidget*>())
        v->installEventFilter(
            new PaneMouseHook(hooks, QEvent::MouseButtonPress, [this] { grdCreditCards_MouseDown(m_c.grdCreditCards->mouseRow()); }));
}

// Either user flag passes before the single right is looked up. The refusal is shown here, so a
// caller only has to return on false.
bool EntryProfileLinks::mayUsePane(const Right& right, const QString& refusal) const {
    const UserState& user = App().User;
    if (user.IsAuthorized || user.IsRestricted || CheckSecurity(right, App().User)) return true;
    Ui().msgBox(refusal);
    return false;
}

// One row is left in each grid, the one above the data. The ids become "0" rather than empty, the
// value that stands for no profile. The list of matches is not touched here; picShowProfile_Click
// resets it before filling.
void EntryProfileLinks::emptyProfilePane() {
    m_c.grdCreditCards->setRows(1);
    m_c.grdProfiler->setRows(1);
    for (QLabel* label : {m_c.lblName, m_c.lblAddress, m_c.lblEmailAddress, m_c.lblEMailAddressB, m_c.lblTelephone, m_c.lblBPhone, m_c.lblCellPhone,
                          m_c.lblFacsimile, m_c.lblUnit})
        label->clear();
    m_c.txtNotes->clear();
    m_c.lblPicProfileID->setText(QStringLiteral("0"));
    m_c.lblGroupID->setText(QStringLiteral("0"));
}

void EntryProfileLinks::picShowProfile_Click() {
    if (!mayUsePane(right::logbook::LinkToProfiledGuests, QStringLiteral("You are not authorized to Link to the Profile Information."))) return;
    try {
        emptyProfilePane();
        const ProfilePaneReadSet& reads = ProfilePaneReads();
        const EditedEntry edited = m_host.editedEntry();
        const QString guestId = edited.guestId, lastName = edited.shown.lastName;
        const qint32 entryProfile = edited.shown.profileId;
        // With neither id nor name there is nothing to search for. The profile editor opens with
        // an empty request instead, if the user or the options allow it, and the pane is not
        // brought up.
        if (guestId.isEmpty() && lastName.isEmpty()) {
            if ((App().User.IsAuthorized || !App().Options.SecureProfilesFlag) && Launcher::has(win::frmProfileEdit)) {
                App().Handover.CurrentProfileID = 0;
                OpenModal(win::frmProfileEdit, m_host.entryWindow(), ProfileEditRequest{});
            }
            return;
        }
        // The guest id wins over the last name when the entry has both.
        const bool byGuestId = !guestId.isEmpty();
        const GuestSelections found = reads.guestSelections
                                          ? reads.guestSelections(byGuestId ? guestId : lastName, byGuestId, entryProfile)
                                          : GuestSelections{};
        FlexGrid& grid = *m_c.grdSelect;
        grid.setRows(1);
        for (const GuestSelectionRow& row : found.rows) {
            // The row count before growing is the index of the new row: with 1 row, the first
            // match goes into row 1 and the count becomes 2.
            const int at = grid.rows();
            grid.setRows(at + 1);
            for (int c = 0; c < GuestSelectionRow::Columns; ++c) grid.setTextMatrix(at, c, row.cells[size_t(c)]);
        }
        // linkedRow counts from 0 within the matches and is negative when none is linked. The
        // grid's data starts at row 1, so linkedRow 2 is grid row 3.
        if (found.complete && found.linkedRow >= 0) {
            const GuestSelectionRow& linked = found.rows[size_t(found.linkedRow)];
            m_c.lblPicProfileID->setText(linked.cells[3]);
            m_c.lblGroupID->setText(linked.cells[6].isEmpty() ? QStringLiteral("0") : linked.cells[6]);
            grid.setHighLight(true);
            grid.setRow(found.linkedRow + 1);
            grid.setCol(0);
            grid.setRowSel(found.linkedRow + 1);
            grid.setColSel(2);
        } else {
            // Without a linked match nothing counts as chosen, so Select has no effect until the
            // user picks a row.
            grid.setHighLight(false);
        }
        // The entry's own profile is shown even when the search does not list it.
        m_c.lblPicProfileID->setText(QString::number(entryProfile));
        // An entry without a profile has id 0 here, and the details stay as emptyProfilePane left
        // them.
        if (number(m_c.lblPicProfileID) > 0) ShowPaneProfile(number(m_c.lblPicProfileID));
        m_c.picHideCC->setVisible(GetOption(opt::NoCreditCards));
        m_c.cmdSelect->setEnabled(true);
        m_c.cmdEdit->setEnabled(!m_host.openedForProfile());
        m_c.typePane->hide();
        m_c.profilePane->show();
        m_host.bringPaneToFront(m_c.profilePane);
    } catch (const std::exception& e) {
        // An exception leaves the pane as far as it was filled; the steps that bring it to the
        // front are then skipped.
        ShowFormError(QStringLiteral("picShowProfile_Click"), kForm, asProcError(e));
    }
}

// Each of the three reads is optional and tested on its own. Both grids are cut back to their
// first row even when their read is absent, so rows of the previous profile cannot remain.
void EntryProfileLinks::ShowPaneProfile(qint32 profileId) {
    const ProfilePaneReadSet& reads = ProfilePaneReads();
    if (reads.display) {
        if (const std::optional<ProfileDisplay> d = reads.display(profileId)) {
            m_c.lblName->setText(d->name);
            m_c.lblAddress->setText(d->address);
            m_c.lblEmailAddress->setText(d->emailAddress);
            m_c.lblEMailAddressB->setText(d->emailAddressB);
            m_c.lblTelephone->setText(d->telephone);
            m_c.lblCellPhone->setText(d->cellPhone);
            m_c.lblBPhone->setText(d->businessPhone);
            m_c.lblFacsimile->setText(d->facsimile);
            m_c.lblPicProfileID->setText(QString::number(d->profileId));
            // isHidden() asks for the label's own flag. isVisible() would be false while the pane
            // itself is still hidden, as it can be when picShowProfile_Click calls this before
            // showing it.
            if (!m_c.lblUnit->isHidden()) m_c.lblUnit->setText(d->unit);
            m_c.txtNotes->setPlainText(d->notes);
        }
    }
    m_c.grdCreditCards->setRows(1);
    if (reads.cards)
        for (const PaneCard& card : reads.cards(profileId)) {
            const int r = m_c.grdCreditCards->rows();
            m_c.grdCreditCards->setRows(r + 1);
            m_c.grdCreditCards->setTextMatrix(r, 0, card.type);
            m_c.grdCreditCards->setTextMatrix(r, 1, card.number);
            m_c.grdCreditCards->setTextMatrix(r, 2, card.expires);
            // Columns 5 to 7 carry the card's id and its enciphered values for lblDecrypt_Click,
            // which reads them by these numbers.
            m_c.grdCreditCards->setTextMatrix(r, 5, QString::number(card.id));
            m_c.grdCreditCards->setTextMatrix(r, 6, card.encNumber);
            m_c.grdCreditCards->setTextMatrix(r, 7, card.encExpiry);
        }
    m_c.grdProfiler->setRows(1);
    if (reads.indicators)
        for (const PaneIndicator& value : reads.indicators(profileId, App().User)) {
            const int r = m_c.grdProfiler->rows();
            m_c.grdProfiler->setRows(r + 1);
            m_c.grdProfiler->setTextMatrix(r, 0, value.type);
            m_c.grdProfiler->setTextMatrix(r, 1, value.value);
            m_c.grdProfiler->setTextMatrix(r, 3, QString::number(value.id));
        }
}

void EntryProfileLinks::grdSelect_DblClick(int row) {
    FlexGrid& grid = *m_c.grdSelect;
    // The row comes from the mouse position, so row 0 and places outside the data are turned away
    // before any cell is read.
    if (grid.rows() < 2 || row < 1 || row >= grid.rows()) return;
    grid.setHighLight(true);
    grid.setRow(row);
    grid.setCol(0);
    grid.setRowSel(row);
    grid.setColSel(grid.cols() - 1);
    m_c.lblPicProfileID->setText(grid.textMatrix(row, 3));
    m_c.lblGroupID->setText(grid.textMatrix(row, 6));
    ShowPaneProfile(number(m_c.lblPicProfileID));
}

void EntryProfileLinks::cmdSelect_Click() {
    if (!mayUsePane(right::logbook::SelectGuestProfile, QStringLiteral("You are not authorized to Select the Profile Information."))) return;
    FlexGrid& grid = *m_c.grdSelect;
    const int row = grid.row();
    // A current row is not enough; it must also be highlighted by a click, a double click or the
    // linked match.
    if (grid.rows() < 2 || row < 1 || !grid.highLight()) return;
    GuestLink guest;
    // The values come from the grid row, not from the labels. A single click highlights a row
    // without refilling the details, so the guest linked here can differ from the profile on
    // display.
    guest.firstName = grid.textMatrix(row, 4);
    guest.lastName = grid.textMatrix(row, 5);
    guest.guestId = grid.textMatrix(row, 7);
    guest.profileId = grid.textMatrix(row, 3);
    guest.groupId = grid.textMatrix(row, 6);
    m_c.lblGroupID->setText(guest.groupId);
    // The room is passed only where the unit label is in use; otherwise the field keeps its
    // initial value.
    if (!m_c.lblUnit->isHidden()) guest.room = grid.textMatrix(row, 10);
    guest.arrival = shortDateOf(grid.textMatrix(row, 8));
    guest.departure = shortDateOf(grid.textMatrix(row, 9));
    m_host.linkGuest(guest);
}

void EntryProfileLinks::cmdEdit_Click() {
    if (!mayUsePane(right::logbook::EditGuestProfile, QStringLiteral("You are not authorized to Edit the Profile Information."))) return;
    if (!Launcher::has(win::frmProfileEdit)) return;
    HandoverState& handover = App().Handover;
    const MainList list = CurrentMainList();
    // Once the profile was edited, the window steps through the main window's list, also
    // when the report writer opened it.
    m_host.stepThroughMainList(list);
    // The editor runs with the logbook as the current list. The list saved above is put back once
    // the call returns, so the two calls belong together.
    SetCurrentMainList(MainList::Logbook);
    // The profile to edit is the one the pane shows, while the names in the request come from the
    // entry.
    handover.CurrentProfileID = number(m_c.lblPicProfileID);
    ProfileEditRequest request;
    request.profileId = handover.CurrentProfileID;
    request.fromLogbook = true;
    const EntryPrint shown = m_host.editedEntry().shown;
    request.lastName = shown.lastName;
    request.firstName = shown.firstName;
    OpenModal(win::frmProfileEdit, m_host.entryWindow(), request);
    SetCurrentMainList(list);
    App().LastActivityTime = Clock::now();
}

void EntryProfileLinks::grdProfiler_MouseDown(int row) {
    if (m_c.grdProfiler->rows() < 2 || row < 1 || row >= m_c.grdProfiler->rows()) return;
    m_c.grdProfiler->setRow(row);
    startPaneDrag(m_c.grdProfiler->textMatrix(row, 1));
}

void EntryProfileLinks::grdCreditCards_MouseDown(int row) {
    if (m_c.grdCreditCards->rows() < 2 || row < 1 || row >= m_c.grdCreditCards->rows()) return;
    m_c.grdCreditCards->setRow(row);
    // The text is built from the cells as they stand, for example "Card  1234  Exp. 12/27". After
    // lblDecrypt_Click has replaced them, it holds the clear values.
    startPaneDrag(m_c.grdCreditCards->textMatrix(row, 0) + QStringLiteral("  ") + m_c.grdCreditCards->textMatrix(row, 1) +
                  QStringLiteral("  Exp. ") + m_c.grdCreditCards->textMatrix(row, 2));
}

void EntryProfileLinks::startPaneDrag(const QString& text) {
    m_c.txtDragDrop->setText(text);
    // A starter that has been set replaces the Qt drag completely; the text box is already filled
    // for it.
    if (paneDragStarter) {
        paneDragStarter(m_c.txtDragDrop);
        return;
    }
    // The drop targets take the text of the box the drag comes from.
    auto* drag = new QDrag(m_c.txtDragDrop);
    auto* data = new QMimeData;
    data->setText(text);
    // The drag takes ownership of the data, so it is not deleted here.
    drag->setMimeData(data);
    // The call returns only when the drag has ended. Qt disposes of the drag object itself.
    drag->exec(Qt::CopyAction);
}

void EntryProfileLinks::lblDecrypt_Click() {
    const UserState& user = App().User;
    // The restricted flag refuses whatever else the user holds; the right is looked up only for a
    // user who is neither restricted nor authorized.
    if (user.IsRestricted || (!user.IsAuthorized && !CheckSecurity(right::logbook::DecryptProfileCreditCardNumbers, App().User))) {
        Ui().msgBox(RightRefusal(right::logbook::DecryptProfileCreditCardNumbers));
        return;
    }
    // The cards are keyed by the profile the pane shows, which may not be the entry's.
    const qint32 profileId = number(m_c.lblPicProfileID);
    if (profileId <= 0) return;
    App().Handover.CurrentProfileID = profileId;
    // The request is shared with the card window, so the clear values written into it can be read
    // here after the window closes.
    auto request = std::make_shared<ProfileCardViewRequest>();
    request->profileID = profileId;
    request->reason = kCardReason;
    // Grid row r becomes card r - 1. The loop after the window relies on this order to find the
    // rows again.
    for (int r = 1; r < m_c.grdCreditCards->rows(); ++r) {
        ProfileCard card;
        card.profileCCID = m_c.grdCreditCards->textMatrix(r, 5).toInt();
        card.encipheredNumber = m_c.grdCreditCards->textMatrix(r, 6);
        card.encipheredExpiry = m_c.grdCreditCards->textMatrix(r, 7);
        request->cards.push_back(card);
    }
    OpenModal(win::frmShowEncCCP, m_host.entryWindow(), request);
    // The cards shown in clear stay readable in the pane until it is filled again.
    for (size_t i = 0; i < request->cards.size(); ++i) {
        const ProfileCard& card = request->cards[i];
        const int r = int(i) + 1;
        // Stops if the request holds more cards than the grid has rows.
        if (r >= m_c.grdCreditCards->rows()) break;
        // Number and expiry are replaced separately; one that was not given in clear leaves its
        // cell unchanged.
        if (card.clearNumber) m_c.grdCreditCards->setTextMatrix(r, 1, *card.clearNumber);
        if (card.clearExpiry) m_c.grdCreditCards->setTextMatrix(r, 2, *card.clearExpiry);
    }
}

} // namespace brv
