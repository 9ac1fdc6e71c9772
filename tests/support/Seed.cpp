// The shared insert of the seed builders.
#include "support/Seed.h"

namespace brv::test {

qint32 Seed::insert(const QString& table, const QString& idColumn, Fields defaults, const Fields& fields) {
    for (const auto& field : fields) {
        // The search also covers fields appended in earlier turns, so of two fields naming one
        // column in different letter case the last value wins and the column is not added twice.
        auto same = std::find_if(defaults.begin(), defaults.end(), [&](const auto& d) {
            return d.first.compare(field.first, Qt::CaseInsensitive) == 0;
        });
        if (same != defaults.end())
            same->second = field.second;
        else
            defaults.push_back(field);
    }
    return qint32(m_conn.insert(table, idColumn, defaults));
}

} // namespace brv::test
