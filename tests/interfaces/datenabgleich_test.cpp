// The pairing of the data matching without a window: by hand, the
// duplicate keys, the automatic passes per kind and the cancel that puts
// the keys back.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "interfaces/datenabgleich.h"
#include "interfaces/imexsatz.h"
#include "model/element.h"
#include "model/le.h"
#include "model/student.h"
#include "support/datenschule.h"

namespace {

class TestEintrag final : public CDatenabgleichEintrag {
public:
    using CDatenabgleichEintrag::CDatenabgleichEintrag;
    void Apply() override {}
};

struct EintragsDaten {
    EintragsDaten(std::string k, std::string n, std::string l = {}, std::string v = {}, std::string p = {})
        : key(std::move(k)), name(std::move(n)), langname(std::move(l)), vorname(std::move(v)), personalNr(std::move(p))
    {
    }
    std::string key;
    std::string name;
    std::string langname;
    std::string vorname;
    std::string personalNr;
};

class DatenabgleichTest : public DatenDateiTest {
protected:
    CDatenabgleichEintrag& Eintrag(int art, const EintragsDaten& d)
    {
        CImExSatz satz(art);
        satz.SetZeile(0, d.key, 0);
        satz.SetFeld(0, d.name);
        satz.SetFeld(5, d.langname);
        if (!d.vorname.empty()) satz.SetFeld(20, d.vorname);
        if (!d.personalNr.empty()) satz.SetFeld(25, d.personalNr);
        m_Eintraege.push_back(std::make_unique<TestEintrag>(satz));
        return *m_Eintraege.back();
    }
    std::vector<CDatenabgleichEintrag*> Zeiger() const
    {
        std::vector<CDatenabgleichEintrag*> z;
        for (const auto& e : m_Eintraege) z.push_back(e.get());
        return z;
    }
    std::vector<std::unique_ptr<CDatenabgleichEintrag>> m_Eintraege;
};

TEST_F(DatenabgleichTest, AnEntryTakesKeyAndKindFromItsRecord)
{
    const CDatenabgleichEintrag& e = Eintrag(kImExLehrer, {"4711", "Hu", "Huber"});
    EXPECT_EQ(e.m_strKey, "4711");
    EXPECT_EQ(e.m_cArt, 'L');
    EXPECT_EQ(e.Feld(5), "Huber");
    EXPECT_EQ(e.m_pElement, nullptr);
    EXPECT_EQ(e.m_nRow, -1);
    for (const auto& [satzArt, art] : std::vector<std::pair<int, char>>{{1, 'R'}, {2, 'F'}, {3, 'L'}, {4, 'K'}, {10, 'T'}, {18, 'S'}, {5, 0}})
        EXPECT_EQ(DatenabgleichArt(satzArt), art) << satzArt;
}

TEST_F(DatenabgleichTest, ALinkGivesEveryElementTheKeyButPairsTheFirstAndDuplicatesCountExceptForSubjects)
{
    CElement* r1 = datenschule::Neu('R', "R1");
    CElement* r2 = datenschule::Neu('R', "R2");
    CElement* r3 = datenschule::Neu('R', "R3");
    CDatenabgleichEintrag& e = Eintrag(kImExRaum, {"900", "Raum"});
    CDatenabgleich abgleich(Zeiger());
    abgleich.Link(e, {r2, r1});
    EXPECT_EQ(e.m_pElement, r2);
    EXPECT_EQ(r1->m_strFremdschluessel, "900");
    EXPECT_EQ(r2->m_strFremdschluessel, "900");
    EXPECT_EQ(abgleich.FindEintrag(r2), &e);
    EXPECT_EQ(abgleich.FindEintrag(r1), nullptr);
    EXPECT_EQ(abgleich.DoppelteSchluessel({r1, r2, r3}), (std::vector<int>{0, 1}));

    abgleich.UnlinkElement(*r2);
    EXPECT_EQ(e.m_pElement, nullptr);
    EXPECT_EQ(r2->m_strFremdschluessel, "");
    EXPECT_TRUE(abgleich.DoppelteSchluessel({r1, r2, r3}).empty());

    CElement* f1 = datenschule::Neu('F', "Ma");
    CElement* f2 = datenschule::Neu('F', "Mat");
    m_Eintraege.clear();
    CDatenabgleichEintrag& fach = Eintrag(kImExFach, {"7", "M"});
    CDatenabgleich faecher(Zeiger());
    faecher.Link(fach, {f1, f2});
    EXPECT_TRUE(faecher.DoppelteSchluessel({f1, f2}).empty());
    faecher.UnlinkEintrag(fach);
    EXPECT_EQ(f1->m_strFremdschluessel, "");
    EXPECT_EQ(f2->m_strFremdschluessel, "7");
}

TEST_F(DatenabgleichTest, CancelPutsBackEveryChangedKey)
{
    CElement* k1 = datenschule::Neu('K', "1a");
    CElement* k2 = datenschule::Neu('K', "2b");
    k1->m_strFremdschluessel = "alt";
    CDatenabgleichEintrag& e = Eintrag(kImExKlasse, {"K2", "2b"});
    CDatenabgleich abgleich(Zeiger());
    abgleich.AutoAbgleich();
    EXPECT_EQ(k2->m_strFremdschluessel, "K2");
    abgleich.Link(e, {k1});
    abgleich.UnlinkElement(*k1);
    abgleich.Zuruecknehmen();
    EXPECT_EQ(k1->m_strFremdschluessel, "alt");
    EXPECT_EQ(k2->m_strFremdschluessel, "");
}

TEST_F(DatenabgleichTest, TeachersPairByPayrollNumberThenByNameAfterTheTitle)
{
    auto* hu = dynamic_cast<CLe*>(datenschule::Neu('L', "Hu", "Huber"));
    auto* berg = dynamic_cast<CLe*>(datenschule::Neu('L', "Be", "Dr. Berg"));
    auto* nu = dynamic_cast<CLe*>(datenschule::Neu('L', "Nu", "Nummer"));
    auto* meier = dynamic_cast<CLe*>(datenschule::Neu('L', "Me", "Meier"));
    ASSERT_TRUE(hu && berg && nu && meier);
    hu->m_strPersonalNr = "P-17";
    meier->m_strVorname = "Anna";
    nu->m_strFremdschluessel = "55";  // a numeric key of another system stays
    CDatenabgleichEintrag& perNr = Eintrag(kImExLehrer, {"1", "X", "Anders", "", "P-17"});
    CDatenabgleichEintrag& titel = Eintrag(kImExLehrer, {"2", "Y", "Berg"});
    CDatenabgleichEintrag& nummer = Eintrag(kImExLehrer, {"3", "Nu", "Nummer"});
    CDatenabgleichEintrag& vorname = Eintrag(kImExLehrer, {"4", "Z", "Meier", "Otto"});
    CDatenabgleich abgleich(Zeiger());
    abgleich.AutoAbgleich();
    EXPECT_EQ(perNr.m_pElement, hu);
    EXPECT_EQ(hu->m_strFremdschluessel, "1");
    EXPECT_EQ(titel.m_pElement, berg);
    EXPECT_EQ(nummer.m_pElement, nullptr);
    EXPECT_EQ(nu->m_strFremdschluessel, "55");
    EXPECT_EQ(vorname.m_pElement, nullptr);  // other forename
    EXPECT_EQ(meier->m_strFremdschluessel, "");
}

TEST_F(DatenabgleichTest, SubjectsPairWithoutTheirNumberButNotWithLettersAfterIt)
{
    struct Fall {
        const char* kurz;
        bool gepaart;
    };
    for (const Fall f : {Fall{"Ma2", true}, Fall{"Ma_2", true}, Fall{"Ma2x", false}, Fall{"Mb2", false}}) {
        SCOPED_TRACE(f.kurz);
        datenschule::Leeren();
        m_Eintraege.clear();
        CElement* fach = datenschule::Neu('F', f.kurz, "Kunst");
        CDatenabgleichEintrag& e = Eintrag(kImExFach, {"M", "Ma", "Mathematik"});
        CDatenabgleich abgleich(Zeiger());
        abgleich.AutoAbgleich();
        EXPECT_EQ(e.m_pElement == fach, f.gepaart);
        EXPECT_EQ(fach->m_strFremdschluessel, f.gepaart ? "M" : "");
    }
    EXPECT_EQ(NameOhneNummer("Ma"), "");
    EXPECT_EQ(NameOhneNummer("12"), "");
}

TEST_F(DatenabgleichTest, ClassesPairByContainmentAndRoomsCurriculaAndEmptyNamesNever)
{
    CElement* k10a = datenschule::Neu('K', "10a");
    CElement* leer = datenschule::Neu('K', "7c");
    leer->m_strFremdschluessel = "123";
    CDatenabgleichEintrag& e = Eintrag(kImExKlasse, {"K10", "10a/b"});
    CDatenabgleichEintrag& ohne = Eintrag(kImExKlasse, {"K0", "", ""});
    CDatenabgleich klassen(Zeiger());
    klassen.AutoAbgleich();
    EXPECT_EQ(e.m_pElement, k10a);
    EXPECT_EQ(ohne.m_pElement, nullptr);
    EXPECT_EQ(leer->m_strFremdschluessel, "123");

    CElement* raum = datenschule::Neu('R', "R1");
    m_Eintraege.clear();
    Eintrag(kImExRaum, {"R", "R1", "R1"});
    CDatenabgleich raeume(Zeiger());
    raeume.AutoAbgleich();
    EXPECT_EQ(raum->m_strFremdschluessel, "");
}

TEST_F(DatenabgleichTest, StudentsNeedLongNameAndForename)
{
    auto* anna = dynamic_cast<CStudent*>(datenschule::Neu('T', "S1", "Muster"));
    auto* bert = dynamic_cast<CStudent*>(datenschule::Neu('T', "S2", "Muster"));
    ASSERT_TRUE(anna && bert);
    anna->m_strVorname = "Anna";
    bert->m_strVorname = "Bert";
    CDatenabgleichEintrag& e = Eintrag(kImExStudent, {"T9", "x", "MUSTER", "bert"});
    CDatenabgleich abgleich(Zeiger());
    abgleich.AutoAbgleich();
    EXPECT_EQ(e.m_pElement, bert);
    EXPECT_EQ(anna->m_strFremdschluessel, "");
}

}  // namespace
