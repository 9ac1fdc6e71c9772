/*
 * Builds the contacts tab and runs its searches, context menu, CSV extract, import and prints. A
 * search goes from pbSearch_Click through search, which checks the right and the size, to
 * OpenContactPages and on to fillList, which feeds the grid page by page as the user scrolls.
 * SelectBy, SortCode and SortText hold the choices made in the widgets; the click handlers keep
 * them and criteria() reads the first two. Column 8 of the grid holds the contact ID, through
 * which the menu, the editor and the print find the contact of a row.
 */
#include "contacts/ContactsPageUi.h"

#include "app/AppState.h"
#include "app/HandoverState.h"
#include "app/OptionState.h"
#include "app/PrintRequest.h"
#include "app/UserState.h"
#include "app/modDatabaseOther.h"
#include "app/ErrorBoxes.h"
#include "common/DeskPictures.h"
#include "common/MainIcons.h"
#include "common/SafeOpen.h"
#include "common/clsMousePtr.h"
#include "common/modCommon.h"
#include "common/modCommonCsv.h"
#include "common/modCommonKeys.h"
#include "contacts/ContactDocs.h"
#include "contacts/ContactStore.h"
#include "contacts/Keywords.h"
#include "common/ListPages.h"
#include "platform/Clock.h"
#include "platform/FlexGrid.h"
#include "platform/Launcher.h"
#include "platform/UiService.h"
#include "platform/Vb.h"
#include "printing/PrintWindowUi.h"
#include "requests/ContactPrints.h"
#include "requests/MainListPrints.h"
#include "requests/MainWindowListsUi.h"
#include "requests/frmContactForm.h"
#include "requests/frmContactForm.h"
#include "requests/frmLogbook.h"
#include "security/RightTexts.h"
#include "security/Rights.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace brv {

namespace {

void stampActivityContactsPage() { App().LastActivityTime = Clock::now(); }

const QString kCsvFileContactsPage = QStringLiteral("BVContacts.csv");

FlexGridRow gridRowOfContactsPage(ContactListRow&& row) { return ColouredGridRow(std::move(row)); }

} // namespace

// Built on the first call. This is the order of the combo, not of the codes: "Address" stands at
// index 3 but has code 16, so the code travels as item data and the index can't stand in for it.
const std::vector<ContactSort>& ContactSorts() {
    static const std::vector<ContactSort> sorts = {
        {"Rank and Name", 10}, {"Primary Name", 11}, {"Proximity", 12},   {"Address", 16},
        {"City and Name", 15}, {"Keyword", 13},      {"Last Updated", 17}, {"Rating and Name", 14}};
    return sorts;
}

ContactsPage::ContactsPage(MainWindowHost& owner) : MainTabPage(owner, "tabPageContacts", "Contacts") {
    fraSelectBy = frame("fraOneOfMany(6)", "Select by");
    optAccess = selectByOptions(fraSelectBy,
                                {{10, "Primary Name"}, {11, "Contact Data"}, {12, "Address"}, {13, "Keyword"},
                                 {14, "None"}, {15, "Open Table"}},
                                6);
    // setChecked does not emit clicked, so selectByChanged doesn't run here. The prompt, the boxes
    // and the print widgets below are therefore given the state of type 10 by hand.
    optAccess[10]->setChecked(true);

    lblSelect0 = label("lblSelect(0)", "Enter Primary Name:");
    txtSelect0 = lineEdit("txtSelect(0)");
    chkStartWith = checkBox("chkStartWith", "Starts With");
    chkStartWith->setToolTip("Check if you wish to use a 'Starts With' search ");
    cboSelect0 = comboBox("cboSelect(0)");
    cboSelect0->setEditable(true);
    // Text typed into the combo must not become an entry of its list; the entries come from the
    // keyword table.
    cboSelect0->setInsertPolicy(QComboBox::NoInsert);
    cboSelect0->hide();
    lblCity = label("lblCaption(108)", "City (Optional):");
    cboCityNames = comboBox("cboCityNames");
    cboCityNames->setEditable(true);
    cboCityNames->setInsertPolicy(QComboBox::NoInsert);
    chkArea = checkBox("chkArea", "Area");
    chkArea->setToolTip("Replace Optional City Selection with Area");
    imgClearC = label("imgClearC", QString());
    ShowPicture(imgClearC, Picture::Clear, "Double-click to clear the City or Area");
    OnPictureClick(imgClearC, [this] { imgClearC_DblClick(); });
    lblSort = label("lblContactSort", "Sort By:");
    cboContactSort = comboBox("cboContactSort");
    for (const ContactSort& sort : ContactSorts()) cboContactSort->addItem(sort.text, sort.code);
    pbSearch0 = button("pbSearch(0)", "Search", mainicon::Search);
    pbNewContact = button("pbNewContact", "&Add a Contact", mainicon::NewContact);
    cmdImportC = button("cmdImportC", "Import Contacts");
    // Stays hidden until ApplyUser or OtherTabPrepared finds an administrator and the export file.
    cmdImportC->hide();
    cmdContactCSV = button("cmdContactCSV", "Extract List to CSV File");
    cmdContactCSV->setEnabled(false);
    fraPrintOptions = frame("fraOneOfMany(14)", "Print Options");
    optPaper3 = option("optPaper(3)", "Plain Paper");
    optPaper2 = option("optPaper(2)", "Letterhead");
    optPaper3->setChecked(true);
    cmdPrintGLc = button("cmdPrintGLc", "Print Guest List");
    cmdPrintGLc->setToolTip("Will Print Guest List of Selected Contacts");
    lblCountGL = label("lblCountGL", "0");
    lblCountGL->hide();
    // The guest list is printed by keyword, so these wait until selectByChanged switches to type
    // 13.
    for (QWidget* w : std::initializer_list<QWidget*>{optPaper2, optPaper3, cmdPrintGLc}) w->setEnabled(false);
    grdSearch0 = grid(MainGrid::Contacts);

    mnuDialer = new QMenu("Dialer", this);
    mnuDialer->setObjectName("mnuDialer");
    mnuDialerCreateLogbook = mnuDialer->addAction("Create Logbook Entry");
    mnuDialerCreateLogbook->setObjectName("mnuDialerCreateLogbook");
    mnuDialerWebSite = mnuDialer->addAction("Launch Web Site");
    mnuDialerWebSite->setObjectName("mnuDialerWebSite");

    // The select row: the prompt, then the entry box (or its combo) up to the check box.
    auto* selectRow = new QHBoxLayout;
    selectRow->addWidget(lblSelect0);
    selectRow->addWidget(txtSelect0, 1);
    // The text box and this combo share one place: a hidden widget takes no room in the layout, so
    // whichever is shown gets the whole width.
    selectRow->addWidget(cboSelect0, 1);
    selectRow->addWidget(chkStartWith);

    auto* choices = new QHBoxLayout;
    choices->addWidget(lblCity);
    choices->addWidget(cboCityNames, 1);
    choices->addWidget(imgClearC);
    choices->addWidget(chkArea);
    choices->addSpacing(12);
    choices->addWidget(lblSort);
    choices->addWidget(cboContactSort, 1);

    auto* printLayout = new QHBoxLayout(fraPrintOptions);
    printLayout->addWidget(optPaper3);
    printLayout->addWidget(optPaper2);
    printLayout->addWidget(cmdPrintGLc);

    auto* buttons = new QVBoxLayout;
    buttons->addWidget(pbSearch0);
    buttons->addWidget(pbNewContact);
    buttons->addWidget(cmdContactCSV);
    buttons->addWidget(cmdImportC);
    buttons->addStretch();

    auto* left = new QVBoxLayout;
    left->addWidget(fraSelectBy);
    left->addLayout(selectRow);
    left->addLayout(choices);
    left->addWidget(fraPrintOptions);
    auto* top = new QHBoxLayout;
    top->addLayout(left, 1);
    top->addLayout(buttons);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(grdSearch0, 1);

    // The input widgets are connected through clicked, activated and textEdited, which Qt emits
    // for the user's actions only. The code can therefore set or clear them without starting a
    // handler, a search or a clearing of the list.
    for (const auto& [index, o] : optAccess) connect(o, &QRadioButton::clicked, this, [this, i = index] { optAccess_Click(i); });
    connect(pbSearch0, &QPushButton::clicked, this, [this] { pbSearch_Click(); });
    connect(pbNewContact, &QPushButton::clicked, this, [this] { pbNewContact_Click(); });
    connect(cboContactSort, &QComboBox::activated, this, [this] { cboContactSort_Click(); });
    connect(chkArea, &QCheckBox::clicked, this, [this] { chkArea_Click(); });
    connect(chkStartWith, &QCheckBox::clicked, this, [this] { chkStartWith_Click(); });
    connect(cboCityNames, &QComboBox::activated, this, [this] { cboCityNames_Click(); });
    connect(txtSelect0, &QLineEdit::textEdited, this, [this] { txtSelect0_Change(); });
    connect(cmdContactCSV, &QPushButton::clicked, this, [this] { cmdContactCSV_Click(); });
    connect(cmdImportC, &QPushButton::clicked, this, [this] { cmdImportC_Click(); });
    connect(cmdPrintGLc, &QPushButton::clicked, this, [this] { cmdPrintGLc_Click(); });
    connect(mnuDialerCreateLogbook, &QAction::triggered, this, [this] { mnuDialerCreateLogbook_Click(grdSearch0->mouseRow()); });
    connect(mnuDialerWebSite, &QAction::triggered, this, [this] { mnuDialerWebSite_Click(); });
    InstallKeyPressFilter(cboCityNames, [this](int& key) { ComboTypeAhead(cboCityNames, key); });
}

void ContactsPage::Prepare() { host.setDefaultButton(pbSearch0); }

void ContactsPage::OtherTabPrepared(MainList other) {
    // The logbook's preparation looks for the hotel system's export again.
    if (other == MainList::Logbook && App().User.IsAuthorized)
        cmdImportC->setVisible(FileExists(App().DatabaseFolder + "VI_Export.mdb"));
}

// Shows the first order without starting a search, since activated is not emitted for a choice
// made in code. An empty combo gets -1.
void ContactsPage::Loaded() { cboContactSort->setCurrentIndex(cboContactSort->count() > 0 ? 0 : -1); }

void ContactsPage::Emptied() {
    // What the last user typed goes; the box's own handler has nothing to do for an empty list.
    const QSignalBlocker quiet(txtSelect0);
    txtSelect0->clear();
}

void ContactsPage::WindowActivated() {
    // For types 13 to 15 the text box is hidden and the focus stays where it is.
    if (txtSelect0->isVisible()) txtSelect0->setFocus();
}

// An exception must not leave a slot and run into Qt's event loop, so it ends in a box here.
// Switching to the keyword search, for one, reads the keywords.
void ContactsPage::optAccess_Click(int index) {
    try {
        MainWindowLists::ClearCurrentList();
        selectByChanged(index);
    } catch (const std::exception& e) {
        ShowFormError(QStringLiteral("optAccess_Click"), QStringLiteral("frmSearch"), asProcError(e));
    }
}

void ContactsPage::pbSearch_Click() {
    // Without a user there are no rights to check, so the click leads to the logon and runs no
    // search itself.
    if (App().User.CurrentConcierge.trimmed().isEmpty()) {
        host.logOn();
        return;
    }
    clsMousePtr hourglass;
    stampActivityContactsPage();
    if (FlexGrid* current = MainWindowLists::currentListGrid()) current->setHighLight(false);
    search();
}

void ContactsPage::pbNewContact_Click() {
    const UserState& user = App().User;
    stampActivityContactsPage();
    if (!Launcher::has(win::frmContactForm)) return;
    auto say = [](const QString& text) { Ui().msgBox(text); };
    // The first refusal that applies is the one shown. A restricted user is refused before
    // anything else is asked. An administrator skips the right and the secured-contacts option,
    // while the guest viewer is refused even when holding the right, and the option refuses
    // everyone else who is not an administrator.
    if (user.IsRestricted) return say("As a Restricted User you are not authorized\rto maintain contact information.");
    const Right maintain = right::contacts::AddMaintainContacts;
    if (!user.IsAuthorized && !CheckSecurity(maintain, App().User)) return say(RightRefusal(maintain));
    if (user.CurrentConcierge == QLatin1String("Guest Viewer"))
        return say("As a Guest Viewer you are not\rauthorized to maintain contact\rinformation.");
    if (!user.IsAuthorized && App().Options.SecureContactsFlag)
        return say("Authorization control has been selected and\ryou are not authorized to maintain contact\rinformation.");
    MainWindowLists::ClearCurrentList();
    // "Add a Contact" always starts a new contact, whatever row the list held.
    OpenModal(win::frmContactForm, host.window(), {0, MainListContactNavigator()});
    // Stamped a second time because the modal editor may have been open for long.
    stampActivityContactsPage();
}

void ContactsPage::ApplyUser() {
    const UserState& user = App().User;
    pbNewContact->show();
    // The contacts import is an administrator's, offered while the hotel system's export is there.
    cmdImportC->setVisible(user.IsAuthorized && FileExists(App().DatabaseFolder + "VI_Export.mdb"));
    // The places are read from the database, so this waits until it is ready and someone is logged
    // on. Refilling also drops the place the last user chose.
    if (App().DatabaseReady && !user.CurrentConcierge.trimmed().isEmpty()) RefillPlaces();
}

void ContactsPage::ApplyOffered() {
    // The add button stands hidden until the editor is registered.
    pbNewContact->setVisible(Launcher::has(win::frmContactForm));
    const bool plain = ReportOffered(rpt::obj::PrintContactGL);
    const bool letterhead = ReportOffered(rpt::lh::PrintContactGL);
    optPaper3->setVisible(plain);
    optPaper2->setVisible(letterhead);
    cmdPrintGLc->setVisible(plain || letterhead);
    // cmdPrintGLc_Click picks the report by looking at optPaper3 alone. When one paper is offered
    // its button has to be the checked one, or a hidden button would choose a report that isn't
    // offered. With both papers offered the user's choice stays.
    if (!plain && letterhead) optPaper2->setChecked(true);
    if (plain && !letterhead) optPaper3->setChecked(true);
}

// Shows the refusal itself, so callers just return on false. CheckSecurity is asked only when
// neither user flag decides already.
bool ContactsPage::mayUse(Right right, const QString& refusal) const {
    const UserState& user = App().User;
    if (user.IsAuthorized || user.IsRestricted || CheckSecurity(right, App().User)) return true;
    Ui().msgBox(refusal);
    return false;
}

ContactCriteria ContactsPage::criteria() const {
    ContactCriteria k;
    // Text and keyword are both filled in whatever the type is; the type tells the search which of
    // them counts.
    k.type = SelectBy;
    k.text = txtSelect0->text();
    k.startsWith = chkStartWith->isChecked();
    if (cboSelect0->currentIndex() >= 0) k.keyword = cboSelect0->currentText();
    // Without a current entry the place stays empty, which means no restriction.
    if (cboCityNames->currentIndex() >= 0) k.place = cboCityNames->currentText();
    k.area = chkArea->isChecked();
    k.sort = SortCode;
    k.language = App().Options.CurrentLanguageID;
    return k;
}

// Takes the same reading of the widgets as the search but leaves out type, text and sort, so a
// guest list depends on keyword, place and language alone.
GuestListCriteria ContactsPage::guestListCriteria() const {
    const ContactCriteria k = criteria();
    return {k.keyword, k.place, k.area, k.language};
}

void ContactsPage::search() {
    clsMousePtr hourglass;
    const UserState& user = App().User;
    // Reset before any check, so that a search that is refused or fails leaves no earlier
    // contact's ID in the label.
    MainWindowLists::setIdLabel(MainIdLabel::Contact, QStringLiteral("0"));
    // The guest viewer may search without holding the right, though pbNewContact_Click refuses
    // that user.
    if (!user.IsAuthorized && !user.IsRestricted && user.CurrentConcierge != "Guest Viewer" &&
        !CheckSecurity(right::contacts::SearchForContacts, App().User)) {
        Ui().msgBox(RightRefusal(right::contacts::SearchForContacts));
        return;
    }
    const bool noPlace = cboCityNames->currentIndex() == -1;
    // Type 14 without a place asks for the whole language, so its size is counted first. 1,000
    // contacts are listed at once, 1,001 to 2,000 only after a Yes, and 2,001 are refused.
    if (noPlace && SelectBy == 14) {
        const qint32 n = GetContactCount(App().Options.CurrentLanguageID);
        if (n > 2000) {
            Ui().msgBox(QStringLiteral("There are %1 entries in the Contact List\r meeting the selection requirements.\r "
                                       "Please refine your selection criteria")
                            .arg(n));
            return;
        }
        if (n > 1000 && Ui().msgBox(QStringLiteral("There are %1 entries in the Contact\r List meeting the selection "
                                                   "requirements.\r Shall we list them all?")
                                        .arg(n),
                                    vb::vbYesNo) != vb::vbYes)
            return;
    }
    // Emptied only after the questions above, so an answer of No leaves the list that was there.
    // The one row kept is the heading.
    grdSearch0->setRows(1);
    // The list is read a page at a time as the user scrolls.
    const ContactCriteria k = criteria();
    std::unique_ptr<ContactPages> pages = OpenContactPages(k, App().User);
    // The user has already seen a warning or an error box. The focus goes to the text box only for
    // the types that show it.
    if (!pages) {
        if (SelectBy >= 10 && SelectBy <= 12) txtSelect0->setFocus();
        return;
    }
    // Kept with the list, from the very criteria that filled it: a later print must describe this
    // search even when the widgets have been changed since.
    SearchDescription = ContactCriteriaText(k, SortText);
    fillList(std::move(pages));
}

void ContactsPage::fillList(std::unique_ptr<ContactPages> pages) {
    FlexGrid& grid = *grdSearch0;
    grid.setTextMatrix(0, 5, ContactColumn5Header(SortCode));
    // Has to be emptied before the pages are shown, because the row function below fills it as
    // rows arrive, also later while the user scrolls.
    m_closedListed.clear();
    const std::optional<qint64> listed = ShowListPages<ContactListRow>(grid, std::move(pages), [this](ContactListRow&& row) {
        // Noted by ID because printList asks later which rows are closed, and done before the move
        // below, after which the row must not be read.
        if (row.closed) m_closedListed.insert(row.contactId);
        return gridRowOfContactsPage(std::move(row));
    });
    if (!listed) {
        // Part of a list that could not be read is no answer.
        grid.setRows(grid.fixedRows());
        if (SelectBy >= 10 && SelectBy <= 12) txtSelect0->setFocus();
        return;
    }
    const qint64 count = *listed;
    // Stored before SetSearchStatus is called, which is handed the list's number and the user but
    // not this text.
    App().User.SearchStatusTexts[0] = ContactListStatus(count);
    cmdContactCSV->setEnabled(count > 0);
    if (count > 0) {
        // The first corner and then the far one, so the whole first contact is selected. An empty
        // list has no row 1 to select.
        grid.setRow(1);
        grid.setCol(0);
        grid.setRowSel(1);
        grid.setColSel(grid.cols() - 1);
    }
    SetSearchStatus(QString::number(MainListNumber(MainList::Contacts)), false, [this](const QString& text) { host.showStatus(text); }, App().User);
}

void ContactsPage::selectByChanged(int index) {
    // A code outside 10 to 15 changes nothing, neither the list nor the type.
    if (index < 10 || index > 15) return;
    MainWindowLists::ClearCurrentList();
    App().User.SearchStatusTexts[0] = QStringLiteral(" 0 Entries were selected.");
    SetSearchStatus(QString::number(MainListNumber(MainList::Contacts)), false, [this](const QString& text) { host.showStatus(text); }, App().User);
    SelectBy = index;
    // Needed when the type is set from code; after a click the button is checked already. The
    // count test keeps operator[] from adding a null button for an unknown code.
    if (optAccess.count(index)) optAccess[index]->setChecked(true);
    // Everything that belongs to a single type is switched off first, and the switch below turns
    // on what the new type needs. Going from 13 to 14 thus hides the keyword combo and disables
    // the guest-list print without a case of its own.
    for (QWidget* w : std::initializer_list<QWidget*>{optPaper2, optPaper3, cmdPrintGLc}) w->setEnabled(false);
    cboSelect0->hide();
    chkStartWith->hide();
    txtSelect0->clear();
    txtSelect0->hide();
    switch (index) {
    case 10:
    case 11:
    case 12:
        lblSelect0->setText(index == 10 ? "Enter Primary Name:" : index == 11 ? "Enter Contact Data:" : "Enter Address Data:");
        chkStartWith->show();
        txtSelect0->show();
        txtSelect0->setFocus();
        break;
    case 13:
        lblSelect0->setText("Select Search Keyword:");
        // Read again at each change to this type, so keywords added meanwhile are offered.
        cboSelect0->clear();
        for (const KeywordItem& item : GetAllKeywords()) cboSelect0->addItem(item.keyword, item.id);
        // Qt makes the first item added to an empty combo the current one. Without this,
        // criteria() would send a keyword the user never chose.
        cboSelect0->setCurrentIndex(-1);
        cboSelect0->show();
        cboSelect0->setFocus();
        for (QWidget* w : std::initializer_list<QWidget*>{optPaper2, optPaper3, cmdPrintGLc}) w->setEnabled(true);
        break;
    // Types 14 and 15 need no entry; the place and the sort order still apply to them.
    default:
        lblSelect0->setText(QString());
        break;
    }
}

void ContactsPage::RefillPlaces() {
    cboCityNames->clear();
    if (chkArea->isChecked()) {
        try {
            for (const OtherItem& item : OtherDataItems("Area", false, false)) cboCityNames->addItem(item.text, item.id);
        } catch (const std::exception&) {
            // The list stays as far as it was filled.
        }
    } else {
        cboCityNames->addItems(GetCityNames());
    }
    // Undoes the choice of the first item that filling the combo makes; otherwise each search
    // would be limited to the first city or area.
    cboCityNames->setCurrentIndex(-1);
    cboCityNames->setEditText(QString());
}

void ContactsPage::cboContactSort_Click() {
    // While the host presets the lists, a change in this combo is not the user's choice and must
    // not start a search.
    if (host.presettingLists()) return;
    if (cboContactSort->currentIndex() < 0) cboContactSort->setCurrentIndex(0);
    // Both are taken before the search below, which reads them and not the combo.
    SortCode = cboContactSort->currentData().toInt();
    SortText = cboContactSort->currentText();
    // With only the heading in the grid there is nothing to put in order; the choice is kept for
    // the next search.
    if (grdSearch0->rows() < 2) return;
    MainWindowLists::ClearCurrentList();
    // The grid isn't sorted in place: the whole search runs again, checks included. A type 14 list
    // of 1,500 contacts asks its question once more.
    pbSearch_Click();
}

void ContactsPage::chkArea_Click() {
    lblCity->setText(chkArea->isChecked() ? "Area (Optional):" : "City (Optional):");
    // A chosen city means nothing as an area, and the other way round, so the list is replaced and
    // the choice dropped.
    RefillPlaces();
}

void ContactsPage::chkStartWith_Click() { MainWindowLists::ClearCurrentList(); }

void ContactsPage::cboCityNames_Click() { MainWindowLists::ClearCurrentList(); }

void ContactsPage::txtSelect0_Change() {
    // Typing here must not clear the message list while that is the current one.
    if (IsCurrentMainList(MainList::Messages)) return;
    MainWindowLists::ClearCurrentList();
    // Makes the Enter key run this tab's search after typing.
    host.setDefaultButton(pbSearch0);
}

void ContactsPage::imgClearC_DblClick() {
    cboCityNames->setCurrentIndex(-1);
    // Setting the index to -1 changes nothing when no entry was current, so text that was only
    // typed needs this second call.
    cboCityNames->setEditText(QString());
}

void ContactsPage::cmdContactCSV_Click() {
    if (!mayUse(right::contacts::ExtractToCsvFile, "You are not authorized to Extract Contacts to CSV File.")) return;
    if (grdSearch0->rows() < 2) {
        Ui().msgBox("Please select some contacts first.  Then create the extract file.");
        return;
    }
    if (!CreateCSVFile(*grdSearch0, 13, kCsvFileContactsPage)) return;
    const QString path = App().WorkFolder + kCsvFileContactsPage;
    if (OpenWithShell(path) > 0) Ui().msgBox("The file: " + path + " has been created.");
}

void ContactsPage::cmdImportC_Click() {
    if (!mayUse(right::contacts::ImportContacts, "You are not authorized to Import Contacts.")) return;
    if (Ui().msgBox("Do you wish to process the Contacts Import?", vb::vbYesNo) != vb::vbYes) return;
    {
        // The inner block ends the hourglass as soon as the import program has finished, before
        // the button is hidden.
        clsMousePtr hourglass;
        WaitForProcessToEnd(App().DatabaseFolder + "ImportC.exe");
    }
    // Hidden after a run whatever came of it; OtherTabPrepared or ApplyUser shows it again while
    // the export file is there.
    cmdImportC->hide();
}

void ContactsPage::cmdPrintGLc_Click() {
    if (!mayUse(right::contacts::PrintGuestList, "You are not authorized to Print the Contact Guest List.")) return;
    if (cboSelect0->currentIndex() < 0) {
        Ui().msgBox("Please select the category you wish to print.  Thank you.");
    } else if (!m_printing) {
        // A message box or a print window keeps handling events, so a second click can arrive
        // before this one is done; the flag makes it do nothing.
        m_printing = true;
        lblCountGL->setText("0");
        // Counted first so that an empty guest list is answered with the reason and no print is
        // requested. The count also travels with the print.
        const qint32 count = CountGLContacts(guestListCriteria(), App().User);
        if (count <= 0) {
            Ui().msgBox("No Contact Information Found Meeting the Selected Criteria.\r"
                        "To qualify for printing on the Guest List the contacts\r"
                        "must have the 'Print on Guest List' box checked.\r"
                        "Thank you.");
        } else {
            lblCountGL->setText(QString::number(count));
            const GuestListCriteria k = guestListCriteria();
            const ContactGuestListPrint list{k.keyword, k.place, k.area, k.language, count};
            RequestPrint(optPaper3->isChecked() ? rpt::obj::PrintContactGL : rpt::lh::PrintContactGL, list, host.window(),
                         QStringLiteral("Guest Contact List"));
        }
        m_printing = false;
    }
    stampActivityContactsPage();
}

void ContactsPage::mnuDialerCreateLogbook_Click(int row) {
    // Row 0 is the heading and has no contact. The flag stops a second entry while the logbook
    // window is open.
    if (m_creatingEntry || row < 1 || row >= grdSearch0->rows()) return;
    m_creatingEntry = true;
    // The open request below is passed empty, so the contact travels through the shared handover
    // state and has to be there before the window opens.
    App().Handover.CurrentContactID = grdSearch0->textMatrix(row, 8).toInt();
    // A new entry of the current logbook for that contact.
    MainWindowLists::showCurrentLogbook();
    OpenModal(win::frmLogbook, host.window(), LogbookOpenRequest{});
    m_creatingEntry = false;
}

bool ContactsPage::rowHasWebSite(int row) const {
    if (row < 1 || row >= grdSearch0->rows()) return false;
    // Looked up for the one row, each time its menu is about to open, rather than for every row of
    // the list.
    return !CheckForWebSite(grdSearch0->textMatrix(row, 8).toInt()).trimmed().isEmpty();
}

void ContactsPage::mnuDialerWebSite_Click() {
    if (m_openingWebSite) return;
    m_openingWebSite = true;
    const int row = grdSearch0->row();
    // An empty list can leave the current row on the heading or out of range, where there is no ID
    // to read.
    if (row >= 1 && row < grdSearch0->rows()) {
        const QString link = CheckForWebSite(grdSearch0->textMatrix(row, 8).toInt());
        if (!link.trimmed().isEmpty()) OpenStoredLink(link);
    }
    m_openingWebSite = false;
}

void ContactsPage::listDoubleClicked(MainGrid, int row) {
    MainWindowLists::setIdLabel(MainIdLabel::Contact, grdSearch0->textMatrix(row, 8));
    // The ID of an existing contact opens it for editing; pbNewContact_Click opens the same window
    // with 0 for a new one.
    OpenModal(win::frmContactForm, host.window(), {grdSearch0->textMatrix(row, 8).trimmed().toInt(), MainListContactNavigator()});
}

std::pair<QMenu*, QAction*> ContactsPage::listMenu(MainGrid, int row) {
    // The menu needs both windows to be registered; a pair of null pointers tells the caller that
    // there is none.
    if (!Launcher::has(win::frmContactForm) || !Launcher::has(win::frmLogbook)) return {nullptr, nullptr};
    // Set for each row before the menu is handed over, since the one menu serves all rows.
    mnuDialerWebSite->setVisible(rowHasWebSite(row));
    return {mnuDialer, mnuDialerCreateLogbook};
}

bool ContactsPage::listPrintOffered() const { return ReportOffered(rpt::obj::PrintContactList); }

void ContactsPage::printList() {
    if (grdSearch0->rows() <= 1) return;
    // The print describes the search that filled the list.
    App().Print.SearchCriteriaText = SearchDescription;
    if (!ReportOffered(rpt::obj::PrintContactList)) return;
    // A print holds the whole list, not only the rows read so far; closed contacts print as
    // empty rows (column 8 holds the contact's ID).
    FlexGrid& grid = *grdSearch0;
    // Has to come before the print is built: the IDs of closed contacts are noted only as rows
    // arrive, so a closed contact further down would otherwise be unknown to the check below.
    grid.fetchAllRows();
    RequestPrint(rpt::obj::PrintContactList,
                 ListPrintOf(grid, SearchDescription, [&](int r) { return listedClosed(grid.textMatrix(r, 8).toInt()); }),
                 host.window(), QStringLiteral("Contact List"));
}
} // namespace brv

// Qt's meta-object code of this file's classes, compiled with it.
#include "moc_ContactsPageUi.cpp"
