#include "config/frmConfigOptRights.h"

#include "app/Options.h"
#include "config/ConfigOptionsSave.h"
#include "config/frmConfigOpt.h"

#include <QCheckBox>
#include <QLabel>
#include <QVBoxLayout>

namespace brv {

ConfigRightsPage::ConfigRightsPage(frmConfigOpt& w, QWidget* parent) : QWidget(parent) {
    chkSecureContacts = w.optionBox(this, "chkSecureContacts", QStringLiteral("Contact Information"));
    chkSecureEvents = w.optionBox(this, "chkSecureEvents", QStringLiteral("Event Information"));
    chkSecureGroups = w.optionBox(this, "chkSecureGroups", QStringLiteral("Group Information"));
    chkSecureProfiles = w.optionBox(this, "chkSecureProfiles", QStringLiteral("Profile Information"));
    chkGNotifys = w.optionBox(this, "chkGNotifys", QStringLiteral("Guest Notifications"));
    const char* const hidden[] = {"Contact - Addl Info", "Contact - Directions", "Event - Links and Notes",
                                  "Contact - All Tabbed Items"};
    for (int i = 0; i < 4; ++i)
        chkHideRestrict[size_t(i)] =
            w.optionBox(this, QStringLiteral("chkHideRestrict(%1)").arg(i), QString::fromLatin1(hidden[i]));
    chkRental4Restrict = w.optionBox(this, "chkRental4Restrict",
                                     QStringLiteral("Allow Restricted Users to Maintain Rental and Need It Now Items"), false);
    chkDisableGuest = w.optionBox(this, "chkDisableGuest", QStringLiteral("Disable the \"Guest\" User Profile"));
    chkGuestCanPrint = w.optionBox(this, "chkGuestCanPrint",
                                   QStringLiteral("OR - Allow the \"Guest\" User to Print Contacts and Confirmations"));

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(
        QStringLiteral("If ONLY 'Authorized Users' can maintain this information then check the appropriate boxes."), this));
    layout->addWidget(
        new QLabel(QStringLiteral("Note:  If unchecked  ALL users (except \"Guest\") can change information."), this));
    for (QCheckBox* box : {chkSecureContacts, chkSecureEvents, chkSecureGroups, chkSecureProfiles, chkGNotifys})
        layout->addWidget(box);
    layout->addSpacing(12);
    layout->addWidget(
        new QLabel(QStringLiteral("To 'Hide' information from Restricted Users - check the appropriate boxes"), this));
    for (int i : {0, 1, 2, 3}) layout->addWidget(chkHideRestrict[size_t(i)]);
    layout->addSpacing(12);
    for (QCheckBox* box : {chkRental4Restrict, chkDisableGuest, chkGuestCanPrint}) layout->addWidget(box);
    layout->addStretch();

    connect(chkDisableGuest, &QCheckBox::clicked, this, [this] { chkDisableGuest_Click(); });
    connect(chkGuestCanPrint, &QCheckBox::clicked, this, [this] { chkGuestCanPrint_Click(); });
}

void ConfigRightsPage::load() {
    chkSecureContacts->setChecked(GetOption(opt::SecureContacts));
    chkSecureEvents->setChecked(GetOption(opt::SecureEvents));
    chkSecureGroups->setChecked(GetOption(opt::SecureGroups));
    chkSecureProfiles->setChecked(GetOption(opt::SecureProfiles));
    chkGNotifys->setChecked(GetOption(opt::SecureNotifys));
    const BoolOption hidden[] = {opt::HideCN, opt::HideCD, opt::HideEN, opt::HideBV};
    for (size_t i = 0; i < chkHideRestrict.size(); ++i) chkHideRestrict[i]->setChecked(GetOption(hidden[i]));
    chkRental4Restrict->setChecked(GetOption(opt::Rental));
    // Disabled wins over printing: a guest who may not log on prints nothing.
    const bool disabled = GetOption(opt::GuestDisabled);
    chkDisableGuest->setChecked(disabled);
    chkGuestCanPrint->setChecked(!disabled && GetOption(opt::GuestPrintAbility));
}

void ConfigRightsPage::fillSave(ConfigOptionsSave& save) const {
    ConfigOptionValues& v = save.values;
    v.SecureContactsFlag = chkSecureContacts->isChecked();
    v.SecureEventsFlag = chkSecureEvents->isChecked();
    v.SecureGroupsFlag = chkSecureGroups->isChecked();
    v.SecureProfilesFlag = chkSecureProfiles->isChecked();
    v.chkGNotifys = chkGNotifys->isChecked();
    for (size_t i = 0; i < chkHideRestrict.size(); ++i) v.chkHideRestrict[i] = chkHideRestrict[i]->isChecked();
    v.chkRental4Restrict = chkRental4Restrict->isChecked();
    v.chkDisableGuest = chkDisableGuest->isChecked();
    v.chkGuestCanPrint = chkGuestCanPrint->isChecked();
}

void ConfigRightsPage::chkDisableGuest_Click() {
    if (chkDisableGuest->isChecked()) chkGuestCanPrint->setChecked(false);
}

void ConfigRightsPage::chkGuestCanPrint_Click() {
    if (chkGuestCanPrint->isChecked()) chkDisableGuest->setChecked(false);
}

} // namespace brv

// Qt's meta-object code of this file's classes, compiled with it.
#include "moc_frmConfigOptRights.cpp"
