#include "messaging/frmFakeMsgbox.h"

#include "platform/RaisedWindows.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QTimer>
#include <QVBoxLayout>

namespace brv {

frmFakeMsgbox::frmFakeMsgbox(int count, QWidget* parent) : QDialog(parent) {
    setObjectName("frmFakeMsgbox");
    setWindowTitle("The Brevane");
    imgLogo = new QLabel(this);
    imgLogo->setObjectName("imgLogo");
    imgLogo->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxQuestion).pixmap(32, 32));
    lblLabel = new QLabel(this);
    lblLabel->setObjectName("lblLabel");
    lblLabel->setWordWrap(true);
    lblLabel->setText(QStringLiteral("You have ~~  messages.  Would you like to view them now?")
                          .replace(QStringLiteral("~~"), QString::number(count)));
    const char* captions[] = {"Yes", "No"};
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    for (int i = 0; i < 2; ++i) {
        cmdResponse[size_t(i)] = new QPushButton(captions[i], this);
        cmdResponse[size_t(i)]->setObjectName(QStringLiteral("cmdResponse(%1)").arg(i));
        connect(cmdResponse[size_t(i)], &QPushButton::clicked, this, [this, i] { cmdResponse_Click(i); });
        buttons->addWidget(cmdResponse[size_t(i)]);
    }
    cmdResponse[0]->setDefault(true);
    auto* top = new QHBoxLayout;
    top->addWidget(imgLogo, 0, Qt::AlignTop);
    top->addWidget(lblLabel, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addLayout(buttons);
    resize(360, 110);

    tmrTimer = new QTimer(this);
    tmrTimer->setObjectName("tmrTimer");
    tmrTimer->setInterval(60000);
    tmrTimer->setSingleShot(true);
    connect(tmrTimer, &QTimer::timeout, this, &frmFakeMsgbox::tmrTimer_Timer);
    tmrTimer->start();
    // The count's question comes by itself: it takes no keyboard from another program, and no
    // key typed there answers it (Yes is its default only once the user has brought it forward).
    KeepKeysUntilBroughtForward(this);
}

void frmFakeMsgbox::cmdResponse_Click(int index) {
    m_answer = index == 0 ? QStringLiteral("Yes") : QStringLiteral("No");
    tmrTimer->stop();
    done(index == 0 ? Accepted : Rejected);
}

void frmFakeMsgbox::tmrTimer_Timer() { cmdResponse_Click(1); }

} // namespace brv

// Qt's meta-object code of this file's classes, compiled with it.
#include "moc_frmFakeMsgbox.cpp"
