// Veltrix — classful IPv4 subnet calculator.
#include "veltrix/calculator.h"

namespace veltrix {

std::string farewellText(std::string_view makerAddress)
{
    return "If you like Veltrix, please visit " + std::string{makerAddress};
}

void ExitProgram(DialogServices &dialogs, std::string_view makerAddress)
{
    dialogs.messageBox(farewellText(makerAddress), "Veltrix");
    dialogs.endProgram();
}

} // namespace veltrix
