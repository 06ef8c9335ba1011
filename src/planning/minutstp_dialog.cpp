// The steps of command "Minuten-Stundenplan" around its dialog.

#include <algorithm>
#include "base/programm.h"
#include "model/daten.h"
#include "model/detail/untsatzspalten.h"
#include "model/dokumentaenderung.h"
#include "model/fensterdienste.h"
#include "model/minuteneinstellungen.h"
#include "model/planungszustand.h"
#include "model/unt.h"
#include "model/untliste.h"
#include "model/untstdliste.h"
#include "model/vertretungsdienste.h"
#include "model/zeitraster.h"
#include "model/zrtagdef.h"
#include "planning/minutstp.h"
#include "planning/minutstpdialoge.h"

namespace {

// The placement starts before its day's start or ends after its end.
bool MinutStpAusserhalbDesTages(const CUntStd& std)
{
    return !CMinutStp::GetTag(std.m_nTag).Umfasst(MinutStdBeginn(std), MinutStdLaenge(std));
}

}  // namespace

IMinutStpDialoge* SetMinutStpDialoge(IMinutStpDialoge* dialoge)
{
    return TheDienste().Set<IMinutStpDialoge>(dialoge);
}

IMinutStpDialoge* GetMinutStpDialoge() { return TheDienste().Get<IMinutStpDialoge>(); }

void CMinutStp::OpenDialog()
{
    TheDaten().RefreshViews(0);
    InitMinutStp();
    const bool vorher = IstMinutenModus();
    bool haken = vorher;
    const bool ok = GetMinutStpDialoge() != nullptr && GetMinutStpDialoge()->MinutenStundenplan(haken);
    DialogBeendet(ok, haken, vorher);
}

void CMinutStp::DialogBeendet(bool ok, bool minutenModus, bool vorher)
{
    if (ok) {
        SetMinutenModus(minutenModus);
        MarkDokumentGeaendert();
        if (minutenModus) InitMinutStp();
    } else {
        // also when a conversion inside the dialog switched it on
        SetMinutenModus(vorher);
    }
    const bool jetzt = IstMinutenModus();
    if (jetzt != vorher) {
        SetPlanVorbereitung(0);
        AnzeigeModusMelden();
    }
    if (jetzt || vorher) m_bGeaendert = true;

    for (const auto& eintrag : TheUntListe().Unterrichte()) {
        CUnt* unt = eintrag.get();
        if (unt == nullptr) continue;
        if (unt->m_pMinStd == nullptr) unt->m_pMinStd = std::make_unique<CUntStdListe>();
        auto& liste = unt->m_pMinStd->m_apStd;
        for (std::size_t i = liste.size(); i-- > 0;) {
            CUntStd* std = liste[i].get();
            if (std == nullptr || !std->HatTag() || !MinutStpAusserhalbDesTages(*std)) continue;
            m_pUnt = unt;
            m_pStd = std;
            DeleteMinutStd(0);
        }
    }
    m_pUnt = nullptr;
    m_pStd = nullptr;

    if (IFensterDienste* dienste = GetFensterDienste()) dienste->UpdateTitel();
    TheDaten().OpenStartWindows();
}

void CMinutStp::MinutenModusAus()
{
    if (!IstMinutenModus()) return;
    SetMinutenModus(false);
    SetPlanVorbereitung(0);
    m_bGeaendert = true;
    AnzeigeModusMelden();
}

void CMinutStp::AnzeigeModusMelden()
{
    IFensterDienste* dienste = GetFensterDienste();
    if (dienste == nullptr) return;
    dienste->AnzeigeModusGewechselt(IstMinutenModus() ? kAnzeigeMinuten
                                                      : (IstVertretungAktiv() ? kAnzeigeVertretung : kAnzeigeNormal));
}
