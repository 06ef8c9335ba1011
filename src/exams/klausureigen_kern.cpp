// The exam property sheet's edits of the working copy.

#include "exams/klausureigen_kern.h"

#include <algorithm>

#include "base/land.h"
#include "exams/klausur.h"
#include "model/bundesland.h"
#include "model/element.h"
#include "model/elementiter.h"
#include "model/kla.h"
#include "model/koppzeile.h"
#include "model/le.h"
#include "model/raum.h"
#include "model/student.h"
#include "model/unt.h"
#include "model/untfolg.h"
#include "model/untschueler.h"
#include "model/wal.h"

namespace {

// Removes the entries at the indexes (any order, duplicates and bad ones
// ignored); the number removed.
template <typename T>
int PositionenEntfernen(std::vector<T>& liste, std::vector<int> indexe)
{
    std::sort(indexe.begin(), indexe.end());
    indexe.erase(std::unique(indexe.begin(), indexe.end()), indexe.end());
    int anzahl = 0;
    for (auto it = indexe.rbegin(); it != indexe.rend(); ++it) {
        if (*it < 0 || static_cast<std::size_t>(*it) >= liste.size()) continue;
        liste.erase(liste.begin() + *it);
        ++anzahl;
    }
    return anzahl;
}

// The slots von..bis that exist.
std::pair<std::size_t, std::size_t> SlotBereich(const CKlausur& klausur, int von, int bis)
{
    const int anzahl = static_cast<int>(klausur.m_aAufsichten.size());
    von = std::max(von, 0);
    bis = std::min(bis, anzahl - 1);
    if (von > bis) return {0, 0};
    return {static_cast<std::size_t>(von), static_cast<std::size_t>(bis) + 1};
}

}  // namespace

bool KlausurStatistikPasst(std::string_view code, std::string_view text)
{
    return code.empty() || text.find_first_of(code) != std::string_view::npos;
}

bool KlausurStatistikVerlangt(std::string_view code)
{
    return code.empty() && GetLandKz() == "DE" && GetBundeslandKz() == "NRWE";
}

bool CKlausurStudentFilter::Passt(const CStudent& student) const
{
    const CKla* klasse = student.m_pKlasse;
    if (klasse == nullptr) return true;
    if (pKlasse != nullptr) return klasse == pKlasse;
    return nJahrgang <= 0 || klasse->m_nJahrgang == nJahrgang;
}

bool KlausurStudentAufnehmen(CKlausur& klausur, CStudent* student, const KlausurWarnung& warnen)
{
    if (student == nullptr) return false;
    if (warnen) warnen(*student);
    if (klausur.HatStudent(student)) return false;
    klausur.m_apStudenten.push_back(student);
    return true;
}

int KlausurKursAufnehmen(CKlausur& klausur, CUnt* unt, CFa* fach, int zeile, const CKlausurStudentFilter& filter,
                         std::string_view code, int periode, const KlausurWarnung& warnen)
{
    const bool vorhanden = std::any_of(klausur.m_aKurse.begin(), klausur.m_aKurse.end(),
                                       [unt, fach](const CKlausurKurs& k) { return k.pUnt == unt && k.pFach == fach; });
    if (vorhanden) return -1;
    klausur.m_aKurse.emplace_back(unt, fach, zeile);
    int anzahl = 0;
    if (unt == nullptr || unt->m_pSchueler == nullptr) return 0;
    for (CStudent* student : unt->m_pSchueler->m_apStudenten) {
        if (student == nullptr || !filter.Passt(*student)) continue;
        const CWal* wahl = student->FindWahl(unt, fach, periode);
        if (wahl == nullptr || !KlausurStatistikPasst(code, wahl->m_strText)) continue;
        if (KlausurStudentAufnehmen(klausur, student, warnen)) ++anzahl;
    }
    return anzahl;
}

int KlausurBandAufnehmen(CKlausur& klausur, const CUntFolg& band, const CKlausurStudentFilter& filter,
                         std::string_view code, int periode, const KlausurWarnung& warnen)
{
    int anzahl = 0;
    for (CUnt* unt : band.m_apUnterrichte) {
        if (unt == nullptr) continue;
        for (std::size_t z = 0; z < unt->m_aKoppZeilen.size(); ++z) {
            const int faIndex = unt->m_aKoppZeilen[z].m_nFaIndex;
            if (faIndex <= 0 || static_cast<std::size_t>(faIndex) > unt->m_apFa.size()) continue;
            CFa* fach = unt->m_apFa[static_cast<std::size_t>(faIndex - 1)];
            if (fach == nullptr) continue;
            anzahl += std::max(0, KlausurKursAufnehmen(klausur, unt, fach, static_cast<int>(z), filter, code, periode, warnen));
        }
    }
    return anzahl;
}

int KlausurKurseEntfernen(CKlausur& klausur, std::vector<int> indexe)
{
    return PositionenEntfernen(klausur.m_aKurse, std::move(indexe));
}

int KlausurStudentenEntfernen(CKlausur& klausur, std::vector<int> indexe)
{
    return PositionenEntfernen(klausur.m_apStudenten, std::move(indexe));
}

int KlausurAufsichtSetzen(CKlausur& klausur, int von, int bis, CElement* element)
{
    if (element == nullptr) return 0;
    auto* lehrer = element->m_cArt == 'L' ? dynamic_cast<CLe*>(element) : nullptr;
    auto* raum = element->m_cArt == 'R' ? dynamic_cast<CRaum*>(element) : nullptr;
    if (lehrer == nullptr && raum == nullptr) return 0;
    const auto [erster, ende] = SlotBereich(klausur, von, bis);
    int anzahl = 0;
    for (std::size_t i = erster; i < ende; ++i) {
        CKlausurAufsicht& aufsicht = klausur.m_aAufsichten[i];
        if (lehrer != nullptr) {
            if (aufsicht.apLehrer == std::vector<CLe*>{lehrer}) continue;
            aufsicht.apLehrer = {lehrer};
        } else {
            if (aufsicht.apRaeume == std::vector<CRaum*>{raum}) continue;
            aufsicht.apRaeume = {raum};
        }
        ++anzahl;
    }
    return anzahl;
}

int KlausurAufsichtLeeren(CKlausur& klausur, int von, int bis, int spalte)
{
    const auto [erster, ende] = SlotBereich(klausur, von, bis);
    int anzahl = 0;
    for (std::size_t i = erster; i < ende; ++i) {
        CKlausurAufsicht& aufsicht = klausur.m_aAufsichten[i];
        const bool hatte = spalte == 1 ? !aufsicht.apLehrer.empty() : !aufsicht.apRaeume.empty();
        if (!hatte) continue;
        if (spalte == 1) {
            aufsicht.apLehrer.clear();
        } else {
            aufsicht.apRaeume.clear();
        }
        ++anzahl;
    }
    return anzahl;
}

CElement* KlausurAufsichtSuchen(char art, int periode, std::string_view text)
{
    CElementIter iter(art, periode, CElementIter::kExakt | CElementIter::kExaktOhneFall);
    return iter.FindText(text);
}

std::uint32_t KlausurPruefFarbe(int code)
{
    switch (code) {
        case -1: return 0xC0C0FF;
        case -2: return 0x00FFFF;
        case -3: return 0x0000FF;
        case -4: return 0xFFE0E0;
        default: return kKeineFarbe;
    }
}
