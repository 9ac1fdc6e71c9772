// The print options: what the window loads and saves (defaults, decimal commas, cleaned
// lines, languages, the chain's rows, paper codes, one transaction), the language change,
// the notification list, the date boxes, the logo rule and the previews, the tool buttons,
// and the export and handheld buttons over stand-in procedures.
#include "app/AppState.h"
#include "app/ErrorBoxes.h"
#include "app/GuestFormTexts.h"
#include "app/OptionState.h"
#include "app/PrintRequest.h"
#include "app/Options.h"
#include "app/Settings.h"
#include "app/UserState.h"
#include "config/PrintOptions.h"
#include "common/frmCalendar.h"
#include "config/frmPrintOpt.h"
#include "logbook/LogbookEntries.h"
#include "logbook/LogbookSeed.h"
#include "platform/Launcher.h"
#include "printing/PrintWindowUi.h"
#include "requests/ConfigPrints.h"
#include "requests/frmItinText.h"
#include "requests/frmOtherData.h"
#include "support/AnotherDeskWriting.h"
#include "support/AppSeed.h"
#include "support/Controls.h"
#include "support/DeskFixture.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFocusEvent>
#include <QFrame>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTextEdit>

using namespace brv;
using namespace brv::test;

namespace {

class PrintOptionsTest : public DeskFixture {
protected:
    void SetUp() override {
        DeskFixture::SetUp();
        App().User.CurrentConcierge = "Ann Lee";
        App().User.IsAuthorized = true;
        App().Options.LetterFontName = "Arial";
        App().Options.LetterFontSize = "10";
        App().Options.LetterheadPaperSize = 1;
        App().Options.ReportPaperSize = 1;
        App().WorkFolder = home.path() + "/work/";
        App().DatabaseFolder = home.path() + "/shared/";
        QDir().mkpath(App().DatabaseFolder);
    }
    static QLineEdit* box(QWidget& w, const QString& name) { return control<QLineEdit>(w, name); }
    static void type(QWidget& w, const QString& name, const QString& text) { box(w, name)->setText(text); }
    static void chooseLanguage(frmPrintOpt& w, const QString& name) {
        auto* languages = control<QComboBox>(w, "cboLanguage");
        languages->setCurrentIndex(languages->findText(name));
        w.cboLanguage_Click();
    }
    void writeLogo(const QString& file, bool picture) {
        if (picture) {
            QImage logo(40, 20, QImage::Format_RGB32);
            logo.fill(Qt::red);
            ASSERT_TRUE(logo.save(App().DatabaseFolder + file, "PNG"));
        } else {
            QFile f(App().DatabaseFolder + file);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write("not a picture");
        }
    }
};

} // namespace

TEST_F(PrintOptionsTest, NumbersAreSavedAsTypedOrAsTheirDefaults) {
    frmPrintOpt w;
    struct Case {
        const char* box;
        const char* typed;
        DoubleOption key;
        double stored;
        const char* shown;
    } cases[] = {
        {"txtLHMargin(0)", "0", opt::LetterheadTopMargin, 2.3, "2.3"},
        {"txtLHMargin(1)", "", opt::LetterheadBottomMargin, 1.5, "1.5"},
        {"txtLHMargin(2)", "ab", opt::LetterheadLeftMargin, 1.0, "1.0"},
        {"txtLHMargin(3)", "1,5", opt::LetterheadRightMargin, 1.5, "1.5"},
        {"txtCFMargin(0)", ".0", opt::ConfirmationTopMargin, 0.0, ".0"},
        {"txtCFMargin(1)", "0.0", opt::ConfirmationBottomMargin, 0.0, "0.0"},
        {"txtCFMargin(2)", "2", opt::ConfirmationLeftMargin, 2.0, "2"},
        {"txtCFMargin(3)", "0", opt::ConfirmationRightMargin, 1.0, "1.0"},
        {"txtLogoLeft(0)", "0", opt::LogoLeftMargin, 3.5, "3.5"},
        {"txtLogoTop(0)", "0", opt::LogoRightMargin, 0.5, "0.5"},
        {"txtLogoAspect(0)", "0", opt::LogoAspect, 1.0, "1.00"},
        {"txtLogoLeft(1)", "2,25", opt::Logo1LeftMargin, 2.25, "2.25"},
        {"txtLogoTop(1)", "x", opt::Logo1RightMargin, 0.5, "0.5"},
        {"txtLogoAspect(1)", "0.5", opt::Logo1Aspect, 0.5, "0.5"},
    };
    for (const Case& c : cases) type(w, c.box, c.typed);
    App().Options.UseAltLogoFlag = true;
    w.cmdSaveOptions2_Click();
    ASSERT_EQ(ui->texts(), QStringList());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.box);
        EXPECT_DOUBLE_EQ(GetOption(c.key), c.stored);
        EXPECT_EQ(box(w, c.box)->text(), c.shown);
    }
    const OptionState& o = App().Options;
    EXPECT_DOUBLE_EQ(o.LetterheadMargins.top, 2.3);
    EXPECT_DOUBLE_EQ(o.ConfirmationFormMargins.left, 2.0);
    // The alternate logo is in force: its numbers are placed.
    EXPECT_DOUBLE_EQ(o.LogoPlacement.left, 2.25);
    EXPECT_DOUBLE_EQ(o.LogoPlacement.aspect, 0.5);
    // Stored numbers come back in their formats.
    frmPrintOpt again;
    EXPECT_EQ(box(again, "txtLHMargin(0)")->text(), "2.3");
    EXPECT_EQ(box(again, "txtCFMargin(0)")->text(), ".0");
    EXPECT_EQ(box(again, "txtLogoTop(0)")->text(), "0.5");
    EXPECT_EQ(box(again, "txtLogoAspect(1)")->text(), ".50");
}

TEST_F(PrintOptionsTest, LinesAreCleanedAndSavedForTheLanguageAndTheDefaultRows) {
    setSetting(setting::ConfirmationText1, 1, "Hôtel du Lac");
    struct Case {
        const char* language;
        qint32 id;
        const char* line1;
        const char* saved1;
        const char* valediction;
        const char* savedValediction;
    } cases[] = {
        {"French", 1, "Hotel & Spa | Front Desk", "Hotel and Spa ! Front Desk", "Sincerely,", "Sincerely"},
        {"English", 0, "Chez l'Ami", "Chez l'Ami", "Merci,,", "Merci,"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.language);
        frmPrintOpt w;
        chooseLanguage(w, c.language);
        if (c.id == 1) {
            EXPECT_EQ(box(w, "txtConfirmationText1")->text(), "Hôtel du Lac");
        }
        type(w, "txtConfirmationText1", c.line1);
        type(w, "txtConfirmationText2", "");
        type(w, "txtConfirmationText3", "  Front  ");
        type(w, "txtValediction", c.valediction);
        control<QComboBox>(w, "cboFontSize")->setCurrentIndex(-1);
        w.cmdSaveOptions2_Click();
        EXPECT_EQ(box(w, "txtConfirmationText1")->text(), c.saved1);
        EXPECT_EQ(box(w, "txtValediction")->text(), c.savedValediction);
        // The language's settings, and the default rows whatever the language.
        const QString lines[] = {c.saved1, " ", "Front"};
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(GetSetting(setting::ConfirmationTexts[i], c.id), lines[i]);
            EXPECT_EQ(storedOption(i == 0 ? opt::ConfirmationText1 : i == 1 ? opt::ConfirmationText2 : opt::ConfirmationText3)
                          .toString(),
                      lines[i]);
        }
        EXPECT_EQ(GetOption(opt::Valediction), c.savedValediction);
        EXPECT_EQ(storedSetting(setting::LetterFontName, c.id).toString(), "Arial");
        // No size chosen: ten points.
        EXPECT_EQ(storedSetting(setting::LetterFontSize, c.id).toString(), "10");
        EXPECT_EQ(GetOption(opt::LetterheadFontSize), "10");
    }
}

TEST_F(PrintOptionsTest, TheChainRowsAreKeptOnEveryDeskAndPaperCodesMapToTheirEntries) {
    setOption(opt::QuillonCode, "Q-17");
    setOption(opt::TamberlyEmail1, "to@chain.example");
    setOption(opt::TamberlyEmail2, "cc@chain.example");
    for (const bool masked : {false, true}) {
        SCOPED_TRACE(masked);
        App().MaskedMode = masked;
        setOption(opt::LetterheadPaperSize, 9);
        setOption(opt::ReportPaperSize, 5);  // no entry of the boxes
        frmPrintOpt w;
        EXPECT_EQ(!control<QFrame>(w, "picTamberly")->isHidden(), masked);
        EXPECT_EQ(box(w, "txtQUILLONCode")->text(), "Q-17");
        auto* letterhead = control<QComboBox>(w, "cboPaperSize(0)");
        EXPECT_EQ(letterhead->currentText(), "A4, 210 x 297 mm");
        EXPECT_EQ(control<QComboBox>(w, "cboPaperSize(1)")->currentIndex(), -1);
        letterhead->setCurrentIndex(1);
        w.cmdSaveOptions2_Click();
        EXPECT_EQ(GetOption(opt::QuillonCode), "Q-17");
        EXPECT_EQ(GetOption(opt::TamberlyEmail2), "cc@chain.example");
        EXPECT_EQ(GetOption(opt::LetterheadPaperSize), 7);
        EXPECT_EQ(GetOption(opt::ReportPaperSize), 5);
    }
}

TEST_F(PrintOptionsTest, TheSaveIsRefusedWithoutALanguageAndIsOneTransaction) {
    setOption(opt::ConfirmationText1, "Grand Hotel");
    App().Options.CurrentLanguageID = 9;
    {
        frmPrintOpt w;
        type(w, "txtConfirmationText1", "Changed");
        w.cmdSaveOptions2_Click();
        EXPECT_EQ(ui->texts(), QStringList{"Please select the Language.  Thank you."});
    }
    App().Options.CurrentLanguageID = 0;
    frmPrintOpt w;
    type(w, "txtConfirmationText1", "Changed");
    control<QComboBox>(w, "cboPaperSize(0)")->setCurrentIndex(2);
    // The key/value settings cannot be written: nothing of the save is kept.
    execute("DROP TABLE BvSettings");
    ui->messages.clear();
    w.cmdSaveOptions2_Click();
    ASSERT_EQ(ui->messages.size(), 1u);
    EXPECT_TRUE(ui->last().text.contains("SetOptions2")) << ui->last().text.toStdString();
    EXPECT_EQ(GetOption(opt::ConfirmationText1), "Grand Hotel");
    EXPECT_EQ(App().Options.LetterheadPaperSize, 1);
}

// Another desk holds the write lock past the wait (a long purge, a console update): on SQLite
// the save says so in plain words in its module's box, writes nothing, keeps the typed values
// and the program's own, and the next save stores them; on PostgreSQL the save waits for the
// other desk's row and then stores them.
TEST_F(PrintOptionsTest, ASaveMeetingAnotherDesksWriteSaysSoAndKeepsTheTypedValues) {
    const bool sqlite = conn->engine() == db::Engine::SQLite;
    setOption(opt::Valediction, "Sincerely");
    frmPrintOpt w;
    type(w, "txtValediction", "Warm regards");
    type(w, "txtLHMargin(0)", "2.5");
    const double margin = App().Options.LetterheadMargins.top, storedMargin = GetOption(opt::LetterheadTopMargin);
    {
        AnotherDeskWriting other(*testDb, *App().MainConnection,
                                 "SELECT StringValue FROM GlobalString WHERE StringName = ? FOR UPDATE",
                                 {QString::fromLatin1(opt::Valediction.row)});
        w.cmdSaveOptions2_Click();
        if (sqlite) {
            ASSERT_EQ(ui->messages.size(), 1u) << ui->texts().join("|").toStdString();
            EXPECT_EQ(ui->messages[0].text, "Another workstation is writing to the database just now, so nothing was "
                                            "saved.  What you typed is still in the window: please try again in a "
                                            "moment.");
            EXPECT_EQ(ui->messages[0].icon(), vb::vbExclamation);
            EXPECT_EQ(box(w, "txtValediction")->text(), "Warm regards");
            EXPECT_EQ(box(w, "txtLHMargin(0)")->text(), "2.5");
            EXPECT_DOUBLE_EQ(App().Options.LetterheadMargins.top, margin);
        }
        EXPECT_TRUE(other.release()) << "the save did not wait for the other desk";
    }
    if (sqlite) {
        EXPECT_EQ(GetOption(opt::Valediction), "Sincerely");
        EXPECT_DOUBLE_EQ(GetOption(opt::LetterheadTopMargin), storedMargin);
        QFile log(ErrorLogPath());
        ASSERT_TRUE(log.open(QIODevice::ReadOnly));
        EXPECT_TRUE(log.readAll().contains("| SavePrintOptions of modDatabase | error -2147467259 | native 5"));
        ui->messages.clear();
        w.cmdSaveOptions2_Click();
    }
    EXPECT_EQ(ui->texts(), QStringList());
    EXPECT_EQ(GetOption(opt::Valediction), "Warm regards");
    EXPECT_DOUBLE_EQ(GetOption(opt::LetterheadTopMargin), 2.5);
    EXPECT_DOUBLE_EQ(App().Options.LetterheadMargins.top, 2.5);
}

TEST_F(PrintOptionsTest, ALanguageChosenHoldsUnsavedWithItsFont) {
    setSetting(setting::LetterFontName, 2, "Georgia");
    setSetting(setting::LetterFontSize, 2, "14");
    setSetting(setting::ConfirmationText2, 2, "Rezeption");
    {
        frmPrintOpt w;
        chooseLanguage(w, "German");
        EXPECT_EQ(box(w, "txtConfirmationText2")->text(), "Rezeption");
        EXPECT_EQ(control<QComboBox>(w, "cboFontSize")->currentText(), "14");
        w.cmdExit_Click();
    }
    EXPECT_EQ(App().Options.CurrentLanguageID, 2);
    EXPECT_EQ(App().Options.LetterFontName, "Georgia");
    EXPECT_EQ(storedSetting(setting::ConfirmationText2, 0), QVariant());
    // The guest documents print with captions in it at once; a language that has its own
    // keeps them.
    EXPECT_EQ(GuestFormText(2, 19), "Guest Name:");
    EXPECT_EQ(GuestFormText(2, kTimeWordText), "at");
    SaveGuestTexts(1, [] {
        auto texts = GuestTextDefaults();
        texts[19] = "Nom du client:";
        return texts;
    }());
    {
        frmPrintOpt w;
        chooseLanguage(w, "French");
        w.cmdExit_Click();
    }
    EXPECT_EQ(GuestFormText(1, 19), "Nom du client:");
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM EvConText WHERE EvConType = 'I' AND EvConKey = 1").toInt(), kGuestTextCount);
}

// Another desk holds the write lock (a purge, a long save): a language that has its texts is
// chosen at once and writes nothing; one without is chosen all the same, prints its English
// texts and shows nothing, and is given them at the next choice once the lock is free (on
// PostgreSQL nothing waits, so it has them at once).
TEST_F(PrintOptionsTest, ALanguageChoiceNeverWaitsForAnotherDesksWrite) {
    const auto rows = [this](int language) {
        return scalar("SELECT COUNT(*) FROM EvConText WHERE EvConType = 'I' AND EvConKey = ?", {language}).toInt();
    };
    SaveGuestTexts(1, GuestTextDefaults());
    auto other = testDb->connect();
    other->beginTransaction();
    other->execute("INSERT INTO EvConText (EvConKey, EvConType, Sequence, NoteField) VALUES (?, ?, ?, ?)",
                   {9999, "C", 1, "a long save"});
    const bool waits = conn->engine() == db::Engine::SQLite;
    for (const char* language : {"French", "German"}) {
        SCOPED_TRACE(language);
        QElapsedTimer clock;
        clock.start();
        frmPrintOpt w;
        chooseLanguage(w, language);
        w.cmdExit_Click();
        EXPECT_LT(clock.elapsed(), 1000);
        EXPECT_EQ(ui->texts(), QStringList());
    }
    EXPECT_EQ(App().Options.CurrentLanguageID, 2);
    EXPECT_EQ(rows(1), kGuestTextCount);
    EXPECT_EQ(rows(2), waits ? 0 : kGuestTextCount);
    QElapsedTimer clock;
    clock.start();
    EXPECT_EQ(GuestFormText(2, 19), "Guest Name:");
    EXPECT_EQ(GuestFormText(2, kTimeWordText), "at");
    EXPECT_LT(clock.elapsed(), 1000);
    // Another desk's lock is nothing for support to read about.
    QFile log(ErrorLogPath());
    EXPECT_FALSE(log.open(QIODevice::ReadOnly) && log.readAll().contains("AddDefaultGuestTexts"));
    other->commit();
    UsePrintLanguage(2);
    EXPECT_EQ(rows(2), kGuestTextCount);
    EXPECT_EQ(ui->texts(), QStringList());
}

TEST_F(PrintOptionsTest, TheNotificationListKeepsItsTextAndIsRefilledAfterAChange) {
    AppSeed(conn).other("Notified", "By Phone");
    setOption(opt::BulkPrintNotify, "By Pigeon");
    frmPrintOpt w;
    auto* list = control<QComboBox>(w, "cboNotified");
    EXPECT_EQ(list->count(), 1);
    EXPECT_EQ(list->currentText(), "By Pigeon");
    std::shared_ptr<OtherDataRequest> asked;
    Launcher::add(win::frmOtherData, [&asked](const WindowRequest& r) -> QWidget* {
        asked = RequestOf(win::frmOtherData, r);
        return new QDialog;
    });
    ui->modalHandlers.push_back([this, &asked](QDialog*) {
        EXPECT_EQ(asked->list, "Notified");
        AppSeed(conn).other("Notified", "By Mail");
        asked->changed = true;
        return 0;
    });
    w.cmdOther_Click();
    EXPECT_EQ(list->count(), 2);
    w.cmdSaveOptions2_Click();
    EXPECT_EQ(GetOption(opt::BulkPrintNotify), "By Pigeon");
}

// The notification's mark goes into the entries a bulk print marks: a method of the list longer
// than their column, filled in by the box's type-ahead as the user types its first letters,
// shows cut at the end of a whole character (not inside the joined emoji), and the option, the
// next opening and a marked entry all hold what the box showed.
TEST_F(PrintOptionsTest, TheNotificationMarkCompletedFromItsListKeepsWhatItShows) {
    const QString family = QString::fromUtf8("\xF0\x9F\x91\xA8\xE2\x80\x8D\xF0\x9F\x91\xA9\xE2\x80\x8D\xF0\x9F\x91\xA7");
    const QString shown = "Telephoned the room and left word with the porter";
    ASSERT_EQ(shown.size(), 49);
    AppSeed(conn).other("Notified", shown + family + ", and slipped a note under the door");
    auto w = std::make_unique<frmPrintOpt>();
    auto* mark = control<QComboBox>(*w, "cboNotified");
    control<QTabWidget>(*w, "tbsTab")->setCurrentWidget(control<QWidget>(*w, "picTab(3)"));
    w->show();
    w->activateWindow();
    mark->setFocus(Qt::MouseFocusReason);
    QCoreApplication::processEvents();
    ASSERT_EQ(QApplication::focusWidget(), mark);
    TypeKeys(mark, "Tel");
    QCoreApplication::processEvents();
    EXPECT_EQ(mark->currentText(), shown);
    w->cmdSaveOptions2_Click();
    EXPECT_EQ(ui->texts(), QStringList());
    EXPECT_EQ(GetOption(opt::BulkPrintNotify), shown);
    w.reset();
    frmPrintOpt again;
    EXPECT_EQ(control<QComboBox>(again, "cboNotified")->currentText(), shown);
    const qint32 entry = LogbookSeed(conn).entry({{"LastName", "Lind"}, {"ReferDate", "2026/12/14"}});
    ASSERT_TRUE(UpdateBulkNotify(entry));
    EXPECT_EQ(scalar("SELECT Notified FROM LogBook WHERE LogID = ?", {entry}).toString(), shown);
    // A mark an older desk stored whole marks the entry with what its column keeps.
    setOption(opt::BulkPrintNotify, shown + family + ", and slipped a note under the door");
    ASSERT_TRUE(UpdateBulkNotify(entry)) << ui->texts().join("|").toStdString();
    EXPECT_EQ(scalar("SELECT Notified FROM LogBook WHERE LogID = ?", {entry}).toString(), shown);
}

TEST_F(PrintOptionsTest, TheDateBoxesStepAndThroughTakesFrom) {
    frmPrintOpt w;
    QLineEdit* from = box(w, "txtSelect(0)");
    QLineEdit* through = box(w, "txtSelect(1)");
    EXPECT_EQ(from->text(), ShortDateText(QDate(2026, 12, 10)));
    EXPECT_EQ(through->text(), ShortDateText(QDate(2026, 12, 20)));
    for (const auto& [key, day] : {std::pair{Qt::Key_Up, 11}, std::pair{Qt::Key_PageDown, 10}}) {
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
        QCoreApplication::sendEvent(from, &press);
        EXPECT_EQ(from->text(), ShortDateText(QDate(2026, 12, day)));
    }
    through->clear();
    QFocusEvent leave(QEvent::FocusOut, Qt::TabFocusReason);
    QCoreApplication::sendEvent(through, &leave);
    EXPECT_EQ(through->text(), from->text());
}

TEST_F(PrintOptionsTest, TheLogoBoxNeedsAReadablePrimaryLogo) {
    setSetting(setting::SupportEmail, "logos@brevane.example");
    struct Case {
        const char* file;  // none, a picture, or a text under the logo's name
        bool picture;
        bool alternateInForce;
        bool kept;
    } cases[] = {
        {nullptr, false, false, false},
        {"picBVLogo.gif", true, false, true},
        {"picBVLogo.gif", false, false, false},
        {"picBVLogo1.gif", true, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file ? c.file : "none");
        QFile::remove(App().DatabaseFolder + "picBVLogo.gif");
        QFile::remove(App().DatabaseFolder + "picBVLogo1.gif");
        if (c.file) writeLogo(c.file, c.picture);
        App().Options.UseAltLogoFlag = c.alternateInForce;
        ui->messages.clear();
        frmPrintOpt w;
        auto* logo = control<QCheckBox>(w, "chkUseLHLogo");
        logo->click();
        EXPECT_EQ(logo->isChecked(), c.kept);
        ASSERT_EQ(ui->messages.size(), c.kept ? 0u : 1u);
        if (!c.kept) {
            EXPECT_TRUE(ui->last().text.endsWith("file to logos@brevane.example and we will be happy to\n"
                                                 "convert the file for you at no charge."));
        }
    }
    // Without a support address the message ends with the folder.
    EXPECT_TRUE(frmPrintOpt::MissingLogoMessage("/db/", "").endsWith("picBVLogo.gif and copy it to /db/"));
    // Stored on without its file: unchecked in silence, and saved off.
    QFile::remove(App().DatabaseFolder + "picBVLogo1.gif");
    setOption(opt::UseLHLogo, true);
    App().Options.UseLHLogoFlag = true;
    ui->messages.clear();
    frmPrintOpt w;
    EXPECT_FALSE(control<QCheckBox>(w, "chkUseLHLogo")->isChecked());
    EXPECT_TRUE(ui->messages.empty());
    w.cmdSaveOptions2_Click();
    EXPECT_FALSE(GetOption(opt::UseLHLogo));
}

TEST_F(PrintOptionsTest, TheLogoPreviewHandsTheBoxesAsTypedWhileItIsOffered) {
    ASSERT_TRUE(ReportOffered(rpt::lh::PrintPreview));
    const double storedTop = GetOption(opt::ConfirmationTopMargin);
    LogoPreviewPrint handed;
    RegisterReport(rpt::lh::PrintPreview, [&](PrintWindowBase&, const LogoPreviewPrint& v) { handed = v; });
    Launcher::add(win::frmPrintLH, [](const WindowRequest&) -> QWidget* { return new QDialog; });
    frmPrintOpt w;
    EXPECT_FALSE(control<QPushButton>(w, "cmdLogoPreview")->isHidden());
    type(w, "txtCFMargin(0)", "0,75");
    type(w, "txtCFMargin(2)", "1.25");
    type(w, "txtLogoLeft(1)", "4");
    type(w, "txtLogoAspect(0)", "0.5");
    ui->modalHandlers.push_back([](QDialog*) { return 0; });
    w.cmdLogoPreview_Click();
    handed = RequestedValue(rpt::lh::PrintPreview);
    EXPECT_EQ(App().Print.ReportCaption, "Logo Preview");
    EXPECT_EQ(handed.marginTop, "0,75");
    EXPECT_EQ(handed.marginLeft, "1.25");
    EXPECT_EQ(handed.logos[1].left, "4");
    EXPECT_EQ(handed.logos[0].aspect, "0.5");
    // Nothing was saved.
    EXPECT_DOUBLE_EQ(GetOption(opt::ConfirmationTopMargin), storedTop);

    Launcher::remove(win::frmPrintLH);
    frmPrintOpt without;
    EXPECT_TRUE(control<QPushButton>(without, "cmdLogoPreview")->isHidden());
}

TEST_F(PrintOptionsTest, TheFontPreviewShowsTheChosenSizeAndClosesOnAnotherChoice) {
    frmPrintOpt w;
    auto* preview = control<QPushButton>(w, "cmdPreview");
    auto* sizes = control<QComboBox>(w, "cboFontSize");
    auto* frame = control<QFrame>(w, "picPreview");
    sizes->setCurrentText("14");
    w.cmdPreview_Click();
    EXPECT_FALSE(frame->isHidden());
    EXPECT_EQ(preview->text(), "Close");
    EXPECT_EQ(control<QTextEdit>(w, "rtfOne")->currentFont().pointSize(), 14);
    sizes->setCurrentText("8");
    emit sizes->activated(0);
    EXPECT_TRUE(frame->isHidden());
    EXPECT_EQ(preview->text(), "Preview");
    EXPECT_TRUE(control<QTextEdit>(w, "rtfOne")->toPlainText().isEmpty());
}

TEST_F(PrintOptionsTest, TheExportButtonsRunTheirProceduresOnceAndOpenOnlyWhatWasWritten) {
    // The installed procedures come back after the stand-ins, which hold this test's locals.
    struct Restore {
        PrintOptionExports installed = GetPrintOptionExports();
        ~Restore() { SetPrintOptionExports(installed); }
    } restore;
    SetPrintOptionExports({});
    {
        frmPrintOpt none;
        for (const char* name : {"cmdAllContacts", "cmdAllEvents", "cmdAllProfiles", "cmdPalmContacts", "cmdPalmSync"})
            EXPECT_TRUE(control<QPushButton>(none, name)->isHidden()) << name;
    }
    const QString cradle = "Place the Palm in the Cradle and Press the HotSync Button.  Thank you.";
    struct Case {
        const char* button;
        const char* file;  // opened after success; none for the handheld files
    } cases[] = {{"cmdAllContacts", "AllContacts.csv"}, {"cmdAllEvents", "AllEvents.csv"},
                 {"cmdAllProfiles", "AllProfiles.csv"}, {"cmdPalmContacts", nullptr}, {"cmdPalmSync", nullptr}};
    for (const bool success : {true, false}) {
        int runs = 0;
        QStringList range;
        frmPrintOpt* window = nullptr;
        QString clickedAgain;
        // Each procedure presses its own button again while it runs: that press does nothing.
        auto procedure = [&] {
            ++runs;
            control<QPushButton>(*window, clickedAgain)->click();
            return success;
        };
        SetPrintOptionExports({procedure, procedure, procedure, procedure, [&](const QString& from, const QString& through) {
                                   range = {from, through};
                                   return procedure();
                               }});
        frmPrintOpt w;
        window = &w;
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.button) + (success ? " written" : " failed"));
            ui->messages.clear();
            ui->opened.clear();
            runs = 0;
            clickedAgain = c.button;
            auto* button = control<QPushButton>(w, c.button);
            ASSERT_FALSE(button->isHidden());
            button->click();
            EXPECT_EQ(runs, 1);
            const bool file = c.file != nullptr;
            EXPECT_EQ(ui->opened, success && file ? std::vector<QString>{App().WorkFolder + c.file} : std::vector<QString>{});
            EXPECT_EQ(ui->texts(), success && !file ? QStringList{cradle} : QStringList{});
        }
        EXPECT_EQ(range, (QStringList{ShortDateText(QDate(2026, 12, 10)), ShortDateText(QDate(2026, 12, 20))}));
    }
}

// As installed, the buttons write the export area's files and open the whole-table ones.
TEST_F(PrintOptionsTest, TheInstalledExportButtonsWriteTheirFiles) {
    QDir().mkpath(App().WorkFolder);
    frmPrintOpt w;
    for (const char* name : {"cmdAllContacts", "cmdAllEvents", "cmdAllProfiles"}) {
        SCOPED_TRACE(name);
        ui->opened.clear();
        auto* button = control<QPushButton>(w, name);
        ASSERT_FALSE(button->isHidden());
        button->click();
        ASSERT_EQ(ui->opened.size(), 1u);
        QFile written(ui->opened.front());
        ASSERT_TRUE(written.open(QIODevice::ReadOnly));
        // The headings line behind the byte-order mark, every field quoted.
        EXPECT_TRUE(written.readLine().startsWith("\xEF\xBB\xBF\""));
    }
    EXPECT_TRUE(ui->texts().isEmpty()) << ui->texts().join("|").toStdString();
}

TEST_F(PrintOptionsTest, TheToolButtonsOpenTheirWindows) {
    QStringList shown;
    Launcher::add(win::frmItinText, [&](const WindowRequest&) -> QWidget* {
        shown << "frmItinText";
        return new QDialog;
    });
    ui->modalHandlers.push_back([](QDialog*) { return 0; });
    ui->modalHandlers.push_back([&](QDialog* d) {
        shown << d->objectName();
        return 0;
    });
    frmPrintOpt w;
    ASSERT_FALSE(control<QPushButton>(w, "cmdMaintainIHF")->isHidden());
    w.cmdMaintainIHF_Click();
    w.cmdInternationalize_Click();
    EXPECT_EQ(shown, (QStringList{"frmItinText", "frmInternational"}));
    EXPECT_TRUE(ui->modalHandlers.empty());
}

// Two desks with the print options open at once: each save stores only what its window
// changed, so neither undoes the other's; a save that changed nothing writes nothing.
TEST_F(PrintOptionsTest, TwoWindowsOpenAtOnceKeepEachOthersChanges) {
    setOption(opt::Valediction, "Sincerely");
    {
        // The workstation's print values stored, as a desk that has saved them once.
        frmPrintOpt once;
        once.cmdSaveOptions2_Click();
    }
    frmPrintOpt first;
    frmPrintOpt second;
    type(first, "txtValediction", "Warm regards");
    control<QCheckBox>(first, "chkPrintRoom")->click();
    type(first, "txtLHMargin(0)", "2.5");
    first.cmdSaveOptions2_Click();
    ASSERT_EQ(ui->texts(), QStringList());

    type(second, "txtQUILLONCode", "Q-9");
    control<QCheckBox>(second, "chkPrintTeam")->click();
    control<QCheckBox>(second, "chkSpouse")->click();
    second.cmdSaveOptions2_Click();
    ASSERT_EQ(ui->texts(), QStringList());

    EXPECT_EQ(GetOption(opt::Valediction), "Warm regards");
    EXPECT_TRUE(GetOption(opt::PrintRoom));
    EXPECT_DOUBLE_EQ(GetOption(opt::LetterheadTopMargin), 2.5);
    EXPECT_EQ(GetOption(opt::QuillonCode), "Q-9");
    EXPECT_TRUE(GetOption(opt::PrintTeam));
    EXPECT_TRUE(GetSetting(setting::PrintSpouseName));

    // The first saves again without a change: the second's values stay.
    first.cmdSaveOptions2_Click();
    EXPECT_EQ(GetOption(opt::QuillonCode), "Q-9");
    EXPECT_TRUE(GetOption(opt::PrintTeam));
    EXPECT_TRUE(GetSetting(setting::PrintSpouseName));
}

// The window shows what is stored when it opens, not this workstation's values from its
// start: a save that changes one thing leaves the margins, font, style, flags and papers
// another desk stored since as they are.
TEST_F(PrintOptionsTest, TheWindowShowsAndKeepsWhatAnotherDeskStoredSinceThisOneStarted) {
    // This workstation started with the new database's values; another desk stored these.
    setOption(opt::LetterheadPaperSize, 9);
    setOption(opt::ReportPaperSize, 7);
    setOption(opt::LetterheadTopMargin, 2.5);
    setOption(opt::ConfirmationLeftMargin, 1.7);
    setOption(opt::LetterheadFontSize, QString("14"));
    setOption(opt::ConfirmationStyle, 2);
    setOption(opt::NoPrintPreview, true);
    setOption(opt::UseLHLogo, true);
    writeLogo("picBVLogo.gif", true);
    ASSERT_EQ(App().Options.LetterheadPaperSize, 1);
    ASSERT_FALSE(App().Options.NoPrintPreviewFlag);

    frmPrintOpt w;
    EXPECT_EQ(control<QComboBox>(w, "cboPaperSize(0)")->currentText(), "A4, 210 x 297 mm");
    EXPECT_EQ(control<QComboBox>(w, "cboPaperSize(1)")->currentData().toInt(), 7);
    EXPECT_EQ(box(w, "txtLHMargin(0)")->text(), "2.5");
    EXPECT_EQ(box(w, "txtCFMargin(2)")->text(), "1.7");
    EXPECT_EQ(control<QComboBox>(w, "cboFontSize")->currentText(), "14");
    EXPECT_TRUE(control<QRadioButton>(w, "optStyle(2)")->isChecked());
    EXPECT_TRUE(control<QCheckBox>(w, "chkNoPrintPreview")->isChecked());
    EXPECT_TRUE(control<QCheckBox>(w, "chkUseLHLogo")->isChecked());

    type(w, "txtValediction", "Warm regards");
    w.cmdSaveOptions2_Click();
    ASSERT_EQ(ui->texts(), QStringList());
    EXPECT_EQ(GetOption(opt::Valediction), "Warm regards");
    EXPECT_EQ(GetOption(opt::LetterheadPaperSize), 9);
    EXPECT_EQ(GetOption(opt::ReportPaperSize), 7);
    EXPECT_DOUBLE_EQ(GetOption(opt::LetterheadTopMargin), 2.5);
    EXPECT_DOUBLE_EQ(GetOption(opt::ConfirmationLeftMargin), 1.7);
    EXPECT_EQ(GetOption(opt::LetterheadFontSize), "14");
    EXPECT_EQ(GetOption(opt::ConfirmationStyle), 2);
    EXPECT_TRUE(GetOption(opt::NoPrintPreview));
    EXPECT_TRUE(GetOption(opt::UseLHLogo));
    // The program prints with what the window stored.
    EXPECT_EQ(App().Options.LetterheadPaperSize, 9);
    EXPECT_DOUBLE_EQ(App().Options.LetterheadMargins.top, 2.5);
    EXPECT_TRUE(App().Options.NoPrintPreviewFlag);
}
