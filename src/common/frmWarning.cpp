#include "common/frmWarning.h"

#include "app/AppState.h"
#include "common/modCommonKeys.h"
#include "platform/Clock.h"
#include "platform/RaisedWindows.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QTimer>
#include <QVBoxLayout>

namespace brv {

frmWarning::frmWarning(QWidget* parent) : QDialog(parent) {
    setObjectName("frmWarning");
    setWindowTitle("Impending Logoff Warning");
    // The nearest thing to a top-most window: it stays above the program's other windows. It
    // never takes the keyboard (a click on OK answers it), so a desktop gives it no focus.
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowStaysOnTopHint | Qt::WindowDoesNotAcceptFocus);
    // Only OK answers it: a key pressed on it (a stray key, a function key) is no sign of the
    // user, and opens nothing over it.
    setProperty(kKeepsFunctionKeys, true);
    auto* layout = new QVBoxLayout(this);

    picFrame = new QWidget(this);
    picFrame->setObjectName("picFrame");
    picFrame->setAutoFillBackground(true);
    QPalette framePalette = picFrame->palette();
    framePalette.setColor(QPalette::Window, QColor(24, 54, 104));
    framePalette.setColor(QPalette::WindowText, Qt::white);
    picFrame->setPalette(framePalette);
    auto* frameLayout = new QHBoxLayout(picFrame);
    auto* image = new QLabel(picFrame);
    image->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxWarning).pixmap(32, 32));
    auto* titles = new QVBoxLayout;
    auto* product = new QLabel("The Brevane", picFrame);
    QFont big = product->font();
    big.setBold(true);
    big.setPointSize(big.pointSize() + 4);
    product->setFont(big);
    titles->addWidget(product);
    titles->addWidget(new QLabel("Impending Logoff Warning", picFrame));
    frameLayout->addWidget(image);
    frameLayout->addLayout(titles, 1);
    layout->addWidget(picFrame);

    auto* count = new QHBoxLayout;
    count->addWidget(new QLabel("You will be logged off in", this));
    lblTimer = new QLabel("60", this);
    lblTimer->setObjectName("lblTimer");
    QFont bold = lblTimer->font();
    bold.setBold(true);
    lblTimer->setFont(bold);
    count->addWidget(lblTimer);
    count->addWidget(new QLabel("seconds if you do not press OK.", this));
    count->addStretch();
    layout->addLayout(count);
    layout->addStretch();

    cmdResponse = new QPushButton("OK", this);
    cmdResponse->setObjectName("cmdResponse");
    // No key answers it by default: Return or Enter meant for another window is not an OK.
    cmdResponse->setAutoDefault(false);
    layout->addWidget(cmdResponse, 0, Qt::AlignHCenter);

    tmrTimer = new QTimer(this);
    tmrTimer->setObjectName("tmrTimer");
    tmrTimer->setInterval(1000);
    connect(tmrTimer, &QTimer::timeout, this, [this] { tmrTimer_Timer(); });
    connect(cmdResponse, &QPushButton::clicked, this, [this] { cmdResponse_Click(); });
    // It comes while the desk is idle, when somebody may be typing in another program on the
    // same display: it takes no keyboard from that program, and its keys are its own only once
    // the user has brought it forward (a click on it), so that nothing typed elsewhere answers it.
    KeepKeysUntilBroughtForward(this);
    Form_Load();
}

void frmWarning::Form_Load() {
    move(80, 80); // 1200 twips from the top and the left
    tmrTimer->start();
}

void frmWarning::tmrTimer_Timer() {
    if (m_unloaded) return;
    const int left = lblTimer->text().toInt() - 1;
    lblTimer->setText(QString::number(left));
    if (left <= 0) unload(QDialog::Rejected);
}

void frmWarning::cmdResponse_Click() {
    App().LastActivityTime = Clock::now();
    unload(QDialog::Accepted);
}

void frmWarning::unload(int result) {
    m_unloaded = true;
    tmrTimer->stop();
    done(result);
}

} // namespace brv

// Qt's meta-object code of this file's classes, compiled with it.
#include "moc_frmWarning.cpp"
