// The guest-form texts of one language: the 31 captions the guest documents print, each
// renamed for the language or marked "@~~" not to be printed. Opened from the print options.
#pragma once
#include <QDialog>
#include <QString>
#include <array>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace brv {

class frmInternational : public QDialog {
    Q_OBJECT
public:
    explicit frmInternational(QWidget* owner = nullptr);

    void Form_Load();
    // Loads the texts of the chosen language; typed texts not saved are dropped.
    void cboLanguage_Click();
    void cmdSave_Click();
    void cmdClose_Click();

private:
    QWidget* buildGroup(int title, const std::initializer_list<int>& numbers);

    QLabel* imgLogo;
    QComboBox* cboLanguage;
    std::array<QLineEdit*, 31> txtInternational{};
    std::array<QLabel*, 31> lblCaption{};
    QPushButton* cmdSave;
    QPushButton* cmdClose;
    // The language's texts as loaded (or saved last): a save over a newer set is refused.
    std::array<QString, 31> m_loaded{};
};

} // namespace brv
