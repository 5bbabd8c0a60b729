#pragma once

#include "foundation/zekString.h"

#include <cstdint>

class zekComponent;

// What the front screen asks of the main frame.
class IAppController {
public:
    virtual ~IAppController() = default;
    // 0 when the front screen refuses to be left.
    virtual int logout() = 0;
    virtual void exit() = 0;
};

// Shows the administration page.
class AdminPanelListener {
public:
    virtual ~AdminPanelListener() = default;
    virtual void showAdminPanel(std::int64_t componentId) = 0;
};

// The administration page hands back to the front screen.
class ExitEventListener {
public:
    virtual ~ExitEventListener() = default;
    virtual void onExit(std::int64_t componentId) = 0;
};

// The front screen as the frame hosts it on the page "Main": built on the first login,
// asked before it is left, reloaded when the administration page hands back.
class IFrontScreen {
public:
    virtual ~IFrontScreen() = default;
    virtual zekComponent* getComponent() = 0;
    virtual void setAdminPanelListener(AdminPanelListener* listener) = 0;
    virtual void setAppController(IAppController* controller) = 0;
    virtual void onLogin() = 0;
    // 0 when it holds work that must not be left.
    virtual int canLeave() = 0;
    virtual void refreshDashboard() = 0;
};
