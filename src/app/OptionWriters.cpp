/*
 * Stores option values in the columns of GlobalValues, in GlobalString rows found by name and, per
 * language, through WriteSetting. Each writer hands a lambda to runWriter, which runs it in a
 * transaction and turns an exception into an error box and a false result. The two large savers
 * compare each value with what the window loaded, send changed texts one by one, and collect
 * changed columns in an OptionRowUpdate that goes out as a single UPDATE. The snapshot functions
 * support a later check for clashes between desks, and the daily date is claimed through the row
 * count of a conditional UPDATE.
 */
#include "app/OptionWriters.h"

#include "app/AppState.h"
#include "app/ErrorBoxes.h"
#include "app/MainConnection.h"
#include "app/OptionState.h"
#include "app/Options.h"
#include "app/Settings.h"
#include "app/TextRules.h"
#include "platform/Clock.h"
#include "platform/Vb.h"

#include <QSqlRecord>

namespace brv {

namespace {


QString numberText(const QString& text) { return QString(text).trimmed().remove(','); }

qint16 wholeNumber16(const QString& text) {
    if (!vb::isNumeric(text)) throw typeMismatchError();
    return vb::toInt16(numberText(text).toDouble());
}

// Stricter than wholeNumber16: commas are not removed, so "1,200" throws a type mismatch, as does
// an empty text.
double floatingNumber(const QString& text) {
    bool ok = false;
    const double value = text.trimmed().toDouble(&ok);
    if (!ok) throw typeMismatchError();
    return value;
}

// Runs one writer's work in one transaction and shows the writer's error box on failure.
template <typename Fn>
bool runWriter(const QString& procedure, Fn&& work) {
    try {
        // Fetched inside the try, so that a missing connection that throws also ends in the
        // writer's error box.
        db::Connection& c = RequireMainConnection();
        // An exception from the work leaves inTransaction before it reaches the catch, so this
        // writer's own transaction is over by the time the box waits for the user.
        db::inTransaction(c, [&] { work(c); });
        return true;
    } catch (const std::exception& e) {
        ShowModuleError(procedure, kModDatabase, asProcError(e));
        return false;
    }
}

} // namespace

// True is stored as the number 1, not as the -1 of Visual Basic.
void OptionRowUpdate::set(const BoolOption& key, bool on) { m_update.set(QLatin1String(key.column), on ? 1 : 0); }
void OptionRowUpdate::set(const IntegerOption& key, qint16 value) {
    m_update.set(QLatin1String(key.column), qint64(value));
}
void OptionRowUpdate::set(const LongOption& key, qint32 value) {
    m_update.set(QLatin1String(key.column), qint64(value));
}
void OptionRowUpdate::set(const DoubleOption& key, double value) { m_update.set(QLatin1String(key.column), value); }
void OptionRowUpdate::set(const RowTextOption& key, const QString& value) {
    m_update.set(QLatin1String(key.column), NotNullText(value));
}
void OptionRowUpdate::run(db::Connection& c) const {
    // An UPDATE with an empty SET list is not valid SQL. This return lets SetOptions2 call run
    // without first asking whether anything changed.
    if (m_update.empty()) return;
    // The Where carries no condition, so the statement applies to the whole table; this relies on
    // GlobalValues holding one row.
    c.execute(m_update.where(db::Where(c.engine())));
}

// The affected-row count is not looked at, so the caller gets no sign when no row has the name.
void WriteOption(db::Connection& c, const TextOption& key, const QString& value) {
    c.execute("UPDATE GlobalString SET StringValue = ? WHERE StringName = ?",
              {NotNullText(value), QString::fromLatin1(key.row)});
}

// The result of runWriter is dropped: a failure is shown to the user, but the caller cannot tell
// it from success.
void UpdateGlobalString(const QString& value, const TextOption& key) {
    runWriter("UpdateGlobalString", [&](db::Connection& c) { WriteOption(c, key, value); });
}

// The two loaded pointers are independent: with loaded given but loadedColors null, all six
// colours are written while the rest is compared. Texts are sent before the resend interval is
// checked, so an unreadable interval throws after some rows were updated, and the transaction
// takes those back.
bool SetOptions(const ConfigOptionValues& w, const OptionColors& colors, const ConfigOptionValues* loaded,
                const OptionColors* loadedColors) {
    return runWriter("SetOptions", [&](db::Connection& c) {
        // A value is written unless the window shows it as it was loaded.
        auto text = [&](const TextOption& key, const QString& now, const QString* before) {
            // A null before means there is nothing to compare with, so the value is written.
            // QString treats null and empty as equal, so going from one to the other is no change.
            if (!before || now != *before) WriteOption(c, key, now);
        };
        // Gives the address of a member in the loaded values, or null when none were passed, which
        // is the form the text lambda expects.
        auto from = [](const auto* whole, auto member) { return whole ? &(whole->*member) : nullptr; };
        text(opt::DefaultAreaCode, w.txtDefaultAreaCode, from(loaded, &ConfigOptionValues::txtDefaultAreaCode));
        text(opt::MasterComputer, w.txtComputerName, from(loaded, &ConfigOptionValues::txtComputerName));
        // Each key is paired with one member, so the new and the loaded colour are read from the
        // same place. The allOthers colour is stored under ColorProfile.
        const std::pair<TextOption, QString OptionColors::*> colorRows[] = {
            {opt::ColorCancel, &OptionColors::cancelled}, {opt::ColorComplete, &OptionColors::complete},
            {opt::ColorOnHold, &OptionColors::onHold},    {opt::ColorPending, &OptionColors::pending},
            {opt::ColorIncomplete, &OptionColors::incomplete}, {opt::ColorProfile, &OptionColors::allOthers},
        };
        for (const auto& [key, member] : colorRows) text(key, colors.*member, from(loadedColors, member));
        text(opt::DefaultCountry, w.txtDefaultCountry, from(loaded, &ConfigOptionValues::txtDefaultCountry));
        const TextOption mapPoint[] = {opt::MapPointKey, opt::MapPointDataPath};
        // The index ties txtMapPoint to the mapPoint keys, so both must keep the same order and
        // length.
        for (size_t i = 0; i < w.txtMapPoint.size(); ++i) {
            if (!w.txtMapPoint[i]) continue;
            const std::optional<QString>* before = loaded ? &loaded->txtMapPoint[i] : nullptr;
            // A loaded entry without a value also gives null. A page first opened after the window
            // loaded therefore has its text written, even if it equals the stored one.
            text(mapPoint[i], *w.txtMapPoint[i], before && *before ? &**before : nullptr);
        }

        OptionRowUpdate words;
        // The type of the key picks the set overload, so each option is bound in its own form.
        // With loaded null every value is set.
        auto put = [&](OptionRowUpdate& u, const auto& key, auto member) {
            if (!loaded || w.*member != loaded->*member) u.set(key, w.*member);
        };
        put(words, opt::TrueWord, &ConfigOptionValues::txtTrueValue);
        put(words, opt::FalseWord, &ConfigOptionValues::txtFalseValue);
        if (!words.empty()) words.run(c);

        OptionRowUpdate u;
        using V = ConfigOptionValues;
        put(u, opt::SecureContacts, &V::SecureContactsFlag);
        put(u, opt::SecureEvents, &V::SecureEventsFlag);
        put(u, opt::SecureGroups, &V::SecureGroupsFlag);
        put(u, opt::SecureProfiles, &V::SecureProfilesFlag);
        put(u, opt::MsgCtrControl, &V::chkMsgCtrControl);
        put(u, opt::Whiteboard, &V::chkReplaceWB);
        put(u, opt::NoMessaging, &V::chkRestrictMessaging);
        put(u, opt::GuestDisabled, &V::chkDisableGuest);
        put(u, opt::Rental, &V::chkRental4Restrict);
        // Converted before any comparison, so an unreadable entry stops the save even if the user
        // never touched it. Comparing numbers rather than texts means "05" loaded and "5" now
        // count as unchanged.
        const qint16 resend = wholeNumber16(w.txtResendInterval);
        bool resendChanged = !loaded;
        if (loaded) {
            try {
                resendChanged = wholeNumber16(loaded->txtResendInterval) != resend;
            } catch (const std::exception&) {
                // An unreadable loaded text must not block the save that replaces it, so its
                // exception ends here and the new number is written.
                resendChanged = true;
            }
        }
        if (resendChanged) u.set(opt::ResendInterval, resend);
        // The order matches the indexes of chkHideRestrict. The loop runs to that array's size, so
        // a fifth box would need a fifth key here.
        const BoolOption hidden[] = {opt::HideCN, opt::HideCD, opt::HideEN, opt::HideBV};
        for (size_t i = 0; i < w.chkHideRestrict.size(); ++i)
            if (!loaded || w.chkHideRestrict[i] != loaded->chkHideRestrict[i]) u.set(hidden[i], w.chkHideRestrict[i]);
        put(u, opt::NoLUE, &V::chkDisableLUE);
        put(u, opt::AuthorizePurge, &V::AuthorizePurgeFlag);
        put(u, opt::SecureNotifys, &V::chkGNotifys);
        put(u, opt::UseGuestID, &V::chkGuestID);
        put(u, opt::UseGuestIDMand, &V::chkGuestIDMand);
        put(u, opt::CrossStreets, &V::optCityCross1);
        put(u, opt::LanguageID, &V::CurrentLanguageID);
        put(u, opt::InactivateIdleUsers, &V::InactivateIdleUsersFlag);
        put(u, opt::LockOut, &V::LockOutFlag);
        put(u, opt::StrongPasswords, &V::StrongPasswordsFlag);
        put(u, opt::PasswordExpiry, &V::PasswordExpiryFlag);
        put(u, opt::AutoLogoff, &V::AutoLogoffFlag);
        put(u, opt::TimeSegments, &V::chkAvailable);
        put(u, opt::StartWithToday, &V::chkStartupToday);
        put(u, opt::Yesterday, &V::chkYTasks);
        put(u, opt::StartWithTodayAll, &V::chkShowAll);
        put(u, opt::DoNotSyncRefDate, &V::chkDoNotSync);
        put(u, opt::IsResidential, &V::chkResidential);
        put(u, opt::PasswordDays, &V::PasswordMaxDays);
        put(u, opt::LogonDays, &V::InactiveUserDays);
        put(u, opt::MaxLogonAttempts, &V::MaxLogonAttempts);
        put(u, opt::InactiveMinutes, &V::AutoLogoffMinutes);
        put(u, opt::NoMailMsg, &V::chkGotMail);
        put(u, opt::GuestPrintAbility, &V::chkGuestCanPrint);
        put(u, opt::ProperCaseName, &V::chkProperCase);
        put(u, opt::CardProtection, &V::CardProtectionOn);
        put(u, opt::LostAndFoundEnabled, &V::chkLostAndFound);
        put(u, opt::KeyControlEnabled, &V::chkKeyControl);
        put(u, opt::TimedServicesEnabled, &V::chkTimedServices);
        if (!u.empty()) u.run(c);
    });
}

// Values come from two places: the window's struct and App().Options, which is read here at save
// time. The caller must therefore have put its new program values in App().Options before the
// call; a failed save does not put the earlier ones back.
bool SetOptions2(const PrintOptionValues& w, qint16 eventStyle, const PrintOptionsShown* loaded) {
    AppState& app = App();
    const OptionState& o = app.Options;
    return runWriter("SetOptions2", [&](db::Connection& c) {
        const PrintOptionValues* was = loaded ? &loaded->values : nullptr;
        const OptionState* wasOptions = loaded ? &loaded->options : nullptr;
        const std::pair<TextOption, QString PrintOptionValues::*> texts[] = {
            {opt::BulkPrintNotify, &PrintOptionValues::cboNotified}, {opt::Valediction, &PrintOptionValues::txtValediction},
            {opt::QuillonCode, &PrintOptionValues::txtQUILLONCode},
        };
        const TextOption headings[] = {opt::ConfirmationText1, opt::ConfirmationText2, opt::ConfirmationText3};
        const TextOption emails[] = {opt::TamberlyEmail1, opt::TamberlyEmail2};
        // These three texts are stored twice: here under names without a language, and further
        // down as settings of the selected language. The named rows thus follow the language last
        // saved with a changed text.
        for (size_t i = 0; i < 3; ++i)
            if (!was || w.txtConfirmationText[i] != was->txtConfirmationText[i])
                WriteOption(c, headings[i], w.txtConfirmationText[i]);
        for (const auto& [key, member] : texts)
            if (!was || w.*member != was->*member) WriteOption(c, key, w.*member);
        for (size_t i = 0; i < 2; ++i)
            if (!was || w.txtEmail[i] != was->txtEmail[i]) WriteOption(c, emails[i], w.txtEmail[i]);

        // A language's own values are written whole when the window shows another language
        // than it loaded.
        const qint32 language = w.cboLanguageItemData;
        // Null when the language differs, which makes the tests below write everything. If
        // language 1 was loaded and 2 is saved with the same font name, a plain comparison would
        // find no change and leave language 2 with whatever it had.
        const PrintOptionValues* sameLanguage = was && was->cboLanguageItemData == language ? was : nullptr;
        for (size_t i = 0; i < 3; ++i)
            if (!sameLanguage || w.txtConfirmationText[i] != sameLanguage->txtConfirmationText[i])
                WriteSetting(c, setting::ConfirmationTexts[i], language, w.txtConfirmationText[i]);
        if (!sameLanguage || w.cboFontNames != sameLanguage->cboFontNames)
            WriteSetting(c, setting::LetterFontName, language, w.cboFontNames);
        if (!sameLanguage || w.cboFontSize != sameLanguage->cboFontSize)
            WriteSetting(c, setting::LetterFontSize, language, w.cboFontSize);

        OptionRowUpdate u;
        auto window = [&](const auto& key, auto member) {
            if (!was || w.*member != was->*member) u.set(key, w.*member);
        };
        // Takes both values rather than a member pointer, because margins are nested one level
        // deeper in OptionState.
        auto program = [&](const auto& key, const auto& now, const auto& before) {
            if (!wasOptions || now != before) u.set(key, now);
        };
        // A number box compares as the number it holds; a loaded text that held none counts as changed.
        auto number = [&](const DoubleOption& key, const QString& now, const QString* before) {
            // As with the resend interval, the entry is parsed first, so an unreadable one fails
            // the save even when unchanged. "1.50" and "1.5" give the same number and cause no
            // write.
            const double value = floatingNumber(now);
            bool changed = !before;
            if (before) {
                try {
                    changed = floatingNumber(*before) != value;
                } catch (const std::exception&) {
                    changed = true;
                }
            }
            if (changed) u.set(key, value);
        };
        // With nothing loaded, b refers to o only so that the calls below have something to name;
        // program then sets every value without looking at it.
        const OptionState& b = wasOptions ? *wasOptions : o;
        // This font comes from App().Options and goes to the option row, while the window's
        // cboFontNames and cboFontSize went to the language's settings above.
        program(opt::LetterheadFontName, o.LetterFontName, b.LetterFontName);
        program(opt::LetterheadFontSize, o.LetterFontSize, b.LetterFontSize);
        program(opt::ConfirmationStyle, o.ConfirmationStyleSetting, b.ConfirmationStyleSetting);
        if (!loaded || eventStyle != loaded->eventStyle) u.set(opt::EventStyle, eventStyle);
        program(opt::LetterheadLeftMargin, o.LetterheadMargins.left, b.LetterheadMargins.left);
        program(opt::LetterheadRightMargin, o.LetterheadMargins.right, b.LetterheadMargins.right);
        program(opt::LetterheadTopMargin, o.LetterheadMargins.top, b.LetterheadMargins.top);
        program(opt::LetterheadBottomMargin, o.LetterheadMargins.bottom, b.LetterheadMargins.bottom);
        program(opt::ConfirmationLeftMargin, o.ConfirmationFormMargins.left, b.ConfirmationFormMargins.left);
        program(opt::ConfirmationRightMargin, o.ConfirmationFormMargins.right, b.ConfirmationFormMargins.right);
        program(opt::ConfirmationTopMargin, o.ConfirmationFormMargins.top, b.ConfirmationFormMargins.top);
        program(opt::ConfirmationBottomMargin, o.ConfirmationFormMargins.bottom, b.ConfirmationFormMargins.bottom);
        using V = PrintOptionValues;
        window(opt::ShowReport, &V::chkShowReport);
        window(opt::PrintRoom, &V::chkPrintRoom);
        window(opt::PrintLogID, &V::chkPrintLogID);
        window(opt::PrintRmNO, &V::chkPrintRmNO);
        window(opt::SignatureSpacing, &V::chkSignatureSpacing);
        window(opt::PrintRoomItin, &V::chkPrintRoomItin);
        program(opt::NoPrintPreview, o.NoPrintPreviewFlag, b.NoPrintPreviewFlag);
        window(opt::BulkPrint, &V::chkUpdateBulkPrint);
        window(opt::UnNotifiedOnly, &V::chkUnNotifiedOnly);
        window(opt::PrintTeam, &V::chkPrintTeam);
        program(opt::UseLHLogo, o.UseLHLogoFlag, b.UseLHLogoFlag);
        const DoubleOption lefts[] = {opt::LogoLeftMargin, opt::Logo1LeftMargin};
        // The txtLogoTop values are stored under the two keys named RightMargin. Index 0 is the
        // Logo set and index 1 the Logo1 set in all three arrays.
        const DoubleOption tops[] = {opt::LogoRightMargin, opt::Logo1RightMargin};
        const DoubleOption aspects[] = {opt::LogoAspect, opt::Logo1Aspect};
        for (size_t i = 0; i < 2; ++i) {
            number(lefts[i], w.txtLogoLeft[i], was ? &was->txtLogoLeft[i] : nullptr);
            number(tops[i], w.txtLogoTop[i], was ? &was->txtLogoTop[i] : nullptr);
            number(aspects[i], w.txtLogoAspect[i], was ? &was->txtLogoAspect[i] : nullptr);
        }
        program(opt::LetterheadPaperSize, o.LetterheadPaperSize, b.LetterheadPaperSize);
        program(opt::ReportPaperSize, o.ReportPaperSize, b.ReportPaperSize);
        window(opt::PrintMasterID, &V::chkPrintID);
        u.run(c);
    });
}

// Writes the flag on each call without comparing, and does not report a failure to the caller
// beyond the box.
void SetOptionsIFH() {
    runWriter("SetOptionsIFH", [&](db::Connection& c) {
        OptionRowUpdate u;
        u.set(opt::UseHeadFoot, App().Options.UseHeadFootFlag);
        u.run(c);
    });
}

StoredOptionValues ReadStoredOptionValues(db::Connection& c) {
    StoredOptionValues stored;
    // SELECT * takes in columns that no writer here touches, so the comparison covers them too.
    // Without a row the snapshot has no globalvalues places.
    if (const auto row = c.selectOne(QStringLiteral("SELECT * FROM GlobalValues"))) {
        const QSqlRecord& r = row->record();
        // The table prefix keeps equal names in different tables apart, and lower case makes two
        // snapshots match whatever case the names come back in.
        for (int i = 0; i < r.count(); ++i)
            stored.places[QStringLiteral("globalvalues.") + r.fieldName(i).toLower()] = r.value(i);
    }
    for (const db::Row& row : c.select(QStringLiteral("SELECT StringName, StringValue FROM GlobalString")))
        stored.places[QStringLiteral("globalstring.") + row.text(QStringLiteral("StringName")).toLower()] =
            row.value(QStringLiteral("StringValue"));
    for (const db::Row& row : c.select(QStringLiteral("SELECT Key, Value FROM BvSettings")))
        stored.places[QStringLiteral("bvsettings.") + row.text(QStringLiteral("Key")).toLower()] = row.value(QStringLiteral("Value"));
    return stored;
}

QStringList OptionsOverwritten(const StoredOptionValues& loaded, const StoredOptionValues& before,
                               const StoredOptionValues& after) {
    // A place absent from a snapshot reads as an invalid QVariant, so a row another desk added
    // since loading counts as a change.
    const auto at = [](const StoredOptionValues& values, const QString& place) {
        const auto found = values.places.find(place);
        return found == values.places.end() ? QVariant() : found->second;
    };
    QStringList places;
    // With A loaded, B before and C after, the place is listed: the save replaced another desk's
    // B. A, B, B is skipped because the save left it alone, and A, A, C because only this save
    // changed it. The walk covers the places in after, so one that has vanished is not reported.
    for (const auto& [place, now] : after.places) {
        const QVariant was = at(before, place);
        if (now == was) continue;
        if (was != at(loaded, place)) places << place;
    }
    return places;
}

QString GetDailyDate() {
    db::Connection& c = RequireMainConnection();
    auto row = c.selectOne(OptionColumnQuery(opt::DailyDate));
    // A missing option row is an error here, unlike a row that holds no date yet.
    if (!row) throw noCurrentRecordError();
    return row->text(opt::DailyDate.column);
}

std::optional<bool> UpdateDailyDate() {
    const QString today = vb::dateText(Clock::today());
    // Set inside the lambda but trusted only once runWriter returns true: a commit can still fail
    // after the statement has counted its row.
    bool claimed = false;
    // One statement sets the date and tells whether this call changed it: of two workstations
    // starting together, only one finds another day stored.
    const bool written = runWriter("UpdateDailyDate", [&](db::Connection& c) {
        // IS NULL is needed because NULL <> value is not true in SQL, so a date never set could
        // never be claimed. With yesterday stored, the first workstation changes one row and gets
        // true; the second then finds today stored, changes none and gets false.
        claimed = c.execute(QStringLiteral("UPDATE GlobalValues SET %1 = ? WHERE %1 IS NULL OR %1 <> ?")
                                .arg(QLatin1String(opt::DailyDate.column)),
                            {today, today}) > 0;
    });
    // Callers must tell an empty result from false: empty means the claim failed, false that today
    // was already taken.
    if (!written) return std::nullopt;
    return claimed;
}

} // namespace brv
