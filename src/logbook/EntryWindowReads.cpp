#include "logbook/EntryWindowReads.h"

#include "app/ErrorBoxes.h"
#include "app/MainConnection.h"
#include "app/TextStore.h"
#include "platform/ProcessWide.h"

#include <QRegularExpression>

namespace brv {

namespace {


// The main connection when the table is in the database; null otherwise or on failure.
db::Connection* withTable(const QString& table) {
    try {
        db::Connection& c = RequireMainConnection();
        return c.tableExists(table) ? &c : nullptr;
    } catch (const std::exception&) {
        return nullptr;
    }
}

} // namespace

qint32 CheckForAnyDE(qint32 logTypeId) {
    db::Connection* c = withTable(QStringLiteral("DEDesign"));
    if (!c) return 0;
    try {
        return c->scalar(QStringLiteral("SELECT COUNT(*) FROM DEDesign WHERE LogTypeID = ?"), {logTypeId}).toInt();
    } catch (const std::exception&) {
        return 0;
    }
}

std::vector<DEDesignRow> GetDEDesign(qint32 logTypeId) {
    std::vector<DEDesignRow> rows;
    db::Connection* c = withTable(QStringLiteral("DEDesign"));
    if (!c) return rows;
    try {
        for (const db::Row& r : c->select(QStringLiteral("SELECT * FROM DEDesign WHERE LogTypeID = ? ORDER BY SequenceNo, DesignID"),
                                          {logTypeId})) {
            DEDesignRow d;
            d.sequence = r.isNull(QStringLiteral("SequenceNo")) ? -1 : r.int32(QStringLiteral("SequenceNo"));
            d.labelText = r.text(QStringLiteral("LabelText"));
            d.contactCode = r.text(QStringLiteral("Contact2DE")).trimmed();
            d.numbersOnly = !r.isNull(QStringLiteral("EncryptThis")) && r.boolean(QStringLiteral("EncryptThis"));
            d.doNotPrint = !r.isNull(QStringLiteral("DoNotPrint")) && r.boolean(QStringLiteral("DoNotPrint"));
            rows.push_back(d);
        }
    } catch (const std::exception&) {
        rows.clear();
    }
    return rows;
}

bool HasDEFormS(qint32 logTypeId) {
    db::Connection* c = withTable(QStringLiteral("DEFormS"));
    if (!c) return false;
    try {
        return c->scalar(QStringLiteral("SELECT COUNT(*) FROM DEFormS WHERE LogTypeID = ?"), {logTypeId}).toInt() > 0;
    } catch (const std::exception&) {
        return false;
    }
}

DEFormSettings GetFormSettings(qint32 logTypeId) {
    DEFormSettings form;
    db::Connection* c = withTable(QStringLiteral("DEFormS"));
    if (!c) return form;
    try {
        const auto row =
            c->selectOne(QStringLiteral("SELECT * FROM DEFormS WHERE LogTypeID = ? ORDER BY DEFormSID"), {logTypeId});
        if (!row) return form;
        auto dbl = [&](const char* column) {
            const QString name = QString::fromLatin1(column);
            return row->isNull(name) ? 0.0 : row->value(name).toDouble();
        };
        DEFormSettings read;
        read.formId = row->int32(QStringLiteral("DEFormSID"));
        read.fontName = row->text(QStringLiteral("FontName"));
        read.fontSize = row->text(QStringLiteral("FontSize"));
        read.pageHeight = dbl("PageHeight");
        read.pageWidth = dbl("PageWidth");
        read.topMargin = dbl("TopMargin");
        read.bottomMargin = dbl("BottomMargin");
        read.leftMargin = dbl("LeftMargin");
        read.rightMargin = dbl("RightMargin");
        read.valediction = row->isNull(QStringLiteral("Valediction")) ? qint16(2) : qint16(row->int32(QStringLiteral("Valediction")));
        read.staticArray = row->text(QStringLiteral("StaticArray"));
        read.printLogId = !row->isNull(QStringLiteral("PrintLogID")) && row->boolean(QStringLiteral("PrintLogID"));
        read.logoYesNo = !row->isNull(QStringLiteral("LogoYesNo")) && row->boolean(QStringLiteral("LogoYesNo"));
        read.logoLeft = dbl("LogoLeft");
        read.logoTop = dbl("LogoTop");
        read.logoAspect = dbl("LogoAspect");
        read.disclaimer = GetECT(read.formId, QStringLiteral("A"));
        return read;
    } catch (const std::exception&) {
        return form;
    }
}

std::vector<QString> GetDEFormElements(qint32 formId) {
    std::vector<QString> labels;
    db::Connection* c = withTable(QStringLiteral("DEFormD"));
    if (!c) return labels;
    try {
        for (const db::Row& r : c->select(QStringLiteral("SELECT LabelText FROM DEFormD WHERE DEFormSID = ? ORDER BY SequenceNo"),
                                          {formId}))
            labels.push_back(r.text(QStringLiteral("LabelText")));
    } catch (const std::exception& e) {
        ShowModuleError(QStringLiteral("GetDEFormElements"), QStringLiteral("modDatabase"), asProcError(e));
        labels.clear();
    }
    return labels;
}

qint32 GetLogCorrespondenceID(const QString& categoryName) {
    try {
        const QVariant id = RequireMainConnection().scalar(
            QStringLiteral("SELECT OtherID FROM Other WHERE OtherType = ? AND OtherValue = ? ORDER BY OtherID"),
            {QStringLiteral("B"), categoryName});
        return id.isValid() && !id.isNull() ? id.toInt() : 0;
    } catch (const std::exception&) {
        return 0;
    }
}

qint32 GetOpenTableID(qint32 contactId) {
    db::Connection* c = withTable(QStringLiteral("Contact"));
    if (!c || contactId <= 0) return 0;
    try {
        if (!c->columnExists(QStringLiteral("Contact"), QStringLiteral("OTRestaurantID"))) return 0;
        return c->scalar(QStringLiteral("SELECT OTRestaurantID FROM Contact WHERE ContactID = ?"), {contactId}).toInt();
    } catch (const std::exception&) {
        return 0;
    }
}

qint32 GetConciergeWebIF() {
    db::Connection* c = withTable(QStringLiteral("IFParameter"));
    if (!c) return 0;
    try {
        return c->scalar(QStringLiteral("SELECT ConciergeID FROM IFParameter WHERE TypeOfInterface = ?"),
                         {QStringLiteral("Web Interface")})
            .toInt();
    } catch (const std::exception&) {
        return 0;
    }
}

std::optional<QString> ReadReferTime(const QString& text) {
    QString t = text.trimmed();
    static const QRegularExpression digits(QStringLiteral("^\\d+$"));
    if (digits.match(t).hasMatch()) {
        if (t.size() <= 2) t += QStringLiteral(":00");
        else if (t.size() == 3) t = t.left(1) + QLatin1Char(':') + t.right(2);
        else if (t.size() == 4) t = t.left(2) + QLatin1Char(':') + t.right(2);
    }
    static const QRegularExpression form(QStringLiteral("^(\\d{1,2}):(\\d{2})\\s*(?:([ap])\\.?m?\\.?)?$"),
                                         QRegularExpression::CaseInsensitiveOption);
    const auto m = form.match(t);
    if (!m.hasMatch()) return std::nullopt;
    int hour = m.captured(1).toInt();
    const int minute = m.captured(2).toInt();
    const QString half = m.captured(3).toLower();
    if (minute > 59) return std::nullopt;
    if (!half.isEmpty()) {
        // A 24-hour time with a needless "pm" ("14:00pm") still reads as that time.
        if (hour > 23 || hour == 0) return std::nullopt;
        if (hour <= 12) {
            if (half == QLatin1String("a") && hour == 12) hour = 0;
            else if (half == QLatin1String("p") && hour < 12) hour += 12;
        }
    }
    if (hour > 23) return std::nullopt;
    return QStringLiteral("%1:%2").arg(hour, 2, 10, QLatin1Char('0')).arg(minute, 2, 10, QLatin1Char('0'));
}

namespace {

std::function<QString(qint32)>& guestEmailReader() {
    static ProcessWide<std::function<QString(qint32)>> reader;
    return *reader;
}

} // namespace

void SetGuestEmailReader(std::function<QString(qint32)> reader) { guestEmailReader() = std::move(reader); }

namespace {

std::function<std::vector<std::pair<qint32, QString>>()>& groupsReader() {
    static ProcessWide<std::function<std::vector<std::pair<qint32, QString>>()>> reader;
    return *reader;
}

} // namespace

void SetGroupsComboReader(std::function<std::vector<std::pair<qint32, QString>>()> reader) { groupsReader() = std::move(reader); }

std::vector<std::pair<qint32, QString>> EntryWindowGroups() {
    return groupsReader() ? groupsReader()() : std::vector<std::pair<qint32, QString>>{};
}

QString GuestEmailAddress(qint32 profileId) { return guestEmailReader() ? guestEmailReader()(profileId) : QString(); }

} // namespace brv
