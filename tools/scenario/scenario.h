// Veltrix — classful IPv4 subnet calculator.
//
// The scenario driver reads one command a line, acts as a user would and
// prints what the user would see as JSON Lines. The headless host runs the
// calculator on in-memory fields; the window host drives the real window.
// Both share the command reader, the scripted dialogs and the state line, so
// the same script gives the same transcript in both modes.
#pragma once

#include "veltrix/dialog_services.h"
#include "veltrix/display_fields.h"
#include "veltrix/main_screen_state.h"

#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>

namespace veltrix::scenario {

struct Command {
    std::string verb;
    std::string argument; // everything after the first blank, kept exactly
};

class ScenarioIo final {
public:
    ScenarioIo(std::istream &in, std::ostream &out) : m_in(in), m_out(out) {}

    std::optional<Command> nextCommand();
    void emit(const std::string &jsonLine);
    [[noreturn]] void fail(std::string_view message);
    [[noreturn]] void finish();

private:
    std::istream &m_in;
    std::ostream &m_out;
};

// Dialogs answered by the script: an input box takes the next command, which
// must be `answer` or `cancel`; a message box is dismissed at once.
class ScenarioDialogs final : public DialogServices {
public:
    explicit ScenarioDialogs(ScenarioIo &io) : m_io(io) {}
    void messageBox(std::string_view text, std::string_view title) override;
    std::string inputBox(std::string_view prompt, std::string_view title, std::string_view defaultText) override;
    void endProgram() override;

private:
    ScenarioIo &m_io;
};

class ScenarioHost {
public:
    virtual ~ScenarioHost() = default;
    // Each returns false for a name or command it does not know.
    virtual bool menu(const std::string &name) = 0;
    virtual bool click(const std::string &name) = 0;
    virtual std::string stateLine() = 0;
    virtual bool windowCommand(const Command &) { return false; }
};

// Runs the script to its end; returns the exit status.
int runScenario(ScenarioHost &host, ScenarioIo &io);

std::string jsonString(std::string_view text);
struct WindowsState {
    bool mainVisible = false;
    std::string mainCaption;
    std::string aboutState; // "absent", "shown" or "hidden"
    std::string webState;   // "absent" or "shown"
    std::string webCaption;
    std::string webUrl;
};
std::string windowsJson(const WindowsState &windows);

// The state line's members up to "model"; windowsMember, when not empty, is added as "windows".
std::string stateJson(const DisplayFields &fields, const MainScreenState &state, std::string_view windowsMember = {});

} // namespace veltrix::scenario
