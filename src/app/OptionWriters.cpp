#include "app/OptionWriters.h"

#include "app/AppState.h"
#include "app/ErrorBoxes.h"
#include "app/MainConnection.h"
#include "app/OptionState.h"
#include "app/Options.h"
#include "app/TextRules.h"
#include "app/modWhereDB.h"
#include "platform/Clock.h"
#include "platform/Vb.h"

namespace brv {

namespace {

const QString kModule = QStringLiteral("modDatabase");

// One UPDATE of the option row, every value bound.
class OptionRowUpdate {
public:
    void boolean(const QString& column, bool on) { m_update.set(column, on ? 1 : 0); }
    void number(const QString& column, qint64 value) { m_update.set(column, value); }
    void number(const QString& column, double value) { m_update.set(column, value); }
    void text(const QString& column, const QString& value) { m_update.set(column, NotNullText(value)); }
    void run(db::Connection& c) const { c.execute(m_update.where(db::Where(c.engine()))); }

private:
    db::Update m_update{QStringLiteral("GlobalValues")};
};

void writeGlobalString(db::Connection& c, const QString& value, const QString& name) {
    c.execute("UPDATE GlobalString SET StringValue = ? WHERE StringName = ?", {NotNullText(value), name});
}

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

void UpdateGlobalString(const QString& value, const QString& name) {
    runWriter("UpdateGlobalString", [&](db::Connection& c) { writeGlobalString(c, value, name); });
}

void SetOptions(const ConfigOptionValues& w, const OptionColors& colors) {
    AppState& app = App();
    const QString oldTrue = app.Options.TrueWord, oldFalse = app.Options.FalseWord;
    const bool saved = runWriter("SetOptions", [&](db::Connection& c) {
        const std::pair<const char*, QString> texts[] = {
            {"DefaultAreaCode", w.txtDefaultAreaCode}, {"MasterComputer", w.txtComputerName},
            {"CancelColor", colors.cancelled},          {"CompleteColor", colors.complete},
            {"OnHoldColor", colors.onHold},             {"PendingColor", colors.pending},
            {"IncompleteColor", colors.incomplete},     {"ProfileColor", colors.allOthers},
            {"FutureT3", w.txtDefaultCountry},          {"FutureT8", w.txtMapPoint[0]},
            {"FutureT9", w.txtMapPoint[1]},
        };
        for (const auto& [name, value] : texts) writeGlobalString(c, value, name);

        // The words first, so that the options below are written with the new words.
        c.execute("UPDATE GlobalValues SET TrueValue = ?, FalseValue = ?",
                  {NotNullText(w.txtTrueValue), NotNullText(w.txtFalseValue)});

        OptionRowUpdate u;
        u.boolean("SecureContacts", app.Options.SecureContactsFlag);
        u.boolean("SecureEvents", app.Options.SecureEventsFlag);
        u.boolean("SecureGroups", app.Options.SecureGroupsFlag);
        u.boolean("SecureProfiles", app.Options.SecureProfilesFlag);
        u.boolean("SecureMsgCtr", w.chkMsgCtrControl);
        u.boolean("ReplaceWB", w.chkReplaceWB);
        u.boolean("FutureB3", w.chkRestrictMessaging);
        u.boolean("DisableGuest", w.chkDisableGuest);
        u.boolean("EventSubscriber", w.chkRental4Restrict);
        u.number("ResendInterval", qint64(wholeNumber16(w.txtResendInterval)));
        u.boolean("Boolean3", w.chkHideRestrict[0]);
        u.boolean("Boolean4", w.chkHideRestrict[1]);
        u.boolean("Boolean5", w.chkHideRestrict[2]);
        u.boolean("FutureB25", w.chkHideRestrict[3]);
        u.boolean("Boolean7", w.chkDisableLUE);
        u.boolean("Boolean8", app.Options.AuthorizePurgeFlag);
        u.boolean("FutureB9", w.chkGNotifys);
        u.boolean("FutureB16", w.chkGuestID);
        u.boolean("FutureB22", w.chkGuestIDMand);
        u.boolean("FutureB2", w.optCityCross1);
        u.number("FutureD1", qint64(app.Options.CurrentLanguageID));
        u.boolean("Security1", app.Options.InactivateIdleUsersFlag);
        u.boolean("Security2", app.Options.LockOutFlag);
        u.boolean("Security3", app.Options.StrongPasswordsFlag);
        u.boolean("Security4", app.Options.PasswordExpiryFlag);
        u.boolean("Security5", app.Options.AutoLogoffFlag);
        u.boolean("FutureB10", w.chkAvailable);
        u.boolean("FutureB13", w.chkStartupToday);
        u.boolean("FutureB12", w.chkYTasks);
        u.boolean("FutureB21", w.chkShowAll);
        u.boolean("FutureB24", w.chkDoNotSync);
        u.boolean("NewBool07", w.chkResidential);
        u.number("PasswordDays", qint64(app.Options.PasswordMaxDays));
        u.number("LogonDays", qint64(app.Options.InactiveUserDays));
        u.number("FutureD4", qint64(app.Options.MaxLogonAttempts));
        u.number("InactiveMinutes", qint64(app.Options.AutoLogoffMinutes));
        u.boolean("ContactSubscriber", w.chkGotMail);
        u.boolean("NewBool02", w.chkGuestCanPrint);
        u.boolean("NewBool05", w.chkProperCase);
        // The new words are in force from here on; a failed save puts the old ones back.
        app.Options.TrueWord = w.txtTrueValue;
        app.Options.FalseWord = w.txtFalseValue;
        u.run(c);
    });
    if (!saved) {
        app.Options.TrueWord = oldTrue;
        app.Options.FalseWord = oldFalse;
    }
}

void SetOptions2(const PrintOptionValues& w, qint16 eventStyle) {
    AppState& app = App();
    runWriter("SetOptions2", [&](db::Connection& c) {
        const std::pair<const char*, QString> texts[] = {
            {"ConfirmationLine1", w.txtConfirmationText[0]}, {"ConfirmationLine2", w.txtConfirmationText[1]},
            {"ConfirmationLine3", w.txtConfirmationText[2]}, {"FutureT2", w.cboNotified},
            {"Valediction", w.txtValediction},               {"FutureT5", w.txtQUILLONCode},
            {"FutureT11", w.txtEmail[0]},                    {"FutureT12", w.txtEmail[1]},
        };
        for (const auto& [name, value] : texts) writeGlobalString(c, value, name);

        const QString language = QString::number(w.cboLanguageItemData);
        WriteSetting(c, "CFText1_" + language, w.txtConfirmationText[0]);
        WriteSetting(c, "CFText2_" + language, w.txtConfirmationText[1]);
        WriteSetting(c, "CFText3_" + language, w.txtConfirmationText[2]);
        WriteSetting(c, "CFFontName_" + language, w.cboFontNames);
        WriteSetting(c, "CFFontSize_" + language, w.cboFontSize);

        OptionRowUpdate u;
        u.text("LHFontName", app.Options.LetterFontName);
        u.text("LHFontSize", app.Options.LetterFontSize);
        u.number("ConfirmationStyle", qint64(app.Options.ConfirmationStyleSetting));
        u.number("EventStyle", qint64(eventStyle));
        u.number("LHLeftMargin", app.Options.LetterheadMargins.left);
        u.number("LHRightMargin", app.Options.LetterheadMargins.right);
        u.number("LHTopMargin", app.Options.LetterheadMargins.top);
        u.number("LHBottomMargin", app.Options.LetterheadMargins.bottom);
        u.number("CFLeftMargin", app.Options.ConfirmationFormMargins.left);
        u.number("CFRightMargin", app.Options.ConfirmationFormMargins.right);
        u.number("CFTopMargin", app.Options.ConfirmationFormMargins.top);
        u.number("CFBottomMargin", app.Options.ConfirmationFormMargins.bottom);
        u.boolean("Boolean1", w.chkShowReport);
        u.boolean("Boolean2", w.chkPrintRoom);
        u.boolean("Boolean9", w.chkPrintLogID);
        u.boolean("FutureB18", w.chkPrintRmNO);
        u.boolean("FutureB23", w.chkSignatureSpacing);
        u.boolean("NewBool04", w.chkPrintRoomItin);
        u.boolean("FutureB7", app.Options.NoPrintPreviewFlag);
        u.boolean("FutureB1", w.chkUpdateBulkPrint);
        u.boolean("FutureB8", w.chkUnNotifiedOnly);
        u.boolean("PrintTeam", w.chkPrintTeam);
        u.boolean("UseLHLogo", app.Options.UseLHLogoFlag);
        u.number("LogoLeftMargin", floatingNumber(w.txtLogoLeft[0]));
        u.number("LogoRightMargin", floatingNumber(w.txtLogoTop[0]));
        u.number("LogoAspect", floatingNumber(w.txtLogoAspect[0]));
        u.number("Logo1LeftMargin", floatingNumber(w.txtLogoLeft[1]));
        u.number("Logo1RightMargin", floatingNumber(w.txtLogoTop[1]));
        u.number("Logo1Aspect", floatingNumber(w.txtLogoAspect[1]));
        u.number("FutureD2", qint64(app.Options.LetterheadPaperSize));
        u.number("FutureD3", qint64(app.Options.ReportPaperSize));
        u.boolean("FutureB11", w.chkPrintID);
        u.run(c);
    });
}

void SetOptions3(const PartnerOptionValues& w) {
    runWriter("SetOptions3", [&](db::Connection& c) {
        const std::pair<const char*, QString> texts[] = {
            {"OTMetroName", w.txtOTMetroName},    {"OTCategory", w.cboCategory0},
            {"OTName", w.cboDEElement[0]},        {"OTTime", w.cboDEElement[2]},
            {"OTNumber", w.cboDEElement[1]},      {"OTConfirmation", w.cboDEElement[3]},
            {"OTNotes", w.cboDEElement[4]},       {"OTPhone", w.cboDEElement[5]},
        };
        for (const auto& [name, value] : texts) writeGlobalString(c, value, name);
        OptionRowUpdate u;
        u.number("OTHotelID", qint64(wholeNumber32(w.txtOTHotelID)));
        u.number("OTPartnerID", qint64(wholeNumber32(w.txtOTPartnerID)));
        u.number("OTAreaID", qint64(wholeNumber32(w.txtOTAreaID)));
        u.run(c);
    });
}

void SetOptions4(const PmsOptionValues& w, const QString& dateFormat) {
    runWriter("SetOptions4", [&](db::Connection& c) {
        OptionRowUpdate u;
        u.boolean("PMSSalutation", w.chkSalutation);
        u.boolean("PMSSchedule", w.chkScheduled);
        u.text("PMSDateType", dateFormat);
        u.run(c);
        // The interface-options window reads the format back from the named option text.
        writeGlobalString(c, dateFormat, "PMSDateType");
    });
}

void SetOptionsIFH() {
    runWriter("SetOptionsIFH", [&](db::Connection& c) {
        OptionRowUpdate u;
        u.boolean("FutureB6", App().Options.UseHeadFootFlag);
        u.run(c);
    });
}

QString GetDailyDate() {
    db::Connection& c = RequireMainConnection();
    auto row = c.selectOne("Select DailyDate FROM GlobalValues");
    if (!row) throw noCurrentRecordError();
    return row->text("DailyDate");
}

std::optional<bool> UpdateDailyDate() {
    const QString today = vb::dateText(Clock::today());
    bool claimed = false;
    // One statement sets the date and tells whether this call changed it: of two workstations
    // starting together, only one finds another day stored.
    const bool written = runWriter("UpdateDailyDate", [&](db::Connection& c) {
        claimed = c.execute("UPDATE GlobalValues SET DailyDate = ? WHERE DailyDate IS NULL OR DailyDate <> ?",
                            {today, today}) > 0;
    });
    if (!written) return std::nullopt;
    return claimed;
}

} // namespace brv
