// Names kept together in one text, joined by commas: a contact's keywords ("Italian, Wine"), a
// staff member's message groups. The stored format stays as other desks and the reports read
// it; a name that holds a comma itself (stored by an older database) is read whole where the
// desk knows it, and a new name holding one is refused when it is made. Letter case aside
// (Qt::CaseInsensitive) means as the database's text columns compare (db::EqualIgnoringCase).
#pragma once
#include <QString>
#include <QStringList>
#include <vector>

namespace brv {

// Where one name of a joined list lies in it, without the blanks around it.
struct JoinedName {
    qsizetype start = 0;
    qsizetype length = 0;
};

// The names of the list, in order, one for each piece between commas (an empty piece gives an
// empty name, so "" gives one): at the start of each piece the longest known name that stands
// there whole (only blanks then before the next comma or the end) is one name, so a known name
// holding a comma stays one; other text runs to the next comma.
std::vector<JoinedName> NamesInJoinedList(const QString& list, const QStringList& known,
                                          Qt::CaseSensitivity cs = Qt::CaseSensitive);
QStringList NamesOfJoinedList(const QString& list, const QStringList& known, Qt::CaseSensitivity cs = Qt::CaseSensitive);
// Whether the list holds the name whole (blanks around it aside, letter case as the caller says).
bool JoinedListHolds(const QString& list, const QString& name, const QStringList& known,
                     Qt::CaseSensitivity cs = Qt::CaseSensitive);
// The known name holding a comma that the chosen names, joined by ", ", would read back as, in
// place of some of them ("Arts" and "Crafts" beside an older keyword "Arts, Crafts"); "" when
// the joined list reads back as chosen. A window refuses such a set in plain words.
QString NameReadInPlaceOf(const QStringList& chosen, const QStringList& known, Qt::CaseSensitivity cs = Qt::CaseSensitive);
// Whether a new name would hold the separator of the lists it goes into.
inline bool HoldsListSeparator(const QString& name) { return name.contains(QLatin1Char(',')); }

} // namespace brv
