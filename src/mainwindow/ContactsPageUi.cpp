/*
 * Builds the contact search page and decides what the current user is offered on it. The
 * constructor creates the controls first and then nests them in layouts: option frame, select row
 * and choices on the left, buttons on the right, the result grid below. It connects no signals;
 * the controls are public members for other code to drive. Prepare and ApplyUser adjust the
 * finished page through the pointers set here.
 */
#include "mainwindow/ContactsPageUi.h"

#include "app/AppState.h"
#include "common/modCommon.h"
#include "mainwindow/MainIconsUi.h"
#include "mainwindow/frmSearch.h"
#include "platform/FlexGrid.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace brv {

ContactsPage::ContactsPage(frmSearch& owner) : MainTabPage(owner, "tabPageContacts", "Contacts") {
    fraSelectBy = frame("fraOneOfMany(6)", "Select by");
    const std::pair<int, const char*> options[] = {{10, "Primary Name"}, {11, "Contact Data"}, {12, "Address"},
                                                   {13, "Keyword"},      {14, "None"},         {15, "Open Table"}};
    auto* optionsLayout = new QGridLayout(fraSelectBy);
    int n = 0;
    // The number is the option's key in optAccess and goes into its control name; n is only the
    // grid column, so option 12 sits in column 2.
    for (const auto& [index, caption] : options) {
        auto* o = option(QStringLiteral("optAccess(%1)").arg(index), caption);
        optionsLayout->addWidget(o, 0, n);
        optAccess[index] = o;
        ++n;
    }
    // The key must be in the list above: operator[] would add a null pointer otherwise.
    optAccess[10]->setChecked(true);

    lblSelect0 = label("lblSelect(0)", "Enter Primary Name:");
    txtSelect0 = lineEdit("txtSelect(0)");
    chkStartWith = checkBox("chkStartWith", "Starts With");
    cboSelect0 = comboBox("cboSelect(0)");
    cboSelect0->setEditable(true);
    cboSelect0->hide();
    lblCity = label("lblCity", "City:");
    cboCityNames = comboBox("cboCityNames");
    lblSort = label("lblContactSort", "Sort By:");
    cboContactSort = comboBox("cboContactSort");
    pbSearch0 = button("pbSearch(0)", "Search", icon::Search);
    pbNewContact = button("pbNewContact", "&Add a Contact", icon::NewContact);
    cmdImportC = button("cmdImportC", "Import Contacts");
    cmdImportC->hide();
    grdSearch0 = grid("grdSearch(0)");

    // The select row: the prompt, then the entry box (or its combo) up to the check box.
    auto* selectRow = new QHBoxLayout;
    selectRow->addWidget(lblSelect0);
    selectRow->addWidget(txtSelect0, 1);
    // Shares the row with txtSelect0 at equal stretch; a hidden widget takes no room in a Qt
    // layout, so the visible one gets the full width.
    selectRow->addWidget(cboSelect0, 1);
    selectRow->addWidget(chkStartWith);

    auto* choices = new QHBoxLayout;
    choices->addWidget(lblCity);
    choices->addWidget(cboCityNames, 1);
    choices->addSpacing(12);
    choices->addWidget(lblSort);
    choices->addWidget(cboContactSort, 1);

    auto* buttons = new QVBoxLayout;
    buttons->addWidget(pbSearch0);
    buttons->addWidget(pbNewContact);
    buttons->addWidget(cmdImportC);
    buttons->addStretch();

    auto* left = new QVBoxLayout;
    left->addWidget(fraSelectBy);
    left->addLayout(selectRow);
    left->addLayout(choices);
    auto* top = new QHBoxLayout;
    top->addLayout(left, 1);
    top->addLayout(buttons);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(grdSearch0, 1);
}

void ContactsPage::Prepare() { form.setDefaultButton(pbSearch0); }

// Can run again for another user, since each call sets the import button both ways. The path is
// joined without a separator, so DatabaseFolder must end in one.
void ContactsPage::ApplyUser() {
    const UserState& user = App().User;
    pbNewContact->show();
    // The contacts import is an administrator's, offered while the hotel system's export is there.
    cmdImportC->setVisible(user.IsAuthorized && FileExists(App().DatabaseFolder + "VI_Export.mdb"));
}

} // namespace brv
