#include "grid/gridbericht.h"

#include <algorithm>

#include "base/schrift.h"
#include "grid/gridberichtquelle.h"
#include "grid/gridkern.h"
#include "grid/twips.h"
#include "model/elementptrliste.h"

namespace {

constexpr std::uint32_t kGbSpaltenGruppe = 0xF7000004;
constexpr std::uint32_t kGbZeilenGruppe = 0xF7000008;
constexpr std::uint32_t kGbRumpf = 0xF7000001;
constexpr std::uint32_t kGbLeerNach = 0x002;
constexpr std::uint32_t kGbGerahmt = 0x010;
constexpr std::uint32_t kGbSchraeg = 0x200;
constexpr std::uint32_t kGbAbstand = 0x10;
constexpr std::uint32_t kGbRegelRechts = 0x00040000;
constexpr std::uint32_t kGbBreitenLimit = 0x40400000;  // limit in characters, cut without dots
constexpr std::uint32_t kGbZeile = 0xFE000041;         // texts emptied, single rule below
constexpr std::uint32_t kGbUmbruch = 0x002;
constexpr std::uint32_t kGbDoppelOben = 0x020;
constexpr int kGbBildschirmDpi = 96;

std::uint32_t GbTextFlags(const CSchrift* format)
{
    if (format == nullptr) return 0;
    std::uint32_t flags = 0;
    if (format->IsBold()) flags |= 0x020;
    if (format->m_nAusrichtung == CSchrift::kRechts) flags |= 0x200;
    if (format->m_nAusrichtung == CSchrift::kZentriert) flags |= 0x100;
    if (format->HasFlag(CSchrift::kKursiv)) flags |= 0x080;
    if (format->HasFlag(CSchrift::kUnterstrichen)) flags |= 0x040;
    return flags;
}

}  // namespace

CGridBerichtBasis::CGridBerichtBasis(const IGridBerichtQuelle& quelle, bool zeilen, const CSeitenLayout* layout,
                                     const CSchrift* schrift)
    : CBericht(layout, schrift), m_Quelle(quelle), m_bZeilen(zeilen)
{
}

void CGridBerichtBasis::SetDruckLayout(const GridDruckLayout& layout)
{
    m_Layout = layout;
    m_nErsteSpalte = layout.nErsteSpalte;
    m_nLetzteSpalte = layout.nLetzteSpalte;
    m_nErsteZeile = layout.nErsteZeile;
    m_nLetzteZeile = layout.nLetzteZeile;
    m_nBeschriftung = layout.nBeschriftung;
    m_nErsteBeschriftung = layout.bBeschriftungJedeSeite;
    m_nSeitenbreite = layout.bAufSeitenbreite;
}

void CGridBerichtBasis::TeilAnlegen(int teil, int anzahl)
{
    m_Zellen = {};
    m_Zellen.nKopfBand = Teil(teil, kGbZeilenGruppe);
    m_Zellen.nRumpfBand = Teil(teil, kGbRumpf);
    if (m_nBeschriftung == 1)
        SetTeilFormat(m_Zellen.nKopfBand, 8, 16, kGbSchraeg);
    else if (m_nBeschriftung == 2)
        SetTeilFormat(m_Zellen.nKopfBand, 0, 12, kGbSchraeg);
    SetTeilFormat(m_Zellen.nRumpfBand, 0, 0, kGbGerahmt);
    const int w = m_Layout.nSpaltenBreite;
    for (int i = 0; i < anzahl; ++i) {
        for (auto [band, liste] : {std::pair{m_Zellen.nKopfBand, &m_Zellen.kopf},
                                   std::pair{m_Zellen.nRumpfBand, &m_Zellen.rumpf}}) {
            const int zelle = NeueZelle(band);
            SetZellFormat(zelle, 0, kGbRegelRechts);
            if (w > 0) SetZellFormat(zelle, w, kGbBreitenLimit);
            liste->push_back(zelle);
        }
    }
}

void CGridBerichtBasis::Aufbauen()
{
    const int feste = m_Quelle.BerichtFesteSpalten();
    int a = feste;
    if (m_nErsteSpalte < feste)
        m_nErsteSpalte = feste;
    else if (m_Layout.bFixeSpalten == 0)
        a = m_bZeilen ? 0 : 1;

    const int titel = Teil(kTitelTeil, kGbSpaltenGruppe);
    SetTeilFormat(titel, 0, 1, kGbLeerNach);
    const int titelZelle = NeueZelle(titel);
    SetZellFormat(titelZelle, 30, kGbAbstand);
    SetText(titelZelle, m_Quelle.BerichtTitel());

    m_nTeil = kTabellenTeil;
    Teil(m_nTeil, 0);
    SetAufSeitenbreite(m_nSeitenbreite != 0);
    SetFixSpalten(m_nErsteBeschriftung);
    m_nBlockSpalten = std::min<int>(m_Layout.nAnzahlSpalten, m_nLetzteSpalte - m_nErsteSpalte + 1);
    // Cells for every leading column the lines may fill, not only A of them.
    const int anzahl = std::max(a, feste) + std::max(m_nBlockSpalten, 0);
    TeilAnlegen(m_nTeil, std::max(anzahl, 0));
}

void CGridBerichtBasis::NaechsterBlock()
{
    ++m_nTeil;
    TeilAnlegen(m_nTeil, m_Quelle.BerichtFesteSpalten() + std::max(m_nBlockSpalten, 0));
}

const void* CGridBerichtBasis::ZeilenElement(int zeile) const
{
    return m_Quelle.BerichtGrid().GetRowData(zeile).AlsZeiger();
}

bool CGridBerichtBasis::ZeileGedruckt(int zeile) const
{
    const CGridKern& g = m_Quelle.BerichtGrid();
    if (g.GetRowHidden(zeile)) return false;
    if (m_pListe == nullptr) return true;
    if (!m_bZeilen) return m_pListe->ContainsName(g.GetTextMatrix(zeile, m_Layout.bMarker ? 1 : 0));
    if (m_pListe->m_apElemente.empty()) return true;
    const void* element = ZeilenElement(zeile);
    return std::any_of(m_pListe->m_apElemente.begin(), m_pListe->m_apElemente.end(),
                       [element](const CElement* e) { return element != nullptr && e == element; });
}

int CGridBerichtBasis::BreiteInZeichen(int spalte) const
{
    if (m_nZeichenBreite <= 0) return 0;
    const int pixel = TwipsInPixel(m_Quelle.BerichtGrid().GetColWidth(spalte), kGbBildschirmDpi);
    return (pixel + m_nZeichenBreite / 2) / m_nZeichenBreite;
}

bool CGridBerichtBasis::IstHaken(int zeile, int spalte) const
{
    const CGridKern& g = m_Quelle.BerichtGrid();
    if (m_bZeilen) return g.GetCell(grid::Zelle::Haken, zeile, spalte, zeile, spalte).AlsZahl() != 0;
    return g.GetColDataType(spalte) == 11;
}

bool CGridBerichtBasis::SpalteSchreiben(std::size_t index, int zeile, int spalte, bool kopf)
{
    if (index >= m_Zellen.rumpf.size()) return false;
    const CGridKern& g = m_Quelle.BerichtGrid();
    const int kopfZelle = m_Zellen.kopf[index];
    const int rumpfZelle = m_Zellen.rumpf[index];
    if (m_Layout.nSpaltenBreite == 0) {
        const int zeichen = BreiteInZeichen(spalte);
        if (zeichen > 0) {
            SetZellFormat(kopfZelle, zeichen, kGbBreitenLimit);
            SetZellFormat(rumpfZelle, zeichen, kGbBreitenLimit);
        }
    }
    std::string text = g.GetTextMatrix(zeile, spalte);
    if (IstHaken(zeile, spalte))
        text = g.GetCell(grid::Zelle::Haken, zeile, spalte, zeile, spalte).AlsZahl() == 1 ? "X" : "";
    const std::uint32_t flags = GbTextFlags(m_Quelle.BerichtFormat(spalte));
    SetText(rumpfZelle, text, flags);
    if (kopf && g.GetRows() > 0) SetText(kopfZelle, g.GetTextMatrix(0, spalte), flags);
    return true;
}

void CGridBerichtBasis::Abschliessen()
{
    const CGridKern& g = m_Quelle.BerichtGrid();
    const int marker = m_Layout.bMarker ? 1 : 0;
    // The leading columns after the marker; a hidden one takes no cell.
    std::vector<int> fuehrend;
    for (int k = marker; k < m_Quelle.BerichtFesteSpalten() && k < g.GetCols(); ++k)
        if (!g.GetColHidden(k)) fuehrend.push_back(k);
    const int n = std::max(m_nBlockSpalten, 1);
    const int letzteZeile = std::min(m_nLetzteZeile, g.GetRows() - 1);
    const int letzteSpalte = std::min(m_nLetzteSpalte, g.GetCols() - 1);

    std::vector<int> zeilen;
    for (int r = std::max(m_nErsteZeile, 0); r <= letzteZeile; ++r)
        if (ZeileGedruckt(r)) zeilen.push_back(r);

    int c = m_nErsteSpalte;
    for (int block = 0; c <= letzteSpalte; ++block) {
        if (block > 0 && !m_bZeilen) NaechsterBlock();
        std::vector<int> spalten;
        while (c <= letzteSpalte && static_cast<int>(spalten.size()) < n) {
            if (!g.GetColHidden(c)) spalten.push_back(c);
            ++c;
        }
        const void* vorElement = m_nErsteZeile <= letzteZeile ? ZeilenElement(m_nErsteZeile) : nullptr;
        for (std::size_t i = 0; i < zeilen.size(); ++i) {
            const int r = zeilen[i];
            const bool kopf = i == 0;
            std::size_t zelle = 0;
            for (const int spalte : fuehrend)
                if (SpalteSchreiben(zelle, r, spalte, kopf)) ++zelle;
            for (const int spalte : spalten)
                if (SpalteSchreiben(zelle, r, spalte, kopf)) ++zelle;
            SetSichtbareZellen(static_cast<int>(zelle));
            std::uint32_t flags = kGbZeile;
            if (block > 0 && i == 0) flags |= kGbUmbruch;
            if (m_bZeilen && m_pListe != nullptr && !m_pListe->m_apElemente.empty()) {
                const void* element = ZeilenElement(r);
                if (element != vorElement) flags |= kGbDoppelOben;
                vorElement = element;
            }
            NeueZeile(m_Zellen.nRumpfBand, flags);
        }
        if (m_Layout.bFixeSpalten == 0) fuehrend.clear();
    }
}
