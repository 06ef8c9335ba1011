#include "substitution/mail_konto.h"

#include "base/happ.h"
#include "base/meldung.h"
#include "base/pfade.h"

namespace {

std::string MailKontoSchluessel(std::string_view server, std::string_view benutzer)
{
    std::string schluessel(server);
    schluessel += '\n';
    schluessel += benutzer;
    return schluessel;
}

}  // namespace

std::optional<std::string> CSpeicherPasswoerter::Holen(std::string_view server, std::string_view benutzer)
{
    if (!m_bVerfuegbar) return std::nullopt;
    const auto it = m_Werte.find(MailKontoSchluessel(server, benutzer));
    if (it == m_Werte.end()) return std::nullopt;
    return it->second;
}

bool CSpeicherPasswoerter::Speichern(std::string_view server, std::string_view benutzer, std::string_view passwort)
{
    if (!m_bVerfuegbar) return false;
    m_Werte.insert_or_assign(MailKontoSchluessel(server, benutzer), std::string(passwort));
    return true;
}

bool CSpeicherPasswoerter::Entfernen(std::string_view server, std::string_view benutzer)
{
    if (!m_bVerfuegbar) return false;
    return m_Werte.erase(MailKontoSchluessel(server, benutzer)) > 0;
}

CMailPasswoerter::CMailPasswoerter(std::unique_ptr<IMailPasswortSpeicher> speicher)
    : m_pSpeicher(speicher ? std::move(speicher) : std::make_unique<CSpeicherPasswoerter>())
{
}

std::optional<std::string> CMailPasswoerter::Holen(std::string_view server, std::string_view benutzer)
{
    if (auto wert = m_Lauf.Holen(server, benutzer)) return wert;
    if (m_pSpeicher->Verfuegbar()) return m_pSpeicher->Holen(server, benutzer);
    return std::nullopt;
}

void CMailPasswoerter::Setzen(std::string_view server, std::string_view benutzer, std::string_view passwort)
{
    if (m_pSpeicher->Verfuegbar() && m_pSpeicher->Speichern(server, benutzer, passwort)) {
        m_Lauf.Entfernen(server, benutzer);
        return;
    }
    m_Lauf.Speichern(server, benutzer, passwort);
}

void CMailPasswoerter::Entfernen(std::string_view server, std::string_view benutzer)
{
    m_Lauf.Entfernen(server, benutzer);
    if (m_pSpeicher->Verfuegbar()) m_pSpeicher->Entfernen(server, benutzer);
}

void CMailPasswoerter::KlartextUebernehmen()
{
    const CHApp* app = CHApp::Get();
    if (app == nullptr) return;
    const std::string klartext = app->GetSettingString(kMailSektion, "AuthPw", "", 1);
    if (klartext.empty()) return;
    Setzen(app->GetSettingString(kMailSektion, "mailserver", "", 1),
           app->GetSettingString(kMailSektion, "AuthUser", "", 1), klartext);
    app->WriteSettingString(kMailSektion, "AuthPw", "", 1);
}

int PruefeMailSystem(int methode, int verfuegbar)
{
    if (methode == kMailSmtp) return methode;
    if ((methode == kMailSimpleMapi || methode == kMailMapi) && (verfuegbar & methode) != 0) return methode;
    if (methode != 0) ShowMeldung(49556);
    return kMailSmtp;
}

int MailAnmeldungVorbereiten(int methode, CMailKonto& konto, CMailPasswoerter& passwoerter,
                             const MailPasswortFrage& frage)
{
    konto = CMailKonto{};
    if (methode != kMailSmtp) return 0;
    passwoerter.KlartextUebernehmen();
    const CHApp* app = CHApp::Get();
    if (app == nullptr) return 0;
    konto.server = app->GetSettingString(kMailSektion, "mailserver", "", 1);
    konto.absender = app->GetSettingString(kMailSektion, "sender", "", 1);
    konto.anmeldung = app->GetSettingInt(kMailSektion, "NeedsAuth", 0, 1) != 0 ? 1 : 0;
    konto.benutzer = app->GetSettingString(kMailSektion, "AuthUser", "", 1);
    if (konto.anmeldung == 0) return 0;
    if (auto gehalten = passwoerter.Holen(konto.server, konto.benutzer); gehalten && !gehalten->empty()) {
        konto.passwort = *gehalten;
        return 0;
    }
    std::optional<std::string> antwort = frage ? frage() : std::nullopt;
    if (!antwort) return 1;
    konto.passwort = *antwort;
    // Asked in this run: kept for the run only, never written.
    passwoerter.Merken(konto.server, konto.benutzer, konto.passwort);
    return 0;
}

std::string MailLogPfad(std::string_view logdatei)
{
    const CHApp* app = CHApp::Get();
    std::filesystem::path ordner = KonfigOrdner();
    if (app != nullptr) ordner = !app->DatenOrdner().empty() ? app->DatenOrdner() : app->Plattform().konfigOrdner;
    if (logdatei.empty()) return (ordner / "Horix_Mail.log").string();
    if (logdatei.find_first_of("/\\") == std::string_view::npos) return (ordner / std::string(logdatei)).string();
    return GespeicherterPfad(logdatei, app != nullptr ? app->Plattform().konfigOrdner : KonfigOrdner()).string();
}
