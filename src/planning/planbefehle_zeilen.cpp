// The row commands of the planning dialog: all elements, the teachers of a
// class, the alternative room.

#include <algorithm>
#include <string>
#include <vector>

#include "model/daten.h"
#include "model/element.h"
#include "model/elliste.h"
#include "model/kla.h"
#include "model/le.h"
#include "model/raum.h"
#include "model/stpel.h"
#include "model/unt.h"
#include "planning/pdlgraster.h"
#include "planning/planbefehle.h"

namespace {

// Elements the row commands leave out: ignored, not printed, deleted.
bool PlanZeilenVersteckt(const CElement& element)
{
    return (element.m_nFlags1 & (CElement::kIgnoriert | CElement::kNichtDrucken)) != 0 ||
           (element.m_nFlags2 & CElement::kGeloescht) != 0;
}

// Free for the lesson rows of the first passes: no lesson, neither cell
// mark, no blocking time request.
bool PlanZeilenFrei(const CElement& element, int schulStunde)
{
    const auto* stpEl = dynamic_cast<const CStpEl*>(&element);
    if (stpEl == nullptr || schulStunde <= 0 || static_cast<std::size_t>(schulStunde) >= stpEl->m_aSlots.size()) {
        return false;
    }
    const CStpElSlot& zelle = stpEl->m_aSlots[static_cast<std::size_t>(schulStunde)];
    return zelle.m_pUnt == nullptr && (zelle.m_nZustand & 0x18) == 0 && element.GetZeitwunsch(schulStunde) != 1;
}

}  // namespace

std::vector<CElement*> CPDlgBefehle::AlleElemente(char zeilenArt, bool nurErste)
{
    const char* reihe = zeilenArt == 'L' ? "LKR" : (zeilenArt == 'R' ? "RKL" : "KLR");
    std::vector<CElement*> elemente;
    for (int i = 0; i < (nurErste ? 1 : 3); ++i) {
        const CElListe* liste = TheDaten().GetListe(reihe[i]);
        if (liste == nullptr) continue;
        for (int n = 0; n < liste->GetSize(); ++n) {
            CElement* element = liste->GetAt(n);
            if (element != nullptr && !PlanZeilenVersteckt(*element)) elemente.push_back(element);
        }
    }
    return elemente;
}

std::vector<CElement*> CPDlgBefehle::PartnerElemente(CElement& element, int schulStunde)
{
    std::vector<CElement*> gefunden;
    auto* stpEl = dynamic_cast<CStpEl*>(&element);
    if (stpEl == nullptr || (element.m_cArt != 'K' && element.m_cArt != 'L')) return gefunden;
    const bool klasse = element.m_cArt == 'K';
    for (int pass = 1; pass <= 5; ++pass) {
        for (CUnt* unt : stpEl->m_apUnterrichte) {
            if (unt == nullptr || (pass <= 4 && unt->m_nStunden == 0)) continue;
            std::vector<CElement*> partner;
            if (klasse) {
                for (CLe* le : unt->m_apLe) partner.push_back(le);
            } else {
                for (CKla* kla : unt->m_apKla) partner.push_back(kla);
            }
            if (pass <= 2 && partner.size() > 1) continue;
            for (CElement* p : partner) {
                if (p == nullptr || std::find(gefunden.begin(), gefunden.end(), p) != gefunden.end()) continue;
                if (IsLePlatzhalter(dynamic_cast<const CLe*>(p))) continue;
                if ((pass == 1 || pass == 3) && !PlanZeilenFrei(*p, schulStunde)) continue;
                gefunden.push_back(p);
            }
        }
    }
    return gefunden;
}

void CPDlgBefehle::ShowAllElements(bool nurErste)
{
    const CElement* zeile = m_Raster.GetZeilenElement();
    m_Raster.SetElementZeilen(AlleElemente(zeile != nullptr ? zeile->m_cArt : 'K', nurErste));
}

void CPDlgBefehle::ShowTeachersOfClass()
{
    CElement* zeile = m_Raster.GetZeilenElement();
    if (zeile == nullptr) return;
    m_Raster.SetElementZeilen(PartnerElemente(*zeile, m_Raster.SlotIndex(m_Raster.GetAktStunde())));
}

void CPDlgBefehle::ShowAusweichraum()
{
    const auto* raum = dynamic_cast<const CRaum*>(m_Raster.GetZeilenElement());
    CRaum* ausweich = raum != nullptr ? raum->GetAusweichraum() : nullptr;
    if (ausweich == nullptr) return;
    m_Raster.SetZeilenElement(ausweich);
    TheDaten().SetAktElement(ausweich);
    m_Raster.UpdateViews(4);
    m_Raster.UpdateLupe();
}

bool CPDlgBefehle::Ausfuehren(int befehl, bool umschalt)
{
    if (m_Raster.EigenerBefehl(befehl)) return true;
    const int bits = m_Raster.GetFensterBits();
    switch (befehl) {
        case 31006: PlanSelectedUnt(0); return true;
        case 31007: DeleteAtCell(kLoeschenEinfach | kLoeschenWeiter); return true;
        case 31008: DeleteAtCell(kLoeschenAktuell); return true;
        case 31017: ToggleFix(); return true;
        case 31021: DeleteRowStd(); return true;
        case 31010: ShowAusweichraum(); return true;
        case 31014: MakeCurrentUnt(); return true;
        case 31013: ShowSecondUnt(); return true;
        case 31015: ShowAllElements(umschalt); return true;
        case 31012: ShowTeachersOfClass(); return true;
        case 31019: ToggleCutRows(); return true;
        case 31009: m_bBehalten = !m_bBehalten; return true;
        // band mode changes nothing that is shown
        case 31088: m_Raster.SetFensterBits(bits ^ IPDlgRaster::kFensterBand); return true;
        case 31056:
            m_Raster.SetFensterBits(bits ^ IPDlgRaster::kFensterOhneFarben);
            m_Raster.Refresh();
            return true;
        default: return false;
    }
}
