// Mask and view records through the data file: what a store writes and a
// load reads back, and the side effects of reading.

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "ansichtenanmeldung.h"
#include "base/bild.h"
#include "base/schuljahrbasis.h"
#include "document/hdocumgebung.h"
#include "document/maskendatei.h"
#include "model/feld.h"
#include "model/kopfwerte.h"
#include "support/textueberlagerung.h"
#include "support/datenschule.h"
#include "views/ansicht.h"
#include "views/ansichtenverw.h"
#include "views/mask0.h"
#include "views/rasterdruckeinst.h"

namespace {

using namespace masktyp;
using datenschule::ZeilenMit;

// A "0H" line of the type letter, open, with the kind letter and view
// character in columns 17 and 18 and the comma fields from column 28.
std::string AnsichtZeile(char typ, std::string_view artZeichen, std::string_view felder)
{
    std::string zeile(28, ' ');
    zeile[0] = '0';
    zeile[1] = 'H';
    zeile[2] = typ;
    zeile[4] = '1';
    zeile[17] = artZeichen[0];
    zeile[18] = artZeichen[1];
    return zeile + std::string(felder);
}

// The lines of the first mask of a file: from its "0T" to the next group.
std::vector<std::string> ErsteMaske(const std::string& bytes)
{
    std::vector<std::string> zeilen;
    for (const std::string& zeile : datenschule::Zeilen(bytes)) {
        const bool gruppe = zeile.starts_with('0') || zeile.starts_with("RM");
        if (gruppe && !zeilen.empty()) break;
        if (zeile.starts_with("0T") || !zeilen.empty()) zeilen.push_back(zeile);
    }
    return zeilen;
}

// The lines of the curriculum master-data mask: its "0T" group whose
// status line names kind S.
std::vector<std::string> StTafelMaske(const std::string& bytes)
{
    std::vector<std::string> gruppe;
    std::vector<std::string> gefunden;
    for (const std::string& zeile : datenschule::Zeilen(bytes)) {
        if (zeile.starts_with('0') || zeile.starts_with("RM")) {
            if (gruppe.size() > 1 && gruppe[1].starts_with("STS")) gefunden = gruppe;
            gruppe.clear();
            if (!zeile.starts_with("0T")) continue;
        }
        if (zeile.starts_with("0T") || !gruppe.empty()) gruppe.push_back(zeile);
    }
    return gefunden;
}

class MaskenSaetzeTest : public DatenDateiTest {
protected:
    void SetUp() override
    {
        DatenDateiTest::SetUp();
        m_Anmeldung.emplace();
        Verw().DeleteAll();
    }
    void TearDown() override
    {
        Verw().DeleteAll();
        m_Anmeldung.reset();
        DatenDateiTest::TearDown();
    }
    static CAnsichtenVerw& Verw() { return TheAnsichtenVerw(); }
    // Stores the school, forgets every definition and reads the file back.
    static std::string Rundlauf()
    {
        const std::string bytes = Schreiben();
        Verw().DeleteAll();
        Lesen(bytes);
        return bytes;
    }
    static CMask0& Maske(int i) { return *Verw().GetMasken().at(static_cast<std::size_t>(i)); }

    std::optional<CAnsichtenVerwAnmeldung> m_Anmeldung;
};

TEST_F(MaskenSaetzeTest, AMaskComesBackWithItsColumnsFontsLayoutAndOptions)
{
    datenschule::Neu('K', "1a");
    CMask0& maske = Verw().AppendMask0(Verw().CreateMask0('K', kSd));
    ASSERT_EQ(maske.m_strName, "Kla-1");
    maske.m_strLangName = "Klassen, alle";
    maske.m_strText4 = "t4";
    maske.m_aTexte = {"a", "b", "c"};
    maske.m_aKopfItems = {{3, 120}, {0, 50}, {5, 100}};
    maske.SetOptionBuchstaben("VuFm");
    maske.m_nX = 11;
    maske.m_nY = 22;
    maske.m_nBreite = 333;
    maske.m_nHoehe = 444;
    maske.m_aPane = {55, 66, 0, 0};
    maske.m_nKlassenZahl = 12;
    maske.m_GridSchrift.m_nGroesse = 100;
    maske.m_DruckSchrift.m_nGroesse = 120;
    maske.m_Layout.SetRaender(15, 16, 17, 18);
    maske.m_pBild = std::make_unique<CBild>("logo.png");
    CFeld& text = *maske.FindFeldById(12009);
    text.m_nSpalte = 5;
    text.m_nBreite = 1234;
    text.m_nSortNr = 2;
    text.m_strExtra2 = "Kopf 1";
    text.m_strExtra3 = "Kopf, 2";
    text.m_nDruckBreite = 800;
    text.SetOptionBuchstaben("DfSZ");
    maske.FindFeldById(12816)->SetAnzeige(CFeld::kGezeigt, false);
    maske.FindFeldById(12816)->m_nBreite = 999;
    CAnsicht& kalender = Verw().GetAnsicht(kKa);
    kalender.m_Schrift.m_nGroesse = 140;
    kalender.m_strElement = "1a";

    const std::string bytes = Rundlauf();
    const std::vector<std::string> kopf = ZeilenMit(bytes, "0T");
    ASSERT_EQ(kopf.size(), 1U);
    EXPECT_EQ(kopf[0], "0T ,Kla-1,Klassen; alle,,t4,,,3/120~5/100,,FVmu");
    EXPECT_EQ(ZeilenMit(bytes, "ST").at(0), "STK1");
    // The record order of one mask: header, status, window, layout, fonts, fields.
    const std::vector<std::string> alle = datenschule::Zeilen(bytes);
    const auto t = std::find_if(alle.begin(), alle.end(), [](const std::string& z) { return z.starts_with("0T"); });
    ASSERT_NE(t, alle.end());
    EXPECT_TRUE(t[1].starts_with("ST") && t[2].starts_with("St") && t[3].starts_with("DR") && t[4].starts_with("Ft") &&
                t[5].starts_with("Ft") && t[6].starts_with("Fd"));

    // The load adds the standard masks behind the mask read.
    ASSERT_GT(Verw().GetMasken().size(), 1U);
    const CMask0& gelesen = Maske(0);
    EXPECT_EQ(Verw().FindMask0("Kla", kSd, 'K')->GetOptionByte(1) & CMask0::kStandard, CMask0::kStandard);
    EXPECT_EQ(gelesen.m_strName, "Kla-1");
    EXPECT_EQ(gelesen.m_strLangName, "Klassen; alle");
    EXPECT_EQ(gelesen.m_strText4, "t4");
    EXPECT_EQ(gelesen.m_aTexte, (std::array<std::string, 3>{"a", "b", "c"}));
    EXPECT_EQ(gelesen.m_aKopfItems, (std::vector<std::pair<int, int>>{{3, 120}, {5, 100}}));
    EXPECT_EQ(gelesen.GetTyp(), kSd);
    EXPECT_EQ(gelesen.m_cArt, 'K');
    EXPECT_EQ(gelesen.m_cMaskArt, 'F');
    EXPECT_TRUE(gelesen.HatOption('V') && gelesen.HatOption('u') && gelesen.HatOption('m'));
    // No substitution letter was stored: reading sets the usual ones.
    EXPECT_TRUE(gelesen.HatOption('v') && gelesen.HatOption('0'));
    // Empty dates read as the first day of the school year.
    EXPECT_FALSE(gelesen.m_DatumVon.IsEmpty());
    EXPECT_EQ(gelesen.m_nX, 11);
    EXPECT_EQ(gelesen.m_nHoehe, 444);
    EXPECT_EQ(gelesen.m_aPane[1], 66);
    EXPECT_EQ(gelesen.m_nKlassenZahl, 12);
    EXPECT_EQ(gelesen.m_GridSchrift.m_nGroesse, 100);
    EXPECT_EQ(gelesen.m_DruckSchrift.m_nGroesse, 120);
    EXPECT_EQ(gelesen.m_Layout.GetRandOben(), 16);
    ASSERT_NE(gelesen.m_pBild, nullptr);
    EXPECT_EQ(gelesen.m_pBild->GetName(), "logo.png");
    const CFeld& feld = *gelesen.FindFeldById(12009);
    EXPECT_TRUE(feld.IsGezeigt());
    EXPECT_EQ(feld.m_nSpalte, 5);
    EXPECT_EQ(feld.m_nBreite, 1234);
    EXPECT_EQ(feld.m_nSortNr, 2);
    EXPECT_EQ(feld.m_strExtra2, "Kopf 1");
    EXPECT_EQ(feld.m_strExtra3, "Kopf; 2");
    EXPECT_EQ(feld.m_nDruckBreite, 800);
    std::string buchstaben;
    feld.GetOptionBuchstaben(buchstaben);
    EXPECT_EQ(buchstaben, "DfSZ");
    // A hidden field is not written and reads back hidden with its default.
    EXPECT_FALSE(gelesen.FindFeldById(12816)->IsGezeigt());
    EXPECT_EQ(gelesen.FindFeldById(12816)->m_nBreite, 1000);
    // The view and its font.
    ASSERT_EQ(Verw().GetAnsichten().size(), 1U);
    EXPECT_EQ(Verw().GetAnsichten()[0]->m_nTyp, kKa);
    EXPECT_EQ(Verw().GetAnsichten()[0]->m_Schrift.m_nGroesse, 140);
    EXPECT_EQ(Verw().GetAnsichten()[0]->m_strElement, "1a");
    // Writing again gives the same field lines; the header lines carry what
    // reading added (the dates, the substitution letters, the mask kind).
    std::vector<std::string> wieder = ErsteMaske(Schreiben());
    std::vector<std::string> vorher = ErsteMaske(bytes);
    ASSERT_GT(wieder.size(), 6U);
    ASSERT_GT(vorher.size(), 6U);
    ASSERT_EQ(wieder.size(), vorher.size());
    for (std::size_t i = 6; i < wieder.size(); ++i) EXPECT_EQ(wieder[i], vorher[i]);
    EXPECT_EQ(wieder[0], "0T ,Kla-1,Klassen; alle,,t4,20240902,20240902,3/120~5/100,,FVmprstuv0");
    EXPECT_EQ(wieder[1], "STK1F");
}

// The grid print settings of the curriculum print are the curriculum mask's
// print values, font and page layout: a store and a load keep them, and
// what is written after a load is written the same after the next.
TEST_F(MaskenSaetzeTest, GridPrintSettingsComeBackByteForByte)
{
    CMask0& druck = Verw().GetGridDruck();
    EXPECT_EQ(druck.GetTyp(), kSd);
    EXPECT_EQ(druck.m_cArt, 'S');
    EXPECT_EQ(&Verw().GetGridDruck(), &druck);
    GridDruckLayout werte;
    werte.nAnzahlSpalten = 9999;
    werte.nSpaltenBreite = 7;
    werte.nBeschriftung = 2;
    werte.bBeschriftungJedeSeite = 3;
    werte.bFixeSpalten = 1;
    RasterDruckWerteSetzen(werte, druck);
    druck.m_Layout.SetOrientierung(CSeitenLayout::kQuerformat);
    druck.m_Layout.SetRaender(11, 12, 13, 14);
    druck.m_DruckSchrift.m_nGroesse = 110;
    const std::string seite = druck.m_Layout.RecordText();

    const std::string erste = Rundlauf();
    const std::vector<std::string> zeilen = StTafelMaske(erste);
    ASSERT_GE(zeilen.size(), 6U);
    EXPECT_EQ(zeilen[2], "St ,30/5,,,,450/450,2,3,,,150,250,,9999,7");
    const CMask0& gelesen = Verw().GetGridDruck();
    EXPECT_TRUE(RasterDruckWerteGleich(RasterDruckWerte(gelesen), werte));
    EXPECT_EQ(gelesen.m_Layout.RecordText(), seite);
    EXPECT_TRUE(gelesen.m_Layout.IsQuerformat());
    EXPECT_EQ(gelesen.m_DruckSchrift.m_nGroesse, 110);

    const std::string zweite = Schreiben();
    Verw().DeleteAll();
    Lesen(zweite);
    const std::vector<std::string> wieder = StTafelMaske(zweite);
    EXPECT_EQ(StTafelMaske(Schreiben()), wieder);
    // Window, layout and font lines were already the first time as they
    // stay.
    ASSERT_EQ(wieder.size(), zeilen.size());
    for (std::size_t i = 2; i < 6; ++i) EXPECT_EQ(wieder[i], zeilen[i]);
}

TEST_F(MaskenSaetzeTest, ReadingSideEffects)
{
    LeseZeilen({
        // Sub-records before any mask reach no definition.
        "STK1",
        "Fd ,text,3,700,",
        // Empty dates: both the first day of the school year; 'L' alone
        // brings 'x', 'y', 'z'; no substitution letter brings the set.
        "0T ,Kla-9,,,,,,1/50~x~7~-2/10~4/-5,,L,",
        "STK1",
        "St ,,,,,,,,,,,,,0,",
        "Ft  90",
        "Ft 110",
        // A key outside the catalogue shows no field, "*****" is the marker,
        // a width above 5000 is cut.
        "Fd ,+++++,2,500,1,",
        "Fd ,*****,1,300,",
        "Fd ,text,4,9000,1,,,,,,,,,",
        "Fd ,stat2,4,500,1,",
        // A view takes the font line after it.
        AnsichtZeile('?', "AB", ",10/20,,30/40,1,2,3,,,,,,,,,Ku,,1,"),
        "Ft 130",
    });
    ASSERT_EQ(Verw().GetMasken().size(), 1U);
    const CMask0& maske = Maske(0);
    EXPECT_EQ(maske.m_DatumVon.GetTag(), maske.m_DatumBis.GetTag());
    EXPECT_FALSE(maske.m_DatumVon.IsEmpty());
    EXPECT_EQ(maske.m_aKopfItems, (std::vector<std::pair<int, int>>{{1, 50}, {4, 0}}));
    for (const char buchstabe : {'L', 'x', 'y', 'z', 'v', 'p', 't', 's', 'r', '0'}) {
        EXPECT_TRUE(maske.HatOption(buchstabe)) << buchstabe;
    }
    EXPECT_FALSE(maske.HatOption('w'));
    EXPECT_EQ(maske.m_nKlassenZahl, 10);
    EXPECT_EQ(maske.m_GridSchrift.m_nGroesse, 90);
    EXPECT_EQ(maske.m_DruckSchrift.m_nGroesse, 110);
    EXPECT_TRUE(maske.GetFeld(0)->IsGezeigt());
    EXPECT_EQ(maske.GetFeld(0)->m_nBreite, 300);
    const CFeld& text = *maske.FindFeldById(12009);
    EXPECT_EQ(text.m_nBreite, 5000);
    EXPECT_EQ(text.m_nSpalte, 4);
    EXPECT_EQ(maske.FindFeldById(12817), nullptr);
    for (const auto& feld : maske.GetFelder()) {
        if (feld->m_nId != 18207 && feld->m_nId != 12009) {
            EXPECT_FALSE(feld->IsGezeigt()) << feld->m_nId;
        }
    }
    ASSERT_EQ(Verw().GetAnsichten().size(), 1U);
    const CAnsicht& ansicht = *Verw().GetAnsichten()[0];
    EXPECT_EQ(ansicht.m_nTyp, kAl);
    EXPECT_TRUE(ansicht.IsOpen());
    EXPECT_EQ(ansicht.m_cGespeicherteArt, 'A');
    EXPECT_EQ(ansicht.m_cAnsichtZeichen, 'B');
    EXPECT_EQ(ansicht.m_nX, 10);
    EXPECT_EQ(ansicht.m_nHoehe, 40);
    EXPECT_EQ(ansicht.m_aPane[2], 3);
    EXPECT_EQ(ansicht.m_strElement, "Ku");
    EXPECT_EQ(ansicht.m_nAnsichtFlags, CAnsicht::kFlag3);
    EXPECT_EQ(ansicht.m_Schrift.m_nGroesse, 130);
    // The mask's fonts stay as they were.
    EXPECT_EQ(maske.m_DruckSchrift.m_nGroesse, 110);
}

// A definition's stored default names take the language of the texts;
// a file whose header says it was saved by the program keeps them.
TEST_F(MaskenSaetzeTest, StoredDefaultNamesTakeTheLanguageOfTheTexts)
{
    const CTextUeberlagerung englisch({{{6021, 1}, "Teacher"}, {{6022, 1}, "Room"}}, "EN");
    const bool kopfFlag = TheKopfWerte().m_bKopfFlag;
    const std::vector<std::string> zeilen = {"0T ,Lehrer 2,Raum,,,,,,,,", "STL1"};
    struct Fall {
        bool kopfFlag;
        const char* name;
        const char* langName;
    };
    for (const Fall& fall : {Fall{false, "Teacher 2", "Room"}, Fall{true, "Lehrer 2", "Raum"}}) {
        Verw().DeleteAll();
        TheKopfWerte().m_bKopfFlag = fall.kopfFlag;
        LeseZeilen(zeilen);
        ASSERT_EQ(Verw().GetMasken().size(), 1U);
        EXPECT_EQ(Maske(0).m_strName, fall.name);
        EXPECT_EQ(Maske(0).m_strLangName, fall.langName);
    }
    TheKopfWerte().m_bKopfFlag = kopfFlag;
}

// The program runs as information display, where lists start on today.
class CInfoAnzeige final : public IHDocUmgebung {
public:
    [[nodiscard]] bool IsInfoModus() const override { return true; }
};

// An open substitution mask and the calendar view start on today when
// lists do; a mask printing one day shows only today.
TEST_F(MaskenSaetzeTest, OpenSubstitutionMasksAndTheCalendarStartOnToday)
{
    CSchuljahrBasis& jahr = AktuellesSchuljahr();
    const CDatum heute = CDatum::FromTag(jahr.m_Beginn.GetTag() + 10);
    ASSERT_LT(heute.GetTag(), jahr.m_Ende.GetTag());
    jahr.m_Heute = heute;
    // "ST": kind K, type V, open in column 8, print kind in column 17.
    const auto status = [](char druck) { return std::string("STKV    1        ") + druck; };
    std::string kalender = AnsichtZeile('K', "  ", "");
    kalender.replace(8, 8, "20000101");
    const std::vector<std::string> zeilen{"0T ,Vtr-1,,,,,,,,,", status(' '), "0T ,Vtr-2,,,,,,,,,", status('T'), kalender};
    for (const bool info : {false, true}) {
        CInfoAnzeige anzeige;
        IHDocUmgebung* vorher = info ? SetHDocUmgebung(&anzeige) : nullptr;
        Verw().DeleteAll();
        LeseZeilen(zeilen);
        if (info) SetHDocUmgebung(vorher);
        ASSERT_EQ(Verw().GetMasken().size(), 2U);
        // Both dates are the first day of the school year as stored.
        EXPECT_EQ(Maske(0).m_DatumVon.GetTag(), jahr.m_Beginn.GetTag());
        EXPECT_EQ(Maske(0).m_DatumBis.GetTag(), info ? heute.GetTag() : jahr.m_Beginn.GetTag());
        EXPECT_EQ(Maske(1).m_DatumVon.GetTag(), info ? heute.GetTag() : jahr.m_Beginn.GetTag());
        ASSERT_EQ(Verw().GetAnsichten().size(), 1U);
        EXPECT_EQ(Verw().GetAnsichten()[0]->m_KalenderTag.GetYmd(), info ? heute.GetYmd() : 20000101);
    }
    jahr.m_Heute.Clear();
}

TEST_F(MaskenSaetzeTest, ProposalViewKeepsItsFourSwitches)
{
    CAnsicht& vv = Verw().GetAnsicht(kVv);
    vv.m_aVorschlagSchalter = {true, true, true, true};
    vv.m_aVorschlagZahlen = {1, 2, 0, 4};
    Rundlauf();
    ASSERT_GE(Verw().GetAnsichten().size(), 1U);
    const CAnsicht& gelesen = *Verw().GetAnsichten()[0];
    // The third switch wins column 7 over the second.
    EXPECT_EQ(gelesen.m_aVorschlagSchalter, (std::array<bool, 4>{true, false, true, true}));
    EXPECT_EQ(gelesen.m_aVorschlagZahlen, (std::array<std::int32_t, 4>{1, 2, 0, 4}));
}

TEST_F(MaskenSaetzeTest, FieldLinesOfMasksWithoutAFieldSetComeBackAsRead)
{
    LeseZeilen({"0T ,Vertretungen,", "STLV", "Fd ,vtnum,1,800,1,,,,0", "Fd ,vtdat,2,650,0,,,,0,,,,,f"});
    ASSERT_EQ(Verw().GetMasken().size(), 1U);
    EXPECT_EQ(Maske(0).GetTyp(), kVt);
    EXPECT_EQ(ZeilenMit(Schreiben(), "Fd"),
              (std::vector<std::string>{"Fd ,vtnum,1,800,1,,,,0", "Fd ,vtdat,2,650,0,,,,0,,,,,f"}));
}

TEST_F(MaskenSaetzeTest, UnknownTypeReadsAsTypeZeroAndIsNotWrittenAgain)
{
    LeseZeilen({"0T ,Alt,", "STK~", "Fd ,kname,1,500,"});
    ASSERT_EQ(Verw().GetMasken().size(), 1U);
    EXPECT_EQ(Maske(0).GetTyp(), 0);
    EXPECT_GT(Maske(0).GetFeldZahl(), 0);  // the default fields of its kind
    EXPECT_TRUE(ZeilenMit(Schreiben(), "0T").empty());
}

}  // namespace

namespace {

TEST_F(MaskenSaetzeTest, AbsenceMasksReadTheirFieldLinesIntoTheirFieldSet)
{
    LeseZeilen({"0T ,Absenzen,", "STLA", "Fd ,abelm,1,800,1,,,,0", "Fd ,abvon,2,650,0,,,,0,,,,,f"});
    ASSERT_EQ(Verw().GetMasken().size(), 1U);
    const CMask0& maske = Maske(0);
    ASSERT_EQ(maske.GetFeldZahl(), 8);
    EXPECT_EQ(maske.FindFeldById(12304)->m_nBreite, 800);
    EXPECT_EQ(maske.FindFeldById(12304)->m_nSortNr, 1);
    EXPECT_EQ(maske.FindFeldById(12310)->m_nSortNr, 0);
    // The shown fields are written: the number field, which every mask
    // shows, and the two read.
    const std::vector<std::string> zeilen = ZeilenMit(Schreiben(), "Fd");
    ASSERT_EQ(zeilen.size(), 3U);
    EXPECT_TRUE(zeilen[0].starts_with("Fd ,abnum,"));
    EXPECT_EQ(zeilen[1], "Fd ,abelm,1,800,1,,,,0");
    EXPECT_EQ(zeilen[2], "Fd ,abvon,2,650,0,,,,0,,,,,f");
}

}  // namespace

namespace {

// The span the settings dialog chose for an absence or event mask (the
// current day, the current week, from-to) comes back with the mask.
TEST_F(MaskenSaetzeTest, TheSpanOfAnAbsenceMaskComesBack)
{
    constexpr std::uint8_t kTag = 0x04;
    constexpr std::uint8_t kWoche = 0x08;
    LeseZeilen({"0T ,Absenzen,", "STLA", "0T ,Veranst,", "STLW"});
    ASSERT_EQ(Verw().GetMasken().size(), 2U);
    Maske(0).SetOptionBits(1, kTag, true);
    Maske(1).SetOptionBits(1, kWoche, true);
    Rundlauf();
    ASSERT_GE(Verw().GetMasken().size(), 2U);
    EXPECT_EQ(Maske(0).m_strName, "Absenzen");
    EXPECT_EQ(Maske(0).GetOptionByte(1) & (kTag | kWoche), kTag);
    EXPECT_EQ(Maske(1).m_strName, "Veranst");
    EXPECT_EQ(Maske(1).GetOptionByte(1) & (kTag | kWoche), kWoche);

    // From-to: neither bit.
    Maske(0).SetOptionBits(1, kTag | kWoche, false);
    Rundlauf();
    EXPECT_EQ(Maske(0).GetOptionByte(1) & (kTag | kWoche), 0);
    EXPECT_EQ(Maske(1).GetOptionByte(1) & (kTag | kWoche), kWoche);
}

}  // namespace
