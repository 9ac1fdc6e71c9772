#include "config/frmConfigOptMaintenance.h"

#include "app/AppState.h"
#include "app/UserState.h"
#include "common/DeskPictures.h"
#include "common/OtherDataBoxes.h"
#include "common/clsMousePtr.h"
#include "common/frmCalendar.h"
#include "common/modCommonKeys.h"
#include "config/DatabaseMaintenance.h"
#include "config/frmConfigOpt.h"
#include "platform/Clock.h"
#include "platform/UiService.h"
#include "platform/Vb.h"
#include "security/Rights.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

namespace brv {

namespace {

const char* const kCaptions[] = {"Archive Logbook Entries Prior to ->", "Delete Archive Entries Prior to ->",
                                 "Delete Event Entries Prior to ->", "Delete Profile Entries Prior to ->"};

} // namespace

ConfigMaintenancePanel::ConfigMaintenancePanel(frmConfigOpt& w, QWidget* parent)
    : QGroupBox(QStringLiteral("Database Maintenance Options"), parent), w(w) {
    setObjectName("picSQLOptions");
    auto* grid = new QGridLayout(this);
    for (int i = 0; i < 4; ++i) {
        cmdSQLMaint[size_t(i)] = new QPushButton(QString::fromLatin1(kCaptions[i]), this);
        cmdSQLMaint[size_t(i)]->setObjectName(QStringLiteral("cmdSQLMaint(%1)").arg(i));
        cmdSQLMaint[size_t(i)]->setAutoDefault(false);
        auto* box = new QLineEdit(this);
        box->setObjectName(QStringLiteral("txtSelect(%1)").arg(i));
        box->setMaximumWidth(110);
        SelectAllOnFocus(box);
        InstallDateStepKeys(box);
        txtSelect[size_t(i)] = box;
        auto* drop = new QToolButton(this);
        drop->setObjectName(QStringLiteral("picDropDown(%1)").arg(i));
        drop->setArrowType(Qt::DownArrow);
        picDropDown[size_t(i)] = drop;
        grid->addWidget(cmdSQLMaint[size_t(i)], i, 0);
        grid->addWidget(box, i, 1);
        grid->addWidget(drop, i, 2);
        connect(cmdSQLMaint[size_t(i)], &QPushButton::clicked, this, [this, i] { cmdSQLMaint_Click(i); });
        connect(drop, &QToolButton::clicked, this, [this, i] { picDropDown_Click(i); });
    }
    cboProfileType = new QComboBox(this);
    cboProfileType->setObjectName("cboProfileType");
    cboProfileType->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    cboProfileType->setMinimumContentsLength(14);
    imgClear = new QToolButton(this);
    imgClear->setObjectName("imgClear");
    ShowPicture(imgClear, Picture::Clear, QStringLiteral("Clear"));
    auto* type = new QHBoxLayout;
    type->addWidget(new QLabel(QStringLiteral("Profile Type (Optional):"), this));
    type->addWidget(cboProfileType, 1);
    type->addWidget(imgClear);
    grid->addLayout(type, 4, 0, 1, 3);
    grid->setColumnStretch(3, 1);
    connect(imgClear, &QToolButton::clicked, this, [this] { imgClear_DblClick(); });
}

void ConfigMaintenancePanel::load() {
    MaintenanceInProgress = false;
    const QDate today = Clock::today();
    const QDate firstOfMonth(today.year(), today.month(), 1);
    for (int i : {0, 2, 3}) txtSelect[size_t(i)]->setText(ShortDateText(firstOfMonth));
    txtSelect[1]->setText(ShortDateText(QDate(today.year() - 1, 1, 1)));
    GetOtherData(QStringLiteral("ProType"), cboProfileType, false, false, false);
    cboProfileType->setCurrentIndex(-1);
}

void ConfigMaintenancePanel::cmdSQLMaint_Click(int index) {
    if (MaintenanceInProgress || index < 0 || index >= kMaintenanceActions) return;
    const MaintenanceTexts& texts = MaintenanceTextsOf(index);
    const UserState& user = App().User;
    if (!user.IsAuthorized && !user.IsRestricted && !CheckSecurity(RightAt(RightsArea::Maintenance, texts.rightPosition), user)) {
        Ui().msgBox(QString::fromLatin1(texts.refusal));
        return;
    }
    MaintenanceInProgress = true;
    struct Done {
        bool& flag;
        ~Done() { flag = false; }
    } done{MaintenanceInProgress};
    QLineEdit* box = txtSelect[size_t(index)];
    const QDate date = ReadDateText(box->text());
    if (date.isValid() && Clock::today().daysTo(date) > 0) {
        Ui().msgBox(MaintenanceFutureDateText());
        box->setFocus();
        return;
    }
    if (!date.isValid()) {
        Ui().msgBox(QString::fromLatin1(texts.dateRequest));
        box->setFocus();
        return;
    }
    // "No Filter" (the list's first entry) is no type at all.
    QString type;
    if (index == 3 && cboProfileType->currentIndex() >= 0 && cboProfileType->currentData().toInt() != 0)
        type = cboProfileType->currentText();
    if (Ui().msgBox(MaintenanceQuestion(index, box->text(), type), vb::vbYesNo) == vb::vbYes) {
        clsMousePtr hourglass;
        hourglass.MousePointer(vbptr::vbHourglass);
        if (RunMaintenance(index, date, type)) Ui().msgBox(QString::fromLatin1(texts.confirmation));
    }
    w.cmdExit->setFocus();
}

void ConfigMaintenancePanel::picDropDown_Click(int index) {
    if (index < 0 || index > 3) return;
    QLineEdit* box = txtSelect[size_t(index)];
    if (box->isReadOnly()) return;
    // The upper two open under their boxes, the lower two over theirs.
    OpenCalendarFor(box, {}, index < 2 ? CalendarPlace::UnderBox : CalendarPlace::OverBox);
}

void ConfigMaintenancePanel::imgClear_DblClick() { cboProfileType->clear(); }

} // namespace brv

// Qt's meta-object code of this file's classes, compiled with it.
#include "moc_frmConfigOptMaintenance.cpp"
