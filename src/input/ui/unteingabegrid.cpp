#include "input/ui/unteingabegrid.h"

#include <QLabel>
#include <QResizeEvent>

#include "base/texttabelle.h"
#include "base/ui/qttext.h"
#include "base/ziehinfo.h"
#include "input/fenster_unteingabe.h"
#include "document/hdoc.h"
#include "grid/ui/vsflexgridex.h"
#include "model/daten.h"
#include "model/element.h"

namespace {

constexpr std::uint32_t kUeHinweisAktUnt = 0x01;
constexpr std::uint32_t kUeHinweisLayout = 0x40;
constexpr int kUeAnteilText = 61809;

}  // namespace

CUnteingabeGrid::CUnteingabeGrid(CHDoc* doc, QWidget* parent)
    : CSpaltenGrid(parent), m_pDoc(doc != nullptr ? doc : CHDoc::GetAktuell())
{
    m_pAnteil = new QLabel(QtText("% " + LinguaText(kUeAnteilText, 1)), this);  // owned by the view
    m_pAnteil->setObjectName("18514");
    m_pAnteil->hide();
    m_Kern.m_Hinweis = [this](unsigned hint, CUnt* unt) { Melden(hint, unt); };
    if (m_pDoc != nullptr) m_pDoc->AddView(this);
    Verbinden();
}

CUnteingabeGrid::~CUnteingabeGrid()
{
    if (m_pDoc != nullptr && CHDoc::GetAktuell() == m_pDoc) m_pDoc->RemoveView(this);
}

void CUnteingabeGrid::Verbinden()
{
    CVSFlexGridEx& g = GetGrid();
    connect(&g, &CVSFlexGrid::vorBearbeiten, this, [this](int zeile, int spalte, bool& abbrechen) {
        if (!m_Kern.DarfBearbeiten(zeile, spalte)) abbrechen = true;
    });
    connect(&g, &CVSFlexGrid::pruefeBearbeitung, this, [this](int zeile, int spalte, bool& abbrechen) {
        if (!m_Kern.Pruefen(zeile, spalte, GetGrid().GetEditText())) abbrechen = true;
    });
    connect(&g, &CVSFlexGrid::nachBearbeiten, this, [this](int zeile, int spalte) {
        if (!m_bBeschaeftigt) OnCellChanged(zeile, spalte);
    });
    connect(&g, &CVSFlexGrid::nachZellwechsel, this, [this](int alteZeile, int, int neueZeile, int) {
        if (m_bBeschaeftigt || alteZeile == neueZeile) return;
        if (CUnt* unt = m_Kern.ZeilenUnt(neueZeile)) {
            TheDaten().m_pAktUnt = unt;
            Melden(kUeHinweisAktUnt, unt);
        }
    });
}

void CUnteingabeGrid::OnInitialUpdate()
{
    CSpaltenGrid::OnInitialUpdate();
    m_Kern.SpaltenEinrichten();
    Fuellen();
    m_pAnteil->setVisible(CUnteingabeKern::IstAnzeige());
    resizeEvent(nullptr);
}

void CUnteingabeGrid::Fuellen()
{
    m_bBeschaeftigt = true;
    m_Kern.Fuellen();
    m_bBeschaeftigt = false;
    SetMarkColumn(GetGrid().GetRow() >= m_nErsteZeile ? GetGrid().GetRow() : m_nErsteZeile, true);
    if (CUnteingabeKern::IstAnzeige()) m_pAnteil->setText(QtText(m_Kern.GetAnteilText()));
}

char CUnteingabeGrid::GetColumnKind(int spalte) const
{
    const int feld = FieldOfColumn(spalte);
    return feld == CUnteingabeKern::kLehrer ? 'L' : feld == CUnteingabeKern::kFach ? 'F' : ' ';
}

int CUnteingabeGrid::GetKindColumn(char art) const
{
    if (art == 'L') return m_aSpalte[CUnteingabeKern::kLehrer];
    if (art == 'F') return m_aSpalte[CUnteingabeKern::kFach];
    return -1;
}

bool CUnteingabeGrid::DeleteRecord(int satz)
{
    m_bBeschaeftigt = true;
    const bool erledigt = m_Kern.DeleteRow(satz);
    m_bBeschaeftigt = false;
    if (CUnteingabeKern::IstAnzeige()) m_pAnteil->setText(QtText(m_Kern.GetAnteilText()));
    return erledigt;
}

void CUnteingabeGrid::AssignElements(int zeile, int spalte)
{
    const CDragInfo* ziehen = GetCurrentDrag();
    if (ziehen == nullptr) return;
    std::vector<CElement*> elemente;
    for (const auto& objekt : ziehen->GetObjects()) {
        elemente.push_back(const_cast<CElement*>(static_cast<const CElement*>(objekt.first)));
    }
    m_bBeschaeftigt = true;
    m_Kern.Ablegen(zeile, spalte, elemente);
    m_bBeschaeftigt = false;
}

void CUnteingabeGrid::OnCellChanged(int zeile, int spalte)
{
    m_bBeschaeftigt = true;
    m_Kern.AfterEdit(zeile, spalte);
    m_bBeschaeftigt = false;
    if (CUnteingabeKern::IstAnzeige()) m_pAnteil->setText(QtText(m_Kern.GetAnteilText()));
}

void CUnteingabeGrid::FilePrint()
{
    CFensterUnteingabe& fenster = TheUnteingabeFenster();
    Print(&fenster.m_Layout, &fenster.DruckSchrift(), 'K');
}

void CUnteingabeGrid::FilePrintPreview()
{
    CFensterUnteingabe& fenster = TheUnteingabeFenster();
    Preview(&fenster.m_Layout, &fenster.DruckSchrift(), 'K');
}

void CUnteingabeGrid::OnUpdate(IHDocAnsicht* sender, std::uint32_t hint, void* /*objekt*/)
{
    if (sender == this || m_bBeschaeftigt) return;
    if ((hint & kUeHinweisLayout) != 0 && m_fnLayoutHinweis) m_fnLayoutHinweis(hint);
}

void CUnteingabeGrid::Melden(std::uint32_t hint, void* objekt)
{
    if (m_pDoc != nullptr) m_pDoc->UpdateAllViews(this, hint, objekt);
}

void CUnteingabeGrid::resizeEvent(QResizeEvent* ereignis)
{
    if (ereignis != nullptr) CSpaltenGrid::resizeEvent(ereignis);
    if (!CUnteingabeKern::IstAnzeige()) return;
    m_pAnteil->setGeometry(4, 2, width() - 8, kLabelHoehe - 4);
    GetGrid().setGeometry(rect().adjusted(0, kLabelHoehe, 0, 0));
}
