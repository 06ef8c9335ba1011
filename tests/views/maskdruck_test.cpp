// Printing a mask as a list, read back as the texts of the list's lines
// and headings: which fields print in which order, the element heading,
// the field list by the views manager's selection with its totals, a group
// mask's interruptions, the day-request sections, and the pre-dialog's
// cancel and print-from-preview paths.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "base/datum.h"
#include "base/tageswerte.h"
#include "base/zeitbereich.h"
#include "document/hdoc.h"
#include "grid/gridkern.h"
#include "model/element.h"
#include "model/feld.h"
#include "model/kla.h"
#include "model/le.h"
#include "model/zeitrasterschalter.h"
#include "report/klassenkonferenz.h"
#include "report/liste.h"
#include "report/wochenbericht.h"
#include "support/koppschule.h"
#include "support/fixture.h"
#include "support/testenv.h"
#include "views/ansichtenverw.h"
#include "views/mask0.h"
#include "views/maskdruck.h"
#include "views/maskdruckwahl.h"
#include "views/maske.h"
#include "views/mehrarbeitbericht.h"
#include "values/bereitschaftsbericht.h"
#include "values/monatskonto.h"
#include "values/wertberichte.h"
#include "calendar/kalendertag.h"

namespace {

using namespace masktyp;

// The texts of the list's lines, "a|b|" per line.
std::vector<std::string> ZeilenTexte(const CListe& liste)
{
    std::vector<std::string> zeilen;
    for (const auto& zeile : liste.m_zeilen) {
        std::vector<std::string> zellen;
        for (const CListeZellText& t : zeile->texte) {
            if (static_cast<std::size_t>(t.nZelle) >= zellen.size()) zellen.resize(static_cast<std::size_t>(t.nZelle) + 1);
            zellen[static_cast<std::size_t>(t.nZelle)] = t.strText;
        }
        std::string text;
        for (const std::string& z : zellen) text += z + "|";
        zeilen.push_back(text);
    }
    return zeilen;
}

// The cell texts of a band.
std::vector<std::string> BandTexte(CListe& liste, int band)
{
    liste.Select(band);
    std::vector<std::string> texte;
    for (const auto& zelle : ListeAktuell().pGruppe->zellen) texte.push_back(zelle->strText);
    return texte;
}

class MaskDruckTest : public SchulTest {
protected:
    void SetUp() override
    {
        SchulTest::SetUp();
        TheAnsichtenVerw().DeleteAll();
        TheAnsichtenVerw().m_ElementAuswahl.m_apElemente.clear();
        SetMaskDruckDialog({});
    }
    void TearDown() override
    {
        SetMaskDruckDialog({});
        TheAnsichtenVerw().m_ElementAuswahl.m_apElemente.clear();
        TheAnsichtenVerw().DeleteAll();
        GetZeitrasterSchalter().bMinutenDaten = false;
        testenv::Meldungen().Clear();
        SchulTest::TearDown();
    }
    // A master-data mask of the kind whose shown columns are the field ids
    // in this order (column 1, 2, ...); the rows filled.
    CMaske& Oeffnen(char art, const std::vector<int>& spalten, std::uint16_t typ = kSd)
    {
        m_pDef = &TheAnsichtenVerw().AppendMask0(TheAnsichtenVerw().CreateMask0(art, typ));
        CMaske* maske = m_pDef->CreateMaske();
        EXPECT_NE(maske, nullptr);
        Spalten(*maske, spalten);
        maske->SetGrid(&m_Grid);
        maske->m_bNeuAufbau = true;
        maske->FillZeilen(0);
        return *maske;
    }
    static void Spalten(CMaske& maske, const std::vector<int>& spalten)
    {
        for (const auto& feld : maske.m_aFelder) {
            feld->SetAnzeige(CFeld::kGezeigt, false);
            feld->m_nSortNr = 0;
            for (std::size_t i = 0; i < spalten.size(); ++i) {
                if (spalten[i] != feld->m_nId) continue;
                feld->SetAnzeige(CFeld::kGezeigt | CFeld::kAktiv, true);
                feld->m_nSpalte = static_cast<std::int16_t>(i + 1);
            }
        }
    }
    static CFeld& Feld(CMaske& maske, int id)
    {
        for (const auto& feld : maske.m_aFelder)
            if (feld->m_nId == id) return *feld;
        throw std::out_of_range("field");
    }
    std::vector<int> DruckIds()
    {
        m_pDef->SammleDruckFelder();
        std::vector<int> ids;
        for (const CFeld* feld : m_pDef->GetDruckFelder()) ids.push_back(feld->m_nId);
        return ids;
    }
    static void Weiblich(CKla& kla, int zahl)
    {
        kla.m_nWeiblich = static_cast<decltype(kla.m_nWeiblich)>(zahl);
        kla.m_nKlaFlagsA = static_cast<decltype(kla.m_nKlaFlagsA)>(kla.m_nKlaFlagsA & ~CKla::kWeiblichLeer);
    }
    static void Waehlen(std::vector<CElement*> elemente) { TheAnsichtenVerw().m_ElementAuswahl.m_apElemente = std::move(elemente); }

    CHDoc m_Doc;
    CGridKern m_Grid;
    CMask0* m_pDef = nullptr;
};

TEST_F(MaskDruckTest, PrintFieldsFollowTheGridColumnsAndLeaveOutWhatNeverPrints)
{
    CMaske& maske = Oeffnen('K', {12001, 12018, 12101, 18207});
    EXPECT_EQ(DruckIds(), (std::vector<int>{12001, 12018, 12101}));  // the row-move column never prints
    // Equal grid columns keep the field-list order; moving a column moves it.
    Feld(maske, 12101).m_nSpalte = 1;
    EXPECT_EQ(DruckIds(), (std::vector<int>{12001, 12101, 12018}));
    Feld(maske, 12018).m_nOptionen = 8;  // mode class 8: never printed
    Feld(maske, 12101).SetAenderung(CFeld::kDrucken, false);
    EXPECT_EQ(DruckIds(), (std::vector<int>{12001}));
    Feld(maske, 12001).m_nOptionen = 1;  // the normal timetable only
    GetZeitrasterSchalter().bMinutenDaten = true;
    EXPECT_TRUE(DruckIds().empty());
    // The main field is the sort-level-1 field, printed or not.
    Feld(maske, 12018).m_nSortNr = 1;
    m_pDef->m_nHauptFeld = 0;
    DruckIds();
    EXPECT_EQ(m_pDef->m_nHauptFeld, 12018);
}

TEST_F(MaskDruckTest, FieldListPrintsTheSelectedRowsInRowOrderWithTheirTotals)
{
    Weiblich(*m_Schule.k1a, 12);
    Weiblich(*m_Schule.k2a, 9);
    CMaske& maske = Oeffnen('K', {12001, 12101});
    Feld(maske, 12101).SetAnzeige(CFeld::kSumme, true);
    Feld(maske, 12001).m_strExtra3 = "Klasse";
    Waehlen({m_Schule.k2a, m_Schule.k1a});  // selection order is not the row order
    maske.Drucken(maskdruckart::kDatenfelder, 0);
    CListe& liste = *maske.GetDruckListe();
    EXPECT_EQ(ZeilenTexte(liste), (std::vector<std::string>{"1a|12|", "2a|9|", "|21|"}));
    // Headings: an empty print heading line 1 is a blank, line 2 the print
    // heading or the heading's language text.
    EXPECT_EQ(BandTexte(liste, m_pDef->m_nKopfTeil1), (std::vector<std::string>{"", ""}));
    EXPECT_EQ(BandTexte(liste, m_pDef->m_nKopfTeil2)[0], "Klasse");

    // Nothing selected: headings and no rows; without a summable column no totals.
    Waehlen({});
    Feld(maske, 12101).SetAnzeige(CFeld::kSumme, false);
    maske.CreateListe();
    maske.Drucken(maskdruckart::kDatenfelder, 0);
    EXPECT_TRUE(maske.GetDruckListe()->m_zeilen.empty());
    EXPECT_EQ(m_pDef->GetSpaltenZellen().size(), 2u);
}

TEST_F(MaskDruckTest, TotalsLineLeavesTheFirstTwoColumnsEmptyWithOptionF)
{
    Weiblich(*m_Schule.k1a, 5);
    CMaske& maske = Oeffnen('K', {12001, 12018, 12101});
    Feld(maske, 12101).SetAnzeige(CFeld::kSumme, true);
    Feld(maske, 12001).SetAnzeige(CFeld::kSumme, true);  // a text column counts its rows
    m_pDef->SetOption('F', true);
    Waehlen({m_Schule.k1a});
    maske.Drucken(maskdruckart::kDatenfelder, 0);
    const auto zeilen = ZeilenTexte(*maske.GetDruckListe());
    ASSERT_EQ(zeilen.size(), 2u);
    EXPECT_EQ(zeilen[1], "||5|");  // neither the row's texts nor the count of 12001
}

TEST_F(MaskDruckTest, GroupMaskWritesOneRowPerInterruptionWithTheWeekLetters)
{
    const auto datum = [](int ymd) {
        CDatum d;
        d.Set(ymd, 1);
        return d;
    };
    m_Schule.wpf->m_aUnterbrechungen = {CTeilbereich{datum(20250106), datum(20250110)},
                                        CTeilbereich{datum(20250303), datum(20250307)}};
    CMaske& maske = Oeffnen('G', {12001});
    Waehlen({m_Schule.wpf});
    maske.Drucken(maskdruckart::kDatenfelder, 0);
    const auto zeilen = ZeilenTexte(*maske.GetDruckListe());
    ASSERT_EQ(zeilen.size(), 2u);
    EXPECT_EQ(zeilen[0], "WPF||6.1.|10.1.|");
    EXPECT_EQ(zeilen[1], "WPF||3.3.|7.3.|");
    // The three print columns are gone again.
    EXPECT_EQ(DruckIds(), (std::vector<int>{12001}));
}

TEST_F(MaskDruckTest, HeadingItemsDefaultByKindAndNeverExceedTheirCells)
{
    Oeffnen('L', {12001});
    CListe liste;
    liste.Beginn();
    m_pDef->SetDruckListe(&liste);
    const int band = liste.Teil(1, 1);
    m_pDef->NeueKopfZellen(band);
    EXPECT_EQ(m_pDef->m_aKopfItems, (std::vector<std::pair<int, int>>{{1, 200}, {2, 150}}));
    m_Schule.hugo->m_strLangname = "Hugo Berg";
    m_pDef->SetKopfTexte(m_Schule.hugo);
    EXPECT_EQ(BandTexte(liste, band), (std::vector<std::string>{"Hugo", "Hugo Berg"}));
    EXPECT_EQ(m_pDef->KopfText(m_Schule.hugo), "Hugo  Hugo Berg  ");
    // Teacher items give nothing for a class.
    m_pDef->m_aKopfItems = {{4, 100}, {13, 100}};
    EXPECT_EQ(m_pDef->KopfText(m_Schule.k1a), "  1a  ");
    // A stored list of eight items gets six cells.
    m_pDef->m_aKopfItems.assign(8, {1, 100});
    const int band2 = liste.Teil(2, 1);
    m_pDef->NeueKopfZellen(band2);
    m_pDef->SetKopfTexte(m_Schule.hugo);
    EXPECT_EQ(BandTexte(liste, band2).size(), CMask0::kKopfZellen);
}

TEST_F(MaskDruckTest, DayRequestRowsShowTheHalfDayCodeElseTheWholeDay)
{
    CMaske& maske = Oeffnen('L', {12001});
    CTagesWerte& werte = *m_Schule.hugo->GetTagesWerteZumAendern();
    // Monday: whole day -2 (code 2); Tuesday: forenoon +1 (4), whole day -1 (3).
    werte.m_Tag[1] = 2u << (CTagesWerte::kGespeichert + CTagesWerte::kGanzerTag);
    werte.m_Tag[2] = (4u << (CTagesWerte::kGespeichert + CTagesWerte::kVormittag)) |
                     (3u << (CTagesWerte::kGespeichert + CTagesWerte::kGanzerTag));
    // Undetermined requests: two forenoons of -3 and one whole day of -1.
    werte.m_Frei[0] = 2u << CTagesWerte::kFreieVormittage;
    werte.m_Frei[2] = 1u << CTagesWerte::kFreieTage;
    Waehlen({m_Schule.hugo, m_Schule.maier});
    maske.Drucken(maskdruckart::kTageswuensche, 0);
    auto zeilen = ZeilenTexte(*maske.GetDruckListe());
    ASSERT_EQ(zeilen.size(), 1u);  // Maier has no day data: no line
    EXPECT_EQ(zeilen[0], "Hugo|-2|-2|+1|-1|");

    maske.CreateListe();
    maske.Drucken(maskdruckart::kZusatzwuensche, 0);
    zeilen = ZeilenTexte(*maske.GetDruckListe());
    ASSERT_EQ(zeilen.size(), 2u);  // Maier's counts are all 0: empty cells
    EXPECT_EQ(zeilen[0], "Hugo|2|||||||||||1|");  // -3 forenoons, -1 whole days
    EXPECT_EQ(zeilen[1], "Maier|");
}

TEST_F(MaskDruckTest, PreDialogCancelChangesNothingAndPrintFromPreviewSkipsIt)
{
    CMaske& maske = Oeffnen('K', {12001});
    maske.m_pAktElement = m_Schule.k1a;
    maske.m_nDruckBis = 77;
    int gezeigt = 0;
    SetMaskDruckDialog([&](CMaskDruckAnfrage& anfrage) {
        ++gezeigt;
        anfrage.pMaske->m_nKlassenZahl = 3;  // proves the dialog saw the definition
        return false;
    });
    EXPECT_FALSE(maske.DruVordialog());
    EXPECT_EQ(maske.m_bDruckLaeuft, 0);
    EXPECT_EQ(maske.m_nDruckBis, 77);
    EXPECT_EQ(maske.m_pAktElement, m_Schule.k1a);
    EXPECT_EQ(gezeigt, 1);

    SetMaskDruckDialog([&](CMaskDruckAnfrage& anfrage) {
        ++gezeigt;
        TheAnsichtenVerw().m_ElementAuswahl.m_apElemente = {m_Schule.k1b};
        anfrage.nListArt = maskdruckart::kDatenfelder;
        anfrage.nVon = 10;
        anfrage.nBis = 20;
        return true;
    });
    EXPECT_TRUE(maske.DruVordialog());
    EXPECT_EQ(maske.m_nDruckVon, 10);
    EXPECT_EQ(maske.m_nDruckBis, 77);  // a range set before is kept
    ASSERT_NE(maske.m_pDruckAuswahl, nullptr);
    EXPECT_EQ(maske.m_pDruckAuswahl->m_apElemente, (std::vector<CElement*>{m_Schule.k1b}));
    EXPECT_EQ(ZeilenTexte(*maske.GetDruckListe()), (std::vector<std::string>{"1b|"}));

    maske.m_bDirektDruck = 1;
    maske.m_nDruckArt = maskdruckart::kTageswuensche;
    EXPECT_TRUE(maske.DruVordialog());
    EXPECT_EQ(gezeigt, 2);
    EXPECT_EQ(maske.GetDruck()->m_nZeitwunsch, 1);
}

TEST_F(MaskDruckTest, ListKindsOfOtherReportsBuildThem)
{
    CMaske& klassen = Oeffnen('K', {12001});
    Waehlen({m_Schule.k1a});
    CListe* vorher = klassen.GetDruckListe();
    klassen.Drucken(maskdruckart::kLehrerDerKlasse, 0);
    // The class conference list replaced the mask's list.
    EXPECT_NE(dynamic_cast<CKlassenkonferenzListe*>(klassen.GetDruckListe()), nullptr);
    EXPECT_NE(klassen.GetDruckListe(), vorher);
}

TEST_F(MaskDruckTest, ReportKindsOfTeachersBecomeThePrintListWithOneBlockPerTeacher)
{
    testenv::SetSchuljahr(20240801, 20250731);
    CMaske& lehrer = Oeffnen('L', {12001});
    Waehlen({m_Schule.hugo, m_Schule.maier});
    const int tag = testenv::Datum(20240916).GetTag();  // a Monday
    lehrer.m_nDruckVon = tag + 2;
    lehrer.m_nDruckBis = tag + 4;
    const CDatum kalender = GetKalenderTag();

    lehrer.Drucken(maskdruckart::kMehrarbeit, 0);
    auto* mehrarbeit = dynamic_cast<CMehrarbeitBericht*>(lehrer.GetDruckListe());
    ASSERT_NE(mehrarbeit, nullptr);
    EXPECT_EQ(mehrarbeit->GetVonTag(), tag + 2);
    EXPECT_EQ(mehrarbeit->GetBisTag(), tag + 4);
    EXPECT_EQ(mehrarbeit->IsErstellt(), 1);
    EXPECT_FALSE(mehrarbeit->m_zeilen.empty());

    // The monthly accounts: one per teacher, of the month of the first day;
    // the calendar's day comes back.
    lehrer.Drucken(maskdruckart::kMonatsabrechnung, 0);
    auto* konten = dynamic_cast<CMonatsKontenBericht*>(lehrer.GetDruckListe());
    ASSERT_NE(konten, nullptr);
    EXPECT_EQ(lehrer.GetDruck()->m_nMonat, 9);
    ASSERT_EQ(lehrer.GetDruck()->m_apKonten.size(), 2U);
    EXPECT_EQ(lehrer.GetDruck()->m_apKonten[0]->GetMonatsTag(), tag - 15);  // the 1st
    EXPECT_EQ(ZeilenTexte(*konten), (std::vector<std::string>{"Hugo|0|0|", "Maier|0|0|"}));
    EXPECT_EQ(GetKalenderTag().GetTag(), kalender.GetTag());

    // The values reports over the selection.
    lehrer.Drucken(maskdruckart::kSchulbilanz, 0);
    EXPECT_NE(dynamic_cast<CSchulbilanzBericht*>(lehrer.GetDruckListe()), nullptr);
    EXPECT_EQ(lehrer.GetDruckListe()->m_zeilen.size(), 2U);
    lehrer.Drucken(maskdruckart::kJahresarbeit, 0);
    EXPECT_NE(dynamic_cast<CJahresarbeitBericht*>(lehrer.GetDruckListe()), nullptr);
    EXPECT_EQ(lehrer.GetDruckListe()->m_zeilen.size(), 2U);

    // The weekly overview: teachers with lessons, one block each.
    koppschule::NeuerUnt(1, {{m_Schule.de, {m_Schule.k1a}, m_Schule.hugo}}, 2);
    lehrer.m_nDruckVon = tag;
    lehrer.m_nDruckBis = tag + 13;
    for (const int art : {maskdruckart::kWochenSoll, maskdruckart::kWochenIst}) {
        lehrer.Drucken(art, 0);
        auto* woche = dynamic_cast<CWochenBericht*>(lehrer.GetDruckListe());
        ASSERT_NE(woche, nullptr) << art;
        const auto zeilen = ZeilenTexte(*woche);
        ASSERT_FALSE(zeilen.empty()) << art;
        EXPECT_EQ(zeilen[0].substr(0, 5), "Hugo|");
        EXPECT_EQ(std::count_if(zeilen.begin(), zeilen.end(),
                                [](const std::string& z) { return z.rfind("Maier|", 0) == 0; }),
                  0);
    }

    // A subject's timetable: the stand-by views' report of the current subject.
    CMaske& faecher = Oeffnen('F', {12001});
    faecher.m_pAktElement = m_Schule.de;
    faecher.Drucken(maskdruckart::kStundenplan, 0);
    auto* plan = dynamic_cast<CBereitschaftsBericht*>(faecher.GetDruckListe());
    ASSERT_NE(plan, nullptr);
    ASSERT_EQ(ZeilenTexte(*plan).size(), 1U);
    EXPECT_NE(ZeilenTexte(*plan)[0].find(m_Schule.de->m_strName), std::string::npos);
}

}  // namespace
