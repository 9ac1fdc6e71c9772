// The Administration tab's profile indicators page: the indicator types guest profiles hold
// their values under, by display sequence, with each type's entry hint, e-mail address,
// sequence and private flag; add, rename (into another type too), update and delete of a
// type no value uses. While the desk uses guest IDs the "GuestID" type, in any letter case,
// can be neither renamed nor deleted. Private types are listed for administrators only.
#pragma once
#include "requests/MainWindowPlacesUi.h"

#include <optional>

class QCheckBox;
class QFrame;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace brv {

struct IndicatorTypePanel;

class AdminIndicatorsPage : public AdminPageContent {
    Q_OBJECT
public:
    explicit AdminIndicatorsPage(QWidget* parent = nullptr);

    // Chosen: GetAllPreferenceTypes; a log-off: Empty.
    void chosen() override { GetAllPreferenceTypes(); }
    void emptied() override { Empty(); }

    QListWidget* lvwPrefTypes;          // "0005 - Arrival Date"; item data the TypeID
    QLineEdit* txtPreferenceType;       // the type worked on
    QLineEdit* txtReplacePreference;    // its new name
    QPushButton* cmdAddPreference;      // "Add Indicator", or "Replace" while the replace box holds text
    QPushButton* cmdDeletePreference;
    QFrame* picPrefTypeMessage;         // why a delete was refused
    QLabel* lblPrefTypeCount;
    QLineEdit* txtEntryHint;
    QLineEdit* txtPIEmailAddress;
    QLineEdit* txtTSSequence;           // the display sequence, a whole number
    QCheckBox* chkPubPriv;              // shown only to administrators
    QPushButton* cmdUpdateSequence;

    // The chooser's preparation: the list filled again for the user logged on.
    void GetAllPreferenceTypes();
    // A log-off: the list and the boxes emptied.
    void Empty();

    void lvwPrefTypes_ItemClick(int row);
    void txtPreferenceType_Change();
    void txtReplacePreference_Change();
    void cmdAddPreference_Click();
    void cmdDeletePreference_Click();
    void cmdUpdateSequence_Click();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The panel as typed, after the entry hint was cleaned in its box and an empty sequence
    // box was given 1000.
    // The boxes' values as the commands store them; nothing when a box was refused (said in
    // plain words).
    std::optional<IndicatorTypePanel> panel();
    // After every command: the boxes emptied, the list filled again, the name box focused.
    void afterCommand();
};

} // namespace brv
