// The found item window: one found item's description, places, disposition, tag, finder and
// photograph; the search of the open lost reports, the return to the owner and the details
// sheet. It closes with ItemSaved once it saved, ItemReturned once the item went back.
#pragma once
#include "lostfound/LostFoundItemUi.h"
#include "requests/frmLostAndFound.h"
#include "requests/frmLostFound.h"

#include <QDialog>
#include <array>

class QCheckBox;
class QComboBox;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QToolButton;
class QVBoxLayout;

namespace brv {

class FlexGrid;

class frmLostFound : public QDialog {
    Q_OBJECT
public:
    explicit frmLostFound(const frmLostFoundRequest& request, QWidget* parent = nullptr);

    void cmdSave_Click();
    void cmdClear_Click();
    void cmdSearchFor_Click();
    void grdSearch_Click();
    void cmdMatch_Click();
    void cmdReturn_Click();
    void cmdImportPhoto_Click();
    void imgArtWork_DblClick();
    void imgPrint_Click();
    void cmdOther_Click(int index);
    void criteria_Change();
    void cmdExit_Click();
    qint32 itemId() const;

    QPlainTextEdit* txtDescription; // txtFound(0)
    std::array<QLineEdit*, 5> txtFound{}; // 1 value, 2 tag, 3 finder, 4 room (0 unused: the description)
    std::array<QLineEdit*, 2> txtSelect{};
    std::array<QToolButton*, 2> picDropDown{};
    QComboBox* cboCategory;
    QComboBox* cboLocation;
    QComboBox* cboStorage;
    QComboBox* cboDisposition;
    std::array<QToolButton*, 4> cmdOther{};
    QLabel* lblItemID;
    QLabel* lblItemIdCap;
    QLabel* lblTagCap;
    QLabel* lblEntered;
    QLabel* lblNoPhoto;
    QLabel* imgArtWork;
    QString photoName;
    QLineEdit* txtSearch;
    std::array<QCheckBox*, 3> chkSearch{};
    QPushButton* cmdSearchFor;
    FlexGrid* grdSearch;
    QPushButton* cmdMatch;
    QPushButton* cmdSave;
    QPushButton* cmdClear;
    QPushButton* cmdImportPhoto;
    QPushButton* cmdReturn;
    QPushButton* cmdExit;
    QToolButton* imgPrint;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The steps of the builder, each one group of controls, in the order the window tabs
    // through them; each returns its row or column for the window's layout.
    QHBoxLayout* buildHeader();
    QHBoxLayout* buildItemFields();
    QVBoxLayout* buildPhoto();
    QHBoxLayout* buildButtons();
    void load(qint32 id);
    void setPhoto(const QString& name);
    void returnToOwner(qint32 lostId);
    bool m_tagById = false;
    QString m_defaultDisposition;
    int m_result = ItemWindowClosed;
    lfui::MatchPanel m_match{};
};

} // namespace brv
