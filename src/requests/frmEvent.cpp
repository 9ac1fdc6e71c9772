#include "requests/frmEvent.h"

#include "platform/FlexGrid.h"
#include "requests/MainWindowLists.h"

namespace brv {

namespace {

constexpr int kIdColumn = 11;
const MainListCursor kCursor{QStringLiteral("grdSearch(1)"), kIdColumn, 10, QStringLiteral("lblEventID")};

class GridNavigator : public EventNavigator {
public:
    bool hasNext() const override { return kCursor.hasNext(); }
    bool hasPrevious() const override { return kCursor.hasPrevious(); }
    qint32 next() override { return kCursor.step(+1); }
    qint32 previous() override { return kCursor.step(-1); }
    void rewriteRow(qint32 eventId, const QMap<int, QString>& cells) override {
        FlexGrid* g = grid();
        if (!holds(g, eventId)) return;
        for (auto it = cells.begin(); it != cells.end(); ++it)
            if (it.key() < g->cols()) g->setTextMatrix(g->row(), it.key(), it.value());
    }
    void removeRow(qint32 eventId) override {
        FlexGrid* g = grid();
        if (!holds(g, eventId)) return;
        if (g->rows() == 2)
            g->setRows(1);
        else
            g->removeItem(g->row());
    }

private:
    static FlexGrid* grid() { return MainWindowLists::listGrid(1); }
    static bool holds(FlexGrid* g, qint32 eventId) {
        return g && eventId > 0 && g->row() >= 1 && g->row() < g->rows() && g->cols() > kIdColumn &&
               g->textMatrix(g->row(), kIdColumn).trimmed().toInt() == eventId;
    }
};

} // namespace

std::shared_ptr<EventNavigator> MainListEventNavigator() { return std::make_shared<GridNavigator>(); }

} // namespace brv
