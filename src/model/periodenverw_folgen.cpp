// The period manager's side of the lesson sequences: the sequences of the
// periods the settings object does not hold, their store and load on a
// period switch, their copies when periods come, go or swap, and their
// block in the data file.

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "base/ascizeilen.h"
#include "base/periodenzahl.h"
#include "model/aktuelleperiode.h"
#include "model/daten.h"
#include "model/periodendatei.h"
#include "model/periodenverw.h"
#include "model/unt.h"
#include "model/untliste.h"
#include "model/untperioden.h"

namespace {

using FolgenListe = std::vector<std::unique_ptr<CUntFolg>>;

std::uint8_t PeriodenByte(int periode) { return static_cast<std::uint8_t>(std::max(periode, 0)); }

// A sequence that goes: its lessons forget it.
void Vernichten(std::unique_ptr<CUntFolg> folge)
{
    for (CUnt* unt : folge->m_apUnterrichte) {
        if (unt != nullptr && unt->m_pFolge == folge.get()) unt->m_pFolge = nullptr;
    }
}

// Destroys every sequence of the list for which `weg` holds.
template <class Bedingung>
void Entfernen(FolgenListe& liste, Bedingung weg)
{
    FolgenListe bleiben;
    for (auto& folge : liste) {
        if (weg(*folge)) {
            Vernichten(std::move(folge));
        } else {
            bleiben.push_back(std::move(folge));
        }
    }
    liste = std::move(bleiben);
}

// The lesson's copy for the period; the lesson itself when it has none.
CUnt* KopieFuer(CUnt* unt, int periode)
{
    if (unt == nullptr || unt->m_pPerioden == nullptr) return unt;
    CUnt* kopie = unt->m_pPerioden->GetUnt(periode);
    return kopie != nullptr ? kopie : unt;
}

// A copy of the sequence for the period, over the lessons' copies for it.
std::unique_ptr<CUntFolg> KopieFuerPeriode(const CUntFolg& quelle, int periode)
{
    auto kopie = std::make_unique<CUntFolg>(quelle.m_cArt);
    kopie->CopyFrom(quelle);
    kopie->m_nPeriode = PeriodenByte(periode);
    for (CUnt*& unt : kopie->m_apUnterrichte) unt = KopieFuer(unt, periode);
    return kopie;
}

// The settings object's sequences join the kept ones under the period.
void Zurueckgeben(FolgenListe& behalten, int periode)
{
    for (auto& folge : TheDaten().m_apUntFolgen) {
        folge->m_nPeriode = PeriodenByte(periode);
        behalten.push_back(std::move(folge));
    }
    TheDaten().m_apUntFolgen.clear();
}

}  // namespace

int CPeriodenVerw::GetFolgenPeriode() const { return m_nFolgenPeriode >= 0 ? m_nFolgenPeriode : m_nAktivIndex; }

void CPeriodenVerw::FolgeGelesen(std::unique_ptr<CUntFolg> folge, int periode)
{
    folge->m_nPeriode = PeriodenByte(periode);
    if (periode == static_cast<int>(AktuellePeriode())) {
        AddUniqueFolg(TheDaten().m_apUntFolgen, std::move(folge));
        m_nFolgenPeriode = periode;
    } else {
        AddUniqueFolg(m_apFolgen, std::move(folge));
    }
}

void CPeriodenVerw::StoreUntFolgen(int b)
{
    FolgenListe& modell = TheDaten().m_apUntFolgen;
    Entfernen(modell, [](const CUntFolg& folge) { return folge.IsGeloescht(); });
    for (const auto& folge : modell) folge->m_nPeriode = PeriodenByte(b);
    const std::uint8_t periode = PeriodenByte(b);
    Entfernen(m_apFolgen, [periode](const CUntFolg& folge) { return folge.IsGeloescht() || folge.m_nPeriode == periode; });
    m_nFolgenPeriode = b;
}

void CPeriodenVerw::LoadUntFolgen(int c)
{
    FolgenListe& modell = TheDaten().m_apUntFolgen;
    // The settings object's sequences go back under the period loaded last.
    Entfernen(modell, [](const CUntFolg& folge) { return folge.IsGeloescht() || folge.m_apUnterrichte.empty(); });
    for (auto& folge : modell) {
        if (m_nFolgenPeriode >= 0) folge->m_nPeriode = PeriodenByte(m_nFolgenPeriode);
        m_apFolgen.push_back(std::move(folge));
    }
    modell.clear();

    const std::uint8_t periode = PeriodenByte(c);
    FolgenListe bleiben;
    for (auto& folge : m_apFolgen) {
        if (folge->m_nPeriode != periode || folge->IsGeloescht() || folge->m_apUnterrichte.empty()) {
            bleiben.push_back(std::move(folge));
            continue;
        }
        for (CUnt*& unt : folge->m_apUnterrichte) {
            if (unt != nullptr && unt->m_nPeriode != periode) {
                if (CUnt* geladen = TheUntListe().FindByNr(unt->m_nNummer, 0)) unt = geladen;
            }
        }
        modell.push_back(std::move(folge));
    }
    m_apFolgen = std::move(bleiben);
    m_nFolgenPeriode = c;
}

void CPeriodenVerw::FolgenVerdoppeln()
{
    const int perioden = GetPeriodenZahl();
    for (const auto& folge : TheDaten().m_apUntFolgen) {
        folge->m_nPeriode = 0;
        for (int p = 1; p < perioden; ++p) m_apFolgen.push_back(KopieFuerPeriode(*folge, p));
    }
    m_nFolgenPeriode = 0;
}

void CPeriodenVerw::FolgenAufloesen()
{
    Zurueckgeben(m_apFolgen, GetFolgenPeriode());
    FolgenListe& modell = TheDaten().m_apUntFolgen;
    for (auto& folge : m_apFolgen) {
        if (folge->m_nPeriode != 0) {
            Vernichten(std::move(folge));
            continue;
        }
        for (CUnt*& unt : folge->m_apUnterrichte) unt = KopieFuer(unt, 0);
        modell.push_back(std::move(folge));
    }
    m_apFolgen.clear();
    m_nFolgenPeriode = -1;
}

void CPeriodenVerw::FolgenPeriodeNeuLoeschen(int index, int flags, int quelle)
{
    Zurueckgeben(m_apFolgen, GetFolgenPeriode());
    m_nFolgenPeriode = -1;
    if (index < 0) return;
    if ((flags & kPeriodeLoeschen) != 0) {
        Entfernen(m_apFolgen, [index](const CUntFolg& folge) { return folge.m_nPeriode == index; });
        for (const auto& folge : m_apFolgen) {
            if (folge->m_nPeriode > index) --folge->m_nPeriode;
        }
    }
    if ((flags & kPeriodeEinfuegen) != 0) {
        FolgenListe neu;
        for (const auto& folge : m_apFolgen) {
            if (folge->m_nPeriode == quelle) neu.push_back(KopieFuerPeriode(*folge, index));
            if (folge->m_nPeriode >= index) ++folge->m_nPeriode;
        }
        std::move(neu.begin(), neu.end(), std::back_inserter(m_apFolgen));
    }
}

void CPeriodenVerw::FolgenTauschen(int a, int b)
{
    Zurueckgeben(m_apFolgen, GetFolgenPeriode());
    m_nFolgenPeriode = -1;
    for (const auto& folge : m_apFolgen) {
        if (folge->m_nPeriode == a) {
            folge->m_nPeriode = PeriodenByte(b);
        } else if (folge->m_nPeriode == b) {
            folge->m_nPeriode = PeriodenByte(a);
        }
    }
}

void CPeriodenVerw::WriteFolgen(CAsciZeilen& zeilen, IPeriodenDatei& perioden) const
{
    const int periodenZahl = std::max(GetPeriodenZahl(), 0);
    std::vector<std::vector<std::string>> tabelle(static_cast<std::size_t>(periodenZahl));
    bool geschrieben = false;
    const auto schreiben = [&](const CUntFolg& folge, int periode) {
        if (periode < 0 || periode >= periodenZahl) return;
        folge.WriteRecord(zeilen);
        zeilen.FinishLines();
        geschrieben = geschrieben || !zeilen.Zeilen().empty();
        auto& ziel = tabelle[static_cast<std::size_t>(periode)];
        std::move(zeilen.Zeilen().begin(), zeilen.Zeilen().end(), std::back_inserter(ziel));
        zeilen.Zeilen().clear();
    };
    const int geladen = GetFolgenPeriode();
    for (const auto& folge : TheDaten().m_apUntFolgen) schreiben(*folge, geladen);
    for (const auto& folge : m_apFolgen) schreiben(*folge, folge->m_nPeriode);
    if (!geschrieben) return;
    zeilen.AddLine("0p.", 0);
    perioden.WriteByPeriod(tabelle, zeilen);
}
