#include "config/frmConfigOptSecurity.h"

#include "app/Options.h"
#include "app/Settings.h"
#include "common/ColumnLimits.h"
#include "common/modCommonKeys.h"
#include "config/CaptionGapUi.h"
#include "config/ConfigOptionsSave.h"
#include "config/frmConfigOpt.h"
#include "platform/UiService.h"
#include "platform/Vb.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QResizeEvent>
#include <QStyle>
#include <QStyleOptionButton>
#include <QVBoxLayout>

namespace brv {

namespace {

constexpr int kSecurityTab = 3;

struct NumberRule {
    const char* box;
    int low, high;
    const char* range;   // the label beside the rule
    const char* message; // outside the range
};
const NumberRule kRules[] = {
    {"txtLogonDays", 10, 90, "Range is from 10 to 90 days",
     "The range of valid values for Logon Days is from 10 to 90 Days.  Thank you."},
    {"txtLogonAttempts", 3, 9, "Range is from 3 to 9 Attempts",
     "The range of valid values for Logon Attempts is from 3 to 9 Attempts.  Thank you."},
    {"txtPasswordDays", 30, 180, "Range is from 30 to 180 days",
     "The range of valid values for Password Days is from 30 to 180 Days.  Thank you."},
    {"txtInactiveMinutes", 10, 60, "Range is from 10 to 60 Minutes",
     "The range of valid values for Inactive Minutes is from 10 to 60 Minutes.  Thank you."},
};

const NumberRule* ruleOf(const QLineEdit* box) {
    for (const NumberRule& rule : kRules)
        if (box->objectName() == QLatin1String(rule.box)) return &rule;
    return nullptr;
}

} // namespace

ConfigSecurityPage::ConfigSecurityPage(frmConfigOpt& w, QWidget* parent) : QWidget(parent), w(w) {
    auto numberBox = [this](const NumberRule& rule) {
        auto* box = new QLineEdit;
        box->setObjectName(QString::fromLatin1(rule.box));
        box->setAlignment(Qt::AlignCenter);
        SelectAllOnFocus(box);
        InstallKeyPressFilter(box, NumericKeyPress);
        RunOnLeaving(box, [this, box] { checkRange(box); });
        return box;
    };
    txtLogonDays = numberBox(kRules[0]);
    txtLogonAttempts = numberBox(kRules[1]);
    txtPasswordDays = numberBox(kRules[2]);
    txtInactiveMinutes = numberBox(kRules[3]);

    const struct {
        const char* caption;
        QLineEdit* box;
        const char* range;
    } rules[] = {
        {"Inactivate User if No Logon in Last         days", txtLogonDays, kRules[0].range},
        {"Inactivate User after      Failed Logon Attempts", txtLogonAttempts, kRules[1].range},
        {"Enforce Strong Passwords", nullptr, nullptr},
        {"Password must be changed every          days", txtPasswordDays, kRules[2].range},
        {"Logoff User if No Activity in the Last         Minutes", txtInactiveMinutes, kRules[3].range},
    };
    auto* grid = new QGridLayout;
    for (int i = 0; i < 5; ++i) {
        const QString name = QStringLiteral("chkSecurity(%1)").arg(i);
        const QString caption = QString::fromLatin1(rules[i].caption);
        auto* box = new QCheckBox(this);
        // A rule's number box stands inside its caption.
        if (rules[i].box) LayBoxInCaption(*box, *rules[i].box, caption);
        else box->setText(caption);
        box->setObjectName(name);
        connect(box, &QCheckBox::clicked, &w, &frmConfigOpt::makeSaveDefault);
        chkSecurity[size_t(i)] = box;
        grid->addWidget(box, i, 0);
        if (rules[i].range) grid->addWidget(new QLabel(QString::fromLatin1(rules[i].range), this), i, 1);
    }
    // What a strong password is, beside its rule.
    auto* strong = new QVBoxLayout;
    strong->setSpacing(0);
    for (const char* line : {"A Strong Password is defined as:  ", "Minimum of 7 characters", "Maximum of 10 characters",
                             "Must contain at least one alphabetic character", "Must contain at least one numeric character",
                             "Must not contain the User Logon Name", "Must not reuse four previous passwords"})
        strong->addWidget(new QLabel(QString::fromLatin1(line), this));
    grid->addLayout(strong, 2, 1);
    grid->setColumnStretch(2, 1);

    chkCardProtection = w.optionBox(this, "chkCardProtection",
                                    QStringLiteral("Protect Credit Card Numbers (Screen, Mask and Log Card Numbers)"));
    txtQueryMasterUsers = new QLineEdit(this);
    txtQueryMasterUsers->setObjectName("txtQueryMasterUsers");
    LimitToColumn(txtQueryMasterUsers, QStringLiteral("BvSettings"), QStringLiteral("Value"));
    connect(txtQueryMasterUsers, &QLineEdit::textEdited, &w, &frmConfigOpt::makeSaveDefault);
    auto* console = new QLabel(
        QStringLiteral("Logon Names of the Administrators who may use the Support Console (separated by commas):"), this);
    console->setWordWrap(true);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addSpacing(12);
    layout->addWidget(chkCardProtection);
    layout->addSpacing(12);
    layout->addWidget(console);
    layout->addWidget(txtQueryMasterUsers);
    layout->addStretch();
}

void ConfigSecurityPage::load() {
    m_idleRuleStored = GetOption(opt::InactivateIdleUsers);
    m_strongStored = GetOption(opt::StrongPasswords);
    const bool rules[] = {m_idleRuleStored, GetOption(opt::LockOut), m_strongStored, GetOption(opt::PasswordExpiry),
                          GetOption(opt::AutoLogoff)};
    for (size_t i = 0; i < chkSecurity.size(); ++i) chkSecurity[i]->setChecked(rules[i]);
    txtPasswordDays->setText(QString::number(GetOption(opt::PasswordDays)));
    txtLogonDays->setText(QString::number(GetOption(opt::LogonDays)));
    txtLogonAttempts->setText(QString::number(GetOption(opt::MaxLogonAttempts)));
    txtInactiveMinutes->setText(QString::number(GetOption(opt::InactiveMinutes)));
    chkCardProtection->setChecked(GetOption(opt::CardProtection));
    txtQueryMasterUsers->setText(GetSetting(setting::QueryMasterUsers));
}

bool ConfigSecurityPage::checkRange(QLineEdit* box) {
    const NumberRule* rule = ruleOf(box);
    if (!rule) return true;
    const QString text = box->text();
    const double value = QString(text).trimmed().remove(QLatin1Char(',')).toDouble();
    if (vb::isNumeric(text) && value >= rule->low && value <= rule->high) return true;
    Ui().msgBox(QString::fromLatin1(rule->message));
    box->setFocus();
    return false;
}

bool ConfigSecurityPage::checkBeforeSave() {
    for (QLineEdit* box : {txtLogonDays, txtLogonAttempts, txtPasswordDays, txtInactiveMinutes}) {
        if (WholeNumber32In(box->text())) continue;
        Ui().msgBox(QString::fromLatin1(ruleOf(box)->message));
        w.selectTab(kSecurityTab);
        box->setFocus();
        return false;
    }
    return true;
}

void ConfigSecurityPage::putValues(ConfigOptionsSave& save) const {
    ConfigOptionValues& v = save.values;
    v.InactivateIdleUsersFlag = chkSecurity[0]->isChecked();
    v.LockOutFlag = chkSecurity[1]->isChecked();
    v.StrongPasswordsFlag = chkSecurity[2]->isChecked();
    v.PasswordExpiryFlag = chkSecurity[3]->isChecked();
    v.AutoLogoffFlag = chkSecurity[4]->isChecked();
    v.PasswordMaxDays = WholeNumber32In(txtPasswordDays->text()).value_or(0);
    v.InactiveUserDays = WholeNumber32In(txtLogonDays->text()).value_or(0);
    v.MaxLogonAttempts = WholeNumber32In(txtLogonAttempts->text()).value_or(0);
    v.AutoLogoffMinutes = WholeNumber32In(txtInactiveMinutes->text()).value_or(0);
    v.CardProtectionOn = chkCardProtection->isChecked();
    save.settings.push_back({setting::QueryMasterUsers, txtQueryMasterUsers->text().trimmed()});
}

bool ConfigSecurityPage::fillSave(ConfigOptionsSave& save) {
    putValues(save);
    ConfigOptionValues& v = save.values;
    save.stampLogonDates = v.InactivateIdleUsersFlag && !m_idleRuleStored;
    if (v.StrongPasswordsFlag && !m_strongStored) {
        const int answer =
            Ui().msgBox(QStringLiteral("If you select to use Strong Passwords then ALL Users must choose a new Password "
                                       "at their next Logon.  Do you wish to proceed with this change?"),
                        vb::vbYesNo);
        // A question nobody answered (the log-off ended it) stores nothing; No stores the rule off.
        if (answer != vb::vbYes && answer != vb::vbNo) return false;
        const bool proceed = answer == vb::vbYes;
        save.markAllPasswords = proceed;
        v.StrongPasswordsFlag = proceed;
        // The box shows what is stored.
        if (!proceed) chkSecurity[2]->setChecked(false);
    }
    return true;
}

void ConfigSecurityPage::saved(const ConfigOptionValues& values) {
    m_idleRuleStored = values.InactivateIdleUsersFlag;
    m_strongStored = values.StrongPasswordsFlag;
}

} // namespace brv

// Qt's meta-object code of this file's classes, compiled with it.
#include "moc_frmConfigOptSecurity.cpp"
