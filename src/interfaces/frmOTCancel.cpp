#include "interfaces/frmOTCancel.h"

#include "app/AppState.h"
#include "app/UserState.h"
#include "interfaces/OTSettings.h"
#include "interfaces/PartnerTransport.h"
#include "platform/RunningHandlers.h"

#include <QApplication>
#include <QCloseEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QStatusBar>
#include <QTimer>
#include <QVBoxLayout>

namespace brv {

frmOTCancel::frmOTCancel(const OTCancelRequest& request, QWidget* parent)
    : QDialog(parent), OTReservationID(request.number), m_answered(request.answered) {
    setObjectName(QStringLiteral("frmOTCancel"));
    setWindowTitle(QStringLiteral("Cancel Open Table Reservation"));
    lblCaption = new QLabel(this);
    lblCaption->setObjectName(QStringLiteral("lblCaption"));
    lblCaption->setWordWrap(true);
    lblCaption->setMinimumWidth(1);
    lblCaption->setAlignment(Qt::AlignCenter);
    lblCaption->setTextFormat(Qt::PlainText);
    lblCaption->setText(QStringLiteral("Cancelling reservation #") + OTReservationID);
    cmdOK = new QPushButton(QStringLiteral("OK"), this);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    cmdOK->setDefault(true);
    stsStatus = new QStatusBar(this);
    stsStatus->setObjectName(QStringLiteral("stsStatus"));
    stsStatus->setSizeGripEnabled(false);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cmdOK);
    buttons->addStretch();
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(lblCaption, 1);
    layout->addLayout(buttons);
    layout->addWidget(stsStatus);
    resize(420, 160);
    connect(cmdOK, &QPushButton::clicked, this, &frmOTCancel::cmdOK_Click);
}

bool frmOTCancel::busy() const { return service && service->busy(); }

void frmOTCancel::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // After the window is painted, so that the caption line shows while the request runs.
    if (!m_ran) QTimer::singleShot(0, this, &frmOTCancel::Form_Activate);
}

void frmOTCancel::hideEvent(QHideEvent* event) {
    QDialog::hideEvent(event);
    if (!busy()) m_ran = false;
}

void frmOTCancel::Form_Activate() {
    // Queued as the window showed: a log-off that came first ended it, and nothing of the user
    // who left is sent for the next.
    if (m_ran || HandlerOfEndedSession()) return;
    m_ran = true;
    m_cancelled = false;
    cmdOK->hide();
    lblCaption->setText(QStringLiteral("Cancelling reservation #") + OTReservationID);
    service = GetOpenTableService(App().User);
    if (service) {
        // The window may be ended while the partner answers: the client lives through the
        // request, and the window is not touched after it once it has gone.
        service->StatusChanged = [bar = QPointer<QStatusBar>(stsStatus)](const QString& status) {
            if (bar) bar->showMessage(status);
        };
        const QPointer<frmOTCancel> alive(this);
        const std::shared_ptr<OTService> client = service;
        const QString number = OTReservationID;
        const std::function<void(bool)> answered = m_answered;
        QApplication::setOverrideCursor(Qt::WaitCursor);
        // The idle log-off, and the client's boxes, wait until the outcome is stored: from
        // before the window is painted, so that no log-off comes between.
        client->holdBackBoxes();
        {
            const WaitStanding waiting;
            QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        }
        bool cancelled = false;
        if (alive) {
            cancelled = client->Cancel(number);
            if (answered) answered(cancelled);
        }
        client->tellHeldBack();
        if (alive) m_cancelled = cancelled;
        QApplication::restoreOverrideCursor();
        if (!alive) return;
        if (m_cancelled) {
            lblCaption->setText(QStringLiteral("The reservation has been cancelled."));
        } else {
            lblCaption->setText(QStringLiteral("An error occured while trying to cancel the Open Table \r\n") +
                                QStringLiteral("reservation.  You may want to follow up with Open Table or ") +
                                QStringLiteral("the restaurant manually."));
        }
    }
    // Whatever the outcome, also without a partner client, the concierge can close the window.
    cmdOK->show();
    cmdOK->setFocus();
}

void frmOTCancel::cmdOK_Click() {
    if (busy()) return;
    done(m_cancelled ? 1 : 0);
}

void frmOTCancel::closeEvent(QCloseEvent* event) {
    if (busy()) {
        event->ignore();
        return;
    }
    QDialog::closeEvent(event);
}

void frmOTCancel::reject() {
    // Escape or the frame's close: the outcome is kept as OK would keep it.
    if (busy()) return;
    done(m_cancelled ? 1 : 0);
}

} // namespace brv

// Qt's meta-object code of this file's classes, compiled with it.
#include "moc_frmOTCancel.cpp"
