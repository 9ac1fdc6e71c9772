// The lost-and-found seed rows.
#include "lostfound/LostFoundSeed.h"

namespace brv::test {

// Writes one LostAndFound row per call and returns its ItemID. Found items, lost reports and
// disposed entries share that one table, and the ItemStatus letter F, L or D tells them apart.
// Each method hands insert its defaults first and the caller's fields second, and the caller's
// values win, so a test names just the columns it depends on.
qint32 LostFoundSeed::found(const QString& text, const QString& category, const QString& foundDate,
                            const FieldsOf<LostAndFoundTable>& fields) {
    return insert<LostAndFoundTable>("ItemID",
                  {{"ItemStatus", "F"}, {"ItemText", text}, {"Category", category}, {"FoundDate", foundDate},
                   {"DisposedDate", ""}, {"FoundLocation", "Lobby"}, {"StoredLocation", "Safe"},
                   {"Disposition", "Donate"}, {"TagNumber", ""}, {"FinderName", "Finn"}, {"EstValueFound", 0},
                   {"PhotographName", ""}},
                  fields);
}

qint32 LostFoundSeed::lost(const QString& text, const QString& category, const QString& lostDate,
                           const FieldsOf<LostAndFoundTable>& fields) {
    return insert<LostAndFoundTable>("ItemID",
                  {{"ItemStatus", "L"}, {"ItemText", text}, {"Category", category}, {"LostDate", lostDate},
                   {"LostLocation", "Lobby"}, {"FirstName", "Olga"}, {"LastName", "Owner"}, {"EstValueLost", 0}},
                  fields);
}

// Category is fixed at Bags and no FoundDate is set, so a test that needs either passes it in
// fields.
qint32 LostFoundSeed::disposed(const QString& text, const QString& disposedDate, const FieldsOf<LostAndFoundTable>& fields) {
    return insert<LostAndFoundTable>("ItemID",
                  {{"ItemStatus", "D"}, {"ItemText", text}, {"Category", "Bags"}, {"DisposedDate", disposedDate},
                   {"Disposition", "Donate"}, {"FinderName", "Finn"}, {"PhotographName", ""}},
                  fields);
}

} // namespace brv::test
