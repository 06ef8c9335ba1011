#include "optimiser/raumoptimierung.h"

#include <algorithm>

#include "base/schuljahrbasis.h"
#include "base/zeitbereich.h"
#include "model/ausweichiter.h"
#include "model/daten.h"
#include "model/dokumentaenderung.h"
#include "model/elliste.h"
#include "model/fensterdienste.h"
#include "model/kla.h"
#include "model/le.h"
#include "model/opteinstellungen.h"
#include "model/optsteuerung.h"
#include "model/periodenverw.h"
#include "model/planungszustand.h"
#include "model/raum.h"
#include "model/raumzuordnung.h"
#include "model/unt.h"
#include "model/untiter.h"
#include "model/untliste.h"
#include "optimiser/optimierung.h"
#include "optimiser/optkontext.h"
#include "optimiser/uzeitpruefer.h"

namespace {

// The room exponent from which a compulsory room is impossible to leave.
constexpr int kRaumZwangExponent = 4;
// The room's cost in a room block: the home room counts this much more.
constexpr int kStammraumFlag = 0x10;

// Makes the active period's range current (forced): the first range of
// the school year.
void RaumOptBereichAktuell()
{
    CSchuljahrBasis& schuljahr = AktuellesSchuljahr();
    if (!schuljahr.m_apZeitbereiche.empty()) schuljahr.m_apZeitbereiche.front()->MakeCurrent(1);
}

// The lesson stands on an own site: a planned room of its rows, or its
// own site mark, names a dislocation.
bool RaumOptDisloziert(const CUnt& unt)
{
    if (static_cast<unsigned char>(unt.m_OptDaten.m_cDisloz) > ' ') return true;
    for (const CUntRaumZeile& zeile : unt.m_aRaumZeilen) {
        if (zeile.m_pRaum != nullptr && zeile.m_pRaum->m_cDisloz != ' ') return true;
    }
    return false;
}

}  // namespace

bool RaumOptFixiert(const CUnt& unt)
{
    return (unt.m_nFlags & CUnt::kFixiert) != 0 || (unt.m_nZustand2 & CUnt::kZ2AlleFix) != 0;
}

CRaumOptimierung& TheRaumOptimierung() { return TheOptKontext().Teil<CRaumOptimierung>(); }

bool COptimiererDienste::KollisionsMarkierung() const { return TheRaumOptimierung().m_nMarkierung != 0; }

CRaumOptimierung::CRaumOptimierung()
    : m_pKette(std::make_unique<CRaumSchritt>(*this, CRaumSchritt::Art::kKette)),
      m_pBilliger(std::make_unique<CRaumSchritt>(*this, CRaumSchritt::Art::kBilliger)),
      m_pTausch(std::make_unique<CRaumSchritt>(*this, CRaumSchritt::Art::kTausch)),
      m_pWunsch(std::make_unique<CRaumSchritt>(*this, CRaumSchritt::Art::kWunsch)),
      m_pUebergabe(std::make_unique<CRaumSchritt>(*this, CRaumSchritt::Art::kUebergabe)),
      m_pBesetzer(std::make_unique<CRaumSchritt>(*this, CRaumSchritt::Art::kBasis)),
      m_Halbtag(*this)
{
}

CRaumOptimierung::~CRaumOptimierung() = default;

bool CRaumOptimierung::Eligible(const CUnt* unt, const CUntStd* std, int optionen) const
{
    if (unt == nullptr) return false;
    if ((optionen & kOhneBereichTest) == 0 && unt->m_pZeitbereich != nullptr &&
        (unt->m_pZeitbereich->m_wFlags & CZeitbereich::kAktMehr) != 0) {
        return false;
    }
    if (!m_bFixierte && (RaumOptFixiert(*unt) || (std != nullptr && (std->m_nFlags & CUntStd::kFixiert) != 0))) {
        return false;
    }
    return m_bDislozierte || !RaumOptDisloziert(*unt);
}

bool CRaumOptimierung::IsRoomEligible(const CUnt* unt, int stunde, int optionen) const
{
    if (unt == nullptr) return false;
    if (unt->m_pZeitbereich != nullptr && (unt->m_pZeitbereich->m_wFlags & CZeitbereich::kAktMehr) != 0) return false;
    return Eligible(unt, unt->GetStd(stunde), optionen);
}

bool CRaumOptimierung::IstStammraum(const CRaum* raum) const
{
    return raum != nullptr && m_Stammraeume.find(raum) != m_Stammraeume.end();
}

CStpEl* CRaumOptimierung::Verknuepft(const CUnt& unt, int zeile) const
{
    const auto it = m_Verknuepfung.find(&unt);
    if (it == m_Verknuepfung.end() || zeile < 0 || static_cast<std::size_t>(zeile) >= it->second.size()) return nullptr;
    return it->second[static_cast<std::size_t>(zeile)];
}

void CRaumOptimierung::Vergessen()
{
    m_Verknuepfung.clear();
    m_Stammraeume.clear();
    m_Halbtag.Leeren();
}

void CRaumOptimierung::Zyklus()
{
    CRaumSchritt& kette = *m_pKette;
    CRaumSchritt& uebergabe = *m_pUebergabe;
    kette.Walk(kModusBlock | kModusK);
    if (m_nKettenTiefe == kKetteEins) {
        RoomBlocks(1);
        m_nKettenTiefe = kKetteGanz;
        RoomBlocks(1);
        m_nKettenTiefe = kKetteEins;
        kette.Walk(kModusBlock);
        RoomBlocks(0);
        m_nKettenTiefe = kKetteGanz;
        RoomBlocks(0);
        m_nKettenTiefe = kKetteEins;
    }
    kette.Walk(kModusBlock);
    for (m_nDurchlauf = 3; m_nDurchlauf > 0; --m_nDurchlauf) {
        kette.Walk(0);
        if (m_nDurchlauf > 2) continue;
        m_nMarkierung = 1;
        kette.Walk(0);
        m_nMarkierung = 0;
        uebergabe.Walk(0);
        kette.Walk(0);
    }
    m_nDurchlauf = 1;
    uebergabe.Walk(0);
    kette.Walk(0);
}

void CRaumOptimierung::HalbtagsRaeume()
{
    m_Halbtag.Run('K');
    m_Halbtag.Run('L');
}

void CRaumOptimierung::MinutenRaeume()
{
    // Gap: no rule: the minute planner has no room assignment of its own, so each row takes the first room of its chain the minute timetable admits.
    CUntIter iter(TheUntListe(), CUntIter::kBereichAktuell | CUntIter::kMitRaumZeilen);
    while (CUnt* unt = iter.Next()) {
        const int tiefe = (unt->m_nFlags & CUnt::kKeinAusweichraum) != 0 ? kKetteEins : kKetteGanz;
        CUntStdPos pos;
        unt->NextStd(pos, CUnt::kStdStart);
        while (CUntStd* std = unt->NextStd(pos, 0)) {
            for (std::size_t zeile = 0; zeile < unt->m_aRaumZeilen.size(); ++zeile) {
                const auto hat = [std, zeile] { return zeile < std->m_apRaeume.size() && std->m_apRaeume[zeile] != nullptr; };
                if (hat()) continue;
                CAusweichIter kette(unt->m_aRaumZeilen[zeile].m_pRaum, tiefe);
                while (CRaum* raum = kette.Next(0)) {
                    unt->SetzeRaum(raum, *std, static_cast<int>(zeile));
                    if (hat()) break;
                }
            }
        }
    }
}

void CRaumOptimierung::ExtraPhase()
{
    if (m_nKettenTiefe != kKetteEins) {
        RaumOptBereichAktuell();
        HalbtagsRaeume();
        for (int i = 0; i < 2; ++i) {
            m_pTausch->Walk(kModusAlle);
            RaumOptBereichAktuell();
            HalbtagsRaeume();
            m_pBilliger->Walk(kModusAlle);
        }
    }
    m_pWunsch->Walk(kModusAlle);
}

void CRaumOptimierung::RoomBlocks(int optionen)
{
    for (m_nDurchlauf = 6; m_nDurchlauf >= 2; --m_nDurchlauf) {
        CUntIter iter(TheUntListe(), CUntIter::kOhneInaktive | CUntIter::kMitRaumZeilen);
        while (CUnt* unt = iter.Next()) {
            if (unt->m_nStunden < m_nDurchlauf || unt->m_nStunden < 2) continue;
            const bool r = (unt->m_nFlags & CUnt::kSelberRaum) != 0;
            const bool k = (unt->m_nFlags & CUnt::kKeinAusweichraum) != 0 && m_nKettenTiefe == kKetteEins;
            if (!r && !k) continue;
            if (unt->HasDoppelStd() != ((optionen & 1) != 0)) continue;
            for (std::size_t zeile = 0; zeile < unt->m_aRaumZeilen.size(); ++zeile) {
                RoomBlockForRow(*unt, static_cast<int>(zeile), optionen);
            }
        }
    }
    m_nDurchlauf = 1;
}

void CRaumOptimierung::RoomBlockForRow(CUnt& unt, int zeile, int optionen)
{
    const CUntRaumZeile& reihe = unt.m_aRaumZeilen[static_cast<std::size_t>(zeile)];
    const auto index = static_cast<std::size_t>(zeile);
    // The hours of the lesson in slot order; only rows without any room.
    std::vector<CUntStd*> stunden;
    const int wochen = std::min<int>(unt.m_nStunden, static_cast<int>(unt.m_aStd.size()));
    for (int i = 0; i < wochen; ++i) {
        CUntStd& std = unt.m_aStd[static_cast<std::size_t>(i)];
        if (!std.IstPlatziert()) continue;
        if (index < std.m_apRaeume.size() && std.m_apRaeume[index] != nullptr) return;
        stunden.push_back(&std);
    }
    std::sort(stunden.begin(), stunden.end(), [](const CUntStd* a, const CUntStd* b) { return a->m_nStunde < b->m_nStunde; });
    const auto frei = [](CRaum& raum, int stunde) {
        constexpr std::uint32_t kZu = CStpElSlot::kFixiert | CStpElSlot::kMarkiert;
        const CStpElSlot* slot = raum.m_aSlots.GetSlot(stunde);
        return slot != nullptr && slot->m_pUnt == nullptr && (slot->m_nZustand & kZu) == 0 &&
               raum.GetZeitwunsch(stunde) != 1;
    };
    CRaum* bester = nullptr;
    int besterWert = 0;
    int besterFrei = 0;
    CAusweichIter kette(reihe.m_pRaum, m_nKettenTiefe);
    while (CRaum* raum = kette.Next(0)) {
        int f = 5;
        const int n = reihe.m_nSchueler;
        const int c = raum->m_nKapazitaet;
        if (n > 0 && c > 0 && m_bKapazitaet) {
            if (c < n) continue;
            f = (c - n) * 30 / c;
            if (f > 29) continue;
        }
        int i = 0;
        bool fallen = false;
        for (const CUntStd* std : stunden) {
            if (frei(*raum, std->m_nStunde)) {
                ++i;
            } else if ((optionen & 1) != 0 && unt.IsNachbarPlaziert(std->m_nStunde)) {
                fallen = true;
                break;
            }
        }
        if (fallen || i < 2) continue;
        const int wert = f + 10 * (100 + (IstStammraum(raum) ? kStammraumFlag : 0) - 3 * i);
        if (bester == nullptr || wert < besterWert) {
            bester = raum;
            besterWert = wert;
            besterFrei = i;
        }
    }
    if (bester == nullptr || besterFrei < 2) return;
    for (CUntStd* std : stunden) {
        if (!frei(*bester, std->m_nStunde)) continue;
        unt.SetzeRaum(bester, *std, zeile);
        if (CStpElSlot* slot = bester->m_aSlots.GetSlot(std->m_nStunde)) slot->m_nZustand |= kFestMarke;
    }
}

void CRaumOptimierung::VerknuepfeZeilen()
{
    m_Verknuepfung.clear();
    CUntIter iter(TheUntListe(), CUntIter::kMitRaumZeilen);
    while (CUnt* unt = iter.Next()) {
        std::vector<CStpEl*>& links = m_Verknuepfung[unt];
        links.assign(unt->m_aRaumZeilen.size(), nullptr);
        for (CKla* kla : unt->m_apKla) {
            if (kla == nullptr || kla->m_pRaum == nullptr) continue;
            for (std::size_t i = 0; i < links.size(); ++i) {
                if (links[i] == nullptr && unt->m_aRaumZeilen[i].m_pWunschRaum == kla->m_pRaum) {
                    links[i] = kla;
                    break;
                }
            }
        }
        for (CLe* le : unt->m_apLe) {
            if (le == nullptr || le->m_pRaum == nullptr) continue;
            for (std::size_t i = 0; i < links.size(); ++i) {
                if (links[i] == nullptr && unt->m_aRaumZeilen[i].m_pRaum == le->m_pRaum) {
                    links[i] = le;
                    break;
                }
            }
        }
    }
}

void CRaumOptimierung::MarkenZuruecksetzen()
{
    m_Stammraeume.clear();
    constexpr std::uint32_t kMarken = kGewuenscht | kBlockMarke | kFestMarke;
    for (const auto& element : TheDaten().GetListe('R')->Elemente()) {
        auto* raum = dynamic_cast<CRaum*>(element.get());
        if (raum == nullptr) continue;
        for (CStpElSlot& slot : raum->m_aSlots) slot.m_nZustand &= ~kMarken;
    }
    for (const char art : {'K', 'L'}) {
        for (const auto& element : TheDaten().GetListe(art)->Elemente()) {
            if (element == nullptr || element->IsGeloescht()) continue;
            if (auto* raum = dynamic_cast<CRaum*>(element->m_pRaum)) m_Stammraeume.insert(raum);
        }
    }
}

void CRaumOptimierung::RaeumeFreigeben()
{
    CUntIter iter(TheUntListe(), CUntIter::kMitRaumZeilen);
    while (CUnt* unt = iter.Next()) {
        const int wochen = std::min<int>(unt->m_nStunden, static_cast<int>(unt->m_aStd.size()));
        for (int i = 0; i < wochen; ++i) {
            CUntStd& std = unt->m_aStd[static_cast<std::size_t>(i)];
            if (!std.IstPlatziert() || !Eligible(unt, &std, kOhneBereichTest)) continue;
            for (CRaum* raum : std::vector<CRaum*>(std.m_apRaeume)) {
                if (raum != nullptr) unt->GibRaumFrei(raum, std.m_nStunde);
            }
        }
    }
}

void CRaumOptimierung::Auffrischen(int hint)
{
    if (IFensterDienste* dienste = GetFensterDienste()) {
        dienste->UpdateAllViews(hint);
        dienste->PumpMessages();
    }
}

bool CRaumOptimierung::Run()
{
    // The run keeps to the context it starts in.
    COptKontextAuswahl kontext(TheOptKontext());
    m_nMarkierung = 0;
    MarkDokumentGeaendert();
    m_nRaeume = 0;
    for (const auto& element : TheDaten().GetListe('R')->Elemente()) {
        if (element != nullptr && !element->IsGeloescht()) ++m_nRaeume;
    }
    if (m_nRaeume == 0) return false;
    // The room choice of the placements follows the settings.
    CRaumVergabe& vergabe = TheRaumVergabe();
    vergabe.m_bKapazitaet = m_bKapazitaet;
    vergabe.m_bRaumZwang = (TheOptEinstellungen().m_nRaumEinstellung & 0x0F) >= kRaumZwangExponent;

    if (COptimierung::GetPlanung() == 0 && GetPlanVorbereitung() != 2) {
        COptSteuerung& steuerung = TheOptSteuerung();
        const std::uint8_t vorher = steuerung.m_nLaufZustand;
        steuerung.m_nLaufZustand = 6;
        TheOptimierung().Vorbereiten();
        steuerung.m_nLaufZustand = vorher;
    }
    RaumOptBereichAktuell();
    Vergessen();
    VerknuepfeZeilen();
    MarkenZuruecksetzen();
    RaeumeFreigeben();
    m_nTauschVersuche = 0;
    m_nTauschDurchgefuehrt = 0;
    RaumOptBereichAktuell();
    Auffrischen(0);

    m_nKettenTiefe = kKetteEins;
    m_nDurchlauf = 1;
    m_bBlockPhase = true;
    m_bElementMarken = false;
    for (int zyklus = 0; zyklus < 2; ++zyklus) {
        Zyklus();
        if (zyklus > 0) ExtraPhase();
        Auffrischen(0x2000);
        m_nKettenTiefe = kKetteGanz;
    }
    m_bBlockPhase = false;
    for (int i = 0; i < 3; ++i) {
        m_pTausch->Walk(kModusAlle);
        m_bElementMarken = true;
        RaumOptBereichAktuell();
        HalbtagsRaeume();
        Auffrischen(0);
    }
    SetPlanVorbereitung(0);
    ThePeriodenVerw().NotifyAenderung(2);
    return true;
}
