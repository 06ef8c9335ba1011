#pragma once
// CImExHttp: the interface worker that talks to a web application instead of
// a file (its own file is never opened). One request per object: OpenRequest
// names the page, the body collects the upload's record lines (WriteRecord,
// WriteLine, AppendLine), Post or Get sends it and reads the reply. The
// object checks at construction that the server can be reached. Bodies are
// sent and replies read in the school's Windows code page, so element names
// match the server's. The server name may begin with "https://" (TLS, the
// server's certificate and host name checked) or "http://"; a bare name is
// reached over plain HTTP, as older servers need. No proxy and no cache are
// used; the body is never logged.

#include <atomic>
#include <chrono>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "base/codepage.h"
#include "interfaces/imexdatei.h"

class IWebWarten;

// Codes of the upload and of the queries.
inline constexpr int kWebOk = 0;
inline constexpr int kWebKeineVerbindung = -1;
inline constexpr int kWebAnfrageFehler = -2;
inline constexpr int kWebStatusFehler = -3;
inline constexpr int kWebSendeFehler = -4;
inline constexpr int kWebLeseFehler = -5;
inline constexpr int kWebAnwendungsFehler = -6;

// Verbs of OpenRequest.
inline constexpr int kWebVerbModus = -1;  // POST in export mode, GET otherwise
inline constexpr int kWebVerbPost = 0;
inline constexpr int kWebVerbGet = 1;

// A reply as the server gives it: the first non-empty line is the result
// code, every further non-empty line is data. A first line that is no
// number gives `keineZahl`.
struct CWebAntwort {
    int code = 0;
    std::vector<std::string> zeilen;
};
CWebAntwort WebAntwortLesen(std::string_view text, int keineZahl);

// The upload's code for a reply number: 0 and -8999..-8000 stay, every
// other number is an application error (-6).
int WebUploadCode(int antwort);

// The limits of every request: the whole exchange (connecting, sending,
// waiting and reading) must end within `gesamt`, and the reply may hold at
// most `maxAntwort` bytes. A request over either limit is abandoned with a
// message that says so, and its reply is not used.
struct CWebGrenzen {
    static constexpr int kGesamtSekunden = 60;
    static constexpr int kMaxAntwortKB = 16 * 1024;
    std::chrono::milliseconds gesamt{kGesamtSekunden * 1000};
    std::size_t maxAntwort = static_cast<std::size_t>(kMaxAntwortKB) * 1024;
    // The program's limits: [Borvalo] "TimeoutSec" and "MaxReplyKB" of the
    // program profile (values below 1 take the defaults above).
    static CWebGrenzen AusEinstellungen();
};
// The messages of the two limits.
std::string WebZeitText(std::chrono::milliseconds gesamt);
std::string WebGroesseText(std::size_t maxAntwort);
// The message of a request the user stopped.
inline constexpr const char* kWebAbbruchText =
    "Die Anfrage an den Webserver wurde abgebrochen; ihre Antwort wird nicht verwendet.";

class CImExHttp : public CImExFile {
public:
    // `modus` 'E' posts (export), any other letter gets. The limits are the
    // program's (CWebGrenzen::AusEinstellungen). Connects to the server once
    // and hangs up: a server that cannot be reached makes OpenRequest fail,
    // with the reason in Fehlertext. With `warten` every exchange (the
    // connection test too) runs on a thread of its own while the calling
    // thread waits through it (progress, Cancel); without it the exchange
    // runs on the calling thread (batch runs).
    CImExHttp(char modus, std::string server, int port, Codepage cp = Codepage::Cp1252,
              IWebWarten* warten = nullptr);

    // ---- The worker's operations: the body instead of a file ----
    // Closes the request. 0.
    int Close() override;
    // Nothing is read this way. 0.
    int ReadRecord(CImExSatz& satz) override;
    // The line buffer and a line feed into the body. 0.
    int WriteRecord(CImExSatz& satz) override;
    // The text and a line feed into the body. 0.
    int WriteLine(std::string_view text) override;
    // True when the server answered the connection at construction.
    [[nodiscard]] bool IsVerbunden() const { return m_bVerbunden; }

    void SetGrenzen(const CWebGrenzen& grenzen) { m_Grenzen = grenzen; }
    [[nodiscard]] const CWebGrenzen& Grenzen() const { return m_Grenzen; }
    // Certificates to trust besides the system's ([Borvalo] "CaFile" of the
    // program profile, for a school server with a certificate of its own);
    // an https server is always checked against its certificate and host
    // name.
    void SetCaDatei(std::string datei) { m_strCaDatei = std::move(datei); }

    // 0, or -1 without a connection. verb -1: by mode, 0 POST, 1 GET.
    int OpenRequest(std::string_view url, int verb = kWebVerbModus);
    // Appends the text and a line feed to the post buffer.
    void AppendLine(std::string_view text);
    [[nodiscard]] const std::string& Buffer() const { return m_Puffer; }

    // Sends the request (the buffer, or "NO DATA" when it is empty, with
    // the verb of OpenRequest) and returns the upload's code; the reply's
    // further lines become the message text. -1 without a request, -3 when
    // the status was not 200, -4 when the exchange failed (Fehlertext). The
    // progress runs over the body's bytes, one line at a time. The body is
    // empty afterwards.
    int Post();
    // Sends a query (GET) and returns the reply's first-line number; the data
    // lines go to `zeilen`. -1 without a request (or a first line that is no
    // number), -3 when the status was not 200, -4 when the exchange failed.
    int Get(std::vector<std::string>& zeilen);
    void CloseRequest() { m_Url.clear(); }

    // True once the waiting caller stopped an exchange: the request failed
    // (-1 at OpenRequest, -4 at Post/Get) with kWebAbbruchText as its text.
    [[nodiscard]] bool IsAbgebrochen() const { return m_bAbgebrochen; }

    // The text for a code as the upload shows it; after a stop the stop's
    // message whatever the code.
    [[nodiscard]] std::string GetErrorText(int code) const;
    [[nodiscard]] const std::string& Meldung() const { return m_Meldung; }
    [[nodiscard]] const std::string& Fehlertext() const { return m_Fehlertext; }
    [[nodiscard]] long Status() const { return m_nStatus; }
    // The full URL without the password's value (for logs).
    [[nodiscard]] std::string ProtokollUrl() const;

private:
    // 0, or -1/-4 with the error text kept.
    int Senden(bool post, std::string_view body, std::string& antwort);
    // The server without its scheme and trailing slashes.
    [[nodiscard]] std::string Host() const;
    [[nodiscard]] std::string VolleUrl() const;
    // The connection test of the constructor.
    void VerbindungPruefen();
    // Runs the prepared handle: on the calling thread, or with a waiting
    // caller on a thread of its own that the caller can stop. `gesendet`
    // follows the body's bytes handed over (of `laenge`).
    int Ausfuehren(void* curl, const std::atomic<std::size_t>* gesendet, std::size_t laenge);

    char m_cModus;
    std::string m_Server;
    int m_nPort;
    Codepage m_Cp;
    CWebGrenzen m_Grenzen;
    std::string m_strCaDatei;
    int m_nVerb = 0;
    std::string m_Url;
    std::string m_Puffer;
    std::string m_Meldung;
    std::string m_Fehlertext;
    long m_nStatus = 0;
    bool m_bVerbunden = false;
    bool m_bAbgebrochen = false;
    IWebWarten* m_pWarten = nullptr;
};

// The URL with the value of every "pw=" parameter left out.
std::string WebUrlOhnePasswort(std::string_view url);
