// Atlantis asks the running program to show a class's timetable: the main
// window's link opens the class format's window for the class, and a
// second request brings the same window to the top for another class.

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include <QApplication>
#include <QCoreApplication>
#include <QMdiArea>
#include <QMdiSubWindow>

#include "app/instanzkanal.h"
#include "app/instanzlink.h"
#include "app/ui/instanzverbindung.h"
#include "app/ui/mainframe.h"
#include "interfaces/germany/atlantislink.h"
#include "model/daten.h"
#include "model/kla.h"
#include "substitution/tavero.h"
#include "support/ui/fenstermodule_geladen.h"
#include "support/datenschule.h"
#include "support/testenv.h"
#include "support/vorlagen_testapp.h"
#include "timetable/stp.h"
#include "timetable/stplayout.h"
#include "timetable/timetablebefehle.h"
#include "timetable/ui/stpdisview.h"
#include "support/ui/stpfensterumfeld.h"

namespace {

using L = CAtlantisLink;

// The sockets in a folder of the test while it runs.
class CAtlantisOrdner {
public:
    explicit CAtlantisOrdner(const std::string& name)
    {
        if (const char* alt = std::getenv("XDG_RUNTIME_DIR")) m_Vorher = alt;
        ::setenv("XDG_RUNTIME_DIR", testenv::FreshDir(name).c_str(), 1);
    }
    ~CAtlantisOrdner()
    {
        if (m_Vorher) {
            ::setenv("XDG_RUNTIME_DIR", m_Vorher->c_str(), 1);
        } else {
            ::unsetenv("XDG_RUNTIME_DIR");
        }
    }
    CAtlantisOrdner(const CAtlantisOrdner&) = delete;
    CAtlantisOrdner& operator=(const CAtlantisOrdner&) = delete;

private:
    std::optional<std::string> m_Vorher;
};

class AtlantisFensterTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(stpfenster::Anmelden(umfeld));
        k1a = static_cast<CKla*>(datenschule::Neu('K', "1a"));
        k1b = static_cast<CKla*>(datenschule::Neu('K', "1b"));
        datenschule::Neu('L', "Hugo");
        stpfenster::StandardFormat('K', "Kla1");
        stpfenster::StandardFormat('L', "Le1");
    }
    void TearDown() override
    {
        TheTavero().SetVtrModus(false);
        stpfenster::Abmelden(umfeld);
    }
    // Atlantis's request 100 for a class; the answer code.
    std::vector<std::uint32_t> Zeigen(const std::string& klasse)
    {
        std::vector<std::uint8_t> block(L::kAnfrageGroesse, 0);
        block[L::kArt] = 'K';
        std::copy(klasse.begin(), klasse.end(), block.begin() + L::kName);
        bloecke[L::kAnfrageBlock] = block;
        std::vector<std::uint32_t> codes;
        kanal->SetEmpfaenger([&codes](const CKanalAnfrage& anfrage) -> std::int64_t {
            codes.push_back(anfrage.code);
            return 1;
        });
        kanal->Senden(QCoreApplication::applicationPid(), L::kZeigen, kanal->Handle());
        QApplication::processEvents();
        return codes;
    }

    CAtlantisOrdner ordner{"atlantisfenster"};
    CVorlagenTestUmfeld umfeld{"atlantisfenster_doc", nullptr};
    CKla* k1a = nullptr;
    CKla* k1b = nullptr;
    CVglBloecke bloecke;
    std::optional<CInstanzKanal> kanal;
};

TEST_F(AtlantisFensterTest, TheClassFormatsWindowOpensAndComesToTheTop)
{
    CFensterModuleGeladen appUi;  // the windows' commands
    CMainFrame frame(*umfeld.app);
    CInstanzVerbindung verbindung(frame);
    kanal.emplace(std::string(CInstanzLink::kHorixAtlantis), 900, CInstanzKanal::StandardOrdner(), bloecke,
                  std::string(CInstanzLink::kAtlantisHorix));
    ASSERT_TRUE(kanal->IstBereit());

    EXPECT_EQ(Zeigen("1b"), std::vector<std::uint32_t>{103});
    ASSERT_EQ(frame.MdiArea()->subWindowList().size(), 1);
    QMdiSubWindow* fenster = frame.MdiArea()->subWindowList().front();
    auto* sicht = fenster->findChild<CStpDisView*>();
    ASSERT_NE(sicht, nullptr);
    EXPECT_EQ(sicht->GetLayout().m_pElement, k1b);
    EXPECT_TRUE(TheTavero().m_bVtrModus);

    // Another window on top; the next request brings the class window back
    // and switches it to 1a, in the same window.
    ASSERT_NE(stpfenster::Oeffnen(frame, befehl::kStpLehrer), nullptr);
    ASSERT_NE(frame.MdiArea()->activeSubWindow(), fenster);
    EXPECT_EQ(Zeigen("1a"), std::vector<std::uint32_t>{103});
    EXPECT_EQ(frame.MdiArea()->activeSubWindow(), fenster);
    EXPECT_EQ(sicht->GetLayout().m_pElement, k1a);

    // A class the school does not have: status 3, the window stays.
    EXPECT_EQ(Zeigen("9z"), std::vector<std::uint32_t>{102});
    EXPECT_EQ(bloecke[L::kAnfrageBlock][L::kStatus], 3);
    EXPECT_EQ(sicht->GetLayout().m_pElement, k1a);
}

}  // namespace
