#pragma once
// CFensterUntMatrix: the descriptor of the lesson matrix window ("UM",
// record letter 'U'). Behind its main "0D" record it writes the matrix
// options record "0DU1" (374 characters, 26 fields: the print values, the
// three filters, the matrix options of the school and the teacher
// proposal's two options), then the grid font and the print font ("Ft",
// "Ft") and the page layout of the matrix print ("DR").

#include <cstdint>
#include <string_view>

#include "document/fenster_druck.h"

class CFensterUntMatrix : public CDruckFenster {
public:
    static constexpr int kOptionenBreite = 374;
    static constexpr int kOptionenFelder = 26;

    CFensterUntMatrix();

    void WriteRecords(CAsciZeilen& zeilen) override;
    void Grundstellung() override;
    // A "0D" line with a non-blank fourth character: every option goes back
    // to its default, then each non-empty field sets its option.
    void ReadOptionen(std::string_view line);
    // Appends the options record with the variant letter.
    void WriteOptionen(char variante, CAsciZeilen& zeilen) const;
    // Texts: the three kind letters of the matrix, the grid font, the print
    // font, the page layout; switches: the options that are on or off;
    // numbers: the repeated columns, the one-page switch, the print columns
    // and their width (16-bit), the two sum modes and the chosen week.
    void SpaltenTauschen(IFensterSpalten& spalten) override;

    // The grid font and the font of the matrix print.
    [[nodiscard]] CSchrift& GridSchrift() { return m_Schrift1; }
    [[nodiscard]] CSchrift& DruckSchrift() { return m_Schrift2; }

    std::int16_t m_nDruckSpalten = 0;      // "AnzahlSpalten"
    std::int16_t m_nDruckSpaltenBreite = 0;  // "SpaltenBreite"
    int m_bMehrzeilig = 0;                 // "ExtendedCell"
    int m_bSpaltenFilter = 0;              // SEL_SPALTE
    int m_bZeilenFilter = 0;               // SEL_ZEILE
    int m_bZellFilter = 0;                 // SEL_ZELLE
    int m_bSchraegDruck = 0;               // "SchraegDruck"
    int m_nSpaltenWh = 0;                  // "AnzSpaltenWh"
    int m_bAufSeite = 0;                   // "RestrictToPage"

protected:
    void ReadZusatzSatz(std::string_view line) override;
    [[nodiscard]] bool IstGrundstellung() const override;

private:
    void OptionenGrundstellung();
};

// The descriptor the input module put in; null while the plain "UM"
// descriptor stands there.
CFensterUntMatrix* GetUntMatrixFenster();
CFensterUntMatrix& TheUntMatrixFenster();
