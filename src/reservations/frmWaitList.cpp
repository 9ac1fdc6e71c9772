#include "reservations/frmWaitList.h"

#include "app/AppState.h"
#include "app/TextRules.h"
#include "app/UserState.h"
#include "common/ColumnLimits.h"
#include "common/DeskPictures.h"
#include "common/SaveChecks.h"
#include "common/frmAbout.h"
#include "platform/Clock.h"
#include "platform/FlexGrid.h"
#include "platform/UiService.h"
#include "platform/Vb.h"
#include "reservations/ReservationBookings.h"
#include "reservations/ReservationSearches.h"
#include "security/CardScreeningUi.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace brv {

namespace {
QPushButton* buttonWaitList(const QString& text, const QString& name, QWidget* parent) {
    auto* b = new QPushButton(text, parent);
    b->setObjectName(name);
    return b;
}
} // namespace

frmWaitList::frmWaitList(const WaitListRequest& request, QWidget* parent) : QDialog(parent), m_request(request) {
    setObjectName("frmWaitList");
    txtName = new QLineEdit(this);
    txtName->setObjectName("txtName");
    LimitLength(txtName, 50);
    txtContact = new QLineEdit(this);
    txtContact->setObjectName("txtContact");
    LimitLength(txtContact, 100);
    cmdSave = buttonWaitList("&Add", "cmdSave", this);
    cmdRemove = buttonWaitList("&Remove", "cmdRemove", this);
    cmdRemove->setEnabled(false);
    cmdClear = buttonWaitList("&Clear", "cmdClear", this);
    cmdClose = buttonWaitList("Close", "cmdClose(1)", this);
    grdWaitList = new FlexGrid(this);
    grdWaitList->setObjectName("grdWaitList");
    grdWaitList->setSelectionByRow(true);
    const char* const captions[] = {"Wait List for -", "", ""};
    for (int i = 0; i < 3; ++i) {
        lblCaption[size_t(i)] = new QLabel(captions[i], this);
        lblCaption[size_t(i)]->setObjectName(QStringLiteral("lblCaption(%1)").arg(i));
    }
    QFont bold = lblCaption[1]->font();
    bold.setBold(true);
    lblCaption[1]->setFont(bold);
    lblWaitListID = new QLabel("0", this);
    lblWaitListID->setObjectName("lblWaitListID");
    lblWaitListID->hide();
    imgIcon = new QToolButton(this);
    imgIcon->setObjectName("imgIcon");
    imgIcon->setText("About");
    ShowPicture(imgIcon, Picture::About, "DoubleClick to Show the About Box for the Brevane");

    auto* head = new QHBoxLayout;
    for (QLabel* l : lblCaption) head->addWidget(l);
    head->addStretch(1);
    head->addWidget(imgIcon);
    auto* fields = new QGridLayout;
    auto* nameLabel = new QLabel("Enter Name:", this);
    nameLabel->setObjectName("lblCaption(3)");
    auto* contactLabel = new QLabel("How to Contact:", this);
    contactLabel->setObjectName("lblCaption(6)");
    fields->addWidget(nameLabel, 0, 0);
    fields->addWidget(txtName, 0, 1);
    fields->addWidget(contactLabel, 1, 0);
    fields->addWidget(txtContact, 1, 1);
    auto* buttons = new QHBoxLayout;
    for (QPushButton* b : {cmdSave, cmdRemove, cmdClear}) buttons->addWidget(b);
    buttons->addStretch(1);
    buttons->addWidget(cmdClose);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(head);
    layout->addLayout(fields);
    layout->addLayout(buttons);
    layout->addWidget(grdWaitList, 1);
    setTabOrder(txtName, txtContact);
    setTabOrder(txtContact, cmdSave);
    setTabOrder(cmdSave, cmdRemove);
    setTabOrder(cmdRemove, cmdClear);
    setTabOrder(cmdClear, cmdClose);

    connect(cmdSave, &QPushButton::clicked, this, &frmWaitList::cmdSave_Click);
    connect(cmdRemove, &QPushButton::clicked, this, &frmWaitList::cmdRemove_Click);
    connect(cmdClear, &QPushButton::clicked, this, &frmWaitList::cmdClear_Click);
    connect(cmdClose, &QPushButton::clicked, this, &QDialog::accept);
    connect(imgIcon, &QToolButton::clicked, this, [this] { ShowAboutBox(this); });
    connect(grdWaitList, &FlexGrid::doubleClicked, this, [this] { grdWaitList_DblClick(grdWaitList->mouseRow()); });

    // The load.
    const QDate today = Clock::today();
    setWindowTitle(QStringLiteral("Reservation Wait List - ") + App().User.CurrentConcierge + QStringLiteral(" - ") +
                   QLocale::system().toString(today, QLocale::LongFormat));
    lblCaption[1]->setText(request.listName);
    lblCaption[2]->setText(QLocale::system().toString(request.date, QLocale::LongFormat));
    grdWaitList->setRows(1);
    grdWaitList->setCols(5);
    const std::pair<const char*, int> columns[] = {{"Date", 1320}, {"Name", 2400}, {"How to Contact", 2700}, {"", 240}, {"", 0}};
    for (int c = 0; c < 5; ++c) {
        grdWaitList->setTextMatrix(0, c, QString::fromLatin1(columns[c].first));
        grdWaitList->setColWidth(c, columns[c].second);
        grdWaitList->setColAlignment(c, Qt::AlignLeft | Qt::AlignVCenter);
    }
    // A row shows as chosen only once a double-click has loaded it, the one pick Remove acts on.
    grdWaitList->setHighLight(false);
    // Only a full day takes new requests; the window asks once, as it opens.
    cmdSave->setVisible(request.waitListed);
    reload();
    resize(760, 420);
}

void frmWaitList::reload() {
    const auto rows = GetWaitList(m_request.resTypeId, m_request.date, m_request.date);
    if (!rows) return;
    grdWaitList->setRows(1);
    for (const WaitingRequest& r : *rows)
        grdWaitList->addRow({vb::dateText(r.date), r.requestedBy, r.howToContact, QString(), QString::number(r.id)});
}

void frmWaitList::cmdSave_Click() {
    if (txtName->text().trimmed().isEmpty()) {
        Ui().msgBox(QStringLiteral("The Name must be entered."), vb::vbOKOnly);
        txtName->setFocus();
        return;
    }
    if (txtContact->text().trimmed().isEmpty()) {
        Ui().msgBox(QStringLiteral("The How to Contact information must be entered."), vb::vbOKOnly);
        txtContact->setFocus();
        return;
    }
    // A card number typed as a name or a way to reach the guest is asked about first.
    if (!CheckFormCCFields(this, QStringLiteral("Reservation Wait List"), txtName->text())) return;
    // The texts as stored ("&" as "and") may be longer than typed: weighed before anything is written.
    if (!TextsFitColumns({{txtName, QStringLiteral("Enter Name:"), QStringLiteral("ResWaitList"), QStringLiteral("RequestedBy"),
                           CleanStoredText(txtName->text())},
                          {txtContact, QStringLiteral("How to Contact:"), QStringLiteral("ResWaitList"),
                           QStringLiteral("HowToContact"), CleanStoredText(txtContact->text())}}))
        return;
    // A failed save has shown its box; what was typed stays for another try.
    if (!InsertWaitList(m_request.resTypeId, m_request.date, txtName->text(), txtContact->text())) return;
    cmdClear_Click();
    App().LastActivityTime = Clock::now();
    reload();
}

void frmWaitList::cmdRemove_Click() {
    App().LastActivityTime = Clock::now();
    const qint32 id = lblWaitListID->text().toInt();
    if (id == 0) {
        Ui().msgBox(QStringLiteral("Please select the Wait List Entry you wish to Remove."), vb::vbOKOnly);
        return;
    }
    if (Ui().msgBox(QStringLiteral("Do you wish to remove this Wait List Entry?"), vb::vbYesNo) != vb::vbYes) return;
    // A failed removal has shown its box; the entry stays chosen.
    if (DeleteWaitList(id) != 0) return;
    cmdClear_Click();
    reload();
}

void frmWaitList::cmdClear_Click() {
    cmdSave->setEnabled(true);
    txtName->clear();
    txtContact->clear();
    lblWaitListID->setText("0");
    grdWaitList->setHighLight(false);
    txtName->setFocus();
    App().LastActivityTime = Clock::now();
}

void frmWaitList::grdWaitList_DblClick(int row) {
    if (row < 1 || grdWaitList->rows() < 2 || row >= grdWaitList->rows()) return;
    grdWaitList->setHighLight(true);
    grdWaitList->setRow(row);
    grdWaitList->setCol(0);
    grdWaitList->setColSel(grdWaitList->cols() - 1);
    txtName->setText(grdWaitList->textMatrix(row, 1));
    txtContact->setText(grdWaitList->textMatrix(row, 2));
    lblWaitListID->setText(grdWaitList->textMatrix(row, 4));
    cmdSave->setEnabled(false);
    cmdRemove->setEnabled(true);
}

} // namespace brv

// Qt's meta-object code of this file's classes, compiled with it.
#include "moc_frmWaitList.cpp"
