// One timetable comparison with a real second copy of the program: this
// test is the copy that starts the comparison; the horix program, started
// offscreen with "--cmp" on the same file, opens the same format, shows the
// element it is told and compares every cell with its own.

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "app/instanzlink.h"
#include "app/stpvglpartner.h"
#include "app/vergleich.h"
#include "document/hdoc.h"
#include "model/daten.h"
#include "model/elliste.h"
#include "model/stpel.h"
#include "support/datenschule.h"
#include "support/prozessstart.h"
#include "support/testenv.h"
#include "timetable/stp.h"
#include "timetable/stpliste.h"
#include "timetable/stplayout.h"

extern char** environ;

namespace fs = std::filesystem;

namespace {

fs::path VglProzessProgramm()
{
    return fs::canonical("/proc/self/exe").parent_path().parent_path().parent_path() / "src/app/horix";
}

// This side's timetable shows one cell with another text.
class CVglProzessLayout final : public CStpLayout {
public:
    using CStpLayout::CStpLayout;
    [[nodiscard]] std::string ZellText(int zeile, int spalte) const override
    {
        return zeile == 2 && spalte == 3 ? "anders" : CStpLayout::ZellText(zeile, spalte);
    }
};

// Starts the program offscreen on the file, with its sockets below
// `laufzeit` and its settings in a folder of its own.
pid_t VglProzessStarten(const fs::path& datei, const fs::path& laufzeit, const fs::path& ordner)
{
    std::vector<std::string> umgebung;
    for (char** e = environ; *e != nullptr; ++e) {
        const std::string eintrag = *e;
        if (eintrag.rfind("QT_QPA_PLATFORM=", 0) == 0 || eintrag.rfind("HORIX_CONFIG_DIR=", 0) == 0 ||
            eintrag.rfind("XDG_RUNTIME_DIR=", 0) == 0) {
            continue;
        }
        umgebung.push_back(eintrag);
    }
    fs::create_directories(ordner / "config");
    umgebung.push_back("QT_QPA_PLATFORM=offscreen");
    umgebung.push_back("HORIX_CONFIG_DIR=" + (ordner / "config").string());
    umgebung.push_back("XDG_RUNTIME_DIR=" + laufzeit.string());
    std::vector<std::string> args{VglProzessProgramm().string(), "--cmp", datei.string()};
    return ProzessStarten(std::move(args), std::move(umgebung), ordner, ordner / "stderr.txt");
}

TEST(StpVglProzess, SecondCopyComparesEveryCell)
{
#ifndef HORIX_TEST_MIT_UI
    GTEST_SKIP() << "the program is built without its interface and opens no timetable windows";
#endif
    ASSERT_TRUE(fs::exists(VglProzessProgramm())) << "build the horix program first";
    const fs::path ordner = testenv::FreshDir("stpvglprozess");
    const fs::path laufzeit = ordner / "lauf";
    fs::create_directories(laufzeit);
    fs::permissions(laufzeit, fs::perms::owner_all);
    const fs::path datei = ordner / "demo.kvn";
    fs::copy_file(testenv::DemoDatei(), datei);
    datenschule::Leeren();
    StpDateiAnmelden();
    CHDoc doc;
    ASSERT_TRUE(doc.OnOpenDocument(datei));
    // Both copies read the format from the file.
    CStp& format = AddStp(std::make_unique<CStp>('K', 1));
    format.m_strName = "VglProzess";
    ASSERT_TRUE(doc.OnSaveDocument(datei));

    CVglProzessLayout layout(format);
    layout.Build(format);
    for (const auto& element : TheDaten().GetListe('K')->Elemente()) {
        if (auto* stpEl = dynamic_cast<CStpEl*>(element.get()); stpEl != nullptr && !stpEl->IsGeloescht()) {
            layout.m_pElement = stpEl;
            break;
        }
    }
    layout.m_pLetztesElement = nullptr;
    layout.Fill();

    CVergleich modus;
    modus.SetHauptfensterDa(true);
    CInstanzLink link(::getpid(), laufzeit / "kv-Horix");
    CStpVglPartner vergleich(link, modus);
    pid_t kind = -1;
    vergleich.fnPartnerStarten = [&] {
        kind = VglProzessStarten(datei, laufzeit, ordner);
        // Ready for requests once its socket is there (at most 30 s).
        const fs::path socket = laufzeit / "kv-Horix" / ("WM_HorixHorix-" + std::to_string(kind));
        for (int i = 0; i < 300 && kind > 0 && !fs::exists(socket); ++i) ::usleep(100000);
        return kind > 0;
    };
    testenv::Meldungen().Clear();
    const int ergebnis = vergleich.Starten(CStpVergleich::kStarten, layout);
    const bool partnerGefunden = link.Partner() == kind;
    std::vector<CStpLayout::Position> unterschiede = vergleich.Unterschiede();
    vergleich.Starten(CStpVergleich::kBeenden, layout);
    if (kind > 0) {
        ::kill(kind, SIGTERM);
        ::waitpid(kind, nullptr, 0);
    }
    if (ergebnis != 0) {
        // What the second copy wrote helps to see why it did not answer.
        std::ifstream fehler(ordner / "stderr.txt");
        for (std::string zeile; std::getline(fehler, zeile);) ADD_FAILURE() << zeile;
    }
    EXPECT_EQ(ergebnis, 0) << (testenv::Meldungen().boxes.empty() ? "" : testenv::Meldungen().boxes[0].text);
    EXPECT_TRUE(partnerGefunden);
    ASSERT_EQ(unterschiede.size(), 1U);
    EXPECT_EQ(unterschiede[0].zeile, 2);
    EXPECT_EQ(unterschiede[0].spalte, 3);
    doc.OnCloseDocument();
    datenschule::Leeren();
    testenv::Meldungen().Clear();
}

}  // namespace
