// The editor of the saved report definitions: staff create, load, clone, save and delete the
// named sets of report-writer criteria that the report writer runs with dates relative to
// today. A save or a delete that fails keeps the editor as it stood.
#pragma once
#include "reportwriter/ReportDefinitions.h"

#include <QDialog>
#include <QString>
#include <array>

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLayout;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QToolButton;

namespace brv {

class frmRWDefaults : public QDialog {
    Q_OBJECT
public:
    explicit frmRWDefaults(QWidget* parent = nullptr);

    // A definition chosen in the list is loaded; no choice (typed text, a cleared choice)
    // leaves a blank new definition.
    void cboDefinition_Click();
    void cboDefinition_Change();
    void imgClear_Click();
    void cboCategory_Click();
    void cmdCreate_Click();
    void cmdClone_Click();
    void cmdSave_Click();
    void cmdDelete_Click();
    void cmdExit_Click();

    // The choices of the option groups: the clicked button's code, 0 while none was clicked.
    enum Group { Status, DateType, From, Through, Database, Groups };
    int choice(Group group) const { return m_choice[size_t(group)]; }
    // The ID of the loaded definition; 0 for a new one (or a clone not saved yet).
    qint32 defaultId() const { return m_defaultId; }

private:
    QLayout* buildHeader();
    QLayout* buildChoices();
    QLayout* buildDates();
    QGroupBox* optionGroup(const QString& name, const QString& title, Group group, const QString& buttonName,
                           const std::vector<std::pair<int, QString>>& buttons);
    void connectHandlers();
    bool definitionChosen() const;
    void fillDefinitions();
    void resetDefinition();
    void setChoice(Group group, int code);
    void setDefaultId(qint32 id);
    void loadDefinition(qint32 id);
    RWDefinition typedDefinition() const;
    void saved();

    QLabel* lblTitle;
    QComboBox* cboDefinition;
    QToolButton* imgClear;
    QPushButton* cmdCreate;
    QPushButton* cmdClone;
    QPushButton* cmdExit;
    QPushButton* cmdSave;
    QPushButton* cmdDelete;
    QLineEdit* txtDefinition;
    QLabel* lblDefaultID;
    QComboBox* cboCategory;
    std::array<QComboBox*, 3> cboDEElement{};
    QComboBox* cboSelect;
    QCheckBox* chkNoCancels;
    QCheckBox* chkShowAll;
    std::array<QButtonGroup*, Groups> m_buttons{};
    std::array<int, Groups> m_choice{};
    qint32 m_defaultId = 0;
    qint32 m_rowVersion = 0;  // the change stamp of the loaded definition
};

} // namespace brv
