// The lesson lines of the DIF/ASCII import, read from small files: lines of
// one lesson collected into its arrays, room rows and coupling lines, the
// further fields of a line, lessons replaced by number keeping their
// placements, in the minute timetable too.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "base/schuljahrbasis.h"
#include "base/wertcodes.h"
#include "interfaces/difdateien.h"
#include "interfaces/difunt.h"
#include "interfaces/imexdatei.h"
#include "model/minutendienste.h"
#include "model/untliste.h"
#include "model/untstdliste.h"
#include "model/zeitrasterschalter.h"
#include "support/dateitext.h"
#include "support/fixture.h"
#include "support/schuljahrschule.h"
#include "support/testenv.h"
#include "support/untlisteschule.h"
#include "support/zellenpruefung.h"

namespace {

class DifUntTest : public SchuljahrSchulTest {
protected:
    // Reads the lesson file as the import run does.
    static void Importieren(const std::string& name)
    {
        CImExFile datei(CImExFile::kImport, DifTestDatei(name));
        datei.SetTrennzeichen(',', '"');  // the DIF files' separators
        ASSERT_EQ(datei.Open(), 0) << name;
        CDifUntZustand zustand;
        while (datei.ReadNextLine()) ReadDifUntZeile(datei, zustand);
        if (zustand.m_nUnr != 0) EndDifUnt(zustand);
        datei.Close();
    }

    static CUnt* Unterricht(int nummer) { return TheUntListe().FindByNr(nummer, 0); }

    static std::vector<int> Klassen(const CKoppZeile& kz) { return {kz.m_aKlaIndex.begin(), kz.m_aKlaIndex.end()}; }

    static bool Unverplant(const CUnt& unt)
    {
        return std::none_of(unt.m_aStd.begin(), unt.m_aStd.end(), [](const CUntStd& s) { return s.m_nStunde != 0; });
    }
};

TEST_F(DifUntTest, SmallFilesGiveTheLessonsOfTheirLines)
{
    const fixture::Schule& s = m_Schule;
    struct Fall {
        const char* datei;
        std::function<void()> pruefen;
    };
    const Fall faelle[] = {
        {"kopplung.txt",
         [&s] {
             // Two lines of lesson 7 for classes 1a and 1b: one coupling line with both.
             CUnt* untZeiger = Unterricht(7);
             ASSERT_NE(untZeiger, nullptr);
             CUnt& unt = *untZeiger;
             EXPECT_EQ(unt.m_apKla, (std::vector<CKla*>{s.k1a, s.k1b}));
             EXPECT_EQ(unt.m_apLe, std::vector<CLe*>{s.hugo});
             EXPECT_EQ(unt.m_apFa, std::vector<CFa*>{s.de});
             ASSERT_EQ(unt.m_aRaumZeilen.size(), 1U);
             EXPECT_EQ(unt.m_aRaumZeilen[0].m_pRaum, s.r101);
             ASSERT_EQ(unt.m_aKoppZeilen.size(), 1U);
             const CKoppZeile& kz = unt.m_aKoppZeilen[0];
             EXPECT_EQ(Klassen(kz), (std::vector<int>{1, 2}));
             EXPECT_EQ(kz.m_nLeIndex, 1);
             EXPECT_EQ(kz.m_nFaIndex, 1);
             EXPECT_EQ(kz.m_nRaumIndex, 1);
             EXPECT_EQ(unt.m_nStunden, 4);
             EXPECT_EQ(unt.m_aStd.size(), 12U);
             EXPECT_TRUE(Unverplant(unt));
         }},
        {"zeilen.txt",
         [&s] {
             // A line without subject and room takes them from a later line
             // of its teacher; a class the line holds, or another teacher,
             // makes a new line; unknown names give positions 0.
             CUnt* untZeiger = Unterricht(8);
             ASSERT_NE(untZeiger, nullptr);
             CUnt& unt = *untZeiger;
             EXPECT_EQ(unt.m_apKla, (std::vector<CKla*>{s.k1a, s.k1b}));
             EXPECT_EQ(unt.m_apLe, (std::vector<CLe*>{s.hugo, s.maier}));
             EXPECT_EQ(unt.m_apFa, (std::vector<CFa*>{s.de, s.ma}));
             ASSERT_EQ(unt.m_aKoppZeilen.size(), 4U);
             struct Zeile {
                 int le, fa, raum;
                 std::vector<int> klassen;
             };
             const Zeile erwartet[] = {{1, 1, 1, {1, 2}}, {2, 2, 2, {1}}, {1, 1, 1, {1}}, {0, 0, 0, {0}}};
             for (std::size_t i = 0; i < 4; ++i) {
                 SCOPED_TRACE(i);
                 const CKoppZeile& kz = unt.m_aKoppZeilen[i];
                 EXPECT_EQ(kz.m_nLeIndex, erwartet[i].le);
                 EXPECT_EQ(kz.m_nFaIndex, erwartet[i].fa);
                 EXPECT_EQ(kz.m_nRaumIndex, erwartet[i].raum);
                 EXPECT_EQ(Klassen(kz), erwartet[i].klassen);
             }
             // Nothing is created for the unknown names.
             EXPECT_EQ(TheDaten().GetListe('K')->GetSize(), 3);
             EXPECT_EQ(TheDaten().GetListe('L')->GetSize(), 3);
             EXPECT_EQ(TheDaten().GetListe('F')->GetSize(), 3);
         }},
        {"stunden.txt",
         [] {
             struct Stunden {
                 int nummer, stunden;
                 bool halb;
             };
             for (const Stunden f : {Stunden{1, 2, true}, Stunden{2, 2, false}, Stunden{3, 0, false}}) {
                 SCOPED_TRACE(f.nummer);
                 const CUnt* untZeiger = Unterricht(f.nummer);
                 ASSERT_NE(untZeiger, nullptr);
                 const CUnt& unt = *untZeiger;
                 EXPECT_EQ(unt.m_nStunden, f.stunden);
                 EXPECT_EQ((unt.m_nFlags & CUnt::kHalbeStunde) != 0, f.halb);
             }
             // The lines without a number of at least 1 are skipped.
             EXPECT_EQ(TheUntListe().GetCount(), 3);
         }},
        {"wunschraum.txt",
         [&s] {
             // Field 20 stands in for an empty field 8 and is the row's wanted room.
             CUnt* untZeiger = Unterricht(9);
             ASSERT_NE(untZeiger, nullptr);
             CUnt& unt = *untZeiger;
             ASSERT_EQ(unt.m_aRaumZeilen.size(), 2U);
             EXPECT_EQ(unt.m_aRaumZeilen[0].m_pRaum, s.r101);
             EXPECT_EQ(unt.m_aRaumZeilen[0].m_pWunschRaum, s.r101);
             EXPECT_EQ(unt.m_aRaumZeilen[1].m_pRaum, s.r102);
             EXPECT_EQ(unt.m_aRaumZeilen[1].m_pWunschRaum, s.turnhalle);
             ASSERT_EQ(unt.m_aKoppZeilen.size(), 2U);
             EXPECT_EQ(Klassen(unt.m_aKoppZeilen[0]), (std::vector<int>{1, 2}));
             EXPECT_EQ(unt.m_aKoppZeilen[0].m_nRaumIndex, 1);
             EXPECT_EQ(unt.m_aKoppZeilen[1].m_nRaumIndex, 2);
         }},
        {"bloecke.txt",
         [] {
             const CUnt* untZeiger = Unterricht(10);
             ASSERT_NE(untZeiger, nullptr);
             const CUnt& unt = *untZeiger;
             EXPECT_EQ(unt.m_aBloecke, (std::vector<std::uint8_t>{5, 4}));
             EXPECT_EQ(unt.m_nLeer & CUnt::kLeerBlock, 0);
         }},
        {"datum.txt",
         [] {
             const CSchuljahrBasis& sj = AktuellesSchuljahr();
             const CUnt* fruehZeiger = Unterricht(11);
             ASSERT_NE(fruehZeiger, nullptr);
             const CUnt& frueh = *fruehZeiger;
             EXPECT_EQ(frueh.m_VonDatum, sj.m_Beginn);
             EXPECT_NE(frueh.m_nLeer & CUnt::kLeerVon, 0);
             EXPECT_EQ(frueh.m_BisDatum, testenv::Datum(20250301));
             EXPECT_EQ(frueh.m_nLeer & CUnt::kLeerBis, 0);
             const CUnt* spaetZeiger = Unterricht(12);
             ASSERT_NE(spaetZeiger, nullptr);
             const CUnt& spaet = *spaetZeiger;
             EXPECT_EQ(spaet.m_VonDatum, testenv::Datum(20241001));
             EXPECT_EQ(spaet.m_nLeer & CUnt::kLeerVon, 0);
             EXPECT_EQ(spaet.m_BisDatum, sj.m_Ende);
             EXPECT_NE(spaet.m_nLeer & CUnt::kLeerBis, 0);
         }},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.datei);
        Importieren(f.datei);
        f.pruefen();
        fixture::Leeren();
        m_Schule = fixture::BaueSchule();
    }
}

TEST_F(DifUntTest, FurtherFieldsGoIntoTheLessonAndItsCouplingLines)
{
    const fixture::Schule& s = m_Schule;
    Importieren("felder.txt");
    const CUnt* untZeiger = Unterricht(20);
    ASSERT_NE(untZeiger, nullptr);
    const CUnt& unt = *untZeiger;

    // The lesson: the second line empties the code character, keeps the
    // first line's text and, with fields 22 to 24 empty, the colours.
    EXPECT_EQ(unt.m_nStunden, 3);
    EXPECT_EQ(unt.m_strCodes, "");
    EXPECT_EQ(unt.m_strText1, "Unterrichtstext");
    EXPECT_EQ(unt.m_pGru, s.wpf);
    EXPECT_EQ(unt.m_pBeschreibung, s.text1);
    EXPECT_EQ(unt.m_aKlaZeichen, std::vector<std::uint8_t>{'a'});
    EXPECT_EQ(unt.m_nVordergrund, 255U);
    EXPECT_EQ(unt.m_nHintergrund, 65280U);
    EXPECT_NE(unt.m_nFlags2 & CUnt::kEigeneFarben, 0);
    EXPECT_NE(unt.m_nFlags & CUnt::kDoppelStrikt, 0U);
    EXPECT_EQ(unt.m_cFolgeKla, '1');
    EXPECT_EQ(unt.m_cFolgeLe, 'A');
    EXPECT_EQ(unt.m_nZustand1 & (CUnt::kZ1FolgeKlaLeer | CUnt::kZ1FolgeLeLeer), 0);
    EXPECT_EQ(unt.m_cKollision, 'K');
    EXPECT_EQ(unt.m_nDoppelMin, 1);
    EXPECT_EQ(unt.m_nDoppelMax, 2);
    EXPECT_EQ(unt.m_nRaumStunden, 3);
    EXPECT_EQ(unt.m_nPrioritaet, 2);
    EXPECT_TRUE(unt.m_aBloecke.empty());
    EXPECT_EQ(unt.m_nLeer, CUnt::kLeerVon | CUnt::kLeerBis | CUnt::kLeerBlock | CUnt::kLeerNummernFeld);
    EXPECT_EQ(std::string(WertCodeZeichen(unt.m_szWert)), "1500     ");
    EXPECT_EQ(unt.m_nZustand4 & CUnt::kZ4PlanBits, CUnt::kZ4PlanBits);

    ASSERT_EQ(unt.m_aKoppZeilen.size(), 2U);
    const CKoppZeile& erste = unt.m_aKoppZeilen[0];
    EXPECT_EQ(erste.m_cCode, 'x');
    EXPECT_EQ(erste.m_nSchueler1, 12);
    EXPECT_EQ(erste.m_nSchueler2, 13);
    EXPECT_EQ(erste.m_nFlags & (CKoppZeile::kAnzahl1Leer | CKoppZeile::kAnzahl2Leer), 0);
    EXPECT_EQ(erste.m_strText1, "Zeilentext, mit Komma");
    EXPECT_EQ(erste.m_strText2, "Zweiter Text");
    EXPECT_EQ(std::string(WertCodeZeichen(erste.m_szWert)), "=2000    ");
    EXPECT_EQ(erste.m_nWertFaktor, 200000);
    EXPECT_NE(erste.m_nFlags & 0x01, 0);
    // Reading the code leaves the school's fixed-value flag alone.
    EXPECT_FALSE(IsWertFix());

    // Without both counts of fields 34 and 35 the line's students come
    // from field 10.
    const CKoppZeile& zweite = unt.m_aKoppZeilen[1];
    EXPECT_EQ(zweite.m_nSchueler1, 17);
    EXPECT_EQ(zweite.m_nFlags & CKoppZeile::kAnzahl1Leer, 0);
    EXPECT_NE(zweite.m_nFlags & CKoppZeile::kAnzahl2Leer, 0);
    EXPECT_EQ(std::string(WertCodeZeichen(zweite.m_szWert)), "         ");
    EXPECT_EQ(zweite.m_nWertFaktor, 100000);
    EXPECT_EQ(zweite.m_strText1, "");
}

TEST_F(DifUntTest, ALessonNumberInTheModelIsEmptiedAndRefilledAndKeepsItsPlacements)
{
    const fixture::Schule& s = m_Schule;
    CUnt& alt = untlisteschule::Neu(5, {s.k2a}, {s.schmidt}, {s.sp});
    CUntRaumZeile raumZeile;
    raumZeile.m_pRaum = s.turnhalle;
    alt.m_aRaumZeilen.push_back(raumZeile);
    CKoppZeile kz;
    kz.m_nLeIndex = 1;
    kz.m_nFaIndex = 1;
    kz.m_nRaumIndex = 1;
    kz.m_aKlaIndex = {1};
    alt.m_aKoppZeilen.push_back(kz);
    alt.m_aKlaZeichen = {'x'};
    alt.m_nStunden = 2;
    alt.ResetStd();
    bool neu = false;
    CUntStd* platz = alt.PlaceAt(1, 2, 0, neu);
    ASSERT_NE(platz, nullptr);
    alt.RegisterStd(*platz, 0);
    const int slot = platz->m_nStunde;
    s.schmidt->m_apUnterrichte.push_back(&alt);
    ASSERT_EQ(s.schmidt->m_aSlots.GetSlot(slot)->m_pUnt, &alt);
    // Another lesson of 2a at the same slot waits in collision.
    CUnt& andere = untlisteschule::Neu(9, {s.k2a}, {s.hugo}, {s.de});
    andere.m_nStunden = 1;
    andere.ResetStd();
    CUntStd* zweite = andere.PlaceAt(1, 2, 0, neu);
    ASSERT_NE(zweite, nullptr);
    andere.RegisterStd(*zweite, 0);
    ASSERT_EQ(s.k2a->m_aSlots.GetSlot(slot)->m_pUnt, &alt);

    // Lesson 5, then 6, then 5 again: the last lines of 5 replace its first.
    Importieren("ersetzen.txt");
    EXPECT_EQ(TheUntListe().GetCount(), 3);
    ASSERT_EQ(Unterricht(5), &alt);
    const CUnt& unt = alt;
    EXPECT_EQ(unt.m_apKla, std::vector<CKla*>{s.k1b});
    EXPECT_EQ(unt.m_apLe, std::vector<CLe*>{s.maier});
    EXPECT_EQ(unt.m_apFa, std::vector<CFa*>{s.ma});
    ASSERT_EQ(unt.m_aRaumZeilen.size(), 1U);
    EXPECT_EQ(unt.m_aRaumZeilen[0].m_pRaum, s.r102);
    ASSERT_EQ(unt.m_aKoppZeilen.size(), 1U);
    EXPECT_EQ(Klassen(unt.m_aKoppZeilen[0]), std::vector<int>{1});
    EXPECT_TRUE(unt.m_aKlaZeichen.empty());
    EXPECT_EQ(unt.m_nStunden, 3);
    EXPECT_EQ(unt.m_aStd.size(), 9U);
    // The file carries no placements: the lesson keeps its placement (the
    // room row of another room starts without a room there), now in the
    // cells of its new elements.
    ASSERT_NE(alt.GetStd(slot), nullptr);
    EXPECT_EQ(alt.GetStd(slot)->m_apRaeume, std::vector<CRaum*>{nullptr});
    EXPECT_EQ(s.maier->m_aSlots.GetSlot(slot)->m_pUnt, &alt);
    // The old teacher's cell and lesson list let go of it.
    EXPECT_NE(s.schmidt->m_aSlots.GetSlot(slot)->m_pUnt, &alt);
    EXPECT_EQ(std::count(s.schmidt->m_apUnterrichte.begin(), s.schmidt->m_apUnterrichte.end(), &alt), 0);
    ASSERT_NE(Unterricht(6), nullptr);
    EXPECT_EQ(Unterricht(6)->m_apKla, std::vector<CKla*>{s.k2a});
    // The class's cell went to the lesson that waited there.
    EXPECT_EQ(s.k2a->m_aSlots.GetSlot(slot)->m_pUnt, &andere);
    EXPECT_EQ(zellenpruefung::Abweichungen(), "");
}

// What the minute timetable is told of the lessons.
class CMinutenProtokoll final : public IMinutenDienste {
public:
    void Eintragen(CUnt& unt) override { m_apEingetragen.push_back(&unt); }
    void Austragen(CUnt& unt) override { m_apAusgetragen.push_back(&unt); }
    void SetFix(CStpEl& /*element*/, const CUntStd& /*std*/, bool /*fixiert*/) override {}
    bool IstFrei(const CStpEl& /*element*/, int /*tag*/, int /*beginn*/, int /*laenge*/) const override { return true; }
    bool RaumPruefen(const CUnt& /*unt*/, const CRaum& /*raum*/, const CUntStd& /*std*/) const override { return true; }
    void WerteWiederherstellen() override {}

    std::vector<CUnt*> m_apEingetragen;
    std::vector<CUnt*> m_apAusgetragen;
};

// In the minute timetable the lesson file speaks of no minute placement:
// the lesson keeps its own, each with the room of the row whose planned
// room stays, leaves the minute timetable while its lines are read and
// enters it again at its end.
TEST_F(DifUntTest, InTheMinuteTimetableALessonKeepsItsMinutePlacementsAndTheirRooms)
{
    const fixture::Schule& s = m_Schule;
    CMinutenProtokoll protokoll;
    IMinutenDienste* vorher = SetMinutenDienste(&protokoll);
    GetZeitrasterSchalter().bMinutenDaten = true;
    struct SZurueck {
        IMinutenDienste* dienste;
        ~SZurueck()
        {
            GetZeitrasterSchalter().bMinutenDaten = false;
            SetMinutenDienste(dienste);
        }
    } zurueck{vorher};

    CUnt& alt = untlisteschule::Neu(5, {s.k2a}, {s.schmidt}, {s.sp});
    for (CRaum* raum : {s.r101, s.turnhalle}) {
        CUntRaumZeile raumZeile;
        raumZeile.m_pRaum = raum;
        alt.m_aRaumZeilen.push_back(raumZeile);
    }
    alt.m_nStunden = 2;
    alt.m_pMinStd = std::make_unique<CUntStdListe>();
    CUntStd eintrag;
    eintrag.m_nTag = 2;
    eintrag.m_nBeginn = 60;
    eintrag.m_nLaenge = 9;
    eintrag.m_apRaeume = {s.r101, s.turnhalle};
    alt.m_pMinStd->Add(eintrag);

    // One line, the gym alone: its row is the first now.
    const std::filesystem::path datei = testenv::FreshDir("difunt_minuten") / "KVU002.TXT";
    DateiSchreiben(datei, "5,2,,,\"2a\",\"Schmidt\",\"SP\",\"Turnhalle\"\r\n");
    CImExFile leser(CImExFile::kImport, datei);
    leser.SetTrennzeichen(',', '"');
    ASSERT_EQ(leser.Open(), 0);
    CDifUntZustand zustand;
    while (leser.ReadNextLine()) ReadDifUntZeile(leser, zustand);
    EndDifUnt(zustand);
    leser.Close();

    ASSERT_EQ(Unterricht(5), &alt);
    ASSERT_EQ(alt.m_aRaumZeilen.size(), 1U);
    ASSERT_NE(alt.m_pMinStd, nullptr);
    ASSERT_EQ(alt.m_pMinStd->GetAnzahl(), 1);
    const CUntStd& nachher = *alt.m_pMinStd->GetAt(0);
    EXPECT_EQ(nachher.m_nTag, 2);
    EXPECT_EQ(nachher.m_nBeginn, 60);
    EXPECT_EQ(nachher.m_nLaenge, 9);
    EXPECT_EQ(nachher.m_apRaeume, std::vector<CRaum*>{s.turnhalle});
    EXPECT_EQ(protokoll.m_apAusgetragen, std::vector<CUnt*>{&alt});
    EXPECT_EQ(protokoll.m_apEingetragen, std::vector<CUnt*>{&alt});
}

}  // namespace
