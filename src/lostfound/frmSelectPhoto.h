// The photo picker: the picture files of the photo folder with a preview; a file from anywhere
// is copied in under a plain name the user confirms; the Delete key removes one; "Use this
// Photo" and "No Photograph Found" hand the choice back through the request.
#pragma once
#include "requests/frmSelectPhoto.h"

#include <QDialog>
#include <memory>

class QLabel;
class QListWidget;
class QPushButton;

namespace brv {

class frmSelectPhoto : public QDialog {
    Q_OBJECT
public:
    explicit frmSelectPhoto(std::shared_ptr<PhotoPickRequest> request, QWidget* parent = nullptr);

    void ctlFileListBox_Click();
    void ctlFileListBox_Delete();
    void cmdImport_Click();
    void cmdAccept_Click();
    void cmdCancel_Click();
    // The name proposed for an imported file of the source path ("" for none).
    QString proposedName(const QString& source) const;

    QListWidget* ctlFileListBox;
    QLabel* imgArtWork;
    QPushButton* cmdAccept;
    QPushButton* cmdImport;
    QPushButton* cmdCancel;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void refresh(const QString& select = {});
    QString selectedName() const;
    std::shared_ptr<PhotoPickRequest> m_request;
};

} // namespace brv
