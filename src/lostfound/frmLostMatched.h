// The return window: the found item and the owner's lost report side by side, the owner's
// particulars and the return data; "Return to Owner" records the return in one step and
// prints the acknowledgement sheet, then closes with ItemReturned.
#pragma once
#include "requests/frmLostAndFound.h"
#include "requests/frmLostMatched.h"

#include <QDialog>
#include <array>

class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QToolButton;

namespace brv {

class frmLostMatched : public QDialog {
    Q_OBJECT
public:
    explicit frmLostMatched(const frmLostMatchedRequest& request, QWidget* parent = nullptr);

    void cmdMatch_Click();
    void imgProfile_DblClick();
    void cmdOther_Click();

    std::array<QLineEdit*, 24> txtDisposed{}; // the notes, field 24, are txtNotes
    QPlainTextEdit* txtNotes;
    std::array<QLineEdit*, 2> txtSelect{};    // 0 date returned, 1 date disposed
    QComboBox* cboReturned;
    QToolButton* cmdOther;
    QToolButton* imgProfile;
    QLabel* imgArtWork;
    QLabel* lblNoPhoto;
    QPushButton* cmdMatch;
    QPushButton* cmdExit;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QString m_photoName;
    frmLostMatchedRequest m_request;
};

} // namespace brv
