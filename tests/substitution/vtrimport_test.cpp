// Importing the substitution data of another file: with the existing data
// kept, records held already are skipped, an overlapping absence is listed
// in the diagnosis and stops the import before the substitutions.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "base/ascizeilen.h"
#include "model/absenzgrund.h"
#include "model/daten.h"
#include "model/elementdatei.h"
#include "model/elliste.h"
#include "model/vertretungsdatei.h"
#include "planning/diagitem.h"
#include "substitution/abszeitraum.h"
#include "substitution/diagitemimpvtr.h"
#include "substitution/veranstaltung.h"
#include "substitution/vertretung.h"
#include "substitution/vertretungsdatei.h"
#include "substitution/vtrimport.h"

#include "kalenderschule.h"

namespace {

constexpr int kImportMontag = 20240902;

class VtrImportTest : public KalenderSchulTest {
protected:
    void SetUp() override
    {
        KalenderSchulTest::SetUp();
        m_pVorher = GetVertretungsDatei();
        m_nFlags2 = TheTavero().m_Flags2;
        VertretungsDateiAnmelden();
        SetVtrImportDiagOeffner([this](std::unique_ptr<CDiagItemList>& liste) {
            m_pDiagnose = std::move(liste);
            ++m_nGeoeffnet;
        });
    }
    void TearDown() override
    {
        SetVtrImportDiagOeffner({});
        SetVertretungsDatei(m_pVorher);
        TheTavero().m_Flags2 = m_nFlags2;
        TheTavero().ImportDiag().reset();
        KalenderSchulTest::TearDown();
    }

    // The records held as the data file writes them, with a calendar day
    // record among them.
    static std::vector<std::string> Schreiben()
    {
        IVertretungsDatei& datei = *GetVertretungsDatei();
        CAsciZeilen zeilen;
        for (int i = 0; i < datei.AbsenzZahl(); ++i) datei.WriteAbsenz(i, zeilen);
        for (int i = 0; i < datei.ZeitraumZahl(); ++i) datei.WriteZeitraum(i, zeilen);
        for (int i = 0; i < datei.VertretungZahl(); ++i) datei.WriteVertretung(i, zeilen);
        for (int i = 0; i < datei.VeranstaltungZahl(); ++i) datei.WriteVeranstaltung(i, zeilen);
        zeilen.FinishLines();
        std::vector<std::string> ergebnis = zeilen.Zeilen();
        ergebnis.insert(ergebnis.begin(), "0K 20240903");
        return ergebnis;
    }
    void Importieren(const std::vector<std::string>& zeilen)
    {
        CVtrImport import;
        import.Beginnen(true);
        for (const std::string& zeile : zeilen) {
            if (!import.Zeile(zeile)) break;
        }
        import.Beenden();
    }
    static CVertretung& Einsatz(int stunde, CElement* lehrer, CElement* vertreter)
    {
        CVertretung& v = TheTavero().NeueVertretung(testenv::Datum(kImportMontag), stunde);
        v.Setze(CVertretung::kFreistehend, true);
        v.m_pLehrer = lehrer;
        v.m_pVertreter = vertreter;
        return v;
    }
    // Hugo absent Monday 1-3, a substitution with its "Va" classes, an
    // event and an absence range.
    void Bestand()
    {
        CTavero& tavero = TheTavero();
        const auto& s = m_Schule;
        GespeicherteAbsenz(s.hugo, kImportMontag, kImportMontag, 1, 3);
        CVertretung& v = Einsatz(2, s.hugo, s.maier);
        v.m_apKlassen = {s.k1a};
        CVeranstaltung& va = tavero.NeueVeranstaltung();
        va.m_nNummer = tavero.NeueVANr();
        va.m_Von = va.m_Bis = testenv::Datum(20240910);
        va.m_nStundeVon = 1;
        va.m_nStundeBis = 2;
        auto zeitraum = std::make_unique<CAbsZeitraum>();
        zeitraum->m_nNummer = 4;
        zeitraum->m_pElement = s.schmidt;
        zeitraum->m_nTag = testenv::Datum(20240905).GetTag();
        zeitraum->m_nStunde = 2;
        tavero.AddZeitraum(std::move(zeitraum));
    }
    static int Aktive(const auto& liste)
    {
        int n = 0;
        for (const auto& eintrag : liste) n += eintrag->IsGeloescht() ? 0 : 1;
        return n;
    }

    IVertretungsDatei* m_pVorher = nullptr;
    std::uint8_t m_nFlags2 = 0;
    std::unique_ptr<CDiagItemList> m_pDiagnose;
    int m_nGeoeffnet = 0;
};

TEST_F(VtrImportTest, TheSameFileImportedTwiceImportsNothingTheSecondTime)
{
    Bestand();
    const std::vector<std::string> zeilen = Schreiben();
    CTavero& tavero = TheTavero();
    tavero.DeleteAll();
    Importieren(zeilen);
    EXPECT_EQ(Aktive(tavero.GetAbsenzen()), 1);
    ASSERT_EQ(Aktive(tavero.GetVertretungen()), 1);
    EXPECT_EQ(tavero.GetVertretungen().front()->m_apKlassen, std::vector<CElement*>{m_Schule.k1a});
    EXPECT_TRUE(tavero.GetVertretungen().front()->Hat(CVertretung::kImportiert));
    EXPECT_EQ(Aktive(tavero.GetVeranstaltungen()), 1);
    EXPECT_EQ(tavero.GetZeitraeume().size(), 1u);
    EXPECT_NE(tavero.GetAbsenzen().front()->m_nMarken & CAbsenz::kImportiert, 0);
    // The free-standing record read has its own day entry, once.
    EXPECT_EQ(tavero.GetEigeneTage().size(), 1u);

    Importieren(zeilen);
    EXPECT_EQ(tavero.GetEigeneTage().size(), 1u);
    EXPECT_EQ(tavero.GetAbsenzen().size(), 1u);
    EXPECT_EQ(tavero.GetVertretungen().size(), 1u);
    EXPECT_EQ(tavero.GetVeranstaltungen().size(), 1u);
    EXPECT_EQ(tavero.GetZeitraeume().size(), 1u);
    // The second run cleared the marks of the first and set none.
    EXPECT_EQ(tavero.GetAbsenzen().front()->m_nMarken & CAbsenz::kImportiert, 0);
    EXPECT_EQ(m_nGeoeffnet, 0);
    EXPECT_EQ(tavero.m_Flags2 & CTavero::kImport, 0);
}

TEST_F(VtrImportTest, AnOverlappingAbsenceIsListedAndStopsTheSubstitutions)
{
    CTavero& tavero = TheTavero();
    const auto& s = m_Schule;
    // The file: Schmidt absent on Tuesday, Hugo absent Monday 1-4, one
    // substitution.
    GespeicherteAbsenz(s.schmidt, 20240903, 20240903, 1, 8);
    CAbsenz& hugo = GespeicherteAbsenz(s.hugo, kImportMontag, kImportMontag, 1, 4);
    Einsatz(5, nullptr, s.maier);
    const std::vector<std::string> zeilen = Schreiben();
    const int nummer = hugo.m_nNummer;
    tavero.DeleteAll();
    GespeicherteAbsenz(s.hugo, kImportMontag, kImportMontag, 1, 3);

    Importieren(zeilen);
    ASSERT_EQ(m_nGeoeffnet, 1);
    ASSERT_NE(m_pDiagnose, nullptr);
    ASSERT_EQ(m_pDiagnose->size(), 1u);
    const auto& eintrag = dynamic_cast<const CDiagItemImpVtr&>(*m_pDiagnose->At(0));
    EXPECT_EQ(eintrag.GetKindText(), "Absenz");
    EXPECT_EQ(eintrag.GetValueText(), "überlappt");
    EXPECT_EQ(eintrag.m_nNummer, nummer);
    EXPECT_EQ(eintrag.m_pElement, s.hugo);
    EXPECT_EQ(eintrag.m_nTag, testenv::Datum(kImportMontag).GetTag());
    // No substitution came in; Schmidt's absence came in deactivated.
    EXPECT_TRUE(tavero.GetVertretungen().empty());
    ASSERT_EQ(tavero.GetAbsenzen().size(), 2u);
    EXPECT_TRUE(tavero.GetAbsenzen().back()->IsGeloescht());
    EXPECT_EQ(tavero.GetAbsenzen().back()->m_pElement, s.schmidt);
    EXPECT_FALSE(tavero.GetAbsenzen().front()->IsGeloescht());
}

TEST_F(VtrImportTest, DiagnosisTextsByKindAndProblem)
{
    struct Fall {
        int art;
        int problem;
        const char* artText;
        const char* problemText;
    };
    const std::vector<Fall> faelle{
        {CDiagItemImpVtr::kAbsenz, CDiagItemImpVtr::kUeberlappt, "Absenz", "überlappt"},
        {CDiagItemImpVtr::kVeranstaltung, CDiagItemImpVtr::kUeberlappt, "Veranstaltung", "überlappt"},
        {3, 2, "3", "2"},
    };
    for (const Fall& f : faelle) {
        CDiagItemImpVtr eintrag;
        eintrag.m_nArt = f.art;
        eintrag.m_nWert = f.problem;
        EXPECT_EQ(eintrag.GetKindText(), f.artText);
        EXPECT_EQ(eintrag.GetValueText(), f.problemText);
    }
    // An absence of an event is listed with the event's number.
    CTavero& tavero = TheTavero();
    tavero.m_Flags2 |= CTavero::kImport;
    tavero.Reset(0);
    GespeicherteAbsenz(m_Schule.hugo, kImportMontag, kImportMontag, 1, 3);
    CAbsenz neu;
    neu.m_pElement = m_Schule.hugo;
    neu.m_Von = neu.m_Bis = testenv::Datum(kImportMontag);
    neu.m_nStundeVon = 3;
    neu.m_nStundeBis = 5;
    neu.m_nVeranstNr = 12;
    EXPECT_EQ(tavero.PruefeImportAbsenz(&neu), 1);
    ASSERT_EQ(tavero.GetImportDiag()->size(), 1u);
    const auto& eintrag = dynamic_cast<const CDiagItemImpVtr&>(*tavero.GetImportDiag()->At(0));
    EXPECT_EQ(eintrag.GetKindText(), "Veranstaltung");
    EXPECT_EQ(eintrag.m_nNummer, 12);
    EXPECT_NE(tavero.m_Flags2 & CTavero::kImportKonflikt, 0);
    // Without element it is skipped without a finding.
    neu.m_pElement = nullptr;
    EXPECT_EQ(tavero.PruefeImportAbsenz(&neu), 1);
    EXPECT_EQ(tavero.GetImportDiag()->size(), 1u);
}

TEST_F(VtrImportTest, SubRecordsFollowTheirMainRecordAndOtherTagsAreSkipped)
{
    CTavero& tavero = TheTavero();
    const auto& s = m_Schule;
    CVertretung& held = Einsatz(2, s.hugo, s.maier);
    held.m_apKlassen = {s.k1a};
    const std::vector<std::string> zeilen = Schreiben();
    std::vector<std::string> unterSaetze;
    for (const std::string& z : zeilen) {
        if (z.starts_with("Vk")) unterSaetze.push_back(z);
    }
    ASSERT_FALSE(unterSaetze.empty());

    CVtrImport import;
    import.Beginnen(true);
    // Lines of another kind are never imported.
    for (const char* zeile : {"0K 20240903", "Ks 1", "Kt x", "Kn 2", "0L Hugo"}) {
        EXPECT_EQ(import.ReadVtrImportZeile(zeile), 1) << zeile;
    }
    // The held record is skipped, and so are its sub-records; a record of
    // the same slot for another substituted teacher is imported with them.
    std::string vtrZeile;
    for (const std::string& z : zeilen) {
        if (z.starts_with("0V")) vtrZeile = z;
    }
    EXPECT_TRUE(import.Zeile(vtrZeile));
    EXPECT_EQ(tavero.GetVertretungen().size(), 1u);
    EXPECT_EQ(import.ReadVtrImportZeile(unterSaetze.front()), 1);
    held.m_pLehrer = s.schmidt;
    EXPECT_TRUE(import.Zeile(vtrZeile));
    ASSERT_EQ(tavero.GetVertretungen().size(), 2u);
    EXPECT_EQ(import.ReadVtrImportZeile(unterSaetze.front()), 0);
    import.Beenden();
}

}  // namespace

namespace {

class VtrImportDateiTest : public VtrImportTest {
protected:
    std::filesystem::path Datei(const std::vector<std::string>& zeilen, const std::string& kopf = "AA01 kv-Horix")
    {
        const std::filesystem::path pfad = testenv::FreshDir("vtrimportdatei") / "andere.kvn";
        std::ofstream datei(pfad, std::ios::binary);
        datei << kopf << "\r\n";
        for (const std::string& zeile : zeilen) datei << zeile << "\r\n";
        return pfad;
    }
    static std::string Grund(const std::string& name, const std::string& langname)
    {
        CAbsenzGrund grund;
        grund.m_strName = name;
        grund.m_strLangname = langname;
        CAsciZeilen zeilen;
        WriteElementRecords(grund, zeilen);
        zeilen.FinishLines();
        return zeilen.Zeilen().front();
    }
};

TEST_F(VtrImportDateiTest, AFileOfAnotherKindIsRefusedAlsoWithoutQuestions)
{
    Bestand();
    const auto pfad = Datei({"0A x"}, "Keine Datendatei");
    for (const bool still : {false, true}) {
        testenv::Meldungen().Clear();
        CVtrImport import;
        EXPECT_EQ(import.ImportVtrDaten(pfad, false, still), -1);
        ASSERT_EQ(testenv::Meldungen().boxes.size(), 1u);
        EXPECT_EQ(testenv::Meldungen().boxes[0].text, "Datei falsch - keine kv-Horix-Datei");
    }
    EXPECT_EQ(Aktive(TheTavero().GetAbsenzen()), 1);
    CVtrImport import;
    EXPECT_EQ(import.ImportVtrDaten(pfad.parent_path() / "fehlt.kvn", false, false), -1);
}

TEST_F(VtrImportDateiTest, CancelAtTheQuestionChangesNothingAndOkReplaces)
{
    Bestand();
    const auto pfad = Datei({});
    testenv::Meldungen().antwort = IDCANCEL;
    CVtrImport import;
    EXPECT_EQ(import.ImportVtrDaten(pfad, false, false), -1);
    testenv::Meldungen().antwort = IDOK;
    ASSERT_EQ(testenv::Meldungen().boxes.size(), 1u);
    EXPECT_NE(testenv::Meldungen().boxes[0].text.find("Fortfahren ?"), std::string::npos);
    EXPECT_EQ(Aktive(TheTavero().GetAbsenzen()), 1);
    EXPECT_EQ(Aktive(TheTavero().GetVertretungen()), 1);

    // OK: the empty file's planning replaces the school's.
    EXPECT_EQ(import.ImportVtrDaten(pfad, false, false), 0);
    EXPECT_EQ(Aktive(TheTavero().GetAbsenzen()), 0);
    EXPECT_EQ(Aktive(TheTavero().GetVertretungen()), 0);
}

TEST_F(VtrImportDateiTest, ReplacingMergesAbsenceReasonsByShortName)
{
    CElListe& gruende = *TheDaten().GetListe('W');
    auto* krank = static_cast<CAbsenzGrund*>(gruende.Add(std::make_unique<CAbsenzGrund>()));
    krank->m_strName = "KR";
    krank->m_strLangname = "alt";
    const int vorher = gruende.GetSize();
    const auto pfad = Datei({Grund("KR", "krank"), Grund("FB", "Fortbildung")});
    CVtrImport import;
    EXPECT_EQ(import.ImportVtrDaten(pfad, false, true), 0);
    EXPECT_TRUE(testenv::Meldungen().boxes.empty());
    EXPECT_EQ(krank->m_strLangname, "krank");
    ASSERT_EQ(gruende.GetSize(), vorher + 1);
    EXPECT_EQ(gruende.FindByName("FB", 0)->m_strLangname, "Fortbildung");
    // Keeping the planning leaves the reasons alone.
    const auto zweite = Datei({Grund("KR", "neu")});
    EXPECT_EQ(import.ImportVtrDaten(zweite, true, false), 0);
    EXPECT_EQ(krank->m_strLangname, "krank");
}

}  // namespace
