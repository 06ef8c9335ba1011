#include <gtest/gtest.h>

#include <sstream>

#include "app/batch.h"
#include "app/kommandozeile.h"

namespace {

TEST(Kommandozeile, OptionsFillTheStartRecord)
{
    struct Fall {
        std::vector<std::string> argumente;
        int aktion, nummer, vergleich, nurLesen, datum;
        const char* argument;
    };
    const Fall faelle[] = {
        {{"--exp3=/tmp/out"}, CStartOptionen::Export, 3, 0, 0, 0, "/tmp/out"},
        {{"-EXP*=/tmp/out"}, CStartOptionen::Export, -1, 0, 0, 0, "/tmp/out"},
        {{"--imp12=/data/in"}, CStartOptionen::Import, 12, 0, 0, 0, "/data/in"},
        {{"--html=/srv/www,4"}, CStartOptionen::Html, 4, 0, 0, 0, "/srv/www"},
        {{"--html=/srv/www"}, CStartOptionen::Html, 0, 0, 0, 0, "/srv/www"},
        {{"--xml=/tmp/a,b.xml"}, CStartOptionen::Xml, 0, 0, 0, 0, "/tmp/a,b.xml"},
        {{"--cmp"}, CStartOptionen::keine, 0, 1, 0, 0, ""},
        {{"--ro", "--date=20061024"}, CStartOptionen::keine, 0, 0, 1, 20061024, ""},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.argumente.front());
        const CKommandozeile k = ParseKommandozeile(f.argumente);
        EXPECT_TRUE(k.fehler.empty());
        EXPECT_EQ(k.optionen.m_nAktion, f.aktion);
        EXPECT_EQ(k.optionen.m_nNummer, f.nummer);
        EXPECT_EQ(k.optionen.m_bVergleich, f.vergleich);
        EXPECT_EQ(k.optionen.m_bNurLesen, f.nurLesen);
        EXPECT_EQ(k.optionen.m_nDatum, f.datum);
        EXPECT_EQ(k.optionen.m_strArgument, f.argument);
    }
}

TEST(Kommandozeile, BatchOrComparisonSilencesMessages)
{
    EXPECT_TRUE(ParseKommandozeile({"--cmp"}).optionen.IstBatchOderVergleich());
    EXPECT_TRUE(ParseKommandozeile({"--xml=/tmp/x"}).optionen.IstBatchOderVergleich());
    EXPECT_FALSE(ParseKommandozeile({"--ro", "schule.kvn"}).optionen.IstBatchOderVergleich());
}

TEST(Kommandozeile, DataFileIniAndInfoSuffix)
{
    const CKommandozeile k = ParseKommandozeile({"--ini=/etc/horix/mein.ini", "/home/a/schule.kvn,INFOb"});
    ASSERT_TRUE(k.ini.has_value());
    EXPECT_EQ(*k.ini, "/etc/horix/mein.ini");
    EXPECT_EQ(k.datei, "/home/a/schule.kvn");
    EXPECT_EQ(k.infoModus, 'b');
    EXPECT_EQ(ParseKommandozeile({"a,b.kvn"}).datei, "a,b.kvn");
}

TEST(Kommandozeile, UnreadableArgumentsAreReported)
{
    const std::vector<std::vector<std::string>> faelle = {
        {"--frobnicate"}, {"--exp3"}, {"--expx=/tmp"}, {"--date=20061301"}, {"--ini"}, {"a.kvn", "b.kvn"},
    };
    for (const auto& argumente : faelle) {
        SCOPED_TRACE(argumente.back());
        EXPECT_EQ(ParseKommandozeile(argumente).fehler.size(), 1U);
    }
    EXPECT_TRUE(ParseKommandozeile({"--help"}).hilfe);
    EXPECT_TRUE(ParseKommandozeile({"-h"}).hilfe);
}

TEST(Batch, UnbuiltActionFailsInsteadOfPretending)
{
    std::ostringstream fehler;
    EXPECT_NE(RunBatch(ParseKommandozeile({"--html=/tmp/x"}), fehler), 0);
    EXPECT_NE(fehler.str().find("HTML"), std::string::npos);
}

}  // namespace
