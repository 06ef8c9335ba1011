#pragma once
// Small HTTP servers on loopback for the web timetable server's tests:
// CWebTestServer gives each connection one fixed reply (status and body) and
// keeps the request line, headers and body of every request for the test to
// read; CWebStummerServer accepts and never answers; CWebFlutServer answers
// with a reply larger than any limit; CWebTlsTestServer answers over https
// with a certificate made for the test.

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <signal.h>
#include <sys/wait.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "support/prozessstart.h"
#include "support/testenv.h"

class CWebTestServer {
public:
    struct Anfrage {
        std::string kopf;  // request line and headers
        std::string body;
    };

    CWebTestServer(int status, std::string antwort) : m_nStatus(status), m_Antwort(std::move(antwort))
    {
        m_nSocket = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in adr{};
        adr.sin_family = AF_INET;
        adr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        adr.sin_port = 0;
        bind(m_nSocket, reinterpret_cast<sockaddr*>(&adr), sizeof adr);
        listen(m_nSocket, 8);
        socklen_t laenge = sizeof adr;
        getsockname(m_nSocket, reinterpret_cast<sockaddr*>(&adr), &laenge);
        m_nPort = ntohs(adr.sin_port);
        m_Thread = std::thread([this] { Laufen(); });
    }
    ~CWebTestServer()
    {
        m_bEnde = true;
        shutdown(m_nSocket, SHUT_RDWR);
        close(m_nSocket);
        m_Thread.join();
    }
    CWebTestServer(const CWebTestServer&) = delete;
    CWebTestServer& operator=(const CWebTestServer&) = delete;

    [[nodiscard]] int Port() const { return m_nPort; }
    [[nodiscard]] std::vector<Anfrage> Anfragen()
    {
        const std::lock_guard<std::mutex> sperre(m_Mutex);
        return m_Anfragen;
    }

private:
    void Laufen()
    {
        while (!m_bEnde) {
            const int c = accept(m_nSocket, nullptr, nullptr);
            if (c < 0) return;
            Bedienen(c);
            close(c);
        }
    }
    void Bedienen(int c)
    {
        std::string daten;
        char puffer[4096];
        std::size_t kopfEnde = std::string::npos;
        std::size_t laenge = 0;
        while (true) {
            if (kopfEnde == std::string::npos) {
                kopfEnde = daten.find("\r\n\r\n");
                if (kopfEnde != std::string::npos) {
                    std::string kopf = daten.substr(0, kopfEnde);
                    for (char& z : kopf) z = static_cast<char>(std::tolower(static_cast<unsigned char>(z)));
                    const std::size_t p = kopf.find("content-length:");
                    if (p != std::string::npos) laenge = std::stoul(kopf.substr(p + 15));
                }
            }
            if (kopfEnde != std::string::npos && daten.size() >= kopfEnde + 4 + laenge) break;
            const ssize_t n = recv(c, puffer, sizeof puffer, 0);
            if (n <= 0) return;
            daten.append(puffer, static_cast<std::size_t>(n));
        }
        {
            const std::lock_guard<std::mutex> sperre(m_Mutex);
            m_Anfragen.push_back({daten.substr(0, kopfEnde), daten.substr(kopfEnde + 4, laenge)});
        }
        const std::string antwort = "HTTP/1.1 " + std::to_string(m_nStatus) + " X\r\nContent-Length: " +
                                    std::to_string(m_Antwort.size()) + "\r\nConnection: close\r\n\r\n" + m_Antwort;
        send(c, antwort.data(), antwort.size(), MSG_NOSIGNAL);
    }

    int m_nStatus;
    std::string m_Antwort;
    int m_nSocket = -1;
    int m_nPort = 0;
    std::atomic<bool> m_bEnde{false};
    std::mutex m_Mutex;
    std::vector<Anfrage> m_Anfragen;
    std::thread m_Thread;
};

// A listening socket on loopback, the base of the servers below.
class CWebLoopbackSocket {
public:
    CWebLoopbackSocket()
    {
        m_nSocket = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in adr{};
        adr.sin_family = AF_INET;
        adr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        bind(m_nSocket, reinterpret_cast<sockaddr*>(&adr), sizeof adr);
        listen(m_nSocket, 8);
        socklen_t laenge = sizeof adr;
        getsockname(m_nSocket, reinterpret_cast<sockaddr*>(&adr), &laenge);
        m_nPort = ntohs(adr.sin_port);
    }
    ~CWebLoopbackSocket() { Schliessen(); }
    CWebLoopbackSocket(const CWebLoopbackSocket&) = delete;
    CWebLoopbackSocket& operator=(const CWebLoopbackSocket&) = delete;
    [[nodiscard]] int Port() const { return m_nPort; }
    [[nodiscard]] int Socket() const { return m_nSocket; }
    void Schliessen()
    {
        if (m_nSocket < 0) return;
        shutdown(m_nSocket, SHUT_RDWR);
        close(m_nSocket);
        m_nSocket = -1;
    }

private:
    int m_nSocket = -1;
    int m_nPort = 0;
};

// Accepts every connection and never answers; the connections stay open
// until the server goes.
class CWebStummerServer {
public:
    CWebStummerServer()
    {
        m_Thread = std::thread([this] {
            while (true) {
                const int c = accept(m_Socket.Socket(), nullptr, nullptr);
                if (c < 0) return;
                const std::lock_guard<std::mutex> sperre(m_Mutex);
                m_aVerbindungen.push_back(c);
            }
        });
    }
    ~CWebStummerServer()
    {
        m_Socket.Schliessen();
        m_Thread.join();
        for (const int c : m_aVerbindungen) close(c);
    }
    CWebStummerServer(const CWebStummerServer&) = delete;
    CWebStummerServer& operator=(const CWebStummerServer&) = delete;
    [[nodiscard]] int Port() const { return m_Socket.Port(); }
    [[nodiscard]] std::size_t Verbindungen()
    {
        const std::lock_guard<std::mutex> sperre(m_Mutex);
        return m_aVerbindungen.size();
    }

private:
    CWebLoopbackSocket m_Socket;
    std::mutex m_Mutex;
    std::vector<int> m_aVerbindungen;
    std::thread m_Thread;
};

// Answers status 200 with the first line `kopfZeile` followed by data
// lines up to `groesse` bytes, announced by Content-Length or not; it stops
// as soon as the client hangs up.
class CWebFlutServer {
public:
    CWebFlutServer(std::size_t groesse, bool mitLaenge, std::string kopfZeile = "0\n")
        : m_nGroesse(groesse), m_bMitLaenge(mitLaenge), m_Kopf(std::move(kopfZeile))
    {
        m_Thread = std::thread([this] {
            while (true) {
                const int c = accept(m_Socket.Socket(), nullptr, nullptr);
                if (c < 0) return;
                Bedienen(c);
                close(c);
            }
        });
    }
    ~CWebFlutServer()
    {
        m_Socket.Schliessen();
        m_Thread.join();
    }
    CWebFlutServer(const CWebFlutServer&) = delete;
    CWebFlutServer& operator=(const CWebFlutServer&) = delete;
    [[nodiscard]] int Port() const { return m_Socket.Port(); }
    // The bytes of the body sent before the client hung up.
    [[nodiscard]] std::size_t Gesendet() const { return m_nGesendet.load(); }

private:
    void Bedienen(int c)
    {
        std::string daten;
        char puffer[4096];
        while (daten.find("\r\n\r\n") == std::string::npos) {
            const ssize_t n = recv(c, puffer, sizeof puffer, 0);
            if (n <= 0) return;
            daten.append(puffer, static_cast<std::size_t>(n));
        }
        std::string kopf = "HTTP/1.1 200 OK\r\nConnection: close\r\n";
        if (m_bMitLaenge) kopf += "Content-Length: " + std::to_string(m_nGroesse) + "\r\n";
        kopf += "\r\n" + m_Kopf;
        if (send(c, kopf.data(), kopf.size(), MSG_NOSIGNAL) < 0) return;
        std::size_t gesendet = m_Kopf.size();
        std::string block;
        while (block.size() < 65536) block += "BK1\t20240909\t0800\t0845\tR1\n";
        while (gesendet < m_nGroesse) {
            const std::size_t n = std::min(block.size(), m_nGroesse - gesendet);
            const ssize_t r = send(c, block.data(), n, MSG_NOSIGNAL);
            if (r <= 0) break;
            gesendet += static_cast<std::size_t>(r);
            m_nGesendet = gesendet;
        }
    }

    CWebLoopbackSocket m_Socket;
    std::size_t m_nGroesse;
    bool m_bMitLaenge;
    std::string m_Kopf;
    std::atomic<std::size_t> m_nGesendet{0};
    std::thread m_Thread;
};

inline constexpr const char* kWebTlsTestServerSkript = R"PY(
import sys, os, ssl, http.server
ordner, cert, key, antwort = sys.argv[1:5]
class Handler(http.server.BaseHTTPRequestHandler):
    def log_message(self, *args):
        pass
    def do_GET(self):
        laenge = int(self.headers.get('Content-Length') or 0)
        if laenge:
            self.rfile.read(laenge)
        with open(os.path.join(ordner, 'anfragen'), 'a') as f:
            f.write(self.command + ' ' + self.path + '\n')
        body = antwort.encode('cp1252')
        self.send_response(200)
        self.send_header('Content-Length', str(len(body)))
        self.end_headers()
        self.wfile.write(body)
    do_POST = do_GET
ctx = ssl.create_default_context(ssl.Purpose.CLIENT_AUTH)
ctx.load_cert_chain(cert, key)
s = http.server.HTTPServer(('127.0.0.1', 0), Handler)
s.socket = ctx.wrap_socket(s.socket, server_side=True)
with open(os.path.join(ordner, 'port.tmp'), 'w') as f:
    f.write(str(s.server_address[1]))
os.rename(os.path.join(ordner, 'port.tmp'), os.path.join(ordner, 'port'))
s.serve_forever()
)PY";

// An https server (python3 and openssl) with a certificate for 127.0.0.1
// made for the test; every request's path is kept. Not available without
// them: the tests then skip.
class CWebTlsTestServer {
public:
    CWebTlsTestServer(const std::string& name, const std::string& antwort) : m_Ordner(testenv::FreshDir(name))
    {
        const char* python = "/usr/bin/python3";
        if (::access(python, X_OK) != 0) {
            m_strGrund = "python3 is missing";
            return;
        }
        const std::string zertifikat = (m_Ordner / "cert.pem").string();
        const std::string schluessel = (m_Ordner / "key.pem").string();
        const std::string befehl = "openssl req -x509 -newkey rsa:2048 -nodes -days 2 -subj /CN=localhost -addext "
                                   "subjectAltName=IP:127.0.0.1,DNS:localhost -keyout '" +
                                   schluessel + "' -out '" + zertifikat + "' >/dev/null 2>&1";
        if (std::system(befehl.c_str()) != 0) {
            m_strGrund = "openssl could not make a certificate";
            return;
        }
        std::ofstream(m_Ordner / "server.py") << kWebTlsTestServerSkript;
        m_Pid = ProzessStarten({python, (m_Ordner / "server.py").string(), m_Ordner.string(), zertifikat, schluessel,
                                antwort},
                               {"PATH=/usr/bin:/bin"}, m_Ordner, m_Ordner / "server.err");
        for (int i = 0; i < 200 && m_nPort == 0; ++i) {
            std::ifstream port(m_Ordner / "port");
            if (port >> m_nPort) break;
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        if (m_nPort == 0) m_strGrund = "the https test server did not start";
        m_strCa = zertifikat;
    }
    ~CWebTlsTestServer()
    {
        if (m_Pid > 0) {
            ::kill(m_Pid, SIGTERM);
            int status = 0;
            ::waitpid(m_Pid, &status, 0);
        }
    }
    CWebTlsTestServer(const CWebTlsTestServer&) = delete;
    CWebTlsTestServer& operator=(const CWebTlsTestServer&) = delete;

    [[nodiscard]] bool Bereit() const { return m_nPort != 0; }
    [[nodiscard]] const std::string& Grund() const { return m_strGrund; }
    [[nodiscard]] int Port() const { return m_nPort; }
    [[nodiscard]] const std::string& CaDatei() const { return m_strCa; }
    // The requests so far, one a line: method and path.
    [[nodiscard]] std::string Anfragen() const
    {
        std::ifstream ein(m_Ordner / "anfragen", std::ios::binary);
        return {std::istreambuf_iterator<char>(ein), std::istreambuf_iterator<char>()};
    }

private:
    std::filesystem::path m_Ordner;
    std::string m_strGrund;
    std::string m_strCa;
    int m_nPort = 0;
    pid_t m_Pid = -1;
};
