// A long list read a page at a time in its order, for a window that shows the rows as the
// user scrolls: each page is the list's statement cut to the rows after the last row read
// (Keyset::rangesAfter) and to a page's length, so a page starts where the last one ended,
// from the data as it is then. The count of the whole list is asked of the same statement.
//
// KeysetPages reads the rows; ListPages makes them into the items a list shows, numbered
// from 1 in the list's order, and keeps what a window asks of a list read in part: whether it
// has ended, whether a read failed, how many items were handed over and how many the whole
// list holds.
#pragma once
#include "platform/Keyset.h"

#include <QString>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace brv::db {

// A list's statement in parts: the listed columns ("SELECT a, b" or "SELECT DISTINCT a, b"),
// the tables (" FROM t INNER JOIN u ON …") and the list's conditions.
struct ListQuery {
    QString select;
    QString from;
    Where where;
};

// The keyset of an order as a statement writes it: "a, b DESC, c" (columns named as the
// statement names them).
Keyset KeysetOf(Engine engine, const QString& orderList);

class KeysetPages {
public:
    // The order must end in a column that is unique among the listed rows.
    KeysetPages(Connection& connection, ListQuery query, Keyset keyset);
    // Reads on after the last row read until `take` has listed `count` rows or the list ends.
    // `take` makes a row of the list and answers whether it is listed; a row passed over
    // counts for nothing. Each page is read whole before `take` sees its rows, so `take` may
    // read the same connection. A failed read raises its error.
    void next(int count, const std::function<bool(const Row&)>& take);
    bool atEnd() const { return m_atEnd; }
    void end() { m_atEnd = true; }
    // The rows of the whole list (the distinct ones for a SELECT DISTINCT), counted by the
    // database: a list whose `take` leaves rows out leaves them out by its conditions too, so
    // that the count and the rows agree. A failure raises its error.
    qint64 count();

private:
    // Reads up to `count` rows of one range; the rows read, listed or not.
    int readRange(const Where& range, int count, int& listed, const std::function<bool(const Row&)>& take);

    Connection& m_c;
    ListQuery m_query;
    Keyset m_keyset;
    QString m_keyColumns;        // ", a AS KeysetKey0, …": the order's values of each row, last in the row
    std::vector<QVariant> m_last; // the order's values of the last row read
    bool m_atEnd = false;
};

// The items of a list read a page at a time.
template <typename Item>
class ListPages {
public:
    // The item of a row, numbered from 1 in the list; none for a row the list leaves out.
    using Make = std::function<std::optional<Item>(const Row& row, int number)>;
    // Shows a failed read (its box); the list then ends with the items read so far.
    using Failure = std::function<void(const std::exception&)>;

    ListPages(std::unique_ptr<KeysetPages> pages, Make make, Failure failure)
        : m_pages(std::move(pages)), m_make(std::move(make)), m_failure(std::move(failure)) {}

    // Up to `count` further items, fewer only at the list's end or after a failure.
    std::vector<Item> next(int count) {
        std::vector<Item> items;
        try {
            m_pages->next(count, [&](const Row& row) {
                std::optional<Item> item = m_make(row, m_handedOver + int(items.size()) + 1);
                if (!item) return false;
                items.push_back(std::move(*item));
                return true;
            });
        } catch (const std::exception& e) {
            m_failed = true;
            m_pages->end();
            if (m_failure) m_failure(e);
        }
        m_handedOver += int(items.size());
        return items;
    }
    bool atEnd() const { return m_pages->atEnd(); }
    bool failed() const { return m_failed; }
    int rowsHandedOver() const { return m_handedOver; }
    // The items of the whole list, counted once; nothing after a failure (shown).
    std::optional<qint64> count() {
        if (m_total) return m_total;
        try {
            m_total = m_pages->count();
        } catch (const std::exception& e) {
            if (m_failure) m_failure(e);
        }
        return m_total;
    }
    std::optional<qint64> countIfKnown() const { return m_total; }

private:
    std::unique_ptr<KeysetPages> m_pages;
    Make m_make;
    Failure m_failure;
    int m_handedOver = 0;
    bool m_failed = false;
    std::optional<qint64> m_total;
};

} // namespace brv::db
