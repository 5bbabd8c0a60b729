#pragma once

#include "app/shell/frameListeners.h"
#include "ui/widgets/zekButton.h"
#include "ui/widgets/zekLabel.h"
#include "ui/windowing/handlers.h"
#include "ui/windowing/zekTablePanel.h"

#include <functional>
#include <memory>
#include <vector>

// The page "Admin" of the main frame: a grid of large image buttons under the title "Settings",
// one per set-up screen, history or tool of the back office. Which buttons are placed depends on
// the edition; some first test a right of the logged-in user.
class App_AdminPanel : public zekTablePanel, public zekActionHandler {
public:
    struct Entry {
        int column = 0;
        int row = 0;
        zekString caption;
        zekString image;
        zekString right; // empty: open to everyone
        std::function<void(App_AdminPanel&)> action;
        std::unique_ptr<zekButton> button;
    };

    App_AdminPanel();
    ~App_AdminPanel() override;

    void setExitEventListener(ExitEventListener* listener) { exitListener = listener; }
    void actionPerformed(ActionEvent* event) override;

    // The placed button of that caption, or null.
    zekButton* findButton(const zekString& caption);
    const std::vector<Entry>& getEntries() const { return entries; }
    const zekLabel& getTitleLabel() const { return titleLabel; }

    // The popup menus' choices, by the ids their items carry.
    void runEmployeesChoice(int choice);
    void runReportsChoice(int choice);
    void runUtilitiesChoice(int choice);

private:
    void initButtons();
    void layoutButtons();
    void addEntry(int column, int row, const char16_t* caption, const char16_t* image, const char16_t* right,
                  std::function<void(App_AdminPanel&)> action);
    // Opens the menu just below the button and answers the chosen id (0: dismissed).
    int showMenuBelow(zekButton& button, const std::vector<std::pair<const char16_t*, int>>& items);

    zekLabel titleLabel;
    std::vector<Entry> entries;
    ExitEventListener* exitListener = nullptr;
};

// Starts the desktop's calculator without waiting for it; an error box when there is none.
void launchCalculator(zekComponent* owner);
