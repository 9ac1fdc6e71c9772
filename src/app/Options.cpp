#include "app/Options.h"

#include "app/AppState.h"
#include "app/OptionState.h"
#include "platform/Db.h"

#include <QSqlField>
#include <QSqlRecord>


namespace brv {

namespace {

// One typed value of the option row: the fallback on a Null or any failure. Column names
// come only from the declared keys.
template <typename T, typename Key>
T readOptionColumn(db::Connection* c, const Key& key, T (db::Row::*convert)(const QString&) const) {
    if (!c) return key.fallback;
    try {
        auto row = c->selectOne(OptionColumnQuery(key));
        const QString column = QLatin1String(key.column);
        if (!row || row->isNull(column)) return key.fallback;
        return ((*row).*convert)(column);
    } catch (const std::exception&) {
        return key.fallback;
    }
}

db::Connection* mainConnection() { return App().MainConnection.get(); }

qint64 cardProtectionReads = 0;

} // namespace

bool GetOption(const BoolOption& key) { return readOptionColumn(mainConnection(), key, &db::Row::boolean); }

bool GetOption(db::Connection& c, const BoolOption& key) { return readOptionColumn(&c, key, &db::Row::boolean); }

bool FollowCardProtection() {
    bool& on = App().Options.CardProtectionOn;
    db::Connection* c = mainConnection();
    if (!c) return on;
    ++cardProtectionReads;
    try {
        const auto row = c->selectOne(OptionColumnQuery(opt::CardProtection));
        const QString column = QLatin1String(opt::CardProtection.column);
        on = row && !row->isNull(column) && row->boolean(column);
    } catch (const std::exception&) {
        // The desk keeps screening as it did: a lost link does not switch protection off.
    }
    return on;
}

qint64 CardProtectionReads() { return cardProtectionReads; }

QString OptionSubquery(const BoolOption& key) {
    return QStringLiteral("(SELECT %1 FROM GlobalValues LIMIT 1)").arg(QLatin1String(key.column));
}

bool OptionFrom(const QVariant& value, const BoolOption& key) {
    if (value.isNull()) return key.fallback;
    try {
        QSqlRecord record;
        record.append(QSqlField(QStringLiteral("OptionValue"), value.metaType()));
        record.setValue(0, value);
        return db::Row(record).boolean(QStringLiteral("OptionValue"));
    } catch (const std::exception&) {
        return key.fallback;
    }
}

double GetOption(const DoubleOption& key) { return readOptionColumn(mainConnection(), key, &db::Row::dbl); }

qint16 GetOption(const IntegerOption& key) { return readOptionColumn(mainConnection(), key, &db::Row::int16); }

qint32 GetOption(const LongOption& key) { return readOptionColumn(mainConnection(), key, &db::Row::int32); }

QString GetOption(const RowTextOption& key) { return readOptionColumn(mainConnection(), key, &db::Row::text); }

QString GetOption(const TextOption& key) {
    const QString fallback = QString::fromLatin1(key.fallback);
    try {
        db::Connection* c = mainConnection();
        if (!c) return fallback;
        auto row = c->selectOne("Select StringValue from GlobalString Where StringName = ?", {QString::fromLatin1(key.row)});
        if (!row || row->isNull("StringValue")) return fallback;
        return row->text("StringValue");
    } catch (const std::exception&) {
        return fallback;
    }
}

QString ValedictionLine() {
    QString word = GetOption(opt::Valediction);
    qsizetype end = word.size();
    while (end > 0 && (word.at(end - 1) == QLatin1Char(',') || word.at(end - 1).isSpace())) --end;
    word.truncate(end);
    return word + QStringLiteral(", ");
}

std::optional<TrueFalseValues> GetTrueFalseValues() {
    try {
        auto& c = App().MainConnection;
        if (!c) return std::nullopt;
        auto row = c->selectOne(OptionColumnQuery(opt::TrueWord, opt::FalseWord));
        if (!row) return std::nullopt;
        return TrueFalseValues{row->text(opt::TrueWord.column), row->text(opt::FalseWord.column)};
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

} // namespace brv
