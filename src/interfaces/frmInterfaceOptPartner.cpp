#include "interfaces/frmInterfaceOptPartner.h"

#include "app/AppState.h"
#include "app/ErrorBoxes.h"
#include "app/OptionKeys.h"
#include "app/Options.h"
#include "app/Settings.h"
#include "common/ColumnLimits.h"
#include "common/SaveChecks.h"
#include "common/modCommonKeys.h"
#include "interfaces/OTOptions.h"
#include "interfaces/frmInterfaceOpt.h"
#include "itineraries/DesignStore.h"
#include "platform/CAFileCheck.h"
#include "platform/Clock.h"
#include "platform/SiteHost.h"
#include "platform/UiService.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <limits>
#include <utility>

namespace brv {

namespace {

QLineEdit* textBox(QWidget* parent, const char* name, bool numeric) {
    auto* box = new QLineEdit(parent);
    box->setObjectName(QLatin1String(name));
    if (numeric) {
        InstallKeyPressFilter(box, NumericKeyPress);
        box->setMaximumWidth(120);
    }
    return box;
}

QComboBox* list(QWidget* parent, const QString& name) {
    auto* box = new QComboBox(parent);
    box->setObjectName(name);
    // A long caption never widens the window.
    box->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    box->setMinimumContentsLength(24);
    return box;
}

QLabel* caption(QWidget* parent, const char* text) { return new QLabel(QString::fromLatin1(text), parent); }

// Chooses the first item whose text is the stored one exactly (letter case counts); a text
// that matches none leaves the list as it was.
void chooseExactly(QComboBox* box, const QString& stored) {
    for (int i = 0; i < box->count(); ++i) {
        if (box->itemText(i) == stored) {
            box->setCurrentIndex(i);
            return;
        }
    }
}

} // namespace

InterfacePartnerPage::InterfacePartnerPage(frmInterfaceOpt& window) : m_window(window) {
    chkOpenTable = new QCheckBox(QStringLiteral("Use the Open Table Interface"), this);
    chkOpenTable->setObjectName("chkOpenTable");
    txtOTHotelID = textBox(this, "txtOTHotelID", true);
    txtOTPartnerID = textBox(this, "txtOTPartnerID", true);
    // What a new window shows until the stored value replaces it.
    txtOTPartnerID->setText(QLatin1String(kDefaultPartnerId));
    txtOTAreaID = textBox(this, "txtOTAreaID", true);
    txtOTMetroName = textBox(this, "txtOTMetroName", false);
    for (QLineEdit* box : {txtOTHotelID, txtOTPartnerID, txtOTAreaID, txtOTMetroName}) SelectAllOnFocus(box);
    txtPhone = textBox(this, "txtPhone", false);
    txtPartnerHost = textBox(this, "txtPartnerHost", false);
    txtPartnerCAFile = textBox(this, "txtPartnerCAFile", false);
    for (QLineEdit* box : {txtPhone, txtPartnerHost, txtPartnerCAFile})
        LimitToColumn(box, QStringLiteral("BvSettings"), QStringLiteral("Value"));
    cboCategory0 = list(this, QStringLiteral("cboCategory(0)"));
    for (int i = 0; i < int(cboDEElement.size()); ++i)
        cboDEElement[size_t(i)] = list(this, QStringLiteral("cboDEElement(%1)").arg(i));
    cmdSaveOptions = new QPushButton(QStringLiteral("Save"), this);
    cmdSaveOptions->setObjectName("cmdSaveOptions");
    cmdSaveOptions->setAutoDefault(false);

    auto* ids = new QGridLayout;
    ids->addWidget(caption(this, "Your Open Table Hotel ID:"), 0, 0);
    ids->addWidget(txtOTHotelID, 0, 1);
    ids->addWidget(caption(this, "Your Open Table Partner ID:"), 0, 2);
    ids->addWidget(txtOTPartnerID, 0, 3);
    ids->addWidget(caption(this, "Your  Metropolitan Area Number:"), 1, 0);
    ids->addWidget(txtOTAreaID, 1, 1);
    ids->addWidget(caption(this, "and Name:"), 1, 2);
    ids->addWidget(txtOTMetroName, 1, 3);
    ids->setColumnStretch(3, 1);
    auto* phone = new QHBoxLayout;
    phone->addWidget(caption(this, "Default Phone Number if No Guest Telephone Entered:"));
    phone->addWidget(txtPhone, 1);
    // The partner's site: where the requests go, and whom to trust there.
    auto* site = new QGridLayout;
    site->addWidget(caption(this, "Open Table Host (name or name:port):"), 0, 0);
    site->addWidget(txtPartnerHost, 0, 1);
    site->addWidget(caption(this, "Trusted Certificates (PEM file, if not the system's):"), 1, 0);
    site->addWidget(txtPartnerCAFile, 1, 1);
    site->setColumnStretch(1, 1);

    // The element lists top to bottom: name, number in party, guest telephone, time,
    // confirmation number, special instructions.
    auto* elements = new QGridLayout;
    elements->addWidget(caption(this, "Select Logbook Category Used for Open Table Reservations:"), 0, 0);
    elements->addWidget(cboCategory0, 0, 1);
    elements->addWidget(caption(this, "Select Data Entry Element Used for:"), 1, 0, 1, 2);
    const std::pair<int, const char*> rows[] = {{0, "Restaurant Name:"},    {1, "Number in Party:"},
                                                {5, "Guest Telephone:"},    {2, "Reservation Time:"},
                                                {3, "Confirmation Number:"}, {4, "Special Instructions:"}};
    int r = 2;
    for (const auto& [index, text] : rows) {
        auto* label = caption(this, text);
        label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        elements->addWidget(label, r, 0);
        elements->addWidget(cboDEElement[size_t(index)], r++, 1);
    }
    elements->setColumnStretch(1, 1);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(chkOpenTable);
    layout->addLayout(site);
    layout->addLayout(ids);
    layout->addLayout(phone);
    layout->addSpacing(8);
    layout->addLayout(elements);
    layout->addStretch();
    layout->addWidget(cmdSaveOptions, 0, Qt::AlignLeft);

    connect(cboCategory0, &QComboBox::currentIndexChanged, this, [this] { cboCategory_Click(); });
    connect(cmdSaveOptions, &QPushButton::clicked, this, [this] { cmdSaveOptions_Click(); });
}

void InterfacePartnerPage::GetOpenTableA() {
    try {
        // An option table without its row leaves the boxes as they are.
        const std::optional<PartnerNumbers> numbers = ReadPartnerNumbers();
        if (!numbers) return;
        txtOTAreaID->setText(numbers->areaId);
        txtOTHotelID->setText(numbers->hotelId);
        txtOTPartnerID->setText(numbers->partnerId);
        const PartnerCaptions stored = ReadPartnerCaptions();
        txtOTMetroName->setText(stored.metroName);
        // The element lists are filled by the category's choice, so they are matched after it.
        chooseExactly(cboCategory0, stored.category);
        for (int i = 0; i < int(cboDEElement.size()); ++i)
            chooseExactly(cboDEElement[size_t(i)], stored.elements[size_t(i)]);
    } catch (const std::exception& e) {
        ShowModuleError(QStringLiteral("GetOpenTableA"), QStringLiteral("modDatabase"), asProcError(e));
    }
}

void InterfacePartnerPage::loadSettings() {
    chkOpenTable->setChecked(GetOption(opt::OpenTable));
    txtPhone->setText(GetSetting(setting::OTResPhone));
    txtPartnerHost->setText(GetSetting(setting::PartnerConciergeHost));
    txtPartnerCAFile->setText(GetSetting(setting::PartnerCAFile));
    m_loaded = shown();
}

PartnerTabValues InterfacePartnerPage::shown() const {
    PartnerTabValues v;
    v.interfaceOn = chkOpenTable->isChecked();
    PartnerOptionValues& o = v.options;
    o.txtOTHotelID = txtOTHotelID->text();
    o.txtOTPartnerID = txtOTPartnerID->text();
    o.txtOTAreaID = txtOTAreaID->text();
    FillBlankPartnerNumbers(o);
    o.txtOTMetroName = txtOTMetroName->text();
    o.cboCategory0 = cboCategory0->currentText();
    for (size_t i = 0; i < cboDEElement.size(); ++i) o.cboDEElement[i] = cboDEElement[i]->currentText();
    v.defaultPhone = txtPhone->text();
    v.host = txtPartnerHost->text().trimmed();
    v.caFile = txtPartnerCAFile->text().trimmed();
    return v;
}

bool InterfacePartnerPage::siteFits() {
    const std::pair<QLineEdit*, QString> checks[] = {{txtPartnerHost, PartnerHostProblem(txtPartnerHost->text())},
                                                     {txtPartnerCAFile, CAFileProblem(txtPartnerCAFile->text())}};
    for (const auto& [box, problem] : checks) {
        if (problem.isEmpty()) continue;
        Ui().msgBox(problem, vb::vbExclamation, QStringLiteral("Open Table Interface"));
        box->setFocus();
        box->selectAll();
        return false;
    }
    return true;
}

void InterfacePartnerPage::cboCategory_Click() {
    if (cboCategory0->currentIndex() >= 0) {
        const QStringList captions = GetDEElements(cboCategory0->currentData().toInt());
        for (QComboBox* box : cboDEElement) {
            box->clear();
            box->addItems(captions);
            box->setCurrentIndex(-1);
        }
    }
    App().LastActivityTime = Clock::now();
}

void InterfacePartnerPage::cmdSaveOptions_Click() {
    App().LastActivityTime = Clock::now();
    if (!siteFits()) return;
    const PartnerTabValues values = shown();
    txtOTHotelID->setText(values.options.txtOTHotelID);
    txtOTPartnerID->setText(values.options.txtOTPartnerID);
    txtOTAreaID->setText(values.options.txtOTAreaID);
    // The three numbers are whole numbers: other text is refused in plain words, nothing stored.
    for (const auto& [box, caption] : {std::pair{txtOTHotelID, "Your Open Table Hotel ID:"},
                                       std::pair{txtOTPartnerID, "Your Open Table Partner ID:"},
                                       std::pair{txtOTAreaID, "Your  Metropolitan Area Number:"}})
        if (!WholeNumberIn(box, QLatin1String(caption), 0, std::numeric_limits<qint32>::max())) return;
    txtPartnerHost->setText(values.host);
    txtPartnerCAFile->setText(values.caFile);
    // What is stored now is what a later save compares with.
    if (SavePartnerSettings(values, m_loaded)) m_loaded = values;
    m_window.cmdExit->setFocus();
}

} // namespace brv

// Qt's meta-object code of this file's classes, compiled with it.
#include "moc_frmInterfaceOptPartner.cpp"
