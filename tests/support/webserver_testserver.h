#pragma once
// A small HTTP server on loopback for the web timetable server's tests: each
// connection gets one fixed reply (status and body); the request line,
// headers and body of every request are kept for the test to read.

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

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
