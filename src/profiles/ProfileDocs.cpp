/*
 * Supplies the texts and paths used when a profile's indicators are mailed or printed and when its
 * picture is looked up. For a mail, rows can first go through OutputIndicatorLines for masking,
 * then IndicatorEmailBody sets them under headings. The body builder changes no card numbers
 * itself, so masking has to come before it.
 */
#include "profiles/ProfileDocs.h"

#include "app/MainConnection.h"
#include "contacts/ContactDocs.h"
#include "platform/Db.h"
#include "security/modCommonCards.h"

#include <QFileInfo>

namespace brv {

QString GetEmailAddressPT(const QString& typeName) {
    try {
        // Should several types share the name, the order makes the lowest TypeID supply the
        // address.
        const auto row = RequireMainConnection().selectOne(
            "SELECT EmailAddress FROM ProfileTS WHERE PreferenceType = ? ORDER BY TypeID", {typeName});
        if (!row || row->isNull("EmailAddress")) return QString();
        return row->text("EmailAddress");
    } catch (const std::exception&) {
        return QString();
    }
}

QString OutputValue(const QString& value, bool cardProtection) {
    return cardProtection ? ReplaceAllCardNumbers(value, false) : value;
}

std::vector<IndicatorLine> OutputIndicatorLines(const std::vector<IndicatorLine>& rows, bool cardProtection) {
    std::vector<IndicatorLine> out;
    out.reserve(rows.size());
    for (const auto& [type, value] : rows) out.emplace_back(OutputValue(type, cardProtection), OutputValue(value, cardProtection));
    return out;
}

QString IndicatorEmailSubject(const QString& firstName, const QString& lastName) {
    return QStringLiteral("The Brevane:  Profile Notes - ") + firstName + QLatin1Char(' ') + lastName;
}

QString IndicatorEmailBody(const std::vector<IndicatorLine>& rows, const std::optional<QString>& chosenType) {
    const QString lf = QStringLiteral("\n");
    const QString indent = QStringLiteral("   ");
    QString body = lf;
    if (chosenType) {
        body += lf + *chosenType + QLatin1Char(':');
        for (const auto& [type, value] : rows)
            if (type == *chosenType) body += lf + indent + value;
        return body;
    }
    QString previous;
    // Needed because previous starts empty: without it a first row with an empty type would get no
    // heading.
    bool first = true;
    for (const auto& [type, value] : rows) {
        // Rows should arrive grouped by type: the types A, A, B give two headings, but A, B, A
        // gives three.
        if (first || type != previous) {
            previous = type;
            body += lf + type + QLatin1Char(':');
        }
        first = false;
        body += lf + indent + value.trimmed();
    }
    return body;
}

QString PhotoFolder(const QString& databaseFolder) {
    QString folder = databaseFolder;
    // "/data" becomes "/data/FoundImages/"; an empty folder gets no slash, which keeps the result
    // relative instead of pointing at the root.
    if (!folder.isEmpty() && !folder.endsWith(QLatin1Char('/'))) folder += QLatin1Char('/');
    return folder + QStringLiteral("FoundImages/");
}

QString GuestPicturePath(const QString& databaseFolder, const QString& fileName) {
    return PhotoFolder(databaseFolder) + fileName;
}

QString ProfilePhotograph(qint32 profileId) {
    const QString photograph = CheckForPhotograph(profileId);
    if (!photograph.trimmed().isEmpty()) return photograph;
    try {
        const auto rows = RequireMainConnection().select(
            "SELECT FileName, FileName2 FROM ContactDocs WHERE SourceType = 'P' AND ContactID = ? AND Description = ? "
            "ORDER BY DocumentID",
            {profileId, QStringLiteral("Guest Picture")});
        QString found;
        for (const auto& row : rows) {
            // The link's path is split over two columns and names a file only when joined.
            const QString path = row.text("FileName") + row.text("FileName2");
            // The loop does not stop at a hit, so a later link replaces an earlier one, while a
            // later link whose file is missing leaves the earlier one standing.
            if (!path.trimmed().isEmpty() && QFileInfo::exists(path)) found = path;
        }
        return found;
    } catch (const std::exception&) {
        return QString();
    }
}

} // namespace brv
