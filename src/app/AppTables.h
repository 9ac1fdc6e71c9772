// The tables of start-up and the database core: the option row and its named texts, the
// key/value settings, the text store and the lookup lists, with the rows they start with.
#pragma once
#include "platform/Schema.h"

#include <utility>
#include <vector>

namespace brv {

// Long texts as numbered pieces of at most 255 characters per owner and text type.
struct EvConTextTable {
    static constexpr const char* name = "EvConText";
    static constexpr db::ColumnDecl columns[] = {db::Identity("EvConTextID"), db::Int("EvConKey"), db::Text("EvConType", 50),
                                                 db::Int("Sequence"), db::Text("NoteField", 255)};
};

// Lookup-list entries under their list-type code.
struct OtherTable {
    static constexpr const char* name = "Other";
    static constexpr db::ColumnDecl columns[] = {db::Identity("OtherID"), db::Text("OtherType", 10),
                                                 db::Text("OtherValue", 250), db::Text("OtherValue1", 50)};
};

db::TableSet AppTables();

// The named option texts a database holds, with their first values.
std::vector<std::pair<QString, QString>> globalStringDefaults();

} // namespace brv
