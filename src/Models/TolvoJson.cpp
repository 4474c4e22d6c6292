#include "Models/TolvoJson.h"

#include "Platform/Foundation/Date.h"
#include "Platform/Foundation/Uuid.h"

#include <cmath>
#include <cstdint>
#include <limits>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <type_traits>

namespace tolvo {
namespace {

using Json = nlohmann::json;
using OrderedJson = nlohmann::ordered_json;

// Far deeper than any record nests (a preset list is four levels), yet shallow enough that
// walking or destroying a parsed value can never exhaust the stack, whatever the input holds.
constexpr int maxNestingDepth = 64;

double finite(double value, const char* key) {
    if (!std::isfinite(value))
        throw EncodingError(std::string(key) + " is not a finite number");
    return value;
}

// Built for either object kind: insertion-ordered for storage, key-sorted for export.
template <typename J>
J toJson(const HotkeyCombo& combo) {
    J object = J::object();
    object["modifierFlagsRaw"] = combo.modifierFlagsRaw;
    object["keyCode"] = combo.keyCode;
    object["display"] = combo.display;
    return object;
}

template <typename J>
J toJson(const TolvoConfig& config) {
    J object = J::object();
    object["mouseButton"] = std::string(rawValue(config.mouseButton));
    object["clickIntervalSeconds"] = finite(config.clickIntervalSeconds, "clickIntervalSeconds");
    object["stopMode"] = std::string(rawValue(config.stopMode));
    if (config.maxClicks)
        object["maxClicks"] = *config.maxClicks;
    object["startDelaySeconds"] = finite(config.startDelaySeconds, "startDelaySeconds");
    object["requireStationaryMouse"] = config.requireStationaryMouse;
    object["stationarySeconds"] = finite(config.stationarySeconds, "stationarySeconds");
    if (config.hotkey)
        object["hotkey"] = toJson<J>(*config.hotkey);
    object["playClickSound"] = config.playClickSound;
    object["minimizeToTray"] = config.minimizeToTray;
    return object;
}

template <typename J>
J toJson(const Preset& preset) {
    J object = J::object();
    object["id"] = preset.id.toString();
    object["name"] = preset.name;
    object["config"] = toJson<J>(preset.config);
    object["createdAt"] = finite(timeIntervalSinceReferenceDate(preset.createdAt), "createdAt");
    return object;
}

template <typename J>
std::string dump(const J& value, int indent = -1) {
    try {
        // The strict error handler refuses text that is not UTF-8 instead of writing it.
        return value.dump(indent);
    } catch (const nlohmann::json::exception& error) {
        throw EncodingError(error.what());
    }
}

[[noreturn]] void fail(const std::string& what) {
    throw DecodingError(what);
}

Json parse(std::string_view text) {
    // The depth is refused while parsing, before a deep value is ever built.
    const Json::parser_callback_t limitDepth = [](int depth, Json::parse_event_t event, Json&) {
        if ((event == Json::parse_event_t::object_start ||
             event == Json::parse_event_t::array_start) &&
            depth >= maxNestingDepth) {
            fail("JSON nested too deeply");
        }
        return true;
    };
    // The parser takes a NUL byte for the end of its input, so a record followed by a NUL and
    // anything at all would be read as that record alone. No JSON text holds a raw NUL.
    if (text.find('\0') != std::string_view::npos)
        fail("not valid JSON: a NUL byte");
    try {
        return Json::parse(text.begin(), text.end(), limitDepth);
    } catch (const nlohmann::json::exception& error) {
        fail(std::string("not valid JSON: ") + error.what());
    }
}

const Json& expectObject(const Json& value, const char* what) {
    if (!value.is_object())
        fail(std::string(what) + " is not a JSON object");
    return value;
}

// The member's value, or none when the key is missing or holds null.
const Json* optionalMember(const Json& object, const char* key) {
    const auto found = object.find(key);
    if (found == object.end() || found->is_null())
        return nullptr;
    return &*found;
}

const Json& requiredMember(const Json& object, const char* key) {
    const Json* value = optionalMember(object, key);
    if (!value)
        fail(std::string("missing key \"") + key + "\"");
    return *value;
}

[[noreturn]] void wrongType(const char* key, const char* expected) {
    fail(std::string("\"") + key + "\" is not " + expected);
}

double doubleValue(const Json& value, const char* key) {
    if (!value.is_number())
        wrongType(key, "a number");
    const double number = value.get<double>();
    // A literal too large for a double (1e400) would come through as infinity, which no record
    // can be written back with.
    if (!std::isfinite(number))
        wrongType(key, "a finite number");
    return number;
}

bool boolValue(const Json& value, const char* key) {
    if (!value.is_boolean())
        wrongType(key, "a boolean");
    return value.get<bool>();
}

std::string stringValue(const Json& value, const char* key) {
    if (!value.is_string())
        wrongType(key, "a string");
    return value.get<std::string>();
}

// A whole number within [low, high]. A number written with a fraction or an exponent is taken
// when its value is whole (100.0, 1e2), as it is the value, not its spelling, that counts.
template <typename Int>
Int wholeValue(const Json& value, const char* key) {
    constexpr auto low = std::numeric_limits<Int>::min();
    constexpr auto high = std::numeric_limits<Int>::max();
    if (value.is_number_unsigned()) {
        const auto number = value.get<std::uint64_t>();
        if (number <= static_cast<std::uint64_t>(high))
            return static_cast<Int>(number);
    } else if (value.is_number_integer()) {
        const auto number = value.get<std::int64_t>();
        if constexpr (std::is_signed_v<Int>) {
            if (number >= low && number <= high)
                return static_cast<Int>(number);
        } else if (number >= 0 && static_cast<std::uint64_t>(number) <= high) {
            return static_cast<Int>(number);
        }
    } else if (value.is_number_float()) {
        const double number = value.get<double>();
        // 2^63 and 2^64 are exact doubles; the integer's range ends just below the upper one.
        constexpr double limit = static_cast<double>(high / 2 + 1) * 2.0;
        if (std::trunc(number) == number && number >= static_cast<double>(low) && number < limit)
            return static_cast<Int>(number);
    } else {
        wrongType(key, "a number");
    }
    wrongType(key, "a whole number in range");
}

template <typename Enum>
Enum enumValue(const Json& value, const char* key,
               std::optional<Enum> (*fromRaw)(std::string_view)) {
    const auto raw = stringValue(value, key);
    const auto parsed = fromRaw(raw);
    if (!parsed)
        fail(std::string("\"") + key + "\" has no case \"" + raw + "\"");
    return *parsed;
}

HotkeyCombo hotkeyFromJson(const Json& value) {
    const Json& object = expectObject(value, "shortcut");
    HotkeyCombo combo;
    combo.modifierFlagsRaw =
        wholeValue<std::uint64_t>(requiredMember(object, "modifierFlagsRaw"), "modifierFlagsRaw");
    combo.keyCode = wholeValue<std::uint32_t>(requiredMember(object, "keyCode"), "keyCode");
    combo.display = stringValue(requiredMember(object, "display"), "display");
    return combo;
}

TolvoConfig configFromJson(const Json& value) {
    const Json& object = expectObject(value, "configuration");
    TolvoConfig config;
    config.mouseButton = enumValue<MouseButton>(requiredMember(object, "mouseButton"),
                                                "mouseButton", &mouseButtonFromRawValue);
    config.clickIntervalSeconds =
        doubleValue(requiredMember(object, "clickIntervalSeconds"), "clickIntervalSeconds");
    config.stopMode =
        enumValue<StopMode>(requiredMember(object, "stopMode"), "stopMode", &stopModeFromRawValue);
    // Absent means absent, not the default count.
    if (const Json* maxClicks = optionalMember(object, "maxClicks"))
        config.maxClicks = wholeValue<std::int64_t>(*maxClicks, "maxClicks");
    else
        config.maxClicks.reset();
    config.startDelaySeconds =
        doubleValue(requiredMember(object, "startDelaySeconds"), "startDelaySeconds");
    config.requireStationaryMouse =
        boolValue(requiredMember(object, "requireStationaryMouse"), "requireStationaryMouse");
    config.stationarySeconds =
        doubleValue(requiredMember(object, "stationarySeconds"), "stationarySeconds");
    if (const Json* hotkey = optionalMember(object, "hotkey"))
        config.hotkey = hotkeyFromJson(*hotkey);
    config.playClickSound = boolValue(requiredMember(object, "playClickSound"), "playClickSound");
    config.minimizeToTray = boolValue(requiredMember(object, "minimizeToTray"), "minimizeToTray");
    return config;
}

Preset presetFromJson(const Json& value) {
    const Json& object = expectObject(value, "preset");
    const auto idText = stringValue(requiredMember(object, "id"), "id");
    const auto id = Uuid::fromString(idText);
    if (!id)
        fail("\"id\" is not a UUID");
    auto name = stringValue(requiredMember(object, "name"), "name");
    auto config = configFromJson(requiredMember(object, "config"));
    const Json& createdAt = requiredMember(object, "createdAt");
    if (!createdAt.is_number())
        wrongType("createdAt", "a number");
    // Any number is a date: one too far out for the clock becomes the nearest date it holds,
    // so one odd date never costs the user the whole list.
    return Preset{*id, std::move(name), std::move(config),
                  dateWithTimeIntervalSinceReferenceDate(createdAt.get<double>())};
}

} // namespace

std::string encodeJson(const HotkeyCombo& combo) {
    return dump(toJson<OrderedJson>(combo));
}

std::string encodeJson(const TolvoConfig& config) {
    return dump(toJson<OrderedJson>(config));
}

std::string encodeJson(const Preset& preset) {
    return dump(toJson<OrderedJson>(preset));
}

std::string encodeJson(const std::vector<Preset>& presets) {
    OrderedJson list = OrderedJson::array();
    for (const Preset& preset : presets)
        list.push_back(toJson<OrderedJson>(preset));
    return dump(list);
}

std::string encodeExportJson(const TolvoConfig& config) {
    // A plain json object keeps its keys sorted, at every level.
    return dump(toJson<Json>(config), 2);
}

HotkeyCombo decodeHotkeyCombo(std::string_view json) {
    return hotkeyFromJson(parse(json));
}

TolvoConfig decodeTolvoConfig(std::string_view json) {
    return configFromJson(parse(json));
}

Preset decodePreset(std::string_view json) {
    return presetFromJson(parse(json));
}

std::vector<Preset> decodePresets(std::string_view json) {
    const Json list = parse(json);
    if (!list.is_array())
        fail("preset list is not a JSON array");
    std::vector<Preset> presets;
    presets.reserve(list.size());
    for (const Json& element : list)
        presets.push_back(presetFromJson(element));
    return presets;
}

} // namespace tolvo
