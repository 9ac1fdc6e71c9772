// Letter templates: named texts with replaceable tokens, offered for letters to a guest and,
// when named like a logbook category, that category's letter. A template is an entry of the
// lookup list "B"; its text lies in the text store under the entry's ID and the type "B", as
// plain text with CR LF line breaks.
#pragma once
#include <QString>
#include <QStringList>
#include <QtGlobal>

namespace brv {

// The tokens every template may hold, in the order the configuration window lists them.
QStringList CommonCorrespondenceTokens();

// One token per data-entry label of the category of that name ("~~~" and the label, a
// trailing ":" dropped), in the order the design gives them; none for a name that is no
// category or a category without labels (a failed read shows its box).
QStringList CategoryCorrespondenceTokens(const QString& categoryName);

enum class TemplateSaveOutcome {
    Saved,
    NameTaken, // a new template whose name another one has already (letter case aside)
    Failed,    // its box shown
};
struct TemplateSave {
    TemplateSaveOutcome outcome = TemplateSaveOutcome::Failed;
    qint32 id = 0; // the template saved
};

// Stores a template in one transaction. A stored one (id above 0) keeps its name and gets the
// new text in place of its old one; a new one (id 0) is added under the name, unless another
// template has that name already, and gets the text under the ID of its insert. A failure
// stores nothing.
TemplateSave SaveCorrespondence(qint32 id, const QString& name, const QString& text);

// Deletes a template and its text in one transaction; false after a failure (its box shown).
bool DeleteCorrespondence(qint32 otherId);

} // namespace brv
