/*
 * Builds the page that maintains profile indicator types and carries out its add, replace, update
 * and delete commands. A click on the list fills the boxes from the stored type; add, replace and
 * update read them back through panel(), which checks them before the store is called. The result
 * code then picks a message and decides whether the typed text stays or afterCommand empties the
 * boxes and fills the list again. One button both adds and replaces, and its caption holds which
 * of the two it does. Change handlers also run when code sets a box, so the order of clearing and
 * showing matters.
 */
#include "profiles/AdminIndicatorsPageUi.h"

#include "app/AppState.h"
#include "app/Options.h"
#include "app/UserState.h"
#include "common/ColumnLimits.h"
#include "common/SaveChecks.h"
#include "common/clsMousePtr.h"
#include "common/modCommon.h"
#include "common/modCommonKeys.h"
#include "requests/MainTabsUi.h"
#include "platform/UiService.h"
#include "profiles/ProfileIndicators.h"

#include <QCheckBox>
#include <QEvent>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace brv {

namespace {
// These two captions are more than labels: cmdAddPreference_Click compares the button's text with
// the replace caption to choose its command, so the button's text must be set from these
// constants.
const QString kAddCaptionAdminIndicatorsPage = QStringLiteral("Add Indicator");
const QString kReplaceCaptionAdminIndicatorsPage = QStringLiteral("Replace");
const QString kExists = QStringLiteral("The Indicator already exists in the list of available indicators.");

// Each row carries its type's name as stored.
constexpr int kTypeNameRole = Qt::UserRole + 1;
} // namespace

AdminIndicatorsPage::AdminIndicatorsPage(QWidget* parent) : AdminPageContent(parent) {
    setObjectName("pageProfileIndicators");
    // Gives a widget its object name and returns it with its own type, so that it can be made,
    // named and assigned in one expression.
    auto named = [this](auto* w, const char* name) {
        w->setObjectName(name);
        return w;
    };
    lvwPrefTypes = named(new QListWidget(this), "lvwPrefTypes");
    txtPreferenceType = named(new QLineEdit(this), "txtPreferenceType");
    txtReplacePreference = named(new QLineEdit(this), "txtReplacePreference");
    // Both name boxes take the limit of the same column, since a replacement is itself a type
    // name.
    LimitToColumn(txtPreferenceType, QStringLiteral("ProfileTS"), QStringLiteral("PreferenceType"));
    LimitToColumn(txtReplacePreference, QStringLiteral("ProfileTS"), QStringLiteral("PreferenceType"));
    cmdAddPreference = named(new QPushButton(kAddCaptionAdminIndicatorsPage, this), "cmdAddPreference");
    cmdDeletePreference = named(new QPushButton(QStringLiteral("Delete"), this), "cmdDeletePreference");
    txtEntryHint = named(new QLineEdit(this), "txtEntryHint");
    LimitLength(txtEntryHint, 100);
    txtPIEmailAddress = named(new QLineEdit(this), "txtPIEmailAddress");
    LimitLength(txtPIEmailAddress, 100);
    txtTSSequence = named(new QLineEdit(this), "txtTSSequence");
    // Four digits match the 0 to 9999 that panel() accepts.
    LimitLength(txtTSSequence, 4);
    AcceptDigitsOnly(txtTSSequence);
    txtTSSequence->setMaximumWidth(txtTSSequence->fontMetrics().horizontalAdvance(QStringLiteral("00000")) + 16);
    chkPubPriv = named(new QCheckBox(QStringLiteral("Private Entry (Shown Only to Authorized Users)"), this), "chkPubPriv");
    cmdUpdateSequence = named(new QPushButton(QStringLiteral("Update Entry Hint, Email Address, Sequence and Private Flag"), this),
                              "cmdUpdateSequence");

    picPrefTypeMessage = named(new QFrame(this), "picPrefTypeMessage");
    picPrefTypeMessage->setFrameShape(QFrame::StyledPanel);
    lblPrefTypeCount = named(new QLabel(QStringLiteral("0"), picPrefTypeMessage), "lblPrefTypeCount");
    auto* found = new QHBoxLayout;
    found->addWidget(new QLabel(QStringLiteral("We found"), picPrefTypeMessage));
    found->addWidget(lblPrefTypeCount);
    found->addWidget(new QLabel(QStringLiteral("Patron Preference entries using this Profile Indicator."), picPrefTypeMessage));
    found->addStretch();
    auto* message = new QVBoxLayout(picPrefTypeMessage);
    message->addLayout(found);
    auto* advice = new QLabel(
        QStringLiteral("We will Not Delete this Profile Indicator. You may wish to Replace these entries with another indicator."),
        picPrefTypeMessage);
    advice->setWordWrap(true);
    message->addWidget(advice);
    // Stays hidden until a delete finds entries that use the type.
    picPrefTypeMessage->hide();

    auto* list = new QVBoxLayout;
    list->addWidget(new QLabel(QStringLiteral("Profile Indicators:"), this));
    list->addWidget(lvwPrefTypes, 1);
    auto* boxes = new QGridLayout;
    boxes->addWidget(new QLabel(QStringLiteral("Profile Indicator:"), this), 0, 0);
    boxes->addWidget(txtPreferenceType, 0, 1, 1, 2);
    boxes->addWidget(new QLabel(QStringLiteral("Replace With:"), this), 1, 0);
    boxes->addWidget(txtReplacePreference, 1, 1, 1, 2);
    boxes->addWidget(new QLabel(QStringLiteral("Entry Hint:"), this), 2, 0);
    boxes->addWidget(txtEntryHint, 2, 1, 1, 2);
    boxes->addWidget(new QLabel(QStringLiteral("Email Address:"), this), 3, 0);
    boxes->addWidget(txtPIEmailAddress, 3, 1, 1, 2);
    boxes->addWidget(new QLabel(QStringLiteral("Display Sequence:"), this), 4, 0);
    boxes->addWidget(txtTSSequence, 4, 1);
    boxes->addWidget(new QLabel(QStringLiteral("(For Sequencing Display Order)"), this), 4, 2);
    boxes->addWidget(chkPubPriv, 5, 1, 1, 2);
    boxes->setColumnStretch(2, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(cmdAddPreference);
    buttons->addWidget(cmdDeletePreference);
    buttons->addStretch();
    auto* edit = new QVBoxLayout;
    edit->addLayout(boxes);
    edit->addLayout(buttons);
    edit->addWidget(cmdUpdateSequence, 0, Qt::AlignLeft);
    edit->addWidget(picPrefTypeMessage);
    edit->addStretch();
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addLayout(list, 1);
    layout->addLayout(edit, 1);

    // itemClicked comes from the mouse only, so the setCurrentRow call in the handler does not
    // start it again.
    connect(lvwPrefTypes, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) {
        lvwPrefTypes_ItemClick(lvwPrefTypes->row(item));
    });
    // textChanged also fires for setText and clear, unlike textEdited. Clearing the replace box
    // from code therefore puts the button back to adding, and clearing the name box hides the
    // in-use message.
    connect(txtPreferenceType, &QLineEdit::textChanged, this, [this] { txtPreferenceType_Change(); });
    connect(txtReplacePreference, &QLineEdit::textChanged, this, [this] { txtReplacePreference_Change(); });
    connect(cmdAddPreference, &QPushButton::clicked, this, &AdminIndicatorsPage::cmdAddPreference_Click);
    connect(cmdDeletePreference, &QPushButton::clicked, this, &AdminIndicatorsPage::cmdDeletePreference_Click);
    connect(cmdUpdateSequence, &QPushButton::clicked, this, &AdminIndicatorsPage::cmdUpdateSequence_Click);
    // Entering the name, replace or hint box selects its whole text.
    for (QWidget* box : {txtPreferenceType, txtReplacePreference, txtEntryHint}) box->installEventFilter(this);
}

// Passes the event on to the base class after selecting, so the box still gets its focus. The cast
// holds because the constructor installs this filter on line edits only.
bool AdminIndicatorsPage::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::FocusIn) SelectAllText(static_cast<QWidget*>(watched));
    return QWidget::eventFilter(watched, event);
}

void AdminIndicatorsPage::GetAllPreferenceTypes() {
    lvwPrefTypes->clear();
    // The brv:: is needed: inside this method the bare name would find the member itself, not the
    // function that reads the types.
    for (const IndicatorTypeListItem& t : brv::GetAllPreferenceTypes(App().User.IsAuthorized)) {
        // Naming the list as parent appends the item and hands it to the list, so clear() above
        // deletes the earlier items.
        auto* item = new QListWidgetItem(t.text, lvwPrefTypes);
        item->setData(Qt::UserRole, t.typeId);
        item->setData(kTypeNameRole, t.name);
    }
}

// Differs from afterCommand in that the list is left empty and the focus is not moved, as there is
// no user to read the types for after a log-off.
void AdminIndicatorsPage::Empty() {
    lvwPrefTypes->clear();
    for (QLineEdit* box : {txtPreferenceType, txtReplacePreference, txtEntryHint, txtPIEmailAddress, txtTSSequence})
        box->clear();
    chkPubPriv->setChecked(false);
    picPrefTypeMessage->hide();
}

void AdminIndicatorsPage::lvwPrefTypes_ItemClick(int row) {
    QListWidgetItem* item = lvwPrefTypes->item(row);
    // The row may lie outside the list, for which item() gives null.
    if (!item) return;
    lvwPrefTypes->setCurrentRow(row);
    // The row's own type name: its text, "0003 - Spa", is for the eye only.
    txtPreferenceType->setText(item->data(kTypeNameRole).toString());
    // Hidden here as well as in the name box's change handler, because a second click on the same
    // row leaves the name unchanged and sends no change signal.
    picPrefTypeMessage->hide();
    // A leftover replacement would otherwise keep the button on "Replace" for the newly chosen
    // type.
    txtReplacePreference->clear();
    const auto values = GetProfileType(item->data(Qt::UserRole).toInt());
    if (!values) return;
    txtEntryHint->setText(values->entryHint);
    txtPIEmailAddress->setText(values->emailAddress);
    txtTSSequence->setText(QString::number(values->sequence));
    chkPubPriv->setChecked(values->isPrivate);
}

void AdminIndicatorsPage::txtPreferenceType_Change() {
    picPrefTypeMessage->hide();
    // Once a name is entered or chosen, the add button becomes the default one.
    host().setDefaultButton(cmdAddPreference);
}

void AdminIndicatorsPage::txtReplacePreference_Change() {
    // Spaces alone count as empty, in keeping with the trimmed name that panel() hands on, so the
    // button offers a replace only when there is a name to replace with.
    if (txtReplacePreference->text().trimmed().isEmpty()) {
        cmdAddPreference->setText(kAddCaptionAdminIndicatorsPage);
        return;
    }
    cmdAddPreference->setText(kReplaceCaptionAdminIndicatorsPage);
    host().setDefaultButton(cmdAddPreference);
}

std::optional<IndicatorTypePanel> AdminIndicatorsPage::panel() {
    // The hint is stored as typed, trimmed, with "|" as "!" and "&" as "and", which may make it
    // longer than typed; the sequence is a whole number (empty reads 1000). Either refused is
    // said in plain words before anything is written, the boxes as they were.
    QString hint = txtEntryHint->text();
    // Works on a copy, so a refusal further down leaves the box untouched.
    CleanText(hint, false);
    const std::optional<qint32> sequence =
        WholeNumberIn(txtTSSequence, QStringLiteral("Display Sequence:"), 0, 9999, 1000);
    if (!sequence) return std::nullopt;
    // The cleaned hint is measured, not the typed one: 100 characters with one "&" come out as
    // 102, although the box itself takes no more than 100. The boxes are changed only after this
    // last check.
    if (!TextsFitColumns({{txtEntryHint, QStringLiteral("Entry Hint:"), QStringLiteral("ProfileTS"), QStringLiteral("EntryHint"), hint},
                          {txtPIEmailAddress, QStringLiteral("Email Address:"), QStringLiteral("ProfileTS"),
                           QStringLiteral("EmailAddress"), txtPIEmailAddress->text()}}))
        return std::nullopt;
    txtEntryHint->setText(hint);
    // Shows the value used for an empty box, so the panel and the stored sequence agree.
    if (txtTSSequence->text().trimmed().isEmpty()) txtTSSequence->setText(QStringLiteral("1000"));
    IndicatorTypePanel p;
    p.name = txtPreferenceType->text().trimmed();
    p.replaceWith = txtReplacePreference->text().trimmed();
    p.entryHint = hint;
    p.emailAddress = txtPIEmailAddress->text();
    // Written back from the number read, so "0007" is passed on as "7".
    p.sequence = QString::number(*sequence);
    p.isPrivate = chkPubPriv->isChecked();
    return p;
}

// Emptying the replace box also returns the add button to "Add Indicator", and emptying the name
// box hides the in-use message. The list is read again afterwards, so it shows the types as they
// stand after the command.
void AdminIndicatorsPage::afterCommand() {
    for (QLineEdit* box : {txtPreferenceType, txtReplacePreference, txtEntryHint, txtPIEmailAddress, txtTSSequence})
        box->clear();
    chkPubPriv->setChecked(false);
    GetAllPreferenceTypes();
    txtPreferenceType->setFocus();
}

void AdminIndicatorsPage::cmdAddPreference_Click() {
    clsMousePtr hourglass;
    // Read before any call to afterCommand, which would turn the caption back.
    const bool replace = cmdAddPreference->text() == kReplaceCaptionAdminIndicatorsPage;
    // Comes before panel(), so a blank name is reported without the other boxes being checked or
    // rewritten.
    if (txtPreferenceType->text().trimmed().isEmpty()) {
        Ui().msgBox(replace ? QStringLiteral("Cannot Replace a Blank Indicator.") : QStringLiteral("Cannot Add a Blank Indicator."));
        afterCommand();
        return;
    }
    const std::optional<IndicatorTypePanel> values = panel();
    if (!values) return;
    if (!replace) {
        const IndicatorTypeResult added = AddIndicatorType(*values);
        // A failed add (its box shown) keeps what was typed.
        if (added == IndicatorTypeResult::Failed) return;
        // A name already present still goes on to afterCommand, so here the typed text is cleared,
        // unlike after a failure.
        if (added == IndicatorTypeResult::Exists) Ui().msgBox(kExists);
        afterCommand();
        return;
    }
    const bool useGuestId = GetOption(opt::UseGuestID);
    // Tests the type being replaced, not the new name. The option is read once and the same value
    // goes to ReplaceIndicatorType, so both work from one answer.
    if (useGuestId && IsGuestIdType(txtPreferenceType->text())) {
        Ui().msgBox(QStringLiteral("You have opted to use the Mandatory Guest ") +
                    QStringLiteral("ID.  You may NOT Change/Replace this Profile ") + QStringLiteral("Indicator."));
        afterCommand();
        return;
    }
    // Only a failure returns from inside the switch; each other result, with or without a message,
    // goes on to afterCommand.
    switch (ReplaceIndicatorType(*values, useGuestId)) {
    case IndicatorTypeResult::Failed:
        return;  // its box was shown; what was typed stays
    case IndicatorTypeResult::Missing:
        Ui().msgBox(QStringLiteral("The Indicator to replace does not exist\rin the list of available Indicators."));
        break;
    case IndicatorTypeResult::Refused:
        // A new name that is the type's own, in whatever letter case.
        Ui().msgBox(kExists);
        break;
    default:
        break;
    }
    afterCommand();
}

void AdminIndicatorsPage::cmdDeletePreference_Click() {
    const QString name = txtPreferenceType->text().trimmed();
    const IndicatorDeleteCheck check = CheckIndicatorDelete(name, GetOption(opt::UseGuestID));
    // Use by entries is tested first, so it wins over the guest ID rule: with 3 entries the count
    // is shown and neither the guest ID message nor the question appears.
    if (check.inUse > 0) {
        // Must come before show(): it empties the name box, whose change handler hides this
        // message again.
        afterCommand();
        lblPrefTypeCount->setText(QString::number(check.inUse));
        picPrefTypeMessage->show();
        return;
    }
    // The question is asked only for a type that is neither in use nor the protected one. An
    // answer of No deletes nothing but still empties the boxes below.
    if (check.guestIdType) {
        Ui().msgBox(QStringLiteral("You have opted to use the Mandatory Guest ") +
                    QStringLiteral("ID.  You may NOT delete this Profile ") + QStringLiteral("Indicator."));
    } else if (Ui().msgBox(QStringLiteral("Press <Yes> to DELETE this Preference Type.\rPress <No> if you DO NOT wish to delete."),
                           vb::vbYesNo) == vb::vbYes) {
        DeletePreferenceType(name);
    }
    afterCommand();
}

// Updates the type named in the name box, and the result decides what is left on the page. When no
// type was named or found, the focus goes to the name box and the other boxes keep their text for
// another try.
void AdminIndicatorsPage::cmdUpdateSequence_Click() {
    const std::optional<IndicatorTypePanel> values = panel();
    if (!values) return;
    // A refused or failed update (an indicator deleted meanwhile among others) keeps what was typed.
    switch (UpdateIndicatorType(*values)) {
    case IndicatorTypeResult::NothingChosen:
        Ui().msgBox(QStringLiteral("Please choose the Profile Indicator to update from the Profile Indicators list.  "
                                   "Nothing was updated."));
        txtPreferenceType->setFocus();
        return;
    case IndicatorTypeResult::NotStored:
        Ui().msgBox(QStringLiteral("There is no Profile Indicator named \"%1\".  Please choose the one to update from the "
                                   "Profile Indicators list, or add it first.  Nothing was updated.")
                        .arg(values->name));
        txtPreferenceType->setFocus();
        return;
    case IndicatorTypeResult::Failed:
        return;
    // Each result not named above counts as finished, so the boxes are emptied and the list is
    // read again.
    default:
        afterCommand();
    }
}

} // namespace brv

// Qt's meta-object code of this file's classes, compiled with it.
#include "moc_AdminIndicatorsPageUi.cpp"
