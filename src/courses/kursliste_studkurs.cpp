// The student-course list (kind 1): one block per selected student with its
// assigned courses, the class lessons without student list and the sum of
// weekly periods.

#include <algorithm>

#include "base/texttabelle.h"
#include "courses/kursdaten_refresh.h"
#include "courses/kursliste_berichte.h"
#include "model/fa.h"
#include "model/kla.h"
#include "model/kurs.h"
#include "model/le.h"
#include "model/student.h"
#include "model/unt.h"
#include "model/untliste.h"
#include "model/untschueler.h"
#include "model/wal.h"
#include "report/ueberschriftfelder.h"

namespace {

constexpr std::uint32_t kSkZeile = 0xFE000001;
constexpr std::uint32_t kSkBlock = 0xFE000011;
constexpr std::uint32_t kSkLeererBlock = 0xFE000010;

}  // namespace

CStudentenKursListe::CStudentenKursListe(const CKursListenWerte& werte, const CSeitenLayout* layout,
                                         const CSchrift* schrift)
    : CKursListeBasis(werte, LinguaText(16284, 2), layout, schrift)
{
}

int CStudentenKursListe::StartHtml(std::string_view /*titel*/) { return CBericht::StartHtml(LinguaText(16284, 5)); }

std::string CStudentenKursListe::StudentFeldText(const CStudent& student, int feld)
{
    const CKla* klasse = student.m_pKlasse;
    switch (feld) {
        case 10: return student.m_strName;
        case 11: return student.m_strLangname;
        case 12: return student.m_strVorname + " " + student.m_strLangname;
        case 13: return klasse != nullptr ? klasse->m_strName : std::string();
        case 14: return klasse != nullptr ? klasse->m_strLangname : std::string();
        case 15: return student.m_strIdNummer;
        default: return {};
    }
}

void CStudentenKursListe::Aufbauen()
{
    TitelTeilAnlegen();
    KopfZellenAnlegen();
    ZeilenTeileAnlegen(std::max(1, m_Werte.nListenProSeite));
    m_aZellen.clear();
    m_nKurz = Spalte(LinguaText(16267, 1));
    m_nLang = Spalte({}, 20);
    if (m_Werte.bMitUntNummer) m_nUnt = Spalte(LinguaText(6024, 2));
    if (m_Werte.bWahlStatistik) m_nWahlStat = Spalte(LinguaText(1010, 4));
    m_nWst = Spalte(LinguaText(1000, 2));
    m_nLehrer = Spalte(LinguaText(6021, 2));
}

void CStudentenKursListe::Abschliessen()
{
    // The course lessons' student lists by class while the list is made.
    kursdaten::CheckKursUnterrichte(kKursStudKlasse);
    for (const CStudent* student : m_Werte.studenten) {
        if (student == nullptr) continue;
        AddHtmlIndex(student->m_strName, student->m_strLangname);
        StudentBlock(*student);
    }
    kursdaten::CheckKursUnterrichte(kKursStudFolge);
}

void CStudentenKursListe::Zeile(const std::string& kurz, const std::string& lang, const std::string& stat,
                                const std::string& lehrer, int nummer, int stunden)
{
    ZellenLeeren();
    SetText(m_nKurz, kurz);
    SetText(m_nLang, lang);
    if (m_nUnt >= 0) SetText(m_nUnt, std::to_string(nummer));
    if (m_nWahlStat >= 0) SetText(m_nWahlStat, stat);
    SetText(m_nWst, std::to_string(stunden));
    SetText(m_nLehrer, lehrer);
    NeueZeile(m_nZeilenTeil, m_nZeilen == 0 ? kSkBlock : kSkZeile);
    ++m_nZeilen;
    m_nSumme += stunden;
}

void CStudentenKursListe::StudentBlock(const CStudent& student)
{
    std::vector<std::string> texte;
    for (const CIntPaar& feld : m_Werte.felder) texte.push_back(StudentFeldText(student, feld.m_nArt));
    KopfTexteSetzen(texte);
    m_nSumme = 0;
    m_nZeilen = 0;
    for (const auto& wal : student.m_apWahlen) {
        if (wal == nullptr || wal->m_pKurs == nullptr) continue;
        if (!KursWahlPasst(*wal, m_Werte.strStatistik)) continue;
        const CKurs* kurs = GewaehlterKurs(*wal);
        if (kurs == nullptr) continue;
        Zeile(wal->m_pFa->m_strName, wal->m_pFa->m_strLangname, wal->m_strText, kurs->GetLehrerName(),
              wal->m_pKurs->m_nNummer, wal->m_pKurs->m_nStunden);
    }
    if (!m_Werte.bNurKurswahlen && student.m_pKlasse != nullptr) {
        for (const auto& gehalten : TheUntListe().Unterrichte()) {
            const CUnt* unt = gehalten.get();
            if (unt == nullptr || unt->IsGeloescht() || unt->m_pSchueler != nullptr) continue;
            if (std::find(unt->m_apKla.begin(), unt->m_apKla.end(), student.m_pKlasse) == unt->m_apKla.end()) continue;
            const CFa* fa = unt->m_apFa.empty() ? nullptr : unt->m_apFa.front();
            const CLe* le = unt->m_apLe.empty() ? nullptr : unt->m_apLe.front();
            Zeile(fa != nullptr ? fa->m_strName : std::string(), fa != nullptr ? fa->m_strLangname : std::string(), {},
                  le != nullptr ? le->m_strName : std::string(), unt->m_nNummer, unt->m_nStunden);
        }
    }
    if (m_nZeilen > 1) {
        ZellenLeeren();
        SetText(m_nKurz, LinguaText(6062, 1));
        SetText(m_nWst, std::to_string(m_nSumme));
        NeueZeile(m_nZeilenTeil, kSkZeile);
    } else if (m_nZeilen == 0) {
        ZellenLeeren();
        NeueZeile(m_nZeilenTeil, kSkLeererBlock);
    }
}
