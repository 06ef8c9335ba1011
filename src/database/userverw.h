#pragma once
// The rules of the user list and of the new-user dialog without widgets.
// CUserVerw works on a copy of the user list: names, groups, a password
// reset (Password -1) and delete marks (USER_ID -1) reach the table only
// on Speichern. User 1 can be neither changed nor deleted. A new user is
// written at once (NeuerUserAnlegen).

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "database/dbuser.h"

class CDbSitzung;

class CUserVerw {
public:
    static constexpr std::int32_t kErsterUser = 1;
    static constexpr std::int32_t kGeloescht = -1;      // USER_ID of a marked entry
    static constexpr std::int32_t kZuruecksetzen = -1;  // Password of a reset entry
    static constexpr int kMeldungNichtLoeschen = -1026505;
    static constexpr int kMeldungNichtAendern = -1026506;
    static constexpr int kFehlerSpeichernDb = 913;
    static constexpr int kFehlerSpeichern = 914;

    explicit CUserVerw(CDbSitzung& sitzung);

    // Rereads users and groups; the copy becomes the user list. False when
    // a table cannot be read.
    bool Laden();
    // A user the new-user dialog added meanwhile joins the copy.
    void Uebernehmen();

    [[nodiscard]] const std::vector<CDbUser>& Benutzer() const { return m_aArbeit; }
    [[nodiscard]] bool IsMarkiert(int i) const;
    // "gesetzt", "wird gelöscht" or "keines".
    [[nodiscard]] std::string PasswortText(int i) const;
    // The listed user has a password (only then the reset is offered).
    [[nodiscard]] bool HatPasswort(int i) const;

    // False for user 1 (message 10265.6) and outside the list.
    bool DarfAendern(int i) const;
    bool SetName(int i, std::string_view name);
    bool SetGruppe(int i, std::int32_t gruppe);
    // Marks the password for reset, or takes the stored one back.
    bool SetPasswortZuruecksetzen(int i, bool zuruecksetzen);
    // Toggles the delete mark; user 1 is refused (message 10265.5).
    bool Loeschen(int i);

    // The users whose entry differs from the list (Cancel asks once each).
    [[nodiscard]] int AnzahlGeaendert() const;
    // Writes changes and deletions; false (dialog stays open) when the table
    // cannot be opened or a write failed (codes 913, 914).
    bool Speichern();

private:
    [[nodiscard]] bool Gueltig(int i) const;
    [[nodiscard]] const CDbUser& Gelistet(int i) const;

    CDbSitzung& m_Sitzung;
    std::vector<CDbUser> m_aArbeit;
};

// What the new-user dialog holds.
struct CNeuerUserEingabe {
    std::string m_strName;
    std::int32_t m_nGruppe = -1;  // the chosen group's number, -1 none chosen
    std::string m_strPasswort;
    std::string m_strWiederholung;
};

// The number of a new user: the highest USER_ID + 1, 1 for none.
[[nodiscard]] std::int32_t NextUserId(const std::vector<CDbUser>& users);
// Checks the input (name 11631.2, group 11631.4, passwords 210006) and
// writes the new user at once, appended to the user list. False (the
// dialog stays open) after a message, a read failure or a failed write
// (codes 911, 912).
bool NeuerUserAnlegen(CDbSitzung& sitzung, const CNeuerUserEingabe& eingabe);

// The password dialog's OK for the session's user: the old password must
// match (210003), the new one and its repetition must be equal (210006);
// an empty new password removes it. False (the dialog stays open) after a
// message or a failed write.
bool PasswortAendern(CDbSitzung& sitzung, std::string_view alt, std::string_view neu, std::string_view wiederholung);
