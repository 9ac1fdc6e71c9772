#include "config/frmConfigOptOther.h"

#include "app/AppState.h"
#include "app/Options.h"
#include "app/Settings.h"
#include "common/ColumnLimits.h"
#include "config/ConfigOptionsSave.h"
#include "config/frmConfigOpt.h"
#include "messaging/MessageCenterPages.h"
#include "platform/UiService.h"
#include "requests/frmEditMsgCtr.h"
#include "security/MessageCenterPage.h"

#include <QCheckBox>
#include <QFileInfo>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace brv {

ConfigOtherPage::ConfigOtherPage(frmConfigOpt& w, QWidget* parent) : QWidget(parent), w(w) {
    chkResidential = w.optionBox(this, "chkResidential", QStringLiteral("This is a Residential Property (Replace State in Search)"), false);
    chkProperCase = w.optionBox(this, "chkProperCase", QStringLiteral("Automatically Proper Case All Name Fields "));
    chkDoNotSync = w.optionBox(this, "chkDoNotSync", QStringLiteral("Do Not Synchronize Reference Date to Arrival Date"), false);
    chkGuestID = w.optionBox(this, "chkGuestID", QStringLiteral("Use Guest ID in Logbook (Replace Notify in Search)"));
    chkGuestIDMand = w.optionBox(this, "chkGuestIDMand", QStringLiteral("Make Mandatory"));
    chkStartupToday = w.optionBox(this, "chkStartupToday", QStringLiteral("Show Today's OPEN Activities When You Logon"));
    chkShowAll = w.optionBox(this, "chkShowAll", QStringLiteral("Show ALL Entries"));
    chkYTasks = w.optionBox(this, "chkYTasks", QStringLiteral("Allow Users to Update Yesterday's Tasks"));
    chkAvailable = w.optionBox(this, "chkAvailable", QStringLiteral("Print the Reference Time in Military Format on All Reports"), false);
    chkMsgCtrControl = w.optionBox(this, "chkMsgCtrControl", QStringLiteral("Only Authorized Users Can Send Messages to the Msg Center"));
    optCityCross[0] = new QRadioButton(QStringLiteral("Show City"), this);
    optCityCross[1] = new QRadioButton(QStringLiteral("Show Cross Streets"), this);
    for (int i = 0; i < 2; ++i) optCityCross[size_t(i)]->setObjectName(QStringLiteral("optCityCross(%1)").arg(i));
    chkAuthorizePurge = w.optionBox(this, "chkAuthorizePurge", QStringLiteral("Only Authorized Users Can Purge or Copy the Logbook"));
    chkDisableLUE = w.optionBox(this, "chkDisableLUE", QStringLiteral("Disable Posting of Automatic Logbook Update Entry"));
    chkReplaceWB = w.optionBox(this, "chkReplaceWB", QStringLiteral("Replace the Whiteboard with the Concierge Message Center"));
    chkRestrictMessaging = w.optionBox(this, "chkRestrictMessaging", QStringLiteral("Restricted Users Are Not Allowed to Use Messaging"));
    cmdCreateCenter = new QPushButton(QStringLiteral("Create"), this);
    cmdCreateCenter->setObjectName("cmdCreateCenter");
    cmdEditCenter = new QPushButton(QStringLiteral("Edit"), this);
    cmdEditCenter->setObjectName("cmdEditCenter");
    for (QPushButton* b : {cmdCreateCenter, cmdEditCenter}) b->setAutoDefault(false);
    chkLostAndFound = w.optionBox(this, "chkLostAndFound", QStringLiteral("Lost and Found"));
    chkKeyControl = w.optionBox(this, "chkKeyControl", QStringLiteral("Key Control"));
    chkTimedServices = w.optionBox(this, "chkTimedServices", QStringLiteral("Timed Services"));
    txtSupportPhone = new QLineEdit(this);
    txtSupportPhone->setObjectName("txtSupportPhone");
    txtSupportEmail = new QLineEdit(this);
    txtSupportEmail->setObjectName("txtSupportEmail");
    for (QLineEdit* box : {txtSupportPhone, txtSupportEmail}) {
        LimitToColumn(box, QStringLiteral("BvSettings"), QStringLiteral("Value"));
        connect(box, &QLineEdit::textEdited, &w, &frmConfigOpt::makeSaveDefault);
    }

    auto* left = new QVBoxLayout;
    for (QCheckBox* box : {chkResidential, chkProperCase, chkDoNotSync}) left->addWidget(box);
    auto* guestId = new QHBoxLayout;
    guestId->addWidget(chkGuestID);
    guestId->addWidget(chkGuestIDMand);
    guestId->addStretch();
    left->addLayout(guestId);
    auto* today = new QHBoxLayout;
    today->addWidget(chkStartupToday);
    today->addWidget(chkShowAll);
    today->addStretch();
    left->addLayout(today);
    for (QCheckBox* box : {chkYTasks, chkAvailable}) left->addWidget(box);
    auto* addOns = new QGroupBox(QStringLiteral("Add-Ons on the Others Tab"), this);
    auto* addOnBoxes = new QHBoxLayout(addOns);
    for (QCheckBox* box : {chkLostAndFound, chkKeyControl, chkTimedServices}) addOnBoxes->addWidget(box);
    addOnBoxes->addStretch();
    left->addWidget(addOns);
    left->addStretch();

    auto* right = new QVBoxLayout;
    right->addWidget(chkMsgCtrControl);
    auto* city = new QHBoxLayout;
    city->addWidget(new QLabel(QStringLiteral("On Contact Search Grid:"), this));
    city->addWidget(optCityCross[0]);
    city->addWidget(optCityCross[1]);
    city->addStretch();
    right->addLayout(city);
    for (QCheckBox* box : {chkAuthorizePurge, chkDisableLUE, chkReplaceWB, chkRestrictMessaging}) right->addWidget(box);
    auto* center = new QGroupBox(QStringLiteral("The Concierge Message Center"), this);
    auto* centerButtons = new QHBoxLayout(center);
    centerButtons->addWidget(cmdCreateCenter);
    centerButtons->addWidget(cmdEditCenter);
    centerButtons->addStretch();
    right->addWidget(center);
    auto* support = new QGroupBox(QStringLiteral("Support for Your Users"), this);
    auto* supportBoxes = new QFormLayout(support);
    supportBoxes->addRow(QStringLiteral("Support Telephone:"), txtSupportPhone);
    supportBoxes->addRow(QStringLiteral("Support E-mail (for logo conversions):"), txtSupportEmail);
    right->addWidget(support);
    right->addStretch();

    auto* layout = new QHBoxLayout(this);
    layout->addLayout(left);
    layout->addLayout(right);

    connect(chkGuestIDMand, &QCheckBox::clicked, this, [this] { chkGuestIDMand_Click(); });
    connect(cmdCreateCenter, &QPushButton::clicked, this, [this] { cmdCreateCenter_Click(); });
    connect(cmdEditCenter, &QPushButton::clicked, this, [this] { cmdEditCenter_Click(); });
}

QString ConfigOtherPage::MessageCenterPath() { return App().DatabaseFolder + QStringLiteral("WebPages/Messages.htm"); }

void ConfigOtherPage::offerCenter(bool exists) {
    cmdEditCenter->setEnabled(exists);
    cmdCreateCenter->setEnabled(!exists);
}

void ConfigOtherPage::load() {
    const std::pair<QCheckBox*, BoolOption> boxes[] = {
        {chkAvailable, opt::TimeSegments},       {chkDisableLUE, opt::NoLUE},
        {chkMsgCtrControl, opt::MsgCtrControl},  {chkAuthorizePurge, opt::AuthorizePurge},
        {chkProperCase, opt::ProperCaseName},    {chkRestrictMessaging, opt::NoMessaging},
        {chkGuestID, opt::UseGuestID},           {chkGuestIDMand, opt::UseGuestIDMand},
        {chkStartupToday, opt::StartWithToday},  {chkShowAll, opt::StartWithTodayAll},
        {chkReplaceWB, opt::Whiteboard},         {chkYTasks, opt::Yesterday},
        {chkDoNotSync, opt::DoNotSyncRefDate},   {chkResidential, opt::IsResidential},
        {chkLostAndFound, opt::LostAndFoundEnabled}, {chkKeyControl, opt::KeyControlEnabled},
        {chkTimedServices, opt::TimedServicesEnabled},
    };
    for (const auto& [box, key] : boxes) box->setChecked(GetOption(key));
    optCityCross[GetOption(opt::CrossStreets) ? 1 : 0]->setChecked(true);
    txtSupportPhone->setText(GetSetting(setting::SupportPhone));
    txtSupportEmail->setText(GetSetting(setting::SupportEmail));
    offerCenter(QFileInfo::exists(MessageCenterPath()));
}

void ConfigOtherPage::putValues(ConfigOptionsSave& save) const {
    ConfigOptionValues& v = save.values;
    v.chkResidential = chkResidential->isChecked();
    v.chkProperCase = chkProperCase->isChecked();
    v.chkDoNotSync = chkDoNotSync->isChecked();
    v.chkGuestID = chkGuestID->isChecked();
    v.chkGuestIDMand = chkGuestIDMand->isChecked();
    v.chkStartupToday = chkStartupToday->isChecked();
    v.chkShowAll = chkShowAll->isChecked();
    v.chkYTasks = chkYTasks->isChecked();
    v.chkAvailable = chkAvailable->isChecked();
    v.chkMsgCtrControl = chkMsgCtrControl->isChecked();
    v.optCityCross1 = optCityCross[1]->isChecked();
    v.AuthorizePurgeFlag = chkAuthorizePurge->isChecked();
    v.chkDisableLUE = chkDisableLUE->isChecked();
    v.chkReplaceWB = chkReplaceWB->isChecked();
    v.chkRestrictMessaging = chkRestrictMessaging->isChecked();
    v.chkLostAndFound = chkLostAndFound->isChecked();
    v.chkKeyControl = chkKeyControl->isChecked();
    v.chkTimedServices = chkTimedServices->isChecked();
    save.settings.push_back({setting::SupportPhone, txtSupportPhone->text().trimmed()});
    save.settings.push_back({setting::SupportEmail, txtSupportEmail->text().trimmed()});
}

void ConfigOtherPage::fillSave(ConfigOptionsSave& save) {
    if (!chkGuestID->isChecked()) chkGuestIDMand->setChecked(false);
    putValues(save);
    save.guestIdType = save.values.chkGuestID;
}

void ConfigOtherPage::chkGuestIDMand_Click() {
    if (chkGuestIDMand->isChecked()) chkGuestID->setChecked(true);
}

void ConfigOtherPage::cmdCreateCenter_Click() {
    const QString path = MessageCenterPath();
    PageWriteResult result;
    try {
        EnsureWebPagesFolder();
        result = CreateMessagePage(path, MessageCenterTemplate() + QStringLiteral("\r\n"));
    } catch (const std::exception& e) {
        result = {PageWrite::Failed, QString::fromUtf8(e.what()), 0};
    }
    if (result.outcome == PageWrite::Exists) {
        // Made meanwhile (by another desk): its messages stay.
        offerCenter(true);
        Ui().msgBox(QStringLiteral("Your Concierge Message Center has been created already.  Please use <Edit> to change it.  Thank you."));
        return;
    }
    if (result.outcome != PageWrite::Done) {
        Ui().msgBox(QStringLiteral("The Concierge Message Center could not be created:\n") + result.error);
        return;
    }
    chkReplaceWB->setEnabled(true);
    offerCenter(true);
    Ui().msgBox(QStringLiteral("You should add a link to your ") + App().DatabaseFolder +
                QStringLiteral("WebPages/Index.htm file to access the \n"
                               "Concierge Message Center.  Following 'The Concierge Center' you may wish to add \n"
                               "a link like the following sample: \n\n"
                               "<a href=\"Messages.htm\">Concierge Messages</a><br>\n\n"
                               "If you wish to replace the Whiteboard with the Message Center then this link\n"
                               "is unnecessary.  The Whiteboard Icon will launch your Conceirge Message Center."));
}

void ConfigOtherPage::cmdEditCenter_Click() {
    try {
        const QString path = MessageCenterPath();
        if (!QFileInfo::exists(path)) {
            Ui().msgBox(QStringLiteral("You have not created your Concierge Message Center.  There is nothing to edit.  Thank you."));
            return;
        }
        OpenModal(win::frmEditMsgCtr, &w, path);
    } catch (const std::exception&) {
        // The editor reports its own troubles; nothing more is said here.
    }
}

} // namespace brv

// Qt's meta-object code of this file's classes, compiled with it.
#include "moc_frmConfigOptOther.cpp"
