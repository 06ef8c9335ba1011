// The demo school: the stored file loads without a message and is written
// again byte for byte, it is what the school generator writes now, and it
// follows its curriculum. The generator itself: the same seed builds the
// same school, coupled lessons, time requests, and placements that collide
// with nothing and avoid every blocked slot.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "support/datenschule.h"
#include "calendar/kalender.h"
#include "document/hdoc.h"
#include "exams/klausur.h"
#include "substitution/tavero.h"
#include "document/stpdatei.h"
#include "model/daten.h"
#include "model/elperioden.h"
#include "model/elliste.h"
#include "model/fa.h"
#include "model/ferien.h"
#include "model/kla.h"
#include "model/le.h"
#include "model/raum.h"
#include "base/periodenzahl.h"
#include "model/periode.h"
#include "model/periodenverw.h"
#include "model/schuljahr.h"
#include "model/stpel.h"
#include "model/student.h"
#include "model/unt.h"
#include "model/untfolg.h"
#include "model/untliste.h"
#include "model/untperioden.h"
#include "model/untschueler.h"
#include "model/untstd.h"
#include "schulgenerator/demoschule.h"
#include "schulgenerator/schulgenerator.h"
#include "schulgenerator/stundentafel.h"
#include "support/testenv.h"
#include "timetable/stp.h"
#include "timetable/stpliste.h"

namespace {

namespace fs = std::filesystem;

std::string InhaltDemoschule(const fs::path& pfad)
{
    std::ifstream datei(pfad, std::ios::binary);
    return {std::istreambuf_iterator<char>(datei), std::istreambuf_iterator<char>()};
}

// The generated school written through the document.
std::string Geschrieben(const fs::path& ordner)
{
    const fs::path pfad = ordner / "neu.kvn";
    EXPECT_TRUE(demoschule::Speichere(pfad));
    return InhaltDemoschule(pfad);
}

// Empty when the texts are equal, else the first line in which they
// differ, from both.
std::string ErsteAbweichung(const std::string& ist, const std::string& soll)
{
    const std::vector<std::string> a = datenschule::Zeilen(ist);
    const std::vector<std::string> b = datenschule::Zeilen(soll);
    for (std::size_t i = 0; i < std::max(a.size(), b.size()); ++i) {
        const std::string zeileA = i < a.size() ? a[i] : "(none)";
        const std::string zeileB = i < b.size() ? b[i] : "(none)";
        if (zeileA != zeileB) return "line " + std::to_string(i + 1) + ":\n  " + zeileA + "\n  " + zeileB;
    }
    return {};
}

constexpr const char* kNeuSchreiben =
    "\nwrite the demo school again: build/tools/schulgenerator/horix_demoschule data/demo/demo.kvn";

int Aktive(char art)
{
    std::vector<CElement*> elemente;
    return TheDaten().GetListe(art)->GetElemente(elemente, 0);
}

// Each timetable element of the loaded term and each of its copies in the
// other term.
template <class F>
void JedesStpEl(F&& tun)
{
    for (const char art : {'K', 'L', 'R', 'T'}) {
        for (const auto& element : TheDaten().GetListe(art)->Elemente()) {
            auto* stpEl = dynamic_cast<CStpEl*>(element.get());
            if (stpEl == nullptr) continue;
            tun(*stpEl);
            if (stpEl->m_pPerioden == nullptr) continue;
            for (const auto& kopie : stpEl->m_pPerioden->m_apKopien) {
                auto* andere = dynamic_cast<CStpEl*>(kopie.get());
                if (andere != nullptr && andere != stpEl) tun(*andere);
            }
        }
    }
}

std::string StpElName(const CStpEl& element)
{
    return std::string(1, element.m_cArt) + element.m_strName + "/" + std::to_string(element.m_nPeriode);
}

// The numbers of each element's lessons and lesson-period tables, sorted
// (an entry twice shows twice).
std::map<std::string, std::vector<int>> ElementListen()
{
    std::map<std::string, std::vector<int>> listen;
    JedesStpEl([&listen](const CStpEl& element) {
        std::vector<int>& unterrichte = listen[StpElName(element) + " lessons"];
        for (const CUnt* unt : element.m_apUnterrichte) unterrichte.push_back(unt->m_nNummer);
        std::ranges::sort(unterrichte);
        std::vector<int>& tabellen = listen[StpElName(element) + " tables"];
        for (const CUntPerioden* tabelle : element.m_apUntPerioden) tabellen.push_back(tabelle->m_nNummer);
        std::ranges::sort(tabellen);
    });
    return listen;
}

// The entries of `ist` that differ from `soll`, both ways.
std::string Abweichungen(const std::map<std::string, std::vector<int>>& ist, const std::map<std::string, std::vector<int>>& soll)
{
    std::string text;
    for (const auto& [name, werte] : ist) {
        const auto it = soll.find(name);
        if (it == soll.end() || it->second != werte) text += name + " (" + std::to_string(werte.size()) + " vs " + std::to_string(it == soll.end() ? 0 : it->second.size()) + ") ";
    }
    for (const auto& [name, werte] : soll) {
        if (!ist.contains(name)) text += name + " missing ";
    }
    return text;
}

// The elements' lists hold each entry once; each lesson of the loaded term
// is in the lists of its classes and teachers, and its table in theirs and
// in those of their copies in the other term.
void ListenVollUndEinmal()
{
    JedesStpEl([](const CStpEl& element) {
        const std::set<const CUnt*> unterrichte(element.m_apUnterrichte.begin(), element.m_apUnterrichte.end());
        EXPECT_EQ(unterrichte.size(), element.m_apUnterrichte.size()) << StpElName(element);
        const std::set<const CUntPerioden*> tabellen(element.m_apUntPerioden.begin(), element.m_apUntPerioden.end());
        EXPECT_EQ(tabellen.size(), element.m_apUntPerioden.size()) << StpElName(element);
    });
    const auto enthaelt = [](const auto& liste, const auto* eintrag) { return std::ranges::find(liste, eintrag) != liste.end(); };
    int inKopien = 0;
    for (const auto& unt : TheUntListe().Unterrichte()) {
        if (unt->IsGeloescht()) continue;
        std::vector<CStpEl*> elemente(unt->m_apKla.begin(), unt->m_apKla.end());
        elemente.insert(elemente.end(), unt->m_apLe.begin(), unt->m_apLe.end());
        for (CStpEl* element : elemente) {
            EXPECT_TRUE(enthaelt(element->m_apUnterrichte, unt.get())) << unt->m_nNummer << " " << StpElName(*element);
            if (unt->m_pPerioden == nullptr || element->m_pPerioden == nullptr) continue;
            for (const auto& kopie : element->m_pPerioden->m_apKopien) {
                const auto* stpEl = dynamic_cast<const CStpEl*>(kopie.get());
                if (stpEl == nullptr) continue;
                if (stpEl != element) ++inKopien;
                EXPECT_TRUE(enthaelt(stpEl->m_apUntPerioden, unt->m_pPerioden)) << unt->m_nNummer << " " << StpElName(*stpEl);
            }
        }
    }
    EXPECT_GT(inKopien, 0);
}

// The demo school stores its timetable formats, its substitution planning
// and its exams: they are read and written while the fixture lives.
class DemoSchuleTest : public DatenDateiTest {
protected:
    void SetUp() override
    {
        DatenDateiTest::SetUp();
        m_pFormateVorher = GetStpDatei();
        StpDateiAnmelden();
    }
    void TearDown() override
    {
        SetStpDatei(m_pFormateVorher);
        DatenDateiTest::TearDown();
        TheKalender().DeleteTage();
    }

    fs::path m_Ordner = testenv::FreshDir("demoschule");
    // The substitution planning's and the exams' records go with the file.
    demoschule::CDienste m_Dienste;
    IStpDatei* m_pFormateVorher = nullptr;
};

TEST_F(DemoSchuleTest, StoredDemoLoadsWithoutMessageAndIsWrittenAgainByteForByte)
{
    const std::string gespeichert = InhaltDemoschule(testenv::DemoDatei());
    ASSERT_FALSE(gespeichert.empty());
    const fs::path kopie = m_Ordner / "demo.kvn";
    fs::copy_file(testenv::DemoDatei(), kopie);
    datenschule::Leeren();
    // The school read lives with its document.
    CHDoc doc;
    ASSERT_TRUE(doc.OnOpenDocument(kopie));
    EXPECT_TRUE(testenv::Meldungen().boxes.empty());
    EXPECT_EQ(Aktive('K'), 14);
    // The placeholder "?" that substitution planning makes on a load.
    EXPECT_EQ(Aktive('L'), 31);
    EXPECT_EQ(Aktive('F'), 21);
    EXPECT_EQ(Aktive('R'), 28);
    EXPECT_EQ(Aktive('T'), 144);
    EXPECT_EQ(TheUntListe().GetCount(), 208);
    EXPECT_EQ(ErsteAbweichung(Geschrieben(m_Ordner), gespeichert), "");
}

// The school year carries the state's holidays and public holidays: their
// days are free of lessons, the days around them are school days.
TEST_F(DemoSchuleTest, TheSchoolYearsHolidaysAreFreeOfLessons)
{
    datenschule::Leeren();
    CHDoc doc;
    ASSERT_TRUE(doc.OnOpenDocument(testenv::DemoKopie()));
    EXPECT_EQ(TheFerienListe().GetSize(), 8);
    const CSchuljahr& jahr = TheSchuljahr();
    const auto frei = [&jahr](int ymd) {
        const int i = testenv::Datum(ymd).GetTag() - jahr.m_Beginn.GetTag();
        return (jahr.m_aKalender.at(static_cast<std::size_t>(i)).m_nFlags & 0x02) != 0;
    };
    // Autumn and Christmas holidays, German Unity Day, Ascension Day.
    for (const int tag : {20241014, 20241025, 20241223, 20250110, 20241003, 20250529}) EXPECT_TRUE(frei(tag)) << tag;
    for (const int tag : {20241011, 20241028, 20250113, 20241002, 20250528}) EXPECT_FALSE(frei(tag)) << tag;
    // The single days are public holidays, the ranges the state's holidays.
    std::set<std::string> feiertage;
    for (int i = 0; i < TheFerienListe().GetSize(); ++i) {
        const auto* ferien = dynamic_cast<const CFerien*>(TheFerienListe().GetAt(i));
        if (ferien != nullptr && ferien->m_nFlagF != 0) feiertage.insert(ferien->m_strName);
    }
    EXPECT_EQ(feiertage, (std::set<std::string>{"Einheit", "Fronl", "Himmelf", "Mai", "Pfingst"}));
}

// The school year of Hesse in two half years: the timetable formats show
// the whole year (a planner may change a timetable in them), and in the
// second half year the teachers of 5a and 5b change places in mathematics.
TEST_F(DemoSchuleTest, TheYearHasTwoTermsAndTheFormatsShowItWhole)
{
    datenschule::Leeren();
    CHDoc doc;
    ASSERT_TRUE(doc.OnOpenDocument(testenv::DemoKopie()));
    const CSchuljahr& jahr = TheSchuljahr();
    EXPECT_EQ(jahr.m_Beginn.GetYmd(), 20240826);
    EXPECT_EQ(jahr.m_Ende.GetYmd(), 20250704);
    int formate = 0;
    for (const auto& objekt : TheDaten().m_apStpFenster) {
        const auto* stp = dynamic_cast<const CStp*>(objekt.get());
        if (stp == nullptr) continue;
        ++formate;
        EXPECT_EQ(stp->m_nVonTag, jahr.m_Beginn.GetTag()) << stp->m_strName;
        EXPECT_EQ(stp->m_nBisTag, jahr.m_Ende.GetTag()) << stp->m_strName;
    }
    EXPECT_GT(formate, 0);

    CPeriodenVerw& verw = ThePeriodenVerw();
    ASSERT_EQ(GetPeriodenZahl(), 2);
    EXPECT_EQ(verw.m_nAktivIndex, 0);
    const std::vector<std::tuple<std::string, int, int>> terme{{"1. Hj", 20240826, 20250131}, {"2. Hj", 20250201, 20250704}};
    for (std::size_t i = 0; i < terme.size(); ++i) {
        const CPeriode& periode = *verw.GetPeriode(static_cast<int>(i));
        EXPECT_EQ(std::tuple(periode.m_strName, periode.m_Von.GetYmd(), periode.m_Bis.GetYmd()), terme[i]);
    }
    const auto mathe = [] {
        std::map<std::string, std::string> lehrer;
        for (const auto& unt : TheUntListe().Unterrichte()) {
            if (unt->m_apFa.size() == 1 && unt->m_apFa.front()->m_strName == "M" && unt->m_apKla.size() == 1 &&
                unt->m_apLe.size() == 1) {
                lehrer[unt->m_apKla.front()->m_strName] = unt->m_apLe.front()->m_strName;
            }
        }
        return lehrer;
    };
    const std::map<std::string, std::string> erstes = mathe();
    verw.SetAktivePeriode(1);
    std::map<std::string, std::string> zweites = mathe();
    EXPECT_NE(erstes.at("5a"), erstes.at("5b"));
    EXPECT_EQ(zweites.at("5a"), erstes.at("5b"));
    EXPECT_EQ(zweites.at("5b"), erstes.at("5a"));
    zweites["5a"] = erstes.at("5a");
    zweites["5b"] = erstes.at("5b");
    EXPECT_EQ(zweites, erstes);  // the other classes keep their teachers
    for (const MeldungBox& box : testenv::Meldungen().boxes) ADD_FAILURE() << "message: " << box.text;
}

TEST_F(DemoSchuleTest, StoredDemoIsWhatTheGeneratorWrites)
{
    datenschule::Leeren();
    demoschule::Erzeuge();
    EXPECT_TRUE(testenv::Meldungen().boxes.empty());
    const std::string abweichung = ErsteAbweichung(Geschrieben(m_Ordner), InhaltDemoschule(testenv::DemoDatei()));
    EXPECT_EQ(abweichung, "") << kNeuSchreiben;
}

// ---- The generator -----------------------------------------------------------------

// The demo school follows its curriculum: the weekly periods of each grade,
// French in the a classes and Latin in the b classes, religion beside
// ethics and sports in two groups for the two classes of a grade, and every
// lesson line with a teacher of its subject, whose weekly target is the
// load it gives, between 16 and 20 periods (the upper school's from 15).
TEST_F(DemoSchuleTest, TheDemoSchoolFollowsItsCurriculum)
{
    datenschule::Leeren();
    demoschule::Erzeuge();
    std::map<std::string, int> klassenStunden;
    std::map<const CLe*, int> lehrerStunden;
    std::map<std::string, std::set<std::string>> faecherDerKlasse;
    int religion = 0;
    int sport = 0;
    const std::vector<CElement*> lehrer = [] {
        std::vector<CElement*> alle;
        TheDaten().GetListe('L')->GetElemente(alle, 0);
        return alle;
    }();
    for (const auto& unt : TheUntListe().Unterrichte()) {
        // The stand-by duties stand outside the curriculum and the weekly target.
        if (std::any_of(unt->m_apFa.begin(), unt->m_apFa.end(), [](const CFa* fa) { return (fa->m_nCodes2 & CFa::kBereitschaft) != 0; })) {
            continue;
        }
        for (const CKla* kla : unt->m_apKla) {
            if (unt->m_pSchueler == nullptr) klassenStunden[kla->m_strName] += unt->m_nStunden;
            for (const CFa* fa : unt->m_apFa) faecherDerKlasse[kla->m_strName].insert(fa->m_strName);
        }
        for (const CKoppZeile& zeile : unt->m_aKoppZeilen) {
            const CLe* le = unt->m_apLe[zeile.m_nLeIndex - 1u];
            const std::string& fach = unt->m_apFa[zeile.m_nFaIndex - 1u]->m_strName;
            lehrerStunden[le] += unt->m_nStunden;
            const auto nr = std::find(lehrer.begin(), lehrer.end(), le) - lehrer.begin();
            const auto faecher = stundentafel::Faecher(static_cast<int>(nr));
            EXPECT_NE(std::find(faecher.begin(), faecher.end(), fach), faecher.end()) << le->m_strName << " " << fach;
        }
        if (unt->m_aKoppZeilen.size() == 2) {
            ASSERT_EQ(unt->m_apKla.size(), 2U);
            EXPECT_EQ(unt->m_apKla[0]->m_strName.substr(0, unt->m_apKla[0]->m_strName.size() - 1),
                      unt->m_apKla[1]->m_strName.substr(0, unt->m_apKla[1]->m_strName.size() - 1));
            religion += unt->m_apFa.size() == 2 && unt->m_apFa[1]->m_strName == "ETH" ? 1 : 0;
            sport += unt->m_apFa.front()->m_strName == "SP" ? 1 : 0;
        }
    }
    EXPECT_EQ(religion, 6);
    EXPECT_EQ(sport, 6);
    EXPECT_EQ(klassenStunden, (std::map<std::string, int>{{"5a", 28}, {"5b", 28}, {"6a", 28}, {"6b", 28},
                                                          {"7a", 31}, {"7b", 31}, {"8a", 32}, {"8b", 32},
                                                          {"9a", 33}, {"9b", 33}, {"10a", 34}, {"10b", 34}}));
    EXPECT_TRUE(faecherDerKlasse["7a"].contains("F") && !faecherDerKlasse["7a"].contains("L"));
    EXPECT_TRUE(faecherDerKlasse["7b"].contains("L") && !faecherDerKlasse["7b"].contains("F"));
    ASSERT_EQ(lehrerStunden.size(), lehrer.size());
    for (const auto& [le, stunden] : lehrerStunden) {
        const bool oberstufe = std::find(lehrer.begin(), lehrer.end(), le) - lehrer.begin() >= stundentafel::kOberstufenLehrer;
        EXPECT_GE(stunden, oberstufe ? 15 : 16) << le->m_strName;
        EXPECT_LE(stunden, 20) << le->m_strName;
        EXPECT_EQ(le->m_nWochenSoll, 1000 * stunden) << le->m_strName;
    }
}


// The upper school: grades 11 and 12 with the course bands of the
// curriculum, each band's four courses placed and fixed at the same slots in
// their course rooms, and every student in one course of each band and in a
// sports course, so that no student has two courses at one slot.
TEST_F(DemoSchuleTest, TheUpperSchoolsStudentsTakeOneCourseOfEachBand)
{
    datenschule::Leeren();
    demoschule::Erzeuge();
    const auto baender = stundentafel::KursBaender();
    std::map<std::string, int> baenderJeKlasse;
    for (const auto& folge : TheDaten().m_apUntFolgen) {
        if (folge->m_cArt != CUntFolg::kKursband) continue;
        ASSERT_EQ(folge->m_apUnterrichte.size(), 4U) << folge->m_strName;
        ++baenderJeKlasse[folge->m_apUnterrichte.front()->m_apKla.front()->m_strName];
        std::set<int> slots;
        for (const CUntStd& std : folge->m_apUnterrichte.front()->m_aStd) {
            if (std.IstPlatziert()) slots.insert(std.m_nStunde);
        }
        EXPECT_EQ(static_cast<int>(slots.size()), folge->m_nGleichzeitig) << folge->m_strName;
        std::set<const CRaum*> raeume;
        for (const CUnt* kurs : folge->m_apUnterrichte) {
            ASSERT_NE(kurs->m_pSchueler, nullptr);
            std::set<int> eigene;
            EXPECT_EQ(kurs->m_nOffen, 0) << folge->m_strName;
            for (const CUntStd& std : kurs->m_aStd) {
                if (!std.IstPlatziert()) continue;
                eigene.insert(std.m_nStunde);
                EXPECT_NE(std.m_nFlags & CUntStd::kFixiert, 0) << folge->m_strName;
                for (const CRaum* raum : std.m_apRaeume) raeume.insert(raum);
            }
            EXPECT_EQ(eigene, slots) << folge->m_strName;
        }
        EXPECT_EQ(raeume.size(), 4U) << folge->m_strName;
    }
    EXPECT_EQ(baenderJeKlasse, (std::map<std::string, int>{{"11", static_cast<int>(baender.size())},
                                                          {"12", static_cast<int>(baender.size())}}));

    std::map<std::string, int> schueler;
    std::vector<CElement*> studenten;
    TheDaten().GetListe('T')->GetElemente(studenten, 0);
    for (const CElement* element : studenten) {
        const auto& student = static_cast<const CStudent&>(*element);
        ++schueler[student.m_pKlasse->m_strName];
        // A course of every band and a sports course.
        EXPECT_EQ(student.m_apUnterrichte.size(), baender.size() + 1) << student.m_strName;
        std::set<int> belegt;
        std::set<const CFa*> faecher;
        for (const CUnt* kurs : student.m_apUnterrichte) {
            EXPECT_TRUE(faecher.insert(kurs->m_apFa.front()).second) << student.m_strName;
            for (const CUntStd& std : kurs->m_aStd) {
                EXPECT_TRUE(!std.IstPlatziert() || belegt.insert(std.m_nStunde).second) << student.m_strName;
            }
        }
    }
    EXPECT_EQ(schueler, (std::map<std::string, int>{{"11", 76}, {"12", 68}}));
    EXPECT_TRUE(testenv::Meldungen().boxes.empty());
}

constexpr SchulGroesse kKlein{.klassen = 8, .lehrer = 12, .faecher = 18, .raeume = 12, .unterrichte = 120,
                              .platzierteUnterrichte = 40};

TEST_F(DemoSchuleTest, SameSeedBuildsTheSameSchoolAndAnotherSeedAnother)
{
    const auto schule = [this](std::uint32_t seed) {
        datenschule::Leeren();
        CSchulGenerator(seed, kKlein).Erzeuge();
        return Schreiben();
    };
    const std::string eins = schule(7);
    EXPECT_EQ(schule(7), eins);
    EXPECT_NE(schule(8), eins);
}

TEST_F(DemoSchuleTest, LessonsAreCoupledRequestTimesAndArePlacedWithoutCollision)
{
    datenschule::Leeren();
    CSchulGenerator(11, kKlein).Erzeuge();
    ASSERT_EQ(TheUntListe().GetCount(), kKlein.unterrichte);

    int gekoppelt = 0;
    int mitWunsch = 0;
    int platziert = 0;
    // (kind, element, slot) of every placed period.
    std::set<std::tuple<char, const CElement*, int>> belegt;
    const auto belege = [&belegt](const CElement* element, int slot) {
        EXPECT_TRUE(belegt.emplace(element->m_cArt, element, slot).second)
            << element->m_strName << " twice at slot " << slot;
        EXPECT_NE(element->m_Zeitwunsch.Get(slot), CZeitwunschArray::kGesperrt) << element->m_strName;
    };
    for (const auto& unt : TheUntListe().Unterrichte()) {
        if (unt->m_aKoppZeilen.size() >= 2 && unt->m_apKla.size() >= 2 && unt->m_apLe.size() >= 2) ++gekoppelt;
        if (unt->m_Zeitwunsch.GetSize() > 0) ++mitWunsch;
        for (const CUntStd& std : unt->m_aStd) {
            if (!std.IstPlatziert()) continue;
            ++platziert;
            for (const CKla* kla : unt->m_apKla) belege(kla, std.m_nStunde);
            for (const CLe* le : unt->m_apLe) belege(le, std.m_nStunde);
            for (const CRaum* raum : std.m_apRaeume) {
                if (raum != nullptr) belege(raum, std.m_nStunde);
            }
        }
    }
    EXPECT_GT(gekoppelt, 0);
    EXPECT_GT(mitWunsch, 0);
    EXPECT_GT(platziert, kKlein.platzierteUnterrichte);
    EXPECT_TRUE(testenv::Meldungen().boxes.empty());
}

}  // namespace

TEST_F(DemoSchuleTest, OpeningAndClosingAgainAndAgainKeepsOneCopyOfTheData)
{
    datenschule::Leeren();
    CHDoc doc;
    for (int mal = 0; mal < 4; ++mal) {
        SCOPED_TRACE(mal);
        ASSERT_TRUE(doc.OnOpenDocument(testenv::DemoKopie()));
        EXPECT_EQ(Aktive('K'), 14);
        EXPECT_EQ(TheUntListe().GetCount(), 208);
        // The absences, substitutions and exams of the school read, each once.
        EXPECT_EQ(TheTavero().GetAbsenzen().size(), 10U);
        EXPECT_EQ(TheTavero().GetVertretungen().size(), 30U);
        EXPECT_EQ(TheKlausurListe().m_apKlausuren.size(), 16U);
        doc.OnCloseDocument();
    }
}

// The lists of lessons and lesson tables that every timetable element keeps
// are rebuilt on a load and kept by a recalculation: entered anew they hold
// each entry once, in both terms, and saving and reopening gives them back.
TEST_F(DemoSchuleTest, ElementsListEachLessonOnceInBothTermsThroughRecalculationSaveAndReopening)
{
    datenschule::Leeren();
    CHDoc doc;
    ASSERT_TRUE(doc.OnOpenDocument(testenv::DemoKopie()));
    ASSERT_EQ(GetPeriodenZahl(), 2);
    ListenVollUndEinmal();
    const std::map<std::string, std::vector<int>> geladen = ElementListen();

    // A recalculation enters again what the lists hold, and what a list
    // lost: a teacher's lesson and its table.
    CUnt* unt = nullptr;
    for (const auto& eintrag : TheUntListe().Unterrichte()) {
        if (!eintrag->m_apLe.empty() && eintrag->m_pPerioden != nullptr) {
            unt = eintrag.get();
            break;
        }
    }
    ASSERT_NE(unt, nullptr);
    CLe& le = *unt->m_apLe.front();
    std::erase(le.m_apUnterrichte, unt);
    std::erase(le.m_apUntPerioden, unt->m_pPerioden);
    ASSERT_NE(Abweichungen(ElementListen(), geladen), "");
    TheUntListe().Recalc();
    TheUntListe().Recalc();
    EXPECT_EQ(Abweichungen(ElementListen(), geladen), "");

    const fs::path pfad = m_Ordner / "listen.kvn";
    ASSERT_TRUE(doc.OnSaveDocument(pfad));
    doc.OnCloseDocument();
    ASSERT_TRUE(doc.OnOpenDocument(pfad));
    ListenVollUndEinmal();
    EXPECT_EQ(Abweichungen(ElementListen(), geladen), "");
    // The other term rebuilds its lists from its own copies.
    ThePeriodenVerw().SetAktivePeriode(1);
    ListenVollUndEinmal();
    ThePeriodenVerw().SetAktivePeriode(0);
    EXPECT_EQ(Abweichungen(ElementListen(), geladen), "");
    for (const MeldungBox& box : testenv::Meldungen().boxes) ADD_FAILURE() << "message: " << box.text;
}
