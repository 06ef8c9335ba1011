#include "model/untsaetze.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "base/ascizeilen.h"
#include "base/periodenzahl.h"
#include "model/lesezustand.h"
#include "model/periodendatei.h"
#include "model/satzzaehler.h"
#include "model/unt.h"
#include "model/untliste.h"
#include "model/untperioden.h"

namespace {

// The highest time-request value a lesson takes.
constexpr int kHoechsterUntZeitwunsch = 5;

// The record tags of a lesson's group, as the period manager sorts them.
constexpr std::string_view kUntSatzArten = "0U,UN,Uf,Uk,Ul,Ur,Us,Ut,Uz,US,UT,UZ";

using UntLeser = void (CUnt::*)(std::string_view);

// The reader of a lesson sub-record tag: "UN", "US", "UT", "UZ", "Uz" and
// the element lists "Uf", "Uk", "Ul", "Ur", "Us"; null for any other tag.
UntLeser UntSatzLeser(std::string_view tag)
{
    if (tag.size() != 2 || tag[0] != 'U') return nullptr;
    switch (tag[1]) {
    case 'N': return &CUnt::ReadUN;
    case 'S': return &CUnt::ReadUS;
    case 'T': return &CUnt::ReadUT;
    case 'Z': return &CUnt::ReadUZ;
    case 'z': return &CUnt::ReadUz;
    case 'f':
    case 'k':
    case 'l':
    case 'r':
    case 's': return &CUnt::ReadElementListe;
    default: return nullptr;
    }
}

// The placement records' column that holds the entry's mark 0x08: it is
// not read back, and only the lessons of the active period carry the mark
// (it comes from their cells).
constexpr std::size_t kPlatzMarke = 3;

bool IstPlatzSatz(const std::string& zeile) { return zeile.starts_with("UZ") || zeile.starts_with("UT"); }

bool GleichOhneMarke(const std::string& a, const std::string& b)
{
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (a[i] != b[i] && i != kPlatzMarke) return false;
    }
    return true;
}

// Periods whose placement records differ in the mark alone hold the same
// placements for a reader: each takes the records of the first such
// period, so that they stay one group of the file instead of each period
// writing them again.
void MarkenAngleichen(std::vector<std::vector<std::string>>& zeilenJePeriode)
{
    const auto platzSaetze = [](std::vector<std::string>& zeilen) {
        std::vector<std::string*> saetze;
        for (std::string& zeile : zeilen) {
            if (IstPlatzSatz(zeile)) saetze.push_back(&zeile);
        }
        return saetze;
    };
    for (std::size_t p = 1; p < zeilenJePeriode.size(); ++p) {
        const std::vector<std::string*> eigene = platzSaetze(zeilenJePeriode[p]);
        if (eigene.empty()) continue;
        for (std::size_t q = 0; q < p; ++q) {
            const std::vector<std::string*> frueher = platzSaetze(zeilenJePeriode[q]);
            const bool gleich = frueher.size() == eigene.size() &&
                                std::equal(frueher.begin(), frueher.end(), eigene.begin(),
                                           [](const std::string* a, const std::string* b) { return GleichOhneMarke(*a, *b); });
            if (!gleich) continue;
            for (std::size_t i = 0; i < eigene.size(); ++i) *eigene[i] = *frueher[i];
            break;
        }
    }
}

}  // namespace

CUnt* ReadUntKopf(std::string_view line)
{
    CLeseZustand& zustand = TheLeseZustand();
    zustand.m_cArt = 'U';
    zustand.m_pElement = nullptr;
    auto unt = std::make_unique<CUnt>(line);
    CUnt* gelesen = TheUntListe().Add(std::move(unt));
    zustand.m_pUnt = gelesen;
    return gelesen;
}

bool ReadUntSubRecord(std::string_view line)
{
    const std::string_view tag(line.data(), std::min<std::size_t>(line.size(), 2));
    CUnt* unt = TheLeseZustand().m_pUnt;
    // The time requests belong to the lesson while one is being read, else
    // to the current element.
    if (tag == "ZA") {
        if (unt == nullptr) return false;
        unt->m_Zeitwunsch.ReadZA(line, kHoechsterUntZeitwunsch);
        return true;
    }
    const UntLeser lesen = UntSatzLeser(tag);
    if (lesen == nullptr) return false;
    if (unt != nullptr) (unt->*lesen)(line);
    return true;
}

void WriteUntRecords(CUnt& unt, int index, int anzahl, int periode, CAsciZeilen& zeilen)
{
    CSatzZaehler& zaehler = TheSatzZaehler();
    if (index == 0) zaehler.m_nUntSaetze = 0;
    if (unt.IsGeloescht() || unt.m_nNummer == 0) {
        // The file always holds a lesson record.
        const bool letzte = index == anzahl - 1 && zaehler.m_nUntSaetze == 0;
        if (!letzte) {
            if (unt.m_pSchueler != nullptr) unt.m_pSchueler->Detach(unt);
            return;
        }
    }
    ++zaehler.m_nUntSaetze;
    // The old format writes its lessons with its own export.
    if (zeilen.IsFestSatz()) return;
    unt.WriteRecords(zeilen, periode);
    auto& hoechste = zaehler.m_aBlock[CSatzZaehler::kHoechsteUntNr];
    if (unt.m_nNummer > 0) hoechste = std::max(hoechste, static_cast<std::uint32_t>(unt.m_nNummer));
}

void WriteUntPerioden(CUntPerioden& tabelle, int index, int anzahl, CAsciZeilen& zeilen, IPeriodenDatei& perioden)
{
    const int periodenZahl = std::max(GetPeriodenZahl(), 0);
    std::vector<std::vector<std::string>> zeilenJePeriode(static_cast<std::size_t>(periodenZahl));
    bool geschrieben = false;
    for (int p = 0; p < periodenZahl; ++p) {
        CUnt* kopie = tabelle.GetUnt(p);
        if (kopie == nullptr || kopie->IsGeloescht()) continue;
        WriteUntRecords(*kopie, index, anzahl, p, zeilen);
        zeilen.FinishLines();
        zeilenJePeriode[static_cast<std::size_t>(p)] = std::move(zeilen.Zeilen());
        zeilen.Zeilen().clear();
        geschrieben = geschrieben || !zeilenJePeriode[static_cast<std::size_t>(p)].empty();
    }
    if (!geschrieben) return;
    MarkenAngleichen(zeilenJePeriode);
    zeilen.AddLine("0pU", 0);
    perioden.WriteGrouped(zeilenJePeriode, kUntSatzArten, zeilen);
}
