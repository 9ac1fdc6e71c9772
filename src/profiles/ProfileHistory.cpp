/*
 * Keeps a profile's contact history in ProfileCH and works out the days of a recurring contact.
 * RecurrenceDates only computes; its list can be handed to InsertRecurringContacts, which writes
 * one entry for each date. Dates are written through vb::dateText, and both the sorting and the
 * delete of old entries compare that text, so its year-first form must stay. Inserts and updates
 * show their errors, while the deletes return a number and leave the showing to the caller.
 */
#include "profiles/ProfileHistory.h"

#include "app/ErrorBoxes.h"
#include "app/MainConnection.h"
#include "platform/RowMap.h"
#include "platform/Vb.h"
#include "profiles/ProfileTables.h"

#include <algorithm>

namespace brv {

namespace {

const db::RowMap<ContactHistoryRow, ProfileCHTable>& historyRow() {
    static const db::RowMap<ContactHistoryRow, ProfileCHTable> map{
        {"ContactHistoryID", &ContactHistoryRow::ContactHistoryID}, {"ContactDate", &ContactHistoryRow::ContactDate},
        {"ContactType", &ContactHistoryRow::ContactType},           {"ContactResult", &ContactHistoryRow::ContactResult}};
    return map;
}


// The deletes return 0 for success, so an error without a number becomes -1 and cannot pass for
// one.
qint32 errorNumber(const std::exception& e) {
    const qint32 n = qint32(asProcError(e).number());
    return n != 0 ? n : -1;
}

// An entry with a result, or without one (left Null).
bool insertEntry(const QString& procedure, qint32 profileId, const QDate& date, const QString& type,
                 const QString* result) {
    try {
        // The pointer decides, not the text: an empty result is still stored as a text, while a
        // null pointer leaves the column out of the statement.
        if (result)
            RequireMainConnection().execute(
                QStringLiteral("INSERT INTO ProfileCH (ProfileID, ContactDate, ContactType, ContactResult) VALUES (?, ?, ?, ?)"),
                {profileId, vb::dateText(date), type, result->trimmed()});
        else
            RequireMainConnection().execute(
                QStringLiteral("INSERT INTO ProfileCH (ProfileID, ContactDate, ContactType) VALUES (?, ?, ?)"),
                {profileId, vb::dateText(date), type});
        return true;
    } catch (const std::exception& e) {
        // Both public inserts share this body, so the box gets the name of the one that was
        // called.
        ShowModuleError(procedure, kModDatabase, asProcError(e));
        return false;
    }
}

} // namespace

std::vector<ContactHistoryRow> GetProfileCH(qint32 profileId) {
    std::vector<ContactHistoryRow> rows;
    try {
        // Entries of the same day come with the higher ContactHistoryID first, which keeps their
        // order stable between reads.
        for (const db::Row& r : RequireMainConnection().select(
                 QStringLiteral("SELECT ContactHistoryID, ContactDate, ContactType, ContactResult FROM ProfileCH "
                                "WHERE ProfileID = ? ORDER BY ContactDate DESC, ContactHistoryID DESC"),
                 {profileId}))
            rows.push_back(historyRow().read(r));
    } catch (const std::exception& e) {
        ShowModuleError(QStringLiteral("GetProfileCH"), kModDatabase, asProcError(e));
        rows.clear();
    }
    return rows;
}

bool InsertProfileCH(qint32 profileId, const QDate& date, const QString& type, const QString& result) {
    return insertEntry(QStringLiteral("InsertProfileCH"), profileId, date, type, &result);
}

bool InsertProfileCHRD(qint32 profileId, const QDate& date, const QString& type) {
    return insertEntry(QStringLiteral("InsertProfileCHRD"), profileId, date, type, nullptr);
}

bool UpdateProfileCH(qint32 contactHistoryId, const QDate& date, const QString& type, const QString& result) {
    try {
        db::Connection& c = RequireMainConnection();
        // A history row deleted meanwhile is refused: nothing looks saved that was not.
        db::changedOrGone(c.execute(db::Update(QStringLiteral("ProfileCH"))
                                        .set(QStringLiteral("ContactType"), type)
                                        .set(QStringLiteral("ContactResult"), result)
                                        .set(QStringLiteral("ContactDate"), vb::dateText(date))
                                        .where(db::Where(c.engine()).equals(QStringLiteral("ContactHistoryID"), contactHistoryId))));
        return true;
    } catch (const std::exception& e) {
        ShowModuleError(QStringLiteral("UpdateProfileCH"), kModDatabase, asProcError(e));
        return false;
    }
}

qint32 DeleteProfileCH(qint32 contactHistoryId) {
    try {
        RequireMainConnection().execute(QStringLiteral("DELETE FROM ProfileCH WHERE ContactHistoryID = ?"), {contactHistoryId});
        return 0;
    } catch (const std::exception& e) {
        return errorNumber(e);
    }
}

qint32 DeleteProfileCHOld(qint32 profileId, const QDate& before) {
    // An invalid date gives no usable text to compare with, so it is turned away before any
    // statement runs.
    if (!before.isValid()) return -1;
    try {
        // The comparison is strict: for 2024/03/10, an entry of 2024/03/09 goes and one of
        // 2024/03/10 stays.
        RequireMainConnection().execute(QStringLiteral("DELETE FROM ProfileCH WHERE ProfileID = ? AND ContactDate < ?"),
                                        {profileId, vb::dateText(before)});
        return 0;
    } catch (const std::exception& e) {
        return errorNumber(e);
    }
}

std::vector<QDate> RecurrenceDates(const QDate& start, const QDate& through, RecurPattern pattern, int dayOfMonth) {
    std::vector<QDate> dates;
    if (!start.isValid() || !through.isValid() || through < start) return dates;
    switch (pattern) {
    case RecurPattern::Daily:
    case RecurPattern::Weekly:
    case RecurPattern::BiWeekly: {
        // From 1 to 31 March, the weekly step gives the 1st, 8th, 15th, 22nd and 29th, the
        // two-week step the 1st, 15th and 29th.
        const int step = pattern == RecurPattern::Daily ? 1 : pattern == RecurPattern::Weekly ? 7 : 14;
        for (QDate d = start; d <= through; d = d.addDays(step)) dates.push_back(d);
        break;
    }
    case RecurPattern::Monthly: {
        // The default argument 0 ends here, so a monthly caller has to pass a day to get any
        // dates.
        if (dayOfMonth < 1) break;
        // Steps over the firsts of the months, not over the resulting days, so a short month does
        // not shorten the ones after it: day 31 gives 31 January, the last of February, then 31
        // March again.
        for (QDate first(start.year(), start.month(), 1); first <= through; first = first.addMonths(1)) {
            // The smaller of the two wins, so kLastDayOfMonth, being 99, falls on the last day of
            // whatever month it meets.
            const QDate d(first.year(), first.month(), std::min(dayOfMonth, first.daysInMonth()));
            // Both ends need the test: from 15 January with day 10, 10 January is skipped and the
            // series opens on 10 February; through 5 April, 10 April is dropped although its month
            // was entered.
            if (d >= start && d <= through) dates.push_back(d);
        }
        break;
    }
    }
    return dates;
}

int InsertRecurringContacts(qint32 profileId, const QString& type, const std::vector<QDate>& dates) {
    try {
        db::Connection& c = RequireMainConnection();
        // An error at any date leaves the transaction by exception and takes the earlier inserts
        // with it, so a series can be tried again without doubling entries.
        db::inTransaction(c, [&] {
            for (const QDate& d : dates)
                c.execute(QStringLiteral("INSERT INTO ProfileCH (ProfileID, ContactDate, ContactType) VALUES (?, ?, ?)"),
                          {profileId, vb::dateText(d), type});
        });
        // Reached once the transaction is through. An empty list also returns 0, with no box
        // shown.
        return int(dates.size());
    } catch (const std::exception& e) {
        ShowModuleError(QStringLiteral("InsertProfileCHRD"), kModDatabase, asProcError(e));
        return 0;
    }
}

} // namespace brv
