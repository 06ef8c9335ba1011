// What the course lists share: the title part, columns, heading cells, the
// statistic-code filter and the course of a choice in the selection.

#include <algorithm>
#include <utility>

#include "courses/kursliste_berichte.h"
#include "model/daten.h"
#include "model/elliste.h"
#include "model/kurs.h"
#include "model/student.h"
#include "model/wal.h"
#include "report/ueberschriftfelder.h"

namespace {

constexpr std::uint32_t kKursListeSpalte = 0x40000;   // a rule at the right
constexpr std::uint32_t kKursListeBreite = 0x2000000;  // the column's width in characters
constexpr std::uint32_t kKursListeFormat = 0xF7000030;  // framed, a rule after every line
constexpr std::uint32_t kKursListeSeite = 0xF7000050;   // framed, blocks per page
constexpr int kKursListeTitelBreite = 30;
constexpr int kKursListeKopfFelder = 6;

}  // namespace

std::string KursKlassenKurzText(std::string_view text)
{
    if (text.size() <= 5) return std::string(text);
    const std::size_t komma = text.find(',');
    if (komma != std::string_view::npos) return std::string(text.substr(0, komma + 1)) + "...";
    if (text.size() > 10) return std::string(text.substr(0, 5)) + "...";
    return std::string(text);
}

bool KursWahlPasst(const CWal& wal, std::string_view filter) { return MatchZeichen(filter, wal.m_strText); }

const CWal* KursWahlAllePerioden(const CStudent& student, const CKurs& kurs)
{
    if (const CWal* wal = student.FindKursWahl(kurs, -1)) return wal;
    for (const auto& w : student.m_apWahlenPerioden) {
        if (w != nullptr && w->m_pKurs == kurs.m_pUnt && (w->m_pFa == kurs.m_pFa || w->m_pFa == nullptr)) return w.get();
    }
    return nullptr;
}

int KursFachPosition(const CFa* fach)
{
    const CElListe* faecher = TheDaten().GetListe('F');
    return faecher != nullptr && fach != nullptr ? faecher->IndexOf(fach) : -1;
}

CKursListeBasis::CKursListeBasis(const CKursListenWerte& werte, std::string titel, const CSeitenLayout* layout,
                                 const CSchrift* schrift)
    : CBericht(layout, schrift), m_Werte(werte)
{
    m_strTitel = std::move(titel);
}

void CKursListeBasis::TitelTeilAnlegen()
{
    const int titel = Teil(0, 2);
    const int zelle = NeueZelle(titel, 1);
    SetZellFormat(zelle, kKursListeTitelBreite, kKursListeBreite);
    SetText(zelle, m_strTitel);
}

void CKursListeBasis::ZeilenTeileAnlegen(int bloecke)
{
    m_nKopfTeil = Teil(1, 8);
    m_nZeilenTeil = Teil(1, 1);
    SetTeilFormat(m_nZeilenTeil, 1, 0, kKursListeFormat);
    if (bloecke > 0) SetTeilFormat(m_nZeilenTeil, bloecke, 0, kKursListeSeite);
}

int CKursListeBasis::Spalte(const std::string& ueberschrift, int breite)
{
    const int kopf = NeueZelle(m_nKopfTeil);
    const int zelle = NeueZelle(m_nZeilenTeil);
    SetZellFormat(kopf, 0, kKursListeSpalte);
    SetZellFormat(zelle, 0, kKursListeSpalte);
    if (breite > 0) SetZellFormat(zelle, breite, kKursListeBreite);
    SetText(kopf, ueberschrift);
    m_aZellen.push_back(zelle);
    return zelle;
}

void CKursListeBasis::KopfZellenAnlegen()
{
    m_aKopfZellen.clear();
    const int anzahl = std::min(static_cast<int>(m_Werte.felder.size()), kKursListeKopfFelder);
    for (int i = 0; i < anzahl; ++i) {
        const int gruppe = Teil(1, 4);
        if (i == 0) SetTeilFormat(gruppe, 1, 0, 0xF7000001);
        const int zelle = NeueZelle(gruppe);
        SetZellFormat(zelle, m_Werte.felder[static_cast<std::size_t>(i)].m_nGroesse, 2);
        m_aKopfZellen.push_back(zelle);
    }
}

void CKursListeBasis::KopfTexteSetzen(const std::vector<std::string>& texte)
{
    for (std::size_t i = 0; i < m_aKopfZellen.size(); ++i) SetText(m_aKopfZellen[i], i < texte.size() ? texte[i] : "");
}

void CKursListeBasis::ZellenLeeren()
{
    for (const int zelle : m_aZellen) SetText(zelle, {});
}

void CKursListeBasis::TitelIndex() { AddHtmlIndex(m_strTitel, m_strTitel); }

CKurs* CKursListeBasis::GewaehlterKurs(const CWal& wal) const
{
    if (wal.m_pKurs == nullptr || wal.m_pFa == nullptr) return nullptr;
    // Courses are compared by lesson and subject: the selection and the
    // course lookup may hold different copies of one course.
    const auto& kurse = m_Werte.kurse;
    const auto it = std::find_if(kurse.begin(), kurse.end(), [&wal](const CKurs* k) {
        return k != nullptr && k->m_pUnt == wal.m_pKurs && k->m_pFa == wal.m_pFa;
    });
    return it != kurse.end() ? *it : nullptr;
}
