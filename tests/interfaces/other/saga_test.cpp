// The Saga import: teachers, rooms, subjects and groups with their
// foreign keys, one short-name count over all tables, and the lessons a
// new class gets from its group's assignments.

#include <gtest/gtest.h>

#include "interfaces/other/sagaxml.h"
#include "interfaces/other/spanxmlschule.h"
#include "model/element.h"
#include "model/elliste.h"
#include "model/unt.h"
#include "model/untliste.h"
#include "support/koppschule.h"

namespace saga_test {

constexpr const char* kSagaDatei = R"(<?xml version="1.0" encoding="UTF-8"?>
<saga>
  <teachers>
    <teacher id="T1"><NOM>Lab Ruiz</NOM><alias>LR</alias></teacher>
    <teacher id="T2"><nom>Ana Sol</nom></teacher>
  </teachers>
  <locations>
    <location id="L1"><name>Lab Rojo</name></location>
  </locations>
  <subjects>
    <subject id="S1" name="Lengua"/>
    <subject id="S2" name="Historia"/>
  </subjects>
  <groups>
    <group id="G1" name="1 ESO A" regim="ORD">
      <assigned-subjects>
        <assigned-subject id="S1">
          <assigned-teachers><assigned-teacher id="T1"/><assigned-teacher id="T2"/></assigned-teachers>
        </assigned-subject>
        <assigned-subject id="S9"/>
      </assigned-subjects>
    </group>
    <group id="G2" name="2 ESO B"/>
  </groups>
</saga>
)";

class SagaTest : public SpanXmlTest {};

TEST_F(SagaTest, ImportReadsTheTablesWithOneShortNameCount)
{
    EXPECT_EQ(SagaImport(Datei("saga.xml", kSagaDatei), Umgebung()), 0);
    EXPECT_EQ(LetzteMeldung(), "Import / Export\nOK!");
    EXPECT_EQ(m_Abgleiche, (std::vector<std::pair<char, int>>{{'L', 2}, {'R', 1}, {'F', 2}, {'K', 2}}));
    EXPECT_EQ(MitSchluessel('L', "T1")->m_strName, "LabRui");
    EXPECT_EQ(MitSchluessel('L', "T1")->m_strLangname, "Lab Ruiz");
    EXPECT_EQ(MitSchluessel('L', "T2")->m_strName, "AnaSol");
    EXPECT_EQ(MitSchluessel('R', "L1")->m_strName, "LabRoj");
    EXPECT_EQ(MitSchluessel('F', "S1")->m_strName, "Len");
    const CElement* klasse = MitSchluessel('K', "G1");
    ASSERT_NE(klasse, nullptr);
    EXPECT_EQ(klasse->m_strName, "1ESOA");
    EXPECT_EQ(klasse->m_strLangname, "1 ESO A");
    EXPECT_EQ(klasse->m_strText, "ORD");
    EXPECT_EQ(m_pApp->GetSettingString("Saga", "Importpath", "", 1), (m_Ordner / "saga.xml").string());
}

TEST_F(SagaTest, AlikeNamesOfTeacherAndRoomCountOnAcrossTables)
{
    const std::string text = R"(<s><teachers><teacher id="T"><nom>Aula</nom></teacher></teachers>
        <locations><location id="R"><name>Aula</name></location></locations></s>)";
    SagaImport(Datei("saga.xml", text), Umgebung());
    EXPECT_EQ(MitSchluessel('L', "T")->m_strName, "Aul");
    EXPECT_EQ(MitSchluessel('R', "R")->m_strName, "Aul1");
}

TEST_F(SagaTest, ANewClassGetsOneLessonPerAssignmentAndLinkedClassesNone)
{
    m_Schule.k2a->m_strFremdschluessel = "G2";
    CUnt& alt = koppschule::NeuerUnt(1, {{m_Schule.de, {m_Schule.k1a}, m_Schule.hugo}});
    const std::size_t vorher = TheUntListe().Unterrichte().size();
    SagaImport(Datei("saga.xml", kSagaDatei), Umgebung());
    const CElement* klasse = MitSchluessel('K', "G1");
    const CElement* lengua = MitSchluessel('F', "S1");
    std::vector<const CUnt*> neue;
    for (const auto& unt : TheUntListe().Unterrichte()) {
        if (std::ranges::find(unt->m_apKla, klasse) != unt->m_apKla.end()) neue.push_back(unt.get());
    }
    ASSERT_EQ(neue.size(), 3U);
    EXPECT_EQ(TheUntListe().Unterrichte().size(), vorher + 3);
    EXPECT_EQ(neue[0]->m_apFa, (std::vector<CFa*>{static_cast<CFa*>(const_cast<CElement*>(lengua))}));
    EXPECT_EQ(neue[0]->m_apLe.size(), 1U);
    EXPECT_EQ(static_cast<const CElement*>(neue[0]->m_apLe[0]), MitSchluessel('L', "T1"));
    EXPECT_EQ(static_cast<const CElement*>(neue[1]->m_apLe[0]), MitSchluessel('L', "T2"));
    // The subject id that matches nothing leaves the lesson without subject.
    EXPECT_TRUE(neue[2]->m_apFa.empty());
    EXPECT_TRUE(neue[2]->m_apLe.empty());
    EXPECT_EQ(alt.m_apKla, (std::vector<CKla*>{m_Schule.k1a}));
    EXPECT_EQ(alt.m_apLe, (std::vector<CLe*>{m_Schule.hugo}));
    EXPECT_EQ(m_Schule.k2a->m_strName, "2ESOB");
}

}  // namespace saga_test
