/*
 * Lays out a small window of labels that report progress. It has no logic of its own: the code
 * doing the work writes to the public labels. Work on the GUI thread must let Qt process events
 * between updates, or the new texts are not painted.
 */
#include "common/frmStatus.h"

#include <QFrame>
#include <QStyle>
#include <QVBoxLayout>

namespace brv {

// The Dialog flag makes this plain widget a window of its own even when it has a parent.
frmStatus::frmStatus(QWidget* parent) : QWidget(parent, Qt::Dialog) {
    setObjectName("frmStatus");
    setWindowTitle(" Update Status");
    auto* layout = new QVBoxLayout(this);
    lblTop = new QLabel(this);
    lblTop->setObjectName("lblTop");
    lblTop->setAutoFillBackground(true);
    lblHeader = new QLabel("Updating Database.  Please stand by...", this);
    lblHeader->setObjectName("lblHeader");
    QFont bold = lblHeader->font();
    bold.setBold(true);
    lblHeader->setFont(bold);
    imgStatus = new QLabel(this);
    imgStatus->setObjectName("imgStatus");
    imgStatus->setPixmap(style()->standardIcon(QStyle::SP_BrowserReload).pixmap(32, 32));
    auto* line1 = new QFrame(this);
    line1->setFrameShape(QFrame::HLine);
    // This label and lblStatus start empty and wait for the running work to fill them.
    lblProcess = new QLabel(this);
    lblProcess->setObjectName("lblProcess");
    lblStatus = new QLabel(this);
    lblStatus->setObjectName("lblStatus");
    auto* line2 = new QFrame(this);
    line2->setFrameShape(QFrame::HLine);
    layout->addWidget(lblTop);
    layout->addWidget(imgStatus);
    layout->addWidget(lblHeader);
    layout->addWidget(line1);
    layout->addWidget(lblProcess);
    layout->addWidget(lblStatus);
    layout->addWidget(line2);
    layout->addStretch();
    resize(380, 180);
}

} // namespace brv

// Qt's meta-object code of this file's classes, compiled with it.
#include "moc_frmStatus.cpp"
