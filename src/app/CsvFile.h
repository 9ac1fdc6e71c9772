// The one writer of the desk's CSV files, without widgets: its cell writer CsvField and the
// file GridCsvFile, written whole or not at all. Fields are joined by ",", lines end with
// CR LF, the text is UTF-8 behind a byte-order mark, by which a spreadsheet tells UTF-8 from
// its own code page (accented names would come out garbled without it). A cell is kept as
// text where a spreadsheet would take it for a formula, and a field with a comma, double quote
// or line break is quoted as RFC 4180 quotes it, so a cell never splits its line.
#pragma once
#include <QString>
#include <QStringList>
#include <memory>

class QSaveFile;

namespace brv {

// A cell as a CSV file holds it, before quoting: the cell, and every line inside it, that a
// spreadsheet would take for a formula (beginning with "=", "+", "-", "@", a tab or a
// carriage return) gets a leading apostrophe so that it is read as text, unless the line is a
// plain number: a sign, digits and at most one decimal point ("-12.50", "+5", "-.5"). A sum
// such as "-2+3" or a telephone number such as "+41 44 123 45 67" is guarded.
QString CsvCellText(const QString& cell);

// How a CSV file quotes its fields.
enum class CsvQuoting {
    AsNeeded,  // a field with a comma, double quote, CR or LF in double quotes, inner quotes doubled
    Always,    // every field in double quotes, inner quotes doubled
    WithBlanks // as AsNeeded, and a field holding a blank too (the logbook export's data-entry fields)
};

// A telephone number as a mail program's contact import reads it: "+", "(" or a digit first,
// then only digits, blanks and + - ( ) . / ("+41 44 123 45 67", "(555) 010-0100"). Without a
// letter it can call no function, whatever a spreadsheet makes of it.
bool IsPhoneNumberCell(const QString& cell);

// The guard a cell gets. Every cell has the formula guard; a column that a mail program
// imports as a telephone number (never a spreadsheet's file) may write a cell that
// IsPhoneNumberCell takes as it stands, since the import would keep the apostrophe.
enum class CsvGuard { Formula, PhoneNumberAsIs };

// The cell writer of every CSV file: CsvCellText (or the phone number as it stands, where
// asked and it is one), quoted as asked.
QString CsvField(const QString& cell, CsvQuoting quoting = CsvQuoting::AsNeeded, CsvGuard guard = CsvGuard::Formula);

// The bytes a CSV file begins with: UTF-8's byte-order mark.
inline constexpr char kCsvByteOrderMark[] = "\xEF\xBB\xBF";

// One CSV file being written, whole or not at all: the lines go to a temporary file beside
// the target, which takes the target's place only at commit(). The first line comes behind
// the byte-order mark; a file without lines stays empty. Every failure throws
// ProcError (75 access refused, 76 folder missing, 57 a failed write) and leaves an existing
// file of that name as it was.
class GridCsvFile {
public:
    explicit GridCsvFile(const QString& path, CsvQuoting quoting = CsvQuoting::AsNeeded);
    ~GridCsvFile(); // without commit() the temporary file is dropped
    GridCsvFile(const GridCsvFile&) = delete;
    GridCsvFile& operator=(const GridCsvFile&) = delete;

    // One line: the cells through CsvField, joined by ",".
    void writeRow(const QStringList& cells);
    // One line of fields each made by CsvField already (a line whose fields are quoted in
    // different ways), joined by ",".
    void writeFields(const QStringList& fields);
    void commit();

private:
    void writeLine(QString line);
    std::unique_ptr<QSaveFile> m_file;
    CsvQuoting m_quoting;
    bool m_started = false;
};

} // namespace brv
