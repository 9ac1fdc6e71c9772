// "Security Options", tab 3 of the configuration window: the five password and log-on rules,
// each a check box whose caption leaves a gap for its number, checked against its range when
// the number box is left; card protection and the support console's users. In the masked network-path mode the page is shown but disabled.
#pragma once
#include <QWidget>
#include <array>

class QCheckBox;
class QLineEdit;

namespace brv {

class frmConfigOpt;
struct ConfigOptionsSave;
struct ConfigOptionValues;

class ConfigSecurityPage : public QWidget {
    Q_OBJECT
public:
    explicit ConfigSecurityPage(frmConfigOpt& w, QWidget* parent = nullptr);

    // The rules and numbers as stored now (another desk may have changed them since start).
    void load();
    // Each number must be one; false after its range message, the focus in its box.
    bool checkBeforeSave();
    // The rules and numbers, card protection and the support console's users, as the page
    // shows them, without asking anything.
    void putValues(ConfigOptionsSave& save) const;
    // The rules and numbers. Switching strong passwords on asks first: Yes has every ordinary
    // account choose a new password at its next logon; No leaves the rule off and unticks it.
    // Switching the idle rule on counts every member's days from today. False when the question
    // went unanswered (the log-off ended it): nothing is to be stored.
    bool fillSave(ConfigOptionsSave& save);
    // What was stored: the rules now in force, for the next save.
    void saved(const ConfigOptionValues& values);

    // The number box of a rule was left: outside its range (or no number) its message shows
    // and the focus goes back into it. False then.
    bool checkRange(QLineEdit* box);

private:
    frmConfigOpt& w;
    std::array<QCheckBox*, 5> chkSecurity{};
    QLineEdit* txtLogonDays;
    QLineEdit* txtLogonAttempts;
    QLineEdit* txtPasswordDays;
    QLineEdit* txtInactiveMinutes;
    // Card protection: screening of saved texts, masked card numbers and the card logs.
    QCheckBox* chkCardProtection;
    // The logon names that may open the support console (administrators only), by commas.
    QLineEdit* txtQueryMasterUsers;
    bool m_idleRuleStored = false;
    bool m_strongStored = false;
};

} // namespace brv
