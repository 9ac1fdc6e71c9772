// Who speaks a language: pick a language and the window lists every person recorded with
// it (staff, inactive staff and language-only entries), those who work today in the desk's
// highlight colour; it prints that list, or every language skill by name, job title or
// language.
#pragma once
#include <QDialog>
#include <array>

class QComboBox;
class QPushButton;

namespace brv {

class FlexGrid;
struct LanguageSkillRow;

class frmLanguage : public QDialog {
    Q_OBJECT
public:
    explicit frmLanguage(QWidget* parent = nullptr);

    QComboBox* cboLanguage;
    QPushButton* cmdOther;
    FlexGrid* grdUsers;
    std::array<QPushButton*, 4> cmdPrint{};
    QPushButton* cmdExit;

    void Form_Load();
    void cboLanguage_Click();
    void cmdOther_Click();
    void cmdPrint_Click(int index);
    void cmdExit_Click();

private:
    void FormatUsersGrid();
    void fillLanguages();
    // Fills the grid from one of the lists; false after the error box.
    void fillGrid(const char* procedure, bool oneLanguage);
    int dataRows() const;
};

} // namespace brv
