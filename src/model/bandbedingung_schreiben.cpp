// Writing a band condition's "0B" record.

#include <algorithm>
#include <string>

#include "base/ascizeilen.h"
#include "base/datenfeld.h"
#include "model/bandbedingung.h"

namespace {

constexpr int kBandbedingungBreite = 403;
constexpr int kBandbedingungErstesKomma = 3;
constexpr int kLeereFelderVorEintraegen = 6;  // fields 5 to 10

}  // namespace

void CBandBed::WriteRecord(CAsciZeilen& zeilen) const
{
    const std::size_t eintraege = std::min(m_aNummern.size(), m_aTexte.size());
    if (eintraege == 0) return;

    const int zeile = zeilen.AddLine("0B", kBandbedingungBreite);
    int spalte = zeilen.PutFeld(zeile, kBandbedingungErstesKomma, kPutLeer);
    spalte = zeilen.PutFeld(zeile, spalte, kPutZahl, {}, m_nNummer);
    spalte = zeilen.PutFeld(zeile, spalte, kPutZahl, {}, m_nMaxKurse);
    spalte = zeilen.PutFeld(zeile, spalte, kPutLeer);
    const int verknuepft = m_pVerknuepft != nullptr ? m_pVerknuepft->m_nNummer : m_nVerknuepftNr;
    spalte = zeilen.PutFeld(zeile, spalte, kPutZahl, {}, verknuepft);
    for (int i = 0; i < kLeereFelderVorEintraegen; ++i) spalte = zeilen.PutFeld(zeile, spalte, kPutLeer);
    for (std::size_t i = 0; i < eintraege; ++i) {
        bool doppelt = false;
        for (std::size_t j = 0; j < i && !doppelt; ++j) {
            doppelt = m_aNummern[j] == m_aNummern[i] && m_aTexte[j] == m_aTexte[i];
        }
        if (!doppelt) spalte = zeilen.PutFeld(zeile, spalte, kPutText, std::to_string(m_aNummern[i]) + "-" + m_aTexte[i]);
    }
}
