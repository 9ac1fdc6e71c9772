/*
 * Holds two panels over the same linked documents: one manages the links and shows who has read
 * each, the other lets the current user open documents and confirm having read them. In the first,
 * a chosen drive fills the folder and file lists, and the picked file passes a row of checks
 * before it is stored and the grid reloaded. In the second, opening an unread document disables
 * Close until the question is answered. Both keep file names and ids in grid columns without
 * width, so later actions take their data from the row and not from a separate list. Documents are
 * opened through OpenStoredLink.
 */
#include "app/AppState.h"
#include "app/TextRules.h"
#include "app/UserState.h"
#include "common/ColumnLimits.h"
#include "common/NamedWidgets.h"
#include "common/SafeOpen.h"
#include "common/SaveChecks.h"
#include "common/frmCalendar.h"
#include "platform/Clock.h"
#include "platform/FlexGrid.h"
#include "platform/UiService.h"
#include "platform/Vb.h"
#include "quickviewer/QuickViewerDocuments.h"
#include "quickviewer/frmQuickViewer.h"
#include "quickviewer/frmQuickViewerPanels.h"

#include <QComboBox>
#include <QGroupBox>
#include <QRadioButton>
#include <QDir>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QStorageInfo>
#include <QToolButton>
#include <QVBoxLayout>

namespace brv {

// Builds the panel and fills the list of drives but reads no folder. Adding items does not send
// the activated signal, so the first listing is started by enter().
QvDocumentLinkPanel::QvDocumentLinkPanel(frmQuickViewer& w, QWidget* parent) : QWidget(parent), w(w) {
    auto* heading = titleLabel(this, QString(), "Concierge Document Manager", 3);
    drvSelecter = new QComboBox(this);
    drvSelecter->setObjectName("drvSelecter");
    drvSelecter->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    drvSelecter->setMinimumContentsLength(14);
    connect(drvSelecter, &QComboBox::activated, this, [this] { drvSelecter_Change(); });
    lblFolder = new QLabel(this);
    lblFolder->setObjectName("lblFolder");
    // A label without word wrap claims the width of its whole text; the explicit minimum lets a
    // long path be cut off instead of widening the panel.
    lblFolder->setMinimumWidth(1);
    dirSelector = new QListWidget(this);
    dirSelector->setObjectName("dirSelector");
    // The item shows only the folder's name, so its full path travels in the user data.
    connect(dirSelector, &QListWidget::itemDoubleClicked, this,
            [this](QListWidgetItem* item) { dirSelector_Change(item->data(Qt::UserRole).toString()); });
    lstFiles = new QListWidget(this);
    lstFiles->setObjectName("lstFiles");
    txtDescription = new QLineEdit(this);
    txtDescription->setObjectName("txtDescription");
    LimitToColumn(txtDescription, QStringLiteral("Documents"), QStringLiteral("Description"));
    // Makes a date box with its calendar button and returns the box with the line that holds both.
    // The number goes into the object names only: 1 is the effective date, 10 the expiration date.
    auto dated = [this](int n) {
        auto* box = new QLineEdit(this);
        box->setObjectName(QStringLiteral("txtSelect(%1)").arg(n));
        box->setMaximumWidth(110);
        auto* drop = new QToolButton(this);
        drop->setObjectName(QStringLiteral("picDropDown(%1)").arg(n));
        drop->setArrowType(Qt::DownArrow);
        // The date boxes sit at the foot of the panel: their calendar opens over them.
        connect(drop, &QToolButton::clicked, this, [box] { OpenCalendarFor(box, {}, CalendarPlace::OverBox); });
        auto* line = new QHBoxLayout;
        line->addWidget(box);
        line->addWidget(drop);
        line->addStretch(1);
        return std::make_pair(box, line);
    };
    auto [effective, effectiveLine] = dated(1);
    auto [expires, expiresLine] = dated(10);
    txtSelect1 = effective;
    txtSelect10 = expires;
    cmdSave = new QPushButton("&Add", this);
    cmdSave->setObjectName("cmdSave(4)");
    cmdDelete = new QPushButton("&Delete", this);
    cmdDelete->setObjectName("cmdDelete(4)");
    cmdPreview = new QPushButton("&Preview", this);
    cmdPreview->setObjectName("cmdPreview");
    connect(cmdSave, &QPushButton::clicked, this, [this] { cmdSave_Click(); });
    connect(cmdDelete, &QPushButton::clicked, this, [this] { cmdDelete_Click(); });
    connect(cmdPreview, &QPushButton::clicked, this, [this] { cmdPreview_Click(); });
    lblDocument = new QLabel(this);
    lblDocument->setObjectName("lblDocument");
    lblDocument->setMinimumWidth(1);
    // Columns 4 and 5, both without width, hold the file name and the document id. Deleting and
    // listing readers take the id from there.
    grdDocuments = new FlexGrid(this);
    grdDocuments->setObjectName("grdDocuments");
    // The date columns fit a four-digit-year short date; the description gives up the room.
    LayOutQvGrid(grdDocuments, {{"Effective", 1275, Qt::AlignHCenter}, {"Expires", 1275, Qt::AlignHCenter},
                                {"Document Description", 3670}, {"", 240}, {"FileName", 0}, {"KeyField", 0}});
    connect(grdDocuments, &FlexGrid::doubleClicked, this, [this] { grdDocuments_DblClick(grdDocuments->mouseRow()); });
    grdWhenRead = new FlexGrid(this);
    grdWhenRead->setObjectName("grdWhenRead");
    LayOutQvGrid(grdWhenRead, {{"Date Read", 1455, Qt::AlignHCenter}, {"Concierge Name", 3090}, {"", 240}, {"Initials", 0}});

    auto* pick = new QGridLayout;
    pick->addWidget(new QLabel("Drive:", this), 0, 0);
    pick->addWidget(drvSelecter, 0, 1);
    pick->addWidget(lblFolder, 1, 0, 1, 2);
    pick->addWidget(dirSelector, 2, 0, 1, 2);
    pick->addWidget(lstFiles, 0, 2, 3, 1);
    pick->addWidget(new QLabel("Description:", this), 3, 0);
    pick->addWidget(txtDescription, 3, 1, 1, 2);
    pick->addWidget(new QLabel("Effective Date:", this), 4, 0);
    pick->addLayout(effectiveLine, 4, 1);
    pick->addWidget(new QLabel("Expiration Date:", this), 5, 0);
    pick->addLayout(expiresLine, 5, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(w.makeLogo(5, this));
    for (int i : {5, 6, 7}) buttons->addWidget(w.makePrintImage(i, this));
    buttons->addStretch(1);
    for (QPushButton* b : {cmdPreview, cmdSave, cmdDelete, w.makeClose(5, this)}) buttons->addWidget(b);
    auto* grids = new QHBoxLayout;
    grids->addWidget(grdDocuments, 3);
    grids->addWidget(grdWhenRead, 2);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(heading);
    layout->addLayout(pick);
    layout->addLayout(grids, 1);
    layout->addWidget(lblDocument);
    layout->addLayout(buttons);

    // The places a document can be linked from: the shared folder, home and the mounted drives.
    if (!App().DatabaseFolder.isEmpty()) drvSelecter->addItem(QDir::toNativeSeparators(App().DatabaseFolder), App().DatabaseFolder);
    drvSelecter->addItem(QDir::homePath(), QDir::homePath());
    // Drives that are not ready are left out, as is a root already in the list, for instance when
    // the home or shared folder is itself the root of a volume. findData returns -1 for a path not
    // yet listed.
    for (const QStorageInfo& volume : QStorageInfo::mountedVolumes())
        if (volume.isValid() && volume.isReady() && drvSelecter->findData(volume.rootPath()) < 0)
            drvSelecter->addItem(volume.rootPath(), volume.rootPath());
}

// The documents are read again on each visit, while the folder last browsed is kept; only the
// first visit, with the folder label still empty, lists the chosen drive.
void QvDocumentLinkPanel::enter() {
    fillDocuments();
    if (lblFolder->text().isEmpty()) drvSelecter_Change();
}

void QvDocumentLinkPanel::drvSelecter_Change() { dirSelector_Change(drvSelecter->currentData().toString()); }

// Lists a folder's subfolders and files. Clearing the lists also drops the picked file, so a new
// one must be chosen before Preview or Add. The caller passes a string of its own, not the item's,
// so deleting the double-clicked item here does not touch the path.
void QvDocumentLinkPanel::dirSelector_Change(const QString& folder) {
    const QDir dir(folder);
    lblFolder->setText(dir.absolutePath());
    dirSelector->clear();
    lstFiles->clear();
    // A root has no parent, so it gets no ".." entry.
    if (!dir.isRoot()) {
        auto* up = new QListWidgetItem("..", dirSelector);
        // Cleaning resolves the step up, so "/data/forms/.." is stored as "/data" and paths do not
        // grow with each move.
        up->setData(Qt::UserRole, QDir::cleanPath(dir.absoluteFilePath("..")));
    }
    for (const QFileInfo& sub : dir.entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase)) {
        auto* item = new QListWidgetItem(sub.fileName(), dirSelector);
        item->setData(Qt::UserRole, sub.absoluteFilePath());
    }
    // Files are listed by full path because Preview and Add use the item's text directly as the
    // file to open or link.
    for (const QFileInfo& file : dir.entryInfoList(QDir::Files, QDir::Name | QDir::IgnoreCase)) lstFiles->addItem(file.absoluteFilePath());
}

// Reloads the links and empties the readers' grid, whose rows belonged to a document selected
// before the reload.
void QvDocumentLinkPanel::fillDocuments() {
    grdDocuments->setRows(1);
    grdWhenRead->setRows(1);
    int r = 0;
    for (const DocumentRow& d : GetDocumentsAll()) {
        grdDocuments->setRows(++r + 1);
        grdDocuments->setTextMatrix(r, 0, ShortDateText(vb::parseDateText(d.effective)));
        // The stored value for no expiry shows as a blank, matching the blank box that the user
        // leaves for it.
        grdDocuments->setTextMatrix(r, 1, d.expirationDate == kNeverExpires ? QString() : ShortDateText(vb::parseDateText(d.expirationDate)));
        grdDocuments->setTextMatrix(r, 2, d.description);
        grdDocuments->setTextMatrix(r, 4, d.fileName);
        grdDocuments->setTextMatrix(r, 5, QString::number(d.documentId));
    }
    // Puts the current row on the headings, so cmdDelete_Click finds nothing selected until the
    // user picks a row.
    grdDocuments->setRow(0);
}

void QvDocumentLinkPanel::cmdPreview_Click() {
    if (lstFiles->currentItem()) OpenStoredLink(lstFiles->currentItem()->text());
}

// Checks the file, the description and the dates in turn and stops at the first that fails, with
// the focus on the control to mend. Nothing is written before all of them pass.
void QvDocumentLinkPanel::cmdSave_Click() {
    // Returns nothing, which lets each check below show its message and leave in one return
    // statement.
    auto refuse = [](const QString& text, QWidget* focus) {
        Ui().msgBox(text);
        focus->setFocus();
    };
    if (!lstFiles->currentItem()) return refuse(QStringLiteral("Please select the source document for this link."), lstFiles);
    const QString file = lstFiles->currentItem()->text();
    // A link opens only what the safe opener opens; a file it would refuse is not linked.
    if (SafeStoredFile(file).isEmpty())
        return refuse(QStringLiteral("This file starts a program and cannot be linked.  Please select a document."), lstFiles);
    if (txtDescription->text().trimmed().isEmpty())
        return refuse(QStringLiteral("Please select the description for this linked document."), txtDescription);
    const QDate effective = ReadDateText(txtSelect1->text().trimmed());
    if (!effective.isValid())
        return refuse(QStringLiteral("Please enter a valid Effective Date for this Document.  Thank you."), txtSelect1);
    // Stays an invalid date when the box is blank, and is passed on like that as a document
    // without expiry.
    QDate expires;
    if (!txtSelect10->text().trimmed().isEmpty()) {
        expires = ReadDateText(txtSelect10->text().trimmed());
        if (!expires.isValid())
            return refuse(QStringLiteral("Please enter a valid Expiration Date for this Message.  Thank you."), txtSelect10);
        // The same day counts 0 days and is refused; the day after counts 1 and is the earliest
        // accepted.
        if (effective.daysTo(expires) < 1)
            return refuse(QStringLiteral("The Expiration Date must be Later than the Effective Date.  Thank you."), txtSelect10);
    }
    // The description as stored ("&" as "and") and the picked file's name within their columns,
    // refused in plain words before anything is written.
    if (!TextsFitColumns({{txtDescription, QStringLiteral("Description:"), QStringLiteral("Documents"),
                           QStringLiteral("Description"), CleanStoredText(txtDescription->text())},
                          {lstFiles, QStringLiteral("Document File"), QStringLiteral("Documents"), QStringLiteral("FileName"), file}}))
        return;
    InsertDocument(txtDescription->text(), effective, expires, file);
    // Only the grids are renewed. The description, the dates and the picked file stay, ready for a
    // further entry.
    fillDocuments();
}

void QvDocumentLinkPanel::cmdDelete_Click() {
    // Uses the same window flag as the diary's delete, so neither can start while the other waits
    // for an answer.
    if (w.DeleteInProgress) return;
    w.DeleteInProgress = true;
    const int row = grdDocuments->row();
    if (row < 1 || row >= grdDocuments->rows()) {
        Ui().msgBox(QStringLiteral("Please select the Document Link you wish to delete."));
    } else if (Ui().msgBox(QStringLiteral("Do you wish to delete the document link?\r\rNote:  This only deletes the LINK, "
                                          "not the source file."),
                           vb::vbYesNo) == vb::vbYes) {
        // The label may name the file of the link being removed. The id has to be read from the
        // row before fillDocuments rebuilds the grid.
        lblDocument->clear();
        DeleteDocument(grdDocuments->textMatrix(row, 5).toInt());
        fillDocuments();
    }
    w.DeleteInProgress = false;
}

// Lists who has read the document in this row. A double-click on the headings or outside the rows
// only clears the file name.
void QvDocumentLinkPanel::grdDocuments_DblClick(int row) {
    if (row < 1 || row >= grdDocuments->rows()) {
        lblDocument->clear();
        return;
    }
    grdDocuments->setRow(row);
    // Kept apart from the grid's current row, which can move on while the readers' grid still
    // shows this document; printValue passes it on as the document id.
    m_readersOf = grdDocuments->textMatrix(row, 5).toInt();
    grdWhenRead->setRows(1);
    int r = 0;
    for (const ReaderRow& reader : GetDocumentsRead(m_readersOf)) {
        grdWhenRead->setRows(++r + 1);
        // A reader without a date stays in the list with a blank cell.
        grdWhenRead->setTextMatrix(r, 0, reader.dateRead.isEmpty() ? QString() : ShortDateText(vb::parseDateText(reader.dateRead)));
        grdWhenRead->setTextMatrix(r, 1, reader.concierge);
        grdWhenRead->setTextMatrix(r, 3, reader.initials);
    }
    lblDocument->setText(grdDocuments->textMatrix(row, 4));
}

// Index 5 prints the readers and any other index the documents.
QuickViewerListPrint QvDocumentLinkPanel::printValue(int index) const {
    QuickViewerListPrint p;
    const FlexGrid* grid = index == 5 ? grdWhenRead : grdDocuments;
    // The readers' list is titled by the description of the documents grid's current row.
    const int current = grdDocuments->row();
    p.title = index == 5 && current >= 1 && current < grdDocuments->rows() ? grdDocuments->textMatrix(current, 2) : QString();
    p.documentId = index == 5 ? m_readersOf : 0;
    // All columns are copied, those without width included, so a cell keeps its grid column's
    // number and the initials or the id stay within reach.
    for (int c = 0; c < grid->cols(); ++c) p.headings << grid->textMatrix(0, c);
    for (int r = 1; r < grid->rows(); ++r) {
        QStringList cells;
        for (int c = 0; c < grid->cols(); ++c) cells << grid->textMatrix(r, c);
        p.rows.push_back(cells);
    }
    // Neither this callback nor the next captures the panel, so the returned value can be used
    // without it.
    p.dateRead = [](qint32 documentId, const QString& initials) { return GetDateRead(documentId, initials); };
    p.readers = [](qint32 documentId) {
        std::vector<DocumentReader> readers;
        for (const ReaderRow& r : GetDocumentsRead(documentId))
            readers.push_back({r.dateRead.isEmpty() ? QString() : ShortDateText(vb::parseDateText(r.dateRead)), r.concierge, r.initials});
        return readers;
    };
    return p;
}

QvMemoPanel::QvMemoPanel(frmQuickViewer& w, QWidget* parent) : QWidget(parent), w(w) {
    auto* heading = titleLabel(this, QString(), "Concierge Memos and Documents", 3);
    grdMemos = new FlexGrid(this);
    grdMemos->setObjectName("grdMemos");
    // Columns 4 and 5 hold the file name and the document id. Columns 6 and 7 repeat the two dates
    // as stored, for sorting.
    LayOutQvGrid(grdMemos, {{"Effective", 1455, Qt::AlignHCenter}, {"Date Read", 1455, Qt::AlignHCenter},
                            {"Document Description", 4780}, {"", 240}, {"FileName", 0}, {"KeyField", 0}, {"", 0}, {"", 0}});
    connect(grdMemos, &FlexGrid::doubleClicked, this, [this] { grdMemos_DblClick(grdMemos->mouseRow()); });
    auto* sort = new QGroupBox("Sort By ", this);
    auto* sortLine = new QHBoxLayout(sort);
    // The order matters: the index of a caption is what optSort_Click maps to a column.
    const char* const sorts[] = {"Effective Date", "Date Read", "Document Description"};
    for (int i = 0; i < 3; ++i) {
        optSort[size_t(i)] = new QRadioButton(sorts[i], sort);
        optSort[size_t(i)]->setObjectName(QStringLiteral("optSort(%1)").arg(i));
        connect(optSort[size_t(i)], &QRadioButton::clicked, this, [this, i] { optSort_Click(i); });
        sortLine->addWidget(optSort[size_t(i)]);
    }
    fraConfirm = new QGroupBox("Confirmation", this);
    fraConfirm->setObjectName("fraConfirm");
    lblConfirmation1 = new QLabel(fraConfirm);
    lblConfirmation1->setObjectName("lblConfirmation(1)");
    lblConfirmation1->setWordWrap(true);
    lblConfirmation1->setMinimumWidth(1);
    auto* confirm = new QVBoxLayout(fraConfirm);
    confirm->addWidget(new QLabel("I hereby confirm that I have read and understood the document:", fraConfirm));
    confirm->addWidget(lblConfirmation1);
    confirm->addWidget(new QLabel("On this date.", fraConfirm));
    auto* answers = new QHBoxLayout;
    for (int i = 0; i < 2; ++i) {
        auto* b = new QPushButton(i == 0 ? "Yes, I Read the Document" : "No, I Did Not Read the Document", fraConfirm);
        b->setObjectName(QStringLiteral("cmdConfirm(%1)").arg(i));
        connect(b, &QPushButton::clicked, this, [this, i] { cmdConfirm_Click(i); });
        answers->addWidget(b);
    }
    confirm->addLayout(answers);
    fraConfirm->hide();
    // Kept as a member because its enabled state is the record of an unanswered confirmation.
    cmdClose6 = w.makeClose(6, this);
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(sort);
    bottom->addStretch(1);
    bottom->addWidget(w.makeLogo(6, this));
    bottom->addWidget(cmdClose6);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(heading);
    layout->addWidget(grdMemos, 1);
    layout->addWidget(fraConfirm);
    layout->addLayout(bottom);
}

void QvMemoPanel::enter() {
    grdMemos->setRows(1);
    int r = 0;
    for (const DocumentRow& d : GetDocumentsMe(App().User)) {
        grdMemos->setRows(++r + 1);
        // Shown dates do not sort as text: "10/2/2024" would come before "9/2/2024". The stored
        // forms therefore go into columns 6 and 7.
        grdMemos->setTextMatrix(r, 0, ShortDateText(vb::parseDateText(d.effective)));
        grdMemos->setTextMatrix(r, 1, d.dateRead.isEmpty() ? QString() : ShortDateText(vb::parseDateText(d.dateRead)));
        grdMemos->setTextMatrix(r, 2, d.description);
        grdMemos->setTextMatrix(r, 4, d.fileName);
        grdMemos->setTextMatrix(r, 5, QString::number(d.documentId));
        grdMemos->setTextMatrix(r, 6, d.effective);
        grdMemos->setTextMatrix(r, 7, d.dateRead);
    }
}

void QvMemoPanel::leave() { fraConfirm->hide(); }

// There is no separate flag: Close is disabled exactly when a double-click raises the question and
// enabled again by either answer.
bool QvMemoPanel::awaitingConfirmation() const { return !cmdClose6->isEnabled(); }

void QvMemoPanel::grdMemos_DblClick(int row) {
    if (row < 1 || row >= grdMemos->rows()) return;
    // cmdConfirm_Click takes the document from the current row, so it has to be set before the
    // question appears.
    grdMemos->setRow(row);
    // A path kept relative to the shared folder opens only inside it; every link opens only
    // through the safe opener.
    const QString path = DocumentFilePath(grdMemos->textMatrix(row, 4), App().DatabaseFolder);
    OpenStoredLink(path);
    // A document that already has a read date is opened without asking again.
    if (grdMemos->textMatrix(row, 1).trimmed().isEmpty()) {
        cmdClose6->setEnabled(false);
        lblConfirmation1->setText(grdMemos->textMatrix(row, 2));
        fraConfirm->show();
    }
}

// Index 0 is the Yes button. After No, or when storing fails, the read date stays blank, so the
// next opening asks again; in each case the question goes away and Close works.
void QvMemoPanel::cmdConfirm_Click(int index) {
    const int row = grdMemos->row();
    if (index == 0 && row >= 1 && row < grdMemos->rows()) {
        const QDate today = Clock::today();
        // The date shows only once the confirmation is stored.
        if (InsertConfirmation(grdMemos->textMatrix(row, 5).toInt(), App().User, today)) {
            grdMemos->setTextMatrix(row, 1, ShortDateText(today));
            // The sort column must change along with the shown date, or sorting by Date Read would
            // still treat the row as unread.
            grdMemos->setTextMatrix(row, 7, vb::dateText(today));
        }
    }
    fraConfirm->hide();
    cmdClose6->setEnabled(true);
}

// Sorts by Effective Date on column 6, by Date Read on column 7 and by description on column 2.
// Unread documents come first under Date Read, as an empty string compares lowest.
void QvMemoPanel::optSort_Click(int index) {
    const int key = index == 0 ? 6 : index == 1 ? 7 : 2;
    std::vector<int> order;
    for (int r = 1; r < grdMemos->rows(); ++r) order.push_back(r);
    // Row numbers are sorted, not rows: if row 3 has the lowest key, the order becomes 3, 1, 2. A
    // stable sort keeps equal keys in their present order, so sorting by description and then by
    // date leaves each date's documents alphabetical.
    std::stable_sort(order.begin(), order.end(), [this, key](int a, int b) {
        return grdMemos->textMatrix(a, key).compare(grdMemos->textMatrix(b, key), Qt::CaseInsensitive) < 0;
    });
    // The rows are copied out before any is written back, since writing in place would overwrite
    // rows still to be read. Each copy takes every column, so the file name and id move with their
    // description.
    std::vector<QStringList> rows;
    for (int r : order) {
        QStringList cells;
        for (int c = 0; c < grdMemos->cols(); ++c) cells << grdMemos->textMatrix(r, c);
        rows.push_back(cells);
    }
    // Copy 0 goes to row 1, which leaves the headings in place.
    for (int i = 0; i < int(rows.size()); ++i)
        for (int c = 0; c < grdMemos->cols(); ++c) grdMemos->setTextMatrix(i + 1, c, rows[size_t(i)][c]);
}

} // namespace brv
