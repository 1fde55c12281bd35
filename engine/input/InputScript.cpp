#include "engine/input/InputScript.h"

#include <cmath>
#include <fstream>
#include <initializer_list>
#include <limits>

#include <nlohmann/json.hpp>

#include "engine/core/QuotedText.h"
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

/// A refused line's quote stays this short however long the line.
constexpr size_t kMaxQuoteChars = 120;

std::string MiB(size_t bytes) {
    return std::to_string(bytes / (1024 * 1024)) + " MiB";
}

/// A JSON number as a float, when it is one a float can hold.
std::optional<float> FiniteFloat(const json& value) {
    if (!value.is_number()) return std::nullopt;
    const auto number = static_cast<float>(value.get<double>());
    if (!std::isfinite(number)) return std::nullopt;
    return number;
}

/// Fills event from one line's object; returns the reason when the line is not valid.
std::string ReadEvent(const json& line, InputScriptEvent& event) {
    if (!line.is_object()) return "not a JSON object";

    auto t = line.find("t");
    if (t == line.end()) return "missing \"t\" (seconds)";
    if (!t->is_number()) return "\"t\" must be a number of seconds";
    event.t = t->get<double>();
    if (event.t < 0.0) return "\"t\" must not be negative";

    const KindName* kind = nullptr;
    for (const KindName& k : kKinds) {
        if (!line.contains(k.field)) continue;
        if (kind) return "more than one kind of input on one line";
        kind = &k;
    }
    if (!kind) return "unknown kind of input (expected one of key, tilt, touch, press, click)";
    for (const auto& [field, value] : line.items()) {
        bool known = false;
        for (const char* allowed : kind->fields) known = known || field == allowed;
        if (!known) return "unknown field " + QuoteText(field) + " for " + kind->field;
    }
    event.kind = kind->kind;

    const json& value = line.at(kind->field);
    auto readDown = [&]() -> std::string {
        auto down = line.find("down");
        if (down == line.end() || !down->is_boolean()) return "\"down\" must be true or false";
        event.down = down->get<bool>();
        return {};
    };
    switch (event.kind) {
        case Kind::Key: {
            if (!value.is_string()) return "\"key\" must be a key name";
            const std::string& name = value.get_ref<const std::string&>();
            // SDL reads a name up to its first NUL: "Up\u0000junk" must not pass as "Up".
            event.key = name.find('\0') == std::string::npos ? KeyFromName(name) : SDLK_UNKNOWN;
            if (event.key == SDLK_UNKNOWN) return "unknown key name " + QuoteText(name);
            return readDown();
        }
        case Kind::Tilt:
            if (value.is_null()) return {};
            if (!value.is_number()) return "\"tilt\" must be a number or null";
            // The accelerometer's sideways reading is -1..1; anything past it, an infinity
            // above all, would carry the rider off the road's arithmetic.
            if (!(value.get<double>() >= -1.0 && value.get<double>() <= 1.0))
                return "\"tilt\" must be between -1 and 1";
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
            const auto x = FiniteFloat(line.value("x", json()));
            const auto y = FiniteFloat(line.value("y", json()));
            if (!x || !y) return "\"x\" and \"y\" must be numbers of window pixels";
            event.position = {*x, *y};
            if (auto finger = line.find("finger"); finger != line.end()) {
                if (!finger->is_number_integer()) return "\"finger\" must be an integer";
                // Negative ids are left to the devices (-1 is the mouse's touch), and an id
                // past the largest signed one would wrap round to one of them.
                constexpr auto kLargest = std::numeric_limits<long long>::max();
                if (!finger->is_number_unsigned() ||
                    finger->get<unsigned long long>() > static_cast<unsigned long long>(kLargest))
                    return "\"finger\" must be from 0 to " + std::to_string(kLargest);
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

/// Checks a line's JSON syntax, noting where and why it fails: the DOM parser says
/// neither where a number overflows nor, without exceptions, where the syntax breaks.
class SyntaxCheck final : public json::json_sax_t {
  public:
    bool null() override { return true; }
    bool boolean(bool) override { return true; }
    bool number_integer(number_integer_t) override { return true; }
    bool number_unsigned(number_unsigned_t) override { return true; }
    bool number_float(number_float_t, const string_t&) override { return true; }
    bool string(string_t&) override { return true; }
    bool binary(binary_t&) override { return true; }
    bool start_object(std::size_t) override { return true; }
    bool key(string_t&) override { return true; }
    bool end_object() override { return true; }
    bool start_array(std::size_t) override { return true; }
    bool end_array() override { return true; }
    bool parse_error(std::size_t position, const std::string& lastToken,
                     const json::exception& error) override {
        numberOutOfRange = error.id == kNumberOverflow;
        // A syntax error is at the character last read; an overflow is found only once the
        // whole number is read, and is shown where the number starts.
        column = numberOutOfRange && lastToken.size() <= position ? position - lastToken.size() + 1
                                                                  : position;
        return false;
    }

    std::size_t column = 0;  ///< 1-based; 0 while the syntax holds
    bool numberOutOfRange = false;

  private:
    static constexpr int kNumberOverflow = 406;
};

bool IsBlank(std::string_view line) {
    return line.find_first_not_of(" \t") == std::string_view::npos;
}

/// Why a line is refused (empty when it is a valid event), and where when that is known.
struct LineFault {
    std::string reason;
    size_t column = 0;  ///< 1-based; 0 when the fault is not at one place
};

LineFault ReadLine(std::string_view line, InputScriptEvent& event) {
    if (line.size() > InputScript::kMaxLineBytes)
        return {"longer than the limit of " + std::to_string(InputScript::kMaxLineBytes) +
                " bytes"};
    SyntaxCheck syntax;
    if (!json::sax_parse(line, &syntax)) {
        const char* what = syntax.numberOutOfRange ? "number out of range: " : "not valid JSON: ";
        return {what + QuoteText(line, kMaxQuoteChars, syntax.column - 1), syntax.column};
    }
    return {ReadEvent(json::parse(line), event)};
}

}  // namespace

InputScript InputScript::Parse(std::string_view text, std::string_view source) {
    InputScript script;
    int lineNumber = 0;
    size_t start = 0;
    while (start <= text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string_view::npos) end = text.size();
        std::string_view line = text.substr(start, end - start);
        start = end + 1;
        ++lineNumber;
        if (line.ends_with('\r')) line.remove_suffix(1);
        if (IsBlank(line)) continue;

        InputScriptEvent event;
        const LineFault fault = ReadLine(line, event);
        if (!fault.reason.empty()) {
            script.events_.clear();
            script.error_ = std::string(source) + " line " + std::to_string(lineNumber);
            if (fault.column > 0) script.error_ += ", column " + std::to_string(fault.column);
            script.error_ += ": " + fault.reason;
            return script;
        }
        event.line = lineNumber;
        script.events_.push_back(std::move(event));
    }
    return script;
}

InputScript InputScript::Load(const std::filesystem::path& file) {
    const std::string source = "input script " + file.string();
    InputScript script;
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        script.error_ = source + ": cannot be read";
        return script;
    }
    // Reads in pieces up to one byte past the limit, so a file that never ends (a device,
    // a pipe) is refused as soon as it has said too much.
    std::string text;
    char piece[64 * 1024];
    while (in && text.size() <= kMaxFileBytes) {
        in.read(piece, sizeof piece);
        text.append(piece, static_cast<size_t>(in.gcount()));
    }
    if (in.bad()) {
        script.error_ = source + ": cannot be read";
        return script;
    }
    if (text.size() > kMaxFileBytes) {
        script.error_ = source + ": larger than the limit of " + MiB(kMaxFileBytes);
        return script;
    }
    return Parse(text, source);
}

}  // namespace engine
