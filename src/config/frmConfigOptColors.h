// "Color Choices" of the configuration window: the fore and back colours in which the search
// lists show logbook entries by status and all other colour-coded rows, the two alternating
// row colours, and the name of the on-hold status. A colour picked or swapped holds at once
// for the rest of the run (lists coloured later use it); the save stores it.
#pragma once
#include "app/OptionState.h"
#include "app/OptionWriters.h"

#include <QColor>
#include <QPushButton>
#include <QWidget>
#include <array>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

class QCheckBox;
class QLineEdit;

namespace brv {

// A colour picker: a button that shows its colour and asks the colour dialog for another.
class ColorPicker : public QPushButton {
    Q_OBJECT
public:
    ColorPicker(const QString& caption, QWidget* parent);
    QColor color() const { return m_color; }
    void setColor(const QColor& color);

private:
    QColor m_color;
};

class ConfigColorsPage : public QWidget {
    Q_OBJECT
public:
    // changed: a click that makes the window's "Save" its default button.
    ConfigColorsPage(QWidget* parent, std::function<void()> changed);

    // Shows the colours of the application state and the stored on-hold name.
    void load();
    // The six fore colours as SetOptions stores them, as they are now and as they were loaded.
    OptionColors colors() const;
    OptionColors loadedColors() const;
    // Writes the colours with the alternating flag, and the on-hold name, inside the caller's
    // transaction, each only when it differs from what the page loaded; errors reach the
    // caller. The application state keeps its flag until applyStored().
    void store();
    // After the caller's transaction committed: the flag stored (and the back colours as
    // stored) become the application state's, and what was stored counts as loaded.
    void applyStored();

    // The sample box of a picker name ("cpComplete" gives "txtSampleComplete"); none when the
    // picker has no sample.
    QLineEdit* FindSampleTextbox(const QString& pickerName) const;
    // Colours the sample box of the picker.
    void SetSampleTextColors(const QString& pickerName, qint32 foreColor, qint32 backColor);

    // A picker of a row (the row's swap-button number: 0 Incomplete, 1 On Hold, 2 Pending,
    // 3 Cancelled, 4 Complete, 5 All Others, 6 the alternating colours), 0 fore, 1 back.
    void picker_Click(int row, int index);
    void pbSwitch_Click(int index);
    void chkUseAlt_Click();

private:
    void showRow(int row);

    std::function<void()> m_changed;
    std::vector<std::array<ColorPicker*, 2>> m_pickers; // by swap-button index
    QCheckBox* chkUseAlt = nullptr;
    QLineEdit* txtOnHold = nullptr;
    std::optional<bool> m_storedFlag;
    // What the page showed when it loaded, or stored last.
    GridColorSet m_loaded;
    QString m_loadedOnHold;
    std::optional<std::pair<GridColorSet, QString>> m_stored;
};

} // namespace brv
