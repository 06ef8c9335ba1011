// The period manager's side of the lessons: the period tables and their
// changes when periods come, go, are inserted, deleted or swapped.

#include "model/periodenverw.h"

#include <algorithm>
#include <utility>

#include "base/periodenzahl.h"
#include "model/daten.h"
#include "model/detail/stpelwalk.h"
#include "model/dokumentaenderung.h"
#include "model/kla.h"
#include "model/le.h"
#include "model/raum.h"
#include "model/schule.h"
#include "model/stpel.h"
#include "model/student.h"
#include "model/unt.h"
#include "model/untliste.h"

namespace {

// The flags of the period copies: a copy keeps the coupling lines' numbers
// and duplicates no course choices (the students' choices get their own
// per-period copies).
constexpr int kKopieFlags = CUnt::kCloneOhneKurswahlen | CUnt::kCloneMitNummern;

template <class T>
T* PeriodenElement(T* element)
{
    auto* kopie = dynamic_cast<T*>(GetPeriodEl(element));
    return kopie != nullptr ? kopie : element;
}

template <class T>
void AufPeriodenElemente(std::vector<T*>& elemente)
{
    for (T*& element : elemente) {
        if (element != nullptr) element = PeriodenElement(element);
    }
}

// The lesson refers to the current period's copies of its elements.
void AufPeriodenElemente(CUnt& unt)
{
    AufPeriodenElemente(unt.m_apKla);
    AufPeriodenElemente(unt.m_apLe);
    for (CUntRaumZeile& zeile : unt.m_aRaumZeilen) {
        if (zeile.m_pRaum != nullptr) zeile.m_pRaum = PeriodenElement(zeile.m_pRaum);
        if (zeile.m_pWunschRaum != nullptr) zeile.m_pWunschRaum = PeriodenElement(zeile.m_pWunschRaum);
    }
    for (CUntStd& eintrag : unt.m_aStd) AufPeriodenElemente(eintrag.m_apRaeume);
    if (unt.m_pSchueler != nullptr) AufPeriodenElemente(unt.m_pSchueler->m_apStudenten);
}

// A copy of the lesson for a further period, kept by the lesson list.
CUnt* NeueKopie(const CUnt& quelle)
{
    return TheUntListe().AddKopie(CUnt::Clone(quelle, kKopieFlags));
}

// Every stored copy gets the table and its index again.
void PeriodenErneuern(CUntPerioden& tabelle)
{
    for (std::size_t p = 0; p < tabelle.m_apKopien.size(); ++p) tabelle.Relink(static_cast<int>(p));
}

// The timetable elements forget the tables (they are about to be freed).
void TabellenVergessen()
{
    FuerAlleStpEl([](CStpEl& element) { element.m_apUntPerioden.clear(); });
}

}  // namespace

CPeriodenVerw& ThePeriodenVerw() { return TheSchule().Teil<CPeriodenVerw>(); }

CUntPerioden* CPeriodenVerw::FindTabelle(const CUnt* unt) const
{
    if (unt == nullptr) return nullptr;
    for (const auto& tabelle : m_apUntPerioden) {
        if (std::find(tabelle->m_apKopien.begin(), tabelle->m_apKopien.end(), unt) != tabelle->m_apKopien.end()) return tabelle.get();
    }
    return nullptr;
}

void CPeriodenVerw::CreateTables(int periode)
{
    const int perioden = GetPeriodenZahl();
    if (perioden < 2) return;
    MarkDokumentGeaendert();
    CUntListe& liste = TheUntListe();
    // The copies made here join no walk of the list; the count stays.
    const int anzahl = liste.GetCount();
    for (int i = 0; i < anzahl; ++i) {
        CUnt* unt = liste.GetUnt(i);
        if (unt->m_pPerioden != nullptr) continue;
        AufPeriodenElemente(*unt);
        auto tabelle = std::make_unique<CUntPerioden>(perioden);
        const int eigene = std::clamp(periode, 0, perioden - 1);
        tabelle->SetUnt(unt, eigene);
        for (int p = 0; p < perioden; ++p) {
            if (p != eigene) tabelle->SetUnt(NeueKopie(*unt), p);
        }
        m_apUntPerioden.push_back(std::move(tabelle));
    }
    FolgenVerdoppeln();
}

void CPeriodenVerw::DissolveTables()
{
    MarkDokumentGeaendert();
    FolgenAufloesen();
    CUntListe& liste = TheUntListe();
    const bool verbindungLoesen = m_nPeriodenModus == 0 || m_nPeriodenModus == 1;
    for (const auto& tabelle : m_apUntPerioden) {
        std::vector<CUnt*> kopien = tabelle->m_apKopien;
        CUnt* erste = kopien.empty() ? nullptr : kopien.front();
        if (erste != nullptr && liste.IndexOf(erste) < 0) {
            // Period 0 goes back to the place of the copy that is loaded.
            const auto geladen = std::find_if(kopien.begin(), kopien.end(), [&](CUnt* k) { return k != nullptr && liste.IndexOf(k) >= 0; });
            liste.TauscheKopie(geladen != kopien.end() ? *geladen : nullptr, erste);
        }
        for (CUnt* kopie : kopien) {
            if (kopie != nullptr && kopie != erste) liste.Destroy(kopie);
        }
        if (erste != nullptr && verbindungLoesen) erste->m_pPerioden = nullptr;
    }
    TabellenVergessen();
    m_apUntPerioden.clear();
}

void CPeriodenVerw::EditPeriod(int index, int flags, int quelle)
{
    if (index < 0) return;
    // The sequences of a period given up go before its lesson copies: they
    // still refer to them. A new period's sequences are copied once its
    // lesson copies exist.
    if ((flags & kPeriodeLoeschen) != 0) FolgenPeriodeNeuLoeschen(index, kPeriodeLoeschen, quelle);
    CUntListe& liste = TheUntListe();
    for (const auto& tabelle : m_apUntPerioden) {
        auto& kopien = tabelle->m_apKopien;
        if ((flags & kPeriodeLoeschen) != 0 && static_cast<std::size_t>(index) < kopien.size()) {
            CUnt* kopie = kopien[static_cast<std::size_t>(index)];
            kopien.erase(kopien.begin() + index);
            if (kopie != nullptr && std::find(kopien.begin(), kopien.end(), kopie) == kopien.end()) {
                // The current lesson may not outlive the copy.
                if (TheDaten().m_pAktUnt == kopie) TheDaten().m_pAktUnt = nullptr;
                liste.Destroy(kopie);
            }
        }
        if ((flags & kPeriodeEinfuegen) != 0 && static_cast<std::size_t>(index) <= kopien.size()) {
            CUnt* vorlage = tabelle->GetUnt(quelle);
            CUnt* neu = vorlage != nullptr ? NeueKopie(*vorlage) : nullptr;
            tabelle->InsertAt(index, neu, 1);
        }
        PeriodenErneuern(*tabelle);
    }
    if ((flags & kPeriodeEinfuegen) != 0) FolgenPeriodeNeuLoeschen(index, kPeriodeEinfuegen, quelle);
    m_nPeriodenMarke = -1;
    MarkDokumentGeaendert();
}

void CPeriodenVerw::SwapPeriods(int a, int b)
{
    for (const auto& tabelle : m_apUntPerioden) {
        auto& kopien = tabelle->m_apKopien;
        if (a < 0 || b < 0 || static_cast<std::size_t>(std::max(a, b)) >= kopien.size()) continue;
        std::swap(kopien[static_cast<std::size_t>(a)], kopien[static_cast<std::size_t>(b)]);
        tabelle->Relink(a);
        tabelle->Relink(b);
    }
    FolgenTauschen(a, b);
    m_nPeriodenMarke = -1;
}

int CPeriodenVerw::NextFreeZweitNr(int n) const
{
    const auto anzahl = [this](int nr) {
        return std::count_if(m_apUntPerioden.begin(), m_apUntPerioden.end(), [nr](const auto& t) { return t->m_nZweitNr == nr; });
    };
    while (anzahl(n) >= 2) n = n == -1 ? 1 : n + 1;
    return n;
}

void CPeriodenVerw::ClearTabellenMarken()
{
    for (const auto& tabelle : m_apUntPerioden) tabelle->m_nFlags &= static_cast<std::uint8_t>(~CUntPerioden::kGeaendert);
}
