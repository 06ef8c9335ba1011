// The mail password in the user's Secret Service (libsecret).
#include <cstdlib>

#include <libsecret/secret.h>

#include "substitution/mail_konto.h"

namespace {

const SecretSchema* MailPasswortSchema()
{
    static const SecretSchema schema = {
        "org.horix.Mail",
        SECRET_SCHEMA_NONE,
        {{"server", SECRET_SCHEMA_ATTRIBUTE_STRING}, {"user", SECRET_SCHEMA_ATTRIBUTE_STRING}, {nullptr, SECRET_SCHEMA_ATTRIBUTE_STRING}},
        0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr};
    return &schema;
}

class CSecretServicePasswoerter : public IMailPasswortSpeicher {
public:
    [[nodiscard]] bool Verfuegbar() override
    {
        if (!m_bGeprueft) {
            m_bGeprueft = true;
            const char* bus = std::getenv("DBUS_SESSION_BUS_ADDRESS");
            m_bVerfuegbar = bus != nullptr && *bus != '\0';
            if (m_bVerfuegbar) {
                GError* fehler = nullptr;
                SecretService* dienst = secret_service_get_sync(SECRET_SERVICE_NONE, nullptr, &fehler);
                m_bVerfuegbar = dienst != nullptr && fehler == nullptr;
                if (dienst != nullptr) g_object_unref(dienst);
                if (fehler != nullptr) g_error_free(fehler);
            }
        }
        return m_bVerfuegbar;
    }

    [[nodiscard]] std::optional<std::string> Holen(std::string_view server, std::string_view benutzer) override
    {
        if (!Verfuegbar()) return std::nullopt;
        const std::string s(server);
        const std::string b(benutzer);
        GError* fehler = nullptr;
        gchar* wert = secret_password_lookup_sync(MailPasswortSchema(), nullptr, &fehler, "server", s.c_str(), "user",
                                                  b.c_str(), nullptr);
        if (fehler != nullptr) g_error_free(fehler);
        if (wert == nullptr) return std::nullopt;
        std::string ergebnis(wert);
        secret_password_free(wert);
        return ergebnis;
    }

    bool Speichern(std::string_view server, std::string_view benutzer, std::string_view passwort) override
    {
        if (!Verfuegbar()) return false;
        const std::string s(server);
        const std::string b(benutzer);
        const std::string p(passwort);
        GError* fehler = nullptr;
        const gboolean ok = secret_password_store_sync(MailPasswortSchema(), SECRET_COLLECTION_DEFAULT,
                                                       "Horix mail account", p.c_str(), nullptr, &fehler, "server",
                                                       s.c_str(), "user", b.c_str(), nullptr);
        if (fehler != nullptr) g_error_free(fehler);
        return ok != FALSE;
    }

    bool Entfernen(std::string_view server, std::string_view benutzer) override
    {
        if (!Verfuegbar()) return false;
        const std::string s(server);
        const std::string b(benutzer);
        GError* fehler = nullptr;
        const gboolean ok = secret_password_clear_sync(MailPasswortSchema(), nullptr, &fehler, "server", s.c_str(),
                                                       "user", b.c_str(), nullptr);
        if (fehler != nullptr) g_error_free(fehler);
        return ok != FALSE;
    }

private:
    bool m_bGeprueft = false;
    bool m_bVerfuegbar = false;
};

}  // namespace

std::unique_ptr<IMailPasswortSpeicher> SecretServicePasswoerter()
{
    return std::make_unique<CSecretServicePasswoerter>();
}
