#include "interfaces/webserver_http.h"

#include "base/happ.h"
#include "interfaces/webwarten.h"
#include "interfaces/zertifikate.h"

#include <curl/curl.h>

#include <algorithm>
#include <charconv>
#include <memory>
#include <thread>

CWebAntwort WebAntwortLesen(std::string_view text, int keineZahl)
{
    CWebAntwort antwort;
    bool erste = true;
    while (!text.empty()) {
        const std::size_t ende = text.find('\n');
        std::string_view zeile = text.substr(0, ende);
        text = ende == std::string_view::npos ? std::string_view{} : text.substr(ende + 1);
        if (!zeile.empty() && zeile.back() == '\r') zeile.remove_suffix(1);
        if (zeile.empty()) continue;
        if (erste) {
            erste = false;
            std::string_view zahl = zeile;
            while (!zahl.empty() && (zahl.front() == ' ' || zahl.front() == '\t')) zahl.remove_prefix(1);
            if (!zahl.empty() && zahl.front() == '+') zahl.remove_prefix(1);
            int wert = 0;
            const auto [p, ec] = std::from_chars(zahl.data(), zahl.data() + zahl.size(), wert);
            antwort.code = ec == std::errc{} ? wert : keineZahl;
            continue;
        }
        antwort.zeilen.emplace_back(zeile);
    }
    if (erste) antwort.code = keineZahl;
    return antwort;
}

int WebUploadCode(int antwort)
{
    if (antwort == 0 || (antwort >= -8999 && antwort <= -8000)) return antwort;
    return kWebAnwendungsFehler;
}

std::string WebUrlOhnePasswort(std::string_view url)
{
    std::string aus;
    std::size_t pos = 0;
    while (pos < url.size()) {
        const std::size_t treffer = url.find("pw=", pos);
        if (treffer == std::string_view::npos) break;
        const bool parameter = treffer == 0 || url[treffer - 1] == '&' || url[treffer - 1] == '?';
        aus.append(url.substr(pos, treffer + 3 - pos));
        pos = treffer + 3;
        if (!parameter) continue;
        const std::size_t ende = url.find('&', pos);
        aus += "***";
        pos = ende == std::string_view::npos ? url.size() : ende;
    }
    aus.append(url.substr(pos));
    return aus;
}

CWebGrenzen CWebGrenzen::AusEinstellungen()
{
    CWebGrenzen grenzen;
    const CHApp* app = CHApp::Get();
    if (app == nullptr) return grenzen;
    const int sekunden = app->GetSettingInt("Borvalo", "TimeoutSec", kGesamtSekunden, 1);
    const int kb = app->GetSettingInt("Borvalo", "MaxReplyKB", kMaxAntwortKB, 1);
    if (sekunden > 0) grenzen.gesamt = std::chrono::seconds(sekunden);
    if (kb > 0) grenzen.maxAntwort = static_cast<std::size_t>(kb) * 1024;
    return grenzen;
}

namespace {

// "120" or "0,3": the seconds of a limit.
std::string WebSekunden(std::chrono::milliseconds dauer)
{
    const long long ms = dauer.count();
    if (ms % 1000 == 0) return std::to_string(ms / 1000);
    const long long zehntel = std::max(1LL, (ms + 50) / 100);
    return std::to_string(zehntel / 10) + "," + std::to_string(zehntel % 10);
}

}  // namespace

std::string WebZeitText(std::chrono::milliseconds gesamt)
{
    return "Der Webserver hat nicht innerhalb von " + WebSekunden(gesamt) +
           " Sekunden geantwortet. Die Anfrage wurde abgebrochen; ihre Antwort wird nicht verwendet.";
}

std::string WebGroesseText(std::size_t maxAntwort)
{
    const std::size_t kb = std::max<std::size_t>(1, maxAntwort / 1024);
    return "Die Antwort des Webservers ist größer als " + std::to_string(kb) +
           " KB. Die Anfrage wurde abgebrochen; ihre Antwort wird nicht verwendet.";
}

CImExHttp::CImExHttp(char modus, std::string server, int port, Codepage cp, IWebWarten* warten)
    : CImExFile(modus, {}), m_cModus(modus), m_Server(std::move(server)), m_nPort(port), m_Cp(cp),
      m_Grenzen(CWebGrenzen::AusEinstellungen()), m_pWarten(warten)
{
    if (const CHApp* app = CHApp::Get()) m_strCaDatei = app->GetSettingString("Borvalo", "CaFile", "", 1);
    VerbindungPruefen();
}

int CImExHttp::Close()
{
    CloseRequest();
    return 0;
}

int CImExHttp::ReadRecord(CImExSatz&) { return 0; }

int CImExHttp::WriteRecord(CImExSatz&)
{
    AppendLine(m_strZeile);
    return 0;
}

int CImExHttp::WriteLine(std::string_view text)
{
    AppendLine(text);
    return 0;
}

int CImExHttp::OpenRequest(std::string_view url, int verb)
{
    if (m_Server.empty() || !m_bVerbunden) return kWebKeineVerbindung;
    m_Url.assign(url);
    m_nVerb = verb == kWebVerbModus ? (m_cModus == 'E' ? kWebVerbPost : kWebVerbGet) : verb;
    return kWebOk;
}

void CImExHttp::AppendLine(std::string_view text)
{
    m_Puffer.append(text);
    m_Puffer += '\n';
}

std::string CImExHttp::Host() const
{
    std::string server = m_Server;
    for (std::string_view s : {"https://", "http://"}) {
        if (server.rfind(s, 0) == 0) server.erase(0, s.size());
    }
    while (!server.empty() && server.back() == '/') server.pop_back();
    return server;
}

std::string CImExHttp::VolleUrl() const
{
    const std::string schema = m_Server.rfind("https://", 0) == 0 ? "https://" : "http://";
    return schema + Host() + ":" + std::to_string(m_nPort) + m_Url;
}

std::string CImExHttp::ProtokollUrl() const { return WebUrlOhnePasswort(VolleUrl()); }

namespace {
struct WebCurlFrei {
    void operator()(CURL* c) const { curl_easy_cleanup(c); }
};
struct WebListeFrei {
    void operator()(curl_slist* l) const { curl_slist_free_all(l); }
};
// The reply as it arrives, up to its limit: beyond it the transfer stops.
struct WebAntwortZiel {
    std::string* text = nullptr;
    std::size_t grenze = 0;
    bool zuGross = false;
};
std::size_t WebAntwortSammeln(char* daten, std::size_t groesse, std::size_t anzahl, void* ziel)
{
    auto* z = static_cast<WebAntwortZiel*>(ziel);
    const std::size_t n = groesse * anzahl;
    if (z->text->size() + n > z->grenze) {
        z->zuGross = true;
        return 0;  // ends the transfer with a write error
    }
    z->text->append(daten, n);
    return n;
}
// The body handed to libcurl one line at a time. The worker's progress
// follows the bytes handed over: at once on the calling thread (`worker`),
// or through `gesendet`, which a waiting caller reads.
struct WebBodyQuelle {
    std::string_view body;
    std::size_t pos = 0;
    CImExHttp* worker = nullptr;
    std::atomic<std::size_t> gesendet{0};
};
std::size_t WebBodyLesen(char* ziel, std::size_t groesse, std::size_t anzahl, void* quelle)
{
    auto* q = static_cast<WebBodyQuelle*>(quelle);
    const std::size_t platz = groesse * anzahl;
    if (q->pos >= q->body.size() || platz == 0) return 0;
    const std::size_t ende = q->body.find('\n', q->pos);
    const std::size_t zeile = ende == std::string_view::npos ? q->body.size() - q->pos : ende + 1 - q->pos;
    const std::size_t n = std::min(zeile, platz);
    std::copy_n(q->body.data() + q->pos, n, ziel);
    q->pos += n;
    q->gesendet = q->pos;
    if (q->worker != nullptr) q->worker->SetProgressPos(static_cast<int>(q->pos));
    return n;
}

// Asked by libcurl while the exchange runs (during a silent wait about once
// a second): a non-zero answer stops the transfer.
int WebAbbruchFrage(void* abbruch, curl_off_t, curl_off_t, curl_off_t, curl_off_t)
{
    return static_cast<const std::atomic<bool>*>(abbruch)->load() ? 1 : 0;
}

constexpr auto kWebWarteTakt = std::chrono::milliseconds(20);

// A fresh handle; libcurl is set up once, before the first.
CURL* WebCurlNeu()
{
    [[maybe_unused]] static const bool bereit = curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK;
    return curl_easy_init();
}

// The text of a failed exchange, cut to 255 characters.
std::string WebFehlerText(const char* puffer, CURLcode rc)
{
    std::string text = puffer[0] != 0 ? puffer : curl_easy_strerror(rc);
    if (text.size() > 255) text.resize(255);
    return text;
}

}  // namespace

void CImExHttp::VerbindungPruefen()
{
    m_bVerbunden = false;
    m_Fehlertext.clear();
    if (m_Server.empty()) return;
    std::unique_ptr<CURL, WebCurlFrei> curl(WebCurlNeu());
    if (!curl) {
        m_Fehlertext = "libcurl nicht bereit";
        return;
    }
    // Only the connection to the host and port; TLS and the request follow
    // with the request itself.
    char fehler[CURL_ERROR_SIZE] = {};
    const std::string url = "http://" + Host() + ":" + std::to_string(m_nPort) + "/";
    CURL* c = curl.get();
    curl_easy_setopt(c, CURLOPT_URL, url.c_str());
    curl_easy_setopt(c, CURLOPT_CONNECT_ONLY, 1L);
    curl_easy_setopt(c, CURLOPT_PROXY, "");
    curl_easy_setopt(c, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(c, CURLOPT_ERRORBUFFER, fehler);
    const long gesamtMs = static_cast<long>(std::max<long long>(1, m_Grenzen.gesamt.count()));
    curl_easy_setopt(c, CURLOPT_CONNECTTIMEOUT_MS, std::min(gesamtMs, 30000L));
    const auto rc = static_cast<CURLcode>(Ausfuehren(c, nullptr, 0));
    if (m_bAbgebrochen) return;
    if (rc != CURLE_OK) {
        m_Fehlertext = WebFehlerText(fehler, rc);
        return;
    }
    m_bVerbunden = true;
}

int CImExHttp::Ausfuehren(void* curl, const std::atomic<std::size_t>* gesendet, std::size_t laenge)
{
    CURL* c = curl;
    if (m_pWarten == nullptr) return curl_easy_perform(c);
    std::atomic<bool> abbruch{false};
    curl_easy_setopt(c, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(c, CURLOPT_XFERINFOFUNCTION, &WebAbbruchFrage);
    curl_easy_setopt(c, CURLOPT_XFERINFODATA, &abbruch);
    std::atomic<bool> fertig{false};
    CURLcode rc = CURLE_OK;
    std::thread faden([&] {
        rc = curl_easy_perform(c);
        fertig = true;
    });
    // The calling thread keeps its window live and passes a stop on; the
    // handle and everything it points to stay with this frame until the
    // exchange is over.
    std::size_t gemeldet = 0;
    while (!fertig) {
        int prozent = -1;
        if (gesendet != nullptr && laenge > 0) {
            const std::size_t stand = gesendet->load();
            prozent = static_cast<int>(stand * 100 / laenge);
            if (stand != gemeldet) SetProgressPos(static_cast<int>(stand));
            gemeldet = stand;
        }
        if (!abbruch && m_pWarten->WebWarten(prozent)) abbruch = true;
        std::this_thread::sleep_for(kWebWarteTakt);
    }
    faden.join();
    if (gesendet != nullptr && gesendet->load() != gemeldet) SetProgressPos(static_cast<int>(gesendet->load()));
    if (abbruch) {
        m_bAbgebrochen = true;
        m_Fehlertext = kWebAbbruchText;
    }
    return rc;
}

int CImExHttp::Senden(bool post, std::string_view body, std::string& antwort)
{
    if (m_bAbgebrochen) return kWebSendeFehler;
    m_Fehlertext.clear();
    m_nStatus = 0;
    if (m_Url.empty() || m_Server.empty()) return kWebKeineVerbindung;
    std::unique_ptr<CURL, WebCurlFrei> curl(WebCurlNeu());
    if (!curl) {
        m_Fehlertext = "libcurl nicht bereit";
        return kWebKeineVerbindung;
    }
    char fehler[CURL_ERROR_SIZE] = {};
    const std::string url = VolleUrl();
    const bool tls = url.rfind("https://", 0) == 0;
    if (tls) {
        m_Fehlertext = ZertifikatFehler(m_strCaDatei);
        if (!m_Fehlertext.empty()) return kWebSendeFehler;
    }
    CURL* c = curl.get();
    curl_easy_setopt(c, CURLOPT_URL, url.c_str());
    curl_easy_setopt(c, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(c, CURLOPT_USERAGENT, "kv-Horix");
    curl_easy_setopt(c, CURLOPT_PROXY, "");
    curl_easy_setopt(c, CURLOPT_NOSIGNAL, 1L);
    // An https server must prove who it is before the query (with the
    // password's digest) leaves.
    curl_easy_setopt(c, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(c, CURLOPT_SSL_VERIFYHOST, 2L);
    if (tls && !m_strCaDatei.empty()) curl_easy_setopt(c, CURLOPT_CAINFO, m_strCaDatei.c_str());
    const long gesamtMs = static_cast<long>(std::max<long long>(1, m_Grenzen.gesamt.count()));
    curl_easy_setopt(c, CURLOPT_TIMEOUT_MS, gesamtMs);
    curl_easy_setopt(c, CURLOPT_CONNECTTIMEOUT_MS, std::min(gesamtMs, 30000L));
    curl_easy_setopt(c, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(m_Grenzen.maxAntwort));
    curl_easy_setopt(c, CURLOPT_ERRORBUFFER, fehler);
    WebAntwortZiel ziel{&antwort, m_Grenzen.maxAntwort, false};
    curl_easy_setopt(c, CURLOPT_WRITEFUNCTION, &WebAntwortSammeln);
    curl_easy_setopt(c, CURLOPT_WRITEDATA, &ziel);
    // A fresh load from the server, and no content type of our own.
    std::unique_ptr<curl_slist, WebListeFrei> kopf(curl_slist_append(nullptr, "Cache-Control: no-cache"));
    curl_slist_append(kopf.get(), "Pragma: no-cache");
    WebBodyQuelle quelle{body, 0, m_pWarten == nullptr ? this : nullptr};
    if (post) {
        curl_slist_append(kopf.get(), "Content-Type:");
        curl_slist_append(kopf.get(), "Expect:");
        curl_easy_setopt(c, CURLOPT_POST, 1L);
        curl_easy_setopt(c, CURLOPT_READFUNCTION, &WebBodyLesen);
        curl_easy_setopt(c, CURLOPT_READDATA, &quelle);
        curl_easy_setopt(c, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(body.size()));
        InitProgress(0, static_cast<int>(body.size()) - 1, 1);
    } else {
        curl_easy_setopt(c, CURLOPT_HTTPGET, 1L);
    }
    curl_easy_setopt(c, CURLOPT_HTTPHEADER, kopf.get());
    const auto rc = static_cast<CURLcode>(Ausfuehren(c, post ? &quelle.gesendet : nullptr, body.size()));
    if (m_bAbgebrochen) {
        // A stopped request's reply is not used, even one that came whole.
        antwort.clear();
        return kWebSendeFehler;
    }
    if (rc != CURLE_OK) {
        // Nothing of a reply that did not come whole is used.
        antwort.clear();
        if (rc == CURLE_OPERATION_TIMEDOUT) {
            m_Fehlertext = WebZeitText(m_Grenzen.gesamt);
            return kWebSendeFehler;
        }
        if (ziel.zuGross || rc == CURLE_FILESIZE_EXCEEDED) {
            m_Fehlertext = WebGroesseText(m_Grenzen.maxAntwort);
            return kWebSendeFehler;
        }
        m_Fehlertext = WebFehlerText(fehler, rc);
        if (rc == CURLE_PEER_FAILED_VERIFICATION || rc == CURLE_SSL_CACERT_BADFILE) {
            m_Fehlertext = "Der Webserver konnte sich nicht mit einem gültigen Zertifikat ausweisen (" + m_Fehlertext +
                           "). Es wurde nichts gesendet.";
        }
        return kWebSendeFehler;
    }
    curl_easy_getinfo(c, CURLINFO_RESPONSE_CODE, &m_nStatus);
    return kWebOk;
}

int CImExHttp::Post()
{
    m_Meldung.clear();
    const std::string body = m_Puffer.empty() ? std::string("NO DATA") : Utf8ToCodepage(m_Puffer, m_Cp);
    m_Puffer.clear();
    std::string antwort;
    const int rc = Senden(m_nVerb == kWebVerbPost, body, antwort);
    if (rc != kWebOk) return rc;
    if (m_nStatus != 200) return kWebStatusFehler;
    const CWebAntwort gelesen = WebAntwortLesen(CodepageToUtf8(antwort, m_Cp), kWebAnwendungsFehler);
    for (const std::string& zeile : gelesen.zeilen) m_Meldung += zeile + "\n";
    return WebUploadCode(gelesen.code);
}

int CImExHttp::Get(std::vector<std::string>& zeilen)
{
    std::string antwort;
    m_Puffer.clear();
    const int rc = Senden(false, {}, antwort);
    if (rc != kWebOk) return rc;
    if (m_nStatus != 200) return kWebStatusFehler;
    CWebAntwort gelesen = WebAntwortLesen(CodepageToUtf8(antwort, m_Cp), kWebKeineVerbindung);
    for (std::string& zeile : gelesen.zeilen) zeilen.push_back(std::move(zeile));
    return gelesen.code;
}

std::string CImExHttp::GetErrorText(int code) const
{
    if (m_bAbgebrochen) return m_Fehlertext;
    switch (code) {
    case -8504: return "Passwort ist falsch";
    case -8503: return "Benutzer ist ungültig";
    case -8502: return "kein Benutzer angegeben";
    case -8501: return "Falsche Schule";
    case -8500: return "Mandant ist ungültig";
    case kWebAnwendungsFehler: return "Application error\n" + m_Meldung;
    case kWebLeseFehler: return "Error while getting\n" + m_Fehlertext;
    case kWebSendeFehler: return "Error while posting\n" + m_Fehlertext;
    case kWebStatusFehler: return "HTTP Status not ok";
    case kWebAnfrageFehler: return "Could not request page from Webserver\n" + m_Fehlertext;
    case kWebKeineVerbindung: return "Could not connect to Webserver";
    default: return m_Meldung.empty() ? m_Fehlertext : m_Meldung;
    }
}
