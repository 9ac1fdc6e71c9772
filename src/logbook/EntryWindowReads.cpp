/*
 * Answers small questions for the entry window in two ways. The template and web-interface lookups
 * query the main connection directly and turn a std::exception into 0, so a caller cannot tell a
 * failed read from a missing record. The e-mail, group, design and dispatch reads go through
 * objects held in function-local statics, which other areas fill through the Set functions; each
 * call replaces what was set before. ReadReferTime stands apart and works on its text alone.
 */
#include "logbook/EntryWindowReads.h"

#include "app/MainConnection.h"
#include "logbook/LimousineDispatch.h"
#include "platform/ProcessWide.h"

#include <QRegularExpression>

namespace brv {

namespace {


// The main connection when the table is in the database; null otherwise or on failure.
db::Connection* withTable(const QString& table) {
    try {
        db::Connection& c = RequireMainConnection();
        return c.tableExists(table) ? &c : nullptr;
    } catch (const std::exception&) {
        return nullptr;
    }
}

} // namespace

qint32 GetLogCorrespondenceID(const QString& categoryName) {
    try {
        // Where several rows share the name, the order by OtherID puts the lowest ID first, which
        // keeps the answer stable.
        const QVariant id = RequireMainConnection().scalar(
            QStringLiteral("SELECT OtherID FROM Other WHERE OtherType = ? AND OtherValue = ? ORDER BY OtherID"),
            {QStringLiteral("B"), categoryName});
        return id.isValid() && !id.isNull() ? id.toInt() : 0;
    } catch (const std::exception&) {
        return 0;
    }
}

qint32 GetConciergeWebIF() {
    db::Connection* c = withTable(QStringLiteral("IFParameter"));
    if (!c) return 0;
    try {
        return c->scalar(QStringLiteral("SELECT ConciergeID FROM IFParameter WHERE TypeOfInterface = ?"),
                         {QStringLiteral("Web Interface")})
            .toInt();
    } catch (const std::exception&) {
        return 0;
    }
}

std::optional<QString> ReadReferTime(const QString& text) {
    QString t = text.trimmed();
    static const QRegularExpression digits(QStringLiteral("^\\d+$"));
    if (digits.match(t).hasMatch()) {
        // Bare digits are first brought to the form matched below: "7" becomes "7:00", "930"
        // becomes "9:30", "1415" becomes "14:15". Five or more digits stay as they are and fail
        // that match.
        if (t.size() <= 2) t += QStringLiteral(":00");
        else if (t.size() == 3) t = t.left(1) + QLatin1Char(':') + t.right(2);
        else if (t.size() == 4) t = t.left(2) + QLatin1Char(':') + t.right(2);
    }
    // Minutes are required before a/p, so "9:30 p.m." and "9:30p" match but "9 pm" does not.
    static const QRegularExpression form(QStringLiteral("^(\\d{1,2}):(\\d{2})\\s*(?:([ap])\\.?m?\\.?)?$"),
                                         QRegularExpression::CaseInsensitiveOption);
    const auto m = form.match(t);
    if (!m.hasMatch()) return std::nullopt;
    int hour = m.captured(1).toInt();
    const int minute = m.captured(2).toInt();
    const QString half = m.captured(3).toLower();
    if (minute > 59) return std::nullopt;
    if (!half.isEmpty()) {
        // A 24-hour time with a needless "pm" ("14:00pm") still reads as that time.
        if (hour > 23 || hour == 0) return std::nullopt;
        // 12:30 am becomes 00:30, 12:30 pm stays, and 3:05 pm becomes 15:05; hours 13 to 23 ignore
        // the half.
        if (hour <= 12) {
            if (half == QLatin1String("a") && hour == 12) hour = 0;
            else if (half == QLatin1String("p") && hour < 12) hour += 12;
        }
    }
    // Catches hours typed without am/pm, such as "24", which became "24:00".
    if (hour > 23) return std::nullopt;
    return QStringLiteral("%1:%2").arg(hour, 2, 10, QLatin1Char('0')).arg(minute, 2, 10, QLatin1Char('0'));
}

namespace {

std::function<QString(qint32)>& guestEmailReader() {
    static ProcessWide<std::function<QString(qint32)>> reader;
    return *reader;
}

} // namespace

void SetGuestEmailReader(std::function<QString(qint32)> reader) { guestEmailReader() = std::move(reader); }

namespace {
LimousineDispatch& limousineDispatch() {
    static ProcessWide<LimousineDispatch> dispatch;
    return *dispatch;
}
} // namespace

void SetLimousineDispatch(LimousineDispatch dispatch) { limousineDispatch() = std::move(dispatch); }
const LimousineDispatch& GetLimousineDispatch() { return limousineDispatch(); }

namespace {

DataEntryDesignReads& designReads() {
    static ProcessWide<DataEntryDesignReads> reads;
    return *reads;
}

} // namespace

void SetDataEntryDesignReads(DataEntryDesignReads reads) { designReads() = std::move(reads); }
// Callers get the stored object itself, so a later SetDataEntryDesignReads changes what a kept
// reference sees.
const DataEntryDesignReads& DesignReads() { return designReads(); }

namespace {

std::function<std::vector<std::pair<qint32, QString>>()>& groupsReader() {
    static ProcessWide<std::function<std::vector<std::pair<qint32, QString>>()>> reader;
    return *reader;
}

} // namespace

void SetGroupsComboReader(std::function<std::vector<std::pair<qint32, QString>>()> reader) { groupsReader() = std::move(reader); }

std::vector<std::pair<qint32, QString>> EntryWindowGroups() {
    // Calling an empty std::function throws, hence the test before the reader is called.
    return groupsReader() ? groupsReader()() : std::vector<std::pair<qint32, QString>>{};
}

QString GuestEmailAddress(qint32 profileId) { return guestEmailReader() ? guestEmailReader()(profileId) : QString(); }

} // namespace brv
