// The teaching-qualification print: a teacher's qualifications with grades
// and the weekly periods taught in them, and a subject's qualified teachers.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/lbef.h"
#include "report/lehrbefdruck.h"
#include "report/liste.h"
#include "support/datenschule.h"
#include "support/koppschule.h"

namespace {

std::vector<std::string> LehrbefZeilen(const CListe& liste, int spalten)
{
    std::vector<std::string> zeilen;
    for (const auto& zeile : liste.m_zeilen) {
        std::string text;
        for (int i = 0; i < spalten; ++i) {
            const CListeZellText* t = zeile->Text(i);
            text += (i > 0 ? "|" : "") + (t != nullptr ? t->strText : std::string());
        }
        zeilen.push_back(text);
    }
    return zeilen;
}

CLbef Befaehigung(const std::string& fach, int von, int bis)
{
    CLbef lbef;
    lbef.m_strFach = fach;
    lbef.m_nVon = static_cast<std::uint8_t>(von);
    lbef.m_nBis = static_cast<std::uint8_t>(bis);
    return lbef;
}

class LehrbefDruckTest : public DatenDateiTest {};

TEST_F(LehrbefDruckTest, TeacherBlocksAndSubjectBlocksWithGroupsAndGrades)
{
    auto* de = static_cast<CFa*>(datenschule::Neu('F', "DE"));
    auto* ph = static_cast<CFa*>(datenschule::Neu('F', "PH"));
    auto* ch = static_cast<CFa*>(datenschule::Neu('F', "CH"));
    ph->m_strFachgruppe = "NW";
    ch->m_strFachgruppe = "NW";
    auto* k1 = static_cast<CKla*>(datenschule::Neu('K', "1a"));
    auto* abt = static_cast<CLe*>(datenschule::Neu('L', "Abt"));
    auto* bau = static_cast<CLe*>(datenschule::Neu('L', "Bau"));
    auto* neu = static_cast<CLe*>(datenschule::Neu('L', "Neu"));
    abt->m_aLbef = {Befaehigung("NW", 5, 0), Befaehigung("DE", 0, 0), Befaehigung("DE", 7, 10)};
    bau->m_aLbef = {Befaehigung("PH", 0, 0)};
    koppschule::NeuerUnt(1, {{ph, {k1}, abt}}, 3);
    koppschule::NeuerUnt(2, {{ch, {k1}, abt}}, 2);
    koppschule::NeuerUnt(3, {{de, {k1}, abt}}, 4);

    CListe lehrer;
    lehrer.Beginn(0);
    CLehrbefDruck druck(lehrer);
    druck.Setup('L');
    druck.Drucken({abt, neu});
    EXPECT_EQ(LehrbefZeilen(lehrer, 4),
              (std::vector<std::string>{"NW|5|0|5.0", "DE|||4.0", "DE|7|10|4.0"}));

    CListe faecher;
    faecher.Beginn(0);
    CLehrbefDruck fachDruck(faecher);
    fachDruck.Setup('F');
    fachDruck.Drucken({ph, de});
    EXPECT_EQ(LehrbefZeilen(faecher, 3), (std::vector<std::string>{"Abt|5|0", "Bau||", "Abt||", "Abt|7|10"}));
}

}  // namespace
