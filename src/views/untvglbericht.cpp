#include "views/untvglbericht.h"

#include <algorithm>
#include <cstdlib>
#include <string>

#include "base/happ.h"
#include "base/texttabelle.h"
#include "grid/gridcodes.h"
#include "grid/gridkern.h"
#include "grid/gridwert.h"
#include "model/aktuelleperiode.h"
#include "model/element.h"
#include "model/periodenverw.h"
#include "views/mask0.h"
#include "views/maskeunt.h"

namespace {

constexpr std::uint32_t kUvbSpaltenGruppe = 0xF7000004;
constexpr std::uint32_t kUvbZeilenGruppe = 0xF7000008;
constexpr std::uint32_t kUvbRumpf = 0xF7000001;
constexpr std::uint32_t kUvbLeerNach = 0x002;
constexpr std::uint32_t kUvbGerahmt = 0x010;
constexpr std::uint32_t kUvbSchraeg = 0x200;
constexpr std::uint32_t kUvbAbstand = 0x10;
constexpr std::uint32_t kUvbRegelRechts = 0x00040000;
constexpr std::uint32_t kUvbBreite = 0x00400000;
constexpr std::uint32_t kUvbZeile = 0xFE000041;
constexpr std::uint32_t kUvbNeueSeite = 0x002;
constexpr std::uint32_t kUvbFett = 0x020;
constexpr int kUvbHaken = 11;  // column data type of check boxes
// The display's defaults: a cell without colours of its own.
constexpr std::uint32_t kUvbStandardHinter = 0xFFFFFF;
constexpr std::uint32_t kUvbStandardText = 0x000000;
constexpr int kUvbTitel = 61370;

bool UvbFarbenImDruck()
{
    const CHApp* app = CHApp::Get();
    const std::string wert = app != nullptr ? app->GetSettingString("LessonComparison", "usecolorsonprint", "", 1) : std::string();
    return !wert.empty() && std::atoi(wert.c_str()) != 0;
}

}  // namespace

CUntVglBericht::CUntVglBericht(CMaskeUnt& maske, const CSeitenLayout* layout, const CSchrift* schrift)
    : CBericht(layout, schrift), m_Maske(maske), m_pGrid(maske.GetGrid())
{
}

std::string CUntVglBericht::Titel() const
{
    std::string titel;
    if (const CElement* element = m_Maske.m_pAktElement) {
        titel = element->m_strLangname.empty() ? element->m_strName : element->m_strLangname;
        titel += " / ";
    }
    const CPeriodenVerw& perioden = ThePeriodenVerw();
    return titel + LinguaText(kUvbTitel, 1) + ": " + perioden.GetPeriodenName(AktuellePeriode(), 0) + " - " +
           perioden.GetPeriodenName(m_Maske.m_nVglPeriode, 0);
}

void CUntVglBericht::Aufbauen()
{
    m_aKopf.clear();
    m_aRumpf.clear();
    m_nFuehrend = 2;
    if (m_Maske.m_nVglDruckErsteSpalte < 2) {
        m_Maske.m_nVglDruckErsteSpalte = 2;
    } else if (m_Optionen.bFixeSpalten == 0) {
        m_nFuehrend = 0;
    }
    const int titel = Teil(0, kUvbSpaltenGruppe);
    SetTeilFormat(titel, 0, 1, kUvbLeerNach);
    const int titelZelle = NeueZelle(titel);
    SetZellFormat(titelZelle, 30, kUvbAbstand);
    SetText(titelZelle, Titel());

    m_nKopfBand = Teil(1, kUvbZeilenGruppe);
    m_nRumpfBand = Teil(1, kUvbRumpf);
    SetTeilFormat(m_nRumpfBand, 0, 0, kUvbGerahmt);
    if (const CMask0* def = m_Maske.GetMask0()) {
        if (def->m_nSpaltenKopf == 1) SetTeilFormat(m_nKopfBand, 8, 16, kUvbSchraeg);
        if (def->m_nSpaltenKopf == 2) SetTeilFormat(m_nKopfBand, 0, 12, kUvbSchraeg);
        SetFixSpalten(def->m_nErsteKopfSpalte != 0 ? 1 : 0);
        if (def->m_nDruckB != 0) SetAufSeitenbreite(true);
    }
    m_nSpalten = m_Maske.m_nVglDruckLetzteSpalte - m_Maske.m_nVglDruckErsteSpalte + 1;
    m_nSpalten = std::clamp<int>(m_nSpalten, 0, std::max<int>(m_Optionen.nAnzahlSpalten, 0));
    const int w = m_Optionen.nSpaltenBreite;
    for (int i = 0; i < m_nFuehrend + m_nSpalten; ++i) {
        for (auto [band, liste] : {std::pair{m_nKopfBand, &m_aKopf}, std::pair{m_nRumpfBand, &m_aRumpf}}) {
            const int zelle = NeueZelle(band);
            SetZellFormat(zelle, 0, kUvbRegelRechts);
            if (w > 0) SetZellFormat(zelle, w, kUvbBreite);
            liste->push_back(zelle);
        }
    }
}

void CUntVglBericht::ZelleSetzen(int zelle, int zeile, int spalte, bool farben)
{
    const CGridKern& g = *m_pGrid;
    std::string text = g.GetTextMatrix(zeile, spalte);
    if (g.GetColDataType(spalte) == kUvbHaken)
        text = g.GetCell(grid::Zelle::Haken, zeile, spalte, zeile, spalte).AlsZahl() == 1 ? "X" : "";
    const bool fett = (g.GetCell(grid::Zelle::Fett, zeile, spalte, zeile, spalte).AlsZahl() & 0xFF) != 0;
    SetText(zelle, text, fett ? kUvbFett : 0);
    if (!farben) return;
    // A cell without a colour of its own reports 0: the default background.
    std::uint32_t hinter = static_cast<std::uint32_t>(g.GetCell(grid::Zelle::Hintergrund, zeile, spalte, zeile, spalte).AlsZahl());
    if (hinter == 0) hinter = kUvbStandardHinter;
    const auto vorder = static_cast<std::uint32_t>(g.GetCell(grid::Zelle::Vordergrund, zeile, spalte, zeile, spalte).AlsZahl());
    if (hinter != kUvbStandardHinter || vorder != kUvbStandardText) SetZellWerte(zelle, vorder, hinter);
}

void CUntVglBericht::Abschliessen()
{
    if (m_pGrid == nullptr) return;
    const CGridKern& g = *m_pGrid;
    const bool farben = UvbFarbenImDruck();
    const int ersteZeile = std::max(m_Maske.m_nVglDruckErsteZeile, 0);
    const int letzteZeile = std::min(m_Maske.m_nVglDruckLetzteZeile, g.GetRows() - 1);
    const int ersteSpalte = m_Maske.m_nVglDruckErsteSpalte;
    const int letzteSpalte = std::min(m_Maske.m_nVglDruckLetzteSpalte, g.GetCols() - 1);
    if (ersteSpalte > letzteSpalte || m_aRumpf.empty()) return;
    int c0 = ersteSpalte;
    int fuehrend = m_nFuehrend;
    bool ersterBlock = true;
    while (c0 <= letzteSpalte) {
        int letzteErreicht = c0 - 1;
        bool gesetzt = false;
        // The heading comes with the block's first row put, so that a
        // hidden row after it leaves no block without headings.
        bool kopfFehlt = true;
        for (int r = ersteZeile; r <= letzteZeile; ++r) {
            if (g.GetRowHidden(r)) continue;
            const bool kopf = kopfFehlt;
            kopfFehlt = false;
            if (kopf)
                for (const int zelle : m_aKopf) SetText(zelle, {});
            for (int i = 0; i < fuehrend && i < static_cast<int>(m_aRumpf.size()) && i < g.GetCols(); ++i) {
                ZelleSetzen(m_aRumpf[static_cast<std::size_t>(i)], r, i, farben);
                if (kopf) ZelleSetzen(m_aKopf[static_cast<std::size_t>(i)], 0, i, false);
            }
            int spalte = c0 - 1;
            for (int k = 0; k < m_nSpalten; ++k) {
                ++spalte;
                while (spalte <= letzteSpalte && g.GetColHidden(spalte)) ++spalte;
                const std::size_t zelle = static_cast<std::size_t>(fuehrend + k);
                if (spalte > letzteSpalte || zelle >= m_aRumpf.size()) {
                    if (zelle < m_aRumpf.size()) SetText(m_aRumpf[zelle], {});
                    continue;
                }
                ZelleSetzen(m_aRumpf[zelle], r, spalte, farben);
                if (kopf) ZelleSetzen(m_aKopf[zelle], 0, spalte, false);
                letzteErreicht = spalte;
            }
            SetSichtbareZellen(fuehrend + m_nSpalten);
            NeueZeile(m_nRumpfBand, kUvbZeile | (!gesetzt && !ersterBlock ? kUvbNeueSeite : 0));
            gesetzt = true;
        }
        if (!gesetzt || letzteErreicht < c0) break;
        c0 = letzteErreicht + 1;
        ersterBlock = false;
        if (m_Optionen.bFixeSpalten == 0) fuehrend = 0;
    }
}
