/*
 * Turns a logbook entry into a request file, has an outside program process it and takes a
 * confirmation number from the file that program leaves. TransmitToODS drives the run:
 * writeRequest gathers the mapping and billing codes and passes them to ValidateODS, which fills a
 * Places first from the entry's fixed fields and then from its mapped panel rows. Once the request
 * is on disk the program runs under a time limit, and ReadOdsAnswer splits its answer. Checking
 * touches no file or window, so boxes and file work stay in writeRequest and TransmitToODS. The
 * wait limit is the one value kept between runs.
 */
#include "interfaces/OdsExchange.h"

#include "app/AppState.h"
#include "app/ErrorBoxes.h"
#include "app/LogoffHold.h"
#include "app/Settings.h"
#include "app/modDatabaseCommon.h"
#include "interfaces/PartnerTransport.h"
#include "platform/Clock.h"
#include "platform/ProcessWide.h"
#include "platform/SystemInfo.h"
#include "platform/UiService.h"
#include "platform/Vb.h"
#include "platform/VbError.h"

#include <QFile>

#include <algorithm>
#include <memory>
#include <utility>

namespace brv {

namespace {

constexpr int kPlaces = 31;  // the dispatch program reads at most this many fields

// A value as one line: control characters (line ends too) become blanks, so that a typed value
// never adds a line such as "restype:cancel".
QString oneLine(const QString& value) {
    QString line = value;
    // Each control character gets its own blank, so "A", CR, LF, "B" becomes A and B with two
    // blanks between. The request's line ends are added later, by OdsRequestBytes.
    for (QChar& c : line)
        if (c.unicode() < 32 || c.unicode() == 127) c = u' ';
    return line;
}

// Up to the last comma of the display name, and after it.
std::pair<QString, QString> nameAndDesk(const QString& displayName) {
    // The last comma counts because the name may hold one itself: "Reed, Ann, Front Desk" gives
    // "Reed, Ann" and "Front Desk". Without a comma the desk is empty.
    const qsizetype comma = displayName.lastIndexOf(u',');
    if (comma < 0) return {displayName.trimmed(), QString()};
    return {displayName.left(comma).trimmed(), displayName.mid(comma + 1).trimmed()};
}

// A value of more than ten characters keeps its last four behind twelve x's: "4111111111111111"
// becomes "xxxxxxxxxxxx1111". One that begins with "xxxx" counts as masked and passes unchanged.
QString maskedCard(const QString& value) {
    if (value.size() > 10 && !value.startsWith(QLatin1String("xxxx"))) return QString(12, u'x') + value.right(4);
    return value;
}

// Collects the request's lines in the order they are added. The front page takes ten places, which
// leaves 21 of the 31 for mapped fields; one more add throws, and ValidateODS reports that as an
// error rather than writing a request with fields cut off.
class Places {
public:
    void add(const QString& key, const QString& value) {
        if (m_lines.size() >= kPlaces) throw ProcError(9, QStringLiteral("Subscript out of range"));
        m_lines << key + u':' + oneLine(value);
    }
    QStringList finish(const QString& requestType) {
        // The request type can only be settled once the mapped fields have been read, so this line
        // comes after them.
        m_lines << QStringLiteral("restype:") + requestType;
        return m_lines;
    }

private:
    QStringList m_lines;
};

QString referenceDateProblem(OdsSendKind kind) {
    if (kind == OdsSendKind::Cancellation)
        return QStringLiteral("Reference Date must be a valid date AND\r\nmust not be a prior date as you can not\r\n"
                              "cancel a reservation that has already taken place.");
    return QStringLiteral("Reference Date must be a valid date\r\nAND must not be a prior date.");
}

// The front page's fields; the problem of the first that fails, or "".
QString addFrontPage(Places& places, const OdsEntry& e, OdsSendKind kind, const QDate& today) {
    const QString first = e.firstName.trimmed(), last = e.lastName.trimmed(), room = e.room.trimmed();
    // A line is added as soon as its field passes, so a later problem leaves some lines in places.
    // They go no further, because ValidateODS takes the lines over only when no problem came back.
    if (first.isEmpty()) return QStringLiteral("First Name is required.");
    places.add(QStringLiteral("fname"), first);
    if (last.isEmpty()) return QStringLiteral("Last Name is required.");
    places.add(QStringLiteral("lname"), last);
    if (room.isEmpty()) return QStringLiteral("Room Number is required.");
    places.add(QStringLiteral("room"), room);
    // An empty date is a problem the user is told to correct, while text that gave no valid date
    // throws and ends the check as an error. Today's date passes, since only an earlier one is
    // refused.
    if (e.refDateText.trimmed().isEmpty()) return referenceDateProblem(kind);
    if (!e.refDate.isValid()) throw typeMismatchError();
    if (e.refDate < today) return referenceDateProblem(kind);
    // Month, day and year always with "/", whatever the workstation writes dates with.
    places.add(QStringLiteral("refdate"), e.refDate.toString(QStringLiteral("MM/dd/yyyy")));
    const QString logId = e.logId.trimmed();
    // "0" counts as unsaved just as an empty ID does. The ID must be real, because TransmitToODS
    // accepts an answer only when it carries this same ID.
    if (logId.isEmpty() || logId == QLatin1String("0"))
        return QStringLiteral("You must first SAVE the logbook entry prior\r\nto submitting an ODS reservation.");
    places.add(QStringLiteral("logid"), logId);
    if (e.propertyId.isEmpty())
        return QStringLiteral("You must have a Property ID setup prior\r\nto submitting an ODS reservation.\r\n\r\n"
                              "Please call Orvenna for your Property ID.");
    places.add(QStringLiteral("propid"), e.propertyId);
    const auto [name, desk] = nameAndDesk(e.userName);
    places.add(QStringLiteral("concname"), name);
    places.add(QStringLiteral("concdesk"), desk);
    places.add(QStringLiteral("concemail"), e.userEmail);
    places.add(QStringLiteral("concphone"), e.userPhone);
    return {};
}

// One mapped field's lines; the problem it raises, or "".
QString addMapped(Places& places, const OdsEntry& e, const OdsMappedField& field,
                  const std::vector<OdsBillingCode>& codes, OdsSendKind kind, OdsRequest& request, QString& confirmation) {
    const OdsFieldMapping& m = field.mapping;
    const QString label = field.label.trimmed();
    // The mapping knows a field by its caption, so the panel row is found by comparing trimmed
    // captions, and the first match of the 15 rows wins. Except for the confirmation, a field with
    // no row on the panel adds no line.
    int row = -1;
    for (int k = 0; k < 15 && row < 0; ++k)
        if (e.labels[k].trimmed() == label) row = k;
    const bool isConfirmation = m.OdsElementShort == QLatin1String("odsconf");
    if (row < 0) {
        // The answer's number is written into the confirmation row: without one on the panel
        // no booking, change or cancellation can be recorded.
        return isConfirmation ? field.label + QStringLiteral(" is required.") : QString();
    }
    QString value = e.values[row].trimmed();
    bool required = m.Required;
    // The row goes back to the window, which writes the confirmation there, and the value later
    // decides the request type. A cancellation needs the value even if the mapping does not
    // require it, as there must be a booking to cancel.
    if (isConfirmation) {
        request.confirmationRow = row;
        confirmation = value;
        if (kind == OdsSendKind::Cancellation) required = true;
    }
    if (value.isEmpty() && required) return e.labels[row] + QStringLiteral(" is required.");
    // A problem found from here on does not skip the add below. The line is harmless, since a
    // returned problem keeps the whole request from being written.
    QString problem;
    if (m.OdsElementShort == QLatin1String("ccnumb")) {
        value = maskedCard(value);
    } else if (m.OdsElementShort == QLatin1String("bcode")) {
        // The panel holds the billing code's ID, but the request carries its OdsCode: with ID 3
        // stored as "LIMO", the value "3" is sent as "LIMO".
        if (!vb::isNumeric(value)) throw typeMismatchError();
        // Commas are dropped before the conversion, so "1,204" looks for ID 1204. Comparing as a
        // double means "2.5" finds no code instead of being rounded to a neighbouring ID.
        const double wanted = value.trimmed().remove(u',').toDouble();
        auto code = std::find_if(codes.begin(), codes.end(), [&](const OdsBillingCode& c) { return c.ID == wanted; });
        if (code == codes.end()) problem = QStringLiteral("ODS Billing Code (") + value + QStringLiteral(") was not found.");
        else value = code->OdsCode;
    } else if (m.OdsElementShort == QLatin1String("vtype") && kind == OdsSendKind::Cancellation) {
        // Replaces whatever the panel holds for a cancellation. The required check has already run
        // on the panel's own value.
        value = QStringLiteral("*CXL*");
    }
    // One panel value can fill two places, split at the first hyphen: "BA-117" gives airline "BA"
    // and airflight "117". Without a hyphen the whole value is the airline and no airflight line
    // is added; a part after the hyphen that is not a number gives an empty airflight.
    if (m.OdsElementShort == QLatin1String("airflight")) {
        const qsizetype dash = value.indexOf(u'-');
        if (dash < 0) {
            places.add(QStringLiteral("airline"), value);
        } else {
            const QString flight = value.mid(dash + 1).trimmed();
            places.add(QStringLiteral("airline"), value.left(dash));
            places.add(QStringLiteral("airflight"), vb::isNumeric(flight) ? flight : QString());
        }
    } else {
        places.add(m.OdsElementShort, value);
    }
    return problem;
}

} // namespace

OdsRequest ValidateODS(const OdsEntry& entry, const std::vector<OdsMappedField>& mapping,
                       const std::vector<OdsBillingCode>& codes, OdsSendKind kind, const QDate& today) {
    OdsRequest request;
    // Comes before the entry is looked at, so missing billing codes are reported first, whether or
    // not a mapped field uses one.
    if (codes.empty()) {
        request.outcome = OdsRequest::Outcome::NoBillingCodes;
        return request;
    }
    try {
        Places places;
        QString confirmation;
        QString problem = addFrontPage(places, entry, kind, today);
        // Stops at the first problem, so the user hears of one field at a time, in the order of
        // the mapping.
        for (std::size_t i = 0; i < mapping.size() && problem.isEmpty(); ++i)
            problem = addMapped(places, entry, mapping[i], codes, kind, request, confirmation);
        if (!problem.isEmpty()) {
            request.outcome = OdsRequest::Outcome::Incomplete;
            request.problem = problem;
            return request;
        }
        // Tested after the front page, so a missing name or date is reported before an empty
        // mapping is.
        if (mapping.empty()) throw ProcError(9, QStringLiteral("Subscript out of range"));
        // A numeric confirmation means the entry is already booked: with "4711" on the panel the
        // type is "cancel" for a cancellation and "change" otherwise.
        const bool booked = vb::isNumeric(confirmation);
        request.lines = places.finish(!booked ? QStringLiteral("new")
                                      : kind == OdsSendKind::Cancellation ? QStringLiteral("cancel")
                                                                          : QStringLiteral("change"));
        request.outcome = OdsRequest::Outcome::Ready;
    } catch (const ProcError& e) {
        // Starts afresh so that a confirmation row set before the throw does not survive. A new
        // OdsRequest already has the outcome Error.
        request = OdsRequest{};
        request.errorNumber = e.number();
        request.errorText = e.description();
    }
    return request;
}

QByteArray OdsRequestBytes(const QStringList& lines) {
    QByteArray bytes;
    for (const QString& line : lines) bytes += ToWindows1252(line) + "\r\n";
    return bytes;
}

std::optional<OdsAnswer> ReadOdsAnswer(const QByteArray& bytes) {
    const QString text = FromWindows1252(bytes);
    QStringList lines;
    qsizetype start = 0;
    // Stops after two lines, so further lines in the file are ignored. Text that ends without a CR
    // still counts as a line.
    while (start < text.size() && lines.size() < 2) {
        qsizetype cr = text.indexOf(u'\r', start);
        if (cr < 0) cr = text.size();
        lines << text.mid(start, cr - start);
        start = cr + 1;
        // Steps over the LF of a CR LF pair, which would otherwise begin the next line. In
        // "logid:42", CR, LF, "conf:9" the CR is at 8, and the second line starts at 10.
        if (start < text.size() && text[start] == u'\n') ++start;
    }
    if (lines.size() < 2) return std::nullopt;
    const auto valueOf = [](const QString& line) {
        // Only the first colon separates key from value, so a value may hold colons itself:
        // "a:b:c" gives "b:c".
        const qsizetype colon = line.indexOf(u':');
        return colon < 0 ? line : line.mid(colon + 1);
    };
    return OdsAnswer{valueOf(lines[0]), valueOf(lines[1])};
}

QString OdsProgramPath() { return SystemInfo::program().folder + QStringLiteral("/OdsLimo.exe"); }

namespace {
constexpr int kDefaultWaitLimitMs = 2 * 60 * 1000;
// Hands out a reference, so that SetOdsWaitLimitMs changes the very value OdsWaitLimitMs reads.
int& waitLimit() {
    static ProcessWide<int> limit([] { return kDefaultWaitLimitMs; });
    return *limit;
}

// The limit as the user is told it: whole minutes, else seconds (at least one).
QString waitText(int ms) {
    // 120000 gives "2 minutes", but 90000 is no whole number of minutes and gives "90 seconds".
    if (ms >= 60000 && ms % 60000 == 0)
        return ms == 60000 ? QStringLiteral("1 minute") : QStringLiteral("%1 minutes").arg(ms / 60000);
    // Rounds up, so the user is not told less than the real wait: 1500 gives 2 seconds, and 0 is
    // raised to 1.
    const int seconds = std::max(1, (ms + 999) / 1000);
    return seconds == 1 ? QStringLiteral("1 second") : QStringLiteral("%1 seconds").arg(seconds);
}
} // namespace

int OdsWaitLimitMs() { return waitLimit(); }
void SetOdsWaitLimitMs(int ms) { waitLimit() = ms; }

namespace {

// The entry window's one-line error box.
void showWindowError(const char* procedure, const ProcError& e) {
    ShowInlineFormError(QLatin1String(procedure), QStringLiteral("frmLogbook"), e);
}

// The mapping with the caption of each row's data-entry field.
std::vector<OdsMappedField> mappedFields() {
    std::vector<OdsFieldMapping> mapping;
    LoadOdsLabels(mapping);
    std::vector<OdsMappedField> fields;
    // Looks up one caption per mapping row through BvElementID. addMapped matches these captions
    // with the labels of the entry's rows, so a renamed field is still found as long as both show
    // the new caption.
    for (const OdsFieldMapping& m : mapping)
        fields.push_back({m, GetCapTableValue(QStringLiteral("DEDesign"), QStringLiteral("DesignID"), m.BvElementID, 0,
                                              QStringLiteral("long"), QStringLiteral("LabelText"))
                                 .trimmed()});
    return fields;
}

// Checks the entry and writes the request; false when it could not go (the user was told).
bool writeRequest(const QString& path, const OdsEntry& entry, OdsSendKind kind, OdsRequest& request) {
    // The old request goes before the checks, so that an entry refused below does not leave an
    // earlier guest's request behind.
    QFile::remove(path);
    std::vector<OdsBillingCode> codes;
    GetOdsBillingCodes(codes);
    request = ValidateODS(entry, mappedFields(), codes, kind, Clock::now().date());
    switch (request.outcome) {
    case OdsRequest::Outcome::NoBillingCodes:
        Ui().msgBox(QStringLiteral("There are no ODS Billing Codes set up.\r\n\r\nPlease go into the ODS Interface Options "
                                   "and setup\r\ncreate the billing codes."),
                    vb::vbExclamation, QStringLiteral("No Billing Codes found"));
        return false;
    case OdsRequest::Outcome::Incomplete:
        Ui().msgBox(QStringLiteral("One or more required ODS fields are incomplete.\r\n\r\n") + request.problem,
                    vb::vbExclamation, QStringLiteral("Incomplete Form"));
        return false;
    case OdsRequest::Outcome::Error:
        showWindowError("ValidateODS", ProcError(request.errorNumber, request.errorText));
        return false;
    case OdsRequest::Outcome::Ready: break;
    }
    // The request names the guest and may hold a masked card: for the user's eyes only.
    QFile file(path);
    // The order matters: access is narrowed after opening and before the first byte is written, so
    // the guest's data does not sit in a file others may read. The flush brings out a failure,
    // such as a full disk, that a buffered write may not report.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
        !file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner) ||
        file.write(OdsRequestBytes(request.lines)) < 0 || !file.flush()) {
        // Read before the close, which clears the file's error. The partly written request is then
        // removed.
        const QString why = file.errorString();
        file.close();
        QFile::remove(path);
        showWindowError("ValidateODS", ProcError(vberr::PathFileAccess, why));
        return false;
    }
    // The file closes as it goes out of scope here, so the program finds a complete request.
    return true;
}

} // namespace

OdsTransmission TransmitToODS(const OdsEntry& given, OdsSendKind kind, const std::function<void(bool)>& showWindow) {
    OdsTransmission result;
    // Works on a copy, as the property ID, e-mail address and telephone are filled in for the
    // request alone.
    OdsEntry entry = given;
    entry.propertyId = GetSetting(setting::PropertyID);
    const auto userValue = [&](const char* column) {
        return GetCapTableValue(QStringLiteral("Concierge"), QStringLiteral("ConciergeID"), entry.conciergeId, 0,
                                QStringLiteral("long"), QLatin1String(column));
    };
    entry.userEmail = userValue("EmailAddress");
    entry.userPhone = userValue("Telephone");
    const QString folder = App().UserDataFolder;
    // The names are appended directly, so UserDataFolder must end with a separator.
    const QString requestPath = folder + QStringLiteral("OdsIN.txt"), answerPath = folder + QStringLiteral("OdsRet.txt");
    OdsRequest request;
    // Nothing has been sent at this point and the user has been told why, so the result goes back
    // with checked not set here.
    if (!writeRequest(requestPath, entry, kind, request)) return result;
    result.checked = true;
    result.confirmationRow = request.confirmationRow;

    // A stale answer would complete or cancel this entry without the program's say.
    QFile::remove(answerPath);
    // The program's run, bounded by its limit, and the keeping of what it confirms are work the
    // idle log-off waits for: the confirmation is the entry's, whatever comes after. The hold
    // goes before any box, so that no box keeps the desk logged on.
    auto hold = std::make_shared<LogoffHold>();
    if (showWindow) showWindow(false);
    const ProcessResult run = Ui().runProgram(OdsProgramPath(), {requestPath}, OdsWaitLimitMs(),
                                              QStringLiteral("Waiting for the ODS Limo program to answer (at most %1)...")
                                                  .arg(waitText(OdsWaitLimitMs())));
    if (showWindow) showWindow(true);
    // The common way out once the program has been run. It drops the hold before showing a box,
    // which may stay open for long, and returns a result that is checked but not done. A null tell
    // ends the exchange without a box.
    const auto fail = [&](const std::function<void()>& tell) {
        hold.reset();
        if (tell) tell();
        return result;
    };
    if (!run.started)
        return fail([] { showWindowError("TransmitToODS", ProcError(53, QStringLiteral("File not found: ") + OdsProgramPath())); });
    if (run.timedOut) {
        // Whatever the program answers later is not this exchange's: the entry stays as it was.
        return fail([] {
            Ui().msgBox(QStringLiteral("The ODS Limo program did not finish within %1, so the desk stopped waiting for "
                                       "it.\r\n\r\nThis logbook entry has been left as it was.  The reservation may still "
                                       "reach ODS: please check with ODS before you send it again.")
                            .arg(waitText(OdsWaitLimitMs())),
                        vb::vbExclamation, QStringLiteral("No Answer from ODS"));
        });
    }
    QFile answer(answerPath);
    // No answer file means the program confirmed nothing, so the entry stays unchanged and no box
    // is shown here.
    if (!answer.exists()) return fail(nullptr);
    if (!answer.open(QIODevice::ReadOnly)) {
        const QString why = answer.errorString();
        return fail([why] { showWindowError("TransmitToODS", ProcError(vberr::PathFileAccess, why)); });
    }
    const std::optional<OdsAnswer> values = ReadOdsAnswer(answer.readAll());
    answer.close();
    if (!values) return fail([] { showWindowError("TransmitToODS", ProcError(62, QStringLiteral("Input past end of file"))); });
    // The answer must name this entry and carry a number. For log ID "42", an answer for "43" or
    // one without a numeric confirmation ends the exchange quietly, and nothing is taken into the
    // entry.
    if (values->logId != entry.logId.trimmed() || !vb::isNumeric(values->confirmation)) return fail(nullptr);
    // The panel's rows run from 0 to 14. Outside that range the window would have no row to write
    // the confirmation into.
    if (result.confirmationRow < 0 || result.confirmationRow > 14)
        return fail([] { showWindowError("TransmitToODS", ProcError(9, QStringLiteral("Subscript out of range"))); });
    result.confirmation = values->confirmation;
    result.done = true;
    // Moving the hold into the result keeps the log-off waiting after this function returns, until
    // the window has stored the confirmation and lets go of it.
    result.hold = std::move(hold);
    // Runs after this function has returned, so kind is captured by value.
    result.tellComplete = [kind] {
        Ui().msgBox(kind == OdsSendKind::Cancellation
                        ? QStringLiteral("The Reservation Cancellation is complete.\r\n\r\nThis logbook entry will be automatically Save.")
                        : QStringLiteral("The Reservation is complete.\r\n\r\nThis logbook entry will be automatically Save."),
                    vb::vbInformation, QStringLiteral("Reservation Complete"));
    };
    return result;
}

} // namespace brv
