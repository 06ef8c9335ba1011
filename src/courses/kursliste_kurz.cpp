// The short lists: students with their courses (kind 4), courses with their
// students (kind 5) and the students' collisions (kind 7), each with a
// fixed number of entries per line.

#include <algorithm>

#include "base/texttabelle.h"
#include "courses/kursliste_berichte.h"
#include "model/fa.h"
#include "model/kurs.h"
#include "model/student.h"
#include "model/unt.h"
#include "model/untschueler.h"
#include "model/wal.h"

namespace {

constexpr std::uint32_t kKzZeile = 0xFE000001;

// Fills the n entry cells from `texte`, a line per n texts (the first cell
// of the line, when given, only on the first line). The number of lines.
int KurzZeilenSchreiben(CListe& liste, const std::vector<int>& zellen, int ersteZelle, const std::string& erster,
                        const std::vector<std::string>& texte, int band)
{
    const std::size_t n = zellen.size();
    int zeilen = 0;
    for (std::size_t start = 0; start < texte.size(); start += n) {
        liste.SetText(ersteZelle, zeilen == 0 ? erster : std::string());
        for (std::size_t i = 0; i < n; ++i)
            liste.SetText(zellen[i], start + i < texte.size() ? texte[start + i] : std::string());
        liste.NeueZeile(band, kKzZeile);
        ++zeilen;
    }
    return zeilen;
}

}  // namespace

// ---- kind 4 ----

CStudentenKurzListe::CStudentenKurzListe(const CKursListenWerte& werte, const CSeitenLayout* layout,
                                         const CSchrift* schrift)
    : CKursListeBasis(werte, LinguaText(40420, 3), layout, schrift)
{
}

void CStudentenKurzListe::Aufbauen()
{
    ZeilenTeileAnlegen(0);
    m_aZellen.clear();
    Spalte(LinguaText(6520, 3), 20);
    for (int i = 0; i < std::max(1, m_Werte.nProZeile); ++i) Spalte(i == 0 ? LinguaText(40630, 1) : std::string());
}

void CStudentenKurzListe::Abschliessen()
{
    TitelIndex();
    const std::vector<int> zellen(m_aZellen.begin() + 1, m_aZellen.end());
    int mitZeile = 0;
    for (const CStudent* student : m_Werte.studenten) {
        if (student == nullptr) continue;
        std::vector<std::string> texte;
        for (const auto& wal : student->m_apWahlen) {
            if (wal == nullptr || !KursWahlPasst(*wal, m_Werte.strStatistik) || GewaehlterKurs(*wal) == nullptr) continue;
            int code = 0;
            const bool kollision = student->GetKollision(wal.get(), nullptr, &code, CStudent::kKollisionAlle) != nullptr;
            texte.push_back(kollision ? "(" + wal->m_pFa->m_strName + ")" : wal->m_pFa->m_strName);
        }
        if (KurzZeilenSchreiben(*this, zellen, m_aZellen[0], student->GetText(1), texte, m_nZeilenTeil) > 0) ++mitZeile;
    }
    ZellenLeeren();
    SetText(m_aZellen[0], LinguaText(11206, 1));
    SetText(m_aZellen[1], std::to_string(mitZeile));
    NeueZeile(m_nZeilenTeil, kKzZeile);
}

// ---- kind 5 ----

CKursKurzListe::CKursKurzListe(const CKursListenWerte& werte, const CSeitenLayout* layout, const CSchrift* schrift)
    : CKursListeBasis(werte, LinguaText(40420, 6), layout, schrift)
{
}

void CKursKurzListe::Aufbauen()
{
    ZeilenTeileAnlegen(0);
    m_aZellen.clear();
    Spalte(LinguaText(16267, 1));
    for (int i = 0; i < std::max(1, m_Werte.nProZeile); ++i) Spalte(i == 0 ? LinguaText(6019, 3) : std::string());
}

void CKursKurzListe::Abschliessen()
{
    TitelIndex();
    const std::vector<int> zellen(m_aZellen.begin() + 1, m_aZellen.end());
    for (const CKurs* kurs : m_Werte.kurse) {
        if (kurs == nullptr || kurs->m_pUnt == nullptr || kurs->m_pUnt->m_pSchueler == nullptr) continue;
        std::vector<std::string> texte;
        for (const CStudent* s : kurs->m_pUnt->m_pSchueler->m_apStudenten) {
            if (s == nullptr) continue;
            const CWal* wal = KursWahlAllePerioden(*s, *kurs);
            if (wal != nullptr && KursWahlPasst(*wal, m_Werte.strStatistik)) texte.push_back(s->GetText(1));
        }
        KurzZeilenSchreiben(*this, zellen, m_aZellen[0], kurs->GetFachName(), texte, m_nZeilenTeil);
    }
}

// ---- kind 7 ----

CStudentenKollisionsListe::CStudentenKollisionsListe(const CKursListenWerte& werte, const CSeitenLayout* layout,
                                                     const CSchrift* schrift)
    : CKursListeBasis(werte, LinguaText(40420, 5), layout, schrift)
{
}

void CStudentenKollisionsListe::Aufbauen()
{
    ZeilenTeileAnlegen(0);
    m_aZellen.clear();
    Spalte(LinguaText(6520, 3), 20);
    for (int i = 0; i < std::max(1, m_Werte.nProZeile); ++i) Spalte(i == 0 ? LinguaText(40630, 1) : std::string());
}

void CStudentenKollisionsListe::Abschliessen()
{
    TitelIndex();
    const std::size_t n = m_aZellen.size() - 1;
    for (const CStudent* student : m_Werte.studenten) {
        if (student == nullptr) continue;
        const auto& wahlen = student->m_apWahlen;
        bool erste = true;
        for (std::size_t start = 0; start < wahlen.size(); start += n) {
            std::vector<std::string> texte(n);
            bool kollision = false;
            for (std::size_t i = 0; i < n && start + i < wahlen.size(); ++i) {
                const CWal* wal = wahlen[start + i].get();
                if (wal == nullptr || wal->m_pKurs == nullptr || wal->m_pFa == nullptr) continue;
                int code = 0;
                const CWal* gegen = student->GetKollision(wal, nullptr, &code, CStudent::kKollisionAlle);
                if (gegen == nullptr) {
                    texte[i] = wal->m_pFa->m_strName;
                    continue;
                }
                kollision = true;
                texte[i] = "(" + wal->m_pFa->m_strName + "/" + (gegen->m_pFa != nullptr ? gegen->m_pFa->m_strName : "") + ")";
            }
            if (!kollision) continue;
            SetText(m_aZellen[0], erste ? student->GetText(1) : std::string());
            for (std::size_t i = 0; i < n; ++i) SetText(m_aZellen[i + 1], texte[i]);
            NeueZeile(m_nZeilenTeil, kKzZeile);
            erste = false;
        }
    }
}
