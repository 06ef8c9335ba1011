#include "planning/totaldiag.h"

#include <algorithm>
#include <set>

#include "base/schuljahrbasis.h"
#include "base/zeitbereich.h"
#include "document/hdoc.h"
#include "model/daten.h"
#include "model/elliste.h"
#include "model/kla.h"
#include "model/le.h"
#include "model/planungszustand.h"
#include "model/schule.h"
#include "model/unt.h"
#include "model/untliste.h"
#include "model/untstd.h"
#include "model/zeitraster.h"
#include "model/zrstunde.h"
#include "optimiser/optimierung.h"
#include "optimiser/slotbewertung.h"
#include "planning/diagfenster.h"
#include "planning/diagkatalog.h"

namespace {

// The evaluation options of a lesson rated at the watched period: the rows
// cleared, only the watched slot, only the examined element's passes; for
// teachers the teacher passes alone.
constexpr int kTotalDiagLehrerFlags = 23;
constexpr int kTotalDiagKlassenFlags = 27;

// What the total diagnosis changes of the evaluation, put back afterwards.
struct STotalDiagBewertungsStand {
    explicit STotalDiagBewertungsStand(CBewertung& b)
        : bewertung(b), unt(b.m_pUnt), stunde(b.m_nStunde), fokus(b.m_pFokus), lehrerAus(b.m_bLehrerAus)
    {
    }
    ~STotalDiagBewertungsStand()
    {
        bewertung.m_pUnt = unt;
        bewertung.m_nStunde = stunde;
        bewertung.m_pFokus = fokus;
        bewertung.m_bLehrerAus = lehrerAus;
    }
    STotalDiagBewertungsStand(const STotalDiagBewertungsStand&) = delete;
    STotalDiagBewertungsStand& operator=(const STotalDiagBewertungsStand&) = delete;

    CBewertung& bewertung;
    CUnt* unt;
    int stunde;
    CStpEl* fokus;
    bool lehrerAus;
};

}  // namespace

CTotalDiag& TheTotalDiag() { return TheSchule().Teil<CTotalDiag>(); }

CTotalDiagEintrag* CTotalDiag::AktEintrag()
{
    return m_nEintrag >= 0 && static_cast<std::size_t>(m_nEintrag) < m_aEintraege.size()
               ? &m_aEintraege[static_cast<std::size_t>(m_nEintrag)]
               : nullptr;
}

CTotalDiagEintrag* CTotalDiag::FindOrCreateEntry(CStpEl& element)
{
    const auto it = std::find_if(m_aEintraege.begin(), m_aEintraege.end(),
                                 [&](const CTotalDiagEintrag& e) { return e.element == &element; });
    if (it != m_aEintraege.end()) {
        m_nEintrag = static_cast<int>(it - m_aEintraege.begin());
        return &*it;
    }
    m_nEintrag = -1;
    if (element.m_cArt == 'L' && IsLePlatzhalter(static_cast<const CLe*>(&element))) return nullptr;
    CTotalDiagEintrag eintrag;
    eintrag.posten.resize(static_cast<std::size_t>(TheZeitraster().GetStunden()) + 1);
    eintrag.element = &element;
    m_aEintraege.push_back(std::move(eintrag));
    m_nEintrag = static_cast<int>(m_aEintraege.size()) - 1;
    return &m_aEintraege.back();
}

void CTotalDiag::SelectElement(CStpEl& element)
{
    m_pElement = &element;
    FindOrCreateEntry(element);
}

int CTotalDiag::PeriodenPunkte(int stunde) const { return TheBewertung().Wert(stunde); }

void CTotalDiag::RecordPeriodPoints()
{
    int p = PeriodenPunkte(m_nBeobachtet);
    if (p <= 0) return;
    p = std::min(p, kMaxPunkte);
    m_nPunkte += p;
    CTotalDiagEintrag* eintrag = AktEintrag();
    if (eintrag == nullptr) return;
    eintrag->punkte += p;
    for (std::size_t i = 0; i < eintrag->schlecht.size(); ++i) {
        if (eintrag->schlechtPunkte[i] >= p) continue;
        for (std::size_t j = eintrag->schlecht.size() - 1; j > i; --j) {
            eintrag->schlecht[j] = eintrag->schlecht[j - 1];
            eintrag->schlechtPunkte[j] = eintrag->schlechtPunkte[j - 1];
        }
        eintrag->schlecht[i] = m_nBeobachtet;
        eintrag->schlechtPunkte[i] = p;
        return;
    }
}

void CTotalDiag::RecordPenalty(int grund, int wert, int stunde, int flags)
{
    const CZeitraster& raster = TheZeitraster();
    const CZrStunde* hier = raster.GetStunde(stunde);
    const CZrStunde* beobachtet = raster.GetStunde(m_nBeobachtet);
    bool betrifft = false;
    if ((flags & 2) != 0) {
        betrifft = hier != nullptr && beobachtet != nullptr && hier->m_nHalbtag == beobachtet->m_nHalbtag;
    } else if ((flags & 4) != 0) {
        betrifft = hier != nullptr && beobachtet != nullptr && hier->m_nTag == beobachtet->m_nTag;
    } else {
        betrifft = stunde == m_nBeobachtet;
    }
    if (!betrifft) return;
    if ((flags & 1) != 0) {
        m_nLetzteStufe = wert;
        return;
    }
    const int sprung = wert - m_nLetzteStufe;
    m_nLetzteStufe = wert;
    if (sprung >= kMinSprung) RecordJump(m_nBeobachtet, sprung, grund);
}

void CTotalDiag::RecordJump(int stunde, int sprung, int grund)
{
    if (sprung < kMinSprung) return;
    CTotalDiagEintrag* eintrag = AktEintrag();
    if (eintrag == nullptr || stunde < 0 || static_cast<std::size_t>(stunde) >= eintrag->posten.size()) return;
    CTotalDiagPosten& posten = eintrag->posten[static_cast<std::size_t>(stunde)];
    if (sprung <= posten.sprung) return;
    posten.sprung = sprung;
    posten.grund = static_cast<std::uint8_t>(grund);
}

void CTotalDiag::EvaluateLesson(CUnt& unt)
{
    if (unt.m_pZeitbereich != nullptr && !unt.m_pZeitbereich->Overlaps(&TheDiagFenster().m_Woche)) return;
    CBewertung& bewertung = TheBewertung();
    const bool lehrer = m_cArt == 'L';
    std::vector<CStpEl*> elemente;
    if (lehrer) {
        elemente.assign(unt.m_apLe.begin(), unt.m_apLe.end());
    } else {
        elemente.assign(unt.m_apKla.begin(), unt.m_apKla.end());
        bewertung.m_bLehrerAus = true;
    }
    const int flags = lehrer ? kTotalDiagLehrerFlags : kTotalDiagKlassenFlags;
    int offen = 0;
    if (m_nBeobachtet == 0) {
        offen = unt.CountOffeneStd();
        m_nOffen += offen;
        m_nPunkte += kMaxPunkte * offen;
    }
    for (CStpEl* element : elemente) {
        if (element == nullptr) continue;
        m_pElement = element;
        CTotalDiagEintrag* eintrag = FindOrCreateEntry(*element);
        if (eintrag == nullptr) continue;
        if (m_nBeobachtet == 0) {
            eintrag->offen += offen;
            eintrag->punkte += kMaxPunkte * offen;
            continue;
        }
        bewertung.m_nStunde = m_nBeobachtet;
        bewertung.m_pFokus = element;
        bewertung.SetUnt(unt, flags);
        RecordPeriodPoints();
    }
    bewertung.m_bLehrerAus = false;
}

void CTotalDiag::LessonBewerten(CUnt& unt, int /*flags*/)
{
    std::set<int> stunden;
    for (const CUntStd& std : unt.m_aStd) {
        if (std.IstPlatziert()) stunden.insert(std.m_nStunde);
    }
    for (const int stunde : stunden) {
        m_nBeobachtet = stunde;
        EvaluateLesson(unt);
    }
    if (unt.CountOffeneStd() > 0) {
        m_nBeobachtet = 0;
        EvaluateLesson(unt);
    }
}

void CTotalDiag::KlassenDurchlauf()
{
    const CElListe* klassen = TheDaten().GetListe('K');
    if (klassen == nullptr) return;
    CBewertung& bewertung = TheBewertung();
    const int slots = TheZeitraster().GetStunden();
    for (int i = 0; i < klassen->GetSize(); ++i) {
        auto* kla = dynamic_cast<CKla*>(klassen->GetAt(i));
        if (kla == nullptr) continue;
        SelectElement(*kla);
        for (int s = 1; s <= slots; ++s) {
            const CStpElSlot* slot = kla->m_aSlots.GetSlot(s);
            if (slot == nullptr || slot->m_pUnt != nullptr) continue;
            m_nBeobachtet = s;
            bewertung.m_nStunde = s;
            bewertung.m_pFokus = kla;
            bewertung.RateFree(*kla, CBewertung::kLeeren | CBewertung::kNurEigene);
            RecordPeriodPoints();
        }
    }
}

void CTotalDiag::Recompute()
{
    if (m_fnWaechter && !m_fnWaechter()) return;
    const CHDoc* doc = CHDoc::GetAktuell();
    if (doc == nullptr || !doc->IsTitelGesetzt()) return;
    SetPlanVorbereitung(0);
    TheOptimierung().Vorbereiten();
    m_bModus = true;
    m_aEintraege.clear();
    m_aEintraege.reserve(200);
    m_nEintrag = -1;
    m_nPunkte = 0;
    m_nOffen = 0;
    ITotalDiagHaken* vorher = SetTotalDiagHaken(this);
    {
        const STotalDiagBewertungsStand stand(TheBewertung());
        // Each lesson is rated in its own validity range; the range current
        // before is current again afterwards.
        CZeitbereich* const bereichVorher = AktuellesSchuljahr().m_pAktuellerBereich;
        for (CUnt* unt : TheUntListe().m_apPlanListe) {
            if (unt == nullptr) continue;
            if (unt->m_pZeitbereich != nullptr) unt->m_pZeitbereich->MakeCurrent(0);
            LessonBewerten(*unt, 0);
        }
        if (bereichVorher != nullptr) bereichVorher->MakeCurrent(0);
        if (m_cArt == 'K') KlassenDurchlauf();
    }
    SetTotalDiagHaken(vorher);
    m_nBeobachtet = 0;
    m_pElement = nullptr;
    m_bModus = false;
}

void CTotalDiag::Close()
{
    m_aEintraege.clear();
    m_nEintrag = -1;
    m_pElement = nullptr;
}

std::string CTotalDiag::ItemReasonText(const CTotalDiagPosten& posten) { return DiagGrundText(posten.grund); }
