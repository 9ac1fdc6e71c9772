/*
 * Maintains the card files themselves: a category name, up to five labels for its values, and a
 * note. Clicking a name in the list loads that category into the boxes and its id into a hidden
 * label, where 0 means none is picked, and saving and deleting work on that id. After a successful
 * save or a confirmed delete the boxes are cleared, the list is read again and the window
 * refreshes its card files. The list is filled by enter and not by the constructor, so enter has
 * to run before there is anything to click.
 */
#include "platform/UiService.h"
#include "common/ColumnLimits.h"
#include "common/NamedWidgets.h"
#include "common/TextBoxes.h"
#include "platform/Characters.h"
#include "platform/Vb.h"
#include "quickviewer/CardFiles.h"
#include "quickviewer/frmQuickViewer.h"
#include "quickviewer/frmQuickViewerPanels.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTextEdit>
#include <QToolButton>
#include <QVBoxLayout>

namespace brv {

namespace {
// The length limit and the countdown both use this figure, so they stay in step.
constexpr int kNoteLimit = 500;
}

QvCategoryPanel::QvCategoryPanel(frmQuickViewer& w, QWidget* parent) : QWidget(parent), w(w) {
    auto* heading = titleLabel(this, QString(), "Maintain Quick Viewer Categories", 3);
    lstCategory = new QListWidget(this);
    lstCategory->setObjectName("lstCategory(1)");
    // itemClicked comes from the user's clicks, so refilling the list does not load a category
    // over what stands in the boxes.
    connect(lstCategory, &QListWidget::itemClicked, this, [this] { lstCategory_Click(lstCategory->currentRow()); });
    lblQVCategoryID = new QLabel("0", this);
    lblQVCategoryID->setObjectName("lblQVCategoryID");
    lblQVCategoryID->hide();
    auto* entry = new QFormLayout;
    const char* const captions[] = {"Category:", "Label 1:", "Label 2:", "Label 3:", "Label 4:", "Label 5:"};
    // Slot 0 is the category's name and slots 1 to 5 are its labels. Each box is limited by the
    // column of its own name, so box 3 goes by Label3.
    for (int i = 0; i <= 5; ++i) {
        txtLabel[size_t(i)] = new QLineEdit(this);
        txtLabel[size_t(i)]->setObjectName(QStringLiteral("txtLabel(%1)").arg(i));
        LimitToColumn(txtLabel[size_t(i)], QStringLiteral("QVCategory"),
                      i == 0 ? QStringLiteral("Category") : QStringLiteral("Label%1").arg(i));
        connect(txtLabel[size_t(i)], &QLineEdit::textEdited, this, [this] { this->w.makeDefault(cmdSave); });
        entry->addRow(captions[i], txtLabel[size_t(i)]);
    }
    txtNotes = new RichTextBox(this);
    txtNotes->setObjectName("txtLabel(6)");
    txtNotes->setAcceptRichText(false);
    lblCounterCN = new QLabel(QString::number(kNoteLimit), this);
    lblCounterCN->setObjectName("lblCounterCN");
    // The two columns of the note hold this many characters between them.
    LimitLength(txtNotes, kNoteLimit);
    // textChanged also follows changes made by code, so loading or clearing a note corrects the
    // counter too. A note of 120 characters leaves 380.
    connect(txtNotes, &QTextEdit::textChanged, this, [this] {
        lblCounterCN->setText(QString::number(kNoteLimit - CharacterCount(txtNotes->toPlainText())));
    });
    entry->addRow("Notes:", txtNotes);
    entry->addRow("", lblCounterCN);
    cmdSave = new QPushButton("&Save", this);
    cmdSave->setObjectName("cmdSave(1)");
    cmdDelete = new QPushButton("&Delete", this);
    cmdDelete->setObjectName("cmdDelete(1)");
    cmdClearLabel = new QPushButton("C&lear", this);
    cmdClearLabel->setObjectName("cmdClearLabel(1)");
    connect(cmdSave, &QPushButton::clicked, this, [this] { cmdSave_Click(); });
    connect(cmdDelete, &QPushButton::clicked, this, [this] { cmdDelete_Click(); });
    connect(cmdClearLabel, &QPushButton::clicked, this, [this] { cmdClearLabel_Click(); });
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(w.makeLogo(2, this));
    buttons->addStretch(1);
    for (QPushButton* b : {cmdSave, cmdDelete, cmdClearLabel, w.makeClose(1, this)}) buttons->addWidget(b);
    auto* body = new QHBoxLayout;
    body->addWidget(lstCategory, 1);
    body->addLayout(entry, 2);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(heading);
    layout->addLayout(body, 1);
    layout->addLayout(buttons);
}

void QvCategoryPanel::fillList() {
    lstCategory->clear();
    for (const CardFile& file : GetQVCategories()) {
        // Giving the list as parent appends the item and hands it over, so the clear above deletes
        // the old ones. The id goes along as item data because the text shows only the name.
        auto* item = new QListWidgetItem(file.category, lstCategory);
        item->setData(Qt::UserRole, file.categoryId);
    }
}

void QvCategoryPanel::enter() { fillList(); }

void QvCategoryPanel::lstCategory_Click(int row) {
    if (row < 0 || row >= lstCategory->count()) return;
    // The list holds just name and id, so the labels and the note are read anew at each click.
    const CardFile file = GetQVCategory(lstCategory->item(row)->data(Qt::UserRole).toInt());
    lblQVCategoryID->setText(QString::number(file.categoryId));
    txtLabel[0]->setText(file.category);
    for (int i = 1; i <= 5; ++i) txtLabel[size_t(i)]->setText(file.labels[size_t(i - 1)]);
    txtNotes->setPlainText(file.notes);
}

void QvCategoryPanel::cmdSave_Click() {
    if (txtLabel[0]->text().trimmed().isEmpty()) {
        Ui().msgBox(QStringLiteral("The Category is a required field.  Thank you."));
        txtLabel[0]->setFocus();
        return;
    }
    // The first label is required as well, matching the card panel, which insists on the first
    // value. Labels 2 to 5 and the note may stay empty.
    if (txtLabel[1]->text().trimmed().isEmpty()) {
        Ui().msgBox(QStringLiteral("You must define at least one data element label.  Thank you."));
        txtLabel[1]->setFocus();
        return;
    }
    CardFile file;
    file.categoryId = lblQVCategoryID->text().toInt();
    file.category = txtLabel[0]->text();
    for (int i = 1; i <= 5; ++i) file.labels[size_t(i - 1)] = txtLabel[size_t(i)]->text();
    file.notes = txtNotes->toPlainText();
    // A failed save (its box shown: a card file deleted meanwhile among others) keeps what was typed.
    if (!SaveQVCategory(file)) return;
    cmdClearLabel_Click();
    fillList();
    w.refreshCardFiles();
    txtLabel[0]->setFocus();
}

void QvCategoryPanel::cmdDelete_Click() {
    if (w.DeleteInProgress) return;
    w.DeleteInProgress = true;
    const qint32 id = lblQVCategoryID->text().toInt();
    // With no category picked the id is 0 and no cards are looked up. The count of 0 then skips
    // the question, nothing is deleted, and the boxes are merely cleared and the list read again.
    const qint32 count = id ? CountQVData(id) : 0;
    // The question comes only when cards would go too. A category with 3 cards asks first, an
    // empty one is deleted at once, and any answer but Yes leaves the boxes as they are.
    const bool go = count == 0 ||
                    Ui().msgBox(QStringLiteral("There are %1 data elements in this category.\r\nDo you wish to delete all of "
                                               "them with this category?")
                                    .arg(count),
                                vb::vbYesNo) == vb::vbYes;
    if (go) {
        if (id) DeleteQVCategory(id);
        cmdClearLabel_Click();
        fillList();
        w.refreshCardFiles();
    }
    // Reached after a refusal as well, so the next delete in either panel is not blocked.
    w.DeleteInProgress = false;
}

void QvCategoryPanel::cmdClearLabel_Click() {
    for (QLineEdit* box : txtLabel) box->clear();
    txtNotes->clear();
    // Without this, the next save would go to the category loaded before.
    lblQVCategoryID->setText("0");
}

} // namespace brv
