// The contact picker ("Select Contact to Display"): finds contacts of the current language by
// primary name, address or keyword and hands the pick back in App().Handover.CurrentContactID
// (0 when the window closes without one). An opener may pass a text to search for by name at
// once (the launcher's request value).
#pragma once
#include <QDialog>
#include <array>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace brv {

class FlexGrid;
class PickerSearchBar;

class frmGetContact : public QDialog {
    Q_OBJECT
public:
    explicit frmGetContact(QWidget* parent = nullptr, const QString& searchText = QString());

    // The search bar's controls (PickerSearchBar).
    std::array<QRadioButton*, 3> optAccess{};  // 0 Primary Name, 1 Address, 2 Keyword
    QLabel* lblSelect0;
    QLineEdit* txtSelect0;
    QComboBox* cboSelect0;
    QPushButton* cmdGetData;
    QPushButton* cmdClose;
    FlexGrid* grdSearch;
    QLabel* lblContactID;

    int mode() const { return m_mode; }

    // The first activation: searches for the opener's text when there is one.
    void Form_Activate();
    void optAccess_Click(int index);
    void cmdGetData_Click();
    void cmdClose_Click();
    // A pick (double-click, Enter or Ctrl in the grid): the current row's contact.
    void grdSearch_Pick();

protected:
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void FormatGrid();
    void fitColumns();

    PickerSearchBar* m_searchBar;
    int m_mode = 0;
    QString m_searchText;
    bool m_activated = false;
    bool m_picking = false;
    std::array<double, 8> m_shares{};
};

} // namespace brv
