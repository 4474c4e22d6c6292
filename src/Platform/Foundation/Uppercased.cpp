#include "Platform/Foundation/Uppercased.h"

#include <cstddef>
#include <cstdint>

namespace tolvo {
namespace {

// Simple (one-to-one) case mapping only. A character whose upper case is longer than itself
// (ß, ŉ, ΐ, ΰ) or that has none (ĸ) keeps its own form: a key's name stays one character, and
// "ß" reads better on a key than "SS". Scripts outside the blocks below are left unchanged; a
// shortcut's key is nearly always a Latin, Greek or Cyrillic letter, a digit or a symbol.
char32_t upperCodePoint(char32_t c) {
    if (c >= U'a' && c <= U'z')
        return c - 0x20;
    if (c < 0x80)
        return c;

    // Latin-1 Supplement
    if (c == 0xB5) // micro sign
        return 0x39C;
    if ((c >= 0xE0 && c <= 0xFE) && c != 0xF7)
        return c - 0x20;
    if (c == 0xFF)
        return 0x178;

    // Latin Extended-A: mostly upper/lower pairs, with the lower case on odd code points except
    // in 0x139...0x148 and 0x179...0x17E, where it is on even ones.
    if (c >= 0x100 && c <= 0x17F) {
        if (c == 0x131) // dotless i
            return U'I';
        if (c == 0x17F) // long s
            return U'S';
        if (c == 0x130 || c == 0x138 || c == 0x149 || c == 0x178)
            return c;
        const bool evenLower = (c >= 0x139 && c <= 0x148) || (c >= 0x179 && c <= 0x17E);
        const bool isLower = evenLower ? c % 2 == 0 : c % 2 == 1;
        return isLower ? c - 1 : c;
    }

    // Greek
    if (c == 0x3AC)
        return 0x386;
    if (c >= 0x3AD && c <= 0x3AF)
        return c - 0x25;
    if (c == 0x3C2) // final sigma
        return 0x3A3;
    if (c >= 0x3B1 && c <= 0x3CB)
        return c - 0x20;
    if (c == 0x3CC)
        return 0x38C;
    if (c == 0x3CD || c == 0x3CE)
        return c - 0x3F;

    // Cyrillic
    if (c >= 0x430 && c <= 0x44F)
        return c - 0x20;
    if (c >= 0x450 && c <= 0x45F)
        return c - 0x50;
    if ((c >= 0x460 && c <= 0x481) || (c >= 0x48A && c <= 0x4BF) || (c >= 0x4D0 && c <= 0x4FF))
        return c % 2 == 1 ? c - 1 : c;
    if (c >= 0x4C1 && c <= 0x4CE)
        return c % 2 == 0 ? c - 1 : c;
    if (c == 0x4CF)
        return 0x4C0;
    return c;
}

// Decodes one well-formed UTF-8 sequence at `at`; zero length when the bytes there are not one
// (overlong forms, surrogates and values past U+10FFFF included).
std::size_t decode(std::string_view text, std::size_t at, char32_t& out) {
    const auto byte = [&](std::size_t i) { return static_cast<std::uint8_t>(text[i]); };
    const std::uint8_t lead = byte(at);
    std::size_t length = 0;
    char32_t value = 0;
    char32_t minimum = 0;
    if (lead < 0x80) {
        out = lead;
        return 1;
    } else if ((lead & 0xE0U) == 0xC0U) {
        length = 2;
        value = lead & 0x1FU;
        minimum = 0x80;
    } else if ((lead & 0xF0U) == 0xE0U) {
        length = 3;
        value = lead & 0x0FU;
        minimum = 0x800;
    } else if ((lead & 0xF8U) == 0xF0U) {
        length = 4;
        value = lead & 0x07U;
        minimum = 0x10000;
    } else {
        return 0;
    }
    if (text.size() - at < length)
        return 0;
    for (std::size_t i = 1; i < length; ++i) {
        const std::uint8_t next = byte(at + i);
        if ((next & 0xC0U) != 0x80U)
            return 0;
        value = (value << 6) | (next & 0x3FU);
    }
    if (value < minimum || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF))
        return 0;
    out = value;
    return length;
}

void encode(char32_t c, std::string& out) {
    const auto put = [&](char32_t bits) {
        out += static_cast<char>(static_cast<std::uint8_t>(bits));
    };
    if (c < 0x80) {
        put(c);
    } else if (c < 0x800) {
        put(0xC0U | (c >> 6));
        put(0x80U | (c & 0x3FU));
    } else if (c < 0x10000) {
        put(0xE0U | (c >> 12));
        put(0x80U | ((c >> 6) & 0x3FU));
        put(0x80U | (c & 0x3FU));
    } else {
        put(0xF0U | (c >> 18));
        put(0x80U | ((c >> 12) & 0x3FU));
        put(0x80U | ((c >> 6) & 0x3FU));
        put(0x80U | (c & 0x3FU));
    }
}

} // namespace

std::string uppercased(std::string_view utf8) {
    std::string result;
    result.reserve(utf8.size());
    std::size_t at = 0;
    while (at < utf8.size()) {
        char32_t c = 0;
        const std::size_t length = decode(utf8, at, c);
        if (length == 0) {
            // A shortcut whose display could not be stored would keep the whole configuration
            // from being saved.
            encode(0xFFFD, result);
            ++at;
            continue;
        }
        encode(upperCodePoint(c), result);
        at += length;
    }
    return result;
}

} // namespace tolvo
