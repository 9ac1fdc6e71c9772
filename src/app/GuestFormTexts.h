// The fixed texts of the guest documents (captions, signature lines, the page label), kept
// per language as the text store's rows of type "I", numbered 0 to 30. The guest-texts
// window edits them; a new database holds the English texts for its printing language, and a
// language chosen for printing gets them at once.
#pragma once
#include <QString>
#include <array>

namespace brv {

namespace db {
class Connection;
}

inline constexpr int kGuestTextCount = 31;
// The word printed between a date and a time ("at").
inline constexpr int kTimeWordText = 30;
// The class of the guest-text locks among the database's advisory locks (two-key form), taken
// by every writer of a language's set; the language is the second key.
inline constexpr int kGuestTextsLock = 0x47544C4B;

// The labels of the guest-texts window, by number: each names its text in English, and the
// time word's adds in brackets what it is for.
const std::array<QString, kGuestTextCount>& GuestTextCaptions();
// The English texts themselves, which a language starts with and a text saved empty takes:
// the labels, but for the time word, which is "at".
const std::array<QString, kGuestTextCount>& GuestTextDefaults();

// A guest-form text of the language as the documents print it (the marker "@~~", which
// prints nothing, as empty). A time word stored as its window's label, as earlier versions
// stored it, prints as "at". A language without texts is given them now, unless another desk
// holds the write lock; it prints the English texts meanwhile.
QString GuestFormText(qint32 languageId, int n);

// Stores the English texts for the language unless it holds guest-form texts already: a site
// that never saved the guest texts window prints its documents with captions. True when the
// texts were added. Errors reach the caller.
bool AddDefaultGuestTexts(db::Connection& c, qint32 languageId);
// Makes the language the printing language of this desk at once. A language without texts is
// given them when the write lock is free at once; otherwise they wait for the next choice or
// print, and nothing is shown: a language that has its texts writes nothing and never waits.
void UsePrintLanguage(qint32 languageId);

} // namespace brv
