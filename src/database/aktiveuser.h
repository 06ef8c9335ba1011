#pragma once
// CAktiveUser: the rules of the active-users dialog without widgets: the
// users whose rows are marked logged in, filtered by school, school year
// and version (0 admits all), what each is doing, and logging another user
// off for a user administrator.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "database/dbuser.h"

class CDbSitzung;

class CAktiveUser {
public:
    static constexpr int kSpalten = 7;
    static constexpr int kMeldungKeinRecht = 10256;
    static constexpr int kMeldungVerbindung = 10260;

    // An entry of a filter list: its text and the number it stands for.
    struct CEintrag {
        std::string m_strText;
        std::int32_t m_nWert = 0;
    };

    // `abmelden`: the opener lets this user log others off.
    CAktiveUser(CDbSitzung& sitzung, bool abmelden);

    // Rereads users, schools, school years and versions, clears the filters
    // and collects; false (message 10260) when a table cannot be read.
    bool Laden();

    // The filter lists, "- Alle -" (0) first. The school years are those of
    // the school filter, the versions those of both filters in reverse
    // order; each list is empty while the filter above it is 0.
    [[nodiscard]] std::vector<CEintrag> Schulen() const;
    [[nodiscard]] std::vector<CEintrag> Schuljahre() const;
    [[nodiscard]] std::vector<CEintrag> Versionen() const;

    // A new choice; the filters below it become 0 when it changed. Each
    // collects again.
    void SetSchule(std::int32_t wert);
    void SetSchuljahr(std::int32_t wert);
    void SetVersion(std::int32_t wert);
    [[nodiscard]] std::int32_t Schule() const { return m_nSchule; }
    [[nodiscard]] std::int32_t Schuljahr() const { return m_nSchuljahr; }
    [[nodiscard]] std::int32_t Version() const { return m_nVersion; }

    [[nodiscard]] const std::vector<CDbUser>& Aktive() const { return m_aAktive; }
    [[nodiscard]] static std::string Ueberschrift(int spalte);
    // Name, ids, mode and the activity ("Tätigkeit") of active user i.
    [[nodiscard]] std::string Zelle(int i, int spalte) const;

    // Logs the user of the name off: nothing for an unknown name or oneself,
    // 10256 without the right, 10260 when the write failed. True when the
    // user was logged off (the list collected again).
    bool Abmelden(std::string_view name);

private:
    void Sammeln();

    CDbSitzung& m_Sitzung;
    bool m_bAbmelden = false;
    std::int32_t m_nSchule = 0;
    std::int32_t m_nSchuljahr = 0;
    std::int32_t m_nVersion = 0;
    std::vector<CDbUser> m_aAktive;
};
