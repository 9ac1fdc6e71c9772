/*
 * Stores and reads confirmation texts, each kept as two parts. Both save functions pass the typed
 * text through SplitConfirmation, and readers join the parts with nothing between them. A
 * category's own row is asked for first and the default option text is the fallback.
 */
#include "rentals/RentalTexts.h"

#include "app/ErrorBoxes.h"
#include "app/MainConnection.h"
#include "app/OptionKeys.h"
#include "app/OptionWriters.h"
#include "app/Options.h"
#include "app/TextRules.h"
#include "platform/TextParts.h"

namespace brv {

namespace {
// Stays within the 255 characters of the RentConf1 column.
constexpr int kFirstPart = 250;
}

std::pair<QString, QString> SplitConfirmation(const QString& typed) {
    QString cleaned = CleanStoredText(typed);
    // A text that cleans to a single space counts as empty; otherwise the space would be stored as
    // if it were a text.
    if (cleaned == QLatin1String(" ")) cleaned = QString(QStringLiteral(""));
    const std::vector<QString> parts = SplitToFit(cleaned, {kFirstPart, -1});
    return {parts[0], NotNullText(parts[1])};
}

// The parts are joined without a separator because the split takes nothing out at the cut.
QString DefaultRentalConfirmation() { return GetOption(opt::RentConf1) + GetOption(opt::RentConf2); }

QString GetRentalConfirmation(qint32 categoryId) {
    try {
        const auto row = RequireMainConnection().selectOne(
            QStringLiteral("SELECT RentConf1, RentConf2 FROM RentalCT WHERE CategoryID = ?"), {categoryId});
        // A row wins even when both its parts are empty, so a category can have a blank text; only
        // a missing row or a failed read leads to the default.
        if (row) {
            QString text = NotNullText(row->text("RentConf1")) + NotNullText(row->text("RentConf2"));
            return text.remove(QLatin1Char('\r'));
        }
    } catch (const std::exception&) {
        // The default text serves.
    }
    return DefaultRentalConfirmation();
}

bool UpdateRCRentalText(qint32 categoryId, const QString& typed) {
    try {
        const auto [first, rest] = SplitConfirmation(typed);
        // ON CONFLICT depends on the unique key on CategoryID in RentalCT; without that key the
        // statement fails.
        RequireMainConnection().execute(
            QStringLiteral("INSERT INTO RentalCT (CategoryID, RentConf1, RentConf2) VALUES (?, ?, ?) "
                           "ON CONFLICT (CategoryID) DO UPDATE SET RentConf1 = excluded.RentConf1, "
                           "RentConf2 = excluded.RentConf2"),
            {categoryId, first, rest});
        return true;
    } catch (const std::exception& e) {
        ShowModuleError(FailedProcedure(e, QStringLiteral("UpdateRCRentalText")), QStringLiteral("modDatabase"),
                        asProcError(e));
        return false;
    }
}

bool UpdateRentalText(const QString& typed, bool printCheckOut, bool printCheckIn) {
    const auto [first, rest] = SplitConfirmation(typed);
    try {
        // Both parts and the options in one transaction: a failure at any write stores none.
        db::Connection& c = RequireMainConnection();
        // Each write gets the same connection, which is what places it inside this transaction.
        db::inTransaction(c, [&] {
            WriteOption(c, opt::RentConf1, first);
            WriteOption(c, opt::RentConf2, rest);
            OptionRowUpdate options;
            options.set(opt::PrintCheckOut, printCheckOut);
            options.set(opt::PrintCheckIn, printCheckIn);
            options.run(c);
        });
        return true;
    } catch (const std::exception& e) {
        ShowModuleError(FailedProcedure(e, QStringLiteral("UpdateRentalText")), QStringLiteral("modDatabase"),
                        asProcError(e));
        return false;
    }
}

} // namespace brv
