// The data-entry design editor of one logbook category: up to fifteen captioned fields with
// their numbers-only, not-printed and contact-link settings, a preview of the panel, a copy
// of another category's design, and the save that carries changed captions into the
// category's stored entries. Opened by the categories page.
#pragma once
#include "itineraries/DesignStore.h"
#include "requests/frmDesignEdit.h"

#include <QDialog>
#include <array>

class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace brv {

class FlexGrid;

class frmDesignEdit : public QDialog {
    Q_OBJECT
public:
    explicit frmDesignEdit(const CategoryDesignRequest& request, QWidget* parent = nullptr);

    void grdLabel_Click();
    void cmdAdd_Click();
    void cmdDelete_Click();
    void cmdClear_Click();
    void cmdC2DE_Click();
    void cmdOKC2DE_Click();
    void cboDefinitions_Click();
    void cmdClone_Click();
    // True when the design was stored (the window then closes).
    bool cmdSave_Click();
    void cmdExit_Click();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    QWidget* buildGrid();
    QWidget* buildEntry();
    QWidget* buildPreview();
    QWidget* buildLinkPanel();
    QWidget* buildNotices();
    void FormatLabelGrid();
    void showDesign(bool fromClone);
    void showSlot(int slot);
    void selectRow(int row);
    int slotOf() const;
    bool rowLocked(int slot) const;
    bool checkLabels();
    // Asks about unsaved changes: true when the window may close.
    bool mayClose();

    CategoryDesignRequest m_request;
    DataEntryDesign m_design;
    // The category's design as loaded: a save over a newer one is refused.
    DataEntryDesign m_loaded;
    QLabel *lblLogbookText, *lblLogbookID, *lblContact2DE, *lblLocked, *lblChangeOld, *lblChangeNew;
    FlexGrid* grdLabel;
    QLineEdit* txtLabel;
    QCheckBox *chkEncrypt, *chkDoNotPrint;
    QFrame *picFrame, *picC2DE, *picWarning, *picChange;
    std::array<QLabel*, kDesignSlots> lblLabel{};
    std::array<QLineEdit*, kDesignSlots> txtTextBox{};
    std::array<QRadioButton*, 9> optC2DE{};
    QComboBox* cboDefinitions;
    QPushButton *cmdAdd, *cmdDelete, *cmdClear, *cmdC2DE, *cmdOKC2DE, *cmdClone, *cmdSave, *cmdExit;
    bool m_changed = false;
    bool m_anyRowLocked = false;
    bool m_closing = false;
};

} // namespace brv
