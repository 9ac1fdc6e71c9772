// The logbook report writer: a user picks a category, up to three of its data-entry fields, a
// date range and filters, lists the entries of the current or the archived logbook with the
// fields' values and totals, sorts the list or opens an entry from it, writes the list into a
// CSV file, prints it as a list or grouped by the first field, and runs the saved report
// definitions. It stands beside the main window, without waiting.
#pragma once
#include "reportwriter/ReportWriterSearch.h"

#include <QDialog>
#include <QHash>
#include <QString>
#include <array>
#include <optional>
#include <vector>

class QCheckBox;
class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;
class QToolButton;

namespace brv {

class FlexGrid;
struct ReportWriterPrint;

class frmVenCom : public QDialog {
    Q_OBJECT
public:
    explicit frmVenCom(QWidget* parent = nullptr);

    // Whether the logged-on user may work with the report writer (administrators, or the
    // "Others" right 5), asked at every opening whoever opens it; a refusal shows its box.
    static bool MayOpen();

    void cboCategory_Click();
    // A choice of an element (or its choice cleared) heads its grid column.
    void cboDEElement_Click(int index);
    // The concierge or group, the dates: the list shown no longer matches them.
    void criteriaChanged();
    void optStatus_Click(int index);
    void optWhichDate_Click(int index);
    void optClick_Click(int index);
    void chkGroup_Click();
    void imgClear_DblClick();
    void cmdWhich_Click();
    void cmdGetData_Click();
    // In the sort mode, sorts by the column under the pointer; in the other, opens the entry.
    void grdSearch_Click();
    void imgDefault_DblClick(int index);
    void lstDefinition_Click();
    void cmdCancel_Click();
    void picDropDown_Click(int index);
    void cmdExport_Click();
    void imgEraseOld_Click();
    void imgPrint_DblClick(int index);
    void cmdExit_Click();

    // The readable description of the last search, as the list print heads its pages.
    const QString& criteriaText() const { return m_criteriaText; }

private:
    // The saved definitions' panel shown over the window, or hidden.
    void showDefinitions(bool shown);
    QLayout* buildCriteria();
    QLayout* buildDates();
    QLayout* buildElementRow();
    void alignElementBoxes();
    void buildDefinitionPanel();
    void connectHandlers();
    void fillConciergeList();
    void setupSearchGrid();
    void emptyResult();
    void showResult(const VenComResult& result);
    std::optional<VenComCriteria> checkedCriteria();
    void sortByColumn(int column);
    void showLogbook();
    bool hasTotalRow() const;
    void applyDefinition(qint32 defaultId);
    void writeShortExtract(const QString& file, bool& written);
    void writeFullExtract(const QString& file, bool& written);
    ReportWriterPrint printValue(bool byVendor) const;
    void applyOffered();

    QComboBox* cboCategory;
    QComboBox* cboSelect;
    QCheckBox* chkGroup;
    QToolButton* imgClear;
    std::array<QRadioButton*, 3> optStatus{};
    std::array<QRadioButton*, 2> optWhichDate{};
    std::array<QRadioButton*, 2> optClick{};
    std::array<QLineEdit*, 2> txtSelect{};
    std::array<QToolButton*, 2> picDropDown{};
    QCheckBox* chkNoCancels;
    QCheckBox* chkShowAll;
    QCheckBox* chkMultiple;
    QPushButton* cmdWhich;
    QPushButton* cmdGetData;
    QPushButton* cmdExport;
    QPushButton* cmdExit;
    std::array<QComboBox*, 3> cboDEElement{};
    FlexGrid* grdSearch;
    FlexGrid* grdExport;
    QLabel* lblCount;
    std::array<QLabel*, 7> lblCaption{};
    std::array<QToolButton*, 2> imgPrint{};
    std::array<QToolButton*, 2> imgDefault{};
    QToolButton* imgEraseOld;
    QToolButton* imgLogo;
    QFrame* picFrame;
    QListWidget* lstDefinition;
    QPushButton* cmdCancel;
    QWidget* m_elementLead;

    QString m_criteriaText;
    QString m_sortDescription = kVenComDefaultSort;
    int m_statusChoice = 2;
    int m_clickChoice = 0;
    bool m_resultArchive = false;  // the logbook the shown rows came from
    // Where each shown entry's panel block stands in its note, by LogID, and the category's rows
    // it is read with: the full extract reads the values as the search did.
    QHash<qint32, DESpan> m_resultBlocks;
    std::vector<DERow> m_resultDesign;
    bool m_searching = false, m_clicking = false, m_printing = false;
};

} // namespace brv
