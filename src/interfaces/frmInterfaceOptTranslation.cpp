/*
 * Edits the mappings that tie an interface's field names to the data-entry fields of a logbook
 * category. Choosing an interface lists its mappings, choosing one loads it through showRow, and
 * cmdSave_Click gathers the controls into a row that store() inserts or updates. The hidden
 * lblIFTranslateID and m_rowVersion say which stored row is being edited and in which state it was
 * read; they are set and reset together, and an id of 0 means a new mapping. The field lists
 * depend on the logbook category, so the category has to be chosen before any field is.
 */
#include "interfaces/frmInterfaceOptTranslation.h"

#include "app/AppState.h"
#include "common/ChangedElsewhere.h"
#include "common/modCommonKeys.h"
#include "interfaces/InterfaceTranslations.h"
#include "interfaces/frmInterfaceOpt.h"
#include "itineraries/DesignStore.h"
#include "platform/Clock.h"
#include "platform/UiService.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include <utility>

namespace brv {

namespace {

// Compared with the text chosen in cboInterface; the Prefill button shows for this interface
// alone.
const QString kWebInterface = QStringLiteral("Web Interface");
// The export's own rows: shown, never changed here.
const QString kXkdrExport = QStringLiteral("XKDR Export");

// The number is stored with the item and is not its place in the list: Portuguese is the fifth
// item, at index 4, but carries 5, while User Defined comes last and carries 4. Look languages up
// by this number, not by index.
const std::pair<const char*, int> kLanguages[] = {{"English", 0},    {"French", 1},  {"German", 2},      {"Italian", 3},
                                                  {"Portuguese", 5}, {"Spanish", 6}, {"User Defined", 4}};

void stampActivityInterfaceOptTranslation() { App().LastActivityTime = Clock::now(); }

QComboBox* listInterfaceOptTranslation(QWidget* parent, const QString& name) {
    auto* box = new QComboBox(parent);
    box->setObjectName(name);
    // The box keeps a width of about sixteen characters however long its items are, so a long
    // field caption does not stretch the tab.
    box->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    box->setMinimumContentsLength(16);
    return box;
}

QPushButton* buttonInterfaceOptTranslation(QWidget* parent, const char* captionInterfaceOptTranslation, const char* name) {
    auto* b = new QPushButton(QString::fromLatin1(captionInterfaceOptTranslation), parent);
    b->setObjectName(QLatin1String(name));
    b->setAutoDefault(false);
    return b;
}

QLabel* captionInterfaceOptTranslation(QWidget* parent, const char* text) { return new QLabel(QString::fromLatin1(text), parent); }

// Chooses the first item whose text is exactly the given one; none matching leaves the box.
void chooseText(QComboBox* box, const QString& text) {
    const int i = box->findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (i >= 0) box->setCurrentIndex(i);
}

} // namespace

InterfaceTranslationPage::InterfaceTranslationPage(frmInterfaceOpt& window) : m_window(window) {
    cboInterface = listInterfaceOptTranslation(this, QStringLiteral("cboInterface"));
    lstTypes = new QListWidget(this);
    lstTypes->setObjectName("lstTypes");
    txtIFCategory = new QLineEdit(this);
    txtIFCategory->setObjectName("txtIFCategory");
    SelectAllOnFocus(txtIFCategory);
    cboCategory1 = listInterfaceOptTranslation(this, QStringLiteral("cboCategory(1)"));
    cboLanguage = listInterfaceOptTranslation(this, QStringLiteral("cboLanguage"));
    for (const auto& [name, id] : kLanguages) cboLanguage->addItem(QString::fromLatin1(name), id);
    // Adding the first language made it current. Taking that back lets checkBeforeSave notice that
    // no language was chosen.
    cboLanguage->setCurrentIndex(-1);
    lblIFTranslateID = new QLabel(QStringLiteral("0"), this);
    lblIFTranslateID->setObjectName("lblIFTranslateID");
    lblIFTranslateID->hide();
    cmdPrefill = buttonInterfaceOptTranslation(this, "Prefill ->", "cmdPrefill");
    // Stays hidden until cboInterface_Click sees the web interface chosen.
    cmdPrefill->hide();
    cmdSave = buttonInterfaceOptTranslation(this, "Save", "cmdSave");
    cmdClear = buttonInterfaceOptTranslation(this, "Clear", "cmdClear");
    cmdDelete = buttonInterfaceOptTranslation(this, "Delete", "cmdDelete");

    auto* choices = new QGridLayout;
    choices->addWidget(captionInterfaceOptTranslation(this, "Type of Interface:"), 0, 0);
    choices->addWidget(cboInterface, 1, 0);
    choices->addWidget(captionInterfaceOptTranslation(this, "Select Interface Category:"), 2, 0);
    choices->addWidget(lstTypes, 3, 0);
    choices->addWidget(captionInterfaceOptTranslation(this, "Interface  Category:"), 4, 0);
    choices->addWidget(txtIFCategory, 5, 0);
    choices->addWidget(captionInterfaceOptTranslation(this, "Select Logbook Category:"), 6, 0);
    choices->addWidget(cboCategory1, 7, 0);
    choices->addWidget(captionInterfaceOptTranslation(this, "Select Language:"), 8, 0);
    choices->addWidget(cboLanguage, 9, 0);
    choices->setRowStretch(3, 1);

    // Fifteen rows: the request's field name beside the data-entry field it fills.
    auto* fields = new QGridLayout;
    fields->setVerticalSpacing(2);
    for (int i = 0; i < kFields; ++i) {
        txtWebElement[size_t(i)] = new QLineEdit(this);
        txtWebElement[size_t(i)]->setObjectName(QStringLiteral("txtWebElement(%1)").arg(i));
        cboWebElement[size_t(i)] = listInterfaceOptTranslation(this, QStringLiteral("cboWebElement(%1)").arg(i));
        fields->addWidget(txtWebElement[size_t(i)], i, 0);
        fields->addWidget(cboWebElement[size_t(i)], i, 1);
    }

    auto* buttons = new QHBoxLayout;
    for (QPushButton* b : {cmdPrefill, cmdSave, cmdClear, cmdDelete}) buttons->addWidget(b);
    buttons->addStretch(1);
    auto* columns = new QHBoxLayout;
    columns->addLayout(choices, 1);
    columns->addLayout(fields, 2);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(columns, 1);
    layout->addLayout(buttons);

    // activated comes from the user alone, so filling the list in GetIFParameters does not run the
    // handler. It also comes when the same interface is picked again, which lists its mappings
    // afresh.
    connect(cboInterface, &QComboBox::activated, this, [this] { cboInterface_Click(); });
    connect(lstTypes, &QListWidget::itemClicked, this, [this] { lstTypes_Click(); });
    // This signal also fires when code changes the index. showRow relies on that to have the field
    // lists refilled before it chooses fields in them.
    connect(cboCategory1, &QComboBox::currentIndexChanged, this, [this] { cboCategory_Click(); });
    connect(cmdPrefill, &QPushButton::clicked, this, [this] { cmdPrefill_Click(); });
    connect(cmdSave, &QPushButton::clicked, this, [this] { cmdSave_Click(); });
    connect(cmdClear, &QPushButton::clicked, this, [this] { cmdClear_Click(); });
    connect(cmdDelete, &QPushButton::clicked, this, [this] { cmdDelete_Click(); });
}

void InterfaceTranslationPage::chooseLanguage(qint32 languageId) {
    // findData gives -1 for a number not in kLanguages, and the box then shows no language.
    cboLanguage->setCurrentIndex(cboLanguage->findData(languageId));
}

void InterfaceTranslationPage::GetIFParameters() {
    cboInterface->clear();
    // The brv:: prefix is needed: inside the class the bare name means this method, not the
    // function that reads the interfaces.
    for (const InterfaceListItem& item : brv::GetIFParameters()) cboInterface->addItem(item.text, item.id);
    cboInterface->setCurrentIndex(-1);
}

// Lists the stored mappings of the chosen interface. The list is emptied first, so when the read
// gives nothing back it stays empty and shows no rows of another interface.
void InterfaceTranslationPage::listCategories() {
    lstTypes->clear();
    const auto items = GetIFCategorys(cboInterface->currentText());
    if (!items) return;
    for (const InterfaceListItem& item : *items) {
        // Naming the list as parent appends the item and makes the list its owner. The mapping's
        // id goes along as item data, from which lstTypes_Click loads the row.
        auto* row = new QListWidgetItem(item.text, lstTypes);
        row->setData(Qt::UserRole, item.id);
    }
}

void InterfaceTranslationPage::cboInterface_Click() {
    if (cboInterface->currentIndex() >= 0) {
        listCategories();
        const QString chosen = cboInterface->currentText();
        // For the export the three editing buttons disappear, while its mappings can still be
        // picked and looked at.
        const bool editable = chosen != kXkdrExport;
        for (QPushButton* b : {cmdSave, cmdDelete, cmdClear}) b->setVisible(editable);
        cmdPrefill->setVisible(chosen == kWebInterface);
    }
    // Clearing drops the loaded id, so a mapping of the interface shown before cannot be saved
    // under the new one.
    cmdClear_Click();
}

void InterfaceTranslationPage::lstTypes_Click() {
    stampActivityInterfaceOptTranslation();
    const QListWidgetItem* item = lstTypes->currentItem();
    if (!item) return;
    const qint32 id = item->data(Qt::UserRole).toInt();
    // The mapping is read again at each click, so the tab gets the present row version for its
    // later save. If the read gives no row, the tab stays as it was.
    if (const auto row = GetIFCategory(id)) showRow(*row);
}

// Puts a stored mapping on the tab, after a click in the list or after a save met a change made
// elsewhere. The category comes first because it refills the field lists; choosing fields earlier
// would lose them again.
void InterfaceTranslationPage::showRow(const InterfaceTranslation& row) {
    // The row's category offers its fields afresh, none chosen, also when it is the category
    // already shown; a category or language no longer offered leaves its box as it was.
    const int category = cboCategory1->findText(row.LogType, Qt::MatchExactly | Qt::MatchCaseSensitive);
    // Setting the index a box already has emits no signal, so in this case the refill must be
    // called by hand.
    if (category >= 0 && category == cboCategory1->currentIndex())
        cboCategory_Click();
    else if (category >= 0)
        cboCategory1->setCurrentIndex(category);
    const int language = cboLanguage->findData(row.LanguageCode);
    if (language >= 0) cboLanguage->setCurrentIndex(language);
    txtIFCategory->setText(row.TypeOfRequest);
    for (int i = 0; i < kFields; ++i) {
        txtWebElement[size_t(i)]->setText(row.IFDE[size_t(i)]);
        // An empty stored name leaves the box with none chosen. So does a name the category no
        // longer offers, since chooseText then changes nothing.
        if (!row.DEElement[size_t(i)].trimmed().isEmpty()) chooseText(cboWebElement[size_t(i)], row.DEElement[size_t(i)]);
    }
    lblIFTranslateID->setText(QString::number(row.IFTranslateID));
    // This version goes back with the next save, where the update is checked for changes made
    // elsewhere.
    m_rowVersion = row.RowVersion;
}

// Refills the field lists with the captions of the chosen category and drops the fields chosen so
// far. The field names typed beside them are kept.
void InterfaceTranslationPage::cboCategory_Click() {
    stampActivityInterfaceOptTranslation();
    // The index is -1 when the category list is emptied or nothing is chosen; there is no category
    // id to look up then.
    if (cboCategory1->currentIndex() < 0) return;
    const QStringList labels = GetDEElements(cboCategory1->currentData().toInt());
    for (QComboBox* box : cboWebElement) {
        const QSignalBlocker quiet(box);
        box->clear();
        box->addItems(labels);
        // addItems makes the first caption current in an empty box. Without this reset every row
        // would look mapped to that caption, and a save would store it.
        box->setCurrentIndex(-1);
    }
}

void InterfaceTranslationPage::cmdPrefill_Click() {
    // Counts from 1: row 0 gets WebData1. Names already typed are replaced, and a row whose field
    // is still unchosen loses its name again at the save.
    for (int i = 0; i < kFields; ++i) txtWebElement[size_t(i)]->setText(QStringLiteral("WebData%1").arg(i + 1));
}

// Reports one missing entry at a time, in the order of the table, and puts the focus on it. Each
// text in the table belongs to the condition beside it.
bool InterfaceTranslationPage::checkBeforeSave() {
    struct Check {
        bool missing;
        const char* message;
        QWidget* focus;
    };
    const Check checks[] = {
        {cboInterface->currentIndex() < 0, "Please select the Type of Interface.  Thank you.", cboInterface},
        {txtIFCategory->text().trimmed().isEmpty(), "Please enter the Interface Category.  Thank you.", txtIFCategory},
        {cboCategory1->currentIndex() < 0, "Please select the Logbook Category.  Thank you.", cboCategory1},
        {cboLanguage->currentIndex() < 0, "Please select the Language.  Thank you.", cboLanguage},
    };
    for (const Check& check : checks) {
        if (!check.missing) continue;
        Ui().msgBox(QString::fromLatin1(check.message));
        check.focus->setFocus();
        return false;
    }
    return true;
}

void InterfaceTranslationPage::cmdSave_Click() {
    stampActivityInterfaceOptTranslation();
    if (!checkBeforeSave()) return;
    InterfaceTranslation row;
    // The label's "0" becomes 0, which store() takes as a new mapping; another number updates that
    // row.
    row.IFTranslateID = lblIFTranslateID->text().toInt();
    row.TypeOfInterface = cboInterface->currentText();
    row.TypeOfRequest = txtIFCategory->text();
    row.LogType = cboCategory1->currentText();
    row.LanguageCode = cboLanguage->currentData().toInt();
    for (int i = 0; i < kFields; ++i) {
        // A field name without a data-entry field to fill is not kept.
        if (cboWebElement[size_t(i)]->currentIndex() < 0) txtWebElement[size_t(i)]->clear();
        row.IFDE[size_t(i)] = txtWebElement[size_t(i)]->text();
        row.DEElement[size_t(i)] = cboWebElement[size_t(i)]->currentText();
    }
    row.RowVersion = m_rowVersion;
    // A failed or refused write has said why; the tab keeps what was typed for another try.
    if (!store(row)) return;
    // Listed again because the save may have added a mapping or renamed one. The clearing after it
    // sets the id back to 0, so the next save does not overwrite the row just stored.
    listCategories();
    cmdClear_Click();
    m_window.cmdExit->setFocus();
}

// Returns true only when the row was written, since cmdSave_Click clears the tab on true. The
// other outcomes leave what was typed, unless the user agrees to load the stored row over it.
bool InterfaceTranslationPage::store(const InterfaceTranslation& row) {
    if (row.IFTranslateID == 0) return InsertInterfaceTranslation(row).has_value();
    const std::optional<db::StampCheck> outcome = UpdateInterfaceTranslation(row);
    if (!outcome) return false;
    switch (*outcome) {
    case db::StampCheck::Written: return true;
    case db::StampCheck::ChangedElsewhere:
        if (AskReloadChangedElsewhere(QStringLiteral("interface field mapping"))) {
            // showRow brings the stored texts together with their row version, so a save after the
            // reload starts from the present state. If the user declines, the old version stays
            // and is sent again with the next save.
            if (const auto stored = GetIFCategory(row.IFTranslateID)) showRow(*stored);
        }
        return false;
    case db::StampCheck::RowGone:
        // Deleted at another workstation: what was typed stays, to be saved as a new mapping.
        Ui().msgBox(QStringLiteral("This Interface Field Mapping no longer exists.  It was deleted at another workstation."),
                    vb::vbExclamation);
        // With id 0 the next save inserts, where the old id would again aim at a row that is gone.
        lblIFTranslateID->setText(QStringLiteral("0"));
        m_rowVersion = 0;
        listCategories();
        return false;
    }
    return false;
}

// Makes the tab ready for a new mapping. Interface, logbook category and language stay chosen, so
// several mappings of one kind can be entered in a row.
void InterfaceTranslationPage::cmdClear_Click() {
    stampActivityInterfaceOptTranslation();
    lblIFTranslateID->setText(QStringLiteral("0"));
    m_rowVersion = 0;
    txtIFCategory->clear();
    for (QLineEdit* box : txtWebElement) box->clear();
    for (QComboBox* box : cboWebElement) box->setCurrentIndex(-1);
}

void InterfaceTranslationPage::cmdDelete_Click() {
    if (Ui().msgBox(QStringLiteral("Do you wish to Delete this Interface Field Mapping?"), vb::vbYesNo) != vb::vbYes)
        return;
    // Zero means deleted. Another number is shown to the user, and the mapping stays on the tab
    // and in the list.
    const long error = DeleteIFTranslate(lblIFTranslateID->text().toInt());
    if (error != 0) {
        Ui().msgBox(QStringLiteral("The Interface Field Mapping could not be deleted (error %1).").arg(error),
                    vb::vbExclamation);
        return;
    }
    // The deleted row leaves the listInterfaceOptTranslation, and the tab no longer points at it.
    listCategories();
    cmdClear_Click();
}

} // namespace brv

// Qt's meta-object code of this file's classes, compiled with it.
#include "moc_frmInterfaceOptTranslation.cpp"
