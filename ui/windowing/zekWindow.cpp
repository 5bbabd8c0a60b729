/*
 * Routes the input of one native window to the components in its content panel and keeps the
 * pointer and focus state this needs. Mouse handlers gather the visible components afresh or ask
 * the panel what lies under the point; a press then captures moves and the release through
 * pressedComponent, while hoveredComponent remembers who must hear that the pointer has left. Key
 * handlers look up the focused component by the id that the application object holds, so focus is
 * kept as a number and not as a pointer. The tooltip, menu, cursor and size methods pass through
 * to the tooltip member or to the native peer, whose window may not exist yet.
 */
#include "ui/windowing/zekWindow.h"

#include "foundation/textRoutines.h"
#include "ui/windowing/zekApplication.h"
#include "ui/windowing/zekTablePanel.h"

namespace {

using Predicate = bool (*)(zekComponent*, int, int);

// The Shown tests accept a disabled component and the Active ones do not. With a Shown test a
// disabled leaf still counts as hit, so the click does not fall through to the container behind
// it.
bool leafShown(zekComponent* c, int px, int py) {
    return c->isContainer() == 0 && c->isVisible() && c->contains(px, py);
}
bool containerShown(zekComponent* c, int px, int py) {
    return c->isContainer() != 0 && c->isVisible() && c->contains(px, py);
}
bool leafActive(zekComponent* c, int px, int py) {
    return c->isContainer() == 0 && c->isEnabled() && c->isVisible() && c->contains(px, py);
}
bool containerActive(zekComponent* c, int px, int py) {
    return c->isContainer() != 0 && c->isEnabled() && c->isVisible() && c->contains(px, py);
}

// Later entries are drawn later and nested deeper, so a search from the end finds the topmost.
zekComponent* searchFromEnd(const std::vector<zekComponent*>& list, Predicate test, int px, int py) {
    for (auto it = list.rbegin(); it != list.rend(); ++it) {
        if (*it && test(*it, px, py)) return *it;
    }
    return nullptr;
}

zekComponent* searchFromStart(const std::vector<zekComponent*>& list, Predicate test, int px, int py) {
    for (zekComponent* c : list) {
        if (c && test(c, px, py)) return c;
    }
    return nullptr;
}

// The topmost component under the point that passes leaf, or else the topmost that passes container.
zekComponent* topmostAt(const std::vector<zekComponent*>& list, Predicate leaf, Predicate container,
                        const MouseEvent& event) {
    // Any matching leaf beats any container, whatever their order: with a leaf at index 1 and a
    // container at index 4 both under the point, the leaf is chosen.
    zekComponent* target = searchFromEnd(list, leaf, event.x, event.y);
    return target ? target : searchFromEnd(list, container, event.x, event.y);
}

// The point through one of the native window's conversions; unchanged when that fails.
void convertPoint(const INativeWindow& native, bool (INativeWindow::*convert)(int&, int&) const,
                  zekPoint& point) {
    // The conversion works on copies because it writes through references; the caller's point
    // changes only after success.
    int px = point.x;
    int py = point.y;
    if ((native.*convert)(px, py)) {
        point.x = px;
        point.y = py;
    }
}

// Accepts null, so callers can pass the result of findFocusedComponent straight in.
bool active(zekComponent* c) {
    return c != nullptr && c->isEnabled() && c->isVisible();
}
bool shown(zekComponent* c) {
    return c != nullptr && c->isVisible();
}

} // namespace

// The peer object exists from here until the destructor, but its native window does not until
// create is called on it. That is why several methods ask exists() first and none tests the
// pointer.
zekWindow::zekWindow()
    : nativePeer(nativePlatform().createPeer()), contentPanel(std::make_unique<zekTablePanel>()) {
    className = u"zekWindow";
    x = 0;
    y = 0;
    width = 400;
    height = 300;
    contentPanel->setParent(this);
}

zekWindow::~zekWindow() {
    // The panel goes first: it may still name the window as its parent.
    contentPanel.reset();
    nativePeer.reset();
}

void zekWindow::defaultAction() {}
void zekWindow::cancelAction() {}
void zekWindow::flushRect(int, int, int, int) {}
void zekWindow::onShortcutKey(int, int, int) {}

int zekWindow::setMenu(zekMenuBar* bar) {
    if (asWindow() == nullptr) return 0;
    // The bar carries no items; the native side shows or removes an empty menu bar.
    const bool result = nativePeer->setMenuBar(bar != nullptr);
    // The pointer is stored even when the native side reports failure, and the window never
    // deletes it.
    menuBar = bar;
    hasMenu = 1;
    return result ? 1 : 0;
}

int zekWindow::isWindow() {
    return 1;
}

// Both results are zeroed first, so a missing window or a failed query or conversion answers (0,
// 0).
void zekWindow::getCursorPos(int& px, int& py) {
    px = 0;
    py = 0;
    int sx = 0;
    int sy = 0;
    if (!nativePeer->exists() || !nativePeer->getPointerPosition(sx, sy)) return;
    if (!nativePeer->screenToClient(sx, sy)) return;
    px = sx;
    py = sy;
}

// An empty text leaves the previous request and any open box untouched. The request is recorded
// whether or not a box appears; if one is already visible, it stays where it is.
void zekWindow::showTooltip(int px, int py, const zekString& text) {
    if (text.length() == 0) return;
    tooltipRequestText = text;
    tooltipRequestRect = zekRect(px, py, 300, 300);
    tooltip.setText(text);
    tooltip.show(this, px, py, 300, 300, 1);
}

// Does nothing: the box closes itself when it loses the focus, on Escape or on a close request.
void zekWindow::hideTooltip() {}

void zekWindow::clientToScreen(zekPoint& point) {
    convertPoint(*nativePeer, &INativeWindow::clientToScreen, point);
}

void zekWindow::screenToClient(zekPoint& point) {
    convertPoint(*nativePeer, &INativeWindow::screenToClient, point);
}

void zekWindow::collectVisible(std::vector<zekComponent*>& list) {
    contentPanel->collectVisible(list);
}

// ---- Mouse routing ----

void zekWindow::onMousePressed(MouseEvent& event) {
    std::vector<zekComponent*> list;
    collectVisible(list);
    zekComponent* target = topmostAt(list, leafShown, containerShown, event);
    if (!target) return;
    // Recorded before the dispatch, so that a handler which deletes the component can clear the
    // pointer through forgetComponent. Set afterwards, it would name a deleted object.
    pressedComponent = target;
    target->dispatchMousePressed(event);
}

void zekWindow::onMouseReleased(MouseEvent& event) {
    if (pressedComponent) {
        zekComponent* target = pressedComponent;
        // Cleared before the dispatch, so that input arriving while the handler runs is no longer
        // captured. The release reaches the pressed component even when the pointer has left it.
        pressedComponent = nullptr;
        target->dispatchMouseReleased(event);
        return;
    }
    // Without a recorded press, as after a double click, the first enabled leaf under the pointer
    // in list order gets the release; containers get none.
    std::vector<zekComponent*> list;
    collectVisible(list);
    if (zekComponent* target = searchFromStart(list, leafActive, event.x, event.y)) {
        target->dispatchMouseReleased(event);
    }
}

void zekWindow::onDoubleClick(MouseEvent& event) {
    std::vector<zekComponent*> list;
    collectVisible(list);
    if (zekComponent* target = topmostAt(list, leafActive, containerActive, event))
        target->dispatchDoubleClick(event);
}

void zekWindow::onRightPressed(MouseEvent& event) {
    std::vector<zekComponent*> list;
    collectVisible(list);
    // A disabled leaf still receives the right press, but a container must be enabled.
    if (zekComponent* target = topmostAt(list, leafShown, containerActive, event))
        target->onRightPressed(event);
}

void zekWindow::onMouseMoved(MouseEvent& event) {
    // While a button is held the pressed component gets the moves, wherever the pointer is, and
    // the hovered component stays as it was.
    if (pressedComponent) {
        pressedComponent->dispatchMouseMoved(event);
        return;
    }
    zekComponent* target = contentPanel->findComponentAt(event.x, event.y);
    zekComponent* previous = hoveredComponent;
    if (target) {
        target->dispatchMouseMoved(event);
        // The previous one hears the move too, so that it can clear its hover look.
        if (previous) previous->dispatchMouseMoved(event);
        hoveredComponent = target;
        return;
    }
    // The pointer is over no component: the last hovered one gets this final move, whose point
    // lies outside it, and is then dropped.
    if (previous) previous->dispatchMouseMoved(event);
    hoveredComponent = nullptr;
}

void zekWindow::onMouseWheel(MouseEvent& event) {
    if (zekComponent* target = contentPanel->findComponentAt(event.x, event.y)) target->onMouseWheel(event);
}

// Compares addresses only. The focus needs no clearing here, because it is an id and a lookup for
// a removed component finds nothing.
void zekWindow::forgetComponent(const zekComponent* component) {
    if (hoveredComponent == component) hoveredComponent = nullptr;
    if (pressedComponent == component) pressedComponent = nullptr;
}

// ---- Keys ----

zekComponent* zekWindow::findFocusedComponent() {
    // A negative id means that nothing has the focus. An id that belongs to another window's
    // component is not found in this panel and also gives null.
    const int focusedId = getApplication().getFocusedComponentId();
    if (focusedId < 0) return nullptr;
    return contentPanel->findById(focusedId);
}

int zekWindow::onChar(KeyEvent& event) {
    zekComponent* focused = findFocusedComponent();
    if (!isTypableChar(event.keyCode) || !active(focused)) return 0;
    return focused->onChar(event);
}

// Navigation keys reach a disabled component (it may still scroll); editing keys do not.
#define ZEK_ROUTE_SHOWN(op)                                                                                  \
    int zekWindow::op(KeyEvent& event) {                                                                     \
        zekComponent* focused = findFocusedComponent();                                                      \
        return shown(focused) ? focused->op(event) : 0;                                                      \
    }
// The op name serves twice, as the window's method and as the component's method it forwards to.
// An answer of 0 means that the key was not used.
#define ZEK_ROUTE_ACTIVE(op)                                                                                 \
    int zekWindow::op(KeyEvent& event) {                                                                     \
        zekComponent* focused = findFocusedComponent();                                                      \
        return active(focused) ? focused->op(event) : 0;                                                     \
    }

ZEK_ROUTE_SHOWN(onUp)
ZEK_ROUTE_SHOWN(onDown)
ZEK_ROUTE_SHOWN(onPageUp)
ZEK_ROUTE_SHOWN(onPageDown)
ZEK_ROUTE_SHOWN(onLeft)
ZEK_ROUTE_SHOWN(onRight)
ZEK_ROUTE_SHOWN(onHome)
ZEK_ROUTE_SHOWN(onEnd)
ZEK_ROUTE_ACTIVE(onInsert)
ZEK_ROUTE_ACTIVE(onDelete)
ZEK_ROUTE_ACTIVE(onBackspace)
ZEK_ROUTE_ACTIVE(onF1)
ZEK_ROUTE_ACTIVE(onF2)
ZEK_ROUTE_ACTIVE(onF3)
ZEK_ROUTE_ACTIVE(onF4)
ZEK_ROUTE_ACTIVE(onF5)
ZEK_ROUTE_ACTIVE(onF6)
ZEK_ROUTE_ACTIVE(onF7)
ZEK_ROUTE_ACTIVE(onF8)
ZEK_ROUTE_ACTIVE(onF9)
ZEK_ROUTE_ACTIVE(onF10)
ZEK_ROUTE_ACTIVE(onF11)
ZEK_ROUTE_ACTIVE(onF12)

#undef ZEK_ROUTE_SHOWN
#undef ZEK_ROUTE_ACTIVE

int zekWindow::onEnter(KeyEvent& event) {
    // With the flag set the focused component never sees Enter, not even an editor that would use
    // it for a new line.
    if (defaultActionOnEnter) {
        defaultAction();
        return 1;
    }
    zekComponent* focused = findFocusedComponent();
    return active(focused) ? focused->onEnter(event) : 0;
}

int zekWindow::onEscape(KeyEvent& event) {
    if (cancelActionOnEscape) {
        cancelAction();
        return 1;
    }
    zekComponent* focused = findFocusedComponent();
    return active(focused) ? focused->onEscape(event) : 0;
}

int zekWindow::onTab(KeyEvent& event) {
    std::vector<zekComponent*> list;
    collectVisible(list);
    const int count = static_cast<int>(list.size());
    // Stays -1 when the focused component is not among the visible ones of this window.
    int current = -1;
    const int focusedId = getApplication().getFocusedComponentId();
    if (focusedId >= 0) {
        for (int i = 0; i < count; ++i) {
            if (list[i] && list[i]->getId() == focusedId) {
                current = i;
                break;
            }
        }
        // A multi-line editor or a grid may keep the key for itself.
        if (current >= 0 && list[current]->onTab(event) != 0) return 1;
    }
    // With fewer than two components there is nowhere to move, yet the key counts as used.
    if (count < 2) return 1;

    const bool backwards = event.shift != 0;
    // With 5 entries and current 4, Tab starts at 5 and wraps to 0. With current -1, Tab starts at
    // 0, and Shift+Tab starts at -2 and wraps to 4.
    int index = backwards ? current - 1 : current + 1;
    // At most one full round, so the loop ends even when nothing can take the focus. Coming back
    // to current ends it too, and setFocus then does nothing if that component still holds the
    // focus.
    for (int visited = 0; visited < count; ++visited) {
        if (index < 0) index = count - 1;
        if (index >= count) index = 0;
        zekComponent* candidate = list[index];
        if (index == current || (candidate && candidate->isFocusable() && active(candidate))) {
            setFocus(candidate);
            break;
        }
        index += backwards ? -1 : 1;
    }
    return 1;
}

// ---- Focus ----

int zekWindow::setFocus(zekComponent* component) {
    if (component == nullptr) return 0;
    zekApplication& application = getApplication();
    FocusEvent event;
    // The old holder gets this same event, so the id it sees is that of the new holder.
    event.id = component->getId();
    const int oldId = application.getFocusedComponentId();
    // Already focused: neither handler runs.
    if (oldId == component->getId()) return 1;
    if (oldId >= 0) {
        zekComponent* oldHolder = contentPanel->findById(oldId);
        // The new id is in place before the old holder hears of the change.
        application.setFocusedComponentId(component->getId());
        if (oldHolder) oldHolder->onFocusLost(event);
    }
    // Covers the case without an old holder, and puts the id back should the old holder's handler
    // have changed it.
    application.setFocusedComponentId(component->getId());
    component->onFocusGained(event);
    return 1;
}

void zekWindow::giveFirstFocus() {
    std::vector<zekComponent*> list;
    collectVisible(list);
    for (zekComponent* candidate : list) {
        if (candidate && candidate->isFocusable() && active(candidate)) {
            getApplication().setFocusedComponentId(candidate->getId());
            FocusEvent event;
            event.id = candidate->getId();
            candidate->onFocusGained(event);
            return;
        }
    }
}

// Returns the focus to the component that had it before the window lost it. If that one is gone,
// hidden, disabled or in another window, the first suitable component takes over.
void zekWindow::onFocusGained(FocusEvent& event) {
    zekComponent* focused = findFocusedComponent();
    if (active(focused)) {
        focused->onFocusGained(event);
        return;
    }
    giveFirstFocus();
}

// The application's id is left in place, which is what lets onFocusGained find the same component
// again.
void zekWindow::onFocusLost(FocusEvent& event) {
    zekComponent* focused = findFocusedComponent();
    if (active(focused)) focused->onFocusLost(event);
}

void zekWindow::onResized() {
    std::vector<zekComponent*> list;
    collectVisible(list);
    for (zekComponent* c : list) {
        if (active(c)) c->onResized();
    }
}

// ---- Title and native services ----

void zekWindow::setTitle(const zekString& text) {
    title = text;
    if (nativePeer->exists() && nativePeer->isVisible()) nativePeer->setCaption(text);
}

int zekWindow::setCursor(int kind) {
    return nativePeer->setCursor(kind);
}

void zekWindow::hideCaret() {
    nativePeer->hideCaret();
}

int zekWindow::getClientWidth() {
    int w = 0;
    int h = 0;
    if (!nativePeer->getClientSize(w, h)) return 0;
    // A native width of 300 gives 301. An empty client area gives 1, so 0 means that the size
    // could not be read.
    return w + 1;
}

int zekWindow::getClientHeight() {
    int w = 0;
    int h = 0;
    if (!nativePeer->getClientSize(w, h)) return 0;
    return h + 1;
}

// Since rect is written only on success, a caller can preset it with a fallback, as the tooltip
// box does when it is placed.
int zekWindow::getClientRect(zekRect& rect) {
    int w = 0;
    int h = 0;
    if (!nativePeer->exists() || !nativePeer->getClientSize(w, h)) return 0;
    rect = zekRect(0, 0, w + 1, h + 1);
    return 1;
}
