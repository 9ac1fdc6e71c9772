// A note that holds a U+FEFF where a stored text begins (text pasted from a file that starts with
// one, at the note's start or where its continuation row begins): the note reads back as typed, and
// the place stored for the panel's block still marks the block's lines.
#include "DiningEntryFixture.h"
#include "logbook/EntryDataPanelUi.h"
#include "logbook/frmLogbook.h"

using namespace brv;
using namespace brv::test;

namespace {

class PanelBlockBehindAByteOrderMarkTest : public DiningEntryFixture {};

const QChar kMark(0xFEFF);

} // namespace

TEST_F(PanelBlockBehindAByteOrderMarkTest, TheNoteAndTheBlocksPlaceReadBackAsTyped) {
    const struct Case {
        const char* what;
        QString above;
    } cases[] = {
        {"at the note's start", kMark + QStringLiteral("Pasted from the guest's mail\r\n")},
        // 253 characters and a line end fill the note's first stored text: the mark begins the next.
        {"where the continuation row begins", QString(253, 'x') + "\r\n" + kMark + QStringLiteral("Pasted\r\n")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto w = entry();
        w->cmdSave_Click(2);
        TypeInto(w->txtDescription, 0, c.above);
        const QString typed = w->txtDescription->note();
        const DESpan kept = w->txtDescription->keptSpan();
        const QString lines = typed.mid(kept.start, kept.length());
        ASSERT_TRUE(lines.startsWith("Restaurant: Alpha Bistro\r\n")) << lines.toStdString();
        w->cmdSave_Click(0);
        const qint32 id = w->logId();
        ASSERT_GT(id, 0) << ui->texts().join("|").toStdString();
        w->state().DataChanged = false;
        const QString note = stored(id);
        EXPECT_TRUE(note.startsWith(typed)) << "as typed";
        EXPECT_EQ(note.mid(column(id, "DEBlockStart").toInt(), column(id, "DEBlockLength").toInt()), lines)
            << column(id, "DEBlockStart").toInt();
    }
}
