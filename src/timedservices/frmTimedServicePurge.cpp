// The administration page of the timed services window: the purge of old bookings.
#include "timedservices/frmTimedServicePages.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QToolButton>
#include <QVBoxLayout>

namespace brv {

TSPurgePage::TSPurgePage(frmTimedService&, QWidget* parent) : QWidget(parent) {
    auto* purge = new QGroupBox("Delete All Timed Service Entries Prior to Selected Date", this);
    (new QVBoxLayout(purge))->addLayout(TSDateBoxRow(purge, txtSelect12, picDropDown12, 12));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(purge);
    layout->addStretch(1);
}

} // namespace brv
