// The Administration tab's event types page: the types events are filed under, with add,
// replace (into another type too) and delete of a type no event uses. Reserved types are
// offered to events but not listed here. The log-off leaves this page shown for the next
// user whatever his rights, so its commands check the page's right themselves.
#pragma once
#include "requests/MainWindowPlacesUi.h"

class QFrame;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace brv {

class AdminEventTypesPage : public AdminPageContent {
    Q_OBJECT
public:
    explicit AdminEventTypesPage(QWidget* parent = nullptr);

    // Chosen: GetMntEventTypes; a log-off: Empty.
    void chosen() override { GetMntEventTypes(); }
    void emptied() override { Empty(); }

    QListWidget* lvwEventTypes;  // the maintained types by name; item data the TypeID
    QLineEdit* txtType;          // the type worked on
    QLineEdit* txtReplaceType;   // its new name
    QPushButton* cmdAddType;     // "Add Type", or "Replace" while the replace box holds text
    QPushButton* cmdDeleteType;
    QFrame* picTypeMessage;      // why a delete was refused
    QLabel* lblTypeCount;
    QLabel* lblTypeID;

    // The page's preparation: the list filled again.
    void GetMntEventTypes();
    // A log-off: the list and the boxes emptied.
    void Empty();

    void lvwEventTypes_ItemClick(int row);
    void txtReplaceType_Change();
    void cmdAddType_Click();
    void cmdDeleteType_Click();

private:
    bool mayChange();
    void afterChange();
};

} // namespace brv
