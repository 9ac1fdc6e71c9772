// The Administration tab: the page buttons beside the inner tab control of the maintenance
// pages, in their column's order. The main window's own pages: the whiteboard editor, its
// usage page with the reminders, and the message manager; at the other places, the pages the
// areas register (requests/MainWindowPlacesUi.h: the contact keywords, event types, logbook
// categories, profile indicators and the map), each offered once its area placed it.
#pragma once
#include "common/MainTabPage.h"
#include "requests/MainWindowPlacesUi.h"
#include "security/DeclaredRights.h"

#include <array>
#include <functional>
#include <memory>
#include <QPointer>

class QTabWidget;
class QTextEdit;
class QVBoxLayout;

namespace brv {

class frmSearch;
namespace db {
template <typename Item>
class ListPages;
}

struct MessageListRow;
using MessagePages = db::ListPages<MessageListRow>;
struct UserState;

class AdministrationPage : public MainTabPage {
    Q_OBJECT
public:
    explicit AdministrationPage(frmSearch& form);

    frmSearch& form;  // the window the page is made for (until the page is its area's)

    std::array<QPushButton*, 8> cmdSelect{};
    // The buttons of the administration windows, each offered once its window is registered.
    QPushButton* cmdStaff;      // "Concierge Staff": frmStaffPlus
    QPushButton* cmdConfigOpt;  // "Configuration Options": frmConfigOpt
    QPushButton* cmdPrintOpt;   // "Print Options": frmPrintOpt, without waiting
    QPushButton* cmdInterOpt;   // "Interface Options": frmInterfaceOpt
    QTabWidget* tabControlAdmin;
    std::array<QWidget*, 8> adminPages{};

    // The whiteboard editor.
    FlexGrid* grdNews;
    QTextEdit* txtNewsNote;
    QCheckBox* chkUseBoldFont;
    QGroupBox* Frame3;
    std::array<QRadioButton*, 8> rbColor{};
    QPushButton* cmdSaveNews;
    QLabel* lblWBLineNumber;
    QString NewsColor = QStringLiteral("0");  // what the next save stores
    bool NewsBold = false;
    int NewsLine = 0;                           // the line opened for editing

    // Its usage page.
    FlexGrid* grdWBViewer;
    QLabel* lblCaption47;
    QPushButton* lblWhiteBoardSort;
    QPushButton* cmdSendWBMsg;

    // The message manager.
    FlexGrid* grdMessages;
    QGroupBox* fraFrame0;
    QGroupBox* fraFrame1;
    QGroupBox* fraFrame2;
    std::array<QRadioButton*, 4> optGetMessage{};
    std::array<QRadioButton*, 2> optWhich{};
    std::array<QRadioButton*, 4> optDeleteMessage{};
    QComboBox* cboMsgNames;
    QDateEdit* datepickSearchMessages;
    QPushButton* pbSearch4;
    QPushButton* lblMessageSort;
    QTextEdit* txtMsgMgrText;
    QLabel* lblCaption46;    // "Message Sent from:"
    QLabel* lblSentFrom;
    QLabel* lblTimerID;
    qint32 m_messageLogbookId = 0; // the entry the chosen message is about (-1: was about one)
    std::array<QPushButton*, 3> pbMsgButton{};

    // An administration page has been chosen and given the focus by the tab's preparation;
    // cleared at every log-off, so that the next user's rights choose again.
    bool AdminPageShown = false;

    // Chooses the administration page of place i (0 to 7) after its right check (none for
    // administrators and restricted users, nor while the log-off resets the tab); the chosen
    // button is bold. A place without its page does nothing.
    void cmdSelect_Click(int index);
    int shownPage() const;
    // Whether place i has its page and the window offers it: a page button is offered only
    // then.
    bool pageOffered(int index) const;
    // The window's own say on place i: the map's page waits for the start-up (or the logon) to
    // know that a map provider is there.
    void setPageOffered(int index, bool offered);
    // The first page (0 to 7) the user may choose, or -1: administrators and holders of the
    // page's position may choose every offered page.
    int firstPageFor(const UserState& user) const;

    // The window buttons: the right check (position 5, 10, 11 or 12 of "Administration"; the
    // staff button none while the log-off resets the tab), the bold mark, the window.
    void cmdStaff_Click();
    void cmdConfigOpt_Click();
    void cmdPrintOpt_Click();
    void cmdInterOpt_Click();

    // The tab's preparation: the first page the user may use, once per logon for the users
    // of the first page.
    void Prepare() override;
    // Places the pages other areas registered since, and offers the buttons of the pages and
    // windows there are.
    void ApplyOffered() override;
    // Empties the lists and editors of the pages (a log-off).
    void EmptyLists();
    // The whiteboard or the message center, by the option.
    void ApplyWhiteboardOption();

    void grdNews_DblClick(int row);
    void rbColor_Click(int index);
    void cmdSaveNews_Click();
    void lblWhiteBoardSort_Click();
    void cmdSendWBMsg_Click();

    void SearchMessages();
    void optWhich_Click(int index);
    void optGetMessage_Click(int index);
    void optDeleteMessage_Click(int index);
    void grdMessages_DblClick(int row);
    void lblMessageSort_Click();
    void pbMsgButton0_Click();
    void ResendOrDeleteMessage();
    void DeleteMessagesByOption();

private:
    // The steps of the builder, each one group of controls, in the order the page tabs
    // through them: the chooser (returns its column of buttons), the whiteboard editor, its
    // usage page, the message manager.
    QVBoxLayout* buildChooser();
    void buildWhiteboardPage();
    void buildUsagePage();
    void buildMessagesPage();
    // Marks one button bold and every other page and window button normal.
    void markBold(QPushButton* chosen);
    // The right check of a window button; false after the refusal.
    bool mayOpen(Right right, bool skippable);
    // A place of the column: the right its page needs, what choosing it and a log-off do.
    struct PagePlace {
        bool offered = false;
        Right right;
        std::function<void()> chosen;
        std::function<void()> emptied;
        QPointer<AdminPageContent> content;  // an area's page; null for the window's own
    };
    std::array<PagePlace, 8> m_places{};
    std::array<bool, 8> m_heldBack{};
    std::array<QLabel*, 8> m_headings{};
    // Fills the place of a page with its caption and what it does; its right is the place's.
    void placePage(AdminPage page, const QString& caption, std::function<void()> chosen,
                   std::function<void()> emptied = {});
    void placeRegisteredPages();
    void fillMessages(std::unique_ptr<MessagePages> pages);
    void clearMessages();
    void fillNews();
    void fillViewLog();
    bool readKind() const;
    bool hasSearchDate() const;
};

} // namespace brv
