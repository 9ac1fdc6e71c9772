#include "platform/CAFileCheck.h"

#include <QFileInfo>
#include <QSslCertificate>

namespace brv {

QString CAFileProblem(const QString& path) {
    const QString file = path.trimmed();
    if (file.isEmpty()) return {};
    if (!QFileInfo(file).isFile()) return QStringLiteral("The certificate file \"%1\" cannot be found.").arg(file);
    if (QSslCertificate::fromPath(file, QSsl::Pem).isEmpty())
        return QStringLiteral("The file \"%1\" holds no certificate in PEM form.").arg(file);
    return {};
}

} // namespace brv
