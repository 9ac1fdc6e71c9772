// The profile editor's "Credit Cards" page: adding, changing and deleting a guest's stored
// cards, and the view panel that shows one card in clear after a reason and the card-view
// password, with its viewing history. Cards are always stored masked and enciphered; with
// card protection off the grid shows them deciphered and the view panel is not offered.
#include "profiles/frmProfileEdit.h"
#include "profiles/frmProfileEditPages.h"

#include "app/AppState.h"
#include "app/OptionState.h"
#include "app/Options.h"
#include "app/UserState.h"
#include "common/ColumnLimits.h"
#include "common/modCommonKeys.h"
#include "platform/FlexGrid.h"
#include "platform/Launcher.h"
#include "platform/UiService.h"
#include "platform/Vb.h"
#include "profiles/ProfileCards.h"
#include "profiles/ProfileTrips.h"
#include "requests/frmChangePWCC.h"
#include "security/CardViews.h"
#include "security/RightTexts.h"
#include "security/Rights.h"
#include "security/SecurityLogViews.h"
#include "security/modLuhn.h"

#include <QVBoxLayout>
#include <QStackedLayout>
#include <QHBoxLayout>
#include <QGridLayout>
#include <QComboBox>
#include <QEvent>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

namespace brv {

namespace {

// The %1 is filled with the caption of the button that was pressed, so Add and Change share this
// one text.
const QString kFillIn = QStringLiteral("Please enter information into all fields before selecting the %1 button.  Thank you.");
const QString kNotValid = QStringLiteral("This is NOT a valid Credit Card Number.  Please verify.");
const QString kBadExpiry =
    QStringLiteral("Please enter the Expiration Date as MM/YY, with a month from 01 to 12.  Thank you.");
const QString kSelectFirst = QStringLiteral("Please select the Credit Card before pressing the %1 button.  Thank you.");
// Its five characters are the form MM/YY with an underscore for each digit still to be typed. The
// expiry box finds its next position by looking for these underscores.
const QString kPlaceholder = QStringLiteral("__/__");

// Runs a step whenever the box gets the focus.
class FocusHook : public QObject {
public:
    // The box passed as parent owns the hook, so the hook and its step go when the box goes.
    FocusHook(QObject* parent, std::function<void()> step) : QObject(parent), m_step(std::move(step)) {}
    bool eventFilter(QObject*, QEvent* event) override {
        // The step waits for the next turn of the event loop, because the box sets its own
        // selection while it handles the focus event and would undo one made here. The hook is the
        // timer's context object, so a step still waiting is dropped when the hook is destroyed.
        if (event->type() == QEvent::FocusIn) QTimer::singleShot(0, this, [this] { m_step(); });
        // False passes the event on, so the box still takes the focus in the normal way.
        return false;
    }

private:
    std::function<void()> m_step;
};

} // namespace

// Sets limits and connects the handlers for widgets that the ProfileCardsPage constructor creates,
// so it can run only after that page was built.
void frmProfileEdit::setupCardsPage() {
    LimitLength(txtCCNumber, 25);
    LimitLength(txtCCExpiration, 5);
    // The boxes of the view panel go by index: 0 takes the reason, 1 the password, 2 shows the
    // number and 3 the expiry. The last two are read-only because they are filled only by
    // cmdShowCCN_Click.
    LimitLength(txtActualCCN[0], 100);
    LimitLength(txtActualCCN[1], 25);
    txtActualCCN[2]->setReadOnly(true);
    txtActualCCN[3]->setReadOnly(true);
    LimitLength(txtReason, 100);
    txtReason->setReadOnly(true);
    for (QWidget* w : std::initializer_list<QWidget*>{cmdAddCC, cmdChangeCC, cmdDeleteCC, cmdShowCCN, cmdViewCCNH,
                                                       cmdChangeCCPW, cmdCloseCCV})
        w->setEnabled(true);
    // textEdited reports typing only, not setText, so loading a card from the grid does not make
    // Add the default button.
    connect(txtCCNumber, &QLineEdit::textEdited, this, [this] { cmdAddCC->setDefault(true); });
    // After each typed character the selection moves to the next underscore. Selecting text does
    // not raise textEdited, so the handler does not call itself.
    connect(txtCCExpiration, &QLineEdit::textEdited, this, [this] {
        txtCCExpiration_Placeholder();
        cmdAddCC->setDefault(true);
    });
    txtCCExpiration->installEventFilter(new FocusHook(txtCCExpiration, [this] { txtCCExpiration_Placeholder(); }));
    SelectAllOnFocus(txtCCNumber);
    for (QLineEdit* b : txtActualCCN) SelectAllOnFocus(b);
    InstallKeyPressFilter(cboCCType, [this](int& key) { ComboTypeAhead(cboCCType, key); });
    for (int i = 0; i < 2; ++i)
        connect(txtActualCCN[i], &QLineEdit::textEdited, this, [this] { cmdShowCCN->setDefault(true); });
    connect(cmdAddCC, &QPushButton::clicked, this, &frmProfileEdit::cmdAddCC_Click);
    connect(cmdChangeCC, &QPushButton::clicked, this, &frmProfileEdit::cmdChangeCC_Click);
    connect(cmdDeleteCC, &QPushButton::clicked, this, &frmProfileEdit::cmdDeleteCC_Click);
    connect(grdCreditCards, &FlexGrid::doubleClicked, this, &frmProfileEdit::grdCreditCards_DblClick);
    connect(cmdShowCCN, &QPushButton::clicked, this, &frmProfileEdit::cmdShowCCN_Click);
    connect(cmdViewCCNH, &QPushButton::clicked, this, &frmProfileEdit::cmdViewCCNH_Click);
    connect(grdCCVH, &FlexGrid::clicked, this, &frmProfileEdit::grdCCVH_Click);
    connect(cmdCloseCCV, &QPushButton::clicked, this, &frmProfileEdit::cmdCloseCCV_Click);
    connect(cmdChangeCCPW, &QPushButton::clicked, this, &frmProfileEdit::cmdChangeCCPW_Click);
}

// Rebuilds the grid from the stored cards below the heading row. Columns 0 to 2 are what the desk
// reads; columns 5 to 7 carry the card id and the two ciphers, which the double click and Change
// read back from the grid.
void frmProfileEdit::fillCards() {
    const qint32 id = profileId();
    const bool masked = FollowCardProtection();
    grdCreditCards->setRows(1);
    // A profile not stored yet has no cards; the grid was already emptied above, so nothing of an
    // earlier profile stays in it.
    if (id <= 0) return;
    for (const ProfileCardRow& card : GetProfileCC(id)) {
        const int r = grdCreditCards->rows();
        grdCreditCards->setRows(r + 1);
        grdCreditCards->setTextMatrix(r, 0, card.CreditCardType);
        // Without protection the desk reads its cards in the grid; with it they stay masked.
        grdCreditCards->setTextMatrix(r, 1, masked ? card.CardNumber : ClearCardValue(card.CardNumber, card.EncCC, id));
        grdCreditCards->setTextMatrix(r, 2, masked ? card.Expires : ClearCardValue(card.Expires, card.EncExp, id));
        grdCreditCards->setTextMatrix(r, 5, QString::number(card.ProfileCCID));
        // Change looks at columns 6 and 7 only to see whether they are empty, which means that the
        // value has no stored cipher yet.
        grdCreditCards->setTextMatrix(r, 6, card.EncCC);
        grdCreditCards->setTextMatrix(r, 7, card.EncExp);
    }
}

void frmProfileEdit::resetCardEntry() {
    cboCCType->setCurrentIndex(-1);
    txtCCNumber->clear();
    txtCCExpiration->setText(kPlaceholder);
    // 0 stands for no card picked. Change, Delete and Show accept only an id above 0, so after
    // this they need a new double click in the grid.
    lblProfileCCID->setText("0");
    // The panel belonged to the card that was picked.
    CloseCardView();
    cboCCType->setFocus();
}

void frmProfileEdit::CloseCardView() {
    picView->hide();
    // All four boxes are emptied, reason and password as well as number and expiry, so nothing
    // entered or shown for one card is still there when the panel opens for the next.
    for (QLineEdit* b : txtActualCCN) b->clear();
}

// Selects the first underscore so that the next typed character replaces it; the placeholder
// already fills the five characters the box may hold. From __/__ a typed 1 gives 1_/__ and
// position 1 is selected; a typed 2 gives 12/__ and the selection goes to position 3, past the
// slash. With no underscore left the cursor stays where it is.
void frmProfileEdit::txtCCExpiration_Placeholder() {
    const qsizetype at = txtCCExpiration->text().indexOf(QLatin1Char('_'));
    if (at >= 0) txtCCExpiration->setSelection(int(at), 1);
}

void frmProfileEdit::cmdAddCC_Click() {
    const QString number = txtCCNumber->text();
    const QString expiry = txtCCExpiration->text();
    bool monthTyped = false;
    // Only tests whether the first two characters are a number, so an untouched placeholder or a
    // half-typed month such as 1_ gets the fill-in message. The full form is left to IsCardExpiry
    // below.
    expiry.left(2).toInt(&monthTyped);
    if (number.isEmpty() || cboCCType->currentIndex() < 0 || !monthTyped) {
        Ui().msgBox(kFillIn.arg("Add"));
        return;
    }
    // Number and expiry are both checked before anything is stored, and a refusal here leaves the
    // boxes as typed, so the user can correct them.
    if (!CheckLuhn(number)) {
        Ui().msgBox(kNotValid);
        txtCCNumber->setFocus();
        return;
    }
    if (!IsCardExpiry(expiry)) {
        Ui().msgBox(kBadExpiry);
        txtCCExpiration->setFocus();
        return;
    }
    InsertProfileCC(profileId(), cboCCType->currentText(), number, expiry);
    // A rejected card is not kept on screen either.
    fillCards();
    resetCardEntry();
}

// Loads the double-clicked card into the entry boxes and makes it the picked card for Change,
// Delete, Show and the history. Where the conditions below allow it, the view panel opens too.
void frmProfileEdit::grdCreditCards_DblClick() {
    const UserState& u = App().User;
    const bool holdsRight = CheckSecurity(right::profiles::MaintainDecryptCreditCards, App().User);
    // Any one of the three is enough: authorized, restricted, or holder of the card right.
    if (!u.IsAuthorized && !u.IsRestricted && !holdsRight) {
        Ui().msgBox(RightRefusal(right::profiles::MaintainDecryptCreditCards));
        return;
    }
    if (grdCreditCards->rows() < 2) return;
    // When the mouse is not over a card row, the grid's current row is taken instead; if that is
    // the heading or nothing, no card is picked.
    int row = grdCreditCards->mouseRow();
    if (row < 1 || row >= grdCreditCards->rows()) row = grdCreditCards->row();
    if (row < 1) return;
    grdCreditCards->setHighLight(true);
    // The current cell goes to column 0 and the selection reaches to the last column, which marks
    // the whole row.
    grdCreditCards->setRow(row);
    grdCreditCards->setCol(0);
    grdCreditCards->setColSel(grdCreditCards->cols() - 1);
    // This label is where the picked card's id is kept; the other handlers of the page read it
    // from here and not from the grid's current row.
    lblProfileCCID->setText(grdCreditCards->textMatrix(row, 5));
    const QString type = grdCreditCards->textMatrix(row, 0);
    for (int i = 0; i < cboCCType->count(); ++i)
        if (cboCCType->itemText(i) == type) {
            cboCCType->setCurrentIndex(i);
            break;
        }
    // The boxes get exactly the grid's texts, masked ones included. Change depends on this: it
    // finds out what was edited by comparing the boxes with the same two cells.
    txtCCNumber->setText(grdCreditCards->textMatrix(row, 1));
    txtCCExpiration->setText(grdCreditCards->textMatrix(row, 2));
    // The panel serves protected cards only; in the masked mode only administrators and holders
    // of the card right get it.
    const AppState& app = App();
    // A restricted user who is not authorized and lacks the right passed the check above, but with
    // MaskedMode on gets no panel. With MaskedMode off everyone who came this far gets it,
    // provided that card protection is on.
    if (FollowCardProtection() && (!app.MaskedMode || u.IsAuthorized || holdsRight)) {
        CloseCardView();
        picView->show();
    }
}

namespace {

// The grid row of a card.
int cardRow(const FlexGrid* grid, qint32 cardId) {
    // Row 0 is the heading, so the search starts at 1. The result is -1 when the grid has no row
    // with that id.
    for (int r = 1; r < grid->rows(); ++r)
        if (grid->textMatrix(r, 5).toInt() == cardId) return r;
    return -1;
}

} // namespace

// Decides separately for number and expiry whether a new value goes to the store. Both are checked
// before the one update, so a bad expiry does not leave a new number half saved.
void frmProfileEdit::cmdChangeCC_Click() {
    const qint32 cardId = lblProfileCCID->text().trimmed().toInt();
    const int row = cardRow(grdCreditCards, cardId);
    if (cardId <= 0 || row < 0) {
        Ui().msgBox(kSelectFirst.arg("Change"));
        return;
    }
    const QString number = txtCCNumber->text();
    const QString expiry = txtCCExpiration->text();
    if (number.isEmpty() || expiry.isEmpty() || cboCCType->currentIndex() < 0) {
        Ui().msgBox(kFillIn.arg("Change"));
        return;
    }
    // A value left as the grid shows it keeps its stored cipher: it is never deciphered into a
    // box. A value an older desk stored in clear (no cipher) is protected now.
    std::optional<QString> newNumber, newExpiry;
    // With the box as loaded and a cipher in column 6, the number counts as unchanged, newNumber
    // stays empty and the Luhn check is skipped, which a masked text need not pass. Any edit, or
    // an empty column 6, sends the box's text through the check.
    if (number != grdCreditCards->textMatrix(row, 1) || grdCreditCards->textMatrix(row, 6).isEmpty()) {
        if (!CheckLuhn(number)) {
            Ui().msgBox(kNotValid);
            txtCCNumber->setFocus();
            return;
        }
        newNumber = number;
    }
    // The same rule for the expiry with columns 2 and 7. If only the expiry was edited, newExpiry
    // is set and newNumber stays empty.
    if (expiry != grdCreditCards->textMatrix(row, 2) || grdCreditCards->textMatrix(row, 7).isEmpty()) {
        if (!IsCardExpiry(expiry)) {
            Ui().msgBox(kBadExpiry);
            txtCCExpiration->setFocus();
            return;
        }
        newExpiry = expiry;
    }
    const bool saved = UpdateProfileCC(cardId, profileId(), cboCCType->currentText(), newNumber, newExpiry);
    // The grid is refilled after a failure too. The picked id is still in its label then, so a
    // second try looks for its row again and asks for a selection if the card is gone.
    fillCards();
    // A failed change (its box shown: a card deleted meanwhile among others) keeps what was typed.
    if (saved) resetCardEntry();
}

// Works on the picked id; the boxes are only tested for being filled, and their contents do not
// decide which card goes.
void frmProfileEdit::cmdDeleteCC_Click() {
    const qint32 cardId = lblProfileCCID->text().trimmed().toInt();
    if (cardId <= 0 || txtCCNumber->text().isEmpty() || txtCCExpiration->text().isEmpty() ||
        cboCCType->currentIndex() < 0) {
        Ui().msgBox(kSelectFirst.arg("Delete"));
        return;
    }
    DeleteProfileCC(cardId, profileId());
    fillCards();
    grdCreditCards->setHighLight(false);
    resetCardEntry();
}

// Asks for the reason first and the password second, and calls ViewProfileCard only when both are
// there and a card is picked.
void frmProfileEdit::cmdShowCCN_Click() {
    if (txtActualCCN[0]->text().trimmed().isEmpty()) {
        Ui().msgBox("Please enter the Reason why you wish to see the actual Credit Card Number.  Thank you.");
        txtActualCCN[0]->setFocus();
        return;
    }
    if (txtActualCCN[1]->text().trimmed().isEmpty()) {
        Ui().msgBox(kEnterCardPassword);
        txtActualCCN[1]->setFocus();
        return;
    }
    // The logon name as card-view password opens no card: the user chooses another first.
    if (IsLogonNameAsPassword(txtActualCCN[1]->text(), App().User)) {
        OpenModal(win::frmChangePWCC, this);
        // The password typed before is dropped and the handler ends here, so the user has to type
        // one and press the button again.
        txtActualCCN[1]->clear();
        txtActualCCN[1]->setFocus();
        return;
    }
    const qint32 cardId = lblProfileCCID->text().trimmed().toInt();
    if (cardId <= 0) return;
    const CardView view = ViewProfileCard(profileId(), cardId, txtActualCCN[0]->text(), txtActualCCN[1]->text(), App().User);
    // The clear values reach the boxes only on Shown. A wrong password gets its message and keeps
    // the reason, so only the password has to be typed again.
    if (view.outcome == CardView::Shown) {
        txtActualCCN[2]->setText(view.number);
        txtActualCCN[3]->setText(view.expiry);
    } else if (view.outcome == CardView::WrongPassword) {
        Ui().msgBox(kCardPasswordMismatch);
        txtActualCCN[1]->setFocus();
    }
}

void frmProfileEdit::cmdViewCCNH_Click() {
    // Holds no value when the option gives no colour number; the entries are then listed without
    // colouring. Otherwise each cell of an entry that did not end in a view gets this colour.
    const std::optional<qint64> refused = ColorNumberOf(GetOption(opt::ColorIncomplete));
    grdCCVH->setRows(1);
    for (const CardViewEntry& e : GetCCVHistory(profileId(), lblProfileCCID->text().trimmed().toInt())) {
        const int r = grdCCVH->rows();
        grdCCVH->setRows(r + 1);
        grdCCVH->setTextMatrix(r, 0, e.LogDateTime);
        grdCCVH->setTextMatrix(r, 1, e.Concierge);
        grdCCVH->setTextMatrix(r, 2, e.Workstation);
        grdCCVH->setTextMatrix(r, 3, e.Reason);
        if (!e.Viewed && refused)
            for (int c = 0; c < grdCCVH->cols(); ++c) grdCCVH->setCellForeColor(r, c, vb::colorFromNumber(*refused));
    }
    // Brings the panel in front of its sibling widgets before it is shown.
    picCCViewH->raise();
    picCCViewH->show();
}

// Shows the full reason of the clicked entry in the box under the list, with the same fallback to
// the current row as in the card grid.
void frmProfileEdit::grdCCVH_Click() {
    if (grdCCVH->rows() < 2) return;
    int row = grdCCVH->mouseRow();
    if (row < 1 || row >= grdCCVH->rows()) row = grdCCVH->row();
    if (row < 1) return;
    grdCCVH->setHighLight(true);
    grdCCVH->setRow(row);
    grdCCVH->setCol(0);
    grdCCVH->setColSel(grdCCVH->cols() - 1);
    txtReason->setText(grdCCVH->textMatrix(row, 3));
}

void frmProfileEdit::cmdCloseCCV_Click() {
    txtReason->clear();
    picCCViewH->hide();
}

void frmProfileEdit::cmdChangeCCPW_Click() {
    OpenModal(win::frmChangePWCC, this);
    // Whatever was typed before the password window opened is dropped. The focus then goes to the
    // first of the two boxes that still needs an entry.
    txtActualCCN[1]->clear();
    if (txtActualCCN[0]->text().trimmed().isEmpty()) txtActualCCN[0]->setFocus();
    else txtActualCCN[1]->setFocus();
}

// Creates the page's widgets and stores them in the editor's own members, through which its
// handlers reach them. No signal is connected here.
ProfileCardsPage::ProfileCardsPage(frmProfileEdit& w, QWidget* parent) : QWidget(parent) {
    using profile_edit::named;
    setObjectName("picFrame(4)");
    // The page shows the cards, or the cover where this version takes no cards.
    auto* stack = new QStackedLayout(this);
    auto* page = new QWidget(this);
    w.grdCreditCards = named(new FlexGrid(page), "grdCreditCards");
    w.cboCCType = named(new QComboBox(page), "cboCCType");
    w.txtCCNumber = named(new QLineEdit(page), "txtCCNumber");
    w.txtCCExpiration = named(new QLineEdit(page), "txtCCExpiration");
    w.txtCCExpiration->setText("__/__");
    w.cmdAddCC = named(new QPushButton("Add", page), "cmdAddCC");
    w.cmdChangeCC = named(new QPushButton("Change", page), "cmdChangeCC");
    w.cmdDeleteCC = named(new QPushButton("Delete", page), "cmdDeleteCC");
    auto* l = new QGridLayout(page);
    l->addWidget(new QLabel("Credit Card Information:", page), 0, 0, 1, 4);
    l->addWidget(w.grdCreditCards, 1, 0, 1, 4);
    l->addWidget(w.cboCCType, 2, 0);
    // This button is not created here, so it must exist before the page is built; the layout takes
    // it over into the page.
    l->addWidget(w.cmdOther[4], 2, 1);
    l->addWidget(w.txtCCNumber, 2, 2);
    l->addWidget(w.txtCCExpiration, 2, 3);
    l->addWidget(new QLabel("(mm/yy)", page), 3, 3);
    auto* b = new QHBoxLayout;
    for (QPushButton* x : {w.cmdAddCC, w.cmdChangeCC, w.cmdDeleteCC}) b->addWidget(x);
    b->addStretch();
    l->addLayout(b, 4, 0, 1, 4);

    // The view panel: one card in clear after a reason and the password.
    w.picView = named(new QFrame(page), "picView");
    auto* v = new QGridLayout(w.picView);
    v->addWidget(new QLabel("Reason for Viewing CC Number:", w.picView), 0, 0);
    v->addWidget(new QLabel("Password:", w.picView), 1, 0);
    v->addWidget(new QLabel("Credit Card Number:", w.picView), 2, 0);
    v->addWidget(new QLabel("Expires:", w.picView), 3, 0);
    // The index is also the layout row, so each box stands beside its label: reason, password,
    // number, expiry. A change in the order of the labels has to be matched in the handlers'
    // indexes.
    for (int i = 0; i < 4; ++i) {
        w.txtActualCCN[i] = named(new QLineEdit(w.picView), QString("txtActualCCN(%1)").arg(i));
        v->addWidget(w.txtActualCCN[i], i, 1);
    }
    w.txtActualCCN[1]->setEchoMode(QLineEdit::Password);
    w.cmdShowCCN = named(new QPushButton("Show CC Number", w.picView), "cmdShowCCN");
    w.cmdViewCCNH = named(new QPushButton("Viewing History", w.picView), "cmdViewCCNH");
    w.cmdChangeCCPW = named(new QPushButton("Change Password", w.picView), "cmdChangeCCPW");
    v->addWidget(w.cmdShowCCN, 0, 2);
    v->addWidget(w.cmdViewCCNH, 1, 2);
    v->addWidget(w.cmdChangeCCPW, 2, 2);
    // Stays hidden until a double click on a card opens it.
    w.picView->hide();
    l->addWidget(w.picView, 5, 0, 1, 4);

    // The viewing history of the cards.
    w.picCCViewH = named(new QFrame(page), "picCCViewH");
    auto* h = new QVBoxLayout(w.picCCViewH);
    w.grdCCVH = named(new FlexGrid(w.picCCViewH), "grdCCVH");
    w.txtReason = named(new QLineEdit(w.picCCViewH), "txtReason");
    w.cmdCloseCCV = named(new QPushButton("Close", w.picCCViewH), "cmdCloseCCV");
    h->addWidget(w.grdCCVH);
    h->addWidget(new QLabel("Expanded Reason (Click on Entry to View):", w.picCCViewH));
    h->addWidget(w.txtReason);
    h->addWidget(w.cmdCloseCCV, 0, Qt::AlignRight);
    w.picCCViewH->hide();
    l->addWidget(w.picCCViewH, 6, 0, 1, 4);
    l->setRowStretch(1, 1);
    l->setColumnStretch(2, 1);
    stack->addWidget(page);

    // The cover is the second widget of the stack. A stacked layout shows the first one added, so
    // the cards are seen until the cover is made current.
    w.picHideCC = named(new QFrame(this), "picHideCC");
    auto* cover = new QVBoxLayout(w.picHideCC);
    cover->addWidget(named(new QLabel(w.picHideCC), "picORV"));
    auto* coverText = new QLabel("Credit Card Information is not allowed in this version of The Brevane. ", w.picHideCC);
    coverText->setAlignment(Qt::AlignCenter);
    cover->addWidget(coverText, 1);
    stack->addWidget(w.picHideCC);
}

} // namespace brv
