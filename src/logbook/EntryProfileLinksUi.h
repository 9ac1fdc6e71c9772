// The logbook entry window's profile pane: the guest's profiles found by the typed guest ID
// or last name, the chosen profile's details, indicators and stored cards, linking the entry
// to a profile, the profile editor, dragging an indicator or a card onto the entry, and the
// view of the profile's cards in clear. The profiles themselves are read through the reads
// the profiles area hands the window (requests/ProfilePaneReads.h). The controls stay the
// window's (built by its profile pane); this part handles them.
#pragma once
#include <QString>
#include <functional>

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QToolButton;
class QWidget;

namespace brv {

class EntryWindowHost;
class FlexGrid;
struct Right;

class EntryProfileLinks {
public:
    struct Controls {
        FlexGrid *grdSelect = nullptr, *grdProfiler = nullptr, *grdCreditCards = nullptr;
        QLabel *lblUnit = nullptr, *lblPicProfileID = nullptr;
        QLabel* lblGroupID = nullptr; // the entry's group: the profile shown or chosen sets it
        QLabel *lblName = nullptr, *lblAddress = nullptr, *lblEmailAddress = nullptr, *lblEMailAddressB = nullptr,
               *lblTelephone = nullptr, *lblCellPhone = nullptr, *lblBPhone = nullptr, *lblFacsimile = nullptr,
               *lblDecrypt = nullptr;
        QPlainTextEdit* txtNotes = nullptr;
        QLineEdit* txtDragDrop = nullptr;
        QPushButton *cmdSelect = nullptr, *cmdEdit = nullptr, *cmdShowProfile = nullptr;
        QToolButton* picShowProfile = nullptr;
        QWidget* picHideCC = nullptr; // covers the card grid while the desk keeps no cards
        // The panes: the profile pane takes the type pane's place, under the contact pane.
        QWidget *typePane = nullptr, *profilePane = nullptr, *contactPane = nullptr;
    };

    // Connects the controls to the handlers and offers the pane when the profiles are read.
    EntryProfileLinks(EntryWindowHost& host, const Controls& controls);

    void picShowProfile_Click();
    void cmdShowProfile_Click() { picShowProfile_Click(); }
    void grdSelect_DblClick(int row);
    void cmdSelect_Click();
    void cmdEdit_Click();
    void grdProfiler_MouseDown(int row);
    void grdCreditCards_MouseDown(int row);
    void lblDecrypt_Click();
    // Shows a profile's details, cards and indicators in the pane.
    void ShowPaneProfile(qint32 profileId);
    // Starts the drag of txtDragDrop's text (tests replace it).
    std::function<void(QLineEdit* carrier)> paneDragStarter;

private:
    bool mayUsePane(const Right& right, const QString& refusal) const;
    void emptyProfilePane();
    void startPaneDrag(const QString& text);
    void connectHandlers();

    EntryWindowHost& m_host;
    Controls m_c;
};

} // namespace brv
