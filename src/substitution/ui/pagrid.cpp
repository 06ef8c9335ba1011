#include "substitution/ui/pagrid.h"

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QVBoxLayout>

#include <algorithm>
#include <array>
#include <cstdio>

#include "base/datum.h"
#include "base/land.h"
#include "base/wochentag.h"
#include "grid/gridcodes.h"
#include "grid/ui/vsflexgridex.h"
#include "model/aktuelleperiode.h"
#include "model/gang.h"
#include "model/le.h"
#include "model/zeitraster.h"
#include "model/zrstundendef.h"
#include "substitution/padaten.h"
#include "substitution/paeingabe.h"
#include "substitution/paplan.h"
#include "substitution/pazellen.h"
#include "substitution/ui/pagewichtungdlg.h"
#include "substitution/ui/paoptimierungdlg.h"

namespace {

constexpr int kPaKopfZeilen = 3;
constexpr short kPaTasteEntf = 46;

std::string PaUhrzeit(int stunde, int minute)
{
    char text[16];
    std::snprintf(text, sizeof text, "%d:%02d", stunde, minute);
    return text;
}

// The three header texts of break `pause`: the labels of the periods
// around it, the end of the one before and the start of the one after.
std::array<std::string, 3> PaKopf(int pause, bool quer)
{
    const CZeitraster& raster = TheZeitraster();
    const CZrStundenDef* vor = raster.GetStundenDef(pause - 1);
    const CZrStundenDef* nach = raster.GetStundenDef(pause);
    std::string links = pause > 1 ? raster.GetStundenLabel(pause - 1) : std::string(quer ? "  " : "0");
    std::string rechts = nach != nullptr ? raster.GetStundenLabel(pause) : std::string();
    return {links + "/" + rechts, vor != nullptr ? PaUhrzeit(vor->m_nBisStunde, vor->m_nBisMinute) : std::string(),
            nach != nullptr ? PaUhrzeit(nach->m_nVonStunde, nach->m_nVonMinute) : std::string()};
}

}  // namespace

CPaGrid::CPaGrid(QWidget* parent) : QWidget(parent), m_Daten(ThePaDaten())
{
    setObjectName(QStringLiteral("CPaGrid"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    m_pGrid = new CVSFlexGridEx(this);
    m_pGrid->setObjectName(QStringLiteral("PaGrid"));
    m_pGrid->SetGroesseNachInhalt(true);  // every break of the week in sight
    layout->addWidget(m_pGrid);
    m_pGrid->InitStandardStyle();
    m_pGrid->SetEditable(CPaEingabe::DarfAendern() ? 2 : 0);
    connect(m_pGrid, &CVSFlexGrid::nachZellwechsel, this, [this](int, int, int, int) { OnZellwechsel(); });
    connect(m_pGrid, &CVSFlexGrid::pruefeBearbeitung, this,
            [this](int zeile, int spalte, bool& abbrechen) { OnPruefen(zeile, spalte, abbrechen); });
    connect(m_pGrid, &CVSFlexGrid::nachBearbeiten, this, [this](int zeile, int spalte) { OnNachBearbeiten(zeile, spalte); });
    connect(m_pGrid, &CVSFlexGrid::tasteRunter, this, [this](short& taste, short) { OnTaste(taste); });
    // Typing completes a teacher (corridor view) or a corridor (teacher view).
    connect(m_pGrid, &CVSFlexGrid::tasteBearbeiten, this, [this](int, int, short& taste, short) {
        if (m_Daten.m_bMinuten && m_Daten.Plan().m_cArt == CPaPlan::kGang) return;
        m_pGrid->OnKeyPressEdit(m_Daten.Plan().m_cArt == CPaPlan::kGang ? 'L' : 'H', &taste, -1);
    });
    CPaPlan& plan = m_Daten.Plan();
    plan.m_pGrid = m_pGrid;
    plan.m_fnFuellen = [this] { Redraw(); };
}

CPaGrid::~CPaGrid()
{
    CPaPlan& plan = m_Daten.Plan();
    if (plan.m_pGrid == m_pGrid) {
        plan.m_pGrid = nullptr;
        plan.m_fnFuellen = nullptr;
    }
}

void CPaGrid::Layout(int tage, int pausen, bool quer)
{
    CVSFlexGridEx& g = *m_pGrid;
    const int zeilen = quer ? pausen + 1 : tage + kPaKopfZeilen;
    const int spalten = quer ? tage + kPaKopfZeilen : pausen + 1;
    g.Clear();
    g.SetRows(zeilen);
    g.SetCols(spalten);
    g.SetFixedRows(quer ? 1 : kPaKopfZeilen);
    g.SetFixedCols(quer ? kPaKopfZeilen : 1);
    const bool datum = m_Daten.m_bDatum;
    for (int tag = 1; tag <= tage; ++tag) {
        std::string name = WochentagName(tag, 1);
        if (datum) {
            const int ymd = CDatum::FromTag(CPaDaten::DatumVon(tag)).GetYmd();
            name = std::to_string(ymd % 100) + "." + std::to_string(ymd / 100 % 100) + ". " + name;
        }
        if (quer) {
            g.SetTextMatrix(0, tag + 2, name);
            g.SetColWidth(tag + 2, datum ? 800 : 650);
        } else {
            g.SetTextMatrix(tag + 2, 0, name);
        }
    }
    for (int pause = 1; pause <= pausen; ++pause) {
        const auto kopf = PaKopf(pause, quer);
        for (int i = 0; i < kPaKopfZeilen; ++i) {
            if (quer) g.SetTextMatrix(pause, i, kopf[static_cast<std::size_t>(i)]);
            else g.SetTextMatrix(i, pause, kopf[static_cast<std::size_t>(i)]);
        }
        if (!quer) g.SetColWidth(pause, 650);
    }
    if (quer) {
        g.SetColWidth(0, 400);
        g.SetColWidth(1, 550);
        g.SetColWidth(2, 550);
    } else {
        g.SetColWidth(0, 800);
    }
    if (zeilen > g.GetFixedRows() && spalten > g.GetFixedCols())
        g.SetCell(grid::Zelle::Hintergrund, g.GetFixedRows(), g.GetFixedCols(), zeilen - 1, spalten - 1,
                  CGridWert(static_cast<int>(CPaFarben::kGrau)));
}

void CPaGrid::Redraw()
{
    CPaPlan& plan = m_Daten.Plan();
    if (plan.m_pAktGang == nullptr) {
        const std::vector<CGang*> gaenge = CPaDaten::Gaenge();
        if (!gaenge.empty()) plan.m_pAktGang = gaenge.front();
    }
    const CZeitraster& raster = TheZeitraster();
    const int tage = raster.GetTage();
    // Ireland: one more column for the break after the last period.
    const int pausen = raster.m_nStundenProTag + (GetLandKz() == "IE" ? 1 : 0);
    const bool quer = plan.m_bQuer;
    m_bFuellen = true;
    m_pGrid->SetRedraw(0);
    Layout(tage, pausen, quer);
    const auto zeichne = [&](int tag, int pause, const std::string& text, std::uint32_t farbe) {
        if (tag < 1 || tag > tage || pause < 1 || pause > pausen) return;
        const auto [zeile, spalte] = PaZellePosition(tag, pause, quer);
        m_pGrid->SetTextMatrix(zeile, spalte, text);
        m_pGrid->SetCell(grid::Zelle::Hintergrund, zeile, spalte, zeile, spalte, CGridWert(static_cast<int>(farbe)));
    };
    if (plan.m_cArt == CPaPlan::kGang) {
        if (auto* gang = dynamic_cast<CGang*>(plan.m_pAktGang)) {
            for (std::size_t i = 0; i < gang->m_aAufsichten.size(); ++i) {
                const CAufsichtEintrag& e = gang->m_aAufsichten[i];
                if (e.IsGeloescht() || e.m_nWochentag == 0 || e.m_nPeriode != AktuellePeriode()) continue;
                const CPaZellBild bild = PaGangZelle(m_Daten, *gang, static_cast<int>(i));
                zeichne(e.m_nWochentag, e.m_nPause, bild.text, bild.farbe);
            }
            // Date planning: the week's supervision substitutions over it.
            if (m_Daten.m_bDatum) {
                for (int tag = 1; tag <= tage; ++tag) {
                    for (int pause = 1; pause <= pausen; ++pause) {
                        if (const auto text = PaGangVertretungText(*gang, tag, pause, m_Daten.m_bLangname)) {
                            const auto [zeile, spalte] = PaZellePosition(tag, pause, quer);
                            m_pGrid->SetTextMatrix(zeile, spalte, *text);
                        }
                    }
                }
            }
            m_Daten.m_Aufsicht.Leeren();
        }
    } else if (const auto* lehrer = dynamic_cast<const CLe*>(plan.m_pAktLehrer)) {
        for (int tag = 1; tag <= tage; ++tag) {
            for (int pause = 1; pause <= pausen; ++pause) {
                const CPaZellBild bild = PaLehrerZelle(m_Daten, *lehrer, tag, pause);
                if (!bild.text.empty() || bild.farbe != CPaFarben::kGrau) zeichne(tag, pause, bild.text, bild.farbe);
            }
        }
    }
    if (m_fnNachRedraw) m_fnNachRedraw();
    m_pGrid->SetRedraw(1);
    m_pGrid->Refresh();
    m_bFuellen = false;
    OnZellwechsel();
}

std::vector<CPaZelle> CPaGrid::Auswahl() const
{
    const bool quer = m_Daten.Plan().m_bQuer;
    std::vector<CPaZelle> zellen{PaZelle(m_pGrid->GetRow(), m_pGrid->GetCol(), quer)};
    int z1 = 0;
    int s1 = 0;
    int z2 = 0;
    int s2 = 0;
    m_pGrid->GetSelection(z1, s1, z2, s2);
    for (int z = std::min(z1, z2); z <= std::max(z1, z2); ++z) {
        for (int s = std::min(s1, s2); s <= std::max(s1, s2); ++s) {
            if (z < m_pGrid->GetFixedRows() || s < m_pGrid->GetFixedCols()) continue;
            if (z == m_pGrid->GetRow() && s == m_pGrid->GetCol()) continue;
            zellen.push_back(PaZelle(z, s, quer));
        }
    }
    return zellen;
}

void CPaGrid::OnZellwechsel()
{
    if (m_bFuellen) return;
    const CPaZelle zelle = PaZelle(m_pGrid->GetRow(), m_pGrid->GetCol(), m_Daten.Plan().m_bQuer);
    m_strAlt = m_pGrid->GetTextMatrix(m_pGrid->GetRow(), m_pGrid->GetCol());
    CElement* lehrer = CPaEingabe(m_Daten).Zellwechsel(zelle);
    if (IstAktiverRahmen()) CPaEingabe::ZellwechselMelden(lehrer);
    // The teacher proposals follow the cell.
    m_Daten.VorschlagAktualisieren();
}

bool CPaGrid::IstAktiverRahmen() const
{
    for (const QWidget* w = this; w != nullptr; w = w->parentWidget()) {
        if (const auto* rahmen = qobject_cast<const QMdiSubWindow*>(w))
            return rahmen->mdiArea() != nullptr && rahmen->mdiArea()->currentSubWindow() == rahmen;
    }
    return false;
}

void CPaGrid::OnPruefen(int zeile, int spalte, bool& abbrechen)
{
    m_strAlt = m_pGrid->GetTextMatrix(zeile, spalte);
    if (!CPaEingabe(m_Daten).PruefeEingabe(m_strAlt, m_pGrid->GetEditText())) abbrechen = true;
}

void CPaGrid::OnNachBearbeiten(int zeile, int spalte)
{
    if (m_bFuellen) return;
    const bool quer = m_Daten.Plan().m_bQuer;
    const std::string text = m_pGrid->GetTextMatrix(zeile, spalte);
    if (m_Daten.m_bDatum) {
        CPaEingabe(m_Daten).NachEingabeDatum(PaZelle(zeile, spalte, quer), text);
        Redraw();
        return;
    }
    std::vector<CPaZelle> auswahl = Auswahl();
    auswahl.front() = PaZelle(zeile, spalte, quer);
    if (!CPaEingabe(m_Daten).NachEingabe(auswahl.front(), text, auswahl)) {
        m_pGrid->SetTextMatrix(zeile, spalte, m_strAlt);
        return;
    }
    Redraw();
}

void CPaGrid::OnTaste(short& taste)
{
    if (taste != kPaTasteEntf || m_pGrid->GetEditable() == 0) return;
    const CPaZelle zelle = PaZelle(m_pGrid->GetRow(), m_pGrid->GetCol(), m_Daten.Plan().m_bQuer);
    if (m_Daten.m_bDatum) {
        m_Daten.m_nAktTag = zelle.tag;
        m_Daten.m_nAktPause = zelle.pause;
        m_Daten.LoeschenAlle();
    } else {
        CPaEingabe(m_Daten).Entfernen(zelle);
    }
    taste = 0;
    Redraw();
}

namespace {

constexpr int kPaBefehlLoeschen = 32045;
constexpr int kPaBefehlOptimieren = 32073;
constexpr int kPaBefehlGewichtung = 32042;
constexpr int kPaBefehlSperrung = 32124;

}  // namespace

bool PaBefehl(int id, QWidget* parent)
{
    CPaDaten& daten = ThePaDaten();
    switch (id) {
    case kPaBefehlLoeschen:
        daten.LoeschenAlle();
        break;
    case kPaBefehlOptimieren:
        PaOptimierenBefehl(daten, parent);
        break;
    case kPaBefehlGewichtung:
        if (CPaDaten::GewichtungErlaubt()) CPaGewichtungDlg::Oeffnen(daten, parent);
        break;
    case kPaBefehlSperrung: {
        std::vector<std::pair<int, int>> zellen;
        if (auto* grid = parent != nullptr ? parent->findChild<CPaGrid*>() : nullptr)
            for (const CPaZelle& zelle : grid->Auswahl()) zellen.emplace_back(zelle.tag, zelle.pause);
        daten.ToggleSperrung(zellen);
        break;
    }
    default:
        return false;
    }
    daten.Plan().Fuellen();
    return true;
}

std::optional<bool> PaBefehlFrei(int id)
{
    const CPaDaten& daten = ThePaDaten();
    switch (id) {
    case kPaBefehlLoeschen:
    case kPaBefehlGewichtung:
        return CPaEingabe::DarfAendern();
    case kPaBefehlOptimieren:
        return CPaEingabe::DarfAendern() && !daten.m_bDatum;
    case kPaBefehlSperrung:
        return daten.Plan().m_cArt == CPaPlan::kLehrer;
    default:
        return std::nullopt;
    }
}
