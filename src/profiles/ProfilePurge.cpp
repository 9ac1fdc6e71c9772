/*
 * Judges each profile by the latest of its departure texts and removes the rows of those whose
 * date lies before the purge date. The texts are parsed tolerantly, the year-first form before the
 * site's order. The latest dates are gathered in a map first, so removal starts after the select
 * has been read to its end. A failure ends the run, and the result then still carries the count of
 * profiles already removed.
 */
#include "profiles/ProfilePurge.h"

#include "app/ErrorBoxes.h"
#include "app/MainConnection.h"
#include "platform/Clock.h"
#include "profiles/ProfileStore.h"

#include <QLocale>
#include <QRegularExpression>
#include <map>

namespace brv {

namespace {

// The "\2" asks for the same separator twice, so "2024/03-05" is no date.
std::optional<QDate> readDate(const QString& text, bool dayFirst) {
    static const QRegularExpression re(QStringLiteral("^(\\d{1,4})([/.-])(\\d{1,2})\\2(\\d{1,4})$"));
    const auto m = re.match(text.trimmed());
    if (!m.hasMatch()) return std::nullopt;
    const QString a = m.captured(1), b = m.captured(3), c = m.captured(4);
    QDate d;
    if (a.size() == 4) {
        // The stored form, year first, whatever the site's order.
        if (c.size() > 2) return std::nullopt;
        d = QDate(a.toInt(), b.toInt(), c.toInt());
    } else {
        if (a.size() > 2 || (c.size() != 2 && c.size() != 4)) return std::nullopt;
        int year = c.toInt();
        // Two-digit years turn at 30: "29" gives 2029 and "30" gives 1930.
        if (c.size() == 2) year += year < 30 ? 2000 : 1900;
        d = dayFirst ? QDate(year, b.toInt(), a.toInt()) : QDate(year, a.toInt(), b.toInt());
    }
    if (!d.isValid()) return std::nullopt;
    return d;
}

} // namespace

bool SiteDatesDayFirst() {
    const QString pattern = QLocale::system().dateFormat(QLocale::ShortFormat);
    const qsizetype day = pattern.indexOf(QLatin1Char('d')), month = pattern.indexOf(QLatin1Char('M'));
    return day >= 0 && month >= 0 && day < month;
}

std::optional<QDate> ReadDepartureDate(const QString& value, bool dayFirst) {
    if (auto d = readDate(value, dayFirst)) return d;
    // Cuts off a time after a full-length date: "2024-03-05 14:00" is read as "2024-03-05".
    return readDate(value.left(10), dayFirst);
}

PurgeResult PurgeProfiles(const QString& profileType, const QDate& purgeDate, bool dayFirst) {
    PurgeResult result;
    try {
        db::Connection& c = RequireMainConnection();
        db::Params params{QStringLiteral("Departure Date")};
        QString sql = QStringLiteral("SELECT ProfilePI.ProfileID AS ProfileID, PreferenceSelection FROM ProfilePI");
        if (!profileType.isEmpty()) {
            sql += QStringLiteral(" INNER JOIN Profile ON ProfilePI.ProfileID = Profile.ProfileID");
            params.push_back(profileType);
        }
        sql += QStringLiteral(" WHERE PreferenceType = ?");
        if (!profileType.isEmpty()) sql += QStringLiteral(" AND ProfileType = ?");
        // Each profile is judged by its latest departure; a value that is no date keeps the
        // guest for a month from today.
        const QDate undated = Clock::today().addDays(30);
        std::map<qint32, QDate> latest;
        for (const db::Row& r : c.select(sql, params)) {
            const QDate d = ReadDepartureDate(r.text("PreferenceSelection"), dayFirst).value_or(undated);
            QDate& kept = latest[r.int32("ProfileID")];
            // A new map entry starts as an invalid date, so the first value goes in whatever it
            // is; later ones must be later.
            if (!kept.isValid() || d > kept) kept = d;
        }
        for (const auto& [profileId, departure] : latest) {
            // A departure on the purge date itself stays.
            if (departure >= purgeDate) continue;
            db::inTransaction(c, [&] { RemoveProfileRows(c, profileId); });
            ++result.purged;
        }
    } catch (const std::exception& e) {
        ShowModuleError(QStringLiteral("PurgeProfiles"), QStringLiteral("modDatabase"), asProcError(e));
        result.ok = false;
    }
    return result;
}

} // namespace brv
