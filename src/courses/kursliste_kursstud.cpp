// The course-student list (kind 0): one block per course with its heading
// texts and the students who chose the course, with class subtotals when
// sorted by class.

#include <algorithm>
#include <cstdio>

#include "base/texttabelle.h"
#include "courses/kursbestand.h"
#include "courses/kursliste_berichte.h"
#include "model/alias.h"
#include "model/beschreibung.h"
#include "model/daten.h"
#include "model/elliste.h"
#include "model/fa.h"
#include "model/kurs.h"
#include "model/le.h"
#include "model/student.h"
#include "model/unt.h"
#include "model/untschueler.h"
#include "model/wal.h"
#include "report/ueberschriftfelder.h"

namespace {

constexpr std::uint32_t kKsZeile = 0xFE000001;
constexpr std::uint32_t kKsBlock = 0xFE000011;
constexpr std::uint32_t kKsLeererBlock = 0xFE000010;
// Any sort flag: students by short name when neither class nor long name is asked.
constexpr int kKsSortName = 0x200;

// The choice's alternatives by subject position, "!" after the assigned one.
std::string KsAlternativen(const CWal& wal)
{
    std::vector<const CWalEintrag*> eintraege;
    for (const CWalEintrag& e : wal.m_aEintraege) {
        if (e.m_pFa != nullptr) eintraege.push_back(&e);
    }
    std::stable_sort(eintraege.begin(), eintraege.end(), [](const CWalEintrag* a, const CWalEintrag* b) {
        return KursFachPosition(a->m_pFa) < KursFachPosition(b->m_pFa);
    });
    std::string text;
    for (const CWalEintrag* e : eintraege) {
        if (!text.empty()) text += ", ";
        const bool zugeordnet = wal.m_pKurs != nullptr && e->m_pKurs == wal.m_pKurs && e->m_pFa == wal.m_pFa;
        text += e->m_pFa->m_strName + (zugeordnet ? "!" : " ");
    }
    return text;
}

std::string KsMerkmale(const CStudent& student)
{
    std::string text;
    for (const std::uint8_t c : student.m_aMerkmale) {
        if (!text.empty()) text += ", ";
        text += static_cast<char>(c);
    }
    return text;
}

}  // namespace

CKursStudentenListe::CKursStudentenListe(const CKursListenWerte& werte, const CSeitenLayout* layout,
                                         const CSchrift* schrift)
    : CKursListeBasis(werte, werte.bAlternativen ? LinguaText(49562, 1) : LinguaText(16284, 1), layout, schrift)
{
}

int CKursStudentenListe::StartHtml(std::string_view /*titel*/) { return CBericht::StartHtml(LinguaText(16284, 4)); }

std::string CKursStudentenListe::KursFeldText(const CKurs& kurs, int feld)
{
    const CLe* le = kurs.m_pLe;
    const CFa* fa = kurs.m_pFa;
    const CUnt* unt = kurs.m_pUnt;
    if (le == nullptr || fa == nullptr) return {};
    switch (feld) {
        case 1: return le->m_strName;
        case 2: return le->m_strLangname;
        case 3: return BeschreibungText(le, 0);
        case 4: return le->m_strVorname + " " + le->m_strLangname;
        case 5: return fa->m_strName;
        case 6: return fa->m_strLangname;
        case 7: return GetAliasName(fa, -1, 0);
        case 8: {
            char text[64];
            std::snprintf(text, sizeof text, "(%s: %d)", LinguaText(6024, 3).c_str(), unt != nullptr ? unt->m_nNummer : 0);
            return text;
        }
        case 9: return unt != nullptr ? GetAliasNameUnt(unt, 0) : std::string();
        default: return {};
    }
}

void CKursStudentenListe::Aufbauen()
{
    TitelTeilAnlegen();
    KopfZellenAnlegen();
    ZeilenTeileAnlegen(std::max(1, m_Werte.nListenProSeite));
    m_aZellen.clear();
    m_nName = Spalte(LinguaText(6520, 3), 20);
    if (m_Werte.bStudentStatistik) m_nStatistik = Spalte(LinguaText(1010, 2));
    m_nKlasse = Spalte(LinguaText(6020, 2));
    if (m_Werte.bNachKlassen) {
        m_nMaennlich = Spalte(LinguaText(11206, 1) + ": " + LinguaText(11206, 6));
        m_nWeiblich = Spalte(LinguaText(11206, 4));
        m_nGesamt = Spalte(LinguaText(11206, 7));
    }
    if (m_Werte.bWahlStatistik) m_nWahlStat = Spalte(LinguaText(1010, 4));
    if (m_Werte.bAlternativen) m_nKurs = Spalte(LinguaText(6082, 1), 20);
}

void CKursStudentenListe::Abschliessen()
{
    for (const CKurs* kurs : m_Werte.kurse) {
        if (kurs == nullptr || kurs->m_pUnt == nullptr) continue;
        const std::string fach = kurs->GetFachName();
        AddHtmlIndex(fach + "_" + std::to_string(kurs->m_pUnt->m_nNummer),
                     fach + " (" + KursKlassenKurzText(kurs->m_strName) + ")");
        KursBlock(*kurs);
    }
}

void CKursStudentenListe::SummenZeile(const std::string& klasse, int maennlich, int weiblich)
{
    ZellenLeeren();
    SetText(m_nKlasse, klasse);
    SetText(m_nMaennlich, std::to_string(maennlich));
    SetText(m_nWeiblich, std::to_string(weiblich));
    SetText(m_nGesamt, std::to_string(maennlich + weiblich));
    NeueZeile(m_nZeilenTeil, kKsZeile);
}

void CKursStudentenListe::KursBlock(const CKurs& kurs)
{
    std::vector<std::string> texte;
    for (const CIntPaar& feld : m_Werte.felder) texte.push_back(KursFeldText(kurs, feld.m_nArt));
    KopfTexteSetzen(texte);

    std::vector<CStudent*> kandidaten;
    if (m_Werte.bAlternativen) {
        kandidaten = kursplanung::FillStudenten();
    } else if (kurs.m_pUnt->m_pSchueler != nullptr) {
        kandidaten = kurs.m_pUnt->m_pSchueler->m_apStudenten;
    }
    std::vector<CStudent*> studenten;
    const auto& auswahl = m_Werte.studenten;
    for (CStudent* s : kandidaten) {
        if (s == nullptr) continue;
        if (m_Werte.bStudentAuswahl && std::find(auswahl.begin(), auswahl.end(), s) == auswahl.end()) continue;
        const bool hat = m_Werte.bAlternativen ? s->GetWahlFuerKurs(kurs.m_pUnt, kurs.m_pFa) != nullptr : KursWahlAllePerioden(*s, kurs) != nullptr;
        if (hat) studenten.push_back(s);
    }
    SortStudenten(studenten, kKsSortName | (m_Werte.bNachKlassen ? kursbestand::kSortKlasse : 0) |
                                 (m_Werte.bNachLangname ? kursbestand::kSortLangname : 0));

    bool erste = true;
    int maennlich = 0, weiblich = 0, alleM = 0, alleW = 0, gedruckt = 0;
    for (std::size_t i = 0; i < studenten.size(); ++i) {
        const CStudent& s = *studenten[i];
        ZellenLeeren();
        if (const CWal* wal = s.GetWahlFuerKurs(kurs.m_pUnt, kurs.m_pFa)) {
            if (!KursWahlPasst(*wal, m_Werte.strStatistik)) continue;
            if (m_Werte.bAlternativen) SetText(m_nKurs, KsAlternativen(*wal));
            if (m_Werte.bWahlStatistik) SetText(m_nWahlStat, wal->m_strText);
        }
        SetText(m_nName, s.GetText(1));
        if (m_Werte.bStudentStatistik) SetText(m_nStatistik, KsMerkmale(s));
        SetText(m_nKlasse, s.m_pKlasse != nullptr ? s.m_pKlasse->m_strName : std::string());
        NeueZeile(m_nZeilenTeil, erste ? kKsBlock : kKsZeile);
        erste = false;
        ++gedruckt;
        const bool istMaennlich = (s.m_nStudentFlags & CStudent::kMaennlich) != 0;
        (istMaennlich ? maennlich : weiblich) += 1;
        (istMaennlich ? alleM : alleW) += 1;
        if (!m_Werte.bNachKlassen) continue;
        // A class ends where the next printed student's class differs.
        const CKla* klasse = s.m_pKlasse;
        bool klassenEnde = true;
        for (std::size_t j = i + 1; j < studenten.size(); ++j) {
            const CWal* w = studenten[j]->GetWahlFuerKurs(kurs.m_pUnt, kurs.m_pFa);
            if (w != nullptr && !KursWahlPasst(*w, m_Werte.strStatistik)) continue;
            klassenEnde = studenten[j]->m_pKlasse != klasse;
            break;
        }
        if (!klassenEnde) continue;
        SummenZeile(klasse != nullptr ? klasse->m_strName : std::string(), maennlich, weiblich);
        const int klassenZahl = maennlich + weiblich;
        maennlich = weiblich = 0;
        const bool letzter = std::none_of(studenten.begin() + static_cast<std::ptrdiff_t>(i) + 1, studenten.end(),
                                          [&](const CStudent* t) {
                                              const CWal* w = t->GetWahlFuerKurs(kurs.m_pUnt, kurs.m_pFa);
                                              return w == nullptr || KursWahlPasst(*w, m_Werte.strStatistik);
                                          });
        if (letzter && gedruckt > 0 && gedruckt != klassenZahl) SummenZeile({}, alleM, alleW);
    }
    if (erste) {
        // A course without students still shows its heading.
        ZellenLeeren();
        NeueZeile(m_nZeilenTeil, kKsLeererBlock);
        return;
    }
    if (!m_Werte.bNachKlassen) {
        ZellenLeeren();
        SetText(m_nKlasse, std::to_string(gedruckt));
        NeueZeile(m_nZeilenTeil, kKsZeile);
    }
}
