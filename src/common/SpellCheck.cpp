#include "common/SpellCheck.h"

#include "app/ErrorBoxes.h"
#include "common/modCommon.h"
#include "platform/ProcessWide.h"
#include "platform/RunningCopy.h"
#include "platform/UiService.h"

#include <QFileInfo>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QLocale>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QSet>
#include <QStringDecoder>
#include <QStringEncoder>
#include <QTextCursor>
#include <QVBoxLayout>
#include <hunspell/hunspell.hxx>
#include <map>
#include <vector>

namespace brv {

namespace {

// The error number of a spelling service that is not there.
constexpr long kCannotCreateObject = 429;

QStringList& dictionaryFolders() {
    static ProcessWide<QStringList> folders([] { return DefaultSpellDictionaryFolders(); });
    return *folders;
}

// The hourglass while the dictionary loads and the text is checked; the spelling dialog
// shows the normal pointer.
class WaitCursor {
public:
    WaitCursor() { set(); }
    ~WaitCursor() { restore(); }
    void set() {
        if (!m_on && qobject_cast<QGuiApplication*>(QCoreApplication::instance())) {
            QGuiApplication::setOverrideCursor(Qt::WaitCursor);
            m_on = true;
        }
    }
    void restore() {
        if (m_on) QGuiApplication::restoreOverrideCursor();
        m_on = false;
    }

private:
    bool m_on = false;
};

QString controlText(const QWidget* control) {
    QVariant text = control->property("plainText");
    if (!text.isValid()) text = control->property("text");
    if (!text.isValid()) throw ProcError(438, QStringLiteral("Object doesn't support this property or method"));
    return text.toString();
}

void setControlText(QWidget* control, const QString& text) {
    if (control->property("plainText").isValid())
        control->setProperty("plainText", text);
    else
        control->setProperty("text", text);
}

// Words the check skips: those with digits and those written all in capitals (codes, acronyms).
bool skipWord(const QString& word) {
    bool hasLower = false;
    for (const QChar c : word) {
        if (c.isDigit()) return true;
        if (c.isLower()) hasLower = true;
    }
    return !hasLower && word.size() > 1;
}

// The line of the text the word stands in, for the dialog.
QString contextOf(const QString& text, int at, int length) {
    int begin = int(text.lastIndexOf('\n', at - 1)) + 1;
    int end = int(text.indexOf('\n', at + length));
    if (end < 0) end = int(text.size());
    QString line = text.mid(begin, end - begin).trimmed();
    if (line.size() > 200) line = text.mid(std::max(begin, at - 80), length + 160).trimmed();
    return line;
}

} // namespace

// ---- Dictionary ---------------------------------------------------------------------------

QStringList DefaultSpellDictionaryFolders() {
    return {QStringLiteral("/usr/share/hunspell"), QStringLiteral("/usr/share/myspell"),
            QStringLiteral("/usr/share/myspell/dicts")};
}
QStringList SpellDictionaryFolders() { return dictionaryFolders(); }
void SetSpellDictionaryFolders(const QStringList& folders) { dictionaryFolders() = folders; }

SpellDictionary::~SpellDictionary() = default;

std::unique_ptr<SpellDictionary> SpellDictionary::open() {
    QStringList languages{QLocale::system().name(), QStringLiteral("en_US")};
    languages.removeDuplicates();
    for (const QString& language : languages) {
        for (const QString& folder : dictionaryFolders()) {
            const QString aff = folder + "/" + language + ".aff";
            const QString dic = folder + "/" + language + ".dic";
            if (!QFileInfo(aff).isFile() || !QFileInfo(dic).isFile()) continue;
            std::unique_ptr<SpellDictionary> d(new SpellDictionary);
            d->m_hunspell = std::make_unique<Hunspell>(QFile::encodeName(aff).constData(),
                                                       QFile::encodeName(dic).constData());
            d->m_encoding = QByteArray::fromStdString(d->m_hunspell->get_dict_encoding());
            return d;
        }
    }
    return nullptr;
}

QByteArray SpellDictionary::encode(const QString& word) const {
    QStringEncoder encoder(m_encoding.constData());
    if (!encoder.isValid()) encoder = QStringEncoder(QStringConverter::Latin1);
    return encoder(word);
}

QString SpellDictionary::decode(const std::string& bytes) const {
    QStringDecoder decoder(m_encoding.constData());
    if (!decoder.isValid()) decoder = QStringDecoder(QStringConverter::Latin1);
    return decoder(QByteArray::fromStdString(bytes));
}

bool SpellDictionary::spell(const QString& word) const { return m_hunspell->spell(encode(word).toStdString()); }

QStringList SpellDictionary::suggest(const QString& word) const {
    QStringList out;
    for (const auto& s : m_hunspell->suggest(encode(word).toStdString())) out << decode(s);
    return out;
}

// ---- Dialog -------------------------------------------------------------------------------

frmSpellCheck::frmSpellCheck(const QString& word, const QString& context, const QStringList& suggestions,
                             QWidget* parent)
    : QDialog(parent), m_word(word) {
    setObjectName("frmSpellCheck");
    setWindowTitle("Spelling");
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel("Not in Dictionary:  " + word, this));
    lblContext = new QLabel(context, this);
    lblContext->setWordWrap(true);
    lblContext->setTextFormat(Qt::PlainText);
    layout->addWidget(lblContext);
    layout->addWidget(new QLabel("Change To:", this));
    txtChangeTo = new QLineEdit(suggestions.isEmpty() ? word : suggestions.first(), this);
    layout->addWidget(txtChangeTo);
    layout->addWidget(new QLabel("Suggestions:", this));
    lstSuggestions = new QListWidget(this);
    lstSuggestions->addItems(suggestions);
    if (!suggestions.isEmpty()) lstSuggestions->setCurrentRow(0);
    layout->addWidget(lstSuggestions);

    auto* buttons = new QHBoxLayout;
    cmdIgnore = new QPushButton("&Ignore", this);
    cmdIgnoreAll = new QPushButton("I&gnore All", this);
    cmdChange = new QPushButton("&Change", this);
    cmdChangeAll = new QPushButton("Change A&ll", this);
    cmdCancel = new QPushButton("Cancel", this);
    for (QPushButton* b : {cmdIgnore, cmdIgnoreAll, cmdChange, cmdChangeAll, cmdCancel}) buttons->addWidget(b);
    layout->addLayout(buttons);
    cmdChange->setDefault(true);

    connect(lstSuggestions, &QListWidget::currentTextChanged, txtChangeTo, &QLineEdit::setText);
    connect(lstSuggestions, &QListWidget::itemDoubleClicked, this, [this] { done(Change); });
    connect(cmdIgnore, &QPushButton::clicked, this, [this] { done(Ignore); });
    connect(cmdIgnoreAll, &QPushButton::clicked, this, [this] { done(IgnoreAll); });
    connect(cmdChange, &QPushButton::clicked, this, [this] { done(Change); });
    connect(cmdChangeAll, &QPushButton::clicked, this, [this] { done(ChangeAll); });
    connect(cmdCancel, &QPushButton::clicked, this, [this] { done(Cancel); });
}

QString frmSpellCheck::changeTo() const { return txtChangeTo->text(); }

// ---- The spell check of a text box ----------------------------------------------------------

void SpellCheckRTF(QWidget* textControl, const QString& callerCaption) {
    if (!textControl) return;
    QString original;
    try {
        original = controlText(textControl);
    } catch (const std::exception& e) {
        ShowProcedureError("SpellCheckRTF", kModCommon, asProcError(e));
        return;
    }
    if (original.isEmpty()) return;

    WaitCursor wait;
    try {
        const auto dictionary = SpellDictionary::open();
        if (!dictionary)
            throw ProcError(kCannotCreateObject, QStringLiteral("ActiveX component can't create object"));

        static const QRegularExpression wordPattern(
            QStringLiteral("[\\p{L}\\p{N}]+(?:['\\x{2019}][\\p{L}\\p{N}]+)*"));
        QString text = original;
        // Each change where it was made in the text as it then stood, so that a text box takes
        // it as typing would: what the box keeps track of in its text moves with it.
        struct Change {
            int at, length;
            QString replacement;
        };
        std::vector<Change> changes;
        QSet<QString> ignored;
        std::map<QString, QString> changeAll;
        int from = 0;
        for (;;) {
            const auto match = wordPattern.match(text, from);
            if (!match.hasMatch()) break;
            const QString word = match.captured();
            const int at = int(match.capturedStart());
            from = int(match.capturedEnd());
            if (skipWord(word) || ignored.contains(word) || dictionary->spell(word)) continue;

            QString replacement;
            if (auto it = changeAll.find(word); it != changeAll.end()) {
                replacement = it->second;
            } else {
                frmSpellCheck dialog(word, contextOf(text, at, int(word.size())), dictionary->suggest(word),
                                     textControl->window());
                wait.restore();
                const int action = Ui().showModal(&dialog);
                wait.set();
                if (action == frmSpellCheck::Ignore) continue;
                if (action == frmSpellCheck::IgnoreAll) {
                    ignored.insert(word);
                    continue;
                }
                if (action != frmSpellCheck::Change && action != frmSpellCheck::ChangeAll) break;
                replacement = dialog.changeTo();
                if (action == frmSpellCheck::ChangeAll) changeAll[word] = replacement;
            }
            text.replace(at, word.size(), replacement);
            changes.push_back({at, int(word.size()), replacement});
            from = at + int(replacement.size());
        }

        if (auto* box = qobject_cast<QPlainTextEdit*>(textControl)) {
            QTextCursor edit(box->document());
            edit.beginEditBlock();
            for (const Change& change : changes) {
                edit.setPosition(change.at);
                edit.setPosition(change.at + change.length, QTextCursor::KeepAnchor);
                edit.insertText(change.replacement);
            }
            edit.endEditBlock();
        } else {
            setControlText(textControl, text);
        }
        wait.restore();
        Ui().msgBox("Spell check is completed.", vb::vbInformation, "The Brevane");
        if (!callerCaption.isEmpty()) RunningCopy::activateLocalWindow(callerCaption);
    } catch (const std::exception& e) {
        wait.restore();
        if (controlText(textControl) != original) setControlText(textControl, original);
        const ProcError error = asProcError(e);
        if (error.number() == kCannotCreateObject)
            Ui().msgBox("The Brevane requires Microsoft Word for Spell Checking.", vb::vbExclamation,
                        "Unable to perform Spell Check");
        else
            ShowProcedureError("SpellCheckRTF", kModCommon, error);
    }
}

} // namespace brv

// Qt's meta-object code of this file's classes, compiled with it.
#include "moc_SpellCheck.cpp"
