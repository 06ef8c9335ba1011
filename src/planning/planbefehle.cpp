#include "planning/planbefehle.h"

#include <string>
#include <utility>

#include "base/meldung.h"
#include "base/winstil.h"
#include "document/hdoc.h"
#include "model/daten.h"
#include "model/element.h"
#include "model/kla.h"
#include "model/klgruppentabelle.h"
#include "model/le.h"
#include "model/untdatenbank.h"
#include "model/student.h"
#include "model/unt.h"
#include "model/untzeitwunschfrage.h"
#include "model/zeitraster.h"
#include "planning/minutstp.h"
#include "planning/pdlgraster.h"
#include "planning/planhist.h"
#include "planning/speicherfragen.h"
#include "planning/synchroplanung.h"

namespace {

bool PlanBefehleDokumentAendern(int flags)
{
    CHDoc* doc = CHDoc::GetAktuell();
    return doc == nullptr || doc->CanModify(flags);
}

void PlanBefehleGeaendert()
{
    if (CHDoc* doc = CHDoc::GetAktuell()) doc->SetModifiedFlag(true);
}

bool PlanBefehleDarfAendern(const CUnt& unt)
{
    return CDbTabUser::CheckEdit(unt, CUntDbDienst::kAktionUnt, 202, 2) != 0;
}

}  // namespace

int PlanUntStdFlags(int flags)
{
    int std = 0x10;
    if ((flags & CPDlgBefehle::kHalb40) != 0) std |= 0x40;
    if ((flags & CPDlgBefehle::kHalb20) != 0) std |= 0x20;
    if ((flags & CPDlgBefehle::kLeKollision) != 0) std |= 0x800;
    if ((flags & CPDlgBefehle::kRaeumeNeu) != 0) std |= 0x1000;
    return std;
}

int HalbAntwortFlags(int antwort)
{
    switch (antwort) {
        case kHalbAbbruch: return -1;
        case kHalbErste: return CPDlgBefehle::kHalb40;
        case kHalbZweite: return CPDlgBefehle::kHalb20;
        default: return 0;
    }
}

CPDlgBefehle::CPDlgBefehle(IPDlgRaster& raster) : m_pHalbFrage(&AskHalfPeriod), m_Raster(raster), m_FixFrage(4, 48) {}

// ---- checks -------------------------------------------------------------

int CPDlgBefehle::CheckKlassengruppe(CUnt& unt, int schulStunde, int flags)
{
    for (CKla* kla : unt.m_apKla) {
        if (kla == nullptr) continue;
        const char ziffer = kla->m_cKlGruppe;
        if (ziffer < '1' || ziffer > '9' || kla->m_pGruppenTabelle == nullptr) continue;
        const auto& marken = kla->m_pGruppenTabelle->m_aStunden;
        if (schulStunde <= 0 || static_cast<std::size_t>(schulStunde) >= marken.size()) continue;
        const auto belegt = static_cast<char>(marken[static_cast<std::size_t>(schulStunde)]);
        if (belegt == 0 || belegt == ziffer) continue;
        if ((flags & kFragen) != 0) return 0;
        const CZrStunde* zr = TheZeitraster().GetStunde(schulStunde);
        if (ShowMeldung(10073, zr != nullptr ? zr->m_strName : std::string(), 0, {}, 0, MB_YESNO) != IDYES) {
            return 0;
        }
    }
    return 1;
}

int CPDlgBefehle::CheckElement(CUnt& unt, CElement& element, int schulStunde, int flags)
{
    auto* stpEl = dynamic_cast<CStpEl*>(&element);
    if (stpEl == nullptr || schulStunde <= 0 || schulStunde >= static_cast<int>(stpEl->m_aSlots.size())) return 1;
    CStpElSlot& zelle = stpEl->m_aSlots[static_cast<std::size_t>(schulStunde)];
    zelle.m_nZustand &= ~std::uint32_t{0x10};
    const auto* le = dynamic_cast<const CLe*>(&element);
    const bool platzhalter = le != nullptr && IsLePlatzhalter(le);
    const bool istKla = element.m_cArt == 'K' || element.m_cArt == 'T';
    if (!stpEl->KannStundeBelegen(schulStunde, &unt)) {
        bool frei = false;
        if ((flags & (kHalb40 | kHalb20)) != 0 && zelle.m_pUnt != nullptr) {
            if (const CUntStd* anderer = zelle.m_pUnt->GetStd(schulStunde)) {
                // a half collides only with the same half
                if ((flags & kHalb40) != 0 && (anderer->m_nFlags & CUntStd::kErsteHaelfte) == 0 &&
                    (anderer->m_nFlags & CUntStd::kZweiteHaelfte) != 0) {
                    frei = true;
                }
                if ((flags & kHalb20) != 0 && (anderer->m_nFlags & CUntStd::kZweiteHaelfte) == 0 &&
                    (anderer->m_nFlags & CUntStd::kErsteHaelfte) != 0) {
                    frei = true;
                }
            }
        }
        if (!frei && (flags & kKlaKollision) != 0 && istKla) frei = true;
        if (!frei && (flags & kLeKollision) != 0 && element.m_cArt == 'L') frei = true;
        if (!frei && platzhalter) frei = true;
        if (!frei) {
            if ((flags & kFragen) != 0) {
                if ((flags & kOhneFrage) != 0) return 0;
                const CZrStunde* zr = TheZeitraster().GetStunde(schulStunde);
                const std::string text =
                    element.m_strName + " - " + (zr != nullptr ? zr->m_strName : std::string());
                if (ShowMeldung(10012, text, 0, {}, 0, MB_OKCANCEL) != IDOK) return 0;
            } else {
                EntplanElement(element);
            }
        }
    }
    if ((flags & kFragen) != 0) {
        if (!platzhalter && element.GetZeitwunsch(schulStunde) == 1) {
            if (UntZeitwunschFrage((flags & kOhneFrage) != 0 ? 0 : 10013, element.m_strName, schulStunde,
                                   m_pFenster) != 0) {
                return 0;
            }
        }
    } else {
        zelle.m_nZustand &= ~std::uint32_t{0x08};
    }
    return 1;
}

int CPDlgBefehle::CheckElemente(CUnt& unt, int schulStunde, int flags, bool nurLehrer)
{
    const bool fragen = (flags & kFragen) != 0;
    int ergebnis = 1;
    auto pruefe = [&](CElement* element) {
        if (element == nullptr || ergebnis == 0) return;
        if (CheckElement(unt, *element, schulStunde, flags) == 0 && fragen) ergebnis = 0;
    };
    for (CLe* le : unt.m_apLe) pruefe(le);
    if (nurLehrer) return ergebnis;
    if (unt.HasSchueler() && !unt.m_pSchueler->m_apStudenten.empty()) {
        for (CStudent* student : unt.m_pSchueler->m_apStudenten) pruefe(student);
    } else {
        for (CKla* kla : unt.m_apKla) pruefe(kla);
    }
    return ergebnis;
}

int CPDlgBefehle::CheckPlanUnt(CUnt& unt, int flags)
{
    if (!PlanBefehleDarfAendern(unt)) return 0;
    const int schulStunde = m_Raster.SlotIndex(m_Raster.GetAktStunde());
    if ((flags & kFragen) != 0) {
        if (CheckKlassengruppe(unt, schulStunde, 0) == 0) return 0;
        if ((flags & kLeKollision) == 0) {
            if (CheckElemente(unt, schulStunde, flags, true) == 0) return 0;
        }
        // the classes (or students); the teachers were checked above
        int ergebnis = 1;
        auto pruefe = [&](CElement* element) {
            if (element != nullptr && ergebnis != 0 && CheckElement(unt, *element, schulStunde, flags) == 0) {
                ergebnis = 0;
            }
        };
        if (unt.HasSchueler() && !unt.m_pSchueler->m_apStudenten.empty()) {
            for (CStudent* student : unt.m_pSchueler->m_apStudenten) pruefe(student);
        } else {
            for (CKla* kla : unt.m_apKla) pruefe(kla);
        }
        return ergebnis;
    }
    CheckElemente(unt, schulStunde, flags, false);
    return 1;
}

void CPDlgBefehle::EntplanElement(CElement& element)
{
    CPDlgZellInfo zelle;
    if (!m_Raster.GetZelle(element, m_Raster.GetAktStunde(), zelle)) return;
    const std::vector<CUnt*> unterrichte = zelle.apUnt;
    for (CUnt* unt : unterrichte) {
        if (unt != nullptr) EntplanUnt(*unt, m_Raster.GetAktStunde(), zelle.nBeginn, 0);
    }
}

// ---- place and remove ---------------------------------------------------

void CPDlgBefehle::EnterHour(CUnt& unt, int schulStunde, int flags)
{
    const CZrStunde* zr = TheZeitraster().GetStunde(schulStunde);
    if (zr == nullptr) return;
    int art = 0;
    if ((flags & kHalb40) != 0) art = CUnt::kErsteHaelfte;
    if ((flags & kHalb20) != 0) art = CUnt::kZweiteHaelfte;
    bool neu = false;
    CUntStd* std = unt.PlaceAt(zr->m_nTag, zr->m_nPeriode, art, neu);
    if (std == nullptr) return;
    // with new rooms: the placement's rooms are released and planned again
    std->SetRaeume(unt, (flags & kRaeumeNeu) != 0 ? CUntStd::kRaeumeFreigeben | CUntStd::kRaeumeGeplant : 0);
    if ((std->m_nFlags & CUntStd::kEingetragen) == 0) unt.RegisterStd(*std, 0);
}

void CPDlgBefehle::PlanUnt(CUnt& unt, int stunde, int flags)
{
    if (unt.CountOffeneStd() <= 0 || !PlanBefehleDarfAendern(unt)) return;
    PlanBefehleGeaendert();
    if (CMinutStp::IstMinutenModus()) {
        ShowMeldungText("Falsches Spei ()");
        return;
    }
    const int eigene = (flags & kSchulStunde) != 0 ? m_Raster.EigeneStunde(stunde) : stunde;
    const int schulStunde = (flags & kSchulStunde) != 0 ? stunde : m_Raster.SlotIndex(stunde);
    const int vorher = m_Raster.GetAktStunde();
    m_Raster.SetAktStunde(eigene);
    CheckPlanUnt(unt, flags);
    m_Raster.SetAktStunde(vorher);
    EnterHour(unt, schulStunde, flags);
    if (ISynchroVerbindung* link = GetSynchroVerbindung()) link->AddUnt(unt, schulStunde, 2);
    auto eintrag = std::make_unique<CPlanHistEintrag>();
    eintrag->m_nFlags = CPlanHistEintrag::kVerplant;
    if (const CUntStd* std = unt.GetStd(schulStunde)) {
        if ((std->m_nFlags & CUntStd::kZweiteHaelfte) != 0) eintrag->m_nFlags |= CPlanHistEintrag::kHaelfte20;
        if ((std->m_nFlags & CUntStd::kErsteHaelfte) != 0) eintrag->m_nFlags |= CPlanHistEintrag::kHaelfte40;
    }
    eintrag->m_pStunde = TheZeitraster().GetStunde(schulStunde);
    eintrag->m_pUnt = &unt;
    MarkHistGruppe(*eintrag);
    AddPlanHist(std::move(eintrag));
    BuildNvpListe();
    TheDaten().RecalcStpLists(0);
    m_Raster.UpdateViews(kHintPlanung);
}

bool CPDlgBefehle::AskEntplanFixiert(const CUnt& unt, const CUntStd& std)
{
    if (CheckXFixiert(unt, false) == 0 && (std.m_nFlags & CUntStd::kFixiert) == 0) return true;
    const std::string text = MeldungText(-1005501) + " - " + unt.GetNrText(CUnt::kTextMitTitel) + "\n" +
                             MeldungText(-1014001);
    const int antwort = m_FixFrage.AskFor(NachfrageSchluessel(10055), text);
    return antwort == 1 || antwort == IDYES;
}

void CPDlgBefehle::EntplanUnt(CUnt& unt, int stunde, int beginn, int flags)
{
    if (!PlanBefehleDarfAendern(unt)) return;
    PlanBefehleGeaendert();
    SetUntPlanFlag(unt, kUntHandEntplant);
    const int schulStunde = (flags & 0x01) != 0 ? stunde : m_Raster.SlotIndex(stunde);
    auto eintrag = std::make_unique<CPlanHistEintrag>();
    eintrag->m_nFlags = CPlanHistEintrag::kEntplant;
    eintrag->m_pStunde = TheZeitraster().GetStunde(schulStunde);
    eintrag->m_pUnt = &unt;
    MarkHistGruppe(*eintrag);
    if (CMinutStp::IstMinutenModus()) {
        const CZrStunde* zr = eintrag->m_pStunde;
        CUntStd* std = zr != nullptr ? unt.FindStdBySlot(zr->m_nTag, beginn) : nullptr;
        if (std == nullptr || !AskEntplanFixiert(unt, *std)) return;
        eintrag->m_nBeginn = static_cast<std::uint16_t>(std->m_nBeginn);
        eintrag->m_nLaenge = static_cast<std::uint16_t>(std->m_nLaenge);
        CMinutStp& minut = TheMinutStp();
        minut.m_pUnt = &unt;
        minut.m_pStd = std;
        minut.DeleteMinutStd(0);
    } else {
        const CUntStd* std = unt.GetStd(schulStunde);
        if (std == nullptr || !std->IstPlatziert() || !AskEntplanFixiert(unt, *std)) return;
        if ((std->m_nFlags & CUntStd::kZweiteHaelfte) != 0) eintrag->m_nFlags |= CPlanHistEintrag::kHaelfte20;
        if ((std->m_nFlags & CUntStd::kErsteHaelfte) != 0) eintrag->m_nFlags |= CPlanHistEintrag::kHaelfte40;
        if (ISynchroVerbindung* link = GetSynchroVerbindung()) link->AddUnt(unt, schulStunde, 4);
        unt.DeleteStd(schulStunde, 0);
    }
    AddPlanHist(std::move(eintrag));
    BuildNvpListe();
    TheDaten().RecalcStpLists(0);
    m_Raster.UpdateViews(kHintPlanung);
}

void CPDlgBefehle::PlanSelectedUnt(int modus)
{
    if (!PlanBefehleDokumentAendern(CHDoc::kMitMeldung | CHDoc::kVerarbeitung)) return;
    CUnt* unt = m_Raster.GetFirstUnt();
    if (unt == nullptr) return;
    if (unt->CountOffeneStd() <= 0) {
        ShowMeldung(10011, MeldungText(-602401) + ": " + std::to_string(unt->m_nNummer));
        return;
    }
    if (m_Raster.GetAktBand() != nullptr || m_Raster.HatMehrfachAuswahl()) {
        m_Raster.PlaceSelection();
        return;
    }
    int flags = 0;
    if ((modus & kModusKollision) != 0) flags |= kKlaKollision;
    if ((modus & kModusLeKollision) != 0) flags |= kLeKollision;
    if ((modus & kModusRaeume) != 0) flags |= kRaeumeNeu;
    const int schulStunde = m_Raster.SlotIndex(m_Raster.GetAktStunde());
    const int antwort = m_pHalbFrage != nullptr ? m_pHalbFrage(*unt, schulStunde, 1) : kHalbGanz;
    const int halb = HalbAntwortFlags(antwort);
    if (halb < 0) return;
    flags |= halb;
    CPDlgZellInfo zelle;
    if (m_Raster.GetAktZelle(zelle) && zelle.GetErsteUnt() != nullptr && (flags & kKlaKollision) == 0) {
        const int frage = ShowMeldung(16104, {}, 0, {}, 0, MB_YESNOCANCEL);
        if (frage == IDCANCEL) return;
        if (frage == IDYES) flags |= kKlaKollision;
    }
    PlaceOrStop(*unt, flags);
}

void CPDlgBefehle::PlaceOrStop(CUnt& unt, int flags)
{
    if (CheckPlanUnt(unt, flags | kFragen) == 0) return;
    CheckPlanUnt(unt, flags);
    PlanUnt(unt, m_Raster.GetAktStunde(), flags);
    m_Raster.Refresh();
}

// ---- history ------------------------------------------------------------

void CPDlgBefehle::MarkHistGruppe(CPlanHistEintrag& eintrag)
{
    if (!m_Raster.IstGruppenTaste()) {
        m_bGruppeOffen = false;
        return;
    }
    eintrag.m_nFlags |= CPlanHistEintrag::kGruppe;
    if (!m_bGruppeOffen) eintrag.m_nFlags |= CPlanHistEintrag::kGruppenStart;
    m_bGruppeOffen = true;
}
