/*
 * Moves a group of default values from the stored options into edit boxes and back into a save.
 * The constructor builds the widgets and their connections; load() then fills them from the
 * application state, the options and the settings. fillSave() checks nothing itself, so
 * checkBeforeSave() has to pass first. Both go through putValues(), the check with a scratch
 * object and the save with the real one, so the texts that are measured are the texts handed over.
 * The maintenance panel is created and loaded here, but its values take no part in putValues().
 */
#include "config/frmConfigOptDefaults.h"

#include "app/AppState.h"
#include "app/OptionState.h"
#include "app/Options.h"
#include "app/Settings.h"
#include "common/ColumnLimits.h"
#include "common/SaveChecks.h"
#include "common/frmCalendar.h"
#include "common/modCommon.h"
#include "common/modCommonKeys.h"
#include "config/ConfigOptionsSave.h"
#include "config/frmConfigOpt.h"
#include "config/frmConfigOptMaintenance.h"
#include "platform/Clock.h"
#include "platform/UiService.h"
#include "platform/Vb.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QVBoxLayout>
#include <tuple>
#include <vector>

namespace brv {

namespace {

// The number is the stored language id and travels as item data, because it differs from the
// position in the list: Portuguese stands at index 4 with id 5, User Defined at index 6 with id 4.
// Entries may be reordered, but an id must stay with its language.
const std::pair<const char*, int> kLanguages[] = {{"English", 0},    {"French", 1},  {"German", 2},      {"Italian", 3},
                                                  {"Portuguese", 5}, {"Spanish", 6}, {"User Defined", 4}};
// The spelling itself is what the settings keep, and selectFormat() compares it exactly, so a
// reworded entry no longer matches a setting stored before. The first entry also serves as the
// choice when nothing is stored.
const char* const kDateFormats[] = {"Long Date", "MMMM DD, YYYY", "Short Date", "DD/MM/YY",
                                    "DD/MM/YYYY", "YYYY/MM/DD",    "MM/DD/YY",   "DD.MM.YY"};

// Today as a date-format entry writes it.
QString dateSample(const QString& format) {
    // "Long Date" and "Short Date" are names, not patterns, so they are answered before the
    // pattern formatter sees them. The long form follows the default locale of the program.
    const QDate today = Clock::today();
    if (format == QLatin1String("Long Date")) return QLocale().toString(today, QLocale::LongFormat);
    if (format == QLatin1String("Short Date")) return ShortDateText(today);
    return vb::format(today, format);
}

QLineEdit* textBox(QWidget* parent, const char* name) {
    auto* box = new QLineEdit(parent);
    box->setObjectName(QString::fromLatin1(name));
    return box;
}

// The first item added makes index 0 current. That happens before the constructor connects the
// box, so no sample is drawn at this point.
QComboBox* dateFormatBox(QWidget* parent, const char* name) {
    auto* box = new QComboBox(parent);
    box->setObjectName(QString::fromLatin1(name));
    for (const char* format : kDateFormats) box->addItem(QString::fromLatin1(format));
    return box;
}

// Selects the stored format: the first entry when none is stored, none when no entry is
// spelt the same.
void selectFormat(QComboBox* box, const QString& stored) {
    // findText() gives -1 when nothing matches, and setting that index clears the selection. A
    // stored "dd/mm/yy" therefore selects nothing, although "DD/MM/YY" is in the list.
    box->setCurrentIndex(stored.isEmpty() ? 0 : box->findText(stored, Qt::MatchExactly | Qt::MatchCaseSensitive));
}

} // namespace

ConfigDefaultsPage::ConfigDefaultsPage(frmConfigOpt& w, QWidget* parent) : QWidget(parent), w(w) {
    cboLanguage = new QComboBox(this);
    cboLanguage->setObjectName("cboLanguage");
    // The id goes in as the item's data; load() searches by it and putValues() reads it back.
    for (const auto& [name, id] : kLanguages) cboLanguage->addItem(QString::fromLatin1(name), id);
    txtTrueValue = textBox(this, "txtTrueValue");
    txtFalseValue = textBox(this, "txtFalseValue");
    chkGotMail = w.optionBox(this, "chkGotMail", QStringLiteral("Notify User Has Mail by Posting Message in Title Bar"));
    txtResendInterval = textBox(this, "txtResendInterval");
    // The filter works on key presses; the number and its range are tested again on the whole text
    // in checkBeforeSave().
    InstallKeyPressFilter(txtResendInterval, NumericKeyPress);
    txtDefaultAreaCode = textBox(this, "txtDefaultAreaCode");
    txtDefaultCountry = textBox(this, "txtDefaultCountry");
    lblComputerName = new QLabel(
        QStringLiteral("Name the Master Computer that will host your Local Backup Copy of the Network Database:"), this);
    lblComputerName->setObjectName("lblComputerName");
    txtComputerName = textBox(this, "txtComputerName");
    cmdWhoAmI = new QPushButton(QStringLiteral("Who Am I ->"), this);
    cmdWhoAmI->setObjectName("cmdWhoAmI");
    // In a dialog a push button is auto-default unless told otherwise, and could then take the
    // Enter key from the window's default button.
    cmdWhoAmI->setAutoDefault(false);
    cboReferenceDateFormat = dateFormatBox(this, "cboReferenceDateFormat");
    cboArrivalDateFormat = dateFormatBox(this, "cboArrivalDateFormat");
    lblReferenceDateFormat = new QLabel(this);
    lblReferenceDateFormat->setObjectName("lblReferenceDateFormat");
    lblArrivalDateFormat = new QLabel(this);
    lblArrivalDateFormat->setObjectName("lblArrivalDateFormat");
    picSQLOptions = new ConfigMaintenancePanel(w, this);

    for (QLineEdit* box : {txtTrueValue, txtFalseValue, txtResendInterval, txtDefaultAreaCode, txtDefaultCountry})
        box->setMaximumWidth(160);
    // A word longer than its column would fail the whole save.
    LimitToColumn(txtTrueValue, QStringLiteral("GlobalValues"), QStringLiteral("TrueValue"));
    LimitToColumn(txtFalseValue, QStringLiteral("GlobalValues"), QStringLiteral("FalseValue"));
    // These three are options kept as strings, so they share one column and one limit, unlike the
    // two words above, which have a column each.
    for (QLineEdit* box : {txtDefaultAreaCode, txtDefaultCountry, txtComputerName})
        LimitToColumn(box, QStringLiteral("GlobalString"), QStringLiteral("StringValue"));

    auto* form = new QFormLayout;
    form->setRowWrapPolicy(QFormLayout::WrapLongRows);
    form->addRow(QStringLiteral("Select the Default Language:"), cboLanguage);
    form->addRow(new QLabel(QStringLiteral("Using the Language of your Windows Operating System, please enter:"), this));
    form->addRow(QStringLiteral("The Word that means \"True\":"), txtTrueValue);
    form->addRow(QStringLiteral("The Word that means \"False\":"), txtFalseValue);
    form->addRow(chkGotMail);
    form->addRow(QStringLiteral("Define the Default Interval (in Minutes) for Resending Messages:"), txtResendInterval);
    form->addRow(QStringLiteral("Define the Default Telephone Area Code for your location:"), txtDefaultAreaCode);
    form->addRow(QStringLiteral("Name the Default Country for Contacts/Profiles:"), txtDefaultCountry);
    auto* computer = new QHBoxLayout;
    computer->addWidget(txtComputerName);
    computer->addWidget(cmdWhoAmI);
    form->addRow(lblComputerName, computer);
    // Both format rows are built alike: the combo box keeps its own width and the sample label,
    // with stretch 1, takes the rest of the line.
    for (auto [caption, box, sample] : {std::tuple{"Reference Date format:", cboReferenceDateFormat, lblReferenceDateFormat},
                                        std::tuple{"Arrival Date format:", cboArrivalDateFormat, lblArrivalDateFormat}}) {
        auto* line = new QHBoxLayout;
        line->addWidget(box);
        line->addWidget(sample, 1);
        form->addRow(QString::fromLatin1(caption), line);
    }
    auto* layout = new QHBoxLayout(this);
    layout->addLayout(form, 1);
    auto* right = new QVBoxLayout;
    right->addWidget(picSQLOptions);
    right->addStretch();
    layout->addLayout(right);

    // The master computer is not used: its row stays hidden.
    for (QWidget* hidden : std::initializer_list<QWidget*>{lblComputerName, txtComputerName, cmdWhoAmI}) hidden->hide();

    // The hidden computer name is still loaded and handed to the save like the other texts, so its
    // widget must exist even though the user can't reach it.
    for (QLineEdit* box : {txtResendInterval, txtDefaultAreaCode, txtDefaultCountry, txtComputerName}) {
        SelectAllOnFocus(box);
        // textEdited comes from the user's typing and not from setText(), so load() and fillSave()
        // can fill these boxes without turning "Save" into the default button.
        connect(box, &QLineEdit::textEdited, &w, &frmConfigOpt::makeSaveDefault);
    }
    // currentIndexChanged also comes when code changes the index, but not when the index stays the
    // same; load() therefore draws both samples itself.
    connect(cboReferenceDateFormat, &QComboBox::currentIndexChanged, this,
            [this] { showDateSample(cboReferenceDateFormat, lblReferenceDateFormat); });
    connect(cboArrivalDateFormat, &QComboBox::currentIndexChanged, this,
            [this] { showDateSample(cboArrivalDateFormat, lblArrivalDateFormat); });
}

void ConfigDefaultsPage::showDateSample(QComboBox* box, QLabel* sample) {
    // Without a selected entry there is no format to show, and the sample is emptied so that it
    // doesn't keep the date of the previous choice.
    sample->setText(box->currentIndex() < 0 ? QString() : dateSample(box->currentText()));
}

void ConfigDefaultsPage::load() {
    picSQLOptions->load();
    // An id that is not in the list gives index -1 and an empty selection, which checkBeforeSave()
    // refuses until the user picks a language.
    cboLanguage->setCurrentIndex(cboLanguage->findData(App().Options.CurrentLanguageID));
    // When no words come back, both boxes keep what they held; a box left blank is saved as "True"
    // or "False" by putValues().
    if (const auto words = GetTrueFalseValues()) {
        txtTrueValue->setText(words->TrueValue);
        txtFalseValue->setText(words->FalseValue);
    }
    // The option's value is used as it stands, not negated, whatever its name suggests: true ticks
    // the box, and putValues() hands the tick over unchanged.
    chkGotMail->setChecked(GetOption(opt::NoMailMsg));
    txtResendInterval->setText(QString::number(GetOption(opt::ResendInterval)));
    txtDefaultAreaCode->setText(GetOption(opt::DefaultAreaCode));
    txtDefaultCountry->setText(GetOption(opt::DefaultCountry));
    txtComputerName->setText(GetOption(opt::MasterComputer));
    selectFormat(cboReferenceDateFormat, GetSetting(setting::ReferenceDateFormat));
    selectFormat(cboArrivalDateFormat, GetSetting(setting::ArrivalDateFormat));
    // Needed when the index did not change above. With no stored format the box goes from index 0
    // to index 0, no signal comes, and the label would stay empty.
    showDateSample(cboReferenceDateFormat, lblReferenceDateFormat);
    showDateSample(cboArrivalDateFormat, lblArrivalDateFormat);
}

bool ConfigDefaultsPage::checkBeforeSave(const ConfigOptionValues& loaded) {
    const auto interval = WholeNumber16In(txtResendInterval->text());
    // Both ends are allowed: 10 and 60 pass, 9 and 61 are refused. A text that gives no number
    // gets the same message.
    if (!interval || *interval < 10 || *interval > 60) {
        Ui().msgBox(QStringLiteral("The Default Interval for Resending Messages\n"
                                   "must fall within the range of 10 to 60 minutes.  Please\n"
                                   "change the Default Interval to meet these requirements."));
        // The tab comes to the front before the focus is set, since the box may lie on a page that
        // is not showing.
        w.selectTab(1);
        txtResendInterval->setFocus();
        return false;
    }
    // Without this test an empty selection would pass unnoticed: its data is an invalid QVariant,
    // toInt() makes 0 of it, and 0 is the id of English.
    if (cboLanguage->currentIndex() < 0) {
        Ui().msgBox(QStringLiteral("Please select the Default Language.  Thank you."));
        w.selectTab(1);
        cboLanguage->setFocus();
        return false;
    }
    // A text the save would write, as it would store it, within its column: one the program
    // put in (a stored word longer than its column takes now) or one cleaning made longer is
    // refused here in plain words, never by the database. A value left as loaded is not written.
    ConfigOptionsSave probe;
    // Fills a throwaway object, which leaves the boxes alone and gives the texts in the form a
    // save would hold. The date formats it also collects are dropped with it.
    putValues(probe);
    const ConfigOptionValues& v = probe.values;
    // Each row holds the box, the caption for a message, the new value, the loaded value, and the
    // table and column whose width applies. The interval is missing because its range was tested
    // above.
    const std::tuple<QLineEdit*, const char*, QString, QString, const char*, const char*> texts[] = {
        {txtTrueValue, "The Word that means \"True\"", v.txtTrueValue, loaded.txtTrueValue, "GlobalValues", "TrueValue"},
        {txtFalseValue, "The Word that means \"False\"", v.txtFalseValue, loaded.txtFalseValue, "GlobalValues", "FalseValue"},
        {txtDefaultAreaCode, "Default Telephone Area Code", v.txtDefaultAreaCode, loaded.txtDefaultAreaCode, "GlobalString",
         "StringValue"},
        {txtDefaultCountry, "Default Country", v.txtDefaultCountry, loaded.txtDefaultCountry, "GlobalString", "StringValue"},
        {txtComputerName, "Master Computer", v.txtComputerName, loaded.txtComputerName, "GlobalString", "StringValue"}};
    std::vector<TextToStore> changed;
    // The comparison uses the final form of the value. If "True" was loaded and the user empties
    // the box, wordOr() gives "True" again, so the text counts as unchanged and is not measured.
    for (const auto& [box, caption, value, before, table, column] : texts)
        if (value != before)
            changed.push_back({box, QLatin1String(caption), QLatin1String(table), QLatin1String(column), value,
                               [this] { w.selectTab(1); }});
    return TextsFitColumns(changed);
}

namespace {

// Trimmed, an empty text as one blank, "|" as "!" and "&" as "and"; apostrophes as typed.
QString cleaned(const QLineEdit* box) {
    // Works on a copy, so the box keeps what was typed until fillSave() writes the result back.
    QString text = box->text();
    return CleanText(text, false);
}

QString wordOr(const QLineEdit* box, const char* blank) {
    // Trimming only decides whether the box counts as blank; the word itself is returned as typed.
    // Three blanks become "True", while " Vrai " keeps its outer blanks.
    return box->text().trimmed().isEmpty() ? QString::fromLatin1(blank) : box->text();
}

} // namespace

// Being const, it can serve the check as well as the save. It relies on checkBeforeSave() for a
// valid interval, which it passes on as text, and for a selected language.
void ConfigDefaultsPage::putValues(ConfigOptionsSave& save) const {
    ConfigOptionValues& v = save.values;
    v.txtComputerName = cleaned(txtComputerName);
    v.txtDefaultAreaCode = cleaned(txtDefaultAreaCode);
    v.txtDefaultCountry = cleaned(txtDefaultCountry);
    v.txtTrueValue = wordOr(txtTrueValue, "True");
    v.txtFalseValue = wordOr(txtFalseValue, "False");
    v.txtResendInterval = txtResendInterval->text();
    v.chkGotMail = chkGotMail->isChecked();
    v.CurrentLanguageID = cboLanguage->currentData().toInt();
    // The date formats go into the list of settings rather than the option values. They are
    // appended, so a second call on the same object would add both entries twice.
    save.settings.push_back({setting::ReferenceDateFormat, cboReferenceDateFormat->currentText()});
    save.settings.push_back({setting::ArrivalDateFormat, cboArrivalDateFormat->currentText()});
}

// Writes the cleaned texts and substituted words back so that the page shows what was handed over:
// a blank true word turns into "True" on screen. The remaining controls need no update, because
// their values were taken unchanged.
void ConfigDefaultsPage::fillSave(ConfigOptionsSave& save) {
    putValues(save);
    const ConfigOptionValues& v = save.values;
    txtComputerName->setText(v.txtComputerName);
    txtDefaultAreaCode->setText(v.txtDefaultAreaCode);
    txtDefaultCountry->setText(v.txtDefaultCountry);
    txtTrueValue->setText(v.txtTrueValue);
    txtFalseValue->setText(v.txtFalseValue);
}

} // namespace brv

// Qt's meta-object code of this file's classes, compiled with it.
#include "moc_frmConfigOptDefaults.cpp"
