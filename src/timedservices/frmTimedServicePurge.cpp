// The administration page of the timed services window: the purge of old bookings.
#include "common/frmCalendar.h"
#include "platform/Clock.h"
#include "platform/UiService.h"
#include "platform/Vb.h"
#include "timedservices/TimedBookings.h"
#include "timedservices/frmTimedServicePages.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace brv {

// The window argument is left unnamed because this page has no use for it.
TSPurgePage::TSPurgePage(frmTimedService&, QWidget* parent) : QWidget(parent) {
    auto* purge = new QGroupBox("Delete All Timed Service Entries Prior to Selected Date", this);
    purge->setObjectName("fraOneOfMany(4)");
    cmdDeleteTS = new QPushButton("Delete All Timed Services Entries Prior to ->", purge);
    cmdDeleteTS->setObjectName("cmdDeleteTS");
    cmdDeleteTS->setAutoDefault(false);
    connect(cmdDeleteTS, &QPushButton::clicked, this, &TSPurgePage::cmdDeleteTS_Click);
    // Sets txtSelect12 and picDropDown12, so it must run before cmdDeleteTS_Click can read the
    // date. The button is then put at index 0, in front of the date box.
    QHBoxLayout* row = TSDateBoxRow(purge, txtSelect12, picDropDown12, 12);
    row->insertWidget(0, cmdDeleteTS);
    (new QVBoxLayout(purge))->addLayout(row);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(purge);
    layout->addStretch(1);
}

// Checks the date, asks once, then purges. The text is kept as typed for the messages, while the
// purge gets the parsed date.
void TSPurgePage::cmdDeleteTS_Click() {
    const QString typed = txtSelect12->text();
    const QDate date = ReadDateText(typed.trimmed());
    if (!date.isValid()) {
        Ui().msgBox(QStringLiteral("Please enter the Date to be used for this mass delete.  Thank you."), vb::vbOKOnly);
        txtSelect12->setFocus();
        return;
    }
    // daysTo is positive only for a later day: tomorrow gives 1 and is refused, today gives 0 and
    // is accepted.
    if (Clock::today().daysTo(date) > 0) {
        Ui().msgBox(QStringLiteral("The date selected to be used for deleting the Timed Service\n"
                                   "Information cannot be a future date.  Thank you."),
                    vb::vbOKOnly);
        txtSelect12->setFocus();
        return;
    }
    // Any answer other than Yes leaves without deleting.
    if (Ui().msgBox(QStringLiteral("Do you wish to delete ALL Timed Service entries prior to ") + typed, vb::vbYesNo) != vb::vbYes)
        return;
    // Zero means success; any other value is the error number shown to the user.
    const qint32 error = PurgeOldTimedServices(date);
    if (error != 0) {
        Ui().msgBox(QStringLiteral("The Timed Service entries prior to %1 could not be deleted (error %2).  Nothing was deleted.")
                        .arg(typed)
                        .arg(error),
                    vb::vbExclamation);
        return;
    }
    Ui().msgBox(QStringLiteral("ALL Timed Service entries prior to ") + typed + QStringLiteral(" have been deleted.  Thank you."),
                vb::vbOKOnly);
}

} // namespace brv
