/*
 * Sets the pointer for the whole program and puts the earlier one back when the object goes. Every
 * change runs through setShape, which records the number, brings Qt's override cursor in line and
 * runs pending events. Each object keeps the shape it found, so nested objects must end in reverse
 * order of their creation.
 */
#include "common/clsMousePtr.h"

#include "platform/UiService.h"

#include <QCursor>
#include <QGuiApplication>

namespace brv {

namespace {

// Kept alongside Qt's override cursor, which only knows Qt's shapes.
qint16 g_shape = vbptr::vbDefault;

Qt::CursorShape qtShape(int shape) {
    switch (shape) {
    case vbptr::vbCrosshair: return Qt::CrossCursor;
    case vbptr::vbIbeam: return Qt::IBeamCursor;
    case vbptr::vbSizeAll: case vbptr::vbSizePointer: return Qt::SizeAllCursor;
    case vbptr::vbSizeNESW: return Qt::SizeBDiagCursor;
    case vbptr::vbSizeNS: return Qt::SizeVerCursor;
    case vbptr::vbSizeNWSE: return Qt::SizeFDiagCursor;
    case vbptr::vbSizeWE: return Qt::SizeHorCursor;
    case vbptr::vbUpArrow: return Qt::UpArrowCursor;
    case vbptr::vbHourglass: return Qt::WaitCursor;
    case vbptr::vbNoDrop: return Qt::ForbiddenCursor;
    case vbptr::vbArrowHourglass: return Qt::BusyCursor;
    case vbptr::vbArrowQuestion: return Qt::WhatsThisCursor;
    default: return Qt::ArrowCursor;
    }
}

// One override cursor at most: the default shape removes it, any other shape sets it.
void setShape(int shape) {
    // Recorded before the events run below, so that code they start finds the new shape.
    g_shape = qint16(shape);
    if (shape == vbptr::vbDefault) {
        while (QGuiApplication::overrideCursor()) QGuiApplication::restoreOverrideCursor();
    } else if (QGuiApplication::overrideCursor()) {
        // Qt stacks override cursors, so a second one is not pushed; the present one is replaced.
        QGuiApplication::changeOverrideCursor(QCursor(qtShape(shape)));
    } else {
        QGuiApplication::setOverrideCursor(QCursor(qtShape(shape)));
    }
    Ui().doEvents();
}

} // namespace

// The old shape is saved before it changes: an outer object saves 0 and sets 11, an inner one
// saves 11, and their ends set 11, then 0.
clsMousePtr::clsMousePtr() : m_saved(g_shape) { setShape(vbptr::vbHourglass); }

clsMousePtr::~clsMousePtr() { setShape(m_saved); }

void clsMousePtr::MousePointer(qint32 shape) { setShape(shape); }

qint16 clsMousePtr::currentShape() { return g_shape; }

} // namespace brv
