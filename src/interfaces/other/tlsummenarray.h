#pragma once
// CTLSummenArray: the weekly contact minutes of the teacher forms TL1 and
// TL3, one record per key (a programme code), kept in ascending order of
// the keys with each key at most once. The array owns its records; a form
// looks a key up with Find and, when there is none, inserts a new record at
// the position Find gave, which keeps the order.

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

// One record: the key and the minutes summed per weekday (days 1 to 7).
// Forms may derive records of their own.
struct CTLSumme {
    CTLSumme() = default;
    explicit CTLSumme(std::int32_t schluessel) : m_nSchluessel(schluessel) {}
    virtual ~CTLSumme() = default;
    CTLSumme(const CTLSumme&) = default;
    CTLSumme& operator=(const CTLSumme&) = default;

    std::int32_t m_nSchluessel = 0;
    std::array<std::int32_t, 7> m_anMinuten{};
};

class CTLSummenArray {
public:
    CTLSummenArray();
    // Destroys the records with the array.
    ~CTLSummenArray();
    CTLSummenArray(const CTLSummenArray&) = delete;
    CTLSummenArray& operator=(const CTLSummenArray&) = delete;

    // The record of the key, or null. `position` is the number of records,
    // except when the walk stops at the first greater key: then it is that
    // record's index, where a record of the key belongs.
    [[nodiscard]] CTLSumme* Find(std::int32_t schluessel, std::int32_t& position) const;
    // Inserts the record before the record at the position (appended at or
    // beyond the end) and returns it.
    CTLSumme* InsertAt(std::int32_t position, std::unique_ptr<CTLSumme> summe);

    [[nodiscard]] int GetSize() const { return static_cast<int>(m_apSummen.size()); }
    // Record i (from 0); null outside the array.
    [[nodiscard]] CTLSumme* GetAt(int i) const;

private:
    std::vector<std::unique_ptr<CTLSumme>> m_apSummen;
};
