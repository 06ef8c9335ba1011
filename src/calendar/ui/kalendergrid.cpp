#include "calendar/ui/kalendergrid.h"

#include <QMenu>
#include <QVBoxLayout>

#include "base/texttabelle.h"
#include "base/ui/qttext.h"
#include "calendar/kalender.h"
#include "document/hdoc.h"
#include "grid/bereich.h"
#include "grid/ui/griddruck.h"
#include "grid/ui/vsflexgrid.h"

namespace {

// Print margins of the week in twips.
constexpr int kKalGridRand = 1440;

}  // namespace

CKalenderGrid::CKalenderGrid(QWidget* parent)
    : QWidget(parent), m_pGrid(new CVSFlexGrid(this)), m_Woche(*m_pGrid)
{
    setObjectName(QStringLiteral("CKalenderGrid"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_pGrid);
    setFocusProxy(m_pGrid);
    m_fnMenue = [](QMenu& menue, const QPoint& punkt) {
        const QAction* gewaehlt = menue.exec(punkt);
        return gewaehlt != nullptr ? gewaehlt->data().toInt() : 0;
    };
    m_fnDrucken = [](CVSFlexGrid& grid, const std::string& titel) {
        GridDrucken(grid, titel, true, 1, kKalGridRand, kKalGridRand);
    };
    m_pGrid->SetGroesseNachInhalt(true);  // the week's every column in sight
    connect(m_pGrid, &CVSFlexGrid::nachZellwechsel, this, [this](int, int, int, int) { OnZeileGewechselt(); });
    connect(m_pGrid, &CVSFlexGrid::tasteRunter, this, [this](short& taste, short) { OnTaste(taste); });
    connect(m_pGrid, &CVSFlexGrid::doppelklick, this, [this] { OnDoppelklick(); });
    connect(m_pGrid, &CVSFlexGrid::nachGroesse, this, [this](int, int spalte) { m_Woche.SpalteVeraendert(spalte); });
    connect(m_pGrid, &CVSFlexGrid::mausHoch, this, [this](short taste, short, float, float) {
        if (taste == grid::kTasteRechts) OnContextMenu(QCursor::pos());
    });
    m_pDoc = CHDoc::GetAktuell();
    if (m_pDoc != nullptr) m_pDoc->AddView(this);
}

CKalenderGrid::~CKalenderGrid()
{
    CKalender& kalender = TheKalender();
    if (kalender.m_pGrid == this) kalender.m_pGrid = nullptr;
    if (m_pDoc != nullptr && CHDoc::GetAktuell() == m_pDoc) m_pDoc->RemoveView(this);
}

void CKalenderGrid::OnInitialUpdate()
{
    CKalender& kalender = TheKalender();
    kalender.m_pGrid = this;
    GridStandardSetup(*m_pGrid);
    m_pGrid->SetEditable(0);
    m_Woche.m_bSperre = false;
    const int tag = kalender.m_AktDatum.GetTag();
    if (kalender.SetAktTag(tag, this, m_pForm != nullptr) == 0) {
        m_Woche.MarkiereTag(tag, true);
        m_pGrid->SetRow(tag - m_Woche.ErsterTag() + 1);
    }
}

void CKalenderGrid::NeuFuellen(int tag) { m_Woche.NeuFuellen(tag); }

void CKalenderGrid::Aktualisieren()
{
    const int tag = TheKalender().m_AktDatum.GetTag();
    m_Woche.NeuFuellen(tag);
    m_Woche.MarkiereTag(tag, true);
    m_pGrid->SetRow(tag - m_Woche.ErsterTag() + 1);
}

void CKalenderGrid::Drucken()
{
    if (m_fnDrucken) m_fnDrucken(*m_pGrid, LinguaText(16310, 1));
}

void CKalenderGrid::OnUpdate(IHDocAnsicht* /*sender*/, std::uint32_t hint, void* /*objekt*/)
{
    // A committed absence changes its days' counts: the week is counted again.
    if ((hint & 0xFFFFU) == CKalender::kHintAbsenzen) {
        Aktualisieren();
        return;
    }
    if (hint != CKalender::kHintTag) return;
    m_Woche.TagGewechselt();
}

void CKalenderGrid::OnZeileGewechselt() { m_Woche.ZeileGewechselt(this, m_pForm != nullptr); }

void CKalenderGrid::OnTaste(short& taste)
{
    if (m_Woche.Taste(taste, m_pForm != nullptr, this, m_pForm != nullptr)) taste = 0;
}

void CKalenderGrid::OnDoppelklick()
{
    const int tag = m_Woche.TagDerZeile(m_pGrid->GetRow());
    CKalender& kalender = TheKalender();
    if (!kalender.HatTag(tag)) return;
    if (m_fnTagPruefen) m_fnTagPruefen(*kalender.GetTag(tag));
    Aktualisieren();
}

void CKalenderGrid::OnContextMenu(const QPoint& punkt)
{
    if (!m_fnMenueEintraege || !m_fnMenue) return;
    QMenu menue(this);
    for (const auto& [id, text] : m_fnMenueEintraege()) {
        if (id == 0) {
            menue.addSeparator();
        } else {
            menue.addAction(QtText(text))->setData(id);
        }
    }
    if (menue.isEmpty()) return;
    const int id = m_fnMenue(menue, punkt);
    if (id != 0 && m_fnBefehl) m_fnBefehl(id);
}
