// A write the database refuses part-way through a save, on the engine of the connection: a
// trigger that refuses every insert, update or delete of one table (a full disk or a broken
// constraint would do the same), until drop() or the end of the scope.
#pragma once
#include "platform/Db.h"

#include <QString>
#include <exception>

namespace brv::test {

class RefusingTrigger {
public:
    // `event` is INSERT, UPDATE or DELETE. With `column` and `value`, only the rows whose column
    // holds the value are refused (the new row's for an insert, the old one's otherwise), so
    // that a save is refused part-way, after its first writes.
    RefusingTrigger(db::Connection& c, const QString& table, const QString& event = QStringLiteral("INSERT"),
                    const QString& column = QString(), const QString& value = QString())
        : m_c(c), m_table(table), m_name(QStringLiteral("refuse_%1_%2").arg(table, event).toLower()) {
        const QString row = event == QLatin1String("INSERT") ? QStringLiteral("new") : QStringLiteral("old");
        const QString when = column.isEmpty() ? QString() : QStringLiteral("%1.%2 = '%3'").arg(row, column, value);
        if (c.engine() == db::Engine::SQLite) {
            c.execute(QStringLiteral("CREATE TRIGGER %1 BEFORE %2 ON %3 %4 BEGIN SELECT RAISE(ABORT, 'refused'); END")
                          .arg(m_name, event, table, when.isEmpty() ? QString() : QStringLiteral("WHEN ") + when));
        } else if (!when.isEmpty()) {
            c.execute(QStringLiteral("CREATE FUNCTION %1() RETURNS trigger AS $$ BEGIN IF %2 THEN RAISE EXCEPTION "
                                     "'refused'; END IF; RETURN %3; END $$ LANGUAGE plpgsql")
                          .arg(m_name, when, row));
            c.execute(QStringLiteral("CREATE TRIGGER %1 BEFORE %2 ON %3 FOR EACH ROW EXECUTE FUNCTION %1()")
                          .arg(m_name, event, table));
        } else {
            c.execute(QStringLiteral("CREATE FUNCTION %1() RETURNS trigger AS $$ BEGIN RAISE EXCEPTION 'refused'; END $$ "
                                     "LANGUAGE plpgsql")
                          .arg(m_name));
            c.execute(QStringLiteral("CREATE TRIGGER %1 BEFORE %2 ON %3 FOR EACH ROW EXECUTE FUNCTION %1()")
                          .arg(m_name, event, table));
        }
    }
    ~RefusingTrigger() {
        try {
            drop();
        } catch (const std::exception&) {
            // The test's database goes with the test.
        }
    }
    RefusingTrigger(const RefusingTrigger&) = delete;
    RefusingTrigger& operator=(const RefusingTrigger&) = delete;

    void drop() {
        if (m_dropped) return;
        m_dropped = true;
        if (m_c.engine() == db::Engine::SQLite) {
            m_c.execute(QStringLiteral("DROP TRIGGER %1").arg(m_name));
        } else {
            m_c.execute(QStringLiteral("DROP TRIGGER %1 ON %2").arg(m_name, m_table));
            m_c.execute(QStringLiteral("DROP FUNCTION %1()").arg(m_name));
        }
    }

private:
    db::Connection& m_c;
    QString m_table, m_name;
    bool m_dropped = false;
};

} // namespace brv::test
