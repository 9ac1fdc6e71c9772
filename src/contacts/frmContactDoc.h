// The document link window: the links of one record (a contact, event, logbook entry, group,
// the sign-up sheets or a profile), which the opener names. The user picks a file from a
// drive, folder and file browser or types a path or web address, describes it (typed or one
// of eight quick descriptions), saves it as a new link or as a change of the listed link
// being edited, checks it with Preview and deletes the link being edited. A record that has
// not been saved yet (ID 0) has no links of its own: the window refuses to open for it.
#pragma once
#include "contacts/ContactDocs.h"

#include <QDialog>
#include <array>

class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;

namespace brv {

class FlexGrid;

class frmContactDoc : public QDialog {
    Q_OBJECT
public:
    frmContactDoc(const DocOwner& owner, const QString& ownerName, QWidget* parent = nullptr);

    QLabel* lblCaption28;       // the heading
    QLabel* lblContactName;     // the owner's name
    QLabel* lblCaption0;
    QLineEdit* txtFileName;
    QLabel* lblCaption27;
    QLineEdit* txtDescription;
    QLabel* lblDocumentID;      // hidden: the link being edited, "0" for a new one
    FlexGrid* grdDocument;
    QComboBox* drvSelecter;     // mount points and the home folder
    QLabel* lblFolder;          // the folder dirSelector shows
    QListWidget* dirSelector;   // its sub-folders, ".." first
    QListWidget* lstFiles;      // its files, with their full paths
    std::array<QRadioButton*, 8> optDescribe{};
    QPushButton* cmdSave;
    QPushButton* cmdDelete;
    QPushButton* cmdPreview;
    QPushButton* cmdExit;
    QLabel* imgLogo;

    const DocOwner& owner() const { return m_owner; }
    // The window refused to open: the owner has not been saved.
    bool refused() const { return m_refused; }
    // The folder the browser shows.
    QString folder() const { return m_folder; }

    void drvSelecter_Change();
    void setFolder(const QString& path);   // dirSelector_Change
    void dirSelector_DblClick();
    void lstFiles_Click();
    void grdDocument_DblClick();
    void optDescribe_Click(int index);
    void txtFileName_Change();
    void cmdSave_Click();
    void cmdDelete_Click();
    void cmdPreview_Click();
    void cmdExit_Click();

    // The captions of an owner kind: the window's caption head and the heading.
    static std::pair<QString, QString> captionsFor(const QString& kind);

private:
    void listLinks();
    void clearEdit();
    void setDefaultButton(QPushButton* button);

    DocOwner m_owner;
    QString m_folder;
    bool m_refused = false;
};

} // namespace brv
