// The partner's host as a site writes it, read once for the boxes' check and for the client:
// an international name in the ASCII form the client addresses, and nothing the client could
// not address (a blank beside the colon above all) taken as a host.
#include "platform/SiteHost.h"

#include <gtest/gtest.h>

using namespace brv;

TEST(SiteHost, AHostIsReadInTheFormTheClientAddressesAndAnythingElseIsRefused) {
    const struct {
        QString text;
        bool plainHttp;
        QString authority; // empty: refused
    } cases[] = {
        {"concierge.example.com", false, "concierge.example.com"},
        {"  localhost:08443 ", false, "localhost:8443"},
        {QString::fromUtf8("bücher.example"), false, "xn--bcher-kva.example"},
        {QString::fromUtf8("HTTP://Bücher.Example:8080"), true, "xn--bcher-kva.example:8080"},
        {"10.0.0.5:443", false, "10.0.0.5:443"},
        {"[::1]:8443", false, "[::1]:8443"},
        {"http://[::1]", true, "[::1]"},
        {"concierge.example.com: 443", false, ""},
        {"concierge.example.com :443", false, ""},
        {"concierge .example.com", false, ""},
        {"http:// concierge.example.com", false, ""},
        {"concierge.example.com:\t443", false, ""},
        {"concierge.example.com:+443", false, ""},
        {"concierge.example.com:65536", false, ""},
        {"concierge.example.com:", false, ""},
        {"https://concierge.example.com", false, ""},
        {"concierge.example.com/book", false, ""},
        {"user@concierge.example.com", false, ""},
        {"bad_name.example", false, ""},
        {"[::1]x", false, ""},
        {"[::1]:", false, ""},
        {"::1", false, ""},
        {"http://", false, ""},
        // Addresses the client would read as another machine's: octal parts, short forms, one number.
        {"192.168.001.010", false, ""},
        {"http://192.168.001.010:8080", false, ""},
        {"10.0.0.010", false, ""},
        {"010.0.0.1", false, ""},
        {"1234", false, ""},
        {"127.1", false, ""},
        {"0x7f.0.0.1", false, ""},
        {"127.0.0.0x1", false, ""},
        {"10.0.0.256", false, ""},
        {"10.0.0.1.5", false, ""},
        {"example.0x", false, ""},
        // The same in full-width digits and ideographic dots, as a full-width input method types
        // them: the rule reads the ASCII form the client sends.
        {QString::fromUtf8("１９２．１６８．００１．０１０"), false, ""},
        {QString::fromUtf8("192。168。001。010"), false, ""},
        {QString::fromUtf8("１２７．１"), false, ""},
        {QString::fromUtf8("１２３４"), false, ""},
        {QString::fromUtf8("10.0.0.０１０"), false, ""},
        {QString::fromUtf8("http://１２７．０．０．０１０:8080"), false, ""},
        {QString::fromUtf8("０ｘ７ｆ．０．０．１"), false, ""},
        {QString::fromUtf8("１２７．０．０．１：８０８０"), false, ""},
        {QString::fromUtf8("１２７．０．０．１"), false, "127.0.0.1"},
        {QString::fromUtf8("ＬＯＣＡＬＨＯＳＴ:8443"), false, "localhost:8443"},
        {"[fe80::1%eth0]", false, ""},
        {"[fe80::1%25eth0]:8443", false, ""},
        {"http://0.0.0.0:80", true, "0.0.0.0:80"},
        {"192.168.1.10", false, "192.168.1.10"},
        {"255.255.255.255", false, "255.255.255.255"},
        {"10.0.0.example", false, "10.0.0.example"},
        {"1234.example.com", false, "1234.example.com"},
        {"[fe80::1]", false, "[fe80::1]"},
        {"localhost", false, "localhost"},
        {"partner.example:8443", false, "partner.example:8443"},
        {"1.2.3.4:80", false, "1.2.3.4:80"},
        {"", false, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        const auto site = ReadSiteHost(c.text);
        ASSERT_EQ(site.has_value(), !c.authority.isEmpty());
        if (!site) {
            EXPECT_EQ(PartnerHostProblem(c.text).isEmpty(), c.text.trimmed().isEmpty()) << "an empty host is not set";
            continue;
        }
        EXPECT_EQ(site->plainHttp, c.plainHttp);
        EXPECT_EQ(site->authority(), c.authority);
        EXPECT_EQ(PartnerHostProblem(c.text), "");
    }
}
