#pragma once

// Answers to the one-line prompts that the sales screens open, for the scripted steps.

#include "ui/dialogs/zekGetStringDialog.h"

#include <gtest/gtest.h>

#include <string>

namespace salestest {

// Types the value and presses OK; an empty value cancels.
inline void answerStringPrompt(zekGetStringDialog* dialog, const std::string& value) {
    ASSERT_NE(dialog, nullptr) << "the text prompt is open";
    if (value.empty()) return dialog->cancelAction();
    dialog->getTextField().setText(zekString::utf8ToWide(value));
    dialog->getOkButton().fireAction();
}

} // namespace salestest
