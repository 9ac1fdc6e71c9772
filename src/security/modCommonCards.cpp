#include "security/modCommonCards.h"

#include "platform/UiService.h"

#include <QByteArray>

namespace brv {

namespace {
int hexValue(QChar c) {
    if (c >= '0' && c <= '9') return c.unicode() - '0';
    if (c >= 'a' && c <= 'f') return c.unicode() - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c.unicode() - 'A' + 10;
    return -1;
}
} // namespace

QString ConvertHexToText(const QString& hex) {
    if (hex.size() % 2 != 0) {
        Ui().msgBox(QStringLiteral("Data string is corrupted.  Cannot be Decrypted."), vb::vbCritical,
                    QStringLiteral("Data corrupted"));
        return QString();
    }
    QByteArray bytes(hex.size() / 2, '\0');
    for (int i = 0; i < bytes.size(); ++i) {
        const int high = hexValue(hex.at(2 * i));
        const int low = hexValue(hex.at(2 * i + 1));
        int value = 0;
        if (high >= 0) value = low >= 0 ? high * 16 + low : high;
        bytes[i] = char(value);
    }
    QString text = QString::fromLatin1(bytes);
    // The plain text does not stay behind in the work buffer.
    bytes.fill('\0');
    while (text.endsWith(' ')) text.chop(1);
    return text;
}

} // namespace brv
