/*
 * Lets the user edit named letter templates with replaceable tokens. The id set by setId() ties
 * the page together: picking a name loads that template and its id, while 0 stands for a text not
 * yet stored. Save passes id, name and text on together, so each path that changes the template on
 * show must set the id too. Line breaks are LF in the box and CR LF in the store, converted on
 * reading and on saving. After a successful save or a confirmed delete, the page is cleared and
 * the list of names filled again.
 */
#include "config/frmConfigOptLetters.h"

#include "app/AppState.h"
#include "app/ErrorBoxes.h"
#include "app/OptionState.h"
#include "app/Options.h"
#include "app/TextRules.h"
#include "app/TextStore.h"
#include "common/ColumnLimits.h"
#include "common/NamedWidgets.h"
#include "common/OtherDataBoxes.h"
#include "common/TextBoxes.h"
#include "common/frmShowList.h"
#include "common/modCommonKeys.h"
#include "config/CorrespondenceTemplates.h"
#include "platform/UiService.h"
#include "security/modCommonCards.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTextCursor>
#include <QTextEdit>
#include <QVBoxLayout>

namespace brv {

namespace {

const QString kFormConfigOptLetters = QStringLiteral("frmConfigOpt");
// Used both for listing the names and for reading a text, so that an id taken from the list is
// looked up under the same code.
const QString kTemplateList = QStringLiteral("B");
// Texts shorter than this hold no card number worth screening.
constexpr int kShortestScreened = 15;

// Auto-default is off so that Enter, pressed in the name box for instance, doesn't set off one of
// this page's buttons in a dialog.
QPushButton* button(const QString& caption, const char* name, QWidget* parent) {
    auto* b = named(new QPushButton(caption, parent), QString::fromLatin1(name));
    b->setAutoDefault(false);
    return b;
}

QVBoxLayout* captioned(const QString& caption, QWidget* below, QWidget* parent) {
    auto* column = new QVBoxLayout;
    column->addWidget(new QLabel(caption, parent));
    column->addWidget(below, 1);
    return column;
}

} // namespace

ConfigLettersPage::ConfigLettersPage(QWidget* parent) : QWidget(parent) {
    setObjectName("ConfigLettersPage");
    lstCorrespondence = named(new QListWidget(this), "lstCorrespondence");
    txtCorrespondenceName = named(new QLineEdit(this), "txtCorrespondenceName");
    // The template's name is held to the width of the column given here; the content box gets no
    // such limit.
    LimitToColumn(txtCorrespondenceName, QStringLiteral("Other"), QStringLiteral("OtherValue"));
    SelectAllOnFocus(txtCorrespondenceName);
    cmdFindTypes = button(QStringLiteral("?"), "cmdFindTypes", this);
    cmdFindTypes->setToolTip(QStringLiteral("Logbook Entry Types"));
    cmdFindTypes->setMaximumWidth(cmdFindTypes->sizeHint().height() * 2);
    txtCorrespondence = named(new RichTextBox(this), "txtCorrespondence");
    // Pasted text loses its formatting on entry. The save takes plain text, so formatting shown
    // here would be lost anyway.
    txtCorrespondence->setAcceptRichText(false);
    cmdSave = button(QStringLiteral("Save"), "cmdSave", this);
    cmdDelete = button(QStringLiteral("Delete"), "cmdDelete", this);
    cmdClear = button(QStringLiteral("Clear"), "cmdClear", this);
    lstElements = named(new QListWidget(this), "lstElements");
    lstLogbookElements = named(new QListWidget(this), "lstLogbookElements");
    // Mirrors m_id as text and starts at "0", the value for no stored template.
    lblCorrespondenceID = hiddenLabel(this, "lblCorrespondenceID", QStringLiteral("0"));

    auto* edit = new QGridLayout;
    edit->addWidget(new QLabel(QStringLiteral("Correspondence Names:"), this), 0, 0);
    edit->addWidget(lstCorrespondence, 1, 0, 3, 1);
    auto* nameRow = new QHBoxLayout;
    nameRow->addWidget(txtCorrespondenceName, 1);
    nameRow->addWidget(cmdFindTypes);
    edit->addLayout(nameRow, 0, 1);
    edit->addWidget(new QLabel(QStringLiteral("Correspondence Content:"), this), 1, 1);
    edit->addWidget(txtCorrespondence, 2, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    for (QPushButton* b : {cmdSave, cmdDelete, cmdClear}) buttons->addWidget(b);
    edit->addLayout(buttons, 3, 1);
    edit->setColumnStretch(0, 1);
    edit->setColumnStretch(1, 2);
    edit->setRowStretch(2, 1);

    auto* mappings = new QLabel(QStringLiteral("To create replaceable content in your correspondence these data "
                                               "mappings to Logbook (~~~Log* Only) or to Profile data elements are "
                                               "available:"),
                                this);
    mappings->setWordWrap(true);
    auto* tokens = new QHBoxLayout;
    tokens->addLayout(captioned(QStringLiteral("Common Data Items"), lstElements, this));
    tokens->addLayout(captioned(QStringLiteral("Logbook Category Items"), lstLogbookElements, this));

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(edit, 3);
    layout->addWidget(mappings);
    layout->addLayout(tokens, 2);

    // Two signals lead to one handler. currentRowChanged covers the keyboard, but stays silent
    // when the user clicks the row that is already current, as after "Clear", which leaves the
    // list's row alone. itemClicked brings the template back in that case.
    connect(lstCorrespondence, &QListWidget::currentRowChanged, this, [this] { lstCorrespondence_Click(); });
    connect(lstCorrespondence, &QListWidget::itemClicked, this, [this] { lstCorrespondence_Click(); });
    connect(lstElements, &QListWidget::itemDoubleClicked, this, [this] { lstElements_DblClick(); });
    connect(lstLogbookElements, &QListWidget::itemDoubleClicked, this, [this] { lstLogbookElements_DblClick(); });
    connect(cmdFindTypes, &QPushButton::clicked, this, [this] { cmdFindTypes_Click(); });
    connect(cmdSave, &QPushButton::clicked, this, [this] { cmdSave_Click(); });
    connect(cmdDelete, &QPushButton::clicked, this, [this] { cmdDelete_Click(); });
    connect(cmdClear, &QPushButton::clicked, this, [this] { cmdClear_Click(); });
}

// Fills both lists and drops the current id, so that nothing counts as being edited. The category
// tokens are not filled here, since they depend on a template's name.
void ConfigLettersPage::load() {
    lstElements->clear();
    lstElements->addItems(CommonCorrespondenceTokens());
    fillTemplates();
    setId(0);
}

// Changes the id and its label together; setting m_id alone would leave the label showing another
// template.
void ConfigLettersPage::setId(qint32 id) {
    m_id = id;
    lblCorrespondenceID->setText(QString::number(id));
}

void ConfigLettersPage::fillTemplates() {
    // Refilling can move the current row. With signals on, that would run
    // lstCorrespondence_Click() and could replace the contents of the name and text boxes.
    const QSignalBlocker quiet(lstCorrespondence);
    GetOtherData(kTemplateList, lstCorrespondence, false, false, false);
}

void ConfigLettersPage::lstCorrespondence_Click() {
    const QListWidgetItem* item = lstCorrespondence->currentItem();
    // There may be no current item, for example when the list is empty or its row was set to -1;
    // the boxes then stay as they are.
    if (!item || lstCorrespondence->currentRow() < 0) return;
    txtCorrespondenceName->setText(item->text());
    // The id is the item's user data, which the filling of the list has to provide. It must be set
    // before the text is fetched, because GetECT() is called with m_id.
    setId(item->data(Qt::UserRole).toInt());
    // Stored with CR LF line breaks; the box keeps lines by LF alone.
    QString text = GetECT(m_id, kTemplateList);
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    txtCorrespondence->setPlainText(text);
    LoadLogbookElements(item->text());
}

void ConfigLettersPage::LoadLogbookElements(const QString& name) {
    try {
        // Cleared first, so that a failure leaves an empty list and not the tokens of another
        // category. The error is shown here and goes no further, which lets the caller keep the
        // template it has just loaded.
        lstLogbookElements->clear();
        lstLogbookElements->addItems(CategoryCorrespondenceTokens(name));
    } catch (const std::exception& e) {
        ShowFormError(QStringLiteral("LoadLogbookElements"), kFormConfigOptLetters, asProcError(e));
    }
}

void ConfigLettersPage::appendToken(QListWidget* list) {
    const QListWidgetItem* item = list->currentItem();
    if (!item) return;
    // At the very end of the text, wherever the caret stands.
    QTextCursor end(txtCorrespondence->document());
    // This cursor is separate from the box's own, so a token doesn't replace text the user has
    // selected, as inserting at the visible caret would.
    end.movePosition(QTextCursor::End);
    end.insertText(item->text());
}

void ConfigLettersPage::lstElements_DblClick() { appendToken(lstElements); }

void ConfigLettersPage::lstLogbookElements_DblClick() { appendToken(lstLogbookElements); }

void ConfigLettersPage::cmdFindTypes_Click() {
    try {
        frmShowList list(this, PickList::LogbookCategories);
        // The list may already have closed itself while being built; it is then not shown, but its
        // result is still read below.
        if (!list.unloaded()) Ui().showModal(&list);
        const QString picked = list.picked();
        if (picked == QLatin1String("CANCEL")) return;
        for (int row = 0; row < lstCorrespondence->count(); ++row) {
            // The match is exact, including upper and lower case, and the first row with the name
            // wins.
            if (lstCorrespondence->item(row)->text() != picked) continue;
            {
                // The signal is held back and the handler called by hand, so it runs once whether
                // the row changes or was current already. In the second case no signal would come
                // at all.
                const QSignalBlocker quiet(lstCorrespondence);
                lstCorrespondence->setCurrentRow(row);
            }
            lstCorrespondence_Click();
            return;
        }
        // A category without a template: a new one of its name, stored by "Save".
        {
            const QSignalBlocker quiet(lstCorrespondence);
            // Takes the highlight off the old template, which would otherwise still look like the
            // one being edited.
            lstCorrespondence->setCurrentRow(-1);
            lstCorrespondence->clearSelection();
        }
        // Without this the id of the template shown before would remain, and "Save" would pass the
        // new name and text on under that id.
        setId(0);
        txtCorrespondence->clear();
        txtCorrespondenceName->setText(picked);
        LoadLogbookElements(picked);
    } catch (const std::exception& e) {
        ShowFormError(QStringLiteral("cmdFindTypes_Click"), kFormConfigOptLetters, asProcError(e));
    }
}

// Runs from the cheap checks to the store: name, text, card numbers, then the save itself. Every
// refusal returns before the boxes are cleared, so what was typed is kept for correction.
void ConfigLettersPage::cmdSave_Click() {
    const QString name = txtCorrespondenceName->text();
    // Trimming serves the test only; the name goes to SaveCorrespondence() as typed.
    if (name.trimmed().isEmpty()) {
        Ui().msgBox(QStringLiteral("The Correspondence Definition must be given a name.  Thank you."));
        txtCorrespondenceName->setFocus();
        return;
    }
    QString text = txtCorrespondence->toPlainText();
    if (text.trimmed().isEmpty()) {
        Ui().msgBox(QStringLiteral("You must define some text for this Correspondence Definition.  Thank you."));
        txtCorrespondence->setFocus();
        return;
    }
    // The box gives bare LF breaks, so no CR is doubled. The length tested next includes the added
    // characters: "Dear Sir", a break and "Hello" are 14 characters in the box but 15 here, just
    // enough to be screened.
    text.replace(QLatin1Char('\n'), QLatin1String("\r\n"));
    if (FollowCardProtection() && text.size() >= kShortestScreened) {
        // The scan gets its own copy, which keeps the text to be saved out of its reach. It runs
        // first because it supplies the number found, which the second test looks up in the full
        // text; only when both agree is the save refused.
        QString scanned = text, found;
        if (CheckForCCNumber(scanned, false, &found) && CreditCardInString(text, found)) {
            Ui().msgBox(QStringLiteral("A Credit Card Number may Not be saved in the Correspondence Content."));
            txtCorrespondence->setFocus();
            return;
        }
    }
    const TemplateSave saved = SaveCorrespondence(m_id, name, text);
    if (saved.outcome == TemplateSaveOutcome::NameTaken) {
        Ui().msgBox(QStringLiteral("There is already a Correspondence Definition named ") + TrimBlanks(name) +
                    QStringLiteral(".  Please choose another name.  Thank you."));
        txtCorrespondenceName->setFocus();
        return;
    }
    // A failure was shown; the tab keeps what was typed.
    if (saved.outcome != TemplateSaveOutcome::Saved) return;
    // Clearing resets the id to 0, so the next "Save" starts a new template. The list is filled
    // afterwards to pick up a new or changed name.
    cmdClear_Click();
    fillTemplates();
}

void ConfigLettersPage::cmdDelete_Click() {
    // Asked even when no stored template is loaded, because typed text is lost as well. An answer
    // other than Yes leaves everything untouched.
    if (Ui().msgBox(QStringLiteral("Press <Yes> to DELETE this Correspondence Definition.\n"
                                   "Press <No> if you DO NOT wish to delete."),
                    vb::vbYesNo) != vb::vbYes)
        return;
    lstLogbookElements->clear();
    // With id 0 there is nothing in the store to delete, and the button merely empties the page.
    if (m_id != 0) DeleteCorrespondence(m_id);
    cmdClear_Click();
    fillTemplates();
}

// Empties the editing side only. The list of names keeps its current row, and the common tokens
// stay because they don't depend on a template.
void ConfigLettersPage::cmdClear_Click() {
    setId(0);
    txtCorrespondenceName->clear();
    txtCorrespondence->clear();
    lstLogbookElements->clear();
}

} // namespace brv

// Qt's meta-object code of this file's classes, compiled with it.
#include "moc_frmConfigOptLetters.cpp"
