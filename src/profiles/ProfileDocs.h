// What the profile editor's documents, picture and indicator mail need of the data: the mail
// address kept with an indicator type, the mail's subject and body built from the indicator
// list, the guest picture's place in the photo folder, and the photograph the main window's
// profile list offers.
#pragma once
#include <QString>
#include <optional>
#include <utility>
#include <vector>

namespace brv {

// The mail address stored with the indicator type of that name; "" when there is none or on
// any error.
QString GetEmailAddressPT(const QString& typeName);

// One row of the editor's indicator list: the type and the value as shown.
using IndicatorLine = std::pair<QString, QString>;

// A value as the desk mails or prints it: with card protection on, every card number in it
// masked as the letters mask them (a value stored before protection was on, or by an
// importer, may hold one); unchanged otherwise.
QString OutputValue(const QString& value, bool cardProtection);
// The indicator rows with their types and values through OutputValue, for the mail and the
// print of a profile's indicators.
std::vector<IndicatorLine> OutputIndicatorLines(const std::vector<IndicatorLine>& rows, bool cardProtection);

// The indicator mail's subject for the guest's names.
QString IndicatorEmailSubject(const QString& firstName, const QString& lastName);
// The mail's body, lines ended by LF. With a chosen type: its heading and that type's values
// as they stand; without one (all indicators): a heading each time the type changes along
// the list, each value trimmed. Values are indented by three blanks.
QString IndicatorEmailBody(const std::vector<IndicatorLine>& rows, const std::optional<QString>& chosenType);

// The folder of the desk's photographs (shared with lost and found) in the database folder.
QString PhotoFolder(const QString& databaseFolder);
// The stored path of a picture chosen in the photo folder.
QString GuestPicturePath(const QString& databaseFolder, const QString& fileName);

// The photograph the profile list offers for a profile: its "Photograph" link, else its
// "Guest Picture" link whose file exists (the last one stored); "" when there is none or on
// any error.
QString ProfilePhotograph(qint32 profileId);

} // namespace brv
