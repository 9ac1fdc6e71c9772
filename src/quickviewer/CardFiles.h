// The quick viewer's card files: named files of cards, each file with five captions and a
// note, each card with five values.
#pragma once
#include <QString>
#include <QtGlobal>
#include <array>
#include <vector>

namespace brv {

struct CardFile {
    qint32 categoryId = 0;
    QString category;
    std::array<QString, 5> labels;
    QString notes; // the whole note (its two stored parts joined)
};

struct Card {
    qint32 dataId = 0;
    qint32 categoryId = 0;
    std::array<QString, 5> values;
};

// The card files by name (ID and name only); empty after the box naming GetQVCategories.
std::vector<CardFile> GetQVCategories();
// One card file; categoryId 0 after the box naming GetQVCategory (or when it is gone).
CardFile GetQVCategory(qint32 categoryId);
// Stores a card file (a new one when its ID is 0): its note cleaned and kept in two parts of
// 250 characters and the rest. The file's ID, or 0 after the box naming InsertQVCategory or
// UpdateQVCategory.
qint32 SaveQVCategory(const CardFile& file);
// The cards of a file ordered by their first value; empty after the box naming
// GetQVDataByCategory.
std::vector<Card> GetQVDataByCategory(qint32 categoryId);
// Stores a card (a new one of the file when its ID is 0). Its ID, or 0 after the box naming
// InsertQVData or UpdateQVData.
qint32 SaveQVData(const Card& card);
// The cards of a file; 0 on a failure.
qint32 CountQVData(qint32 categoryId);
// Deletes a card file with its cards in one transaction. 0, or the error number (no box).
long DeleteQVCategory(qint32 categoryId);
// Deletes one card; a failure is silent. True when it ran.
bool DeleteQVData(qint32 dataId);

} // namespace brv
