#pragma once
// CSagaXml: the Saga file. Below its root the tables teachers/teacher,
// locations/location, subjects/subject and groups/group; every item's id
// becomes the element's foreign key. A group's assigned subjects with
// their assigned teachers are kept as assignments, and a class created in
// the matching gets one lesson per assignment of its group.

#include <map>
#include <string>
#include <vector>

#include "interfaces/other/imexxmlabgleich.h"

class CSagaXml : public CImExXmlAbgleich {
public:
    // One subject and teacher (either may be empty) assigned to a group.
    struct Zuordnung {
        std::string gruppe;
        std::string fach;
        std::string lehrer;
    };

    CSagaXml(char modus, std::filesystem::path datei);

    // Import: loads the file. 0, or -1.
    int Open(int art) override;
    // Fills the record by its kind from the current row; other kinds stay
    // empty. 0, or -1 when no row can be read.
    int ReadRecord(CImExSatz& satz) override;

    // The assignments of the group id, in file order.
    [[nodiscard]] const std::vector<Zuordnung>& Zuordnungen(const std::string& gruppe) const;

    CImExAbgleichListe m_Lehrer;
    CImExAbgleichListe m_Raeume;
    CImExAbgleichListe m_Faecher;
    CImExAbgleichListe m_Klassen;

protected:
    // A new class gets the lessons of its group.
    void NeuesElement(int art, CElement& element) override;
    [[nodiscard]] bool MitVorname() const override { return false; }
    // After a group row: its assigned subjects.
    int NachZeile(int art) override;

private:
    std::map<std::string, std::vector<Zuordnung>> m_Zuordnungen;
    std::vector<Zuordnung> m_KeineZuordnungen;
    std::string m_strGruppe;  // the id of the group being read
};

namespace saga {
inline constexpr const char* kSektion = "Saga";
}  // namespace saga

struct SpanXmlUmgebung;
// The import page's run. 0 for success, else the error code.
int SagaImport(const std::string& datei, const SpanXmlUmgebung& umgebung);
