// The course list (kind 2) and the student list (kind 3) of the
// course/student window printed as the window shows them.

#include <algorithm>
#include <utility>

#include "base/texttabelle.h"
#include "courses/kursliste_berichte.h"
#include "courses/kursstud_kern.h"
#include "grid/gridkern.h"
#include "grid/griderweiterung.h"
#include "model/kurs.h"
#include "model/student.h"

namespace {

constexpr std::uint32_t kKaZeile = 0xFE000001;

struct KaFeld {
    int feld;
    int text[2];
};
constexpr KaFeld kKaKursFelder[] = {{kursstud::kKKlasse, {6020, 1}}, {kursstud::kKUnt, {6024, 3}},
                                    {kursstud::kKFach, {6023, 3}},   {kursstud::kKTnr, {11061, 4}},
                                    {kursstud::kKStudt, {6521, 3}},  {kursstud::kKMin, {6055, 3}},
                                    {kursstud::kKMax, {6055, 4}},    {kursstud::kKWst, {1000, 2}},
                                    {kursstud::kKLehrer, {6021, 1}}, {kursstud::kKWahlen, {40652, 1}},
                                    {kursstud::kKBand, {40211, 1}}};
constexpr KaFeld kKaStudentFelder[] = {{kursstud::kSKlasse, {6020, 1}},       {kursstud::kSName, {6520, 3}},
                                       {kursstud::kSFamilienname, {6520, 4}}, {kursstud::kSVorname, {6520, 5}},
                                       {kursstud::kSWst, {1000, 2}},          {kursstud::kSKurse, {6082, 2}}};

}  // namespace

CKursAnsichtListe::CKursAnsichtListe(const CKursListenWerte& werte, const CKursStudKern& kern, int liste,
                                     const CSeitenLayout* layout, const CSchrift* schrift)
    : CKursListeBasis(werte, liste == kKurse ? LinguaText(40420, 1) : LinguaText(40420, 2), layout, schrift),
      m_rKern(kern),
      m_nListe(liste)
{
}

std::string CKursAnsichtListe::Ueberschrift(int liste, int feld)
{
    const auto suche = [feld](const auto& tabelle) -> std::string {
        for (const KaFeld& f : tabelle) {
            if (f.feld == feld) return LinguaText(f.text[0], f.text[1]);
        }
        return {};
    };
    return liste == kKurse ? suche(kKaKursFelder) : suche(kKaStudentFelder);
}

void CKursAnsichtListe::Aufbauen()
{
    TitelTeilAnlegen();
    ZeilenTeileAnlegen(0);
    m_aZellen.clear();
    m_aFelder.clear();
    // The fields by their grid column.
    std::vector<std::pair<int, int>> spalten;
    const int anzahl = m_nListe == kKurse ? static_cast<int>(kursstud::kKSpalten) : static_cast<int>(kursstud::kSSpalten);
    for (int feld = 0; feld < anzahl; ++feld) {
        if (feld == kursstud::kMarkiertSpalte || !m_rKern.IsSpalteSichtbar(m_nListe, feld)) continue;
        if (Ueberschrift(m_nListe, feld).empty()) continue;
        spalten.emplace_back(m_rKern.GridSpalte(m_nListe, feld), feld);
    }
    std::sort(spalten.begin(), spalten.end());
    for (const auto& [spalte, feld] : spalten) {
        Spalte(Ueberschrift(m_nListe, feld));
        m_aFelder.push_back(feld);
    }
}

void CKursAnsichtListe::Abschliessen()
{
    TitelIndex();
    const CGridKern& grid = m_rKern.Grid(m_nListe);
    for (int zeile = 1; zeile < grid.GetRows(); ++zeile) {
        const int index = CGridErweiterung::GetRowDataInt(grid, zeile);
        if (index < 0) continue;
        if (m_nListe == kKurse) {
            const auto& kurse = m_rKern.Kurse();
            if (index >= static_cast<int>(kurse.size())) continue;
            const CKurs* kurs = kurse[static_cast<std::size_t>(index)];
            const bool gewaehlt = kurs != nullptr && std::any_of(m_Werte.kurse.begin(), m_Werte.kurse.end(), [kurs](const CKurs* k) {
                return k != nullptr && k->m_pUnt == kurs->m_pUnt && k->m_pFa == kurs->m_pFa;
            });
            if (!gewaehlt) continue;
            for (std::size_t i = 0; i < m_aFelder.size(); ++i) SetText(m_aZellen[i], kursstud::KursZelle(*kurs, m_aFelder[i]));
        } else {
            const auto& studenten = m_rKern.Studenten();
            if (index >= static_cast<int>(studenten.size())) continue;
            const CStudent* student = studenten[static_cast<std::size_t>(index)].pStudent;
            if (student == nullptr ||
                std::find(m_Werte.studenten.begin(), m_Werte.studenten.end(), student) == m_Werte.studenten.end())
                continue;
            for (std::size_t i = 0; i < m_aFelder.size(); ++i)
                SetText(m_aZellen[i], kursstud::StudentZelle(*student, m_aFelder[i]));
        }
        NeueZeile(m_nZeilenTeil, kKaZeile);
    }
}
