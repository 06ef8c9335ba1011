// The exchanges with PDAK, Janos and Zeus: each reader's columns into the
// interchange record and on into the small school, the Janos folder with
// its files found without regard to case, and the Zeus export file byte for
// byte with its skip rules, then read back.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "interfaces/austria/imexjanos.h"
#include "interfaces/austria/imexzeus.h"
#include "interfaces/austria/pdakdatei.h"
#include "interfaces/imexsatz.h"
#include "interfaces/imexwalkschule.h"
#include "model/daten.h"
#include "model/elliste.h"
#include "model/kla.h"
#include "model/koppzeile.h"
#include "model/le.h"
#include "model/unt.h"
#include "model/untliste.h"
#include "support/dateitext.h"
#include "support/testenv.h"

namespace {

std::vector<const CUnt*> Unterrichte()
{
    std::vector<const CUnt*> liste;
    for (const auto& unt : TheUntListe().Unterrichte()) {
        if (!unt->IsGeloescht()) liste.push_back(unt.get());
    }
    return liste;
}

class AtImExTest : public ImExWalkTest {
protected:
    void SetUp() override
    {
        ImExWalkTest::SetUp();
        testenv::Meldungen().Clear();
    }
    void TearDown() override
    {
        testenv::Meldungen().Clear();
        ImExWalkTest::TearDown();
    }
    static CLe* Lehrer(const std::string& name) { return dynamic_cast<CLe*>(Liste('L').FindByName(name, 0)); }
    static CKla* Klasse(const std::string& name) { return dynamic_cast<CKla*>(Liste('K').FindByName(name, 0)); }
    // The messages that name a failure (the school's own checks may speak
    // besides): the error heading or a file's error text with its name.
    [[nodiscard]] static std::vector<std::string> Fehler()
    {
        std::vector<std::string> texte;
        for (const auto& box : testenv::Meldungen().boxes) {
            if (box.text.find(kFehler) != std::string::npos || box.text.find(".txt") != std::string::npos)
                texte.push_back(box.text);
        }
        return texte;
    }
    [[nodiscard]] static bool OhneFehler() { return Fehler().empty(); }
    static constexpr const char* kFehler = "Fehler: Import / Export\n";
    [[nodiscard]] static std::string Meldung()
    {
        const auto& boxen = testenv::Meldungen().boxes;
        return boxen.empty() ? std::string() : boxen.back().text;
    }
};

// ---- PDAK ----

TEST_F(AtImExTest, PdakTakesTeachersAndLessonsAndReadsOtherTagsWithoutImportingThem)
{
    const auto ordner = Ordner();
    const std::size_t vorher = Unterrichte().size();
    DateiSchreiben(ordner / "PDAK.TXT",
                   "LE;ABC;Abraham Bernhard Carolus von und zu Cetinje\r\n"
                   "XY;QQ;Niemand\r\n"
                   "LE;Hugo;Hugo Neu;Hans;Mag.\r\n"
                   "UN;U17 ;1a;Hugo;DE;2;R101;Gruppe\r\n"
                   "UN;U17 ;1b;Maier;DE;2;R101;Gruppe\r\n");
    EXPECT_EQ(PdakImport((ordner / "PDAK.TXT").string()), 0);
    EXPECT_TRUE(OhneFehler()) << Meldung();

    const CLe* abc = Lehrer("ABC");
    ASSERT_NE(abc, nullptr);
    EXPECT_EQ(abc->m_strLangname, "Abraham Bernhard Carolus von und zu Cetinje");
    EXPECT_EQ(abc->m_strVorname, "");
    EXPECT_EQ(abc->m_strTitel, "");
    EXPECT_EQ(m_Schule.hugo->m_strLangname, "Hugo Neu");
    EXPECT_EQ(m_Schule.hugo->m_strVorname, "Hans");
    EXPECT_EQ(m_Schule.hugo->m_strTitel, "Mag.");
    EXPECT_EQ(Lehrer("QQ"), nullptr);

    // The two lines of U17 are one new lesson, found by that foreign key.
    const auto liste = Unterrichte();
    ASSERT_EQ(liste.size(), vorher + 1);
    const CUnt& neu = *liste.back();
    EXPECT_EQ(neu.m_strText2, "U17");
    EXPECT_EQ(neu.m_aKoppZeilen.size(), 2U);
    EXPECT_EQ(neu.m_nStunden, 2);
    EXPECT_EQ(neu.m_strText1, "Gruppe");
}

TEST_F(AtImExTest, PdakFileThatCannotBeReadIsReportedAsAFailure)
{
    EXPECT_EQ(PdakImport((Ordner() / "fehlt.txt").string()), -1);
    ASSERT_EQ(testenv::Meldungen().boxes.size(), 1U);
    EXPECT_FALSE(OhneFehler()) << Meldung();
}

// ---- Janos ----

class JanosTest : public AtImExTest {
protected:
    // The four files, named as Windows would not care about.
    void Schreiben(const std::filesystem::path& ordner, bool mitSchuldaten) const
    {
        if (mitSchuldaten) DateiSchreiben(ordner / "HORIXSCHULDATEN.TXT", "904711,AHS,x,20240902,20250630\r\n");
        DateiSchreiben(ordner / "horixlehrer.txt",
                       "KR,Krause,Eva,P100,22.5,x,fest,Mag.,Linz\r\n"
                       "\r\n"
                       "ZZ,Zeh\r\n");
        DateiSchreiben(ordner / "HorixKlassen.TXT", "3c,3,11,12,x,20240916,20250627\r\n4d\r\n");
        DateiSchreiben(ordner / "HorixLfV.txt",
                       "7,2,1a,P100,MA,12\r\n"
                       "7,1,1b,P100,DE,10\r\n"
                       "\r\n"
                       "8,3,2a,P100,DE,5\r\n"
                       "12,1,3c, P100,DE\r\n");
    }
};

TEST_F(JanosTest, FourFilesInOrderWithOrWithoutAFinalSeparator)
{
    const auto ordner = Ordner();
    Schreiben(ordner, true);
    const std::size_t vorher = Unterrichte().size();
    EXPECT_EQ(JanosImport(ordner.string() + "\\"), 0);
    EXPECT_TRUE(OhneFehler()) << Meldung();

    EXPECT_EQ(TheDaten().m_strSchulNummer, "904711");
    EXPECT_EQ(TheDaten().m_strSchulart, "AHS");

    const CLe* kr = Lehrer("KR");
    ASSERT_NE(kr, nullptr);
    EXPECT_EQ(kr->m_strLangname, "Krause");
    EXPECT_EQ(kr->m_strVorname, "Eva");
    EXPECT_EQ(kr->m_strPersonalNr, "P100");
    EXPECT_EQ(kr->m_strFremdschluessel, "P100");
    EXPECT_EQ(kr->m_nWochenSoll, 22500);
    EXPECT_EQ(kr->m_strStatus, "fest");
    EXPECT_EQ(kr->m_strTitel, "Mag.");
    EXPECT_EQ(kr->m_strStammschule, "Linz");
    const CLe* zz = Lehrer("ZZ");
    ASSERT_NE(zz, nullptr);
    EXPECT_EQ(zz->m_strLangname, "Zeh");
    EXPECT_EQ(zz->m_strVorname, "");

    const CKla* k3c = Klasse("3c");
    ASSERT_NE(k3c, nullptr);
    EXPECT_EQ(k3c->m_nJahrgang, 3);
    EXPECT_EQ(k3c->m_nMaennlich, 11);
    EXPECT_EQ(k3c->m_nWeiblich, 12);
    EXPECT_EQ(k3c->m_DatumVon.GetYmd(), 20240916);
    EXPECT_EQ(k3c->m_DatumBis.GetYmd(), 20250627);
    // A class line of its key alone marks the grade, counts and dates unset.
    const CKla* k4d = Klasse("4d");
    ASSERT_NE(k4d, nullptr);
    EXPECT_NE(k4d->m_nKlaFlagsB & CKla::kJahrgangLeer, 0);
    EXPECT_NE(k4d->m_nKlaFlagsA & CKla::kMaennlichLeer, 0);
    EXPECT_NE(k4d->m_nKlaFlagsA & CKla::kVonLeer, 0);

    // 7 makes one lesson of two lines, 8 and 12 one each; the teacher is
    // found by the foreign key, the key is "-" and column 1.
    auto liste = Unterrichte();
    ASSERT_EQ(liste.size(), vorher + 3);
    const CUnt& sieben = *liste[vorher];
    EXPECT_EQ(sieben.m_aKoppZeilen.size(), 2U);
    ASSERT_EQ(sieben.m_apLe.size(), 1U);
    EXPECT_EQ(sieben.m_apLe[0], kr);
    EXPECT_EQ(sieben.m_aKoppZeilen[0].m_nSchueler1, 12);
    EXPECT_EQ(sieben.m_strText2, "-7");
    EXPECT_EQ(liste[vorher + 2]->m_strText2, "-12");

    // Without the separator the same files are read; the lessons come again.
    EXPECT_EQ(JanosImport(ordner.string()), 0);
    EXPECT_EQ(Unterrichte().size(), vorher + 6);
    EXPECT_TRUE(OhneFehler()) << Meldung();
}

TEST_F(JanosTest, AMissingFileIsReportedAndTheOthersAreStillRead)
{
    const auto ordner = Ordner();
    Schreiben(ordner, false);
    const std::size_t vorher = Unterrichte().size();
    EXPECT_EQ(JanosImport(ordner.string()), 0);
    const auto fehler = Fehler();
    ASSERT_EQ(fehler.size(), 1U);
    EXPECT_NE(fehler[0].find("HorixSchuldaten.txt"), std::string::npos) << fehler[0];
    EXPECT_NE(Lehrer("KR"), nullptr);
    EXPECT_NE(Klasse("3c"), nullptr);
    EXPECT_EQ(Unterrichte().size(), vorher + 3);
}

// ---- Zeus ----

// One line of the import file read into a record.
struct SZeusZeile {
    const char* zeile;
    int art;
    const char* felder;  // "n=text|..." as imexwalk::Felder joins them
};

TEST_F(AtImExTest, ZeusLinesBecomeRecordsOfTheirTag)
{
    const SZeusZeile faelle[] = {
        {"FA;BIO;Biologie", kImExFach, "0=BIO|5=Biologie"},
        {"LE;KR;Krause;Eva;Mag.;W;1234010170;Text;fest;19700101;0732;kr@x.at", kImExLehrer,
         "0=KR|5=Krause|7=Text|20=Eva|21=Mag.|24=fest|25=1234010170|26=1|28=19700101|44=kr@x.at|47=0732"},
        {"LE;ZZ;Zeh;;;M", kImExLehrer, "0=ZZ|5=Zeh|26=2"},
        {"LE;YY;Yp;;;w", kImExLehrer, "0=YY|5=Yp|26=w"},
        {"LB;KR;DE", kImExLehrbefaehigung, "0=KR|20=DE"},
        {"KL;3c;11;12;KR", kImExKlasse, "0=3c|22=11|23=12|27=KR"},
        {"TA;AHS;DE;4", kImExStTafel, "0=AHS|6=DE|7=4|8=4"},
        {"UN;17; Gruppe A ;Text;KR;3c;DE;3", kImExUntZeile, "0=Gruppe A|3=Gruppe A|5=3|8=3c|9=KR|10=DE|23=Text"},
        {"XX;17;irgendwas", 0, ""},
    };
    const auto datei = Ordner() / "ZEUS_HO.TXT";
    std::string text;
    for (const SZeusZeile& fall : faelle) text += std::string(fall.zeile) + "\r\n";
    DateiSchreiben(datei, text);
    CImExZeus worker(CImExBase::kImport, datei);
    std::vector<std::string> infos;
    worker.SetInfo([&infos](const std::string& info) { infos.push_back(info); });
    ASSERT_EQ(worker.Open(0), 0);
    CImExSatz satz;
    for (const SZeusZeile& fall : faelle) {
        SCOPED_TRACE(fall.zeile);
        ASSERT_EQ(worker.ReadRecord(satz), 0);
        EXPECT_EQ(satz.GetSatzArt(0), fall.art);
        EXPECT_EQ(imexwalk::Felder(satz), fall.felder);
    }
    satz.ClearPending();
    // The info line follows the tag, once per change of it.
    EXPECT_EQ(infos, (std::vector<std::string>{"Fächer", "Lehrer", "Lehrbefähigungen", "Klassen", "Stundentafel",
                                               "Unterricht"}));
}

TEST_F(AtImExTest, ZeusExportFileByteForByteAndReadBackIntoTheSchool)
{
    // A subject marked "-" is not passed on, nor are the lessons of it.
    SetElementMerkmale(m_Schule.sp, "-");
    m_Schule.maier->m_nLeFlagsA |= CLe::kWeiblich;
    m_Schule.hugo->m_nLeFlagsA |= CLe::kMaennlich;
    const auto datei = Ordner() / "HO_ZEUS.TXT";
    std::vector<std::string> infos;
    EXPECT_EQ(ZeusExport(datei.string(), {}, [&infos](const std::string& info) { infos.push_back(info); }), 0);
    EXPECT_TRUE(testenv::Meldungen().boxes.empty()) << Meldung();
    EXPECT_EQ(infos, (std::vector<std::string>{"Fächer", "Lehrer", "Lehrbefähigungen", "Stundentafel", "Unterricht",
                                               "Stundenplan", "Pausenaufsichten", "Absenzen", "Vertretungen"}));
    EXPECT_EQ(DateiText(datei), DateiText(std::filesystem::path(HORIX_AUSTRIA_GOLDEN) / "HO_ZEUS.TXT"));

    // Read back: the teachers' names and genders come back; lessons without
    // an alias have no key and are left as they are.
    m_Schule.hugo->m_strLangname = "geändert";
    m_Schule.maier->m_nLeFlagsA = static_cast<std::uint8_t>(m_Schule.maier->m_nLeFlagsA & ~CLe::kWeiblich);
    const std::size_t unterrichte = Unterrichte().size();
    EXPECT_EQ(ZeusImport(datei.string()), 0);
    EXPECT_TRUE(OhneFehler()) << Meldung();
    EXPECT_EQ(m_Schule.hugo->m_strLangname, "Victor Hugo");
    EXPECT_EQ(Unterrichte().size(), unterrichte);
    EXPECT_NE(m_Schule.maier->m_nLeFlagsA & CLe::kWeiblich, 0);
}

TEST_F(AtImExTest, ZeusFilesThatCannotBeOpenedOrWrittenFailWithTheErrorHeading)
{
    const auto ordner = Ordner();
    EXPECT_EQ(ZeusImport((ordner / "fehlt.txt").string()), -1);
    EXPECT_EQ(ZeusExport((ordner / "fehlt" / "HO_ZEUS.TXT").string()), -1);
    // A folder in the file's place cannot be replaced.
    std::filesystem::create_directories(ordner / "ordner.txt");
    EXPECT_EQ(ZeusExport((ordner / "ordner.txt").string()), -1);
    ASSERT_EQ(testenv::Meldungen().boxes.size(), 3U);
    for (const auto& box : testenv::Meldungen().boxes) EXPECT_NE(box.text.find(kFehler), std::string::npos) << box.text;
    EXPECT_FALSE(std::filesystem::exists(ordner / "fehlt"));
}

}  // namespace
