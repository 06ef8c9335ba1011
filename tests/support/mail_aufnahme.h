#pragma once
// A mail layer for the tests that records what it is asked to send, with
// the attachments' contents as they were at sending time; and the school
// pieces the mail tests make.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "../base/einstellungstest.h"
#include "document/fenster.h"
#include "model/daten.h"
#include "model/elliste.h"
#include "model/kla.h"
#include "model/le.h"
#include "timetable/stp.h"
#include "publishing/infoausgabe.h"
#include "publishing/mail_bibliothek.h"
#include "publishing/mail_mime.h"
#include "substitution/mail_konto.h"
#include "support/testenv.h"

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

// The school pieces of the mail tests: a teacher with long name and mail
// address, a class with its class teacher, a timetable format of a layout
// code; all made in the current school's lists.
inline CLe* MailTestLehrer(const std::string& kurz, const std::string& lang, const std::string& mail)
{
    auto* le = dynamic_cast<CLe*>(TheDaten().GetListe('L')->FindByName(kurz, CElListe::kNameAnlegen | CElListe::kNameStill));
    le->m_strLangname = lang;
    le->m_strEmail = mail;
    return le;
}

inline void MailTestKlasse(const std::string& kurz, const std::string& lehrer)
{
    auto* kla = dynamic_cast<CKla*>(TheDaten().GetListe('K')->FindByName(kurz, CElListe::kNameAnlegen | CElListe::kNameStill));
    kla->m_strKlassenlehrer = lehrer;
}

inline CStp* MailTestFormat(char art, const std::string& name, int layout)
{
    auto stp = std::make_unique<CStp>();
    stp->m_nTyp = FensterTyp("St");
    stp->m_cArt = art;
    stp->m_strName = name;
    stp->m_nFormat = layout;
    CStp* zeiger = stp.get();
    TheDaten().m_apStpFenster.push_back(std::move(stp));
    return zeiger;
}

// What the mail tests leave behind taken away: the mail layer and key store
// of the context back to the program's, the elements, formats, school year
// and recorded boxes gone.
inline void MailTestAufraeumen(CInfoAusgabe& info)
{
    info.SetMailBibliothek(nullptr);
    info.SetMailPasswortSpeicher(nullptr);
    info.Reset();
    for (char art : {'K', 'L', 'T'}) TheDaten().GetListe(art)->DeleteAll();
    TheDaten().m_apStpFenster.clear();
    testenv::SetSchuljahr(0, 0);
    testenv::Meldungen().Clear();
}
