#include "interfaces/frmOdsCodes.h"

#include "app/ErrorBoxes.h"
#include "common/ChangedElsewhere.h"
#include "common/ColumnLimits.h"
#include "common/NamedWidgets.h"
#include "common/modCommonKeys.h"
#include "interfaces/OdsStore.h"
#include "platform/UiService.h"
#include "platform/Vb.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace brv {

namespace {

const QString kForm = QStringLiteral("frmOdsCodes");

void showError(const char* procedure, const std::exception& e) {
    ShowInlineFormError(QLatin1String(procedure), kForm, asProcError(e));
}

// Only digits reach the code box; Backspace and the editing keys keep their effect.
void digitsOnly(int& key) {
    if (key != 8 && (key < '0' || key > '9')) key = 0;
}

} // namespace

frmOdsCodes::frmOdsCodes(std::shared_ptr<OdsCodesRequest> request, QWidget* parent)
    : QDialog(parent), m_request(std::move(request)) {
    setObjectName(kForm);
    const bool view = m_request->mode == OdsCodesRequest::Mode::View;
    setWindowTitle(view ? QStringLiteral(" ODS Billing Codes") : QStringLiteral(" ODS Billing Code"));
    auto* top = new QVBoxLayout(this);
    lblHeader = titleLabel(this, QStringLiteral("lblHeader"),
                           view                                          ? QStringLiteral("View ODS Billing Codes")
                           : m_request->mode == OdsCodesRequest::Mode::Add ? QStringLiteral("Add New ODS Billing Code")
                                                                          : QStringLiteral("Modify ODS Billing Code"));
    top->addWidget(lblHeader);
    tabMain = named(new QStackedWidget(this), QStringLiteral("tabMain"));
    top->addWidget(tabMain, 1);

    auto* viewPage = new QWidget(tabMain);
    auto* viewLayout = new QVBoxLayout(viewPage);
    lvOdsBillingCodes = named(new QTreeWidget(viewPage), QStringLiteral("lvOdsBillingCodes"));
    lvOdsBillingCodes->setRootIsDecorated(false);
    lvOdsBillingCodes->setColumnCount(2);
    lvOdsBillingCodes->setHeaderLabels({QStringLiteral("ID"), QStringLiteral("Description")});
    lvOdsBillingCodes->header()->setStretchLastSection(true);
    lvOdsBillingCodes->setColumnWidth(0, 40);
    viewLayout->addWidget(lvOdsBillingCodes, 1);
    cmdCancel1 = named(new QPushButton(QStringLiteral("Close"), viewPage), QStringLiteral("cmdCancel1"));
    viewLayout->addWidget(cmdCancel1, 0, Qt::AlignRight);
    tabMain->addWidget(viewPage);

    auto* editPage = new QWidget(tabMain);
    auto* editLayout = new QVBoxLayout(editPage);
    auto* form = new QFormLayout;
    txtOdsID = named(new QLineEdit(editPage), QStringLiteral("txtOdsID"));
    txtOdsID->setReadOnly(true);
    txtOdsCode = named(new QLineEdit(editPage), QStringLiteral("txtOdsCode"));
    LimitLength(txtOdsCode, 50);
    txtDescription = named(new QLineEdit(editPage), QStringLiteral("txtDescription"));
    LimitLength(txtDescription, 100);
    form->addRow(QStringLiteral("ID:"), txtOdsID);
    form->addRow(QStringLiteral("ODS Code:"), txtOdsCode);
    form->addRow(QStringLiteral("Description:"), txtDescription);
    editLayout->addLayout(form);
    editLayout->addStretch(1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    cmdSave = named(new QPushButton(QStringLiteral("Save"), editPage), QStringLiteral("cmdSave"));
    cmdCancel0 = named(new QPushButton(QStringLiteral("Cancel"), editPage), QStringLiteral("cmdCancel0"));
    buttons->addWidget(cmdSave);
    buttons->addWidget(cmdCancel0);
    editLayout->addLayout(buttons);
    tabMain->addWidget(editPage);

    for (QPushButton* b : {cmdCancel0, cmdCancel1}) {
        b->setAutoDefault(false);
        connect(b, &QPushButton::clicked, this, &frmOdsCodes::cmdCancel_Click);
    }
    cmdSave->setAutoDefault(false);
    connect(cmdSave, &QPushButton::clicked, this, &frmOdsCodes::cmdSave_Click);
    InstallKeyPressFilter(txtOdsCode, digitsOnly);
    RunOnLeaving(txtOdsCode, [this] { txtOdsCode_Validate(); });

    if (view) {
        tabMain->setCurrentIndex(0);
        resize(360, 260);
        LoadBillingCodes();
    } else {
        tabMain->setCurrentIndex(1);
        resize(360, 230);
        txtOdsID->setText(QString::number(m_request->id));
        txtOdsCode->setText(m_request->odsCode);
        txtDescription->setText(m_request->description);
    }
}

void frmOdsCodes::LoadBillingCodes() {
    try {
        std::vector<OdsBillingCode> codes;
        GetOdsBillingCodes(codes);
        lvOdsBillingCodes->clear();
        for (const OdsBillingCode& c : codes)
            lvOdsBillingCodes->addTopLevelItem(new QTreeWidgetItem({QString::number(c.ID), c.Description}));
    } catch (const std::exception& e) {
        showError("LoadBillingCodes", e);
    }
}

void frmOdsCodes::cmdCancel_Click() { reject(); }

bool frmOdsCodes::isDuplicate(const QString& code, const QString& description) const {
    for (const auto& [otherCode, otherDescription] : m_request->existing)
        if (otherCode.compare(code, Qt::CaseInsensitive) == 0 || otherDescription.compare(description, Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

void frmOdsCodes::cmdSave_Click() {
    try {
        const QString code = txtOdsCode->text().trimmed(), description = txtDescription->text().trimmed();
        if (code.isEmpty()) {
            Ui().msgBox(QStringLiteral("The ODS Code must be a Number and must not be blank."), vb::vbExclamation,
                        QStringLiteral("Blank code found"));
            txtOdsCode->setFocus();
            return;
        }
        if (description.isEmpty()) {
            Ui().msgBox(QStringLiteral("The Description must not be blank."), vb::vbExclamation,
                        QStringLiteral("Blank description found"));
            txtDescription->setFocus();
            return;
        }
        const bool adding = m_request->mode == OdsCodesRequest::Mode::Add;
        if (adding && isDuplicate(code, description)) {
            Ui().msgBox(QStringLiteral("All OdsCodes and Descriptions must be unique.\r\nPlease re-enter unique items."),
                        vb::vbExclamation, QStringLiteral("Duplicate Code or Description"));
            return;
        }
        if (!vb::isNumeric(txtOdsID->text())) throw typeMismatchError();
        const qint16 id = vb::toInt16(vb::val(txtOdsID->text()));
        const OdsBillingCode loaded{id, m_request->odsCode, m_request->description};
        const db::SaveResult saved = SaveOdsBilling(id, code, description, adding, adding ? nullptr : &loaded);
        // Changed at another desk since it was opened: what was typed stays, or the stored code
        // is shown instead.
        if (saved.changedElsewhere()) {
            if (AskReloadChangedElsewhere(QStringLiteral("billing code"))) reloadCode(id);
            return;
        }
        // A failed save keeps the window open with what was typed (the store has said why).
        if (!saved) return;
        m_request->saved = true;
        accept();
    } catch (const std::exception& e) {
        showError("cmdSave_Click", e);
    }
}

void frmOdsCodes::reloadCode(qint16 id) {
    std::vector<OdsBillingCode> codes;
    GetOdsBillingCodes(codes);
    for (const OdsBillingCode& stored : codes) {
        if (stored.ID != id) continue;
        m_request->odsCode = stored.OdsCode;
        m_request->description = stored.Description;
        txtOdsCode->setText(stored.OdsCode);
        txtDescription->setText(stored.Description);
    }
}

void frmOdsCodes::txtOdsCode_Validate() {
    const QString text = txtOdsCode->text();
    if (text.trimmed().isEmpty() || vb::isNumeric(text)) return;
    QString digits;
    for (QChar c : text)
        if (c >= u'0' && c <= u'9') digits += c;
    txtOdsCode->setText(digits);
}

} // namespace brv

// Qt's meta-object code of this file's classes, compiled with it.
#include "moc_frmOdsCodes.cpp"
