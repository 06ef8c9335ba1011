#include "interfaces/other/imexgas.h"

#include <cstdint>
#include <string_view>

#include "base/happ.h"
#include "base/meldung.h"
#include "base/schuljahrbasis.h"
#include "base/texttabelle.h"
#include "interfaces/imexsatz.h"
#include "interfaces/interfacedatei.h"
#include "model/gru.h"
#include "model/koppzeile.h"
#include "model/unt.h"
#include "model/zeitraster.h"

namespace {

constexpr int kGasProfil = 1;
constexpr std::string_view kGasSektion = "GAS";
// Blocks of one record per coupling line, consecutive periods joined.
constexpr int kGasOptionen = 0x110;
constexpr int kGasZwoelftel = 12;

// The line's own text, else the lesson's.
std::string GasZeilenText(const CUnt* unt, int zeile)
{
    if (unt == nullptr) return {};
    if (zeile >= 0 && zeile < static_cast<int>(unt->m_aKoppZeilen.size())) {
        const std::string& text = unt->m_aKoppZeilen[static_cast<std::size_t>(zeile)].m_strText1;
        if (!text.empty()) return text;
    }
    return unt->m_strText1;
}

// Week type n (1 or 2) in the lesson group's mask; every week without a
// group or with an empty mask.
bool GasWochentyp(const CUnt* unt, int n)
{
    const CGru* gru = unt != nullptr ? unt->m_pGru : nullptr;
    if (gru == nullptr || gru->m_nWochentypen == 0) return true;
    return (gru->m_nWochentypen & static_cast<std::uint16_t>(0x8000U >> (n - 1))) != 0;
}

}  // namespace

CImExGAS::CImExGAS(char modus, std::filesystem::path pfad) : CImExFile(modus, std::move(pfad))
{
    SetTrennzeichen(',', '"');
    m_bZweiWochen = AktuellesSchuljahr().m_nWochenTypen == 2 && TheZeitraster().GetTage() == 5;
}

int CImExGAS::WriteRecord(CImExSatz& satz)
{
    if (satz.GetSatzArt(0) != kImExStunde) return CImExFile::WriteRecord(satz);
    std::int32_t tag = 0;
    std::int32_t periode = 0;
    satz.GetFeldInt(CUntStundeFeld::Tag, tag);
    satz.GetFeldInt(CUntStundeFeld::Position, periode);
    const CUnt* unt = satz.GetUnterricht();
    const auto zeileMitTag = [&](int tagNummer) {
        m_strZeile.clear();
        AppendQuotedFeld(m_strZeile, satz.GetFeld(CUntFeld::Lehrer), 1, 0);
        AppendFeld(m_strZeile, std::to_string(tagNummer), 0, 0);
        AppendFeld(m_strZeile, std::to_string(periode / kGasZwoelftel), 0, 0);
        AppendFeld(m_strZeile, satz.GetFeld(CUntStundeFeld::Anzahl), 0, 0);
        AppendQuotedFeld(m_strZeile, GasZeilenText(unt, satz.GetSub1()), 1, 0);
        AppendFeld(m_strZeile, {}, 0, 0);
        AppendFeld(m_strZeile, {}, 0, 0);
        AppendQuotedFeld(m_strZeile, satz.GetFeld(CUntStundeFeld::Raum), 1, 1);
        return CImExFile::WriteRecord(satz);
    };
    if (!m_bZweiWochen) return zeileMitTag(tag);
    int ergebnis = 0;
    for (int woche = 1; woche <= 2 && ergebnis >= 0; ++woche) {
        if (GasWochentyp(unt, woche)) ergebnis = zeileMitTag(tag + 5 * (woche - 1));
    }
    return ergebnis;
}

namespace gas {
std::string ExportDatei()
{
    const CHApp* app = CHApp::Get();
    return app != nullptr ? app->GetSettingString(kGasSektion, "Exportpath", "GAS.TXT", kGasProfil) : std::string("GAS.TXT");
}
}  // namespace gas

int GasExport(const std::string& datei, const CImExBase::FortschrittFn& fortschritt,
              const std::function<void(const std::string&)>& info)
{
    if (const CHApp* app = CHApp::Get()) app->WriteSettingString(kGasSektion, "Exportpath", datei, kGasProfil);
    CImExGAS worker(CImExBase::kExport, InterfaceDatei(datei));
    worker.SetFortschritt(fortschritt);
    if (const int offen = worker.Open(); offen < 0) {
        ShowMeldung(0, worker.GetFehlerText(), 0, datei);
        return offen;
    }
    if (info) info(LinguaText(40171, 3));
    CImExSatz satz(kImExStunde);
    satz.AddOptions(kGasOptionen);
    worker.InitProgress(0, satz.Count(), 1);
    int ergebnis = worker.ExportLoop(kImExStunde, 1, kGasOptionen);
    if (worker.Close() < 0) {
        ShowMeldung(0, worker.GetFehlerText(), 0, datei);
        ergebnis = -1;
    }
    return ergebnis;
}
