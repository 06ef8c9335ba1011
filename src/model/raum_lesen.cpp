// The room's data-file sub-records: "RA" (capacity, dislocation, weight)
// and "Ra" (the corridors).

#include <string>

#include "base/datenfeld.h"
#include "base/fixfeld.h"
#include "model/detail/satzspalten.h"
#include "model/raum.h"

namespace {

// "RA" columns.
constexpr int kKapazitaetSpalte = 2;
constexpr int kKapazitaetBreite = 4;
constexpr int kRaumDislozSpalte = 6;
constexpr int kGewichtSpalte = 7;
constexpr std::size_t kRaSatzLaenge = 8;

// "Ra": the fields count from column 2 (the first comma stands at column 3).
constexpr std::size_t kRaFelderAb = 2;

}  // namespace

void CRaum::ReadRA(std::string_view line)
{
    // The writer drops trailing blanks: the missing columns read as blank.
    const std::string satz = satzspalten::Aufgefuellt(line, kRaSatzLaenge);
    const bool kapazitaetLeer =
        ParseFixedShort(satz.data() + kKapazitaetSpalte, kKapazitaetBreite, m_nKapazitaet, 0, kMaxKapazitaet, 0) != 0;
    SetzeBits(m_nRaumFlags, kKapazitaetLeer, kapazitaetLeer);
    m_cDisloz = satz[kRaumDislozSpalte];
    const bool gewichtLeer =
        ParseFixedByte(satz.data() + kGewichtSpalte, 1, m_nGewicht, 0, kRaumZwang, kStandardGewicht) != 0;
    SetzeBits(m_nRaumFlags, kGewichtLeer, gewichtLeer);
    Normalize();
}

void CRaum::ReadRa(std::string_view line)
{
    const std::string_view felder = satzspalten::FelderAb(line, kRaFelderAb);
    m_strGang1 = GetFeld(felder, 1);
    m_strGang2 = GetFeld(felder, 2);
}
