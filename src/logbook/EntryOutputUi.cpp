// The logbook entry window's output (EntryOutputUi.h).
#include "logbook/EntryOutputUi.h"
#include "logbook/DataEntryPanelUi.h"
#include "logbook/EntryWindowHostUi.h"
#include "logbook/EntryWindowTextsUi.h"

#include "app/AppState.h"
#include "app/ErrorBoxes.h"
#include "app/GuestFormTexts.h"
#include "app/OptionState.h"
#include "app/Options.h"
#include "app/PrintRequest.h"
#include "app/Settings.h"
#include "app/TextRules.h"
#include "app/TextStore.h"
#include "app/UserState.h"
#include "app/modDatabaseCommon.h"
#include "common/DeskPictures.h"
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
#include <QPointer>
#include <QPushButton>
#include <QToolButton>

namespace brv {

using namespace entry_window;

namespace {



// The fixed words of guest documents in the language in force.
QString entryFormText(qint16 n) { return GuestFormText(App().Options.CurrentLanguageID, n); }

// An invalid date gives an empty string, so callers can append the result untested; a Friday gives
// "Friday, " and the short date.
QString dayAndShortDate(const QDate& d) {
    return d.isValid() ? vb::format(d, QStringLiteral("dddd")) + QStringLiteral(", ") + ShortDateText(d) : QString();
}

// The guest confirmation prints on letterhead or plain paper as the confirmation style says.
const Report<EntryPrint>& confirmationReport() {
    // Styles 0 and 2 choose the letterhead, every other value the plain report.
    // offerOutputCommands and imgPrint_DblClick both ask here, so the picture offered and the
    // report printed follow the same setting.
    const int style = App().Options.ConfirmationStyleSetting;
    return style == 0 || style == 2 ? rpt::lh::PrintGuestConfirmation : rpt::obj::PrintConfirmationReport;
}

// The guest profile's "Spouse Name" as the profile pane reads it (the first one stored).
QString spouseOf(qint32 profileId) {
    // The lowest ID wins whatever order the rows come in: IDs 7 and 4 give the value of 4. first
    // points into indicators, so that list must live until the value is returned. No profile or no
    // reader gives an empty string.
    const ProfilePaneReadSet& reads = ProfilePaneReads();
    if (profileId == 0 || !reads.indicators) return QString();
    const PaneIndicator* first = nullptr;
    const std::vector<PaneIndicator> indicators = reads.indicators(profileId, App().User);
    for (const PaneIndicator& i : indicators)
        if (i.type == QLatin1String("Spouse Name") && (!first || i.id < first->id)) first = &i;
    return first ? first->value : QString();
}

} // namespace

// The entry as the window shows it, saved or not, for its prints.
EntryPrint EntryOutput::printedEntry() const {
    // Starts from the host's shown entry and adds the spouse, the contact's picture file and the
    // signer's job title. The picture is looked up only when there is a contact (ID not 0).
    EntryPrint e = m_host.editedEntry().shown;
    e.spouse = spouseOf(e.profileId);
    if (e.contactId != 0) e.pictureFile = GetGraphicFile(e.contactId);
    e.signerTitle = GetJobTitle(e.enteredBy);
    return e;
}

// The entry for its correspondence letter: as the window shows it, named by the category the
// box shows, with the data-entry rows laid out for that category and their values read from
// the entry's stored text (its history, or the note while it has none), so that values typed
// and not saved do not print. The window's own rows stay as they are.
EntryPrint EntryOutput::correspondenceEntry() const {
    const EditedEntry edited = m_host.editedEntry();
    EntryPrint e = printedEntry();
    e.category = edited.typedCategory;
    // Drops the rows taken from the window, so a row the design does not name prints nothing from
    // it.
    e.fields = {};
    std::vector<DERow> rows(size_t(EntryPrint::kFields), DERow{QString(), QString(), false});
    const std::vector<DEDesignRow> design = DesignReads().GetDEDesign(edited.categoryId);
    for (const DEDesignRow& d : design) {
        // sequence is the row's index in the arrays; a value below 0 or from kFields up would
        // write outside them and is passed over. rows and fields use the same index, which the
        // last loop relies on.
        if (d.sequence < 0 || d.sequence >= EntryPrint::kFields) continue;
        const size_t k = size_t(d.sequence);
        rows[k] = {d.labelText, QString(), true};
        e.fields[k] = {d.labelText, true, d.doNotPrint, QString()};
    }
    e.lineCount = int(design.size());
    // Text and block must come from the same source, because the block marks a stretch of that
    // text: the history with historyBlock, or the description with descriptionBlock when the
    // history is empty.
    const bool fromNote = edited.shown.note.isEmpty();
    const QString stored = fromNote ? edited.description : edited.shown.note;
    const DERead read = ReadDEFromText(stored, rows, std::nullopt, fromNote ? edited.descriptionBlock : edited.historyBlock);
    // Rows without a design entry keep inUse false and are not given a value.
    for (size_t k = 0; k < rows.size(); ++k)
        if (rows[k].inUse) e.fields[k].value = read.values[k];
    return e;
}

EntryOutput::EntryOutput(EntryWindowHost& host, const Controls& controls) : m_host(host), m_c(controls) {
    connectHandlers();
    offerOutputCommands();
}

void EntryOutput::connectHandlers() {
    // The pictures act on a click, and on a double-click once.
    for (int i = 0; i < 4; ++i) OnPictureClick(m_c.imgPrint[size_t(i)], [this, i] { imgPrint_DblClick(i); });
    for (int i = 0; i < 3; ++i) OnPictureClick(m_c.imgEmail[size_t(i)], [this, i] { imgEmail_DblClick(i); });
    OnPictureClick(m_c.imgMap, [this] { imgMap_DblClick(); });
    OnPictureClick(m_c.imgLogo, [this] { imgLogo_DblClick(); });
    OnPictureClick(m_c.imgDEForm, [this] { imgDEForm_DblClick(); });
    OnPictureClick(m_c.imgCorrespondence, [this] { imgCorrespondence_DblClick(); });
    QObject::connect(m_c.cmdExport, &QPushButton::clicked, m_c.cmdExport, [this] { cmdExport_Click(); });
    QObject::connect(m_c.cmdSpellCheck, &QPushButton::clicked, m_c.cmdSpellCheck, [this] { cmdSpellCheck_Click(); });
    m_c.imgMap->setToolTip(QStringLiteral("DoubleClick to Create Printable Map with Directions"));
    m_c.cmdExport->setToolTip(QStringLiteral("Create Descriptive String to Use in PMS Messaging"));
    m_c.cmdSpellCheck->setToolTip(QStringLiteral("Check Spelling"));
}

void EntryOutput::offerOutputCommands() {
    m_c.imgPrint[0]->setToolTip(QStringLiteral("DoubleClick to Print Details"));
    m_c.imgPrint[1]->setToolTip(QStringLiteral("DoubleClick to Print or Email Guest Confirmation Form"));
    m_c.imgPrint[2]->setToolTip(QStringLiteral("DoubleClick to Print or Email Service Request Form (Plain Paper)"));
    m_c.imgPrint[3]->setToolTip(QStringLiteral("DoubleClick to Print or Email Vendor Service Request Form"));
    // The four flags stand in the order of the imgPrint pictures. A report that is not offered has
    // its picture both hidden and disabled. The confirmation is tested for the style in force when
    // this runs, so the picture follows a later change of style only after another call.
    const bool offered[4] = {ReportOffered(rpt::obj::PrintLogbookEntry), ReportOffered(confirmationReport()),
                             ReportOffered(rpt::obj::PrintGuestServiceRequest),
                             ReportOffered(rpt::obj::PrintVendorServiceRequest)};
    for (int i = 0; i < 4; ++i) {
        m_c.imgPrint[size_t(i)]->setEnabled(offered[i]);
        m_c.imgPrint[size_t(i)]->setVisible(offered[i]);
    }
    m_c.imgDEForm->setToolTip(QStringLiteral("DoubleClick to Print Custom Form"));
    m_c.imgCorrespondence->setToolTip(QStringLiteral("DoubleClick to Print Logbook Correspondence Form"));
    m_c.imgCorrespondence->setVisible(correspondenceOffered());
}

bool EntryOutput::correspondenceOffered() const { return ReportOffered(rpt::lh::PrintLogbookCorrespondence); }

// Prints or mails by picture: 0 the logbook details, 1 the guest confirmation, 2 the guest service
// request, 3 the vendor request. The checks come first, then the mail tick decides between
// imgEmail_DblClick and RequestPrint; the details are printed whatever the ticks say. A click
// while a print is under way is dropped.
void EntryOutput::imgPrint_DblClick(int index) {
    if (PrintBusy || index < 0 || index > 3) return;
    try {
        // An unsaved entry has log ID 0, so there is no number to print yet. The vendor request
        // (3) is let through without one.
        if (index != 3 && GetOption(opt::PrintLogID) && m_host.logId() == 0) {
            Ui().msgBox(QStringLiteral("You must <Save> this Logbook Entry before") + QStringLiteral("\r") +
                        QStringLiteral("the Logbook ID can be printed."));
            return;
        }
        const UserState& user = App().User;
        // Users marked IsAuthorized or IsRestricted pass without a check of rights; the others are
        // tested.
        if (!user.IsAuthorized && !user.IsRestricted) {
            // Indexed by picture; the rights do not run in numeric order, so the table must not be
            // sorted.
            static const int rights[4] = {13, 16, 15, 14};
            // For the guest viewer the confirmation depends on an option and not on the rights.
            const bool may = index == 1 && user.CurrentConcierge == kGuestViewer
                                 ? GetOption(opt::GuestPrintAbility)
                                 : CheckSecurity(RightAt(RightsArea::Logbook, rights[index]), App().User);
            if (!may) {
                // The null at 0 is not read, since the details have a message of their own.
                static const char* what[4] = {nullptr, "the Guest Confirmation.", "the Guest Service Request.",
                                              "the Vendor Service Request."};
                Ui().msgBox(index == 0 ? QStringLiteral("You are not authorized to print Logbook Details.")
                                       : QStringLiteral("You are not authorized to Print/Email ") +
                                             QString::fromLatin1(what[index]));
                return;
            }
        }
        // Set after the checks, so their early returns cannot leave it on. It is cleared below the
        // catch, which a finished and a failed print both reach.
        PrintBusy = true;
        PrintRequest& print = App().Print;
        // The prints read the entry they are handed, never this window.
        print.PrintSourceForm = nullptr;
        // The entry's guest: a guest document mailed as a PDF is addressed to them.
        const qint32 guest = m_host.editedEntry().shown.profileId;
        if (index == 0) {
            RequestPrint(rpt::obj::PrintLogbookEntry, printedEntry(), m_host.entryWindow(), QStringLiteral("Logbook Details"), guest);
        } else if (m_c.chkEmail->isChecked()) {
            // Maps the picture to the kind of EntryMailBody, whose order differs: picture 1 gives
            // kind 1, picture 2 kind 0 and picture 3 kind 2. Picture 0 was handled above, so its
            // slot is not used.
            static const int kinds[4] = {0, 1, 0, 2};
            // Released before mailing, where EmailBusy takes over as the guard.
            PrintBusy = false;
            imgEmail_DblClick(kinds[index]);
        } else {
            // The flag lives in the shared PrintRequest, so it is reset after the print and again
            // below the catch; otherwise the next print would go out directly too.
            if (m_c.chkNoPreview->isChecked()) print.PrintDirectFlag = true;
            if (index == 1) {
                const Report<EntryPrint>& report = confirmationReport();
                // The logo applies to the letterhead report alone. It is a choice for one print:
                // once RequestPrint returns, the shared option is switched off and the tick
                // removed.
                const bool logo = report == rpt::lh::PrintGuestConfirmation && m_c.chkUseLHLogo->isChecked();
                if (logo) App().Options.UseLHLogoFlag = true;
                RequestPrint(report, printedEntry(), m_host.entryWindow(), QStringLiteral("Guest Confirmation"), guest);
                if (logo) {
                    App().Options.UseLHLogoFlag = false;
                    m_c.chkUseLHLogo->setChecked(false);
                }
            } else if (index == 2) {
                RequestPrint(rpt::obj::PrintGuestServiceRequest, printedEntry(), m_host.entryWindow(),
                             QStringLiteral("Guest Service Request"), guest);
            } else {
                RequestPrint(rpt::obj::PrintVendorServiceRequest, printedEntry(), m_host.entryWindow(),
                             QStringLiteral("Guest Vendor Request"), guest);
            }
            print.PrintDirectFlag = false;
        }
    } catch (const std::exception&) {
        // A print that fails has shown its own box; the window goes on.
    }
    App().Print.PrintDirectFlag = false;
    PrintBusy = false;
}

void EntryOutput::imgDEForm_DblClick() {
    try {
        const UserState& user = App().User;
        // The custom form is tested against the same right as the guest confirmation.
        if (!user.IsAuthorized && !user.IsRestricted && !CheckSecurity(right::logbook::PrintEmailGuestConfirmation, App().User)) {
            Ui().msgBox(RightRefusal(right::logbook::PrintEmailGuestConfirmation));
            return;
        }
        const EditedEntry edited = m_host.editedEntry();
        const EntryPrint& shown = edited.shown;
        // Must be set before the mail branch: EntryMailBody reads it for kind 3 to find the form's
        // settings and its design.
        DEFormLogTypeID = shown.logTypeId;
        if (m_c.chkEmail->isChecked()) {
            imgEmail_DblClick(3);
            return;
        }
        PrintRequest& print = App().Print;
        print.GuestProfileID = shown.profileId;
        if (m_c.chkNoPreview->isChecked()) print.PrintDirectFlag = true;
        CustomFormEntry entry;
        entry.logTypeId = DEFormLogTypeID;
        entry.lastName = shown.lastName;
        entry.firstName = shown.firstName;
        entry.logId = QString::number(m_host.logId());
        entry.room = shown.roomNumber;
        // A blank arrival box gives a null date, whatever arrivalDate holds.
        entry.arrival = blank(shown.arrival) ? QDate() : shown.arrivalDate;
        entry.refer = shown.referenceDate;
        entry.category = edited.typedCategory;
        // The form gets the history when there is one and the description otherwise. The block
        // below is chosen by the same test, because its start and length are positions in that
        // very text.
        entry.note = shown.note.isEmpty() ? edited.description : shown.note;
        const DESpan block = shown.note.isEmpty() ? edited.descriptionBlock : edited.historyBlock;
        entry.blockStart = block.start;
        entry.blockLength = block.length();
        entry.author = shown.enteredBy;
        // The form is modal, so the direct-print flag set above still holds while it is open and
        // is cleared once it closes.
        OpenModal(win::frmDEForm, m_host.entryWindow(), entry);
    } catch (const std::exception&) {
        // A print that fails has shown its own box; the window goes on.
    }
    App().Print.PrintDirectFlag = false;
}

void EntryOutput::imgCorrespondence_DblClick() {
    try {
        // The definition is looked up by the category name the box shows, the same name
        // correspondenceEntry puts on the letter; 0 means there is none.
        if (GetLogCorrespondenceID(m_host.editedEntry().typedCategory) == 0) {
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
        const EntryPrint letter = correspondenceEntry();
        RequestPrint(rpt::lh::PrintLogbookCorrespondence, letter, m_host.entryWindow(), QStringLiteral("Logbook Correspondence"),
                     letter.profileId);
    } catch (const std::exception&) {
    }
}

// ---- E-mail -----------------------------------------------------------------------------------

QString EntryOutput::EntryMailBody(int kind) {
    const EditedEntry edited = m_host.editedEntry();
    // A working copy with the entry's texts. Kind 0 is the guest service request, 1 the guest
    // confirmation, 2 the vendor request and 3 the category's custom form; any other kind returns
    // an empty body. The rows in the copy can be masked while the body is built, and the lambdas
    // below read them from it.
    EntryPrint e = edited.shown;
    const qint32 logId = e.logId;
    const QString first = e.firstName, last = e.lastName, room = e.roomNumber;
    const QString category = e.category;
    const QDate refer = e.referenceDate;
    const QDate arrival = blank(e.arrival) ? QDate() : e.arrivalDate;
    const bool printId = GetOption(opt::PrintLogID);
    const bool printRoom = GetOption(opt::PrintRoom);
    // Card protection as stored now, read once for every value the document screens.
    const bool protect = FollowCardProtection();
    // With TimeSegments on, the typed text goes out as it is. Otherwise the 24-hour reading is
    // tried first, then the 12-hour one: "14:30" becomes "02:30 pm" and "3:05 PM" becomes "03:05
    // pm". A time neither pattern reads is sent as typed.
    auto timeText = [&] {
        const QString typed = e.referTime;
        if (GetOption(opt::TimeSegments)) return typed;
        QTime t = QTime::fromString(TrimBlanks(typed), QStringLiteral("H:mm"));
        if (!t.isValid()) t = QTime::fromString(TrimBlanks(typed), QStringLiteral("h:mm AP"));
        return t.isValid() ? vb::format(t, QStringLiteral("hh:mm am/pm")) : typed;
    };
    // Card numbers in the rows the requests list are masked, in the message and in the row.
    auto screen = [&](int i) {
        // Changes the window as well as the message: setRowValue hands the masked text to the row,
        // and its result goes back into the copy. Building kinds 0 and 2 is therefore not a mere
        // read. For a row it screens, it must run before value(i) is used, or the unmasked text
        // would be listed. Values under 14 characters are not examined.
        QString& value = e.fields[size_t(i)].value;
        QString hit;
        if (protect && value.size() >= 14 && CheckForCCNumber(value, false, &hit))
            value = m_host.setRowValue(i, ReplaceAllCardNumbers(CreditCardISM(value, hit, false), false));
    };
    // A row marked as not to print is listed all the same when its caption contains "Credit Card",
    // in exactly this spelling.
    auto listed = [&](int i) {
        const EntryFieldPrint& f = e.fields[size_t(i)];
        return !f.doNotPrint || f.caption.contains(QStringLiteral("Credit Card"));
    };
    auto rowShown = [&](int i) { return e.fields[size_t(i)].shown; };
    auto label = [&](int i) { return e.fields[size_t(i)].caption; };
    auto value = [&](int i) { return e.fields[size_t(i)].value; };
    QString body;
    if (kind == 0) {
        body += entryFormText(28) + QLatin1Char(' ') + first + QLatin1Char(' ') + last + kCRLF + kCRLF;
        if (printId) body += entryFormText(14) + QLatin1Char(' ') + QString::number(logId) + kCRLF;
        if (printRoom) body += entryFormText(3) + QLatin1Char(' ') + room + kCRLF;
        if (arrival.isValid()) body += entryFormText(5) + QLatin1Char(' ') + dayAndShortDate(arrival) + kCRLF;
        body += entryFormText(15) + QLatin1Char(' ') + dayAndShortDate(refer);
        if (!blank(e.referTime)) body += QLatin1Char(' ') + entryFormText(30) + QLatin1Char(' ') + timeText();
        body += kCRLF + entryFormText(16) + QLatin1Char(' ') + category + kCRLF + kCRLF;
        // The row is screened first and tested for blank afterwards, so both the test and the line
        // use the text that setRowValue gave back.
        for (int i = 0; i < EntryPrint::kFields; ++i) {
            if (!rowShown(i) || !listed(i)) continue;
            screen(i);
            if (!blank(value(i))) body += label(i) + QStringLiteral("   ") + value(i) + kCRLF;
        }
        body += kCRLF + kCRLF;
        const QString text = GetECT(e.logTypeId, QStringLiteral("W"));
        if (!blank(text)) body += entryFormText(8) + kCRLF + text + kCRLF + kCRLF + kCRLF;
        body += entryFormText(9) + QStringLiteral("  ") + QString(27, QLatin1Char('_')) + kCRLF + kCRLF;
        body += entryFormText(10) + QStringLiteral("  ") + QString(12, QLatin1Char('_')) + kCRLF + kCRLF;
    } else if (kind == 1) {
        body += entryFormText(2) + QLatin1Char(' ') + first + QLatin1Char(' ') + last + kCRLF;
        if (arrival.isValid()) body += entryFormText(5) + QLatin1Char(' ') + dayAndShortDate(arrival);
        body += kCRLF + kCRLF + entryFormText(6) + QLatin1Char(' ') + category + kCRLF;
        body += entryFormText(7) + QLatin1Char(' ') + dayAndShortDate(refer);
        if (!blank(e.referTime)) body += QLatin1Char(' ') + entryFormText(30) + QLatin1Char(' ') + timeText();
        body += QLatin1Char(' ') + entryFormText(4) + kCRLF;
        // The guest's copy: with card protection on, card numbers go out masked (the row keeps them).
        for (int i = 0; i < EntryPrint::kFields; ++i)
            if (rowShown(i) && !e.fields[size_t(i)].doNotPrint && !blank(value(i)))
                body += label(i) + QStringLiteral("   ") + (protect ? ReplaceAllCardNumbers(value(i), false) : value(i)) + kCRLF;
        body += kCRLF;
        const QString text = GetECT(e.logTypeId, QStringLiteral("W"));
        if (!blank(text)) body += entryFormText(8) + kCRLF + text + kCRLF + kCRLF;
        // Without a job title for the author, the fixed form text 18 stands in its place.
        QString title = GetJobTitle(e.enteredBy);
        if (blank(title)) title = entryFormText(18);
        body += ValedictionLine() + kCRLF + e.enteredBy + kCRLF +
                title;
    } else if (kind == 2) {
        body += QStringLiteral("Vendor Service Request for ") + first + QLatin1Char(' ') + last + kCRLF + kCRLF;
        if (printId) body += entryFormText(14) + QLatin1Char(' ') + QString::number(logId) + kCRLF;
        if (printRoom && !blank(room)) body += entryFormText(3) + QLatin1Char(' ') + room + kCRLF;
        // The vendor's copy writes its dates with longDate, where the other kinds use
        // dayAndShortDate.
        if (arrival.isValid()) body += entryFormText(5) + QLatin1Char(' ') + longDate(arrival) + kCRLF;
        body += entryFormText(15) + QLatin1Char(' ') + longDate(refer) + kCRLF;
        body += entryFormText(16) + QLatin1Char(' ') + category + kCRLF + kCRLF;
        for (int i = 0; i < EntryPrint::kFields; ++i) {
            if (!listed(i)) continue;
            if (rowShown(i)) screen(i);
            if (!blank(value(i))) body += label(i) + QStringLiteral("   ") + value(i) + kCRLF;
        }
        body += kCRLF + kCRLF;
        // Looked up by the panel's category, where the guest kinds use the entry's logTypeId.
        const QString text = GetECT(edited.panelCategoryId, QStringLiteral("V"));
        if (!blank(text)) body += entryFormText(8) + QLatin1Char(' ') + kCRLF + text + kCRLF + kCRLF + kCRLF;
        body += entryFormText(9) + QLatin1Char(' ') + QString(27, QLatin1Char('_')) + kCRLF + kCRLF;
        body += entryFormText(10) + QLatin1Char(' ') + QString(12, QLatin1Char('_')) + kCRLF + kCRLF;
    } else if (kind == 3) {
        // Laid out like the category's custom form: its fixed fields, the fields it lists read
        // from the entry's text, its additional text and its closing; its words are fixed.
        const DEFormSettings form = DesignReads().GetFormSettings(DEFormLogTypeID);
        // The list widget holds the form's elements for the loop below. It is cleared first, or
        // the elements of an earlier form would be listed again.
        m_c.lstDeElements->clear();
        for (const QString& item : DesignReads().GetDEFormElements(form.formId)) m_c.lstDeElements->addItem(item);
        // The name goes out once: with 1 and 2 both chosen, the "last, first" form wins.
        if (form.chosen(1)) body += last + QStringLiteral(", ") + first + kCRLF;
        else if (form.chosen(2)) body += first + QLatin1Char(' ') + last + kCRLF;
        if (form.printLogId) body += QStringLiteral("Logbook ID: ") + QString::number(logId) + kCRLF;
        // From here to the category, a chosen field keeps its label when its value is empty;
        // dayAndShortDate turns a missing arrival into an empty string.
        if (form.chosen(3)) body += QStringLiteral("Room Number: ") + room + kCRLF;
        if (form.chosen(4)) body += QStringLiteral("Arriving: ") + dayAndShortDate(arrival) + kCRLF;
        if (form.chosen(5)) body += QStringLiteral("Date: ") + dayAndShortDate(refer) + kCRLF;
        if (form.chosen(6)) body += QStringLiteral("Your Request: ") + category + kCRLF;
        // Text and block are again taken from the same source, the history or, when it is empty,
        // the description. The design is that of DEFormLogTypeID, which imgDEForm_DblClick sets
        // before it starts the mail.
        const DENote source(e.note.isEmpty() ? edited.description : e.note,
                            e.note.isEmpty() ? edited.descriptionBlock : edited.historyBlock,
                            DesignRows(DesignReads().GetDEDesign(DEFormLogTypeID)));
        for (int i = 0; i < m_c.lstDeElements->count(); ++i) {
            const QString item = m_c.lstDeElements->item(i)->text();
            QString found = source.element(item).value;
            // A card number kept in the entry's text goes out masked, as in the requests.
            QString hit;
            if (protect && found.size() >= 14 && CheckForCCNumber(found, false, &hit))
                found = ReplaceAllCardNumbers(CreditCardISM(found, hit, false), false);
            // Elements without a value in the text are left out together with their caption.
            if (!blank(found)) body += item + QLatin1Char(' ') + found + kCRLF;
        }
        body += kCRLF;
        if (!blank(form.disclaimer)) body += form.disclaimer + kCRLF + kCRLF;
        const QString author = e.enteredBy;
        QString title = GetJobTitle(author);
        if (blank(title)) title = entryFormText(18);
        const QString signedBy = author + QStringLiteral(", ") + title;
        // Codes 0 and 1 use fixed words and 3 the ValedictionLine text. With any other code the
        // closing is left out, and the author's name and title go with it.
        switch (form.valediction) {
        case 0: body += QStringLiteral("Sincerely, ") + signedBy; break;
        case 1: body += QStringLiteral("Thank you, ") + signedBy; break;
        case 3: body += ValedictionLine() + signedBy; break;
        default: break;
        }
    }
    return body;
}

void EntryOutput::imgEmail_DblClick(int index) {
    // Index 3 comes from imgDEForm_DblClick; the mail pictures send 0 to 2.
    if (EmailBusy || index < 0 || index > 3) return;
    // Asked of all four kinds, whereas the vendor request may be printed without a saved entry.
    if (GetOption(opt::PrintLogID) && m_host.logId() == 0) {
        Ui().msgBox(QStringLiteral("You must <Save> this Logbook Entry before") + QStringLiteral("\r") +
                    QStringLiteral("the Logbook ID can be emailed."));
        return;
    }
    EmailBusy = true;
    try {
        const EntryPrint shown = m_host.editedEntry().shown;
        // The vendor request goes to the entry's contact, the two guest kinds to the address of
        // the guest's profile. The custom form, or an entry without that contact or profile,
        // leaves the address empty.
        QString to;
        if (index == 2) {
            if (shown.contactId != 0) to = GetEmailContact(shown.contactId);
        } else if (index != 3 && shown.profileId != 0) {
            to = GuestEmailAddress(shown.profileId);
        }
        const QString body = EntryMailBody(index);
        const QString subject = (index == 2 ? QStringLiteral("A Request from ") : QStringLiteral("Your Request - ")) +
                                GetOption(opt::ConfirmationText1);
        // The user reviews and sends the message in the mail dialog (a cancel there is silent);
        // without a mail account the text goes to a file of the user's own and a mail link.
        MailOrTextFile(MailMessage{TrimBlanks(to), subject, body, {}}, m_host.entryWindow(), SettingsFilePath());
    } catch (const std::exception&) {
    }
    // Reached after a failure too, since the catch swallows it; without this no further mail could
    // be started from the window.
    EmailBusy = false;
}

// ---- Map, summary, spelling and About -------------------------------------------------------

void EntryOutput::imgMap_DblClick() {
    try {
        const QString mapping = QStringLiteral("Please enter your mapping information by selecting") + QStringLiteral("\r") +
                                QStringLiteral("the Administration tab and clicking the") +
                                QStringLiteral("'Create Your Own Map' button.");
        // An empty map name is read as no mapping information at all; the other parts of the
        // starting place are not tested here.
        if (GetOption(opt::MapName).isEmpty()) {
            Ui().msgBox(mapping);
            return;
        }
        std::optional<ContactRecord> contact = GetTheContact(m_host.editedEntry().shown.contactId);
        // Without a contact an empty record stands in, so the code below needs no null test; the
        // web map then stops at the missing address.
        if (!contact) contact.emplace();
        if (RouteSheetChosen()) {
            // The contact as its record holds it: the sheet trims what it searches.
            requestRouteSheet({contact->ContactName, contact->Address, contact->City, contact->State, contact->PostalCode});
            return;
        }
        const MapPlace to{TrimBlanks(contact->Address), TrimBlanks(contact->City), TrimBlanks(contact->State),
                          TrimBlanks(contact->PostalCode), TrimBlanks(contact->ContactName)};
        // A contact name alone is no destination: at least one of the four address parts must be
        // filled.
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
void EntryOutput::requestRouteSheet(const RoutePlace& end) {
    // A second request is dropped while the first still waits, and the route service is not asked
    // when the report is not offered.
    if (m_mapBusy || !ReportOffered(rpt::obj::PrintMapPointMap)) return;
    if (!RouteServiceReadyOrSay()) return;
    RouteSheetPrint sheet;
    sheet.source = RouteSheetSource::Entry;
    sheet.start = {GetOption(opt::MapName), GetOption(opt::MapAddress), GetOption(opt::MapCity), GetOption(opt::MapState),
                   GetOption(opt::MapPostalCode)};
    sheet.end = end;
    // The print waits for the route and for its reader: the window may be ended meanwhile, and
    // is then not written to.
    struct Busy {
        bool& flag;
        QPointer<QWidget> window;
        // The flag is set for the length of the call and cleared by the destructor on every way
        // out, an exception included. It is a member of EntryOutput, so it is written back only
        // while the window still exists, which the QPointer tells.
        Busy(bool& f, QWidget* w) : flag(f), window(w) { flag = true; }
        ~Busy() {
            if (window) flag = false;
        }
    } busy(m_mapBusy, m_host.entryWindow());
    RequestPrint(rpt::obj::PrintMapPointMap, sheet, m_host.entryWindow(), QStringLiteral("Point to Point"));
}

void EntryOutput::cmdExport_Click() {
    const UserState& user = App().User;
    if (!user.IsAuthorized && !user.IsRestricted && !CheckSecurity(right::logbook::ExportLogbookInformation, App().User)) {
        Ui().msgBox(RightRefusal(right::logbook::ExportLogbookInformation));
        return;
    }
    const EditedEntry edited = m_host.editedEntry();
    const QDate arrival = edited.shown.arrivalDate;
    // The separator after the date and the one after a row are both three characters long, so the
    // chop below fits either: "DINNER - date - Time 19:00 / " ends at "19:00", and without rows
    // the last " - " goes.
    QString text = SingleAmpersands(edited.panelCategory).toUpper() + QStringLiteral(" - ") +
                   (arrival.isValid() ? ShortDateText(arrival) : QString()) + QStringLiteral(" - ");
    // The rows shown (a row's box shows with its caption), filled and printed.
    for (const EntryFieldPrint& f : edited.shown.fields) {
        // Rows marked as not to print are left out here without the "Credit Card" exception of the
        // mail body.
        if (!f.shown || blank(f.value) || f.doNotPrint) continue;
        text += f.caption + QLatin1Char(' ') + f.value + QStringLiteral(" / ");
    }
    text.chop(3);
    frmShowRecord record(m_host.entryWindow(), text);
    Ui().showModal(&record);
    m_c.focusAfterExport->setFocus();
}

void EntryOutput::cmdSpellCheck_Click() {
    // Drops a second click while a check or its message is still open.
    if (SpellBusy) return;
    SpellBusy = true;
    if (!blank(m_c.txtDescription->note())) SpellCheckRTF(m_c.txtDescription, m_host.entryWindow()->windowTitle());
    else Ui().msgBox(QStringLiteral("There is nothing in the Descriptive Text to spell check!"));
    SpellBusy = false;
}

void EntryOutput::imgLogo_DblClick() { ShowAboutBox(m_host.entryWindow()); }

} // namespace brv
