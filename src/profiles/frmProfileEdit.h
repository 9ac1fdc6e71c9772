// The profile editor: one guest profile to create, change, step through or delete, with its
// names, three addresses, phones, e-mail addresses, assistant, colour and privacy, notes, the
// "do not use" flags and its indicators. The pages of contact history, group logs, logbook
// entries and stored cards, the links, the picture and the action images are laid out here
// for the windows that fill them; their commands are not offered yet.
#pragma once
#include "profiles/ProfileLetters.h"
#include "profiles/ProfileStore.h"
#include "requests/ProfilePrints.h"
#include "requests/frmProfileEdit.h"
#include "security/DeclaredRights.h"

#include <QDialog>
#include <array>

class QCheckBox;
class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QToolButton;
class QRadioButton;
class QStackedWidget;
class QTabBar;
class QTabWidget;
class QTextEdit;

namespace brv {

class FlexGrid;

class frmProfileEdit : public QDialog {
    Q_OBJECT
public:
    explicit frmProfileEdit(const ProfileEditRequest& request = {}, QWidget* parent = nullptr);

    // ---- Header
    QComboBox *cboSalutation, *cboGroupName, *cboProType;
    QLineEdit *txtLastName, *txtFirstName, *txtUnit, *txtCompanyName, *txtJobTitle, *txtEmailAddress, *txtEMailAddrB;
    QLabel* lblCaption55;  // "Unit:"
    QCheckBox *chkColorCode, *chkPubPriv;
    QGroupBox* picFrame11;
    std::array<QRadioButton*, 4> optComplete{};  // Red, Green, Blue, Black
    QPushButton *cmdClear, *cmdDelete, *cmdSave, *cmdClose;
    QGroupBox* fraFrame1;
    QPushButton* cmdCreateEmail;
    std::array<QComboBox*, 2> cboProfileType{};  // 0 the indicator type, 1 the e-mail's types
    QPushButton *imgLogbook, *imgReminder, *imgPrint;
    std::array<QPushButton*, 2> imgNext{};       // 0 next, 1 previous
    QLabel *lblProfileID, *lblProfilePIID, *lblProfileCCID, *lblProfileCHID, *lblLogBookID;
    QListWidget* lstEntryHint;
    std::array<QPushButton*, 5> cmdOther{};      // Contacted, Result, ProType, Salutation, CCType

    // ---- Left: phones, addresses, assistant, links; notes and picture
    QTabBar* tsTab2;
    QStackedWidget* picFrameA;
    QLineEdit *txtHomePhone, *txtCellPhone, *txtBusinessPhone, *txtFaxPhone, *txtOtherPhone;
    std::array<QLineEdit*, 3> txtAddress{}, txtAddress2{}, txtCity{}, txtState{}, txtPostalCode{}, txtCountry{};
    std::array<QCheckBox*, 3> chkPrimaryAddr{};
    std::array<QLineEdit*, 5> txtAssociate{};   // name, e-mail, cell, business, fax
    FlexGrid* grdDocument;
    QPushButton* cmdDocLink;
    QTabWidget* tabBottomLeft;
    QTextEdit* txtNotes;
    QLabel* imgGuestPic;
    QPushButton *cmdUpdatePic, *cmdGroupLog;
    QLabel* lblGroupLog;

    // ---- Right: the pages of the upper tab strip
    QTabBar* tsTab;
    QStackedWidget* picFrame;
    FlexGrid* grdProfiler;
    QLabel* lblEntryHint;
    QLineEdit* txtProfileSelection;
    QPushButton *cmdAddXP, *cmdChangeXP, *cmdDeleteXP;
    FlexGrid* grdTrips;
    QPushButton* cmdTrips;
    FlexGrid* grdContactHistory;
    QLineEdit* txtSelect0;
    QToolButton* picDropDown0;
    QComboBox *cboContactType, *cboContactResult;
    QPushButton *cmdAddCH, *cmdChangeCH, *cmdDeleteCH, *cmdDeleteBD, *cmdRecur, *cmdCorrespondence;
    FlexGrid* grdGroupLogs;
    std::array<QRadioButton*, 2> optSort{};
    FlexGrid* grdLogbook;
    QPushButton *cmdWhich, *cmdRefresh;
    FlexGrid* grdCreditCards;
    QComboBox* cboCCType;
    QLineEdit *txtCCNumber, *txtCCExpiration;
    QPushButton *cmdAddCC, *cmdChangeCC, *cmdDeleteCC;
    QFrame *picView, *picCCViewH, *picHideCC;
    std::array<QLineEdit*, 4> txtActualCCN{};
    QPushButton *cmdShowCCN, *cmdViewCCNH, *cmdChangeCCPW, *cmdCloseCCV;
    FlexGrid* grdCCVH;
    QLineEdit* txtReason;
    QCheckBox *chkSnailMail, *chkEmail, *chkEmailB, *chkHomePhone, *chkCellPhone, *chkBusinessPhone, *chkFaxPhone,
        *chkOtherPhone;

    // The cover over the lower part while the profile is new.
    QFrame* fraHideBottom;

    // ---- Window state
    bool DataChanged = false;
    bool SaveCompleted = false;
    qint16 PrimaryAddressIndex = 0;
    QString ProfileColorTag = kProfileBlack;
    int CurrentTabIndex = 0;
    int CurrentTab2Index = 0;

    qint32 profileId() const;
    // The profile as the window holds it.
    ProfileRecord currentValues() const;
    // Whether the cover hides the lower part (a profile not saved yet).
    bool coverShown() const;

    // ---- Handlers
    void markChanged();
    qint16 ValidateProfile();  // 0 may be saved, 99 refused (the message shown)
    void cmdSave_Click();
    void cmdDelete_Click();
    void cmdClear_Click();
    void cmdClose_Click();
    void imgNext_DblClick(int index);
    void tsTab_Click(int tab);   // 1 to 6
    void tsTab2_Click(int tab);  // 1 to 6
    void chkPrimaryAddr_Click(int index);
    void optComplete_Click(int index);
    void cmdOther_Click(int index);
    void tabBottomLeft_SelectedChanged(int page);
    void txtPhone_LostFocus(QLineEdit* box);
    void txtName_LostFocus(QLineEdit* box);

    // Indicators
    void cboProfileType_Click();
    void cmdAddXP_Click();
    void cmdChangeXP_Click();
    void cmdDeleteXP_Click();
    void grdProfiler_DblClick();
    void fillIndicators();

    // ---- Contact history page (frmProfileEditHistory.cpp)
    void setupContactHistory();    // connects and offers the page's commands
    void fillContactHistory();     // the grid for the profile in lblProfileID
    void resetContactHistory();    // after Add, Change and Delete
    void grdContactHistory_Click();
    void cmdAddCH_Click();
    void cmdChangeCH_Click();
    void cmdDeleteCH_Click();
    void cmdDeleteBD_Click();
    void cmdRecur_Click();
    void cmdCorrespondence_Click();
    void picDropDown0_Click();
    void contactHistoryDefault();  // Change when an entry is picked, else Add
    LetterValues letterValues() const;  // what a letter is merged with, as the window shows it

    // ---- Credit Cards page (frmProfileEditCards.cpp)
    void setupCardsPage();           // connections; once, when the window is built
    void fillCards();                // the profile's cards into grdCreditCards
    void resetCardEntry();           // the entry boxes back to no card
    void CloseCardView();
    void txtCCExpiration_Placeholder();
    void cmdAddCC_Click();
    void grdCreditCards_DblClick();
    void cmdChangeCC_Click();
    void cmdDeleteCC_Click();
    void cmdShowCCN_Click();
    void cmdViewCCNH_Click();
    void grdCCVH_Click();
    void cmdCloseCCV_Click();
    void cmdChangeCCPW_Click();

    // ---- Group links, Logbook Entries page and trips (frmProfileEditLogbook.cpp)
    void setupLogbookPages();        // connections; once, when the window is built
    void loadLinkedPages(qint32 id); // cards, group links, entries (and the trips while shown) of a loaded profile
    void fillGroupLinks();
    void applyGroupRule();           // the run button and its label for the chosen group
    void cboGroupName_Click();
    void cmdGroupLog_Click();
    void optSort_Click(int index);
    void fillLogbook();
    void cmdWhich_Click();
    void cmdRefresh_Click();
    void grdLogbook_DblClick();
    void imgLogbook_DblClick();
    void cmdTrips_Click();
    void fillTrips();

    // ---- Links page, picture, indicator e-mail, print and reminder (frmProfileEditDocs.cpp)
    QString GuestPicturePath;     // the picture shown; "" when there is none
    qint32 GuestPictureLinkId = 0; // its "Guest Picture" link; 0 when there is none
    void setupDocsPage();         // offers and connects the commands (once, when built)
    void fillDocuments();         // the profile's links and its picture
    void cmdDocLink_Click();
    void grdDocument_DblClick();
    void cmdUpdatePic_Click();
    void cmdCreateEmail_Click();
    void imgPrint_DblClick();
    void imgReminder_DblClick();
    // The profile as the detail report prints it: the boxes, the five lists and the flags.
    ProfileReportPrint reportValues() const;
    bool PrintBusy = false;       // a print from the print image is under way

protected:
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::shared_ptr<ProfileNavigator> m_navigator;
    bool m_loading = false;
    bool m_navigating = false, m_tabBusy = false, m_tab2Busy = false;
    bool m_closed = false;  // the closing routine ran
    qint32 m_rowVersion = 0; // the change stamp of the profile as loaded or last saved here

    void buildLayout();
    QWidget* buildLowerPart();
    void connectHandlers();
    void initGrids();
    void fillLists();
    void fillIndicatorTypes();
    void applyRights();
    void loadProfile(qint32 id);
    // A save refused because another desk saved the profile since: says so, and reloads it
    // when the user wants (the typed changes stay otherwise).
    void offerReload();
    void showFields(const ProfileRecord& p);
    void showCover(bool on);
    void showStoredControls(bool on);
    void setArrows();
    void hideWhenNotReady();
    bool mayMaintain() const;        // the Save button's rule: right 1 unless administrator or restricted
    bool maySave() const;            // that rule with the database ready
    bool passes(Right right) const; // administrator, restricted, or holds the right
    bool savePanelValue(bool change);
    bool closeRoutine();             // false: the window stays open
};

} // namespace brv
