// The restaurant partner's host as a site writes it (the interface options' setting, a
// contact's own "Host:" box): a host name or address, a port after a colon where the site
// needs one, and "http://" in front only for a partner that speaks plain HTTP. One reading
// serves the boxes' check and the client that addresses the host, so a host the check takes
// is one the client can reach.
#pragma once
#include <QString>
#include <optional>

namespace brv {

struct SiteHost {
    bool plainHttp = false; // written "http://..."
    QString name;           // in its ASCII form ("bücher.example" as "xn--bcher-kva.example"); an IPv6 address without brackets
    QString port;           // digits, or empty for the scheme's own port

    // "name[:port]" as a web address carries it (an IPv6 address in brackets), ASCII only.
    QString authority() const;
};

// The host a text names, outer blanks aside; nothing for a text that is not one: anything
// before the name but "http://", a path, a user, a blank inside, a port that is not 1 to
// 65535 in digits alone, a name that is neither an address nor a host name. A name that web
// addresses read as an IPv4 address (its last label a number) is taken only as four decimal
// parts without leading zeros, so it is never read as another machine's address ("010" as
// octal 8, "127.1" as 127.0.0.1); the rule reads the name in its ASCII form, the one the client
// addresses, so full-width digits and ideographic dots are read as ASCII ones. An IPv6 address
// with a zone ("%eth0") is refused.
std::optional<SiteHost> ReadSiteHost(const QString& text);

// Why a partner host cannot be used, or "" when it can (an empty one, not set, included).
QString PartnerHostProblem(const QString& host);

} // namespace brv
