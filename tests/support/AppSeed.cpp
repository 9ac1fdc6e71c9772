// The app's seed rows.
#include "support/AppSeed.h"

namespace brv::test {

qint32 AppSeed::other(const QString& type, const QString& value, const Fields& fields) {
    return insert("Other", "OtherID", {{"OtherType", type}, {"OtherValue", value}}, fields);
}

qint32 AppSeed::optionText(const QString& name, const QVariant& value) {
    return insert("GlobalString", "GlobalStringID", {{"StringName", name}, {"StringValue", value}});
}

qint32 AppSeed::setting(const QString& key, const QVariant& value) {
    return insert("BvSettings", "BvSettingsID", {{"Key", key}, {"Value", value}});
}

qint32 AppSeed::text(const QVariant& key, const QString& type, int sequence, const QVariant& piece) {
    return insert("EvConText", "EvConTextID",
                  {{"EvConKey", key}, {"EvConType", type}, {"Sequence", sequence}, {"NoteField", piece}});
}

} // namespace brv::test
