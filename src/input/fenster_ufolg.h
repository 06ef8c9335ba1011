#pragma once
// CFensterUFolg: the descriptor of the lesson sequences window (type code
// "Uf", record letter 'V'). Behind its main record it keeps the nine print
// numbers of the window, written twice ("0DV1" and "0DV2", the same
// content): columns per page, cell width, three carried numbers, a flag,
// the header variant, the fixed columns and whether they repeat on every
// page. The mode records that the window was opened for simultaneous
// lessons; it is never reset while the program runs.

#include <array>
#include <cstdint>
#include <string_view>

#include "base/schrift.h"
#include "base/seitenlayout.h"
#include "document/fenster_statisch.h"

class CFensterUFolg : public CStatischesFenster {
public:
    static constexpr std::uint32_t kModusGleichzeitig = 0x200000;
    static constexpr int kDruckZahlen = 9;
    enum Druck : int {
        kSpaltenJeSeite = 0,
        kZellBreite = 1,
        kFlag = 5,
        kKopfVariante = 6,
        kFixSpalten = 7,
        kFixJedeSeite = 8,
    };

    CFensterUFolg();

    void WriteRecords(CAsciZeilen& zeilen) override;
    void Grundstellung() override;
    // A "0DV" line with a non-blank fourth character: each non-empty field
    // sets its number.
    void ReadDruckRecord(std::string_view line);
    // The print records ("0DV" with a non-blank fourth character) go to
    // ReadDruckRecord; the rest of the group to the generic reader.
    bool ReadGruppenSatz(std::string_view line) override;
    void WriteDruckRecord(char art, CAsciZeilen& zeilen) const;
    // Switches: the flag and the repeat of the fixed columns; numbers:
    // columns per page, cell width, then (16-bit) the header variant and
    // the fixed columns. The three carried numbers have no column.
    void SpaltenTauschen(IFensterSpalten& spalten) override;

    std::array<std::int32_t, kDruckZahlen> m_aDruck{};
    std::uint32_t m_nModus = 0;
    // The page layout and font the print dialog offers (not stored).
    CSeitenLayout m_Layout;
    CSchrift m_Schrift1;

protected:
    [[nodiscard]] bool IstGrundstellung() const override;
};

// The descriptor the input module put in; null while the plain "Uf"
// descriptor stands there.
CFensterUFolg* GetUFolgFenster();
CFensterUFolg& TheUFolgFenster();
