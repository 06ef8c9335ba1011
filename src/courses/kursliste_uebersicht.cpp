// The course-student overview (kind 8): per course the selected students
// assigned to it and, per statistic character of their choices, how many
// carry it; a second line splits both by sex.

#include <algorithm>
#include <map>
#include <utility>

#include "base/texttabelle.h"
#include "courses/kursliste_berichte.h"
#include "model/fa.h"
#include "model/kurs.h"
#include "model/student.h"
#include "model/wal.h"

namespace {

constexpr std::uint32_t kUeZeile = 0xFE000001;

std::string UeTeilung(const std::pair<int, int>& zahl)
{
    return std::to_string(zahl.first) + " / " + std::to_string(zahl.second);
}

}  // namespace

CKursStudentenUebersicht::CKursStudentenUebersicht(const CKursListenWerte& werte, const CSeitenLayout* layout,
                                                   const CSchrift* schrift)
    : CKursListeBasis(werte, LinguaText(40420, 7), layout, schrift)
{
}

void CKursStudentenUebersicht::Aufbauen()
{
    m_aZeichen.clear();
    for (const CStudent* s : m_Werte.studenten) {
        if (s == nullptr) continue;
        for (const auto& wal : s->m_apWahlen) {
            if (wal == nullptr) continue;
            for (const char c : wal->m_strText) {
                if (std::find(m_aZeichen.begin(), m_aZeichen.end(), c) == m_aZeichen.end()) m_aZeichen.push_back(c);
            }
        }
    }
    std::sort(m_aZeichen.begin(), m_aZeichen.end());
    ZeilenTeileAnlegen(0);
    // Two caption rows: the first names the columns and the statistic
    // group, the second the total and the characters.
    const int zweite = Teil(1, 8);
    m_aZellen.clear();
    const auto spalte = [this, zweite](const std::string& oben, const std::string& unten) {
        Spalte(oben);
        const int zelle = NeueZelle(zweite);
        SetZellFormat(zelle, 0, 0x40000);
        SetText(zelle, unten);
    };
    spalte(LinguaText(6082, 1), {});
    spalte(LinguaText(1052, 2), {});
    spalte(LinguaText(6019, 2), LinguaText(70100, 2));
    for (std::size_t i = 0; i < m_aZeichen.size(); ++i)
        spalte(i == 0 ? LinguaText(1010, 2) : std::string(), std::string(1, m_aZeichen[i]));
}

void CKursStudentenUebersicht::Abschliessen()
{
    TitelIndex();
    for (const CKurs* kurs : m_Werte.kurse) {
        if (kurs == nullptr) continue;
        std::pair<int, int> gesamt{0, 0};  // male, female
        std::map<char, std::pair<int, int>> proZeichen;
        for (const CStudent* s : m_Werte.studenten) {
            if (s == nullptr) continue;
            const auto it = std::find_if(s->m_apWahlen.begin(), s->m_apWahlen.end(), [kurs](const auto& w) {
                return w != nullptr && w->m_pKurs == kurs->m_pUnt && w->m_pFa == kurs->m_pFa && w->m_pKurs != nullptr;
            });
            if (it == s->m_apWahlen.end()) continue;
            const bool maennlich = (s->m_nStudentFlags & CStudent::kMaennlich) != 0;
            (maennlich ? gesamt.first : gesamt.second) += 1;
            for (const char c : m_aZeichen) {
                if ((*it)->m_strText.find(c) == std::string::npos) continue;
                auto& zahl = proZeichen[c];
                (maennlich ? zahl.first : zahl.second) += 1;
            }
        }
        ZellenLeeren();
        SetText(m_aZellen[0], kurs->GetFachName());
        SetText(m_aZellen[1], kurs->GetLehrerName());
        SetText(m_aZellen[2], std::to_string(gesamt.first + gesamt.second));
        for (std::size_t i = 0; i < m_aZeichen.size(); ++i) {
            const auto& zahl = proZeichen[m_aZeichen[i]];
            SetText(m_aZellen[i + 3], std::to_string(zahl.first + zahl.second));
        }
        NeueZeile(m_nZeilenTeil, kUeZeile);
        if (gesamt.first + gesamt.second == 0) continue;
        ZellenLeeren();
        SetText(m_aZellen[2], UeTeilung(gesamt));
        for (std::size_t i = 0; i < m_aZeichen.size(); ++i)
            SetText(m_aZellen[i + 3], UeTeilung(proZeichen[m_aZeichen[i]]));
        NeueZeile(m_nZeilenTeil, kUeZeile);
    }
}
