// The interfaces' stores that name a logbook category's data-entry fields follow a save of the
// category's design: the translations and the timed-service links by caption, the dispatch's
// mapping by the fields' row IDs; the rows of other categories keep theirs.
#include "app/AppState.h"
#include "app/UserState.h"
#include "interfaces/InterfaceSeed.h"
#include "interfaces/InterfaceTranslations.h"
#include "interfaces/OdsStore.h"
#include "itineraries/DesignStore.h"
#include "logbook/LogbookSeed.h"
#include "support/DeskFixture.h"

using namespace brv;
using namespace brv::test;

namespace {

// Saves a category's data-entry design through UpdateDEDefinition, then reads back the IFTranslate
// rows and the dispatch mapping that refer to its fields. SetUp gives two categories a field
// captioned "Time:", so a rename in Dinner that leaked into Lunch would show. The test stores its
// translations and mappings first, keeps copies loaded before the save, and afterwards checks both
// the stored rows and that writing those older copies is refused.
class DesignChangeTest : public DeskFixture {
protected:
    qint32 dinner = 0, lunch = 0;
    void SetUp() override {
        DeskFixture::SetUp();
        App().User.CurrentInitials = "AB";
        dinner = LogbookSeed(conn).category("Dinner");
        lunch = LogbookSeed(conn).category("Lunch");
        ASSERT_TRUE(save(dinner, "Dinner", {{0, "Restaurant:"}, {1, "Time:"}, {2, "Phone:"}}));
        ASSERT_TRUE(save(lunch, "Lunch", {{0, "Time:"}}));
    }
    // Starts from the stored design and replaces only the labels of the slots given, so every
    // other slot goes back as it was read. An empty label frees its slot.
    bool save(qint32 id, const QString& name, std::initializer_list<std::pair<int, QString>> labels) {
        DataEntryDesign d = GetDEEditDefinition(id);
        for (const auto& [slot, label] : labels) d[size_t(slot)].label = label;
        return bool(UpdateDEDefinition(id, name, d, App().User));
    }
    // Asks the database on each call, because a save can give a slot a new DesignID; an ID fetched
    // before a save may no longer be the slot's.
    qint32 fieldId(qint32 category, int slot) {
        return scalar("SELECT DesignID FROM DEDesign WHERE LogTypeID = ? AND SequenceNo = ?", {category, slot}).toInt();
    }
    // A row of IFTranslate naming three captions.
    qint32 translation(const QString& type, const QString& logType, const QVariant& logTypeId, const QStringList& elements) {
        // A null logTypeId leaves the row tied to its category by the LogType name alone.
        db::ColumnValues values{{"TypeOfInterface", type}, {"TypeOfRequest", "Request"}, {"LanguageCode", "0"},
                                {"LogType", logType}, {"LogTypeID", logTypeId}};
        for (int n = 0; n < elements.size(); ++n) values.push_back({QString("DEElement%1").arg(n + 1), elements[n]});
        return qint32(conn->insert("IFTranslate", "IFTranslateID", values));
    }
    QStringList elements(qint32 id) {
        const auto r = conn->selectOne("SELECT DEElement1, DEElement2, DEElement3 FROM IFTranslate WHERE IFTranslateID = ?", {id});
        return {r->text("DEElement1"), r->text("DEElement2"), r->text("DEElement3")};
    }
};

// Time and Phone swap their captions and Restaurant is freed in one save.
TEST_F(DesignChangeTest, TranslationsLinksAndTheDispatchMappingFollowTheirCategorysFields) {
    struct Case {
        const char* what;
        QString type, logType;
        QVariant logTypeId;
        QStringList before, after;
    };
    // The first row would end with the same caption twice if the swap ran as two replacements in
    // turn; its lower-case "time:" stays because it differs in case from the caption. The second
    // is found by ID although its name, "Supper", matches no category here, and it keeps the
    // caption of the freed field.
    const std::vector<Case> cases = {
        {"a translation naming the category", "Web Interface", "Dinner", QVariant(), {"Time:", "Phone:", "time:"},
         {"Phone:", "Time:", "time:"}},
        {"a timed-service link by the category's ID", "TimedService", "Supper", dinner, {"Phone:", "Restaurant:", ""},
         {"Time:", "Restaurant:", ""}},
        {"another category's translation", "Web Interface", "Lunch", lunch, {"Time:", "Phone:", ""}, {"Time:", "Phone:", ""}},
    };
    std::vector<qint32> rows;
    for (const Case& c : cases) rows.push_back(translation(c.type, c.logType, c.logTypeId, c.before));
    // Loaded before the design is saved, so that it is out of date when it is stored below.
    const std::optional<InterfaceTranslation> opened = GetIFCategory(rows[0]);
    ASSERT_TRUE(opened);

    const qint32 time = fieldId(dinner, 1), restaurant = fieldId(dinner, 0), lunchTime = fieldId(lunch, 0);
    InterfaceSeed(conn).mapping({1, "Pickup Time", "putime", 0, 0, true}, {{"BvElementID", time}, {"LogbookCategoryID", dinner}});
    InterfaceSeed(conn).mapping({2, "Venue", "venue", 0, 0, false}, {{"BvElementID", restaurant}, {"LogbookCategoryID", dinner}});
    InterfaceSeed(conn).mapping({3, "Lunch Time", "lutime", 0, 0, false}, {{"BvElementID", lunchTime}, {"LogbookCategoryID", lunch}});
    std::vector<OdsFieldMapping> tab;
    LoadOdsLabels(tab);

    ASSERT_TRUE(save(dinner, "Dinner", {{0, ""}, {1, "Phone:"}, {2, "Time:"}}));
    for (size_t i = 0; i < cases.size(); ++i) EXPECT_EQ(elements(rows[i]), cases[i].after) << cases[i].what;
    EXPECT_EQ(StoreInterfaceTranslation(*conn, *opened), db::StampCheck::ChangedElsewhere)
        << "a window that shows the translation as it stood does not write the old captions back";

    std::vector<OdsFieldMapping> now;
    LoadOdsLabels(now);
    ASSERT_EQ(now.size(), 3u);
    // The mapping follows the slot, not the caption: slot 1 now reads "Phone:" and still carries
    // the "Pickup Time" mapping.
    EXPECT_EQ(now[0].BvElementID, fieldId(dinner, 1)) << "the field of slot 1 keeps its mapping under its new row";
    EXPECT_NE(fieldId(dinner, 1), time);
    EXPECT_EQ(now[1].BvElementID, restaurant) << "a freed field's mapping is left as it was";
    EXPECT_EQ(now[2].BvElementID, lunchTime);
    // The same list is passed twice, so the tab brings no edit of its own and the refusal comes
    // from what the design save changed in the stored mapping.
    EXPECT_FALSE(StoreOdsMappings(*conn, tab, tab)) << "the tab that loaded the mapping before meets it as changed";
    EXPECT_TRUE(ui->messages.empty()) << ui->texts().join("|").toStdString();
}

} // namespace
