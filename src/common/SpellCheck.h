// The spelling dictionary (the system's Hunspell dictionaries) and the spelling dialog the
// spell check of a text box walks through.
#pragma once
#include <QDialog>
#include <QString>
#include <QStringList>
#include <memory>

class Hunspell;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace brv {

class SpellDictionary {
public:
    ~SpellDictionary();
    // The dictionary of the user's language (else US English) from the dictionary folders;
    // null when none is installed.
    static std::unique_ptr<SpellDictionary> open();
    bool spell(const QString& word) const;
    QStringList suggest(const QString& word) const;

private:
    SpellDictionary() = default;
    std::unique_ptr<Hunspell> m_hunspell;
    QByteArray m_encoding;
    QByteArray encode(const QString& word) const;
    QString decode(const std::string& bytes) const;
};

// The folders searched for "<language>.aff" and "<language>.dic"; tests point them elsewhere.
QStringList SpellDictionaryFolders();
void SetSpellDictionaryFolders(const QStringList& folders);
QStringList DefaultSpellDictionaryFolders();

// The word of the text not found in the dictionary, with the ways to go on.
class frmSpellCheck : public QDialog {
    Q_OBJECT
public:
    // The result codes of the dialog; Rejected (0) stops the check.
    enum Action { Cancel = 0, Ignore = 1, IgnoreAll = 2, Change = 3, ChangeAll = 4 };

    frmSpellCheck(const QString& word, const QString& context, const QStringList& suggestions,
                  QWidget* parent = nullptr);
    // The text the word is changed to.
    QString changeTo() const;

    QLabel* lblContext = nullptr;
    QLineEdit* txtChangeTo = nullptr;
    QListWidget* lstSuggestions = nullptr;
    QPushButton* cmdIgnore = nullptr;
    QPushButton* cmdIgnoreAll = nullptr;
    QPushButton* cmdChange = nullptr;
    QPushButton* cmdChangeAll = nullptr;
    QPushButton* cmdCancel = nullptr;

    const QString& word() const { return m_word; }

private:
    QString m_word;
};

} // namespace brv
