// The contact manager: one contact of the directory to create, change, copy into another
// language, delete or clear, with its data items, document links, keywords and the commands
// that take it elsewhere (a logbook entry, the map, its sheets, a reminder, status messages).
// It steps through the list it was opened from by the navigator the opener hands it.
#pragma once
#include "contacts/ContactItems.h"
#include "contacts/ContactStore.h"
#include "requests/ContactPrints.h"
#include "requests/RoutePrints.h"
#include "requests/frmContactForm.h"
#include "security/DeclaredRights.h"

#include <QDialog>
#include <array>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;
class QSize;
class QStackedWidget;
class QTabBar;
class QTextEdit;

namespace brv {

class FlexGrid;

class frmContactForm : public QDialog {
    Q_OBJECT
public:
    explicit frmContactForm(const ContactFormRequest& request = {}, QWidget* parent = nullptr);

    // Fields of the contact
    QLineEdit *txtName, *txtNickName, *txtAddress, *txtCrossStreets, *txtCity, *txtState, *txtCountry,
        *txtPostalCode, *txtProximity, *txtKeywordSet, *txtGraphicFile;
    QComboBox *cboArea, *cboLogType, *cboLanguage;
    QCheckBox *chkContactPrivate, *chkColorCode, *chkIsClosed, *chkGuestList;
    std::array<QRadioButton*, 6> optRating{};   // 0 "n/r", 1 to 5
    std::array<QRadioButton*, 6> optRanking{};  // 1 to 5 (index 0 unused)
    QTextEdit *txtNotes, *txtDirections, *txtGuestInfo, *txtGuestList;
    QLabel* lblCounter;
    QLineEdit *txtOTRestaurantID, *txtOTCuisine, *txtOTNeighborhood, *txtOTPrice, *txtOTHost;
    QLabel *lblContactID, *lblLanguageID;

    // Commands
    QPushButton *cmdSave, *cmdDelete, *cmdClear, *cmdExit, *cmdClone;
    std::array<QPushButton*, 2> imgNext{};  // 0 next, 1 previous
    QTabBar* tsTab;
    QStackedWidget* picFrame;

    // Data items
    FlexGrid* grdContactInfo;
    QComboBox* cboContactType;
    QLineEdit* txtContactNumber;
    QLabel *lblContactTypeID, *lblTypeOfType;
    QCheckBox* chkPubPriv;
    QPushButton *cmdSaveContact, *cmdClearType, *cmdDeleteType, *imgDocLink;
    QLineEdit* txtOverlay;  // a cell's whole text over the grid

    // Linked commands
    FlexGrid* grdDocument;
    QListWidget* lstKeywords;
    QPushButton *cmdLinks, *cmdTickler, *cmdTypeMnt, *cmdOther;
    QPushButton *imgLogbook, *imgMap, *imgPrintGL, *imgReminder;
    std::array<QPushButton*, 2> imgPrint{};
    std::array<QPushButton*, 3> cmdSpellCheck{};

    QString RecordMode = QStringLiteral("Add");
    bool RecordChanged = false;
    bool LoadingFlag = false;
    QString DataItemMode = QStringLiteral("Add");
    bool DataItemChanged = false;
    int CurrentTabIndex = 1;
    int ContactRating = 0;   // 0 not rated, 1 to 5
    int ContactRanking = 3;  // 1 "At the Top" to 5 "At the Bottom"

    // The open contact's values as the window holds them (read by the reminder and the sheets).
    ContactRecord currentValues() const;
    // The data items listed in the grid.
    std::vector<ContactItemRow> itemRows() const;
    qint32 contactId() const;
    // Whether the tab of that index (1 to 7) is offered.
    bool tabOffered(int index) const;

    // Window handlers
    bool SaveTheContact();
    void ClearForm();
    void ResetDataPanel();
    void markChanged();
    void tsTab_Click(int index);
    void selectTab(int index);  // selects the tab (1 to 7) and runs the switch
    void txtKeywordSet_DblClick();
    void imgNext_DblClick(int index);
    void cmdClear_Click();
    void cmdExit_Click();
    void cboLanguage_Click();
    void cmdSave_Click();
    void cmdClone_Click();
    void cmdDelete_Click();

    // Data items
    bool SaveTheContactData();
    void cboContactType_Click();
    void cmdSaveContact_Click();
    void cmdClearType_Click();
    void cmdDeleteType_Click();
    void grdContactInfo_DblClick();
    void grdContactInfo_Click();  // the overlay over the cell under the mouse
    // The overlay's size (twips) for a text of that width: one line up to 6600 twips wide,
    // else 6600 wide with a line of 210 more for each 6600 of width.
    static QSize overlaySize(int textWidthTwips);
    void imgDocLink_DblClick();
    void txtContactNumber_Change();

    // Linked commands
    void cmdLinks_Click();
    void grdDocument_DblClick();
    void imgLogbook_DblClick();
    void imgMap_DblClick();
    void imgPrint_DblClick(int index);
    void imgPrintGL_DblClick();
    void imgReminder_DblClick();
    void cmdTickler_Click();
    void cmdTypeMnt_Click();
    void cmdOther_Click();
    void cmdSpellCheck_Click(int index);
    void lstKeywords_Click();

    // The web map address of the open contact; nothing when no http(s) map page is set.
    std::optional<QString> webMapAddress() const;
    // The route sheet from the hotel to the contact as the boxes stand; the route's summary
    // and directions come back into the Proximity and Directions boxes (takeRouteBoxes).
    RouteSheetPrint routeSheet();
    // The contact as the three sheets print it; a route's summary and directions come back
    // the same way.
    ContactSheetPrint sheetValues();
    void takeRouteBoxes(const RouteBoxes& boxes);

protected:
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::shared_ptr<ContactNavigator> m_navigator;
    bool m_tabSwitchBusy = false, m_navigationBusy = false, m_closingByCode = false;
    bool m_mapBusy = false, m_printBusy = false, m_glBusy = false;
    qint32 m_rowVersion = 0; // the change stamp of the contact as loaded or last saved here
    // The partner host the box showed when the contact was loaded or cleared: a host the user
    // types is checked at the save, one stored earlier does not hold up the contact's other edits.
    QString m_shownHost;
    bool hostFits();

    // The window's parts, in the order the constructor runs them.
    void createControls();
    void layoutWindow();
    void connectHandlers();
    void Form_Load(qint32 contactId);
    QGroupBox *m_fraRating = nullptr, *m_fraRanking = nullptr, *m_fraLanguage = nullptr;

    void loadContact(qint32 id);
    // A save refused because another desk saved the contact since: says so, and reloads it
    // when the user wants (the typed changes stay otherwise).
    void offerReload();
    void fillItems();
    void fillDocuments();
    void fillTypes();
    void setArrows();
    // Cleans the boxes' texts as the save stores them; false, with the boxes as they were,
    // when a text would be longer than its column holds (said in plain words).
    bool cleanFields();
    ContactRecord readFields() const;
    void showFields(const ContactRecord& c);
    bool mayChangeContacts() const;     // administrator, or contact security off
    bool passes(Right right) const;    // administrator, restricted, or holds the right
    bool wouldAskToSave() const;
    bool askSaveBeforeLeaving();        // false: stay
    bool mayChangeItems() const;
    void selectKeywordsFromSet();
    // The keywords the list offers, as stored (each item carries its own).
    QStringList listedKeywords() const;
    static constexpr int kKeywordRole = Qt::UserRole + 1;};

} // namespace brv
