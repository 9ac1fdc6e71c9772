// The report writer's seed rows.
#include "reportwriter/ReportWriterSeed.h"

namespace brv::test {

qint32 ReportWriterSeed::definition(const QString& name, const QString& category, const QString& firstElement,
                                    const Fields& fields) {
    return insert("RWDefaults", "DefaultID",
                  {{"Definition", name}, {"Category", category}, {"FirstDEE", firstElement}, {"SecondDEE", ""},
                   {"ThirdDEE", ""}, {"Concierge", ""}, {"DNICancel", 0}, {"ExportAll", 0}, {"CurrentArch", 0},
                   {"Status", 0}, {"Date1", 0}, {"Date2", 0}, {"Date3", 0}},
                  fields);
}

} // namespace brv::test
