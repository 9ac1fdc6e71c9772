// The logbook entry window: the one window in which an entry is created, shown, edited and
// saved, with its category's data-entry panel, the summary and contact panes and the dated
// status messages. It opens modally through the launcher ("frmLogbook") with a
// LogbookOpenRequest; one at a time.
#pragma once
#include "logbook/DataEntryPanelUi.h"
#include "logbook/EntryWindowHostUi.h"
#include "logbook/EntryWindowStateUi.h"
#include "requests/frmLogbook.h"
#include "security/DeclaredRights.h"

#include <QDialog>
#include <QPlainTextEdit>
#include <array>
#include <functional>
#include <memory>
#include <optional>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QToolButton;
class QWidget;

namespace brv {

class EntryBookingLinks;
class EntryClones;
class EntryDataPanel;
class EntryFrontPage;
class EntryOutput;
class EntryProfileLinks;
class EntryRecordLinks;
class EntryStatusMessages;
class EntryStore;
class FlexGrid;
struct LogbookEntry;

class frmLogbook : public QDialog, public EntryWindowHost {
    Q_OBJECT
    // Typed work not yet saved: the main window holds such a window for its user at an idle
    // log-off instead of closing it.
    Q_PROPERTY(bool hasUnsavedChanges READ hasUnsavedChanges)
    // What such a window holds, in a few words, for the box that says it is discarded.
    Q_PROPERTY(QString unsavedDescription READ unsavedDescription)
public:
    static constexpr int kRows = 15;

    explicit frmLogbook(QWidget* parent = nullptr, const LogbookOpenRequest& request = {});
    ~frmLogbook() override;

    // Whether a logbook entry window is open (the launcher opens one at a time).
    static bool isOpen();


    // ---- Front page --------------------------------------------------------------------
    QLineEdit *txtLastName, *txtFirstName, *txtRoomNumber, *txtGuestID, *txtReferTime;
    QLabel* lblCaption30; // "Guest ID:"
    std::array<QLineEdit*, 3> txtSelect{};
    std::array<QToolButton*, 3> picDropDown{};
    QComboBox *cboTypes, *cboGroup, *cboNotified;
    QPushButton* cmdOther;
    QCheckBox *chkComplete, *chkCancelled, *chkOnHold, *chkPending;
    QLabel *lblOnHold, *lblCaption36;
    NoteBox *txtDescription, *txtLogEntry;
    std::array<QPushButton*, 3> cmdSave{};
    QPushButton *cmdExit, *cmdClear, *cmdDelete, *cmdSaveAText, *cmdCloneEntry, *cmdUnsentMsg;
    QPushButton *cmdShowProfile, *cmdSpellCheck;
    QToolButton* picShowProfile;
    std::array<QPushButton*, 2> cmdShowEncCC{};
    std::array<QToolButton*, 2> imgNext{};
    QToolButton *imgShowForm, *imgReminder, *imgResCheck, *imgCorrespondence, *imgOTEntry, *imgLogo;
    std::array<QToolButton*, 4> imgPrint{};
    QLabel *lblWhoEntered, *lblWhenEntered, *lblLastUpdate, *lblProfiled, *lblArchived;

    // The entry's ID, 0 while it is new.
    qint32 logId() const override;

    // The window's parts: each handles its controls and reaches the entry through
    // EntryWindowHost (EntryOutputUi.h: the prints, e-mails, map, summary, spelling, About).
    EntryOutput& output() { return *m_output; }
    // EntryBookingLinksUi.h: the restaurant booking, the limousine dispatch, the reservation check.
    EntryBookingLinks& booking() { return *m_booking; }
    // EntryProfileLinksUi.h: the profile pane (finding, showing, linking and editing the guest's profile).
    EntryProfileLinks& profile() { return *m_profile; }
    // EntryStatusMessagesUi.h: the dated status message of the category or contact, to acknowledge.
    EntryStatusMessages& messages() { return *m_messages; }
    // EntryFrontPageUi.h: the front page's fields, dates and status boxes.
    EntryFrontPage& frontPage() { return *m_front; }
    // EntryDataPanelUi.h: the category choice, the data-entry panel, the summary and the contact pane.
    EntryDataPanel& panel() { return *m_panel; }
    // EntryStoreUi.h: the entry loaded, saved, deleted, and the notes of an archived entry.
    EntryStore& store() { return *m_store; }
    // EntryClonesUi.h: Clone This Entry and Clone Last Entry, with the card decision.
    EntryClones& clones() { return *m_clones; }
    // EntryRecordLinksUi.h: document links, a row's contact, notifications, reminders, messages, the card view.
    EntryRecordLinks& links() { return *m_links; }

    // ---- EntryWindowHost -------------------------------------------------------------
    QWidget* entryWindow() override { return this; }
    EditedEntry editedEntry() const override;
    bool rowInUse(int row) const override;
    QString rowCaption(int row) const override;
    QString rowValue(int row) const override;
    QString setRowValue(int row, const QString& value) override;
    void setRowReadOnly(int row, bool readOnly) override;
    void focusRow(int row) override;
    bool panelShown() const override;
    void bringPaneToFront(QWidget* pane) override;
    void relayPanelWithout(const QString& caption) override;
    void readPanelRows() override;
    std::optional<LaidOutDesign> laidOutDesign() const override;
    bool followDesign(bool quietly = false) override;
    void checkDailyLimit() override;
    void keepPanelOpen(bool keep) override { m_state.KeepDEPanelOpen = keep; }
    void setReferenceDate(const QString& text) override;
    void addToTypedNote(const QString& text) override;
    void markComplete() override;
    void takeContact(qint32 contactId) override;
    void chooseContact(qint32 contactId) override;
    bool openedForProfile() const override;
    bool listedInMainWindow() const override;
    void exitWindow() override { cmdExit_Click(); }
    void stopStepping() override;
    bool openedFromReport() const override { return m_request.opener == Opener::ReportWriter; }
    void linkGuest(const GuestLink& guest) override;
    void stepThroughMainList(MainList list) override;
    void markChanged() override { m_state.DataChanged = true; }
    bool save(SaveStep step) override;
    void textsFilledAnew() override;
    PartnerRecord recordPartnerOutcome(const std::optional<QString>& number, std::optional<bool> cancelled,
                                       const QString& reason, const std::vector<int>& lineRows = {},
                                       int numberRow = -1) override;
    void notePartnerLine(const QString& line) override;
    QString bookingAsRead() const override;

    // Identity and state labels (hidden); "lblLogBookID" mirrors the entry's ID.
    QLabel *lblLogBookID, *lblLogTypeID, *lblProfileID, *lblGroupID, *lblContactID, *lblOpenTableID,
        *lblOTRestaurantID, *lblCancelValue, *lblCompleteValue, *lblShowEncCC, *lblcboType, *lblWebResID, *lblWebDNP,
        *lblProfileType, *lblWhenTest, *lblKey;

    // ---- Type pane -------------------------------------------------------------------
    std::array<QWidget*, 4> picFrame{};
    QListWidget *lstTypes10, *lstTypes;
    NoteBox* txtMsgNotes;
    QLabel *lblCounterCN, *lblCaption29;
    FlexGrid* grdDocument;
    QPushButton* cmdDocLink;

    // ---- Profile pane ----------------------------------------------------------------
    FlexGrid *grdSelect, *grdProfiler, *grdCreditCards;
    QLabel *lblUnitCap, *lblUnit, *lblPicProfileID;
    QPlainTextEdit* txtNotes;
    QLineEdit* txtDragDrop;
    QPushButton *cmdSelect, *cmdDESelect, *cmdEdit, *cmdClose;
    QLabel *lblName, *lblAddress, *lblEmailAddress, *lblEMailAddressB, *lblTelephone, *lblCellPhone, *lblBPhone,
        *lblFacsimile, *lblDecrypt;
    QWidget* picHideCC; // covers the card grid while the desk keeps no cards

    // ---- Data-entry panel ------------------------------------------------------------
    std::array<QLabel*, kRows> lblLabel{};
    std::array<NoteBox*, kRows> txtTextBox{};
    std::array<QPushButton*, kRows> cmdRolodex{};
    std::array<QLabel*, kRows> lblDNP{}, lblC2DE{}, lblEncY{}, lblEncD{};
    QLabel *lblEntryType, *lblLineCount;
    QPushButton *cmdExitDE, *cmdSaveAndExit, *cmdClone, *cmdExport;
    QComboBox* cboLanguage;
    QCheckBox *chkUseLHLogo, *chkNoPreview, *chkEmail, *chkFontPlus;
    QToolButton *imgMap, *imgDEForm, *imgContact, *imgODS, *imgOpenTable;
    std::array<QToolButton*, 3> imgEmail{};
    QListWidget* lstDeElements; // hidden: the fields of the category's custom form, for its e-mail

    // ---- Summary pane ----------------------------------------------------------------
    QLabel *lblLastName, *lblFirstName, *lblRoomNumber, *lblTypeofEntry, *lblReferenceDate, *lblReferenceTime,
        *lblArrivalDate, *lblDepartureDate, *lblComplete, *lblCancelled, *lblPending, *lblOnHoldState;

    // ---- Contact pane and dated status messages --------------------------------------
    QWidget* picContactFrame;
    QLabel *lblContactName, *lblContactAddress, *lblContactCrossStreets, *lblContactCData, *lblContactGuestInfo,
        *lblContactDirections, *lblCuisine, *lblPriceRange;
    QPushButton *cmdSendAll, *cmdClosePane;
    QWidget* picTNotes;
    QLabel* lblTNotes;
    QToolButton* imgTNotes;
    QPushButton* cmdOK;

    // ---- Working state ---------------------------------------------------------------
    // The flags the window and its parts share (EntryWindowStateUi.h).
    EntryWindowState& state() { return m_state; }
    const EntryWindowState& state() const { return m_state; }
    bool hasUnsavedChanges() const { return m_state.DataChanged || m_state.DEDataChanged; }
    QString unsavedDescription() const;

    // ---- Handlers ----------------------------------------------------------------------
    void Form_Load();
    void Form_Activate();
    void Form_KeyDown(int keyCode, int shift);
    // Closing through the frame; false cancels the close.
    bool Form_QueryUnload();
    void SetDisplayOptions();
    void InitLogbookGrids();
    void ClearLogbookEntry();
    void cmdClear_Click();
    void cmdExit_Click();
    void cmdClose_Click();

    void cmdSave_Click(int index);
    void cmdSaveAndExit_Click();

    // Stepping through the opener's list: 0 the next entry, 1 the previous one.
    void imgNext_DblClick(int index);

    // The window has closed (Close, or the frame's close that was not cancelled).
    bool closed() const { return m_closing; }

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void reject() override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    // After a save that repeats: the window emptied for the next entry.
    void clearForNextEntry();
    // Whether to save the unsaved edits first: Yes or No; nothing when nobody answered (the
    // idle log-off ended the question), and the entry then stays as it is.
    std::optional<bool> askToSave();
    EntryWindowState m_state;
    LogbookOpenRequest m_request;
    QWidget* m_overlay = nullptr; // holds the panel and the summary
    QWidget* m_lowerPanes = nullptr; // holds the type and profile panes
    // While the panel and the profile pane are both open, whether the panel stands in front.
    bool m_panelsInFront = true;
    // Shows the one pane that stands in the side panes' place.
    void placeSidePanes();
    std::unique_ptr<EntryOutput> m_output;
    std::unique_ptr<EntryBookingLinks> m_booking;
    std::unique_ptr<EntryProfileLinks> m_profile;
    std::unique_ptr<EntryStatusMessages> m_messages;
    std::unique_ptr<EntryRecordLinks> m_links;
    std::unique_ptr<EntryFrontPage> m_front;
    std::unique_ptr<EntryDataPanel> m_panel;
    std::unique_ptr<EntryStore> m_store;
    std::unique_ptr<EntryClones> m_clones;
    bool m_closing = false;
    bool m_limousineKeys = false; // F10 opens the billing codes: the setting as read at the opening

    void buildWindow();
    void connectHandlers();
    void selectOpeningMode();
    void setNewEntryDefaults();
    void dataEntryIconRule();
    void hideForReadOnly(bool keepDocLink);
    bool guestViewer() const;
    qint32 categoryId() const;
    void buildProfilePane();
    void closeWindow();
};

} // namespace brv
