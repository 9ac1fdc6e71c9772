// A growable list of name and value texts, indexed from 0; the restaurant-booking client
// builds the parameters of its requests with it.
#pragma once
#include <QString>
#include <utility>
#include <vector>

namespace brv {

class NameValuePairs {
public:
    void Add(const QString& name, const QString& value);
    // The index of the last pair (the number of pairs less one); an empty list raises
    // "Subscript out of range" (error 9).
    qint16 Count() const;
    // The name or value at an index from 0 to Count(); another index raises error 9.
    QString Name(int index) const;
    QString Value(int index) const;

private:
    const std::pair<QString, QString>& at(int index) const;
    std::vector<std::pair<QString, QString>> m_pairs;
};

} // namespace brv
