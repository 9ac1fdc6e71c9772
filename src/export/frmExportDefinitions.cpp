// The export window's saved definitions: the box of definitions, saving under a new or the
// chosen name, deleting, reading a definition back onto the criteria, and the output file
// each user last used with a definition.
#include "app/AppState.h"
#include "app/ErrorBoxes.h"
#include "common/ChangedElsewhere.h"
#include "common/modCommon.h"
#include "export/ExportDefinitions.h"
#include "export/frmExport.h"
#include "export/frmExportParts.h"
#include "platform/UiService.h"

#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QTreeWidget>

namespace brv {

using namespace export_window;

namespace {

// The entry at index 0 of the box, with id 0. pbSave_Click knows it by its index,
// cboSavedExports_Click by the id.
const QString kNewDefinition = QStringLiteral("New Definition");

// Collects every top-level row, ticked or not, with its key as a number and its first column's
// text.
std::vector<ExportChoice> rowsOf(const QTreeWidget* list) {
    std::vector<ExportChoice> rows;
    for (int i = 0; i < list->topLevelItemCount(); ++i)
        rows.push_back({keyOf(list->topLevelItem(i)).toInt(), list->topLevelItem(i)->text(0)});
    return rows;
}

// Ticks exactly the rows given.
void tickOnly(QTreeWidget* list, const std::vector<ExportChoice>& rows) {
    for (int i = list->topLevelItemCount() - 1; i >= 0; --i) {
        QTreeWidgetItem* row = list->topLevelItem(i);
        const qint32 id = keyOf(row).toInt();
        // Each row is set, not just those given, so earlier ticks go: with rows 2, 3 and 5 in the
        // list and 2 and 5 given, 3 ends unticked. An empty vector unticks the whole list, and an
        // id without a row is passed over.
        setChecked(row, std::any_of(rows.begin(), rows.end(), [id](const ExportChoice& c) { return c.id == id; }));
    }
}

} // namespace

// ---- The remembered output file ---------------------------------------------------------------

QString frmExport::GetDefFilename(qint32 id) const {
    // An entry that is missing or empty gives the default file. WorkFolder is joined to the name
    // as it stands, so it must end with a separator.
    const QString path = ReadSettingsFile(ini::ExportFile, id, SettingsFilePath());
    return path.isEmpty() ? App().WorkFolder + QStringLiteral("BvLogExport.csv") : path;
}

void frmExport::SetDefFilename(qint32 id, const QString& path) const {
    WriteSettingsFile(ini::ExportFile, id, path, SettingsFilePath());
}

// Called once a definition is gone, whether deleted here or found deleted while saving, so that no
// path stays behind under its id.
void frmExport::RemoveDefFilename(qint32 id) const { WriteSettingsFile(ini::ExportFile, id, std::nullopt, SettingsFilePath()); }

// ---- The box of definitions -------------------------------------------------------------------

void frmExport::LoadSavedExportDefinitions() {
    // "New Definition" must come first, because index 0 is what other methods choose to leave a
    // stored definition. If the names can't be read, it is the only entry.
    cboSavedExports->addItem(kNewDefinition, 0);
    if (const auto definitions = ExportDefinitionNames())
        for (const ExportDefinitionItem& d : *definitions) cboSavedExports->addItem(d.name, d.id);
    cboSavedExports->setCurrentIndex(0);
}

qint32 frmExport::chosenDefinition() const {
    // 0 means no stored definition: nothing chosen, "New Definition", or a new entry whose row has
    // not been created yet.
    return cboSavedExports->currentIndex() < 0 ? 0 : cboSavedExports->currentData().toInt();
}

// Chooses an entry from code and handles the choice once, whether or not the entry changed.
void frmExport::setDefinitionSelection(int index) {
    {
        // setCurrentIndex sends a signal only when the index changes. Blocking it and calling the
        // handler below gives exactly one run in both cases.
        const QSignalBlocker quiet(cboSavedExports);
        cboSavedExports->setCurrentIndex(index);
    }
    cboSavedExports_Click();
}

void frmExport::cboSavedExports_Click() {
    // Filling the box while the window is being built also changes its index; that must not reset
    // or load anything.
    if (m_formLoading) return;
    const qint32 id = chosenDefinition();
    pbDel->setEnabled(id > 0);
    if (id != 0) {
        // The reset comes before loading, since LoadExportDefinition takes criteria() as its
        // starting point and would otherwise mix in the previous choice. ShowFirstSelectedCategory
        // comes last, as it looks for the marks that loading sets.
        ClearEverything();
        LoadExportDefinition(id);
        tvwDetails->setCurrentItem(tvwDetails->topLevelItem(0));
        ShowFirstSelectedCategory();
    } else if (!m_addingDefinition) {
        ClearEverything();
        txtExportFile->setText(App().WorkFolder + QStringLiteral("BvLogExport.csv"));
    }
}

// At index 0 the save asks for a name and creates a definition; at any other entry it stores over
// the chosen one. Both ways remember the output file only after the definition itself was stored.
void frmExport::pbSave_Click() {
    if (cboSavedExports->currentIndex() == 0) {
        QString name;
        for (bool again = true; again;) {
            name = Ui().inputBox(QStringLiteral("Please enter a descriptive name for the Export Definition below."),
                                 QStringLiteral("Saved Export Definition Name"), QString())
                       .trimmed();
            // An empty name, or one of blanks only, ends the save with nothing changed.
            if (name.isEmpty()) return;
            again = false;
            for (int i = 0; i < cboSavedExports->count(); ++i) {
                // The comparison is exact, including case, and covers entry 0, so "New Definition"
                // is refused as a name too.
                if (cboSavedExports->itemText(i) != name) continue;
                if (Ui().msgBox(QStringLiteral("The name you have selected already exists.\r\n\r\n"
                                               "Would you like to enter another name?"),
                                vb::vbYesNo | vb::vbQuestion, QStringLiteral("Name already exists")) != vb::vbYes)
                    return;
                again = true;
            }
        }
        // The flag has to be up before the new entry is chosen. That entry still has id 0, so
        // cboSavedExports_Click would otherwise call ClearEverything, and the definition would be
        // stored from an empty window.
        m_addingDefinition = true;
        cboSavedExports->addItem(name, 0);
        const int entry = cboSavedExports->count() - 1;
        cboSavedExports->setCurrentIndex(entry);
        // The name and the choices are stored together, so that no definition stands without them.
        const std::optional<qint32> id = CreateExportDefinition(name, ExportDefinitionText(criteria()));
        if (!id) {
            // Nothing was stored (the box said why): the entry goes again and the criteria on
            // screen stay under "New Definition".
            {
                // Removing the current entry makes Qt move to a neighbour, here the last stored
                // definition. Unblocked, that would load it over the criteria on screen.
                const QSignalBlocker quiet(cboSavedExports);
                cboSavedExports->removeItem(entry);
                cboSavedExports->setCurrentIndex(0);
            }
            m_addingDefinition = false;
            // The handler did not run for the return to entry 0, so the button is set by hand.
            pbDel->setEnabled(false);
            return;
        }
        // From here on the entry stands for a stored row, and the next save goes over it instead
        // of asking for a name.
        cboSavedExports->setItemData(entry, *id);
        // A new definition starts with stamp 0. The first save over it sends 0 and, once written,
        // raises the field to 1.
        m_definitionStamp = 0;
        m_addingDefinition = false;
        SetDefFilename(*id, txtExportFile->text().trimmed());
        pbDel->setEnabled(true);
        return;
    }
    const qint32 id = chosenDefinition();
    // After a refused or failed save the remembered output file stays as it was.
    if (!storeDefinition(id, ExportDefinitionText(criteria()))) return;
    SetDefFilename(id, txtExportFile->text().trimmed());
    pbDel->setEnabled(true);
}

bool frmExport::storeDefinition(qint32 id, const QString& text) {
    m_reloaded = false;
    // The stamp goes along so that the text is written only over the state this window knows. No
    // value means the save failed; the stamp then stays, and the save can be tried again.
    const std::optional<db::StampCheck> outcome = SaveExportDefinition(id, text, m_definitionStamp);
    if (!outcome) return false;
    switch (*outcome) {
    // The window counts along with the stored row: loaded with stamp 4, it holds 5 after the save
    // and sends 5 next time. Without the step, a second save would look like a change from another
    // workstation.
    case db::StampCheck::Written: ++m_definitionStamp; return true;
    case db::StampCheck::ChangedElsewhere:
        // The choices stay on the screen unless the user takes the stored ones.
        if (AskReloadChangedElsewhere(QStringLiteral("export definition"))) {
            // The box keeps its entry, so no signal would come; the direct call resets the window
            // and reads the definition with its present stamp. The result is still false, because
            // the user's own text was not stored.
            cboSavedExports_Click();
            m_reloaded = true;
        }
        return false;
    case db::StampCheck::RowGone:
        // Deleted at another workstation: the choices stay, to be saved under a name anew.
        Ui().msgBox(QStringLiteral("This Export Definition no longer exists.  It was deleted at another workstation."),
                    vb::vbExclamation);
        RemoveDefFilename(id);
        {
            // Blocked so that removing the entry doesn't load a neighbour over the choices that
            // are to stay. At index 0 the next save asks for a name and creates a new row.
            const QSignalBlocker quiet(cboSavedExports);
            cboSavedExports->removeItem(cboSavedExports->currentIndex());
            cboSavedExports->setCurrentIndex(0);
        }
        pbDel->setEnabled(false);
        return false;
    }
    return false;
}

void frmExport::pbDel_Click() {
    const qint32 id = chosenDefinition();
    // "New Definition" has id 0 and can't be deleted.
    if (id <= 0) return;
    if (Ui().msgBox(QStringLiteral("You have chosen to delete the following Export Definition:\r\n'") +
                        cboSavedExports->currentText() +
                        QStringLiteral("'\r\n\r\nAre you sure you wish to delete this definition"),
                    vb::vbYesNo | vb::vbQuestion | vb::vbDefaultButton2, QStringLiteral("Confirm definition removal")) !=
        vb::vbYes)
        return;
    // A definition that could not be deleted stays in the box.
    if (!DeleteExportDefinition(id)) return;
    RemoveDefFilename(id);
    {
        // The block ends with this scope, before the selection is set. Otherwise the neighbour Qt
        // moves to would be loaded first, only to be cleared again.
        const QSignalBlocker quiet(cboSavedExports);
        cboSavedExports->removeItem(cboSavedExports->currentIndex());
    }
    // Going back to "New Definition" clears the criteria and puts the default output file in its
    // box.
    setDefinitionSelection(0);
}

// ---- Reading a definition ---------------------------------------------------------------------

ExportOffer frmExport::offer() const {
    // Gathers what the window has to offer now, for a stored definition to be matched against.
    // Fields are handed over as a function, so none are read here; the reader asks by category id.
    ExportOffer o;
    o.categories = rowsOf(lvwLogbookCategories);
    o.profileTypes = rowsOf(lvwProfileTypes);
    o.concierges = rowsOf(lvwConcierges);
    o.groups = rowsOf(lvwGroups);
    o.fieldsOf = [](qint32 logTypeId) { return GetLogbookBackPanelItems(logTypeId); };
    return o;
}

void frmExport::LoadExportDefinition(qint32 id) {
    // The qualifier is needed: inside the class the plain name means this method, which would call
    // itself.
    const std::optional<StoredExportDefinition> stored = brv::LoadExportDefinition(id);
    if (!stored) return;
    // Taken before the test for an empty text, so that a definition without data can be filled by
    // choosing criteria and saving over it.
    m_definitionStamp = stored->rowVersion;
    const QString* text = &stored->text;
    if (text->isEmpty()) {
        Ui().msgBox(QStringLiteral("The definition for '") + cboSavedExports->currentText() +
                        QStringLiteral("' is empty. Please\r\nselect your definition criteria and click the save button."),
                    vb::vbExclamation, QStringLiteral("No definition data"));
        return;
    }
    const ExportDefinitionRead read = ReadExportDefinition(*text, offer(), criteria());
    // The criteria go onto the controls before a misfit is reported, so the user sees what was
    // read behind the message.
    applyCriteria(read.criteria);
    if (read.misfit) {
        ShowFormError(QStringLiteral("LoadExportDefinition"), QStringLiteral("frmExport"), *read.misfit);
        return;
    }
    lvElements->setCurrentItem(lvElements->topLevelItem(0));
    txtExportFile->setText(GetDefFilename(id));
}

// Sets the controls to criteria read onto the reset window; each change runs its handler, so
// the marks and the summary lines follow.
void frmExport::applyCriteria(const ExportCriteria& c) {
    // The categories' fields as remembered, unticked; ticking them chooses the categories in
    // the definition's order.
    m_selections = c.categories;
    for (ExportCategory& category : m_selections)
        for (BackPanelItem& field : category.fields) field.Chosen = false;
    for (const ExportCategory& category : c.categories) {
        if (!category.chosen()) continue;
        // Finds the category already remembered from the line above the loops, so its fields are
        // not read again. It also makes the field list show this category, which the ticks below
        // rely on.
        SelectLogbookItem(category.logTypeId);
        // The marks come from c, as those in m_selections were just cleared. Each tick runs
        // lvwLogCatItems_ItemCheck, which sets the mark there again and updates the summary.
        for (const BackPanelItem& field : category.fields)
            if (field.Chosen) setChecked(rowByKey(lvwLogCatItems, QString::number(field.DesignID)), true);
    }
    setChecked(elementRow(QStringLiteral("Date Ranges")), c.useDates);
    rbDateType[c.byEntryDate ? 1 : 0]->setChecked(true);
    datepickFrom->setDate(c.from);
    datepickTo->setDate(c.to);
    const std::tuple<const char*, QTreeWidget*, const std::vector<ExportChoice>*, bool> lists[] = {
        {"Profile Types", lvwProfileTypes, &c.profileTypes, c.useProfileTypes},
        {"Concierge", lvwConcierges, &c.concierges, c.useConcierges},
        {"Group", lvwGroups, &c.groups, c.useGroups}};
    for (const auto& [element, list, rows, inUse] : lists) {
        // The rows are ticked whether or not the criterion is in use, so a choice kept in the
        // definition shows on its page even with the criterion off.
        setChecked(elementRow(QLatin1String(element)), inUse);
        tickOnly(list, *rows);
    }
    setChecked(elementRow(QStringLiteral("Status")), c.useStatus);
    rbStatus[size_t(c.status)]->setChecked(true);
    rbCancelled[size_t(c.cancelled)]->setChecked(true);
    // The orders get a pass of their own after all keys, so that an order set here is not followed
    // by a change of key and whatever cboSort_Click does then.
    for (int i = 0; i < kExportSortBoxes; ++i) cboSort[size_t(i)]->setCurrentIndex(c.sorts[size_t(i)].key);
    for (int i = 0; i < kExportSortBoxes; ++i) cboSortOrder[size_t(i)]->setCurrentIndex(c.sorts[size_t(i)].order);
}

} // namespace brv
