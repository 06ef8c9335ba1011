#pragma once
// The mail layer behind the Info output context's LoadMailDll: seven entry
// points as the callers know them. Only SMTP is offered; it goes through
// libcurl, always with TLS and a checked certificate, and the log-in never
// leaves the encrypted connection. Before it is bound every entry answers 0
// and does nothing. A mail may be sent on a thread of its own while the
// interface thread stays free to cancel it (Mail_Abbrechen).

#include <memory>
#include <string>
#include <string_view>

struct CMailKonto;

class IMailBibliothek {
public:
    // The version of the layer; 300 or more is current.
    static constexpr int kVersion = 300;

    virtual ~IMailBibliothek() = default;
    [[nodiscard]] virtual int GetDllVersion() const = 0;
    // 0 when the connection is ready, else an error number.
    virtual int Mail_Init(int methode, const CMailKonto* konto) = 0;
    // `anhaenge`: paths separated by tab characters, empty for none. 0 when
    // sent, else an error number.
    virtual int Mail_SendMail(std::string_view an, std::string_view betreff, std::string_view text,
                              std::string_view anhaenge, std::string_view name) = 0;
    // The text of the last error, at most 511 bytes.
    [[nodiscard]] virtual std::string Mail_GetLastError() const = 0;
    virtual void Mail_Done() = 0;
    // Asks a Mail_SendMail that runs on another thread to stop: it returns
    // an error within a fraction of a second, and later ones return at once,
    // until the next Mail_Init. Any thread may call it.
    virtual void Mail_Abbrechen() {}
    // Bit 2 simple MAPI, bit 4 MAPI usable.
    [[nodiscard]] virtual int Mail_GetAvailableMapi() const = 0;
    // 2 simple MAPI, 3 MAPI, anything else none of them.
    [[nodiscard]] virtual int GetDefaultMailClient() const = 0;
};

// The entry points of a layer that is not bound: 0 and nothing done.
class CMailUngebunden : public IMailBibliothek {
public:
    [[nodiscard]] int GetDllVersion() const override { return 0; }
    int Mail_Init(int /*methode*/, const CMailKonto* /*konto*/) override { return 0; }
    int Mail_SendMail(std::string_view, std::string_view, std::string_view, std::string_view,
                      std::string_view) override
    {
        return 0;
    }
    [[nodiscard]] std::string Mail_GetLastError() const override { return {}; }
    void Mail_Done() override {}
    [[nodiscard]] int Mail_GetAvailableMapi() const override { return 0; }
    [[nodiscard]] int GetDefaultMailClient() const override { return 0; }
};

// The SMTP layer over libcurl.
std::unique_ptr<IMailBibliothek> SmtpMailBibliothek();

// Where the server field sends the mail: "smtps://host[:port]" and a bare
// "host:465" use TLS from the start; "smtp://host[:port]" and any other
// "host[:port]" (587 when no port is given) require STARTTLS.
struct SMailZiel {
    std::string url;
    bool tlsSofort = false;
};
[[nodiscard]] SMailZiel MailZiel(std::string_view server);
