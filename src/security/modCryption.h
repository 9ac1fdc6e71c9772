// The desk's ciphers. Passwords (logon and card-view passwords and their histories) are kept
// as salted one-way hashes and are only ever verified, never deciphered or compared as text.
// Texts that must come back (the typed passwords of failed logons, the enhanced pass phrase)
// and payment cards are enciphered with AES-256-GCM under a fresh random nonce: hexadecimal
// digit pairs behind a scheme marker, which also says whether a card used the enhanced
// per-record key, so a stored card outlives a change of "EnhancedEncryption".
#pragma once
#include <QString>
#include <QStringList>
#include <QtGlobal>
#include <optional>

namespace brv {

// ---- Passwords ---------------------------------------------------------------------------

// The password trimmed and upper-cased, as every password is hashed and checked.
QString NormalPassword(const QString& password);
// A new salted hash of the normalised password (PBKDF2-HMAC-SHA256; the iteration count is
// kept in the hash).
QString HashPassword(const QString& password);
// Whether the password (normalised) matches a stored hash. Anything that is not a hash of
// this form (an empty column, an old enciphered password) never matches.
bool VerifyPassword(const QString& password, const QString& storedHash);
bool IsPasswordHash(const QString& stored);
// One verify that matches nothing and costs what a real one costs: a logon name without an
// account takes the time a wrong password takes.
void VerifyDummyPassword(const QString& password);
// The count of password verifications made so far, dummy ones included (each one a hash).
quint64 PasswordVerifications();
// The iterations of new hashes (about a tenth of a second a verify); tests lower it.
int PasswordHashIterations();
void SetPasswordHashIterations(int iterations);

// ---- Texts -------------------------------------------------------------------------------

// Enciphers a text (untrimmed) with the installation's pass phrase (the masked-mode one in
// masked mode). "" on failure, after the "Encryption Failed" box when the text is not blank.
QString EncryptText(const QString& text);
// The text back; "" on failure, after the box ("Decryption Failed", or the corruption box
// of ConvertHexToText for an odd number of digits).
QString DecryptText(const QString& enciphered);

// ---- Cards -------------------------------------------------------------------------------

// Enciphers a card number for the row that holds it. With "EnhancedEncryption" on the key is
// built from the enhanced pass phrase and the record number. Nothing on failure (after the
// box), so that a save can stop instead of storing an empty card.
std::optional<QString> EncryptCC(const QString& card, qint32 recordNumber);
// The same with "EnhancedEncryption" as the caller read it (a store reads the option inside
// its own statement). Without the option the key does not depend on the record, so the card
// can be enciphered before its row has a number. quiet: no box on failure.
std::optional<QString> EncryptCC(const QString& card, qint32 recordNumber, bool enhanced, bool quiet = false);
// The card back, with the key its marker names; nothing on failure (after the box).
std::optional<QString> DecryptCC(const QString& enciphered, qint32 recordNumber);

// ---- Pass phrases --------------------------------------------------------------------------

// The installation's secrets, from the machine settings file (section
// "Software\Orvenna\BVDatabase": "PassPhrase", "MaskedPassPhrase", "FirstRunPassword"),
// each with its long-standing value when the file does not name one.
QString DefaultPassPhrase();
// What an administrator is told of those secrets, one text each: the pass phrase in use (the
// masked-mode one in masked mode) is the built-in one, or the machine settings file can be
// read by every user of the workstation. Empty when neither.
QStringList PassPhraseWarnings();
QString MaskedPassPhrase();
QString FirstRunPassword();
// The code word that unlocks the record dump of the logbook entry window ("DumpEntryCodeWord").
QString DumpEntryCodeWord();
// The enhanced pass phrase enciphered for the tail of the start-up text, and back (the
// decipher that start-up installs); "" on failure, after the box unless quiet. Start-up
// loads the phrase whenever the text carries one, so cards stored under the enhanced key
// read back after "EnhancedEncryption" is switched off.
QString EncipherPassPhrase(const QString& phrase);
QString DecipherPassPhrase(const QString& enciphered, bool quiet = false);

} // namespace brv
