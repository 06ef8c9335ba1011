#include "app/ui/einzelrahmen.h"

#include <QComboBox>

#include "document/ui/hauptfenster.h"
#include "document/ui/toolbarex.h"
#include "grid/ui/elementcombos.h"

CEinzelRahmen::CEinzelRahmen(CHDoc& doc, const CHorixDocTemplate& vorlage, ELeiste leiste)
    : CHorixMDIChildWnd(doc, vorlage)
{
    SetLeiste(leiste);
}

CEinzelRahmen::~CEinzelRahmen() = default;

bool CEinzelRahmen::BefehlAusfuehren(int id)
{
    if (m_pBefehlsPane != nullptr && m_pBefehlsPane->BefehlAusfuehren(id)) return true;
    return CHorixMDIChildWnd::BefehlAusfuehren(id);
}

bool CEinzelRahmen::BefehlErlaubt(int flags) { return HauptfensterErlaubt(flags); }

bool CEinzelRahmen::FilterEinsetzen(int jahrgangId, int jahrgangBreite, int klassenId, int klassenBreite)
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

void CEinzelRahmen::FilterFuellen() const
{
    if (m_pJahrgangWahl != nullptr && m_Filter.pJahrgang != nullptr) m_Filter.Fuellen(*m_pJahrgangWahl, *m_pKlassenWahl);
}

void CEinzelRahmen::OnGradeSelected()
{
    if (m_pJahrgangWahl == nullptr || m_Filter.pJahrgang == nullptr) return;
    if (m_Filter.JahrgangGewaehlt(*m_pJahrgangWahl, *m_pKlassenWahl)) FilterGewechselt();
}

void CEinzelRahmen::OnClassSelected()
{
    if (m_pKlassenWahl == nullptr || m_Filter.pKlasse == nullptr) return;
    if (m_Filter.KlasseGewaehlt(*m_pKlassenWahl)) FilterGewechselt();
}

std::optional<bool> CEinzelRahmen::BefehlFrei(int id) const
{
    if (m_pBefehlsPane != nullptr) {
        if (const std::optional<bool> frei = m_pBefehlsPane->BefehlFrei(id)) return frei;
    }
    return CHorixMDIChildWnd::BefehlFrei(id);
}
