// The staff window: the list of members and language-only entries, the identity page with
// its message groups, and the pages of language skills and schedule, rights, logbook
// categories and rental categories of a saved member. Each page loads when it is entered
// and is written only by its own Save.
#pragma once
#include "platform/VbError.h"

#include <QDialog>
#include <array>
#include <vector>

class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QStackedWidget;
class QTabBar;
class QToolButton;

namespace brv {

struct StaffRecord;

class frmStaffPlus : public QDialog {
    Q_OBJECT
public:
    explicit frmStaffPlus(QWidget* parent = nullptr);

    // Outer pages and state.
    QTabBar* tsTab;
    QStackedWidget* stkPages;   // picFrame(1) .. picFrame(5)
    QLabel* lblConcierge;       // five blanks and the loaded name
    QLabel* lblConciergeID;     // hidden: "0" while no saved member is loaded
    QLabel* lblStatus;          // hidden: "A" or "I" as loaded
    QLabel* lblAuthority;       // hidden: "A" or "N"
    QLabel* lblRestricted;      // hidden: "R" or "N"
    QToolButton* imgAbout;
    QPushButton* cmdClose;

    // Identity page.
    QListWidget* lstStaff;
    QLineEdit* txtConcierge;
    QLineEdit* txtInitials;
    QLineEdit* txtUserProfile;
    QLineEdit* txtJobTitle;
    QLineEdit* txtConciergeTelephone;
    QLineEdit* txtEmailAddress;
    QLabel* lblEUserID;
    QLineEdit* txtEUserID;
    QLabel* lblOTConciergeID;
    QLineEdit* txtOTConciergeID;
    QLineEdit* txtMsgGroups;
    QLabel* lblLastLogon;
    QLabel* lblLastPWChange;
    QCheckBox* chkAuthority;
    QCheckBox* chkRestricted;
    QCheckBox* chkReadOnly;
    QCheckBox* chkInactive;
    QCheckBox* chkLanguageOnly;
    QCheckBox* chkInhibitMsg;
    QCheckBox* chkDNIMessages;
    QPushButton* cmdChange;     // "&Save" of the identity page
    QPushButton* cmdClear;
    QPushButton* cmdDelete;
    std::array<QPushButton*, 2> cmdReset{};
    QPushButton* cmdExport;
    QFrame* picReminder;        // the first-logon reminder
    QLabel* lblName;
    QLabel* lblPasswordPlus;

    // Message groups (identity page).
    QListWidget* lstMsgGroups;
    QLineEdit* txtMsgGroup;
    QLineEdit* txtReplaceMsgGroup;
    QPushButton* cmdAddMsgGroup;
    QPushButton* cmdDeleteMsgGroup;
    QFrame* picMsgGroupMessage;
    QLabel* lblMsgGroupCount;
    QToolButton* imgMsgGroup;
    QCheckBox* chkShowMsgGroups;

    // Language skills and schedule.
    QListWidget* lstLSkill;
    QPushButton* cmdOther;
    QListWidget* lstSLSkill;
    std::array<QCheckBox*, 7> chkWorkSchedule{};
    QLabel* lblWorkSchedule;    // hidden working string, Sunday first
    QLineEdit* txtShiftHours;
    std::array<QPushButton*, 4> cmdSave{};  // 0 languages, 1 rights, 2 logbook and 3 rental categories

    // Rights.
    std::vector<QCheckBox*> chkTabs;
    std::array<std::vector<QCheckBox*>, 10> chkTab;
    QLabel* lblTabs;            // hidden working strings
    std::array<QLabel*, 10> lblTab{};
    QLabel* lblVodezodizEverID; // hidden: the rights row's key, "0" when none is known
    QTabBar* tsTabI;
    QStackedWidget* stkSubjects; // picSubject(0) .. picSubject(9)
    std::array<QPushButton*, 10> cmdCheckAll{};
    std::array<QPushButton*, 10> cmdUncheckAll{};
    QComboBox* cboSelect;
    QPushButton* cmdClone;

    // Categories.
    QListWidget* lstCategories;
    QListWidget* lstSelected;
    QCheckBox* chkAll;
    QComboBox* cboSelectL;
    QPushButton* cmdCloneL;
    QListWidget* lstCategoriesR;
    QListWidget* lstSelectedR;
    QCheckBox* chkAllR;
    QComboBox* cboSelectR;
    QPushButton* cmdCloneR;

    // Handlers.
    void Form_Load();
    void lstStaff_Click();
    void cmdChange_Click();
    void cmdClear_Click();
    void cmdDelete_Click();
    void cmdReset_Click(int index);
    void cmdExport_Click();
    void cmdClose_Click();
    void tsTab_Click(int index);
    void tsTabI_Click(int index);
    void cmdCheckAll_Click(int index);
    void cmdUncheckAll_Click(int index);
    void cmdClone_Click();
    void cmdCloneL_Click();
    void cmdCloneR_Click();
    void lstCategories_DblClick();
    void lstSelected_DblClick();
    void lstCategoriesR_DblClick();
    void lstSelectedR_DblClick();
    void lstLSkill_DblClick();
    void lstSLSkill_DblClick();
    void cmdOther_Click();
    void cmdSave_Click(int index);
    void lstMsgGroups_Click();
    void cmdAddMsgGroup_Click();
    void cmdDeleteMsgGroup_Click();
    void imgMsgGroup_DblClick();

    // The outer page shown (1 to 5).
    int currentPage() const { return m_page; }
    // Fills the staff list (the window's GetAllConcierges4Edit).
    void GetAllConcierges4Edit();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildIdentityPage(QWidget* page);
    // Steps of the identity page's builder.
    void buildMessageGroupControls(QWidget* page);
    void layOutIdentityPage(QWidget* page);
    void connectIdentityHandlers();
    void buildLanguagePage(QWidget* page);
    void buildRightsPage(QWidget* page);
    void buildCategoryPage(QWidget* page, bool rentals);
    void ClearStaffForm();
    bool ValidateStaff();
    StaffRecord pageRecord() const;
    void loadMember(qint32 id);
    void pageEdited();
    void setDefault(QPushButton* button);
    void fillMsgGroups();
    void loadRights(qint32 member, bool cloning);
    void foldBox(int array, int index, bool checked);
    std::vector<QCheckBox*>& boxArray(int array);
    QLabel* workingString(int array);
    void GetVodezodizEverL(qint32 member);
    void fillCloneSources(QComboBox* box);
    void fillCategories();
    void fillRentalCategories();
    void moveStoredNames(qint32 member, const QString& type, QListWidget* from, QListWidget* to);
    void showSaveError(const QString& procedure, const ProcError& failure);
    qint32 memberId() const;

    int m_page = 1;
    QString m_storedName; // the name of the member on show as stored ("" for a new one)
    int m_subject = 0;
    bool m_tabBusy = false;
    bool m_tabIBusy = false;
};

// Writes the staff list into WorkFolder + "AllStaff.csv", whole or not at all: every field
// in double quotes (inner quotes doubled) and guarded against spreadsheet formulas. False
// after the error box, the earlier file kept.
bool BuildAllStaffCSV();

} // namespace brv
