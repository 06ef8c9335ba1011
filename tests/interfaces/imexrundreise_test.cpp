// Round trips of the interchange record: the school of the walks exported,
// the kind's entities removed, the records imported and exported again give
// the same values in every field the import reads.

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "exams/klausur.h"
#include "interfaces/imexbase.h"
#include "interfaces/imexsatz.h"
#include "interfaces/imexwalkschule.h"
#include "model/alias.h"
#include "model/bandbedingung.h"
#include "model/daten.h"
#include "model/druckkopffuss.h"
#include "model/elliste.h"
#include "model/ferien.h"
#include "model/student.h"
#include "model/untfolg.h"
#include "model/untliste.h"
#include "support/testenv.h"

namespace {

// A worker without a file: the driver's export step and import dispatch.
class RundreiseWorker final : public CImExBase {
public:
    explicit RundreiseWorker(char modus) : CImExBase(modus) {}
    int Open(int /*art*/) override { return 0; }
    int Close() override { return 0; }
    int ReadRecord(CImExSatz& /*satz*/) override { return 0; }
    int WriteRecord(CImExSatz& /*satz*/) override { return 0; }
    int IsImportEnd(CImExSatz& /*satz*/) override { return 1; }
    int AfterRecord() override { return 0; }
};

struct Satz {
    int zeilenArt = 0;
    std::string zeile;
    std::vector<std::string> felder;  // text after the mode letter
};

// The records of the kind's walk.
std::vector<Satz> SaetzeExportieren(int art, int optionen)
{
    RundreiseWorker worker(CImExBase::kExport);
    CImExSatz satz(art, 0);
    satz.AddOptions(optionen);
    std::vector<Satz> saetze;
    while (!satz.IsEnd()) {
        if (worker.ExportStep(satz) != 0) continue;
        Satz s;
        s.zeile = satz.GetZeile(s.zeilenArt);
        for (int n = 0; n < satz.GetFeldAnzahl(); ++n) s.felder.push_back(satz.GetFeld(n));
        saetze.push_back(std::move(s));
    }
    return saetze;
}

void SaetzeImportieren(int art, int optionen, const std::vector<Satz>& saetze)
{
    RundreiseWorker worker(CImExBase::kImport);
    CImExSatz satz(art);
    satz.AddOptions(optionen);
    for (const Satz& s : saetze) {
        satz.ClearFelder();
        satz.SetZeile(s.zeilenArt, s.zeile, CImExSatz::kFeldErsetzen);
        for (std::size_t n = 1; n < s.felder.size(); ++n) {
            if (!s.felder[n].empty()) satz.SetFeld(static_cast<int>(n), s.felder[n]);
        }
        EXPECT_GE(worker.Dispatch(satz), 0);
    }
    satz.CommitKind();
}

// The fields of both exports compared, those in `ohne` left out (or only
// those in `nur` when given).
void Vergleichen(const std::vector<Satz>& vorher, const std::vector<Satz>& nachher, const std::set<int>& ohne,
                 const std::set<int>& nur = {})
{
    ASSERT_EQ(vorher.size(), nachher.size());
    for (std::size_t i = 0; i < vorher.size(); ++i) {
        for (std::size_t n = 0; n < vorher[i].felder.size(); ++n) {
            const int feld = static_cast<int>(n);
            if (ohne.contains(feld) || (!nur.empty() && !nur.contains(feld))) continue;
            EXPECT_EQ(vorher[i].felder[n], n < nachher[i].felder.size() ? nachher[i].felder[n] : std::string())
                << "record " << i << " field " << n;
        }
    }
}

TEST_F(ImExWalkTest, SchoolHeaderRoundTrip)
{
    TheDaten().m_strSchulart = "GY";
    TheDaten().m_strSchulNummer = "4711";
    TheDruckKopfFuss().m_strSchule = "Gymnasium";
    TheDruckKopfFuss().m_strSchule2 = "Nord";
    const std::vector<Satz> vorher = SaetzeExportieren(kImExSchule, 0);
    TheDaten().m_strSchulart.clear();
    TheDaten().m_strSchulNummer.clear();
    TheDruckKopfFuss() = CDruckKopfFuss();
    testenv::SetSchuljahr(20230904, 20240628);
    SaetzeImportieren(kImExSchule, 0, vorher);
    Vergleichen(vorher, SaetzeExportieren(kImExSchule, 0), {}, {4, 5, 8, 9, 11, 13, 14});
    TheDaten().m_strSchulart.clear();
    TheDaten().m_strSchulNummer.clear();
    TheDruckKopfFuss() = CDruckKopfFuss();
}

TEST_F(ImExWalkTest, HolidaysGroupsAndClassAliasesRoundTrip)
{
    const std::vector<Satz> ferien = SaetzeExportieren(kImExFerien, 0);
    TheFerienListe().DeleteAll();
    SaetzeImportieren(kImExFerien, 0, ferien);
    Vergleichen(ferien, SaetzeExportieren(kImExFerien, 0), {});

    const std::vector<Satz> gruppen = SaetzeExportieren(kImExGruppe, 0);
    m_Zusatz.unt1->m_pGru = nullptr;
    TheDaten().GetListe('G')->DeleteAll();
    SaetzeImportieren(kImExGruppe, 0, gruppen);
    Vergleichen(gruppen, SaetzeExportieren(kImExGruppe, 0), {});

    const std::vector<Satz> aliase = SaetzeExportieren(kImExAlias, CImExSatz::kOptNurKlassenAlias);
    ASSERT_EQ(aliase.size(), 2U);
    std::erase_if(TheDaten().m_apAliases, [](const auto& a) { return a->m_cArt == 'K'; });
    SaetzeImportieren(kImExAlias, 0, aliase);
    Vergleichen(aliase, SaetzeExportieren(kImExAlias, CImExSatz::kOptNurKlassenAlias), {});
}

TEST_F(ImExWalkTest, LessonsRoundTrip)
{
    const std::vector<Satz> vorher = SaetzeExportieren(kImExUntZeile, 0);
    ASSERT_EQ(vorher.size(), 4U);
    TheDaten().m_apUntFolgen.clear();
    TheKlausurListe().DeleteAll();
    TheBandBedingungen().clear();
    m_Zusatz.anna->m_apWahlen.clear();
    TheUntListe().DeleteAll();
    SaetzeImportieren(kImExUntZeile, 0, vorher);
    // Lesson numbers and the foreign key a new lesson takes from its key
    // aside; the weekly periods go out in twelfths and are read as whole
    // periods (interfaces convert them), and the values follow from them.
    Vergleichen(vorher, SaetzeExportieren(kImExUntZeile, 0), {0, 1, 5, 37, 41});
}

TEST_F(ImExWalkTest, SequencesBandConditionsAndExamsRoundTrip)
{
    const std::vector<Satz> folgen = SaetzeExportieren(kImExUntFolg, 0);
    TheDaten().m_apUntFolgen.clear();
    SaetzeImportieren(kImExUntFolg, 0, folgen);
    Vergleichen(folgen, SaetzeExportieren(kImExUntFolg, 0), {});

    const std::vector<Satz> bedingungen = SaetzeExportieren(kImExBandBed, 0);
    TheBandBedingungen().clear();
    SaetzeImportieren(kImExBandBed, 0, bedingungen);
    Vergleichen(bedingungen, SaetzeExportieren(kImExBandBed, 0), {});
    EXPECT_EQ(TheBandBedingungen().front().m_pVerknuepft, nullptr);  // condition 2 names only a deleted lesson

    const std::vector<Satz> klausuren = SaetzeExportieren(kImExKlausur, 0);
    TheKlausurListe().DeleteAll();
    SaetzeImportieren(kImExKlausur, 0, klausuren);
    Vergleichen(klausuren, SaetzeExportieren(kImExKlausur, 0), {7});
}

}  // namespace
