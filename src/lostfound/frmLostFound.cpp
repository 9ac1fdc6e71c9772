/*
 * Edits one found item: a new one starts from cleared fields, a stored one is loaded by its ID,
 * and both are saved from the same controls. The text of lblItemID carries the item's identity,
 * with 0 for an item not yet stored, and decides between insert and update. The panel at the
 * bottom searches the lost items; a picked match, or the number 0 for none, goes through
 * returnToOwner to the matching window. The dialog's result tells the opener the outcome: Close
 * hands back m_result, which a save sets to ItemSaved, while a completed return ends the window
 * with ItemReturned.
 */
#include "lostfound/frmLostFound.h"

#include "app/AppState.h"
#include "app/OptionKeys.h"
#include "app/OptionState.h"
#include "app/Options.h"
#include "app/PrintRequest.h"
#include "app/Settings.h"
#include "app/UserState.h"
#include "common/DeskPictures.h"
#include "common/NamedWidgets.h"
#include "common/ColumnLimits.h"
#include "common/SafeOpen.h"
#include "common/SaveChecks.h"
#include "common/TextBoxes.h"
#include "common/frmCalendar.h"
#include "lostfound/LostFoundItemUi.h"
#include "lostfound/LostFoundItems.h"
#include "platform/Clock.h"
#include "platform/FlexGrid.h"
#include "platform/UiService.h"
#include "platform/Vb.h"
#include "platform/VbError.h"
#include "app/ErrorBoxes.h"
#include "printing/PrintWindowUi.h"
#include "requests/LostFoundPrints.h"
#include "requests/frmLostMatched.h"
#include "requests/frmSelectPhoto.h"
#include "security/CardScreeningUi.h"
#include "security/Rights.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace brv {

namespace {
// An authorized user passes before the right is looked up. The constructor uses this to hide
// buttons, and the handlers ask again before they act.
bool allowedLostFound(Right right) {
    return App().User.IsAuthorized || CheckSecurity(right, App().User);
}
} // namespace

// The order matters: the controls and the match panel are built first, then the settings are read,
// then the item is loaded or the fields cleared, because both of those write to controls from
// every group. The rights come last.
frmLostFound::frmLostFound(const frmLostFoundRequest& request, QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frmLostFound"));
    setWindowTitle(QStringLiteral("Maintain Found Items"));
    resize(900, 640);
    auto* top = new QVBoxLayout(this);
    QHBoxLayout* head = buildHeader();
    top->addLayout(head);
    QHBoxLayout* body = buildItemFields();
    top->addLayout(body);
    QHBoxLayout* buttons = buildButtons();
    top->addLayout(buttons);

    // The callback reaches the panel through m_match, which this assignment fills, so it can do
    // its work only once the panel has been returned.
    m_match = lfui::addMatchPanel(this, top, {QStringLiteral("Use Category"), QStringLiteral("Use Where Found"),
                                                        QStringLiteral("Use Date Found   (+/- 2 days)")}, QStringLiteral("Search Lost Items"),
                                                       QStringLiteral("cmdSearchFor(1)"), false, [this] { criteria_Change(); });
    // These members point at the panel's own controls, for the connections below and for
    // cmdClear_Click. The lfui helpers keep taking m_match as a whole.
    txtSearch = m_match.txtSearch;
    chkSearch = m_match.chkSearch;
    cmdSearchFor = m_match.cmdSearchFor;
    grdSearch = m_match.grdSearch;
    cmdMatch = m_match.cmdMatch;
    connect(cmdSearchFor, &QPushButton::clicked, this, &frmLostFound::cmdSearchFor_Click);
    connect(grdSearch, &FlexGrid::clicked, this, &frmLostFound::grdSearch_Click);
    connect(cmdMatch, &QPushButton::clicked, this, &frmLostFound::cmdMatch_Click);

    // The load.
    m_tagById = GetSetting(setting::UseItemIdAsTag);
    // Either the item ID or the tag number is shown, not both. The setting is kept in m_tagById
    // because the photograph import picks its key by it too.
    lblItemID->setVisible(m_tagById);
    lblItemIdCap->setVisible(m_tagById);
    lblTagCap->setVisible(!m_tagById);
    txtFound[2]->setVisible(!m_tagById);
    // This must be read before cmdClear_Click runs below, as that preselects it for a new item.
    m_defaultDisposition = GetOption(opt::MatchDefault);
    if (request.itemId > 0) load(request.itemId);
    else cmdClear_Click();
    // Without the right the window still opens for reading, searching and printing. Matching takes
    // two rights: this one shows the button, and MatchLostAndFoundItems lets its click through.
    if (!allowedLostFound(right::addons::AddLostAndFoundItems))
        for (QWidget* w : std::initializer_list<QWidget*>{cmdSave, cmdClear, cmdImportPhoto, cmdReturn, cmdMatch})
            w->setVisible(false);
}

// The title, the item's ID, the print picture and the exit; returns their row.
QHBoxLayout* frmLostFound::buildHeader() {
    auto* head = new QHBoxLayout;
    auto* caption = titleLabel(this, QStringLiteral("lblTitle"), QStringLiteral("Maintain Found Items"));
    head->addWidget(caption, 1);
    lblItemIdCap = named(new QLabel(QStringLiteral("Item ID: "), this), QStringLiteral("lblItemIdCap"));
    // This label is where the ID is kept, not just where it is shown: itemId() reads its text back
    // even while it is hidden. It must hold plain digits.
    lblItemID = named(new QLabel(QStringLiteral("0"), this), QStringLiteral("lblItemID"));
    head->addWidget(lblItemIdCap);
    head->addWidget(lblItemID);
    imgPrint = named(new QToolButton(this), QStringLiteral("imgPrint"));
    imgPrint->setText(QStringLiteral("Print"));
    ShowPicture(imgPrint, Picture::Print, QStringLiteral("DoubleClick to Print the Found Item"));
    // The handler asks the same question again, so a hidden picture and a refused print follow one
    // rule.
    imgPrint->setVisible(ReportOffered(rpt::lh::PrintFoundItem));
    connect(imgPrint, &QToolButton::clicked, this, &frmLostFound::imgPrint_Click);
    head->addWidget(imgPrint);
    cmdExit = named(new QPushButton(QStringLiteral("Close"), this), QStringLiteral("cmdExit"));
    connect(cmdExit, &QPushButton::clicked, this, &frmLostFound::cmdExit_Click);
    head->addWidget(cmdExit);
    return head;
}

// The item's fields with their list editors, and its photograph; returns their row.
QHBoxLayout* frmLostFound::buildItemFields() {
    auto* body = new QHBoxLayout;
    auto* fields = new QGridLayout;
    txtDescription = named(new PlainTextBox(this), QStringLiteral("txtFound(0)"));
    txtDescription->setMaximumHeight(60);
    LimitLength(txtDescription, 100);
    // A change of text makes Save the default button, so Enter in a line field saves. The slot
    // reads cmdSave when it runs, and buildButtons creates that button after this step, so no text
    // may be put in these fields until then.
    connect(txtDescription, &QPlainTextEdit::textChanged, this, [this] { cmdSave->setDefault(true); });
    // Index 0 belongs to the description, which has its own box of several lines. The rest are 1
    // the value, 2 the tag number, 3 the finder and 4 the room number.
    for (int i = 1; i < 5; ++i) {
        txtFound[size_t(i)] = named(new QLineEdit(this), QStringLiteral("txtFound(%1)").arg(i));
        connect(txtFound[size_t(i)], &QLineEdit::textChanged, this, [this] { cmdSave->setDefault(true); });
    }
    // The three text fields take their length from their database columns. The value has no such
    // limit and is checked as an amount on saving.
    LimitToColumn(txtFound[2], QStringLiteral("LostAndFound"), QStringLiteral("TagNumber"));
    LimitToColumn(txtFound[3], QStringLiteral("LostAndFound"), QStringLiteral("FinderName"));
    LimitToColumn(txtFound[4], QStringLiteral("LostAndFound"), QStringLiteral("RoomNumber"));
    for (int i = 0; i < 2; ++i) {
        // The call also fills picDropDown[i], so the connection has to come after it. Index 0 is
        // the date found and 1 the date disposed.
        txtSelect[size_t(i)] = lfui::dateBox(this, i, picDropDown[size_t(i)]);
        connect(picDropDown[size_t(i)], &QToolButton::clicked, this, [this, i] {
            // For the date disposed the calendar is also given the date found, read at the moment
            // of the click; for the date found it gets a null date.
            OpenCalendarFor(txtSelect[size_t(i)], i == 1 ? ReadDateText(txtSelect[0]->text()) : QDate());
        });
    }
    cboCategory = lfui::listCombo(this, QStringLiteral("cboCategory"), QStringLiteral("LFCategory"));
    cboLocation = lfui::listCombo(this, QStringLiteral("cboLocation"), QStringLiteral("LFLocation"));
    cboStorage = lfui::listCombo(this, QStringLiteral("cboStorage"), QStringLiteral("LFStorage"));
    cboDisposition = lfui::listCombo(this, QStringLiteral("cboDisposition"), QStringLiteral("Disposal"));
    const char* tips[] = {"Maintain the List of Categories", "Maintain the List of Where Found Locations",
                          "Maintain the List of Storage Locations", "Maintain the List of Dispositions"};
    // The order category, location, storage, disposition is shared with the tips above and with
    // both tables in cmdOther_Click. Changing it in one place would make a button edit the wrong
    // list.
    QComboBox* combos[] = {cboCategory, cboLocation, cboStorage, cboDisposition};
    QHBoxLayout* withEditor[4];
    for (int i = 0; i < 4; ++i) {
        cmdOther[size_t(i)] = named(new QToolButton(this), QStringLiteral("cmdOther(%1)").arg(i));
        cmdOther[size_t(i)]->setText(QStringLiteral("..."));
        cmdOther[size_t(i)]->setToolTip(QString::fromLatin1(tips[i]));
        connect(cmdOther[size_t(i)], &QToolButton::clicked, this, [this, i] { cmdOther_Click(i); });
        withEditor[i] = new QHBoxLayout;
        withEditor[i]->addWidget(combos[i], 1);
        withEditor[i]->addWidget(cmdOther[size_t(i)]);
    }
    auto dateBox = [&](int i) {
        auto* w = new QWidget(this);
        auto* l = new QHBoxLayout(w);
        l->setContentsMargins(0, 0, 0, 0);
        l->addWidget(txtSelect[size_t(i)], 1);
        l->addWidget(picDropDown[size_t(i)]);
        return w;
    };
    // The grid helper is handed a widget, so a combo and its editor button are wrapped in one.
    // setLayout gives the layout to that widget, which then owns it.
    auto wrap = [&](QHBoxLayout* l) {
        auto* w = new QWidget(this);
        l->setContentsMargins(0, 0, 0, 0);
        w->setLayout(l);
        return w;
    };
    lfui::place(fields, 0, 0, QStringLiteral("Item Description:"), txtDescription);
    // Added a second time so that the box spans columns 1 to 3 beside its caption; this takes the
    // place of the one-cell position given by the line above.
    fields->addWidget(txtDescription, 0, 1, 1, 3);
    lfui::place(fields, 1, 0, QStringLiteral("Room Number:"), txtFound[4]);
    lfui::place(fields, 1, 1, QStringLiteral("Item Category:"), wrap(withEditor[0]));
    lfui::place(fields, 2, 0, QStringLiteral("Date Found:"), dateBox(0));
    lfui::place(fields, 2, 1, QStringLiteral("Where Found:"), wrap(withEditor[1]));
    lfui::place(fields, 3, 0, QStringLiteral("Estimated Value:"), txtFound[1]);
    lfui::place(fields, 3, 1, QStringLiteral("Storage Location:"), wrap(withEditor[2]));
    lfui::place(fields, 4, 0, QStringLiteral("Disposition:"), wrap(withEditor[3]));
    lblTagCap = named(new QLabel(QStringLiteral("Tag Number:"), this), QStringLiteral("lblCaption(10)"));
    lblTagCap->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    fields->addWidget(lblTagCap, 4, 2);
    fields->addWidget(txtFound[2], 4, 3);
    lfui::place(fields, 5, 0, QStringLiteral("Finder:"), txtFound[3]);
    lfui::place(fields, 5, 1, QStringLiteral("Date Disposed:"), dateBox(1));
    auto* hint = new QLabel(QStringLiteral("To Change this from Found Item to Disposed enter the Date Disposed."), this);
    hint->setWordWrap(true);
    fields->addWidget(hint, 6, 2, 1, 2);
    lblEntered = named(new QLabel(this), QStringLiteral("lblEntered"));
    lblEntered->setWordWrap(true);
    lblEntered->setMinimumWidth(1);
    fields->addWidget(lblEntered, 6, 0, 1, 2);
    body->addLayout(fields, 3);
    QVBoxLayout* photo = buildPhoto();
    body->addLayout(photo, 1);
    return body;
}

// The item's buttons; returns their row.
QHBoxLayout* frmLostFound::buildButtons() {
    auto* buttons = new QHBoxLayout;
    // Each call appends to the row, so the order of the calls below is the order on screen.
    auto button = [&](const QString& text, const QString& name) {
        auto* b = named(new QPushButton(text, this), name);
        buttons->addWidget(b);
        return b;
    };
    cmdSave = button(QStringLiteral("&Save"), QStringLiteral("cmdSave(0)"));
    cmdClear = button(QStringLiteral("Clear"), QStringLiteral("cmdClear"));
    cmdImportPhoto = button(QStringLiteral("Import Photograph"), QStringLiteral("cmdImportPhoto"));
    cmdReturn = button(QStringLiteral("Return to Owner - No Lost Item Entry was Found"), QStringLiteral("cmdReturn"));
    buttons->addStretch(1);
    connect(cmdSave, &QPushButton::clicked, this, &frmLostFound::cmdSave_Click);
    connect(cmdClear, &QPushButton::clicked, this, &frmLostFound::cmdClear_Click);
    connect(cmdImportPhoto, &QPushButton::clicked, this, &frmLostFound::cmdImportPhoto_Click);
    connect(cmdReturn, &QPushButton::clicked, this, &frmLostFound::cmdReturn_Click);
    // The button is offered when the photograph window can be opened. The rights step of the
    // constructor may hide it later but does not show it again.
    cmdImportPhoto->setVisible(Launcher::has(win::frmSelectPhoto));
    return buttons;
}

// The photograph, or the word that none is linked; returns their column.
QVBoxLayout* frmLostFound::buildPhoto() {
    auto* photo = new QVBoxLayout;
    photo->addWidget(new QLabel(QStringLiteral("Photograph (if any):"), this));
    imgArtWork = lfui::photoBox(this, 240, 180);
    // The picture is a label without a double-click signal, so eventFilter catches the event for
    // it.
    imgArtWork->installEventFilter(this);
    photo->addWidget(imgArtWork);
    lblNoPhoto = named(new QLabel(QStringLiteral("No Photograph is Linked to this Item"), this), QStringLiteral("lblNoPhoto"));
    lblNoPhoto->setAlignment(Qt::AlignCenter);
    lblNoPhoto->setFont(QFont(QStringLiteral("Comic Sans MS")));
    lblNoPhoto->setVisible(false);
    photo->addWidget(lblNoPhoto);
    photo->addStretch(1);
    return photo;
}

// Text that is not a number reads as 0, the same as an item not yet stored.
qint32 frmLostFound::itemId() const { return lblItemID->text().toInt(); }

// The constructor calls this on fresh controls. It does not clear what it leaves unfilled, such as
// the date disposed, and it can show the no-photograph label but not hide it, so loading over
// another item would need a clear first.
void frmLostFound::load(qint32 id) {
    lblItemID->setText(QString::number(id));
    const auto item = LFGetItem(id, "LFGetTheFoundItem");
    if (!item) return;
    txtDescription->setPlainText(item->itemText);
    txtFound[1]->setText(vb::formatNumber(item->estValueFound, QStringLiteral("0.00")));
    txtFound[2]->setText(item->tagNumber);
    txtFound[3]->setText(item->finderName);
    txtFound[4]->setText(item->roomNumber);
    txtSelect[0]->setText(lfui::shownDate(item->foundDate));
    lblEntered->setText(EnteredByLine(*item));
    lfui::choose(cboCategory, item->category);
    lfui::choose(cboDisposition, item->disposition);
    lfui::choose(cboLocation, item->foundLocation);
    lfui::choose(cboStorage, item->storedLocation);
    photoName = item->photographName;
    // A name that is not plain, or a file that is missing, counts as no photograph.
    if (!lfui::showPhoto(imgArtWork, photoName)) lblNoPhoto->setVisible(true);
}

// Unlike load, this replaces an earlier picture: it is cleared first so that a failed load cannot
// leave the old one showing, and the label is switched both ways. The name is kept even when the
// file cannot be shown.
void frmLostFound::setPhoto(const QString& name) {
    photoName = name;
    imgArtWork->clear();
    if (name.isEmpty() || !lfui::showPhoto(imgArtWork, name)) lblNoPhoto->setVisible(true);
    else lblNoPhoto->setVisible(false);
}

// Turns the window into one for a new item without touching the stored row. m_result is left
// alone, so a save made before the clear is still reported on closing.
void frmLostFound::cmdClear_Click() {
    // With the ID back at 0 the next save inserts a new row instead of updating the former item.
    lblItemID->setText(QStringLiteral("0"));
    photoName.clear();
    imgArtWork->clear();
    lblNoPhoto->setVisible(true);
    txtDescription->clear();
    for (int i = 1; i < 5; ++i) txtFound[size_t(i)]->clear();
    txtSelect[1]->clear();
    txtSelect[0]->setText(ShortDateText(Clock::today()));
    // Index -1 means nothing is chosen, which cmdSave_Click refuses, so a list left untouched
    // cannot be saved by accident.
    for (QComboBox* c : {cboCategory, cboDisposition, cboLocation, cboStorage}) c->setCurrentIndex(-1);
    // This has to come after the reset above, which would otherwise wipe the default again.
    if (!m_defaultDisposition.isEmpty()) lfui::choose(cboDisposition, m_defaultDisposition);
    lblEntered->clear();
    txtSearch->clear();
    // The matches belonged to the former item. The grid is cut back to one row and Match is
    // switched off along with them.
    grdSearch->setRows(1);
    cmdMatch->setEnabled(false);
}

// The checks run one at a time: the first that fails shows its message, puts the focus on its
// field and ends the save. Nothing is written until they have all passed.
void frmLostFound::cmdSave_Click() {
    if (!allowedLostFound(right::addons::AddLostAndFoundItems)) return;
    auto refuse = [](const QString& text, QWidget* focus) {
        Ui().msgBox(text);
        focus->setFocus();
    };
    if (txtDescription->toPlainText().trimmed().isEmpty())
        return refuse(QStringLiteral("Please enter the Description for this Found Item.  Thank you."), txtDescription);
    if (cboCategory->currentIndex() < 0)
        return refuse(QStringLiteral("Please select the Category for this Item.  Thank you."), cboCategory);
    if (cboLocation->currentIndex() < 0)
        return refuse(QStringLiteral("Please select the Location where this Item was Found.  Thank you."), cboLocation);
    if (cboStorage->currentIndex() < 0)
        return refuse(QStringLiteral("Please select the Storage Location for this Item.  Thank you."), cboStorage);
    if (cboDisposition->currentIndex() < 0)
        return refuse(QStringLiteral("Please select the Default Disposition for this Item.  Thank you."), cboDisposition);
    const QString found = txtSelect[0]->text().trimmed();
    // An empty date found is accepted; text that cannot be read as a date is refused.
    if (!found.isEmpty() && !ReadDateText(found).isValid())
        return refuse(QStringLiteral("Please enter a valid Date Found for this Item.  Thank you."), txtSelect[0]);
    if (txtFound[3]->text().trimmed().isEmpty())
        return refuse(QStringLiteral("Please enter the Finder Name for this Item.  Thank you."), txtFound[3]);
    // An empty value becomes 0 in the box as well, so the user sees the amount that is stored.
    if (txtFound[1]->text().trimmed().isEmpty()) txtFound[1]->setText(QStringLiteral("0"));
    const auto value = ItemAmount(txtFound[1]->text());
    // A value that is no number is refused in plain words.
    if (!value) return RefuseAmount(txtFound[1], QStringLiteral("Estimated Value:"));
    // When card protection is followed, the description is screened before a row is written, and a
    // negative answer ends the save.
    if (FollowCardProtection() &&
        !ScreenFormCCFields(this, QStringLiteral("L&F Found"), txtDescription->toPlainText()))
        return;
    LostFoundItem item;
    item.id = itemId();
    item.itemText = txtDescription->toPlainText();
    item.estValueFound = *value;
    item.tagNumber = txtFound[2]->text();
    item.finderName = txtFound[3]->text();
    item.roomNumber = txtFound[4]->text();
    item.category = lfui::chosen(cboCategory);
    item.disposition = lfui::chosen(cboDisposition);
    item.foundLocation = lfui::chosen(cboLocation);
    item.storedLocation = lfui::chosen(cboStorage);
    item.foundDate = lfui::storedDate(found);
    // The date disposed is taken as typed: any text makes the item disposed.
    const QString disposed = txtSelect[1]->text().trimmed();
    // Three outcomes: an empty box stores no date, a readable date is stored in its storage form,
    // and other text, such as "last week", for which storedDate returns nothing, is stored as it
    // was typed.
    item.disposedDate = disposed.isEmpty() ? QString() : (lfui::storedDate(disposed).isEmpty() ? disposed : lfui::storedDate(disposed));
    item.photographName = photoName;
    if (item.id > 0) {
        // If the update or the insert fails, the method leaves before m_result is set, so closing
        // does not report a save that did not happen.
        if (!LFUpdateFoundItem(item)) return;
    } else {
        const auto id = LFInsertFoundItem(item, App().User);
        if (!id) return;
        // Writing the new ID back makes a second press of Save update this row instead of
        // inserting the item twice.
        lblItemID->setText(QString::number(*id));
    }
    // The window stays open after a save; the result is delivered when it closes. The focus moves
    // to Close, so Enter no longer saves again.
    m_result = ItemSaved;
    cmdExit->setFocus();
}

// Matches found under the former criteria no longer fit, so they are cleared as soon as a
// criterion changes.
void frmLostFound::criteria_Change() { lfui::clearMatches(m_match); }

void frmLostFound::cmdSearchFor_Click() {
    // The criteria come from the controls as they stand, saved or not. An unreadable date found
    // goes along as an invalid date.
    MatchSearch m;
    m.forFoundItem = true;
    m.category = lfui::chosen(cboCategory);
    m.place = lfui::chosen(cboLocation);
    m.date = ReadDateText(txtSelect[0]->text().trimmed());
    lfui::searchMatches(m_match, itemId(), m);
}

void frmLostFound::grdSearch_Click() { lfui::pickMatch(m_match); }

// A lostId of 0 means that no lost report belongs to the item. Only a completed return closes this
// window, with ItemReturned in place of an earlier ItemSaved; after another outcome it stays open.
void frmLostFound::returnToOwner(qint32 lostId) {
    const auto result = OpenModal(win::frmLostMatched, this, {itemId(), lostId});
    if (result && *result == ItemReturned) done(ItemReturned);
}

void frmLostFound::cmdMatch_Click() {
    if (!allowedLostFound(right::addons::MatchLostAndFoundItems)) {
        Ui().msgBox(QStringLiteral("You are not authorized to Match Found Items."));
        return;
    }
    const auto chosen = lfui::chosenMatch(m_match);
    // Without a picked match there is nothing to hand on, so the click ends quietly.
    if (!chosen) return;
    returnToOwner(*chosen);
}

void frmLostFound::cmdReturn_Click() {
    if (!allowedLostFound(right::addons::AddLostAndFoundItems)) return;
    // An item not yet stored has no row to return.
    if (itemId() <= 0) {
        Ui().msgBox(QStringLiteral("Please save the item before returning it to its owner."));
        return;
    }
    returnToOwner(0);
}

void frmLostFound::cmdImportPhoto_Click() {
    if (!allowedLostFound(right::addons::AddLostAndFoundItems)) return;
    auto request = std::make_shared<PhotoPickRequest>();
    request->owner = QStringLiteral("FOUND");
    // The photograph is tied to the number the desk works with: the typed tag number, or the item
    // ID when the setting uses that as the tag.
    if (!m_tagById) request->nameStem = txtFound[2]->text().trimmed();
    else request->itemId = itemId();
    // The picker writes its answer into the shared request. If it did not open or no file was
    // chosen, the present photograph stays.
    if (!OpenModal(win::frmSelectPhoto, this, request) || !request->chosenFile) return;
    // This changes the window alone; the name reaches the stored row with the next save.
    setPhoto(*request->chosenFile);
}

bool frmLostFound::eventFilter(QObject* watched, QEvent* event) {
    if (watched == imgArtWork && event->type() == QEvent::MouseButtonDblClick) imgArtWork_DblClick();
    return QDialog::eventFilter(watched, event);
}

void frmLostFound::imgArtWork_DblClick() {
    const QString path = PhotoPath(photoName);
    if (!path.isEmpty()) OpenStoredLink(path);
}

// Prints what the controls show at this moment, so edits not yet saved appear on the paper.
void frmLostFound::imgPrint_Click() {
    if (!ReportOffered(rpt::lh::PrintFoundItem)) return;
    FoundItemPrint p;
    p.tagShown = txtFound[2]->isVisibleTo(this);
    p.tagNumber = txtFound[2]->text();
    p.itemId = lblItemID->text();
    p.foundDate = txtSelect[0]->text();
    p.category = cboCategory->currentText();
    p.description = txtDescription->toPlainText();
    p.whereFound = cboLocation->currentText();
    p.roomNumber = txtFound[4]->text();
    p.storage = cboStorage->currentText();
    p.finder = txtFound[3]->text();
    p.value = txtFound[1]->text();
    // The no-photograph label serves as the flag: while it shows, the print gets an empty path
    // even if photoName still holds a name.
    p.photoPath = lblNoPhoto->isVisibleTo(this) ? QString() : PhotoPath(photoName);
    RequestPrint(rpt::lh::PrintFoundItem, p, this, QStringLiteral("Found Item"));
}

// The index is that of the button: 2, for example, edits the LFStorage list and hands over
// cboStorage.
void frmLostFound::cmdOther_Click(int index) {
    static const char* const types[] = {"LFCategory", "LFLocation", "LFStorage", "Disposal"};
    QComboBox* combos[] = {cboCategory, cboLocation, cboStorage, cboDisposition};
    lfui::editList(this, combos[index], QString::fromLatin1(types[index]));
}

// The result is ItemSaved if a save succeeded while the window was open, otherwise the value
// m_result started with.
void frmLostFound::cmdExit_Click() { done(m_result); }

} // namespace brv

// Qt's meta-object code of this file's classes, compiled with it.
#include "moc_frmLostFound.cpp"
