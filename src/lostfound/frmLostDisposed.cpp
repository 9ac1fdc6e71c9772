/*
 * Builds the window of one disposed item, fills it from the stored row and lets the return notes
 * be saved. The constructor does the bulk of the work: it creates the controls, loads the item
 * when the request carries a positive ID, then hides or locks what the user's rights do not cover.
 * Three loaded values outlive it in members: the ID for saving, the enciphered card for the card
 * view and the photograph's name for the double-click. Both button handlers check the rights again
 * themselves and do not rely on a hidden button.
 */
#include "lostfound/frmLostDisposed.h"

#include "app/AppState.h"
#include "app/ErrorBoxes.h"
#include "app/Settings.h"
#include "app/TextStore.h"
#include "app/UserState.h"
#include "common/ColumnLimits.h"
#include "common/DeskPictures.h"
#include "common/NamedWidgets.h"
#include "common/SafeOpen.h"
#include "common/TextBoxes.h"
#include "common/frmAbout.h"
#include "lostfound/LostFoundItemUi.h"
#include "lostfound/LostFoundItems.h"
#include "platform/UiService.h"
#include "platform/Vb.h"
#include "requests/frmShowEncCC.h"
#include "security/Rights.h"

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
// The index is the field number shared by this table, txtDisposed and the values list in the
// constructor, so the three must change together. Entries 9 and 24 only hold their places, because
// the tag number and the notes get labels of their own.
const char* const kCaptionsLostDisposed[26] = {"Item Description:", "Item Category:", "Where Found:", "Where Lost:", "Disposition:",
                                   "Finder Name:",      "Date Found:",    "Date Lost:",   "Date Disposed:", "Tag Number:",
                                   "Found Value:",      "Lost Value:",    "First Name:",  "Last Name:",  "Address:",
                                   "City:",             "State:",         "Postal Code:", "Home Phone:", "Work Phone:",
                                   "Other Phone:",      "Email Address:", "Return Charge:", "Payment Method:",
                                   "Return Notes:",     "How Returned:"};
// The notes are kept to 50 characters as they are typed; a longer stored note shows and
// saves whole.
constexpr int kNotesTyped = 50;
} // namespace

frmLostDisposed::frmLostDisposed(const frmLostDisposedRequest& request, QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frmLostDisposed"));
    setWindowTitle(QStringLiteral("Display the Disposed Item"));
    resize(792, 560);
    auto* top = new QVBoxLayout(this);
    auto* head = new QHBoxLayout;
    imgLogo = named(new QToolButton(this), QStringLiteral("imgLogo(0)"));
    imgLogo->setText(QStringLiteral("About"));
    ShowPicture(imgLogo, Picture::About, QStringLiteral("About Brevane"));
    connect(imgLogo, &QToolButton::clicked, this, [this] { ShowAboutBox(this); });
    head->addWidget(imgLogo);
    auto* caption = titleLabel(this, QStringLiteral("lblTitle"), QStringLiteral("Display the Disposed Item"));
    head->addWidget(caption, 1);
    lblItemIdCap = named(new QLabel(QStringLiteral("Item ID:"), this), QStringLiteral("lblItemIdCap"));
    lblItemID = named(new QLabel(QStringLiteral("0"), this), QStringLiteral("lblItemID"));
    head->addWidget(lblItemIdCap);
    head->addWidget(lblItemID);
    lblItemIdCap->setVisible(false);
    lblItemID->setVisible(false);
    cmdExit = named(new QPushButton(QStringLiteral("Close"), this), QStringLiteral("cmdExit"));
    // Closing goes through reject, so changed notes that were not saved are dropped without a
    // question.
    connect(cmdExit, &QPushButton::clicked, this, &QDialog::reject);
    head->addWidget(cmdExit);
    top->addLayout(head);
    auto* grid = new QGridLayout;
    for (int i = 0; i < 26; ++i) {
        // Slot 24 stays null, since the notes need a box of several lines; code that walks the
        // array must skip it or test the pointer.
        if (i == 24) continue;
        txtDisposed[size_t(i)] = named(new QLineEdit(this), QStringLiteral("txtDisposed(%1)").arg(i));
        txtDisposed[size_t(i)]->setReadOnly(i != 22 && i != 23);
        txtDisposed[size_t(i)]->setBackgroundRole(QPalette::Button);
    }
    int row = 0;
    for (int i = 0; i < 26; ++i) {
        // Field 9 is left for after the loop because its label must be kept in lblTagCap, to be
        // hidden together with the box.
        if (i == 24 || i == 9) continue;
        lfui::place(grid, row / 2, row % 2, QString::fromLatin1(kCaptionsLostDisposed[i]), txtDisposed[size_t(i)]);
        ++row;
    }
    lblTagCap = named(new QLabel(QStringLiteral("Tag Number:"), this), QStringLiteral("lblCaption(10)"));
    lblTagCap->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    grid->addWidget(lblTagCap, row / 2, (row % 2) * 2);
    grid->addWidget(txtDisposed[9], row / 2, (row % 2) * 2 + 1);
    ++row;
    txtNotes = named(new PlainTextBox(this), QStringLiteral("txtDisposed(24)"));
    txtNotes->setMaximumHeight(60);
    auto* notesLabel = new QLabel(QStringLiteral("Return Notes:"), this);
    notesLabel->setAlignment(Qt::AlignRight | Qt::AlignTop);
    const int notesRow = (row + 1) / 2;
    grid->addWidget(notesLabel, notesRow, 0);
    grid->addWidget(txtNotes, notesRow, 1, 1, 3);
    top->addLayout(grid);
    auto* bottom = new QHBoxLayout;
    lblEntered = named(new QLabel(this), QStringLiteral("lblEntered"));
    lblEntered->setWordWrap(true);
    // The small explicit minimum lets the long line wrap instead of forcing the window wider.
    lblEntered->setMinimumWidth(1);
    bottom->addWidget(lblEntered, 1);
    imgArtWork = lfui::photoBox(this, 160, 120);
    // A QLabel has no double-click signal, so the window watches the picture's events in
    // eventFilter.
    imgArtWork->installEventFilter(this);
    bottom->addWidget(imgArtWork);
    lblNoPhoto = named(new QLabel(QStringLiteral("No Photograph is Linked to this Item"), this), QStringLiteral("lblNoPhoto"));
    lblNoPhoto->setVisible(false);
    bottom->addWidget(lblNoPhoto);
    cmdSave = named(new QPushButton(QStringLiteral("&Save"), this), QStringLiteral("cmdSave"));
    connect(cmdSave, &QPushButton::clicked, this, &frmLostDisposed::cmdSave_Click);
    bottom->addWidget(cmdSave);
    cmdDecrypt = named(new QPushButton(QStringLiteral("Decrypt the Credit Card"), this), QStringLiteral("cmdDecrypt"));
    connect(cmdDecrypt, &QPushButton::clicked, this, &frmLostDisposed::cmdDecrypt_Click);
    bottom->addWidget(cmdDecrypt);
    top->addLayout(bottom);

    cmdDecrypt->setVisible(false);
    if (request.itemId > 0) {
        m_itemId = request.itemId;
        lblItemID->setText(QString::number(m_itemId));
        if (const auto item = LFGetItem(m_itemId, "LFGetTheDisposedItem")) {
            // The values stand in field order, matching the captions. Entry 24 is an empty filler,
            // as the notes go to txtNotes.
            const QString values[26] = {item->itemText, item->category, item->foundLocation, item->lostLocation,
                                        item->disposition, item->finderName, lfui::shownDate(item->foundDate),
                                        lfui::shownDate(item->lostDate), lfui::shownDate(item->disposedDate),
                                        item->tagNumber, vb::formatNumber(item->estValueFound, QStringLiteral("0.00")),
                                        vb::formatNumber(item->estValueLost, QStringLiteral("0.00")), item->firstName,
                                        item->lastName, item->address, item->city, item->state, item->postalCode,
                                        item->homePhone, item->workPhone, item->otherPhone, item->emailAddress,
                                        vb::formatNumber(item->returnCharge, QStringLiteral("0.00")), item->paymentMethod,
                                        QString(), item->returnMethod};
            for (int i = 0; i < 26; ++i)
                if (txtDisposed[size_t(i)]) txtDisposed[size_t(i)]->setText(values[i]);
            // The notes must be in the box before the length limit is worked out below from their
            // size: a stored note of 80 characters gives a limit of 80, one of 20 gives 50.
            txtNotes->setPlainText(item->returnNotes);
            m_encCC = item->encCC;
            lblEntered->setText(EnteredByLine(*item));
            // The button is offered when a card is stored; a value of blanks alone counts as no
            // card. The rights step at the end can still hide it.
            cmdDecrypt->setVisible(!m_encCC.trimmed().isEmpty());
            m_photoName = item->photographName;
            if (!lfui::showPhoto(imgArtWork, m_photoName)) lblNoPhoto->setVisible(true);
        }
        // The item goes by one number at a time: with the setting on, the ID shows and the tag
        // number is hidden, otherwise the reverse.
        const bool byId = GetSetting(setting::UseItemIdAsTag);
        lblItemID->setVisible(byId);
        lblItemIdCap->setVisible(byId);
        txtDisposed[9]->setVisible(!byId);
        lblTagCap->setVisible(!byId);
    }
    // Typing stops at 50 characters; a longer stored note is shown and kept whole.
    LimitLength(txtNotes, std::max(kNotesTyped, int(txtNotes->toPlainText().size())));
    // The notes are changed only by those who maintain the items.
    const bool maintains = App().User.IsAuthorized || CheckSecurity(right::addons::AddLostAndFoundItems, App().User);
    // This has to follow the load, which may just have shown the decrypt button. Maintaining items
    // and decrypting cards are separate rights, so a user can see that button and still be refused
    // by its handler.
    if (!maintains) {
        cmdDecrypt->setVisible(false);
        cmdSave->setVisible(false);
        txtNotes->setReadOnly(true);
    }
}

void frmLostDisposed::cmdSave_Click() {
    if (!App().User.IsAuthorized && !CheckSecurity(right::addons::AddLostAndFoundItems, App().User)) return;
    try {
        // A failed save is expected to throw, so the message that follows is reached after a
        // normal return only. On an exception the window stays open with the typed notes still in
        // it.
        SaveReturnNotes(m_itemId, txtNotes->toPlainText());
        Ui().msgBox(QStringLiteral("The return notes have been saved."), vb::vbInformation,
                    QStringLiteral("Return Notes Saved"));
    } catch (const std::exception& e) {
        const ProcError error = asProcError(e);
        // The error is logged before it is shown, so the log entry does not wait for the user to
        // close the message.
        LogErrorBox(QStringLiteral("cmdSave_Click"), QStringLiteral("frmLostDisposed"), error);
        Ui().msgBox(ErrorBoxText(error, QStringLiteral("Error: %1\r\nOccurred at:  cmdSave_Click of Form frmLostDisposed\r\n"
                                                       "Description:")
                                                .arg(error.number()) +
                                            error.description()),
                    vb::vbExclamation);
    }
}

// A restricted user is refused first, even when authorized or holding the right to decrypt.
void frmLostDisposed::cmdDecrypt_Click() {
    if (App().User.IsRestricted ||
        !(App().User.IsAuthorized || CheckSecurity(right::logbook::DecryptCreditCardNumber, App().User))) {
        Ui().msgBox(QStringLiteral("You are not authorized to Decrypt Credit Card Numbers."));
        return;
    }
    // The ID is still 0 when the window was opened without a positive item ID.
    if (m_itemId <= 0) {
        Ui().msgBox(QStringLiteral("Entry must be <Saved> before the credit card may be decrypted."));
        return;
    }
    auto request = std::make_shared<CardViewRequest>();
    request->source = QStringLiteral("F");
    // The card is handed over still enciphered; this window does not decipher it.
    request->encipheredCard = m_encCC;
    request->recordID = m_itemId;
    OpenModal(win::frmShowEncCC, this, request);
}

// A double-click on the photograph opens its file through the safe opener.
bool frmLostDisposed::eventFilter(QObject* watched, QEvent* event) {
    // An empty path opens nothing. The event then goes on to the base class, so the picture's
    // normal handling is kept.
    if (watched == imgArtWork && event->type() == QEvent::MouseButtonDblClick)
        if (const QString path = PhotoPath(m_photoName); !path.isEmpty()) OpenStoredLink(path);
    return QDialog::eventFilter(watched, event);
}

} // namespace brv

// Qt's meta-object code of this file's classes, compiled with it.
#include "moc_frmLostDisposed.cpp"
