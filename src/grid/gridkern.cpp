#include "grid/gridkern.h"
#include "grid/detail/gridkern_schleifen.h"

#include <algorithm>

namespace {

const std::string kLeer;
const CGridZelle kLeereZelle;

}  // namespace

CGridKern::CGridKern()
{
    SetCols(2);
    SetRows(2);
}

void CGridKern::Melden(Aenderung was, int zeile, int spalte)
{
    if (was != Aenderung::Auswahl && was != Aenderung::Editor && was != Aenderung::Zelle) m_bGliederungAlt = true;
    // a text, a row or column, a merge setting may join or part cells
    if (was != Aenderung::Auswahl && was != Aenderung::Editor) m_Verbund.reset();
    Geaendert(was, zeile, spalte);
}

void CGridKern::SetOption(int nummer, int wert)
{
    m_Optionen[nummer] = wert;
    Melden(Aenderung::Aussehen);
}

int CGridKern::GetOption(int nummer) const
{
    const auto it = m_Optionen.find(nummer);
    return it == m_Optionen.end() ? 0 : it->second;
}

CGridZelle* CGridKern::Zelle(int zeile, int spalte)
{
    if (!ZeileGueltig(zeile) || !SpalteGueltig(spalte))
        return nullptr;
    return &m_Zeilen[static_cast<std::size_t>(zeile)].zellen[static_cast<std::size_t>(spalte)];
}

const CGridZelle& CGridKern::ZelleRef(int zeile, int spalte) const
{
    if (!ZeileGueltig(zeile) || !SpalteGueltig(spalte))
        return kLeereZelle;
    return m_Zeilen[static_cast<std::size_t>(zeile)].zellen[static_cast<std::size_t>(spalte)];
}

// ---- font ----

void CGridKern::SetFontName(std::string_view name)
{
    m_strSchrift = name;
    Melden(Aenderung::Aussehen);
}

void CGridKern::SetFontSize(float punkte)
{
    m_fSchriftGroesse = punkte;
    Melden(Aenderung::Aussehen);
}

void CGridKern::SetFontBold(bool fett)
{
    m_bSchriftFett = fett;
    Melden(Aenderung::Aussehen);
}

// ---- size ----

void CGridKern::SetRows(int zeilen)
{
    zeilen = std::max(zeilen, 0);
    const auto alt = m_Zeilen.size();
    m_Zeilen.resize(static_cast<std::size_t>(zeilen));
    for (auto i = alt; i < m_Zeilen.size(); ++i)
        m_Zeilen[i].zellen.resize(m_Spalten.size());
    if (m_nFesteZeilen > zeilen)
        m_nFesteZeilen = zeilen;
    AuswahlBegrenzen();
    Melden(Aenderung::Struktur);
}

void CGridKern::SetCols(int spalten)
{
    spalten = std::max(spalten, 0);
    m_Spalten.resize(static_cast<std::size_t>(spalten));
    for (auto& zeile : m_Zeilen)
        zeile.zellen.resize(m_Spalten.size());
    if (m_nFesteSpalten > spalten)
        m_nFesteSpalten = spalten;
    AuswahlBegrenzen();
    Melden(Aenderung::Struktur);
}

void CGridKern::SetFixedRows(int zeilen)
{
    zeilen = std::max(zeilen, 0);
    if (zeilen > GetRows())
        SetRows(zeilen);
    m_nFesteZeilen = zeilen;
    if (m_nObersteZeile < zeilen)
        m_nObersteZeile = zeilen;
    AuswahlBegrenzen();
    Melden(Aenderung::Struktur);
}

void CGridKern::SetFixedCols(int spalten)
{
    spalten = std::max(spalten, 0);
    if (spalten > GetCols())
        SetCols(spalten);
    m_nFesteSpalten = spalten;
    if (m_nLinkeSpalte < spalten)
        m_nLinkeSpalte = spalten;
    AuswahlBegrenzen();
    Melden(Aenderung::Struktur);
}

void CGridKern::SetFrozenCols(int spalten)
{
    m_nGefroren = std::max(spalten, 0);
    Melden(Aenderung::Layout);
}

// Keeps the current cell, the selection corner and the scroll position in
// the grid: a grid without data rows has no current row (-1); when data
// rows come, the first of them becomes current.
void CGridKern::AuswahlBegrenzen()
{
    const auto begrenzen = [](int& wert, int fest, int anzahl) {
        if (anzahl <= fest)
            wert = -1;
        else if (wert < 0)
            wert = fest;
        else if (wert >= anzahl)
            wert = anzahl - 1;
    };
    begrenzen(m_nZeile, m_nFesteZeilen, GetRows());
    begrenzen(m_nZeileSel, m_nFesteZeilen, GetRows());
    begrenzen(m_nSpalte, m_nFesteSpalten, GetCols());
    begrenzen(m_nSpalteSel, m_nFesteSpalten, GetCols());
    m_nObersteZeile = std::clamp(m_nObersteZeile, m_nFesteZeilen, std::max(m_nFesteZeilen, GetRows() - 1));
    m_nLinkeSpalte = std::clamp(m_nLinkeSpalte, m_nFesteSpalten, std::max(m_nFesteSpalten, GetCols() - 1));
    if (m_nEditZeile >= GetRows() || m_nEditSpalte >= GetCols())
        m_bBearbeitung = false;
}

// ---- position and scrolling ----

void CGridKern::SetTopRow(int zeile)
{
    m_nObersteZeile = std::clamp(zeile, m_nFesteZeilen, std::max(m_nFesteZeilen, GetRows() - 1));
    Melden(Aenderung::Auswahl);
}

void CGridKern::SetLeftCol(int spalte)
{
    m_nLinkeSpalte = std::clamp(spalte, m_nFesteSpalten, std::max(m_nFesteSpalten, GetCols() - 1));
    Melden(Aenderung::Auswahl);
}

void CGridKern::SetFenster(int breiteTwips, int hoeheTwips)
{
    m_nFensterBreite = breiteTwips;
    m_nFensterHoehe = hoeheTwips;
}

int CGridKern::GetBottomRow() const
{
    int hoehe = 0;
    int letzte = -1;
    for (int z = 0; z < GetRows() && hoehe < m_nFensterHoehe; ++z) {
        if (z >= m_nFesteZeilen && z < m_nObersteZeile)
            continue;
        if (!GetRowHidden(z))
            hoehe += GetRowHeight(z);
        letzte = z;
    }
    return letzte;
}

int CGridKern::GetRightCol() const
{
    int breite = 0;
    int letzte = -1;
    for (int s = 0; s < GetCols() && breite < m_nFensterBreite; ++s) {
        if (s >= m_nFesteSpalten && s < m_nLinkeSpalte)
            continue;
        if (!GetColHidden(s))
            breite += GetColWidth(s);
        letzte = s;
    }
    return letzte;
}

void CGridKern::SetRow(int zeile)
{
    if (!ZeileGueltig(zeile))
        return;
    m_nZeile = zeile;
    m_nZeileSel = zeile;
    Melden(Aenderung::Auswahl);
}

void CGridKern::SetCol(int spalte)
{
    if (!SpalteGueltig(spalte))
        return;
    m_nSpalte = spalte;
    m_nSpalteSel = spalte;
    Melden(Aenderung::Auswahl);
}

void CGridKern::SetRowSel(int zeile)
{
    if (!ZeileGueltig(zeile))
        return;
    m_nZeileSel = zeile;
    Melden(Aenderung::Auswahl);
}

void CGridKern::SetColSel(int spalte)
{
    if (!SpalteGueltig(spalte))
        return;
    m_nSpalteSel = spalte;
    Melden(Aenderung::Auswahl);
}

void CGridKern::SetMausZelle(int zeile, int spalte)
{
    m_nMausZeile = ZeileGueltig(zeile) ? zeile : -1;
    m_nMausSpalte = SpalteGueltig(spalte) ? spalte : -1;
}

bool CGridKern::GetRowIsVisible(int zeile) const
{
    if (!ZeileGueltig(zeile) || GetRowHidden(zeile))
        return false;
    return zeile < m_nFesteZeilen || (zeile >= m_nObersteZeile && zeile <= GetBottomRow());
}

int CGridKern::GetRowPos(int zeile) const
{
    int pos = 0;
    const auto hoehe = [this](int z) { return GetRowHidden(z) ? 0 : GetRowHeight(z); };
    for (int z = 0; z < std::min(zeile, m_nFesteZeilen); ++z)
        pos += hoehe(z);
    if (zeile < m_nFesteZeilen)
        return pos;
    for (int z = m_nObersteZeile; z < zeile; ++z)
        pos += hoehe(z);
    for (int z = zeile; z < m_nObersteZeile; ++z)
        pos -= hoehe(z);
    return pos;
}

int CGridKern::GetColPos(int spalte) const
{
    int pos = 0;
    const auto breite = [this](int s) { return GetColHidden(s) ? 0 : GetColWidth(s); };
    for (int s = 0; s < std::min(spalte, m_nFesteSpalten); ++s)
        pos += breite(s);
    if (spalte < m_nFesteSpalten)
        return pos;
    for (int s = m_nLinkeSpalte; s < spalte; ++s)
        pos += breite(s);
    for (int s = spalte; s < m_nLinkeSpalte; ++s)
        pos -= breite(s);
    return pos;
}

void CGridKern::ShowCell(int zeile, int spalte)
{
    if (ZeileGueltig(zeile) && zeile >= m_nFesteZeilen) {
        if (zeile < m_nObersteZeile)
            m_nObersteZeile = zeile;
        else if (zeile > GetBottomRow())
            m_nObersteZeile = std::max(m_nFesteZeilen, m_nObersteZeile + zeile - GetBottomRow());
    }
    if (SpalteGueltig(spalte) && spalte >= m_nFesteSpalten) {
        if (spalte < m_nLinkeSpalte)
            m_nLinkeSpalte = spalte;
        else if (spalte > GetRightCol())
            m_nLinkeSpalte = std::max(m_nFesteSpalten, m_nLinkeSpalte + spalte - GetRightCol());
    }
    Melden(Aenderung::Auswahl);
}

// ---- cell contents ----

void CGridKern::SetText(std::string_view text)
{
    FuerFormatZellen([text](CGridZelle& zelle) { zelle.strText = text; });
}

std::string CGridKern::GetTextMatrix(int zeile, int spalte) const
{
    return TextRef(zeile, spalte);
}

const std::string& CGridKern::TextRef(int zeile, int spalte) const
{
    if (!ZeileGueltig(zeile) || !SpalteGueltig(spalte))
        return kLeer;
    return ZelleRef(zeile, spalte).strText;
}

void CGridKern::SetTextMatrix(int zeile, int spalte, std::string_view text)
{
    if (auto* zelle = Zelle(zeile, spalte)) {
        zelle->strText = text;
        Melden(Aenderung::Zelle, zeile, spalte);
    }
}

CGridWert CGridKern::GetRowData(int zeile) const
{
    return ZeileGueltig(zeile) ? m_Zeilen[static_cast<std::size_t>(zeile)].daten : CGridWert();
}

void CGridKern::SetRowData(int zeile, CGridWert wert)
{
    FuerZeilen(zeile, [&wert](CGridZeile& z) { z.daten = wert; });
}

CGridWert CGridKern::GetColData(int spalte) const
{
    return SpalteGueltig(spalte) ? m_Spalten[static_cast<std::size_t>(spalte)].daten : CGridWert();
}

void CGridKern::SetColData(int spalte, CGridWert wert)
{
    FuerSpalten(spalte, [&wert](CGridSpalte& s) { s.daten = wert; });
}

std::string CGridKern::GetColKey(int spalte) const
{
    return SpalteGueltig(spalte) ? m_Spalten[static_cast<std::size_t>(spalte)].strSchluessel : std::string();
}

void CGridKern::SetColKey(int spalte, std::string_view schluessel)
{
    FuerSpalten(spalte, [schluessel](CGridSpalte& s) { s.strSchluessel = schluessel; });
}

int CGridKern::GetColIndex(std::string_view schluessel) const
{
    for (int s = 0; s < GetCols(); ++s)
        if (m_Spalten[static_cast<std::size_t>(s)].strSchluessel == schluessel)
            return s;
    return -1;
}

// ---- appearance ----

void CGridKern::SetBackColorFixed(std::uint32_t farbe)
{
    m_nFarbeFest = farbe;
    Melden(Aenderung::Aussehen);
}

void CGridKern::SetBackColorSel(std::uint32_t farbe)
{
    m_nFarbeAuswahl = farbe;
    Melden(Aenderung::Aussehen);
}

void CGridKern::SetForeColorSel(std::uint32_t farbe)
{
    m_nSchriftAuswahl = farbe;
    Melden(Aenderung::Aussehen);
}

void CGridKern::SetGridColor(std::uint32_t farbe)
{
    m_nGitterFarbe = farbe;
    Melden(Aenderung::Aussehen);
}

void CGridKern::SetBackColorFrozen(std::uint32_t farbe)
{
    m_nFarbeGefroren = farbe;
    Melden(Aenderung::Aussehen);
}

void CGridKern::SetScrollTrack(bool an)
{
    SetOption(28, an);
}

void CGridKern::SetFocusRect(int art)
{
    SetOption(29, art);
}

void CGridKern::SetHighLight(int art)
{
    SetOption(30, art);
}

// Screen updating off collects changes; switching it on again shows all
// of them at once.
void CGridKern::SetRedraw(int an)
{
    m_bNeuZeichnen = an != 0;
    if (m_bNeuZeichnen)
        Melden(Aenderung::Struktur);
}

void CGridKern::SetScrollBars(int balken)
{
    m_nBalken = balken;
    Melden(Aenderung::Aussehen);
}

void CGridKern::SetMergeCells(int art)
{
    m_nVerbinden = art;
    Melden(Aenderung::Layout);
}

bool CGridKern::GetMergeRow(int zeile) const
{
    return ZeileGueltig(zeile) && m_Zeilen[static_cast<std::size_t>(zeile)].bVerbinden;
}

void CGridKern::SetMergeRow(int zeile, bool an)
{
    FuerZeilen(zeile, [an](CGridZeile& z) { z.bVerbinden = an; });
    Melden(Aenderung::Layout);
}

bool CGridKern::GetMergeCol(int spalte) const
{
    return SpalteGueltig(spalte) && m_Spalten[static_cast<std::size_t>(spalte)].bVerbinden;
}

void CGridKern::SetMergeCol(int spalte, bool an)
{
    FuerSpalten(spalte, [an](CGridSpalte& s) { s.bVerbinden = an; });
    Melden(Aenderung::Layout);
}

// ---- editing settings ----

void CGridKern::SetEditable(int art)
{
    m_nEditierbar = art;
}

void CGridKern::SetComboList(std::string_view liste)
{
    m_strAuswahlListe = liste;
}

void CGridKern::SetEditText(std::string_view text)
{
    m_strEditText = text;
    m_nEditSelStart = std::min<int>(m_nEditSelStart, static_cast<int>(m_strEditText.size()));
    m_nEditSelLaenge = 0;
    Melden(Aenderung::Editor);
}

void CGridKern::SetEditSelStart(int start)
{
    m_nEditSelStart = std::clamp(start, 0, static_cast<int>(m_strEditText.size()));
    m_nEditSelLaenge = 0;
    Melden(Aenderung::Editor);
}

void CGridKern::SetEditSelLength(int laenge)
{
    m_nEditSelLaenge = std::clamp(laenge, 0, static_cast<int>(m_strEditText.size()) - m_nEditSelStart);
    Melden(Aenderung::Editor);
}

void CGridKern::EditorStand(std::string_view text, int selStart, int selLaenge)
{
    const bool geaendert = m_strEditText != text;
    m_strEditText = text;
    m_nEditSelStart = selStart;
    m_nEditSelLaenge = selLaenge;
    if (geaendert && m_bBearbeitung && m_pEreignisse)
        m_pEreignisse->BearbeitungGeaendert(m_nEditZeile, m_nEditSpalte);
}

void CGridKern::SichtStand(int obersteZeile, int linkeSpalte)
{
    m_nObersteZeile = obersteZeile;
    m_nLinkeSpalte = linkeSpalte;
}

void CGridKern::SetProp116(int wert)
{
    SetOption(116, wert);
}

std::string CGridKern::GetComboItem(int index) const
{
    const std::string liste = AuswahlListe(m_nEditZeile >= 0 ? m_nEditZeile : m_nZeile,
                                           m_nEditSpalte >= 0 ? m_nEditSpalte : m_nSpalte);
    std::string_view rest = liste;
    for (int i = 0; index >= 0; ++i) {
        const auto trenner = rest.find('|');
        if (i == index)
            return std::string(rest.substr(0, trenner));
        if (trenner == std::string_view::npos)
            break;
        rest.remove_prefix(trenner + 1);
    }
    return {};
}

// The editor's own list (SetComboList) serves the cell being edited; every
// other cell offers its column's list.
std::string CGridKern::AuswahlListe(int zeile, int spalte) const
{
    if (m_bBearbeitung && zeile == m_nEditZeile && spalte == m_nEditSpalte && !m_strAuswahlListe.empty())
        return m_strAuswahlListe;
    return SpalteGueltig(spalte) ? m_Spalten[static_cast<std::size_t>(spalte)].strAuswahl : std::string();
}

void CGridKern::SetAllowUserResizing(int art)
{
    m_nGroesseAendern = art;
}

void CGridKern::SetExplorerBar(int art)
{
    m_nKopfKlick = art;
    Melden(Aenderung::Aussehen);
}

void CGridKern::SetProp134(int zeile, bool gruppe)
{
    FuerZeilen(zeile, [gruppe](CGridZeile& z) { z.bGruppe = gruppe; });
    Melden(Aenderung::Layout);
}

bool CGridKern::GetProp134(int zeile) const
{
    return ZeileGueltig(zeile) && m_Zeilen[static_cast<std::size_t>(zeile)].bGruppe;
}

void CGridKern::Outline(short stufe)
{
    // Every group row has level 0.
    const int zustand = stufe < 0 || stufe > 0 ? kGliederungOffen : kGliederungZu;
    for (CGridZeile& z : m_Zeilen) {
        if (z.bGruppe) z.nGliederung = zustand;
    }
    SetOption(137, stufe);
    Melden(Aenderung::Layout);
}

void CGridKern::GliederungPruefen() const
{
    if (!m_bGliederungAlt) return;
    m_bGliederungAlt = false;
    bool zu = false;
    for (const CGridZeile& z : m_Zeilen) {
        if (z.bGruppe) {
            zu = z.nGliederung == kGliederungZu;
            z.bEingeklappt = false;
        } else {
            z.bEingeklappt = zu;
        }
    }
}

int CGridKern::GetProp145(int zeile) const
{
    return ZeileGueltig(zeile) ? m_Zeilen[static_cast<std::size_t>(zeile)].nGliederung : 0;
}

void CGridKern::SetProp145(int zeile, int wert)
{
    FuerZeilen(zeile, [wert](CGridZeile& z) { z.nGliederung = wert; });
    Melden(Aenderung::Layout);
}
