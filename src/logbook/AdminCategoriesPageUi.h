// The Administration tab's logbook categories page: add, rename and merge categories, delete
// one no current entry uses, set a category's flags and daily limit, edit its guest and
// vendor confirmation texts (or copy another category's), and open the windows of its
// data-entry design, custom form and dated status messages.
//
// The page keeps the category chosen in its list: the delete, the save and the windows act
// on that category by its ID and name, whatever the boxes hold since; a refilled list (after
// an add, rename, merge or delete) has none chosen.
#pragma once
#include "requests/MainWindowPlacesUi.h"

class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QTextEdit;

namespace brv {

class AdminCategoriesPage : public AdminPageContent {
    Q_OBJECT
public:
    explicit AdminCategoriesPage(QWidget* parent = nullptr);

    // Chosen: Prepare; a log-off: Empty.
    void chosen() override { Prepare(); }
    void emptied() override { Empty(); }

    QListWidget* lstCategories;        // every category by name; item data the LogTypeID
    QLineEdit* txtCategory;            // the category worked on
    QLabel* lblCaption14;              // "Replace With:"
    QLineEdit* txtReplaceCategory;     // the new name of a rename or merge
    QPushButton* cmdAddCategory;       // "Add Category", or "Replace" while the replace box holds text
    QPushButton* cmdDeleteCategory;
    QFrame* picMessage;                // why a delete was refused
    QLabel* lblCountCategories;
    QCheckBox* chkRestriction;         // Restricted
    QCheckBox* chkAuthorized;          // IsReserved: for administrators only
    QCheckBox* chkDNP;                 // DNPItinerary
    QCheckBox* chkDayLogs;             // the category has a daily limit
    QLineEdit* txtDayLogs;             // the limit
    QCheckBox* chkLocked;              // XKDRLocked, shown to the design window only
    QPushButton* lblCaption28;         // "Guest Confirmation Text:" or "Vendor Confirmation Text:"; a click toggles
    QTextEdit* txtConfirmationText;    // the text of the kind the caption names
    QComboBox* cboTextDefinitions;     // categories with a data-entry design; item data the LogTypeID
    QPushButton* cmdCloneText;
    QPushButton* cmdConfirmationText;  // saves the texts and flags
    QPushButton* cmdPanel;             // frmDesignEdit
    QPushButton* cmdDEForm;            // frmDEFormD
    QPushButton* cmdTickler;           // frmTickler

    // The working copies of the guest ("W") and vendor ("V") texts.
    QString txtConfText, txtVenText;
    // The category chosen in the list (0: none) and its name as listed.
    qint32 LogTypeID = 0;
    QString ChosenCategory;

    // The chooser's preparation: the list and the clone candidates filled again.
    void Prepare();
    // Shows the window buttons whose windows are registered.
    void ApplyOffered() override;
    // A log-off: the lists, boxes and the choice emptied.
    void Empty();

    void lstCategories_Click(int row);
    void txtCategory_Change();
    void txtReplaceCategory_Change();
    void txtConfirmationText_Change();
    void txtConfirmationText_LostFocus();
    void lblCaption28_Click();
    void chkFlag_Click();
    void cboTextDefinitions_Click();
    void cmdAddCategory_Click();
    void cmdDeleteCategory_Click();
    void cmdConfirmationText_Click();
    void cmdCloneText_Click();
    void cmdPanel_Click();
    void cmdDEForm_Click();
    void cmdTickler_Click();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool guestShown() const;
    void showText(const QString& text);
    void addCategory(const QString& typed);
    void replaceCategory(const QString& oldTyped, const QString& newTyped);
    // After an add, rename or merge: the boxes emptied, the list filled again, none chosen.
    void closingSteps();
    // The choice forgotten and the buttons that need one disabled.
    void forgetChoice();
    bool m_panelOpen = false;
    QString m_shownText;  // the text box's text at its last change
};

} // namespace brv
