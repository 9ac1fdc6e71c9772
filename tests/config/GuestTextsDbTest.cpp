// The guest-form texts of a language: loaded with the "not printed" mark kept, saved whole in
// one transaction with the captions of empty boxes, per language number.
#include "app/ErrorBoxes.h"
#include "app/AppState.h"
#include "app/OptionState.h"
#include "app/TextStore.h"
#include "config/PrintOptions.h"
#include "config/frmInternational.h"
#include "support/AppSeed.h"
#include "support/Controls.h"
#include "support/DeskFixture.h"
#include "platform/Vb.h"
#include "support/DeskRace.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

using namespace brv;
using namespace brv::test;

namespace {

class GuestTextsTest : public DeskFixture {
protected:
    static QLineEdit* text(QWidget& w, int n) { return control<QLineEdit>(w, QStringLiteral("txtInternational(%1)").arg(n)); }
    int rows(qint32 language) {
        return scalar("SELECT COUNT(*) FROM EvConText WHERE EvConKey = ? AND EvConType = 'I'", {language}).toInt();
    }
};

} // namespace

TEST_F(GuestTextsTest, ASaveStoresEveryTextAsTypedAndEmptyBoxesAsTheirEnglishTexts) {
    struct Case {
        int number;
        QString typed;
        QString stored;
    } cases[] = {
        {0, "", "Itinerary for:"},
        {3, "   ", "Room Number:"},
        {5, "Date d'arrivée:", "Date d'arrivée:"},
        {6, "  Votre demande  ", "  Votre demande  "},
        {9, "@~~", "@~~"},
        {30, "", "at"},
    };
    for (const char* language : {"User Defined", "Portuguese"}) {
        SCOPED_TRACE(language);
        frmInternational w;
        auto* languages = control<QComboBox>(w, "cboLanguage");
        languages->setCurrentIndex(languages->findText(language));
        w.cboLanguage_Click();
        for (const Case& c : cases) text(w, c.number)->setText(c.typed);
        w.cmdSave_Click();
        ASSERT_EQ(ui->texts(), QStringList());
        const qint32 id = languages->currentData().toInt();
        EXPECT_EQ(id, QString(language) == "User Defined" ? 4 : 5);
        EXPECT_EQ(rows(id), 31);
        EXPECT_EQ(scalar("SELECT MAX(Sequence) FROM EvConText WHERE EvConKey = ? AND EvConType = 'I'", {id}).toInt(), 30);
        for (const Case& c : cases) {
            EXPECT_EQ(GetECTLine(id, "I", qint16(c.number), true), c.stored) << c.number;
            EXPECT_EQ(text(w, c.number)->text(), c.stored) << c.number;
        }
        // A box left empty everywhere took its caption.
        EXPECT_EQ(GetECTLine(id, "I", 11, true), GuestTextCaptions()[11]);
        // The documents read the mark as nothing; the window shows it again.
        EXPECT_EQ(GetECTLine(id, "I", 9, false), "");
        App().Options.CurrentLanguageID = id;
        frmInternational again;
        EXPECT_EQ(text(again, 9)->text(), "@~~");
        EXPECT_EQ(text(again, 5)->text(), "Date d'arrivée:");
    }
    // English keeps the texts a new database holds: the captions, and "at" between a date and a
    // time.
    EXPECT_EQ(rows(0), 31);
    EXPECT_EQ(LoadGuestTexts(0), GuestTextDefaults());
    EXPECT_EQ(GuestTextDefaults()[30], "at");
}

TEST_F(GuestTextsTest, AFailedSaveKeepsTheEarlierSetAndNoLanguageMeansNoSave) {
    std::array<QString, kGuestTextCount> texts = GuestTextCaptions();
    texts[0] = "Itinéraire pour:";
    ASSERT_TRUE(SaveGuestTexts(1, texts));
    // A text the store cannot hold fails the last insert.
    auto longer = texts;
    longer[0] = "Nouveau";
    longer[30] = QString(256, 'x');
    EXPECT_FALSE(SaveGuestTexts(1, longer));
    ASSERT_EQ(ui->messages.size(), 1u);
    EXPECT_TRUE(ui->last().text.contains("is too long to be saved: it would be stored as 256 characters"))
        << ui->last().text.toStdString();
    EXPECT_EQ(rows(1), 31);
    EXPECT_EQ(GetECTLine(1, "I", 0, true), "Itinéraire pour:");

    frmInternational w;
    EXPECT_EQ(PasteIntoEmptied(text(w, 0), QString(260, 't')).size(), 255);
    App().Options.CurrentLanguageID = 8;
    frmInternational none;
    EXPECT_FALSE(control<QPushButton>(none, "cmdSave")->isEnabled());
}

// Two desks with one language's texts open: the later save is refused with the question to
// reload and writes nothing; Yes shows the stored texts, and the next save goes through.
TEST_F(GuestTextsTest, ASaveOverAnotherDesksSaveIsRefusedAndOffersAReload) {
    App().Options.CurrentLanguageID = 1;
    frmInternational first;
    frmInternational second;
    text(first, 4)->setText("Arrivée:");
    control<QPushButton>(first, "cmdSave")->click();
    ASSERT_TRUE(ui->messages.empty());

    text(second, 5)->setText("Départ:");
    ui->answers.push_back(vb::vbNo);
    control<QPushButton>(second, "cmdSave")->click();
    ASSERT_EQ(ui->messages.size(), 1u);
    EXPECT_TRUE(ui->last().text.startsWith("This set of guest texts was changed at another workstation since you opened it."));
    EXPECT_EQ(text(second, 5)->text(), "Départ:") << "the typed text stays";
    EXPECT_EQ(LoadGuestTexts(1)[4], "Arrivée:");
    EXPECT_NE(LoadGuestTexts(1)[5], "Départ:");
    EXPECT_EQ(rows(1), kGuestTextCount);

    ui->answers.push_back(vb::vbYes);
    control<QPushButton>(second, "cmdSave")->click();
    EXPECT_EQ(text(second, 4)->text(), "Arrivée:") << "reloaded";
    text(second, 5)->setText("Départ:");
    ui->messages.clear();
    control<QPushButton>(second, "cmdSave")->click();
    EXPECT_TRUE(ui->messages.empty());
    EXPECT_EQ(LoadGuestTexts(1)[4], "Arrivée:");
    EXPECT_EQ(LoadGuestTexts(1)[5], "Départ:");
}

// Desks saving one language's texts at the same moment, each over the set it loaded: exactly
// one set is stored, whole, and the others are refused without a database error.
TEST_F(GuestTextsTest, DesksSavingOneLanguageAtOnceStoreExactlyOneSet) {
    const auto loaded = LoadGuestTexts(2);
    constexpr int desks = 4;
    const test::RaceCounts race = test::RaceDesks(*testDb, desks, [&](db::Connection& c, int n) {
        std::array<QString, kGuestTextCount> texts = loaded;
        for (QString& t : texts) t = QStringLiteral("Desk %1").arg(n);
        return test::OutcomeOf(SaveGuestTextsOn(c, 2, texts, &loaded));
    });
    EXPECT_EQ(race, test::OneSavedOf(desks));
    EXPECT_EQ(rows(2), kGuestTextCount);
    const auto stored = LoadGuestTexts(2);
    for (const QString& t : stored) EXPECT_EQ(t, stored[0]);
}
