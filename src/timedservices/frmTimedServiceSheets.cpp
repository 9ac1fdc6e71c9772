// The provider and location sheets page of the timed services window.
#include "app/AppState.h"
#include "app/PrintRequest.h"
#include "app/modDatabaseOther.h"
#include "app/ErrorBoxes.h"
#include "common/frmCalendar.h"
#include "platform/UiService.h"
#include "platform/Vb.h"
#include "printing/PrintWindowUi.h"
#include "requests/TimedServicePrints.h"
#include "timedservices/ProvidersServices.h"
#include "timedservices/frmTimedService.h"
#include "timedservices/frmTimedServicePages.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace brv {

namespace {

// Index 0 is the provider sheets and 1 the location sheets. cmdPrintPS and the click handler use
// the same numbers, so the order must not change.
const Report<TimedServiceSheetsPrint>* const kReports[] = {&rpt::lh::PrintProviderSheets, &rpt::lh::PrintLocationSheets};

} // namespace

TSSheetsPage::TSSheetsPage(frmTimedService& window, QWidget* parent) : QWidget(parent), w(window) {
    const QString caption[] = {QStringLiteral("Print Provider Sheets for the Selected Date"),
                               QStringLiteral("Print Location Sheets for the Selected Date")};
    auto* providers = new QGroupBox(caption[0], this);
    providers->setObjectName("fraOneOfMany(5)");
    auto* locations = new QGroupBox(caption[1], this);
    locations->setObjectName("fraOneOfMany(0)");
    for (int i = 0; i < 2; ++i) {
        cmdPrintPS[size_t(i)] = new QPushButton(caption[i], this);
        cmdPrintPS[size_t(i)]->setObjectName(QStringLiteral("cmdPrintPS(%1)").arg(i));
        cmdPrintPS[size_t(i)]->setAutoDefault(false);
        connect(cmdPrintPS[size_t(i)], &QPushButton::clicked, this, [this, i] { cmdPrintPS_Click(i); });
    }
    // This layout belongs to the group box, so adding a button to it moves the button from the
    // page into the box. offerPrints() depends on that when it asks for parentWidget().
    auto* providerBox = new QVBoxLayout(providers);
    providerBox->addLayout(TSDateBoxRow(providers, txtSelect13, picDropDown13, 13));
    providerBox->addWidget(cmdPrintPS[0], 0, Qt::AlignLeft);
    auto* locationBox = new QVBoxLayout(locations);
    locationBox->addLayout(TSDateBoxRow(locations, txtSelect10, picDropDown10, 10));
    locationBox->addWidget(cmdPrintPS[1], 0, Qt::AlignLeft);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(providers);
    layout->addWidget(locations);
    layout->addStretch(1);
    // Must stay last: before the buttons are in their boxes, parentWidget() would be the page
    // itself and a report not offered would hide all of it.
    offerPrints();
}

// Shows or hides each box together with its button, according to whether its report is offered.
// Returns true when at least one is, so a caller can tell whether the page has anything to show.
bool TSSheetsPage::offerPrints() {
    bool any = false;
    for (int i = 0; i < 2; ++i) {
        const bool offered = ReportOffered(*kReports[i]);
        cmdPrintPS[size_t(i)]->parentWidget()->setVisible(offered);
        cmdPrintPS[size_t(i)]->setVisible(offered);
        any = any || offered;
    }
    return any;
}

void TSSheetsPage::cmdPrintPS_Click(int index) {
    // The index selects from two-element arrays below, so other values are turned away first.
    if (index < 0 || index > 1) return;
    QLineEdit* box = index == 0 ? txtSelect13 : txtSelect10;
    const QDate date = ReadDateText(box->text().trimmed());
    if (!date.isValid()) {
        Ui().msgBox(index == 0 ? QStringLiteral("Please enter the Date to be used for the Provider Sheets.  Thank you.")
                               : QStringLiteral("Please enter the Date to be used for the Location Sheets.  Thank you."),
                    vb::vbOKOnly);
        box->setFocus();
        return;
    }
    // The offer is asked for again at the click and not inferred from the button being visible.
    if (!ReportOffered(*kReports[index])) return;
    TimedServiceSheetsPrint value;
    value.providers = index == 0;
    value.date = date;
    // Both lists are read inside the try. If either read throws, the error is shown and no print
    // is requested with a partial list.
    try {
        const std::vector<OtherItem> subjects =
            index == 0 ? GetProviders() : OtherDataItems(QStringLiteral("TSVenue"), false, false);
        for (const OtherItem& s : subjects) value.subjects.push_back({s.id, s.text});
    } catch (const std::exception& e) {
        ShowFormError(QStringLiteral("cmdPrintPS_Click"), QStringLiteral("frmTimedService"), asProcError(e));
        return;
    }
    // Resets the shared print state, so that no setting from an earlier print carries over into
    // this request.
    App().Print = {};
    RequestPrint(*kReports[index], value, &w,
                 index == 0 ? QStringLiteral("Provider Sheets") : QStringLiteral("Location Sheets"));
}

} // namespace brv
