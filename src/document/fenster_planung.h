#pragma once
// CFensterPlanung: the descriptor of the planning windows (planning dialog,
// planning timetable, second planning dialog). Its main "0D" record carries
// the planning settings in fixed columns and fields 1, 2 and 13, and is
// followed by the window's font ("Ft"). The meaning of the values belongs
// to the planning; the descriptor keeps, clamps and writes them.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "base/schrift.h"
#include "document/fenster_statisch.h"

class CFensterPlanung : public CStatischesFenster {
public:
    // Option bit 0: the window writes its record under the letter 'P'.
    static constexpr std::uint8_t kOptionDialog = 0x01;

    struct Einstellungen {
        std::array<int, 4> werte{2, 2, 100, 100};  // columns 4-6, 8-10, 12-14, 16-18
        bool schalter1 = true;                     // column 20
        bool schalter2 = false;                    // column 23
        std::string untText;                       // a lesson text held instead of the number
        std::array<int, 4> zahlen{};               // field 2: four numbers
        std::array<bool, 2> bits{};                // field 2: two flags
        std::array<char, 6> code{' ', ' ', ' ', ' ', ' ', ' '};  // field 13
        bool operator==(const Einstellungen&) const = default;
    };

    // The type code, the record letter the reader routes by and the option
    // byte.
    CFensterPlanung(std::string_view typ, char buchstabe, std::uint8_t optionen);

    // Brings the current lesson up to date: without one (or with number 0)
    // the first lesson of the list; a deleted or inactive one is replaced by
    // walking the list from the start, where every lesson not deleted
    // becomes current in turn and the walk ends at the first active one.
    // The descriptor's number follows the lesson; a lesson text it held is
    // dropped when the lesson changes.
    void AfterRead() override;

    void ReadMainRecord(std::string_view line) override;
    // An "Ft" line read after the window's main record.
    void ReadSchrift(std::string_view line) { m_Schrift.ReadRecord(line); }
    void WriteRecords(CAsciZeilen& zeilen) override;
    void Grundstellung() override;

    // 'P' with option bit 0, 'Q' for the second planning dialog, else 'S'.
    [[nodiscard]] char SatzBuchstabe() const;

    Einstellungen m_Einstellungen;
    std::uint8_t m_nOptionen;
    CSchrift m_Schrift;  // the window's font

protected:
    [[nodiscard]] bool IstGrundstellung() const override;
    void FillFields(Worte& worte, Texte& texte) const override;
};
