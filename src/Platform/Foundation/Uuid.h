#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace tolvo {

// A random (version 4) identifier. Its text form is 36 characters: upper-case hexadecimal in
// groups of 8-4-4-4-12 joined by hyphens.
class Uuid {
public:
    using Bytes = std::array<std::uint8_t, 16>;

    explicit Uuid(const Bytes& bytes);

    static Uuid random();
    // Accepts the 8-4-4-4-12 form in either case; anything else gives none.
    static std::optional<Uuid> fromString(std::string_view text);

    std::string toString() const;
    const Bytes& bytes() const { return m_bytes; }

    friend bool operator==(const Uuid&, const Uuid&) = default;

private:
    Bytes m_bytes;
};

} // namespace tolvo
