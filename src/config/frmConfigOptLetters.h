// "Define Correspondence" of the configuration window: the letter templates. A template is a
// name and a text with replaceable tokens; the tab lists them, edits one at a time (the ID of
// the one edited, 0 for one not saved yet), inserts tokens from two lists, screens the text
// for card numbers while card protection is on, saves and deletes.
#pragma once
#include <QString>
#include <QWidget>
#include <QtGlobal>

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QTextEdit;

namespace brv {

class ConfigLettersPage : public QWidget {
    Q_OBJECT
public:
    explicit ConfigLettersPage(QWidget* parent = nullptr);

    // Fills the token list and the template list; nothing is edited.
    void load();
    // The template edited: its ID, 0 while it is not saved.
    qint32 correspondenceId() const { return m_id; }

    void lstCorrespondence_Click();
    void lstElements_DblClick();
    void lstLogbookElements_DblClick();
    void cmdFindTypes_Click();
    void cmdSave_Click();
    void cmdDelete_Click();
    void cmdClear_Click();
    // The tokens of the data-entry labels of the category of that name.
    void LoadLogbookElements(const QString& name);

private:
    void setId(qint32 id);
    void fillTemplates();
    void appendToken(QListWidget* list);

    QListWidget* lstCorrespondence = nullptr;
    QLineEdit* txtCorrespondenceName = nullptr;
    QPushButton* cmdFindTypes = nullptr;
    QTextEdit* txtCorrespondence = nullptr;
    QPushButton* cmdSave = nullptr;
    QPushButton* cmdDelete = nullptr;
    QPushButton* cmdClear = nullptr;
    QListWidget* lstElements = nullptr;
    QListWidget* lstLogbookElements = nullptr;
    QLabel* lblCorrespondenceID = nullptr; // mirrors m_id
    qint32 m_id = 0;
};

} // namespace brv
