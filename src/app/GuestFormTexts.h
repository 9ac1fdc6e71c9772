// The fixed texts of the guest documents (captions, signature lines, the page label), kept
// per language as the text store's rows of type "I", numbered 0 to 30. The guest-texts
// window edits them; a new database holds the English captions for its printing language.
#pragma once
#include <QString>
#include <array>

namespace brv {

namespace db {
class Connection;
}

inline constexpr int kGuestTextCount = 31;

// The English captions of the guest-form texts, by number; a text saved empty takes its
// caption.
const std::array<QString, kGuestTextCount>& GuestTextCaptions();

// Stores the English captions for the language unless it holds guest-form texts already:
// a site that never saved the guest texts window prints its documents with captions. True
// when the captions were added. Errors reach the caller.
bool AddDefaultGuestTexts(db::Connection& c, qint32 languageId);

} // namespace brv
