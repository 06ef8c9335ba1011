#include "substitution/vtrschuljahr.h"

#include <filesystem>
#include <string>
#include <system_error>

#include "base/happ.h"
#include "base/schuljahrbasis.h"
#include "calendar/kalender.h"
#include "document/maskendatei.h"
#include "model/daten.h"
#include "model/elliste.h"
#include "model/le.h"
#include "model/maskendienste.h"
#include "model/schuljahrvertretung.h"
#include "substitution/absenz.h"
#include "substitution/tavero.h"
#include "substitution/vtrimport.h"

namespace {

// The substitution import is read again only for a school year of more
// than this many days.
constexpr int kMindestTageFuerImport = 60;
constexpr int kProgrammProfil = 1;

std::filesystem::path VtrImportPfad()
{
    const CHApp* app = CHApp::Get();
    return app != nullptr ? std::filesystem::path(app->GetSettingString("Tavero", "Importpath", {}, kProgrammProfil))
                          : std::filesystem::path();
}

}  // namespace

void VtrNachSchuljahr()
{
    IMaskenDienste* dienste = GetMaskenDienste();
    if (dienste == nullptr || !dienste->HatMasken()) {
        if (IMaskenDatei* masken = GetMaskenDatei()) masken->StandardMaskenAnlegen();
    }
    CTavero& tavero = TheTavero();
    const auto& absenzen = tavero.GetAbsenzen();
    int a = static_cast<int>(absenzen.size());
    if (a == 1 && absenzen.front()->m_nNummer == 0) a = 0;
    const int b = static_cast<int>(tavero.GetVertretungen().size());
    if (tavero.m_pAktAbsenz == nullptr) tavero.m_pAktAbsenz = &tavero.GetDefaultAbsenz();

    CKalender& kalender = TheKalender();
    if (a >= 1 || b >= 1) {
        CSchuljahrBasis& sj = AktuellesSchuljahr();
        const std::filesystem::path pfad = VtrImportPfad();
        std::error_code fehler;
        const bool lesen = (tavero.m_Flags3 & CTavero::kResetSperre) == 0 &&
                           sj.GetBeginn().GetTag() + kMindestTageFuerImport < sj.GetEnde().GetTag() &&
                           (tavero.m_Flags5 & CTavero::kKeinSchuljahrImport) == 0 && !pfad.empty() &&
                           std::filesystem::is_regular_file(pfad, fehler);
        if (lesen) {
            // The substitution data come again from the import file.
            CVtrImport import;
            import.ImportVtrDaten(pfad, false, true);
        } else {
            // No file to read them from: the records stay and take the new
            // calendar.
            kalender.DeleteTage();
            kalender.Build();
            tavero.AfterRead();
        }
    } else {
        kalender.DeleteTage();
        kalender.Build();
        kalender.UpdateTagFlags();
    }
    ResetLeVtrPositionen();
}

void ResetLeVtrPositionen()
{
    const CElListe* lehrer = TheDaten().GetListe('L');
    if (lehrer == nullptr) return;
    const auto tage = static_cast<std::int32_t>(TheKalender().m_Tage.size());
    for (const auto& element : lehrer->Elemente()) {
        auto* le = dynamic_cast<CLe*>(element.get());
        if (le == nullptr) continue;
        if ((le->m_nVtrPositionFlags & CLe::kVtrPosition1Neu) == 0 && le->m_nVtrPosition1 < tage) {
            le->m_nVtrPosition1 = 0;
            le->m_nVtrPositionFlags |= CLe::kVtrPosition1Neu;
        }
        if ((le->m_nVtrPositionFlags & CLe::kVtrPosition2Neu) == 0 && le->m_nVtrPosition2 < tage) {
            le->m_nVtrPosition2 = 0;
            le->m_nVtrPositionFlags |= CLe::kVtrPosition2Neu;
        }
    }
}

void VtrSchuljahrAnmelden() { SetVtrNachSchuljahr(&VtrNachSchuljahr); }
