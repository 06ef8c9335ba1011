// The SMTP mail layer over libcurl.
#include <algorithm>
#include <atomic>
#include <cstring>
#include <ctime>

#include <curl/curl.h>
#include <sys/socket.h>
#include <unistd.h>

#include "publishing/mail_bibliothek.h"
#include "interfaces/zertifikate.h"
#include "publishing/mail_mime.h"
#include "substitution/mail_konto.h"

namespace {

// Error numbers of the layer below libcurl's own (which count from 1 and
// are offered as they come).
constexpr int kMailFehlerBasis = 1000;
constexpr int kMailNichtSmtp = kMailFehlerBasis + 1;
constexpr int kMailKeinServer = kMailFehlerBasis + 2;
constexpr int kMailKeinAbsender = kMailFehlerBasis + 3;
constexpr int kMailNichtBereit = kMailFehlerBasis + 4;
constexpr int kMailKeinEmpfaenger = kMailFehlerBasis + 5;
constexpr int kMailAnhang = kMailFehlerBasis + 6;
constexpr int kMailKeineZertifikate = kMailFehlerBasis + 7;
constexpr int kMailAbgebrochen = kMailFehlerBasis + 8;
// How long the transfer waits for the server at most between two looks at
// a cancel request.
constexpr int kMailAbbruchTaktMs = 100;

struct SMailLeser {
    const std::string* text = nullptr;
    std::size_t pos = 0;
};

std::size_t MailLesen(char* puffer, std::size_t groesse, std::size_t anzahl, void* daten)
{
    auto* leser = static_cast<SMailLeser*>(daten);
    const std::size_t rest = leser->text->size() - leser->pos;
    const std::size_t n = std::min(rest, groesse * anzahl);
    std::memcpy(puffer, leser->text->data() + leser->pos, n);
    leser->pos += n;
    return n;
}

struct SCurlFreigabe {
    void operator()(CURL* curl) const { curl_easy_cleanup(curl); }
};
struct SCurlMultiFreigabe {
    void operator()(CURLM* multi) const { curl_multi_cleanup(multi); }
};

// The socket of the mail server's connection, so that a cancel can shut it:
// libcurl then ends at once instead of waiting for the server to answer its
// good-bye.
curl_socket_t MailSocketOeffnen(void* ziel, curlsocktype /*zweck*/, curl_sockaddr* adresse)
{
    const curl_socket_t s = ::socket(adresse->family, adresse->socktype, adresse->protocol);
    *static_cast<curl_socket_t*>(ziel) = s;
    return s;
}

int MailSocketSchliessen(void* ziel, curl_socket_t s)
{
    auto* offen = static_cast<curl_socket_t*>(ziel);
    if (*offen == s) *offen = CURL_SOCKET_BAD;
    return ::close(s);
}

class CSmtpMail : public IMailBibliothek {
public:
    CSmtpMail()
    {
        // libcurl's process-wide set-up, once.
        [[maybe_unused]] static const bool bereit = curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK;
    }
    ~CSmtpMail() override { Mail_Done(); }
    CSmtpMail(const CSmtpMail&) = delete;
    CSmtpMail& operator=(const CSmtpMail&) = delete;

    [[nodiscard]] int GetDllVersion() const override { return kVersion; }

    int Mail_Init(int methode, const CMailKonto* konto) override
    {
        Mail_Done();
        if (methode != kMailSmtp) return Fehler(kMailNichtSmtp, "Nur SMTP ist verfügbar");
        if (konto == nullptr || konto->server.empty()) return Fehler(kMailKeinServer, "Kein Mailserver angegeben");
        if (MailAdresse(konto->absender).empty()) return Fehler(kMailKeinAbsender, "Keine Absenderadresse angegeben");
        // Every mail goes out encrypted; without certificates to check the
        // server against, no mail could be sent.
        if (std::string fehlt = ZertifikatFehler(konto->caDatei); !fehlt.empty())
            return Fehler(kMailKeineZertifikate, fehlt);
        m_Konto = *konto;
        m_bAbbruch = false;
        m_pCurl.reset(curl_easy_init());
        m_pMulti.reset(curl_multi_init());
        if (!m_pCurl || !m_pMulti) return Fehler(kMailNichtBereit, "libcurl nicht bereit");
        m_strFehler.clear();
        return 0;
    }

    int Mail_SendMail(std::string_view an, std::string_view betreff, std::string_view text, std::string_view anhaenge,
                      std::string_view name) override
    {
        if (!m_pCurl) return Fehler(kMailNichtBereit, "Mailsystem nicht initialisiert");
        if (m_bAbbruch) return Fehler(kMailAbgebrochen, "Versand abgebrochen");
        SMailInhalt inhalt{m_Konto.absender, std::string(an), std::string(name), std::string(betreff),
                           std::string(text), MailAnhangListe(anhaenge)};
        const std::string empfaenger = MailAdresse(an);
        if (empfaenger.empty()) return Fehler(kMailKeinEmpfaenger, "Keine Empfängeradresse");
        std::string anhangFehler;
        const std::optional<std::string> nachricht = MailNachricht(inhalt, std::time(nullptr), anhangFehler);
        if (!nachricht) return Fehler(kMailAnhang, anhangFehler);
        return Senden(empfaenger, *nachricht);
    }

    [[nodiscard]] std::string Mail_GetLastError() const override { return m_strFehler.substr(0, 511); }

    void Mail_Abbrechen() override { m_bAbbruch = true; }

    void Mail_Done() override
    {
        // After a cancel no good-bye waits for the server.
        if (m_bAbbruch && m_nSocket != CURL_SOCKET_BAD) ::shutdown(m_nSocket, SHUT_RDWR);
        m_pCurl.reset();
        m_pMulti.reset();
        m_Konto.passwort.assign(m_Konto.passwort.size(), '\0');
        m_Konto = CMailKonto{};
    }

    [[nodiscard]] int Mail_GetAvailableMapi() const override { return 0; }
    [[nodiscard]] int GetDefaultMailClient() const override { return kMailSmtp; }

private:
    int Fehler(int nummer, std::string_view text)
    {
        m_strFehler = text;
        return nummer;
    }

    int Senden(const std::string& empfaenger, const std::string& nachricht)
    {
        CURL* curl = m_pCurl.get();
        curl_easy_reset(curl);
        const SMailZiel ziel = MailZiel(m_Konto.server);
        const std::string von = "<" + MailAdresse(m_Konto.absender) + ">";
        const std::string an = "<" + empfaenger + ">";
        curl_slist* rcpt = curl_slist_append(nullptr, an.c_str());
        SMailLeser leser{&nachricht, 0};
        char fehlerPuffer[CURL_ERROR_SIZE] = {};
        curl_easy_setopt(curl, CURLOPT_URL, ziel.url.c_str());
        curl_easy_setopt(curl, CURLOPT_USE_SSL, static_cast<long>(CURLUSESSL_ALL));
        curl_easy_setopt(curl, CURLOPT_SSL_VERIFYPEER, 1L);
        curl_easy_setopt(curl, CURLOPT_SSL_VERIFYHOST, 2L);
        if (!m_Konto.caDatei.empty()) curl_easy_setopt(curl, CURLOPT_CAINFO, m_Konto.caDatei.c_str());
        if (m_Konto.anmeldung != 0) {
            curl_easy_setopt(curl, CURLOPT_USERNAME, m_Konto.benutzer.c_str());
            curl_easy_setopt(curl, CURLOPT_PASSWORD, m_Konto.passwort.c_str());
        }
        curl_easy_setopt(curl, CURLOPT_MAIL_FROM, von.c_str());
        curl_easy_setopt(curl, CURLOPT_MAIL_RCPT, rcpt);
        curl_easy_setopt(curl, CURLOPT_UPLOAD, 1L);
        curl_easy_setopt(curl, CURLOPT_READFUNCTION, &MailLesen);
        curl_easy_setopt(curl, CURLOPT_READDATA, &leser);
        curl_easy_setopt(curl, CURLOPT_INFILESIZE_LARGE, static_cast<curl_off_t>(nachricht.size()));
        curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, fehlerPuffer);
        curl_easy_setopt(curl, CURLOPT_OPENSOCKETFUNCTION, &MailSocketOeffnen);
        curl_easy_setopt(curl, CURLOPT_OPENSOCKETDATA, &m_nSocket);
        curl_easy_setopt(curl, CURLOPT_CLOSESOCKETFUNCTION, &MailSocketSchliessen);
        curl_easy_setopt(curl, CURLOPT_CLOSESOCKETDATA, &m_nSocket);
        curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT, 30L);
        curl_easy_setopt(curl, CURLOPT_TIMEOUT, 300L);
        const bool abgebrochen = !Uebertragen(curl);
        const CURLcode ergebnis = m_nErgebnis;
        curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, nullptr);
        curl_slist_free_all(rcpt);
        if (abgebrochen) return Fehler(kMailAbgebrochen, "Versand abgebrochen");
        if (ergebnis == CURLE_OK) {
            m_strFehler.clear();
            return 0;
        }
        return Fehler(static_cast<int>(ergebnis), fehlerPuffer[0] != '\0' ? fehlerPuffer : curl_easy_strerror(ergebnis));
    }

    // The transfer of the prepared handle, looking at the cancel request at
    // least every kMailAbbruchTaktMs; false when it was cancelled. The
    // result is in m_nErgebnis.
    bool Uebertragen(CURL* curl)
    {
        CURLM* multi = m_pMulti.get();
        m_nErgebnis = CURLE_FAILED_INIT;
        if (curl_multi_add_handle(multi, curl) != CURLM_OK) return true;
        bool fertig = false;
        bool abgebrochen = false;
        while (!fertig) {
            int laufend = 0;
            if (curl_multi_perform(multi, &laufend) != CURLM_OK) break;
            int rest = 0;
            while (CURLMsg* nachricht = curl_multi_info_read(multi, &rest)) {
                if (nachricht->msg != CURLMSG_DONE) continue;
                m_nErgebnis = nachricht->data.result;
                fertig = true;
            }
            if (fertig || laufend == 0) break;
            if (m_bAbbruch && !abgebrochen) {
                // The connection is shut: the transfer fails at once and no
                // good-bye waits for a server that does not answer.
                abgebrochen = true;
                if (m_nSocket != CURL_SOCKET_BAD) ::shutdown(m_nSocket, SHUT_RDWR);
            }
            curl_multi_poll(multi, nullptr, 0, kMailAbbruchTaktMs, nullptr);
        }
        curl_multi_remove_handle(multi, curl);
        return !abgebrochen;
    }

    std::unique_ptr<CURL, SCurlFreigabe> m_pCurl;
    // The transfers run through it; it keeps the connection for the next
    // mail.
    std::unique_ptr<CURLM, SCurlMultiFreigabe> m_pMulti;
    CURLcode m_nErgebnis = CURLE_OK;
    curl_socket_t m_nSocket = CURL_SOCKET_BAD;  // the connection's socket while it is open
    std::atomic<bool> m_bAbbruch{false};
    CMailKonto m_Konto;
    std::string m_strFehler;
};

}  // namespace

std::unique_ptr<IMailBibliothek> SmtpMailBibliothek()
{
    return std::make_unique<CSmtpMail>();
}

SMailZiel MailZiel(std::string_view server)
{
    std::string rest(server);
    while (!rest.empty() && (rest.back() == ' ' || rest.back() == '/')) rest.pop_back();
    while (!rest.empty() && rest.front() == ' ') rest.erase(rest.begin());
    if (rest.rfind("smtps://", 0) == 0) return {rest, true};
    if (rest.rfind("smtp://", 0) == 0) return {rest, false};
    const auto doppelpunkt = rest.rfind(':');
    const bool mitPort = doppelpunkt != std::string::npos && rest.find(']', doppelpunkt) == std::string::npos &&
                         (rest.front() != '[' || rest.find(']') < doppelpunkt);
    if (mitPort && rest.substr(doppelpunkt + 1) == "465") return {"smtps://" + rest, true};
    return {"smtp://" + rest + (mitPort ? "" : ":587"), false};
}
