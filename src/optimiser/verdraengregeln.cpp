#include "optimiser/verdraengregeln.h"

#include <algorithm>
#include <cstdint>

#include "base/zeitwunscharray.h"
#include "model/fa.h"
#include "model/kla.h"
#include "model/le.h"
#include "model/raum.h"
#include "model/stpel.h"
#include "model/unt.h"
#include "model/untfolg.h"
#include "model/untraumzeile.h"
#include "model/untstd.h"
#include "model/zeitraster.h"
#include "optimiser/besterslot.h"
#include "optimiser/bewertung.h"
#include "optimiser/optimierung.h"
#include "optimiser/setzliste.h"
#include "optimiser/slotbewertung.h"

namespace {

bool ZeitGesperrt(const CElement* element, int stunde)
{
    return element != nullptr && element->GetZeitwunsch(stunde) == CZeitwunschArray::kGesperrt;
}

}  // namespace

CVerdraengRegeln::CVerdraengRegeln()
{
    CUntFolgIter folgen('0');
    while (CUntFolg* folge = folgen.Next(0)) {
        for (const CUnt* unt : folge->m_apUnterrichte) m_Fest.insert(unt);
    }
}

bool CVerdraengRegeln::Beweglich(const CUnt& unt) const
{
    return !unt.m_apKla.empty() && (unt.m_nFlags & (CUnt::kFixiert | CUnt::kManuell)) == 0 && !m_Fest.contains(&unt);
}

bool CVerdraengRegeln::StundeBeweglich(const CUnt& unt, int stunde)
{
    constexpr auto fest = static_cast<std::uint8_t>(CUntStd::kFixiert | CUntStd::kHalbePlatzierung | CUntStd::kHaelften);
    return std::any_of(unt.m_aStd.begin(), unt.m_aStd.end(), [stunde](const CUntStd& std) {
        return std.m_nStunde == stunde && (std.m_nFlags & fest) == 0;
    });
}

bool CVerdraengRegeln::SlotGesperrt(const CUnt& unt, int stunde)
{
    if (unt.m_Zeitwunsch.Get(stunde) == CZeitwunschArray::kGesperrt) return true;
    // A break window of one of its classes or teachers on a day it stays
    // free.
    if (const CPausenFenster& pausen = TheOptimierung().m_Pausen; !pausen.Leer()) {
        const auto inPause = [&pausen, stunde](const CStpEl* element) {
            return element != nullptr && pausen.Gesperrt(*element, stunde);
        };
        if (std::any_of(unt.m_apKla.begin(), unt.m_apKla.end(), inPause) ||
            std::any_of(unt.m_apLe.begin(), unt.m_apLe.end(), inPause)) {
            return true;
        }
    }
    if (std::any_of(unt.m_apFa.begin(), unt.m_apFa.end(), [stunde](const CFa* fa) { return ZeitGesperrt(fa, stunde); })) {
        return true;
    }
    return std::any_of(unt.m_aRaumZeilen.begin(), unt.m_aRaumZeilen.end(),
                       [stunde](const CUntRaumZeile& zeile) { return ZeitGesperrt(zeile.m_pRaum, stunde); });
}

bool CVerdraengRegeln::ElementGesperrt(const CStpEl& element, int stunde)
{
    return ZeitGesperrt(&element, stunde) || element.m_aSlots.GetWeitereAnzahl(stunde) > 0;
}

bool CVerdraengRegeln::Halter(const CUnt& unt, int stunde, std::vector<CUnt*>& halter, const BelegtFn& belegt)
{
    halter.clear();
    if (SlotGesperrt(unt, stunde)) return false;
    const auto pruefe = [&unt, stunde, &halter, &belegt](const CStpEl* element) {
        if (element == nullptr) return true;
        if (ElementGesperrt(*element, stunde)) return false;
        CUnt* wer = belegt(*element, stunde);
        if (wer == &unt) return false;
        if (wer != nullptr && std::find(halter.begin(), halter.end(), wer) == halter.end()) halter.push_back(wer);
        return true;
    };
    return std::all_of(unt.m_apKla.begin(), unt.m_apKla.end(), pruefe) &&
           std::all_of(unt.m_apLe.begin(), unt.m_apLe.end(), pruefe);
}

void CVerdraengRegeln::Bewerte(CUnt& unt, std::vector<int>& werte)
{
    const int slots = TheZeitraster().GetStunden();
    werte.assign(static_cast<std::size_t>(slots) + 1, CSetzListe::kKeinSlot);
    IBewertung* bewertung = GetBewertung();
    if (bewertung == nullptr) return;
    CBewertungsZustand& zustand = TheBewertungsZustand();
    const CBewertungsZustand vorher = zustand;
    const std::uint8_t planung = EinzelstundeBewerten();
    CBewertung& slotBewertung = TheBewertung();
    const int gemerkt = slotBewertung.m_nStunde;
    slotBewertung.m_nStunde = 0;
    bewertung->SetUnt(unt, 1);
    for (int s = 1; s <= slots; ++s) werte[static_cast<std::size_t>(s)] = bewertung->Wert(s);
    slotBewertung.m_nStunde = gemerkt;
    COptimierung::SetPlanung(planung);
    zustand = vorher;
}
