// A run on a copy of the school: the school gets exactly the timetable and
// the work files a run on the school itself gives, and the school's data
// stay as they were while the run works.

#include <gtest/gtest.h>

#include <ctime>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "document/asciarchiv.h"
#include "document/datendatei.h"
#include "document/hdoc.h"
#include "document/schulkopie.h"
#include "model/optimiererdienste.h"
#include "model/periodenverw.h"
#include "model/unt.h"
#include "model/untliste.h"
#include "model/untstd.h"
#include "model/opteinstellungen.h"
#include "model/schule.h"
#include "optimiser/optbericht.h"
#include "optimiser/optimierung.h"
#include "optimiser/slotbewertung.h"
#include "optimiser/uzeitpruefer.h"
#include "schulgenerator/schulgenerator.h"
#include "support/testenv.h"

namespace {

namespace fs = std::filesystem;

std::time_t FesteUhr() { return 1'700'000'000; }

// The data file of the current school.
std::string Datenbytes()
{
    CHDoc doc{CHDoc::NurDaten{}};
    CAsciArchiv archiv = CAsciArchiv::ZumSchreiben();
    doc.Serialize(archiv);
    return archiv.NimmBytes();
}

// The first line where two data files differ, for the failure message.
std::string ErsteAbweichung(const std::string& a, const std::string& b)
{
    std::size_t i = 0;
    while (i < a.size() && i < b.size() && a[i] == b[i]) ++i;
    const std::size_t anfang = a.rfind('\n', i) == std::string::npos ? 0 : a.rfind('\n', i) + 1;
    return a.substr(anfang, a.find('\r', anfang) - anfang) + " | " + b.substr(anfang, b.find('\r', anfang) - anfang);
}

// The data file without the marks of shared slots in the placement records
// (and so without the trailer's sums of them): a run on the school leaves
// the mark at every period that shared its slot at some point of the run, a
// run on a copy leaves the school the marks of the plan it hands over. The
// marks are taken off every lesson and every term's copy while the file is
// written, since a copy that differs from the other terms' copies only in
// the mark would also be written as a term of its own.
std::string OhneTeilungsMarken()
{
    std::vector<CUnt*> unterrichte;
    for (const auto& unt : TheUntListe().Unterrichte()) unterrichte.push_back(unt.get());
    for (const auto& tabelle : ThePeriodenVerw().m_apUntPerioden) {
        for (CUnt* kopie : tabelle->m_apKopien) {
            if (kopie != nullptr) unterrichte.push_back(kopie);
        }
    }
    std::vector<std::uint8_t*> markiert;
    for (CUnt* unt : unterrichte) {
        for (CUntStd& std : unt->m_aStd) {
            if ((std.m_nFlags & CUntStd::kMarkeK) == 0) continue;
            std.m_nFlags &= static_cast<std::uint8_t>(~CUntStd::kMarkeK);
            markiert.push_back(&std.m_nFlags);
        }
    }
    std::string bytes = Datenbytes();
    for (std::uint8_t* flags : markiert) *flags |= CUntStd::kMarkeK;
    if (const std::size_t rm = bytes.find("\nRM1"); rm != std::string::npos) bytes.resize(rm);
    return bytes;
}

// Keeps the work files as bytes; with `kopieren` the run gets a copy of the
// current school, whose data file is compared with the one before the run
// whenever the run reports.
class KopieBericht final : public IOptBericht {
public:
    KopieBericht(bool kopieren, int stoppNach, bool ohneZeilen = false)
        : m_bKopieren(kopieren), m_nStoppNach(stoppNach), m_bOhneZeilen(ohneZeilen)
    {
        if (kopieren) m_strGeladen = OhneTeilungsMarken();
    }

    // The run prepares on the school before it copies it: entering the
    // placements marks the periods that share a slot (the courses of a
    // band), and nothing else may change. From the first copy on the
    // school stays exactly as it is; the variants computed side by side
    // copy the run's copy.
    std::unique_ptr<CSchule> SchuleFuerLauf() override
    {
        if (!m_bKopieren) return nullptr;
        if (m_pQuelle == nullptr) {
            m_pQuelle = &TheSchule();
            m_strQuelle = Datenbytes();
            const std::string ohneMarken = OhneTeilungsMarken();
            EXPECT_TRUE(ohneMarken == m_strGeladen) << ErsteAbweichung(ohneMarken, m_strGeladen);
        }
        return SchuleKopieren();
    }
    bool SpeichereArbeitsdatei(const fs::path& /*pfad*/) override
    {
        m_aArbeitsdateien.push_back(Datenbytes());
        QuellePruefen();
        return true;
    }
    [[nodiscard]] fs::path Ablageordner() const override { return "arbeit"; }
    // Without progress rows the plan variants are computed side by side.
    [[nodiscard]] bool FortschrittZeilen() const override { return !m_bOhneZeilen; }
    void VarianteFertig(int /*serie*/, int /*plan*/, const COptErgebnis& /*zeile*/) override
    {
        ++m_nVarianten;
        QuellePruefen();
    }
    void Fortschritt(const COptErgebnis& /*zeile*/) override
    {
        QuellePruefen();
        if (m_nStoppNach >= 0 && m_nVarianten >= m_nStoppNach) TheOptimierung().m_nLaufFlags |= COptimierung::kStop;
    }

    std::vector<std::string> m_aArbeitsdateien;
    int m_nQuelleGeaendert = 0;  // reports at which the school's data differed

private:
    void QuellePruefen()
    {
        if (m_pQuelle == nullptr) return;
        const CSchulAuswahl auswahl(*m_pQuelle);
        if (Datenbytes() != m_strQuelle) ++m_nQuelleGeaendert;
    }

    bool m_bKopieren;
    int m_nStoppNach;  // variants finished before the stop; -1 none
    bool m_bOhneZeilen;
    int m_nVarianten = 0;
    CSchule* m_pQuelle = nullptr;
    std::string m_strGeladen;  // the school's data file as loaded, without marks
    std::string m_strQuelle;   // the same when the run took its copy
};

struct Ergebnis {
    std::string datei;  // the school's data file after the run, without marks
    std::vector<std::string> arbeitsdateien;
    COptErgebnis beste;
    bool gestoppt = false;
    long long platzierungen = 0;  // the hours the placement passes placed
};

class LaufKopieTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_pVorher = OptimiererAnmelden();
        SetDatenDateiUhr(&FesteUhr);
    }
    void TearDown() override
    {
        SetDatenDateiUhr(nullptr);
        SetOptimiererDienste(m_pVorher);
        testenv::Meldungen().Clear();
    }

    // A short run of strategy A on the school of the data file.
    static Ergebnis Lauf(const fs::path& datei, bool kopieren, int stoppNach, bool nebeneinander = false)
    {
        Ergebnis ergebnis;
        CHDoc doc;
        EXPECT_TRUE(doc.OnOpenDocument(datei));
        COptEinstellungen& e = TheOptEinstellungen();
        e.m_cStrategie = 'A';
        e.m_nPlaeneJeSerie = 2;
        e.m_nSchritteJePlan = 1;
        e.m_nProzentKlassenstunden = 0;
        KopieBericht bericht(kopieren, stoppNach, nebeneinander);
        COptimierung& opt = TheOptimierung();
        EXPECT_TRUE(opt.Run(bericht));
        EXPECT_EQ(bericht.m_nQuelleGeaendert, 0);
        EXPECT_EQ(COptimierung::GetPlanung(), 0);
        EXPECT_EQ(opt.m_nLaufStatus, 2);
        ergebnis.datei = OhneTeilungsMarken();
        ergebnis.arbeitsdateien = bericht.m_aArbeitsdateien;
        ergebnis.beste = opt.m_Ergebnisse.m_aBeste[0];
        ergebnis.gestoppt = opt.Gestoppt();
        ergebnis.platzierungen = opt.m_SetzListe.Platzierungen();
        TheBewertung().Zuruecksetzen();
        doc.OnCloseDocument();
        return ergebnis;
    }

    IOptimiererDienste* m_pVorher = nullptr;
};

TEST_F(LaufKopieTest, TheCopyOfASchoolWritesTheSchoolsDataFile)
{
    CHDoc doc;
    ASSERT_TRUE(doc.OnOpenDocument(testenv::DemoKopie()));
    const std::string vorher = Datenbytes();
    CSchule& schule = TheSchule();
    testenv::Meldungen().Clear();
    std::unique_ptr<CSchule> kopie = SchuleKopieren();
    EXPECT_TRUE(testenv::Meldungen().boxes.empty());
    ASSERT_NE(kopie, nullptr);
    EXPECT_EQ(&TheSchule(), &schule);
    EXPECT_EQ(CHDoc::GetAktuell(), &doc);
    EXPECT_TRUE(CHDoc::IsDokumentBereit());
    EXPECT_EQ(Datenbytes(), vorher);
    {
        const CSchulAuswahl auswahl(*kopie);
        const std::string kopiert = Datenbytes();
        EXPECT_TRUE(kopiert == vorher) << ErsteAbweichung(kopiert, vorher);
    }
    doc.OnCloseDocument();
}

TEST_F(LaufKopieTest, ARunOnACopyGivesWhatARunOnTheSchoolGives)
{
    // A generated school as a data file beside the demo school.
    const fs::path erzeugt = testenv::FreshDir("laufkopie") / "erzeugt.kvn";
    {
        CSchule schule;
        const CSchulAuswahl auswahl(schule);
        CSchulGenerator(11, {.klassen = 4, .lehrer = 9, .faecher = 10, .raeume = 6, .unterrichte = 70,
                             .platzierteUnterrichte = 10})
            .Erzeuge();
        std::ofstream(erzeugt, std::ios::binary) << Datenbytes();
    }
    // The last case computes the plan variants on the copy side by side.
    struct Fall {
        fs::path datei;
        int stoppNach;
        bool nebeneinander;
    };
    for (const Fall& f : {Fall{testenv::DemoDatei(), -1, false}, Fall{testenv::DemoDatei(), 1, false},
                          Fall{erzeugt, -1, false}, Fall{testenv::DemoDatei(), -1, true}}) {
        SCOPED_TRACE(f.datei.filename().string() + " " + std::to_string(f.stoppNach) + (f.nebeneinander ? " +" : ""));
        const Ergebnis hier = Lauf(f.datei, false, f.stoppNach);
        const Ergebnis kopiert = Lauf(f.datei, true, f.stoppNach, f.nebeneinander);
        EXPECT_EQ(kopiert.gestoppt, f.stoppNach >= 0);
        EXPECT_EQ(kopiert.beste, hier.beste);
        // The run counts the placements made on its copy or its variants' copies.
        EXPECT_GT(hier.platzierungen, 0);
        EXPECT_EQ(kopiert.platzierungen, hier.platzierungen);
        const std::string& a = kopiert.datei;
        const std::string& b = hier.datei;
        EXPECT_TRUE(a == b) << ErsteAbweichung(a, b);
        ASSERT_EQ(kopiert.arbeitsdateien.size(), hier.arbeitsdateien.size());
        EXPECT_FALSE(kopiert.arbeitsdateien.empty());
        for (std::size_t n = 0; n < hier.arbeitsdateien.size(); ++n) {
            EXPECT_TRUE(kopiert.arbeitsdateien[n] == hier.arbeitsdateien[n])
                << n << ": " << ErsteAbweichung(kopiert.arbeitsdateien[n], hier.arbeitsdateien[n]);
        }
    }
}

}  // namespace
