// The parts of the Atlantis link that need no socket: the request block's
// text fields read within their bounds, the student a key names, and the
// master-data lines of request 104.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "base/datum.h"
#include "base/helfertexte.h"
#include "interfaces/germany/atlantislink.h"
#include "model/abt.h"
#include "model/student.h"
#include "support/fixture.h"
#include "support/testenv.h"

namespace {

using L = CAtlantisLink;

TEST(AtlantisFeld, ATextFieldEndsAtItsZeroItsSizeOrTheBlocksEnd)
{
    std::vector<std::uint8_t> block(L::kAnfrageGroesse, 0);
    const std::string name = "MUE";
    std::copy(name.begin(), name.end(), block.begin() + L::kName);
    EXPECT_EQ(atlantis::FeldText(block, L::kName, L::kNameLaenge), "MUE");
    // A field without its zero byte ends at its size, not in the next field.
    std::fill(block.begin() + L::kName, block.begin() + L::kName + L::kNameLaenge, 'x');
    block[L::kFensterArt] = 'K';
    EXPECT_EQ(atlantis::FeldText(block, L::kName, L::kNameLaenge), std::string(L::kNameLaenge, 'x'));
    std::fill(block.begin() + L::kDatumBis, block.end(), '1');
    EXPECT_EQ(atlantis::FeldText(block, L::kDatumBis, L::kDatumBisLaenge), std::string(L::kDatumBisLaenge, '1'));
    // A text that runs to the block's end ends there; a field past the end
    // is empty.
    const std::vector<std::uint8_t> kurz(L::kDatenText + 3, 'k');
    EXPECT_EQ(atlantis::FeldText(kurz, L::kDatenText, L::kKursTextZeigen), "kkk");
    EXPECT_EQ(atlantis::FeldText(kurz, L::kDatenText + 3, L::kKursTextZeigen), "");
    EXPECT_EQ(atlantis::FeldText(kurz, 1000, 10), "");
}

class AtlantisSchulTest : public SchulTest {
protected:
    CStudent* Student(const std::string& name, const std::string& vorname, CKla* klasse, int geburtYmd = 0)
    {
        auto* student = static_cast<CStudent*>(fixture::NeuesElement('T', name));
        student->m_strVorname = vorname;
        student->m_pKlasse = klasse;
        if (geburtYmd != 0) {
            student->m_Geburtsdatum = testenv::Datum(geburtYmd);
            student->m_nStudentFlags = static_cast<std::uint8_t>(student->m_nStudentFlags & ~CStudent::kGeburtLeer);
        }
        return student;
    }
};

TEST_F(AtlantisSchulTest, AStudentKeyFindsTheFirstMatchingStudent)
{
    CStudent* geloescht = Student("Berg", "Anna", m_Schule.k2a);
    geloescht->m_nFlags2 |= CElement::kGeloescht;
    CStudent* anna1a = Student("Berg", "Anna", m_Schule.k1a, 20100501);
    CStudent* anna1b = Student("Berg", "Anna", m_Schule.k1b);
    CStudent* ben = Student("Berg", "Ben", m_Schule.k1a);
    struct Fall {
        const char* key;
        CStudent* erwartet;
    };
    for (const Fall& f : {Fall{"Berg~Anna~~", anna1a}, Fall{"Berg~Anna~~1b", anna1b}, Fall{"Berg~Anna~~9z", anna1a},
                          Fall{"Berg~Anna~20100501~", anna1a}, Fall{"Berg~Anna~20100502~", anna1b}, Fall{"Berg~Ben~~", ben},
                          Fall{"Berg~Anna", anna1a}, Fall{"berg~Anna~~", nullptr}, Fall{"Berg~anna~~", nullptr},
                          Fall{"Berg~Anna~~2a", nullptr}, Fall{"", nullptr}}) {
        EXPECT_EQ(FindStudentByKey(f.key), f.erwartet) << f.key;
    }
}

TEST_F(AtlantisSchulTest, MasterDataLinesGiveGenderLettersAndCommaLists)
{
    CLe& hugo = *m_Schule.hugo;
    hugo.m_strVorname = "Hugo";
    struct Fall {
        std::uint8_t flags;
        const char* buchstabe;
    };
    for (const Fall& f : {Fall{CLe::kMaennlich, "M"}, Fall{CLe::kWeiblich, "W"}, Fall{0, ""}}) {
        hugo.m_nLeFlagsA = static_cast<std::uint8_t>((hugo.m_nLeFlagsA & ~(CLe::kMaennlich | CLe::kWeiblich)) | f.flags);
        const std::string zeile = atlantis::ElementSatzZeile('L', hugo);
        EXPECT_EQ(zeile.substr(0, 5), "LE\tI\t");
        EXPECT_EQ(GetField(zeile, 3 + 5, '\t'), f.buchstabe) << zeile;
        EXPECT_EQ(GetField(zeile, 3 + 3, '\t'), "Hugo");
    }
    auto* a1 = static_cast<CAbt*>(fixture::NeuesElement('M', "A1"));
    auto* a2 = static_cast<CAbt*>(fixture::NeuesElement('M', "A2"));
    hugo.m_apAbt = {a1, a2};
    const std::string zeile = atlantis::ElementSatzZeile('L', hugo);
    EXPECT_EQ(zeile.substr(zeile.rfind('\t') + 1), "A1,A2") << "the last field, without a TAB after it";
    EXPECT_EQ(std::count(zeile.begin(), zeile.end(), '\t'), 2 + 12);
    EXPECT_EQ(atlantis::ElementSatzZeile('F', *m_Schule.de).substr(0, 8), "FA\tI\tDE\t");
    EXPECT_EQ(atlantis::ElementSatzZeile('X', hugo), "");
}

}  // namespace
