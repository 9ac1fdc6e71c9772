// The hourglass for as long as the object lives: a long procedure creates one at its start
// and the pointer it found comes back when the object goes, whatever way the procedure
// leaves. Every step lets the pending window events run.
#pragma once
#include <QtGlobal>

namespace brv {

// Pointer shapes by the numbers the desk's procedures use.
namespace vbptr {
constexpr int vbDefault = 0, vbArrow = 1, vbCrosshair = 2, vbIbeam = 3, vbSizeAll = 5, vbSizeNESW = 6,
              vbSizeNS = 7, vbSizeNWSE = 8, vbSizeWE = 9, vbUpArrow = 10, vbHourglass = 11, vbNoDrop = 12,
              vbArrowHourglass = 13, vbArrowQuestion = 14, vbSizePointer = 15;
}

class clsMousePtr {
public:
    clsMousePtr();
    ~clsMousePtr();
    clsMousePtr(const clsMousePtr&) = delete;
    clsMousePtr& operator=(const clsMousePtr&) = delete;

    // Sets the program's pointer to a shape (vbptr numbers).
    void MousePointer(qint32 shape);

    // The program's pointer shape now (vbptr numbers; vbDefault when none is set).
    static qint16 currentShape();

private:
    qint16 m_saved = vbptr::vbDefault;
};

} // namespace brv
