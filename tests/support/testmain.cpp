// The main() of every test executable.

#include <gtest/gtest.h>
#include <stdlib.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>

#include "app/dbbefehle.h"
#include "app/difbefehle.h"
#include "app/shellbefehle.h"
#include "base/meldung.h"
#include "base/texttabelle.h"
#include "calendar/fenster_ferien.h"
#include "calendar/fensterfpa.h"
#include "calendar/periodendatei.h"
#include "courses/coursesmodul.h"
#include "document/dokumenthaken.h"
#include "document/befehle.h"
#include "document/linguatabelle.h"
#include "input/inputmodul.h"
#include "model/automeldungen.h"
#include "model/modelldienste.h"
#include "model/schule.h"
#include "optimiser/fenster_gewichtung.h"
#include "planning/fenster_diagnose.h"
#include "planning/planningbefehle.h"
#include "planning/weiterleitungen.h"
#include "base/programm.h"
#include "optimiser/optimiserbefehle.h"
#include "calendar/calendarbefehle.h"
#include "input/inputbefehle.h"
#include "courses/coursesbefehle.h"
#include "settings/settingsbefehle.h"
#include "substitution/substitutionbefehle.h"
#include "views/viewsbefehle.h"
#include "interfaces/interfacesbefehle.h"
#include "interfaces/austria/austriabefehle.h"
#include "interfaces/estat/estatbefehle.h"
#include "interfaces/germany/germanybefehle.h"
#include "interfaces/other/otherbefehle.h"
#include "publishing/publishingbefehle.h"
#include "app/appleisten.h"
#include "calendar/calendarleisten.h"
#include "courses/coursesleisten.h"
#include "exams/ui/examsleisten.h"
#include "input/inputleisten.h"
#include "substitution/substitutionleisten.h"
#include "timetable/timetableleisten.h"
#include "views/viewsleisten.h"
#include "support/dienstsicherung.h"
#include "support/testenv.h"
#include "timetable/fenster_stpeinst.h"
#include "timetable/timetablebefehle.h"

namespace testenv {
void SetRunDir(const std::filesystem::path& dir);
}

namespace {

// Every test works on a fresh school of its own, which goes when the test
// ends, and reads only the message boxes shown while it runs.
class FrischeSchule final : public ::testing::EmptyTestEventListener {
    void OnTestStart(const ::testing::TestInfo& /*info*/) override
    {
        testenv::Meldungen().Clear();
        m_pSchule = std::make_unique<CSchule>();
        SchuleWaehlen(m_pSchule.get());
    }
    void OnTestEnd(const ::testing::TestInfo& /*info*/) override
    {
        // A document a test leaves open keeps its school, but no test's school
        // stays current: between tests the thread's own school is.
        SchuleWaehlen(nullptr);
        m_pSchule.reset();
    }

    std::unique_ptr<CSchule> m_pSchule;
};

}  // namespace

int main(int argc, char** argv)
{
    ::testing::InitGoogleTest(&argc, argv);

    // A private folder for everything the tests write, settings included.
    std::string vorlage = (std::filesystem::temp_directory_path() / "horix-test-XXXXXX").string();
    if (mkdtemp(vorlage.data()) == nullptr) return 1;
    const std::filesystem::path runDir = vorlage;
    testenv::SetRunDir(runDir);
    std::filesystem::create_directories(runDir / "config");
    setenv("HORIX_CONFIG_DIR", (runDir / "config").c_str(), 1);
    // Whatever else writes below the home folder (Qt's own dialog settings,
    // caches) writes into the run's folder too.
    std::filesystem::create_directories(runDir / "home");
    setenv("HOME", (runDir / "home").c_str(), 1);
    setenv("XDG_CONFIG_HOME", (runDir / "home" / ".config").c_str(), 1);
    setenv("XDG_DATA_HOME", (runDir / "home" / ".local" / "share").c_str(), 1);
    setenv("XDG_CACHE_HOME", (runDir / "home" / ".cache").c_str(), 1);

    CLinguaTabelle texte;
    SetTextTabelle(&texte);
    ModellDiensteAnmelden();
    DokumentHakenAnmelden();
    PeriodenDateiAnmelden();
    FpaFensterAnmelden();
    FerienDeskriptorEinsetzen();
    GewichtungDeskriptorEinsetzen();
    StpEinstDeskriptorEinsetzen();
    InputDeskriptorenEinsetzen();
    DiagnoseDeskriptorEinsetzen();
    KursFensterEinsetzen();
    // The command records of the folders every test program links, as their
    // modules hand them over.
    BefehleAnmelden(TheDienste(), PlanningBefehle());
    BefehleAnmelden(TheDienste(), PublishingBefehle());
    BefehleAnmelden(TheDienste(), InterfacesBefehle());
    BefehleAnmelden(TheDienste(), GermanyBefehle());
    BefehleAnmelden(TheDienste(), OtherBefehle());
    BefehleAnmelden(TheDienste(), AustriaBefehle());
    BefehleAnmelden(TheDienste(), EStatBefehle());
    BefehleAnmelden(TheDienste(), ViewsBefehle());
    BefehleAnmelden(TheDienste(), SubstitutionBefehle());
    BefehleAnmelden(TheDienste(), SettingsBefehle());
    BefehleAnmelden(TheDienste(), CoursesBefehle());
    BefehleAnmelden(TheDienste(), InputBefehle());
    BefehleAnmelden(TheDienste(), CalendarBefehle());
    BefehleAnmelden(TheDienste(), OptimiserBefehle());
    BefehleAnmelden(TheDienste(), TimetableBefehle());
    BefehleAnmelden(TheDienste(), ShellBefehle());
    BefehleAnmelden(TheDienste(), DifMenueBefehle());
    BefehleAnmelden(TheDienste(), DbBefehle());
    // The windows' own toolbars, as their modules hand them over (those of
    // the shell and of the exam windows from headers: not every test program
    // links their folders).
    FensterLeistenAnmelden(TheDienste(), ViewsLeisten());
    FensterLeistenAnmelden(TheDienste(), InputLeisten());
    FensterLeistenAnmelden(TheDienste(), CoursesLeisten());
    FensterLeistenAnmelden(TheDienste(), CalendarLeisten());
    FensterLeistenAnmelden(TheDienste(), SubstitutionLeisten());
    FensterLeistenAnmelden(TheDienste(), TimetableLeisten());
    FensterLeistenAnmelden(TheDienste(), kAppLeisten);
    FensterLeistenAnmelden(TheDienste(), kExamsLeisten);
    SetMeldungSink(&testenv::Meldungen());
    SetAutoMeldungen(&MeldungenWeiterleitung());
    ::testing::UnitTest::GetInstance()->listeners().Append(new FrischeSchule);
    ::testing::UnitTest::GetInstance()->listeners().Append(new CDienstSicherung);

    const int result = RUN_ALL_TESTS();

    SetAutoMeldungen(nullptr);
    SetMeldungSink(nullptr);
    SetTextTabelle(nullptr);
    std::error_code ignored;
    std::filesystem::remove_all(runDir, ignored);
    return result;
}
