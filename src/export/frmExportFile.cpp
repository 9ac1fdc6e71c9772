// The export window's sort pairs, output file and the export itself, with the summary panel.
#include "app/AppState.h"
#include "app/ErrorBoxes.h"
#include "common/DeskPictures.h"
#include "common/modCommon.h"
#include "common/modCommonCsv.h"
#include "export/ExportDefinitions.h"
#include "export/LogbookExport.h"
#include "export/frmExport.h"
#include "export/frmExportParts.h"
#include "platform/UiService.h"

#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace brv {

using namespace export_window;

namespace {

// pbBrowse_Click proposes this name when the file name in the box is empty or has no dot.
const QString kDefaultFile = QStringLiteral("BvLogExport.csv");
// CreateDirectoryTree reports with this number, and pbExportCSV_Click compares a failed write with
// it to choose the "Permission Denied" box.
constexpr long kAccessRefused = 75;

QPushButton* button(QWidget* parent, const QString& name, const QString& text, const QIcon& icon) {
    auto* b = named(new QPushButton(icon, text, parent), name);
    // Push buttons in a QDialog are auto-default, so Enter typed in a field could press one; this
    // turns that off.
    b->setAutoDefault(false);
    return b;
}

// A path's folder part (up to and with its last separator; "" when it has none) and name.
std::pair<QString, QString> folderAndName(const QString& path) {
    // Whichever separator comes last decides, so mixed paths split too: "C:\Out/log.csv" has them
    // at 2 and 6 and gives "C:\Out/" and "log.csv". With no separator both searches return -1, so
    // the folder is left(0), which is empty, and the name is the whole path.
    const qsizetype cut = std::max(path.lastIndexOf(u'/'), path.lastIndexOf(u'\\'));
    return {path.left(cut + 1), path.mid(cut + 1)};
}

void CreateDirectoryTree(const QString& folder) {
    // mkpath also creates missing parents and succeeds when the folder is already there. A failure
    // is shown here and not returned, so the caller goes on either way.
    if (!QDir().mkpath(folder))
        ShowFormError(QStringLiteral("CreateDirectoryTree"), QStringLiteral("frmExport"),
                      ProcError(kAccessRefused, QStringLiteral("Path/File access error")));
}

} // namespace

// ---- Parts ------------------------------------------------------------------------------------

ExportFilePanel::ExportFilePanel(frmExport& w, QWidget* parent) : QWidget(parent) {
    QStyle* s = style();
    w.txtExportFile = named(new QLineEdit(this), QStringLiteral("txtExportFile"));
    w.pbBrowse = button(this, QStringLiteral("pbBrowse"), QStringLiteral("Browse"), s->standardIcon(QStyle::SP_DirOpenIcon));
    w.cboSavedExports = named(new QComboBox(this), QStringLiteral("cboSavedExports"));
    // The width follows the 28 characters set below, not the entries, so a long definition name
    // does not widen the panel.
    w.cboSavedExports->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    w.cboSavedExports->setMinimumContentsLength(28);
    w.pbSave = button(this, QStringLiteral("pbSave"), QStringLiteral("Save"), s->standardIcon(QStyle::SP_DialogSaveButton));
    w.pbDel = button(this, QStringLiteral("pbDel"), QStringLiteral("Delete"), s->standardIcon(QStyle::SP_TrashIcon));
    // The combo made above is still empty, so there is no definition to delete yet.
    w.pbDel->setEnabled(false);
    w.pbExportCSV = button(this, QStringLiteral("pbExportCSV"), QStringLiteral("Create Export"), DeskIcon(Picture::Extract));
    auto* l = new QGridLayout(this);
    l->setContentsMargins(0, 0, 0, 0);
    l->addWidget(new QLabel(QStringLiteral("Output File:"), this), 0, 0);
    // The box spans columns 1 to 3, above the combo, Save and Delete, which leaves Browse in
    // column 4 above Create Export.
    l->addWidget(w.txtExportFile, 0, 1, 1, 3);
    l->addWidget(w.pbBrowse, 0, 4);
    l->addWidget(new QLabel(QStringLiteral("Saved Definitions:"), this), 1, 0);
    l->addWidget(w.cboSavedExports, 1, 1);
    l->addWidget(w.pbSave, 1, 2);
    l->addWidget(w.pbDel, 1, 3);
    l->addWidget(w.pbExportCSV, 1, 4);
    l->setColumnStretch(1, 1);
    // The window's eventFilter sees the box's events before the box does.
    w.txtExportFile->installEventFilter(&w);
}

ExportDetailsPanel::ExportDetailsPanel(frmExport& w, QWidget* parent) : QWidget(parent) {
    auto* box = named(new QGroupBox(QStringLiteral("Search Details"), this), QStringLiteral("fraDetails"));
    w.tvwDetails = named(new QTreeWidget(box), QStringLiteral("tvwDetails"));
    w.tvwDetails->setHeaderHidden(true);
    w.tvwDetails->setColumnCount(1);
    w.tvwDetails->setMinimumWidth(260);
    // Long lines scroll rather than being cut short.
    w.tvwDetails->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    // The only column is also the last one, and a tree's header stretches its last section by
    // default. That would replace the content width set above with the width of the view.
    w.tvwDetails->header()->setStretchLastSection(false);
    auto* inner = new QVBoxLayout(box);
    inner->addWidget(w.tvwDetails);
    w.pbExit = button(this, QStringLiteral("pbExit"), QString(), style()->standardIcon(QStyle::SP_DialogCloseButton));
    w.pbExit->setToolTip(QStringLiteral("Exit"));
    // The button shows only an icon, so screen readers need the word from here.
    w.pbExit->setAccessibleName(QStringLiteral("Exit"));
    auto* l = new QVBoxLayout(this);
    l->setContentsMargins(0, 0, 0, 0);
    l->addWidget(box, 1);
    l->addWidget(w.pbExit, 0, Qt::AlignRight);
}

// ---- Sort pairs -------------------------------------------------------------------------------

void frmExport::LoadSortCombos(bool fill) {
    // With fill true the boxes get their entries and handlers; a second such call would add both
    // again. With fill false the pairs only return to their first entries.
    for (int i = 0; i < kExportSortBoxes; ++i) {
        QComboBox* key = cboSort[size_t(i)];
        QComboBox* order = cboSortOrder[size_t(i)];
        if (fill) {
            key->addItems(ExportSortBoxEntries(i));
            order->addItems(kExportSortOrders);
            // Connected after addItems, because the first entry added to an empty combo changes
            // its current index and would already call the handler.
            connect(key, &QComboBox::currentIndexChanged, this, [this, i] { cboSort_Click(i); });
        }
        // This can run cboSort_Click for the box. That handler touches only later pairs, which
        // this loop goes on to set itself, so the result is the same.
        key->setCurrentIndex(0);
        order->setCurrentIndex(0);
        // The first two pairs start enabled and stay so: cboSort_Click ignores box 0, and from box
        // 1 on it disables only pairs after the one clicked.
        key->setEnabled(i < 2);
        order->setEnabled(i < 2);
    }
}

// A key enables the next pair; "None" resets and disables every later pair.
void frmExport::cboSort_Click(int index) {
    if (index == 0 || m_formLoading) return;
    if (cboSort[size_t(index)]->currentIndex() > 0) {
        // The last box has no next pair; index + 1 would run past the arrays.
        if (index < kExportSortBoxes - 1) {
            cboSort[size_t(index + 1)]->setEnabled(true);
            cboSortOrder[size_t(index + 1)]->setEnabled(true);
        }
        return;
    }
    // Setting a later key back to 0 calls this handler again for that box, which clears the pairs
    // after it. The loop then finds them at 0 already, so the nesting ends by itself.
    for (int j = index + 1; j < kExportSortBoxes; ++j) {
        cboSort[size_t(j)]->setCurrentIndex(0);
        cboSortOrder[size_t(j)]->setCurrentIndex(0);
        cboSort[size_t(j)]->setEnabled(false);
        cboSortOrder[size_t(j)]->setEnabled(false);
    }
}

// ---- Output file ------------------------------------------------------------------------------

void frmExport::txtExportFile_GotFocus() { m_exportFileTag = txtExportFile->text(); }

bool frmExport::txtExportFile_Validate() {
    // The message box below takes the focus while this check is still running. A second call in
    // that time accepts the text at once instead of asking again.
    if (m_validating) return true;
    m_validating = true;
    // Only the name is searched for a dot, so one in a folder does not count: "C:\v1.2\log"
    // becomes "C:\v1.2\log.csv".
    const QString name = folderAndName(txtExportFile->text().trimmed()).second;
    if (!name.contains(u'.')) txtExportFile->setText(txtExportFile->text() + QStringLiteral(".csv"));
    // The path goes through WorkFolderFile as it does in pbExportCSV_Click, so the folder checked
    // here is resolved the way the export resolves it.
    const QString folder = folderAndName(WorkFolderFile(txtExportFile->text().trimmed())).first;
    bool keep = true;
    if (!IsFolder(folder)) {
        const int answer = Ui().msgBox(
            QStringLiteral("The filename you have selected is located in a directory that does not exist.\r\n") + folder +
                QStringLiteral("\r\n\r\nWould you like this directory to be created for you?"),
            vb::vbYesNoCancel | vb::vbQuestion | vb::vbDefaultButton2, QStringLiteral("Directory doesn't exist"));
        // Yes creates the folder, No returns false with the text left as typed, and Cancel puts
        // back the text that txtExportFile_GotFocus kept. No is the default button, so Enter
        // creates nothing.
        if (answer == vb::vbYes) CreateDirectoryTree(folder);
        else if (answer == vb::vbNo) keep = false;
        else txtExportFile->setText(m_exportFileTag);
    }
    m_validating = false;
    return keep;
}

void frmExport::pbBrowse_Click() {
    const auto [folder, name] = folderAndName(WorkFolderFile(txtExportFile->text().trimmed()));
    // A path that ends in a separator, such as "D:\Out\", has an empty name and gets the default
    // one, while its folder is kept if it exists.
    const QString proposed = name.contains(u'.') ? name : kDefaultFile;
    const QString start = IsFolder(folder) ? folder : App().WorkFolder;
    // Refusing to overwrite opens the dialog again with the same proposal; the loop ends on a
    // cancelled dialog or an accepted file.
    for (;;) {
        const QString chosen = Ui().getSaveFileName(QStringLiteral("Export File"), QDir(start).filePath(proposed),
                                                     QStringLiteral("Comma Separated Values (*.csv)"));
        if (chosen.isEmpty()) return; // cancelled: the box keeps its text
        if (QFileInfo::exists(chosen) &&
            Ui().msgBox(QStringLiteral("The file you selected already exists.\r\n\r\nDo you wish to over write this file?"),
                        vb::vbYesNo | vb::vbQuestion, QStringLiteral("Overwrite file?")) != vb::vbYes)
            continue;
        txtExportFile->setText(chosen);
        return;
    }
}

// ---- The export -------------------------------------------------------------------------------

void frmExport::pbExportCSV_Click() {
    // Read once, so the stored definition and the written file come from the same choices.
    const ExportCriteria c = criteria();
    // A category counts as chosen only with a field chosen: nothing is touched without one.
    if (!HasChosenCategory(c)) {
        Ui().msgBox(QStringLiteral("You must select one or more Logbook Categories before continuing."), vb::vbInformation,
                    QStringLiteral("No Logbook Category Selected"));
        return;
    }
    // A chosen definition keeps these criteria and this file, whatever follows. One that
    // another workstation saved or deleted since is not written over: the export goes on with
    // the choices on the screen, unless the user took the stored ones instead.
    if (const qint32 id = chosenDefinition(); id > 0) {
        // After a reload c no longer matches what the window shows, so exporting it would write
        // choices the user has just given up.
        if (storeDefinition(id, ExportDefinitionText(c))) SetDefFilename(id, c.path.trimmed());
        else if (m_reloaded) return;
    }
    const QString path = WorkFolderFile(c.path);
    // Asked here even if Browse has asked already, since the name may have been typed or the file
    // created in the meantime.
    if (QFileInfo::exists(path) &&
        Ui().msgBox(QStringLiteral("The output file you have selected already exists.\r\n") + path +
                        QStringLiteral("\r\n\r\nWould you like to overwrite this file?"),
                    vb::vbYesNo | vb::vbQuestion, QStringLiteral("File Exists")) != vb::vbYes)
        return;
    qint64 rows = 0;
    try {
        rows = WriteExportFile(c, path);
    } catch (const std::exception& e) {
        const ProcError error = asProcError(e);
        // Number 75 gets the advice to close the file in the other program; other errors go to the
        // general error box. Both ways end the export without the success question.
        if (error.number() == kAccessRefused)
            Ui().msgBox(QStringLiteral("The Brevane is unable to save the output file. The most\r\n"
                                       "common reason for this is that the file is already open in another\r\n"
                                       "program. Please close the file and try again."),
                        vb::vbExclamation, QStringLiteral("Permission Denied"));
        else ShowFormError(QStringLiteral("pbExportCSV_Click"), QStringLiteral("frmExport"), error);
        return;
    }
    // An export without rows is not reported as a success, and the file is not offered for
    // opening.
    if (rows == 0) {
        Ui().msgBox(QStringLiteral("There are no records for the criteria you have selected.\r\n"
                                   "Please broaden your selection and try again."),
                    vb::vbExclamation, QStringLiteral("No Records"));
        return;
    }
    // The count is filled in before the path is appended, so a "%1" in a folder name stays as it
    // is. The file is opened by its absolute path, which does not depend on the current folder of
    // the program that shows it.
    if (Ui().msgBox(QStringLiteral("You have successfully exported %1 records\r\nat the following location:\r\n").arg(rows) +
                        path + QStringLiteral("\r\n\r\nWould you like to view this in Excel?"),
                    vb::vbYesNo | vb::vbQuestion, QStringLiteral("Export Complete")) == vb::vbYes)
        OpenCreatedFile(QFileInfo(path).absoluteFilePath());
}

} // namespace brv
