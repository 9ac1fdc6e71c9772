// What a logbook export is asked for, as one plain value: the categories with their chosen
// data-entry fields, the five further criteria (dates, profile types, staff, groups,
// status), the four sort keys and the output file. The export window fills it from its
// controls; the query, the file and a saved definition's text are made from it, and reading
// a definition gives one back.
#pragma once
#include "itineraries/DesignStore.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <QtGlobal>
#include <array>
#include <vector>

namespace brv {

// A row of a criteria list: its key (the ID) and its text as the list shows it.
struct ExportChoice {
    qint32 id = 0;
    QString text;
    bool operator==(const ExportChoice&) const = default;
};

// A category as the window showed it, with its data-entry fields in design order; the
// ticked ones are Chosen. A category counts as chosen while one of its fields is.
struct ExportCategory {
    qint32 logTypeId = 0;
    QString name; // as the category list shows it (trimmed)
    std::vector<BackPanelItem> fields;
    bool chosen() const;
};

// The sort keys a sort box offers: the first box the six keys, each later box "None" first.
inline const QStringList kExportSortKeys = {
    QStringLiteral("Concierge"),      QStringLiteral("Logbook Category"), QStringLiteral("Entry Date"),
    QStringLiteral("Reference Date"), QStringLiteral("Reference Time"),   QStringLiteral("Profile Type")};
inline const QString kExportNoSort = QStringLiteral("None");
inline const QStringList kExportSortOrders = {QStringLiteral("Ascending"), QStringLiteral("Descending")};
constexpr int kExportSortBoxes = 4;

// One sort pair as its two boxes stand: the position in the key box (see
// ExportSortBoxEntries) and in the order box (0 "Ascending", 1 "Descending").
struct ExportSort {
    int key = 0;
    int order = 0;
    bool operator==(const ExportSort&) const = default;
};
// The entries of sort key box 0 to 3.
QStringList ExportSortBoxEntries(int box);

struct ExportCriteria {
    std::vector<ExportCategory> categories; // in the order they were first shown

    bool useDates = false;
    bool byEntryDate = false; // else by reference date
    QDate from, to;

    bool useProfileTypes = false;
    std::vector<ExportChoice> profileTypes; // the ticked rows, in list order
    bool useConcierges = false;
    std::vector<ExportChoice> concierges;
    bool useGroups = false;
    std::vector<ExportChoice> groups;

    bool useStatus = false;
    int status = 0;    // 0 "Open", 1 "Closed", 2 "All"
    int cancelled = 1; // 0 include cancelled entries, 1 leave them out

    std::array<ExportSort, kExportSortBoxes> sorts{};
    QString path;
};

// Whether any category has a chosen field: the export's first condition.
bool HasChosenCategory(const ExportCriteria& criteria);

} // namespace brv
