// The export and import runs of the Clus/Unio exchange file with their
// "Unio" settings and failure messages.
#include <array>
#include <string>

#include "base/happ.h"
#include "base/periodenzahl.h"
#include "courses/kursdaten_refresh.h"
#include "interfaces/dateifehler.h"
#include "interfaces/exportanzahl.h"
#include "interfaces/imexsatz.h"
#include "interfaces/interfacedatei.h"
#include "interfaces/other/imexunio.h"
#include "model/periodenverw.h"

namespace {

constexpr int kUnioProfil = 1;
constexpr std::string_view kUnioSektion = "Unio";

std::string UnioEinstellung(std::string_view schluessel, std::string_view vorgabe)
{
    const CHApp* app = CHApp::Get();
    return app != nullptr ? app->GetSettingString(kUnioSektion, schluessel, vorgabe, kUnioProfil) : std::string(vorgabe);
}

void UnioEinstellungSchreiben(std::string_view schluessel, const std::string& text)
{
    if (const CHApp* app = CHApp::Get()) app->WriteSettingString(kUnioSektion, schluessel, text, kUnioProfil);
}

// The kinds of one block in the file's order, with their walk options and
// tags (for the info texts).
struct SUnioArt {
    int art;
    int optionen;
    std::string_view tag;
};
constexpr std::array kUnioArten{
    SUnioArt{kImExPeriode, 0, "PS"},
    SUnioArt{kImExFach, 0, "FA"},
    SUnioArt{kImExKlasse, 0, "KL"},
    SUnioArt{kImExLehrer, 0, "LE"},
    SUnioArt{kImExRaum, 0, "RA"},
    SUnioArt{kImExStudent, 0, "ST"},
    SUnioArt{kImExGruppe, 0, "LG"},
    SUnioArt{kImExUntZeile, CImExSatz::kOptListen, "UN"},
    SUnioArt{kImExUntFolg, CImExSatz::kOptListen, "BD"},
    SUnioArt{kImExKurswahl, CImExSatz::kOptListen, "KW"},
};

// Makes the remembered period active again when periods are used and it
// changed.
class CUnioPeriodeMerken {
public:
    CUnioPeriodeMerken() : m_nVorher(ThePeriodenVerw().m_nAktivIndex) {}
    ~CUnioPeriodeMerken() { Zurueck(); }
    CUnioPeriodeMerken(const CUnioPeriodeMerken&) = delete;
    CUnioPeriodeMerken& operator=(const CUnioPeriodeMerken&) = delete;
    void Zurueck() const
    {
        CPeriodenVerw& verw = ThePeriodenVerw();
        if (GetPeriodenZahl() >= 2 && verw.m_nAktivIndex != m_nVorher) verw.SetAktivePeriode(m_nVorher);
    }

private:
    int m_nVorher;
};

void UnioInfo(const CImExUnio::InfoFn& info, std::string_view tag)
{
    if (info) info(unio::InfoText(tag));
}

// The ten kinds of one block; the failing kind's tag, or empty.
std::string UnioBlockSchreiben(CImExUnio& worker, const CImExUnio::InfoFn& info)
{
    for (const SUnioArt& art : kUnioArten) {
        UnioInfo(info, art.tag);
        worker.InitProgress(0, ExportAnzahl(art.art, art.optionen), 1);
        if (worker.ExportLoop(art.art, 1, art.optionen) < 0) return std::string(art.tag);
    }
    return {};
}

}  // namespace

namespace unio {
std::string ImportDatei() { return UnioEinstellung("Importpath", "CLUSUNIO_HO.TXT"); }
std::string ExportDatei() { return UnioEinstellung("Exportpath", "HO_CLUSUNIO.TXT"); }
}  // namespace unio

int UnioExport(const std::string& datei, const CImExBase::FortschrittFn& fortschritt, const CImExUnio::InfoFn& info)
{
    UnioEinstellungSchreiben("Exportpath", datei);
    CImExUnio worker(CImExBase::kExport, InterfaceDatei(datei));
    worker.SetFortschritt(fortschritt);
    CUnioPeriodeMerken merken;
    if (worker.Open(0) < 0) {
        ImExFehlerZeigen(worker.GetFehlerText());
        return -1;
    }
    worker.WriteKopf();
    const bool perioden = GetPeriodenZahl() >= 2;
    CPeriodenVerw& verw = ThePeriodenVerw();
    if (perioden) {
        UnioInfo(info, "PE");
        worker.InitProgress(0, static_cast<int>(verw.m_apPerioden.size()), 1);
        worker.ExportLoop(kImExPeriode, 1, 0);
    }
    const int bloecke = perioden ? static_cast<int>(verw.m_apPerioden.size()) : 1;
    for (int p = 0; p < bloecke; ++p) {
        if (perioden) {
            verw.SetAktivePeriode(p);
            worker.SetAktuellePeriode(verw.GetPeriode(p));
        }
        if (const std::string tag = UnioBlockSchreiben(worker, info); !tag.empty()) {
            worker.Close();
            merken.Zurueck();
            ImExFehlerZeigen(unio::InfoText(tag));
            return -1;
        }
    }
    worker.WriteSchluss();
    const int geschlossen = worker.Close();
    merken.Zurueck();
    if (geschlossen < 0) {
        ImExFehlerZeigen(worker.GetFehlerText());
        return -1;
    }
    return 0;
}

int UnioImport(const std::string& datei, const CImExBase::FortschrittFn& fortschritt, const CImExUnio::InfoFn& info)
{
    UnioEinstellungSchreiben("Importpath", datei);
    CImExUnio worker(CImExBase::kImport, InterfaceDatei(datei));
    worker.SetFortschritt(fortschritt);
    worker.SetInfo(info);
    CUnioPeriodeMerken merken;
    const int zeilen = worker.CountLines();
    if (zeilen > 0) worker.InitProgress(0, zeilen, 1);

    // The check pass reads every line and changes nothing: a file that
    // does not prove itself is not imported at all.
    int ergebnis = 0;
    {
        CImExSatz satz;
        worker.SetPruefLauf(true);
        if (worker.Open(0) < 0) {
            // A file that cannot be read says so, rather than that it is
            // not a proper exchange file.
            merken.Zurueck();
            ImExFehlerZeigen(worker.GetFehlerText());
            return -1;
        }
        while (ergebnis >= 0 && worker.IsImportEnd(satz) == 0) {
            ergebnis = worker.ReadRecord(satz);
            worker.StepProgress();
        }
        worker.Close();
        if (!worker.IsEofGesehen()) ergebnis = -999;
        worker.SetPruefLauf(false);
    }
    if (ergebnis < 0) {
        merken.Zurueck();
        ImExFehlerZeigen("BNX031");
        return -1;
    }
    if (zeilen > 0) worker.InitProgress(0, zeilen, 1);
    ergebnis = worker.Run(0, 1, 0);
    merken.Zurueck();
    if (ergebnis < 0) {
        // The line the import stopped at, as it stands.
        ImExFehlerZeigen(worker.m_strZeile);
        return -1;
    }
    RefreshKursDaten();
    return 0;
}
