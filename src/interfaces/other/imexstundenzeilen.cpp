#include "interfaces/other/imexstundenzeilen.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <string_view>

#include "base/happ.h"
#include "base/meldung.h"
#include "base/schuljahrbasis.h"
#include "base/zeitbereich.h"
#include "interfaces/exportanzahl.h"
#include "interfaces/imexsatz.h"
#include "interfaces/interfacedatei.h"
#include "model/unt.h"
#include "model/zeitraster.h"

namespace {

constexpr int kStundenProfil = 1;
constexpr int kStdZwoelftel = 12;
constexpr std::uint16_t kStdErsteWoche = 0x8000;

std::string ExportPfad(std::string_view sektion, std::string_view vorgabe)
{
    const CHApp* app = CHApp::Get();
    return app != nullptr ? app->GetSettingString(sektion, "Exportpath", vorgabe, kStundenProfil) : std::string(vorgabe);
}

int StundenExport(CImExStundenZeilen& worker, std::string_view sektion, const std::string& datei,
                  const CImExBase::FortschrittFn& fortschritt)
{
    if (const CHApp* app = CHApp::Get()) app->WriteSettingString(sektion, "Exportpath", datei, kStundenProfil);
    worker.SetFortschritt(fortschritt);
    if (const int offen = worker.Open(0); offen < 0) {
        ShowMeldung(0, worker.GetFehlerText(), 0, datei);
        return offen;
    }
    worker.InitProgress(0, ExportAnzahl(kImExStunde, 0), 1);
    worker.ExportLoop(kImExStunde, 1, 0);
    worker.WriteZeilen();
    if (worker.Close() < 0) {
        ShowMeldung(0, worker.GetFehlerText(), 0, datei);
        return -1;
    }
    return 0;
}

}  // namespace

CImExStundenZeilen::CImExStundenZeilen(char modus, std::filesystem::path pfad)
    : CImExFile(modus, std::move(pfad)), m_nWochenTypen(AktuellesSchuljahr().m_nWochenTypen)
{
    SetTrennzeichen(',', '"');
}

int CImExStundenZeilen::AddZeile(const std::string& zeile)
{
    if (std::ranges::find(m_aZeilen, zeile) != m_aZeilen.end()) return 0;
    m_aZeilen.push_back(zeile);
    return 1;
}

int CImExStundenZeilen::WriteZeilen()
{
    for (const std::string& zeile : m_aZeilen) WriteLine(zeile);
    m_aZeilen.clear();
    return 0;
}

std::string CImExStundenZeilen::KlasseFach(const CImExSatz& satz)
{
    return ZeichenAnfang(satz.GetFeld(CUntFeld::Klasse), 2) + "/" + satz.GetFeld(CUntFeld::Fach);
}

int CImExStundenZeilen::WriteRecord(CImExSatz& satz)
{
    std::int32_t nummer = 0;
    satz.GetFeldInt(CUntFeld::Nummer, nummer);
    if (nummer != m_nLetzterUnt) {
        WriteZeilen();
        m_nLetzterUnt = nummer;
    }
    std::int32_t tag = 0;
    std::int32_t beginn = 0;
    satz.GetFeldInt(CUntStundeFeld::Tag, tag);
    satz.GetFeldInt(CUntStundeFeld::Position, beginn);
    const int periode = beginn / kStdZwoelftel + 1;
    if (m_nWochenTypen <= 1) {
        AddZeile(Zeile(satz, tag, periode));
        return 0;
    }
    const CUnt* unt = satz.GetUnterricht();
    const CZeitbereich* bereich = unt != nullptr ? unt->m_pZeitbereich : nullptr;
    const int tage = TheZeitraster().GetTage();
    for (int woche = 0; woche < m_nWochenTypen; ++woche) {
        if (bereich != nullptr && (bereich->m_nWochentypen & (kStdErsteWoche >> woche)) == 0) continue;
        AddZeile(Zeile(satz, tag + woche * tage, periode));
    }
    return 0;
}

std::string CImExBromcom::Zeile(const CImExSatz& satz, int tag, int periode) const
{
    std::string zeile = KlasseFach(satz) + ",";
    Feld(zeile, satz.GetFeld(CUntStundeFeld::Raum));
    zeile += ",,,";
    char zeit[32];
    std::snprintf(zeit, sizeof zeit, "%d%02d", tag, periode);
    zeile += zeit;
    zeile += ",,";
    Feld(zeile, satz.GetFeld(CUntFeld::Lehrer), true);
    return zeile;
}

std::string CImExSims::Zeile(const CImExSatz& satz, int tag, int periode) const
{
    std::string zeile = ",,,";
    Feld(zeile, KlasseFach(satz));
    zeile += ",,";
    Feld(zeile, satz.GetFeld(CUntFeld::Lehrer));
    Feld(zeile, satz.GetFeld(CUntStundeFeld::Raum));
    zeile += std::to_string(tag) + "," + std::to_string(periode);
    return zeile;
}

std::string ZeichenAnfang(std::string_view text, std::size_t n)
{
    std::size_t pos = 0;
    for (std::size_t zeichen = 0; zeichen < n && pos < text.size(); ++zeichen) {
        ++pos;
        while (pos < text.size() && (static_cast<unsigned char>(text[pos]) & 0xC0U) == 0x80U) ++pos;
    }
    return std::string(text.substr(0, pos));
}

namespace stundenzeilen {
std::string BromcomDatei() { return ExportPfad("Bromcom", "WNETTIME.TXT"); }
std::string SimsDatei() { return ExportPfad("Sims", "KVNOVA.TXT"); }
}  // namespace stundenzeilen

int BromcomExport(const std::string& datei, const CImExBase::FortschrittFn& fortschritt)
{
    CImExBromcom worker(CImExBase::kExport, InterfaceDatei(datei));
    return StundenExport(worker, "Bromcom", datei, fortschritt);
}

int SimsExport(const std::string& datei, const CImExBase::FortschrittFn& fortschritt)
{
    CImExSims worker(CImExBase::kExport, InterfaceDatei(datei));
    return StundenExport(worker, "Sims", datei, fortschritt);
}
