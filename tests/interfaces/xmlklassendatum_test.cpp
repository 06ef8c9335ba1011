// The first and last day of a class read from an XML file into the demo
// school: a real day is taken in any of its spellings, zeros mean no date,
// and a text that is no day is named in the message list and fails the
// file, so that no export writes a date of nothing.

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <string>

#include "interfaces/xmltransfer.h"
#include "model/imexsatzkern.h"
#include "model/kla.h"
#include "support/automeldungenrecorder.h"
#include "support/dateitext.h"
#include "support/demoimportschule.h"

namespace {

using XmlKlassenDatum = DemoImportTest;

const CKla* Klasse(const std::string& name)
{
    return dynamic_cast<const CKla*>(TheDaten().GetListe('K')->FindByName(name, CElListe::kNameStill));
}

TEST_F(XmlKlassenDatum, ARealDayIsTakenAndATextThatIsNoneIsRefused)
{
    struct Fall {
        const char* klasse;
        const char* beginn;
        int ymd;      // 0: the class has no first day
        bool refused;
    };
    const Fall faelle[] = {
        {"9a", "20240915", 20240915, false},
        {"9b", "2024-09-16", 20240916, false},
        {"9c", "17.09.2024", 20240917, false},
        {"9d", "00000000", 0, false},
        {"9e", "20250231", 0, true},
        {"9f", "31.02.2025", 0, true},
        {"9g", "irgendwann", 0, true},
    };
    const auto dokument = [](const Fall& f) {
        return std::string("<class id=\"CL_") + f.klasse + "\"><begindate>" + f.beginn + "</begindate></class>\n";
    };
    const std::string kopf = "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>\n<document><classes>\n";
    const std::string schluss = "</classes></document>\n";
    const auto ordner = testenv::FreshDir("xml_klassendatum");
    AutoMeldungenRecorder meldungen;
    // Each text that is no day fails its file alone, named with the line
    // of its class (line 3).
    std::string xml = kopf;
    for (const Fall& f : faelle) {
        if (f.refused) {
            DateiSchreiben(ordner / "klassen.xml", kopf + dokument(f) + schluss);
            EXPECT_NE(XmlImportTransfer((ordner / "klassen.xml").string(), {}, {}), 0) << f.klasse;
        } else {
            xml += dokument(f);
        }
    }
    DateiSchreiben(ordner / "klassen.xml", xml + schluss);
    ASSERT_EQ(XmlImportTransfer((ordner / "klassen.xml").string(), {}, {}), 0);
    SpeichernUndOeffnen();
    int zeile = 3;
    for (const Fall& f : faelle) {
        if (f.refused) {
            EXPECT_EQ(Klasse(f.klasse), nullptr) << f.klasse;
            EXPECT_TRUE(std::any_of(meldungen.eintraege.begin(), meldungen.eintraege.end(), [&](const auto& eintrag) {
                return eintrag.nr == CImExSatzKern::kTextAblehnung &&
                       eintrag.text.find("klassen.xml, Zeile 3: ") != std::string::npos &&
                       eintrag.text.find(std::string("'") + f.beginn + "'") != std::string::npos;
            })) << f.beginn;
            continue;
        }
        SCOPED_TRACE(f.klasse);
        const CKla* klasse = Klasse(f.klasse);
        ASSERT_NE(klasse, nullptr);
        const bool gegeben = (klasse->m_nKlaFlagsA & CKla::kVonLeer) == 0;
        EXPECT_EQ(gegeben, f.ymd != 0);
        if (f.ymd != 0) {
            EXPECT_EQ(klasse->m_DatumVon.GetYmd(), f.ymd);
        }
        // A class taken is named by no refusal.
        const std::string ort = (ordner / "klassen.xml").string() + ", Zeile " + std::to_string(zeile++) + ": ";
        for (const auto& eintrag : meldungen.eintraege) {
            EXPECT_FALSE(eintrag.text.find(ort) != std::string::npos &&
                         eintrag.text.find(std::string("'") + f.beginn + "'") != std::string::npos)
                << eintrag.text;
        }
    }

    // Exported again, no class carries a first day of nothing.
    ASSERT_EQ(XmlExportTransfer((ordner / "zurueck.xml").string(), {}, {}), 0);
    std::ifstream datei(ordner / "zurueck.xml", std::ios::binary);
    const std::string zurueck{std::istreambuf_iterator<char>(datei), {}};
    EXPECT_EQ(zurueck.find("00000000"), std::string::npos);
    EXPECT_NE(zurueck.find("<begindate>20240915</begindate>"), std::string::npos);
}

}  // namespace
