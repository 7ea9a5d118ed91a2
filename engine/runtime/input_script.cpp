/*
 * Reads a script of timed touches and keys into a list of events, and turns an event back into a
 * short text for the log. ParseInputScript cuts the text into lines, Words cuts a line into words,
 * and the verb found in kVerbs tells ParseValues which values to expect. ParseValues reports only
 * what is wrong; ParseInputScript adds the script's name and line and gives up at the first error.
 * Accepted events are in time order, so a player can walk the list once.
 */
#include "engine/runtime/input_script.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <optional>
#include <span>
#include <type_traits>

#include "engine/core/file_text.h"

namespace engine {
namespace {

using Kind = ScriptedInput::Kind;

struct Verb {
    std::string_view name;
    Kind kind;
    std::string_view values;  // what follows the verb, for messages
};

// Each Kind has one row. A new Kind needs its own, or VerbOf falls back to the first row and calls
// it "tap".
constexpr Verb kVerbs[] = {
    {"tap", Kind::Tap, "[FINGER] X Y"}, {"down", Kind::Down, "FINGER X Y"},
    {"move", Kind::Move, "FINGER X Y"}, {"up", Kind::Up, "FINGER X Y"},
    {"cancel", Kind::Cancel, "FINGER"}, {"key", Kind::Key, "KEY"},
    {"keydown", Kind::KeyDown, "KEY"},  {"keyup", Kind::KeyUp, "KEY"},
};

const Verb* FindVerb(std::string_view name) {
    for (const Verb& verb : kVerbs) {
        if (verb.name == name) return &verb;
    }
    return nullptr;
}

const Verb& VerbOf(Kind kind) {
    for (const Verb& verb : kVerbs) {
        if (verb.kind == kind) return verb;
    }
    return kVerbs[0];
}

// The words are views into the line's text, which must outlive them. A line that is blank or only
// a comment gives an empty list.
std::vector<std::string_view> Words(std::string_view line) {
    if (const std::size_t comment = line.find('#'); comment != std::string_view::npos)
        line = line.substr(0, comment);
    std::vector<std::string_view> words;
    std::size_t at = 0;
    while (at < line.size()) {
        // '\r' counts as blank, so CRLF line ends leave no stray character on the last word.
        const std::size_t start = line.find_first_not_of(" \t\r", at);
        if (start == std::string_view::npos) break;
        const std::size_t end = std::min(line.find_first_of(" \t\r", start), line.size());
        words.push_back(line.substr(start, end - start));
        at = end;
    }
    return words;
}

// The whole word must be the number: "1.5" read as an int stops at the dot and gives nullopt.
template <typename Number>
std::optional<Number> ParseNumber(std::string_view word) {
    Number value{};
    auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
    if (error != std::errc{} || end != word.data() + word.size()) return std::nullopt;
    if constexpr (std::is_floating_point_v<Number>) {
        // A NaN must not get through: it compares false with everything, so it would slip past the
        // checks for negative and backward times.
        if (!std::isfinite(value)) return std::nullopt;
    }
    return value;
}

// A word as the error line shows it: control bytes and the quote escaped, so that a script's bytes
// never reach the terminal raw.
std::string Quoted(std::string_view word) {
    std::string text = "'";
    for (const char c : word) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x20 || byte == 0x7f || c == '\\' || c == '\'') {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\x%02x", byte);
            text += escaped;
        } else {
            text += c;
        }
    }
    return text + "'";
}

// One line's event from the values after its verb; its errors do not name the place yet.
Result<ScriptedInput> ParseValues(const Verb& verb, std::span<const std::string_view> values) {
    ScriptedInput input;
    input.kind = verb.kind;
    const bool takesKey = verb.kind == Kind::Key || verb.kind == Kind::KeyDown || verb.kind == Kind::KeyUp;
    const bool fingerOnly = verb.kind == Kind::Cancel;
    const std::size_t wanted = takesKey || fingerOnly ? 1 : 3;
    // A tap may leave out its finger: "tap 0 -196" has two values and keeps finger 0, while "tap 2
    // 100 50" has three and names finger 2.
    const bool tapWithoutFinger = verb.kind == Kind::Tap && values.size() == 2;
    if (values.size() != wanted && !tapWithoutFinger) {
        return Error{"'" + std::string(verb.name) + "' takes " + std::string(verb.values) + ", not " +
                     std::to_string(values.size()) + " value" + (values.size() == 1 ? "" : "s")};
    }
    if (takesKey) {
        const std::optional<Key> key = KeyFromName(values[0]);
        if (!key)
            return Error{"unknown key " + Quoted(values[0]) +
                         " (keys are named as A, 7, Escape, Return, F11)"};
        input.key = *key;
        return input;
    }
    if (!tapWithoutFinger) {
        const std::optional<int> finger = ParseNumber<int>(values[0]);
        if (!finger || *finger < 0 || *finger > InputScript::kMaxFinger) {
            return Error{"finger " + Quoted(values[0]) + " is not a whole number from 0 to " +
                         std::to_string(InputScript::kMaxFinger)};
        }
        input.finger = *finger;
        // Drops the finger, so that x and y are at 0 and 1 in both forms.
        values = values.subspan(1);
    }
    if (fingerOnly) return input;
    const std::optional<float> x = ParseNumber<float>(values[0]);
    const std::optional<float> y = ParseNumber<float>(values[1]);
    if (!x || !y) return Error{"bad number " + Quoted(!x ? values[0] : values[1]) + " for a canvas point"};
    input.position = {*x, *y};
    return input;
}

std::string Number(double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%g", value);
    return text;
}

}  // namespace

Result<InputScript> ParseInputScript(std::string_view text, std::string name) {
    InputScript script;
    script.name = std::move(name);
    int lineNumber = 0;
    std::size_t at = 0;
    // The <= lets a last line without a newline, or an empty text, pass through once; at then
    // becomes size + 1 and ends the loop. Blank and comment lines are counted too, so the numbers
    // match the file.
    while (at <= text.size()) {
        const std::size_t end = std::min(text.find('\n', at), text.size());
        const std::vector<std::string_view> words = Words(text.substr(at, end - at));
        at = end + 1;
        ++lineNumber;
        if (words.empty()) continue;
        auto fail = [&](const std::string& message) { return Error{message, script.name, lineNumber}; };

        const std::optional<double> seconds = ParseNumber<double>(words[0]);
        if (!seconds || *seconds < 0.0) return fail("bad time " + Quoted(words[0]) + " (seconds, 0 or more)");
        // Equal times are allowed, and such events keep their file order.
        if (!script.events.empty() && *seconds < script.events.back().seconds) {
            return fail("time " + std::string(words[0]) + " goes back before " +
                        Number(script.events.back().seconds) + " (line " +
                        std::to_string(script.events.back().line) + ")");
        }
        if (words.size() < 2) return fail("a verb must follow the time");
        const Verb* verb = FindVerb(words[1]);
        if (!verb) {
            // This list is written out by hand and has to follow kVerbs.
            return fail("unknown verb " + Quoted(words[1]) +
                        " (tap, down, move, up, cancel, key, keydown, keyup)");
        }
        // At least two words are certain here, so the span is valid, though it may be empty;
        // ParseValues then reports 0 values.
        Result<ScriptedInput> input = ParseValues(*verb, std::span(words).subspan(2));
        if (!input) return fail(input.GetError().message);
        input.Value().seconds = *seconds;
        input.Value().line = lineNumber;
        script.events.push_back(input.Value());
    }
    return script;
}

Result<InputScript> LoadInputScript(const std::filesystem::path& file) {
    Result<std::string> text = ReadFileText(file);
    if (!text) return text.GetError();
    return ParseInputScript(text.Value(), file.string());
}

std::string Describe(const ScriptedInput& input) {
    std::string text(VerbOf(input.kind).name);
    switch (input.kind) {
        case Kind::Key:
        case Kind::KeyDown:
        case Kind::KeyUp:
            return text + " " + std::string(KeyName(input.key));
        case Kind::Cancel:
            return text + " " + std::to_string(input.finger);
        default:
            return text + " " + std::to_string(input.finger) + " (" + Number(input.position.x) + ", " +
                   Number(input.position.y) + ")";
    }
}

}  // namespace engine
