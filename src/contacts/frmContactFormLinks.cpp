// The contact form's linked commands: documents, logbook entries, the map and route sheet,
// the prints, reminders and lookup lists opened from the contact.
#include "contacts/frmContactForm.h"
#include "contacts/frmContactFormPages.h"
#include "contacts/ContactFormShared.h"

#include "app/AppState.h"
#include "app/ErrorBoxes.h"
#include "app/HandoverState.h"
#include "app/JoinedNames.h"
#include "app/OptionState.h"
#include "app/Options.h"
#include "app/PrintRequest.h"
#include "app/Settings.h"
#include "app/UserState.h"
#include "app/modDatabase.h"
#include "app/modDatabaseCommon.h"
#include "common/ColumnLimits.h"
#include "common/DeskPictures.h"
#include "common/OtherDataBoxes.h"
#include "common/RouteChoice.h"
#include "common/SafeOpen.h"
#include "common/WebMapLink.h"
#include "common/modCommon.h"
#include "common/modCommonKeys.h"
#include "contacts/ContactDocs.h"
#include "contacts/Keywords.h"
#include "platform/Clock.h"
#include "platform/FlexGrid.h"
#include "platform/Launcher.h"
#include "platform/UiService.h"
#include "platform/Vb.h"
#include "printing/PrintWindowUi.h"
#include "requests/ContactPrints.h"
#include "requests/Opener.h"
#include "requests/frmContactDoc.h"
#include "requests/frmContactType.h"
#include "requests/frmEvtMessager.h"
#include "requests/frmLogbook.h"
#include "requests/frmOtherData.h"
#include "requests/frmTickler.h"
#include "security/CardScreeningUi.h"
#include "security/RightTexts.h"
#include "security/Rights.h"
#include "security/SecurityLog.h"
#include "security/modCommonCards.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTabBar>
#include <QTextEdit>
#include <QVBoxLayout>

#include <cmath>

namespace brv {

using contact_form::named;
using namespace contact_form;

// ---- Linked commands ----------------------------------------------------------------------

void frmContactForm::cmdLinks_Click() {
    if (!passes(right::contacts::MaintainLinkedDocuments)) {
        Ui().msgBox("You are not authorized to work with Linked Documents.");
        return;
    }
    // The document list is read again once the window closes, since links may have been added or
    // removed there.
    OpenModal(win::frmContactDoc, this, {QStringLiteral("C"), contactId(), txtName->text()});
    fillDocuments();
}

void frmContactForm::grdDocument_DblClick() {
    // Opening a link needs the right to view, a different one from the right to maintain links
    // that cmdLinks_Click asks for.
    if (!passes(right::contacts::ViewDocumentLinks)) {
        Ui().msgBox("You are not authorized to view Linked Documents.");
        return;
    }
    const int r = grdDocument->row();
    // Row 0 is the heading, and column 1 holds the stored link.
    if (r >= 1 && r < grdDocument->rows()) OpenStoredLink(grdDocument->textMatrix(r, 1));
}

void frmContactForm::imgLogbook_DblClick() {
    const UserState& u = App().User;
    // The logbook right is looked up just for users who are neither authorized nor restricted. The
    // guest test below applies to everyone who gets past this one.
    if (!u.IsAuthorized && !u.IsRestricted && !CheckSecurity(right::logbook::AddMaintainLogbookEntry, App().User)) {
        Ui().msgBox(RightRefusal(right::logbook::AddMaintainLogbookEntry));
        return;
    }
    if (isGuestViewer()) {
        Ui().msgBox("As a Guest Viewer you are not\rauthorized to add\rinformation to the logbook.");
        return;
    }
    // The handover values are set before the window opens, so that it finds this contact and not
    // the one left by an earlier call.
    App().Handover.CurrentContactID = contactId();
    App().Handover.LogbookArchive = false;
    LogbookOpenRequest request;
    request.contactId = contactId();
    // With no log type chosen the category goes over as an empty text.
    request.contactCategory = cboLogType->currentIndex() >= 0 ? cboLogType->currentText() : QString();
    OpenerMember member;
    OpenModal(win::frmLogbook, this, request);
}

// Builds the link from the property's place in the options to the contact's address as it stands
// in the boxes, unsaved edits included. An empty result makes imgMap_DblClick say that the map
// page is not set up.
std::optional<QString> frmContactForm::webMapAddress() const {
    // The name comes last in a MapPlace, while the start and end in routeSheet take it first. The
    // values are matched by position, so the two orders must not be mixed.
    const MapPlace from{GetOption(opt::MapAddress), GetOption(opt::MapCity), GetOption(opt::MapState),
                        GetOption(opt::MapPostalCode), GetMapName()};
    const MapPlace to{txtAddress->text(), txtCity->text(), txtState->text(), txtPostalCode->text(),
                      txtName->text().trimmed()};
    return WebMapLink(GetSetting(setting::MapURL), from, to, GetSetting(setting::PropertyID));
}

RouteSheetPrint frmContactForm::routeSheet() {
    RouteSheetPrint sheet;
    sheet.source = RouteSheetSource::Contact;
    sheet.start = {GetOption(opt::MapName), GetOption(opt::MapAddress), GetOption(opt::MapCity), GetOption(opt::MapState),
                   GetOption(opt::MapPostalCode)};
    sheet.end = {txtName->text(), txtAddress->text(), txtCity->text(), txtState->text(), txtPostalCode->text()};
    sheet.contactBoxes = {txtProximity->text(), plain(txtDirections)};
    // The print may hand its boxes back after this window is gone. The guarded pointer is then
    // null and the call does nothing.
    sheet.returnBoxes = [window = QPointer<frmContactForm>(this)](const RouteBoxes& boxes) {
        if (window) window->takeRouteBoxes(boxes);
    };
    return sheet;
}

// Takes the proximity and directions back from the print. Each box is compared first, so a print
// that changed nothing does not mark the contact as edited.
void frmContactForm::takeRouteBoxes(const RouteBoxes& boxes) {
    bool changed = false;
    if (boxes.proximity != txtProximity->text()) {
        txtProximity->setText(boxes.proximity);
        changed = true;
    }
    if (boxes.directions != plain(txtDirections)) {
        txtDirections->setPlainText(boxes.directions);
        changed = true;
    }
    // The route's summary and directions count as the user's edits.
    if (changed) markChanged();
}

void frmContactForm::imgMap_DblClick() {
    // Both the route sheet and the web map start from the property's own place, so nothing opens
    // until its name is filled in.
    if (GetOption(opt::MapName).isEmpty()) {
        Ui().msgBox("Please enter your mapping information by selecting\rthe Administration tab and clicking the'Create "
                    "Your Own Map' button.");
        return;
    }
    if (RouteSheetChosen()) {
        // While a route print is running, a second double click is ignored. The flag is raised
        // after the report and route service tests, so a refusal there cannot leave it set.
        if (m_mapBusy || !ReportOffered(rpt::obj::PrintMapPointMap)) return;
        if (!RouteServiceReadyOrSay()) return;
        m_mapBusy = true;
        OpenerMember member;
        // The print waits for the route and for its reader: the window may be ended meanwhile.
        const QPointer<frmContactForm> alive(this);
        RequestPrint(rpt::obj::PrintMapPointMap, routeSheet(), this, "Point to Point");
        // The flag is a member of the window, so it may be touched only if the window outlived the
        // print.
        if (alive) m_mapBusy = false;
        return;
    }
    if (const auto link = webMapAddress())
        OpenStoredLink(*link);
    else
        Ui().msgBox("The map page is not set up.  Please ask your administrator to enter its web address.");
}

// Gathers the sheet from the current boxes, not from the saved record, so a print shows edits not
// yet saved. The three contact prints share it, and each can return route boxes through
// takeRouteBoxes.
ContactSheetPrint frmContactForm::sheetValues() {
    const ContactRecord c = currentValues();
    ContactSheetPrint sheet;
    sheet.name = c.ContactName;
    sheet.nickName = c.NickName;
    sheet.address = c.Address;
    sheet.crossStreets = c.CrossStreets;
    sheet.city = c.City;
    sheet.state = c.State;
    sheet.country = c.Country;
    sheet.postalCode = c.PostalCode;
    sheet.keywords = c.KeywordSet;
    sheet.rating = c.Rating;
    sheet.guestInfo = c.GuestInfo;
    sheet.guestList = c.GuestList;
    sheet.directions = c.Directions;
    sheet.notes = c.Notes;
    sheet.proximity = c.Proximity;
    // Each data item goes in as a pair of type name and value, in the order of itemRows.
    for (const ContactItemRow& item : itemRows()) sheet.contactData.emplace_back(item.typeName, item.value);
    sheet.returnBoxes = [window = QPointer<frmContactForm>(this)](const RouteBoxes& boxes) {
        if (window) window->takeRouteBoxes(boxes);
    };
    return sheet;
}

// Index 0 prints the contact entry and needs its own right. Another index prints the directions
// without that right being asked for. The mapping name is required here only when
// MapPointInstalled is set.
void frmContactForm::imgPrint_DblClick(int index) {
    if (GetOption(opt::MapName).isEmpty() && App().Options.MapPointInstalled) {
        Ui().msgBox("Please enter your mapping information by selecting\rthe Administration tab and clicking the'Create "
                    "Your Own Map' button.");
        return;
    }
    if (m_printBusy) return;
    if (index == 0 && !passes(right::contacts::PrintContactDetails)) {
        Ui().msgBox("You are not authorized to print Contact Details.");
        return;
    }
    // The offer is tested before the busy flag goes up, so an early return leaves printing open
    // for the next click.
    const bool offered = index == 0 ? ReportOffered(rpt::obj::PrintContactEntry) : ReportOffered(rpt::lh::PrintContactD);
    if (!offered) return;
    m_printBusy = true;
    if (index == 0) RequestPrint(rpt::obj::PrintContactEntry, sheetValues(), this, "Contact Entry");
    else RequestPrint(rpt::lh::PrintContactD, sheetValues(), this, "Contact Directions");
    m_printBusy = false;
}

void frmContactForm::imgPrintGL_DblClick() {
    if (m_glBusy || !ReportOffered(rpt::lh::PrintContactExtras)) return;
    m_glBusy = true;
    RequestPrint(rpt::lh::PrintContactExtras, sheetValues(), this, "Contact Guest List");
    // The report name is emptied after the print, so it does not linger in the shared print state.
    App().Print.ReportName.clear();
    m_glBusy = false;
}

void frmContactForm::imgReminder_DblClick() {
    if (!passes(right::contacts::SendContactMessages)) {
        Ui().msgBox("You are not authorized to send Contact Messages.");
        return;
    }
    // A guest viewer is always refused, a restricted user just when the NoMessaging option is on.
    if (isGuestViewer() || (App().User.IsRestricted && GetOption(opt::NoMessaging))) {
        Ui().msgBox("As a Guest or Restricted User you do not have the ability to use messaging.  Thank you.");
        return;
    }
    OpenerMember member;
    // The reminder is prefilled from the contact as the window shows it.
    const ContactRecord c = currentValues();
    RecordReminderRequest request;
    request.kind = RecordReminderRequest::Kind::Contact;
    // The list is read by position, so its order is part of the request. The country is not among
    // the values.
    request.values = {c.ContactName, c.NickName, c.Address, c.CrossStreets, c.City, c.State, c.PostalCode};
    request.notes = c.Notes;
    for (const ContactItemRow& item : itemRows()) request.contactData.append({item.typeName, item.value});
    OpenModal(win::frmEvtMessager, this, request);
}

void frmContactForm::cmdTickler_Click() {
    if (!passes(right::contacts::WorkWithStatusMessages)) {
        Ui().msgBox("You are not authorized to work with Status Messages.");
        return;
    }
    // The owner key of the status messages and the owner's name.
    stamp();
    // The key is the letter "C" before the contact's id, so contact 42 has the key "C42".
    OpenModal(win::frmTickler, this, {"C" + lblContactID->text().trimmed(), currentValues().ContactName});
}

void frmContactForm::cmdTypeMnt_Click() {
    if (!passes(right::contacts::MaintainExtraContactInformation)) {
        Ui().msgBox("You are not authorized to work with Extra Contact Information.");
        return;
    }
    // The question comes before the type window because the number box is emptied after it. If the
    // user wants to save and the save fails, the window does not open.
    if (DataItemChanged && Ui().msgBox(kSaveQuestion, vb::vbYesNo) == vb::vbYes && !SaveTheContactData()) return;
    OpenModal(win::frmContactType, this);
    // The types may have been changed in the window, so the combo box is filled again.
    fillTypes();
    txtContactNumber->clear();
}

void frmContactForm::cmdOther_Click() {
    // The area list is rebuilt just when the editor returns true, and no area is chosen
    // afterwards.
    if (EditOtherDataList(this, QStringLiteral("Area"))) {
        cboArea->clear();
        GetOtherData("Area", cboArea, false, false, false);
        cboArea->setCurrentIndex(-1);
    }
}

void frmContactForm::cmdSpellCheck_Click(int index) {
    // The order matches the indexes of the spell check buttons: 0 stands beside the guest list, 1
    // beside the guest information and 2 beside the notes. Moving an entry here would check the
    // wrong box.
    QTextEdit* boxes[] = {txtGuestList, txtGuestInfo, txtNotes};
    if (index < 0 || index > 2) return;
    SpellCheckRTF(boxes[index], windowTitle());
}

// ---- Keywords ----------------------------------------------------------------------------

QStringList frmContactForm::listedKeywords() const {
    // The keyword is taken from the item's data and not from the text shown, so comparisons with
    // the set do not depend on how the list displays it.
    QStringList known;
    for (int i = 0; i < lstKeywords->count(); ++i) known << lstKeywords->item(i)->data(kKeywordRole).toString();
    return known;
}

void frmContactForm::selectKeywordsFromSet() {
    // Selecting items from code can run lstKeywords_Click, which would rewrite the set from a
    // half-made selection. The flag makes that method return at once until all are selected.
    LoadingFlag = true;
    lstKeywords->clearSelection();
    // The set is read against the listed keywords whole, so that a keyword holding a comma
    // stays one.
    const QString set = txtKeywordSet->text();
    if (!set.isEmpty())
        for (const QString& name : NamesOfJoinedList(set, listedKeywords()))
            for (int i = 0; i < lstKeywords->count(); ++i)
                if (lstKeywords->item(i)->data(kKeywordRole).toString() == name) {
                    lstKeywords->item(i)->setSelected(true);
                    // The first matching item is enough: a keyword listed twice is selected once.
                    break;
                }
    LoadingFlag = false;
}

// Rebuilds the keyword set from the selection. With Arts, Golf and Wine in the list and "Wine,
// Opera" in the set, picking Golf gives "Golf, Wine, Opera": list order first, then the unlisted
// Opera.
void frmContactForm::lstKeywords_Click() {
    if (LoadingFlag) return;
    // The picked keywords in the list's order; what the set holds that the list does not know
    // (a keyword gone from the list) stays after them, as it was.
    const QStringList known = listedKeywords();
    QStringList picked;
    for (int i = 0; i < lstKeywords->count(); ++i)
        if (lstKeywords->item(i)->isSelected()) picked << lstKeywords->item(i)->data(kKeywordRole).toString();
    // A listed name found in the old set is skipped here, because its selection alone decides
    // whether it stays. Otherwise a keyword could not be deselected.
    for (const QString& name : NamesOfJoinedList(txtKeywordSet->text(), known))
        if (!name.isEmpty() && !known.contains(name)) picked << name;
    // The set must read back as picked: beside a keyword an older database named with a comma
    // ("Arts, Crafts") the keywords it is made of would read as that one keyword.
    if (const QString swallowing = NameReadInPlaceOf(picked, known); !swallowing.isEmpty()) {
        Ui().msgBox(QStringLiteral("These keywords cannot be kept together: the keyword \"%1\" holds a comma, and the "
                                   "contact's keywords would be read as \"%1\" in place of those chosen.  Please rename "
                                   "\"%1\" without its comma on the Keywords page of the Administration tab first.")
                        .arg(swallowing));
        // The set has not been written yet, so reading it again puts the selection back as it was
        // before the click.
        selectKeywordsFromSet();
        return;
    }
    // The user's pick: the box's limit holds for it as for typing.
    ReplaceAsTyped(txtKeywordSet, picked.join(", "));
    markChanged();
}

} // namespace brv
