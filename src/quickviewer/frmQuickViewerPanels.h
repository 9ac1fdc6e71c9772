// The panels of the quick viewer, one part each. A panel builds and lays out its own
// controls (named as the desk names them), prepares itself when entered and hands the window
// the values of its print pictures.
#pragma once
#include "app/Addressee.h"
#include "quickviewer/ActivityCounts.h"
#include "requests/QuickViewerPrints.h"

#include <QDate>
#include <QString>
#include <QWidget>
#include <array>
#include <optional>
#include <vector>

class QCheckBox;
class QComboBox;
class QGridLayout;
class QGroupBox;
class QHBoxLayout;
class QLabel;
class QLayout;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;
class QScrollBar;
class QTextEdit;
class QToolButton;

namespace brv {

class BarChart;
class FlexGrid;
class frmQuickViewer;

// Home: today's date and counts, the calendar, the calculator, the card files and the links.
class QvHomePanel : public QWidget {
    Q_OBJECT
public:
    QvHomePanel(frmQuickViewer& w, QWidget* parent);
    void refreshDashboard();
    void fillCardFiles();
    void FillThreeMonthCalendar();
    void hsbScroll_Change();
    // The calculator's keys: digits 0-9, operators 1 add, 2 subtract, 3 multiply, 4 divide.
    void cmdNumber_Click(int digit);
    void cmdOperator_Click(int op);
    void cmdEquals_Click();
    void cmdDecimal_Click();
    void cmdClear_Click();
    void cmdClearEntry_Click();
    // A character typed into the display; it is never inserted, only mapped to a key.
    void txtDisplay_KeyPress(QChar c);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    frmQuickViewer& w;
    std::array<QLabel*, 2> lblDate{};
    std::array<QLabel*, 4> lblDashboard{};
    std::array<QLabel*, 13> lblFramed{};
    std::array<QWidget*, 3> Picture1{};
    std::array<QLabel*, 3> lblTitle{};
    std::array<QGridLayout*, 3> dayGrids{};
    std::array<std::array<QLabel*, 31>, 3> lblNumber{};
    QScrollBar* hsbScroll;
    QListWidget* lstCategory;
    QLineEdit* txtDisplay;
    QDate CalendarBaseDate;
    int CalendarMonth = 1, CalendarYear = 2000;
    double CalcAccumulator = 0;
    int CalcOperator = 0;
    bool CalcNewEntry = false;
};

// The records of one card file, read by everyone and kept by all but the read-only users.
class QvCardFilePanel : public QWidget {
    Q_OBJECT
public:
    QvCardFilePanel(frmQuickViewer& w, QWidget* parent);
    void open(qint32 categoryId);
    void grdSearch_DblClick(int row);
    void cmdSave_Click();
    void cmdDelete_Click();
    void cmdClearLabel_Click();
    QuickViewerListPrint printValue() const;

private:
    void fillGrid();
    frmQuickViewer& w;
    qint32 m_categoryId = 0;
    QLabel* lblCategory;
    QLabel* lblCategoryNotes;
    QLabel* lblQVDataID;
    std::array<QLabel*, 6> lblCaption{};
    std::array<QLineEdit*, 6> txtData{};
    FlexGrid* grdSearch;
    QPushButton *cmdSave, *cmdDelete, *cmdClearLabel;
};

// The card files themselves: name, five captions and a note.
class QvCategoryPanel : public QWidget {
    Q_OBJECT
public:
    QvCategoryPanel(frmQuickViewer& w, QWidget* parent);
    void enter();
    void lstCategory_Click(int row);
    void cmdSave_Click();
    void cmdDelete_Click();
    void cmdClearLabel_Click();

private:
    void fillList();
    frmQuickViewer& w;
    QListWidget* lstCategory;
    QLabel* lblQVCategoryID;
    QLabel* lblCounterCN;
    std::array<QLineEdit*, 6> txtLabel{};
    QTextEdit* txtNotes;
    QPushButton *cmdSave, *cmdDelete, *cmdClearLabel;
};

// The overlay that shows a long cell of the task list in full: its size in twips for a text
// of the measured width.
struct TaskOverlay {
    int width, height;
};
TaskOverlay TaskOverlaySize(int textWidthTwips);

// The desk's tasks of one day: completion, notes, reset, the archive of 31 days.
class QvTaskListPanel : public QWidget {
    Q_OBJECT
public:
    QvTaskListPanel(frmQuickViewer& w, QWidget* parent);
    void enter();
    bool showingToday() const;
    void cmdToday_Click(int index);
    void cmdWhich_Click();
    void cmdGetATasks_Click();
    void cboCategory_Click();
    void grdTaskStatus_DblClick(int row);
    void grdTaskStatus_Click(int row, int col);
    void cmdSave_Click();
    void cmdUndo_Click();
    QuickViewerListPrint printValue() const;

private:
    void list(const QDate& date);
    void relist();
    void ClearTaskStatusPanel();
    void enableSave();
    frmQuickViewer& w;
    QString TaskListDay = QStringLiteral("Today");
    QString TaskCategoryFilter = QStringLiteral("All");
    QDate m_listed;
    std::array<QPushButton*, 2> cmdToday{};
    QPushButton* cmdWhich;
    QWidget* picCover;
    QLineEdit* txtSelect9;
    QPushButton* cmdGetATasks;
    QComboBox* cboCategory;
    FlexGrid* grdTaskStatus;
    QLabel *lblStatusID, *lblTask, *lblWarning;
    QCheckBox* chkComplete;
    QLineEdit* txtNotes;
    QPushButton *cmdUndo, *cmdSave;
    QTextEdit* txtOverlay;
};

// The recurring tasks the daily build turns into the day's rows, and the one-time task.
class QvMasterTaskPanel : public QWidget {
    Q_OBJECT
public:
    QvMasterTaskPanel(frmQuickViewer& w, QWidget* parent);
    void enter();
    void optRecur_Click(int index);
    void cboTime_Click();
    void grdTaskMaster_DblClick(int row);
    void cmdSave_Click();
    void cmdClearLabel_Click();
    void cmdDelete_Click();
    void cmdOneTimeTask_Click();
    void cmdResequence_Click();

private:
    void SetReminderTimeCombos();
    void fillGrid();
    bool wholeNumber(QLineEdit* box, int& value);
    QString chosenInitials() const;
    frmQuickViewer& w;
    QString MasterRecurrence = QStringLiteral("Daily");
    bool TimeCombosLoading = false;
    bool ResequenceInProgress = false;
    // Whom each row's message goes to, by the grid's row (none for the heading and a row
    // without a message).
    std::vector<std::optional<Addressee>> m_messageTo;
    std::optional<Addressee> m_loadedMessageTo; // the addressee of the task shown, as loaded
    FlexGrid* grdTaskMaster;
    QLineEdit *txtTask, *txtSequence, *txtDayOfMonth, *txtDay;
    QComboBox *cboTaskType, *cboConcierge, *cboConcierges, *cboMonth;
    std::array<QComboBox*, 3> cboTime{};
    std::array<QRadioButton*, 4> optRecur{};
    std::array<QGroupBox*, 4> fraFramer{};
    std::array<QCheckBox*, 7> chkWorkSchedule{};
    QLabel *lblTime, *lblMasterID;
    QPushButton *cmdSave, *cmdDelete, *cmdClearLabel, *cmdOneTimeTask, *cmdResequence, *cmdOther;
};

// The notes of a day, written once or as a series, and the groups' meetings of the day.
class QvDiaryPanel : public QWidget {
    Q_OBJECT
public:
    QvDiaryPanel(frmQuickViewer& w, QWidget* parent);
    void enter();
    void ShowDiaryForDate();
    void imgMove_DblClick(int index);
    void cmdDiaryShow_Click();
    void optRecurDD_Click(int index);
    void txtSelect8_Change();
    void grdDaily_DblClick(int row);
    void cmdSave_Click();
    void cmdDelete_Click();
    QuickViewerListPrint printValue() const;

private:
    // Steps of the builder, in the order the panel tabs through its controls.
    void buildDisplayDates();
    void buildNote();
    void ensureDate();
    void GetNotes();
    QString group() const;
    frmQuickViewer& w;
    QString DiaryRecurrence = QStringLiteral("Daily");
    int DiaryWeekday = -1;
    QComboBox* cboDiaryGroup;
    QPushButton *cmdOtherGroup, *cmdDiaryShow;
    QLineEdit *txtSelect5, *txtSelect8, *txtSelect2, *txtDoM;
    QLabel *lblDiaryDate, *lblDoWD, *lblEvery, *lblCounterDN, *lblNoteWho, *lblNoteDate, *lblDailyNotes;
    FlexGrid* grdDaily;
    QGroupBox* fraFramerDD0;
    std::array<QWidget*, 3> fraFramerDD{};
    std::array<QRadioButton*, 4> optRecurDD{};
    QCheckBox* chkColorCode;
    QTextEdit* txtDailyNotes;
    QPushButton *cmdSave, *cmdDelete;
};

// The document manager: links to files with their dates and who confirmed reading them.
class QvDocumentLinkPanel : public QWidget {
    Q_OBJECT
public:
    QvDocumentLinkPanel(frmQuickViewer& w, QWidget* parent);
    void enter();
    void drvSelecter_Change();
    void dirSelector_Change(const QString& folder);
    void cmdPreview_Click();
    void cmdSave_Click();
    void cmdDelete_Click();
    void grdDocuments_DblClick(int row);
    QuickViewerListPrint printValue(int index) const;

private:
    void fillDocuments();
    frmQuickViewer& w;
    QComboBox* drvSelecter;
    QListWidget* dirSelector;
    QLabel* lblFolder;
    QListWidget* lstFiles;
    QLineEdit *txtDescription, *txtSelect1, *txtSelect10;
    QPushButton *cmdSave, *cmdDelete, *cmdPreview;
    QLabel* lblDocument;
    FlexGrid *grdDocuments, *grdWhenRead;
    qint32 m_readersOf = 0;
};

// The memos every member reads and confirms.
class QvMemoPanel : public QWidget {
    Q_OBJECT
public:
    QvMemoPanel(frmQuickViewer& w, QWidget* parent);
    void enter();
    void leave();
    bool awaitingConfirmation() const;
    void grdMemos_DblClick(int row);
    void cmdConfirm_Click(int index);
    void optSort_Click(int index);

private:
    frmQuickViewer& w;
    FlexGrid* grdMemos;
    std::array<QRadioButton*, 3> optSort{};
    QGroupBox* fraConfirm;
    QLabel* lblConfirmation1;
    QPushButton* cmdClose6;
};

// The export of a graph panel: the grid as it stands, columns 0 to lastColumn, into the next
// free file of the stem in the work folder, which is then opened.
void ExportQvGrid(FlexGrid& grid, int lastColumn, const QString& stem);
// A graph panel's date box with its calendar drop-down, added to the row.
QLineEdit* QvDateBox(int index, QWidget* owner, QHBoxLayout* row);
// The graph panels' note on counting in the archive.
QString QvArchiveNote();

// A period graph: counts over a typed date range ranked largest first, kept whole in a hidden
// holding grid and shown fifteen points at a time in the window grid and the chart, paged
// with the back and forward arrows. Each panel keeps its own position, so a move never reads
// another panel's points. The three panels differ in their options and their count.
class QvPeriodGraphPanel : public QWidget {
    Q_OBJECT
public:
    struct Names {
        const char* title;
        const char* graph;   // the Graph button
        int fromBox, throughBox, backArrow, exportIndex, closeIndex, logo, holdingCols;
        const char* holding;
        const char* window;
        const char* chart;
        const char* stem;
    };
    QvPeriodGraphPanel(frmQuickViewer& w, QWidget* parent, const Names& names);
    void cmdGraph_Click();
    // Back (index of the back arrow) or forward (the next index).
    void imgMove_DblClick(int index);
    void cmdExport_Click();
    // Empties the window grid and hides the arrows and the chart; the holding grid stays.
    virtual void reset();
    int lastRow() const { return GraphLastRow; }

protected:
    virtual GroupedCounts count(const StatCriteria& c) = 0;
    virtual StatCriteria criteria() const = 0;
    virtual QString exportStem() const { return QString::fromLatin1(m_names.stem); }
    // After the first window is drawn (the logbook panel offers its comparison).
    virtual void graphed() {}
    void refill(int first, int last);
    QRadioButton* option(const QString& name, const QString& caption, QWidget* owner);
    // The panel's own options and lists, then its grids and chart, laid out by the base.
    void build(QLayout* options, QWidget* extra = nullptr);
    frmQuickViewer& w;
    Names m_names;
    QLabel* lblTitle;
    QLineEdit *txtFrom, *txtThrough;
    QPushButton* cmdGraph;
    FlexGrid *grdHolding, *grdWindow;
    BarChart* chart;
    std::array<QToolButton*, 2> imgMove{};
    QDate m_from, m_through; // the range of the last graph, for the comparison
    int GraphLastRow = 0;
    bool GraphBusy = false;
};

// Logbook entries per category, of one staff member or one group when chosen, and last year.
class QvLogbookGraphPanel : public QvPeriodGraphPanel {
    Q_OBJECT
public:
    QvLogbookGraphPanel(frmQuickViewer& w, QWidget* parent);
    void enter();
    void reset() override;
    void cmdCompare_Click();
    void cboConciergeG_Click();
    void cboGroupG_Click();
    void imgClearCombo_DblClick(int index);

protected:
    GroupedCounts count(const StatCriteria& c) override;
    StatCriteria criteria() const override;
    void graphed() override;

private:
    std::array<QRadioButton*, 6> optWhichDate{}; // 0, 1 the date; 5 current, 4 archive
    QComboBox *cboConciergeG, *cboGroupG;
    QPushButton* cmdCompare;
};

// Logbook entries per staff member who entered them.
class QvStaffGraphPanel : public QvPeriodGraphPanel {
    Q_OBJECT
public:
    QvStaffGraphPanel(frmQuickViewer& w, QWidget* parent);

protected:
    GroupedCounts count(const StatCriteria& c) override;
    StatCriteria criteria() const override;

private:
    QRadioButton *optReference, *optEntry, *optCurrent, *optArchive;
};

// Contacts or events added, or last updated, per staff member.
class QvConEventGraphPanel : public QvPeriodGraphPanel {
    Q_OBJECT
public:
    QvConEventGraphPanel(frmQuickViewer& w, QWidget* parent);
    void optAddUp_Click(int index);
    void optConEvent_Click(int index);

protected:
    GroupedCounts count(const StatCriteria& c) override;
    StatCriteria criteria() const override;
    QString exportStem() const override;

private:
    std::array<QRadioButton*, 2> optAddUp{}, optConEvent{};
};

// A month's entries day by day, with the weekday totals in a table shown over the chart on
// demand and the weekday initials in a strip under the bars.
class QvDayGraphPanel : public QWidget {
    Q_OBJECT
public:
    QvDayGraphPanel(frmQuickViewer& w, QWidget* parent);
    void cmdDayGraph_Click();
    // Shows the weekday table over the drawn chart, or hides it again.
    void imgSwap_DblClick();
    // Hides the chart, its strip and the table.
    void reset();

private:
    // Each initial under its bar, however wide the plot is.
    void placeWeekdays();
    frmQuickViewer& w;
    QComboBox *cboMonth1, *cboYear1;
    std::array<QRadioButton*, 2> optUseDate{}, optCA{}; // the dates 2, 3 and the tables 0, 1
    QPushButton* cmdDayGraph;
    FlexGrid* grdDOW;
    BarChart* chtByDay;
    QWidget* picDowFrame;
    std::array<QLabel*, 31> lblDoW{};
    std::array<QLabel*, 31> dayNumbers{};
    int m_days = 31;
    bool DayGraphBusy = false;
};

// One entry date's entries hour by hour, from 6 am to 1 am of the next day.
class QvHourGraphPanel : public QWidget {
    Q_OBJECT
public:
    QvHourGraphPanel(frmQuickViewer& w, QWidget* parent);
    void cmdTimeGraph_Click();
    // Hides the chart and empties the table.
    void reset();

private:
    frmQuickViewer& w;
    QLineEdit* txtSelect0;
    std::array<QRadioButton*, 2> optWhichDate{}; // 2 archive, 3 current
    QPushButton* cmdTimeGraph;
    FlexGrid* grdBGraph;
    BarChart* chtByTime;
    bool TimeGraphBusy = false;
};

// A year of archived entries month by month, all of them or those of one category.
class QvYearTablePanel : public QWidget {
    Q_OBJECT
public:
    QvYearTablePanel(frmQuickViewer& w, QWidget* parent, bool ofCategory);
    void cmdGraph_Click();
    // Hides the chart and empties the table.
    void reset();

private:
    frmQuickViewer& w;
    bool m_ofCategory;
    QComboBox* cboYear;
    QComboBox* cboLogbookType = nullptr;
    std::array<QRadioButton*, 2> optDate{}; // reference, entry
    QPushButton* cmdGraph;
    FlexGrid* grid;
    BarChart* chart;
    bool YearBusy = false;
};

} // namespace brv
