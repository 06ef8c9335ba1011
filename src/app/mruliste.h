#pragma once
// CMruListe: the recent-file list of the File menu. It holds up to nine
// entries, newest first: full paths of data files, or database login
// entries ("DB~" followed by school, school year and version). The program
// profile keeps it in section "Recent File List" under the keys "File1" to
// "File9"; it is read at start-up and written at exit.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

class CHApp;

class CMruListe {
public:
    static constexpr std::size_t kGroesse = 9;
    static constexpr std::string_view kSection = "Recent File List";

    // Reads the entries of the program profile; empty keys are skipped.
    void Laden(const CHApp& app);
    // Writes the entries as File1.. and removes the keys of empty places.
    void Speichern(const CHApp& app) const;

    // Puts the entry at the top: a file path as a full path, a database
    // login entry as it is. An entry that is already in the list moves up;
    // the oldest falls off a full list. An empty entry is ignored.
    void Hinzufuegen(std::string_view eintrag);
    // Removes the entry at the index (from 0); nothing outside the list.
    void Entfernen(std::size_t index);

    [[nodiscard]] const std::vector<std::string>& Eintraege() const { return m_Eintraege; }
    // The newest entry, empty when the list is empty.
    [[nodiscard]] std::string Erster() const { return m_Eintraege.empty() ? std::string() : m_Eintraege.front(); }

private:
    std::vector<std::string> m_Eintraege;
};

// A recent-file entry that logs in to the database: it starts with "DB~"
// and holds no ".".
[[nodiscard]] bool IstDatenbankEintrag(std::string_view eintrag);
