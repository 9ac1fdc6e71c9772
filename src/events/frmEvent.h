// The event editor: one event of the calendar with its notes, linked documents and the
// exceptions to its dates; save, save and repeat, clear, delete, and the steps through the
// main window's event list.
#pragma once
#include "events/EventRecords.h"
#include "requests/frmEvent.h"

#include <QDialog>

class QCheckBox;
class QComboBox;
class QGridLayout;
class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QToolButton;
class QPushButton;
class QWidget;

namespace brv {

class FlexGrid;

class frmEvent : public QDialog {
    Q_OBJECT
public:
    explicit frmEvent(const EventOpenRequest& request, QWidget* parent = nullptr);

    // Checks, cleans and stores the shown event; false when refused or failed.
    bool SaveEvent();
    void cmdSave_Click(int index);
    void cmdClear_Click();
    void cmdDelete_Click();
    void imgNext_Click(int index);
    void cmdExit_Click();
    void cmdSaveSE_Click();
    void cmdDeleteSE_Click();
    void cmdClearSE_Click();
    void grdSchedule_Click();
    void cmdDocLink_Click();
    void grdDocument_DblClick();
    void imgPrint_DblClick();
    void imgReminder_DblClick();
    void cmdSpellCheck_Click();

    void picDropDown_Click(int index);

protected:
    void closeEvent(QCloseEvent* e) override;

private:
    EventOpenRequest request;
    QString mode = QStringLiteral("Add");
    bool changed = false;
    int repeat = 0;
    bool loading = false;
    bool stepping = false;
    bool closingByCode = false;

    QLineEdit *txtName, *txtTime, *txtLocation, *txtTelephone, *txtLowPrice, *txtHighPrice, *txtDark;
    QLineEdit* txtSelect[2];
    QLineEdit* txtSE[3];
    QCheckBox* chkOnList;
    QComboBox* cboEventType;
    QListWidget* lstEventType;
    QPlainTextEdit* txtNotes;
    QLabel *lblEventID, *lblWhoEntered, *lblWhenEntered, *lblUpdated, *lblSEID;
    FlexGrid *grdDocument, *grdSchedule;
    QWidget* picFrame[3];
    QPushButton* cmdSave[2];
    QPushButton *cmdClear, *cmdDelete, *cmdExit, *cmdDocLink, *cmdSaveSE, *cmdDeleteSE, *cmdClearSE, *cmdSpellCheck;
    QPushButton* imgNext[2];
    QToolButton *imgPrint, *imgReminder;
    QToolButton* picDropDown[2];
    QLabel* imgLogo;
    bool printing = false;

    void buildControls();
    // The steps of the builder, each one group of controls, in the order the window tabs
    // through them; the fields' layout is returned for the window's.
    void buildFields();
    QGridLayout* layOutFields();
    void buildPanels();
    void buildButtons();
    QWidget* buildExceptions();
    void load(qint32 eventId);
    void showRecord(const EventRecord& record);
    void fillExceptions(qint32 eventId);
    void fillDocuments();
    void markChanged(bool dateBox = false);
    bool mayEdit() const;
    bool maySave() const;
    void SetDisplayOptions();
    void ClearEventFields();
    void showArrows();
    bool askToSave();
    qint32 eventId() const;
};

} // namespace brv
