// Seed rows of the app's own tables, which every desk holds: lookup-list entries (Other) and
// the numbered text pieces of long texts (EvConText). See support/Seed.h for how a builder
// works; options and settings are written by their keys (support/OptionValues.h).
#pragma once
#include "app/AppTables.h"
#include "support/Seed.h"

namespace brv::test {

class AppSeed : public Seed {
public:
    using Seed::Seed;
    // A lookup-list entry: its list's type code ("ProType", "VLKeyword", "B" for letters, ...).
    qint32 other(const QString& type, const QString& value, const FieldsOf<OtherTable>& fields = {});
    // One piece of a long text of an owner: its key, its text type and its place (a Null
    // piece with QVariant()).
    qint32 text(const QVariant& key, const QString& type, int sequence, const QVariant& piece);
};

} // namespace brv::test
