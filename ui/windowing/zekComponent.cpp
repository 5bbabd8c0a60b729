#include "ui/windowing/zekComponent.h"

#include "foundation/themes.h"
#include "ui/windowing/messageServices.h"
#include "ui/windowing/zekApplication.h"
#include "ui/windowing/zekDrawable.h"
#include "ui/windowing/zekTablePanel.h"
#include "ui/windowing/zekWindow.h"

zekComponent::zekComponent()
    : foreground(paletteControlTextColor()), background(paletteControlBackgroundColor()), fontName(u"Arial"),
      className(u"zekComponent"), id(getApplication().nextComponentId()) {}

zekComponent::~zekComponent() = default;

int zekComponent::isContainer() {
    return 0;
}

zekDrawable* zekComponent::getGraphics(zekComponent* component) {
    return parent != nullptr ? parent->getGraphics(component) : nullptr;
}

int zekComponent::closeWindow() {
    return parent != nullptr ? parent->closeWindow() : 0;
}

zekWindow* zekComponent::getWindow() {
    if (parent == nullptr) return nullptr;
    if (window == nullptr) window = parent->getWindow();
    return window;
}

int zekComponent::isWindow() {
    return 0;
}

void zekComponent::getCursorPos(int& px, int& py) {
    px = 0;
    py = 0;
    if (zekWindow* w = getWindow()) w->getCursorPos(px, py);
}

void zekComponent::showTooltip(int px, int py, const zekString& text) {
    if (parent != nullptr) parent->showTooltip(px, py, text);
}

void zekComponent::hideTooltip() {
    if (parent != nullptr) parent->hideTooltip();
}

int zekComponent::validate() {
    return 1;
}

void zekComponent::clientToScreen(zekPoint& point) {
    if (zekWindow* w = getWindow()) w->clientToScreen(point);
}

void zekComponent::screenToClient(zekPoint& point) {
    if (zekWindow* w = getWindow()) w->screenToClient(point);
}

bool zekComponent::contains(int px, int py) {
    // 64-bit so that huge sizes cannot wrap the far edge.
    return px >= x && std::int64_t(px) <= std::int64_t(x) + width && py >= y &&
           std::int64_t(py) <= std::int64_t(y) + height;
}

void zekComponent::paint(zekDrawable*, const zekRect&) {}
void zekComponent::onMousePressed(MouseEvent&) {}
void zekComponent::onMouseReleased(MouseEvent&) {}
void zekComponent::onDoubleClick(MouseEvent&) {}
void zekComponent::onRightPressed(MouseEvent&) {}
void zekComponent::onMouseMoved(MouseEvent&) {}
void zekComponent::onMouseWheel(MouseEvent&) {}
int zekComponent::onChar(KeyEvent&) {
    return 0;
}
int zekComponent::onUp(KeyEvent&) {
    return 0;
}
int zekComponent::onDown(KeyEvent&) {
    return 0;
}
int zekComponent::onPageUp(KeyEvent&) {
    return 0;
}
int zekComponent::onPageDown(KeyEvent&) {
    return 0;
}
int zekComponent::onLeft(KeyEvent&) {
    return 0;
}
int zekComponent::onRight(KeyEvent&) {
    return 0;
}
int zekComponent::onHome(KeyEvent&) {
    return 0;
}
int zekComponent::onEnd(KeyEvent&) {
    return 0;
}
int zekComponent::onInsert(KeyEvent&) {
    return 0;
}
int zekComponent::onDelete(KeyEvent&) {
    return 0;
}
int zekComponent::onBackspace(KeyEvent&) {
    return 0;
}
int zekComponent::onEnter(KeyEvent&) {
    return 0;
}
int zekComponent::onTab(KeyEvent&) {
    return 0;
}
int zekComponent::onEscape(KeyEvent&) {
    return 0;
}

int zekComponent::onF1(KeyEvent&) {
    if (tooltipText.length() > 0) showTooltip(x, y + height, tooltipText);
    return 0;
}

int zekComponent::onF2(KeyEvent&) {
    return 0;
}
int zekComponent::onF3(KeyEvent&) {
    return 0;
}
int zekComponent::onF4(KeyEvent&) {
    return 0;
}
int zekComponent::onF5(KeyEvent&) {
    return 0;
}
int zekComponent::onF6(KeyEvent&) {
    return 0;
}
int zekComponent::onF7(KeyEvent&) {
    return 0;
}
int zekComponent::onF8(KeyEvent&) {
    return 0;
}
int zekComponent::onF9(KeyEvent&) {
    return 0;
}
int zekComponent::onF10(KeyEvent&) {
    return 0;
}
int zekComponent::onF11(KeyEvent&) {
    return 0;
}
int zekComponent::onF12(KeyEvent&) {
    return 0;
}
void zekComponent::onFocusGained(FocusEvent&) {}
void zekComponent::onFocusLost(FocusEvent&) {}
void zekComponent::onOpening(WindowEvent&) {}
void zekComponent::onOpened(WindowEvent&) {}
int zekComponent::canClose(WindowEvent&) {
    return 1;
}
void zekComponent::onClosed(WindowEvent&) {}
void zekComponent::onResized() {}
void zekComponent::onDestroyed() {}
void zekComponent::onCloseRequested() {}
int zekComponent::isScrollable() {
    return 0;
}
std::int64_t zekComponent::getScrollRange() {
    return 0;
}
std::int64_t zekComponent::getScrollPos() {
    return 0;
}
int zekComponent::getPageSize() {
    return 0;
}
void zekComponent::setScrollPos(std::int64_t) {}

void zekComponent::setSize(int w, int h) {
    width = w;
    height = h;
}

void zekComponent::setLocation(int px, int py) {
    x = px;
    y = py;
}

void zekComponent::setBounds(int px, int py, int w, int h) {
    x = px;
    y = py;
    width = w;
    height = h;
}

bool zekComponent::hasFocus() const {
    return getApplication().getFocusedComponentId() == id;
}

void zekComponent::setBorders(int flag) {
    border = flag;
    innerBorder = flag;
}

void zekComponent::setCursor(int kind) {
    if (zekWindow* w = getWindow()) w->setCursor(kind);
}

int zekComponent::requestFocus(zekComponent* component) {
    if (component == nullptr) return 0;
    zekWindow* w = getWindow();
    if (w == nullptr) return 0;
    return w->setFocus(component);
}

void zekComponent::setCell(int column, int row, int colSpan, int rSpan) {
    requestedColumn = column;
    requestedRow = row;
    requestedColumnSpan = colSpan;
    requestedRowSpan = rSpan;
    setEffectiveCell(column, row, colSpan, rSpan);
}

void zekComponent::setEffectiveCell(int column, int row, int colSpan, int rSpan) {
    cellColumn = column;
    cellRow = row;
    columnSpan = colSpan;
    rowSpan = rSpan;
}

void zekComponent::setBackgroundColor(const zekColor& color) {
    background = color;
    backgroundSet = 1;
    themeFace = 0;
    repaint();
}

void zekComponent::setForegroundColor(const zekColor& color) {
    foreground = color;
    foregroundSet = 1;
    repaint();
}

void zekComponent::setEnabled(int flag) {
    enabled = flag;
    repaint();
}

void zekComponent::setAlignment(int code) {
    alignment = code;
    repaint();
}

void zekComponent::setFont(const zekString& name, int size, int isBold, int isItalic) {
    fontName = name;
    fontSize = size;
    bold = isBold;
    italic = isItalic;
    repaint();
}

void zekComponent::setRepaintEnabled(int flag) {
    repaintEnabled = flag;
    if (flag != 0) repaint();
}

zekColor zekComponent::getForegroundColor() const {
    return foregroundSet != 0 ? foreground : paletteControlTextColor();
}

zekColor zekComponent::getBackgroundColor() const {
    return backgroundSet != 0 ? background : paletteControlBackgroundColor();
}

int zekComponent::getPanelColors(zekColor& panelBackground, zekColor& text) const {
    panelBackground = backgroundSet != 0 ? background : paletteFaceColor();
    text = foregroundSet != 0 ? foreground : paletteTextColor();
    return 1;
}

void zekComponent::setVisible(int flag) {
    flag = flag != 0 ? 1 : 0;
    if (flag == visible) return;
    visible = flag;
    propagateContainerVisibility(this, flag);
    if (parent != nullptr)
        parent->repaint();
    else
        repaint();
}

bool zekComponent::canRender() const {
    return repaintEnabled != 0 && isVisible() && width != 0 && height != 0;
}

void zekComponent::repaint() {
    if (!canRender()) return;
    if (zekDrawable* drawable = getGraphics(this)) render(drawable);
}

int zekComponent::render(zekDrawable* drawable) {
    if (drawable == nullptr || !canRender()) return 0;
    const zekRect full(x, y, width, height);
    zekRect area = full;
    drawable->fillRect(full, getBackgroundColor());
    scrollBar.reset(full);
    drawable->setFont(u"Arial", 10, 0, 0, 0);
    const bool barShown = isScrollable() != 0 && scrollBar.decide(*this, drawable, area);
    paint(drawable, area);
    drawable->setTextColor(getForegroundColor());
    paintedOnce = 1;
    if (barShown) scrollBar.draw(*this, drawable);
    if (border != 0) drawable->drawGrayBorder(full);
    if (zekWindow* w = getWindow()) w->flushRect(x, y, width, height);
    return 1;
}

zekDataChangeHandler* zekComponent::setDataChangeHandler(zekDataChangeHandler* handler) {
    dataChangeHandler = handler;
    return dataChangeHandler;
}

zekSelectionHandler* zekComponent::setSelectionHandler(zekSelectionHandler* handler) {
    selectionHandler = handler;
    return selectionHandler;
}

zekMouseHandler* zekComponent::setMouseHandler(zekMouseHandler* handler) {
    mouseHandler = handler;
    return mouseHandler;
}

void zekComponent::fireActionEvent(ActionEvent* event) {
    if (actionHandler != nullptr && event != nullptr) actionHandler->actionPerformed(event);
}

void zekComponent::fireDataChangeEvent(ChangeEvent* event) {
    if (dataChangeHandler != nullptr && event != nullptr) dataChangeHandler->dataChanged(event);
}

void zekComponent::fireSelectionEvent(SelectionEvent* event) {
    if (selectionHandler != nullptr && event != nullptr) selectionHandler->selectionPerformed(event);
}

void zekComponent::fireMouseEvent(MouseEvent* event) {
    if (mouseHandler != nullptr && event != nullptr) mouseHandler->mousePerformed(event);
}

zekComponent* zekComponent::messageOwner() {
    return getWindow();
}

void zekComponent::showInformationMessage(const zekString& text, const zekString& caption) {
    ::showInformationMessage(messageOwner(), text, caption);
}

void zekComponent::showWarningMessage(const zekString& text, const zekString& caption) {
    ::showWarningMessage(messageOwner(), text, caption);
}

void zekComponent::showErrorMessage(const zekString& text, const zekString& caption) {
    ::showErrorMessage(messageOwner(), text, caption);
}

int zekComponent::showQuestionMessage(const zekString& text, const zekString& caption, int kind) {
    return ::showQuestionMessage(messageOwner(), text, caption, kind);
}

void zekComponent::dispatchMousePressed(MouseEvent& event) {
    scrollBar.clearDrag();
    if (isScrollable() != 0) scrollBar.press(*this, event.x, event.y);
    onMousePressed(event);
}

void zekComponent::dispatchMouseReleased(MouseEvent& event) {
    if (scrollBar.pressedPart != zekScrollBar::NONE) {
        if (scrollBar.release(*this, event.x, event.y)) onMouseReleased(event);
        return;
    }
    // A release also ends a thumb drag; otherwise later moves without the button would drag on.
    scrollBar.clearDrag();
    onMouseReleased(event);
}

void zekComponent::dispatchMouseMoved(MouseEvent& event) {
    if (scrollBar.isDragging() && isScrollable() != 0 && scrollBar.drag(*this)) return;
    onMouseMoved(event);
}

void zekComponent::dispatchDoubleClick(MouseEvent& event) {
    scrollBar.clearDrag();
    // The second click of a double click on the bar neither presses a button nor scrolls.
    if (isScrollable() != 0 && event.x >= scrollBar.lineUp.x) return;
    onDoubleClick(event);
}
