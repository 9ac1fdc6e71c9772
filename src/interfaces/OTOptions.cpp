#include "interfaces/OTOptions.h"

#include "app/ErrorBoxes.h"
#include "app/MainConnection.h"
#include "app/OptionKeys.h"
#include "app/Options.h"
#include "app/Settings.h"
#include "platform/Db.h"
#include "platform/Vb.h"
#include "platform/VbError.h"

#include <QHostAddress>
#include <QRegularExpression>
#include <QUrl>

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

qint32 wholeNumber(const QString& text) {
    if (!vb::isNumeric(text)) throw typeMismatchError();
    return vb::toInt32(text.trimmed().remove(u',').toDouble());
}

// A host name in its ASCII form: labels of letters, digits and inner hyphens, dot-separated.
bool isHostName(const QString& name) {
    static const QRegularExpression label(QStringLiteral("^[A-Za-z0-9]([A-Za-z0-9-]{0,61}[A-Za-z0-9])?$"));
    const QString ascii = QString::fromLatin1(QUrl::toAce(name, QUrl::AceProcessingOption::IgnoreIDNWhitelist));
    if (ascii.isEmpty() || ascii.size() > 253) return false;
    for (const QString& part : ascii.split(u'.'))
        if (!label.match(part).hasMatch()) return false;
    return true;
}

bool isPort(const QString& text) {
    bool ok = false;
    const int port = text.toInt(&ok);
    return ok && !text.startsWith(u'+') && !text.startsWith(u'-') && port >= 1 && port <= 65535;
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

QString PartnerHostProblem(const QString& host) {
    QString authority = host.trimmed();
    if (authority.isEmpty()) return {};
    const QString problem = QStringLiteral(
        "The Open Table host must be a host name or address, followed by a colon and a port where the site needs one "
        "(for example concierge.example.com or 10.0.0.5:8443); write \"http://\" in front of it only for a partner "
        "that speaks plain HTTP.");
    if (authority.startsWith(QLatin1String("http://"), Qt::CaseInsensitive)) authority = authority.mid(7);
    QString name = authority, port;
    if (authority.startsWith(u'[')) {
        // An IPv6 address in brackets, then perhaps a port.
        const qsizetype close = authority.indexOf(u']');
        if (close < 0) return problem;
        name = authority.mid(1, close - 1);
        const QString rest = authority.mid(close + 1);
        if (!rest.isEmpty() && !rest.startsWith(u':')) return problem;
        port = rest.mid(1);
        if (!rest.isEmpty() && !isPort(port)) return problem;
        const QHostAddress address(name);
        return address.protocol() == QAbstractSocket::IPv6Protocol ? QString() : problem;
    }
    const qsizetype colon = authority.indexOf(u':');
    if (colon >= 0) {
        name = authority.left(colon);
        port = authority.mid(colon + 1);
        if (!isPort(port)) return problem;
    }
    const QHostAddress address(name);
    if (address.protocol() == QAbstractSocket::IPv4Protocol && name.count(u'.') == 3) return {};
    return isHostName(name) ? QString() : problem;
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
        for (size_t i = 0; i < w.cboDEElement.size(); ++i)
            if (w.cboDEElement[i] != was.cboDEElement[i]) WriteOption(c, elements[i], w.cboDEElement[i]);
        // The switch and the three numbers share the option row; the numbers are whole
        // numbers, whatever kind of column holds them.
        OptionRowUpdate row;
        if (now.interfaceOn != loaded.interfaceOn) row.set(opt::OpenTable, now.interfaceOn);
        const auto number = [&](const auto& key, QString PartnerOptionValues::*member) {
            if (w.*member != was.*member) row.set(key, wholeNumber(w.*member));
        };
        number(opt::OTHotelID, &PartnerOptionValues::txtOTHotelID);
        number(opt::OTPartnerID, &PartnerOptionValues::txtOTPartnerID);
        number(opt::OTAreaID, &PartnerOptionValues::txtOTAreaID);
        row.run(c);
        if (now.defaultPhone != loaded.defaultPhone) WriteSetting(c, setting::OTResPhone, now.defaultPhone);
        if (now.host != loaded.host) WriteSetting(c, setting::PartnerConciergeHost, now.host);
        if (now.caFile != loaded.caFile) WriteSetting(c, setting::PartnerCAFile, now.caFile);
    });
}

} // namespace brv
