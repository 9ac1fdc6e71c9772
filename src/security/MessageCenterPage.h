// The message-center pages in the shared folder's "WebPages": the template every page starts
// from (the shared page and each user's personal page), and the personal page a user gets at
// the first good logon.
#pragma once
#include <QString>

namespace brv {

// The page template, every line ended by CR LF. Messages are posted as table rows directly
// below the marker line; "The Concierge Message Center" is the heading a page names itself by.
QString MessageCenterTemplate();
inline const QString kMessageCenterMarker = QStringLiteral("<!-- ~~Message Text~~ --><BR>");
inline const QString kMessageCenterHeading = QStringLiteral("The Concierge Message Center");

// The shared folder's "WebPages" folder, made when missing; raises the path error when it
// cannot be made.
QString EnsureWebPagesFolder();
// The personal page of the initials ("WebPages/MsgCtr" + initials + ".htm"); empty when the
// initials do not make a plain file name (letters, digits, "-" and "_" only).
QString PersonalMessagePagePath(const QString& initials);
// Makes the personal page from the template, headed "Personal Message Center for " and the
// display name (HTML-escaped), UTF-8 with CR LF, unless it exists already (it is never
// rewritten). True when it was made now; false for initials that make no plain file name or
// a page that exists. A page that cannot be written raises the path error.
bool CreatePersonalMessagePage(const QString& initials, const QString& displayName);

} // namespace brv
