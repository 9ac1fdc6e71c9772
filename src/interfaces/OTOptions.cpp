#include "interfaces/OTOptions.h"

#include "app/MainConnection.h"
#include "app/OptionKeys.h"
#include "app/Options.h"
#include "app/Settings.h"
#include "platform/Db.h"
#include "platform/VbError.h"

namespace brv {

namespace {

// A stored number as its box shows it (a whole number without a decimal point).
QString numberText(const db::Row& row, const char* column) {
    const QString name = QLatin1String(column);
    if (row.isNull(name)) throw nullError();
    return row.text(name);
}

void fillBlank(QString& text, const char* fallback) {
    if (text.trimmed().isEmpty()) text = QLatin1String(fallback);
}

} // namespace

std::optional<PartnerNumbers> ReadPartnerNumbers() {
    const auto row =
        RequireMainConnection().selectOne(OptionColumnQuery(opt::OTAreaID, opt::OTHotelID, opt::OTPartnerID));
    if (!row) return std::nullopt;
    return PartnerNumbers{numberText(*row, opt::OTAreaID.column), numberText(*row, opt::OTHotelID.column),
                          numberText(*row, opt::OTPartnerID.column)};
}

PartnerCaptions ReadPartnerCaptions() {
    return {GetOption(opt::MetroArea),
            GetOption(opt::OTCategory),
            {GetOption(opt::OTName), GetOption(opt::OTNumber), GetOption(opt::OTTime), GetOption(opt::OTConfirmation),
             GetOption(opt::OTNotes), GetOption(opt::OTPhone)}};
}

void FillBlankPartnerNumbers(PartnerOptionValues& values) {
    fillBlank(values.txtOTHotelID, "0");
    fillBlank(values.txtOTPartnerID, kDefaultPartnerId);
    fillBlank(values.txtOTAreaID, "0");
}

void SavePartnerSettings(const PartnerOptionValues& values, const QString& defaultPhone) {
    SetOptions3(values);
    SetSetting(setting::OTResPhone, defaultPhone);
}

} // namespace brv
