/*
 * Checks that a route link carries two places and an ID with their text encoded, and that an
 * address which is no web page yields no link.
 */
#include "common/WebMapLink.h"

#include <QUrl>
#include <gtest/gtest.h>

using namespace brv;

TEST(WebMapLink, RouteWithEncodedPlacesAndPropertyID) {
    const MapPlace hotel{"1 Harbour Rd", "Port Town", "PT", "12345", "Hotel & Spa"};
    const MapPlace shop{"5 Main St.", "", "", "", "Bob's"};
    const QString link = WebMapLink("https://maps.example.com/route", hotel, shop, "A&B 7").value();
    // Commas between address parts stay bare, while text inside a part is encoded. An empty part
    // becomes "%20", so the shop still has all its commas in place.
    EXPECT_EQ(link, "https://maps.example.com/route?from=1+Harbour+Rd,Port+Town,PT,12345%20(Hotel+%26+Spa)"
                    "&to=5+Main+St%2E,%20,%20,%20%20(Bob%27s)&ID=A%26B+7");
    // A valid web address, as the opener of stored links asks (a bare blank is none).
    EXPECT_TRUE(QUrl(link, QUrl::StrictMode).isValid()) << QUrl(link, QUrl::StrictMode).errorString().toStdString();
}

TEST(WebMapLink, OnlyAWebPageMakesALink) {
    const MapPlace p{"a", "b", "c", "d", "e"};
    for (const char* url : {"", "   ", "/usr/bin/xterm", "file:///tmp/map.html", "javascript:alert(1)", "ftp://x/y",
                            "http://", "C:\\maps\\route.exe"})
        EXPECT_FALSE(WebMapLink(url, p, p, "0")) << url;
    for (const char* url : {"http://maps.example.com/r", "HTTPS://maps.example.com/r", " https://maps.example.com "})
        EXPECT_TRUE(WebMapLink(url, p, p, "0")) << url;
}
