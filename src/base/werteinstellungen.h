#pragma once
// The value settings of the current school as the base services read them,
// kept in the school's parts (`SchulTeile`). The data-file header stores the
// record and sets it when it is read. A default record holds the values of a
// new document.

#include <cstdint>

struct WertEinstellungen {
    // m_nFlags bits.
    static constexpr std::uint8_t kNurSchultage = 0x01;       // "nur Schultage rechnen"
    static constexpr std::uint8_t kOhneFachFaktor = 0x02;     // "ohne Fach-Faktor"
    static constexpr std::uint8_t kOhneKlassenFaktor = 0x04;  // "ohne Klassen-Faktor"
    static constexpr std::uint8_t kOhneLehrerFaktor = 0x08;   // "ohne Lehrer-Faktor"
    static constexpr std::uint8_t kJahreswerte = 0x20;        // "Jahreswerte": annual values
    static constexpr std::uint8_t kOhneFaktoren = kOhneFachFaktor | kOhneKlassenFaktor | kOhneLehrerFaktor;
    // m_nFlags2 bits.
    static constexpr std::uint8_t kTeilSchultage = 0x02;  // partial ranges scaled by school days
    // m_nJahresWochenModus values.
    static constexpr std::uint8_t kWochenAusEinzeltagen = 1;  // "Jahreswochenberechnung aus Einzeltagen"
    static constexpr std::uint8_t kWochenAusSchulwochen = 2;

    static constexpr std::int32_t kFaktorEins = 100000;

    [[nodiscard]] bool Hat(std::uint8_t bit) const { return (m_nFlags & bit) != 0; }
    // "Faktor für Jahresprozentrechnung"; 0 counts as 1.0.
    [[nodiscard]] std::int32_t GetFaktor() const { return m_nFaktor == 0 ? kFaktorEins : m_nFaktor; }

    std::uint8_t m_nFlags = 0;
    std::uint8_t m_nFlags2 = 0;
    std::int32_t m_nFaktor = kFaktorEins;  // 1/100000 units
    // "Dezimalstellen": decimals shown for values, 0-3.
    std::uint8_t m_nDezimalstellen = 3;
    std::uint8_t m_nJahresWochenModus = kWochenAusSchulwochen;
};

const WertEinstellungen& GetWertEinstellungen();
void SetWertEinstellungen(const WertEinstellungen& einstellungen);
// Back to the defaults of a new document.
void ResetWertEinstellungen();
