#pragma once
// A mail layer for the tests that records what it is asked to send, with
// the attachments' contents as they were at sending time.

#include <string>
#include <string_view>
#include <vector>

#include "../base/einstellungstest.h"
#include "publishing/mail_bibliothek.h"
#include "publishing/mail_mime.h"
#include "substitution/mail_konto.h"

// A mail layer that records what it is asked to send.
class CMailAufnahme : public IMailBibliothek {
public:
    struct SMail {
        std::string an, betreff, text, name;
        std::vector<std::string> anhaenge;
        std::vector<std::string> inhalte;  // the attachments' contents when sent
    };
    [[nodiscard]] int GetDllVersion() const override { return kVersion; }
    int Mail_Init(int /*methode*/, const CMailKonto* konto) override
    {
        if (konto != nullptr) passwort = konto->passwort;
        ++inits;
        return initFehler;
    }
    int Mail_SendMail(std::string_view an, std::string_view betreff, std::string_view text,
                      std::string_view anhaenge, std::string_view name) override
    {
        SMail mail{std::string(an), std::string(betreff), std::string(text), std::string(name), {}, {}};
        mail.anhaenge = MailAnhangListe(anhaenge);
        for (const std::string& a : mail.anhaenge) mail.inhalte.push_back(einstellungstest::Lesen(a));
        mails.push_back(mail);
        return sendeFehler;
    }
    [[nodiscard]] std::string Mail_GetLastError() const override { return "Verbindung verloren (" + passwort + ")"; }
    void Mail_Done() override { ++dones; }
    [[nodiscard]] int Mail_GetAvailableMapi() const override { return 0; }
    [[nodiscard]] int GetDefaultMailClient() const override { return 1; }

    std::vector<SMail> mails;
    std::string passwort;
    int inits = 0;
    int dones = 0;
    int initFehler = 0;
    int sendeFehler = 0;
};
