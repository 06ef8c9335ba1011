// The value reports of the report catalogue: each is built over the chosen
// elements under its own title, and rebuilding shows every element once.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "model/elementptrliste.h"
#include "support/datenschule.h"
#include "support/listenzeilen.h"
#include "values/wertberichte.h"

namespace {

using WerteMacher = std::function<std::unique_ptr<CBericht>(const CElementPtrListe*)>;

template <class T>
WerteMacher Macher()
{
    return [](const CElementPtrListe* liste) { return std::make_unique<T>(liste, nullptr, nullptr); };
}

class WerteBerichtTest : public DatenDateiTest {};

TEST_F(WerteBerichtTest, EachReportShowsItsTitleAndTheChosenElementsOnce)
{
    CElementPtrListe lehrer('L');
    lehrer.m_apElemente = {datenschule::Neu('L', "Abt", "Abel"), datenschule::Neu('L', "Bau")};

    struct SFall {
        WerteMacher macher;
        std::string titel;
    };
    const std::vector<SFall> faelle = {
        {Macher<CVtrAbrechnungBericht>(), "Vertretungs-Abrechnung"},
        {Macher<CJahresarbeitBericht>(), "Jahresarbeit / Lehrer"},
        {Macher<CJahresarbeitAufgabenBericht>(), "Jahresarbeit / Aufgaben"},
        {Macher<CWochenwerteBericht>(), "Wochenwerte Summen"},
        {Macher<CAusfallstatistikBericht>(), "Ausfallstatistik"},
        {Macher<CPausenWochenBericht>(), "Wochenübersicht"},
        {Macher<CWochenStatistikBericht>(), "Wochen-Statistik"},
        {Macher<CErzieherBericht>(), "Erzieher"},
        {Macher<CPausenaufsichtBericht>(), "Pausenaufsichten / Tage"},
        {[](const CElementPtrListe* l) {
             return std::make_unique<CPausenaufsichtBericht>(l, nullptr, nullptr, CPausenaufsichtBericht::kNachGaengen);
         },
         "Pausenaufsichten / Gänge"},
        {[](const CElementPtrListe* l) {
             return std::make_unique<CPausenaufsichtBericht>(l, nullptr, nullptr, CPausenaufsichtBericht::kNachLehrern);
         },
         "Pausenaufsichten / Lehrer"},
    };
    for (const SFall& fall : faelle) {
        SCOPED_TRACE(fall.titel);
        const std::unique_ptr<CBericht> bericht = fall.macher(&lehrer);
        EXPECT_EQ(bericht->m_strTitel, fall.titel);
        for (int mal = 0; mal < 2; ++mal) {  // a preview, then the print
            bericht->Erstellen();
            EXPECT_EQ(ListenZeilen(*bericht, 1), (std::vector<std::string>{"Abt - Abel", "Bau"}));
            bericht->Reset();
        }
    }
    CElementPtrListe leer('L');
    CWochenwerteBericht ohne(&leer, nullptr, nullptr);
    ohne.Erstellen();
    EXPECT_TRUE(ohne.m_zeilen.empty());
}

}  // namespace
