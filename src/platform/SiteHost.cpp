#include "platform/SiteHost.h"

#include <QHostAddress>
#include <QRegularExpression>
#include <QUrl>

namespace brv {

namespace {

// A host name in its ASCII form, or nothing: labels of letters, digits and inner hyphens,
// dot-separated; an international name is taken in the form its labels travel in.
std::optional<QString> asciiHostName(const QString& name) {
    static const QRegularExpression label(QStringLiteral("^[A-Za-z0-9]([A-Za-z0-9-]{0,61}[A-Za-z0-9])?$"));
    const QString ascii = QString::fromLatin1(QUrl::toAce(name, QUrl::AceProcessingOption::IgnoreIDNWhitelist));
    if (ascii.isEmpty() || ascii.size() > 253) return std::nullopt;
    for (const QString& part : ascii.split(u'.'))
        if (!label.match(part).hasMatch()) return std::nullopt;
    return ascii;
}

// A port in digits alone, 1 to 65535, as a web address writes it.
std::optional<QString> portOf(const QString& text) {
    if (text.isEmpty() || text.size() > 5) return std::nullopt;
    for (QChar c : text)
        if (c < u'0' || c > u'9') return std::nullopt;
    const int port = text.toInt();
    if (port < 1 || port > 65535) return std::nullopt;
    return QString::number(port);
}

// Whether a name is read as an IPv4 address: web addresses take one whose last label is a
// number, decimal or "0x" hex, and then read "127.1", "1234" and a part led by a zero as an
// old-style address (octal "010" is 8). Such a name is taken only as four decimal parts.
bool endsInNumber(const QString& name) {
    static const QRegularExpression number(QStringLiteral("^(0[xX][0-9A-Fa-f]*|[0-9]+)$"));
    return number.match(name.section(u'.', -1)).hasMatch();
}

// An IPv4 address written as the site meant it: four parts of 0 to 255 in decimal digits, no
// part led by a zero, so that every client reads it as the same address.
bool plainDecimalAddress(const QString& name) {
    static const QRegularExpression quad(
        QStringLiteral("^((25[0-5]|2[0-4][0-9]|1[0-9][0-9]|[1-9]?[0-9])\\.){3}(25[0-5]|2[0-4][0-9]|1[0-9][0-9]|[1-9]?[0-9])$"));
    return quad.match(name).hasMatch();
}

} // namespace

QString SiteHost::authority() const {
    const QString host = name.contains(u':') ? u'[' + name + u']' : name;
    return port.isEmpty() ? host : host + u':' + port;
}

std::optional<SiteHost> ReadSiteHost(const QString& text) {
    QString authority = text.trimmed();
    SiteHost site;
    if (authority.startsWith(QLatin1String("http://"), Qt::CaseInsensitive)) {
        site.plainHttp = true;
        authority = authority.mid(7);
    }
    // A blank inside would reach the client as part of the name or the port.
    for (QChar c : authority)
        if (c.isSpace()) return std::nullopt;
    QString name = authority, port;
    bool bracketed = false;
    if (authority.startsWith(u'[')) {
        // An IPv6 address in brackets, then perhaps a port.
        const qsizetype close = authority.indexOf(u']');
        if (close < 0) return std::nullopt;
        name = authority.mid(1, close - 1);
        const QString rest = authority.mid(close + 1);
        if (!rest.isEmpty()) {
            if (!rest.startsWith(u':') || rest.size() == 1) return std::nullopt;
            port = rest.mid(1);
        }
        bracketed = true;
    } else if (const qsizetype colon = authority.indexOf(u':'); colon >= 0) {
        name = authority.left(colon);
        port = authority.mid(colon + 1);
        if (port.isEmpty()) return std::nullopt;
    }
    if (!port.isEmpty()) {
        const auto p = portOf(port);
        if (!p) return std::nullopt;
        site.port = *p;
    }
    if (bracketed) {
        // A zone ("%eth0") names an interface of this workstation, which a web address cannot
        // carry as written.
        const QHostAddress address(name);
        if (address.protocol() != QAbstractSocket::IPv6Protocol || !address.scopeId().isEmpty() || name.contains(u'%'))
            return std::nullopt;
        site.name = address.toString();
        return site;
    }
    // The number rule reads the form the client addresses: a full-width input method's digits
    // and ideographic dots ("１２７．０．０．０１０") become ASCII ones there.
    const auto ascii = asciiHostName(name);
    if (!ascii) return std::nullopt;
    if (endsInNumber(*ascii) && !plainDecimalAddress(*ascii)) return std::nullopt;
    site.name = *ascii;
    return site;
}

QString PartnerHostProblem(const QString& host) {
    if (host.trimmed().isEmpty() || ReadSiteHost(host)) return {};
    return QStringLiteral(
        "The Open Table host must be a host name or address, followed by a colon and a port where the site needs one "
        "(for example concierge.example.com or 10.0.0.5:8443; an address in four numbers without leading zeros); write \"http://\" in front of it only for a partner "
        "that speaks plain HTTP.");
}

} // namespace brv
