#include "common/RefusedTextBoxes.h"

#include "app/ErrorBoxes.h"
#include "platform/Characters.h"

#include <QApplication>
#include <QBoxLayout>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTabWidget>
#include <QTextEdit>
#include <algorithm>
#include <vector>

namespace brv {

namespace {

const char* const kStoredIn = "brvStoredIn";

QString storedInKey(const QString& table, const QString& column) {
    return table.toLower() + QLatin1Char('.') + column.toLower();
}

// The text a box holds; null for a widget that is no text box.
QString textOf(const QWidget* w) {
    if (auto* line = qobject_cast<const QLineEdit*>(w)) return line->text();
    if (auto* combo = qobject_cast<const QComboBox*>(w)) return combo->currentText();
    if (auto* rich = qobject_cast<const QTextEdit*>(w)) return rich->toPlainText();
    if (auto* plain = qobject_cast<const QPlainTextEdit*>(w)) return plain->toPlainText();
    return QString();
}

bool isTextBox(const QWidget* w) {
    return qobject_cast<const QLineEdit*>(w) || qobject_cast<const QComboBox*>(w) || qobject_cast<const QTextEdit*>(w) ||
           qobject_cast<const QPlainTextEdit*>(w);
}

// The box as its window places it: a combo's own line box is the combo.
QWidget* placedBox(QWidget* w) {
    if (auto* combo = qobject_cast<QComboBox*>(w->parentWidget()); combo && combo->lineEdit() == w) return combo;
    return w;
}

bool storedIn(const QWidget* w, const QString& key) {
    if (w->property(kStoredIn).toString() == key) return true;
    auto* combo = qobject_cast<const QComboBox*>(w);
    return combo && combo->lineEdit() && combo->lineEdit()->property(kStoredIn).toString() == key;
}

// The windows on show, the one the user works in first.
std::vector<QWidget*> windowsOnShow() {
    std::vector<QWidget*> windows;
    auto add = [&](QWidget* w) {
        if (w && w->isVisible() && std::find(windows.begin(), windows.end(), w) == windows.end()) windows.push_back(w);
    };
    add(QApplication::activeModalWidget());
    add(QApplication::activeWindow());
    if (QWidget* focus = QApplication::focusWidget()) add(focus->window());
    for (QWidget* w : QApplication::topLevelWidgets()) add(w);
    return windows;
}

// The layout item's place that holds the widget, searched through nested layouts.
QLayout* layoutHolding(QLayout* layout, QWidget* w, int* index) {
    if (!layout) return nullptr;
    for (int i = 0; i < layout->count(); ++i) {
        QLayoutItem* item = layout->itemAt(i);
        if (!item) continue;
        if (item->widget() == w) {
            *index = i;
            return layout;
        }
        if (QLayout* inner = layoutHolding(item->layout(), w, index)) return inner;
    }
    return nullptr;
}

QString labelText(QLayoutItem* item) {
    auto* label = item ? qobject_cast<QLabel*>(item->widget()) : nullptr;
    return label && !label->isHidden() ? label->text() : QString();
}

// The caption the layout that places the widget gives it: the label of its row in a form, the
// nearest label before it in its row of a grid, the label just before it in a row or column.
QString layoutCaption(QWidget* w) {
    QWidget* parent = w->parentWidget();
    int index = -1;
    QLayout* layout = parent ? layoutHolding(parent->layout(), w, &index) : nullptr;
    if (!layout) return QString();
    if (auto* form = qobject_cast<QFormLayout*>(layout)) {
        auto* label = qobject_cast<QLabel*>(form->labelForField(w));
        return label ? label->text() : QString();
    }
    if (auto* grid = qobject_cast<QGridLayout*>(layout)) {
        int row = 0, column = 0, rows = 0, columns = 0;
        grid->getItemPosition(index, &row, &column, &rows, &columns);
        for (int c = column - 1; c >= 0; --c)
            if (const QString text = labelText(grid->itemAtPosition(row, c)); !text.isEmpty()) return text;
        return QString();
    }
    if (qobject_cast<QBoxLayout*>(layout) && index > 0) return labelText(layout->itemAt(index - 1));
    return QString();
}

} // namespace

void MarkStoredIn(QWidget* box, const QString& table, const QString& column) {
    if (box) box->setProperty(kStoredIn, storedInKey(table, column));
}

QString BoxCaption(QWidget* box) {
    for (QLabel* label : box->window()->findChildren<QLabel*>())
        if (label->buddy() == box && !label->text().isEmpty()) return label->text();
    // A box wrapped with its buttons is placed by its wrapper.
    for (QWidget* w = box; w && !w->isWindow(); w = w->parentWidget())
        if (const QString caption = layoutCaption(w); !caption.isEmpty()) return caption;
    return QString();
}

namespace {

// Brings the box into view: the tab of every tab control it lies on, and the page of a window
// with a tab strip of its own.
void reveal(QWidget* box) {
    for (QWidget* w = box; w; w = w->parentWidget()) {
        if (auto* tabs = qobject_cast<QTabWidget*>(w))
            for (int i = 0; i < tabs->count(); ++i)
                if (tabs->widget(i)->isAncestorOf(box)) tabs->setCurrentIndex(i);
        if (auto* pages = dynamic_cast<BoxPages*>(w)) pages->showPageOf(box);
        if (w->isWindow()) break;
    }
    box->setFocus();
}

QString findRefusedTextBox(const RefusedText& refused) {
    const QString key = storedInKey(refused.table, refused.column);
    const QString text = refused.text.trimmed();
    // How surely a box is the one: bound to the column and holding the text, bound to the
    // column with a text too long for it, bound to the column, holding the text unbound. A box
    // bound to the column wins over one that only holds the same text (two boxes may hold one
    // text), in whichever window it stands; the window the user works in comes first among
    // equals. Unbound boxes that hold the text are no answer when there are two of them: which
    // was stored cannot be told, and the column's words are said instead.
    QPointer<QWidget> best;
    int bestScore = 0;
    int unboundHolders = 0;
    for (QWidget* window : windowsOnShow()) {
        for (QWidget* w : window->findChildren<QWidget*>()) {
            if (!isTextBox(w) || w->isHidden()) continue;
            QWidget* box = placedBox(w);
            const bool bound = storedIn(box, key);
            const QString held = textOf(box);
            const bool holds = !text.isEmpty() && held.trimmed() == text;
            if (holds && !bound) ++unboundHolders;
            const int score = bound && holds ? 4 : bound && CharacterCount(held) > refused.width ? 3 : bound ? 2 : holds ? 1 : 0;
            if (score > bestScore) {
                best = box;
                bestScore = score;
            }
        }
    }
    if (!best || (bestScore == 1 && unboundHolders > 1)) return QString();
    const QString caption = BoxCaption(best);
    reveal(best);
    return caption;
}

} // namespace

void InstallRefusedTextBoxFinder() { SetRefusedTextBoxFinder(findRefusedTextBox); }

} // namespace brv
