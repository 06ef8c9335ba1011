// The window tables: the columns of their recordsets, and the input masks
// and timetable formats written and loaded on both engines.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "database/dbformatsaetze.h"
#include "database/dbsitzung.h"
#include "database/dbtab.h"
#include "database/dbtabtt_format.h"
#include "model/feld.h"
#include "model/schule.h"
#include "timetable/stp.h"
#include "timetable/stpliste.h"
#include "views/ansichtenverw.h"
#include "views/mask0.h"
#include "testdatenbank.h"

namespace {

constexpr std::int32_t kFormatSchule = 1;

TEST(DbFormatSatz, EachTableBindsItsColumnsInOrder)
{
    struct Fall {
        std::unique_ptr<CRecordset> satz;
        std::size_t spalten;
        const char* spalte;  // a column and its place
        std::size_t stelle;
    };
    std::vector<Fall> faelle;
    faelle.push_back({std::make_unique<CDbInputFormat>(), 28, "LayoutHaeder", 22});
    faelle.push_back({std::make_unique<CDbInputFormatField>(), 17, "FieldName", 9});
    faelle.push_back({std::make_unique<CDbTT_Format>(), 88, "RelativeFont14", 87});
    faelle.push_back({std::make_unique<CDbTT_FormatField>(), 17, "RelativeFont", 15});
    faelle.push_back({std::make_unique<CDbScreenSet>(), 13, "NumberS", 12});
    faelle.push_back({std::make_unique<CDbViews>(), 66, "FieldText255H", 65});
    faelle.push_back({std::make_unique<CDbWindows>(), 27, "SizeSubWindow3", 26});
    for (auto& fall : faelle) {
        SCOPED_TRACE(fall.satz->GetDefaultSQL());
        const auto spalten = fall.satz->Spalten();
        ASSERT_EQ(spalten.size(), fall.spalten);
        EXPECT_EQ(spalten[fall.stelle].name, fall.spalte);
        EXPECT_EQ(dynamic_cast<CDbElement0&>(*fall.satz).m_nFields, static_cast<int>(fall.spalten));
    }
}

TEST(DbFormatSatz, CopiesCutTheirTexts)
{
    const std::string flags80(80, 'x');
    CDbTT_Format format;
    format.m_Flags = std::string(120, 'y');
    format.m_RelativeFont[13] = "1~2";
    CDbTT_Format formatKopie;
    formatKopie.CopyFrom(format);
    EXPECT_EQ(formatKopie.m_Flags.size(), 100U);
    EXPECT_EQ(formatKopie.m_RelativeFont[13], "1~2");
    format.m_Flags = flags80;
    formatKopie.CopyFrom(format);
    EXPECT_EQ(formatKopie.m_Flags, flags80);  // whole
    EXPECT_TRUE(formatKopie.IsEqual(format));

    CDbInputFormat maske;
    maske.m_Flags = flags80;
    CDbInputFormat maskeKopie;
    maskeKopie.CopyFrom(maske);
    EXPECT_EQ(maskeKopie.m_Flags.size(), 50U);

    CDbWindows fenster;
    fenster.m_NameW = "Lehrerplan-Übersicht-Montag";  // 27 letters
    fenster.m_Flags = "ANnFMANnFMANnFMANnFM";
    CDbWindows fensterKopie;
    fensterKopie.CopyFrom(fenster);
    EXPECT_EQ(fensterKopie.m_NameW, "Lehrerplan-Übersicht");
    EXPECT_EQ(fensterKopie.m_Flags, "ANnFMANnFMANnFMA");

    CDbViews view;
    view.m_FieldBool[19] = true;
    view.m_FieldText255[7] = "H";
    CDbViews viewKopie;
    EXPECT_FALSE(viewKopie.IsEqual(view));
    viewKopie.CopyFrom(view);
    EXPECT_TRUE(viewKopie.IsEqual(view));
    viewKopie.CountFields();
    EXPECT_FALSE(viewKopie.m_FieldBool[19]);
}

TEST(DbFormatSatz, RelativeFontTextsCarrySevenNumbersAndTheFont)
{
    CSchrift schrift;
    schrift.m_nGewicht = 700;
    fensterspalten::CRelativeFont werte;
    werte.wert1 = 120;
    werte.wert2 = -3;
    werte.block = {1, 2, 0, 44};
    const std::string text = fensterspalten::RelativeFontText(werte, schrift);
    EXPECT_EQ(text.rfind("120~-3~1~2~0~44~700~", 0), 0U) << text;
    fensterspalten::CRelativeFont gelesen;
    CSchrift zurueck;
    ASSERT_TRUE(fensterspalten::RelativeFontFromText(text, gelesen, zurueck));
    EXPECT_EQ(gelesen.wert1, 120);
    EXPECT_EQ(gelesen.wert2, -3);
    EXPECT_EQ(gelesen.block[3], 44);
    EXPECT_EQ(zurueck.m_nGewicht, 700);
    EXPECT_FALSE(fensterspalten::RelativeFontFromText("", gelesen, zurueck));
}

class DbFormate : public ::testing::TestWithParam<DbMaschine> {
protected:
    void SetUp() override
    {
        ModellAnmelden(m_Sitzung, GetParam());
        for (CDbTab* tab : m_Sitzung.m_Tabs) ASSERT_TRUE(tab->DeleteRows(kFormatSchule, 0, 0));
    }
    void TearDown() override
    {
        m_Sitzung.m_State = CDbSitzung::kKeineSitzung;
        m_Sitzung.m_Database.Close();
    }

    // Loads the tables of the codes, in this order, into a school of its
    // own; `zwischen` runs after the first `n` codes, `pruefen` at the end.
    void InNeueSchuleLaden(const std::vector<int>& codes, std::size_t n, const std::function<void()>& zwischen,
                           const std::function<void()>& pruefen)
    {
        CSchule schule;
        CSchulAuswahl auswahl(schule);
        CDbSitzung& sitzung = TheDbSitzung();
        ModellAnmelden(sitzung, GetParam());
        sitzung.m_State = CDbSitzung::kAnmelden;
        for (std::size_t i = 0; i < codes.size(); ++i) {
            if (i == n && zwischen) zwischen();
            CDbTab* tab = sitzung.FindTab(codes[i]);
            ASSERT_NE(tab, nullptr) << codes[i];
            tab->AfterLoginRead();
            tab->ReadTable();
            tab->AfterRead();
        }
        pruefen();
        sitzung.m_State = CDbSitzung::kKeineSitzung;
        sitzung.m_Database.Close();
    }

    // The codes of every table, in the order of the load.
    [[nodiscard]] std::vector<int> AlleCodes() const
    {
        std::vector<int> codes;
        for (CDbTab* tab : m_Sitzung.m_Tabs)
            if (!tab->m_bLoadedWithOwner) codes.push_back(tab->GetTabCode());
        return codes;
    }

    static CMask0& NeueMaske(char art, std::uint16_t typ, const std::string& name)
    {
        auto maske = std::make_unique<CMask0>(art, typ);
        maske->m_strName = name;
        return TheAnsichtenVerw().AppendMask0(std::move(maske));
    }

    CSchule m_Schule;
    CSchulAuswahl m_Auswahl{m_Schule};
    CDbSitzung& m_Sitzung = TheDbSitzung();
};

TEST_P(DbFormate, MasksKeepTheirSettingsAndStoreShownOrFilteredFields)
{
    CMask0& maske = NeueMaske('K', masktyp::kSd, "Klassen");
    maske.m_strLangName = "Klassen der Schule";
    maske.m_cMaskArt = 'L';
    maske.m_nSpaltenBreite = -7;
    maske.m_nSpaltenKopf = 300;  // a byte column keeps 44
    maske.m_aKopfItems = {{3, 150}, {-1, 100}, {5, 100}};  // an item not above 0 is left out
    maske.m_aTexte = {"a,b", "a", "10,20"};
    maske.SetOption('A', true);
    ASSERT_GE(maske.GetFeldZahl(), 3);
    for (const auto& feld : maske.GetFelder()) feld->SetAnzeige(CFeld::kGezeigt, false);
    CFeld& erstes = *maske.GetFeld(0);
    erstes.SetAnzeige(CFeld::kGezeigt, true);
    erstes.m_nBreite = 6000;
    erstes.m_nSortNr = 2;
    erstes.m_strExtra2 = "Kopf";
    maske.GetFeld(2)->m_strExtra1 = "  5a  ";  // hidden, with a filter: stored under option A
    CMask0& leer = NeueMaske(' ', 0, "Ohne");  // type code 0: no row
    (void)leer;
    ModellSchreiben(m_Sitzung, 5);

    const auto masken = AlleZeilen<CDbInputFormat>(m_Sitzung.m_Database, {"INPUT_FORMAT_ID"});
    ASSERT_EQ(masken.size(), 1U);
    EXPECT_EQ(masken[0]->m_Name, "Klassen");
    EXPECT_EQ(masken[0]->m_TypeX, "K");
    EXPECT_EQ(masken[0]->m_Type2, 101);
    EXPECT_EQ(masken[0]->m_ColWidth, -7);
    EXPECT_EQ(masken[0]->m_LayoutHaeder, 44);
    EXPECT_EQ(masken[0]->m_HeaderFields, "3/150~5/100");
    const auto felder = AlleZeilen<CDbInputFormatField>(m_Sitzung.m_Database, {"INPUT_FORMAT_ID", "Number"});
    ASSERT_EQ(felder.size(), 2U);
    EXPECT_EQ(felder[0]->m_Number, 1);
    EXPECT_EQ(felder[0]->m_Width, 6000);
    EXPECT_EQ(felder[1]->m_Number, 3);
    EXPECT_EQ(felder[1]->m_Filter, "  5a  ");
    const std::string erstesName = erstes.GetSchluessel();
    const std::string drittesName = maske.GetFeld(2)->GetSchluessel();

    // A full load: the mask's Windows row gives its type code and default
    // fields before its field rows arrive.
    InNeueSchuleLaden(AlleCodes(), 0, {},
                      [&] {
                          CMask0& geladen = *TheAnsichtenVerw().GetMasken()[0];
                          EXPECT_EQ(geladen.m_nTyp, masktyp::kSd);
                          EXPECT_EQ(geladen.m_strLangName, "Klassen der Schule");
                          EXPECT_EQ(geladen.m_cArt, 'K');
                          EXPECT_EQ(geladen.m_cMaskArt, 'L');
                          EXPECT_EQ(geladen.m_nSpaltenBreite, -7);
                          EXPECT_EQ(geladen.m_nSpaltenKopf, 44);
                          EXPECT_EQ(geladen.m_aTexte[2], "10,20");
                          EXPECT_TRUE(geladen.HatOption('A'));
                          ASSERT_EQ(geladen.m_aKopfItems.size(), 2U);
                          EXPECT_EQ(geladen.m_aKopfItems[0].second, 150);
                          const CFeld* eins = geladen.FindFeldById(FindFeldSchluessel(erstesName));
                          ASSERT_NE(eins, nullptr);
                          EXPECT_TRUE(eins->IsGezeigt());
                          EXPECT_EQ(eins->m_nBreite, 5000);
                          EXPECT_EQ(eins->m_nSortNr, 2);
                          EXPECT_EQ(eins->m_strExtra2, "Kopf");
                          const CFeld* drei = geladen.FindFeldById(FindFeldSchluessel(drittesName));
                          ASSERT_NE(drei, nullptr);
                          EXPECT_EQ(drei->m_strExtra1, "5a");
                      });
}

TEST_P(DbFormate, FieldRowsOfNeverShownNamesReadBackHiddenWithSortNumberZero)
{
    // No default field list holds "stat2": the test adds it on both sides.
    const int stat2Id = FindFeldSchluessel("stat2");
    ASSERT_NE(stat2Id, 0);
    CMask0& maske = NeueMaske('K', masktyp::kSd, "Statistik");
    CFeld* stat2 = maske.GetFeld(maske.AddFeld(stat2Id, CFeld::kText, 0, 0, 0));
    ASSERT_NE(stat2, nullptr);
    for (const auto& feld : maske.GetFelder()) feld->SetAnzeige(CFeld::kGezeigt, false);
    stat2->SetAnzeige(CFeld::kGezeigt, true);
    stat2->m_nSortNr = 4;
    ModellSchreiben(m_Sitzung, 5);
    InNeueSchuleLaden({11, 56}, 1,
                      [] {
                          CMask0& geladen = *TheAnsichtenVerw().GetMasken()[0];
                          geladen.m_nTyp = masktyp::kSd;
                          geladen.BeforeWrite();
                          geladen.AddFeld(FindFeldSchluessel("stat2"), CFeld::kText, 0, 0, 0);
                      },
                      [] {
                          const CFeld* feld = TheAnsichtenVerw().GetMasken()[0]->FindFeldById(FindFeldSchluessel("stat2"));
                          ASSERT_NE(feld, nullptr);
                          EXPECT_FALSE(feld->IsGezeigt());
                          EXPECT_EQ(feld->m_nSortNr, 0);
                      });
}

TEST_P(DbFormate, AFullLoadWithoutTypeCodesDropsTheFieldRowsAndSortsTheMasks)
{
    for (const char* name : {"Eins", "Zwei", "Drei"}) NeueMaske('L', masktyp::kSd, name);
    ModellSchreiben(m_Sitzung, 5);
    // The stored sort numbers 3, 2, 1 reverse the list.
    m_Sitzung.m_Database.ExecuteSQL("UPDATE \"InputFormat\" SET \"SortId\" = 4 - \"SortId\"");
    InNeueSchuleLaden({11, 56}, 2, {}, [] {
        const auto& masken = TheAnsichtenVerw().GetMasken();
        ASSERT_EQ(masken.size(), 3U);
        EXPECT_EQ(masken[0]->m_strName, "Drei");
        EXPECT_EQ(masken[2]->m_strName, "Eins");
        for (const auto& maske : masken) EXPECT_EQ(maske->GetFeldZahl(), 0);
    });
    // The load only reads: the field rows stay; the next write deletes them
    // with the rows of the masks of type code 0.
    for (const auto& feld : AlleZeilen<CDbInputFormatField>(m_Sitzung.m_Database, {"INPUT_FORMAT_ID", "Number"}))
        EXPECT_FALSE(feld->m_Deleted);
    // The next write deletes the rows of the masks of type code 0.
    InNeueSchuleLaden({11}, 1, {}, [] {
        TheDbSitzung().SetCounterNew(6);
        CDbTab* tab = TheDbSitzung().FindTab(11);
        tab->RenumberIds();
        tab->WriteTable();
    });
    for (const auto& zeile : AlleZeilen<CDbInputFormat>(m_Sitzung.m_Database, {"INPUT_FORMAT_ID"}))
        EXPECT_TRUE(zeile->m_Deleted) << zeile->m_Name;
}

TEST_P(DbFormate, FormatsKeepLayoutFontsLessonMaskAndCellFields)
{
    CMask0& unt = NeueMaske('K', masktyp::kUn, "U-Kla");
    auto neu = std::make_unique<CStp>();
    CStp& stp = *neu;
    AddStp(std::move(neu));
    stp.m_strName = "Kla1";
    stp.m_strLangname = "Klassenplan";
    stp.m_cArt = 'K';
    stp.m_strUntAnsicht = "U-Kla";
    stp.m_nPlaeneProSeite = 300;
    stp.m_nErsteMinute = -5;
    stp.m_nSpalten11 = 70000;  // an Int column holds 32 bits
    stp.m_nProzentTitel = 130;   // slot 10: RelativeFont12
    stp.m_nProzentLupe = 90;     // slot 12: RelativeFont11
    stp.m_nZeichenE = 7;
    stp.m_aBereiche[1] = {1, 2, 3, 4};
    stp.m_nZeilenHoeheH = 33;
    stp.m_aSchriften[CStp::kTitelSchrift].m_nGewicht = 700;
    for (const char art : {'K', 'L'}) {
        auto feld = std::make_unique<CStpFeld>(art);
        feld->m_strText = std::string("Feld ") + art;
        feld->m_nX = 12;
        feld->m_nProzent = 80;
        stp.m_aTitelFelder.push_back(std::move(feld));
    }
    stp.m_aKlaFelder.push_back(std::make_unique<CStpFeld>('R'));
    auto ohne = std::make_unique<CStp>();
    ohne->m_strName = "Ohne";
    AddStp(std::move(ohne));
    ModellSchreiben(m_Sitzung, 5);

    const auto formate = AlleZeilen<CDbTT_Format>(m_Sitzung.m_Database, {"TT_FORMAT_ID"});
    ASSERT_EQ(formate.size(), 2U);
    const CDbTT_Format& zeile = *formate[0];
    EXPECT_EQ(zeile.m_Name, "Kla1");
    EXPECT_EQ(zeile.m_NoTTPerPage, 44);
    EXPECT_EQ(zeile.m_MinutPeriodFrom, -5);
    EXPECT_EQ(zeile.m_INPUT_FORMAT_ID, unt.m_nId);
    EXPECT_NE(unt.m_nId, 0);
    EXPECT_EQ(zeile.m_RelativeFont[11].rfind("130~0~0~0~0~0~700~", 0), 0U) << zeile.m_RelativeFont[11];
    EXPECT_EQ(zeile.m_RelativeFont[4].rfind("0~7~", 0), 0U) << zeile.m_RelativeFont[4];
    EXPECT_EQ(zeile.m_RelativeFont[1].rfind("0~0~1~2~3~4~", 0), 0U) << zeile.m_RelativeFont[1];
    EXPECT_TRUE(zeile.m_RelativeFont[12].empty());
    EXPECT_TRUE(zeile.m_RelativeFont[13].empty());
    EXPECT_EQ(formate[1]->m_INPUT_FORMAT_ID, 0);

    const auto felder = AlleZeilen<CDbTT_FormatField>(m_Sitzung.m_Database, {"TT_FORMAT_ID", "Number", "Number1"});
    ASSERT_EQ(felder.size(), 3U);
    EXPECT_EQ(felder[0]->m_Number, 55);
    EXPECT_EQ(felder[1]->m_Number, 55);
    EXPECT_EQ(felder[1]->m_Number1, 2);
    EXPECT_EQ(felder[1]->m_FieldType, "L");
    EXPECT_EQ(felder[1]->m_Text, "Feld L");
    EXPECT_EQ(felder[2]->m_Number, 100);

    // A row of another list number adds no field and stays.
    m_Sitzung.m_Database.ExecuteSQL("UPDATE \"TT_FormatField\" SET \"Number\" = 7 WHERE \"Number\" = 100");
    InNeueSchuleLaden({11, 10, 54}, 3, {}, [] {
        const auto liste = GetStpListe();
        ASSERT_EQ(liste.size(), 2U);
        const CStp& geladen = *liste[0];
        EXPECT_EQ(geladen.m_strName, "Kla1");
        EXPECT_EQ(geladen.m_strLangname, "Klassenplan");
        EXPECT_EQ(geladen.m_strUntAnsicht, "U-Kla");
        EXPECT_EQ(geladen.m_nPlaeneProSeite, 44);
        EXPECT_EQ(geladen.m_nErsteMinute, -5);
        EXPECT_EQ(geladen.m_nSpalten11, 70000);
        EXPECT_EQ(geladen.m_nProzentTitel, 130);
        EXPECT_EQ(geladen.m_nProzentLupe, 90);
        EXPECT_EQ(geladen.m_nZeichenE, 7);
        EXPECT_EQ(geladen.m_aBereiche[1], (CRect{1, 2, 3, 4}));
        EXPECT_EQ(geladen.m_nZeilenHoeheH, 33);
        EXPECT_EQ(geladen.m_aSchriften[CStp::kTitelSchrift].m_nGewicht, 700);
        ASSERT_EQ(geladen.m_aTitelFelder.size(), 2U);
        EXPECT_EQ(geladen.m_aTitelFelder[1]->m_cArt, 'L');
        EXPECT_EQ(geladen.m_aTitelFelder[1]->m_strText, "Feld L");
        EXPECT_EQ(geladen.m_aTitelFelder[1]->m_nX, 12);
        EXPECT_EQ(geladen.m_aTitelFelder[1]->m_nProzent, 80);
        EXPECT_TRUE(geladen.m_aKlaFelder.empty());
    });
    EXPECT_EQ(AlleZeilen<CDbTT_FormatField>(m_Sitzung.m_Database, {"TT_FORMAT_ID", "Number", "Number1"}).size(), 3U);

    // A lesson mask id that names no mask leaves the name empty, and the
    // next write keeps the number.
    m_Sitzung.m_Database.ExecuteSQL("UPDATE \"TT_Format\" SET \"INPUT_FORMAT_ID\" = 999");
    InNeueSchuleLaden({11, 10}, 2, {}, [] {
        const CStp& geladen = *GetStpListe()[0];
        EXPECT_TRUE(geladen.m_strUntAnsicht.empty());
        TheDbSitzung().SetCounterNew(7);
        CDbTab* tab = TheDbSitzung().FindTab(10);
        tab->RenumberIds();
        tab->WriteTable();
    });
    for (const auto& zeile : AlleZeilen<CDbTT_Format>(m_Sitzung.m_Database, {"TT_FORMAT_ID"}))
        EXPECT_EQ(zeile->m_INPUT_FORMAT_ID, 999) << zeile->m_Name;
}

INSTANTIATE_TEST_SUITE_P(Maschinen, DbFormate, ::testing::Values(DbMaschine::SQLite, DbMaschine::PostgreSQL),
                         [](const auto& info) { return MaschinenName(info.param); });

}  // namespace
