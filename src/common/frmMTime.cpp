#include "common/frmMTime.h"

#include <QGridLayout>
#include <QLabel>

namespace brv {

QString frmMTime::militaryText(int hour) { return QStringLiteral("%1").arg(hour, 2, 10, QLatin1Char('0')) + QStringLiteral("00"); }

QString frmMTime::clockText(int hour) {
    const int twelve = hour % 12 == 0 ? 12 : hour % 12;
    return QStringLiteral("%1:00 %2").arg(twelve).arg(hour < 12 ? QStringLiteral("AM") : QStringLiteral("PM"));
}

frmMTime::frmMTime(QWidget* parent) : QDialog(parent) {
    setObjectName("frmMTime");
    setWindowTitle("Military Time Chart");
    auto* grid = new QGridLayout(this);
    grid->setHorizontalSpacing(18);
    QFont bold = font();
    bold.setBold(true);
    // Two blocks side by side: midnight to 11 and noon to 23.
    for (int block = 0; block < 2; ++block) {
        auto* military = new QLabel("24-Hour", this);
        auto* clock = new QLabel("12-Hour", this);
        military->setFont(bold);
        clock->setFont(bold);
        grid->addWidget(military, 0, block * 2);
        grid->addWidget(clock, 0, block * 2 + 1);
        for (int i = 0; i < 12; ++i) {
            const int hour = block * 12 + i;
            grid->addWidget(new QLabel(militaryText(hour), this), i + 1, block * 2, Qt::AlignRight);
            grid->addWidget(new QLabel(clockText(hour), this), i + 1, block * 2 + 1);
        }
    }
    // Spare room goes below and right of the chart.
    grid->setRowStretch(13, 1);
    grid->setColumnStretch(4, 1);
}

} // namespace brv

// Qt's meta-object code of this file's classes, compiled with it.
#include "moc_frmMTime.cpp"
