#include "courses/ui/filterrahmen.h"

#include <memory>
#include <utility>

#include <QComboBox>

#include "document/ui/toolbarex.h"
#include "grid/ui/elementcombos.h"

CFilterRahmen::~CFilterRahmen() = default;

bool CFilterRahmen::FilterEinsetzen(int jahrgangId, int jahrgangBreite, int klassenId, int klassenBreite)
{
    CToolBarEx* leiste = GetToolBar();
    if (leiste == nullptr) return false;
    auto jahrgang = std::make_unique<CElementFilterCombo>();
    auto klasse = std::make_unique<CElementFilterCombo>();
    CElementFilterCombo* jahrgangBox = jahrgang.get();
    CElementFilterCombo* klassenBox = klasse.get();
    // The toolbar owns a box it took; one it refused is gone.
    if (!leiste->SetControl(jahrgangId, std::move(jahrgang), jahrgangBreite)) return false;
    if (!leiste->SetControl(klassenId, std::move(klasse), klassenBreite)) return false;
    m_Filter = {jahrgangBox, klassenBox, jahrgangId, klassenId};
    connect(jahrgangBox, &QComboBox::activated, this, [this](int) { OnGradeSelected(); });
    connect(klassenBox, &QComboBox::activated, this, [this](int) { OnClassSelected(); });
    return true;
}

void CFilterRahmen::FilterFuellen() const
{
    if (m_pJahrgangWahl != nullptr && m_Filter.pJahrgang != nullptr) m_Filter.Fuellen(*m_pJahrgangWahl, *m_pKlassenWahl);
}

void CFilterRahmen::OnGradeSelected()
{
    if (m_pJahrgangWahl == nullptr || m_Filter.pJahrgang == nullptr) return;
    if (m_Filter.JahrgangGewaehlt(*m_pJahrgangWahl, *m_pKlassenWahl)) FilterGewechselt();
}

void CFilterRahmen::OnClassSelected()
{
    if (m_pKlassenWahl == nullptr || m_Filter.pKlasse == nullptr) return;
    if (m_Filter.KlasseGewaehlt(*m_pKlassenWahl)) FilterGewechselt();
}
