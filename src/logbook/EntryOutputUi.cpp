// The logbook entry window's output: the print commands (details, the three requests, the
// category's custom form and its correspondence letter), which hand the entry as it shows it
// to a print window, and the entry sent by e-mail through the desk's mail dialog (or, with
// no mail account, as a text file and a mailto: link).
#include "logbook/frmLogbook.h"

#include "app/AppState.h"
#include "app/ErrorBoxes.h"
#include "app/HandoverState.h"
#include "app/OptionState.h"
#include "app/Options.h"
#include "app/PrintRequest.h"
#include "app/Settings.h"
#include "app/TextRules.h"
#include "app/TextStore.h"
#include "app/UserState.h"
#include "app/modDatabaseCommon.h"
#include "common/RouteChoice.h"
#include "common/WebMapLink.h"
#include "common/frmAbout.h"
#include "common/frmCalendar.h"
#include "common/frmShowRecord.h"
#include "common/modCommon.h"
#include "contacts/ContactItems.h"
#include "contacts/ContactStore.h"
#include "logbook/CategoryLookups.h"
#include "logbook/DataEntryLines.h"
#include "logbook/EntryWindowReads.h"
#include "mail/MailFallback.h"
#include "platform/Launcher.h"
#include "platform/MailService.h"
#include "platform/UiService.h"
#include "platform/Vb.h"
#include "printing/PrintWindowUi.h"
#include "requests/LogbookPrints.h"
#include "requests/ProfilePaneReads.h"
#include "requests/RoutePrints.h"
#include "requests/frmDEForm.h"
#include "requests/frmLogbook.h"
#include "security/RightTexts.h"
#include "security/Rights.h"
#include "security/modCommonCards.h"
#include "staff/StaffRecords.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QLocale>
#include <QPushButton>
#include <QToolButton>

namespace brv {

namespace {

const QString CRLF = QStringLiteral("\r\n");
const QString kGuestViewerLogbookOutput = QStringLiteral("Guest Viewer");

bool shownLogbookOutput(const QWidget* w) { return w && !w->isHidden(); }
qint32 numberLogbookOutput(const QLabel* l) { return qint32(vb::val(l->text().trimmed())); }
bool blankLogbookOutput(const QString& s) { return TrimBlanks(s).isEmpty(); }

// The fixed words of guest documents in the language in force.
QString formTextLogbookOutput(qint16 n) { return GetECTLine(App().Options.CurrentLanguageID, QStringLiteral("I"), n, false); }

QString dayAndShortDate(const QDate& d) {
    return d.isValid() ? vb::format(d, QStringLiteral("dddd")) + QStringLiteral(", ") + ShortDateText(d) : QString();
}
QString longDateLogbookOutput(const QDate& d) { return d.isValid() ? QLocale::system().toString(d, QLocale::LongFormat) : QString(); }

// The guest confirmation prints on letterhead or plain paper as the confirmation style says.
const Report<EntryPrint>& confirmationReport() {
    const int style = App().Options.ConfirmationStyleSetting;
    return style == 0 || style == 2 ? rpt::lh::PrintGuestConfirmation : rpt::obj::PrintConfirmationReport;
}

// The guest profile's "Spouse Name" as the profile pane reads it (the first one stored).
QString spouseOf(qint32 profileId) {
    const ProfilePaneReadSet& reads = ProfilePaneReads();
    if (profileId == 0 || !reads.indicators) return QString();
    const PaneIndicator* first = nullptr;
    const std::vector<PaneIndicator> indicators = reads.indicators(profileId, App().User);
    for (const PaneIndicator& i : indicators)
        if (i.type == QLatin1String("Spouse Name") && (!first || i.id < first->id)) first = &i;
    return first ? first->value : QString();
}

// The entry as the window shows it, saved or not, for its prints.
EntryPrint entryPrint(const frmLogbook& w) {
    EntryPrint e;
    e.logId = w.logId();
    e.profileId = numberLogbookOutput(w.lblProfileID);
    e.contactId = numberLogbookOutput(w.lblContactID);
    e.logTypeId = numberLogbookOutput(w.lblLogTypeID);
    e.lastName = w.txtLastName->text();
    e.firstName = w.txtFirstName->text();
    e.roomNumber = w.txtRoomNumber->text();
    e.arrival = w.txtSelect[1]->text();
    e.reference = w.txtSelect[0]->text();
    e.departure = w.txtSelect[2]->text();
    e.referTime = w.txtReferTime->text();
    e.arrivalDate = ReadDateText(e.arrival);
    e.referenceDate = ReadDateText(e.reference);
    e.departureDate = ReadDateText(e.departure);
    e.category = w.cboTypes->currentIndex() >= 0 ? w.cboTypes->itemText(w.cboTypes->currentIndex()) : QString();
    e.complete = w.chkComplete->checkState() == Qt::Checked;
    e.cancelled = w.chkCancelled->checkState() == Qt::Checked;
    e.onHold = w.chkOnHold->checkState() == Qt::Checked;
    e.pending = w.chkPending->checkState() == Qt::Checked;
    e.notification = w.cboNotified->currentText();
    e.note = w.txtLogEntry->note();
    e.enteredBy = w.lblWhoEntered->text();
    e.largeFont = w.chkFontPlus->isChecked();
    e.lineCount = numberLogbookOutput(w.lblLineCount);
    for (int i = 0; i < frmLogbook::kRows; ++i) {
        const size_t k = size_t(i);
        e.fields[k] = {SingleAmpersands(w.lblLabel[k]->text()), shownLogbookOutput(w.lblLabel[k]), !w.lblDNP[k]->text().isEmpty(),
                       w.txtTextBox[k]->note()};
    }
    e.spouse = spouseOf(e.profileId);
    if (e.contactId != 0) e.pictureFile = GetGraphicFile(e.contactId);
    e.signerTitle = GetJobTitle(e.enteredBy);
    return e;
}

// The entry for its correspondence letter: as the window shows it, named by the category the
// box shows, with the data-entry rows laid out for that category and their values read from
// the entry's stored text (its history, or the note while it has none), so that values typed
// and not saved do not print. The window's own rows stay as they are.
EntryPrint correspondenceEntry(const frmLogbook& w, qint32 categoryId) {
    EntryPrint e = entryPrint(w);
    e.category = w.cboTypes->currentText();
    e.fields = {};
    std::vector<DERow> rows(size_t(frmLogbook::kRows), DERow{QString(), QString(), false});
    const std::vector<DEDesignRow> design = DesignReads().GetDEDesign(categoryId);
    for (const DEDesignRow& d : design) {
        if (d.sequence < 0 || d.sequence >= frmLogbook::kRows) continue;
        const size_t k = size_t(d.sequence);
        rows[k] = {d.labelText, QString(), true};
        e.fields[k] = {d.labelText, true, d.doNotPrint, QString()};
    }
    e.lineCount = int(design.size());
    const QString stored = w.txtLogEntry->note().isEmpty() ? w.txtDescription->note() : w.txtLogEntry->note();
    const DERead read = ReadDEFromText(stored, rows);
    for (size_t k = 0; k < rows.size(); ++k)
        if (rows[k].inUse) e.fields[k].value = read.values[k];
    return e;
}

} // namespace

void frmLogbook::offerOutputCommands() {
    imgPrint[0]->setToolTip(QStringLiteral("DoubleClick to Print Details"));
    imgPrint[1]->setToolTip(QStringLiteral("DoubleClick to Print or Email Guest Confirmation Form"));
    imgPrint[2]->setToolTip(QStringLiteral("DoubleClick to Print or Email Service Request Form (Plain Paper)"));
    imgPrint[3]->setToolTip(QStringLiteral("DoubleClick to Print or Email Vendor Service Request Form"));
    const bool offered[4] = {ReportOffered(rpt::obj::PrintLogbookEntry), ReportOffered(confirmationReport()),
                             ReportOffered(rpt::obj::PrintGuestServiceRequest),
                             ReportOffered(rpt::obj::PrintVendorServiceRequest)};
    for (int i = 0; i < 4; ++i) {
        imgPrint[size_t(i)]->setEnabled(offered[i]);
        imgPrint[size_t(i)]->setVisible(offered[i]);
    }
    imgDEForm->setToolTip(QStringLiteral("DoubleClick to Print Custom Form"));
    imgCorrespondence->setToolTip(QStringLiteral("DoubleClick to Print Logbook Correspondence Form"));
    imgCorrespondence->setVisible(correspondenceOffered());
}

bool frmLogbook::correspondenceOffered() const { return ReportOffered(rpt::lh::PrintLogbookCorrespondence); }

void frmLogbook::imgPrint_DblClick(int index) {
    if (PrintBusy || index < 0 || index > 3) return;
    try {
        if (index != 3 && GetOption(opt::PrintLogID) && m_logId == 0) {
            Ui().msgBox(QStringLiteral("You must <Save> this Logbook Entry before") + QStringLiteral("\r") +
                        QStringLiteral("the Logbook ID can be printed."));
            return;
        }
        const UserState& user = App().User;
        if (!user.IsAuthorized && !user.IsRestricted) {
            static const int rights[4] = {13, 16, 15, 14};
            const bool may = index == 1 && user.CurrentConcierge == kGuestViewerLogbookOutput
                                 ? GetOption(opt::GuestPrintAbility)
                                 : CheckSecurity(RightAt(RightsArea::Logbook, rights[index]), App().User);
            if (!may) {
                static const char* what[4] = {nullptr, "the Guest Confirmation.", "the Guest Service Request.",
                                              "the Vendor Service Request."};
                Ui().msgBox(index == 0 ? QStringLiteral("You are not authorized to print Logbook Details.")
                                       : QStringLiteral("You are not authorized to Print/Email ") +
                                             QString::fromLatin1(what[index]));
                return;
            }
        }
        PrintBusy = true;
        PrintRequest& print = App().Print;
        // The prints read the entry they are handed, never this window.
        print.PrintSourceForm = nullptr;
        // The entry's guest: a guest document mailed as a PDF is addressed to them.
        const qint32 guest = numberLogbookOutput(lblProfileID);
        if (index == 0) {
            RequestPrint(rpt::obj::PrintLogbookEntry, entryPrint(*this), this, QStringLiteral("Logbook Details"), guest);
        } else if (chkEmail->isChecked()) {
            static const int kinds[4] = {0, 1, 0, 2};
            PrintBusy = false;
            imgEmail_DblClick(kinds[index]);
        } else {
            if (chkNoPreview->isChecked()) print.PrintDirectFlag = true;
            if (index == 1) {
                const Report<EntryPrint>& report = confirmationReport();
                const bool logo = report == rpt::lh::PrintGuestConfirmation && chkUseLHLogo->isChecked();
                if (logo) App().Options.UseLHLogoFlag = true;
                RequestPrint(report, entryPrint(*this), this, QStringLiteral("Guest Confirmation"), guest);
                if (logo) {
                    App().Options.UseLHLogoFlag = false;
                    chkUseLHLogo->setChecked(false);
                }
            } else if (index == 2) {
                RequestPrint(rpt::obj::PrintGuestServiceRequest, entryPrint(*this), this,
                             QStringLiteral("Guest Service Request"), guest);
            } else {
                RequestPrint(rpt::obj::PrintVendorServiceRequest, entryPrint(*this), this,
                             QStringLiteral("Guest Vendor Request"), guest);
            }
            print.PrintDirectFlag = false;
        }
    } catch (const std::exception&) {
        // A print that fails has shownLogbookOutput its own box; the window goes on.
    }
    App().Print.PrintDirectFlag = false;
    PrintBusy = false;
}

void frmLogbook::imgDEForm_DblClick() {
    try {
        const UserState& user = App().User;
        if (!user.IsAuthorized && !user.IsRestricted && !CheckSecurity(right::logbook::PrintEmailGuestConfirmation, App().User)) {
            Ui().msgBox(RightRefusal(right::logbook::PrintEmailGuestConfirmation));
            return;
        }
        DEFormLogTypeID = numberLogbookOutput(lblLogTypeID);
        if (chkEmail->isChecked()) {
            imgEmail_DblClick(3);
            return;
        }
        PrintRequest& print = App().Print;
        print.GuestProfileID = numberLogbookOutput(lblProfileID);
        if (chkNoPreview->isChecked()) print.PrintDirectFlag = true;
        CustomFormEntry entry;
        entry.logTypeId = DEFormLogTypeID;
        entry.lastName = txtLastName->text();
        entry.firstName = txtFirstName->text();
        entry.logId = QString::number(m_logId);
        entry.room = txtRoomNumber->text();
        entry.arrival = blankLogbookOutput(txtSelect[1]->text()) ? QDate() : ReadDateText(txtSelect[1]->text());
        entry.refer = ReadDateText(txtSelect[0]->text());
        entry.category = cboTypes->currentText();
        entry.note = txtLogEntry->note().isEmpty() ? txtDescription->note() : txtLogEntry->note();
        entry.author = lblWhoEntered->text();
        OpenModal(win::frmDEForm, this, entry);
    } catch (const std::exception&) {
        // A print that fails has shownLogbookOutput its own box; the window goes on.
    }
    App().Print.PrintDirectFlag = false;
}

void frmLogbook::imgCorrespondence_DblClick() {
    try {
        if (GetLogCorrespondenceID(cboTypes->currentText()) == 0) {
            Ui().msgBox(QStringLiteral("There is no Correspondence definition for this Logbook Entry Type."));
            return;
        }
        const UserState& user = App().User;
        if (!user.IsAuthorized && !user.IsRestricted && !CheckSecurity(right::logbook::PrintLogbookDetails, App().User)) {
            Ui().msgBox(QStringLiteral("You are not authorized to print Logbook (Correspondence) Details."));
            return;
        }
        // The letter prints the values stored with the entry; it reads the entry it is
        // handed, never this window.
        App().Print.PrintSourceForm = nullptr;
        RequestPrint(rpt::lh::PrintLogbookCorrespondence, correspondenceEntry(*this, categoryId()), this,
                     QStringLiteral("Logbook Correspondence"), numberLogbookOutput(lblProfileID));
    } catch (const std::exception&) {
    }
}

// ---- E-mail -----------------------------------------------------------------------------------

QString frmLogbook::EntryMailBody(int kind) {
    const QString first = txtFirstName->text(), last = txtLastName->text(), room = txtRoomNumber->text();
    const QString category = cboTypes->currentIndex() >= 0 ? cboTypes->itemText(cboTypes->currentIndex()) : QString();
    const QDate refer = ReadDateText(txtSelect[0]->text());
    const QDate arrival = blankLogbookOutput(txtSelect[1]->text()) ? QDate() : ReadDateText(txtSelect[1]->text());
    const bool printId = GetOption(opt::PrintLogID);
    const bool printRoom = GetOption(opt::PrintRoom);
    auto timeText = [&] {
        const QString typed = txtReferTime->text();
        if (GetOption(opt::TimeSegments)) return typed;
        QTime t = QTime::fromString(TrimBlanks(typed), QStringLiteral("H:mm"));
        if (!t.isValid()) t = QTime::fromString(TrimBlanks(typed), QStringLiteral("h:mm AP"));
        return t.isValid() ? vb::format(t, QStringLiteral("hh:mm am/pm")) : typed;
    };
    // Card numbers in the rows the requests list are masked, in the message and in the row.
    auto screen = [&](int i) {
        NoteBox* box = txtTextBox[size_t(i)];
        QString value = box->note();
        if (App().Options.CardProtectionOn && value.size() >= 14 && CheckForCCNumber(value, false))
            box->setNote(ReplaceAllCardNumbers(CreditCardISM(box->note(), false), false));
    };
    auto listed = [&](int i) {
        return lblDNP[size_t(i)]->text().isEmpty() || lblLabel[size_t(i)]->text().contains(QStringLiteral("Credit Card"));
    };
    auto label = [&](int i) { return SingleAmpersands(lblLabel[size_t(i)]->text()); };
    auto value = [&](int i) { return txtTextBox[size_t(i)]->note(); };
    QString body;
    if (kind == 0) {
        body += formTextLogbookOutput(28) + QLatin1Char(' ') + first + QLatin1Char(' ') + last + CRLF + CRLF;
        if (printId) body += formTextLogbookOutput(14) + QLatin1Char(' ') + QString::number(m_logId) + CRLF;
        if (printRoom) body += formTextLogbookOutput(3) + QLatin1Char(' ') + room + CRLF;
        if (arrival.isValid()) body += formTextLogbookOutput(5) + QLatin1Char(' ') + dayAndShortDate(arrival) + CRLF;
        body += formTextLogbookOutput(15) + QLatin1Char(' ') + dayAndShortDate(refer);
        if (!blankLogbookOutput(txtReferTime->text())) body += QLatin1Char(' ') + formTextLogbookOutput(30) + QLatin1Char(' ') + timeText();
        body += CRLF + formTextLogbookOutput(16) + QLatin1Char(' ') + category + CRLF + CRLF;
        for (int i = 0; i < kRows; ++i) {
            if (!shownLogbookOutput(lblLabel[size_t(i)]) || !listed(i)) continue;
            screen(i);
            if (!blankLogbookOutput(value(i))) body += label(i) + QStringLiteral("   ") + value(i) + CRLF;
        }
        body += CRLF + CRLF;
        const QString text = GetECT(numberLogbookOutput(lblLogTypeID), QStringLiteral("W"));
        if (!blankLogbookOutput(text)) body += formTextLogbookOutput(8) + CRLF + text + CRLF + CRLF + CRLF;
        body += formTextLogbookOutput(9) + QStringLiteral("  ") + QString(27, QLatin1Char('_')) + CRLF + CRLF;
        body += formTextLogbookOutput(10) + QStringLiteral("  ") + QString(12, QLatin1Char('_')) + CRLF + CRLF;
    } else if (kind == 1) {
        body += formTextLogbookOutput(2) + QLatin1Char(' ') + first + QLatin1Char(' ') + last + CRLF;
        if (arrival.isValid()) body += formTextLogbookOutput(5) + QLatin1Char(' ') + dayAndShortDate(arrival);
        body += CRLF + CRLF + formTextLogbookOutput(6) + QLatin1Char(' ') + category + CRLF;
        body += formTextLogbookOutput(7) + QLatin1Char(' ') + dayAndShortDate(refer);
        if (!blankLogbookOutput(txtReferTime->text())) body += QLatin1Char(' ') + formTextLogbookOutput(30) + QLatin1Char(' ') + timeText();
        body += QLatin1Char(' ') + formTextLogbookOutput(4) + CRLF;
        // The guest's copy: with card protection on, card numbers go out masked (the row keeps them).
        for (int i = 0; i < kRows; ++i)
            if (shownLogbookOutput(lblLabel[size_t(i)]) && lblDNP[size_t(i)]->text().isEmpty() && !blankLogbookOutput(value(i)))
                body += label(i) + QStringLiteral("   ") +
                        (App().Options.CardProtectionOn ? ReplaceAllCardNumbers(value(i), false) : value(i)) + CRLF;
        body += CRLF;
        const QString text = GetECT(numberLogbookOutput(lblLogTypeID), QStringLiteral("W"));
        if (!blankLogbookOutput(text)) body += formTextLogbookOutput(8) + CRLF + text + CRLF + CRLF;
        QString title = GetJobTitle(lblWhoEntered->text());
        if (blankLogbookOutput(title)) title = formTextLogbookOutput(18);
        body += ValedictionLine() + CRLF + lblWhoEntered->text() + CRLF +
                title;
    } else if (kind == 2) {
        body += QStringLiteral("Vendor Service Request for ") + first + QLatin1Char(' ') + last + CRLF + CRLF;
        if (printId) body += formTextLogbookOutput(14) + QLatin1Char(' ') + QString::number(m_logId) + CRLF;
        if (printRoom && !blankLogbookOutput(room)) body += formTextLogbookOutput(3) + QLatin1Char(' ') + room + CRLF;
        if (arrival.isValid()) body += formTextLogbookOutput(5) + QLatin1Char(' ') + longDateLogbookOutput(arrival) + CRLF;
        body += formTextLogbookOutput(15) + QLatin1Char(' ') + longDateLogbookOutput(refer) + CRLF;
        body += formTextLogbookOutput(16) + QLatin1Char(' ') + category + CRLF + CRLF;
        for (int i = 0; i < kRows; ++i) {
            if (!listed(i)) continue;
            if (shownLogbookOutput(lblLabel[size_t(i)])) screen(i);
            if (!blankLogbookOutput(value(i))) body += label(i) + QStringLiteral("   ") + value(i) + CRLF;
        }
        body += CRLF + CRLF;
        const QString text = GetECT(GetLogTypeID(SingleAmpersands(lblEntryType->text())), QStringLiteral("V"));
        if (!blankLogbookOutput(text)) body += formTextLogbookOutput(8) + QLatin1Char(' ') + CRLF + text + CRLF + CRLF + CRLF;
        body += formTextLogbookOutput(9) + QLatin1Char(' ') + QString(27, QLatin1Char('_')) + CRLF + CRLF;
        body += formTextLogbookOutput(10) + QLatin1Char(' ') + QString(12, QLatin1Char('_')) + CRLF + CRLF;
    } else if (kind == 3) {
        // Laid out like the category's custom form: its fixed fields, the fields it lists read
        // from the entry's text, its additional text and its closing; its words are fixed.
        const DEFormSettings form = DesignReads().GetFormSettings(DEFormLogTypeID);
        lstDeElements->clear();
        for (const QString& item : DesignReads().GetDEFormElements(form.formId)) lstDeElements->addItem(item);
        if (form.chosen(1)) body += last + QStringLiteral(", ") + first + CRLF;
        else if (form.chosen(2)) body += first + QLatin1Char(' ') + last + CRLF;
        if (form.printLogId) body += QStringLiteral("Logbook ID: ") + QString::number(m_logId) + CRLF;
        if (form.chosen(3)) body += QStringLiteral("Room Number: ") + room + CRLF;
        if (form.chosen(4)) body += QStringLiteral("Arriving: ") + dayAndShortDate(arrival) + CRLF;
        if (form.chosen(5)) body += QStringLiteral("Date: ") + dayAndShortDate(refer) + CRLF;
        if (form.chosen(6)) body += QStringLiteral("Your Request: ") + category + CRLF;
        const QString source = txtLogEntry->note().isEmpty() ? txtDescription->note() : txtLogEntry->note();
        for (int i = 0; i < lstDeElements->count(); ++i) {
            const QString item = lstDeElements->item(i)->text();
            QString found = GetDataElement(source, item).value;
            // A card numberLogbookOutput kept in the entry's text goes out masked, as in the requests.
            if (App().Options.CardProtectionOn && found.size() >= 14 && CheckForCCNumber(found, false))
                found = ReplaceAllCardNumbers(CreditCardISM(found, false), false);
            if (!blankLogbookOutput(found)) body += item + QLatin1Char(' ') + found + CRLF;
        }
        body += CRLF;
        if (!blankLogbookOutput(form.disclaimer)) body += form.disclaimer + CRLF + CRLF;
        const QString author = lblWhoEntered->text();
        QString title = GetJobTitle(author);
        if (blankLogbookOutput(title)) title = formTextLogbookOutput(18);
        const QString signedBy = author + QStringLiteral(", ") + title;
        switch (form.valediction) {
        case 0: body += QStringLiteral("Sincerely, ") + signedBy; break;
        case 1: body += QStringLiteral("Thank you, ") + signedBy; break;
        case 3: body += ValedictionLine() + signedBy; break;
        default: break;
        }
    }
    return body;
}

void frmLogbook::imgEmail_DblClick(int index) {
    if (EmailBusy || index < 0 || index > 3) return;
    if (GetOption(opt::PrintLogID) && m_logId == 0) {
        Ui().msgBox(QStringLiteral("You must <Save> this Logbook Entry before") + QStringLiteral("\r") +
                    QStringLiteral("the Logbook ID can be emailed."));
        return;
    }
    EmailBusy = true;
    try {
        QString to;
        if (index == 2) {
            if (lblContactID->text() != QLatin1String("0")) to = GetEmailContact(numberLogbookOutput(lblContactID));
        } else if (index != 3 && lblProfileID->text() != QLatin1String("0")) {
            to = GuestEmailAddress(numberLogbookOutput(lblProfileID));
        }
        const QString body = EntryMailBody(index);
        const QString subject = (index == 2 ? QStringLiteral("A Request from ") : QStringLiteral("Your Request - ")) +
                                GetOption(opt::ConfirmationText1);
        // The user reviews and sends the message in the mail dialog (a cancel there is silent);
        // without a mail account the text goes to a file of the user's own and a mail link.
        MailOrTextFile(MailMessage{TrimBlanks(to), subject, body, {}}, this, SettingsFilePath());
    } catch (const std::exception&) {
    }
    EmailBusy = false;
}

// ---- Map, summary, spelling and About -------------------------------------------------------

void frmLogbook::imgMap_DblClick() {
    try {
        const QString mapping = QStringLiteral("Please enter your mapping information by selecting") + QStringLiteral("\r") +
                                QStringLiteral("the Administration tab and clicking the") +
                                QStringLiteral("'Create Your Own Map' button.");
        if (GetOption(opt::MapName).isEmpty()) {
            Ui().msgBox(mapping);
            return;
        }
        std::optional<ContactRecord> contact = GetTheContact(numberLogbookOutput(lblContactID));
        if (!contact) contact.emplace();
        if (RouteSheetChosen()) {
            // The contact as its record holds it: the sheet trims what it searches.
            requestRouteSheet({contact->ContactName, contact->Address, contact->City, contact->State, contact->PostalCode});
            return;
        }
        const MapPlace to{TrimBlanks(contact->Address), TrimBlanks(contact->City), TrimBlanks(contact->State),
                          TrimBlanks(contact->PostalCode), TrimBlanks(contact->ContactName)};
        if (to.address.isEmpty() && to.city.isEmpty() && to.state.isEmpty() && to.postalCode.isEmpty()) {
            Ui().msgBox(QStringLiteral("We do NOT have an Ending address."), vb::vbInformation,
                        QStringLiteral("No Ending Address"));
            return;
        }
        const MapPlace from{GetOption(opt::MapAddress), GetOption(opt::MapCity),
                            GetOption(opt::MapState), GetOption(opt::MapPostalCode),
                            GetMapName()};
        const auto link = WebMapLink(GetSetting(setting::MapURL), from, to, GetSetting(setting::PropertyID));
        // A map page that is no web address is never handed to the desktop; the map page of
        // the Administration tab does not hold that address, so the message names who does.
        if (!link) {
            Ui().msgBox(QStringLiteral("The map page is not set up.  Please ask your administrator to enter its web address."));
            return;
        }
        Ui().openWithDesktop(*link);
    } catch (const std::exception& e) {
        ShowFormError(QStringLiteral("imgMap_DblClick"), win::frmLogbook, asProcError(e));
    }
}

// The sheet reads nothing of this window afterwards, and nothing of it goes back to a contact
// window: only the contact window's own sheet fills a contact's boxes.
void frmLogbook::requestRouteSheet(const RoutePlace& end) {
    if (m_mapBusy || !ReportOffered(rpt::obj::PrintMapPointMap)) return;
    if (!RouteServiceReadyOrSay()) return;
    RouteSheetPrint sheet;
    sheet.source = RouteSheetSource::Entry;
    sheet.start = {GetOption(opt::MapName), GetOption(opt::MapAddress), GetOption(opt::MapCity), GetOption(opt::MapState),
                   GetOption(opt::MapPostalCode)};
    sheet.end = end;
    struct Busy {
        bool& flag;
        explicit Busy(bool& f) : flag(f) { flag = true; }
        ~Busy() { flag = false; }
    } busy(m_mapBusy);
    RequestPrint(rpt::obj::PrintMapPointMap, sheet, this, QStringLiteral("Point to Point"));
}

void frmLogbook::cmdExport_Click() {
    const UserState& user = App().User;
    if (!user.IsAuthorized && !user.IsRestricted && !CheckSecurity(right::logbook::ExportLogbookInformation, App().User)) {
        Ui().msgBox(RightRefusal(right::logbook::ExportLogbookInformation));
        return;
    }
    const QDate arrival = ReadDateText(txtSelect[1]->text());
    QString text = SingleAmpersands(lblEntryType->text()).toUpper() + QStringLiteral(" - ") +
                   (arrival.isValid() ? ShortDateText(arrival) : QString()) + QStringLiteral(" - ");
    for (int i = 0; i < kRows; ++i) {
        const size_t k = size_t(i);
        if (!shownLogbookOutput(txtTextBox[k]) || blankLogbookOutput(txtTextBox[k]->note()) || !lblDNP[k]->text().isEmpty()) continue;
        text += SingleAmpersands(lblLabel[k]->text()) + QLatin1Char(' ') + txtTextBox[k]->note() + QStringLiteral(" / ");
    }
    text.chop(3);
    App().Handover.TransferText = text;
    frmShowRecord record(this);
    Ui().showModal(&record);
    App().Handover.TransferText.clear();
    cmdExitDE->setFocus();
}

void frmLogbook::cmdSpellCheck_Click() {
    if (SpellBusy) return;
    SpellBusy = true;
    if (!blankLogbookOutput(txtDescription->note())) SpellCheckRTF(txtDescription, windowTitle());
    else Ui().msgBox(QStringLiteral("There is nothing in the Descriptive Text to spell check!"));
    SpellBusy = false;
}

void frmLogbook::imgLogo_DblClick() { ShowAboutBox(this); }

} // namespace brv
