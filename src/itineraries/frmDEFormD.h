// The set-up window of a logbook category's custom printed form: page size and margins,
// font, the fixed entry fields, the design fields printed and their order, an additional
// text, the logo and the closing; saved, deleted and previewed from here. Opened by the
// categories page.
#pragma once
#include "itineraries/FormStore.h"
#include "requests/frmDEFormD.h"

#include <QDialog>
#include <array>
#include <optional>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;

namespace brv {

class frmDEFormD : public QDialog {
    Q_OBJECT
public:
    explicit frmDEFormD(const CategoryDesignRequest& request, QWidget* parent = nullptr);

    // 0 when the form may be saved or previewed, 99 when a value was refused (its message
    // shown, the focus on its box).
    int ValidateCustomForm();
    void cmdSave_Click();
    void cmdDelete_Click();
    void cmdPreview_Click();
    void cmdClose_Click();
    void chkFormFields_Click(int index);
    void lstDynamic_DblClick();
    void lstFormDynamic_DblClick();
    // The form as the window shows it.
    CustomForm formValue() const;

private:
    QWidget* buildPage();
    QWidget* buildFields();
    QWidget* buildClosing();
    void loadForm();
    // The stored form shown again, after a save was refused (the typed changes go).
    void reloadForm();

    CategoryDesignRequest m_request;
    QLabel *lblLogTypeName, *lblLogTypeID, *lblDEFormID;
    QLineEdit *txtHeight, *txtWidth, *txtLogoTop, *txtLogoLeft, *txtLogoAspect;
    std::array<QLineEdit*, 4> txtCFMargin{};
    QComboBox *cboFontNames, *cboFontSize;
    std::array<QCheckBox*, 7> chkFormFields{};
    QCheckBox* chkUseLogo;
    QListWidget *lstDynamic, *lstFormDynamic;
    QPlainTextEdit* txtDisclaimer;
    std::array<QRadioButton*, 4> optValediction{};
    QPushButton *cmdDelete, *cmdSave, *cmdPreview, *cmdClose;
    // The category's form as loaded (or stored last), none while it has none: a save over a
    // form another desk saved since is refused. Nothing after a failed read.
    std::optional<LoadedForm> m_loaded;
};

} // namespace brv
