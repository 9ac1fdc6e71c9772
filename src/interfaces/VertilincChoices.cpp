#include "interfaces/VertilincChoices.h"

#include "app/ErrorBoxes.h"
#include "app/MainConnection.h"
#include "app/SettingKeys.h"
#include "app/Settings.h"
#include "app/TextRules.h"
#include "platform/Db.h"
#include "platform/VbError.h"

namespace brv {

namespace {

// The lock a desk holds while it rewrites the choices ("VLCH").
constexpr int kChoicesLock = 0x564C4348;

void insertChoices(db::Connection& c, const QString& listType, const QStringList& names) {
    for (const QString& name : names)
        c.insert("Other", "OtherID", {{"OtherType", listType}, {"OtherValue", NotNullText(name)}});
}

} // namespace

bool SaveVertilincChoices(bool enabled, const QStringList& keywords, const QStringList& types) {
    try {
        db::Connection& c = RequireMainConnection();
        db::inTransaction(c, [&] {
            // SQLite's transaction holds the write lock already; PostgreSQL's deletes would
            // not see the rows another desk is adding, so the desks take turns.
            if (c.engine() == db::Engine::PostgreSQL)
                c.scalar(QStringLiteral("SELECT pg_advisory_xact_lock(CAST(? AS integer))"), {kChoicesLock});
            c.execute(QStringLiteral("DELETE FROM Other WHERE OtherType = ?"), {QStringLiteral("VLContact")});
            c.execute(QStringLiteral("DELETE FROM Other WHERE OtherType = ?"), {QStringLiteral("VLKeyword")});
            WriteSetting(c, setting::Vertilinc, enabled);
            if (!enabled) return;
            insertChoices(c, QStringLiteral("VLKeyword"), keywords);
            insertChoices(c, QStringLiteral("VLContact"), types);
        });
        return true;
    } catch (const std::exception& e) {
        ShowModuleError(QStringLiteral("SaveVertilincChoices"), QStringLiteral("modDatabase"), asProcError(e));
        return false;
    }
}

} // namespace brv
