#include "interfaces/other/ui/tlrdiagview.h"

#include <algorithm>

#include "base/texttabelle.h"
#include "document/hdoc.h"
#include "grid/ui/vsflexgrid.h"
#include "interfaces/other/tlrdiagitem.h"
#include "model/daten.h"
#include "model/landregeln_hinweis.h"

namespace {
constexpr int kTlrDiagHilfe = 0xFCB;  // the help topic of the window's form
}  // namespace

CTLRDiagView::CTLRDiagView(std::unique_ptr<CDiagItemList> liste, QWidget* parent)
    : CDiagView(std::move(liste), parent)
{
    m_nSpalten = kTlrDiagSpalten;
    m_strSection = "TLR";
    m_strTitel = LinguaText(40111, 5);
    m_nHilfeOffset = kTlrDiagHilfe;
    m_bRefresh = true;
    m_bStatus = true;
    m_bOrdnungSpeichern = false;
    SetOrdnung(tlr::DiagOrdnungLesen());
}

CTLRDiagView::~CTLRDiagView() { tlr::DiagOrdnungSchreiben(Ordnung()); }

void CTLRDiagView::FillGrid()
{
    CDiagItemList* liste = GetListe();
    if (m_bGefuellt && liste != nullptr) TlrDiagNeuSammeln(*liste);
    m_bGefuellt = true;
    CDiagView::FillGrid();
    const auto ueberschriften = TlrDiagUeberschriften();
    for (int s = 0; s < kTlrDiagSpalten; ++s) SetCell(0, s, ueberschriften[static_cast<std::size_t>(s)]);
    const std::size_t anzahl = liste != nullptr ? liste->size() : 0;
    for (std::size_t i = 0; i < anzahl; ++i) {
        const auto* eintrag = dynamic_cast<const CTLRDiagItem*>(liste->At(i));
        if (eintrag == nullptr) continue;
        const int zeile = static_cast<int>(i) + 1;
        const auto zellen = eintrag->Zellen(zeile);
        for (int s = 0; s < kTlrDiagSpalten; ++s) SetCell(zeile, s, zellen[static_cast<std::size_t>(s)]);
    }
    Grid().AutoSize(0, Grid().GetCols() - 1);
}

std::string CTLRDiagView::KopierText() const
{
    const CVSFlexGrid& g = Grid();
    std::string text;
    const auto zeileAnhaengen = [&](int zeile) {
        for (int s = 0; s < kTlrDiagSpalten; ++s) text += g.GetTextMatrix(zeile, s) + '\t';
        text += '\n';
    };
    zeileAnhaengen(0);
    const int erste = std::max(std::min(g.GetRow(), g.GetRowSel()), g.GetFixedRows());
    const int letzte = std::min(std::max(g.GetRow(), g.GetRowSel()), g.GetRows() - 1);
    for (int zeile = erste; zeile <= letzte; ++zeile) zeileAnhaengen(zeile);
    return text;
}

bool CTLRDiagView::ZeileWaehlen()
{
    const auto* eintrag = dynamic_cast<const CTLRDiagItem*>(AktuellerEintrag());
    if (eintrag == nullptr) return false;
    CDaten& daten = TheDaten();
    std::uint32_t hint = 0;
    if (eintrag->m_pUnt != nullptr) {
        daten.m_pAktUnt = eintrag->m_pUnt;
        hint |= 1;
    }
    if (!eintrag->IstZeitraster() && eintrag->m_pElement != nullptr) {
        daten.SetAktElement(eintrag->m_pElement);
        hint |= 4;
    }
    if (CHDoc* doc = CHDoc::GetAktuell()) doc->UpdateAllViews(nullptr, hint);
    return true;
}

QWidget* OpenTLRDiagWnd(std::unique_ptr<CRegelHinweisListe> hinweise)
{
    if (hinweise == nullptr) return nullptr;
    std::unique_ptr<CDiagItemList> liste = TlrDiagListe(*hinweise);
    return OpenDiagWnd([](QWidget* rahmen) { return new CTLRDiagView(nullptr, rahmen); }, liste,
                       CTLRDiagView::kSchluessel);
}
