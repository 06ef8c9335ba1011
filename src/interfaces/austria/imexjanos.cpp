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
        SpaltenInFelder(*this, satz, {{CElFeld::Name, 1}, {CElFeld::Langname, 2}, {CLeFeld::Vorname, 3},
                                      {CLeFeld::PersonalNr, 4}, {CElFeld::Fremdschluessel, 4},
                                      {CLeFeld::WochenSoll, 5}, {CLeFeld::Status, 7},
                                      {CLeFeld::Titel, 8}, {CLeFeld::Stammschule, 9}});
        break;
    case kImExSchule:
        // The school data have no key.
        SpaltenInFelder(*this, satz, {{CSchulFeld::SchulNummer, 1}, {CSchulFeld::Schulart, 2}, {CSchulFeld::Beginn, 4},
                                      {CSchulFeld::Ende, 5}});
        break;
    case kImExKlasse:
        satz.SetZeile(0, Spalte(1), CImExSatz::kFeldErsetzen);
        SpaltenInFelder(*this, satz, {{CKlaFeld::Jahrgang, 2}, {CKlaFeld::Maennlich, 3}, {CKlaFeld::Weiblich, 4},
                                      {CKlaFeld::Von, 6}, {CKlaFeld::Bis, 7}});
        break;
    case kImExUntZeile:
        // Weekly periods may carry decimals, but they are a number.
        if (ZahlPruefen(2, Spalte(2)) < 0) return -1;
        // The teacher of a line is named by the teacher's foreign key.
        satz.SetSuchModus(kImExLehrer, 1);
        satz.SetZeile(0, "-" + Spalte(1), CImExSatz::kFeldErsetzen);
        SpaltenInFelder(*this, satz, {{CUntFeld::Wochenstunden, 2}, {CUntFeld::Klasse, 3}, {CUntFeld::Lehrer, 4},
                                      {CUntFeld::Fach, 5}, {CUntFeld::Maennlich, 6}});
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
