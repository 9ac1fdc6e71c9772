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

namespace brv {

namespace {

const QString kModule = QStringLiteral("modDatabase");

QString numberText(const QString& text) { return QString(text).trimmed().remove(','); }

qint16 wholeNumber16(const QString& text) {
    if (!vb::isNumeric(text)) throw typeMismatchError();
    return vb::toInt16(numberText(text).toDouble());
}

qint32 wholeNumber32(const QString& text) {
    if (!vb::isNumeric(text)) throw typeMismatchError();
    return vb::toInt32(numberText(text).toDouble());
}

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
        db::Connection& c = RequireMainConnection();
        db::inTransaction(c, [&] { work(c); });
        return true;
    } catch (const std::exception& e) {
        ShowModuleError(procedure, kModule, asProcError(e));
        return false;
    }
}

} // namespace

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
void OptionRowUpdate::run(db::Connection& c) const { c.execute(m_update.where(db::Where(c.engine()))); }

void WriteOption(db::Connection& c, const TextOption& key, const QString& value) {
    c.execute("UPDATE GlobalString SET StringValue = ? WHERE StringName = ?",
              {NotNullText(value), QString::fromLatin1(key.row)});
}

void UpdateGlobalString(const QString& value, const TextOption& key) {
    runWriter("UpdateGlobalString", [&](db::Connection& c) { WriteOption(c, key, value); });
}

bool SetOptions(const ConfigOptionValues& w, const OptionColors& colors) {
    return runWriter("SetOptions", [&](db::Connection& c) {
        const std::pair<TextOption, QString> texts[] = {
            {opt::DefaultAreaCode, w.txtDefaultAreaCode}, {opt::MasterComputer, w.txtComputerName},
            {opt::ColorCancel, colors.cancelled}, {opt::ColorComplete, colors.complete},
            {opt::ColorOnHold, colors.onHold}, {opt::ColorPending, colors.pending},
            {opt::ColorIncomplete, colors.incomplete}, {opt::ColorProfile, colors.allOthers},
            {opt::DefaultCountry, w.txtDefaultCountry},
        };
        for (const auto& [key, value] : texts) WriteOption(c, key, value);
        const TextOption mapPoint[] = {opt::MapPointKey, opt::MapPointDataPath};
        for (size_t i = 0; i < w.txtMapPoint.size(); ++i)
            if (w.txtMapPoint[i]) WriteOption(c, mapPoint[i], *w.txtMapPoint[i]);

        OptionRowUpdate words;
        words.set(opt::TrueWord, w.txtTrueValue);
        words.set(opt::FalseWord, w.txtFalseValue);
        words.run(c);

        OptionRowUpdate u;
        u.set(opt::SecureContacts, w.SecureContactsFlag);
        u.set(opt::SecureEvents, w.SecureEventsFlag);
        u.set(opt::SecureGroups, w.SecureGroupsFlag);
        u.set(opt::SecureProfiles, w.SecureProfilesFlag);
        u.set(opt::MsgCtrControl, w.chkMsgCtrControl);
        u.set(opt::Whiteboard, w.chkReplaceWB);
        u.set(opt::NoMessaging, w.chkRestrictMessaging);
        u.set(opt::GuestDisabled, w.chkDisableGuest);
        u.set(opt::Rental, w.chkRental4Restrict);
        u.set(opt::ResendInterval, wholeNumber16(w.txtResendInterval));
        u.set(opt::HideCN, w.chkHideRestrict[0]);
        u.set(opt::HideCD, w.chkHideRestrict[1]);
        u.set(opt::HideEN, w.chkHideRestrict[2]);
        u.set(opt::HideBV, w.chkHideRestrict[3]);
        u.set(opt::NoLUE, w.chkDisableLUE);
        u.set(opt::AuthorizePurge, w.AuthorizePurgeFlag);
        u.set(opt::SecureNotifys, w.chkGNotifys);
        u.set(opt::UseGuestID, w.chkGuestID);
        u.set(opt::UseGuestIDMand, w.chkGuestIDMand);
        u.set(opt::CrossStreets, w.optCityCross1);
        u.set(opt::LanguageID, w.CurrentLanguageID);
        u.set(opt::InactivateIdleUsers, w.InactivateIdleUsersFlag);
        u.set(opt::LockOut, w.LockOutFlag);
        u.set(opt::StrongPasswords, w.StrongPasswordsFlag);
        u.set(opt::PasswordExpiry, w.PasswordExpiryFlag);
        u.set(opt::AutoLogoff, w.AutoLogoffFlag);
        u.set(opt::TimeSegments, w.chkAvailable);
        u.set(opt::StartWithToday, w.chkStartupToday);
        u.set(opt::Yesterday, w.chkYTasks);
        u.set(opt::StartWithTodayAll, w.chkShowAll);
        u.set(opt::DoNotSyncRefDate, w.chkDoNotSync);
        u.set(opt::IsResidential, w.chkResidential);
        u.set(opt::PasswordDays, w.PasswordMaxDays);
        u.set(opt::LogonDays, w.InactiveUserDays);
        u.set(opt::MaxLogonAttempts, w.MaxLogonAttempts);
        u.set(opt::InactiveMinutes, w.AutoLogoffMinutes);
        u.set(opt::NoMailMsg, w.chkGotMail);
        u.set(opt::GuestPrintAbility, w.chkGuestCanPrint);
        u.set(opt::ProperCaseName, w.chkProperCase);
        u.run(c);
    });
}

bool SetOptions2(const PrintOptionValues& w, qint16 eventStyle) {
    AppState& app = App();
    return runWriter("SetOptions2", [&](db::Connection& c) {
        const std::pair<TextOption, QString> texts[] = {
            {opt::ConfirmationText1, w.txtConfirmationText[0]}, {opt::ConfirmationText2, w.txtConfirmationText[1]},
            {opt::ConfirmationText3, w.txtConfirmationText[2]}, {opt::BulkPrintNotify, w.cboNotified},
            {opt::Valediction, w.txtValediction}, {opt::QuillonCode, w.txtQUILLONCode},
            {opt::TamberlyEmail1, w.txtEmail[0]}, {opt::TamberlyEmail2, w.txtEmail[1]},
        };
        for (const auto& [key, value] : texts) WriteOption(c, key, value);

        const qint32 language = w.cboLanguageItemData;
        for (int i = 0; i < 3; ++i) WriteSetting(c, setting::ConfirmationTexts[i], language, w.txtConfirmationText[i]);
        WriteSetting(c, setting::LetterFontName, language, w.cboFontNames);
        WriteSetting(c, setting::LetterFontSize, language, w.cboFontSize);

        OptionRowUpdate u;
        u.set(opt::LetterheadFontName, app.Options.LetterFontName);
        u.set(opt::LetterheadFontSize, app.Options.LetterFontSize);
        u.set(opt::ConfirmationStyle, app.Options.ConfirmationStyleSetting);
        u.set(opt::EventStyle, eventStyle);
        u.set(opt::LetterheadLeftMargin, app.Options.LetterheadMargins.left);
        u.set(opt::LetterheadRightMargin, app.Options.LetterheadMargins.right);
        u.set(opt::LetterheadTopMargin, app.Options.LetterheadMargins.top);
        u.set(opt::LetterheadBottomMargin, app.Options.LetterheadMargins.bottom);
        u.set(opt::ConfirmationLeftMargin, app.Options.ConfirmationFormMargins.left);
        u.set(opt::ConfirmationRightMargin, app.Options.ConfirmationFormMargins.right);
        u.set(opt::ConfirmationTopMargin, app.Options.ConfirmationFormMargins.top);
        u.set(opt::ConfirmationBottomMargin, app.Options.ConfirmationFormMargins.bottom);
        u.set(opt::ShowReport, w.chkShowReport);
        u.set(opt::PrintRoom, w.chkPrintRoom);
        u.set(opt::PrintLogID, w.chkPrintLogID);
        u.set(opt::PrintRmNO, w.chkPrintRmNO);
        u.set(opt::SignatureSpacing, w.chkSignatureSpacing);
        u.set(opt::PrintRoomItin, w.chkPrintRoomItin);
        u.set(opt::NoPrintPreview, app.Options.NoPrintPreviewFlag);
        u.set(opt::BulkPrint, w.chkUpdateBulkPrint);
        u.set(opt::UnNotifiedOnly, w.chkUnNotifiedOnly);
        u.set(opt::PrintTeam, w.chkPrintTeam);
        u.set(opt::UseLHLogo, app.Options.UseLHLogoFlag);
        u.set(opt::LogoLeftMargin, floatingNumber(w.txtLogoLeft[0]));
        u.set(opt::LogoRightMargin, floatingNumber(w.txtLogoTop[0]));
        u.set(opt::LogoAspect, floatingNumber(w.txtLogoAspect[0]));
        u.set(opt::Logo1LeftMargin, floatingNumber(w.txtLogoLeft[1]));
        u.set(opt::Logo1RightMargin, floatingNumber(w.txtLogoTop[1]));
        u.set(opt::Logo1Aspect, floatingNumber(w.txtLogoAspect[1]));
        u.set(opt::LetterheadPaperSize, app.Options.LetterheadPaperSize);
        u.set(opt::ReportPaperSize, app.Options.ReportPaperSize);
        u.set(opt::PrintMasterID, w.chkPrintID);
        u.run(c);
    });
}

void SetOptions3(const PartnerOptionValues& w) {
    runWriter("SetOptions3", [&](db::Connection& c) {
        const std::pair<TextOption, QString> texts[] = {
            {opt::MetroArea, w.txtOTMetroName}, {opt::OTCategory, w.cboCategory0}, {opt::OTName, w.cboDEElement[0]},
            {opt::OTTime, w.cboDEElement[2]}, {opt::OTNumber, w.cboDEElement[1]},
            {opt::OTConfirmation, w.cboDEElement[3]}, {opt::OTNotes, w.cboDEElement[4]},
            {opt::OTPhone, w.cboDEElement[5]},
        };
        for (const auto& [key, value] : texts) WriteOption(c, key, value);
        OptionRowUpdate u;
        u.set(opt::OTHotelID, wholeNumber32(w.txtOTHotelID));
        u.set(opt::OTPartnerID, wholeNumber32(w.txtOTPartnerID));
        u.set(opt::OTAreaID, wholeNumber32(w.txtOTAreaID));
        u.run(c);
    });
}

void SetOptions4(const PmsOptionValues& w, const QString& dateFormat) {
    runWriter("SetOptions4", [&](db::Connection& c) {
        OptionRowUpdate u;
        u.set(opt::PMSSalutation, w.chkSalutation);
        u.set(opt::PMSSchedule, w.chkScheduled);
        u.set(opt::PMSDateTypeColumn, dateFormat);
        u.run(c);
        // The interface-options window reads the format back from the named option text.
        WriteOption(c, opt::PMSDateType, dateFormat);
    });
}

void SetOptionsIFH() {
    runWriter("SetOptionsIFH", [&](db::Connection& c) {
        OptionRowUpdate u;
        u.set(opt::UseHeadFoot, App().Options.UseHeadFootFlag);
        u.run(c);
    });
}

QString GetDailyDate() {
    db::Connection& c = RequireMainConnection();
    auto row = c.selectOne(OptionColumnQuery(opt::DailyDate));
    if (!row) throw noCurrentRecordError();
    return row->text(opt::DailyDate.column);
}

std::optional<bool> UpdateDailyDate() {
    const QString today = vb::dateText(Clock::today());
    bool claimed = false;
    // One statement sets the date and tells whether this call changed it: of two workstations
    // starting together, only one finds another day stored.
    const bool written = runWriter("UpdateDailyDate", [&](db::Connection& c) {
        claimed = c.execute(QStringLiteral("UPDATE GlobalValues SET %1 = ? WHERE %1 IS NULL OR %1 <> ?")
                                .arg(QLatin1String(opt::DailyDate.column)),
                            {today, today}) > 0;
    });
    if (!written) return std::nullopt;
    return claimed;
}

} // namespace brv
