// The conversion of the period timetable into minute placements: by the
// periods' clock times (kind A) or by the subjects' lesson lengths and the
// elements' pauses, slot by slot (kind B).

#include <algorithm>
#include <vector>

#include "base/zeitbereich.h"
#include "model/daten.h"
#include "model/detail/untsatzspalten.h"
#include "model/elliste.h"
#include "model/kla.h"
#include "model/le.h"
#include "model/minuteneinstellungen.h"
#include "model/planungszustand.h"
#include "model/schuljahr.h"
#include "model/stpel.h"
#include "model/unt.h"
#include "model/untliste.h"
#include "model/untstd.h"
#include "model/untstdliste.h"
#include "model/zeitraster.h"
#include "model/zrstunde.h"
#include "model/zrstundendef.h"
#include "model/zrtagdef.h"
#include "planning/minutstp.h"

namespace {

constexpr int kUmstellMaxMinute = 1800;

// The lesson's second-half flag: one of its periods holds only the second
// half of its slot.
bool UmstellZweiteHaelfte(const CUnt& unt)
{
    return std::any_of(unt.m_aStd.begin(), unt.m_aStd.end(),
                       [](const CUntStd& std) { return (std.m_nFlags & CUntStd::kZweiteHaelfte) != 0; });
}

bool UmstellEndetHalb(const CUnt& unt) { return (unt.m_nFlags & CUnt::kHalbeStunde) != 0; }

std::vector<CUnt*> UmstellUnterrichte()
{
    CUntListe& liste = TheUntListe();
    if (liste.m_apPlanListe.empty()) liste.ResetPlanMarks();
    return liste.m_apPlanListe;
}

}  // namespace

void CMinutStp::Convert()
{
    SetMinutenModus(true);
    for (const auto& unt : TheUntListe().Unterrichte()) {
        if (unt == nullptr) continue;
        if (unt->m_pMinStd == nullptr) {
            unt->m_pMinStd = std::make_unique<CUntStdListe>();
        } else {
            unt->m_pMinStd->Reset();
        }
    }
    InitMinutStp();
    CSchuljahr& schuljahr = TheSchuljahr();
    schuljahr.m_pAktuellerBereich = nullptr;
    schuljahr.UpdateZeitraeume();
    // The slot tables hold minute placements from here on; the planning
    // structures built on them are gone, also when the dialog is cancelled
    // and the period timetable returns.
    SetPlanVorbereitung(0);
    const int stunden = TheZeitraster().GetStunden();
    for (const char art : {'K', 'L', 'R', 'T'}) {
        CElListe* liste = TheDaten().GetListe(art);
        if (liste == nullptr) continue;
        for (const auto& element : liste->Elemente()) {
            if (auto* stpEl = dynamic_cast<CStpEl*>(element.get())) stpEl->m_aSlots.Dimensionieren(stunden);
        }
    }
    m_bUmstellen = true;
    m_aLetzteStunde.clear();
    for (const char art : {'K', 'T', 'L', 'R', 'F'}) {
        CElListe* liste = TheDaten().GetListe(art);
        if (liste == nullptr) continue;
        for (const auto& element : liste->Elemente()) {
            if (element == nullptr) continue;
            BuildSpannen(*element);
            if (art == 'K' || art == 'L' || art == 'T') BuildTagesSpannen(*element);
        }
    }
    if (m_nUmstellArt == 1) {
        ConvertLessons(0);
    } else if (m_nUmstellArt == 2) {
        for (int s = 1; s <= stunden; ++s) ConvertLessons(s);
    }
    m_bUmstellen = false;
    m_pUnt = nullptr;
    m_pStd = nullptr;
    m_pPeriodenStd = nullptr;
}

void CMinutStp::ConvertLessons(int stunde)
{
    const CZeitraster& raster = TheZeitraster();
    for (CUnt* unt : UmstellUnterrichte()) {
        if (unt == nullptr) continue;
        m_pUnt = unt;
        if (unt->m_pZeitbereich != nullptr) unt->m_pZeitbereich->MakeCurrent(0);
        if (unt->m_pMinStd == nullptr) unt->m_pMinStd = std::make_unique<CUntStdListe>();
        CUntStdListe& liste = *unt->m_pMinStd;
        if (liste.m_nMinutenProStd == 0) liste.m_nMinutenProStd = static_cast<std::int16_t>(StdLaenge());
        const int proStd = liste.m_nMinutenProStd;
        if (liste.m_nSpanne == 0) liste.m_nSpanne = static_cast<std::int16_t>(proStd);
        m_nAktStunde = stunde;
        const CZrStunde* zr = raster.GetStunde(stunde);
        m_nAktTag = zr != nullptr ? zr->m_nTag : 0;
        m_nAktPeriode = zr != nullptr ? zr->m_nPeriode : 0;

        const int halbe = 2 * unt->m_nStunden - (UmstellEndetHalb(*unt) ? 1 : 0);
        if (liste.m_nMinuten == 0) liste.m_nMinuten = static_cast<std::int16_t>(proStd * halbe / 2);
        if (m_nUmstellArt == 1) {
            if (liste.m_nMinutenGesamt == 0 && unt->m_nJahresStunden != 0) {
                liste.m_nMinutenGesamt = proStd * unt->m_nJahresStunden;
            }
            if (liste.m_nMinutenGesamt == 0 && unt->m_pZeitbereich != nullptr && raster.GetTage() > 0) {
                liste.m_nMinutenGesamt = unt->m_pZeitbereich->m_nSchultage * liste.m_nMinuten / raster.GetTage();
            }
        }

        int erledigt = 0;
        for (std::size_t i = 0; i < unt->m_aStd.size() && erledigt < unt->m_nStunden;) {
            CUntStd& std = unt->m_aStd[i];
            if (std.m_nStunde <= 0) break;
            m_pPeriodenStd = &std;
            m_nBlock = BlockLaenge(*unt, i);
            // Only the block that holds the lesson's last period ends with
            // the half period.
            m_bLetzterBlock = erledigt + m_nBlock >= unt->m_nStunden;
            if (m_nUmstellArt == 2) {
                ConvertByPauses();
            } else {
                ConvertByTimes();
            }
            i += static_cast<std::size_t>(m_nBlock);
            erledigt += m_nBlock;
        }
    }
}

int CMinutStp::BlockLaenge(const CUnt& unt, std::size_t index) const
{
    if (m_bDoppelEinzeln || index >= unt.m_aStd.size()) return 1;
    const CZeitraster& raster = TheZeitraster();
    int laenge = 1;
    for (std::size_t k = index + 1; k < unt.m_aStd.size(); ++k) {
        const CZrStunde* vorige = raster.GetStunde(unt.m_aStd[k - 1].m_nStunde);
        const CZrStunde* diese = raster.GetStunde(unt.m_aStd[k].m_nStunde);
        if (vorige == nullptr || diese == nullptr || diese->m_nTag != vorige->m_nTag ||
            diese->m_nStunde != vorige->m_nStunde + 1 || laenge >= unt.m_nStunden) {
            break;
        }
        ++laenge;
    }
    return laenge;
}

void CMinutStp::ConvertByTimes()
{
    const CZeitraster& raster = TheZeitraster();
    const CZrStunde* zr = raster.GetStunde(m_pPeriodenStd->m_nStunde);
    if (zr == nullptr) return;
    const CZrStundenDef* def = raster.GetStundenDef(zr->m_nPeriode);
    if (def == nullptr) return;
    m_nAktStunde = zr->m_nStunde;
    m_nAktTag = zr->m_nTag;
    m_nAktPeriode = zr->m_nPeriode;
    int beginn = def->m_nVon;
    int laenge = def->m_nMinuten * m_nBlock;
    if (m_bLetzterBlock && UmstellEndetHalb(*m_pUnt)) {
        laenge -= def->m_nMinuten / 2;
        if (UmstellZweiteHaelfte(*m_pUnt)) beginn += def->m_nMinuten / 2;
    }
    NewPlacement(beginn, laenge);
}

void CMinutStp::ConvertByPauses()
{
    CUntStd& erste = *m_pPeriodenStd;
    if (erste.m_nStunde != m_nAktStunde || (erste.m_nFlags & kUmgestellt) != 0) return;
    erste.m_nFlags |= kUmgestellt;
    const int proStd = m_pUnt->m_pMinStd->m_nMinutenProStd;
    int laenge = proStd * m_nBlock;
    int beginn = GetTag(m_nAktTag).nBeginn;
    if (m_bLetzterBlock && UmstellEndetHalb(*m_pUnt)) {
        laenge -= proStd / 2;
        if (UmstellZweiteHaelfte(*m_pUnt)) beginn += proStd / 2;
    }
    beginn = EarliestStart(beginn, true);
    beginn = EarliestStart(beginn, false);
    NewPlacement(beginn, laenge);
}

int CMinutStp::EarliestStart(int beginn, bool klassen)
{
    const CZeitraster& raster = TheZeitraster();
    const CMinutTag tag = GetTag(m_nAktTag);
    if (tag.nErsterSlot == 0 || m_pUnt == nullptr) return beginn;
    const CUntStdListe* eigene = m_pUnt->m_pMinStd.get();
    const int pauseVor = eigene != nullptr ? eigene->m_nPauseVor : 0;
    const CZrStunde* aktuell = raster.GetStunde(m_nAktStunde);
    const CZrStundenDef* aktDef = raster.GetStundenDef(m_nAktPeriode);

    std::vector<CStpEl*> elemente;
    if (klassen) {
        elemente.assign(m_pUnt->m_apKla.begin(), m_pUnt->m_apKla.end());
    } else {
        elemente.assign(m_pUnt->m_apLe.begin(), m_pUnt->m_apLe.end());
    }
    for (CStpEl* element : elemente) {
        if (element == nullptr) continue;
        const int letzte = klassen ? m_aLetzteStunde[element] : 0;
        for (int j = tag.nErsterSlot; j <= tag.nLetzterSlot; ++j) {
            const CStpElSlot* e = element->m_aSlots.GetSlot(j);
            if (e == nullptr) break;
            if (e->m_pUnt == nullptr) {
                if (j == tag.nErsterSlot && j < m_nAktStunde && klassen) {
                    beginn = std::max(beginn, tag.nBeginn + (KlaPause() + StdLaenge()) * (m_nAktPeriode - 1));
                }
                break;
            }
            const int start = e->GetBeginn();
            int ende = start + e->m_nLaenge;
            int pause = element->m_nMinPause;
            if (klassen) {
                const CUntStd* andere = e->m_pUnt->FindStdBySlot(m_nAktTag, untsatz::MinutenZuSchritten(start));
                if (ende > beginn && andere != nullptr && andere->m_nStunde >= m_pPeriodenStd->m_nStunde) continue;
                const CUntStdListe* liste = e->m_pUnt->m_pMinStd.get();
                pause = std::max({pause, liste != nullptr ? static_cast<int>(liste->m_nPauseNach) : 0, pauseVor});
                if (m_nAktPeriode > 2 && letzte < m_nAktStunde - 1 && aktDef != nullptr && aktuell != nullptr) {
                    int periodenBeginn = aktDef->m_nVon;
                    if (UmstellZweiteHaelfte(*m_pUnt)) periodenBeginn += aktDef->m_nMinuten / 2;
                    ende = std::max(ende, periodenBeginn - pause);
                }
            }
            beginn = std::max(beginn, ende + pause);
        }
        if (klassen) m_aLetzteStunde[element] = m_nAktStunde + m_nBlock - 1;
    }
    return beginn;
}

void CMinutStp::NewPlacement(int beginn, int laenge)
{
    if (m_pUnt == nullptr || m_pPeriodenStd == nullptr) return;
    // Placements lie on the five-minute steps: a start between two steps
    // moves to the later one, so that no pause gets shorter.
    const int rest = (beginn - untsatz::kErsteMinute) % untsatz::kMinutenProSchritt;
    if (rest > 0) beginn += untsatz::kMinutenProSchritt - rest;
    const CMinutTag tag = GetTag(m_nAktTag);
    if (!tag.Umfasst(beginn, laenge)) return;
    beginn = std::clamp(beginn, untsatz::kErsteMinute, kUmstellMaxMinute);
    laenge = std::clamp(laenge, 1, kUmstellMaxMinute);
    if (m_pUnt->m_pMinStd == nullptr) m_pUnt->m_pMinStd = std::make_unique<CUntStdListe>();
    CUntStd neu;
    neu.m_nTag = static_cast<std::uint8_t>(m_nAktTag);
    neu.m_nBeginn = static_cast<std::uint16_t>(untsatz::MinutenZuSchritten(beginn));
    // The length is kept: one between two steps takes the later step (no
    // lesson gets shorter), as far as its day reaches.
    const int schritte = std::min((laenge + untsatz::kMinutenProSchritt - 1) / untsatz::kMinutenProSchritt,
                                  (tag.nEnde - beginn) / untsatz::kMinutenProSchritt);
    neu.m_nLaenge = static_cast<std::uint16_t>(std::max(1, schritte));
    neu.m_nStunde = m_pPeriodenStd->m_nStunde;
    neu.m_apRaeume = m_pPeriodenStd->m_apRaeume;
    neu.m_apRaeume.resize(m_pUnt->m_aRaumZeilen.size(), nullptr);
    m_pStd = &m_pUnt->m_pMinStd->Add(neu);
    StoreCurrent(0);
}
