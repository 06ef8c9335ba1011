// The demo school's published pages as a pupil or teacher sees them in a
// browser: the timetables of the classes with their index page, a list (the
// classes' subject hours) and a report (the teachers' free periods) written
// as HTML from the print choice, and the static Info site
// that `horix --html` writes. Every image and stylesheet loads, every link
// leads to a written page, umlauts show as written in the charset each page
// declares, the timetables show the lessons placed, and a screenshot of
// each kind of page goes to the screenshot tour's folder.

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "model/daten.h"
#include "model/elementptrliste.h"
#include "model/elliste.h"
#include "model/fa.h"
#include "model/kla.h"
#include "model/le.h"
#include "model/stpel.h"
#include "model/unt.h"
#include "model/untliste.h"
#include "report/bericht.h"
#include "report/listehtml.h"
#include "seitenpruefung.h"
#include "support/htmldienste.h"
#include "support/prozessstart.h"
#include "support/stpdemoschule.h"
#include "timetable/stp.h"
#include "timetable/stpbericht.h"
#include "timetable/stpdis.h"
#include "timetable/stplayout.h"
#include "timetable/stpliste.h"

extern char** environ;

namespace fs = std::filesystem;

namespace {

// The build folder (tests/browser/ lies below it), the program's folder in
// it, and the folder of the screenshot tour.
fs::path BauOrdner() { return fs::canonical("/proc/self/exe").parent_path().parent_path().parent_path(); }
fs::path ProgrammOrdnerImBau() { return BauOrdner() / "src" / "app"; }
fs::path TourOrdner() { return BauOrdner() / "screenshots"; }

// The save dialog answers with the file set last; the navigation images lie
// beside the built program.
class CSeitenDienste final : public HtmlTestDienste {
public:
    std::optional<std::string> DateiWaehlen(const std::string&, const std::string&, const std::string&) override
    {
        return pfad.string();
    }
    fs::path ProgrammOrdner() override { return ProgrammOrdnerImBau(); }

    fs::path pfad;
};

// The timetables of every element of the format's kind as HTML pages with
// their index page `datei`.
void Stundenplaene(const std::string& format, const fs::path& datei, CSeitenDienste& dienste)
{
    CStp* stp = FindStp(format);
    ASSERT_NE(stp, nullptr) << format;
    CElListe* liste = TheDaten().GetListe(stp->m_cArt);
    CStpLayout layout(*stp);
    layout.Build(*stp);
    layout.m_pElement = dynamic_cast<CStpEl*>(liste->GetAt(0));
    layout.Fill();
    CStpDis dis(*stp, layout);
    dis.m_fnDruckWahl = [liste](CElementPtrListe& auswahl, CStpDis::CDruckWahl& wahl) {
        auswahl.m_apElemente.clear();
        for (const auto& element : liste->Elemente()) auswahl.m_apElemente.push_back(element.get());
        wahl.bHtml = true;
        return true;
    };
    fs::create_directories(datei.parent_path());
    dienste.pfad = datei;
    // The pages are written instead of a print.
    EXPECT_FALSE(dis.PreparePrintJob());
}

// A list report of the timetable over every element of its kind.
void ListenBericht(CStp& stp, const fs::path& datei, CSeitenDienste& dienste)
{
    CStpLayout layout(stp);
    layout.Build(stp);
    for (const auto& element : TheDaten().GetListe(stp.m_cArt)->Elemente())
        if (auto* el = dynamic_cast<CStpEl*>(element.get())) layout.m_apAuswahl.push_back(el);
    std::unique_ptr<CStpListenBericht> bericht = ErstelleStpListenBericht(layout, nullptr, nullptr);
    ASSERT_NE(bericht, nullptr);
    fs::create_directories(datei.parent_path());
    dienste.pfad = datei;
    ASSERT_EQ(bericht->StartHtml(bericht->m_strTitel), 1);
    bericht->Erstellen();
    WriteListeHtml(*bericht);
    ASSERT_TRUE(EndListeHtml(*bericht));
}

// `horix --html=FOLDER` on the data file, without a display, its settings in
// a folder of their own; the exit code.
int InfoSeiteSchreiben(const fs::path& datei, const fs::path& ordner)
{
    std::vector<std::string> umgebung;
    for (char** e = environ; *e != nullptr; ++e) {
        const std::string eintrag = *e;
        if (eintrag.rfind("DISPLAY=", 0) != 0 && eintrag.rfind("WAYLAND_DISPLAY=", 0) != 0 &&
            eintrag.rfind("HORIX_CONFIG_DIR=", 0) != 0)
            umgebung.push_back(eintrag);
    }
    const fs::path konfig = datei.parent_path() / "horix_konfig";
    fs::create_directories(konfig);
    umgebung.push_back("HORIX_CONFIG_DIR=" + konfig.string());
    fs::create_directories(ordner);
    const pid_t kind = ProzessStarten({(ProgrammOrdnerImBau() / "horix").string(), "--html=" + ordner.string(),
                                       datei.string()},
                                      std::move(umgebung), datei.parent_path(), datei.parent_path() / "stderr.txt");
    int status = 0;
    if (kind <= 0 || ::waitpid(kind, &status, 0) != kind || !WIFEXITED(status)) return -1;
    return WEXITSTATUS(status);
}

std::vector<fs::path> HtmlDateien(const fs::path& ordner)
{
    std::vector<fs::path> dateien;
    for (const fs::directory_entry& e : fs::recursive_directory_iterator(ordner))
        if (e.path().extension() == ".htm") dateien.push_back(e.path());
    std::sort(dateien.begin(), dateien.end());
    return dateien;
}

const CGeseheneSeite* Gesehen(const CBrowserBericht& bericht, const fs::path& datei)
{
    for (const CGeseheneSeite& seite : bericht.seiten)
        if (seite.datei == datei) return &seite;
    return nullptr;
}

// The class with the most placed lessons, and the subjects and teachers of
// those lessons.
std::pair<const CKla*, std::set<std::string>> KlasseMitUnterricht()
{
    std::pair<const CKla*, std::set<std::string>> beste{nullptr, {}};
    for (const auto& element : TheDaten().GetListe('K')->Elemente()) {
        const auto* kla = dynamic_cast<const CKla*>(element.get());
        if (kla == nullptr) continue;
        std::set<std::string> faecher;
        for (const auto& unt : TheUntListe().Unterrichte()) {
            const bool platziert = std::any_of(unt->m_aStd.begin(), unt->m_aStd.end(),
                                               [](const CUntStd& std) { return std.IstPlatziert(); });
            if (!platziert || std::find(unt->m_apKla.begin(), unt->m_apKla.end(), kla) == unt->m_apKla.end()) continue;
            for (const CFa* fa : unt->m_apFa) faecher.insert(fa->m_strName);
            for (const CLe* le : unt->m_apLe) faecher.insert(le->m_strName);
        }
        if (faecher.size() > beste.second.size()) beste = {kla, faecher};
    }
    return beste;
}

TEST(BrowserSeiten, TheDemoSchoolsPagesShowAsWritten)
{
    ASSERT_TRUE(fs::exists(ChromiumProgramm())) << "scripts/install-deps installs chromium";
    ASSERT_TRUE(fs::exists(ProgrammOrdnerImBau() / "horix")) << "build the horix program first";
    CStpDemoSchule demo("browserseiten");
    ASSERT_TRUE(demo.Geladen());
    const fs::path ordner = demo.Ordner() / "seiten";
    const auto [klasse, faecher] = KlasseMitUnterricht();
    ASSERT_NE(klasse, nullptr);
    {
        CSeitenDienste dienste;
        Stundenplaene("Kla1", ordner / "stundenplaene" / "klassen.htm", dienste);
        ASSERT_NE(FindStp("Kla94"), nullptr);
        ListenBericht(*FindStp("Kla94"), ordner / "liste" / "fachstunden.htm", dienste);
        CStp freieStunden('L', 92);
        ListenBericht(freieStunden, ordner / "bericht" / "freistunden.htm", dienste);
    }
    ASSERT_EQ(InfoSeiteSchreiben(demo.Ordner() / "demo.kvn", ordner / "info"), 0);

    // One screenshot of each kind of page for the tour.
    const fs::path plan = ordner / "stundenplaene" / ("klassen_" + SicherDateiName(klasse->m_strName) + ".htm");
    fs::create_directories(TourOrdner());
    std::vector<CBildschirmfoto> fotos = {
        {plan, TourOrdner() / "html_stundenplan.png"},
        {ordner / "stundenplaene" / "klassen.htm", TourOrdner() / "html_index.png"},
        {ordner / "liste" / "fachstunden_1.htm", TourOrdner() / "html_liste.png"},
        {ordner / "bericht" / "freistunden.htm", TourOrdner() / "html_bericht.png"},
        {ordner / "info" / "default.htm", TourOrdner() / "html_info.png"},
    };
    const std::vector<fs::path> dateien = HtmlDateien(ordner);
    // The Info site's timetable of the first class, in the folder of its week.
    const auto infoPlan = std::find_if(dateien.begin(), dateien.end(), [](const fs::path& datei) {
        return datei.filename() == "c00001.htm" && datei.parent_path().filename() == "c";
    });
    ASSERT_NE(infoPlan, dateien.end());
    fotos.push_back({*infoPlan, TourOrdner() / "html_info_stundenplan.png"});

    const CBrowserBericht bericht = SeitenImBrowser(dateien, fotos, demo.Ordner());
    ASSERT_EQ(bericht.fehler, "");
    EXPECT_EQ(bericht.fehlendeFotos, std::vector<fs::path>{});
    std::set<std::string> zeichensaetze;
    for (const fs::path& datei : dateien) {
        SCOPED_TRACE(datei.lexically_relative(ordner).string());
        const CGeseheneSeite* seite = Gesehen(bericht, datei);
        ASSERT_NE(seite, nullptr);
        EXPECT_EQ(seite->fehlendeBilder, std::vector<std::string>{});
        EXPECT_EQ(seite->fehlendeStile, std::vector<std::string>{});
        for (const fs::path& ziel : seite->ziele) EXPECT_TRUE(fs::is_regular_file(ziel)) << ziel;
        // No character the browser could not decode, no UTF-8 read as Latin-1.
        EXPECT_EQ(seite->text.find("\xEF\xBF\xBD"), std::string::npos) << seite->text;
        EXPECT_EQ(seite->text.find("\xC3\x83"), std::string::npos) << seite->text;
        zeichensaetze.insert(seite->zeichensatz);
    }
    // Pages of both charsets were read: the Info site's UTF-8 and the
    // print choice's windows-1252.
    EXPECT_EQ(zeichensaetze, (std::set<std::string>{"UTF-8", "windows-1252"}));

    // Umlauts as written: the navigation images' texts of the timetables in
    // windows-1252, the kinds of the Info site's navigation in UTF-8.
    const CGeseheneSeite* stundenplan = Gesehen(bericht, plan);
    ASSERT_NE(stundenplan, nullptr) << plan;
    EXPECT_EQ(stundenplan->zeichensatz, "windows-1252");
    const std::vector<std::string>& texte = stundenplan->bildTexte;
    EXPECT_NE(std::find(texte.begin(), texte.end(), "Verzweigung zu Index"), texte.end());
    EXPECT_TRUE(std::find(texte.begin(), texte.end(), "Nächster Stundenplan") != texte.end() ||
                std::find(texte.begin(), texte.end(), "Voriger Stundenplan") != texte.end());
    const CGeseheneSeite* navigation = Gesehen(bericht, ordner / "info" / "frames" / "navbar.htm");
    ASSERT_NE(navigation, nullptr);
    EXPECT_NE(navigation->text.find("Räume"), std::string::npos) << navigation->text;
    // The navigation leads to the week's page of every class, teacher and room.
    EXPECT_GE(navigation->ziele.size(), 12U + 21U + 19U);

    // The timetable of the class shows its placed lessons, from the print
    // choice and on the Info site (its page numbered by its place in the
    // class list).
    const auto& klassen = TheDaten().GetListe('K')->Elemente();
    const auto platz = std::find_if(klassen.begin(), klassen.end(), [&](const auto& e) { return e.get() == klasse; });
    char infoName[32] = {};
    std::snprintf(infoName, sizeof infoName, "c%05d.htm", static_cast<int>(platz - klassen.begin()) + 1);
    const fs::path infoPlanDerKlasse = infoPlan->parent_path() / infoName;
    for (const fs::path& datei : {plan, infoPlanDerKlasse}) {
        const CGeseheneSeite* seite = Gesehen(bericht, datei);
        ASSERT_NE(seite, nullptr) << datei;
        EXPECT_NE(seite->text.find(klasse->m_strName), std::string::npos) << datei;
        for (const std::string& fach : faecher) EXPECT_NE(seite->text.find(fach), std::string::npos) << fach << " " << datei;
    }
}

}  // namespace
