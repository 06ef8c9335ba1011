#include "report/bericht.h"

#include "base/bild.h"
#include "report/dateidruckbild.h"
#include "report/druckkopffussdruck.h"

CBericht::CBericht(const CSeitenLayout* layout, const CSchrift* schrift)
    : m_pEigenesLayout(std::make_unique<CSeitenLayout>()), m_pEigeneSchrift(std::make_unique<CSchrift>())
{
    Beginn(1);
    m_strTitel.clear();
    if (schrift != nullptr) {
        *m_pEigeneSchrift = *schrift;
    } else {
        m_pEigeneSchrift->m_nGroesse = kStandardGroesse;
    }
    if (layout != nullptr) m_pEigenesLayout->CopyFrom(*layout);
    m_pLayout = m_pEigenesLayout.get();
    m_pSchrift = m_pEigeneSchrift.get();
}

CBericht::~CBericht()
{
    // The list's reset must not reach the picture that goes with this report.
    if (m_pBild == m_pHintergrund.get()) m_pBild = nullptr;
    TheDruckKopfFussDruck().ResetSeitenFormat();
    if (ListeAktuell().pListe == this) ListeAktuell() = CListeAktuell{};
}

void CBericht::Erstellen()
{
    // A report made before another one was destroyed lost its format to
    // that report's destructor: every build puts it in force again.
    if (m_strSeitenFormat) TheDruckKopfFussDruck().SetSeitenFormat(*m_strSeitenFormat);
    Aufbauen();
    m_nErstellt = 1;
    Abschliessen();
    // The end of the last print forgot the picture with the list.
    if (m_pHintergrund) m_pBild = m_pHintergrund.get();
}

void CBericht::SetHintergrund(const CBild* bild)
{
    if (m_pBild == m_pHintergrund.get()) m_pBild = nullptr;
    m_pHintergrund.reset();
    if (bild != nullptr && !bild->GetName().empty()) m_pHintergrund = std::make_unique<CDateiDruckBild>(*bild);
}

void CBericht::SetSeitenText(std::string_view format)
{
    m_strSeitenFormat = std::string(format);
    TheDruckKopfFussDruck().SetSeitenFormat(format);
}

int CBericht::StartHtml(std::string_view titel)
{
    return BeginHtml(titel, m_pEigeneSchrift.get());
}

void CBericht::SetSchrift(const CSchrift* schrift)
{
    if (schrift != nullptr) *m_pEigeneSchrift = *schrift;
}
