/*
 * Builds a user's personal message page and writes it once. CreatePersonalMessagePage joins the
 * parts: the initials give the path, the folder is made, the template gets its personal heading,
 * and the file is created. A false result means nothing was written because the initials or an
 * existing page ruled it out, while file-system failures leave as the path error. The folder name
 * is appended to DatabaseFolder as it stands, so that setting must already end with a separator.
 */
#include "security/MessageCenterPage.h"

#include "app/AppState.h"
#include "platform/VbError.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace brv {

namespace {

ProcError pathError(const QString& path) {
    return ProcError(vberr::PathFileAccess, QStringLiteral("Path/File access error"), {}, QFileInfo(path).fileName());
}

// Dots, slashes, colons and blanks fail, so the initials cannot lead out of the folder: "J_D2"
// passes, "../x" does not.
bool isPlainFileNamePart(const QString& text) {
    if (text.isEmpty() || text.size() > 50) return false;
    for (const QChar c : text)
        if (!(c.isLetterOrNumber() || c == '-' || c == '_')) return false;
    return true;
}

} // namespace

QString MessageCenterTemplate() {
    static const char* const lines[] = {
        "<HTML><HEAD><title>Orvenna Message Center</title></HEAD>",
        "<BODY bgcolor=\"#FFFFFF\" TEXT=\"#000000\" link=\"#003366\" alink=\"#336699\" vlink=\"#336699\">",
        "<BR>",
        "<font color=\"#336699\">",
        "<P><img src=\"ORV.gif\" Align=\"left\">",
        "<font size=\"5\"><Strong><BR>&nbsp;&nbsp;&nbsp;The Concierge Message Center<BR></Strong></font></P><BR><BR><BR>",
        "<font color=\"#000000\" align=\"left\">",
        "<table cellpadding=\"5\" cellborder = \"5\">",
        "<!-- ~~Message Text~~ --><BR>",
        "",
        "</table></font></BODY></HTML>",
    };
    QString text;
    for (const char* line : lines) text += QString::fromLatin1(line) + QStringLiteral("\r\n");
    return text;
}

QString EnsureWebPagesFolder() {
    const QString folder = App().DatabaseFolder + QStringLiteral("WebPages");
    // A blank DatabaseFolder is refused first, since "WebPages" alone would be made under the
    // process's current directory.
    if (App().DatabaseFolder.trimmed().isEmpty() || !QDir().mkpath(folder)) throw pathError(folder);
    return folder;
}

QString PersonalMessagePagePath(const QString& initials) {
    if (!isPlainFileNamePart(initials)) return QString();
    return App().DatabaseFolder + QStringLiteral("WebPages/MsgCtr") + initials + QStringLiteral(".htm");
}

bool CreatePersonalMessagePage(const QString& initials, const QString& displayName) {
    const QString path = PersonalMessagePagePath(initials);
    if (path.isEmpty() || QFileInfo::exists(path)) return false;
    EnsureWebPagesFolder();
    QString page = MessageCenterTemplate();
    // The heading constant must match the template's wording exactly; otherwise nothing is
    // replaced and the page keeps the shared heading.
    page.replace(kMessageCenterHeading, QStringLiteral("Personal Message Center for ") + displayName.toHtmlEscaped());
    page += QStringLiteral("\r\n");
    QFile file(path);
    // Made only when missing: of two workstations that make it at once, one writes it.
    if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly)) {
        // The page appeared after the check above, so the other workstation's copy stands and this
        // is no error.
        if (QFileInfo::exists(path)) return false;
        throw pathError(path);
    }
    if (file.write(page.toUtf8()) < 0) throw pathError(path);
    file.close();
    return true;
}

} // namespace brv
