#pragma once

// The check that each of the shell's screen operations opens its own screen over the owner, with
// its title, and that the screen is gone once closed: one table of cases per subsystem.

#include "ui/windowing/zekDialog.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace shelltest {

struct OpenedScreen {
    const char* name;
    std::function<int()> open;         // the shell's operation
    std::function<bool()> isShown;     // whether the top window is that screen
    std::string title = std::string(); // empty: not checked
};

// then runs a step once the next modal loop pumps; topDialog answers the window opened last.
inline void expectEachOpens(const std::vector<OpenedScreen>& screens,
                            const std::function<void(std::function<void()>)>& then,
                            const std::function<zekDialog*()>& topDialog) {
    for (const OpenedScreen& screen : screens) {
        bool shown = false;
        std::string title;
        then([&] {
            shown = screen.isShown();
            zekDialog* dialog = topDialog();
            ASSERT_NE(dialog, nullptr) << screen.name;
            title = dialog->getTitle().toUtf8();
            dialog->closeWindow();
        });
        screen.open();
        EXPECT_TRUE(shown) << screen.name;
        if (!screen.title.empty()) EXPECT_EQ(title, screen.title) << screen.name;
        EXPECT_EQ(topDialog(), nullptr) << screen.name << " stays open";
    }
}

} // namespace shelltest
