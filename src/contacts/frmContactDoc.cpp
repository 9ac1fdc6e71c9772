/*
 * Lets the user keep the document links of one owner, with the edit lines at the top and the
 * stored links in a grid. The hidden label lblDocumentID steers the window: "0" makes Save insert
 * a new link, any other number makes it update that link. Double-clicking a grid row loads the
 * link and its number, while picking a file in the browser sets the number back to "0". After a
 * save attempt or a confirmed delete the grid is read again from the store, so it is never patched
 * by hand. The constructor builds and connects the controls first and loads last; for an owner
 * without an ID it stops before reading any links.
 */
#include "contacts/frmContactDoc.h"

#include "app/AppState.h"
#include "app/UserState.h"
#include "common/ColumnLimits.h"
#include "common/DeskPictures.h"
#include "common/SafeOpen.h"
#include "common/SaveChecks.h"
#include "common/frmAbout.h"
#include "platform/Clock.h"
#include "platform/FlexGrid.h"
#include "platform/Launcher.h"
#include "platform/Characters.h"
#include "platform/UiService.h"

#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QStorageInfo>
#include <tuple>
#include <QVBoxLayout>

namespace brv {

namespace {

void stampActivity() { App().LastActivityTime = Clock::now(); }

// The position is the number of the radio button and the argument of optDescribe_Click. The
// constructor's loop and the header's array both count on eight entries, so a change here needs
// all three changed together.
const char* const kQuickDescriptions[] = {"Directions", "Schedule", "Map",    "Web Site",
                                          "Menu",       "Price List", "Resume", "Photograph"};

} // namespace

// The first text is the start of the window title, to which the constructor adds the user's name;
// the second is the heading. Kind "E" gives "Maintain Event Document Links - " and "Maintain Event
// Document Links".
std::pair<QString, QString> frmContactDoc::captionsFor(const QString& kind) {
    static const QHash<QString, QString> heads = {
        {"C", "Maintain Contact Document Links"}, {"E", "Maintain Event Document Links"},
        {"L", "Maintain Logbook Document Links"}, {"S", "Maintain SignUp Sheet Links"},
        {"G", "Maintain Group Document Links"},   {"P", "Maintain Profile Document Links"}};
    // An unknown kind is no error: the window still opens, with "~~~" where the kind's word would
    // stand.
    const QString head = heads.value(kind, QStringLiteral("Maintain ~~~ Document Links"));
    return {head + " - ", head};
}

// A refused window is still fully built, so its controls can be read, but refused() is true and
// its grid holds no links.
frmContactDoc::frmContactDoc(const DocOwner& owner, const QString& ownerName, QWidget* parent)
    : QDialog(parent), m_owner(owner) {
    setObjectName("frmContactDoc");
    resize(800, 600);

    auto label = [this](const char* name, const QString& text) {
        auto* l = new QLabel(text, this);
        l->setObjectName(name);
        return l;
    };
    auto button = [this](const char* name, const QString& caption) {
        auto* b = new QPushButton(caption, this);
        b->setObjectName(name);
        // In a dialog a focused push button would otherwise take over the Enter key. With this
        // off, setDefaultButton alone decides what Enter does.
        b->setAutoDefault(false);
        return b;
    };
    lblCaption28 = label("lblCaption(28)", "Maintain ~~~ Document Links");
    QFont headingFont = lblCaption28->font();
    headingFont.setBold(true);
    headingFont.setPointSizeF(headingFont.pointSizeF() * 1.3);
    lblCaption28->setFont(headingFont);
    lblContactName = label("lblContactName", ownerName);
    // A label guesses by itself whether its text is markup; a name holding something like <b> must
    // show as it was typed.
    lblContactName->setTextFormat(Qt::PlainText);
    QFont bold = lblContactName->font();
    bold.setBold(true);
    lblContactName->setFont(bold);
    lblCaption0 = label("lblCaption(0)", "Document Name and Location or Hyperlink:");
    txtFileName = new QLineEdit(this);
    txtFileName->setObjectName("txtFileName");
    lblCaption27 = label("lblCaption(27)", "Describe the Document:");
    txtDescription = new QLineEdit(this);
    txtDescription->setObjectName("txtDescription");
    LimitLength(txtDescription, kMaxDescriptionLength);
    lblDocumentID = label("lblDocumentID", "0");
    lblDocumentID->hide();

    grdDocument = new FlexGrid(this);
    grdDocument->setObjectName("grdDocument");
    // The one row is the header, so links start at row 1.
    grdDocument->setRows(1);
    grdDocument->setCols(4);
    // The last column has no width: it carries the document's ID, which listLinks writes and
    // grdDocument_DblClick reads back. Column 2 stays empty.
    const std::pair<const char*, int> columns[] = {{"Link Description", 3770}, {"File Name and Location", 7500}, {"", 240}, {"0", 0}};
    for (int c = 0; c < 4; ++c) {
        grdDocument->setTextMatrix(0, c, columns[c].first);
        grdDocument->setColWidth(c, columns[c].second);
        grdDocument->setColAlignment(c, Qt::AlignLeft | Qt::AlignVCenter);
    }
    grdDocument->setHighLight(false);

    drvSelecter = new QComboBox(this);
    drvSelecter->setObjectName("drvSelecter");
    drvSelecter->addItem(QDir::homePath());
    // The home folder is already the first entry; the search by text keeps a volume mounted at
    // that same path from being listed twice. Volumes that are not ready are left out.
    for (const QStorageInfo& volume : QStorageInfo::mountedVolumes())
        if (volume.isValid() && volume.isReady() && drvSelecter->findText(volume.rootPath()) < 0)
            drvSelecter->addItem(volume.rootPath());
    lblFolder = label("lblFolder", QString());
    lblFolder->setTextFormat(Qt::PlainText);
    dirSelector = new QListWidget(this);
    dirSelector->setObjectName("dirSelector");
    lstFiles = new QListWidget(this);
    lstFiles->setObjectName("lstFiles");

    auto* quick = new QGroupBox("Quick Descriptions", this);
    quick->setObjectName("fraQuickDescriptions");
    auto* quickLayout = new QGridLayout(quick);
    for (int i = 0; i < 8; ++i) {
        optDescribe[size_t(i)] = new QRadioButton(kQuickDescriptions[i], quick);
        optDescribe[size_t(i)]->setObjectName(QStringLiteral("optDescribe(%1)").arg(i));
        quickLayout->addWidget(optDescribe[size_t(i)], i / 4, i % 4);
        // The clicked signal also comes when the button is already chosen, so a quick description
        // can be put back after the text was edited.
        connect(optDescribe[size_t(i)], &QRadioButton::clicked, this, [this, i] { optDescribe_Click(i); });
    }

    cmdSave = button("cmdSave", "&Save");
    cmdDelete = button("cmdDelete", "&Delete");
    cmdPreview = button("cmdPreview", "&Preview");
    cmdExit = button("cmdExit", "&Close");
    // Nothing is being edited yet; grdDocument_DblClick enables Delete once a stored link is
    // loaded.
    cmdDelete->setEnabled(false);
    imgLogo = label("imgLogo", QString());
    ShowPicture(imgLogo, Picture::About, "About Brevane");
    OpenAboutOnClick(imgLogo);

    // Heading and owner over the edit lines; the browser (drive, folders, files) beside the
    // quick descriptions; the links list below; the commands at the foot.
    auto* head = new QHBoxLayout;
    auto* titles = new QVBoxLayout;
    titles->addWidget(lblCaption28);
    titles->addWidget(lblContactName);
    head->addLayout(titles, 1);
    head->addWidget(imgLogo);

    auto* edit = new QGridLayout;
    edit->addWidget(lblCaption0, 0, 0);
    edit->addWidget(txtFileName, 0, 1);
    edit->addWidget(lblCaption27, 1, 0);
    edit->addWidget(txtDescription, 1, 1);

    auto* browser = new QGridLayout;
    browser->addWidget(drvSelecter, 0, 0);
    browser->addWidget(lblFolder, 0, 1);
    browser->addWidget(dirSelector, 1, 0);
    browser->addWidget(lstFiles, 1, 1);
    browser->setColumnStretch(0, 1);
    browser->setColumnStretch(1, 2);

    auto* commands = new QHBoxLayout;
    commands->addStretch();
    for (QPushButton* b : {cmdSave, cmdDelete, cmdPreview, cmdExit}) commands->addWidget(b);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(head);
    layout->addLayout(edit);
    layout->addLayout(browser, 2);
    layout->addWidget(quick);
    layout->addWidget(grdDocument, 3);
    layout->addLayout(commands);

    // The activated signal also comes when the same entry is chosen again, which takes the browser
    // from a sub-folder back to the top of that drive.
    connect(drvSelecter, &QComboBox::activated, this, [this] { drvSelecter_Change(); });
    connect(dirSelector, &QListWidget::itemDoubleClicked, this, [this] { dirSelector_DblClick(); });
    connect(lstFiles, &QListWidget::itemClicked, this, [this] { lstFiles_Click(); });
    connect(grdDocument, &FlexGrid::doubleClicked, this, &frmContactDoc::grdDocument_DblClick);
    // Only typing sends textEdited. Code that fills the box has to call txtFileName_Change itself,
    // as lstFiles_Click does.
    connect(txtFileName, &QLineEdit::textEdited, this, &frmContactDoc::txtFileName_Change);
    connect(cmdSave, &QPushButton::clicked, this, &frmContactDoc::cmdSave_Click);
    connect(cmdDelete, &QPushButton::clicked, this, &frmContactDoc::cmdDelete_Click);
    connect(cmdPreview, &QPushButton::clicked, this, &frmContactDoc::cmdPreview_Click);
    connect(cmdExit, &QPushButton::clicked, this, &frmContactDoc::cmdExit_Click);

    // Load: the captions of the owner, its links, the browser on the home folder.
    const auto [caption, heading] = captionsFor(m_owner.kind);
    setWindowTitle(caption + App().User.CurrentConcierge);
    lblCaption28->setText(heading);
    setFolder(QDir::homePath());
    // Kind "S" is let through with ID 0; the other kinds need a real record ID.
    if (m_owner.id <= 0 && m_owner.kind != "S") {
        // Links stored under ID 0 would be shared by every record not saved yet.
        m_refused = true;
        Ui().msgBox("Please save this record first.  Then maintain its document links.", vb::vbInformation);
        // A constructor cannot close its own window, so the refusal is left as a property, a
        // Rejected result and m_refused.
        setProperty(kClosedOnLoad, true);
        setResult(QDialog::Rejected);
        return;
    }
    listLinks();
}

// Cutting the grid to one row drops the old links and keeps the header. The edit lines are not
// touched, which lets cmdSave_Click call this before it knows whether to keep what was typed.
void frmContactDoc::listLinks() {
    const DocumentList list = GetCDocuments(m_owner);
    grdDocument->setRows(1);
    grdDocument->setHighLight(false);
    for (const DocumentLinkRow& row : list.rows)
        grdDocument->addRow({row.description, row.link, QString(), QString::number(row.documentId)});
}

// The enabled state of Delete is left to the caller. With the ID back at "0", cmdDelete_Click only
// asks for a link to be selected.
void frmContactDoc::clearEdit() {
    txtDescription->clear();
    txtFileName->clear();
    lblDocumentID->setText("0");
    lstFiles->clearSelection();
}

// Exactly the given button ends up as the default; the other three lose the mark in the same pass.
void frmContactDoc::setDefaultButton(QPushButton* button) {
    for (QPushButton* b : {cmdSave, cmdDelete, cmdPreview, cmdExit}) b->setDefault(b == button);
}

void frmContactDoc::drvSelecter_Change() { setFolder(drvSelecter->currentText()); }

// Both lists are emptied before the folder is tested, so entries of the previous folder can never
// stand under the new path.
void frmContactDoc::setFolder(const QString& path) {
    const QDir dir(path);
    dirSelector->clear();
    lstFiles->clear();
    if (!dir.exists() || !dir.isReadable()) {
        // A folder that cannot be read leaves the lists empty; the drive list stays usable.
        lblFolder->setText(path);
        m_folder = path;
        return;
    }
    // The absolute path has its ".." resolved: a double-click on ".." in /home/docs asks for
    // /home/docs/.. and m_folder becomes /home.
    m_folder = dir.absolutePath();
    lblFolder->setText(m_folder);
    // The parent entry is added by hand to stand first whatever the sorting does; at a root there
    // is nowhere to go up to. The listing below therefore leaves both dot entries out.
    if (!dir.isRoot()) dirSelector->addItem("..");
    dirSelector->addItems(dir.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase));
    // The items show full paths because lstFiles_Click copies the item's text straight into the
    // link box.
    for (const QFileInfo& file : dir.entryInfoList(QDir::Files, QDir::Name | QDir::IgnoreCase))
        lstFiles->addItem(file.absoluteFilePath());
}

void frmContactDoc::dirSelector_DblClick() {
    QListWidgetItem* item = dirSelector->currentItem();
    if (!item) return;
    setFolder(QDir(m_folder).absoluteFilePath(item->text()));
}

void frmContactDoc::lstFiles_Click() {
    QListWidgetItem* item = lstFiles->currentItem();
    if (!item) return;
    // A picked file makes a new link, even while a listed one was being edited.
    txtFileName->setText(item->text());
    // The description is kept, so one typed before the file was picked still counts.
    lblDocumentID->setText("0");
    cmdDelete->setEnabled(false);
    // Setting the text from code sends no textEdited, so Save is made the default button here.
    txtFileName_Change();
}

void frmContactDoc::grdDocument_DblClick() {
    const int r = grdDocument->row();
    // Row 0 is the header, and a grid with only that row has no link to load.
    if (r < 1 || grdDocument->rows() < 2) return;
    txtDescription->setText(grdDocument->textMatrix(r, 0));
    txtFileName->setText(grdDocument->textMatrix(r, 1));
    lblDocumentID->setText(grdDocument->textMatrix(r, 3));
    // A file still marked in the browser would look like the source of the link now being edited.
    lstFiles->clearSelection();
    cmdDelete->setEnabled(true);
}

void frmContactDoc::optDescribe_Click(int index) {
    txtDescription->setText(kQuickDescriptions[index]);
    setDefaultButton(cmdSave);
}

void frmContactDoc::txtFileName_Change() { setDefaultButton(cmdSave); }

void frmContactDoc::cmdSave_Click() {
    // Blanks alone count as empty here and in the description check below.
    if (txtFileName->text().trimmed().isEmpty()) {
        Ui().msgBox("Please select the source document for this link.");
        lstFiles->setFocus();
        return;
    }
    if (txtDescription->text().trimmed().isEmpty()) {
        Ui().msgBox("Please select the description for this linked document.");
        txtDescription->setFocus();
        return;
    }
    // A link or description longer than its place (a picked file's long path, a stored one)
    // is refused in plain words before anything is written.
    for (const auto& [box, caption, most] : {std::tuple{txtFileName, lblCaption0, kMaxLinkLength},
                                             std::tuple{txtDescription, lblCaption27, kMaxDescriptionLength}}) {
        const qsizetype length = CharacterCount(box->text().trimmed());
        // A text of exactly the allowed length passes; one character more is refused, with the
        // focus put on the box at fault.
        if (length <= most) continue;
        Ui().msgBox(TooLongForColumnText(caption->text(), length, most), vb::vbExclamation);
        box->setFocus();
        return;
    }
    const qint32 documentId = lblDocumentID->text().toInt();
    // The two calls report differently: the update gives true or false, the insert a number where
    // 0 means that nothing was stored.
    const bool saved = documentId != 0 ? UpdateCDocument(m_owner, documentId, txtDescription->text(), txtFileName->text())
                                       : InsertCDocument(m_owner, txtDescription->text(), txtFileName->text()) != 0;
    // The list is read again even after a failure, so a link that is gone from the store also
    // leaves the grid.
    listLinks();
    // A failed save (its box shown: a link deleted meanwhile among others) keeps what was typed.
    if (!saved) return;
    clearEdit();
    stampActivity();
    setDefaultButton(cmdExit);
}

void frmContactDoc::cmdDelete_Click() {
    // The link being edited is the one deleted, whichever row was clicked since.
    const qint32 documentId = lblDocumentID->text().toInt();
    if (documentId <= 0) {
        Ui().msgBox("Please select the Document Link you wish to delete.");
        return;
    }
    if (Ui().msgBox("Do you wish to delete the document link?\r\rNote:  This only deletes the LINK, not the document file.",
                    vb::vbYesNo) == vb::vbYes) {
        DeleteCDocument(m_owner, documentId);
        listLinks();
        clearEdit();
        cmdDelete->setEnabled(false);
        setDefaultButton(cmdExit);
    }
    // Answering No still counts as activity; only the early return above skips the stamp.
    stampActivity();
}

// Opens what stands in the box, not the stored link, so an address can be tried before it is
// saved. A blank box does nothing.
void frmContactDoc::cmdPreview_Click() {
    stampActivity();
    if (!txtFileName->text().trimmed().isEmpty()) OpenStoredLink(txtFileName->text());
}

// Closes without asking: text typed but not saved is dropped.
void frmContactDoc::cmdExit_Click() {
    stampActivity();
    accept();
}

} // namespace brv

// Qt's meta-object code of this file's classes, compiled with it.
#include "moc_frmContactDoc.cpp"
