#include "common/WebMapLink.h"

#include "common/modCommon.h"

#include <QUrl>

namespace brv {

namespace {

QString place(const MapPlace& p) {
    return URLEncodeText(p.address) + "," + URLEncodeText(p.city) + "," + URLEncodeText(p.state) + "," +
           URLEncodeText(p.postalCode) + " (" + URLEncodeText(p.name) + ")";
}

} // namespace

std::optional<QString> WebMapLink(const QString& mapUrl, const MapPlace& from, const MapPlace& to,
                                  const QString& propertyId) {
    const QUrl page(mapUrl.trimmed(), QUrl::StrictMode);
    const QString scheme = page.scheme().toLower();
    if (!page.isValid() || (scheme != "http" && scheme != "https") || page.host().isEmpty()) return std::nullopt;
    return mapUrl.trimmed() + "?from=" + place(from) + "&to=" + place(to) + "&ID=" + URLEncodeText(propertyId);
}

} // namespace brv
