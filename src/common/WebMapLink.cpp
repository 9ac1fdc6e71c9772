#include "common/WebMapLink.h"

#include "common/modCommon.h"

#include <QUrl>

namespace brv {

namespace {

// The blank before the name is written "%20", as a browser sends it: a link with a bare blank
// is no valid web address, and the desk's opener of links refuses it.
QString place(const MapPlace& p) {
    return URLEncodeText(p.address) + "," + URLEncodeText(p.city) + "," + URLEncodeText(p.state) + "," +
           URLEncodeText(p.postalCode) + "%20(" + URLEncodeText(p.name) + ")";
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
