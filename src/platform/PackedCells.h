#pragma once
// A row's cell texts in one string, the form a long list keeps its rows in: one allocation a
// row instead of one a cell. The string holds the number of cells, each cell's end (two
// characters), then the texts one after another; cells past those held are empty.
#include <QByteArrayView>
#include <QString>
#include <QStringView>
#include <climits>
#include <vector>

namespace brv::PackedCells {

int size(const QString& packed);
QString at(const QString& packed, int c);
// The texts packed, without the cells past `columns` and the empty cells at the end.
QString pack(const std::vector<QString>& texts, int columns = INT_MAX);
// The first n cells.
QString truncated(const QString& packed, int n);

// Packs row after row straight from the texts' sources, through one buffer kept from row to
// row: a cell is written in parts, each cell ends with endCell, each row with take.
class Builder {
public:
    void append(QStringView text);
    void appendUtf8(QByteArrayView text);
    void endCell();
    // The row written, without the cells past `columns`; the builder starts the next row.
    QString take(int columns = INT_MAX);

private:
    std::vector<char16_t> m_text;
    std::vector<uint> m_ends;
};

} // namespace brv::PackedCells
