#include "support/fixture.h"

#include "base/periodenzahl.h"
#include "model/aktabteilung.h"
#include "model/lesezustand.h"
#include "support/testenv.h"

namespace fixture {

CElement* NeuesElement(char art, const std::string& name, const std::string& langname)
{
    std::unique_ptr<CElement> element = CElListe::NewElement(art);
    element->m_strName = name;
    element->m_strLangname = langname;
    return TheDaten().GetListe(art)->Add(std::move(element));
}

Schule BaueSchule()
{
    Schule s;
    s.k1a = static_cast<CKla*>(NeuesElement('K', "1a", "Klasse 1a"));
    s.k1b = static_cast<CKla*>(NeuesElement('K', "1b", "Klasse 1b"));
    s.k2a = static_cast<CKla*>(NeuesElement('K', "2a", "Klasse 2a"));
    s.hugo = static_cast<CLe*>(NeuesElement('L', "Hugo", "Victor Hugo"));
    s.maier = static_cast<CLe*>(NeuesElement('L', "Maier", "Eva Maier"));
    s.schmidt = static_cast<CLe*>(NeuesElement('L', "Schmidt"));
    s.r101 = static_cast<CRaum*>(NeuesElement('R', "R101", "Raum 101"));
    s.r102 = static_cast<CRaum*>(NeuesElement('R', "R102", "Raum 102"));
    s.turnhalle = static_cast<CRaum*>(NeuesElement('R', "Turnhalle"));
    s.de = static_cast<CFa*>(NeuesElement('F', "DE", "Deutsch"));
    s.ma = static_cast<CFa*>(NeuesElement('F', "MA", "Mathematik"));
    s.sp = static_cast<CFa*>(NeuesElement('F', "SP", "Sport"));
    s.aula = static_cast<CGang*>(NeuesElement('H', "Aula"));
    s.wpf = static_cast<CGru*>(NeuesElement('G', "WPF", "Wahlpflicht"));
    s.text1 = static_cast<CBeschreibung*>(NeuesElement('=', "Text1", "Beschreibung 1"));
    s.ahs = static_cast<CStTafel*>(NeuesElement('S', "AHS"));
    s.r101->m_strRaumName = "R102";
    s.sp->m_strRaumName = "Turnhalle";
    s.k1a->m_strRaumName = "R101";
    s.hugo->m_strRaumName = "R102";
    TheDaten().ResolveAllRefs();
    return s;
}

void Leeren()
{
    // The lesson sequences point to lessons: they go first.
    TheDaten().m_apUntFolgen.clear();
    for (const auto& liste : TheDaten().GetListen()) liste->DeleteAll();
    for (const char art : {'K', 'L', 'R'}) PeriodenGruppen(art)->clear();
    TheLeseZustand().Clear();
    // The current elements and lesson pointed into the lists just emptied.
    TheDaten().ClearAktElemente();
    TheDaten().m_pAktUnt = nullptr;
    SetAktAbteilung(nullptr);
}

void KursKlassen(const Schule& schule)
{
    for (CKla* kla : {schule.k1a, schule.k1b, schule.k2a}) kla->m_nKlaFlagsC |= CKla::kKursKlasse;
    schule.k1a->m_nJahrgang = 1;
    schule.k1b->m_nJahrgang = 1;
    schule.k2a->m_nJahrgang = 2;
}

}  // namespace fixture

void SchulTest::SetUp()
{
    testenv::SetZeitraster(5, 6, 2);
    TheDaten().m_nDatenVersion = fixture::kDatenVersion;
    m_Schule = fixture::BaueSchule();
    testenv::Meldungen().Clear();
}

void SchulTest::TearDown()
{
    fixture::Leeren();
    SetPeriodenZahl(1);
    TheDaten().m_nDatenVersion = 0;
    testenv::SetZeitraster(0, 0);
    testenv::Meldungen().Clear();
}
