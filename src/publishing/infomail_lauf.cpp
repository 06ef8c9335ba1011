#include "publishing/infomail_lauf.h"

#include <atomic>
#include <chrono>
#include <exception>
#include <filesystem>
#include <system_error>
#include <thread>

#include "base/happ.h"
#include "base/meldung.h"
#include "base/pfade.h"
#include "base/texttabelle.h"
#include "base/winstil.h"
#include "model/daten.h"
#include "model/elliste.h"
#include "model/kla.h"
#include "model/schule.h"
#include "publishing/infoausgabe.h"
#include "publishing/infomail_texte.h"
#include "publishing/infostpausgabe.h"
#include "publishing/mail_bibliothek.h"
#include "report/listehtml.h"
#include "timetable/stp.h"
#include "timetable/stpliste.h"
#include "document/fenster.h"
#include "interfaces/formatsuche.h"

namespace {

constexpr int kInfoMailOhneFormat = 49554;  // lines 1 and 2
constexpr int kInfoMailFehlerZahl = 49553;
constexpr int kInfoMailBetreff = 49555;
constexpr int kInfoMailStatus = 49557;
constexpr int kInfoMailFehlerWort = 6072;
constexpr int kInfoMailKeinPasswort = 42016;
constexpr int kInfoMailLayoutGrenze = 20;

int InfoMailEinstellungInt(std::string_view schluessel, int vorgabe)
{
    const CHApp* app = CHApp::Get();
    return app != nullptr ? app->GetSettingInt(kMailSektion, schluessel, vorgabe, 1) : vorgabe;
}

std::string InfoMailEinstellung(std::string_view schluessel, std::string_view vorgabe)
{
    const CHApp* app = CHApp::Get();
    return app != nullptr ? app->GetSettingString(kMailSektion, schluessel, vorgabe, 1) : std::string(vorgabe);
}

// Nothing of the password reaches a log line or a box.
std::string InfoMailOhnePasswort(std::string text, const std::string& passwort)
{
    if (passwort.empty()) return text;
    for (std::size_t pos = text.find(passwort); pos != std::string::npos; pos = text.find(passwort, pos + 5))
        text.replace(pos, passwort.size(), "*****");
    return text;
}

std::string InfoMailSeitenName(std::string_view kurz) { return SicherDateiName(MailDateiName(kurz)) + ".htm"; }

constexpr auto kInfoMailTakt = std::chrono::milliseconds(20);

// Mail_SendMail on a thread of its own: the interface thread meanwhile lets
// the progress window's events through and passes a cancel on to the mail
// layer, which then stops within a fraction of a second. `abgebrochen`
// tells whether the user cancelled while the mail was under way.
int InfoMailSenden(IMailBibliothek& mail, IInfoMailFortschritt* fortschritt, const std::string& an,
                   const std::string& betreff, const std::string& text, const std::string& anhaenge,
                   const std::string& name, bool& abgebrochen)
{
    std::atomic<bool> fertig{false};
    int ergebnis = 0;
    std::thread sender([&] {
        ergebnis = mail.Mail_SendMail(an, betreff, text, anhaenge, name);
        fertig = true;
    });
    while (!fertig) {
        if (fortschritt != nullptr && !abgebrochen && fortschritt->Abgebrochen()) {
            abgebrochen = true;
            mail.Mail_Abbrechen();
        }
        std::this_thread::sleep_for(kInfoMailTakt);
    }
    sender.join();
    return ergebnis;
}

std::filesystem::path InfoMailTempBasis()
{
    const CHApp* app = CHApp::Get();
    if (app != nullptr && !app->Plattform().tempOrdner.empty()) return app->Plattform().tempOrdner;
    std::error_code fehler;
    return std::filesystem::temp_directory_path(fehler);
}

}  // namespace

CStp* InfoMailFormat(char art, const std::string& name)
{
    int index = -1;
    if (CStp* stp = FindStpFormat(FensterTyp("St"), art, name, index)) return stp;
    const std::vector<CStp*> liste = GetStpListe();
    return index >= 0 && static_cast<std::size_t>(index) < liste.size() ? liste[static_cast<std::size_t>(index)] : nullptr;
}

CInfoMailEinstellungen CInfoMailEinstellungen::Lesen()
{
    CInfoMailEinstellungen e;
    const std::string vorgabe = LinguaText(kInfoMailBetreff, 1);
    e.betreff = InfoMailEinstellung("mail_subject", vorgabe);
    e.text = MailTextAusSpeicher(InfoMailEinstellung("mail_body", vorgabe));
    e.formatLehrer = InfoMailEinstellung("mail_ttformat_t", "");
    e.klassenplaene = InfoMailEinstellungInt("ClassTT", 0);
    e.formatKlassen = InfoMailEinstellung("mail_ttformat_c", "");
    e.formatStudenten = InfoMailEinstellung("mail_ttformat_s", "");
    e.datumAusFormat = InfoMailEinstellungInt("TTDate", 0);
    e.anhangPrefix = InfoMailEinstellung("AttPrefix", "");
    return e;
}

void CInfoMailEinstellungen::Schreiben(bool vertretungsModus) const
{
    const CHApp* app = CHApp::Get();
    if (app == nullptr) return;
    app->WriteSettingString(kMailSektion, "mail_subject", betreff, 1);
    app->WriteSettingString(kMailSektion, "mail_body", MailTextZumSpeichern(text), 1);
    if (!formatLehrer.empty()) app->WriteSettingString(kMailSektion, "mail_ttformat_t", formatLehrer, 1);
    app->WriteSettingInt(kMailSektion, "ClassTT", klassenplaene != 0 ? 1 : 0, 1);
    app->WriteSettingString(kMailSektion, "mail_ttformat_c", formatKlassen, 1);
    if (!vertretungsModus) app->WriteSettingInt(kMailSektion, "TTDate", datumAusFormat != 0 ? 1 : 0, 1);
    if (!formatStudenten.empty()) app->WriteSettingString(kMailSektion, "mail_ttformat_s", formatStudenten, 1);
}

std::string SchreibeMailStundenplan(CStpEl& element, CStp& format, const std::string& ordner,
                                    const std::string& datei, const CDatum& woche, bool datumAusFormat)
{
    const std::string pfad = (std::filesystem::path(ordner) / datei).string();
    CInfoAusgabe& info = TheInfoAusgabe();
    CInfoStpAusgabe seiten;
    info.SetZiel(&seiten);
    try {
        seiten.Begin(TheDaten().GetModusZeichen() != 'V' ? CInfoStpAusgabe::kOhneVertretungen : 0);
        CDatum von = woche;
        if (datumAusFormat && format.m_nVonTag > 0) von = CDatum::FromTag(format.m_nVonTag);
        seiten.SetFormat(format, ordner, von, 0, 0);
        seiten.WriteElement(element, datei);
        seiten.EndFormat();
        seiten.End();
    } catch (const std::exception&) {
        // The page is missing then; the mail goes without it.
    }
    info.SetZiel(nullptr);
    return pfad;
}

CInfoMailLauf::CInfoMailLauf(CInfoAusgabe& info) : m_Info(info) {}

CInfoMailLauf::EErgebnis CInfoMailLauf::Senden(const SInfoMailAuftrag& auftrag, const MailPasswortFrage& frage,
                                               IInfoMailFortschritt* fortschritt)
{
    m_nFehler = 0;
    m_bAbgebrochen = false;
    if (auftrag.format == nullptr) {
        ShowMeldung(-(kInfoMailOhneFormat * 100 + 1));
        return kAbgewiesen;
    }
    const bool lehrer = auftrag.art == 'L';
    const bool klassen = lehrer && auftrag.klassenplaene && auftrag.klassenFormat != nullptr;
    if (auftrag.format->GetLayoutCode() >= kInfoMailLayoutGrenze ||
        (auftrag.klassenplaene && auftrag.klassenFormat != nullptr &&
         auftrag.klassenFormat->GetLayoutCode() >= kInfoMailLayoutGrenze)) {
        ShowMeldung(-(kInfoMailOhneFormat * 100 + 2));
        return kAbgewiesen;
    }
    IMailBibliothek& mail = m_Info.Mail();
    CDatum woche = auftrag.woche;
    woche.ToWochenAnfang();

    const int methode = m_Info.m_nMailMethode != 0 ? m_Info.m_nMailMethode : kMailSmtp;
    CMailKonto konto;
    if (MailAnmeldungVorbereiten(methode, konto, m_Info.MailPasswoerter(), frage) != 0) {
        ShowMeldung(-(kInfoMailKeinPasswort * 100 + 1), {}, 0, {}, 0, MB_ICONERROR);
        return kOhnePasswort;
    }
    konto.caDatei = m_strCaDatei;
    if (const int ergebnis = mail.Mail_Init(methode, &konto); ergebnis != 0) {
        const std::string text =
            InfoMailOhnePasswort(std::to_string(ergebnis) + " " + mail.Mail_GetLastError().substr(0, 512), konto.passwort);
        m_Info.SchreibeMailLog("Mailsystem: Initializing failed " + text);
        ShowMeldungText(text, MB_ICONERROR);
        return kInitFehler;
    }

    CPrivaterOrdner temp(InfoMailTempBasis());
    const std::string ordner = temp.Pfad().string();
    const std::filesystem::path klassenOrdner = temp.Pfad() / "klassen";
    std::error_code egal;
    if (klassen) std::filesystem::create_directory(klassenOrdner, egal);
    const std::filesystem::path anhangOrdner = MailAnhangOrdner();
    const std::string status = LinguaText(kInfoMailStatus, 1);
    if (fortschritt != nullptr) fortschritt->Start(static_cast<int>(auftrag.elemente.size()));
    for (CElement* element : auftrag.elemente) {
        if (element == nullptr) continue;
        if (fortschritt != nullptr) fortschritt->Element(element->m_strName);
        const std::string adresse = MailAdresseVon(*element);
        if (!adresse.empty() && !temp.Pfad().empty()) {
            CDatum maildatum = woche;
            if (auftrag.datumAusFormat && auftrag.format->m_nVonTag > 0)
                maildatum = CDatum::FromTag(auftrag.format->m_nVonTag);
            std::vector<std::string> loeschen;
            std::string anhaenge;
            if (auto* stpEl = dynamic_cast<CStpEl*>(element)) {
                anhaenge = m_fnSeite(*stpEl, *auftrag.format, ordner, InfoMailSeitenName(element->m_strName), woche,
                                     auftrag.datumAusFormat);
                loeschen.push_back(anhaenge);
            }
            if (klassen) {
                const CElListe* liste = TheDaten().GetListe('K');
                for (int i = 0; liste != nullptr && i < liste->GetSize(); ++i) {
                    auto* kla = dynamic_cast<CKla*>(liste->GetAt(i));
                    if (kla == nullptr || kla->m_strKlassenlehrer.empty() || kla->m_strKlassenlehrer != element->m_strName)
                        continue;
                    const std::string seite = m_fnSeite(*kla, *auftrag.klassenFormat, klassenOrdner.string(),
                                                        InfoMailSeitenName(kla->m_strName), woche,
                                                        auftrag.datumAusFormat);
                    anhaenge += (anhaenge.empty() ? "" : "\t") + seite;
                    loeschen.push_back(seite);
                }
            }
            for (const std::filesystem::path& datei :
                 SammleMailAnhaenge(anhangOrdner, MailDateiName(element->m_strName), lehrer, auftrag.anhangPrefix))
                anhaenge += (anhaenge.empty() ? "" : "\t") + datei.string();
            const std::time_t jetzt = m_Jetzt.value_or(std::time(nullptr));
            const SMailEmpfaenger empfaenger = MailEmpfaenger(*element);
            const std::string betreff = ErsetzeMailPlatzhalter(auftrag.betreff, empfaenger, maildatum, jetzt);
            const std::string text = ErsetzeMailPlatzhalter(auftrag.text, empfaenger, maildatum, jetzt);
            const std::string name = element->m_strLangname.empty() ? element->m_strName : element->m_strLangname;
            bool abgebrochen = false;
            const int ergebnis = InfoMailSenden(mail, fortschritt, adresse, betreff, text, anhaenge, name, abgebrochen);
            std::string zeile = name + "\t" + adresse + "\t" + betreff + "\t" + status + ": ";
            if (ergebnis == 0) {
                zeile += LinguaText(kInfoMailStatus, 2);
            } else {
                zeile += LinguaText(kInfoMailFehlerWort, 3) + " " + std::to_string(ergebnis) + " " +
                         InfoMailOhnePasswort(mail.Mail_GetLastError().substr(0, 1024), konto.passwort);
                // A mail the user stopped is logged, but counts as no error.
                if (!abgebrochen) ++m_nFehler;
            }
            m_Info.SchreibeMailLog(zeile);
            for (const std::string& datei : loeschen) std::filesystem::remove(datei, egal);
            if (abgebrochen) {
                m_bAbgebrochen = true;
                break;
            }
        }
        if (fortschritt != nullptr && fortschritt->Abgebrochen()) {
            m_bAbgebrochen = true;
            break;
        }
    }
    mail.Mail_Done();
    konto.passwort.assign(konto.passwort.size(), '\0');
    if (m_nFehler > 0) {
        std::string meldung = LinguaText(kInfoMailFehlerZahl, 2);
        if (const auto pos = meldung.find("%d"); pos != std::string::npos)
            meldung.replace(pos, 2, std::to_string(m_nFehler));
        ShowMeldungText(meldung, MB_ICONWARNING);
    }
    return kGesendet;
}
