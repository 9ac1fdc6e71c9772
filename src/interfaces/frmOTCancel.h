// Cancels one restaurant booking at the partner as soon as it is shown and reports the
// outcome; OK closes it with 1 when the booking was cancelled, else 0. The opener's hand in
// the request stores the outcome as soon as the partner has answered, before OK is offered.
#pragma once
#include "requests/frmOTCancel.h"

#include <QDialog>
#include <functional>
#include <memory>

class QLabel;
class QPushButton;
class QStatusBar;

namespace brv {

class OTService;

class frmOTCancel : public QDialog {
    Q_OBJECT
public:
    explicit frmOTCancel(const OTCancelRequest& request, QWidget* parent = nullptr);

    // Runs the cancellation once per showing (the window is activated again after every box).
    void Form_Activate();
    void cmdOK_Click();
    bool cancelled() const { return m_cancelled; }

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void reject() override;

private:
    bool busy() const;

    QLabel* lblCaption;
    QPushButton* cmdOK;
    QStatusBar* stsStatus;
    QString OTReservationID;
    std::function<void(bool)> m_answered;
    std::shared_ptr<OTService> service;
    bool m_ran = false;
    bool m_cancelled = false;
};

} // namespace brv
