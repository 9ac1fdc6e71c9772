// The security log's pages of the configuration window: "User Logon Attempts" (the failed and
// successful logons, whose typed passwords an administrator may decrypt), "Profile CC Lookups",
// "Credit Card Lookups" (of the logbook or of lost and found) and "Suspicious Activity". Each
// lists its rows afresh when its tab is chosen, filters, sorts, exports them to a CSV file and
// purges those older than the days typed; the window places the pages on its tabs.
#pragma once
#include "security/SecurityLogViews.h"

#include <QHash>
#include <QObject>
#include <array>
#include <vector>

class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTextEdit;
class QWidget;

namespace brv {

class FlexGrid;

class ConfigSecurityLogs : public QObject {
    Q_OBJECT
public:
    // The boxes and the card-view password's change open over `owner`, the window.
    explicit ConfigSecurityLogs(QWidget* owner);

    enum class LogPage { FailedLogons, ProfileViews, CardViews, Suspicious };

    QWidget* failedLogonsPage;
    QWidget* profileViewsPage;
    QWidget* cardViewsPage;
    QWidget* suspiciousPage;

    // "User Logon Attempts"
    FlexGrid* grdBadLogons;
    std::array<QLabel*, 31> lblCaption{};     // 30 "CC Viewing Password:"
    std::array<QLineEdit*, 2> txtActualCCN{}; // 1 the card-view password
    QPushButton* cmdShowCCN;
    QPushButton* cmdDeleteFL;
    QLineEdit* txtDays;
    // "Profile CC Lookups"
    FlexGrid* grdCCView;
    QPushButton* cmdDeleteCCV;
    QLineEdit* txtDaysCC;
    // "Credit Card Lookups"
    FlexGrid* grdCCLView;
    std::array<QRadioButton*, 2> optSelect{}; // 0 "Logbook", 1 "Lost And Found"
    QPushButton* cmdDeleteCCViewL;
    QLineEdit* txtDaysCCL;
    // "Suspicious Activity"
    FlexGrid* grdSA;
    QTextEdit* rtfShow;
    QPushButton* cmdDeleteSA;
    QLineEdit* txtDaysSA;
    // Filters (0-2 tab 9, 3-5 tab 10, 6-8 tab 8), sorts (0-3 tab 9, 4-7 tab 10, 8-11 tab 11),
    // exports (0 tab 8, 1 tab 9, 2 tab 10, 3 tab 11).
    std::array<QRadioButton*, 9> optShowCC{};
    std::array<QRadioButton*, 12> optSort{};
    std::array<QPushButton*, 4> cmdExport{};

    // The scopes of the lists: failed logons (tab 8), profile card views (tab 9), logbook and
    // lost-and-found card views (tab 10).
    LogScope FailedLogonScope = LogScope::Bad;
    LogScope ProfileCardViewScope = LogScope::All;
    LogScope CardViewScope = LogScope::All;

    // The window opens: the first scopes, empty lists, the password controls for an
    // administrator only.
    void reset(bool authorized);
    // The page's tab was chosen: its list is read again.
    void fill(LogPage page);
    // The masked installation keeps the card-view logs for a year.
    void keepForAYear();
    void FormatLogGrids();

    void optShowCC_Click(int index);
    void optSelect_Click();
    void optSort_Click(int index);
    void cmdExport_Click(int index);
    void cmdDeleteFL_Click();
    void cmdDeleteCCV_Click();
    void cmdDeleteCCViewL_Click();
    void cmdDeleteSA_Click();
    void cmdShowCCN_Click();
    void grdSA_DblClick();
    void grdSA_MouseMove();

    // Whether "Decrypt Passwords" shows the typed passwords of the failed logons in clear.
    bool passwordsShown() const { return m_passwordsShown; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* buildFailedLogonsTab();
    // The shape of one card-lookup page of the security log and the controls it made.
    struct CardLookupsShape {
        const char* grid;
        int firstScope, firstSort, exportIndex; // first index in optShowCC, optSort; cmdExport's
        const char* ageBox;
        const char* deleteButton;
        bool withSelect; // the Logbook / Lost And Found choice (optSelect)
    };
    struct CardLookupsPage {
        QWidget* page;
        FlexGrid* grid;
        QLineEdit* days;
        QPushButton* remove;
    };
    CardLookupsPage buildCardLookupsPage(const CardLookupsShape& shape);
    QWidget* buildProfileViewsTab();
    QWidget* buildCardViewsTab();
    QWidget* buildSuspiciousTab();

    void fillFailedLogons(LogScope scope);
    void fillProfileViews();
    void fillCardViews();
    void fillSuspicious();
    void showCardViews(FlexGrid& grid, const std::vector<CardViewEntry>& entries);
    void paintSuspiciousRows();

    QWidget* m_owner;
    bool m_passwordsShown = false;
    // The masked password of each failed logon listed, by its ID, for the export.
    QHash<QString, QString> m_maskedPasswords;
};

} // namespace brv
