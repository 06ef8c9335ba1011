#pragma once
// An SMTP server on loopback for the mail tests: aiosmtpd (python3) with
// STARTTLS required (or TLS from the start, or no TLS at all), a log-in
// required inside TLS and a certificate made for the test. Each mail it takes is unpacked by Python's own mail parser into
// a folder "mailNNN" (files "rcpt", "to", "subject", "body", "auth" and the
// attachments under their names), so the tests read what a real client
// would see. Not available when python3 lacks aiosmtpd or openssl is
// missing; the tests then skip.

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

#include "support/prozessstart.h"
#include "support/testenv.h"

inline constexpr const char* kMailTestServerSkript = R"PY(
import sys, os, ssl, socket, time, email, email.policy
from aiosmtpd.controller import Controller
from aiosmtpd.smtp import AuthResult, LoginPassword
ordner, cert, key, user, pw, modus = sys.argv[1:7]
class Handler:
    def __init__(self):
        self.n = 0
    async def handle_DATA(self, server, session, envelope):
        self.n += 1
        ziel = os.path.join(ordner, 'mail%03d' % self.n)
        tmp = ziel + '.tmp'
        os.makedirs(tmp)
        msg = email.message_from_bytes(envelope.original_content or envelope.content, policy=email.policy.default)
        def schreibe(name, text):
            with open(os.path.join(tmp, name), 'wb') as f:
                f.write(text if isinstance(text, bytes) else text.encode('utf-8'))
        schreibe('rcpt', ','.join(envelope.rcpt_tos))
        schreibe('auth', str(session.authenticated))
        schreibe('to', str(msg['to']))
        schreibe('subject', str(msg['subject']))
        body = msg.get_body(preferencelist=('plain',))
        schreibe('body', body.get_content() if body is not None else '')
        schreibe('raw', envelope.original_content or envelope.content)
        for teil in msg.iter_attachments():
            schreibe('att_' + teil.get_filename(), teil.get_payload(decode=True))
        os.rename(tmp, ziel)
        return '250 OK'
def pruefe(server, session, envelope, mechanism, data):
    with open(os.path.join(ordner, 'anmeldungen'), 'a') as f:
        f.write(mechanism + '\n')
    if isinstance(data, LoginPassword) and data.login.decode() == user and data.password.decode() == pw:
        return AuthResult(success=True)
    return AuthResult(success=False, handled=False)
ctx = ssl.create_default_context(ssl.Purpose.CLIENT_AUTH)
ctx.load_cert_chain(cert, key)
s = socket.socket()
s.bind(('127.0.0.1', 0))
port = s.getsockname()[1]
s.close()
if modus == 'tls':
    # The whole connection is TLS; aiosmtpd counts only STARTTLS as TLS for AUTH.
    c = Controller(Handler(), hostname='127.0.0.1', port=port, ssl_context=ctx,
                   authenticator=pruefe, auth_required=True, auth_require_tls=False)
elif modus == 'plain':
    c = Controller(Handler(), hostname='127.0.0.1', port=port,
                   authenticator=pruefe, auth_required=True, auth_require_tls=False)
else:
    c = Controller(Handler(), hostname='127.0.0.1', port=port, tls_context=ctx, require_starttls=True,
                   authenticator=pruefe, auth_required=True, auth_require_tls=True)
c.start()
with open(os.path.join(ordner, 'port.tmp'), 'w') as f:
    f.write(str(port))
os.rename(os.path.join(ordner, 'port.tmp'), os.path.join(ordner, 'port'))
while True:
    time.sleep(1)
)PY";

class CMailTestServer {
public:
    static constexpr const char* kBenutzer = "planer";
    static constexpr const char* kPasswort = "geheim-42";

    // How the server offers TLS: STARTTLS required, TLS from the start, or
    // none at all (a log-in offered in the clear).
    enum class EModus { kStartTls, kTls, kOhneTls };

    explicit CMailTestServer(const std::string& name, EModus modus = EModus::kStartTls)
        : m_Ordner(testenv::FreshDir(name))
    {
        m_strPython = PythonMitAiosmtpd();
        if (m_strPython.empty()) {
            m_strGrund = "python3 with aiosmtpd (package python3-aiosmtpd) is missing";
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
        std::ofstream(m_Ordner / "server.py") << kMailTestServerSkript;
        std::filesystem::create_directories(m_Ordner / "post");
        m_Pid = ProzessStarten({m_strPython, (m_Ordner / "server.py").string(), (m_Ordner / "post").string(),
                                zertifikat, schluessel, kBenutzer, kPasswort,
                                modus == EModus::kTls ? "tls" : modus == EModus::kOhneTls ? "plain" : "starttls"},
                               {"PATH=/usr/bin:/bin"}, m_Ordner, m_Ordner / "server.err");
        for (int i = 0; i < 200 && m_nPort == 0; ++i) {
            std::ifstream port(m_Ordner / "post" / "port");
            if (port >> m_nPort) break;
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        if (m_nPort == 0) m_strGrund = "the SMTP test server did not start";
        m_strCa = zertifikat;
    }
    ~CMailTestServer()
    {
        if (m_Pid > 0) {
            ::kill(m_Pid, SIGTERM);
            int status = 0;
            ::waitpid(m_Pid, &status, 0);
        }
    }
    CMailTestServer(const CMailTestServer&) = delete;
    CMailTestServer& operator=(const CMailTestServer&) = delete;

    [[nodiscard]] bool Bereit() const { return m_nPort != 0; }
    [[nodiscard]] const std::string& Grund() const { return m_strGrund; }
    [[nodiscard]] std::string Server() const { return "127.0.0.1:" + std::to_string(m_nPort); }
    [[nodiscard]] const std::string& CaDatei() const { return m_strCa; }
    // The log-in mechanisms the server was asked to check, one a line.
    [[nodiscard]] std::string Anmeldungen() const { return Lesen(m_Ordner / "post" / "anmeldungen"); }

    // The folders of the mails received so far, in order of arrival.
    [[nodiscard]] std::vector<std::filesystem::path> Mails() const
    {
        std::vector<std::filesystem::path> mails;
        for (int n = 1;; ++n) {
            char name[16] = {};
            std::snprintf(name, sizeof name, "mail%03d", n);
            const std::filesystem::path pfad = m_Ordner / "post" / name;
            if (!std::filesystem::is_directory(pfad)) break;
            mails.push_back(pfad);
        }
        return mails;
    }
    [[nodiscard]] static std::string Lesen(const std::filesystem::path& datei)
    {
        std::ifstream ein(datei, std::ios::binary);
        return {std::istreambuf_iterator<char>(ein), std::istreambuf_iterator<char>()};
    }

private:
    static std::string PythonMitAiosmtpd()
    {
        for (const char* python : {"/usr/bin/python3", "/usr/local/bin/python3"}) {
            const std::string probe = std::string(python) + " -c 'import aiosmtpd' >/dev/null 2>&1";
            if (::access(python, X_OK) == 0 && std::system(probe.c_str()) == 0) return python;
        }
        return {};
    }

    std::filesystem::path m_Ordner;
    std::string m_strPython;
    std::string m_strGrund;
    std::string m_strCa;
    int m_nPort = 0;
    pid_t m_Pid = -1;
};
