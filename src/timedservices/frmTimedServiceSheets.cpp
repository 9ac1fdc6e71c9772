// The provider and location sheets page of the timed services window.
#include "timedservices/frmTimedServicePages.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QToolButton>
#include <QVBoxLayout>

namespace brv {

TSSheetsPage::TSSheetsPage(frmTimedService&, QWidget* parent) : QWidget(parent) {
    auto* locations = new QGroupBox("Print Location Sheets for the Selected Date", this);
    (new QVBoxLayout(locations))->addLayout(TSDateBoxRow(locations, txtSelect10, picDropDown10, 10));
    auto* providers = new QGroupBox("Print Provider Sheets for the Selected Date", this);
    (new QVBoxLayout(providers))->addLayout(TSDateBoxRow(providers, txtSelect13, picDropDown13, 13));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(locations);
    layout->addWidget(providers);
    layout->addStretch(1);
}

} // namespace brv
