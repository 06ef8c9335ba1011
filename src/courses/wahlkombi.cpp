#include "courses/wahlkombi.h"

#include <algorithm>

#include "model/fa.h"
#include "model/student.h"
#include "model/unt.h"
#include "model/untdatenbank.h"
#include "model/untschueler.h"
#include "model/wal.h"

int FindWahlKombinationen(CStudent& student, std::vector<CWahlKombination>& kombinationen)
{
    kombinationen.clear();
    if (student.m_apWahlen.empty()) {
        kombinationen.emplace_back();
        return 1;
    }
    return MoeglicheWahlen(student, kombinationen);
}

CWahlKombiZelle WahlKombiZelle(const CWal& zeile, const CWalEintrag& eintrag)
{
    const bool gleicherKurs = eintrag.m_pKurs == zeile.m_pKurs && eintrag.m_pFa == zeile.m_pFa;
    // Counted without reordering the course's student list.
    int anzahl = GetKursStudentenZahl(eintrag.m_pKurs, eintrag.m_pFa, false);
    if (!gleicherKurs) ++anzahl;
    CWahlKombiZelle zelle;
    zelle.m_strText = (eintrag.m_pFa != nullptr ? eintrag.m_pFa->m_strName : std::string()) + " (" +
                      std::to_string(anzahl) + ")";
    if (!eintrag.m_aWerte.empty()) {
        zelle.m_eFarbe = WahlKombiFarbe::Kollision;
    } else if (eintrag.m_pKurs != zeile.m_pKurs && eintrag.m_pFa != zeile.m_pFa) {
        zelle.m_eFarbe = WahlKombiFarbe::Wechsel;
    }
    return zelle;
}

std::vector<int> WahlKombiPartner(const CWahlKombination& kombination, int zeile)
{
    std::vector<int> partner;
    if (zeile < 0 || zeile >= static_cast<int>(kombination.size())) return partner;
    const std::vector<std::uint32_t>& nummern = kombination[static_cast<std::size_t>(zeile)].m_aWerte;
    for (std::size_t i = 0; i < kombination.size(); ++i) {
        const CUnt* kurs = kombination[i].m_pKurs;
        if (static_cast<int>(i) == zeile || kurs == nullptr) continue;
        if (std::find(nummern.begin(), nummern.end(), static_cast<std::uint32_t>(kurs->m_nNummer)) != nummern.end()) {
            partner.push_back(static_cast<int>(i));
        }
    }
    return partner;
}

bool WahlKombinationZuordnen(CStudent& student, const std::vector<std::shared_ptr<CWal>>& zeilen,
                             const CWahlKombination& kombination)
{
    if (zeilen.size() != kombination.size()) return false;
    const bool alleDa = std::all_of(zeilen.begin(), zeilen.end(), [&student](const std::shared_ptr<CWal>& wal) {
        return student.IndexOfWahl(wal.get()) >= 0;
    });
    if (!alleDa) return false;
    student.ReleaseAllKurse();
    for (std::size_t i = 0; i < zeilen.size(); ++i) {
        const CWalEintrag& eintrag = kombination[i];
        // Each line takes its own entry's course: looking the course up
        // among all lines could hand it to another line offering it too.
        if (eintrag.m_pKurs == nullptr ||
            !student.PruefeKurswahl(eintrag.m_pKurs, eintrag.m_pFa, CStudent::kKonfliktZeigen)) {
            continue;
        }
        LinkKurs(*zeilen[i], eintrag.m_pKurs, eintrag.m_pFa, student);
    }
    return true;
}
