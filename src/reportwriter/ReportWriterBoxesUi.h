// What the report writer and its definition editor share: the category box of a selector,
// the three element boxes of a category, the exact choice of a stored text, and the guard of
// a handler that must not run twice at once.
#pragma once
#include <QObject>
#include <QPointer>
#include <QString>
#include <QtGlobal>
#include <array>

class QCheckBox;
class QComboBox;

namespace brv {

// Empties the box and fills it with the categories of the selector (98 the definitions, 99 the
// report writer) for the logged-on user, item data the category's ID, none chosen. A failure
// shows the list's box (a missing staff row of the user shows nothing) and leaves it empty.
void FillReportCategories(QComboBox* box, int selector);
// Empties the three element boxes and fills each with the category's captions in their design
// order, none chosen; a category of 0 leaves them empty.
void FillReportElements(const std::array<QComboBox*, 3>& boxes, qint32 logTypeId);
// Chooses the entry whose text is the stored text exactly (letter case counting); none when
// the text is empty or no entry has it. Whether an entry was chosen.
bool ChooseExactly(QComboBox* box, const QString& text);

struct RWDefinition;
// Puts a stored definition's category (whose handler refills the element boxes), its three
// elements, its concierge entry and its two check boxes into a window's boxes. A staff entry the
// list no longer holds is said in plain words, since the report then takes every member.
void ShowDefinitionChoices(const RWDefinition& d, QComboBox* category, const std::array<QComboBox*, 3>& elements,
                           QComboBox* concierge, QCheckBox* noCancels, QCheckBox* showAll);

// Sets a handler's busy flag, a member of `window`, for as long as it runs; a call that finds
// the flag set (a second click while the first one's work lets events through) has not taken it
// and does nothing. A window ended while its handler waited (the idle log-off ends windows)
// is not written to.
class HandlerBusy {
public:
    HandlerBusy(bool& flag, QObject* window) : m_flag(flag), m_window(window), m_taken(!flag) { m_flag = true; }
    ~HandlerBusy() {
        if (m_taken && m_window) m_flag = false;
    }
    HandlerBusy(const HandlerBusy&) = delete;
    HandlerBusy& operator=(const HandlerBusy&) = delete;
    bool taken() const { return m_taken; }

private:
    bool& m_flag;
    QPointer<QObject> m_window;
    bool m_taken;
};

} // namespace brv
