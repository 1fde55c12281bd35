#include "engine/input/InputScript.h"

#include <fstream>
#include <initializer_list>
#include <sstream>

#include <nlohmann/json.hpp>

#include "engine/input/KeyName.h"

namespace engine {
namespace {

using nlohmann::json;
using Kind = InputScriptEvent::Kind;

struct KindName {
    const char* field;
    Kind kind;
    std::initializer_list<const char*> fields;  ///< every field a line of this kind may have
};

const KindName kKinds[] = {
    {"key", Kind::Key, {"t", "key", "down"}},
    {"tilt", Kind::Tilt, {"t", "tilt"}},
    {"touch", Kind::Touch, {"t", "touch", "x", "y", "finger"}},
    {"press", Kind::Press, {"t", "press", "down"}},
    {"click", Kind::Click, {"t", "click"}},
};

/// Fills event from one line's object; returns the reason when the line is not valid.
std::string ReadEvent(const json& line, InputScriptEvent& event) {
    if (!line.is_object())
        return "not a JSON object";

    auto t = line.find("t");
    if (t == line.end())
        return "missing \"t\" (seconds)";
    if (!t->is_number())
        return "\"t\" must be a number of seconds";
    event.t = t->get<double>();
    if (event.t < 0.0)
        return "\"t\" must not be negative";

    const KindName* kind = nullptr;
    for (const KindName& k : kKinds) {
        if (!line.contains(k.field))
            continue;
        if (kind)
            return "more than one kind of input on one line";
        kind = &k;
    }
    if (!kind)
        return "unknown kind of input (expected one of key, tilt, touch, press, click)";
    for (const auto& [field, value] : line.items()) {
        bool known = false;
        for (const char* allowed : kind->fields)
            known = known || field == allowed;
        if (!known)
            return "unknown field \"" + field + "\" for " + kind->field;
    }
    event.kind = kind->kind;

    const json& value = line.at(kind->field);
    auto readDown = [&]() -> std::string {
        auto down = line.find("down");
        if (down == line.end() || !down->is_boolean())
            return "\"down\" must be true or false";
        event.down = down->get<bool>();
        return {};
    };
    switch (event.kind) {
        case Kind::Key:
            if (!value.is_string())
                return "\"key\" must be a key name";
            event.key = KeyFromName(value.get<std::string>());
            if (event.key == SDLK_UNKNOWN)
                return "unknown key name \"" + value.get<std::string>() + "\"";
            return readDown();
        case Kind::Tilt:
            if (value.is_null())
                return {};
            if (!value.is_number())
                return "\"tilt\" must be a number or null";
            event.tilt = value.get<float>();
            return {};
        case Kind::Touch: {
            const std::string edge = value.is_string() ? value.get<std::string>() : "";
            if (edge == "down") {
                event.edge = InputState::TouchEdge::Down;
            } else if (edge == "move") {
                event.edge = InputState::TouchEdge::Move;
            } else if (edge == "up") {
                event.edge = InputState::TouchEdge::Up;
            } else {
                return "\"touch\" must be \"down\", \"move\" or \"up\"";
            }
            auto x = line.find("x");
            auto y = line.find("y");
            if (x == line.end() || y == line.end() || !x->is_number() || !y->is_number())
                return "\"x\" and \"y\" must be numbers of window pixels";
            event.position = {x->get<float>(), y->get<float>()};
            if (auto finger = line.find("finger"); finger != line.end()) {
                if (!finger->is_number_integer())
                    return "\"finger\" must be an integer";
                event.finger = finger->get<long long>();
            }
            return {};
        }
        case Kind::Press:
        case Kind::Click:
            if (!value.is_string() || value.get<std::string>().empty())
                return "\"" + std::string(kind->field) + "\" must name a scene object";
            event.object = value.get<std::string>();
            return event.kind == Kind::Press ? readDown() : std::string();
    }
    return {};
}

bool IsBlank(std::string_view line) {
    return line.find_first_not_of(" \t") == std::string_view::npos;
}

}  // namespace

InputScript InputScript::Parse(std::string_view text, std::string_view source) {
    InputScript script;
    int lineNumber = 0;
    size_t start = 0;
    while (start <= text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string_view::npos)
            end = text.size();
        std::string_view line = text.substr(start, end - start);
        start = end + 1;
        ++lineNumber;
        if (line.ends_with('\r'))
            line.remove_suffix(1);
        if (IsBlank(line))
            continue;

        std::string reason;
        InputScriptEvent event;
        const json parsed = json::parse(line, nullptr, false);
        if (parsed.is_discarded()) {
            reason = "not valid JSON: " + std::string(line);
        } else {
            reason = ReadEvent(parsed, event);
        }
        if (!reason.empty()) {
            script.events_.clear();
            script.error_ =
                std::string(source) + " line " + std::to_string(lineNumber) + ": " + reason;
            return script;
        }
        event.line = lineNumber;
        script.events_.push_back(std::move(event));
    }
    return script;
}

InputScript InputScript::Load(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        InputScript script;
        script.error_ = "input script " + file.string() + ": cannot be read";
        return script;
    }
    std::ostringstream text;
    text << in.rdbuf();
    return Parse(text.str(), "input script " + file.string());
}

}  // namespace engine
