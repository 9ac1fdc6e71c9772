/*
 * Enciphers texts and card numbers, hashes passwords and supplies the pass phrases behind the
 * keys. A cipher call picks a phrase, deriveKey makes a 256-bit key of it, seal encrypts with
 * AES-256-GCM, and pack writes marker and hexadecimal digits; reading goes back through unpack and
 * unseal. Key and cipher helpers report failure by an empty result, which the public functions
 * turn into a box unless told to be quiet. Passwords go through PBKDF2 instead and cannot be
 * turned back. The iteration count, the verification count and the kept keys are shared by the
 * whole process.
 */
#include "security/modCryption.h"

#include "app/AppState.h"
#include "app/Options.h"
#include "platform/Registry.h"
#include "platform/UiService.h"
#include "security/modCommonCards.h"

#include <QByteArray>
#include <QFile>
#include <QFileInfo>
#include <QStringList>
#include <memory>
#include <cstring>
#include <mutex>
#include <vector>
#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/kdf.h>
#include <openssl/rand.h>

namespace brv {

namespace {

// Scheme markers. Passwords: "P1$<iterations>$<salt>$<hash>". Texts and cards: "G1" (the
// installation's pass phrase) or "G2" (a card under the enhanced per-record key), then the
// nonce, the cipher text and the tag as hexadecimal digit pairs.
const QString kHashMarker = QStringLiteral("P1");
// The marker is stored in front of the text and picks the key on reading, so a new scheme needs a
// new marker and the old ones must keep their meaning.
const QString kFixedKeyMarker = QStringLiteral("G1");
const QString kRecordKeyMarker = QStringLiteral("G2");
// IsPasswordHash asks for exactly these salt and hash lengths, so a change here makes the hashes
// stored before it fail.
constexpr int kSaltBytes = 16;
constexpr int kHashBytes = 32;
// Twelve bytes is the length GCM takes by default in OpenSSL, which is why neither seal nor unseal
// sets one.
constexpr int kNonceBytes = 12;
constexpr int kTagBytes = 16;
constexpr int kKeyBytes = 32;

// About a tenth of a second a verify on a desk workstation.
int g_iterations = 400000;
quint64 g_verifications = 0;

const QString kSettingsKey = QStringLiteral("Software\\Orvenna\\BVDatabase");

QString machineSetting(const char* name, const char* fallback) {
    const auto value = Registry::read(Hive::LocalMachine, kSettingsKey, QString::fromLatin1(name));
    // Only the part before the first NUL counts. A missing value, an empty one and one that begins
    // with NUL give the fallback.
    const QString text = value.value_or(QString()).section(QChar(0), 0, 0);
    return text.isEmpty() ? QString::fromLatin1(fallback) : text;
}

// A 256-bit key from a pass phrase (HKDF-SHA256; the label keeps text and card keys apart).
QByteArray deriveKeyNow(const QString& passPhrase, const char* label) {
    QByteArray key(kKeyBytes, '\0');
    std::unique_ptr<EVP_PKEY_CTX, decltype(&EVP_PKEY_CTX_free)> ctx(EVP_PKEY_CTX_new_id(EVP_PKEY_HKDF, nullptr),
                                                                   EVP_PKEY_CTX_free);
    const QByteArray secret = passPhrase.toUtf8();
    // The salt takes part in the key: another value here would give other keys from the same
    // phrases, and stored texts could no longer be deciphered.
    static const QByteArray salt("Orvenna Brevane");
    const QByteArray info(label);
    size_t length = size_t(key.size());
    // OpenSSL wants the init first, then the parameters, then the derivation. The chain stops at
    // the first step that fails, a null context included, and the empty key returned is refused by
    // seal and unseal because of its size.
    if (!ctx || EVP_PKEY_derive_init(ctx.get()) <= 0 || EVP_PKEY_CTX_set_hkdf_md(ctx.get(), EVP_sha256()) <= 0 ||
        EVP_PKEY_CTX_set1_hkdf_salt(ctx.get(), reinterpret_cast<const unsigned char*>(salt.constData()), salt.size()) <= 0 ||
        EVP_PKEY_CTX_set1_hkdf_key(ctx.get(), reinterpret_cast<const unsigned char*>(secret.constData()),
                                   secret.size()) <= 0 ||
        EVP_PKEY_CTX_add1_hkdf_info(ctx.get(), reinterpret_cast<const unsigned char*>(info.constData()), info.size()) <= 0 ||
        EVP_PKEY_derive(ctx.get(), reinterpret_cast<unsigned char*>(key.data()), &length) <= 0)
        return QByteArray();
    return key;
}

// The same, keeping the last few keys: a store enciphers its card under the same key every
// time, and deriving it costs more than the cipher. Per-record keys come and go; the few kept
// are the ones in use.
QByteArray deriveKey(const QString& passPhrase, const char* label) {
    struct Kept {
        QString phrase;
        // Kept as a bare pointer, so callers must pass a string that lives as long as the program,
        // as the literals below do.
        const char* label;
        QByteArray key;
    };
    static std::mutex mutex;
    static std::vector<Kept> kept;
    constexpr size_t kKeptKeys = 8;
    {
        std::lock_guard<std::mutex> lock(mutex);
        // The label is compared along with the phrase, since one phrase gives different keys for
        // texts and for cards.
        for (const Kept& k : kept)
            if (std::strcmp(k.label, label) == 0 && k.phrase == passPhrase) return k.key;
    }
    // Derived outside the lock, so that a slow derivation holds nobody up. Two threads may then
    // derive and keep the same key twice, which costs a slot and nothing else.
    QByteArray key = deriveKeyNow(passPhrase, label);
    // A failed derivation is not kept, so the next call tries again.
    if (key.isEmpty()) return key;
    std::lock_guard<std::mutex> lock(mutex);
    // Entries leave in order of arrival, not of use: the ninth key drops the first, which is
    // derived anew when it is next asked for.
    if (kept.size() >= kKeptKeys) kept.erase(kept.begin());
    kept.push_back({passPhrase, label, key});
    return key;
}

// Gives nonce, cipher text and tag in one piece. Sixteen ASCII characters become 12 + 16 + 16 = 44
// bytes, which pack turns into 88 digits behind the marker, 90 characters in all.
std::optional<QByteArray> seal(const QByteArray& key, const QByteArray& plain) {
    if (key.size() != kKeyBytes) return std::nullopt;
    // GCM must not meet the same nonce twice under one key, so each call draws a new one. The same
    // card therefore gives a different text each time, and stored texts cannot be compared to find
    // equal cards.
    QByteArray nonce(kNonceBytes, '\0');
    if (RAND_bytes(reinterpret_cast<unsigned char*>(nonce.data()), kNonceBytes) != 1) return std::nullopt;
    std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> ctx(EVP_CIPHER_CTX_new(), EVP_CIPHER_CTX_free);
    // The spare block is only room to write in: GCM output is as long as its input, and truncate
    // cuts the rest off.
    QByteArray out(plain.size() + 16, '\0');
    QByteArray tag(kTagBytes, '\0');
    int length = 0, total = 0;
    const auto* k = reinterpret_cast<const unsigned char*>(key.constData());
    const auto* n = reinterpret_cast<const unsigned char*>(nonce.constData());
    if (!ctx || EVP_EncryptInit_ex(ctx.get(), EVP_aes_256_gcm(), nullptr, k, n) != 1) return std::nullopt;
    if (EVP_EncryptUpdate(ctx.get(), reinterpret_cast<unsigned char*>(out.data()), &length,
                          reinterpret_cast<const unsigned char*>(plain.constData()), plain.size()) != 1)
        return std::nullopt;
    total = length;
    if (EVP_EncryptFinal_ex(ctx.get(), reinterpret_cast<unsigned char*>(out.data()) + total, &length) != 1)
        return std::nullopt;
    total += length;
    // The tag covers the whole text and can be fetched only after the final call.
    if (EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_GCM_GET_TAG, kTagBytes, tag.data()) != 1) return std::nullopt;
    out.truncate(total);
    return nonce + out + tag;
}

std::optional<QByteArray> unseal(const QByteArray& key, const QByteArray& sealed) {
    // 28 bytes is the least a sealed text can have: an empty text leaves just the nonce and the
    // tag.
    if (key.size() != kKeyBytes || sealed.size() < kNonceBytes + kTagBytes) return std::nullopt;
    const QByteArray nonce = sealed.left(kNonceBytes);
    const QByteArray tag = sealed.right(kTagBytes);
    const QByteArray body = sealed.mid(kNonceBytes, sealed.size() - kNonceBytes - kTagBytes);
    std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> ctx(EVP_CIPHER_CTX_new(), EVP_CIPHER_CTX_free);
    QByteArray out(body.size() + 16, '\0');
    int length = 0, total = 0;
    const auto* k = reinterpret_cast<const unsigned char*>(key.constData());
    const auto* n = reinterpret_cast<const unsigned char*>(nonce.constData());
    if (!ctx || EVP_DecryptInit_ex(ctx.get(), EVP_aes_256_gcm(), nullptr, k, n) != 1) return std::nullopt;
    if (EVP_DecryptUpdate(ctx.get(), reinterpret_cast<unsigned char*>(out.data()), &length,
                          reinterpret_cast<const unsigned char*>(body.constData()), body.size()) != 1)
        return std::nullopt;
    total = length;
    // The control call takes a pointer to writable memory, hence the copy. The tag has to be set
    // before the final call, which compares it; until then the content of out is unproven and must
    // not be returned.
    QByteArray expected = tag;
    if (EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_GCM_SET_TAG, kTagBytes, expected.data()) != 1) return std::nullopt;
    // A wrong key or a changed text fails here.
    if (EVP_DecryptFinal_ex(ctx.get(), reinterpret_cast<unsigned char*>(out.data()) + total, &length) != 1)
        return std::nullopt;
    total += length;
    out.truncate(total);
    return out;
}

// The mode picks the phrase for writing and for reading, so a text written in one mode needs the
// same mode to be read, unless both phrases are alike.
QString fixedPassPhrase() { return App().MaskedMode ? MaskedPassPhrase() : DefaultPassPhrase(); }

// The enhanced per-record key: four placeholders of the enhanced pass phrase become the
// characters of the record number's last four digits (padded with "0"), one after the other.
QString recordKey(const QString& enhancedPhrase, qint32 recordNumber) {
    QString digits = QString::number(recordNumber).trimmed();
    // Record 7 gives "0007" and record 12345 gives "2345". With the latter, "{" becomes 4, "}"
    // becomes 2, "[" becomes 5 and "]" becomes 3. No digit is itself a placeholder, so the order
    // of the replacements does not matter.
    digits = digits.size() < 4 ? digits.rightJustified(4, '0') : digits.right(4);
    static const struct { QChar placeholder; int position; } places[] = {{'{', 2}, {'}', 0}, {'[', 3}, {']', 1}};
    QString key = enhancedPhrase;
    for (const auto& p : places) key.replace(p.placeholder, digits.at(p.position));
    return key;
}

// Hexadecimal pairs behind the marker; nothing when the text is not of that form (after the
// corruption box for an odd number of digits, unless quiet).
std::optional<QByteArray> unpack(const QString& enciphered, QString* marker, bool quiet = false) {
    const QString text = enciphered.trimmed();
    // The marker is not set on this return, so callers have to test the bytes first.
    if (text.size() < 2) return std::nullopt;
    *marker = text.left(2);
    const QString hex = text.mid(2);
    if (hex.size() % 2 != 0) {
        if (!quiet) ConvertHexToText(hex); // shows the corruption box
        return std::nullopt;
    }
    const QByteArray bytes = QByteArray::fromHex(hex.toLatin1());
    // fromHex skips characters that are not hexadecimal, and the shorter result gives them away:
    // "ZZ41" yields one byte instead of two and is refused.
    if (bytes.size() * 2 != hex.size()) return std::nullopt;
    return bytes;
}

QString pack(const QString& marker, const QByteArray& sealed) {
    return marker + QString::fromLatin1(sealed.toHex().toUpper());
}

void failed(const char* text) { Ui().msgBox(QString::fromLatin1(text), vb::vbOKOnly); }

} // namespace

// ---- Passwords ---------------------------------------------------------------------------

QString NormalPassword(const QString& password) { return password.trimmed().toUpper(); }

int PasswordHashIterations() { return g_iterations; }
// PBKDF2 needs at least one round, so zero and negative counts become 1. Only new hashes and the
// dummy check follow the setting; a stored hash is verified with its own count.
void SetPasswordHashIterations(int iterations) { g_iterations = iterations > 0 ? iterations : 1; }

namespace {
// The hash of a password being verified (counted).
std::optional<QByteArray> verifyHash(const QString& password, const QByteArray& salt, int iterations) {
    // Counted before the work, so a derivation that fails is counted as well.
    ++g_verifications;
    // HashPassword uses the same normal form, and the two must change together or stored hashes
    // stop matching.
    const QByteArray plain = NormalPassword(password).toUtf8();
    QByteArray hash(kHashBytes, '\0');
    if (PKCS5_PBKDF2_HMAC(plain.constData(), plain.size(), reinterpret_cast<const unsigned char*>(salt.constData()),
                          salt.size(), iterations, EVP_sha256(), hash.size(),
                          reinterpret_cast<unsigned char*>(hash.data())) != 1)
        return std::nullopt;
    return hash;
}
} // namespace

QString HashPassword(const QString& password) {
    // The new salt gives the same password a different hash each time, so two hashes cannot be
    // compared; only VerifyPassword can tell. An empty result means that no hash could be made.
    QByteArray salt(kSaltBytes, '\0');
    if (RAND_bytes(reinterpret_cast<unsigned char*>(salt.data()), kSaltBytes) != 1) return QString();
    const QByteArray plain = NormalPassword(password).toUtf8();
    QByteArray hash(kHashBytes, '\0');
    if (PKCS5_PBKDF2_HMAC(plain.constData(), plain.size(), reinterpret_cast<const unsigned char*>(salt.constData()),
                          salt.size(), g_iterations, EVP_sha256(), hash.size(),
                          reinterpret_cast<unsigned char*>(hash.data())) != 1)
        return QString();
    // The count travels with the hash, so VerifyPassword can repeat the work after g_iterations
    // has changed.
    return QStringLiteral("%1$%2$%3$%4")
        .arg(kHashMarker, QString::number(g_iterations), QString::fromLatin1(salt.toHex()), QString::fromLatin1(hash.toHex()));
}

bool IsPasswordHash(const QString& stored) {
    const QStringList parts = stored.split('$');
    // The salt part must have 32 characters and the hash part 64. toInt gives 0 for anything that
    // is not a number, which fails the test as well.
    return parts.size() == 4 && parts[0] == kHashMarker && parts[1].toInt() > 0 && parts[2].size() == kSaltBytes * 2 &&
           parts[3].size() == kHashBytes * 2;
}

bool VerifyPassword(const QString& password, const QString& storedHash) {
    if (!IsPasswordHash(storedHash)) return false;
    const QStringList parts = storedHash.split('$');
    const QByteArray salt = QByteArray::fromHex(parts[2].toLatin1());
    const QByteArray expected = QByteArray::fromHex(parts[3].toLatin1());
    // The lengths tested so far were those of the digits. A character that is not hexadecimal is
    // skipped by fromHex and shows up here as a shorter result.
    if (salt.size() != kSaltBytes || expected.size() != kHashBytes) return false;
    const auto hash = verifyHash(password, salt, parts[1].toInt());
    // CRYPTO_memcmp takes the same time wherever the first difference lies, so the duration tells
    // nothing about how much matched.
    return hash && CRYPTO_memcmp(hash->constData(), expected.constData(), size_t(kHashBytes)) == 0;
}

// Does the work of a check against a hash made with the current count, with a fixed salt and no
// stored hash to compare, and drops the result.
void VerifyDummyPassword(const QString& password) {
    static const QByteArray salt(kSaltBytes, '\x5a');
    (void)verifyHash(password, salt, g_iterations);
}

quint64 PasswordVerifications() { return g_verifications; }

// ---- Texts -------------------------------------------------------------------------------

QString EncryptText(const QString& text) {
    const auto sealed = seal(deriveKey(fixedPassPhrase(), "text"), text.toUtf8());
    if (!sealed) {
        // An empty text is sealed like any other and gives 58 characters, so an empty result means
        // failure. For a blank text that failure goes without a box.
        if (!text.trimmed().isEmpty()) failed("Encryption Failed");
        return QString();
    }
    return pack(kFixedKeyMarker, *sealed);
}

namespace {
std::optional<QString> decryptText(const QString& enciphered, bool quiet) {
    QString marker;
    const auto bytes = unpack(enciphered, &marker, quiet);
    std::optional<QByteArray> plain;
    // The record-key marker belongs to cards and is refused here like an unknown one.
    if (bytes && marker == kFixedKeyMarker) plain = unseal(deriveKey(fixedPassPhrase(), "text"), *bytes);
    if (!plain) {
        // For an odd number of digits this is the second box, after the one unpack has shown.
        if (!quiet) failed("Decryption Failed");
        return std::nullopt;
    }
    return QString::fromUtf8(*plain);
}
} // namespace

// An empty result stands for a failure as well as for an enciphered empty text; only the box tells
// them apart.
QString DecryptText(const QString& enciphered) { return decryptText(enciphered, false).value_or(QString()); }

// ---- Cards -------------------------------------------------------------------------------

std::optional<QString> EncryptCC(const QString& card, qint32 recordNumber) {
    // The option decides for new cards only. DecryptCC goes by the marker, so cards written under
    // the other setting keep their own key.
    return EncryptCC(card, recordNumber, GetOption(opt::EnhancedEncryption));
}

std::optional<QString> EncryptCC(const QString& card, qint32 recordNumber, bool enhanced, bool quiet) {
    const QString& phrase = App().EnhancedPassPhrase;
    std::optional<QByteArray> sealed;
    // The "card" label gives another key than "text", so DecryptCC cannot read what EncryptText
    // wrote, although both carry the same marker.
    if (!enhanced) sealed = seal(deriveKey(fixedPassPhrase(), "card"), card.toUtf8());
    else if (!phrase.isEmpty()) sealed = seal(deriveKey(recordKey(phrase, recordNumber), "card"), card.toUtf8());
    // Enhanced encryption without an enhanced phrase ends here as a failure and does not fall back
    // to the common key.
    if (!sealed) {
        if (!quiet) failed("Encryption Failed");
        return std::nullopt;
    }
    return pack(enhanced ? kRecordKeyMarker : kFixedKeyMarker, *sealed);
}

std::optional<QString> DecryptCC(const QString& enciphered, qint32 recordNumber) {
    QString marker;
    const auto bytes = unpack(enciphered, &marker);
    std::optional<QByteArray> plain;
    if (bytes && marker == kFixedKeyMarker) {
        plain = unseal(deriveKey(fixedPassPhrase(), "card"), *bytes);
    } else if (bytes && marker == kRecordKeyMarker && !App().EnhancedPassPhrase.isEmpty()) {
        // The record number must be the one the card was enciphered for: other last four digits
        // fill the placeholders differently, and unseal refuses the text. A card that moves to
        // another record has to be enciphered again.
        plain = unseal(deriveKey(recordKey(App().EnhancedPassPhrase, recordNumber), "card"), *bytes);
    }
    // An unknown marker, a missing enhanced phrase, a wrong key and an empty text all end in the
    // same box, which is why the card windows handle an empty text before they call.
    if (!plain) {
        failed("Decryption Failed");
        return std::nullopt;
    }
    return QString::fromUtf8(*plain);
}

// ---- Pass phrases --------------------------------------------------------------------------

QStringList PassPhraseWarnings() {
    QStringList warnings;
    const QString file = Registry::filePath(Hive::LocalMachine);
    // Only the phrase of the current mode is looked at.
    const char* name = App().MaskedMode ? "MaskedPassPhrase" : "PassPhrase";
    const auto phrase = Registry::read(Hive::LocalMachine, kSettingsKey, QString::fromLatin1(name));
    // The same test as in machineSetting, so the warning comes exactly when the fallback would be
    // used.
    if (phrase.value_or(QString()).section(QChar(0), 0, 0).isEmpty())
        warnings << QStringLiteral("The built-in pass phrase is in use: the machine settings file %1 does not name "
                                   "\"%2\". Cards stored now cannot be read at a desk that has its own pass phrase. "
                                   "Please set this site's own pass phrase before cards are stored.")
                        .arg(file, QString::fromLatin1(name));
    if (QFileInfo::exists(file) && (QFile::permissions(file) & QFileDevice::ReadOther))
        warnings << QStringLiteral("The machine settings file %1 can be read by every user of this workstation. "
                                   "Please let only the desk's administrators read it.")
                        .arg(file);
    return warnings;
}

// Asked for at each call and not kept here. Once the setting changes, texts enciphered under the
// earlier phrase no longer decipher.
QString DefaultPassPhrase() { return machineSetting("PassPhrase", "Wm9vUxFx5VhIvDdN"); }
QString MaskedPassPhrase() { return machineSetting("MaskedPassPhrase", "Tp8jRiXu4VdMrDeh"); }
QString FirstRunPassword() { return machineSetting("FirstRunPassword", "WHARFEN"); }
QString DumpEntryCodeWord() { return machineSetting("DumpEntryCodeWord", "DUMPENTRYNOW"); }

// Treated like any other text, under the phrase of the current mode, so it has to be deciphered in
// that mode too.
QString EncipherPassPhrase(const QString& phrase) { return EncryptText(phrase); }
// With quiet set, the empty result is the only sign of a failure.
QString DecipherPassPhrase(const QString& enciphered, bool quiet) {
    return decryptText(enciphered, quiet).value_or(QString());
}

} // namespace brv
