#include "config/RouteServiceChecks.h"

#include <QUrl>

namespace brv {

namespace {

// An absolute http or https address with a host and no user name or fragment.
bool webAddressWithHost(const QString& text) {
    const QUrl url(text, QUrl::StrictMode);
    if (!url.isValid() || url.isRelative()) return false;
    const QString scheme = url.scheme().toLower();
    return (scheme == QLatin1String("https") || scheme == QLatin1String("http")) && !url.host().isEmpty() &&
           url.userInfo().isEmpty() && !url.hasFragment();
}

} // namespace

QString ServiceAddressProblem(const QString& address, const QString& caption, const QString& example) {
    const QString text = address.trimmed();
    if (text.isEmpty()) return {};
    if (webAddressWithHost(text) && !QUrl(text, QUrl::StrictMode).hasQuery()) return {};
    return QStringLiteral("The %1 must be a web address with a host name, such as %2, without a user name, "
                          "a query (\"?\") or a fragment (\"#\").")
        .arg(caption, example);
}

QString TilePatternProblem(const QString& pattern) {
    const QString text = pattern.trimmed();
    if (text.isEmpty()) return {};
    const QString places[] = {QStringLiteral("{z}"), QStringLiteral("{x}"), QStringLiteral("{y}")};
    bool all = true;
    QString filled = text;
    for (const QString& place : places) {
        all = all && text.contains(place);
        filled.replace(place, QStringLiteral("0"));
    }
    if (all && webAddressWithHost(filled)) return {};
    return QStringLiteral("The map tiles' address must be a web address with a host name that holds {z}, {x} "
                          "and {y}, such as https://tiles.example.org/{z}/{x}/{y}.png, without a user name or "
                          "a fragment (\"#\").");
}

} // namespace brv
