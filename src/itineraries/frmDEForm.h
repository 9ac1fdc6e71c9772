// The print of a logbook entry on its category's custom printed form, shown as a preview or
// sent to the default printer; and the preview of a form being set up, with sample values,
// from the set-up window's unsaved values.
#pragma once
#include "itineraries/FormStore.h"
#include "requests/frmDEForm.h"

#include <QDialog>
#include <QImage>

class QFrame;
class QLabel;
class QPushButton;

namespace brv {

class PagePreview;
class PageModel;

class frmDEForm : public QDialog {
    Q_OBJECT
public:
    // An entry on its category's stored form.
    explicit frmDEForm(const CustomFormEntry& entry, QWidget* parent = nullptr);
    // The form being set up, with sample values.
    frmDEForm(const CustomForm& design, QWidget* parent = nullptr);

    PageModel& doc();
    void cmdExit_Click();

private:
    void build();
    void loadLogo(bool wanted);
    void SetPageStyles(const DEFormSettings& form);
    void PrintDEForm(const CustomFormEntry& entry, const DEFormSettings& form);
    void PrintDEFormPreview(const CustomForm& design);
    // Paper, margins and the logo of a form, and a borderless one-column table of rows.
    void startForm(const DEFormSettings& form, int rows);

    QLabel* lblCaption;
    QFrame* picFrame;
    PagePreview* vp;
    QPushButton* cmdExit;
    QImage picLogo;
};

} // namespace brv
