#include "platform/ComboWidths.h"

#include <QAbstractItemModel>
#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QFontMetrics>

namespace brv {

namespace {

const char* const kWatched = "brvComboWidthWatched";

bool sizedToItsEntries(const QComboBox* combo) {
    const auto policy = combo->sizeAdjustPolicy();
    return policy == QComboBox::AdjustToContents || policy == QComboBox::AdjustToContentsOnFirstShow;
}

// Sizes the combo to kComboChars characters once one of the rows from `first` to `last` is wider.
void weigh(QComboBox* combo, int first, int last) {
    if (!sizedToItsEntries(combo)) return;
    const int most = combo->fontMetrics().horizontalAdvance(QLatin1Char('x')) * kComboChars;
    for (int row = first; row <= last && row < combo->count(); ++row) {
        if (combo->fontMetrics().horizontalAdvance(combo->itemText(row)) <= most) continue;
        combo->setMinimumContentsLength(kComboChars);
        combo->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
        return;
    }
}

class ComboWidthFilter : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Polish)
            if (auto* combo = qobject_cast<QComboBox*>(watched)) KeepComboWithinItsWindow(combo);
        return false;
    }
};

} // namespace

void KeepComboWithinItsWindow(QComboBox* combo) {
    if (!combo || combo->property(kWatched).toBool()) return;
    combo->setProperty(kWatched, true);
    weigh(combo, 0, combo->count() - 1);
    // Only the rows that change are weighed: a list filled an entry at a time stays linear.
    QAbstractItemModel* model = combo->model();
    QObject::connect(model, &QAbstractItemModel::rowsInserted, combo,
                     [combo](const QModelIndex& parent, int first, int last) {
                         if (!parent.isValid()) weigh(combo, first, last);
                     });
    QObject::connect(model, &QAbstractItemModel::dataChanged, combo,
                     [combo](const QModelIndex& topLeft, const QModelIndex& bottomRight) {
                         if (!topLeft.parent().isValid()) weigh(combo, topLeft.row(), bottomRight.row());
                     });
    QObject::connect(model, &QAbstractItemModel::modelReset, combo, [combo] { weigh(combo, 0, combo->count() - 1); });
}

void KeepCombosWithinTheirWindows(QApplication& app) {
    static const char* const kInstalled = "brvComboWidths";
    if (app.property(kInstalled).toBool()) return;
    app.installEventFilter(new ComboWidthFilter(&app));
    app.setProperty(kInstalled, true);
}

} // namespace brv
