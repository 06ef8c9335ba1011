#pragma once
// CImExHttp: the HTTP worker of the web timetable server's requests. One
// request per object: OpenRequest names the URL, the post buffer collects the
// upload's record lines, Post or Get sends it and reads the reply. Bodies are
// sent and replies read in the school's Windows code page, so element names
// match the server's. The server name may begin with "https://" (TLS) or
// "http://"; a bare name is reached over plain HTTP, as older servers need.

#include <chrono>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "base/codepage.h"

// Codes of the upload and of the queries.
inline constexpr int kWebOk = 0;
inline constexpr int kWebKeineVerbindung = -1;
inline constexpr int kWebAnfrageFehler = -2;
inline constexpr int kWebStatusFehler = -3;
inline constexpr int kWebSendeFehler = -4;
inline constexpr int kWebLeseFehler = -5;
inline constexpr int kWebAnwendungsFehler = -6;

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
    static constexpr int kGesamtSekunden = 120;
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

class CImExHttp {
public:
    // `modus` 'E' posts (export), any other letter gets. The limits are the
    // program's (CWebGrenzen::AusEinstellungen).
    CImExHttp(char modus, std::string server, int port, Codepage cp = Codepage::Cp1252);

    void SetGrenzen(const CWebGrenzen& grenzen) { m_Grenzen = grenzen; }
    [[nodiscard]] const CWebGrenzen& Grenzen() const { return m_Grenzen; }
    // Certificates to trust besides the system's ([Borvalo] "CaFile" of the
    // program profile, for a school server with a certificate of its own);
    // an https server is always checked against its certificate and host
    // name.
    void SetCaDatei(std::string datei) { m_strCaDatei = std::move(datei); }

    // 0, or -1 when the server name is empty. verb -1: by mode, 0 GET, 1 POST.
    int OpenRequest(std::string_view url, int verb = -1);
    // Appends the text and a line feed to the post buffer.
    void AppendLine(std::string_view text);
    [[nodiscard]] const std::string& Buffer() const { return m_Puffer; }

    // Sends the request (the buffer, or "NO DATA" when it is empty, with
    // POST) and returns the upload's code; the reply's further lines become
    // the message text.
    int Post();
    // Sends a query (GET) and returns the reply's first-line number; the data
    // lines go to `zeilen`. -1 when the request could not be made, -3 when
    // the status was not 200.
    int Get(std::vector<std::string>& zeilen);
    void CloseRequest() { m_Url.clear(); }

    // The text for a code as the upload shows it.
    [[nodiscard]] std::string GetErrorText(int code) const;
    [[nodiscard]] const std::string& Meldung() const { return m_Meldung; }
    [[nodiscard]] const std::string& Fehlertext() const { return m_Fehlertext; }
    [[nodiscard]] long Status() const { return m_nStatus; }
    // The full URL without the password's value (for logs).
    [[nodiscard]] std::string ProtokollUrl() const;

private:
    // 0, or -1/-2/-4 with the error text kept.
    int Senden(bool post, std::string_view body, std::string& antwort);
    [[nodiscard]] std::string VolleUrl() const;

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
};

// The URL with the value of every "pw=" parameter left out.
std::string WebUrlOhnePasswort(std::string_view url);
