#include "timetable/stpbericht.h"

#include "base/schuljahrbasis.h"
#include "base/statusleiste.h"
#include "base/texttabelle.h"
#include "base/zeitwunscharray.h"
#include "model/modellglobale.h"
#include "model/stpel.h"
#include "timetable/belegungsbericht.h"
#include "timetable/fachstundenbericht.h"
#include "timetable/freiestundenbericht.h"
#include "timetable/stp.h"
#include "timetable/stplayout.h"
#include "timetable/stpzelle.h"

CStpListenBericht::CStpListenBericht(CStpLayout& layout, int titelText, int titelZeile, const CSeitenLayout* seite,
                                     const CSchrift* schrift)
    : CBericht(seite, schrift), m_pLayout(&layout)
{
    m_strTitel = LinguaText(titelText, titelZeile);
    if (layout.m_apAuswahl.empty() || layout.m_apAuswahl.front() == nullptr) return;
    int art = 0;
    switch (layout.m_apAuswahl.front()->m_cArt) {
    case 'K': art = 6020; break;
    case 'L': art = 6021; break;
    case 'R': art = 6022; break;
    default: return;
    }
    m_strTitel += " / " + LinguaText(art, 1);
}

CStpListenBericht::~CStpListenBericht()
{
    // The lines reference nothing of the layout; the layout goes after the format's users.
    m_pEigenesLayout.reset();
    m_pEigenesStp.reset();
}

void CStpListenBericht::Uebernehmen(std::unique_ptr<CStp> stp, std::unique_ptr<CStpLayout> layout)
{
    m_pEigenesStp = std::move(stp);
    m_pEigenesLayout = std::move(layout);
    if (m_pEigenesLayout) m_pLayout = m_pEigenesLayout.get();
}

void CStpListenBericht::BerichtsTageBestimmen()
{
    const CZeitbereich& bereich = m_pLayout->GetZeitraum();
    m_nErsterTag = bereich.m_Von.GetTag();
    m_nLetzterTag = bereich.m_Bis.GetTag();
    const CSchuljahrBasis& jahr = AktuellesSchuljahr();
    if (m_nErsterTag == jahr.m_Beginn.GetTag() && !jahr.m_ErsteWoche.IsEmpty())
        m_nErsterTag = jahr.m_ErsteWoche.GetTag();
}

void CStpListenBericht::SetZeitraum(int vonTag, int bisTag)
{
    m_pLayout->SetZeitbereich(vonTag, bisTag);
    m_pLayout->SetZeitraum(vonTag, bisTag);
    ElementAufbauen();
}

void CStpListenBericht::ElementAufbauen()
{
    m_pLayout->m_pLetztesElement = nullptr;
    m_pLayout->ElementAufbauen();
    m_pLayout->Fill();
}

void CStpListenBericht::JedesElement(const std::function<void(CStpEl&)>& fn)
{
    CStatusLeiste* leiste = GetModellStatusLeiste();
    const std::vector<CStpEl*> auswahl = m_pLayout->m_apAuswahl;
    StartProgress(leiste, static_cast<int>(auswahl.size()), 6061);
    int schritt = 0;
    for (CStpEl* element : auswahl) {
        ++schritt;
        if (element == nullptr) continue;
        m_pLayout->m_pElement = element;
        fn(*element);
        StepProgress(leiste, schritt, element->m_strName);
    }
    HideProgress(leiste);
}

bool CStpListenBericht::ZelleGesperrt(const CStpZelle& zelle, const CStpEl& element)
{
    return zelle.m_nStunde > 0 && element.GetZeitwunsch(zelle.m_nStunde) == CZeitwunschArray::kGesperrt;
}

std::unique_ptr<CStpListenBericht> ErstelleStpListenBericht(CStpLayout& layout, const CSeitenLayout* seite,
                                                          const CSchrift* schrift)
{
    switch (layout.GetStp().m_nFormat) {
    case 91: return std::make_unique<CBelegungsBericht>(layout, seite, schrift);
    case 92: return std::make_unique<CFreieStundenBericht>(layout, seite, schrift);
    case 94: return std::make_unique<CFachStundenBericht>(layout, seite, schrift);
    default: return nullptr;
    }
}
