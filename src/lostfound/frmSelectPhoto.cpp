/*
 * Lets the user pick, import or delete a picture in the photo folder and passes the outcome back
 * through a request object shared with the caller. The constructor builds the widgets and then
 * calls refresh, which reads the folder; a completed delete or import ends in the same call, so
 * the list follows the disk. A change of row drives the preview. Both closing buttons end in
 * accept, so the caller learns the choice from chosenFile and not from the dialog's result.
 */
#include "lostfound/frmSelectPhoto.h"

#include "app/AppState.h"
#include "common/NamedWidgets.h"
#include "lostfound/LostFoundItemUi.h"
#include "lostfound/LostFoundItems.h"
#include "platform/UiService.h"
#include "platform/Vb.h"

#include <QDir>
#include <QEvent>
#include <QFile>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPixmap>
#include <QPushButton>
#include <QVBoxLayout>

namespace brv {

namespace {
// The same list is the folder filter in refresh and the test in isPictureSuffix, so both agree on
// what a picture is. The text of kNoPictureSuffix names the suffixes again and has to change with
// it.
const QStringList kPictures{QStringLiteral("*.bmp"), QStringLiteral("*.gif"), QStringLiteral("*.jpg"),
                            QStringLiteral("*.jpeg"), QStringLiteral("*.tif"), QStringLiteral("*.ico"),
                            QStringLiteral("*.cur"), QStringLiteral("*.wmf"), QStringLiteral("*.emf")};

const QString kNoPictureSuffix =
    QStringLiteral("The file name must end in a picture suffix (.bmp, .gif, .jpg, .jpeg, .tif, .ico, .cur, .wmf or .emf), "
                   "or the photo will not be listed. Please modify the name.");

// The suffix of a source: the text after the last "." of its file name, "" without one.
QString suffixOf(const QString& fileName) {
    const int dot = fileName.lastIndexOf(QLatin1Char('.'));
    return dot < 0 ? QString() : fileName.mid(dot + 1);
}

// Whether the list shows files of the suffix, or of the name by its suffix.
bool isPictureSuffix(const QString& suffix) {
    // The suffix is put back into the pattern form of kPictures and compared as text, so "JPG"
    // becomes "*.JPG" and matches "*.jpg".
    return !suffix.isEmpty() && kPictures.contains(QStringLiteral("*.") + suffix, Qt::CaseInsensitive);
}
bool isPictureName(const QString& fileName) { return isPictureSuffix(suffixOf(fileName)); }

// A stem with every character a file name may not hold made "_".
QString fileNameSafe(const QString& stem) {
    QString out;
    for (const QChar ch : stem)
        out += (QStringLiteral("/\\:*?\"<>|").contains(ch) || ch.category() == QChar::Other_Control) ? QLatin1Char('_') : ch;
    return out;
}
// The name is joined on without a separator, so PhotoFolder() has to end in one.
bool present(const QString& name) { return QFileInfo::exists(PhotoFolder() + name); }
} // namespace

// The request must not be null, as proposedName and both closing buttons dereference it. Sharing
// it keeps chosenFile readable after the dialog is gone.
frmSelectPhoto::frmSelectPhoto(std::shared_ptr<PhotoPickRequest> request, QWidget* parent)
    : QDialog(parent), m_request(std::move(request)) {
    setObjectName(QStringLiteral("frmSelectPhoto"));
    setWindowTitle(QStringLiteral("Select Photograph"));
    resize(576, 320);
    auto* top = new QVBoxLayout(this);
    auto* body = new QHBoxLayout;
    ctlFileListBox = named(new QListWidget(this), QStringLiteral("ctlFileListBox"));
    // Key presses go to the list while it has the focus, so the dialog sees the Delete key by
    // filtering the list's events.
    ctlFileListBox->installEventFilter(this);
    connect(ctlFileListBox, &QListWidget::currentRowChanged, this, &frmSelectPhoto::ctlFileListBox_Click);
    body->addWidget(ctlFileListBox, 3);
    imgArtWork = lfui::photoBox(this, 300, 240);
    body->addWidget(imgArtWork, 4);
    top->addLayout(body, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    cmdAccept = named(new QPushButton(QStringLiteral("&Use this Photo"), this), QStringLiteral("cmdAccept"));
    cmdImport = named(new QPushButton(QStringLiteral("&Import Photo"), this), QStringLiteral("cmdImport"));
    cmdCancel = named(new QPushButton(QStringLiteral("&No Photograph Found"), this), QStringLiteral("cmdCancel"));
    for (QPushButton* b : {cmdAccept, cmdImport, cmdCancel}) buttons->addWidget(b);
    connect(cmdAccept, &QPushButton::clicked, this, &frmSelectPhoto::cmdAccept_Click);
    connect(cmdImport, &QPushButton::clicked, this, &frmSelectPhoto::cmdImport_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &frmSelectPhoto::cmdCancel_Click);
    top->addLayout(buttons);
    // A missing folder is reported but does not stop the dialog, which then opens with an empty
    // list.
    if (!QFileInfo(PhotoFolder()).isDir())
        Ui().msgBox(QStringLiteral("Error: 76\r\nOccurred at:  Form_Load of Form frmSelectPhoto\r\nDescription:Path not found"),
                    vb::vbExclamation);
    refresh();
}

void frmSelectPhoto::refresh(const QString& select) {
    // Signals stay blocked during the rebuild, otherwise row changes could run the preview on a
    // half-filled list. They are released before the selection at the end, because that row change
    // is what loads the preview.
    ctlFileListBox->blockSignals(true);
    ctlFileListBox->clear();
    const QStringList names = QDir(PhotoFolder()).entryList(kPictures, QDir::Files, QDir::Name | QDir::IgnoreCase);
    for (const QString& n : names)
        if (IsPlainPhotoName(n)) ctlFileListBox->addItem(n);
    ctlFileListBox->setCurrentRow(-1);
    ctlFileListBox->blockSignals(false);
    imgArtWork->clear();
    if (!select.isEmpty())
        for (int i = 0; i < ctlFileListBox->count(); ++i)
            if (ctlFileListBox->item(i)->text() == select) ctlFileListBox->setCurrentRow(i);
}

QString frmSelectPhoto::selectedName() const {
    const auto* item = ctlFileListBox->currentItem();
    return item ? item->text() : QString();
}

void frmSelectPhoto::ctlFileListBox_Click() {
    // When nothing can be shown the box is emptied, so the previous photo does not stay beside
    // another name.
    if (!lfui::showPhoto(imgArtWork, selectedName())) imgArtWork->clear();
}

bool frmSelectPhoto::eventFilter(QObject* watched, QEvent* event) {
    if (watched == ctlFileListBox && event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(event)->key() == Qt::Key_Delete) {
        ctlFileListBox_Delete();
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

void frmSelectPhoto::ctlFileListBox_Delete() {
    const QString path = PhotoPath(selectedName());
    if (path.isEmpty()) return;
    // "No" is the default button, so pressing Enter straight away deletes nothing.
    if (Ui().msgBox(QStringLiteral("Are you sure you wish to DELETE the selected Photo?"),
                    vb::vbYesNo | vb::vbQuestion | vb::vbDefaultButton2, QStringLiteral("Confirm Delete")) != vb::vbYes)
        return;
    if (QFileInfo::exists(path)) QFile::remove(path);
    // Rereading the folder shows what is really there: a file that could not be removed stays in
    // the list.
    refresh();
}

// Tries a name built from the item first, then the source's own name, then none. With an empty
// stem and item 42, "cat.JPG" gives "Item_42.JPG"; if that is taken, "cat.JPG" is offered, and if
// that is taken too the result is empty. A stem in the request goes before the item number.
QString frmSelectPhoto::proposedName(const QString& source) const {
    const QString own = QFileInfo(source).fileName();
    QString stem = m_request->nameStem.trimmed();
    if (stem.isEmpty() && m_request->itemId > 0) stem = QString::number(m_request->itemId);
    QString name = own;
    // Only a picture suffix is proposed: a file under another would never be listed.
    if (!stem.isEmpty() && isPictureName(own)) {
        name = QStringLiteral("Item_") + fileNameSafe(stem) + QLatin1Char('.') + suffixOf(own);
        if (present(name)) name = own;
    }
    // The source's own name arrives here without having been tested for presence or plainness, so
    // the checks cover whichever name was chosen.
    return present(name) || !IsPlainPhotoName(name) || !isPictureName(name) ? QString() : name;
}

void frmSelectPhoto::cmdImport_Click() {
    const QString source = Ui().getOpenFileName(QStringLiteral("Import Photo"), QString(),
                                                QStringLiteral("Graphic Files (*.bmp *.gif *.jpg *.jpeg);;All Files (*)"));
    if (source.isEmpty() || !QFileInfo(source).isFile()) return;
    const QString suffix = suffixOf(QFileInfo(source).fileName());
    QString name = proposedName(source);
    // Asks until a name passes. A refused name is cleared and so falls below the six characters
    // that end the loop. A short one such as "a.jpg", with five, is asked for again and stands as
    // the new default.
    do {
        const QString prompt = name.isEmpty()
                                   ? QStringLiteral("Please enter a descriptive file name below.")
                                   : QStringLiteral("Listed below is the default file name. If you wish to change the "
                                                    "name, you may do so below.");
        const auto answer = Ui().inputBoxOrCancel(prompt, QStringLiteral("Photo File Name"), name);
        // Cancelling ends the import before anything is copied, while an empty answer only repeats
        // the question.
        if (!answer) return;
        name = answer->trimmed();
        if (!name.isEmpty()) {
            // A name without a suffix takes the source's, when that is a picture's.
            if (!name.contains(QLatin1Char('.')) && isPictureSuffix(suffix))
                name += QLatin1Char('.') + suffix;
            // The name stays a plain file name in the photo folder, one the list shows.
            if (!IsPlainPhotoName(name) || name.contains(QStringLiteral(".."))) {
                Ui().msgBox(QStringLiteral("The file name you chose is not allowed. Please modify the name."),
                            vb::vbExclamation, QStringLiteral("File Name"));
                name.clear();
            } else if (!isPictureName(name)) {
                Ui().msgBox(kNoPictureSuffix, vb::vbExclamation, QStringLiteral("File Name"));
                name.clear();
            } else if (present(name)) {
                Ui().msgBox(QStringLiteral("The file name you chose is already present. Please modify the name."),
                            vb::vbExclamation, QStringLiteral("File Present"));
                name.clear();
            }
        }
    } while (name.size() < 6);
    // QFile::copy does not overwrite, so a file that took the name after the check above makes the
    // copy fail and is not replaced.
    if (!QFile::copy(source, PhotoFolder() + name)) {
        Ui().msgBox(QStringLiteral("Error: 75\r\nOccurred at:  cmdImport_Click of Form frmSelectPhoto\r\nDescription:"
                                   "Path/File access error"),
                    vb::vbExclamation);
        return;
    }
    // Selecting the new file also loads its preview, so it can be accepted at once.
    refresh(name);
}

void frmSelectPhoto::cmdAccept_Click() {
    const QString name = selectedName();
    if (name.trimmed().isEmpty()) {
        Ui().msgBox(QStringLiteral("No photograph selected."));
        return;
    }
    m_request->chosenFile = name;
    accept();
}

void frmSelectPhoto::cmdCancel_Click() {
    // An empty name tells the caller that there is no photograph. Leaving the dialog with Esc
    // writes nothing, so chosenFile keeps the value it came with.
    m_request->chosenFile = QString();
    accept();
}

} // namespace brv

// Qt's meta-object code of this file's classes, compiled with it.
#include "moc_frmSelectPhoto.cpp"
