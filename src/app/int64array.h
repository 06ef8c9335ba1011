#pragma once
// CInt64Array: a growable array of (key, flags) pairs of 32-bit integers,
// used by the E-Stat interface and several lists, and stored in an
// archive's binary form: the count, then every entry as 8 raw bytes (key,
// then flags, little-endian).

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class CInt64Array {
public:
    struct Eintrag {
        std::int32_t key = 0;
        std::int32_t flags = 0;
        bool operator==(const Eintrag&) const = default;
    };

    // A negative count is refused (false). Count 0 frees the entries; a
    // larger count keeps the old entries and zeroes the new ones. When the
    // capacity is exceeded it grows by the growth step, or without one by a
    // eighth of the count clamped to 4..1024, and at least to the count.
    // A growth step of -1 keeps the one set before.
    bool SetSize(int anzahl, int wachstum = -1);
    void RemoveAll();
    // The entry at the index; none outside the array.
    [[nodiscard]] std::optional<Eintrag> GetAt(int index) const;
    // Appends and returns the new index.
    int Add(std::int32_t key, std::int32_t flags);
    // The first index whose key and flags both match; -1 when none.
    [[nodiscard]] int Find(std::int32_t key, std::int32_t flags) const;

    [[nodiscard]] int GetSize() const { return static_cast<int>(m_aEintraege.size()); }
    [[nodiscard]] std::size_t Kapazitaet() const { return m_nKapazitaet; }

    // Appends the archive form to `ziel`.
    void Serialize(std::string& ziel) const;
    // Reads the archive form from the front of `quelle` and consumes it;
    // false (the array unchanged) when it is cut short.
    bool Serialize(std::string_view& quelle);

private:
    std::vector<Eintrag> m_aEintraege;
    std::size_t m_nKapazitaet = 0;
    int m_nWachstum = 0;
};
