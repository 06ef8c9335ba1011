#include "document/ui/einzelfenster.h"

#include <QMdiArea>

#include "document/ui/fensterrahmen.h"
#include "document/ui/hauptfenster.h"
#include "document/ui/mdichild.h"
#include "document/ui/vorlagenrahmen.h"
#include "document/vorlagen.h"
#include "base/progmodus.h"
#include "document/hdoc.h"

CEinzelVorlage::CEinzelVorlage(std::string_view rahmenKlasse, std::string_view ansichtKlasse)
    : m_strRahmen(rahmenKlasse), m_strAnsicht(ansichtKlasse)
{
}

CEinzelVorlage::~CEinzelVorlage() = default;

const CHorixDocTemplate& CEinzelVorlage::Fuer(CHorixDocManager& manager)
{
    const int resource = CProgModus::IsLightModus() ? kMenuLight : kMenuVoll;
    if (!m_pVorlage || m_pManager != &manager || m_nResource != resource) {
        m_pVorlage = std::make_unique<CHorixDocTemplate>(manager, CVorlagenArt{resource, m_strRahmen, m_strAnsicht});
        m_pManager = &manager;
        m_nResource = resource;
    }
    return *m_pVorlage;
}

SEinzelFenster EinzelFensterOeffnen(CFenster& fenster, CEinzelVorlage& vorlage)
{
    SEinzelFenster ergebnis;
    const std::optional<SFensterZiel> ziel = FensterZiel();
    if (!ziel) return ergebnis;
    // An open window keeps the template it was made through.
    const CHorixMDIChildWnd* offen = FindFensterRahmen(fenster, ziel->bereich);
    const CHorixDocTemplate& art = offen != nullptr ? offen->GetVorlage() : vorlage.Fuer(ziel->manager);
    ergebnis.rahmen = FensterRahmenOeffnen(fenster, art, ziel->doc, ziel->bereich);
    ergebnis.doc = &ziel->doc;
    ergebnis.neu = offen == nullptr;
    return ergebnis;
}
