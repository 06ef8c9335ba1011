#include "optimiser/besterslot.h"

#include <algorithm>

#include "base/texttabelle.h"
#include "model/unt.h"
#include "model/untstd.h"
#include "model/zeitraster.h"
#include "optimiser/bewertung.h"
#include "optimiser/optimierung.h"
#include "optimiser/optkontext.h"

namespace {

constexpr int kBesterSlotUnmoeglich = 2000;

// The message of the last placement of the run or evaluation.
struct CSetzMeldung {
    std::string m_strText;
};

std::string& SetzMeldung() { return TheOptKontext().Teil<CSetzMeldung>().m_strText; }

}  // namespace

const std::string& LetzteSetzMeldung() { return SetzMeldung(); }

bool SetStunde(CUnt& unt, int stunde)
{
    const CZrStunde* zr = TheZeitraster().GetStunde(stunde);
    if (zr == nullptr) return false;
    bool neu = false;
    CUntStd* std = unt.PlaceAt(zr->m_nTag, zr->m_nPeriode, 0, neu);
    if (std == nullptr) return false;
    std->SetRaeume(unt, 0);
    if ((std->m_nFlags & CUntStd::kEingetragen) == 0) unt.RegisterStd(*std, 0);
    return true;
}

int BlockWert(const IBewertung& bewertung, int start, int n, int grenze)
{
    const CZeitraster& raster = TheZeitraster();
    const CZrStunde* erste = raster.GetStunde(start);
    const CZrStunde* letzte = raster.GetStunde(start + n - 1);
    if (erste == nullptr || letzte == nullptr || erste->m_nTag != letzte->m_nTag) return grenze;
    int summe = 0;
    for (int k = 0; k < n; ++k) {
        const int wert = bewertung.Wert(start + k);
        if (wert >= grenze) return grenze;
        summe += wert;
    }
    return std::min(summe, grenze);
}

std::uint8_t EinzelstundeBewerten()
{
    const std::uint8_t planung = COptimierung::GetPlanung();
    COptimierung::SetPlanung(COptimierung::kPlanungSetzen);
    CBewertungsZustand& zustand = TheBewertungsZustand();
    zustand.m_nGrenze = CBewertungsZustand::kOhneGrenze;
    zustand.m_cModus = 'M';
    zustand.m_nZaehler1 = 0;
    zustand.m_nZaehler2 = 1;
    return planung;
}

int PlaceBlockAtBestSlot(CUnt& unt, int laenge)
{
    CBewertungsZustand& zustand = TheBewertungsZustand();
    const CBewertungsZustand vorher = zustand;
    const std::uint8_t planung = EinzelstundeBewerten();
    IBewertung* bewertung = GetBewertung();
    const bool doppel = laenge == 2;
    COptimierung& opt = TheOptimierung();
    if (bewertung != nullptr) {
        if (laenge > 1) {
            zustand.m_cModus = doppel ? 'D' : 'M';
            zustand.m_nZaehler2 = laenge;
            if (!doppel) opt.m_nBlockLaenge = laenge;
        }
        bewertung->SetUnt(unt, 1);
        if (doppel) bewertung->DoppelVorbereiten(unt);
    }
    int beste = 0;
    int besterWert = kBesterSlotUnmoeglich;
    const CZeitraster& raster = TheZeitraster();
    for (int stunde = 1; bewertung != nullptr && stunde <= raster.GetStunden(); ++stunde) {
        const int wert = BlockWert(*bewertung, stunde, laenge, kBesterSlotUnmoeglich);
        if (wert < besterWert) {
            besterWert = wert;
            beste = stunde;
        }
    }
    if (beste != 0) {
        SetStunde(unt, beste);
        const CZrStunde* zr = raster.GetStunde(beste);
        SetzMeldung() = LinguaText(6024, 1) + ": " + std::to_string(unt.m_nNummer) + " - " +
                        (zr != nullptr ? zr->m_strName : std::string()) + " - " + LinguaText(16014, 4);
        for (int k = 1; k < laenge; ++k) SetStunde(unt, beste + k);
    }
    if (laenge > 2) opt.m_nBlockLaenge = 1;
    zustand.m_nGrenze = vorher.m_nGrenze;
    // The caller's planning state comes back (the swap phase calls this).
    COptimierung::SetPlanung(planung);
    if (TheOptimierung().m_bGrenzeHalten) zustand.m_nGrenze = CBewertungsZustand::kOhneGrenze;
    zustand.m_cModus = vorher.m_cModus;
    return beste;
}

int PlaceAtBestSlot(CUnt& unt, int flags) { return PlaceBlockAtBestSlot(unt, (flags & kBesterSlotDoppel) != 0 ? 2 : 1); }
