// "Messages and History for this Logbook Entry": the change records of one entry, newest
// first, and the timed messages still waiting about it. Read-only; filled once when it
// opens, over the entry window that opened it.
#pragma once
#include <QDialog>
#include <QPoint>
#include <array>
#include <optional>
#include <vector>

class QLabel;
class QPushButton;

namespace brv {

class FlexGrid;
struct LogbookHistoryRow;
struct LogbookMessageRow;

class frmLogbookMsgs : public QDialog {
    Q_OBJECT
public:
    // logId: the entry shown. entryWindowPos: the top left corner of the entry window, over
    // which this one places itself; nothing leaves the placement to the system.
    frmLogbookMsgs(QWidget* parent, qint32 logId, std::optional<QPoint> entryWindowPos = std::nullopt);

    std::array<QLabel*, 2> lblCaption; // 0: above the messages, 1: above the history
    FlexGrid* grdMessages;
    FlexGrid* grdHistory;
    QPushButton* cmdClose;

    void Form_Load();
    void cmdClose_Click();
    void FormatGrids();

    qint32 logId() const { return m_logId; }

private:
    void fillMessages(const std::vector<LogbookMessageRow>& rows);
    void fillHistory(const std::vector<LogbookHistoryRow>& rows);

    qint32 m_logId;
};

} // namespace brv
