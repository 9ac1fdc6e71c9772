// The quick viewer: the concierge's dashboard, one window whose panels show one at a time.
// The home panel (today's date and counts, a three-month calendar, a desk calculator, the
// card files and the links to the other panels) opens the task list of the day, the master
// tasks, the diary, the document links, the memos to read and the card files; every panel
// returns to the home panel by its own Close button.
#pragma once
#include <QDialog>
#include <QString>
#include <QVariant>
#include <array>
#include <initializer_list>
#include <map>

class QLabel;
class QPushButton;
class QStackedWidget;
class QToolButton;

namespace brv {

class FlexGrid;
struct QuickViewerListPrint;
class QvHomePanel;
class QvCardFilePanel;
class QvCategoryPanel;
class QvTaskListPanel;
class QvMasterTaskPanel;
class QvDocumentLinkPanel;
class QvMemoPanel;
class QvDiaryPanel;
class QvLogbookGraphPanel;
class QvStaffGraphPanel;
class QvConEventGraphPanel;
class QvDayGraphPanel;
class QvHourGraphPanel;
class QvYearTablePanel;

// A grid column as the quick viewer lays it out: heading, width in twips, alignment.
struct QvColumn {
    const char* heading;
    int width;
    Qt::Alignment align = Qt::AlignLeft;
};
// Gives the grid its heading row alone and its columns.
void LayOutQvGrid(FlexGrid* grid, std::initializer_list<QvColumn> columns);

class frmQuickViewer : public QDialog {
    Q_OBJECT
public:
    explicit frmQuickViewer(QWidget* parent = nullptr);

    // Enters the panel of a home-panel link (0 to 12); the dashboard lines 1 to 3 act as
    // links 0 to 2.
    void lblFramed_Click(int index);
    void lblDashboard_Click(int index);
    // Hides the panel of a Close button and returns home; 4 closes the window.
    void cmdClose_Click(int index);
    // Requests one printed report of a panel (0, 1, 4 to 7).
    void imgPrint_DblClick(int index);
    // Opens the records panel on a card file of the home list.
    void openCardFile(qint32 categoryId);

    // What the panels share: the guest viewer and restricted users only read; one Delete at a
    // time; the panel's default button; a print picture shown only while its report exists.
    bool readOnlyUser() const;
    bool DeleteInProgress = false;
    void makeDefault(QPushButton* button);
    QToolButton* makePrintImage(int index, QWidget* owner);
    QPushButton* makeClose(int index, QWidget* owner);
    // A panel's logo, which opens the About box.
    QToolButton* makeLogo(int index, QWidget* owner);
    void refreshDashboard();
    void refreshCardFiles();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void Form_Load();
    void showPanel(int frame, int closeIndex);
    QuickViewerListPrint printValue(int index) const;

    QStackedWidget* frames;
    std::map<int, QWidget*> fraFrame;
    std::map<int, QPushButton*> cmdClose;
    std::map<int, QToolButton*> imgPrint;
    QvHomePanel* home;
    QvCardFilePanel* cards;
    QvCategoryPanel* categories;
    QvTaskListPanel* tasks;
    QvMasterTaskPanel* masters;
    QvDocumentLinkPanel* links;
    QvMemoPanel* memos;
    QvDiaryPanel* diary;
    QvLogbookGraphPanel* logGraph;
    QvStaffGraphPanel* staffGraph;
    QvConEventGraphPanel* conEventGraph;
    QvDayGraphPanel* dayGraph;
    QvHourGraphPanel* hourGraph;
    QvYearTablePanel *categoryYear, *allYear;
    bool PanelSwitchBusy = false;
    bool PrintBusy = false;
};

} // namespace brv
