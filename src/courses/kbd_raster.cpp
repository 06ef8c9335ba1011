#include "courses/kbd_raster.h"

#include <algorithm>

#include "base/anzeigefarben.h"
#include "base/texttabelle.h"
#include "courses/band_listen.h"
#include "courses/kopplung_fenster.h"
#include "courses/kursbestand.h"
#include "courses/kursdaten_pflege.h"
#include "model/bandbedingung.h"
#include "model/kurs.h"
#include "model/untfolg.h"

namespace {

// The heading texts of columns 0 to 2 (lines 2 to 4 in the heading rows)
// and of the course columns (heading row 1).
constexpr int kKbdKopfTexte[] = {11534, 11536, 11540};
constexpr int kKbdKurseText = 11534;
constexpr int kKbdKurseZeile = 5;

std::string KbdKopfText(int nummer, int zeile)
{
    bool gefunden = false;
    std::string text = LinguaText(nummer, zeile, &gefunden);
    return !gefunden || text == "." || text == " " ? std::string() : text;
}

// The courses of the condition breaking it in a band, and what they break.
void KbdKonflikteFaerben(const CBandBed& bed, SKbdRaster& raster, int zeile)
{
    const std::uint32_t kollision = kKbdKollision;
    for (std::size_t j = 0; j < bed.m_apKurse.size(); ++j) {
        const CKurs* kurs = bed.m_apKurse[j];
        if (kurs == nullptr || kurs->m_pUnt == nullptr) continue;
        const int spalte = SKbdRaster::kErsteKursSpalte + static_cast<int>(j);
        for (const CUntFolg* band : FillModellBaender(0, kurs->m_pUnt, nullptr, 0)) {
            const int ergebnis = bed.Pruefe(*band, nullptr, CBandBed::kPruefeMaximum | CBandBed::kPruefeVerknuepfung);
            if (ergebnis == 0) continue;
            if (spalte < raster.spalten) raster.Zelle(zeile, spalte).hintergrund = kollision;
            raster.Zelle(zeile, ergebnis == CBandBed::kZuVieleKurse ? 1 : 2).hintergrund = kollision;
        }
    }
}

}  // namespace

SKbdRaster KbdBedingungenRaster(int spaltenVorher, int aktuelleZeile)
{
    TheKursBestand().EnsureKurse();
    const std::vector<CBandBed>& liste = TheBandBedingungen();
    std::size_t meisteKurse = 0;
    for (const CBandBed& bed : liste) meisteKurse = std::max(meisteKurse, bed.m_aTexte.size());
    SKbdRaster raster;
    raster.spalten = std::max(spaltenVorher, SKbdRaster::kErsteKursSpalte + static_cast<int>(meisteKurse));
    raster.zeilen = SKbdRaster::kKopfZeilen + static_cast<int>(liste.size()) + 1;
    raster.zellen.assign(static_cast<std::size_t>(raster.zeilen * raster.spalten),
                         SKbdZelle{{}, AnzeigeFarben().m_nZelle});
    for (int s = 0; s < raster.spalten; ++s) {
        for (int z = 0; z < SKbdRaster::kKopfZeilen; ++z) {
            if (s < SKbdRaster::kErsteKursSpalte) {
                raster.Zelle(z, s).text = KbdKopfText(kKbdKopfTexte[s], z + 2);
            } else if (z == 1) {
                raster.Zelle(z, s).text = KbdKopfText(kKbdKurseText, kKbdKurseZeile);
            }
        }
    }
    for (std::size_t k = 0; k < liste.size(); ++k) {
        const CBandBed& bed = liste[k];
        const int zeile = SKbdRaster::kKopfZeilen + static_cast<int>(k);
        raster.Zelle(zeile, 0).text = std::to_string(bed.m_nNummer);
        if (bed.m_nMaxKurse > 0) raster.Zelle(zeile, 1).text = std::to_string(bed.m_nMaxKurse);
        if (bed.m_nVerknuepftNr != 0 && bed.m_pVerknuepft != nullptr) {
            raster.Zelle(zeile, 2).text = std::to_string(bed.m_pVerknuepft->m_nNummer);
        } else if (bed.m_nVerknuepftNr != 0) {
            // A number that names no condition (yet) stays as entered.
            raster.Zelle(zeile, 2).text = std::to_string(bed.m_nVerknuepftNr);
        }
        for (std::size_t j = 0; j < bed.m_aTexte.size(); ++j) {
            raster.Zelle(zeile, SKbdRaster::kErsteKursSpalte + static_cast<int>(j)).text = bed.m_aTexte[j];
        }
        KbdKonflikteFaerben(bed, raster, zeile);
    }
    if (aktuelleZeile >= SKbdRaster::kKopfZeilen && aktuelleZeile < raster.zeilen) {
        raster.Zelle(aktuelleZeile, 0).hintergrund = AnzeigeFarben().m_nAuswahl;
    }
    return raster;
}

SKbdKursZusatz KbdKursZusatz(const CBandBed& bedingung, const CKurs& kurs)
{
    return {GetBandText(kurs.m_pUnt), KbdPruefText(bedingung, kurs.m_pUnt)};
}

std::string KbdFormText(const CBandBed* bedingung)
{
    const int nummer = bedingung != nullptr ? bedingung->m_nNummer : 0;
    const int kurse = bedingung != nullptr ? static_cast<int>(std::count_if(bedingung->m_apKurse.begin(),
                                                                             bedingung->m_apKurse.end(),
                                                                             [](const CKurs* k) { return k != nullptr; }))
                                           : 0;
    return LinguaText(11528, 3) + ": " + std::to_string(nummer) + ",    " + LinguaText(11534, 5) + ": " +
           std::to_string(kurse);
}
