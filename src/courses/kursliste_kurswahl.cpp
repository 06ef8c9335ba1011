// The student course-choice list of the student course-choice window.

#include <algorithm>

#include "base/texttabelle.h"
#include "courses/kursliste_berichte.h"
#include "model/daten.h"
#include "model/elliste.h"
#include "model/fa.h"
#include "model/student.h"
#include "model/unt.h"
#include "model/wal.h"

namespace {

constexpr std::uint32_t kKwZeile = 0xFE000001;
constexpr std::uint32_t kKwBlock = 0xFE000011;
constexpr std::uint32_t kKwLeererBlock = 0xFE000010;

// The subject the choice is ordered by: the assigned one, else its first
// alternative's; null when it has neither.
const CFa* KwSortFach(const CWal& wal)
{
    if (wal.m_pKurs != nullptr && wal.m_pFa != nullptr) return wal.m_pFa;
    return wal.m_aEintraege.empty() ? nullptr : wal.m_aEintraege.front().m_pFa;
}

}  // namespace

CKurswahlListe::CKurswahlListe(const CKursListenWerte& werte, const CKurswahlDruckWerte& optionen, int sortierung,
                               const CSeitenLayout* layout, const CSchrift* schrift)
    : CKursListeBasis(werte, LinguaText(11514, 1), layout, schrift), m_Optionen(optionen), m_nSortierung(sortierung)
{
}

int CKurswahlListe::StartHtml(std::string_view /*titel*/) { return CBericht::StartHtml(LinguaText(11514, 1)); }

std::string CKurswahlListe::EintragText(const CWalEintrag& eintrag, bool mitNummer, bool mitPrioritaet)
{
    if (eintrag.m_pKurs == nullptr || eintrag.m_pFa == nullptr) return {};
    const int flags = (mitNummer ? 0 : 1) | (mitPrioritaet ? 2 : 0);
    return CStudent::WahlText(eintrag.m_pKurs, eintrag.m_pFa, flags, eintrag.m_nFlags);
}

void CKurswahlListe::Aufbauen()
{
    TitelTeilAnlegen();
    KopfZellenAnlegen();
    ZeilenTeileAnlegen(std::max(1, m_Optionen.nProSeite));
    m_aZellen.clear();
    m_nKurs = Spalte(LinguaText(16267, 1), 12);
    m_nWst = Spalte(LinguaText(1000, 2));
    m_nStatistik = Spalte(LinguaText(1010, 2));
    m_nAlternativen = Spalte(LinguaText(40210, 1), 30);
    if (m_Optionen.bMitReserve) m_nReserve = Spalte(LinguaText(11516, 4), 30);
}

void CKurswahlListe::Abschliessen()
{
    for (const CStudent* student : m_Werte.studenten) {
        if (student == nullptr) continue;
        AddHtmlIndex(student->m_strName, student->m_strLangname);
        StudentBlock(*student);
    }
}

void CKurswahlListe::StudentBlock(const CStudent& student)
{
    std::vector<std::string> texte;
    for (const CIntPaar& feld : m_Werte.felder) texte.push_back(CStudentenKursListe::StudentFeldText(student, feld.m_nArt));
    KopfTexteSetzen(texte);

    std::vector<const CWal*> wahlen;
    for (const auto& w : student.m_apWahlen) {
        if (w == nullptr) continue;
        if (m_nSortierung == kSortFach && KwSortFach(*w) == nullptr) continue;
        wahlen.push_back(w.get());
    }
    if (m_nSortierung == kSortFach) {
        std::stable_sort(wahlen.begin(), wahlen.end(), [](const CWal* a, const CWal* b) {
            return KursFachPosition(KwSortFach(*a)) < KursFachPosition(KwSortFach(*b));
        });
    }
    int summe = 0;
    int zeilen = 0;
    for (const CWal* wal : wahlen) {
        ZellenLeeren();
        std::string kurs;
        if (wal->m_pKurs != nullptr && wal->m_pFa != nullptr) {
            CWalEintrag zugeordnet;
            zugeordnet.m_pKurs = wal->m_pKurs;
            zugeordnet.m_pFa = wal->m_pFa;
            kurs = EintragText(zugeordnet, m_Optionen.bMitUntNummer, false);
            int code = 0;
            if (!kurs.empty() && student.GetKollision(wal, nullptr, &code, CStudent::kKollisionAlle) != nullptr)
                kurs = "(" + kurs + ")";
        }
        const CUnt* stundenUnt = wal->m_pKurs != nullptr
                                     ? wal->m_pKurs
                                     : (wal->m_aEintraege.empty() ? nullptr : wal->m_aEintraege.front().m_pKurs);
        const int stunden = stundenUnt != nullptr ? stundenUnt->m_nStunden : 0;
        std::string alternativen;
        for (const CWalEintrag& e : wal->m_aEintraege) {
            if (!alternativen.empty()) alternativen += " / ";
            alternativen += EintragText(e, m_Optionen.bMitUntNummer, m_Optionen.bMitPrioritaeten);
        }
        SetText(m_nKurs, kurs);
        SetText(m_nWst, std::to_string(stunden));
        SetText(m_nStatistik, wal->m_strText);
        SetText(m_nAlternativen, alternativen);
        if (m_nReserve >= 0) {
            std::string reserve;
            for (std::size_t i = 1; i < wal->m_aUnterEintraege.size(); ++i) {
                if (!reserve.empty()) reserve += " / ";
                reserve += EintragText(wal->m_aUnterEintraege[i], m_Optionen.bMitUntNummer, m_Optionen.bMitPrioritaeten);
            }
            SetText(m_nReserve, reserve);
        }
        NeueZeile(m_nZeilenTeil, zeilen == 0 ? kKwBlock : kKwZeile);
        ++zeilen;
        summe += stunden;
    }
    if (zeilen > 1) {
        ZellenLeeren();
        SetText(m_nKurs, LinguaText(6062, 1));
        SetText(m_nWst, std::to_string(summe));
        NeueZeile(m_nZeilenTeil, kKwZeile);
    } else if (zeilen == 0) {
        ZellenLeeren();
        NeueZeile(m_nZeilenTeil, kKwLeererBlock);
    }
}
