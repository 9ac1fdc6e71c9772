// The support console "Master Control Center": browses the tables and columns of the main
// database, composes and runs statements, finds and removes orphan rows, tests the logbook
// archive, tries the cipher and the card check, and shifts the desk's dates. Only an
// administrator named in the setting "QueryMasterUsers" opens it; every change it makes is
// written to the security log.
#pragma once
#include "config/QueryConsole.h"

#include <QDialog>
#include <QVariant>
#include <array>
#include <optional>
#include <vector>

class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QToolButton;

namespace brv {

class frmQMaster : public QDialog {
    Q_OBJECT
public:
    // The console for the user logged on, or null (after telling the user) when the user may
    // not use it.
    static frmQMaster* OpenFor(QWidget* owner);
    explicit frmQMaster(QWidget* owner = nullptr);

    // The tables of the main database's catalogue.
    void Form_Load();
    // Builder: query type, table choice, a column, the finishing touch, the run.
    void optQueryType_Click(int index);
    void cboTables_Click();
    void lstFields_Click();
    void cmdFinalPrep_Click();
    void cmdRunQuery_Click();
    void lstResults_DblClick();
    void cmdClearResults_Click();
    void imgOtherData_DblClick();
    void imgDatabase_Click();
    // Repairs: the deletes of a finder's keys and the archive test.
    void cmdDelete_Click(int index);
    void cmdDeleteQueryKeys_Click();
    void cmdTestArchive_Click(int index);
    // The test panel.
    void cmdShowTest_Click();
    void cmdClosePane_Click();
    void cmdFunction_Click(int index);
    void cmdClear_Click(int index);
    // Moves every stored date so that the earliest logbook date is the first of this month.
    void imgReset_DblClick();

    // The caption of the query type last chosen; empty before any.
    const QString& queryType() const { return QueryType; }

private:
    friend class QMasterBrowserPane;
    friend class QMasterFindersPane;
    friend class QMasterTestPanel;

    void buildQueryArea();
    void clearTableChoice();
    QString chosenTable() const;
    // The finder of the query type; none for the builder types.
    std::optional<Finder> currentFinder() const;
    CodedFinderNames typedCodedNames() const;
    std::optional<CodedFinderNames> checkedCodedNames();
    void listRows(const ConsoleResult& result, std::optional<Finder> finder, const CodedFinderNames* coded);
    // Deletes the keys the finder gathered in its last run (none gathered by another).
    void deleteGathered(Finder finder, const CodedFinderNames* coded);
    void forgetGathered();

    // Builder and results.
    QComboBox* cboTables;
    QListWidget* lstFields;
    QLineEdit* txtOther;
    QToolButton* imgLogo;
    QToolButton* imgOtherData;
    QToolButton* imgDatabase;
    QToolButton* imgReset;
    std::array<QRadioButton*, 9> optQueryType{};
    std::array<QPushButton*, 5> cmdDelete{};
    QPushButton* cmdDeleteQueryKeys;
    std::array<QLineEdit*, 5> txtOrphan{};
    std::array<QPushButton*, 2> cmdTestArchive{};
    QPlainTextEdit* txtQuery;
    QPushButton* cmdFinalPrep;
    QPushButton* cmdRunQuery;
    QPushButton* cmdClearResults;
    QPushButton* cmdShowTest;
    QPushButton* cmdClose;
    QListWidget* lstResults;
    QListWidget* lstKeys;
    // The test panel.
    QFrame* picOthers;
    std::array<QLineEdit*, 4> txtTesting{};
    std::array<QPushButton*, 2> cmdClear{};
    std::array<QPushButton*, 3> cmdFunction{};
    std::array<QLabel*, 2> lblData{};
    QPushButton* cmdClosePane;

    QString QueryType;
    qint16 FieldClickCount = 0;
    // The keys in lstKeys and who gathered them: a finder's run or the archive test (whose
    // count line is no key).
    enum class Gatherer { None, Finder, Archive };
    Gatherer gatheredBy = Gatherer::None;
    Finder gatheringFinder = Finder::LogText;
    std::vector<QVariant> gatheredKeys;
};

} // namespace brv
