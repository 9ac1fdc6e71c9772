// Seed rows of lost and found: found items, lost reports and disposed entries. See support/Seed.h.
#pragma once
#include "lostfound/LostFoundTables.h"
#include "support/Seed.h"

namespace brv::test {

class LostFoundSeed : public Seed {
public:
    using Seed::Seed;
    // A found item ("F") of a category, found on the date ("yyyy/mm/dd"), with the fields
    // given over the defaults (place "Lobby", storage "Safe", finder "Finn"); its ItemID.
    qint32 found(const QString& text, const QString& category, const QString& foundDate, const FieldsOf<LostAndFoundTable>& fields = {});
    // An open lost report ("L") of an owner; its ItemID.
    qint32 lost(const QString& text, const QString& category, const QString& lostDate, const FieldsOf<LostAndFoundTable>& fields = {});
    // A disposed entry ("D"), disposed on the date; its ItemID.
    qint32 disposed(const QString& text, const QString& disposedDate, const FieldsOf<LostAndFoundTable>& fields = {});
};

} // namespace brv::test
