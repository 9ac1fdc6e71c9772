/*
 * Treats a settings file as a list of text lines and keeps nothing between calls: a lookup or
 * change loads the file again, finds the section's range of lines and parses the lines inside it.
 * A change edits that list and writes the whole of it back, so comments and unknown lines pass
 * through. Where a section or key occurs twice, lookups and changes act on the first.
 */
#include "platform/IniFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QTextStream>

namespace brv {

namespace {

bool isSectionLine(const QString& line, QString* name = nullptr) {
    const QString t = line.trimmed();
    if (!t.startsWith('[')) return false;
    const int end = t.indexOf(']');
    if (end < 0) return false;
    if (name) *name = t.mid(1, end - 1).trimmed();
    return true;
}

// Splits at the first "=", so "a=b=c" gives the key "a" and the value "b=c". On false the outputs
// are left as they were.
bool isKeyLine(const QString& line, QString* key, QString* value) {
    const QString t = line.trimmed();
    if (t.isEmpty() || t.startsWith(';') || t.startsWith('[')) return false;
    const int eq = t.indexOf('=');
    if (eq < 0) return false;
    *key = t.left(eq).trimmed();
    QString v = t.mid(eq + 1).trimmed();
    // One matching pair of quotes comes off after the trim, so blanks inside the quotes survive.
    // The size check keeps a value that is a single quote character from counting as its own pair.
    if (v.size() >= 2 && ((v.startsWith('"') && v.endsWith('"')) || (v.startsWith('\'') && v.endsWith('\''))))
        v = v.mid(1, v.size() - 2);
    *value = v;
    return true;
}

// Index range [begin, end) of a section's body; begin = -1 when the section is missing.
std::pair<int, int> sectionRange(const QStringList& lines, const QString& section) {
    int begin = -1;
    for (int i = 0; i < lines.size(); ++i) {
        QString name;
        if (!isSectionLine(lines[i], &name)) continue;
        // The next header of whatever name ends the section. For "[A]", "x=1", "[B]" the range of
        // A is [1, 2).
        if (begin >= 0) return {begin, i};
        if (name.compare(section, Qt::CaseInsensitive) == 0) begin = i + 1;
    }
    return {begin, int(lines.size())};
}

} // namespace

QStringList IniFile::load() const {
    QFile f(m_path);
    if (!f.open(QIODevice::ReadOnly | QIODevice::Text)) return {};
    QTextStream in(&f);
    QStringList lines;
    while (!in.atEnd()) lines << in.readLine();
    return lines;
}

bool IniFile::save(const QStringList& lines) const {
    QDir().mkpath(QFileInfo(m_path).absolutePath());
    QSaveFile f(m_path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Text)) return false;
    QTextStream out(&f);
    for (const QString& line : lines) out << line << "\n";
    // The stream buffers its text, so it must reach the file before the commit, which puts the new
    // file in the old one's place; until then the old content stands.
    out.flush();
    return f.commit();
}

std::optional<QString> IniFile::find(const QString& section, const QString& key) const {
    const QStringList lines = load();
    const auto [begin, end] = sectionRange(lines, section);
    if (begin < 0) return std::nullopt;
    for (int i = begin; i < end; ++i) {
        QString k, v;
        if (isKeyLine(lines[i], &k, &v) && k.compare(key, Qt::CaseInsensitive) == 0) return v;
    }
    return std::nullopt;
}

QString IniFile::read(const QString& section, const QString& key, const QString& defaultValue) const {
    return find(section, key).value_or(defaultValue);
}

bool IniFile::write(const QString& section, const QString& key, const QString& value) {
    QStringList lines = load();
    auto [begin, end] = sectionRange(lines, section);
    const QString entry = key + "=" + value;
    if (begin < 0) {
        lines << "[" + section + "]" << entry;
        return save(lines);
    }
    for (int i = begin; i < end; ++i) {
        QString k, v;
        if (isKeyLine(lines[i], &k, &v) && k.compare(key, Qt::CaseInsensitive) == 0) {
            // The whole line is replaced, so quotes or spacing around the old value go with it.
            lines[i] = entry;
            return save(lines);
        }
    }
    // New key after the section's last non-empty line.
    int at = end;
    while (at > begin && lines[at - 1].trimmed().isEmpty()) --at;
    // With "[A]", "x=1", "", "[B]" the range is [1, 3) and the entry goes in at 2, which keeps the
    // blank line between the sections.
    lines.insert(at, entry);
    return save(lines);
}

bool IniFile::removeKey(const QString& section, const QString& key) {
    QStringList lines = load();
    const auto [begin, end] = sectionRange(lines, section);
    // Nothing to remove counts as success, and the file is not written.
    if (begin < 0) return true;
    for (int i = begin; i < end; ++i) {
        QString k, v;
        if (isKeyLine(lines[i], &k, &v) && k.compare(key, Qt::CaseInsensitive) == 0) {
            lines.removeAt(i);
            return save(lines);
        }
    }
    return true;
}

bool IniFile::removeSection(const QString& section) {
    QStringList lines = load();
    const auto [begin, end] = sectionRange(lines, section);
    if (begin < 0) return true;
    // Runs from the back so that the indexes still to be removed stay valid, down to begin - 1,
    // the header itself.
    for (int i = end - 1; i >= begin - 1; --i) lines.removeAt(i);
    return save(lines);
}

QStringList IniFile::sections() const {
    QStringList names;
    for (const QString& line : load()) {
        QString name;
        if (isSectionLine(line, &name)) names << name;
    }
    return names;
}

QStringList IniFile::keys(const QString& section) const {
    const QStringList lines = load();
    const auto [begin, end] = sectionRange(lines, section);
    QStringList result;
    if (begin < 0) return result;
    for (int i = begin; i < end; ++i) {
        QString k, v;
        if (isKeyLine(lines[i], &k, &v)) result << k;
    }
    return result;
}

} // namespace brv
