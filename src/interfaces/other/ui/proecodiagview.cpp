#include "interfaces/other/ui/proecodiagview.h"

#include "base/texttabelle.h"
#include "grid/ui/vsflexgrid.h"

namespace {

constexpr int kProEcoDiagSpalten = 5;
constexpr int kProEcoDiagKategorie = 1;
constexpr int kProEcoDiagTitel = 49611;

}  // namespace

CProEcoDiagView::CProEcoDiagView(std::unique_ptr<CDiagItemList> liste, QWidget* parent)
    : CDiagView(std::move(liste), parent)
{
    m_nSpalten = kProEcoDiagSpalten;
    m_strSection = "ProEco";
    m_strTitel = LinguaText(kProEcoDiagTitel, 1);
    SpaltenOrdnungLesen();
}

void CProEcoDiagView::BeforeFill() { Grid().SetColHidden(Ordnung().Spalte(kProEcoDiagKategorie), true); }

void ProEcoDiagOeffnen(std::unique_ptr<CDiagItemList>& liste)
{
    OpenDiagWnd([](QWidget* rahmen) { return new CProEcoDiagView(nullptr, rahmen); }, liste,
                CProEcoDiagView::kSchluessel);
}
