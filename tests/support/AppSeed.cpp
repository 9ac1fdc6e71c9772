// The app's seed rows.
#include "support/AppSeed.h"

namespace brv::test {

// The list type and value are passed apart from the caller's optional fields.
qint32 AppSeed::other(const QString& type, const QString& value, const FieldsOf<OtherTable>& fields) {
    return insert<OtherTable>("OtherID", {{"OtherType", type}, {"OtherValue", value}}, fields);
}

// The variant key lets owners with numeric or text keys share this builder.
qint32 AppSeed::text(const QVariant& key, const QString& type, int sequence, const QVariant& piece) {
    return insert<EvConTextTable>("EvConTextID",
                  {{"EvConKey", key}, {"EvConType", type}, {"Sequence", sequence}, {"NoteField", piece}});
}

} // namespace brv::test
