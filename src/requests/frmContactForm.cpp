#include "requests/frmContactForm.h"

#include "platform/FlexGrid.h"
#include "requests/MainWindowLists.h"

namespace brv {

namespace {

constexpr int kIdColumn = 8;
const MainListCursor kCursor{QStringLiteral("grdSearch(0)"), kIdColumn, 6, QStringLiteral("lblContactID")};

class GridNavigator : public ContactNavigator {
public:
    bool hasNext() const override { return kCursor.hasNext(); }
    bool hasPrevious() const override { return kCursor.hasPrevious(); }
    qint32 next() override { return kCursor.step(+1); }
    qint32 previous() override { return kCursor.step(-1); }
    void rewriteRow(qint32 contactId, const QMap<int, QString>& cells) override {
        FlexGrid* g = grid();
        if (!holds(g, contactId)) return;
        for (auto it = cells.begin(); it != cells.end(); ++it)
            if (it.key() < g->cols()) g->setTextMatrix(g->row(), it.key(), it.value());
    }
    void removeRow(qint32 contactId) override {
        FlexGrid* g = grid();
        if (!holds(g, contactId)) return;
        if (g->rows() == 2)
            g->setRows(1);
        else
            g->removeItem(g->row());
    }

private:
    static FlexGrid* grid() { return MainWindowLists::listGrid(0); }
    static bool holds(FlexGrid* g, qint32 contactId) {
        return g && contactId > 0 && g->row() >= 1 && g->row() < g->rows() && g->cols() > kIdColumn &&
               g->textMatrix(g->row(), kIdColumn).trimmed().toInt() == contactId;
    }
};

} // namespace

std::shared_ptr<ContactNavigator> MainListContactNavigator() { return std::make_shared<GridNavigator>(); }

} // namespace brv
