#include "courses/studbelegungsbericht.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "base/texttabelle.h"
#include "courses/kurslisten.h"
#include "model/daten.h"
#include "model/elliste.h"
#include "model/fa.h"
#include "model/kla.h"
#include "model/student.h"
#include "model/unt.h"
#include "model/wal.h"

namespace {

constexpr std::uint32_t kBelegungBreite = 0x4400000;  // a fixed width, longer texts cut
constexpr std::uint32_t kBelegungSpalte = 0x40000;    // a rule at the right

std::string BelegungKursText(const CUnt& kurs)
{
    return CStudent::WahlText(&kurs, kurs.m_apFa.empty() ? nullptr : kurs.m_apFa.front(), 0);
}

}  // namespace

CStudBelegungsBericht::CStudBelegungsBericht(const CSeitenLayout* layout, const CSchrift* schrift, CKla* klasse,
                                             int jahrgang)
    : CBericht(layout, schrift), m_nJahrgang(jahrgang), m_pKlasse(klasse)
{
    SetSeitenText(LinguaText(1654, 1) + " %3d");
}

void CStudBelegungsBericht::Aufbauen()
{
    m_strTitel = LinguaText(40420, 4);
    const CKursListenDruck& druck = TheKursListenDruck();
    m_nFixSpalten = std::max(1, druck.nFixSpalten);
    SetFixSpalten(m_nFixSpalten);
    m_apKurse = FillKursUnterricht(m_pKlasse, m_nJahrgang, m_pKlasse != nullptr ? kurslisten::kKlasse : kurslisten::kAlle);
    m_nKopfTeil = Teil(1, 8);
    m_nZeilenTeil = Teil(1, 1);
    SpaltenAnlegen();
    m_nBlockTeil = Teil(3, 4);
    SetTeilFormat(m_nBlockTeil, 1, 1, 0xF7000003);
    m_aBlockZellen[0] = NeueZelle(m_nBlockTeil, 0);
    SetZellFormat(m_aBlockZellen[0], 20, kBelegungBreite);
    m_aBlockZellen[1] = NeueZelle(m_nBlockTeil, 0);
}

void CStudBelegungsBericht::SpaltenAnlegen()
{
    const CKursListenDruck& druck = TheKursListenDruck();
    m_aKopfZellen.clear();
    m_aZeilenZellen.clear();
    const std::size_t spalten = m_apKurse.size() + 1;
    for (std::size_t i = 0; i < spalten; ++i) {
        // The first new cell starts the band's cells afresh.
        const std::uint32_t neu = i == 0 ? 1 : 0;
        m_aKopfZellen.push_back(NeueZelle(m_nKopfTeil, neu));
        m_aZeilenZellen.push_back(NeueZelle(m_nZeilenTeil, neu));
        const int breite = i == 0 ? druck.nErsteSpalte : druck.nKursSpalte;
        for (const int zelle : {m_aKopfZellen.back(), m_aZeilenZellen.back()}) {
            SetZellFormat(zelle, breite, kBelegungBreite);
            SetZellFormat(zelle, 0, kBelegungSpalte);
        }
        SetText(m_aKopfZellen.back(), i == 0 ? LinguaText(6019, 1) : BelegungKursText(*m_apKurse[i - 1]));
    }
    int proSeite = druck.nMaxKursSpalten;
    if (druck.nKursSpalte > 0) {
        const int w = static_cast<int>(std::lround(static_cast<double>(druck.nErsteSpalte) / druck.nKursSpalte));
        if (w >= 2) proSeite -= w - 1;
    }
    m_nKursSpaltenSeite = std::min(std::max(proSeite, m_nFixSpalten + 1), static_cast<int>(spalten));
}

void CStudBelegungsBericht::Abschliessen()
{
    if (m_pKlasse != nullptr) {
        m_apStudenten = FillStudenten(m_pKlasse, 0, kurslisten::kStudentKlasse);
        Block(m_pKlasse, 0);
        return;
    }
    if (m_nJahrgang > 0) {
        m_apStudenten = FillStudenten(nullptr, m_nJahrgang, kurslisten::kStudentJahrgang);
        Block(nullptr, m_nJahrgang);
        return;
    }
    m_apStudenten = FillStudenten(nullptr, 0, 0);
    const CElListe* klassen = TheDaten().GetListe('K');
    if (klassen == nullptr) return;
    for (const auto& element : klassen->Elemente()) {
        auto* klasse = dynamic_cast<CKla*>(element.get());
        if (klasse == nullptr || klasse->IsGeloescht() || !IstKursKlasse(*klasse)) continue;
        m_apKurse = FillKursUnterricht(klasse, 0, kurslisten::kKlasse);
        SpaltenAnlegen();
        Block(klasse, 0);
    }
}

void CStudBelegungsBericht::Block(const CKla* klasse, int jahrgang)
{
    if (klasse != nullptr) {
        SetText(m_aBlockZellen[0], LinguaText(6020, 1));
        SetText(m_aBlockZellen[1], klasse->m_strName);
    } else {
        SetText(m_aBlockZellen[0], LinguaText(6037, 1));
        SetText(m_aBlockZellen[1], std::to_string(jahrgang));
    }
    NeueZeile(m_nBlockTeil, kZeileLeer);
    NeueZeile(m_nZeilenTeil, kZeileBlock);
    NeueZeile(m_nZeilenTeil, kZeileLeer);
    for (const CStudent* student : m_apStudenten) {
        const CKla* eigene = student->m_pKlasse;
        if (klasse != nullptr && eigene != klasse) continue;
        if (jahrgang > 0 && (eigene == nullptr || eigene->m_nJahrgang != jahrgang)) continue;
        if (!IstKursStudentGewaehlt(*student)) continue;
        SetText(m_aZeilenZellen[0], student->GetText(1));
        std::vector<const CWal*> wahlen;
        for (std::size_t i = 0; i < m_apKurse.size(); ++i) {
            const CWal* wal = student->GetWahlFuerKurs(m_apKurse[i], nullptr);
            wahlen.push_back(wal);
            const CUnt* gewaehlt = wal != nullptr && wal->m_pKurs != nullptr ? wal->m_pKurs : nullptr;
            SetText(m_aZeilenZellen[i + 1], gewaehlt != nullptr ? BelegungKursText(*gewaehlt) : std::string());
        }
        NeueZeile(m_nZeilenTeil, kZeileStudentAnfang, 1);
        for (std::size_t i = 0; i < wahlen.size(); ++i) {
            SetText(m_aZeilenZellen[i + 1], wahlen[i] != nullptr ? wahlen[i]->m_strText : std::string());
        }
        NeueZeile(m_nZeilenTeil, kZeileStudentEnde);
    }
}
