#include "interfaces/austria/imexjanos.h"

#include "base/happ.h"
#include "interfaces/dateifehler.h"
#include "interfaces/dateiohnefall.h"
#include "interfaces/imexsatz.h"
#include "interfaces/interfacedatei.h"

namespace {

constexpr int kJanosProfil = 1;
constexpr std::string_view kJanosSektion = "Janos";

}  // namespace

namespace janos {
const std::array<SDatei, 4> kDateien{
    SDatei{"HorixSchuldaten.txt", kImExSchule},
    SDatei{"HorixLehrer.txt", kImExLehrer},
    SDatei{"HorixKlassen.txt", kImExKlasse},
    SDatei{"HorixLfV.txt", kImExUntZeile},
};

std::string ImportOrdner()
{
    const CHApp* app = CHApp::Get();
    return app != nullptr ? app->GetSettingString(kJanosSektion, "Importpath", {}, kJanosProfil) : std::string();
}

std::filesystem::path DateiImOrdner(const std::string& ordner, std::string_view name)
{
    std::string ohneTrenner = ordner;
    if (!ohneTrenner.empty() && (ohneTrenner.back() == '\\' || ohneTrenner.back() == '/')) ohneTrenner.pop_back();
    const std::filesystem::path pfad = ohneTrenner.empty() ? std::filesystem::path() : InterfaceDatei(ohneTrenner);
    if (std::filesystem::path gefunden = DateiOhneFall(pfad, name); !gefunden.empty()) return gefunden;
    return pfad / std::string(name);
}
}  // namespace janos

CImExJanos::CImExJanos(char modus, std::filesystem::path pfad) : CImExFile(modus, std::move(pfad))
{
    SetTrennzeichen(',', GetBegrenzer());
}

int CImExJanos::ReadRecord(CImExSatz& satz)
{
    satz.ClearFelder();
    CImExFile::ReadRecord(satz);
    if (m_strZeile.empty()) return 1;
    const auto spalte = [this](int n) {
        std::string text;
        GetFeld(n, text);
        return text;
    };
    const int art = satz.GetSatzArt(0);
    satz.SetSatzArt(art);
    switch (art) {
    case kImExLehrer: {
        const std::string schluessel = spalte(1);
        satz.SetZeile(0, schluessel, CImExSatz::kFeldErsetzen);
        satz.SetFeld(0, schluessel);
        satz.SetFeld(5, spalte(2));
        satz.SetFeld(20, spalte(3));
        satz.SetFeld(25, spalte(4));
        satz.SetFeld(1, spalte(4));
        satz.SetFeld(30, spalte(5));
        satz.SetFeld(24, spalte(7));
        satz.SetFeld(21, spalte(8));
        satz.SetFeld(27, spalte(9));
        break;
    }
    case kImExSchule:
        // The school data have no key.
        satz.SetFeld(5, spalte(1));
        satz.SetFeld(4, spalte(2));
        satz.SetFeld(8, spalte(4));
        satz.SetFeld(9, spalte(5));
        break;
    case kImExKlasse:
        satz.SetZeile(0, spalte(1), CImExSatz::kFeldErsetzen);
        satz.SetFeld(20, spalte(2));
        satz.SetFeld(22, spalte(3));
        satz.SetFeld(23, spalte(4));
        satz.SetFeld(24, spalte(6));
        satz.SetFeld(25, spalte(7));
        break;
    case kImExUntZeile:
        // The teacher of a line is named by the teacher's foreign key.
        satz.SetSuchModus(kImExLehrer, 1);
        satz.SetZeile(0, "-" + spalte(1), CImExSatz::kFeldErsetzen);
        satz.SetFeld(5, spalte(2));
        satz.SetFeld(8, spalte(3));
        satz.SetFeld(9, spalte(4));
        satz.SetFeld(10, spalte(5));
        satz.SetFeld(26, spalte(6));
        break;
    default: break;
    }
    return 0;
}

int CImExJanos::WriteRecord(CImExSatz& /*satz*/) { return 0; }

int JanosImport(const std::string& ordner, const CImExBase::FortschrittFn& fortschritt)
{
    if (const CHApp* app = CHApp::Get()) app->WriteSettingString(kJanosSektion, "Importpath", ordner, kJanosProfil);
    CImExJanos worker(CImExBase::kImport, janos::DateiImOrdner(ordner, janos::kDateien[0].name));
    worker.SetFortschritt(fortschritt);
    bool erste = true;
    for (const janos::SDatei& datei : janos::kDateien) {
        if (!erste) worker.SetFileName(janos::DateiImOrdner(ordner, datei.name));
        worker.InitProgress(0, erste ? 1 : 100, 1);
        erste = false;
        if (worker.Run(datei.art, 1, 0) < 0) DateiFehlerZeigen(worker);
    }
    return 0;
}
