// The provider services and logbook links pages of the timed services window.
#include "app/AppState.h"
#include "app/ErrorBoxes.h"
#include "app/UserState.h"
#include "common/NamedWidgets.h"
#include "common/OtherDataBoxes.h"
#include "common/modCommonKeys.h"
#include "itineraries/DesignStore.h"
#include "logbook/CategoryLists.h"
#include "platform/UiService.h"
#include "platform/Vb.h"
#include "timedservices/BookingEntries.h"
#include "timedservices/ProvidersServices.h"
#include "timedservices/frmTimedService.h"
#include "timedservices/frmTimedServicePages.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace brv {

namespace {

// Moves the list's current entry, with its data, to the end of the other list.
void moveCurrent(QListWidget* from, QListWidget* to) {
    // currentRow() is -1 when the list is empty or nothing is current, and then nothing moves.
    // Otherwise takeItem() detaches the entry without deleting it and addItem() hands it to the
    // other list, so the same object, with its ID under Qt::UserRole, has one owner at a time.
    const int row = from->currentRow();
    if (row < 0) return;
    to->addItem(from->takeItem(row));
}

} // namespace

// ---- Provider services ------------------------------------------------------------------------

TSProviderServicesPage::TSProviderServicesPage(frmTimedService& window, QWidget* parent) : QWidget(parent), w(window) {
    cboProvider = named(new QComboBox(this), "cboProvider");
    cboProvider->setMinimumContentsLength(24);
    lstCategories = named(new QListWidget(this), "lstCategories");
    lstSelected = named(new QListWidget(this), "lstSelected");
    chkAll = named(new QCheckBox("Able to Perform All Services", this), "chkAll");
    cmdSave3 = named(new QPushButton("&Save", this), "cmdSave(3)");
    cmdSave3->setAutoDefault(false);
    // Holds the ID of the provider whose services are shown. "0" stands for none, and
    // cmdSave_Click refuses to save while it reads so.
    lblProvidersID = hiddenLabel(this, "lblProvidersID", "0");

    auto* top = new QFormLayout;
    top->addRow("Select Provider:", cboProvider);
    auto* lists = new QGridLayout;
    lists->addWidget(new QLabel("Timed Services", this), 0, 0);
    lists->addWidget(new QLabel("(Double-Click to Select)", this), 1, 0);
    lists->addWidget(lstCategories, 2, 0);
    lists->addWidget(new QLabel("Selected Services", this), 0, 1);
    lists->addWidget(new QLabel("(Double-Click to Remove)", this), 1, 1);
    lists->addWidget(lstSelected, 2, 1);
    lists->setRowStretch(2, 1);
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(chkAll);
    bottom->addStretch(1);
    bottom->addWidget(cmdSave3);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addLayout(top);
    layout->addLayout(lists, 1);
    layout->addLayout(bottom);

    // currentIndexChanged also fires when code changes the index, not just when the user does.
    connect(cboProvider, &QComboBox::currentIndexChanged, this, [this] {
        if (!m_quiet) cboProvider_Click();
    });
    // clicked is emitted for user clicks but not for setChecked(), so code that sets the box has
    // to call chkAll_Click itself.
    connect(chkAll, &QCheckBox::clicked, this, &TSProviderServicesPage::chkAll_Click);
    connect(lstCategories, &QListWidget::itemDoubleClicked, this, &TSProviderServicesPage::lstCategories_DblClick);
    connect(lstSelected, &QListWidget::itemDoubleClicked, this, &TSProviderServicesPage::lstSelected_DblClick);
    connect(cmdSave3, &QPushButton::clicked, this, &TSProviderServicesPage::cmdSave_Click);
    InstallKeyPressFilter(cboProvider, [this](int& key) { ComboTypeAhead(cboProvider, key); });
}

void TSProviderServicesPage::prepare() {
    // Filled again at each entry, so that a provider just added on the providers page is there.
    if (RefillKeepingChoice(cboProvider, [this] {
            for (const OtherItem& p : GetProviders()) cboProvider->addItem(p.text, p.id);
        }))
        return;
    // Reached only when the provider chosen before is gone from the refilled box. The refill runs
    // no handler, so the ID and both lists are emptied by hand; otherwise a save would still go to
    // the vanished provider.
    lblProvidersID->setText(QStringLiteral("0"));
    lstCategories->clear();
    lstSelected->clear();
}

// Puts the whole catalogue on the left, then moves the provider's own services to the right. With
// services A, B and C and a provider who performs only B, the left list ends as A, C and the right
// as B. While the all-services box is ticked, everything stays on the left.
void TSProviderServicesPage::cboProvider_Click() {
    if (cboProvider->currentIndex() < 0) return;
    const qint32 id = cboProvider->currentData().toInt();
    lblProvidersID->setText(QString::number(id));
    lstCategories->clear();
    lstSelected->clear();
    for (const OtherItem& s : GetServices()) {
        auto* item = new QListWidgetItem(s.text, lstCategories);
        item->setData(Qt::UserRole, s.id);
    }
    // A provider with no stored answer counts as able to perform all services.
    chkAll->setChecked(GetProviderAllServices(id).value_or(true));
    if (!chkAll->isChecked())
        for (const QString& name : GetServicesByP(id)) {
            // The provider's services come as names, so they are matched by exact, case-sensitive
            // text. A name missing from the catalogue is skipped and does not appear on the right.
            // Taking the item out, rather than copying it, keeps each service in one list only.
            const auto found = lstCategories->findItems(name, Qt::MatchExactly | Qt::MatchCaseSensitive);
            if (!found.isEmpty()) lstSelected->addItem(lstCategories->takeItem(lstCategories->row(found.first())));
        }
    // setChecked() above emits no clicked signal, so the lists are enabled or disabled here.
    chkAll_Click();
}

void TSProviderServicesPage::chkAll_Click() {
    // The lists are only disabled, not emptied, so unticking the box before a save brings back the
    // selection as it was.
    lstCategories->setEnabled(!chkAll->isChecked());
    lstSelected->setEnabled(!chkAll->isChecked());
}

// The first press of a double-click makes the entry current, so moving the current entry moves the
// one clicked.
void TSProviderServicesPage::lstCategories_DblClick() { moveCurrent(lstCategories, lstSelected); }
void TSProviderServicesPage::lstSelected_DblClick() { moveCurrent(lstSelected, lstCategories); }

void TSProviderServicesPage::cmdSave_Click() {
    const qint32 id = lblProvidersID->text().toInt();
    if (id == 0) return;
    // Stays empty when all services are ticked; the flag passed to SaveProviderServices then
    // carries the answer alone. Otherwise the names go in the order shown on the right.
    QStringList names;
    if (!chkAll->isChecked())
        for (int i = 0; i < lstSelected->count(); ++i) names << lstSelected->item(i)->text();
    // A failure shows its box; the lists stay as they are.
    if (!SaveProviderServices(id, chkAll->isChecked(), names)) return;
    // With every service, the list of chosen ones goes back among the services.
    if (chkAll->isChecked())
        while (lstSelected->count() > 0) lstCategories->addItem(lstSelected->takeItem(0));
    // Reached only after a successful save; a failed one returns earlier and leaves the focus
    // where it was.
    if (auto* close = w.findChild<QPushButton*>(QStringLiteral("cmdClose"))) close->setFocus();
}

// ---- Logbook links ------------------------------------------------------------------------

TSLogLinkPage::TSLogLinkPage(frmTimedService& window, QWidget* parent) : QWidget(parent), w(window) {
    cboCategoryTS = named(new QComboBox(this), "cboCategoryTS");
    cboCategoryLS = named(new QComboBox(this), "cboCategoryLS");
    for (QComboBox* box : {cboCategoryTS, cboCategoryLS}) box->setMinimumContentsLength(24);
    cmdSave4 = named(new QPushButton("Save", this), "cmdSave(4)");
    cmdSave4->setAutoDefault(false);
    // The ID of the link row on show, "0" when none is loaded. Both combo handlers reset it, and
    // cmdSave_Click passes it on.
    lblTSLinkID = hiddenLabel(this, "lblTSLinkID", "0");

    auto* top = new QFormLayout;
    top->addRow("Select Timed Service Category:", cboCategoryTS);
    top->addRow("Select Logbook Category Used for this Timed Service Category:", cboCategoryLS);
    auto* elements = new QGridLayout;
    elements->addWidget(new QLabel("Select Data Entry Element Used for:", this), 0, 0, 1, 2);
    // One index ties together the label, the combo, the booking caption and the link's captions
    // and elements, so their order must agree. The title takes grid row 0, which puts index 0 on
    // row 1 and index 9 on row 10.
    for (int i = 0; i < 10; ++i) {
        lblTSLink[size_t(i)] = named(new QLabel(BookingFieldCaptions()[size_t(i)], this), QStringLiteral("lblTSLink(%1)").arg(i));
        cboDEElement[size_t(i)] = named(new QComboBox(this), QStringLiteral("cboDEElement(%1)").arg(i));
        cboDEElement[size_t(i)]->setMinimumContentsLength(24);
        elements->addWidget(lblTSLink[size_t(i)], i + 1, 0);
        elements->addWidget(cboDEElement[size_t(i)], i + 1, 1);
    }
    elements->setColumnStretch(2, 1);
    auto* bottom = new QHBoxLayout;
    bottom->addStretch(1);
    bottom->addWidget(cmdSave4);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addLayout(top);
    layout->addLayout(elements);
    layout->addStretch(1);
    layout->addLayout(bottom);

    connect(cboCategoryTS, &QComboBox::currentIndexChanged, this, [this] {
        if (!m_quiet) cboCategoryTS_Click();
    });
    connect(cboCategoryLS, &QComboBox::currentIndexChanged, this, [this] {
        if (!m_quiet) cboCategoryLS_Click();
    });
    connect(cmdSave4, &QPushButton::clicked, this, &TSLogLinkPage::cmdSave_Click);
    for (QComboBox* box : {cboCategoryTS, cboCategoryLS})
        InstallKeyPressFilter(box, [box](int& key) { ComboTypeAhead(box, key); });
}

// The logbook categories are loaded once, while the service categories are refilled at each entry.
// If the chosen service category has gone, its handler is called directly, because the refill runs
// none; if it is still there, the link on show is left untouched.
void TSLogLinkPage::prepare() {
    // An empty list, whether from an error or from having no categories, is tried again at the
    // next entry.
    if (cboCategoryLS->count() == 0) {
        m_quiet = true;
        // The logbook categories the user may link to (a missing staff row lists none).
        try {
            for (const CategoryItem& item : AllCategoriesItems(95, false, App().User).items)
                cboCategoryLS->addItem(item.name, item.id);
        } catch (const std::exception& e) {
            // Error 3021 is the missing staff row and passes silently; any other error shows its
            // box. Both paths continue below, so m_quiet is always switched off again.
            const ProcError error = asProcError(e);
            if (error.number() != 3021) ShowModuleError(QStringLiteral("GetAllCategories"), QStringLiteral("modDatabase"), error);
        }
        // Adding the first item to an empty combo selects it, so the choice is cleared afterwards,
        // still under m_quiet to keep cboCategoryLS_Click from running.
        cboCategoryLS->setCurrentIndex(-1);
        m_quiet = false;
    }
    // The service categories, which the services page may have added to, at each entry.
    if (!RefillKeepingChoice(cboCategoryTS, [this] {
            GetOtherData(QStringLiteral("TService"), cboCategoryTS, false, false, false);
        }))
        cboCategoryTS_Click();
}

// Gives all ten boxes the same captions, those of the chosen logbook category, or leaves them
// empty when none is chosen.
void TSLogLinkPage::fillElements() {
    for (QComboBox* box : cboDEElement) box->clear();
    if (cboCategoryLS->currentIndex() < 0) return;
    const QStringList captions = GetDEElements(cboCategoryLS->currentData().toInt());
    for (QComboBox* box : cboDEElement) {
        box->addItems(captions);
        // addItems() selects the first caption in an empty box. Without this reset, every booking
        // field left alone would be saved as linked to that caption.
        box->setCurrentIndex(-1);
    }
}

// Loads the category's stored link. The order matters: choosing the logbook category runs
// cboCategoryLS_Click at once, which resets the ID and refills the element boxes, so the ID and
// the elements can be set only after it. For link 7 the label goes "0", then "0" again from that
// handler, then "7".
void TSLogLinkPage::cboCategoryTS_Click() {
    lblTSLinkID->setText(QStringLiteral("0"));
    if (cboCategoryTS->currentIndex() < 0) return;
    cboCategoryLS->setCurrentIndex(-1); // empties the element lists
    const std::optional<TSLogLink> link = GetTSLogLink(cboCategoryTS->currentData().toInt());
    if (!link) return;
    // findData() gives -1 when the linked logbook category is not among those listed for this
    // user. The logbook box and the element boxes then stay blank.
    const int index = cboCategoryLS->findData(link->logTypeId);
    if (index >= 0) cboCategoryLS->setCurrentIndex(index);
    lblTSLinkID->setText(QString::number(link->id));
    for (int i = 0; i < 10; ++i) {
        const QString& element = link->elements[size_t(i)];
        // An empty element means the field is not linked. A stored caption that is no longer
        // offered gives -1 from findText() and shows as blank too.
        cboDEElement[size_t(i)]->setCurrentIndex(
            element.isEmpty() ? -1 : cboDEElement[size_t(i)]->findText(element, Qt::MatchExactly | Qt::MatchCaseSensitive));
    }
}

void TSLogLinkPage::cboCategoryLS_Click() {
    // Picking another logbook category drops the loaded ID and every element choice, since the
    // captions belong to the category.
    lblTSLinkID->setText(QStringLiteral("0"));
    fillElements();
}

void TSLogLinkPage::cmdSave_Click() {
    if (cboCategoryTS->currentIndex() < 0) {
        Ui().msgBox(QStringLiteral("Must select a Category for this Logbook Link."), vb::vbOKOnly);
        cboCategoryTS->setFocus();
        return;
    }
    if (cboCategoryLS->currentIndex() < 0) {
        Ui().msgBox(QStringLiteral("Must select a Logbook Category for this Logbook Link."), vb::vbOKOnly);
        cboCategoryLS->setFocus();
        return;
    }
    // Collects the link from the controls, with IDs and texts together. After a successful save
    // the returned ID goes into the label, so a second save passes that ID instead of 0.
    TSLogLink link;
    link.id = lblTSLinkID->text().toInt();
    link.categoryId = cboCategoryTS->currentData().toInt();
    link.categoryName = cboCategoryTS->currentText();
    link.logTypeId = cboCategoryLS->currentData().toInt();
    link.logType = cboCategoryLS->currentText();
    for (int i = 0; i < 10; ++i) {
        link.captions[size_t(i)] = BookingFieldCaptions()[size_t(i)];
        // No choice is stored as an empty string, which cboCategoryTS_Click turns back into no
        // choice on loading.
        link.elements[size_t(i)] = cboDEElement[size_t(i)]->currentIndex() < 0 ? QString() : cboDEElement[size_t(i)]->currentText();
    }
    // The category's one row is rewritten, or a first one added.
    if (const std::optional<qint32> id = SaveTSLogLink(link)) lblTSLinkID->setText(QString::number(*id));
    // Runs after a failed save as well; the label then keeps the ID it had.
    if (auto* close = w.findChild<QPushButton*>(QStringLiteral("cmdClose"))) close->setFocus();
}

} // namespace brv
