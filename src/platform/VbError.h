// The error a procedure catches at its own boundary: a number and a description, as the
// desk has always reported them. Database errors carry negative numbers (the data layer's
// failures), errors of the program's own carry the classic positive run-time numbers.
#pragma once
#include <QString>
#include <memory>
#include <stdexcept>

namespace brv {

// A text the data layer refused before its statement ran, because the declared column it was
// to go into holds fewer characters: the error boxes name the box that holds it. The text is
// kept only to find that box; it is never shown or logged.
struct RefusedText {
    QString table;  // as the statement names it
    QString column; // as the table declares it
    int width = 0;  // characters the column holds
    qsizetype length = 0; // characters the text has
    QString text;
};

// A database error also carries the driver's own code and the statement with its
// placeholders (never its values), for the support log; a copy as ProcError keeps them.
class ProcError : public std::runtime_error {
public:
    ProcError(long number, const QString& description, QString nativeCode = {}, QString sql = {})
        : std::runtime_error(description.toStdString()), m_number(number), m_description(description),
          m_nativeCode(std::move(nativeCode)), m_sql(std::move(sql)) {}
    long number() const { return m_number; }
    const QString& description() const { return m_description; }
    const QString& nativeCode() const { return m_nativeCode; }
    const QString& sql() const { return m_sql; }
    // The text refused as too long for its column; null for any other error.
    const RefusedText* refusedText() const { return m_refused.get(); }
    void setRefusedText(RefusedText refused) { m_refused = std::make_shared<const RefusedText>(std::move(refused)); }

private:
    long m_number;
    QString m_description;
    QString m_nativeCode;
    QString m_sql;
    std::shared_ptr<const RefusedText> m_refused;
};

// Run-time error numbers the procedures raise or test for.
namespace vberr {
constexpr long Overflow = 6;
constexpr long TypeMismatch = 13;
constexpr long InvalidUseOfNull = 94;
constexpr long PathFileAccess = 75;
constexpr long InvalidPicture = 481;  // a file that is no picture
constexpr long ItemNotFound = 3265;   // a field name the result does not have
constexpr long DuplicateKey = 3022;   // a unique key refused the row
}

// Error numbers of the data layer (always negative).
namespace dberr {
constexpr long StatementFailed = -2147217900;  // the command text failed on the server
constexpr long ConnectionFailed = -2147467259; // the connection could not be opened or was lost
}

inline ProcError nullError() { return ProcError(vberr::InvalidUseOfNull, QStringLiteral("Invalid use of Null")); }
inline ProcError overflowError() { return ProcError(vberr::Overflow, QStringLiteral("Overflow")); }
inline ProcError typeMismatchError() { return ProcError(vberr::TypeMismatch, QStringLiteral("Type mismatch")); }
inline ProcError itemNotFoundError(const QString& name) {
    return ProcError(vberr::ItemNotFound,
                     QStringLiteral("Item cannot be found in the collection corresponding to the requested name or ordinal. (%1)").arg(name));
}

} // namespace brv
