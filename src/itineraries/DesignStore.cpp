#include "itineraries/DesignStore.h"

#include "app/ErrorBoxes.h"
#include "app/MainConnection.h"
#include "app/OptionKeys.h"
#include "app/OptionWriters.h"
#include "app/Options.h"
#include "app/UserState.h"
#include "groups/GroupLogs.h"
#include "itineraries/FormStore.h"
#include "itineraries/ItineraryTables.h"
#include "itineraries/Redesign.h"
#include "logbook/DataEntryLines.h"
#include "platform/Clock.h"
#include "platform/Db.h"
#include "platform/ProcessWide.h"
#include "platform/RowMap.h"
#include "platform/SqliteText.h"
#include "platform/UiService.h"

#include <algorithm>
#include <array>
#include <iterator>
#include <set>

namespace brv {

namespace {


// A contact-link code as the desk reads it: its number, 0 when the text is none.
qint32 codeNumber(const QString& text) {
    bool ok = false;
    const double n = text.trimmed().toDouble(&ok);
    return ok ? qint32(n) : 0;
}

QString doubled(QString text) { return text.replace(QLatin1Char('&'), QStringLiteral("&&")); }

// A field of a design as stored; a slot without a number reads as -1.
struct DesignFieldRow {
    qint32 DesignID = 0, LogTypeID = 0, SequenceNo = -1;
    QString LabelText, Contact2DE;
    bool EncryptThis = false, DoNotPrint = false, XKDRLocked = false;
};

const db::RowMap<DesignFieldRow, DEDesignTable>& designFieldRow() {
    using F = DesignFieldRow;
    static const db::RowMap<DesignFieldRow, DEDesignTable> map{
        {"DesignID", &F::DesignID, db::ReadOnly},
        {"LogTypeID", &F::LogTypeID},
        {"SequenceNo", &F::SequenceNo, db::NullGives(-1)},
        {"LabelText", &F::LabelText},
        {"EncryptThis", &F::EncryptThis},
        {"DoNotPrint", &F::DoNotPrint},
        {"XKDRLocked", &F::XKDRLocked},
        {"Contact2DE", &F::Contact2DE}};
    return map;
}

// A category's fields in slot order.
std::vector<DesignFieldRow> designFields(db::Connection& c, qint32 logTypeId) {
    std::vector<DesignFieldRow> fields;
    for (const db::Row& r :
         c.select(QStringLiteral("SELECT * FROM DEDesign WHERE LogTypeID = ? ORDER BY SequenceNo, DesignID"), {logTypeId}))
        fields.push_back(designFieldRow().read(r));
    return fields;
}

} // namespace

namespace {

// The class of the design locks among the database's advisory locks (two-key form); the
// category is the second key.
constexpr int kDesignLock = 0x44454447;

DataEntryDesign readDesign(db::Connection& c, qint32 logTypeId) {
    DataEntryDesign design;
    for (const DesignFieldRow& f : designFields(c, logTypeId)) {
        if (f.SequenceNo < 0 || f.SequenceNo >= kDesignSlots) continue;
        DesignSlot& s = design[size_t(f.SequenceNo)];
        s.label = s.loadedLabel = f.LabelText;
        s.numbersOnly = f.EncryptThis;
        s.doNotPrint = f.DoNotPrint;
        s.locked = f.XKDRLocked;
        s.code = f.Contact2DE.trimmed();
        s.designId = f.DesignID;
    }
    return design;
}

// Whether two designs store the same fields (the IDs of the rows aside, which every save
// makes anew).
bool sameFields(const DataEntryDesign& a, const DataEntryDesign& b) {
    for (size_t i = 0; i < a.size(); ++i) {
        const DesignSlot &x = a[i], &y = b[i];
        if (x.loadedLabel != y.loadedLabel || x.numbersOnly != y.numbersOnly || x.doNotPrint != y.doNotPrint ||
            x.locked != y.locked || codeNumber(x.code) != codeNumber(y.code))
            return false;
    }
    return true;
}

} // namespace

DataEntryDesign GetDEEditDefinition(qint32 logTypeId) {
    try {
        return readDesign(RequireMainConnection(), logTypeId);
    } catch (const std::exception& e) {
        ShowModuleError(QStringLiteral("GetDEEditDefinition"), kModDatabase, asProcError(e));
    }
    return {};
}

std::optional<QString> RemovedLabelTaken(const DataEntryDesign& design) {
    for (const DesignSlot& removed : design) {
        if (removed.loadedLabel.trimmed().isEmpty() || !removed.label.isEmpty()) continue;
        for (const DesignSlot& taker : design)
            if (&taker != &removed && taker.label == removed.loadedLabel && !taker.loadedLabel.trimmed().isEmpty() &&
                taker.loadedLabel != taker.label)
                return removed.loadedLabel;
    }
    return std::nullopt;
}

QString RemovedLabelMessage(const QString& label) {
    return QStringLiteral("The label (") + label +
           QStringLiteral(") belongs to a line removed in this design and may not be given to another line.  Thank you.");
}

namespace {

// The captions the design changes: each slot's loaded caption that it gives up for another.
std::vector<CaptionChange> captionChanges(const DataEntryDesign& design) {
    std::vector<CaptionChange> changes;
    for (const DesignSlot& s : design)
        if (!s.label.isEmpty() && !s.loadedLabel.trimmed().isEmpty() && s.loadedLabel != s.label)
            changes.push_back({s.loadedLabel, s.label});
    return changes;
}

// The partner's options that name a row of the booking's panel by its caption, with what each
// row holds.
struct PartnerRowOption {
    const TextOption* option;
    const char* holds;
};
const PartnerRowOption kPartnerRowOptions[] = {
    {&opt::OTName, "the restaurant"},  {&opt::OTNumber, "the party size"}, {&opt::OTTime, "the time"},
    {&opt::OTConfirmation, "the confirmation number"}, {&opt::OTNotes, "the special instructions"},
    {&opt::OTPhone, "the telephone number"}};

// A caption the design gives up that a partner's option names: the option follows it where no
// other category's design still has a row of that caption; otherwise the words the save shows.
// Each option is matched as it stood before the save, in one pass, so that a caption one change
// gives to a row is never taken for the old caption of another (a swap, a chain of renames).
QStringList carryPartnerCaptions(db::Connection& c, qint32 logTypeId, const std::vector<CaptionChange>& changes) {
    constexpr size_t kOptions = std::size(kPartnerRowOptions);
    std::array<QString, kOptions> before;
    for (size_t i = 0; i < kOptions; ++i) before[i] = GetOption(*kPartnerRowOptions[i].option);
    QStringList untold;
    for (const CaptionChange& change : changes)
        for (size_t i = 0; i < kOptions; ++i) {
            const PartnerRowOption& named = kPartnerRowOptions[i];
            if (before[i] != change.oldLabel) continue;
            const bool elsewhere = c.scalar(QStringLiteral("SELECT COUNT(*) FROM DEDesign WHERE LabelText = ? AND LogTypeID <> ?"),
                                            {change.oldLabel, logTypeId})
                                       .toInt() > 0;
            if (!elsewhere) {
                WriteOption(c, *named.option, change.newLabel);
                continue;
            }
            untold << QStringLiteral("The Open Table interface names the row \"%1\" for %2; this category now calls it "
                                     "\"%3\", and other categories still have a row \"%1\", so the interface goes on "
                                     "naming that one.  To have a booking fill this category's row, name \"%3\" on the "
                                     "Setup Open Table Interface tab of the Interface Options.")
                          .arg(change.oldLabel, QString::fromLatin1(named.holds), change.newLabel);
        }
    return untold;
}

ProcessWide<std::vector<DesignSaveStep>> g_saveSteps;

} // namespace

std::optional<QString> DesignSaveChanges::renamed(const QString& caption, Qt::CaseSensitivity cs) const {
    for (const CaptionChange& change : captions)
        if (change.oldLabel == caption) return change.newLabel;
    if (cs == Qt::CaseInsensitive)
        for (const CaptionChange& change : captions)
            if (db::EqualIgnoringCase(change.oldLabel, caption)) return change.newLabel;
    return std::nullopt;
}

std::optional<qint32> DesignSaveChanges::fieldId(qint32 before) const {
    for (const auto& [was, now] : fieldIds)
        if (was == before) return now;
    return std::nullopt;
}

void AddDesignSaveStep(DesignSaveStep step) { g_saveSteps->push_back(std::move(step)); }

void WriteCarriedRows(db::Connection& c, const QString& table, const QString& keyColumn, const CarriedRows& rows) {
    for (const auto& [id, columns] : rows) {
        db::Update update(table);
        for (const auto& [column, value] : columns) update.set(column, value);
        c.execute(update.assign(db::kMoveChangeStamp).where(db::Where(c.engine()).equals(keyColumn, id)));
    }
}

db::SaveResult UpdateDEDefinitionOn(db::Connection& c, qint32 logTypeId, const QString& categoryName,
                                    const DataEntryDesign& design, const QString& initials, const DataEntryDesign* loaded,
                                    QStringList* untold) {
    const std::vector<CaptionChange> changes = captionChanges(design);
    const bool saved = db::inTransaction(c, [&] {
        // One category's design is saved by one desk at a time (SQLite's write lock serves
        // the same on its side); a design saved since it was loaded is left as it is.
        if (c.engine() == db::Engine::PostgreSQL)
            c.scalar(QStringLiteral("SELECT pg_advisory_xact_lock(CAST(? AS integer), CAST(? AS integer))"),
                     {kDesignLock, logTypeId});
        const DataEntryDesign stored = readDesign(c, logTypeId);
        if (loaded && !sameFields(stored, *loaded)) return false;
        c.execute(QStringLiteral("DELETE FROM DEDesign WHERE LogTypeID = ?"), {logTypeId});
        if (!changes.empty()) {
            // The captions the entries' blocks were written with: the design as it was loaded.
            std::vector<QString> captions;
            for (const DesignSlot& s : design) captions.push_back(s.loadedLabel);
            UpdateDEDesign(c, categoryName, changes, initials, Clock::now(), captions);
        }
        QStringList words = carryPartnerCaptions(c, logTypeId, changes);
        DesignSaveChanges saved{logTypeId, categoryName, changes, {}};
        for (int i = 0; i < kDesignSlots; ++i) {
            const DesignSlot& s = design[size_t(i)];
            if (s.label.isEmpty()) continue;
            DesignFieldRow f;
            f.LogTypeID = logTypeId;
            f.SequenceNo = i;
            f.LabelText = s.label;
            f.EncryptThis = s.numbersOnly;
            f.DoNotPrint = s.doNotPrint;
            f.XKDRLocked = s.locked;
            f.Contact2DE = QString::number(codeNumber(s.code));
            const qint32 id = qint32(c.insert(QStringLiteral("DEDesign"), QStringLiteral("DesignID"), designFieldRow().values(f)));
            // The slot is the field: its row as stored before is the one it keeps.
            if (const DesignSlot& was = stored[size_t(i)]; was.designId > 0) saved.fieldIds.push_back({was.designId, id});
        }
        words << CarryFormCaptions(c, saved);
        // The groups' entry sets of the category hold its lines as the panel writes them.
        if (!changes.empty()) {
            std::vector<QString> captions;
            for (const DesignSlot& s : design) captions.push_back(s.loadedLabel);
            words << CarryGroupLogTexts(c, categoryName, [&](const QString& text) {
                return ReplaceCaptions(text, {0, text.size()}, changes, captions).text;
            });
        }
        for (const DesignSaveStep& step : *g_saveSteps) words << step(c, saved);
        if (untold) *untold = words;
        return true;
    });
    return saved ? db::SaveOutcome::Saved : db::SaveOutcome::ChangedElsewhere;
}

db::SaveResult UpdateDEDefinition(qint32 logTypeId, const QString& categoryName, const DataEntryDesign& design,
                                  const UserState& user, const std::function<void(const QString&, const QString&)>& onChange,
                                  const DataEntryDesign* loaded) {
    if (const auto taken = RemovedLabelTaken(design)) {
        Ui().msgBox(RemovedLabelMessage(*taken));
        return db::SaveOutcome::Failed;
    }
    try {
        QStringList untold;
        const db::SaveResult result =
            UpdateDEDefinitionOn(RequireMainConnection(), logTypeId, categoryName, design, user.CurrentInitials, loaded, &untold);
        if (!result) return result;
        // Told only once the captions are carried for good: a save that failed changed none.
        if (onChange)
            for (const CaptionChange& change : captionChanges(design)) onChange(change.oldLabel, change.newLabel);
        for (const QString& words : untold) Ui().msgBox(words, vb::vbExclamation);
        return result;
    } catch (const std::exception& e) {
        ShowModuleError(QStringLiteral("UpdateDEDefinition"), kModDatabase, asProcError(e));
        return db::SaveOutcome::Failed;
    }
}

qint32 CheckForAnyDE(qint32 logTypeId) {
    try {
        return RequireMainConnection()
            .scalar(QStringLiteral("SELECT COUNT(*) FROM DEDesign WHERE LogTypeID = ?"), {logTypeId})
            .toInt();
    } catch (const std::exception&) {
        return 0;
    }
}

std::vector<DEDesignRow> GetDEDesign(qint32 logTypeId) {
    try {
        return GetDEDesign(RequireMainConnection(), logTypeId);
    } catch (const std::exception&) {
        return {};
    }
}

namespace {

DEDesignRow designRowOf(const DesignFieldRow& f) {
    DEDesignRow d;
    d.sequence = f.SequenceNo;
    d.labelText = f.LabelText;
    d.contactCode = f.Contact2DE.trimmed();
    d.numbersOnly = f.EncryptThis;
    d.doNotPrint = f.DoNotPrint;
    return d;
}

} // namespace

std::vector<DEDesignRow> GetDEDesign(db::Connection& c, qint32 logTypeId) {
    std::vector<DEDesignRow> rows;
    for (const DesignFieldRow& f : designFields(c, logTypeId)) rows.push_back(designRowOf(f));
    return rows;
}

std::vector<DEDesignRow> GetHeldDEDesign(db::Connection& c, qint32 logTypeId) {
    // Held as a design save holds it, shared: a save of the design at this moment is waited for,
    // and none starts until the caller's transaction ends (SQLite's write lock serves the same).
    if (c.engine() == db::Engine::PostgreSQL)
        c.scalar(QStringLiteral("SELECT pg_advisory_xact_lock_shared(CAST(? AS integer), CAST(? AS integer))"),
                 {kDesignLock, logTypeId});
    return GetDEDesign(c, logTypeId);
}

std::vector<QString> HeldDesignCaptionsOn(db::Connection& c, qint32 logTypeId) {
    return SlotCaptions(DesignRows(GetHeldDEDesign(c, logTypeId)));
}

std::map<qint32, std::vector<DEDesignRow>> GetDEDesigns() {
    std::map<qint32, std::vector<DEDesignRow>> designs;
    try {
        std::set<qint32> unreadable;
        for (const db::Row& r : RequireMainConnection().select(
                 QStringLiteral("SELECT * FROM DEDesign ORDER BY LogTypeID, SequenceNo, DesignID"))) {
            try {
                const DesignFieldRow f = designFieldRow().read(r);
                designs[f.LogTypeID].push_back(designRowOf(f));
            } catch (const std::exception&) {
                unreadable.insert(r.value(QStringLiteral("LogTypeID")).toInt());
            }
        }
        for (const qint32 logTypeId : unreadable) designs.erase(logTypeId);
    } catch (const std::exception&) {
        return {};
    }
    return designs;
}

bool CheckForContact2DE(qint32 logTypeId) {
    qint32 sum = 0;
    for (const DEDesignRow& d : GetDEDesign(logTypeId)) sum += codeNumber(d.contactCode);
    return sum > 0;
}

QStringList GetDEElements(qint32 logTypeId) {
    QStringList labels;
    try {
        for (const db::Row& r : RequireMainConnection().select(
                 QStringLiteral("SELECT LabelText FROM DEDesign WHERE LogTypeID = ? ORDER BY SequenceNo, DesignID"),
                 {logTypeId}))
            labels << r.text(QStringLiteral("LabelText"));
    } catch (const std::exception& e) {
        ShowModuleError(QStringLiteral("GetDEElements"), kModDatabase, asProcError(e));
        labels.clear();
    }
    return labels;
}

std::optional<QStringList> GetLogbookCustomItems(const QString& categoryName) {
    try {
        db::Connection& c = RequireMainConnection();
        const QVariant id = c.scalar(QStringLiteral("SELECT LogTypeID FROM LogType WHERE LogType = ? ORDER BY LogType, LogTypeID"),
                                     {categoryName});
        if (!id.isValid() || id.isNull()) return std::nullopt;
        QStringList labels;
        for (const db::Row& r : c.select(QStringLiteral("SELECT LabelText FROM DEDesign WHERE LogTypeID = ? ORDER BY LabelText"),
                                         {id.toInt()}))
            labels << r.text(QStringLiteral("LabelText"));
        if (labels.isEmpty()) return std::nullopt;
        return labels;
    } catch (const std::exception& e) {
        ShowProcedureError(QStringLiteral("GetLogbookCustomItems"), kModDatabase, asProcError(e));
        return std::nullopt;
    }
}

QString GetDELabel(qint32 logTypeId, qint32 slot) {
    try {
        const auto row = RequireMainConnection().selectOne(
            QStringLiteral("SELECT LabelText, DoNotPrint FROM DEDesign WHERE LogTypeID = ? AND SequenceNo = ? ORDER BY DesignID"),
            {logTypeId, slot});
        if (!row || row->flag(QStringLiteral("DoNotPrint"))) return QStringLiteral(" ");
        return doubled(row->text(QStringLiteral("LabelText")));
    } catch (const std::exception&) {
        return QStringLiteral(" ");
    }
}

QStringList GetUniqueDEs() {
    QStringList labels;
    try {
        // Captions that differ only in letter case are one caption, as the database compares text.
        for (const db::Row& r :
             RequireMainConnection().select(QStringLiteral("SELECT DISTINCT LabelText FROM DEDesign ORDER BY LabelText")))
            labels << r.text(QStringLiteral("LabelText"));
    } catch (const std::exception& e) {
        ShowModuleError(QStringLiteral("GetUniqueDEs"), kModDatabase, asProcError(e));
        labels.clear();
    }
    return labels;
}

std::vector<BackPanelItem> GetLogbookBackPanelItems(qint32 logTypeId) {
    std::vector<BackPanelItem> items;
    try {
        for (const DesignFieldRow& f : designFields(RequireMainConnection(), logTypeId)) {
            BackPanelItem item;
            item.LogTypeID = logTypeId;
            item.DesignID = f.DesignID;
            item.Contact2DE = codeNumber(f.Contact2DE);
            item.EncryptThis = f.EncryptThis;
            QString label = f.LabelText.trimmed();
            if (label.endsWith(QLatin1Char(':'))) label.chop(1);
            item.LabelText = label;
            item.XKDRLocked = f.XKDRLocked;
            // A field without a slot number lists as the first.
            item.SequenceNo = std::max(f.SequenceNo, 0);
            items.push_back(item);
        }
    } catch (const std::exception& e) {
        ShowProcedureError(QStringLiteral("GetLogbookBackPanelItems"), QStringLiteral("modDatabaseCommon"), asProcError(e));
    }
    return items;
}

} // namespace brv
