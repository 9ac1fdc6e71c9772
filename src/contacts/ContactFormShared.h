// What the contact form's files share: the save question, the guest viewer's account, the
// activity stamp and the opener the form names while another window is open.
#pragma once
#include <QString>

class QTextEdit;

namespace brv::contact_form {

inline const QString kSaveQuestion = QStringLiteral("Do you wish to save your changes?");
inline const QString kGuestViewer = QStringLiteral("Guest Viewer");

// The user is active now (the idle log-off counts from here).
void stamp();
QString plain(const QTextEdit* box);
// The logged-on account is the guest viewer, which may look but not change.
bool isGuestViewer();
// An e-mail address holds an "@" with a "." at or after it.
bool looksLikeEmail(const QString& text);

// Names the contact form as the opener for the time another window is open.
struct OpenerMember {
    OpenerMember();
    ~OpenerMember();
    OpenerMember(const OpenerMember&) = delete;
    OpenerMember& operator=(const OpenerMember&) = delete;
};

} // namespace brv::contact_form
