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

void replaceChoices(db::Connection& c, const QString& listType, const QStringList& names) {
    c.execute(QStringLiteral("DELETE FROM Other WHERE OtherType = ?"), {listType});
    for (const QString& name : names)
        c.insert("Other", "OtherID", {{"OtherType", listType}, {"OtherValue", NotNullText(name)}});
}

} // namespace

VertilincChoices StoreVertilincChoices(db::Connection& c, const VertilincChoices& now, const VertilincChoices& loaded) {
    VertilincChoices stored = loaded;
    db::inTransaction(c, [&] {
        // SQLite's transaction holds the write lock already; PostgreSQL's deletes would not
        // see the rows another desk is adding, so the desks take turns.
        if (c.engine() == db::Engine::PostgreSQL)
            c.scalar(QStringLiteral("SELECT pg_advisory_xact_lock(CAST(? AS integer))"), {kChoicesLock});
        if (now.enabled != loaded.enabled) WriteSetting(c, setting::Vertilinc, now.enabled);
        stored.enabled = now.enabled;
        if (!now.enabled) {
            if (!loaded.enabled) return;
            // Switched off by this save: the choices go with it.
            replaceChoices(c, QStringLiteral("VLContact"), {});
            replaceChoices(c, QStringLiteral("VLKeyword"), {});
            stored.keywords.clear();
            stored.types.clear();
            return;
        }
        if (now.keywords != loaded.keywords) replaceChoices(c, QStringLiteral("VLKeyword"), now.keywords);
        if (now.types != loaded.types) replaceChoices(c, QStringLiteral("VLContact"), now.types);
        stored.keywords = now.keywords;
        stored.types = now.types;
    });
    return stored;
}

std::optional<VertilincChoices> SaveVertilincChoices(const VertilincChoices& now, const VertilincChoices& loaded) {
    try {
        return StoreVertilincChoices(RequireMainConnection(), now, loaded);
    } catch (const std::exception& e) {
        ShowModuleError(QStringLiteral("SaveVertilincChoices"), QStringLiteral("modDatabase"), asProcError(e));
        return std::nullopt;
    }
}

} // namespace brv
