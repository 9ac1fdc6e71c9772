// The contact form's save, clone and delete: the fields weighed and cleaned before they are
// stored, the contact written with its texts, a copy in another language, and the deletion with
// its security-log line.
#include "contacts/frmContactForm.h"
#include "contacts/frmContactFormPages.h"
#include "contacts/ContactFormShared.h"

#include "app/AppState.h"
#include "app/ErrorBoxes.h"
#include "app/GuestFormTexts.h"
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
#include "common/SaveChecks.h"
#include "common/TextBoxes.h"
#include "common/WebMapLink.h"
#include "common/modCommon.h"
#include "common/modCommonKeys.h"
#include "contacts/ContactDocs.h"
#include "contacts/Keywords.h"
#include "platform/Clock.h"
#include "platform/FlexGrid.h"
#include "platform/Db.h"
#include "platform/Launcher.h"
#include "platform/SiteHost.h"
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
#include <functional>
#include <limits>
#include <tuple>
#include <vector>

namespace brv {

using namespace contact_form;

// SaveTheContact and cmdClone_Click both run this before readFields(), so the record is built
// after the boxes have taken their cleaned texts. One list serves two passes: every entry is
// weighed against its column, then the leading entries are written back to their boxes. A false
// result means a message has to be answered by the user and the caller must stop.
bool frmContactForm::cleanFields() {
    // Each text as the save stores it: trimmed, "|" as "!" and, but in the name and the
    // keywords, "&" as "and", which may make it longer than typed. Every text is weighed
    // against its column before the boxes take their cleaned texts, so that a refusal leaves
    // the window as it was.
    auto line = [](const QLineEdit* box, bool keepAmp) {
        QString t = box->text();
        if (keepAmp)
            t = t.trimmed().replace('|', '!');
        else
            t = CleanText(t, false);
        // An emptied text becomes a single blank, so three typed spaces are stored as one and the
        // box shows one afterwards. Tests for an empty box therefore have to trim first, as
        // SaveTheContact does with the name and the keywords.
        return t.isEmpty() ? QStringLiteral(" ") : t;
    };
    const QString table = QStringLiteral("Contact");
    // A text and where it is stored (no column: the text store, which takes any length), with
    // the tab that shows its box (0: the window's top).
    auto stored = [&](QWidget* box, const char* caption, const char* column, QString text, int tab = 0) {
        std::function<void()> reveal;
        // The linked documents' tab opens only for a stored contact.
        if (tab != 0 && (tab != 3 || contactId() != 0)) reveal = [this, tab] { selectTab(tab); };
        return TextToStore{box, QLatin1String(caption), table, column ? QLatin1String(column) : QString(), std::move(text),
                           std::move(reveal)};
    };
    std::vector<TextToStore> texts{stored(txtName, "Primary Name:", "ContactName", line(txtName, true)),
                                   stored(txtNickName, "Contact Data:", "NickName", line(txtNickName, false)),
                                   stored(txtAddress, "Address:", "Address", line(txtAddress, false)),
                                   stored(txtCity, "City:", "City", line(txtCity, false)),
                                   stored(txtState, "State:", "State", line(txtState, false)),
                                   stored(txtCountry, "Country:", "Country", line(txtCountry, false)),
                                   stored(txtPostalCode, "Postal Code:", "PostalCode", line(txtPostalCode, false)),
                                   stored(txtKeywordSet, "Keywords:", "KeywordSet", line(txtKeywordSet, true)),
                                   stored(txtCrossStreets, "Cross Streets:", "CrossStreets", line(txtCrossStreets, false)),
                                   stored(txtProximity, "Proximity:", "Proximity", line(txtProximity, false))};
    const std::tuple<QTextEdit*, const char*, const char*> rich[] = {
        {txtDirections, "Directions", nullptr}, {txtNotes, "Notes", nullptr}, {txtGuestList, "Guest List", nullptr},
        {txtGuestInfo, "Guest Information", "GuestInfo"}};
    for (const auto& [box, caption, column] : rich) {
        QString t = plain(box);
        // Only the guest information lies on a tab of its own here, so the other three pass 0 and
        // get no reveal step.
        texts.push_back(stored(box, caption, column, CleanText(t, false), box == txtGuestInfo ? 4 : 0));
    }
    // Boxes the save stores as they are, which the program may have filled.
    const size_t cleanedCount = texts.size();
    // Entries added from here on are weighed but not written back, because the loop below stops at
    // cleanedCount. With ten line boxes and four multi-line ones that count is 14, and five more
    // entries follow. A text that needs cleaning has to be added above this point, or its cleaned
    // form would never reach its box.
    texts.push_back(stored(txtGraphicFile, "Itinerary Graphic File:", "GraphicFile", txtGraphicFile->text(), 3));
    const std::tuple<QLineEdit*, const char*, const char*> partner[] = {{txtOTCuisine, "Cuisine:", "OTCuisine"},
                                                                        {txtOTNeighborhood, "Neighborhood:", "OTNeighborhood"},
                                                                        {txtOTPrice, "Price:", "OTPrice"},
                                                                        {txtOTHost, "Host:", "OTHost"}};
    for (const auto& [box, caption, column] : partner) texts.push_back(stored(box, caption, column, box->text(), 7));
    if (!TextsFitColumns(texts)) return false;
    // The area and log type are entries of lists other windows write: one longer than the
    // contact keeps is refused here, in words, rather than by the database.
    const auto chosen = [](const QComboBox* box) { return box->currentIndex() >= 0 ? box->currentText() : QString(); };
    // The area is kept in the column DocumentLink and the log type in Affiliation, so those
    // columns set the limits. A list without a selection counts as an empty text.
    if (!ChoicesFitColumns({stored(cboArea, "Area", "DocumentLink", chosen(cboArea)),
                            stored(cboLogType, "Log Type", "Affiliation", chosen(cboLogType))}))
        return false;
    // The flag is raised just for the write-back, where the program and not the user changes the
    // boxes. A return added inside the loop would leave it raised.
    LoadingFlag = true;
    for (size_t i = 0; i < cleanedCount; ++i) {
        if (auto* box = qobject_cast<QLineEdit*>(texts[i].box)) {
            box->setText(texts[i].text);
        } else if (auto* rich = qobject_cast<QTextEdit*>(texts[i].box); rich && texts[i].text != plain(rich)) {
            // A multi-line box is refilled only when cleaning changed its text, since setPlainText
            // discards the formatting and the undo history.
            rich->setPlainText(texts[i].text);
        }
    }
    LoadingFlag = false;
    // A blank restaurant number becomes "0", the value for which SaveTheContact leaves out the "
    // (OT)" mark in the list.
    if (txtOTRestaurantID->text().trimmed().isEmpty()) txtOTRestaurantID->setText("0");
    return true;
}

// A host equal to m_shownHost passes without a check, so a contact whose host was not touched can
// be saved whatever PartnerHostProblem would say of it. Any other text is checked, and an empty
// answer means there is no objection.
bool frmContactForm::hostFits() {
    if (txtOTHost->text() == m_shownHost) return true;
    const QString problem = PartnerHostProblem(txtOTHost->text());
    if (problem.isEmpty()) return true;
    Ui().msgBox(problem, vb::vbExclamation, QStringLiteral("Open Table Interface"));
    // The tab comes first, because a box on a hidden page cannot show the focus or the selected
    // text.
    selectTab(7);
    txtOTHost->setFocus();
    txtOTHost->selectAll();
    return false;
}

// Returns true only after the insert or update has succeeded, and clears RecordChanged only then;
// a refusal, a failed write or an exception leaves that flag as it was. The checks on the boxes
// come before the cleaning, and the cleaning before the card screening, so nothing reaches the
// database until all of them have passed.
bool frmContactForm::SaveTheContact() {
    try {
        if (txtName->text().trimmed().isEmpty()) {
            Ui().msgBox("Please enter the Person or Company Name.  Thank you.");
            txtName->setFocus();
            return false;
        }
        if (txtKeywordSet->text().trimmed().isEmpty()) {
            Ui().msgBox("Please enter the Keywords you will use to access this contact.  Thank you.");
            txtKeywordSet->setFocus();
            txtKeywordSet_DblClick();
            return false;
        }
        if (!hostFits()) return false;
        // The partner's restaurant number is a whole number (blank reads 0): other text is
        // refused in plain words.
        if (!WholeNumberIn(txtOTRestaurantID, QStringLiteral("Restaurant ID:"), 0, std::numeric_limits<qint32>::max(), 0)) {
            selectTab(7);
            txtOTRestaurantID->setFocus();
            return false;
        }
        if (!cleanFields()) return false;
        if (FollowCardProtection() &&
            !ScreenFormCCFields(this, "Contacts", txtName->text(), {QStringLiteral("none"), QString()}))
            return false;
        // Taken after cleaning and screening; building the record earlier would miss what those
        // steps put into the boxes.
        ContactRecord c = readFields();
        if (RecordMode == "Add") {
            // CommissionType carries the language id as text. A new contact takes the current
            // language, and the same text goes to lblLanguageID, which cmdSave_Click and
            // cmdClone_Click compare with the language list.
            c.CommissionType = QString::number(App().Options.CurrentLanguageID);
            // A contact being added has no linked documents to bring along, so the list stays
            // empty; cmdClone_Click fills it from the grid.
            std::vector<LinkCopy> links;
            const qint32 id = InsertContact(c, App().User, links);
            if (id <= 0) return false;
            m_rowVersion = 0;
            lblContactID->setText(QString::number(id));
            lblLanguageID->setText(c.CommissionType);
            // Stored now: a later save changes this contact instead of adding another.
            RecordMode = QStringLiteral("Change");
            grdContactInfo->setEnabled(true);
            cmdTickler->setEnabled(true);
        } else {
            const db::SaveResult saved = UpdateContact(c, App().User);
            // The reload is offered before the result is tested. A failed update then leaves here
            // with m_rowVersion and the navigator's row untouched.
            if (saved.changedElsewhere()) offerReload();
            if (!saved) return false;
            m_rowVersion = c.RowVersion;
            // There may be no navigator, for example after cmdClone_Click has dropped it. When
            // there is one, the row of this contact is rewritten from the saved record, so the
            // list shows the new values without being searched again.
            if (m_navigator) {
                QMap<int, QString> cells;
                // The comparison is between texts: "125" sorts after "0" and gives the name "
                // (OT)", while "0" does not.
                cells[0] = c.ContactName.trimmed() + (txtOTRestaurantID->text() > "0" ? " (OT)" : "");
                cells[1] = c.NickName;
                cells[2] = c.Address;
                // This column shows either the cross streets or the city, depending on the option.
                // Columns 7 and 8 are not in the map, so no new text is given for them.
                cells[3] = GetOption(opt::CrossStreets) ? c.CrossStreets : c.City;
                cells[4] = c.KeywordSet;
                cells[5] = c.Proximity;
                cells[6] = QString::number(c.Rating);
                cells[9] = c.Affiliation;
                m_navigator->rewriteRow(c.ContactID, cells);
            }
        }
        RecordChanged = false;
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

// Runs the checks that belong to the button alone, the language and the Vertilinc rules, and
// leaves the rest to SaveTheContact. A blank language label reads as 0. The early returns leave
// before stamp(), whereas a save that SaveTheContact refuses still reaches it.
void frmContactForm::cmdSave_Click() {
    if (lblLanguageID->text().trimmed().toInt() != cboLanguage->currentData().toInt()) {
        Ui().msgBox("You cannot CHANGE the Language for this Contact.  Please select the CLONE button if you wish to "
                    "create an entry for this contact in another language.  Thank you.");
        cboLanguage->setFocus();
        return;
    }
    // These rules apply only when the setting is on and this contact's box is ticked.
    if (GetSetting(setting::Vertilinc) && chkColorCode->isChecked()) {
        const VertilincValues v = GetVValues();
        const QString head = QStringLiteral("The Vertilinc Interface has been enabled.\n\n");
        QString k, t;
        for (const QString& s : v.keywords) k += s + "\n";
        for (const QString& s : v.types) t += s + "\n";
        // Counts how many of the interface's keywords occur anywhere in the keyword text, with
        // upper and lower case told apart. Exactly one must be found: 0 and 2 are both refused,
        // with slightly different wording.
        int found = 0;
        for (const QString& s : v.keywords)
            if (txtKeywordSet->text().contains(s, Qt::CaseSensitive)) ++found;
        if (found != 1) {
            txtKeywordSet->setFocus();
            Ui().msgBox(head + (found == 0 ? "You must use at ONE, and only one, of the Vertilinc "
                                           : "You must use ONE, and only one, of the Vertilinc ") +
                        "Keywords to describe this contact.  The Keywords are:\n\n" + k);
            return;
        }
        // The types are looked for among the contact's data items, so a contact without an id
        // skips this test. The first missing type ends the save, but the message lists all the
        // required ones.
        if (contactId() > 0) {
            const auto items = itemRows();
            for (const QString& type : v.types) {
                const bool has = std::any_of(items.begin(), items.end(), [&](const ContactItemRow& r) { return r.typeName == type; });
                if (!has) {
                    selectTab(2);
                    Ui().msgBox(head + "You must use ALL of the Vertilinc Contact Types to describe this contact.  The "
                                       "Types are:\n\n" + t);
                    return;
                }
            }
        }
    }
    if (SaveTheContact()) {
        cmdSave->setEnabled(false);
        cmdTickler->setEnabled(true);
        // With nothing left to save, Enter now goes to the exit button.
        cmdExit->setDefault(true);
    }
    stamp();
}

void frmContactForm::cmdClone_Click() {
    const UserState& u = App().User;
    // The right is asked for only when the user is neither authorized nor restricted;
    // mayChangeContacts() below has to agree in every case.
    if (!u.IsAuthorized && !u.IsRestricted && !CheckSecurity(right::contacts::CloneInAnotherLanguage, App().User)) {
        Ui().msgBox(RightRefusal(right::contacts::CloneInAnotherLanguage));
        return;
    }
    if (!mayChangeContacts()) return;
    // A copy must be in another language than the contact shown, so equal ids mean that no new
    // language has been picked yet.
    if (cboLanguage->currentData().toInt() == lblLanguageID->text().trimmed().toInt()) {
        Ui().msgBox("Please select the Language you wish to use.");
        cboLanguage->setFocus();
        return;
    }
    if (!cleanFields()) return;
    // A copy is a new record: its texts are screened for card numbers as a save's are.
    if (FollowCardProtection() &&
        !ScreenFormCCFields(this, "Contacts", txtName->text(), {QStringLiteral("none"), QString()}))
        return;
    ContactRecord c = readFields();
    // The copy's language comes from CurrentLanguageID, while the check above reads cboLanguage; a
    // change to either must keep the two in step.
    c.CommissionType = QString::number(App().Options.CurrentLanguageID);
    std::vector<LinkCopy> links;
    // Row 0 holds the headings, so the links start at row 1. A grid with headings only gives no
    // links.
    for (int r = 1; r < grdDocument->rows(); ++r) links.push_back({grdDocument->textMatrix(r, 0), grdDocument->textMatrix(r, 1)});
    const qint32 id = InsertContact(c, App().User, links);
    if (id <= 0) return;
    // The window moves on to the copy only after the insert has returned an id above 0; otherwise
    // it stays on the contact it was showing.
    loadContact(id);
    imgNext[0]->hide();
    imgNext[1]->hide();
    m_navigator.reset();  // the copy is not in the list the window was opened from
}

void frmContactForm::cmdDelete_Click() {
    const UserState& u = App().User;
    if (!u.IsAuthorized && !u.IsRestricted && !CheckSecurity(right::contacts::DeleteContacts, App().User)) {
        Ui().msgBox(RightRefusal(right::contacts::DeleteContacts));
        return;
    }
    if (Ui().msgBox("Press <Yes> to confirm that you\rwish to delete this Contact?\rPress <No> to cancel the request.",
                    vb::vbYesNo) != vb::vbYes)
        return;
    // An entry that was never stored has no id. Nothing is deleted or logged then, and the window
    // just closes.
    const qint32 id = contactId();
    if (id > 0) {
        if (DeleteContact(id) != 0) {
            Ui().msgBox("The contact could not be deleted.  Please try again.");
            return;
        }
        // Written only after DeleteContact has reported 0, its sign of success, so a failed
        // deletion leaves no line saying that the contact is gone. The name is taken from the box,
        // which is still filled at this point.
        WriteDeletionLogLine(SecurityLogLine(u.CurrentConcierge, " Deleted the Contact: " + txtName->text()));
        if (m_navigator) m_navigator->removeRow(id);
    }
    // Cleared before the exit, so that the window does not leave with changes pending for a
    // contact that no longer exists.
    RecordChanged = false;
    stamp();
    cmdExit_Click();
}

} // namespace brv
