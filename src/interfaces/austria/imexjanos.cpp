#include "interfaces/austria/imexjanos.h"

#include "base/happ.h"
#include "interfaces/dateifehler.h"
#include "interfaces/dateiohnefall.h"
#include "interfaces/imexsatz.h"
#include "interfaces/interfacedatei.h"
#include "interfaces/spaltenlesen.h"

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
    SetAblehnungScheitert(true);
    SetTrennzeichen(',', GetBegrenzer());
}

int CImExJanos::ReadRecord(CImExSatz& satz)
{
    satz.ClearFelder();
    CImExFile::ReadRecord(satz);
    if (ZeilePruefen(false) < 0) return -1;
    if (m_strZeile.empty()) return 1;
    const int art = satz.GetSatzArt(0);
    satz.SetSatzArt(art);
    // One line per teacher and per class, each named by its key.
    if ((art == kImExLehrer || art == kImExKlasse) && ElementSchluesselPruefen(art, 1, Spalte(1)) < 0) return -1;
    switch (art) {
    case kImExLehrer:
        satz.SetZeile(0, Spalte(1), CImExSatz::kFeldErsetzen);
        SpaltenInFelder(*this, satz, {{0, 1}, {5, 2}, {20, 3}, {25, 4}, {1, 4}, {30, 5}, {24, 7}, {21, 8}, {27, 9}});
        break;
    case kImExSchule:
        // The school data have no key.
        SpaltenInFelder(*this, satz, {{5, 1}, {4, 2}, {8, 4}, {9, 5}});
        break;
    case kImExKlasse:
        satz.SetZeile(0, Spalte(1), CImExSatz::kFeldErsetzen);
        SpaltenInFelder(*this, satz, {{20, 2}, {22, 3}, {23, 4}, {24, 6}, {25, 7}});
        break;
    case kImExUntZeile:
        // Weekly periods may carry decimals, but they are a number.
        if (ZahlPruefen(2, Spalte(2)) < 0) return -1;
        // The teacher of a line is named by the teacher's foreign key.
        satz.SetSuchModus(kImExLehrer, 1);
        satz.SetZeile(0, "-" + Spalte(1), CImExSatz::kFeldErsetzen);
        SpaltenInFelder(*this, satz, {{5, 2}, {8, 3}, {9, 4}, {10, 5}, {26, 6}});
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
