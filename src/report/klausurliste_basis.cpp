// What the five exam print lists share: title, page text, HTML title, the
// columns and header blocks, the filtered exams; and the factory.

#include <utility>

#include "base/datum.h"
#include "base/texttabelle.h"
#include "exams/klausur.h"
#include "report/klausurliste.h"

namespace {

constexpr std::uint32_t kKlausurSpalte = 0x40000;        // every heading and data cell
constexpr std::uint32_t kKlausurBreite = 0x2000000;      // the wide columns' width value
constexpr std::uint32_t kKlausurLabel = 0x400000;        // the label of a header block
constexpr int kKlausurLabelBreite = 15;

}  // namespace

std::string KlausurDatumText(int tag)
{
    const int ymd = CDatum::FromTag(tag).GetYmd();
    return std::to_string(ymd % 100) + "." + std::to_string(ymd / 100 % 100) + "." + std::to_string(ymd / 10000);
}

CKlausurListeBericht::CKlausurListeBericht(CKlausurListe& liste, int titelZeile, std::string htmlTitel,
                                           const CSeitenLayout* layout, const CSchrift* schrift)
    : CBericht(layout, schrift), m_Liste(liste), m_strHtmlTitel(std::move(htmlTitel))
{
    m_strTitel = LinguaText(40440, titelZeile);
    if (m_strHtmlTitel.empty()) m_strHtmlTitel = m_strTitel;
    SetSeitenText(LinguaText(1654, 1) + " %3d");
}

int CKlausurListeBericht::StartHtml(std::string_view /*titel*/) { return CBericht::StartHtml(m_strHtmlTitel); }

void CKlausurListeBericht::ZeilenTeileAnlegen(std::uint32_t format)
{
    m_nKopfTeil = Teil(1, 8);
    m_nZeilenTeil = Teil(1, 1);
    SetTeilFormat(m_nZeilenTeil, 1, 0, format);
}

int CKlausurListeBericht::Spalte(const std::string& ueberschrift, int breite)
{
    const int kopf = NeueZelle(m_nKopfTeil);
    const int zelle = NeueZelle(m_nZeilenTeil);
    SetZellFormat(kopf, 0, kKlausurSpalte);
    SetZellFormat(zelle, 0, kKlausurSpalte);
    if (breite > 0) SetZellFormat(zelle, breite, kKlausurBreite);
    SetText(kopf, ueberschrift);
    return zelle;
}

void CKlausurListeBericht::KopfBlockAnlegen()
{
    for (std::size_t i = 0; i < m_aKopfZellen.size(); ++i) {
        const int gruppe = Teil(1, 4);
        if (i == 0) SetTeilFormat(gruppe, 1, 1, 0xF7000001);
        if (i == 2) SetTeilFormat(gruppe, 1, 1, 0xF7000002);
        m_aKopfZellen[i][0] = NeueZelle(gruppe);
        SetZellFormat(m_aKopfZellen[i][0], kKlausurLabelBreite, kKlausurLabel);
        m_aKopfZellen[i][1] = NeueZelle(gruppe);
    }
}

void CKlausurListeBericht::KopfBlockSetzen(int gruppe, const std::string& label, const std::string& wert)
{
    const auto& zellen = m_aKopfZellen[static_cast<std::size_t>(gruppe)];
    SetText(zellen[0], label);
    SetText(zellen[1], wert);
}

void CKlausurListeBericht::BlockAbschliessen(bool ohneZeilen, std::initializer_list<int> zellen)
{
    if (!ohneZeilen) return;
    for (const int zelle : zellen) SetText(zelle, {});
    NeueZeile(m_nZeilenTeil, kZeileLeererBlock);
}

std::vector<CKlausur*> CKlausurListeBericht::GefilterteKlausuren() const
{
    const CKla* klasse = m_Liste.GetKlasse();
    const int jahrgang = m_Liste.GetJahrgang();
    int flags = 0;
    if (klasse != nullptr) flags |= CKlausurIter::kKlasse;
    if (jahrgang > 0) flags |= CKlausurIter::kJahrgang;
    CKlausurIter iter(m_Liste, flags, klasse, jahrgang);
    m_Liste.ZeitraumSetzen(iter);
    std::vector<CKlausur*> klausuren;
    while (CKlausur* klausur = iter.Next()) klausuren.push_back(klausur);
    return klausuren;
}

std::unique_ptr<CKlausurListeBericht> KlausurBerichtErzeugen(int nummer, CKlausurListe& liste)
{
    const CSeitenLayout* layout = &liste.DruckLayout();
    const CSchrift* schrift = &liste.DruckSchrift();
    std::unique_ptr<CKlausurListeBericht> bericht;
    switch (nummer) {
        case 200: bericht = std::make_unique<CKlausurEingabenBericht>(liste, layout, schrift); break;
        case 201: bericht = std::make_unique<CKlausurStudentenBericht>(liste, layout, schrift); break;
        case 202: bericht = std::make_unique<CKonfliktKursBericht>(liste, layout, schrift); break;
        case 203: bericht = std::make_unique<CKonfliktStudentenBericht>(liste, layout, schrift); break;
        case 204: bericht = std::make_unique<CStudentKlausurBericht>(liste, layout, schrift); break;
        default: return nullptr;
    }
    bericht->SetUntNummer(liste.m_bMitUntNummer ? 1 : 0);
    return bericht;
}
