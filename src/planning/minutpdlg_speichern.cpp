// The minute grid's changes of the timetable: the check of a lesson's
// elements for a span of minutes (asking, or taking the colliding lessons
// out), storing a minute placement, placing the current lesson through the
// minute-lesson dialog, and the five-minute steps of the current placement.

#include <algorithm>

#include "base/meldung.h"
#include "base/schuljahrbasis.h"
#include "base/statusleiste.h"
#include "base/texttabelle.h"
#include "base/winstil.h"
#include "base/zeitbereich.h"
#include "document/hdoc.h"
#include "model/kla.h"
#include "model/koppzeile.h"
#include "model/le.h"
#include "model/modellglobale.h"
#include "model/raum.h"
#include "model/stpel.h"
#include "model/student.h"
#include "model/unt.h"
#include "model/untstdliste.h"
#include "model/zeitraster.h"
#include "model/zrtagdef.h"
#include "planning/minutpdlg.h"
#include "planning/minutstp.h"
#include "planning/minutstundewerte.h"
#include "planning/planbefehle.h"
#include "planning/planhist.h"

namespace {

// A lesson placed at an element during a span, with its placement.
struct MinutKollision {
    CUnt* pUnt = nullptr;
    CUntStd* pStd = nullptr;
};

bool MinutGesperrt(CStpEl& element, int tag, int von, int bis)
{
    if (element.m_pZeitSpannen == nullptr) element.m_pZeitSpannen = std::make_unique<CZeitSpannen>();
    return element.m_pZeitSpannen->Sperrt(tag, von, bis);
}

// Every lesson whose placement at the element overlaps [von, bis) of the day.
std::vector<MinutKollision> MinutKollisionen(const CStpEl& element, int tag, int von, int bis)
{
    std::vector<MinutKollision> treffer;
    const CMinutTag tagMinuten = CMinutStp::GetTag(tag);
    const auto nimm = [&](CUnt* unt, int beginn) {
        if (unt == nullptr) return;
        for (const MinutKollision& k : treffer) {
            if (k.pUnt == unt) return;
        }
        CUntStd* std = unt->FindStdBySlot(tag, untsatz::MinutenZuSchritten(beginn));
        if (std == nullptr || std->m_nTag != tag || (std->m_nFlags & CUntStd::kEingetragen) == 0) return;
        const int s = MinutStdBeginn(*std);
        if (s < bis && von < s + MinutStdLaenge(*std)) treffer.push_back({unt, std});
    };
    for (int k = tagMinuten.nErsterSlot; k <= tagMinuten.nLetzterSlot; ++k) {
        const CStpElSlot* e = element.m_aSlots.GetSlot(k);
        if (e == nullptr || e->m_pUnt == nullptr) break;
        const int s = e->GetBeginn();
        if (s >= bis || von >= s + e->m_nLaenge) continue;
        nimm(e->m_pUnt, s);
        for (CUnt* unt : element.m_apUnterrichte) {
            if (unt != nullptr && unt != e->m_pUnt && unt->m_pMinStd != nullptr) nimm(unt, s);
        }
    }
    return treffer;
}

void MinutDokumentGeaendert()
{
    if (CHDoc* doc = CHDoc::GetAktuell()) doc->SetModifiedFlag(true);
}

}  // namespace

// ---- the check of the elements -------------------------------------------------

int CPDlgMinut::CheckElementListe(const std::vector<CStpEl*>& elemente, const CUntStd& probe, int flags)
{
    const int tag = probe.m_nTag;
    const int von = MinutStdBeginn(probe);
    const int bis = von + MinutStdLaenge(probe);
    const bool pruefen = (flags & kPruefen) != 0;
    std::vector<CUnt*> feldUnt = m_apFeldUnt;
    if (feldUnt.empty()) {
        if (const CPDlgFeld* feld = AktFeld()) feldUnt = feld->apUnt;
    }
    const auto ausgenommen = [&](const CStpEl& element, const MinutKollision& k) {
        const char art = element.m_cArt;
        if (pruefen && m_bZeichnen && m_bZugKopie && k.pUnt == m_pZeigerUnt && k.pStd->m_nTag == m_ZugKopie.m_nTag &&
            k.pStd->m_nBeginn == m_ZugKopie.m_nBeginn) {
            return true;
        }
        if ((flags & kKlaErlaubt) != 0 && (art == 'K' || art == 'T')) return true;
        if ((flags & kAktFeldFrei) != 0 && std::find(feldUnt.begin(), feldUnt.end(), k.pUnt) != feldUnt.end()) return true;
        if ((flags & kLeErlaubt) != 0 && art == 'L') return true;
        return (flags & kRaumErlaubt) != 0 && art == 'R';
    };
    CZeitbereich* bereich = AktuellesSchuljahr().m_pAktuellerBereich;
    for (CStpEl* element : elemente) {
        if (element == nullptr) continue;
        if (pruefen && MinutGesperrt(*element, tag, von, bis)) {
            if ((flags & kOhneFrage) != 0) return 0;
            if (ShowMeldung(10013, element->m_strName, 0, {}, 0, MB_OKCANCEL) == IDCANCEL) return 0;
        }
        if (pruefen) {
            for (const MinutKollision& k : MinutKollisionen(*element, tag, von, bis)) {
                if (ausgenommen(*element, k)) continue;
                if ((flags & kOhneFrage) != 0) return 0;
                if (m_pFrageUnt != nullptr && m_pFrageUnt == GetFirstUnt()) break;
                if (ShowMeldung(10012, element->m_strName, 0, {}, 0, MB_OKCANCEL) == IDCANCEL) {
                    m_pFrageUnt = nullptr;
                    return 0;
                }
                m_pFrageUnt = GetFirstUnt();
                break;
            }
            continue;
        }
        // Taking out: every colliding lesson, until the element is free or a
        // removal is refused.
        for (;;) {
            std::vector<MinutKollision> rest = MinutKollisionen(*element, tag, von, bis);
            std::erase_if(rest, [&](const MinutKollision& k) { return ausgenommen(*element, k); });
            if (rest.empty()) break;
            CUnt& anderer = *rest.front().pUnt;
            CUntStd* std = rest.front().pStd;
            const int anzahl = anderer.m_pMinStd != nullptr ? anderer.m_pMinStd->GetAnzahl() : 0;
            if (m_pBefehle != nullptr) {
                m_pBefehle->EntplanUnt(anderer, CMinutStp::GetTag(tag).nErsterSlot, std->m_nBeginn, 0x01);
            } else {
                CMinutStp& minut = TheMinutStp();
                minut.m_pUnt = &anderer;
                minut.m_pStd = std;
                minut.DeleteMinutStd(0);
            }
            if (bereich != nullptr) bereich->MakeCurrent(0);
            if (anderer.m_pMinStd == nullptr || anderer.m_pMinStd->GetAnzahl() >= anzahl) break;
        }
    }
    return 1;
}

int CPDlgMinut::CheckElemente(CUnt& unt, const CUntStd& probe, int flags)
{
    const bool pruefen = (flags & kPruefen) != 0;
    // The question of a collision is asked once per lesson in one check.
    if (pruefen) m_pFrageUnt = nullptr;
    std::vector<CStpEl*> liste(unt.m_apLe.begin(), unt.m_apLe.end());
    if (CheckElementListe(liste, probe, flags) == 0 && pruefen) return 0;
    liste.clear();
    if (unt.HasSchueler() && !unt.m_pSchueler->m_apStudenten.empty()) {
        liste.assign(unt.m_pSchueler->m_apStudenten.begin(), unt.m_pSchueler->m_apStudenten.end());
    } else {
        liste.assign(unt.m_apKla.begin(), unt.m_apKla.end());
    }
    if (CheckElementListe(liste, probe, flags) == 0 && pruefen) return 0;
    if (pruefen && (flags & kMitRaeumen) != 0) {
        liste.assign(probe.m_apRaeume.begin(), probe.m_apRaeume.end());
        if (CheckElementListe(liste, probe, flags) == 0) return 0;
    }
    return 1;
}

int CPDlgMinut::CheckElementAtSlot(CElement& element, CUnt& /*unt*/, const CUntStd& std, int flags)
{
    auto* stpEl = dynamic_cast<CStpEl*>(&element);
    if (stpEl == nullptr) return 1;
    if ((flags & kPruefen) != 0) m_pFrageUnt = nullptr;
    return CheckElementListe({stpEl}, std, flags);
}

// ---- storing ---------------------------------------------------------------------

void CPDlgMinut::NeueHistorie(CUnt& unt, const CUntStd& std, std::uint8_t flags) const
{
    auto eintrag = std::make_unique<CPlanHistEintrag>();
    eintrag->m_nFlags = flags;
    eintrag->m_nBeginn = std.m_nBeginn;
    eintrag->m_nLaenge = std.m_nLaenge;
    eintrag->m_pStunde = TheZeitraster().GetStunde(CMinutStp::GetTag(std.m_nTag).nErsterSlot);
    eintrag->m_pUnt = &unt;
    if (m_pBefehle != nullptr) m_pBefehle->MarkHistGruppe(*eintrag);
    AddPlanHist(std::move(eintrag));
}

int CPDlgMinut::StoreMinutUnt(CUnt& unt, int tag, int beginn, int laenge, int flags)
{
    if (laenge <= 0 || !CMinutStp::GetTag(tag).Umfasst(beginn, laenge)) {
        ShowMeldung(10037);
        return 0;
    }
    int pruefFlags = 0;
    if ((flags & CMinutStundeWerte::kKlassenKollision) != 0) pruefFlags |= kKlaErlaubt;
    if ((flags & CMinutStundeWerte::kLehrerKollision) != 0) pruefFlags |= kLeErlaubt;
    if ((flags & CMinutStundeWerte::kRaumKollision) != 0) pruefFlags |= kRaumErlaubt;
    const CUntStd probe = MinutStdProbe(tag, beginn, laenge);
    if (CheckElemente(unt, probe, pruefFlags | kPruefen) == 0) return 0;
    CheckElemente(unt, probe, pruefFlags);
    CMinutStp& minut = TheMinutStp();
    minut.m_pUnt = &unt;
    const bool eigeneRaeume = (flags & (CMinutStundeWerte::kLehrerKollision | CMinutStundeWerte::kRaumKollision)) != 0;
    CUntStd* std = minut.NewMinutStd(tag, beginn, laenge, eigeneRaeume ? 1 : 0);
    if (std == nullptr) return 0;
    MinutDokumentGeaendert();
    NeueHistorie(unt, *std, CPlanHistEintrag::kVerplant);
    bool ohneRaum = false;
    for (const CKoppZeile& kopp : unt.m_aKoppZeilen) {
        const std::size_t index = kopp.m_nRaumIndex;
        if (index == 0 || index > std->m_apRaeume.size() || std->m_apRaeume[index - 1] == nullptr) ohneRaum = true;
    }
    if (ohneRaum) ShowAlert(GetModellStatusLeiste(), LinguaText(10083, 1), 0);
    if (m_pBefehle != nullptr) m_pBefehle->BuildNvpListe();
    UpdateViews(CPDlgBefehle::kHintPlanung);
    Refresh();
    return 1;
}

void CPDlgMinut::PlanSelectedUnt()
{
    const CHDoc* doc = CHDoc::GetAktuell();
    if (doc != nullptr && !doc->CanModify(CHDoc::kMitMeldung | CHDoc::kVerarbeitung)) return;
    CUnt* unt = GetFirstUnt();
    if (unt == nullptr) return;
    if (unt->m_nStunden == 0) {
        ShowMeldung(10242);
        return;
    }
    CMinutStundeWerte werte;
    const CZrStunde* stunde = GetSlotRecord(m_nAktSlot);
    werte.m_nTag = stunde != nullptr ? stunde->m_nTag : 1;
    werte.Oeffnen(*this);
    int flags = 0;
    if (!RunMinutStundeDlg(werte, flags)) return;
    if (werte.m_nBeginn == 0 || werte.m_nLaenge == 0) {
        ShowMeldung(10039);
        return;
    }
    StoreMinutUnt(*unt, werte.m_nTag, werte.m_nBeginn, werte.m_nLaenge, flags);
}

// ---- five-minute steps -----------------------------------------------------------

int CPDlgMinut::CheckMinutShift(int richtung)
{
    m_bTestSpanne = false;
    m_pSchrittUnt = nullptr;
    m_pSchrittStd = nullptr;
    m_apFeldUnt.clear();
    const CPDlgFeld* feld = AktFeld();
    if (feld == nullptr || feld->apUnt.empty() || feld->GetErsteStd() == nullptr) {
        ShowMeldung(10036);
        return 1;
    }
    CUnt* unt = feld->GetErsteUnt();
    CUntStd* std = feld->GetErsteStd();
    m_apFeldUnt = feld->apUnt;
    m_pSchrittUnt = unt;
    m_pSchrittStd = std;
    if (unt != GetFirstUnt()) ShowUnt(unt, 1);
    if (richtung == 0) return 0;
    const int beginn = MinutStdBeginn(*std);
    const int von = richtung > 0 ? beginn + MinutStdLaenge(*std) : beginn - 5;
    if (von == 0) return 0;
    if (!CMinutStp::GetTag(std->m_nTag).Umfasst(von, 5)) return 1;
    CUntStd probe = *std;
    probe.m_nBeginn = static_cast<std::uint16_t>(untsatz::MinutenZuSchritten(von));
    probe.m_nLaenge = 1;
    if (CheckElemente(*unt, probe, kPruefen | kAktFeldFrei | kMitRaeumen) == 0) return 1;
    m_TestSpanne = probe;
    m_bTestSpanne = true;
    return 0;
}

void CPDlgMinut::ShiftMinutUnt(int startSchritte, int laengeSchritte)
{
    CUnt* unt = m_pSchrittUnt;
    CUntStd* std = m_pSchrittStd;
    const auto ende = [this] {
        m_bTestSpanne = false;
        m_pSchrittUnt = nullptr;
        m_pSchrittStd = nullptr;
        m_apFeldUnt.clear();
    };
    if (unt == nullptr || std == nullptr) return ende();
    const int beginn = MinutStdBeginn(*std) + 5 * startSchritte;
    const int laenge = MinutStdLaenge(*std) + 5 * laengeSchritte;
    if (beginn <= 0 || laenge <= 0) return ende();
    if (m_bTestSpanne) CheckElemente(*unt, m_TestSpanne, kAktFeldFrei);
    CMinutStp& minut = TheMinutStp();
    minut.RemoveMinutStd(*unt, *std);
    auto& hist = ThePlanListen().m_apHist;
    const CZrStunde* erste = TheZeitraster().GetStunde(CMinutStp::GetTag(std->m_nTag).nErsterSlot);
    bool ersetzt = false;
    if (!hist.empty()) {
        const CPlanHistEintrag& neuester = *hist.front();
        ersetzt = neuester.m_nFlags == CPlanHistEintrag::kVerplant && neuester.m_pUnt == unt && neuester.m_pStunde == erste &&
                  neuester.m_nBeginn == std->m_nBeginn && neuester.m_nLaenge == std->m_nLaenge;
    }
    if (ersetzt) {
        hist.erase(hist.begin());
    } else {
        NeueHistorie(*unt, *std, CPlanHistEintrag::kEntplant);
    }
    std->m_nBeginn = static_cast<std::uint16_t>(untsatz::MinutenZuSchritten(beginn));
    std->m_nLaenge = static_cast<std::uint16_t>(laenge / untsatz::kMinutenProSchritt);
    minut.EnterMinutStd(*unt, *std);
    minut.m_pUnt = unt;
    minut.SortMinutStd();
    // A replaced placement entry stands alone; a step after a removal is
    // undone together with it.
    NeueHistorie(*unt, *std,
                 ersetzt ? CPlanHistEintrag::kVerplant
                         : static_cast<std::uint8_t>(CPlanHistEintrag::kVerplant | CPlanHistEintrag::kPaar));
    minut.m_pUnt = unt;
    minut.m_pStd = std;
    minut.AssignRooms(0);
    MinutDokumentGeaendert();
    if (m_pBefehle != nullptr) m_pBefehle->BuildNvpListe();
    UpdateViews(CPDlgBefehle::kHintPlanung);
    const int spalte = MinutenSpalte(m_Modell.Achse(std->m_nTag, beginn) + laenge / 2);
    ShowUnt(unt, 1);
    m_nAktSlot = 0;
    GotoCell(m_nAktZeile, spalte, 0);
    ende();
}

bool CPDlgMinut::EigenerBefehl(int befehl)
{
    switch (befehl) {
        case 31006: PlanSelectedUnt(); return true;
        case 31022:
            if (CheckMinutShift(1) == 0) ShiftMinutUnt(0, 1);
            return true;
        case 31023:
            if (CheckMinutShift(0) == 0) ShiftMinutUnt(0, -1);
            return true;
        case 31024:
            if (CheckMinutShift(1) == 0) ShiftMinutUnt(1, 0);
            return true;
        case 31025:
            if (CheckMinutShift(-1) == 0) ShiftMinutUnt(-1, 0);
            return true;
        default: return false;
    }
}
