#include "ui/windowing/windowProc.h"

#include "ui/windowing/events.h"
#include "ui/windowing/messageServices.h"
#include "ui/windowing/zekApplication.h"
#include "ui/windowing/zekWindow.h"

#include <cstdlib>

namespace {

DatabaseExportOpener g_exportOpener = nullptr;

MouseEvent mouseEvent(zekWindow& window, INativeWindow& native, const NativeMessage& message, int clicks) {
    MouseEvent event;
    event.id = window.getId();
    event.x = message.x;
    event.y = message.y;
    int sx = message.x;
    int sy = message.y;
    if (native.clientToScreen(sx, sy)) {
        event.screenX = sx;
        event.screenY = sy;
    }
    event.window = native.getHandle();
    event.ctrl = message.ctrl ? 1 : 0;
    event.shift = message.shift ? 1 : 0;
    event.clickCount = clicks;
    return event;
}

FocusEvent focusEvent(zekWindow& window, INativeWindow& native) {
    FocusEvent event;
    event.id = window.getId();
    event.window = native.getHandle();
    return event;
}

bool keyDown(zekWindow& window, const NativeMessage& message) {
    KeyEvent event;
    event.keyCode = message.keyCode;
    event.ctrl = message.ctrl ? 1 : 0;
    event.shift = message.shift ? 1 : 0;
    const int code = message.keyCode;
    if (code >= zekKey::F1 && code < zekKey::F12) {
        using Handler = int (zekWindow::*)(KeyEvent&);
        static const Handler functionKeys[] = {&zekWindow::onF1,  &zekWindow::onF2, &zekWindow::onF3,
                                               &zekWindow::onF4,  &zekWindow::onF5, &zekWindow::onF6,
                                               &zekWindow::onF7,  &zekWindow::onF8, &zekWindow::onF9,
                                               &zekWindow::onF10, &zekWindow::onF11};
        (window.*functionKeys[code - zekKey::F1])(event);
        return true;
    }
    switch (code) {
    case zekKey::Backspace:
        window.onBackspace(event);
        return true;
    case zekKey::Tab:
        window.onTab(event);
        return true;
    case zekKey::Enter:
        window.onEnter(event);
        return true;
    case zekKey::Escape:
        window.onEscape(event);
        return true;
    case zekKey::PageUp:
        window.onPageUp(event);
        return true;
    case zekKey::PageDown:
        window.onPageDown(event);
        return true;
    case zekKey::End:
        window.onEnd(event);
        return true;
    case zekKey::Home:
        window.onHome(event);
        return true;
    case zekKey::Left:
        window.onLeft(event);
        return true;
    case zekKey::Up:
        window.onUp(event);
        return true;
    case zekKey::Right:
        window.onRight(event);
        return true;
    case zekKey::Down:
        window.onDown(event);
        return true;
    case zekKey::Insert:
        window.onInsert(event);
        return true;
    case zekKey::Delete:
        window.onDelete(event);
        return true;
    case zekKey::F12:
        if (message.ctrl && message.shift) {
            if (g_exportOpener) g_exportOpener(&window);
        } else {
            window.onF12(event);
        }
        return true;
    default:
        return false;
    }
}

void typedChar(zekWindow& window, const NativeMessage& message) {
    KeyEvent event;
    event.ctrl = message.ctrl ? 1 : 0;
    event.shift = message.shift ? 1 : 0;
    // Ctrl+A arrives as 1 and becomes 65, "A".
    event.keyCode = message.keyCode + (message.ctrl ? 64 : 0);
    event.keyChar = static_cast<char16_t>(event.keyCode);
    if (message.ctrl && message.shift && event.keyCode == 72) {
        showInformationMessage(&window, aboutBoxText(), u"Dravix");
        return;
    }
    window.onChar(event);
}

} // namespace

void setDatabaseExportOpener(DatabaseExportOpener opener) {
    g_exportOpener = opener;
}

zekString aboutBoxText() {
    return u"Dravix application framework\nDeveloped by the Dravix framework team";
}

bool windowProcedure(INativeWindow& native, const NativeMessage& message) {
    zekWindow* window = native.exists() ? native.getUserData() : nullptr;
    switch (message.kind) {
    case NativeMessageKind::Create:
        // The back buffer paints every pixel.
        return true;
    case NativeMessageKind::Destroy:
        if (window) {
            window->onDestroyed();
        } else {
            nativePlatform().postQuitMessage(0);
        }
        return true;
    case NativeMessageKind::Size: {
        if (!window) return false;
        zekRect client;
        if (window->getClientRect(client)) window->setBounds(client.x, client.y, client.width, client.height);
        window->onResized();
        window->repaint();
        return false;
    }
    case NativeMessageKind::SetFocus: {
        if (!window) return false;
        FocusEvent event = focusEvent(*window, native);
        native.createCaret(1, 14);
        window->onFocusGained(event);
        return true;
    }
    case NativeMessageKind::KillFocus: {
        if (!window) return false;
        FocusEvent event = focusEvent(*window, native);
        native.destroyCaret();
        window->onFocusLost(event);
        return true;
    }
    case NativeMessageKind::Paint:
        if (window) window->repaint();
        return true;
    case NativeMessageKind::Close:
        if (window) {
            window->onCloseRequested();
        } else {
            native.destroy();
        }
        return true;
    case NativeMessageKind::KeyDown:
        if (!window) return false;
        return keyDown(*window, message);
    case NativeMessageKind::Char:
        if (!window) return false;
        typedChar(*window, message);
        return true;
    case NativeMessageKind::Command: {
        if (!window) return false;
        ActionEvent event;
        event.id = message.commandId & 0xffff;
        event.window = native.getHandle();
        event.ctrl = message.ctrl ? 1 : 0;
        event.shift = message.shift ? 1 : 0;
        window->actionPerformed(&event);
        return true;
    }
    case NativeMessageKind::Timer:
        if (!window) return false;
        if (message.timerId == kCloseProgramTimerId) getApplication().closeAllWindows();
        return true;
    case NativeMessageKind::MouseMove: {
        if (!window) return false;
        MouseEvent event = mouseEvent(*window, native, message, 0);
        event.leftButton = message.leftButton ? 1 : 0;
        event.rightButton = message.rightButton ? 1 : 0;
        window->dispatchMouseMoved(event);
        return true;
    }
    case NativeMessageKind::LeftButtonDown: {
        if (!window) return false;
        native.takeFocus();
        MouseEvent event = mouseEvent(*window, native, message, 1);
        window->dispatchMousePressed(event);
        return true;
    }
    case NativeMessageKind::LeftButtonUp: {
        if (!window) return false;
        MouseEvent event = mouseEvent(*window, native, message, 0);
        window->dispatchMouseReleased(event);
        return true;
    }
    case NativeMessageKind::LeftDoubleClick: {
        if (!window) return false;
        MouseEvent event = mouseEvent(*window, native, message, 2);
        window->dispatchDoubleClick(event);
        return true;
    }
    case NativeMessageKind::RightButtonDown: {
        if (!window) return false;
        MouseEvent event = mouseEvent(*window, native, message, 1);
        window->onRightPressed(event);
        return true;
    }
    case NativeMessageKind::MouseWheel: {
        if (!window) return false;
        MouseEvent event;
        event.id = window->getId();
        event.screenX = message.x;
        event.screenY = message.y;
        int cx = message.x;
        int cy = message.y;
        native.screenToClient(cx, cy);
        event.x = cx;
        event.y = cy;
        event.window = native.getHandle();
        event.ctrl = message.ctrl ? 1 : 0;
        event.shift = message.shift ? 1 : 0;
        event.wheelDelta = message.wheelDelta;
        window->onMouseWheel(event);
        return true;
    }
    }
    return false;
}

const char* cursorNameForKind(int kind) {
    switch (kind) {
    case 2:
        return "move";
    case 3:
        return "pointer";
    case 4:
        return "wait";
    case 5:
    case 9:
        return "nwse-resize";
    case 6:
    case 10:
        return "ns-resize";
    case 7:
    case 11:
        return "nesw-resize";
    case 8:
    case 12:
        return "ew-resize";
    default:
        return "default";
    }
}

void ClickSequencer::setLimits(int doubleClickTimeMs, int doubleClickDistance) {
    m_time = doubleClickTimeMs;
    m_distance = doubleClickDistance;
}

ClickSequencer::Click ClickSequencer::press(int button, std::uint32_t timeMs, int px, int py) {
    const bool pairs = m_armed && button == m_button &&
                       static_cast<std::int64_t>(timeMs) - static_cast<std::int64_t>(m_lastTime) < m_time &&
                       std::abs(px - m_lastX) <= m_distance && std::abs(py - m_lastY) <= m_distance;
    if (pairs) {
        // A third press starts afresh: it is a plain press again.
        m_armed = false;
        return Click::DoubleClick;
    }
    m_armed = true;
    m_button = button;
    m_lastTime = timeMs;
    m_lastX = px;
    m_lastY = py;
    return Click::Press;
}

void ClickSequencer::reset() {
    m_armed = false;
}
