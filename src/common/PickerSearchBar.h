// The search bar the pickers share (the contact picker and the profile picker): a "Select by"
// frame of three choices, the prompt, a text box or a list to choose from (one shows at a
// time), the Search button and the window's Close button. The picker names the choices and
// the controls, places Close, fills the list and runs the search.
#pragma once
#include <QString>
#include <QWidget>

#include <array>
#include <optional>

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace brv {

class PickerSearchBar : public QWidget {
    Q_OBJECT
public:
    enum class ClosePlace {
        AfterSearch,  // at the end of the search line
        BesideChoices // at the top right, beside the frame of choices
    };
    struct Shape {
        QString frameName;                // the object name of the "Select by" frame
        std::array<QString, 3> choices;   // the captions of optAccess(0) to (2); the first is chosen
        QString prompt;                   // the first prompt, for the first choice
        QString searchName;               // the object name of the Search button
        QString closeCaption;
        ClosePlace closePlace;
    };
    PickerSearchBar(QWidget* parent, const Shape& shape);

    QGroupBox* fraSelectBy;
    std::array<QRadioButton*, 3> optAccess{};
    QLabel* lblSelect;     // lblSelect(0)
    QLineEdit* txtSelect;  // txtSelect(0)
    QComboBox* cboSelect;  // cboSelect(0), editable, with type-ahead
    QPushButton* cmdSearch;
    QPushButton* cmdClose;

    // A change of choice: both boxes emptied and hidden, the prompt set; then the picker shows
    // the text box, or fills the list and shows it.
    void clearEntry(const QString& prompt);
    void showText();
    void showChoices(); // nothing chosen yet
    // The list's chosen entry; none while nothing is chosen.
    std::optional<QString> chosen() const;
};

} // namespace brv
