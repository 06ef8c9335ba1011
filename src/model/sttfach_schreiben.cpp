// Writing a curriculum's subject line: its "TT" record.

#include <string>

#include "base/ascizeilen.h"
#include "base/datenfeld.h"
#include "model/sttfach.h"

namespace {

constexpr int kTTBreite = 217;
constexpr int kSttafelZahlBreite = 3;
constexpr int kFlagISpalte = 14;
constexpr int kFlagASpalte = 15;
constexpr int kSttafelErstesKomma = 17;

}  // namespace

void CSttFach::WriteRecord(CAsciZeilen& zeilen) const
{
    const int tt = zeilen.AddLine("TT", kTTBreite);
    struct Zahl {
        int wert;
        int spalte;
        std::uint8_t leerBit;
        bool nullSchreiben;
    };
    const Zahl zahlen[] = {
        {m_nWochenMin, 2, kWochenMinLeer, false},
        {m_nWochenMax, 5, kWochenMaxLeer, true},
        {m_nDoppelMin, 8, kDoppelMinLeer, false},
        {m_nDoppelMax, 11, kDoppelMaxLeer, true},
    };
    for (const Zahl& zahl : zahlen) {
        if ((m_nFlags & zahl.leerBit) == 0) zeilen.PutDatum(tt, zahl.wert, zahl.spalte, kSttafelZahlBreite, zahl.nullSchreiben ? 1 : 0);
    }
    if (m_nFlagI != 0) zeilen.InsertLineChar(tt, '1', kFlagISpalte);
    if (m_nFlagA != 0) zeilen.InsertLineChar(tt, '1', kFlagASpalte);

    int spalte = zeilen.PutFeld(tt, kSttafelErstesKomma, kPutLeer);
    spalte = zeilen.PutFeld(tt, spalte, kPutText, m_strFach);
    spalte = zeilen.PutFeld(tt, spalte, kPutText, m_cArt != 0 ? std::string(1, m_cArt) : std::string());
    std::string bloecke;
    for (const std::uint8_t block : m_aBloecke) {
        if (!bloecke.empty()) bloecke += '~';
        bloecke += std::to_string(block);
    }
    spalte = zeilen.PutFeld(tt, spalte, kPutText, bloecke);
    std::string werte;
    if (m_nWert1 != 0 || m_nWert2 != 0 || !m_aBloecke.empty()) {
        const auto bit = [this](std::uint8_t b) { return (m_nFlags & b) != 0 ? "1" : "0"; };
        werte = std::to_string(m_nWert1) + "~" + std::to_string(m_nWert2) + "~" + bit(kSchalter1) + "~" +
                bit(kSchalter2) + "~" + bit(kSchalter3);
    }
    spalte = zeilen.PutFeld(tt, spalte, kPutText, werte);
    zeilen.PutFeld(tt, spalte, kPutText, GetStatistik());
}
