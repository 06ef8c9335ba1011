// The imports of the interchange record: lessons assembled from lines, the
// room rows left over, the school header with its checks, aliases, band
// conditions, exams, the create-courses switch and the delete of a line's
// entity.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "base/schuljahrbasis.h"
#include "document/hdocumgebung.h"
#include "exams/klausur.h"
#include "interfaces/imexsatz.h"
#include "interfaces/imexwalkschule.h"
#include "model/alias.h"
#include "model/bandbedingung.h"
#include "model/druckkopffuss.h"
#include "model/koppzeile.h"
#include "model/student.h"
#include "model/unt.h"
#include "model/untliste.h"
#include "model/wal.h"
#include "support/testenv.h"

namespace {

// A lesson line of teacher, subject and class under the key.
void UntZeile(CImExSatz& satz, const std::string& schluessel, const char* le, const char* fa, const char* kla)
{
    satz.ClearFelder();
    satz.SetZeile(0, schluessel, CImExSatz::kFeldErsetzen);
    satz.SetFeld(5, "2");
    satz.SetFeld(9, le);
    satz.SetFeld(10, fa);
    satz.SetFeld(8, kla);
    CUnt* unt = nullptr;
    ASSERT_EQ(satz.ImportUnterricht(unt), 0);
    ASSERT_NE(unt, nullptr);
}

TEST_F(ImExWalkTest, LessonLinesWithTheSameKeyMakeOneLesson)
{
    const int vorher = TheUntListe().GetCount();
    const int naechste = TheUntListe().GetMaxNr() + 1;
    {
        CImExSatz satz(kImExUntZeile);
        UntZeile(satz, "12", "Hugo", "DE", "1a");
        UntZeile(satz, "12", "Maier", "MA", "1a");
        UntZeile(satz, "15", "Schmidt", "SP", "2a");
        UntZeile(satz, "12", "Hugo", "DE", "1b");
        satz.CommitKind();
    }
    // Three openings, none under the number of its key.
    ASSERT_EQ(TheUntListe().GetCount(), vorher + 3);
    const CUnt& erste = *TheUntListe().GetUnt(vorher);
    EXPECT_EQ(erste.m_nNummer, naechste);
    EXPECT_EQ(erste.m_aKoppZeilen.size(), 2U);
    EXPECT_EQ(erste.m_nStunden, 2);
    EXPECT_EQ(erste.m_strText2, "12");
    EXPECT_EQ(TheUntListe().GetUnt(vorher + 1)->m_nNummer, naechste + 1);
    EXPECT_EQ(TheUntListe().GetUnt(vorher + 2)->m_nNummer, naechste + 2);
    EXPECT_EQ(TheUntListe().GetUnt(vorher + 2)->m_aKoppZeilen.size(), 1U);

    // Key 7 names no lesson: the next free number.
    CImExSatz sieben(kImExUntZeile);
    UntZeile(sieben, "7", "Hugo", "DE", "2a");
    EXPECT_EQ(sieben.GetUnterricht()->m_nNummer, naechste + 3);
    // An existing lesson number reads the line into that lesson.
    CImExSatz zwei(kImExUntZeile);
    UntZeile(zwei, "2", "Schmidt", "SP", "2a");
    EXPECT_EQ(zwei.GetUnterricht(), m_Zusatz.unt2);
    EXPECT_EQ(m_Zusatz.unt2->m_aKoppZeilen.size(), 2U);
}

TEST_F(ImExWalkTest, LessonKeysByForeignKeyAndAlias)
{
    m_Zusatz.unt2->m_strText2 = "EXT-2";
    SetAliasNameUnt(m_Zusatz.unt1, "Kurs1");
    struct Fall {
        int zeilenArt;
        const char* schluessel;
        CUnt* unt;  // null: a new lesson
    };
    const Fall faelle[] = {
        {1, "EXT-2", m_Zusatz.unt2}, {2, "Kurs1", m_Zusatz.unt1}, {0, "3", m_Zusatz.unt3}, {1, "EXT-9", nullptr},
        {2, "Kurs9", nullptr},       {0, "-4", nullptr},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.schluessel);
        CImExSatz satz(kImExUntZeile, 0);
        satz.SetZeile(f.zeilenArt, f.schluessel, CImExSatz::kFeldErsetzen);
        CUnt* unt = nullptr;
        ASSERT_EQ(satz.FindOrCreateUnterricht(f.schluessel, unt), 0);
        if (f.unt != nullptr) {
            EXPECT_EQ(unt, f.unt);
        } else {
            EXPECT_EQ(unt->m_nNummer, TheUntListe().GetMaxNr());
            EXPECT_EQ(unt->m_strText2, f.schluessel);
            EXPECT_TRUE(unt->m_aKoppZeilen.empty());
        }
    }
}

TEST_F(ImExWalkTest, StudentListOfANewCourseWithOption2)
{
    for (const int optionen : {0, CImExSatz::kOptSchuelerListe}) {
        CImExSatz satz(kImExUntZeile);
        satz.AddOptions(optionen);
        UntZeile(satz, "30", "Hugo", "DE", "1a");
        EXPECT_EQ(satz.GetUnterricht()->HasSchueler(), optionen != 0);
    }
}

TEST_F(ImExWalkTest, FinishingALessonDropsRoomRowsNoLineUses)
{
    CUnt& unt = *m_Zusatz.unt2;
    unt.m_aRaumZeilen.resize(3);
    unt.m_aRaumZeilen[0].m_pRaum = m_Schule.r101;
    unt.m_aRaumZeilen[1].m_pRaum = m_Schule.r102;
    unt.m_aRaumZeilen[2].m_pRaum = m_Schule.turnhalle;
    unt.m_aKoppZeilen[0].m_nRaumIndex = 3;
    unt.m_aKoppZeilen.push_back(unt.m_aKoppZeilen[0]);
    unt.m_aKoppZeilen[1].m_nRaumIndex = 1;
    CImExSatz satz(kImExUntZeile);
    satz.SetZeile(0, "2", CImExSatz::kFeldErsetzen);
    CUnt* offen = nullptr;
    ASSERT_EQ(satz.FindOrCreateUnterricht("2", offen), 0);
    ASSERT_EQ(offen, &unt);
    satz.SetUnterricht(offen);
    // The open lesson key is set by the import of a line.
    satz.SetFeld(9, "Maier");
    satz.SetFeld(10, "MA");
    satz.SetFeld(8, "2a");
    satz.SetFeld(20, "Turnhalle");
    ASSERT_EQ(satz.ImportUnterricht(offen), 0);
    satz.CommitKind();
    ASSERT_EQ(unt.m_aRaumZeilen.size(), 2U);
    EXPECT_EQ(unt.m_aRaumZeilen[0].m_pRaum, m_Schule.r101);
    EXPECT_EQ(unt.m_aRaumZeilen[1].m_pRaum, m_Schule.turnhalle);
    EXPECT_EQ(unt.m_aKoppZeilen[0].m_nRaumIndex, 2);
    EXPECT_EQ(unt.m_aKoppZeilen[1].m_nRaumIndex, 1);
    EXPECT_EQ(satz.GetUnterricht(), nullptr);
}

class Umgebung final : public IHDocUmgebung {
public:
    bool optimierung = false;
    bool vertretung = false;
    [[nodiscard]] bool IsOptimierungAktiv() const override { return optimierung; }
    [[nodiscard]] bool IsVertretungsModus() const override { return vertretung; }
};

TEST_F(ImExWalkTest, SchoolHeaderChecksTheSchoolYear)
{
    struct Fall {
        const char* beginn;
        const char* ende;
        bool optimierung;
        bool vertretung;
        const char* meldung;  // empty: taken
    };
    const Fall faelle[] = {
        {"20240801", "20240810", false, false, "Schuljahr zu kurz"},
        {"20240801", "20240814", false, false, ""},
        {"20240801", "20250731", false, false, ""},
        {"20240801", "20250801", false, false, ""},
        {"20240801", "20250802", false, false, "Schuljahr zu lang"},
        {"20240801", "20250731", true, false, "Optimierung läuft; Feld wird nicht geändert."},
        {"20240801", "20250731", false, true, "Im Modus Vertretungsplanung kann dieses Feld nicht geändert werden."},
    };
    Umgebung umgebung;
    IHDocUmgebung* vorher = SetHDocUmgebung(&umgebung);
    for (const Fall& f : faelle) {
        SCOPED_TRACE(std::string(f.beginn) + "-" + f.ende);
        testenv::SetSchuljahr(20240902, 20250630);
        testenv::Meldungen().Clear();
        umgebung.optimierung = f.optimierung;
        umgebung.vertretung = f.vertretung;
        CImExSatz satz(kImExSchule);
        satz.SetZeile(0, "Schule", CImExSatz::kFeldErsetzen);
        satz.SetFeld(4, "GY");
        satz.SetFeld(8, f.beginn);
        satz.SetFeld(9, f.ende);
        satz.SetFeld(13, "Kopf 1");
        EXPECT_EQ(satz.ImportSchuldaten(), 0);
        const bool genommen = std::string(f.meldung).empty();
        EXPECT_EQ(AktuellesSchuljahr().m_Beginn.YmdText(), genommen ? f.beginn : "20240902");
        // Only the header's own messages count (moving the school year may
        // report on lessons).
        std::vector<std::string> eigene;
        for (const MeldungBox& box : testenv::Meldungen().boxes) {
            for (const Fall& g : faelle) {
                if (box.text == g.meldung) eigene.push_back(box.text);
            }
        }
        std::erase(eigene, std::string());
        std::ranges::sort(eigene);
        eigene.erase(std::unique(eigene.begin(), eigene.end()), eigene.end());
        EXPECT_EQ(eigene, genommen ? std::vector<std::string>{} : std::vector<std::string>{f.meldung});
        // The other fields are applied all the same.
        EXPECT_EQ(TheDaten().m_strSchulart, "GY");
        EXPECT_EQ(TheDruckKopfFuss().m_strSchule, "Kopf 1");
        EXPECT_EQ(TheDruckKopfFuss().m_strSchule2, "");
    }
    SetHDocUmgebung(vorher);
    testenv::Meldungen().Clear();
    TheDaten().m_strSchulart.clear();
    TheDruckKopfFuss() = CDruckKopfFuss();
}

TEST_F(ImExWalkTest, AliasImportReplacesOrAddsClasses)
{
    const auto klassen = [](const char* name) {
        std::vector<std::string> namen;
        CAliasIter iter('K', CAliasIter::kAktuellePeriode, 0);
        for (CAlias* a = iter.Next(); a != nullptr; a = iter.Next()) {
            if (a->m_strName != name) continue;
            for (const CElement* e : a->m_apElemente) namen.push_back(e->m_strName);
            std::ranges::sort(namen);
        }
        return namen;
    };
    CImExSatz satz(kImExAlias);
    satz.AddOptions(CImExSatz::kOptAliasErgaenzen);
    satz.SetZeile(0, "1ab", CImExSatz::kFeldErsetzen);
    satz.SetFeld(3, "2a");
    EXPECT_EQ(satz.ImportAlias(), 0);
    EXPECT_EQ(klassen("1ab"), (std::vector<std::string>{"1a", "1b", "2a"}));
    satz.RemoveOptions(CImExSatz::kOptAliasErgaenzen);
    satz.SetFeld(3, "1b, 2a");
    EXPECT_EQ(satz.ImportAlias(), 0);
    EXPECT_EQ(klassen("1ab"), (std::vector<std::string>{"1b", "2a"}));
    satz.SetZeile(0, "Neu", CImExSatz::kFeldErsetzen);
    satz.SetFeld(3, "1a");
    EXPECT_EQ(satz.ImportAlias(), 0);
    EXPECT_EQ(klassen("Neu"), (std::vector<std::string>{"1a"}));
    satz.SetZeile(0, "", CImExSatz::kFeldErsetzen);
    EXPECT_EQ(satz.ImportAlias(), 1);
}

TEST_F(ImExWalkTest, BandConditionEntriesMatchTheSubjectAndLinkAtTheCommit)
{
    struct Eintrag {
        const char* nummer;
        const char* verknuepft;
        const char* unt;
        const char* fach;
    };
    {
        CImExSatz satz(kImExBandBed);
        for (const Eintrag& e : {Eintrag{"7", "8", "1", "de"}, Eintrag{"7", "8", "1", "SP"}, Eintrag{"8", "", "2", "MA"},
                                 Eintrag{"0", "", "2", "MA"}}) {
            satz.ClearFelder();
            satz.SetZeile(0, e.nummer, CImExSatz::kFeldErsetzen);
            satz.SetFeld(20, e.verknuepft);
            satz.SetFeld(22, e.unt);
            satz.SetFeld(24, e.fach);
            EXPECT_EQ(satz.ImportBandBed(), std::string(e.nummer) == "0" ? 1 : 0);
        }
    }
    std::vector<CBandBed>& bedingungen = TheBandBedingungen();
    ASSERT_EQ(bedingungen.size(), 4U);
    const CBandBed& sieben = bedingungen[2];
    EXPECT_EQ(sieben.m_nNummer, 7);
    // Taken without regard to case; a subject the lesson lacks is not.
    EXPECT_EQ(sieben.m_aNummern, (std::vector<std::uint16_t>{1}));
    EXPECT_EQ(sieben.m_aTexte, (std::vector<std::string>{"DE"}));
    EXPECT_EQ(sieben.m_pVerknuepft, &bedingungen[3]);
    EXPECT_EQ(bedingungen[0].m_pVerknuepft, &bedingungen[1]);
}

TEST_F(ImExWalkTest, EveryExamRecordMakesAnExamWithinTheDayAndAnEqualOneOnlyOnce)
{
    const auto importieren = [](const char* datum, const char* erste, const char* letzte) {
        CImExSatz satz(kImExKlausur);
        satz.SetZeile(0, "Test", CImExSatz::kFeldErsetzen);
        satz.SetFeld(6, "Text");
        satz.SetFeld(8, datum);
        satz.SetFeld(9, erste);
        satz.SetFeld(10, letzte);
        satz.SetFeld(11, "DE");
        satz.SetFeld(13, "Anna");
        satz.SetFeld(14, "Hugo~Maier");
        satz.SetFeld(15, "R102");
        return satz.ImportKlausur();
    };
    CKlausurListe& liste = TheKlausurListe();
    const std::size_t vorher = liste.m_apKlausuren.size();
    EXPECT_EQ(importieren("20241008", "3", "4"), 0);
    // The same exam read again (a file read twice, a round trip) is not doubled.
    EXPECT_EQ(importieren("20241008", "3", "4"), 0);
    ASSERT_EQ(liste.m_apKlausuren.size(), vorher + 1);
    const CKlausur* a = liste.FindKlausur(3);
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->m_nErsteStunde, 3);
    EXPECT_EQ(a->m_nLetzteStunde, 4);
    EXPECT_EQ(a->m_strText, "Text");
    EXPECT_EQ(a->m_apStudenten, (std::vector<CStudent*>{m_Zusatz.anna}));
    ASSERT_EQ(a->m_aKurse.size(), 1U);
    EXPECT_EQ(a->m_aKurse[0].pUnt, m_Zusatz.unt1);
    ASSERT_EQ(a->m_aAufsichten.size(), 2U);
    EXPECT_EQ(a->m_aAufsichten[1].apLehrer, (std::vector<CLe*>{m_Schule.maier}));
    EXPECT_EQ(a->m_aAufsichten[0].apRaeume, (std::vector<CRaum*>{m_Schule.r102}));
    EXPECT_TRUE(a->m_aAufsichten[1].apRaeume.empty());

    // Below the day's first period starts there; an end before the start
    // ends in the start's period; beyond the last period stops there.
    EXPECT_EQ(importieren("20241008", "0", "1"), 0);
    EXPECT_EQ(liste.FindKlausur(4)->m_nErsteStunde, 1);
    EXPECT_EQ(liste.FindKlausur(4)->m_nLetzteStunde, 1);
    EXPECT_EQ(importieren("20241008", "5", "9"), 0);
    EXPECT_EQ(liste.FindKlausur(5)->m_nLetzteStunde, 6);
    // An exam without periods keeps none, also read again.
    EXPECT_EQ(importieren("20241008", "0", "0"), 0);
    EXPECT_EQ(importieren("20241008", "0", "0"), 0);
    EXPECT_EQ(liste.FindKlausur(6)->m_nErsteStunde, 0);
    EXPECT_EQ(liste.FindKlausur(6)->m_nLetzteStunde, 0);
    // No date, or a date outside the school year: nothing.
    EXPECT_EQ(importieren("", "1", "2"), 1);
    EXPECT_EQ(importieren("20250815", "1", "2"), 1);
    EXPECT_EQ(liste.m_apKlausuren.size(), vorher + 4);
}

TEST_F(ImExWalkTest, CreateCoursesSwitchMakesTheMissingCourse)
{
    for (const bool anlegen : {false, true}) {
        SCOPED_TRACE(anlegen);
        const int vorher = TheUntListe().GetCount();
        CImExSatz satz(kImExKurswahl);
        satz.SetKurseAnlegen(anlegen);
        satz.SetZeile(0, "Anna", CImExSatz::kFeldErsetzen);
        satz.SetFeld(21, "SP");
        satz.SetFeld(29, "Schmidt");
        CElement* element = nullptr;
        ASSERT_EQ(satz.ImportElement(element, 1), 0);
        satz.CommitKind();
        ASSERT_EQ(TheUntListe().GetCount(), vorher + (anlegen ? 1 : 0));
        if (!anlegen) continue;
        CUnt* kurs = TheUntListe().GetUnt(vorher);
        EXPECT_EQ(kurs->m_nStunden, 1);
        EXPECT_EQ(kurs->m_apKla, (std::vector<CKla*>{m_Schule.k1a}));
        EXPECT_EQ(kurs->m_apLe, (std::vector<CLe*>{m_Schule.schmidt}));
        EXPECT_TRUE(kurs->HasSchueler());
        EXPECT_TRUE(std::ranges::any_of(m_Zusatz.anna->m_apWahlen,
                                        [kurs](const auto& w) { return w != nullptr && w->m_pKurs == kurs; }));
    }
}

TEST_F(ImExWalkTest, DeleteTheEntityTheLineNames)
{
    struct Fall {
        int art;
        const char* zeile;
        int ergebnis;
    };
    const Fall faelle[] = {
        {kImExLehrer, "Schmidt", 0}, {kImExLehrer, "Niemand", -6}, {kImExUntZeile, "3", 0},
        {kImExUntZeile, "99", -6},   {kImExFerien, "Herbst", 0},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.zeile);
        CImExSatz satz(f.art);
        satz.SetZeile(0, f.zeile, CImExSatz::kFeldErsetzen);
        EXPECT_EQ(satz.DeleteEntity(), f.ergebnis);
    }
    EXPECT_TRUE(m_Schule.schmidt->IsGeloescht());
    EXPECT_TRUE(m_Zusatz.unt3->IsGeloescht());
}

}  // namespace
