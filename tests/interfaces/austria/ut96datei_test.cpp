// The salary file of the vocational schools: 80-character records per
// teacher and salary code, from hand-made monthly accounts.

#include <gtest/gtest.h>

#include <ctime>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "interfaces/austria/ut96datei.h"
#include "model/le.h"
#include "support/fixture.h"
#include "support/testenv.h"

namespace ut96test {

using testenv::Datum;

std::string Lesen(const std::filesystem::path& datei)
{
    std::ifstream ein(datei, std::ios::binary);
    return {std::istreambuf_iterator<char>(ein), std::istreambuf_iterator<char>()};
}

// Thursday 5 February 2026, the 36th day of the year.
std::tm Ut96Uhr()
{
    std::tm uhr{};
    uhr.tm_year = 126;
    uhr.tm_mon = 1;
    uhr.tm_mday = 5;
    uhr.tm_yday = 35;
    return uhr;
}

const std::string kSchluss = "                 UT         966036";

// A record of a positive amount with its line end.
std::string Satz(const char* personalNr, const char* code, const char* betrag, const char* tage)
{
    return std::string("16") + personalNr + code + betrag + "       5      " + tage + kSchluss + "\r\n";
}

class UT96DateiTest : public SchulTest {
protected:
    void SetUp() override
    {
        SchulTest::SetUp();
        testenv::SetSchuljahr(20070903, 20080627);
        m_Ordner = testenv::FreshDir("ut96");
    }
    void TearDown() override
    {
        m_Konten.clear();
        testenv::SetSchuljahr(0, 0);
        SchulTest::TearDown();
    }

    // An account of month 1-12 with one week per figure set.
    CMonatsKonto& Konto(CLe& lehrer, int monat, const std::vector<CLeVtrKonto>& wochen)
    {
        auto konto = CMonatsKonto::FuerMonat(lehrer, monat);
        konto->m_aWochen = wochen;
        m_Konten.push_back(std::move(konto));
        return *m_Konten.back();
    }
    static CLeVtrKonto Woche(std::int32_t ist, std::int32_t erzN, std::int32_t erzZ, std::int32_t vertretungen,
                             std::int32_t mdl, std::int32_t reduktion)
    {
        CLeVtrKonto w;
        w.m_nIst = ist;
        w.m_nErzN = erzN;
        w.m_nErzZ = erzZ;
        w.m_nVtrBezahlt = vertretungen;
        w.m_nMdl = mdl;
        w.m_nMdlAbzug = reduktion;
        return w;
    }
    // Writes the accounts; the file's text.
    std::string Schreiben(int erwartetAbgelehnt = 0)
    {
        CUT96Datei datei(m_Ordner / "GEHALT.IPA");
        datei.SetKonten(m_Konten);
        datei.SetUhr(Ut96Uhr());
        EXPECT_EQ(datei.Open(), 0);
        EXPECT_EQ(datei.Schreiben(), erwartetAbgelehnt);
        m_Abgelehnt = datei.GetAbgelehnt();
        EXPECT_EQ(datei.Close(), 0);
        return Lesen(m_Ordner / "GEHALT.IPA");
    }

    std::filesystem::path m_Ordner;
    CMonatsKonten m_Konten;
    std::vector<CUT96Datei::Abgelehnt> m_Abgelehnt;
};

TEST(UT96WertTest, HoursTimesTenThousandRoundedWithTheSignDigit)
{
    EXPECT_EQ(UT96Wert(250000), "0025000       5      ");
    EXPECT_EQ(UT96Wert(0), "0000000       5      ");
    EXPECT_EQ(UT96Wert(-250004), "0025000       6      ");
    EXPECT_EQ(UT96Wert(14), "0000001       5      ");
    // 999.9999 hours is the largest amount that fits.
    EXPECT_EQ(UT96Wert(99999994), "9999999       5      ");
    EXPECT_EQ(UT96Wert(99999995), "");
    EXPECT_EQ(UT96Schluss(Ut96Uhr()), kSchluss);
}

TEST_F(UT96DateiTest, RecordsInCodeOrderForTheirTeachers)
{
    fixture::Schule& s = m_Schule;
    s.hugo->m_strPersonalNr = "1234";
    s.hugo->m_strStatus = "L1";
    // The 5701 sum takes each week's MDL less its reduction unclamped:
    // 3.0 - 0.5 + (0.5 - 1.0) = 2.0.
    Konto(*s.hugo, 10, {Woche(900000, 10000, 20000, 250000, 300000, 50000), Woche(0, 0, 0, 0, 50000, 100000)});
    s.maier->m_strPersonalNr = "123456789";
    s.maier->m_strStatus = "kBr";
    Konto(*s.maier, 2, {Woche(1000000, 30000, 0, 990000, 700000, 0), Woche(1500000, 0, 0, 0, 0, 0)});
    s.schmidt->m_strPersonalNr = "7";
    s.schmidt->m_strStatus = "2A";
    Konto(*s.schmidt, 10, {Woche(900000, 10000, 20000, 250000, 300000, 0)});

    const std::string text = Schreiben();
    const std::string erwartet =
        Satz("0001234", "5702", "0001000", "071001071031") + Satz("0001234", "5703", "0002000", "071001071031") +
        Satz("0001234", "5710", "0025000", "071001071031") + Satz("0001234", "5701", "0020000", "071001071031") +
        // February 2008 of a school year from September 2007: a leap year.
        Satz("1234567", "1009", "0250000", "080201080229") + Satz("1234567", "5702", "0003000", "080201080229");
    EXPECT_EQ(text, erwartet);
    for (std::size_t anfang = 0; anfang < text.size(); anfang += 82) EXPECT_EQ(text.find("\r\n", anfang), anfang + 80);
}

TEST_F(UT96DateiTest, NothingForTeachersWithoutPositiveSumsAndTooLargeAmountsAreListed)
{
    fixture::Schule& s = m_Schule;
    s.hugo->m_strStatus = "L1";
    // The reduction outweighs the MDL: 5701 is not due.
    Konto(*s.hugo, 1, {Woche(0, 0, 0, 0, 100000, 300000)});
    EXPECT_EQ(Schreiben(), "");

    s.maier->m_strPersonalNr = "42";
    s.maier->m_strStatus = "L1";
    Konto(*s.maier, 1, {Woche(0, 0, 100000000, 0, 100000, 0)});
    EXPECT_EQ(Schreiben(1), Satz("0000042", "5701", "0010000", "080101080131"));
    ASSERT_EQ(m_Abgelehnt.size(), 1U);
    EXPECT_EQ(m_Abgelehnt[0].m_strLehrer, "Maier");
    EXPECT_EQ(m_Abgelehnt[0].m_strCode, "5703");
    EXPECT_EQ(m_Abgelehnt[0].m_nWert, 100000000);
}

}  // namespace ut96test
