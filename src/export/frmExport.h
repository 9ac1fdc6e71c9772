// The logbook CSV export: a concierge switches criteria on in the element list, picks on their
// pages the categories with the data-entry fields that become columns, the dates, profile
// types, staff, groups and status, orders the entries by up to four keys, keeps the choice
// as a saved definition and writes the matching entries into a CSV file. The summary tree
// states every criterion in words. The window waits over the main window.
#pragma once
#include "export/ExportCriteria.h"

#include <QDialog>
#include <QString>
#include <array>
#include <vector>

class QCheckBox;
class QComboBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTabWidget;
class QTreeWidget;
class QTreeWidgetItem;

namespace brv {

struct ExportOffer;
class ExportElementsPanel;
class ExportCategoriesPage;
class ExportDatesPage;
class ExportListPage;
class ExportStatusPage;
class ExportFilePanel;
class ExportDetailsPanel;

class frmExport : public QDialog {
    Q_OBJECT
public:
    explicit frmExport(QWidget* parent = nullptr);

    // Whether the window may open: the logged-on user may export (administrators and
    // restricted users, others with the "Globals" right 9) and the definitions' table is
    // there. A refusal shows its box.
    static bool MayOpen();

    // The element list: a check switches a criterion on or off ("Logbook Categories" stays
    // on), a row chosen shows its page.
    void lvElements_ItemCheck(QTreeWidgetItem* row);
    void lvElements_ItemClick(QTreeWidgetItem* row);
    // The categories and their data-entry fields.
    void lvwLogbookCategories_ItemClick(QTreeWidgetItem* row);
    void lvwLogCatItems_ItemCheck(QTreeWidgetItem* row);
    void chkSelectAllCats_Click();
    void SelectLogbookItem(qint32 logTypeId);
    void ShowFirstSelectedCategory();
    // The summary lines of the other criteria.
    void lvwProfileTypes_ItemCheck(QTreeWidgetItem* row);
    void UpdateSelectedDates();
    void UpdateSelectedProfileTypes();
    void UpdateSelectedConcierge();
    void UpdateSelectedGroups();
    void UpdateSelectedStatus();
    void tvwDetails_DblClick(QTreeWidgetItem* node);
    // Every criterion back to none; dates, radio buttons and the output file stay.
    void ClearEverything();

    void cboSort_Click(int index);
    void txtExportFile_GotFocus();
    // False when the name typed must be corrected first (the focus stays in the box).
    bool txtExportFile_Validate();
    void pbBrowse_Click();
    void pbExportCSV_Click();

    void cboSavedExports_Click();
    void pbSave_Click();
    void pbDel_Click();
    void pbExit_Click();

    // The criteria as the controls stand.
    ExportCriteria criteria() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    friend class ExportElementsPanel;
    friend class ExportCategoriesPage;
    friend class ExportDatesPage;
    friend class ExportListPage;
    friend class ExportStatusPage;
    friend class ExportFilePanel;
    friend class ExportDetailsPanel;

    void connectHandlers();
    void connectCriteriaHandlers();
    void LoadLogbookCategories();
    void LoadProfileTypes();
    void LoadConcierges();
    void LoadGroups();
    void LoadSearchDetailsRoot();
    void LoadSortCombos(bool fill);
    void LoadSavedExportDefinitions();
    void UpdateSelectedLogbookCategories(qint32 logTypeId, bool chosen);
    void updateListSummary(const QString& element, QTreeWidget* list);
    void setSummaryLine(const QString& rootKey, const QString& text);
    void setSelectAllBox();
    QTreeWidgetItem* elementRow(const QString& element) const;
    bool elementChecked(const QString& element) const;
    ExportCategory* selection(qint32 logTypeId);
    std::vector<ExportChoice> tickedRows(QTreeWidget* list) const;
    ExportOffer offer() const;
    void LoadExportDefinition(qint32 id);
    // Stores the text as the chosen definition's, over the stamp it was loaded with: false when
    // it was not stored (a failure's box, or the refusal of a definition another workstation
    // saved or deleted since, said here; a changed one may be reloaded, m_reloaded then).
    bool storeDefinition(qint32 id, const QString& text);
    void applyCriteria(const ExportCriteria& c);
    void setDefinitionSelection(int index);
    qint32 chosenDefinition() const;
    QString GetDefFilename(qint32 id) const;
    void SetDefFilename(qint32 id, const QString& path) const;
    void RemoveDefFilename(qint32 id) const;

    QTreeWidget* lvElements;
    QTabWidget* tabControlMain;
    QTreeWidget* lvwLogbookCategories;
    QLabel* lblCatHeader;
    QTreeWidget* lvwLogCatItems;
    QCheckBox* chkSelectAllCats;
    std::array<QRadioButton*, 2> rbDateType{};
    QDateEdit* datepickFrom;
    QDateEdit* datepickTo;
    QTreeWidget* lvwProfileTypes;
    QTreeWidget* lvwConcierges;
    QTreeWidget* lvwGroups;
    std::array<QRadioButton*, 3> rbStatus{};
    std::array<QRadioButton*, 2> rbCancelled{};
    QTreeWidget* tvwDetails;
    std::array<QComboBox*, kExportSortBoxes> cboSort{};
    std::array<QComboBox*, kExportSortBoxes> cboSortOrder{};
    QLineEdit* txtExportFile;
    QPushButton* pbBrowse;
    QComboBox* cboSavedExports;
    QPushButton* pbSave;
    QPushButton* pbDel;
    QPushButton* pbExportCSV;
    QPushButton* pbExit;

    // The categories shown since the last reset, in the order first shown, with the fields
    // read then and the ticked ones Chosen.
    std::vector<ExportCategory> m_selections;
    bool m_formLoading = true;
    bool m_addingDefinition = false;
    qint32 m_definitionStamp = 0;    // the chosen definition's change stamp as loaded or stored last
    bool m_reloaded = false;         // the last refused save reloaded the definition
    bool m_settingSelectAll = false; // the window sets the select-all box: its rows stay
    bool m_validating = false;
    QString m_exportFileTag;         // the output file as it stood when its box got the focus
};

} // namespace brv
