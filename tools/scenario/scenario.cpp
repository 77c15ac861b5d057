// Veltrix — classful IPv4 subnet calculator.
#include "scenario.h"

#include "veltrix/text_forms.h"

#include <cstdio>
#include <cstdlib>
#include <istream>
#include <ostream>

namespace veltrix::scenario {

std::optional<Command> ScenarioIo::nextCommand()
{
    std::string line;
    while (std::getline(m_in, line)) {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        if (line.empty() || line.front() == '#')
            continue;
        const auto blank = line.find(' ');
        if (blank == std::string::npos)
            return Command{line, {}};
        return Command{line.substr(0, blank), line.substr(blank + 1)};
    }
    return std::nullopt;
}

void ScenarioIo::emit(const std::string &jsonLine)
{
    m_out << jsonLine << '\n';
    m_out.flush();
}

// The program may be deep inside an operation, or inside the toolkit's event
// handling, when the script ends it: leave at once, as the end of the program does.
void ScenarioIo::fail(std::string_view message)
{
    emit(R"({"event":"error","message":)" + jsonString(message) + "}");
    std::fflush(nullptr);
    std::_Exit(2);
}

void ScenarioIo::finish()
{
    emit(R"({"event":"exit"})");
    std::fflush(nullptr);
    std::_Exit(0);
}

void ScenarioDialogs::messageBox(std::string_view text, std::string_view title)
{
    m_io.emit(R"({"event":"message","title":)" + jsonString(title) + R"(,"text":)" + jsonString(text) + "}");
}

std::string ScenarioDialogs::inputBox(std::string_view prompt, std::string_view title, std::string_view defaultText)
{
    m_io.emit(R"({"event":"input","title":)" + jsonString(title) + R"(,"prompt":)" + jsonString(prompt) +
              R"(,"default":)" + jsonString(defaultText) + "}");
    const auto command = m_io.nextCommand();
    if (!command)
        m_io.fail("input ended while an input box was open");
    if (command->verb == "answer") {
        m_io.emit(R"({"event":"answer","text":)" + jsonString(command->argument) + "}");
        return command->argument;
    }
    if (command->verb == "cancel") {
        m_io.emit(R"({"event":"cancel"})");
        return {};
    }
    m_io.fail("an input box is open; expected answer or cancel, got " + command->verb);
}

void ScenarioDialogs::endProgram() { m_io.finish(); }

int runScenario(ScenarioHost &host, ScenarioIo &io)
{
    while (const auto command = io.nextCommand()) {
        bool known = false;
        if (command->verb == "menu")
            known = host.menu(command->argument);
        else if (command->verb == "click")
            known = host.click(command->argument);
        else if (command->verb == "state") {
            io.emit(host.stateLine());
            known = true;
        } else if (command->verb == "answer" || command->verb == "cancel")
            io.fail(command->verb + " with no input box open");
        else
            known = host.windowCommand(*command);
        if (!known)
            io.fail("unknown command: " + command->verb + (command->argument.empty() ? "" : " " + command->argument));
    }
    return 0;
}

std::string jsonString(std::string_view text)
{
    static constexpr char kHex[] = "0123456789abcdef";
    std::string out = "\"";
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        switch (c) {
        case '"':
            out += "\\\"";
            break;
        case '\\':
            out += "\\\\";
            break;
        case '\n':
            out += "\\n";
            break;
        case '\r':
            out += "\\r";
            break;
        case '\t':
            out += "\\t";
            break;
        default:
            if (byte < 0x20) {
                out += "\\u00";
                out += kHex[byte >> 4];
                out += kHex[byte & 0xf];
            } else {
                out += c;
            }
        }
    }
    out += '"';
    return out;
}

namespace {

// Builds a JSON object member by member; appends only, so no temporaries pile up.
class JsonObject {
public:
    JsonObject &member(std::string_view name, std::string_view rawValue)
    {
        m_text += m_text.size() > 1 ? "," : "";
        m_text += jsonString(name);
        m_text += ':';
        m_text += rawValue;
        return *this;
    }
    JsonObject &text(std::string_view name, std::string_view value) { return member(name, jsonString(value)); }
    JsonObject &number(std::string_view name, std::int64_t value) { return member(name, decimalText(value)); }
    JsonObject &flag(std::string_view name, bool value) { return member(name, value ? "true" : "false"); }
    std::string close() { return m_text + "}"; }

private:
    std::string m_text = "{";
};

template <typename Items, typename Format> std::string jsonArray(const Items &items, Format format)
{
    std::string out = "[";
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (i > 0)
            out += ',';
        out += format(items[i]);
    }
    out += ']';
    return out;
}

} // namespace

std::string windowsJson(const WindowsState &windows)
{
    return JsonObject{}
        .member("mainScrn", JsonObject{}.flag("visible", windows.mainVisible).text("caption", windows.mainCaption).close())
        .member("Form3", JsonObject{}.text("state", windows.aboutState).close())
        .member("Form1", JsonObject{}
                             .text("state", windows.webState)
                             .text("caption", windows.webCaption)
                             .text("url", windows.webUrl)
                             .close())
        .close();
}

std::string stateJson(const DisplayFields &fields, const MainScreenState &state, std::string_view windowsMember)
{
    JsonObject texts;
    for (int i = 0; i < kTextFieldCount; ++i) {
        const auto field = static_cast<TextField>(i);
        texts.text(fieldName(field), fields.text(field));
    }
    JsonObject options;
    for (const auto option : kClassOptions) {
        options.member(optionName(option), JsonObject{}
                                               .flag("selected", fields.optionSelected(option))
                                               .flag("enabled", fields.optionEnabled(option))
                                               .close());
    }
    JsonObject buttons;
    for (const auto button : {PagingButton::Command4, PagingButton::Command5})
        buttons.member(buttonName(button), JsonObject{}.flag("enabled", fields.buttonEnabled(button)).close());

    const auto number = [](auto value) { return decimalText(value); };
    const auto quoted = [](const std::string &value) { return jsonString(value); };
    JsonObject model;
    model.text("ipText", state.ipText)
        .member("octet", jsonArray(state.octet, number))
        .member("binOctet", jsonArray(state.binOctet, quoted))
        .number("maxSubnets", state.maxSubnets)
        .number("maxHosts", state.maxHosts)
        .number("maxBits", state.maxBits)
        .text("classLetter", state.classLetter)
        .text("planInput", state.planInput)
        .number("subnetNo", state.subnetNo)
        .number("bitsBorrowed", state.bitsBorrowed)
        .number("subnetsLeft", state.subnetsLeft)
        .number("hostsPerSubnet", state.hostsPerSubnet)
        .text("maskTail", state.maskTail)
        .number("blockStep", state.blockStep)
        .text("subnetsText", state.subnetsText)
        .text("firstHost", state.firstHost)
        .text("lastHost", state.lastHost);

    JsonObject line;
    line.text("event", "state")
        .member("fields", texts.close())
        .member("combo1", JsonObject{}.number("index", fields.comboIndex()).flag("visible", fields.comboVisible()).close())
        .member("options", options.close())
        .member("buttons", buttons.close())
        .member("model", model.close());
    if (!windowsMember.empty())
        line.member("windows", windowsMember);
    return line.close();
}

} // namespace veltrix::scenario
