// Long reads by column place. On SQLite Qt's driver converts every column of every row to a
// variant before the caller sees it; a list of fifty thousand rows reads faster straight from
// the engine, converting only what the caller asks for. On PostgreSQL the query runs through
// Qt's driver, and the texts and numbers of each row are read from the server's answer as it
// holds them (a variant made per value cost a week's list most of its time).
#include "platform/Db.h"

#include <QSqlDriver>
#include <QSqlQuery>
#include <QSqlResult>
#include <libpq-fe.h>
#include <sqlite3.h>

#include <cstring>

namespace brv::db {

namespace {

class QueryValues : public RowValues {
public:
    explicit QueryValues(const QSqlQuery& q) : m_q(q) {}
    bool isNull(int column) const override { return m_q.isNull(column); }
    QString text(int column) const override {
        const QVariant v = m_q.value(column);
        return v.isNull() ? QString() : v.toString();
    }
    qint64 integer(int column) const override {
        const QVariant v = m_q.value(column);
        return v.isNull() ? 0 : v.toLongLong();
    }
    QVariant value(int column) const override { return m_q.value(column); }

private:
    const QSqlQuery& m_q;
};

// PostgreSQL's types whose text in the answer is the text Qt's driver would give: text,
// varchar, bpchar and the whole numbers, and the types of extensions (citext), which the
// driver reads as text too. Others (dates, floating point, bytea, bool) go through the driver.
bool plainText(Oid type) {
    constexpr Oid kInt8 = 20, kInt2 = 21, kInt4 = 23, kText = 25, kBpchar = 1042, kVarchar = 1043, kFirstNormal = 16384;
    return type == kText || type == kVarchar || type == kBpchar || type == kInt2 || type == kInt4 || type == kInt8 ||
           type >= kFirstNormal;
}

// Whether the answer's value is a text whose UTF-8 begins with U+FEFF, which Qt's driver drops.
bool beginsWithMark(const PGresult* answer, int row, int column) {
    if (column < 0 || column >= PQnfields(answer) || !plainText(PQftype(answer, column)) || PQgetisnull(answer, row, column)) return false;
    return PQgetlength(answer, row, column) >= 3 && std::memcmp(PQgetvalue(answer, row, column), "\xEF\xBB\xBF", 3) == 0;
}

// A row of Qt's PostgreSQL query read from the driver's current answer, which holds the row
// (a query read forward holds one row at a time).
class AnswerValues : public RowValues {
public:
    AnswerValues(const QSqlQuery& q, const PGresult* answer, int row) : m_q(q), m_answer(answer), m_row(row) {}
    bool isNull(int column) const override {
        return direct(column) ? PQgetisnull(m_answer, m_row, column) != 0 : m_q.isNull(column);
    }
    QString text(int column) const override {
        QByteArrayView raw;
        if (utf8(column, &raw)) return TextOfUtf8(raw);
        const QVariant v = m_q.value(column);
        return v.isNull() ? QString() : v.toString();
    }
    qint64 integer(int column) const override {
        QByteArrayView raw;
        if (utf8(column, &raw)) {
            bool ok = false;
            const qint64 n = raw.toLongLong(&ok);
            if (ok || raw.isEmpty()) return n;
        }
        const QVariant v = m_q.value(column);
        return v.isNull() ? 0 : v.toLongLong();
    }
    QVariant value(int column) const override {
        const QVariant v = m_q.value(column);
        return beginsWithMark(m_answer, m_row, column) ? QVariant(QChar(0xFEFF) + v.toString()) : v;
    }
    bool utf8(int column, QByteArrayView* text) const override {
        if (!direct(column)) return false;
        if (PQgetisnull(m_answer, m_row, column)) *text = QByteArrayView();
        else *text = QByteArrayView(PQgetvalue(m_answer, m_row, column), PQgetlength(m_answer, m_row, column));
        return true;
    }

private:
    bool direct(int column) const {
        return m_answer && column >= 0 && column < PQnfields(m_answer) && plainText(PQftype(m_answer, column));
    }
    const QSqlQuery& m_q;
    const PGresult* m_answer;
    int m_row;
};

// The driver's answer that holds the query's current row, and the row's place in it; null
// where the driver hands over none (the values then come through the driver).
const PGresult* answerOf(const QSqlQuery& q, int* row) {
    const QVariant handle = q.result()->handle();
    // The driver declares the pointer as "pg_result*" (PGresult's own name).
    if (!handle.isValid() || std::strcmp(handle.typeName(), "pg_result*") != 0) return nullptr;
    const PGresult* answer = *static_cast<PGresult* const*>(handle.constData());
    *row = q.isForwardOnly() ? 0 : q.at();
    if (!answer || *row < 0 || *row >= PQntuples(answer)) return nullptr;
    return answer;
}

class StatementValues : public RowValues {
public:
    explicit StatementValues(sqlite3_stmt* statement) : m_st(statement) {}
    bool isNull(int column) const override { return sqlite3_column_type(m_st, column) == SQLITE_NULL; }
    QString text(int column) const override {
        const auto* data = reinterpret_cast<const char*>(sqlite3_column_text(m_st, column));
        return data ? TextOfUtf8(QByteArrayView(data, sqlite3_column_bytes(m_st, column))) : QString();
    }
    qint64 integer(int column) const override { return sqlite3_column_int64(m_st, column); }
    bool utf8(int column, QByteArrayView* text) const override {
        const auto* data = reinterpret_cast<const char*>(sqlite3_column_text(m_st, column));
        *text = data ? QByteArrayView(data, sqlite3_column_bytes(m_st, column)) : QByteArrayView();
        return true;
    }
    QVariant value(int column) const override {
        switch (sqlite3_column_type(m_st, column)) {
        case SQLITE_NULL: return QVariant();
        case SQLITE_INTEGER: return QVariant(qlonglong(sqlite3_column_int64(m_st, column)));
        case SQLITE_FLOAT: return QVariant(sqlite3_column_double(m_st, column));
        case SQLITE_BLOB:
            return QByteArray(static_cast<const char*>(sqlite3_column_blob(m_st, column)), sqlite3_column_bytes(m_st, column));
        default: return text(column);
        }
    }

private:
    sqlite3_stmt* m_st;
};

int bind(sqlite3_stmt* st, int place, const QVariant& v) {
    if (v.isNull()) return sqlite3_bind_null(st, place);
    switch (v.typeId()) {
    case QMetaType::Bool:
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Long:
    case QMetaType::ULong:
        return sqlite3_bind_int64(st, place, v.toLongLong());
    case QMetaType::Double:
    case QMetaType::Float:
        return sqlite3_bind_double(st, place, v.toDouble());
    case QMetaType::QByteArray: {
        const QByteArray bytes = v.toByteArray();
        return sqlite3_bind_blob(st, place, bytes.constData(), int(bytes.size()), SQLITE_TRANSIENT);
    }
    default: {
        const QByteArray text = v.toString().toUtf8();
        return sqlite3_bind_text(st, place, text.constData(), int(text.size()), SQLITE_TRANSIENT);
    }
    }
}

} // namespace

QString TextOfUtf8(QByteArrayView utf8) {
    // Qt's decoding takes a leading U+FEFF for a byte order mark and drops it.
    const QString text = QString::fromUtf8(utf8);
    return utf8.startsWith("\xEF\xBB\xBF") ? QChar(0xFEFF) + text : text;
}

QVariant SqliteBindable(const QVariant& value) {
    if (value.typeId() != QMetaType::QString) return value;
    const QString text = value.toString();
    return text.startsWith(QChar(0xFEFF)) || text.startsWith(QChar(0xFFFE)) ? QVariant(QChar(0xFEFF) + text) : value;
}

QSqlRecord RecordAsStored(const QSqlQuery& q) {
    QSqlRecord record = q.record();
    int row = 0;
    if (const PGresult* answer = answerOf(q, &row))
        for (int i = 0; i < record.count(); ++i)
            if (beginsWithMark(answer, row, i)) record.setValue(i, QChar(0xFEFF) + record.value(i).toString());
    return record;
}

QVariant ValueAsStored(const QSqlQuery& q, int column) {
    const QVariant value = q.value(column);
    int row = 0;
    if (const PGresult* answer = answerOf(q, &row); answer && beginsWithMark(answer, row, column))
        return QChar(0xFEFF) + value.toString();
    return value;
}

qint64 Connection::forEachValues(const QString& sql, const Params& params, const std::function<void(const RowValues&)>& fn) {
    if (engine() == Engine::PostgreSQL)
        return forEachQuery(sql, params, [&](const QSqlQuery& q) {
            int row = 0;
            if (const PGresult* answer = answerOf(q, &row)) fn(AnswerValues(q, answer, row));
            else fn(QueryValues(q));
        });
    if (engine() != Engine::SQLite)
        return forEachQuery(sql, params, [&](const QSqlQuery& q) { fn(QueryValues(q)); });
    checkCanRun(sql);
    refreshSchemaIfChanged();
    const Params values = boundValues(sql, params);
    const QVariant driverHandle = database().driver()->handle();
    sqlite3* handle = *static_cast<sqlite3* const*>(driverHandle.constData());
    auto fail = [&](int code) -> DbError {
        return DbError(dberr::StatementFailed, QString::fromUtf8(sqlite3_errmsg(handle)), QString::number(code), sql);
    };
    // The statement is kept with the connection's others: a list read a page at a time runs
    // the same statement again for every page. Its engine statement is stepped here directly
    // and reset after the read, which frees the read's hold on the file.
    sqlite3_stmt* st = nullptr;
    bool prepared = false;
    const QSqlQuery kept = keptStatement(sql, &prepared);
    if (prepared) {
        const QVariant statementHandle = kept.result()->handle();
        st = *static_cast<sqlite3_stmt* const*>(statementHandle.constData());
        sqlite3_reset(st);
        sqlite3_clear_bindings(st);
    } else {
        const QByteArray text = sql.toUtf8();
        if (const int rc = sqlite3_prepare_v2(handle, text.constData(), int(text.size()), &st, nullptr); rc != SQLITE_OK) {
            sqlite3_finalize(st);
            throw fail(rc);
        }
    }
    struct Finish {
        sqlite3_stmt* st;
        bool kept;
        bool& reading;
        ~Finish() {
            if (kept) {
                sqlite3_reset(st);
                sqlite3_clear_bindings(st);
            } else {
                sqlite3_finalize(st);
            }
            reading = false;
        }
    } finish{st, prepared, m_reading};
    for (size_t i = 0; i < values.size(); ++i)
        if (const int rc = bind(st, int(i) + 1, values[i]); rc != SQLITE_OK) throw fail(rc);
    m_reading = true;
    const StatementValues row(st);
    qint64 count = 0;
    int rc;
    while ((rc = sqlite3_step(st)) == SQLITE_ROW) {
        ++count;
        fn(row);
    }
    if (rc != SQLITE_DONE) throw fail(rc);
    return count;
}

} // namespace brv::db
