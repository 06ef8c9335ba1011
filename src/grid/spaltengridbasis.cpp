#include "grid/spaltengridbasis.h"

#include <algorithm>
#include <span>

#include "base/texttabelle.h"
#include "grid/ansichtseinstellungen_datei.h"
#include "grid/bereich.h"
#include "grid/gridcodes.h"
#include "grid/gridmarke.h"
#include "grid/spaltenlayout.h"
#include "model/dokumentaenderung.h"
#include "model/untdatenbank.h"

namespace {

constexpr int kSpgZentriert = 4;

std::string SpgFormatSchluessel(int feld, std::string_view name)
{
    return "Col" + std::to_string(feld) + std::string(name);
}

}  // namespace

CSpaltenGridBasis::CSpaltenGridBasis() : m_pSpeicher(std::make_unique<CGridEinstellungen>())
{
    m_aVerfuegbar.fill(1);
    m_aGezeigt.fill(1);
    m_aBreite.fill(kStandardBreite);
    for (int i = 0; i < kMaxFelder; ++i) m_aSpalte[static_cast<std::size_t>(i)] = i;
}

CSpaltenGridBasis::~CSpaltenGridBasis() = default;

// ---- opening ----

void CSpaltenGridBasis::Aufbauen()
{
    InitFields();
    CGridEinstellungen& s = Speicher();
    s.SetSection(m_strAbschnitt);
    s.LoadCurrent();
    LoadColSettings();
    LoadFormats();
    s.LoadGridFont();
    CSchrift schrift;
    schrift.FromString(s.m_strGridFont);
    CGridKern& g = Grid();
    g.SetFontName(schrift.m_sFaceName);
    if (schrift.m_nGroesse > 0) g.SetFontSize(static_cast<float>(schrift.m_nGroesse / 10.0));
    g.SetFontBold(schrift.IsBold());
    FillSettingsCombo();

    GridEinrichten(m_nFelder, m_aSpalte, m_aBreite);
    g.SetRow(m_nErsteZeile);
    SetMarkColumn(m_nErsteZeile, true);
    WriteHeadings();
    ApplyFormats();
    if (AnsichtText(m_strAbschnitt, "ActualSetting").empty()) {
        s.SaveCurrent();
        SaveColSettings();
        s.SaveWindowRect();
        s.SavePrintLayout();
        SaveFormats();
    }
}

// ---- fields and rows ----

void CSpaltenGridBasis::SetColCount(int n)
{
    m_nFelder = std::clamp(n, 0, kMaxFelder);
    std::fill_n(m_aGesperrt.begin(), m_nFelder, 0);
}

void CSpaltenGridBasis::SetColLocked(int feld, bool gesperrt)
{
    if (feld >= m_nErsteSpalte && feld < kMaxFelder && feld < std::max(m_nFelder, Grid().GetCols()))
        m_aGesperrt[static_cast<std::size_t>(feld)] = gesperrt ? 1 : 0;
}

int CSpaltenGridBasis::FieldOfColumn(int spalte) const
{
    for (int f = 0; f < m_nFelder; ++f)
        if (m_aSpalte[static_cast<std::size_t>(f)] == spalte) return f;
    return -1;
}

int CSpaltenGridBasis::RecordOfRow(int zeile) const
{
    const int n = std::min(m_nSaetze, static_cast<int>(m_aZeileVonSatz.size()));
    for (int i = 0; i < n; ++i)
        if (m_aZeileVonSatz[static_cast<std::size_t>(i)] == zeile) return i;
    return -1;
}

void CSpaltenGridBasis::SetRecordCount(int n)
{
    CGridKern& g = Grid();
    m_nSaetze = std::max(n, 0);
    g.SetRows(m_nErsteZeile);
    g.SetRows(m_nErsteZeile + m_nSaetze + 1);
    for (int i = 0; i < m_nErsteZeile; ++i) g.SetRowData(i, CGridWert(static_cast<std::int32_t>(-i)));
    m_aZeileVonSatz.assign(static_cast<std::size_t>(m_nSaetze), 0);
    for (int i = 0; i < m_nSaetze; ++i) {
        g.SetRowData(m_nErsteZeile + i, CGridWert(static_cast<std::int32_t>(i)));
        m_aZeileVonSatz[static_cast<std::size_t>(i)] = m_nErsteZeile + i;
    }
    g.SetRowData(m_nErsteZeile + m_nSaetze, CGridWert(static_cast<std::int32_t>(m_nSaetze)));
    SetNewRowMark(m_nErsteZeile + m_nSaetze, true);
}

void CSpaltenGridBasis::Renumber()
{
    CGridKern& g = Grid();
    const int letzte = g.GetRows() - 1;
    for (int z = m_nErsteZeile; z < letzte; ++z)
        if (g.GetRowData(z).AlsInt() == m_nSaetze && IsRecordRowEmpty(z)) {
            g.SetRowPosition(z, letzte);
            break;
        }
    for (int z = m_nErsteZeile; z < letzte; ++z) SetMarkColumn(z, false);
    m_aZeileVonSatz.resize(static_cast<std::size_t>(m_nSaetze));
    for (int z = m_nErsteZeile; z <= letzte; ++z) {
        const int satz = g.GetRowData(z).AlsInt();
        if (satz >= 0 && satz < m_nSaetze) m_aZeileVonSatz[static_cast<std::size_t>(satz)] = z;
    }
    SetMarkColumn(g.GetRow(), true);
}

std::string CSpaltenGridBasis::FeldText(int feld) const
{
    const int kopf = m_aKopf.at(static_cast<std::size_t>(feld));
    if (kopf >= 0) return LinguaText(kopf, 1);
    const int wert = -kopf;
    return LinguaText(wert / 100, wert % 100);
}

void CSpaltenGridBasis::StatusTextNr(int feld, int& nr, int& zeile) const
{
    const int kopf = m_aKopf.at(static_cast<std::size_t>(feld));
    if (kopf >= 0) {
        nr = kopf;
        zeile = 1;
    } else {
        nr = -kopf / 100;
        zeile = -kopf % 100;
    }
}

void CSpaltenGridBasis::WriteHeadings()
{
    if (Grid().GetRows() < 1) return;
    for (int f = ErstesListenFeld(); f < m_nFelder; ++f)
        Grid().SetTextMatrix(0, m_aSpalte[static_cast<std::size_t>(f)], FeldText(f));
}

void CSpaltenGridBasis::ApplyFormats()
{
    CGridKern& g = Grid();
    const bool neuZeichnen = g.GetRedraw();
    g.SetRedraw(0);
    const int z1 = m_nErsteZeile;
    const int z2 = g.GetRows() - 1;
    for (int f = ErstesListenFeld(); f < m_nFelder; ++f) {
        const auto i = static_cast<std::size_t>(f);
        const int s = m_aSpalte[i];
        const CSchrift& format = m_aFormat[i];
        if (z2 >= z1) {
            g.SetCell(grid::Zelle::Fett, z1, s, z2, s, CGridWert(format.IsBold()));
            if (f >= m_nErsteSpalte) {
                const std::uint32_t text = format.m_TextFarbe != 0 ? format.m_TextFarbe : kStandardText;
                g.SetCell(grid::Zelle::Vordergrund, z1, s, z2, s, CGridWert(static_cast<std::int32_t>(text)));
                if (format.m_HintergrundFarbe != 0 && !m_aGesperrt[i])
                    g.SetCell(grid::Zelle::Hintergrund, z1, s, z2, s,
                              CGridWert(static_cast<std::int32_t>(format.m_HintergrundFarbe)));
            }
            g.SetCell(grid::Zelle::Kursiv, z1, s, z2, s, CGridWert(format.HasFlag(CSchrift::kKursiv)));
            g.SetCell(grid::Zelle::Unterstrichen, z1, s, z2, s, CGridWert(format.HasFlag(CSchrift::kUnterstrichen)));
            g.SetCell(grid::Zelle::Ausrichtung, z1, s, z2, s,
                      CGridWert(static_cast<std::int32_t>(format.m_nAusrichtung)));
        }
    }
    for (int f = 0; f < m_nFelder; ++f) {
        const auto i = static_cast<std::size_t>(f);
        g.SetColHidden(m_aSpalte[i], !m_aGezeigt[i] || !m_aVerfuegbar[i]);
    }
    if (m_bMarker) g.SetColHidden(0, false);
    g.SetRedraw(neuZeichnen ? 1 : 0);
}

void CSpaltenGridBasis::ColourColumns()
{
    CGridKern& g = Grid();
    const int z2 = g.GetRows() - 1;
    if (z2 < m_nErsteZeile || g.GetCols() <= m_nErsteSpalte) return;
    GridSetRangeColour(g, {m_nErsteZeile, m_nErsteSpalte, z2, g.GetCols() - 1}, kStandardHintergrund, 0);
    for (int f = 0; f < m_nFelder; ++f)
        if (m_aGesperrt[static_cast<std::size_t>(f)]) {
            const int s = m_aSpalte[static_cast<std::size_t>(f)];
            GridSetRangeColour(g, {m_nErsteZeile, s, z2, s}, kGesperrtFarbe, 0);
        }
}

void CSpaltenGridBasis::ApplyColWidths()
{
    LoadColSettings();
    SpaltenAnwenden();
}

void CSpaltenGridBasis::ReloadFormats()
{
    LoadFormats();
    ApplyFormats();
}

void CSpaltenGridBasis::ApplyColumnFormats(const std::vector<CSchrift>& formate, const std::vector<int>& gezeigt)
{
    const int erstes = ErstesListenFeld();
    for (std::size_t i = 0; i < formate.size() && erstes + static_cast<int>(i) < m_nFelder; ++i)
        m_aFormat[static_cast<std::size_t>(erstes) + i] = formate[i];
    for (std::size_t i = 0; i < gezeigt.size() && erstes + static_cast<int>(i) < m_nFelder; ++i)
        m_aGezeigt[static_cast<std::size_t>(erstes) + i] = gezeigt[i];
    ApplyFormats();
}

void CSpaltenGridBasis::SetCellGlyph(int zeile, int spalte, std::string_view schrift, std::string_view text, bool fett,
                                     int stufe)
{
    GridZellZeichen(Grid(), zeile, spalte, schrift, text, fett, stufe);
}

bool CSpaltenGridBasis::IsRecordRowEmpty(int zeile) const
{
    for (int s = m_nErsteSpalte; s < Grid().GetCols(); ++s)
        if (!Grid().TextRef(zeile, s).empty()) return false;
    return true;
}

void CSpaltenGridBasis::CanEditCell(int zeile, int spalte, bool& abbrechen)
{
    const CGridKern& g = Grid();
    const int feld = FieldOfColumn(spalte);
    if ((spalte < g.GetFixedCols() && zeile != g.GetRows() - 1) || zeile < g.GetFixedRows() ||
        (feld >= 0 && m_aGesperrt[static_cast<std::size_t>(feld)])) {
        abbrechen = true;
        return;
    }
    m_strAlterText = g.GetTextMatrix(zeile, spalte);
}

// ---- settings ----

void CSpaltenGridBasis::SpaltenSchluessel(CSpaltenLayout& layout) const
{
    const std::string& name = Speicher().m_strAktName;
    layout.SetKeys("ColOrder" + name, "ColWidths" + name, "ColsActive" + name);
}

void CSpaltenGridBasis::SaveColSettings()
{
    CSpaltenLayout layout(m_strAbschnitt);
    SpaltenSchluessel(layout);
    layout.Save(m_nFelder, m_aSpalte, m_aBreite);
    layout.SaveActive(m_nFelder, m_aGezeigt);
}

void CSpaltenGridBasis::LoadColSettings()
{
    CSpaltenLayout layout(m_strAbschnitt);
    SpaltenSchluessel(layout);
    layout.Load(m_nFelder, m_aSpalte, m_aBreite, kStandardBreite);
    layout.LoadActive(m_nFelder, m_aGezeigt, 1);
}

void CSpaltenGridBasis::DeleteColSettings()
{
    const std::string& name = Speicher().m_strAktName;
    for (const char* key : {"ColOrder", "ColWidths", "ColsActive"}) AnsichtEntfernen(m_strAbschnitt, key + name);
}

void CSpaltenGridBasis::SaveFormats()
{
    for (int f = 0; f < m_nFelder; ++f)
        AnsichtSchreiben(m_strAbschnitt, SpgFormatSchluessel(f, Speicher().m_strAktName),
                         m_aFormat[static_cast<std::size_t>(f)].ToString());
}

void CSpaltenGridBasis::LoadFormats()
{
    for (int f = 0; f < m_nFelder; ++f) {
        const std::string text = AnsichtText(m_strAbschnitt, SpgFormatSchluessel(f, Speicher().m_strAktName));
        CSchrift format;
        if (!text.empty()) format.FromString(text);
        m_aFormat[static_cast<std::size_t>(f)] = format;
    }
}

void CSpaltenGridBasis::DeleteFormats()
{
    for (int f = 0; f < m_nFelder; ++f)
        AnsichtEntfernen(m_strAbschnitt, SpgFormatSchluessel(f, Speicher().m_strAktName));
}

void CSpaltenGridBasis::OnSaveSettings()
{
    Speicher().SaveCurrent();
    SaveColSettings();
    SaveFormats();
}

void CSpaltenGridBasis::OnLoadSettings()
{
    Speicher().LoadCurrent();
    LoadColSettings();
    LoadFormats();
    FillSettingsCombo();
}

void CSpaltenGridBasis::SaveSetting(std::string_view name, int nummer)
{
    CGridEinstellungen& s = Speicher();
    s.m_strAktName = name;
    s.m_strAktEintrag = name;
    s.m_nAktNr = nummer;
    s.SaveCurrent();
    SaveColSettings();
    s.SaveWindowRect();
    s.SavePrintLayout();
    SaveFormats();
    FillSettingsCombo();
}

void CSpaltenGridBasis::SaveSettingAs(std::string_view name)
{
    ++Speicher().m_nAnzahl;
    SaveSetting(name, Speicher().m_nAnzahl);
}

void CSpaltenGridBasis::SpalteBewegen(int von, int nach)
{
    Grid().SetColPosition(von, nach);
    SpalteVerschoben(std::span<int>(m_aSpalte), m_nFelder, von, nach);
}

void CSpaltenGridBasis::NatuerlicheOrdnung()
{
    for (int i = 0; i < m_nFelder; ++i)
        if (m_aSpalte[static_cast<std::size_t>(i)] > i) SpalteBewegen(m_aSpalte[static_cast<std::size_t>(i)], i);
}

void CSpaltenGridBasis::OrdnungHerstellen(const std::array<int, kMaxFelder>& ziel)
{
    for (int f = 0; f < m_nFelder; ++f) m_aSpalte[static_cast<std::size_t>(f)] = f;
    const auto ende = ziel.begin() + m_nFelder;
    for (int position = 0; position < m_nFelder; ++position) {
        const auto treffer = std::find(ziel.begin(), ende, position);
        if (treffer == ende) continue;  // a position of no field is skipped
        const auto feld = static_cast<std::size_t>(treffer - ziel.begin());
        if (m_aSpalte[feld] > position) SpalteBewegen(m_aSpalte[feld], position);
    }
}

void CSpaltenGridBasis::SelectSetting(int nummer, std::string_view name)
{
    CGridEinstellungen& s = Speicher();
    if (nummer > s.m_nAnzahl) return;
    s.m_nAktNr = nummer;
    // Back to the natural order; the columns of the setting being left are
    // not written on the way, so that it keeps its own order.
    NatuerlicheOrdnung();
    s.m_strAktName = name;
    s.m_strAktEintrag = name;
    s.SaveCurrent();
    LoadColSettings();
    LoadFormats();
    m_aArbeitsSpalte = m_aSpalte;
    OrdnungHerstellen(m_aArbeitsSpalte);
    SpaltenAnwenden();
    ApplyFormats();
    s.LoadWindowRect(s.m_Fenster);
    FensterWiederherstellen();
    Grid().SetRow(m_nErsteZeile);
    SetMarkColumn(m_nErsteZeile, true);
    FillSettingsCombo();
}

void CSpaltenGridBasis::SpaltenAnwenden()
{
    for (int f = 0; f < m_nFelder; ++f)
        Grid().SetColWidth(m_aSpalte[static_cast<std::size_t>(f)], m_aBreite[static_cast<std::size_t>(f)]);
    if (m_bMarker) {
        Grid().SetColWidth(0, kMarkerBreite);
        Grid().SetColAlignment(0, kSpgZentriert);
    }
}

void CSpaltenGridBasis::DeleteSetting(std::string_view name, int nummer, std::string_view naechsterName,
                                      int naechsteNr)
{
    CGridEinstellungen& s = Speicher();
    if (s.m_nAnzahl < 2) return;
    s.m_strAktName = name;
    s.m_strAktEintrag = name;
    s.RemoveName(nummer);
    DeleteColSettings();
    DeleteFormats();
    s.DeleteWindowRect();
    s.DeletePrintLayout();
    s.NachEntfernen(naechsterName, naechsteNr);
    SelectSetting(naechsteNr, naechsterName);
    FillSettingsCombo();
}

void CSpaltenGridBasis::CreateBeginnerSetting(const std::vector<int>& gezeigt)
{
    CGridEinstellungen& s = Speicher();
    for (int n = 1; n <= s.m_nAnzahl; ++n)
        if (AnsichtText(m_strAbschnitt, "Setting" + std::to_string(n)) == kAnfaengerName) return;
    const int alteNr = s.m_nAktNr;
    const std::string alterName = s.m_strAktName;
    const std::string alterEintrag = s.m_strAktEintrag;
    const auto alteSpalten = m_aSpalte;
    const auto alteBreiten = m_aBreite;
    const auto alteGezeigt = m_aGezeigt;
    const auto alteFormate = m_aFormat;
    ++s.m_nAnzahl;
    s.m_nAktNr = s.m_nAnzahl;
    s.m_strAktName = kAnfaengerName;
    s.m_strAktEintrag = kAnfaengerName;
    s.SaveCurrent();
    for (int f = 0; f < kMaxFelder; ++f) {
        const auto i = static_cast<std::size_t>(f);
        m_aSpalte[i] = f;
        m_aBreite[i] = kStandardBreite;
        m_aGezeigt[i] = i < gezeigt.size() ? gezeigt[i] : 1;
        m_aFormat[i] = CSchrift();
    }
    SaveColSettings();
    s.SaveWindowRect();
    s.SavePrintLayout();
    SaveFormats();
    // The view goes on with the setting it had, which stays the stored
    // current one.
    s.m_nAktNr = alteNr;
    s.m_strAktName = alterName;
    s.m_strAktEintrag = alterEintrag;
    s.SaveCurrent();
    s.LoadCurrent();
    m_aSpalte = alteSpalten;
    m_aBreite = alteBreiten;
    m_aGezeigt = alteGezeigt;
    m_aFormat = alteFormate;
    LoadColSettings();
    LoadFormats();
    FillSettingsCombo();
}

void CSpaltenGridBasis::AllesSpeichern()
{
    CGridEinstellungen& s = Speicher();
    s.SaveCurrent();
    SaveColSettings();
    s.SaveWindowRect();
    s.SavePrintLayout();
    SaveFormats();
    s.SaveGridFont();
}

// ---- commands and events ----

void CSpaltenGridBasis::HandleCellKey(short taste, short shift)
{
    if (taste == grid::kTasteC && shift == grid::kStrg) {
        CopyCell();
        return;
    }
    const int feld = FieldOfColumn(Grid().GetCol());
    if (feld >= 0 && m_aGesperrt[static_cast<std::size_t>(feld)]) return;
    if (taste == grid::kTasteEntf) {
        Grid().SetText("");
        OnCellChanged(Grid().GetRow(), Grid().GetCol());
    } else if (taste == grid::kTasteV && shift == grid::kStrg) {
        PasteCell();
    } else if (taste == grid::kTasteX && shift == grid::kStrg) {
        CutCell();
    }
}

void CSpaltenGridBasis::OnNew()
{
    Grid().SetRow(Grid().GetRows() - 1);
    Grid().SetCol(m_aSpalte.at(static_cast<std::size_t>(m_nNeuFeld)));
}

bool CSpaltenGridBasis::OnDelete()
{
    const int satz = RecordOfRow(Grid().GetRow());
    if (satz < 0 || !DeleteRecord(satz)) return false;
    m_strAlterText.clear();
    return true;
}

void CSpaltenGridBasis::OnAfterUserResize(int /*zeile*/, int spalte)
{
    const int feld = FieldOfColumn(spalte);
    if (feld < 0) return;
    m_aBreite[static_cast<std::size_t>(feld)] = Grid().GetColWidth(spalte);
    SaveColSettings();
}

void CSpaltenGridBasis::OnAfterMoveColumn(int spalte, int position)
{
    SpalteVerschoben(std::span<int>(m_aSpalte), m_nFelder, spalte, position);
    SaveColSettings();
}

void CSpaltenGridBasis::OnBeforeMoveRow(int zeile, int& position) const
{
    const int letzte = Grid().GetRows() - 1;
    if (Grid().GetRowData(zeile).AlsInt() == m_nSaetze && zeile >= m_nErsteZeile)
        position = zeile;
    else if (position >= letzte)
        position = letzte - 1;
}

void CSpaltenGridBasis::OnAfterMoveRow(int zeile, int position)
{
    SpalteVerschoben(std::span<int>(m_aZeileVonSatz), static_cast<int>(m_aZeileVonSatz.size()), zeile, position);
    SetMarkColumn(Grid().GetRow(), true);
}

void CSpaltenGridBasis::OnAfterSort()
{
    Renumber();
    m_bSortiert = 1;
}

bool CSpaltenGridBasis::OnBeforeMouseDown(int mausZeile, int mausSpalte)
{
    const int art = KopfDruck(mausZeile, mausSpalte);
    if (art == 2) OnAfterSort();
    return art != 0;
}

void CSpaltenGridBasis::OnBeforeRowColChange(int alteZeile, int alteSpalte)
{
    m_nLetzteZeile = alteZeile;
    m_nLetzteSpalte = alteSpalte;
}

bool CSpaltenGridBasis::OnCurrentCellChanged(int neueZeile, int neueSpalte)
{
    const CGridKern& g = Grid();
    if (m_bMarker && neueZeile != m_nLetzteZeile) {
        if (neueZeile < g.GetRows()) SetMarkColumn(neueZeile, true);
        if (m_nLetzteZeile >= m_nErsteZeile && m_nLetzteZeile < g.GetRows()) {
            SetMarkColumn(m_nLetzteZeile, false);
            if (g.GetRowData(m_nLetzteZeile).AlsInt() == m_nSaetze) SetNewRowMark(m_nLetzteZeile, true);
        }
    }
    return neueSpalte != m_nLetzteSpalte;
}

// ---- the column menu ----

std::vector<CSpaltenGridBasis::MenuEintrag> CSpaltenGridBasis::SpaltenMenue() const
{
    std::vector<MenuEintrag> menue;
    for (int f = ErstesListenFeld(); f < m_nFelder; ++f) {
        const auto i = static_cast<std::size_t>(f);
        if (!m_aVerfuegbar[i]) continue;
        int nr = 0;
        int zeile = 0;
        StatusTextNr(f, nr, zeile);
        menue.push_back({m_nErsteMenueId + f, LinguaText(nr, 1), m_aGezeigt[i] != 0});
    }
    const int id = m_nErsteMenueId + m_nFelder;
    menue.push_back({id, LinguaText(61705, 1), false});
    menue.push_back({id + 1, LinguaText(61706, 1) + "\tStrg+E", false});
    menue.push_back({id + 2, LinguaText(61717, 1) + "\tStrg+F", false});
    menue.push_back({id + 3, LinguaText(41112, 1) + "...", false});
    return menue;
}

void CSpaltenGridBasis::FitColumn(int spalte, bool ohneKopf)
{
    CGridKern& g = Grid();
    if (spalte < 0 || spalte >= g.GetCols()) return;
    std::string kopf;
    if (ohneKopf && g.GetRows() > 0) {
        kopf = g.GetTextMatrix(0, spalte);
        g.SetTextMatrix(0, spalte, "");
    }
    g.AutoSize(spalte, spalte, false, 0);
    if (ohneKopf && g.GetRows() > 0) g.SetTextMatrix(0, spalte, kopf);
    OnAfterUserResize(-1, spalte);
}

void CSpaltenGridBasis::FitAllColumns(bool ohneKopf)
{
    for (int s = ErstesListenFeld(); s < Grid().GetCols(); ++s) FitColumn(s, ohneKopf);
}

void CSpaltenGridBasis::StandardBreitenEinpassen()
{
    const auto breiten = std::span(m_aBreite).first(static_cast<std::size_t>(m_nFelder));
    if (m_nFelder <= 1 || !std::all_of(breiten.begin() + 1, breiten.end(), [](int b) { return b == kStandardBreite; }))
        return;
    CGridKern& g = Grid();
    for (int f = 1; f < m_nFelder; ++f) {
        const int spalte = m_aSpalte[static_cast<std::size_t>(f)];
        g.AutoSize(spalte, spalte, false, 0);
        m_aBreite[static_cast<std::size_t>(f)] = g.GetColWidth(spalte);
    }
    SaveColSettings();
}

CSpaltenGridBasis::MenuAktion CSpaltenGridBasis::OnColumnMenu(int id)
{
    const int i = id - m_nErsteMenueId;
    if (i < 0) return MenuAktion::Nichts;
    if (i < m_nFelder) {
        const auto f = static_cast<std::size_t>(i);
        m_aGezeigt[f] = m_aGezeigt[f] ? 0 : 1;
        Grid().SetColHidden(m_aSpalte[f], !m_aGezeigt[f] || !m_aVerfuegbar[f]);
        return MenuAktion::Umgeschaltet;
    }
    if (i == m_nFelder) {
        FitColumn(Grid().GetMouseCol(), false);
        return MenuAktion::Anpassen;
    }
    if (i == m_nFelder + 1 || i == m_nFelder + 2) {
        FitAllColumns(i == m_nFelder + 2);
        return i == m_nFelder + 1 ? MenuAktion::AlleAnpassen : MenuAktion::AlleAnInhalt;
    }
    return MenuAktion::Auswahl;
}

// ---- printing ----

GridDruckLayout CSpaltenGridBasis::DruckLayoutVorbereiten()
{
    Speicher().LoadPrintLayout();
    GridDruckLayout layout;
    DruckLayoutAusSpeicher(Speicher(), layout);
    DruckBereich(layout, 1, Grid().GetRows() - 2);
    return layout;
}

void CSpaltenGridBasis::DruckLayoutUebernehmen(GridDruckLayout layout)
{
    DruckLayoutBereinigen(layout, 1);
    DruckLayoutInSpeicher(layout, Speicher());
    MarkDokumentGeaendert();
    Speicher().SavePrintLayout();
}

