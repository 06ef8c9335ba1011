// The band course list (101) and the course-course matrix (102) of the
// course band matrix.

#include <algorithm>
#include <cstdio>
#include <utility>

#include "base/texttabelle.h"
#include "courses/band_listen.h"
#include "courses/bandmatrix_druck.h"
#include "courses/kursbestand.h"
#include "courses/kursliste_berichte.h"
#include "courses/kurslisten.h"
#include "model/daten.h"
#include "model/elliste.h"
#include "model/fa.h"
#include "model/kla.h"
#include "model/kurs.h"
#include "model/student.h"
#include "model/unt.h"
#include "model/untschueler.h"
#include "model/wal.h"

namespace {

constexpr std::uint32_t kBdSpalte = 0x40000;    // a rule at the right
constexpr std::uint32_t kBdBreite = 0x4400000;  // a fixed width, longer texts cut
constexpr std::uint32_t kBdZeile = 0xFE000001;
constexpr std::uint32_t kBdBlock = 0xFE000011;
constexpr int kBdBlockBreite = 20;

bool BdBandHatKlasse(const CUntFolg& band, const CKla* klasse, int jahrgang)
{
    if (band.m_apUnterrichte.empty()) return true;
    for (const CUnt* unt : band.m_apUnterrichte) {
        if (unt == nullptr) continue;
        for (const CKla* kla : unt->m_apKla) {
            if (kla == nullptr) continue;
            if (klasse != nullptr ? kla == klasse : (jahrgang <= 0 || kla->m_nJahrgang == jahrgang)) return true;
        }
    }
    return false;
}

bool BdStudentImBlock(const CStudent& student, const CKla* klasse, int jahrgang)
{
    if (klasse != nullptr && student.m_pKlasse != klasse) return false;
    if (jahrgang > 0 && student.m_pKlasse != nullptr && student.m_pKlasse->m_nJahrgang != jahrgang) return false;
    return true;
}

std::string BdZahl(int eins, int zwei, bool mitCode)
{
    char text[40];
    if (mitCode)
        std::snprintf(text, sizeof text, "(%d/%d)", eins, zwei);
    else
        std::snprintf(text, sizeof text, "(%d)", eins);
    return text;
}

// The label column and the further columns of a list, each in the heading
// band and the body band with the details' widths; the body cells.
std::vector<int> BdSpaltenAnlegen(CListe& liste, int kopf, int rumpf, const CDruckDetails& details,
                                  const std::vector<std::string>& ueberschriften)
{
    std::vector<int> zellen;
    for (std::size_t i = 0; i < ueberschriften.size(); ++i) {
        const std::uint32_t neu = i == 0 ? 1 : 0;
        const int k = liste.NeueZelle(kopf, neu);
        const int z = liste.NeueZelle(rumpf, neu);
        const int breite = bandmatrixdruck::Breite(i == 0 ? details.m_nBeschriftung : details.m_nZellen);
        for (const int zelle : {k, z}) {
            liste.SetZellFormat(zelle, breite, kBdBreite);
            liste.SetZellFormat(zelle, 0, kBdSpalte);
        }
        liste.SetText(k, ueberschriften[i]);
        zellen.push_back(z);
    }
    return zellen;
}

}  // namespace

int bandmatrixdruck::Breite(int wert) { return wert > 0 ? wert : 8; }

// ---- list 101 ----

CBandKursListe::CBandKursListe(const CDruckDetails& details, CKla* klasse, int jahrgang, const CSeitenLayout* layout,
                               const CSchrift* schrift)
    : CBericht(layout, schrift), m_Details(details), m_pKlasse(klasse), m_nJahrgang(jahrgang)
{
    m_strTitel = LinguaText(40442, 1);
    SetSeitenText(LinguaText(1654, 1) + " %3d");
}

CKursBandListe CBandKursListe::Baender(const CKla* klasse, int jahrgang)
{
    CKursBandListe baender;
    FillBaender(baender, 0, nullptr, nullptr, 0);
    std::erase_if(baender, [&](const auto& band) { return !BdBandHatKlasse(*band, klasse, jahrgang); });
    BandListeKurse(baender);
    return baender;
}

void CBandKursListe::Aufbauen()
{
    const int spalten = MaxBandKurse(Baender(m_pKlasse, m_nJahrgang));
    m_nBlockTeil = Teil(1, 4);
    SetTeilFormat(m_nBlockTeil, 1, 1, 0xF7000003);
    m_aBlockZellen = {NeueZelle(m_nBlockTeil, 1), NeueZelle(m_nBlockTeil)};
    SetZellFormat(m_aBlockZellen[0], kBdBlockBreite, kBdBreite);
    const int kopf = Teil(1, 8);
    m_nZeilenTeil = Teil(1, 1);
    std::vector<std::string> ueberschriften{std::string()};
    for (int i = 1; i <= spalten; ++i) ueberschriften.push_back(std::to_string(i));
    m_aZellen = BdSpaltenAnlegen(*this, kopf, m_nZeilenTeil, m_Details, ueberschriften);
}

void CBandKursListe::Abschliessen()
{
    if (m_pKlasse != nullptr) {
        Block(m_pKlasse, 0);
        return;
    }
    if (m_nJahrgang >= 1) {
        Block(nullptr, m_nJahrgang);
        return;
    }
    const CElListe* klassen = TheDaten().GetListe('K');
    if (klassen == nullptr) return;
    for (const auto& element : klassen->Elemente()) {
        const auto* klasse = dynamic_cast<const CKla*>(element.get());
        if (klasse != nullptr && !klasse->IsGeloescht() && IstKursKlasse(*klasse)) Block(klasse, 0);
    }
}

void CBandKursListe::Block(const CKla* klasse, int jahrgang)
{
    const CKursBandListe baender = Baender(klasse, jahrgang);
    SetText(m_aBlockZellen[0], klasse != nullptr ? LinguaText(6020, 1) : LinguaText(6037, 1));
    SetText(m_aBlockZellen[1], klasse != nullptr ? klasse->m_strName : std::to_string(jahrgang));
    NeueZeile(m_nBlockTeil, kBdZeile);
    for (const int zelle : m_aZellen) SetText(zelle, {});
    NeueZeile(m_nZeilenTeil, kBdBlock);
    const bool mitCode = !m_Details.m_strStatistik.empty();
    const std::size_t spalten = m_aZellen.size() - 1;
    for (std::size_t b = 0; b < baender.size(); ++b) {
        const CKursBand& band = *baender[b];
        std::vector<std::pair<int, int>> zahlen;
        std::pair<int, int> summe{0, 0};
        for (const CKurs* kurs : band.m_apKurse) {
            std::pair<int, int> zahl{0, 0};
            if (kurs != nullptr && kurs->m_pUnt != nullptr && kurs->m_pUnt->m_pSchueler != nullptr) {
                for (const CStudent* s : kurs->m_pUnt->m_pSchueler->m_apStudenten) {
                    if (s == nullptr || !BdStudentImBlock(*s, klasse, jahrgang)) continue;
                    const CWal* wal = KursWahlAllePerioden(*s, *kurs);
                    if (wal == nullptr) continue;
                    ++zahl.first;
                    if (mitCode && wal->m_strText == m_Details.m_strStatistik) ++zahl.second;
                }
            }
            summe.first += zahl.first;
            summe.second += zahl.second;
            zahlen.push_back(zahl);
        }
        for (const int zelle : m_aZellen) SetText(zelle, {});
        SetText(m_aZellen[0], band.m_strName.empty() ? std::to_string(b + 1) : band.m_strName);
        for (std::size_t k = 0; k < band.m_apKurse.size() && k < spalten; ++k) {
            if (band.m_apKurse[k] != nullptr) SetText(m_aZellen[k + 1], band.m_apKurse[k]->GetFachName());
        }
        NeueZeile(m_nZeilenTeil, kBdZeile);
        SetText(m_aZellen[0], BdZahl(summe.first, summe.second, mitCode));
        for (std::size_t k = 0; k < spalten; ++k) {
            SetText(m_aZellen[k + 1], k < zahlen.size() && band.m_apKurse[k] != nullptr
                                          ? BdZahl(zahlen[k].first, zahlen[k].second, mitCode)
                                          : std::string());
        }
        NeueZeile(m_nZeilenTeil, kBdZeile);
    }
}

// ---- list 102 ----

CKursKursMatrix::CKursKursMatrix(const CDruckDetails& details, std::vector<CKurs*> kurse, CKla* klasse, int jahrgang,
                                 bool ersteWiederholen, const CSeitenLayout* layout, const CSchrift* schrift)
    : CBericht(layout, schrift),
      m_Details(details),
      m_apKurse(std::move(kurse)),
      m_pKlasse(klasse),
      m_nJahrgang(jahrgang),
      m_bErsteWiederholen(ersteWiederholen)
{
    m_strTitel = LinguaText(40442, 2);
    SetSeitenText(LinguaText(1654, 1) + " %3d");
    std::erase(m_apKurse, nullptr);
    SortKurse(m_apKurse, kursbestand::kSortFachIndex);
}

int CKursKursMatrix::Zelle(const CStudent& student, const CKurs& kurs)
{
    const CWal* wal = student.GetWahlFuerKurs(kurs.m_pUnt, kurs.m_pFa);
    if (wal == nullptr) return 0;
    if (wal->m_pKurs != nullptr) return wal->m_pKurs == kurs.m_pUnt ? 1 : 0;
    const bool alternative = std::any_of(wal->m_aEintraege.begin(), wal->m_aEintraege.end(), [&kurs](const CWalEintrag& e) {
        return e.m_pKurs == kurs.m_pUnt && (e.m_pFa == kurs.m_pFa || e.m_pFa == nullptr);
    });
    return alternative ? 2 : 0;
}

std::string CKursKursMatrix::ZellText(int genommen, int moeglich)
{
    char text[48];
    if (genommen > 0 && moeglich > 0)
        std::snprintf(text, sizeof text, "%d (%d)", genommen, moeglich);
    else if (genommen > 0)
        std::snprintf(text, sizeof text, "%d", genommen);
    else if (moeglich > 0)
        std::snprintf(text, sizeof text, "(%d)", moeglich);
    else
        text[0] = '\0';
    return text;
}

void CKursKursMatrix::Aufbauen()
{
    SetFixSpalten(m_bErsteWiederholen ? 1 : 0);
    const int kopf = Teil(1, 8);
    m_nZeilenTeil = Teil(1, 1);
    std::vector<std::string> ueberschriften{LinguaText(6082, 1)};
    for (const CKurs* kurs : m_apKurse) ueberschriften.push_back(kurs->GetFachName());
    m_aZellen = BdSpaltenAnlegen(*this, kopf, m_nZeilenTeil, m_Details, ueberschriften);
}

void CKursKursMatrix::Abschliessen()
{
    const int flags = m_pKlasse != nullptr ? kurslisten::kStudentKlasse : (m_nJahrgang > 0 ? kurslisten::kStudentJahrgang : 0);
    const std::vector<CStudent*> studenten = FillStudenten(m_pKlasse, m_nJahrgang, flags);
    const std::size_t n = m_apKurse.size();
    // Per student its state for every course, then the upper triangle.
    std::vector<int> genommen(n * n, 0);
    std::vector<int> moeglich(n * n, 0);
    std::vector<int> zustand(n);
    for (const CStudent* s : studenten) {
        if (s == nullptr) continue;
        for (std::size_t i = 0; i < n; ++i) zustand[i] = Zelle(*s, *m_apKurse[i]);
        for (std::size_t i = 0; i < n; ++i) {
            if (zustand[i] == 0) continue;
            for (std::size_t j = i; j < n; ++j) {
                if (zustand[j] == 1) ++genommen[i * n + j];
                if (zustand[j] == 2) ++moeglich[i * n + j];
            }
        }
    }
    for (std::size_t r = 0; r < n; ++r) {
        SetText(m_aZellen[0], m_apKurse[r]->GetFachName());
        for (std::size_t c = 0; c < n; ++c) {
            const std::size_t k = std::min(r, c) * n + std::max(r, c);
            SetText(m_aZellen[c + 1], ZellText(genommen[k], moeglich[k]));
        }
        NeueZeile(m_nZeilenTeil, kBdZeile);
    }
}

// ---- list 100 ----

CKursBandMatrixListe::CKursBandMatrixListe(const CDruckDetails& details, CMatrixAbbild abbild, bool ersteWiederholen,
                                           const CSeitenLayout* layout, const CSchrift* schrift)
    : CBericht(layout, schrift), m_Details(details), m_Abbild(std::move(abbild)), m_bErsteWiederholen(ersteWiederholen)
{
    SetSeitenText(LinguaText(1654, 1) + " %3d");
}

std::vector<int> CKursBandMatrixListe::LabelBreiten(const std::vector<int>& schirm, int gesamt)
{
    std::vector<int> breiten(schirm.size(), 0);
    long long summe = 0;
    for (const int b : schirm) summe += std::max(b, 0);
    if (gesamt <= 0 || summe <= 0) return breiten;
    int vergeben = 0;
    for (std::size_t i = 0; i + 1 < schirm.size(); ++i) {
        breiten[i] = static_cast<int>(static_cast<long long>(gesamt) * std::max(schirm[i], 0) / summe);
        vergeben += breiten[i];
    }
    if (!breiten.empty()) breiten.back() = gesamt - vergeben;
    return breiten;
}

void CKursBandMatrixListe::Aufbauen()
{
    const auto sichtbar = [this](int spalte) {
        return static_cast<std::size_t>(spalte) < m_Abbild.breiten.size() && m_Abbild.breiten[static_cast<std::size_t>(spalte)] >= 16;
    };
    const int spalten = static_cast<int>(m_Abbild.breiten.size());
    m_aSpalten.clear();
    std::vector<int> schirm;
    for (int s = 0; s < spalten; ++s) {
        if (!sichtbar(s)) continue;
        m_aSpalten.push_back(s);
        if (s < kLabelSpalten) schirm.push_back(m_Abbild.breiten[static_cast<std::size_t>(s)]);
    }
    const std::vector<int> label = LabelBreiten(schirm, m_Details.m_nBeschriftung);
    SetFixSpalten(m_bErsteWiederholen ? static_cast<int>(schirm.size()) : 0);
    std::vector<int> kopfTeile;
    for (int z = 0; z < kKopfZeilen && static_cast<std::size_t>(z) < m_Abbild.texte.size(); ++z) {
        if (static_cast<std::size_t>(z) < m_Abbild.zeileVerborgen.size() && m_Abbild.zeileVerborgen[static_cast<std::size_t>(z)])
            continue;
        kopfTeile.push_back(z);
    }
    m_nZeilenTeil = Teil(1, 1);
    m_aZellen.clear();
    std::vector<int> kopf;
    for (std::size_t k = 0; k < kopfTeile.size(); ++k) kopf.push_back(Teil(1, 8));
    for (std::size_t i = 0; i < m_aSpalten.size(); ++i) {
        const int breite = i < label.size() ? label[i] : m_Details.m_nZellen;
        const int zelle = NeueZelle(m_nZeilenTeil, i == 0 ? 1 : 0);
        SetZellFormat(zelle, 0, kBdSpalte);
        if (breite > 0) SetZellFormat(zelle, breite, kBdBreite);
        m_aZellen.push_back(zelle);
        for (std::size_t k = 0; k < kopfTeile.size(); ++k) {
            const int kz = NeueZelle(kopf[k], i == 0 ? 1 : 0);
            SetZellFormat(kz, 0, kBdSpalte);
            if (breite > 0) SetZellFormat(kz, breite, kBdBreite);
            const auto& zeile = m_Abbild.texte[static_cast<std::size_t>(kopfTeile[k])];
            const auto s = static_cast<std::size_t>(m_aSpalten[i]);
            SetText(kz, s < zeile.size() ? zeile[s] : std::string());
        }
    }
}

void CKursBandMatrixListe::Abschliessen()
{
    for (std::size_t z = kKopfZeilen; z < m_Abbild.texte.size(); ++z) {
        const auto& zeile = m_Abbild.texte[z];
        for (std::size_t i = 0; i < m_aSpalten.size(); ++i) {
            const auto s = static_cast<std::size_t>(m_aSpalten[i]);
            SetText(m_aZellen[i], s < zeile.size() ? zeile[s] : std::string());
        }
        NeueZeile(m_nZeilenTeil, z == kKopfZeilen ? kBdBlock : kBdZeile);
    }
}
