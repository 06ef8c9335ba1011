#include "input/ui/optunteinheitengrid.h"

#include "input/fenster_einheiten.h"
#include "document/hdoc.h"
#include "grid/ui/vsflexgridex.h"
#include "model/daten.h"
#include "model/untdatenbank.h"

namespace {

constexpr std::uint32_t kEuHinweisAktUnt = 0x01;
constexpr std::uint32_t kEuHinweisLayout = 0x40;

}  // namespace

COptUntEinheitenGrid::COptUntEinheitenGrid(CHDoc* doc, QWidget* parent)
    : CSpaltenGrid(parent), m_pDoc(doc != nullptr ? doc : CHDoc::GetAktuell())
{
    if (m_pDoc != nullptr) m_pDoc->AddView(this);
    Verbinden();
}

COptUntEinheitenGrid::~COptUntEinheitenGrid()
{
    if (m_pDoc != nullptr && CHDoc::GetAktuell() == m_pDoc) m_pDoc->RemoveView(this);
}

void COptUntEinheitenGrid::Verbinden()
{
    CVSFlexGridEx& g = GetGrid();
    connect(&g, &CVSFlexGrid::pruefeBearbeitung, this, [](int, int, bool& abbrechen) {
        if (CDbTabUser::CheckEdit(nullptr, CDb::kAktionUnt, 2, CDb::kModusAendern) == 0) abbrechen = true;
    });
    connect(&g, &CVSFlexGrid::nachBearbeiten, this, [this](int zeile, int spalte) {
        if (!m_bBeschaeftigt) OnCellChanged(zeile, spalte);
    });
    connect(&g, &CVSFlexGrid::nachZellwechsel, this, [this](int alteZeile, int, int neueZeile, int) {
        if (m_bBeschaeftigt || alteZeile == neueZeile) return;
        CUnt* unt = m_Kern.ZeilenUnt(neueZeile);
        if (unt == nullptr || unt == TheDaten().m_pAktUnt) return;
        TheDaten().m_pAktUnt = unt;
        if (m_pDoc != nullptr) m_pDoc->UpdateAllViews(this, kEuHinweisAktUnt, unt);
    });
}

void COptUntEinheitenGrid::OnInitialUpdate()
{
    CSpaltenGrid::OnInitialUpdate();
    GetGrid().SetSelectionMode(0);
    m_Kern.SpaltenEinrichten();
    Fuellen();
}

void COptUntEinheitenGrid::Fuellen()
{
    m_bBeschaeftigt = true;
    m_Kern.Fuellen();
    GetGrid().SetEditable(2);
    m_bBeschaeftigt = false;
}

void COptUntEinheitenGrid::OnCellChanged(int zeile, int spalte)
{
    m_bBeschaeftigt = true;
    m_Kern.AfterEdit(zeile, spalte, GetGrid().GetTextMatrix(zeile, spalte));
    m_bBeschaeftigt = false;
}

void COptUntEinheitenGrid::FilePrint()
{
    CFensterOptUntEinheiten& fenster = TheEinheitenFenster();
    Print(&fenster.m_Layout, &fenster.DruckSchrift(), 'K');
}

void COptUntEinheitenGrid::FilePrintPreview()
{
    CFensterOptUntEinheiten& fenster = TheEinheitenFenster();
    Preview(&fenster.m_Layout, &fenster.DruckSchrift(), 'K');
}

void COptUntEinheitenGrid::OnUpdate(IHDocAnsicht* sender, std::uint32_t hint, void* /*objekt*/)
{
    if (sender == this || m_bBeschaeftigt) return;
    if ((hint & kEuHinweisLayout) != 0 && m_fnLayoutHinweis) m_fnLayoutHinweis(hint);
}
