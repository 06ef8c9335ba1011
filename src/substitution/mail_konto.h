#pragma once
// The mail account of the program profile, section "InfoMail": the one
// reader that the Info mail and the substitution notifications share. The
// SMTP password never lies in the profile: it is held by the user's key
// store, or, without one, asked for and kept for this run only.

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

inline constexpr std::string_view kMailSektion = "InfoMail";

// Mail methods.
inline constexpr int kMailSmtp = 1;
inline constexpr int kMailSimpleMapi = 2;
inline constexpr int kMailMapi = 4;

// The account record handed to the mail layer's Mail_Init.
struct CMailKonto {
    std::string server;     // "host", "host:port", "smtp://host[:port]" or "smtps://host[:port]"
    std::string absender;   // the sender's address
    int anmeldung = 0;      // 1: log in before sending
    std::string benutzer;
    std::string passwort;
    std::string caDatei;    // certificates to trust instead of the system's (tests, private servers)
};

// A store of secrets by account (server and user).
class IMailPasswortSpeicher {
public:
    virtual ~IMailPasswortSpeicher() = default;
    // False when no store answers; the password is then asked each run.
    [[nodiscard]] virtual bool Verfuegbar() = 0;
    [[nodiscard]] virtual std::optional<std::string> Holen(std::string_view server, std::string_view benutzer) = 0;
    virtual bool Speichern(std::string_view server, std::string_view benutzer, std::string_view passwort) = 0;
    virtual bool Entfernen(std::string_view server, std::string_view benutzer) = 0;
};

// Secrets in memory (tests, and a run without a key store).
class CSpeicherPasswoerter : public IMailPasswortSpeicher {
public:
    [[nodiscard]] bool Verfuegbar() override { return m_bVerfuegbar; }
    [[nodiscard]] std::optional<std::string> Holen(std::string_view server, std::string_view benutzer) override;
    bool Speichern(std::string_view server, std::string_view benutzer, std::string_view passwort) override;
    bool Entfernen(std::string_view server, std::string_view benutzer) override;

    bool m_bVerfuegbar = true;

private:
    std::map<std::string, std::string, std::less<>> m_Werte;
};

// The user's Secret Service through libsecret; not available without a
// session bus or when the service does not answer.
std::unique_ptr<IMailPasswortSpeicher> SecretServicePasswoerter();

// The account's password as the program holds it: the key store when one
// answers, else the value given in this run.
class CMailPasswoerter {
public:
    explicit CMailPasswoerter(std::unique_ptr<IMailPasswortSpeicher> speicher);

    [[nodiscard]] std::optional<std::string> Holen(std::string_view server, std::string_view benutzer);
    // Into the key store when it answers, else for this run.
    void Setzen(std::string_view server, std::string_view benutzer, std::string_view passwort);
    // For this run only (a password asked for when sending).
    void Merken(std::string_view server, std::string_view benutzer, std::string_view passwort)
    {
        m_Lauf.Speichern(server, benutzer, passwort);
    }
    // Out of the key store and the run.
    void Entfernen(std::string_view server, std::string_view benutzer);
    // A clear "AuthPw" of the profile moves into the store (or this run) and
    // the key is written empty.
    void KlartextUebernehmen();
    [[nodiscard]] IMailPasswortSpeicher& Speicher() { return *m_pSpeicher; }

private:
    std::unique_ptr<IMailPasswortSpeicher> m_pSpeicher;
    CSpeicherPasswoerter m_Lauf;
};

// Asks for the password (the password dialog); std::nullopt when cancelled.
using MailPasswortFrage = std::function<std::optional<std::string>()>;

// The method unchanged when the computer offers it (`verfuegbar` is the
// mail layer's bit set; SMTP always is), else SMTP after message 49556.1.
int PruefeMailSystem(int methode, int verfuegbar);

// The account for Mail_Init: for SMTP server, sender, log-in and password of
// "InfoMail"; with a log-in and no password held, `frage` asks for it and the
// answer is kept for this run. 1 when the user cancels, else 0. For other
// methods the record stays empty.
int MailAnmeldungVorbereiten(int methode, CMailKonto& konto, CMailPasswoerter& passwoerter,
                             const MailPasswortFrage& frage);

// The full path of the mail log: a name without a folder lies in the
// program's data folder; an empty name is "Horix_Mail.log" there.
std::string MailLogPfad(std::string_view logdatei);
