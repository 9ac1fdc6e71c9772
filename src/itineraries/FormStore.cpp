#include "itineraries/FormStore.h"

#include "app/ErrorBoxes.h"
#include "app/MainConnection.h"
#include "app/TextStore.h"
#include "platform/Db.h"

namespace brv {

namespace {

const QString kModule = QStringLiteral("modDatabase");
const QString kTextType = QStringLiteral("A");

db::ColumnValues formColumns(const DEFormSettings& s) {
    return {{"FontName", s.fontName},       {"FontSize", s.fontSize},        {"StaticArray", s.staticArray},
            {"PageHeight", s.pageHeight},   {"PageWidth", s.pageWidth},      {"TopMargin", s.topMargin},
            {"BottomMargin", s.bottomMargin}, {"LeftMargin", s.leftMargin},  {"RightMargin", s.rightMargin},
            {"Valediction", s.valediction}, {"PrintLogID", s.printLogId},    {"LogoYesNo", s.logoYesNo},
            {"LogoLeft", s.logoLeft},       {"LogoTop", s.logoTop},          {"LogoAspect", s.logoAspect}};
}

double number(const db::Row& row, const QString& column) { return row.isNull(column) ? 0.0 : row.value(column).toDouble(); }

DEFormSettings settingsOf(const db::Row& row) {
    DEFormSettings s;
    s.formId = row.int32(QStringLiteral("DEFormSID"));
    s.fontName = row.text(QStringLiteral("FontName"));
    s.fontSize = row.text(QStringLiteral("FontSize"));
    s.pageHeight = number(row, QStringLiteral("PageHeight"));
    s.pageWidth = number(row, QStringLiteral("PageWidth"));
    s.topMargin = number(row, QStringLiteral("TopMargin"));
    s.bottomMargin = number(row, QStringLiteral("BottomMargin"));
    s.leftMargin = number(row, QStringLiteral("LeftMargin"));
    s.rightMargin = number(row, QStringLiteral("RightMargin"));
    s.valediction = row.isNull(QStringLiteral("Valediction")) ? qint16(2) : qint16(row.int32(QStringLiteral("Valediction")));
    s.staticArray = row.text(QStringLiteral("StaticArray"));
    s.printLogId = !row.isNull(QStringLiteral("PrintLogID")) && row.boolean(QStringLiteral("PrintLogID"));
    s.logoYesNo = !row.isNull(QStringLiteral("LogoYesNo")) && row.boolean(QStringLiteral("LogoYesNo"));
    s.logoLeft = number(row, QStringLiteral("LogoLeft"));
    s.logoTop = number(row, QStringLiteral("LogoTop"));
    s.logoAspect = number(row, QStringLiteral("LogoAspect"));
    return s;
}

std::optional<db::Row> formRow(db::Connection& c, qint32 logTypeId) {
    return c.selectOne(QStringLiteral("SELECT * FROM DEFormS WHERE LogTypeID = ? ORDER BY DEFormSID"), {logTypeId});
}

std::vector<QString> fieldsOf(db::Connection& c, qint32 formId) {
    std::vector<QString> labels;
    for (const db::Row& r : c.select(QStringLiteral("SELECT LabelText FROM DEFormD WHERE DEFormSID = ? ORDER BY SequenceNo"),
                                     {formId}))
        labels.push_back(r.text(QStringLiteral("LabelText")));
    return labels;
}

} // namespace

qint32 SaveDEForm(qint32 logTypeId, const CustomForm& form) {
    // The stage the box names.
    QString stage = form.settings.formId == 0 ? QStringLiteral("InsertDEFormS") : QStringLiteral("UpdateDEFormS");
    try {
        db::Connection& c = RequireMainConnection();
        return db::inTransaction(c, [&] {
            qint32 id = form.settings.formId;
            if (id == 0) {
                db::ColumnValues values = formColumns(form.settings);
                values.insert(values.begin(), {QStringLiteral("LogTypeID"), logTypeId});
                id = qint32(c.insert(QStringLiteral("DEFormS"), QStringLiteral("DEFormSID"), values));
            } else {
                db::updateByKey(c, QStringLiteral("DEFormS"), formColumns(form.settings), QStringLiteral("DEFormSID"), id);
                c.execute(QStringLiteral("DELETE FROM EvConText WHERE EvConKey = ? AND EvConType = ?"), {id, kTextType});
            }
            const QStringList pieces = TextPieces(form.settings.disclaimer);
            for (int i = 0; i < pieces.size(); ++i)
                c.execute(QStringLiteral("INSERT INTO EvConText (EvConKey, EvConType, Sequence, NoteField) VALUES (?, ?, ?, ?)"),
                          {id, kTextType, i + 1, pieces[i]});
            stage = QStringLiteral("UpdateDEFormD");
            c.execute(QStringLiteral("DELETE FROM DEFormD WHERE DEFormSID = ?"), {id});
            for (int i = 0; i < form.fields.size(); ++i)
                c.execute(QStringLiteral("INSERT INTO DEFormD (DEFormSID, SequenceNo, LabelText) VALUES (?, ?, ?)"),
                          {id, i + 1, form.fields[i]});
            return id;
        });
    } catch (const std::exception& e) {
        ShowModuleError(stage, kModule, asProcError(e));
        return 0;
    }
}

qint32 DeleteDEForm(qint32 formId) {
    try {
        db::Connection& c = RequireMainConnection();
        db::inTransaction(c, [&] {
            c.execute(QStringLiteral("DELETE FROM DEFormD WHERE DEFormSID = ?"), {formId});
            c.execute(QStringLiteral("DELETE FROM EvConText WHERE EvConKey = ? AND EvConType = ?"), {formId, kTextType});
            c.execute(QStringLiteral("DELETE FROM DEFormS WHERE DEFormSID = ?"), {formId});
        });
        return 0;
    } catch (const std::exception& e) {
        return qint32(asProcError(e).number());
    }
}

LoadedForm GetDEFormDesign(qint32 logTypeId) {
    LoadedForm loaded;
    try {
        db::Connection& c = RequireMainConnection();
        const auto row = formRow(c, logTypeId);
        if (!row) return loaded;
        loaded.form.settings = settingsOf(*row);
        loaded.form.settings.disclaimer = GetECT(loaded.form.settings.formId, kTextType);
        for (const QString& label : fieldsOf(c, loaded.form.settings.formId)) loaded.form.fields << label;
        loaded.result = 0;
    } catch (const std::exception& e) {
        loaded.result = -qint32(asProcError(e).number());
    }
    return loaded;
}

DEFormSettings GetFormSettings(qint32 logTypeId) {
    try {
        const auto row = formRow(RequireMainConnection(), logTypeId);
        if (!row) return DEFormSettings{};
        DEFormSettings s = settingsOf(*row);
        s.disclaimer = GetECT(s.formId, kTextType);
        return s;
    } catch (const std::exception&) {
        return DEFormSettings{};
    }
}

std::vector<QString> GetDEFormElements(qint32 formId) {
    try {
        return fieldsOf(RequireMainConnection(), formId);
    } catch (const std::exception& e) {
        ShowModuleError(QStringLiteral("GetDEFormElements"), kModule, asProcError(e));
        return {};
    }
}

bool HasDEFormS(qint32 logTypeId) {
    try {
        return formRow(RequireMainConnection(), logTypeId).has_value();
    } catch (const std::exception&) {
        return false;
    }
}

} // namespace brv
