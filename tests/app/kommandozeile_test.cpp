#include <gtest/gtest.h>

#include "app/kommandozeile.h"

namespace {

TEST(Kommandozeile, OptionsByPrefixInTheirOrder)
{
    struct Fall {
        std::vector<std::string> argumente;
        int aktion, nummer, vergleich, nurLesen, datum;
        const char* argument;
    };
    const Fall faelle[] = {
        // The interface number between the word and "=": empty 0, "*" all,
        // else its leading digits; the word in any case.
        {{"--exp3=/tmp/out"}, CStartOptionen::Export, 3, 0, 0, 0, "/tmp/out"},
        {{"-EXP3=/tmp/out"}, CStartOptionen::Export, 3, 0, 0, 0, "/tmp/out"},
        {{"--Exp*=/tmp/out"}, CStartOptionen::Export, -1, 0, 0, 0, "/tmp/out"},
        {{"--exp=/tmp/out"}, CStartOptionen::Export, 0, 0, 0, 0, "/tmp/out"},
        {{"--expx=/tmp/out"}, CStartOptionen::Export, 0, 0, 0, 0, "/tmp/out"},
        {{"--exp12abc=/a=b"}, CStartOptionen::Export, 12, 0, 0, 0, "/a=b"},
        {{"--imp12=/data/in.txt"}, CStartOptionen::Import, 12, 0, 0, 0, "/data/in.txt"},
        {{"--imp*"}, CStartOptionen::Import, -1, 0, 0, 0, ""},
        {{"--iMP4"}, CStartOptionen::Import, 4, 0, 0, 0, ""},
        // html and xml: the path up to the first comma, the number after it.
        {{"--html=/srv/www,2"}, CStartOptionen::Html, 2, 0, 0, 0, "/srv/www"},
        {{"--html=/srv/www"}, CStartOptionen::Html, 0, 0, 0, 0, "/srv/www"},
        {{"--HTML"}, CStartOptionen::Html, 0, 0, 0, 0, ""},
        {{"--html,3"}, CStartOptionen::Html, 3, 0, 0, 0, ""},
        {{"--xml=/tmp/t.xml,5"}, CStartOptionen::Xml, 5, 0, 0, 0, "/tmp/t.xml"},
        {{"--xml=/tmp/a,b.xml"}, CStartOptionen::Xml, 0, 0, 0, 0, "/tmp/a"},
        {{"--check"}, CStartOptionen::Pruefen, 0, 0, 0, 0, ""},
        {{"-CHECKS"}, CStartOptionen::Pruefen, 0, 0, 0, 0, ""},
        // Flags: anything that begins with the word.
        {{"--cmp"}, CStartOptionen::keine, 0, 1, 0, 0, ""},
        {{"-CMPX"}, CStartOptionen::keine, 0, 1, 0, 0, ""},
        {{"--ro", "--date=20061024"}, CStartOptionen::keine, 0, 0, 1, 20061024, ""},
        {{"--roexp3=/x"}, CStartOptionen::keine, 0, 0, 1, 0, ""},
        {{"--date"}, CStartOptionen::keine, 0, 0, 0, 0, ""},
        {{"--date="}, CStartOptionen::keine, 0, 0, 0, 0, ""},
        // The last action counts.
        {{"--xml=/a", "--exp2=/b"}, CStartOptionen::Export, 2, 0, 0, 0, "/b"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.argumente.front());
        const CKommandozeile k = ParseKommandozeile(f.argumente);
        EXPECT_EQ(k.optionen.m_nAktion, f.aktion);
        EXPECT_EQ(k.optionen.m_nNummer, f.nummer);
        EXPECT_EQ(k.optionen.m_bVergleich, f.vergleich);
        EXPECT_EQ(k.optionen.m_bNurLesen, f.nurLesen);
        EXPECT_EQ(k.optionen.m_nDatum, f.datum);
        EXPECT_EQ(k.optionen.m_strArgument, f.argument);
        EXPECT_TRUE(k.fehler.empty());
        EXPECT_FALSE(k.ini.has_value());
        EXPECT_FALSE(k.hilfe);
    }
}

TEST(Kommandozeile, UnknownOptionsAndUnreadableDatesAreErrors)
{
    struct Fall {
        std::vector<std::string> argumente;
        std::vector<std::string> fehler;
    };
    const Fall faelle[] = {
        {{"--frobnicate", "-p", "--", "--exp2=/b"},
         {"unbekannte Option --frobnicate", "unbekannte Option -p", "unbekannte Option --"}},
        {{"--date=garbage"}, {"das Datum 'garbage' lässt sich nicht lesen"}},
        {{"-DATE=20070231"}, {"das Datum '20070231' lässt sich nicht lesen"}},
        // A date that reads is no error, nor is the option without a value.
        {{"--date=20061024", "--date", "--date="}, {}},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.argumente.front());
        EXPECT_EQ(ParseKommandozeile(f.argumente).fehler, f.fehler);
    }
    EXPECT_EQ(ParseKommandozeile({"-Date=20061024"}).optionen.m_nDatum, 20061024);
}

TEST(Kommandozeile, BatchOrComparisonSilencesMessages)
{
    EXPECT_TRUE(ParseKommandozeile({"--cmp"}).optionen.IstBatchOderVergleich());
    EXPECT_TRUE(ParseKommandozeile({"--xml=/tmp/x"}).optionen.IstBatchOderVergleich());
    EXPECT_FALSE(ParseKommandozeile({"--ro", "schule.kvn"}).optionen.IstBatchOderVergleich());
}

TEST(Kommandozeile, IniReplacesTheProfileOnlyWithAName)
{
    EXPECT_EQ(ParseKommandozeile({"--INI=/etc/horix/Mein.ini"}).ini.value_or(""), "/etc/horix/Mein.ini");
    EXPECT_EQ(ParseKommandozeile({"--ini=a=b.ini"}).ini.value_or(""), "a=b.ini");
    EXPECT_FALSE(ParseKommandozeile({"--ini="}).ini.has_value());
    EXPECT_FALSE(ParseKommandozeile({"--ini"}).ini.has_value());
}

TEST(Kommandozeile, DataFileAndInfoSuffix)
{
    struct Fall {
        const char* argument;
        const char* datei;
        bool info;
        char modus;
        const char* session;
    };
    const Fall faelle[] = {
        {"/home/a/schule.kvn", "/home/a/schule.kvn", false, 0, ""},
        {"/home/a/schule.kvn,INFOb", "/home/a/schule.kvn", true, 'B', ""},
        {"schule.kvn INFOa", "schule.kvn", true, 'A', ""},
        {"schule.kvn,info", "schule.kvn", true, 0, ""},
        {"schule.kvn,info2", "schule.kvn", true, '2', ""},
        {"/plan/school.kvn,INFOa SESSION=Hall", "/plan/school.kvn", true, 'A', "Hall"},
        {"schule.kvn,INFOc,SESSION=Aula Nord", "schule.kvn", true, 'C', "Aula"},
        {"schule.kvn,session=Aula,x", "schule.kvn", false, 0, "Aula"},
        // "SESSION=" alone only names the window.
        {"schule.kvn,SESSION=4711", "schule.kvn", false, 0, "4711"},
        {"a,b.kvn", "a,b.kvn", false, 0, ""},
        {"info,infos.kvn", "info,infos.kvn", false, 0, ""},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.argument);
        const CKommandozeile k = ParseKommandozeile({f.argument, "zweite.kvn"});
        EXPECT_EQ(k.datei, f.datei);
        EXPECT_EQ(k.info, f.info);
        EXPECT_EQ(k.infoModus, f.modus);
        EXPECT_EQ(k.infoSession, f.session);
        EXPECT_TRUE(k.OeffnetDatei());
    }
    EXPECT_EQ(InfoAbschnitt('A'), "InfoA");
    EXPECT_EQ(InfoAbschnitt(0), "Info");
    EXPECT_FALSE(ParseKommandozeile({"kv--"}).OeffnetDatei());
    EXPECT_FALSE(ParseKommandozeile({}).OeffnetDatei());
}

TEST(Kommandozeile, Help)
{
    EXPECT_TRUE(ParseKommandozeile({"--help"}).hilfe);
    EXPECT_TRUE(ParseKommandozeile({"-h"}).hilfe);
    const std::string hilfe = KommandozeilenHilfe();
    EXPECT_NE(hilfe.find("--imp"), std::string::npos);
    // The program's own texts are German, its help too.
    for (const char* deutsch : {"Aufruf: horix [Optionen] [Datendatei", "Optionen:", "Rückgabewerte", "Umgebung:"}) {
        EXPECT_NE(hilfe.find(deutsch), std::string::npos) << deutsch;
    }
    for (const char* englisch : {"Usage", "Options:", "Exit codes", "show this text"}) {
        EXPECT_EQ(hilfe.find(englisch), std::string::npos) << englisch;
    }
}

}  // namespace
