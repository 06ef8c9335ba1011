#pragma once
// A value the grid takes or returns where a cell, row or column holds "any"
// value: nothing (an omitted argument), a 16-bit or 32-bit integer, a float,
// a boolean, a text, a picture, or the address of a model object. The type
// codes are the ones callers test (2, 3, 4, 8, 9, 11); object addresses are
// kept whole, as a 64-bit value (code 20), so that a row can carry its model
// object on a 64-bit system.

#include <cstdint>
#include <string>
#include <variant>

// A picture in a cell: the number of a bitmap resource; 0 is no picture.
struct CGridBild {
    int nId = 0;
    friend bool operator==(const CGridBild&, const CGridBild&) = default;
};

class CGridWert {
public:
    enum class Typ : std::uint16_t {
        Leer = 0,      // nothing: an omitted argument
        Short = 2,     // 16-bit integer
        Long = 3,      // 32-bit integer
        Float = 4,
        Text = 8,
        Bild = 9,      // a picture object
        Bool = 11,
        Zeiger = 20,   // the address of a model object
    };

    CGridWert() = default;
    CGridWert(std::int16_t n) : m_Wert(n) {}
    CGridWert(std::int32_t n) : m_Wert(n) {}
    CGridWert(float f) : m_Wert(f) {}
    CGridWert(bool b) : m_Wert(b) {}
    CGridWert(std::string s) : m_Wert(std::move(s)) {}
    CGridWert(const char* s) : m_Wert(std::string(s)) {}
    CGridWert(CGridBild bild) : m_Wert(bild) {}
    CGridWert(const void* zeiger) : m_Wert(zeiger) {}

    [[nodiscard]] Typ GetTyp() const;
    [[nodiscard]] bool IsLeer() const { return m_Wert.index() == 0; }

    // A 16-bit value sign-extended, a 32-bit value as it is, anything else 0.
    [[nodiscard]] int AlsInt() const;
    // Any number (a boolean as 0 or 1, a text read as a number) as an int.
    [[nodiscard]] int AlsZahl() const;
    [[nodiscard]] bool AlsBool() const { return AlsZahl() != 0; }
    [[nodiscard]] float AlsFloat() const;
    // The text a cell would show for the value ("" for nothing and pictures).
    [[nodiscard]] std::string AlsText() const;
    [[nodiscard]] CGridBild AlsBild() const;
    // The object address; null for every other value.
    [[nodiscard]] const void* AlsZeiger() const;

    friend bool operator==(const CGridWert&, const CGridWert&) = default;

private:
    std::variant<std::monostate, std::int16_t, std::int32_t, float, bool, std::string, CGridBild, const void*>
        m_Wert;
};
