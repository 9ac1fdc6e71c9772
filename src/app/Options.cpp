#include "app/Options.h"

#include "app/AppState.h"
#include "platform/Db.h"

#include <QHash>

namespace brv {

namespace {

const QHash<QString, QString>& booleanMap() {
    static const QHash<QString, QString> map = {
        {"BulkPrint", "FutureB1"}, {"CrossStreets", "FutureB2"}, {"NoMessaging", "FutureB3"},
        {"CommonContacts", "FutureB4"}, {"CommonEvents", "FutureB5"}, {"UseHeadFoot", "FutureB6"},
        {"NoPrintPreview", "FutureB7"}, {"UnNotifiedOnly", "FutureB8"}, {"SecureNotifys", "FutureB9"},
        {"TimeSegments", "FutureB10"}, {"PrintMasterID", "FutureB11"}, {"Yesterday", "FutureB12"},
        {"StartWithToday", "FutureB13"}, {"PrintCheckOut", "FutureB14"}, {"PrintCheckIn", "FutureB15"},
        {"UseGuestID", "FutureB16"}, {"PrintRmNO", "FutureB18"}, {"StartWithTodayAll", "FutureB21"},
        {"UseGuestIDMand", "FutureB22"}, {"SignatureSpacing", "FutureB23"}, {"DoNotSyncRefDate", "FutureB24"},
        {"HideBV", "FutureB25"}, {"ShowReport", "Boolean1"}, {"PrintRoom", "Boolean2"}, {"HideCN", "Boolean3"},
        {"HideCD", "Boolean4"}, {"HideEN", "Boolean5"}, {"ImportP", "Boolean6"}, {"NoLUE", "Boolean7"},
        {"PrintLogID", "Boolean9"}, {"GuestPrintAbility", "NewBool02"}, {"NoCreditCards", "NewBool03"},
        {"PrintRoomItin", "NewBool04"}, {"ProperCaseName", "NewBool05"}, {"XKDRProperty", "NewBool06"},
        {"IsResidential", "NewBool07"}, {"EnhancedEncryption", "NewBool08"}, {"GuestDisabled", "DisableGuest"},
        {"MsgCtrControl", "SecureMsgCtr"}, {"NoMailMsg", "ContactSubscriber"}, {"Rental", "EventSubscriber"},
        {"Whiteboard", "ReplaceWB"}, {"PrintTeam", "PrintTeam"}, {"UseLHLogo", "UseLHLogo"},
        {"PMSSalutation", "PMSSalutation"}, {"PMSSchedule", "PMSSchedule"},
        // The restaurant-booking partner interface and the add-on switches of the main
        // window's Others page.
        {"OpenTable", "FutureB17"}, {"KeyControlEnabled", "KeyControlEnabled"},
        {"LostAndFoundEnabled", "LostAndFoundEnabled"}, {"TimedServicesEnabled", "TimedServicesEnabled"},
        {"WebSiteInterface", "WebSiteInterface"},
    };
    return map;
}

const QHash<QString, QString>& doubleMap() {
    static const QHash<QString, QString> map = {
        {"DBUpdateLevel", "DBUpdateLevel"}, {"OTAreaID", "OTAreaID"}, {"OTHotelID", "OTHotelID"},
        {"LogoLeftMargin", "LogoLeftMargin"}, {"LogoRightMargin", "LogoRightMargin"}, {"LogoAspect", "LogoAspect"},
        {"Logo1LeftMargin", "Logo1LeftMargin"}, {"Logo1RightMargin", "Logo1RightMargin"},
        {"Logo1Aspect", "Logo1Aspect"},
    };
    return map;
}

const QHash<QString, QString>& integerMap() {
    static const QHash<QString, QString> map = {{"EventStyle", "EventStyle"}, {"ResendInterval", "ResendInterval"}};
    return map;
}

const QHash<QString, QString>& stringMap() {
    static const QHash<QString, QString> map = {
        {"BulkPrintNotify", "FutureT2"}, {"ColorCancel", "CancelColor"}, {"ColorComplete", "CompleteColor"},
        {"ColorIncomplete", "IncompleteColor"}, {"ColorOnHold", "OnHoldColor"}, {"ColorPending", "PendingColor"},
        {"ColorProfile", "ProfileColor"}, {"ConfirmationText1", "ConfirmationLine1"},
        {"ConfirmationText2", "ConfirmationLine2"}, {"ConfirmationText3", "ConfirmationLine3"},
        {"CommonContacts", "ContactsLocation"}, {"DefaultAreaCode", "DefaultAreaCode"}, {"DefaultCountry", "FutureT3"},
        {"ImportFileName", "FutureT1"}, {"ImportXKDRName", "FutureT4"}, {"MapAddress", "MapAddress"},
        {"MapCity", "MapCity"}, {"MapName", "MapName"}, {"MapPointKey", "FutureT8"},
        {"MapPointDataPath", "FutureT9"}, {"MapPostalCode", "MapPostalCode"}, {"MapState", "MapState"},
        {"TamberlyEmail1", "FutureT11"}, {"TamberlyEmail2", "FutureT12"}, {"QuillonCode", "FutureT5"},
        {"MasterComputer", "MasterComputer"}, {"MatchDefault", "FutureT10"}, {"MatchDisposition", "FutureT6"},
        {"MetroArea", "OTMetroName"}, {"OTCategory", "OTCategory"}, {"OTConfirmation", "OTConfirmation"},
        {"OTName", "OTName"}, {"OTNotes", "OTNotes"}, {"OTNumber", "OTNumber"}, {"OTPhone", "OTPhone"},
        {"OTTime", "OTTime"}, {"RentConf1", "RentConf1"}, {"RentConf2", "RentConf2"}, {"Tickler", "FutureT7"},
        {"Valediction", "Valediction"}, {"PMSDateType", "PMSDateType"},
    };
    return map;
}

UnknownOptionHandler& unknownOptionHandler() {
    static UnknownOptionHandler handler;
    return handler;
}

// The column or row of a name; an unknown name is reported, since it would read as the
// empty value without a word (a misspelt security switch reads as off).
QString known(const QHash<QString, QString>& map, const char* accessor, const QString& name) {
    const QString found = map.value(name);
    if (found.isEmpty() && unknownOptionHandler()) unknownOptionHandler()(QString::fromLatin1(accessor), name);
    return found;
}

// One typed option of the option row: the empty value for an unknown name or any failure.
// Column names come only from the maps above.
template <typename T>
T readTypedOption(db::Connection* c, const QString& column, const QString& alias, T (db::Row::*convert)(const QString&) const) {
    if (column.isEmpty() || !c) return T();
    try {
        auto row = c->selectOne(QStringLiteral("SELECT %1 AS %2 FROM GlobalValues").arg(column, alias));
        return row ? ((*row).*convert)(alias) : T();
    } catch (const std::exception&) {
        return T();
    }
}

db::Connection* mainConnection() { return App().MainConnection.get(); }

} // namespace

void SetUnknownOptionHandler(UnknownOptionHandler handler) { unknownOptionHandler() = std::move(handler); }

QString OptionBooleanColumn(const QString& name) { return booleanMap().value(name); }
QString OptionDoubleColumn(const QString& name) { return doubleMap().value(name); }
QString OptionIntegerColumn(const QString& name) { return integerMap().value(name); }
QString OptionStringRow(const QString& name) { return stringMap().value(name); }

bool GetOptionBoolean(const QString& optionName) {
    return readTypedOption(mainConnection(), known(booleanMap(), "GetOptionBoolean", optionName), "BooleanValue",
                           &db::Row::boolean);
}

bool GetOptionBoolean(db::Connection& c, const QString& optionName) {
    return readTypedOption(&c, known(booleanMap(), "GetOptionBoolean", optionName), "BooleanValue", &db::Row::boolean);
}

double GetOptionDouble(const QString& optionName) {
    return readTypedOption(mainConnection(), known(doubleMap(), "GetOptionDouble", optionName), "DoubleValue",
                           &db::Row::dbl);
}

qint16 GetOptionInteger(const QString& optionName) {
    return readTypedOption(mainConnection(), known(integerMap(), "GetOptionInteger", optionName), "IntegerValue",
                           &db::Row::int16);
}

QString GetOptionString(const QString& optionName) {
    const QString rowName = known(stringMap(), "GetOptionString", optionName);
    if (rowName.isEmpty()) return QString();
    try {
        auto& c = App().MainConnection;
        if (!c) return QString();
        auto row = c->selectOne("Select StringValue from GlobalString Where StringName = ?", {rowName});
        return row ? row->text("StringValue") : QString();
    } catch (const std::exception&) {
        return QString();
    }
}

std::optional<TrueFalseValues> GetTrueFalseValues() {
    try {
        auto& c = App().MainConnection;
        if (!c) return std::nullopt;
        auto row = c->selectOne("SELECT TrueValue, FalseValue FROM GlobalValues");
        if (!row) return std::nullopt;
        return TrueFalseValues{row->text("TrueValue"), row->text("FalseValue")};
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

QString AdjustSQLBooleans(const QString& statement) {
    const QString& t = App().Options.TrueWord;
    const QString& f = App().Options.FalseWord;
    // Split the statement into pieces outside and inside single-quoted literals; only the
    // pieces outside are rewritten.
    QString out;
    QString piece;
    auto rewrite = [&](QString s, bool atEnd) {
        for (const QString& follower : {QStringLiteral(" "), QStringLiteral(")"), QStringLiteral(",")}) {
            if (!t.isEmpty()) s.replace(t + follower, "1" + follower);
            if (!f.isEmpty()) s.replace(f + follower, "0" + follower);
        }
        if (atEnd) {
            if (!f.isEmpty() && s.endsWith(f)) s = s.left(s.size() - f.size()) + "0";
            else if (!t.isEmpty() && s.endsWith(t)) s = s.left(s.size() - t.size()) + "1";
        }
        return s;
    };
    bool inQuote = false;
    for (int i = 0; i < statement.size(); ++i) {
        const QChar ch = statement[i];
        if (ch == '\'') {
            if (!inQuote) {
                out += rewrite(piece, false);
                piece.clear();
                inQuote = true;
                out += ch;
            } else if (i + 1 < statement.size() && statement[i + 1] == '\'') {
                out += "''";
                ++i;
            } else {
                inQuote = false;
                out += ch;
            }
            continue;
        }
        if (inQuote) out += ch;
        else piece += ch;
    }
    out += inQuote ? piece : rewrite(piece, true);
    return out;
}

} // namespace brv
