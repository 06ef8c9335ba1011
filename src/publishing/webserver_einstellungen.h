#pragma once
// CWebServerSettings: the profile of the web timetable server ("Borvalo",
// "Borvalo2", "Borvalo3" in the program profile) and the base query that
// names client, school year, user, password digest and school in every
// request. The password digest never lies in the profile: with "pwsave" 1 it
// goes to the user's key store (for this run only when none answers), else
// it is kept for the run.

#include <string>
#include <string_view>

class CHApp;
class CMailPasswoerter;

inline constexpr std::string_view kWebSektion = "Borvalo";

// Paths of the server's requests, after "/" and the application name.
inline constexpr std::string_view kWebPfadUpload = "/Remote/prgImpHorix.jsp?";
inline constexpr std::string_view kWebPfadBuchungen = "/Remote/GetBookings.jsp?";
inline constexpr std::string_view kWebPfadFreieRaeume = "/Remote/GetFreeRooms.jsp?";
inline constexpr std::string_view kWebPfadRaumSetzen = "/Remote/SetRoom.jsp?";

// What the base query takes from the school: the school year's first and
// last day (yyyymmdd) and the first line of the school's name.
struct CWebSchule {
    int sy1 = 0;
    int sy2 = 0;
    std::string name;
};

// The password box: "*****" or empty keeps the digest, any other text is
// replaced by its MD5 digest.
inline constexpr std::string_view kWebPasswortMaske = "*****";
std::string WebPasswortDigest(std::string_view boxText, std::string_view bisher);

class CWebServerSettings {
public:
    std::string m_Server;
    int m_nPort = 8080;
    std::string m_Mandant;
    std::string m_User = "admin";
    std::string m_Pw;  // the password digest, or empty
    std::string m_AppName = "Borvalo";
    std::string m_Section;

    // Reads the profile's section ("Borvalo" when empty) and stores the base
    // query. The digest comes from `pw` (key store or this run).
    void Load(const CHApp& app, CMailPasswoerter& pw, const CWebSchule& schule);
    // Writes the section; the digest goes to `pw` (the key store when
    // `speichern`, else this run) and "pw" is written empty.
    void Save(const CHApp& app, CMailPasswoerter& pw, bool speichern) const;

    // The base query of the current fields, values percent-escaped.
    [[nodiscard]] std::string BuildQuery(const CWebSchule& schule) const;
    // The base query of the last Load.
    [[nodiscard]] const std::string& GetQuery() const { return m_Query; }
    void SetQuery(std::string query) { m_Query = std::move(query); }

    // "/" + application name + path + base query + own parameters.
    [[nodiscard]] std::string Url(std::string_view pfad, std::string_view parameter) const;

private:
    std::string m_Query;
};
