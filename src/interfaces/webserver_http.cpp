#include "interfaces/webserver_http.h"

#include "interfaces/zertifikate.h"

#include <curl/curl.h>

#include <charconv>
#include <memory>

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

CImExHttp::CImExHttp(char modus, std::string server, int port, Codepage cp)
    : m_cModus(modus), m_Server(std::move(server)), m_nPort(port), m_Cp(cp)
{
}

int CImExHttp::OpenRequest(std::string_view url, int verb)
{
    if (m_Server.empty()) return kWebKeineVerbindung;
    m_Url.assign(url);
    m_nVerb = verb == -1 ? (m_cModus == 'E' ? 1 : 0) : verb;
    return kWebOk;
}

void CImExHttp::AppendLine(std::string_view text)
{
    m_Puffer.append(text);
    m_Puffer += '\n';
}

std::string CImExHttp::VolleUrl() const
{
    std::string server = m_Server;
    std::string schema = "http://";
    for (std::string_view s : {"https://", "http://"}) {
        if (server.rfind(s, 0) == 0) {
            schema = s;
            server.erase(0, s.size());
        }
    }
    while (!server.empty() && server.back() == '/') server.pop_back();
    return schema + server + ":" + std::to_string(m_nPort) + m_Url;
}

std::string CImExHttp::ProtokollUrl() const { return WebUrlOhnePasswort(VolleUrl()); }

namespace {
struct WebCurlFrei {
    void operator()(CURL* c) const { curl_easy_cleanup(c); }
};
struct WebListeFrei {
    void operator()(curl_slist* l) const { curl_slist_free_all(l); }
};
std::size_t WebAntwortSammeln(char* daten, std::size_t groesse, std::size_t anzahl, void* ziel)
{
    static_cast<std::string*>(ziel)->append(daten, groesse * anzahl);
    return groesse * anzahl;
}
}  // namespace

int CImExHttp::Senden(bool post, std::string_view body, std::string& antwort)
{
    m_Fehlertext.clear();
    m_nStatus = 0;
    if (m_Url.empty() || m_Server.empty()) return kWebKeineVerbindung;
    [[maybe_unused]] static const bool bereit = curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK;
    std::unique_ptr<CURL, WebCurlFrei> curl(curl_easy_init());
    if (!curl) {
        m_Fehlertext = "libcurl nicht bereit";
        return kWebKeineVerbindung;
    }
    char fehler[CURL_ERROR_SIZE] = {};
    const std::string url = VolleUrl();
    if (url.rfind("https://", 0) == 0) {
        m_Fehlertext = ZertifikatFehler({});
        if (!m_Fehlertext.empty()) return kWebSendeFehler;
    }
    CURL* c = curl.get();
    curl_easy_setopt(c, CURLOPT_URL, url.c_str());
    curl_easy_setopt(c, CURLOPT_USERAGENT, "kv-Horix");
    curl_easy_setopt(c, CURLOPT_PROXY, "");
    curl_easy_setopt(c, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(c, CURLOPT_CONNECTTIMEOUT, 30L);
    curl_easy_setopt(c, CURLOPT_ERRORBUFFER, fehler);
    curl_easy_setopt(c, CURLOPT_WRITEFUNCTION, &WebAntwortSammeln);
    curl_easy_setopt(c, CURLOPT_WRITEDATA, &antwort);
    // A fresh load from the server, and no content type of our own.
    std::unique_ptr<curl_slist, WebListeFrei> kopf(curl_slist_append(nullptr, "Cache-Control: no-cache"));
    curl_slist_append(kopf.get(), "Pragma: no-cache");
    if (post) {
        curl_slist_append(kopf.get(), "Content-Type:");
        curl_slist_append(kopf.get(), "Expect:");
        curl_easy_setopt(c, CURLOPT_POST, 1L);
        curl_easy_setopt(c, CURLOPT_POSTFIELDS, body.data());
        curl_easy_setopt(c, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(body.size()));
    } else {
        curl_easy_setopt(c, CURLOPT_HTTPGET, 1L);
    }
    curl_easy_setopt(c, CURLOPT_HTTPHEADER, kopf.get());
    const CURLcode rc = curl_easy_perform(c);
    if (rc != CURLE_OK) {
        m_Fehlertext = fehler[0] != 0 ? fehler : curl_easy_strerror(rc);
        if (m_Fehlertext.size() > 255) m_Fehlertext.resize(255);
        const bool keineVerbindung = rc == CURLE_COULDNT_CONNECT || rc == CURLE_COULDNT_RESOLVE_HOST ||
                                     rc == CURLE_URL_MALFORMAT || rc == CURLE_UNSUPPORTED_PROTOCOL;
        return keineVerbindung ? kWebKeineVerbindung : kWebSendeFehler;
    }
    curl_easy_getinfo(c, CURLINFO_RESPONSE_CODE, &m_nStatus);
    return kWebOk;
}

int CImExHttp::Post()
{
    m_Meldung.clear();
    const std::string body = m_Puffer.empty() ? std::string("NO DATA") : Utf8ToCodepage(m_Puffer, m_Cp);
    std::string antwort;
    const int rc = Senden(m_nVerb == 1, body, antwort);
    if (rc != kWebOk) return rc;
    if (m_nStatus != 200) return kWebStatusFehler;
    const CWebAntwort gelesen = WebAntwortLesen(CodepageToUtf8(antwort, m_Cp), kWebAnwendungsFehler);
    for (const std::string& zeile : gelesen.zeilen) m_Meldung += zeile + "\n";
    return WebUploadCode(gelesen.code);
}

int CImExHttp::Get(std::vector<std::string>& zeilen)
{
    std::string antwort;
    const int rc = Senden(false, {}, antwort);
    if (rc != kWebOk) return kWebKeineVerbindung;
    if (m_nStatus != 200) return kWebStatusFehler;
    CWebAntwort gelesen = WebAntwortLesen(CodepageToUtf8(antwort, m_Cp), kWebKeineVerbindung);
    for (std::string& zeile : gelesen.zeilen) zeilen.push_back(std::move(zeile));
    return gelesen.code;
}

std::string CImExHttp::GetErrorText(int code) const
{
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
