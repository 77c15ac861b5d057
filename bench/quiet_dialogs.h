// Veltrix — classful IPv4 subnet calculator.
#pragma once

#include "veltrix/dialog_services.h"

#include <string>

namespace veltrix::bench {

// Dialogs that show nothing: every prompt gets nextAnswer, every message is dismissed.
class QuietDialogs final : public DialogServices {
public:
    std::string nextAnswer;
    void messageBox(std::string_view, std::string_view) override {}
    std::string inputBox(std::string_view, std::string_view, std::string_view) override { return nextAnswer; }
    void endProgram() override {}
};

} // namespace veltrix::bench
