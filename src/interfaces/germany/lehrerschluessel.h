#pragma once
// CLehrerNamensSchluessel: while it lives, every teacher (not deleted) is
// found by the foreign-key lookup under long name + "_" + forename, the key
// of the Brandenburg teacher file. The teachers' own foreign keys come back
// when it ends; a teacher created meanwhile (whose key the import set) is
// left without one.

#include <string>
#include <unordered_map>

class CElement;

class CLehrerNamensSchluessel {
public:
    CLehrerNamensSchluessel();
    ~CLehrerNamensSchluessel();
    CLehrerNamensSchluessel(const CLehrerNamensSchluessel&) = delete;
    CLehrerNamensSchluessel& operator=(const CLehrerNamensSchluessel&) = delete;

    // The key of a teacher file's line.
    [[nodiscard]] static std::string Schluessel(const std::string& langname, const std::string& vorname);

private:
    std::unordered_map<CElement*, std::string> m_aVorher;
};
