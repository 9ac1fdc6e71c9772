/*
 * Moves the list-row colours and the alternating flag between the key/value settings, where they
 * are text, and App().Options.GridColors. One table pairs each colour's key with its field, and
 * both loading and writing walk it; the flag is handled beside it. Loading and saving catch errors
 * and show a box, while WriteGridColors lets them reach its caller. Back colours equal to 0 become
 * 1 on the way out, not on the way in.
 */
#include "app/GridColors.h"

#include "app/AppState.h"
#include "app/ErrorBoxes.h"
#include "app/MainConnection.h"
#include "app/OptionState.h"
#include "app/Settings.h"
#include "platform/Vb.h"

#include <optional>

namespace brv {

namespace {

struct ColorKey {
    TextSetting key;
    qint32 GridColorSet::*member;
};

const ColorKey kColorKeys[] = {
    {setting::CompleteForeColor, &GridColorSet::CompleteForeColor},
    {setting::CompleteBackColor, &GridColorSet::CompleteBackColor},
    {setting::IncompleteForeColor, &GridColorSet::IncompleteForeColor},
    {setting::IncompleteBackColor, &GridColorSet::IncompleteBackColor},
    {setting::PendingForeColor, &GridColorSet::PendingForeColor},
    {setting::PendingBackColor, &GridColorSet::PendingBackColor},
    {setting::CancelledForeColor, &GridColorSet::CancelledForeColor},
    {setting::CancelledBackColor, &GridColorSet::CancelledBackColor},
    {setting::OnHoldForeColor, &GridColorSet::OnHoldForeColor},
    {setting::OnHoldBackColor, &GridColorSet::OnHoldBackColor},
    {setting::AllOthersForeColor, &GridColorSet::AllOthersForeColor},
    {setting::AllOthersBackColor, &GridColorSet::AllOthersBackColor},
    {setting::GridSearchAltColor1, &GridColorSet::GridSearchAltColor1},
    {setting::GridSearchAltColor2, &GridColorSet::GridSearchAltColor2},
};

qint32 colorOf(const QString& text) {
    if (!vb::isNumeric(text)) throw typeMismatchError();
    return vb::toInt32(text.trimmed().remove(',').toDouble());
}

bool flagOf(const QString& text) {
    const QString t = text.trimmed();
    if (t.compare("True", Qt::CaseInsensitive) == 0) return true;
    if (t.compare("False", Qt::CaseInsensitive) == 0) return false;
    // Any number but zero counts as true: "-1" is true, "0" is false.
    if (vb::isNumeric(t)) return t.toDouble() != 0;
    throw typeMismatchError();
}

} // namespace

void LoadGridColors() {
    GridColorSet& colors = App().Options.GridColors;
    try {
        // A text that is no number throws here: colours earlier in the table already have their
        // new values, later ones and the flag keep their old.
        for (const auto& k : kColorKeys) colors.*k.member = colorOf(GetSetting(k.key));
        colors.UseGridAltColor = flagOf(GetSetting(setting::UseGridAltColor));
    } catch (const std::exception& e) {
        ShowProcedureError("LoadGridColors", "modCommon", asProcError(e));
    }
}

void KeepBackColorsVisible(GridColorSet& colors) {
    for (qint32 GridColorSet::*back :
         {&GridColorSet::CompleteBackColor, &GridColorSet::IncompleteBackColor, &GridColorSet::PendingBackColor,
          &GridColorSet::CancelledBackColor, &GridColorSet::OnHoldBackColor, &GridColorSet::AllOthersBackColor})
        if (colors.*back == 0) colors.*back = 1;
}

void WriteGridColors(db::Connection& c, GridColorSet colors, const GridColorSet* loaded) {
    KeepBackColorsVisible(colors);
    std::optional<GridColorSet> before;
    if (loaded) {
        before = *loaded;
        // Raised like the new set, so a back colour loaded as 0 and still 0 compares 1 with 1 and
        // is not written as a change.
        KeepBackColorsVisible(*before);
    }
    db::inTransaction(c, [&] {
        for (const auto& k : kColorKeys)
            if (!before || (*before).*k.member != colors.*k.member)
                WriteSetting(c, k.key, QString::number(colors.*k.member));
        if (!before || before->UseGridAltColor != colors.UseGridAltColor)
            WriteSetting(c, setting::UseGridAltColor, colors.UseGridAltColor ? "True" : "False");
    });
}

bool SaveGridColors() {
    GridColorSet& colors = App().Options.GridColors;
    try {
        // WriteGridColors adjusts only its own copy, so the application's set is adjusted here to
        // match what is stored.
        KeepBackColorsVisible(colors);
        // The fifteen keys are one save: a failure stops it with this procedure's box and
        // leaves the stored colours as they were.
        WriteGridColors(RequireMainConnection(), colors);
        return true;
    } catch (const std::exception& e) {
        ShowProcedureError("SaveGridColors", "modCommon", asProcError(e));
        return false;
    }
}

} // namespace brv
