#include "interfaces/frmInterfaceOptOds.h"

#include "app/AppState.h"
#include "common/ChangedElsewhere.h"
#include "common/DeskPictures.h"
#include "interfaces/frmInterfaceOpt.h"
#include "itineraries/DesignStore.h"
#include "platform/FlexGrid.h"
#include "platform/UiService.h"
#include "requests/frmOdsCodes.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSet>
#include <QSignalBlocker>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace brv {

namespace {

QLabel* text(QWidget* parent, const QString& caption, const char* name = nullptr) {
    auto* label = new QLabel(caption, parent);
    if (name) label->setObjectName(QLatin1String(name));
    label->setWordWrap(true);
    return label;
}

QPushButton* button(QWidget* parent, const char* caption, const char* name) {
    auto* b = new QPushButton(QString::fromLatin1(caption), parent);
    b->setObjectName(QLatin1String(name));
    b->setAutoDefault(false);
    return b;
}

// One numbered step of the panel: "1) " and what the user does.
QHBoxLayout* step(QWidget* parent, int number, const QString& what) {
    auto* row = new QHBoxLayout;
    row->addWidget(text(parent, QStringLiteral("%1) ").arg(number)), 0, Qt::AlignTop);
    row->addWidget(text(parent, what), 1);
    return row;
}

const QString kInvalidMatchup = QStringLiteral(
    "There is a problem with the way the ODS Required Field matches up\r\n"
    "with the matching Brevane Logbook Fields.\r\n\r\n"
    "You must have every field matched\r\n\r\n AND \r\n\r\n"
    "You may not have any Brevane Logbook Field\r\ndefined more than one time.\r\n\r\n"
    "Please verify all fields.");

} // namespace

InterfaceOdsPage::InterfaceOdsPage(frmInterfaceOpt& window) : m_window(window) {
    auto* heading = text(this, QStringLiteral("On Demand Sedan Interface Options"), "lblCaption(11)");
    QFont bold = heading->font();
    bold.setBold(true);
    heading->setFont(bold);
    lvOdsBillingCodes = new QTreeWidget(this);
    lvOdsBillingCodes->setObjectName("lvOdsBillingCodes");
    lvOdsBillingCodes->setRootIsDecorated(false);
    lvOdsBillingCodes->setHeaderLabels({QStringLiteral("ID"), QStringLiteral("ODS Code"), QStringLiteral("Description")});
    const int widths[] = {400, 1500, 3200};
    for (int c = 0; c < 3; ++c) lvOdsBillingCodes->setColumnWidth(c, widths[c] / FlexGrid::TwipsPerPixel);
    cmdAddOdsCode = button(this, "Add", "cmdAddOdsCode");
    cmdEditOdsCode = button(this, "Edit", "cmdEditOdsCode");
    cmdDelOdsCode = button(this, "Remove", "cmdDelOdsCode");
    cboOdsLogCat = new QComboBox(this);
    cboOdsLogCat->setObjectName("cboOdsLogCat");
    cboOdsLogCat->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    cboOdsLogCat->setMinimumContentsLength(20);
    btnSaveODS = button(this, "Save", "btnSaveODS");

    pctOdsFieldPanel = new QWidget(this);
    pctOdsFieldPanel->setObjectName("pctOdsFieldPanel");
    auto* rows = new QGridLayout(pctOdsFieldPanel);
    rows->setContentsMargins(0, 0, 0, 0);
    rows->setVerticalSpacing(1);
    rows->addWidget(text(this, QStringLiteral("ODS Required Field"), "Label2"), 0, 0);
    rows->addWidget(text(this, QStringLiteral("Matching Logbook Field"), "Label3"), 0, 2);
    for (int i = 0; i < kRows; ++i) {
        const size_t n = size_t(i);
        txtReqItem[n] = new QLineEdit(pctOdsFieldPanel);
        txtReqItem[n]->setObjectName(QStringLiteral("txtReqItem(%1)").arg(i));
        imgBiArrow[n] = new QLabel(pctOdsFieldPanel);
        imgBiArrow[n]->setObjectName(QStringLiteral("imgBiArrow(%1)").arg(i));
        // The two sides of a row belong together.
        ShowPicture(imgBiArrow[n], Picture::Link, QStringLiteral("matches"));
        cboLogItem[n] = new QComboBox(pctOdsFieldPanel);
        cboLogItem[n]->setObjectName(QStringLiteral("cboLogItem(%1)").arg(i));
        cboLogItem[n]->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
        cboLogItem[n]->setMinimumContentsLength(16);
        rows->addWidget(txtReqItem[n], i + 1, 0);
        rows->addWidget(imgBiArrow[n], i + 1, 1);
        rows->addWidget(cboLogItem[n], i + 1, 2);
    }

    auto* codeButtons = new QVBoxLayout;
    for (QPushButton* b : {cmdAddOdsCode, cmdEditOdsCode, cmdDelOdsCode}) codeButtons->addWidget(b);
    codeButtons->addStretch(1);
    auto* codes = new QHBoxLayout;
    codes->addWidget(lvOdsBillingCodes, 1);
    codes->addLayout(codeButtons);

    auto* left = new QVBoxLayout;
    left->addLayout(step(this, 1, QStringLiteral("You must have at least one billing code entered. Please contact ODS Limo for codes.")));
    left->addWidget(text(this, QStringLiteral("ODS Billing Codes"), "Label4"));
    left->addLayout(codes, 1);
    left->addLayout(step(this, 2, QStringLiteral("Select the Brevane Logbook Category which you wish to use for all ODS bookings.")));
    left->addWidget(text(this, QStringLiteral("Select ODS Logbook Category"), "Label1"));
    left->addWidget(cboOdsLogCat);
    auto* right = new QVBoxLayout;
    right->addLayout(step(this, 3, QStringLiteral("Select a Brevane Logbook Field to each ODS Required Field (we will attempt "
                                                  "to auto-sync them after you select the category).")));
    right->addWidget(pctOdsFieldPanel);
    right->addStretch(1);
    right->addWidget(btnSaveODS, 0, Qt::AlignRight);
    auto* columns = new QHBoxLayout;
    columns->addLayout(left, 1);
    columns->addLayout(right, 1);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(heading);
    layout->addWidget(text(this, QStringLiteral("This screen is used to setup automated Limo bookings via the internet to On "
                                                "Demand Sedan and Limo. Please complete the following three items."), "Label5"));
    layout->addLayout(columns, 1);

    connect(cboOdsLogCat, &QComboBox::activated, this, [this] { cboOdsLogCat_Click(); });
    connect(btnSaveODS, &QPushButton::clicked, this, [this] { btnSaveODS_Click(); });
    connect(cmdAddOdsCode, &QPushButton::clicked, this, [this] { cmdAddOdsCode_Click(); });
    connect(cmdEditOdsCode, &QPushButton::clicked, this, [this] { cmdEditOdsCode_Click(); });
    connect(cmdDelOdsCode, &QPushButton::clicked, this, [this] { cmdDelOdsCode_Click(); });
}

int InterfaceOdsPage::shownRows() const { return std::min(int(OdsMappings.size()), kRows); }

void InterfaceOdsPage::reloadOdsTab() {
    loaded = false;
    {
        const QSignalBlocker quiet(cboOdsLogCat);
        cboOdsLogCat->setCurrentIndex(-1);
    }
    for (QComboBox* box : cboLogItem) box->clear();
    LoadOdsTab();
}

void InterfaceOdsPage::LoadOdsTab() {
    if (loaded) return;
    loaded = true;
    OdsBillingCodes.clear();
    GetOdsBillingCodes(OdsBillingCodes);
    OdsMappings.clear();
    LoadOdsLabels(OdsMappings);
    listBillingCodes();

    // The stored category and matches come back as stored, not matched anew.
    const qint32 category = OdsMappings.empty() ? 0 : OdsMappings.front().LogbookCategoryID;
    OdsAutoSync = false;
    if (category > 0) {
        const int at = cboOdsLogCat->findData(category);
        if (at >= 0) {
            cboOdsLogCat->setCurrentIndex(at);
            cboOdsLogCat_Click();
        }
    }
    const bool restore = category > 0 && cboOdsLogCat->currentIndex() >= 0;
    for (int i = 0; i < kRows; ++i) {
        const size_t n = size_t(i);
        // A panel row stands for a mapping row; rows beyond the mapping stay hidden.
        const bool shown = i < shownRows();
        for (QWidget* w : {static_cast<QWidget*>(txtReqItem[n]), static_cast<QWidget*>(imgBiArrow[n]),
                           static_cast<QWidget*>(cboLogItem[n])})
            w->setVisible(shown);
        if (!shown) continue;
        const OdsFieldMapping& mapping = OdsMappings[n];
        txtReqItem[n]->setText(mapping.OdsElement);
        txtReqItem[n]->setReadOnly(true);
        if (restore && mapping.BvElementID > 0) {
            const int at = cboLogItem[n]->findData(mapping.BvElementID);
            if (at >= 0) cboLogItem[n]->setCurrentIndex(at);
        }
    }
    OdsAutoSync = true;
}

void InterfaceOdsPage::listBillingCodes() {
    lvOdsBillingCodes->clear();
    for (const OdsBillingCode& code : OdsBillingCodes)
        new QTreeWidgetItem(lvOdsBillingCodes, {QString::number(code.ID), code.OdsCode, code.Description});
}

void InterfaceOdsPage::ReloadBillingCodes() {
    OdsBillingCodes.clear();
    GetOdsBillingCodes(OdsBillingCodes);
    listBillingCodes();
}

void InterfaceOdsPage::LoadOdsLogbookFields(bool match) {
    const std::vector<BackPanelItem> fields = GetLogbookBackPanelItems(cboOdsLogCat->currentData().toInt());
    for (QComboBox* box : cboLogItem) {
        const QSignalBlocker quiet(box);
        box->clear();
        for (const BackPanelItem& field : fields) box->addItem(field.LabelText, field.DesignID);
        box->setCurrentIndex(-1);
    }
    if (match) AttemptOdsSync();
}

void InterfaceOdsPage::AttemptOdsSync() {
    if (cboLogItem[0]->count() == 0) return;
    for (int i = 0; i < kRows; ++i) {
        QComboBox* box = cboLogItem[size_t(i)];
        const QString label = txtReqItem[size_t(i)]->text().toLower();
        for (int e = 0; e < box->count(); ++e) {
            const QString entry = box->itemText(e).toLower();
            // Either name within the other: "Pickup Date" finds "Date" and "Pickup Date/Time".
            if (entry.contains(label) || label.contains(entry)) {
                box->setCurrentIndex(e);
                break;
            }
        }
    }
}

void InterfaceOdsPage::cboOdsLogCat_Click() {
    if (cboOdsLogCat->currentIndex() < 0) return;
    LoadOdsLogbookFields(OdsAutoSync);
}

void InterfaceOdsPage::btnSaveODS_Click() {
    // Every shown row matched, and no data-entry field (by its name) used twice.
    const int rows = shownRows();
    QSet<QString> distinct;
    int taken = 0;
    for (; taken < rows; ++taken) {
        const QComboBox* box = cboLogItem[size_t(taken)];
        const QString name = box->currentIndex() < 0 ? QString() : box->currentText();
        if (name.isEmpty()) break;
        distinct.insert(name);
    }
    if (taken < rows || int(distinct.size()) < rows || cboOdsLogCat->currentIndex() < 0) {
        Ui().msgBox(kInvalidMatchup, vb::vbExclamation, QStringLiteral("Invalid Field Matchup"));
        return;
    }
    const qint32 category = cboOdsLogCat->currentData().toInt();
    std::vector<OdsFieldMapping> mappings = OdsMappings;
    for (int n = 0; n < rows; ++n) {
        mappings[size_t(n)].LogbookCategoryID = category;
        mappings[size_t(n)].BvElementID = cboLogItem[size_t(n)]->currentData().toInt();
    }
    const db::SaveResult saved = SaveOdsMappings(mappings, OdsMappings);
    if (saved.changedElsewhere()) {
        // Another desk's mapping is stored: its rows are never mixed with these.
        if (AskReloadChangedElsewhere(QStringLiteral("ODS interface setup"))) reloadOdsTab();
        return;
    }
    if (!saved) return;
    // The running program takes the category only once it is stored.
    OdsMappings = std::move(mappings);
    SetOdsLimoCategoryID(category);
    Ui().msgBox(QStringLiteral("The ODS Interface Options have been successfully saved!"), vb::vbInformation,
                QStringLiteral("Data Successfully Saved"));
}

void InterfaceOdsPage::openCodeEditor(OdsCodesRequest::Mode mode, const OdsBillingCode& code) {
    auto request = std::make_shared<OdsCodesRequest>();
    request->mode = mode;
    request->id = code.ID;
    request->odsCode = code.OdsCode;
    request->description = code.Description;
    for (const OdsBillingCode& listed : OdsBillingCodes) request->existing.emplace_back(listed.OdsCode, listed.Description);
    OpenModal(win::frmOdsCodes, &m_window, request);
    if (request->saved) ReloadBillingCodes();
}

void InterfaceOdsPage::cmdAddOdsCode_Click() {
    OdsBillingCode proposed;
    proposed.ID = GetNextOdsBillingID();
    openCodeEditor(OdsCodesRequest::Mode::Add, proposed);
}

const OdsBillingCode* InterfaceOdsPage::selectedCode(const char* action) {
    QTreeWidgetItem* item = lvOdsBillingCodes->currentItem();
    const int row = item && item->isSelected() ? lvOdsBillingCodes->indexOfTopLevelItem(item) : -1;
    if (row < 0 || row >= int(OdsBillingCodes.size())) {
        Ui().msgBox(QStringLiteral("No Billing Code has been selected. \r\n\r\nPlease select the Billing Code you wish to %1.")
                        .arg(QLatin1String(action)),
                    vb::vbExclamation, QStringLiteral("No Billing Code Selected"));
        return nullptr;
    }
    return &OdsBillingCodes[size_t(row)];
}

void InterfaceOdsPage::cmdEditOdsCode_Click() {
    if (const OdsBillingCode* code = selectedCode("Edit")) openCodeEditor(OdsCodesRequest::Mode::Edit, *code);
}

void InterfaceOdsPage::cmdDelOdsCode_Click() {
    const OdsBillingCode* code = selectedCode("Remove");
    if (!code) return;
    const QString question = QStringLiteral("Are you sure you wish to DELETE the following item:\r\n\r\nID: %1\r\nOdsCode: %2\r\n"
                                            "Description: %3")
                                 .arg(code->ID)
                                 .arg(code->OdsCode, code->Description);
    if (Ui().msgBox(question, vb::vbYesNo | vb::vbDefaultButton2, QStringLiteral("Confirm Billing Code Deletion")) != vb::vbYes)
        return;
    if (DeleteOdsBillingCode(code->ID)) ReloadBillingCodes();
}

} // namespace brv

// Qt's meta-object code of this file's classes, compiled with it.
#include "moc_frmInterfaceOptOds.cpp"
