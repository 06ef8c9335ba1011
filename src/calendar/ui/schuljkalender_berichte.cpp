#include "calendar/ui/schuljkalender_berichte.h"

#include <algorithm>
#include <cstdio>

#include "base/datum.h"
#include "base/taginfo.h"
#include "base/texttabelle.h"
#include "calendar/ui/schuljkalender.h"
#include "grid/ui/vsflexgridex.h"

namespace {

constexpr std::uint32_t kSjBerZeile = 0xFE000041;
constexpr std::uint32_t kSjBerZeileNeuerBlock = 0xFE000043;
constexpr std::uint32_t kSjBerTextFett = 0x020;
constexpr std::uint32_t kSjBerTextUnterstrichen = 0x040;
constexpr std::uint32_t kSjBerStandardHintergrund = 0xFFFFFF;

// What every printout of the calendar shares: fixed columns, the part
// format of the first heading or body part, and the cells' formats.
struct SjBerichtFormat {
    int spalten;  // columns per page
    int breite;   // printed cell width, 0 automatic
    int schraeg;  // caption layout: 0 gives format choice 1, else 2
    bool fixJedeSeite;
};

SjBerichtFormat SjBerFormat(const CSchuljKalender& kalender)
{
    const CSjKalDruckWerte& w = kalender.DruckWerte();
    return {w.m_nAnzSpalten, w.m_nSpaltenbreite, w.m_nSchraeg, w.m_bFixWh != 0};
}

void SjBerTeilFormat(CListe& liste, int band, const SjBerichtFormat& f)
{
    if (f.schraeg == 0) liste.SetTeilFormat(band, 8, 16, 0xF7000200);
    else liste.SetTeilFormat(band, 0, 12, 0xF7000200);
}

int SjBerZelle(CListe& liste, int band, const SjBerichtFormat& f)
{
    const int zelle = liste.NeueZelle(band, 0);
    liste.SetZellFormat(zelle, 0, 0x40000);
    if (f.breite > 0) liste.SetZellFormat(zelle, f.breite, 0x400000);
    return zelle;
}

std::string SjBerDatum(int tag)
{
    const CTagInfo info(tag);
    char text[32];
    std::snprintf(text, sizeof text, "%d.%d.%d", info.m_nMonatsTag, info.m_nMonat, info.m_nJahr);
    return text;
}

}  // namespace

// ---- list 0: the grid --------------------------------------------------------

CSjKalenderGitterBericht::CSjKalenderGitterBericht(const CSchuljKalender& kalender)
    : CBericht(&kalender.Seite(), &kalender.DruckSchrift()), m_Kalender(kalender)
{
    m_strTitel = kalender.GetFensterTitel();
    const int spalten = kalender.DruckWerte().m_nAnzSpalten;
    m_nZellen = std::max(2, std::min(spalten - 1, kalender.GetLetzteSpalte()));
}

CSjKalenderGitterBericht::~CSjKalenderGitterBericht() = default;

void CSjKalenderGitterBericht::Aufbauen()
{
    const SjBerichtFormat f = SjBerFormat(m_Kalender);
    SetFixSpalten(f.fixJedeSeite ? CSchuljKalRaster::kFesteSpalten : 0);
    m_nKopf = Teil(1, 8);
    m_nRumpf = Teil(1, 1);
    SjBerTeilFormat(*this, m_nKopf, f);
    SetTeilFormat(m_nRumpf, 0, 0, 0xF7000010);
    m_aKopf.clear();
    m_aRumpf.clear();
    for (int i = 0; i <= m_nZellen; ++i) {
        m_aKopf.push_back(SjBerZelle(*this, m_nKopf, f));
        m_aRumpf.push_back(SjBerZelle(*this, m_nRumpf, f));
    }
    SetText(m_aKopf[0], m_Kalender.Grid().GetTextMatrix(0, 0));
}

void CSjKalenderGitterBericht::Abschliessen()
{
    const CVSFlexGridEx& g = m_Kalender.Grid();
    const int letzte = std::min(m_Kalender.GetLetzteSpalte(), g.GetCols() - 1);
    const int block = m_nZellen - 1;
    const int zeilen = g.GetRows();
    bool ersterBlock = true;
    for (int start = CSchuljKalRaster::kFesteSpalten; start <= letzte; start += block) {
        for (int z = 1; z < zeilen; ++z) {
            if (z == std::min(2, zeilen - 1)) {
                SetText(m_aKopf[0], g.GetTextMatrix(0, 0));
                SetText(m_aKopf[1], g.GetTextMatrix(0, 1));
                for (int i = 2; i <= m_nZellen; ++i) {
                    const int s = start + i - 2;
                    SetText(m_aKopf[static_cast<std::size_t>(i)], s <= letzte ? g.GetTextMatrix(0, s) : std::string());
                }
            }
            SetText(m_aRumpf[0], g.GetTextMatrix(z, 0));
            SetText(m_aRumpf[1], g.GetTextMatrix(z, 1));
            for (int i = 2; i <= m_nZellen; ++i) {
                const int s = start + i - 2;
                const int zelle = m_aRumpf[static_cast<std::size_t>(i)];
                if (s > letzte) {
                    SetText(zelle, "");
                    continue;
                }
                std::uint32_t flags = 0;
                if (g.GetCellPropertyAt(grid::Zelle::Fett, z, s) != 0) flags |= kSjBerTextFett;
                if (g.GetCellPropertyAt(grid::Zelle::Unterstrichen, z, s) != 0) flags |= kSjBerTextUnterstrichen;
                SetText(zelle, g.GetTextMatrix(z, s), flags);
                const auto farbe = static_cast<std::uint32_t>(g.GetCellPropertyAt(grid::Zelle::Hintergrund, z, s));
                if (farbe != kSjBerStandardHintergrund) SetZellWerte(zelle, 0, farbe);
            }
            NeueZeile(m_nRumpf, z == 1 && !ersterBlock ? kSjBerZeileNeuerBlock : kSjBerZeile);
        }
        ersterBlock = false;
    }
}

// ---- lists 1 and 2: runs of days ------------------------------------------------

CSjKalenderTageBericht::CSjKalenderTageBericht(const CSchuljKalender& kalender, bool freieTage)
    : CBericht(&kalender.Seite(), &kalender.DruckSchrift()), m_Kalender(kalender), m_bFreieTage(freieTage)
{
    Beginn(1);
    m_strTitel = LinguaText(61130, 1);
    SetSeitenText(LinguaText(1654, 1) + " %3d");
}

void CSjKalenderTageBericht::Aufbauen()
{
    const SjBerichtFormat f = SjBerFormat(m_Kalender);
    SetFixSpalten(f.fixJedeSeite ? 1 : 0);
    const int titel = Teil(1, 4);
    SetTeilFormat(titel, 1, 1, 0xF7000003);
    const int kopf = Teil(1, 8);
    SjBerTeilFormat(*this, kopf, f);
    m_nRumpf = Teil(1, 1);
    SetTeilFormat(m_nRumpf, 1, 0, 0xF7000030);
    const std::string ueberschriften[3] = {m_bFreieTage ? LinguaText(61103, 8) : LinguaText(61106, 4),
                                           LinguaText(61500, 1), LinguaText(61501, 1)};
    for (int i = 0; i < 3; ++i) {
        SetText(SjBerZelle(*this, kopf, f), ueberschriften[i]);
        m_aZellen[i] = SjBerZelle(*this, m_nRumpf, f);
    }
}

void CSjKalenderTageBericht::Abschliessen()
{
    CDatum von;
    CDatum bis;
    m_Kalender.GetBereich(von, bis);
    if (von.IsEmpty() || bis.GetTag() < von.GetTag()) return;
    const std::string titel = m_Kalender.GetDruckTitel();
    int anfang = 0;
    auto zeile = [this, &titel](int erster, int letzter) {
        SetText(m_aZellen[0], titel);
        SetText(m_aZellen[1], SjBerDatum(erster));
        SetText(m_aZellen[2], SjBerDatum(letzter));
        NeueZeile(m_nRumpf, kSjBerZeile);
    };
    for (int tag = von.GetTag(); tag <= bis.GetTag(); ++tag) {
        const bool gesucht = m_Kalender.IstMarkiert(CDatum::FromTag(tag)) != m_bFreieTage;
        if (gesucht && anfang == 0) anfang = tag;
        if (!gesucht && anfang != 0) {
            zeile(anfang, tag - 1);
            anfang = 0;
        }
    }
    if (anfang != 0) zeile(anfang, bis.GetTag());
}
