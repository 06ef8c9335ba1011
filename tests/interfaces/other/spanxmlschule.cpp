#include "interfaces/other/spanxmlschule.h"

#include <fstream>
#include <optional>

#include "model/element.h"
#include "model/untliste.h"
#include "support/testenv.h"

void SpanXmlTest::SetUp()
{
    SchulTest::SetUp();
    m_Ordner = testenv::FreshDir("spanxml");
    CPlattformAngaben plattform;
    plattform.konfigOrdner = m_Ordner;
    plattform.tempOrdner = m_Ordner;
    m_pApp = std::make_unique<CHApp>(plattform);
    m_pApp->SetupSettingsStores(std::nullopt);
}

void SpanXmlTest::TearDown()
{
    m_pApp.reset();
    SchulTest::TearDown();
}

std::string SpanXmlTest::Datei(const std::string& name, const std::string& text) const
{
    const std::filesystem::path pfad = m_Ordner / name;
    std::ofstream(pfad, std::ios::binary) << text;
    return pfad.string();
}

SpanXmlUmgebung SpanXmlTest::Umgebung()
{
    SpanXmlUmgebung umgebung;
    umgebung.abgleich = [this](const std::vector<CDatenabgleichEintrag*>& eintraege, bool /*mitVorname*/) {
        m_Abgleiche.emplace_back(eintraege.front()->m_cArt, static_cast<int>(eintraege.size()));
        return m_Antwort ? m_Antwort(eintraege) : true;
    };
    return umgebung;
}

std::string SpanXmlTest::LetzteMeldung()
{
    const auto& boxes = testenv::Meldungen().boxes;
    return boxes.empty() ? std::string() : boxes.back().text;
}

CElement* SpanXmlTest::MitSchluessel(char art, const std::string& id)
{
    return TheDaten().GetListe(art)->FindByFremdschluessel(id, 0);
}
