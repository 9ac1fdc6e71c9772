// The desk's CSV files read back as a spreadsheet reads them: by another program's CSV reader
// (Python's csv module, strict about quotes), not by the desk's own code, so that a fault of
// the writer cannot hide behind the same fault in the reader.
//
//   const test::CsvRead read = test::ReadCsvFile(folder + "BVTest.csv");
//   EXPECT_TRUE(read.byteOrderMark);
//   EXPECT_EQ(read.rows[1], (QStringList{"Smith Jr.", "1204"}));
#pragma once
#include <QList>
#include <QString>
#include <QStringList>

namespace brv::test {

struct CsvRead {
    bool exists = false;
    bool byteOrderMark = false;  // the file begins with UTF-8's byte-order mark
    bool crlfLines = false;      // every line of the file ends with CR LF (none outside quotes without)
    QList<QStringList> rows;     // the records, the text inside the quotes as written
    QString error;               // what the reader refused (a malformed file), else ""
};

// The rows of the file, read as UTF-8 (the byte-order mark taken off).
CsvRead ReadCsvFile(const QString& path);

// The rows joined for a compact comparison: fields by "|", records by "\n".
QString CsvText(const CsvRead& read);

} // namespace brv::test
