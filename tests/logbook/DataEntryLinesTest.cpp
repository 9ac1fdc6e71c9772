// The data-entry value lines inside a note: composing the block, reading one value by its
// caption, reading a panel's rows back from its block, and replacing the block alone.
#include "logbook/DataEntryLines.h"

#include <gtest/gtest.h>

using namespace brv;

namespace {

// Runs tables of texts through the functions that turn rows of caption and value into lines of a
// note and back. A line is the caption, one blank, the value and CR LF, so a value may hold a lone
// LF or CR but no CR LF. ReadDEFromText yields the values together with the span they were found
// in, and WriteDELines needs that same read, made from the same text, to know which lines to
// replace. GetDataElement, GetLabelledValue and ReadPanelValues read without that span, each with
// its own rule for letter case and for a value with no line end. The tests share only constants
// and one small helper.
const QString CRLF = QStringLiteral("\r\n");

// Builds rows that are in use but hold no text, which is enough for reading: the values come back
// in DERead::values at the row's index, and the tests set the text only before they write.
std::vector<DERow> captions(std::initializer_list<const char*> names) {
    std::vector<DERow> rows;
    for (const char* n : names) rows.push_back({QString::fromUtf8(n), {}, true});
    return rows;
}

} // namespace

TEST(DataEntryLines, TheBlockHoldsALineForEachFilledRowInUse) {
    // The address goes in with CR LF and comes out with a bare LF, because a CR LF inside a value
    // would end its line early and leave "Port Town" as a line of its own. An empty value writes
    // no line, while a value of three blanks does, so emptiness is tested without trimming.
    const struct {
        const char* what;
        std::vector<DERow> rows;
        QString block;
    } cases[] = {
        {"the example",
         {{"Restaurant", "Harbour Grill"}, {"Time", "19:30"}, {"Party Size", ""}, {"Address", "12 Quay Road\r\nPort Town"}},
         "Restaurant Harbour Grill\r\nTime 19:30\r\nAddress 12 Quay Road\nPort Town\r\n"},
        {"blanks are a value and are kept", {{"Note", "   "}}, "Note    \r\n"},
        {"a lone LF or CR stays", {{"Address", "a\nb\rc"}}, "Address a\nb\rc\r\n"},
        {"a row not in use writes nothing", {{"Spare", "x", false}, {"Time", "20:00"}}, "Time 20:00\r\n"},
        {"an ampersand stays single", {{"Bed & Breakfast", "Yes"}}, "Bed & Breakfast Yes\r\n"},
        {"no filled row, no block", {{"Time", ""}}, ""},
    };
    for (const auto& c : cases) EXPECT_EQ(ComposeDEBlock(c.rows), c.block) << c.what;
}

// The scan position is the index just behind the value's CR LF, where a search for the next
// caption can go on. In the pickup case the first line takes 17 + 2 characters and "Time 11:00"
// with its line end 12, which gives 31; in the long text it is 40000 + 2 + 12 = 40014.
TEST(DataEntryLines, AValueIsFoundByItsCaptionAtTheFirstLineItStarts) {
    const QString text = "Restaurant Harbour Grill\r\nTime 19:30\r\nAddress 12 Quay Road\nPort Town\r\n (AB 2026/12/13 09:30)";
    // Only a CR LF starts a new line here, so "Time" behind a lone LF or a lone CR still belongs
    // to the value before it. A caption that is absent gives an empty value and one whose line has
    // no end gives kDamagedData; both leave the scan position unset, so the value is what tells
    // them apart.
    const struct {
        const char* what;
        QString text;
        QString caption;
        QString value;
        std::optional<qsizetype> scan;
    } cases[] = {
        {"any letter case", text, "time", "19:30", text.indexOf("Address")},
        {"a value with its LF", text, "Address", "12 Quay Road\nPort Town", text.indexOf(" (AB")},
        {"a caption that does not occur", text, "Party Size", "", std::nullopt},
        {"inside another line's caption", "Guest Name John Smith\r\n", "Name", "", std::nullopt},
        {"the line that starts with it", "Pickup Time 10:00\r\nTime 11:00\r\n", "Time", "11:00", 31},
        {"inside another value", "Address 12 Quay\nTime 9\r\n", "Time", "", std::nullopt},
        {"behind a lone CR", "Note a\rTime 9\r\n", "Time", "", std::nullopt},
        {"no line end behind the value", "Time 19:30", "Time", kDamagedData, std::nullopt},
        {"the caption ends the text", "Time", "Time", kDamagedData, std::nullopt},
        {"far into a long text", QString(40000, '.') + "\r\nTime 21:00\r\n", "Time", "21:00", 40014},
    };
    for (const auto& c : cases) {
        const DataElement found = GetDataElement(c.text, c.caption);
        EXPECT_EQ(found.value, c.value) << c.what;
        EXPECT_EQ(found.scanPosition, c.scan) << c.what;
    }
}

// Differs from GetDataElement in three ways: the label must match in exact case, a colon must
// follow it, and a value without a line end runs to the end of the text instead of counting as
// damaged.
TEST(DataEntryLines, TheExportFindsAValueByItsLabelAndColonAtALineStartInExactCase) {
    // One blank behind the colon is the separator and is dropped, the others are part of the
    // value: three blanks before "wide" come back as two. A label that is missing and a label with
    // nothing behind it both give an empty string, so the caller can't tell them apart.
    const struct {
        const char* what;
        QString text;
        QString label;
        QString value;
    } cases[] = {
        {"a line of the block", "Vendor: Bistro\r\nAmount: 12.50\r\n", "Amount", "12.50"},
        {"letter case counts", "Vendor: Bistro\r\n", "vendor", ""},
        {"no colon behind the label", "Vendor Bistro\r\n", "Vendor", ""},
        {"never inside a longer caption", "Pickup Time: 10:00\r\nTime: 11:00\r\n", "Time", "11:00"},
        {"only inside a longer caption", "Pickup Time: 10:00\r\n", "Time", ""},
        {"not inside another value", "Note: see Time: 9\r\n", "Time", ""},
        {"no line end: to the end of the text", "Note: ring twice", "Note", "ring twice"},
        {"a value with its LF", "Address: 12 Quay\nPort\r\nTime: 9\r\n", "Address", "12 Quay\nPort"},
        {"nothing behind the colon", "Time:\r\nDay: 1\r\n", "Time", ""},
        {"the label ends the text", "Time:", "Time", ""},
        {"blanks are kept", "Note:   wide  \r\n", "Note", "  wide  "},
    };
    for (const auto& c : cases) EXPECT_EQ(GetLabelledValue(c.text, c.label), c.value) << c.what;
}

TEST(DataEntryLines, ThePanelReadsBackWhatItWrote) {
    // The rows cover what could be lost on the way: an empty value, a value of blanks, a row not
    // in use and a value with CR LF. The first and third write no line and read back empty, the
    // blanks survive, and the address returns with LF in place of CR LF.
    std::vector<DERow> rows = {{"Restaurant", "Harbour Grill"}, {"Time", "19:30"},     {"Party Size", ""},
                               {"Bed & Breakfast", "   "},      {"Spare", "", false}, {"Address", "12 Quay\r\nPort"}};
    const QString block = ComposeDEBlock(rows);
    const QString history = block + "Window table please (AB 2026/12/13 09:30)";
    const DERead read = ReadDEFromText(history, rows);
    EXPECT_FALSE(read.damaged);
    const std::vector<QString> expected = {"Harbour Grill", "19:30", "", "   ", "", "12 Quay\nPort"};
    EXPECT_EQ(read.values, expected);
    // The block is the lines alone: the words typed behind them are the user's.
    EXPECT_EQ(read.span.start, 0);
    EXPECT_EQ(read.blockLength, block.size());
    // The tail is what follows the block up to the end of the text, here the typed words and the
    // stamp together.
    EXPECT_EQ(read.tailLength, history.size() - block.size());
}

// Which lines of a text are the panel's block: one run of whole lines, each row once; lines
// around it in the panel's own form are the user's and are neither read nor replaced.
TEST(DataEntryLines, TheBlockIsOneRunOfWholeLinesAndNothingAroundIt) {
    const QString stamp = " (AB 2026/12/13 09:30)";
    // A row that comes a second time ends the run, and so do two lines of words in a row, while a
    // single line of words between two rows is kept inside. Where two runs hold as many rows, the
    // one in the design's order is expected: "Party Size call the guest first" and the Restaurant
    // line would also make two rows, yet the block starts at Restaurant. A longer table behind the
    // " ~~~ " of a later note does not win over the first note's block.
    const struct {
        const char* what;
        QString text;
        std::vector<QString> values; // Restaurant, Time, Party Size
        QString block;               // the span's text
    } cases[] = {
        {"a second table typed below in the panel's form",
         "Restaurant Harbour\r\nTime 8:00 PM\r\nParty Size 4\r\nSecond table for the children:\r\nRestaurant Alpha Bistro\r\n"
         "Party Size 3\r\n",
         {"Harbour", "8:00 PM", "4"}, "Restaurant Harbour\r\nTime 8:00 PM\r\nParty Size 4\r\n"},
        {"a line typed after it repeating one of its lines",
         "Restaurant Harbour\r\nParty Size 4\r\nReturn visit on Sunday:\r\nRestaurant Harbour\r\n" + stamp,
         {"Harbour", "", "4"}, "Restaurant Harbour\r\nParty Size 4\r\n"},
        {"a later note repeating one of its lines",
         "Restaurant Harbour\r\nParty Size 4\r\n" + stamp + " ~~~ Called back:\r\nParty Size 4\r\n (CD 2026/12/14 10:00)",
         {"Harbour", "", "4"}, "Restaurant Harbour\r\nParty Size 4\r\n"},
        {"the lines written straight on, a row twice",
         "Restaurant Harbour\r\nParty Size 4\r\nRestaurant Alpha Bistro\r\nParty Size 3\r\n", {"Harbour", "", "4"},
         "Restaurant Harbour\r\nParty Size 4\r\n"},
        {"a typed line before it beginning with a caption",
         "Party Size call the guest first\r\nRestaurant Harbour\r\nParty Size 4\r\n", {"Harbour", "", "4"},
         "Restaurant Harbour\r\nParty Size 4\r\n"},
        {"lines out of the design's order", "Party Size 4\r\nRestaurant Harbour\r\n", {"Harbour", "", "4"},
         "Party Size 4\r\nRestaurant Harbour\r\n"},
        {"text typed in front", "Guest called.\r\nTime 7:00\r\nPlease hurry" + stamp, {"", "7:00", ""}, "Time 7:00\r\n"},
        {"a caption alone on its line", "Restaurant\r\nParty Size 4\r\n", {"", "", "4"}, "Party Size 4\r\n"},
        {"a remark typed inside it", "Restaurant Harbour\r\n(ask for Marco at the door)\r\nParty Size 4\r\nTime 8:00 PM\r\n" + stamp,
         {"Harbour", "8:00 PM", "4"}, "Restaurant Harbour\r\n(ask for Marco at the door)\r\nParty Size 4\r\nTime 8:00 PM\r\n"},
        {"a later note's table longer than it",
         "Restaurant Harbour\r\nParty Size 4\r\n" + stamp + " ~~~ Second table:\r\nRestaurant Beta\r\nTime 6 PM\r\nParty Size 3\r\n (CD 2026/12/14 10:00)",
         {"Harbour", "", "4"}, "Restaurant Harbour\r\nParty Size 4\r\n"},
        {"two lines of words end it", "Restaurant Harbour\r\nnote one\r\nnote two\r\nParty Size 4\r\n", {"Harbour", "", ""},
         "Restaurant Harbour\r\n"},
        {"no line of the rows", "Guest called" + stamp, {"", "", ""}, ""},
    };
    const std::vector<DERow> rows = captions({"Restaurant", "Time", "Party Size"});
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const DERead read = ReadDEFromText(c.text, rows);
        EXPECT_FALSE(read.damaged);
        EXPECT_EQ(read.values, c.values);
        EXPECT_EQ(c.text.mid(read.span.start, read.span.length()), c.block);
        // A read that finds no line of the rows must leave the span unknown and not merely empty,
        // since an empty span can also be a real place that takes new lines.
        EXPECT_EQ(read.span.known(), !c.block.isEmpty());
    }
    // The longest caption that starts the line is its row's.
    const DERead names = ReadDEFromText("Guest Name John Smith\r\nTime 19:30\r\n", captions({"Name", "Guest Name", "Time"}));
    EXPECT_EQ(names.values, (std::vector<QString>{"", "John Smith", "19:30"}));
    // Two rows with the same caption: the first takes the line and the second stays empty, so one
    // line never fills two rows.
    const DERead twice = ReadDEFromText("Time 19:30\r\nName Ann\r\n", captions({"Time", "Time", "Name"}));
    EXPECT_EQ(twice.values, (std::vector<QString>{"19:30", "", "Ann"}));
}

TEST(DataEntryLines, AValueWithoutALineEndEndsTheReadAndStaysOutsideTheBlock) {
    const QString text = "Restaurant Harbour Grill\r\nTime 19:30";
    const DERead read = ReadDEFromText(text, captions({"Restaurant", "Time", "Party Size"}));
    EXPECT_TRUE(read.damaged);
    EXPECT_EQ(read.values, (std::vector<QString>{"Harbour Grill", kDamagedData, ""}));
    // The block stops where the damaged line starts, at 26 (24 characters and the CR LF of the
    // Restaurant line). A later write therefore leaves the damaged text alone, as its real end
    // can't be known.
    EXPECT_EQ(read.span.end, text.indexOf("Time"));
    // A history whose only line lost its end before the stamp: no block, nothing taken.
    const DERead stamped = ReadDEFromText("Time 19:30 (AB 2026/12/13 09:30) ~~~ Late (CD 2026/12/14 10:00)", captions({"Time"}));
    EXPECT_TRUE(stamped.damaged);
    EXPECT_FALSE(stamped.span.known());
    // The note being typed: its last line is whole without its line end.
    const DERead open = ReadDEFromText(text, captions({"Restaurant", "Time"}), std::nullopt, {}, true);
    EXPECT_FALSE(open.damaged);
    EXPECT_EQ(open.values, (std::vector<QString>{"Harbour Grill", "19:30"}));
    EXPECT_EQ(open.span.end, text.size());
}

TEST(DataEntryLines, ARemovedBookingEmptiesItsConfirmationRowOnce) {
    const QString text = "Confirmation 8812\r\nTime 19:30\r\n";
    // The third argument names the caption whose value is to be dropped. The line is still found
    // in the text, but its value comes back empty, and clearedRow reports that this happened; the
    // other rows are read as usual.
    const DERead cleared = ReadDEFromText(text, captions({"Confirmation", "Time"}), QStringLiteral("Confirmation"));
    EXPECT_TRUE(cleared.clearedRow);
    EXPECT_EQ(cleared.values, (std::vector<QString>{"", "19:30"}));
    // With no Confirmation line in the text the flag stays false, so a caller can keep its request
    // pending instead of taking it as done.
    const DERead absent = ReadDEFromText("Time 19:30\r\n", captions({"Confirmation", "Time"}), QStringLiteral("Confirmation"));
    EXPECT_FALSE(absent.clearedRow) << "the request waits for a read that finds the row";
}

// The block at the place the desk keeps: checked (whole lines, a line of the rows), then read inside
// it alone: words inside end nothing, words outside are no row, however they are shaped.
TEST(DataEntryLines, TheBlockAtTheDesksPlaceIsReadThereAlone) {
    const std::vector<DERow> rows = captions({"Restaurant", "Time", "Party Size"});
    const QString heading = "VIP guest\r\n";
    const QString block = "Restaurant Harbour\r\n(ask for Marco)\r\n(at the door)\r\nTime 8:00 PM\r\nParty Size 4\r\n";
    const QString outside = "Second table:\r\nRestaurant Beta\r\nTime 6 PM\r\nParty Size 3\r\nNotes x\r\n";
    const QString text = heading + block + outside;
    // The span is half open, counted in characters: the heading takes 11 and the block 80, so it
    // is {11, 91} and the end is the first character of "Second table:".
    const DESpan place{heading.size(), heading.size() + block.size()};
    // CheckedBlock is given no rows, so what decides is that both ends lie within the text and at
    // line boundaries. An end one short of the block falls between CR and LF and is refused. An
    // empty place at a line's start passes, which lets a block without lines keep its position.
    const struct {
        const char* what;
        DESpan place;
        bool known;
    } checks[] = {
        {"where it stands", place, true},
        {"empty, at a line's start", {heading.size(), heading.size()}, true},
        {"not at a line's start", {heading.size() + 1, place.end}, false},
        {"not at a line's end", {place.start, place.end - 1}, false},
        {"beyond the text", {place.start, text.size() + 2}, false},
        {"lines of words alone (its rows freed)", {0, heading.size()}, true},
        {"not known", {}, false},
    };
    for (const auto& c : checks) EXPECT_EQ(CheckedBlock(text, c.place).known(), c.known) << c.what;
    const DERead read = ReadDEFromText(text, rows, std::nullopt, place);
    EXPECT_TRUE(read.atPlace);
    EXPECT_EQ(read.values, (std::vector<QString>{"Harbour", "8:00 PM", "4"})) << "the rows behind a remark of two lines";
    EXPECT_EQ(read.span, place);
    // Without the place, the remark of two lines cuts the Harbour line off from the Time and Party
    // Size lines, so the table below is the one that supplies the Restaurant.
    EXPECT_EQ(ReadDEFromText(text, rows).values[0], "Beta") << "read anew, the longer table wins";
    // A row written again goes into its line inside the block; every word stays where it stood.
    std::vector<DERow> written = rows;
    // One row is unchanged, one has a new value and one is emptied, so a single write has to keep,
    // replace and remove a line.
    written[0].text = "Harbour", written[1].text = "9:00 PM", written[2].text = "";
    DESpan now;
    // The write reports the block's new span through the last argument, and the old place must not
    // be used again: removing "Party Size 4" with its CR LF takes 14 characters, so the end moves
    // from 91 to 77.
    const QString out = WriteDELines(text, read, written, &now);
    EXPECT_EQ(out, heading + "Restaurant Harbour\r\n(ask for Marco)\r\n(at the door)\r\nTime 9:00 PM\r\n" + outside);
    EXPECT_EQ(out.mid(now.start, now.length()), "Restaurant Harbour\r\n(ask for Marco)\r\n(at the door)\r\nTime 9:00 PM\r\n");
    // An empty block takes the lines at its place.
    written[2].text = "2";
    // The place is empty but known, so the lines of the second table right behind it are not read
    // as the block's, although they have the form of rows.
    const DERead empty = ReadDEFromText(heading + outside, rows, std::nullopt, {heading.size(), heading.size()});
    EXPECT_EQ(empty.values, (std::vector<QString>{"", "", ""}));
    EXPECT_EQ(WriteDELines(heading + outside, empty, written, &now),
              heading + "Restaurant Harbour\r\nTime 9:00 PM\r\nParty Size 2\r\n" + outside);
    // The three new lines take 20 + 14 + 14 = 48 characters, line ends included, so an empty span
    // grows to hold exactly what was written.
    EXPECT_EQ(now, (DESpan{heading.size(), heading.size() + 48}));
    // Every other reader reads the same block, and nothing outside it.
    const DENote note(text, place, rows);
    EXPECT_EQ(note.element("time").value, "8:00 PM");
    EXPECT_FALSE(note.holdsLine("Notes"));
    // Without a place the note looks for the first line that starts with the caption and finds
    // Harbour, where ReadDEFromText on the same text settles on Beta. The two ways of reading
    // agree only when the place is known.
    EXPECT_EQ(DENote(text, {}, rows).element("Restaurant").value, "Harbour") << "not known: by caption";
}

// The block written anew: each row's line in place of the one it had, once; a row new to it behind
// the row before it; an emptied row's line out; every other character where it stood.
TEST(DataEntryLines, EachRowsLineIsWrittenInPlaceOfItsOwnOnce) {
    const QString stamps = " (AB 2026/12/13 09:30) ~~~ Guest called (CD 2026/12/14 10:00)";
    // The last case has a line without an end, so the read gives no block to replace. The new line
    // goes in front and the old text stays whole, which leaves both "Time 20:00" and "Time 19:30
    // no end" in the result.
    const struct {
        const char* what;
        QString text;
        std::vector<QString> values; // Restaurant, Time, Party Size as the rows now hold them
        QString written;
    } cases[] = {
        {"a row changed, words around and inside",
         "Guest asked:\r\nRestaurant Harbour Grill\r\n(ask for Marco)\r\nTime 19:30\r\nWindow table" + stamps, {"Harbour Grill", "20:00", ""},
         "Guest asked:\r\nRestaurant Harbour Grill\r\n(ask for Marco)\r\nTime 20:00\r\nWindow table" + stamps},
        {"a row new to the block goes behind the row before it", "Restaurant Harbour\r\nTime 19:30\r\nWindow" + stamps,
         {"Harbour", "19:30", "4"}, "Restaurant Harbour\r\nTime 19:30\r\nParty Size 4\r\nWindow" + stamps},
        {"a row new to the block with none before it goes in front of it", "Hi\r\nTime 19:30\r\n" + stamps,
         {"Harbour", "19:30", ""}, "Hi\r\nRestaurant Harbour\r\nTime 19:30\r\n" + stamps},
        {"an emptied row's line goes", "Restaurant Harbour\r\nTime 19:30\r\n" + stamps, {"Harbour", "", ""},
         "Restaurant Harbour\r\n" + stamps},
        {"no block: in front of the whole text", "Time 19:30 no end", {"", "20:00", ""}, "Time 20:00\r\nTime 19:30 no end"},
    };
    // The rows live across the cases, so each read is handed rows that still carry the texts of
    // the case before. The values must come from the note alone; the loop after the read then sets
    // every row's text before the write.
    std::vector<DERow> rows = captions({"Restaurant", "Time", "Party Size"});
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const DERead read = ReadDEFromText(c.text, rows);
        for (size_t i = 0; i < rows.size(); ++i) rows[i].text = c.values[i];
        DESpan written;
        const QString out = WriteDELines(c.text, read, rows, &written);
        EXPECT_EQ(out, c.written);
        for (size_t i = 0; i < rows.size(); ++i) {
            if (!c.values[i].isEmpty()) {
                // Counted inside the written span only, so words elsewhere in the note can't add
                // to the count. An emptied row is skipped because it has no line to find.
                EXPECT_EQ(out.mid(written.start, written.length()).count(DataEntryLine(rows[i].caption, c.values[i])), 1);
            }
        }
    }
}

// The captions are looked up in the order given, each search starting behind the line read before
// it. That is why "Time" stored ahead of "Restaurant" gives no row, though it still adds to
// captionsFound: two found, one read.
TEST(DataEntryLines, APrintedPanelReadsEachCaptionAfterTheLineBeforeIt) {
    using Rows = std::vector<std::pair<QString, QString>>;
    const std::vector<QString> design = {"Restaurant", "Time", "Bed & Breakfast"};
    // A value without a line end takes the rest of the text, so "Bed & Breakfast" at the end of
    // the damaged case is neither read nor counted and the total stays at 2. The last case shows
    // why damage has its own flag: a stored value can equal kDamagedData while its line is
    // complete, so comparing the value would report damage wrongly.
    const struct {
        const char* what;
        QString text;
        std::vector<QString> captions;
        int found;
        Rows rows;
        bool damaged = false;
    } cases[] = {
        {"in design order, any letter case",
         "restaurant Harbour Grill\r\nTIME 19:30\r\nBed & Breakfast Yes\r\n (AB 2026/12/13 09:30)", design, 3,
         {{"Restaurant", "Harbour Grill"}, {"Time", "19:30"}, {"Bed & Breakfast", "Yes"}}},
        {"stored the other way round: the later one is passed over but counted",
         "Time 19:30\r\nRestaurant Harbour Grill\r\n", design, 2, {{"Restaurant", "Harbour Grill"}}},
        {"a caption word in the free text before its own line is passed over",
         "Pick a Time later\r\nTime 19:30\r\n", {"Time"}, 1, {{"Time", "19:30"}}},
        {"a caption inside another caption's line is neither read nor counted",
         "Pickup Time 18:45\r\n", {"Time"}, 0, {}},
        {"no line end behind a caption: damaged, and the rest of the text is taken",
         "Restaurant Harbour Grill\r\nTime about 7 and Bed & Breakfast", design, 2,
         {{"Restaurant", "Harbour Grill"}, {"Time", kDamagedData}}, true},
        {"a caption that ends the text", "Restaurant", {"Restaurant"}, 1, {{"Restaurant", kDamagedData}}, true},
        {"blank captions are free slots", "Time 19:30\r\n", {" ", "", "Time"}, 1, {{"Time", "19:30"}}},
        {"nothing found", "Just a note", design, 0, {}},
        // The window's own mark, stored as a value with its line end, is no damage.
        {"the mark stored as a value", "Time ** Damaged Data\r\n", {"Time"}, 1, {{"Time", kDamagedData}}},
    };
    for (const auto& c : cases) {
        const PanelValues read = ReadPanelValues(c.text, c.captions);
        EXPECT_EQ(read.captionsFound, c.found) << c.what;
        EXPECT_EQ(read.damaged, c.damaged) << c.what;
        Rows rows;
        for (const PanelValue& v : read.rows) rows.emplace_back(v.caption, v.value);
        EXPECT_EQ(rows, c.rows) << c.what;
    }
}

TEST(DataEntryLines, TheCaptionsPrintedAreEachSlotsFirstRowUnlessItIsNotPrinted) {
    // Sequence 0 appears twice and only its first row counts, 2 is marked not to print, and 15
    // lies past the panel's last slot. Sequence 1 has no row and leaves no blank entry, so the
    // result is a packed list whose index is not the slot number: "Bed & Breakfast" has sequence 3
    // but stands at index 1.
    std::vector<DEDesignRow> design(5);
    design[0] = {.sequence = 0, .labelText = "Restaurant"};
    design[1] = {.sequence = 0, .labelText = "Second of the slot"};
    design[2] = {.sequence = 2, .labelText = "Card", .doNotPrint = true};
    design[3] = {.sequence = 3, .labelText = "Bed & Breakfast"};
    design[4] = {.sequence = 15, .labelText = "Beyond the panel"};
    EXPECT_EQ(PrintedCaptions(design), (std::vector<QString>{"Restaurant", "Bed & Breakfast"}));
}
