/*
 * Lets a user delete messages from the Message Center's pages and write the remaining ones back.
 * The constructor chooses the first page and lists it with the pages that follow from it; a double
 * click then picks a row, and deleting takes it out of the grid only. Nothing reaches the pages
 * until SaveMessageFile hands the grid's rows over together with the head and stamp kept in
 * m_listing from the last listing. The changed flag marks deletions not yet saved, and m_closing
 * tells closeEvent that the buttons have already settled the question of saving.
 */
#include "messaging/frmEditMsgCtr.h"

#include "app/AppState.h"
#include "app/ErrorBoxes.h"
#include "app/UserState.h"
#include "platform/Clock.h"
#include "platform/FlexGrid.h"
#include "platform/Launcher.h"
#include "platform/UiService.h"
#include "security/MessageCenterPage.h"

#include <QCloseEvent>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace brv {

frmEditMsgCtr::frmEditMsgCtr(const QString& messageCenterFile, QWidget* parent) : QDialog(parent) {
    setObjectName("frmEditMsgCtr");
    setWindowTitle("Message Center Editor");
    auto* heading = new QLabel("Message Center Editor", this);
    QFont f = heading->font();
    f.setBold(true);
    f.setPointSize(f.pointSize() + 2);
    heading->setFont(f);
    grdMessage = new FlexGrid(this);
    grdMessage->setObjectName("grdMessage");
    txtMessage = new QLineEdit(this);
    txtMessage->setObjectName("txtMessage");
    txtMessage->setReadOnly(true);
    cmdDelete = new QPushButton("Delete Message", this);
    cmdDelete->setObjectName("cmdDelete");
    cmdSave = new QPushButton("Save All Changes", this);
    cmdSave->setObjectName("cmdSave");
    cmdClose = new QPushButton("Close", this);
    cmdClose->setObjectName("cmdClose");
    List1 = new QListWidget(this);
    List1->setObjectName("List1");
    // Holds the names of the listed page files and is never shown.
    List1->hide();
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(txtMessage, 1);
    buttons->addWidget(cmdDelete);
    buttons->addWidget(cmdSave);
    buttons->addWidget(cmdClose);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(heading);
    layout->addWidget(grdMessage, 1);
    layout->addLayout(buttons);
    resize(700, 480);
    // The row is asked for at the moment of the double click, as the signal's handler here
    // receives none.
    connect(grdMessage, &FlexGrid::doubleClicked, this, [this] { grdMessage_DblClick(grdMessage->mouseRow()); });
    connect(cmdDelete, &QPushButton::clicked, this, &frmEditMsgCtr::cmdDelete_Click);
    connect(cmdSave, &QPushButton::clicked, this, &frmEditMsgCtr::cmdSave_Click);
    connect(cmdClose, &QPushButton::clicked, this, &frmEditMsgCtr::cmdClose_Click);

    // The shared page, or else the user's own set whatever path was given.
    const QString shared = App().DatabaseFolder + QStringLiteral("WebPages/Messages.htm");
    // Comparing file infos rather than texts lets another spelling of the shared page's path still
    // match. The folder is joined without a separator, so DatabaseFolder must end in one.
    m_first = QFileInfo(messageCenterFile) == QFileInfo(shared) ? shared
                                                                : PersonalMessagePagePath(App().User.CurrentInitials);
    // The columns must exist before the listing, which writes five cells into each row.
    SetGridHeaders();
    // A constructor cannot return a result, so a listing that leaves nothing to edit is marked in
    // a property for whoever opens the dialog.
    if (!GetMessageFile()) setProperty(kClosedOnLoad, true);
}

void frmEditMsgCtr::SetGridHeaders() {
    grdMessage->setCols(5);
    grdMessage->setRows(1);
    const struct { const char* header; int width; } cols[] = {
        {"Date and Time", 1500}, {"Sender Name", 2400}, {"Text of Message", 5835}, {"", 270}, {"0", 0}};
    for (int c = 0; c < 5; ++c) {
        grdMessage->setTextMatrix(0, c, cols[c].header);
        grdMessage->setColWidth(c, cols[c].width);
        grdMessage->setColAlignment(c, Qt::AlignLeft | Qt::AlignVCenter);
    }
}

// Lists the pages afresh, dropping whatever the grid held. The result depends on whether the first
// page has rows, not on whether reading succeeded: with an error and rows the box is shown and
// editing goes on with what was read.
bool frmEditMsgCtr::GetMessageFile() {
    grdMessage->setRows(1);
    List1->clear();
    m_listing = m_first.isEmpty() ? PageListing{} : ListMessagePages(m_first);
    List1->addItems(m_listing.files);
    for (const PageRow& row : m_listing.rows) {
        // Row 0 is the header, so the first message gets row 1; rows() is read before growing
        // because it is the index of the new row.
        const int r = grdMessage->rows();
        grdMessage->setRows(r + 1);
        const QString cells[] = {row.date, row.sender, row.text, row.cell4, row.cell5};
        for (int c = 0; c < 5; ++c) grdMessage->setTextMatrix(r, c, cells[c]);
    }
    // The date and the sender whole; the message's text may run on.
    grdMessage->widenColumnsToContents(1);
    if (m_listing.errorNumber != 0) {
        LogErrorBox(QStringLiteral("GetMessageFile"), QStringLiteral("frmEditMsgCtr"),
                    ProcError(m_listing.errorNumber, m_listing.errorText));
        Ui().msgBox(QStringLiteral("Error: %1\r\nProcedure:  GetMessageFile of Form frmEditMsgCtr\r\nMessage:")
                        .arg(m_listing.errorNumber) +
                    m_listing.errorText);
    }
    if (!m_listing.firstHasRows) {
        // Shown only when reading gave no error, so that a failed read is not also reported as an
        // empty page.
        if (m_listing.errorNumber == 0) Ui().msgBox(QStringLiteral("There are no messages to edit on your page."));
        return false;
    }
    // The grid now equals the pages, so there is nothing to save.
    changed = false;
    return true;
}

void frmEditMsgCtr::grdMessage_DblClick(int row) {
    // Leaves out the header row and clicks that fall on no message.
    if (row < 1 || row >= grdMessage->rows()) return;
    grdMessage->setHighLight(true);
    grdMessage->setRow(row);
    const QString text = grdMessage->textMatrix(row, 2);
    // cmdDelete_Click takes an empty box to mean that nothing is selected, so a message without
    // text is shown as its date and sender instead. Even with both of those blank the " > "
    // remains, and the row can still be deleted.
    txtMessage->setText(text.trimmed().isEmpty()
                            ? grdMessage->textMatrix(row, 0) + QStringLiteral(" > ") + grdMessage->textMatrix(row, 1)
                            : text);
    cmdDelete->setFocus();
}

void frmEditMsgCtr::cmdDelete_Click() {
    App().LastActivityTime = Clock::now();
    if (txtMessage->text().trimmed().isEmpty()) {
        Ui().msgBox(QStringLiteral("Please select the Message to be deleted by double-clicking on it.  Thank you."));
        return;
    }
    grdMessage->setHighLight(false);
    const int r = grdMessage->row();
    // A count of 2 is the header and one last message, which is dropped by cutting the grid to its
    // header; otherwise the single row is taken out.
    if (grdMessage->rows() == 2) grdMessage->setRows(1);
    else grdMessage->removeItem(r);
    // Emptying the box ends the selection, so another click on the button asks for a new double
    // click instead of deleting the next row.
    txtMessage->clear();
    changed = true;
}

// Gives true only when the pages were written; each other outcome shows its own box and returns
// false, which keeps the window open in all three callers.
bool frmEditMsgCtr::SaveMessageFile() {
    std::vector<PageRow> rows;
    // Starts at 1 to leave out the header. Only date, sender and text are taken from the grid; the
    // last two cells are passed empty.
    for (int r = 1; r < grdMessage->rows(); ++r)
        rows.push_back({grdMessage->textMatrix(r, 0), grdMessage->textMatrix(r, 1), grdMessage->textMatrix(r, 2), {}, {}});
    // The stamp from the last listing is what lets a change made at another desk be noticed before
    // anything is overwritten.
    const PageWriteResult result = SaveMessagePages(m_first, m_listing.head, rows, m_listing.stamp);
    if (result.outcome == PageWrite::ChangedMeanwhile) {
        Ui().msgBox(QStringLiteral("The Message Center was changed at another desk since it was listed here.  "
                                   "Nothing was saved; the messages are listed again."),
                    vb::vbExclamation);
        // Listing again discards the deletions made here, and brings the new head and stamp that
        // the next attempt to save needs.
        GetMessageFile();
        return false;
    }
    if (result.outcome == PageWrite::NotAllRead) {
        Ui().msgBox(QStringLiteral("Not every page of the Message Center could be read, so saving would lose the "
                                   "messages of the pages not listed.  Nothing was saved."),
                    vb::vbExclamation);
        return false;
    }
    if (result.outcome == PageWrite::Failed) {
        Ui().msgBox(QStringLiteral("The Message Center could not be saved (") + result.error +
                        QStringLiteral(").  The pages are as they were."),
                    vb::vbExclamation);
        return false;
    }
    changed = false;
    return true;
}

void frmEditMsgCtr::cmdSave_Click() {
    App().LastActivityTime = Clock::now();
    if (!SaveMessageFile()) return;
    // Set before accept() so that a close event on the way out does not ask about saving again.
    m_closing = true;
    accept();
}

void frmEditMsgCtr::cmdClose_Click() {
    App().LastActivityTime = Clock::now();
    // The order of the tests matters: the question comes only when there are changes, and saving
    // is tried only after Yes. No closes and drops the deletions, while a save that fails after
    // Yes leaves the window open.
    if (changed && Ui().msgBox(QStringLiteral("Do you wish to save your changes?"), vb::vbYesNo) == vb::vbYes &&
        !SaveMessageFile())
        return;
    m_closing = true;
    reject();
}

void frmEditMsgCtr::closeEvent(QCloseEvent* event) {
    // Covers closing by the window frame, with the same question as the Close button; after a
    // button has settled it, m_closing skips the question.
    if (!m_closing && changed && Ui().msgBox(QStringLiteral("Do you wish to save your changes?"), vb::vbYesNo) == vb::vbYes &&
        !SaveMessageFile()) {
        // The save failed, so the event is refused and the deletions are not lost with the window.
        event->ignore();
        return;
    }
    QDialog::closeEvent(event);
}

} // namespace brv

// Qt's meta-object code of this file's classes, compiled with it.
#include "moc_frmEditMsgCtr.cpp"
