// Tab 3 of "Interface Options", "Interface Field Mapping": how the requests of an interface
// become logbook entries. For an interface, a request type ("interface category") and a
// language: the logbook category the request is filed under and, for each of up to fifteen
// request fields, the data-entry field of that category that receives it. The rows of the
// "XKDR Export" interface are kept by that export and can only be looked at here.
#pragma once
#include <QWidget>
#include <array>

class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace brv {

class frmInterfaceOpt;
struct InterfaceTranslation;

class InterfaceTranslationPage : public QWidget {
    Q_OBJECT
public:
    static constexpr int kFields = 15;

    explicit InterfaceTranslationPage(frmInterfaceOpt& window);

    // The logbook category list, cboCategory(1), which the window fills.
    QComboBox* categoryList() const { return cboCategory1; }
    // Chooses the language of the given ID; none when no item carries it.
    void chooseLanguage(qint32 languageId);
    // The interfaces of the site, none chosen.
    void GetIFParameters();

    void cboInterface_Click();
    void lstTypes_Click();
    void cboCategory_Click();
    void cmdPrefill_Click();
    void cmdSave_Click();
    void cmdClear_Click();
    void cmdDelete_Click();

    QComboBox* cboInterface;
    QListWidget* lstTypes;
    QLineEdit* txtIFCategory;
    QComboBox* cboCategory1;
    QComboBox* cboLanguage;
    std::array<QLineEdit*, kFields> txtWebElement{};
    std::array<QComboBox*, kFields> cboWebElement{};
    QLabel* lblIFTranslateID;  // the stored row shown, "0" for none
    QPushButton *cmdPrefill, *cmdSave, *cmdClear, *cmdDelete;

private:
    void listCategories();
    void showRow(const InterfaceTranslation& row);
    // The check a save makes before anything is written; false after its message.
    bool checkBeforeSave();
    // Stores the tab's row; false when it was not stored (a failure's box, or the refusal of
    // a row another workstation changed or deleted since, said here).
    bool store(const InterfaceTranslation& row);
    frmInterfaceOpt& m_window;
    qint32 m_rowVersion = 0; // the change stamp of the stored row shown
};

} // namespace brv
