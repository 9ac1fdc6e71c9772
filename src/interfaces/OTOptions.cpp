/*
 * Loads the partner options as text for their boxes and saves back the ones that changed. Saving
 * compares the current values with those loaded, so the caller must keep the loaded set until
 * then. Texts, option-row numbers and settings are written in one transaction on one connection,
 * so a number that cannot be converted stops the whole save.
 */
#include "interfaces/OTOptions.h"

#include "app/ErrorBoxes.h"
#include "app/MainConnection.h"
#include "app/OptionKeys.h"
#include "app/Options.h"
#include "app/Settings.h"
#include "platform/Db.h"
#include "platform/Vb.h"
#include "platform/VbError.h"

namespace brv {

namespace {

// A stored number as its box shows it (a whole number without a decimal point).
QString numberText(const db::Row& row, const char* column) {
    const QString name = QLatin1String(column);
    // A null number is raised as an error, not shown as an empty box; ReadPartnerNumbers does not
    // catch it, so its caller must.
    if (row.isNull(name)) throw nullError();
    return row.text(name);
}

void fillBlank(QString& text, const char* fallback) {
    // Trimming serves only the test: text that is not blank keeps its outer spaces.
    if (text.trimmed().isEmpty()) text = QLatin1String(fallback);
}

qint32 wholeNumber(const QString& text) {
    if (!vb::isNumeric(text)) throw typeMismatchError();
    // Commas are dropped before conversion, so "1,250" gives 1250.
    return vb::toInt32(text.trimmed().remove(u',').toDouble());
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
    // The six element captions stand in the same order as the elements array in
    // StorePartnerSettings; change both together, or a caption is saved under another's key.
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

bool SavePartnerSettings(const PartnerTabValues& now, const PartnerTabValues& loaded) {
    try {
        StorePartnerSettings(RequireMainConnection(), now, loaded);
        return true;
    } catch (const std::exception& e) {
        ShowModuleError(QStringLiteral("SetOptions3"), QStringLiteral("modDatabase"), asProcError(e));
        return false;
    }
}

void StorePartnerSettings(db::Connection& c, const PartnerTabValues& now, const PartnerTabValues& loaded) {
    db::inTransaction(c, [&] {
        const PartnerOptionValues &w = now.options, &was = loaded.options;
        const std::pair<TextOption, QString PartnerOptionValues::*> texts[] = {
            {opt::MetroArea, &PartnerOptionValues::txtOTMetroName}, {opt::OTCategory, &PartnerOptionValues::cboCategory0}};
        for (const auto& [key, member] : texts)
            if (w.*member != was.*member) WriteOption(c, key, w.*member);
        // The element lists in their order: name, number in party, time, confirmation, notes, telephone.
        const TextOption elements[] = {opt::OTName, opt::OTNumber, opt::OTTime, opt::OTConfirmation, opt::OTNotes,
                                       opt::OTPhone};
        // The index pairs each box with its key, so elements needs at least as many entries as
        // cboDEElement.
        for (size_t i = 0; i < w.cboDEElement.size(); ++i)
            if (w.cboDEElement[i] != was.cboDEElement[i]) WriteOption(c, elements[i], w.cboDEElement[i]);
        // The switch and the three numbers share the option row; the numbers are whole
        // numbers, whatever kind of column holds them.
        OptionRowUpdate row;
        if (now.interfaceOn != loaded.interfaceOn) row.set(opt::OpenTable, now.interfaceOn);
        const auto number = [&](const auto& key, QString PartnerOptionValues::*member) {
            // The comparison is between texts, and only a changed text is converted. "1250"
            // retyped as "1,250" is written again with the same value, while an unchanged text is
            // not checked at all.
            if (w.*member != was.*member) row.set(key, wholeNumber(w.*member));
        };
        number(opt::OTHotelID, &PartnerOptionValues::txtOTHotelID);
        number(opt::OTPartnerID, &PartnerOptionValues::txtOTPartnerID);
        number(opt::OTAreaID, &PartnerOptionValues::txtOTAreaID);
        // The row is written once, after the switch and all three numbers have been collected; a
        // set placed below this would miss it.
        row.run(c);
        // The settings use the same connection c, so they belong to the same transaction as the
        // options above.
        if (now.defaultPhone != loaded.defaultPhone) WriteSetting(c, setting::OTResPhone, now.defaultPhone);
        if (now.host != loaded.host) WriteSetting(c, setting::PartnerConciergeHost, now.host);
        if (now.caFile != loaded.caFile) WriteSetting(c, setting::PartnerCAFile, now.caFile);
    });
}

} // namespace brv
