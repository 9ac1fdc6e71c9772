// The lookup-list editor: adds, changes and deletes the entries of the list whose code the
// opener names in its request. A change also renames the entry in the column that stores its
// chosen values; an entry still in use there cannot be deleted. When anything was changed,
// closing with the Close button sets the request's answer, `changed`.
#pragma once
#include "requests/frmOtherData.h"

#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

class QComboBox;

namespace brv {

class frmOtherData : public QDialog {
    Q_OBJECT
public:
    explicit frmOtherData(std::shared_ptr<OtherDataRequest> request, QWidget* parent = nullptr);

    QLabel* lblTitle;
    QListWidget* lstOtherValue;
    QLineEdit* txtOtherValue;
    QLabel* lblOtherValue1;
    QLineEdit* txtOtherValue1;
    QLabel* lblOtherValue;   // hidden: the picked entry's value as it was
    QLabel* lblOtherID;      // hidden: the picked entry's OtherID, "0" when none
    QPushButton* cmdAdd;
    QPushButton* cmdChange;
    QPushButton* cmdDelete;
    QPushButton* cmdClose;
    QLabel* Image1;

    void Form_Load();
    void lstOtherValue_Click();
    void txtOtherValue_Change();
    void cmdAdd_Click();
    void cmdChange_Click();
    void cmdDelete_Click();
    void cmdClose_Click();

    bool changed() const { return m_changed; }
    // Whether the abbreviation box is in use (the profile-type list).
    bool abbreviationsShown() const { return m_abbreviations; }
    const QString& listType() const { return m_listType; }
    const std::shared_ptr<OtherDataRequest>& request() const { return m_request; }

    // The window caption and title of a list; both empty for a code without one.
    static std::pair<QString, QString> captionsFor(const QString& listType);

private:
    // Whether the value as it would be stored, and the abbreviation, fit their columns; else
    // the box says which does not, and nothing is written.
    bool fitsColumns(const QString& storedValue);
    void ReloadList();
    void fillList();
    void setDefaultButton(QPushButton* button);
    void showMessage(const QString& text);

    bool m_changed = false;
    bool m_abbreviations = false;
    std::shared_ptr<OtherDataRequest> m_request;
    QString m_listType; // the list this editor works on, as the opener named it
    bool m_filling = false;
};

// Shows the editor on the list modally and, when it answers changed, fills the opener's box
// again from the list (when a box is given). Returns whether the list was changed.
bool EditLookupList(const QString& listType, QComboBox* box, QWidget* parent = nullptr);

} // namespace brv
