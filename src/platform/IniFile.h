// A settings file read and written the way the Windows profile-string functions do it:
// sections and keys matched without regard to case, the file's other lines and their order
// left alone, a missing section or file created on write, an empty value kept as "key=",
// and a key or section removed only when asked.
#pragma once
#include <QString>
#include <QStringList>
#include <optional>

namespace brv {

class IniFile {
public:
    explicit IniFile(QString path) : m_path(std::move(path)) {}
    const QString& path() const { return m_path; }

    // The value of a key, or the default when the section or key is missing.
    QString read(const QString& section, const QString& key, const QString& defaultValue = QString()) const;
    std::optional<QString> find(const QString& section, const QString& key) const;
    // Writes a key (creating the section and the file as needed); false when the file cannot be written.
    bool write(const QString& section, const QString& key, const QString& value);
    bool removeKey(const QString& section, const QString& key);
    bool removeSection(const QString& section);
    QStringList sections() const;
    QStringList keys(const QString& section) const;

private:
    QStringList load() const;
    bool save(const QStringList& lines) const;
    QString m_path;
};

} // namespace brv
