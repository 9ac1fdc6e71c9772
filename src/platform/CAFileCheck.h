// The check of a file of certificate authorities a site names for a service over HTTPS (the
// restaurant partner, the route service): the desk trusts those instead of the system's.
#pragma once
#include <QString>

namespace brv {

// Why a certificate file cannot be used, or "" when it can: none named (the system's
// authorities), or a file that holds at least one certificate in PEM form.
QString CAFileProblem(const QString& path);

} // namespace brv
