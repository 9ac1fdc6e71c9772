// "Default Values", tab 1 of the configuration window: the default language, the words for
// true and false, the mail notice, the resend interval of messages, the default area code and
// country, the date formats of the prints, and the database maintenance panel.
#pragma once
#include <QWidget>
#include <array>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace brv {

class ConfigMaintenancePanel;
class frmConfigOpt;
struct ConfigOptionsSave;

struct ConfigOptionValues;

class ConfigDefaultsPage : public QWidget {
    Q_OBJECT
public:
    explicit ConfigDefaultsPage(frmConfigOpt& w, QWidget* parent = nullptr);

    // The boxes as stored (the language as in use on this workstation), without the handlers
    // of a user's changes.
    void load();
    // The resend interval (10 to 60 minutes), a chosen language, and each text the save would
    // change (as stored: cleaned, a blank word as "True" or "False") within its column; false
    // after the message, the focus in the box and the boxes as they were.
    bool checkBeforeSave(const ConfigOptionValues& loaded);
    // The page's values as a save stores them (texts cleaned, blank words as "True" and
    // "False"), without touching the boxes.
    void putValues(ConfigOptionsSave& save) const;
    // The page's values; the three cleaned texts and blank words go back into their boxes.
    void fillSave(ConfigOptionsSave& save);

    ConfigMaintenancePanel* picSQLOptions;

private:
    void showDateSample(QComboBox* box, QLabel* sample);

    frmConfigOpt& w;
    QComboBox* cboLanguage;
    QLineEdit* txtTrueValue;
    QLineEdit* txtFalseValue;
    QCheckBox* chkGotMail;
    QLineEdit* txtResendInterval;
    QLineEdit* txtDefaultAreaCode;
    QLineEdit* txtDefaultCountry;
    QLabel* lblComputerName;
    QLineEdit* txtComputerName;
    QPushButton* cmdWhoAmI;
    QComboBox* cboReferenceDateFormat;
    QComboBox* cboArrivalDateFormat;
    QLabel* lblReferenceDateFormat;
    QLabel* lblArrivalDateFormat;
};

} // namespace brv
