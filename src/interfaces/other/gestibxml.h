#pragma once
// CGestIBXml: the GestIB file. The import file holds the tables
// CURSOS/CURS (one class per GRUP child), PROFESSORS/PROFESSOR,
// MATERIES/MATERIA, ACTIVITATS/ACTIVITAT and AULES/AULA below its root;
// every item's codi becomes the element's foreign key. The export file is
// HORARI/SESSIONS with one SESSIO per run of consecutive periods of a
// teacher's lesson on one day in one room.

#include <string>

#include "interfaces/other/imexxmlabgleich.h"

class CLe;
class CUnt;

class CGestIBXml : public CImExXmlAbgleich {
public:
    CGestIBXml(char modus, std::filesystem::path datei);

    // Import: loads the file; export: the document with HORARI and
    // SESSIONS. 0, or -1.
    int Open(int art) override;
    // Fills the record by its kind from the current row (classes: from the
    // next GRUP of the current CURS). 0, or -1 when no row can be read.
    int ReadRecord(CImExSatz& satz) override;
    // Teachers: their SESSIO entries. -1 only without an export parent.
    int WriteRecord(CImExSatz& satz) override;

    // The entry lists, in the order the tables are read.
    CImExAbgleichListe m_Klassen;
    CImExAbgleichListe m_Lehrer;
    CImExAbgleichListe m_Faecher;
    CImExAbgleichListe m_Raeume;

protected:
    // A new subject gets a lesson with the class of its course and group.
    void NeuesElement(int art, CElement& element) override;

private:
    void KlasseLesen(CImExSatz& satz);
    void SessionsSchreiben(const CLe& lehrer, const std::string& professor, CUnt& unt);
};

// "GestIB": "Importpath" and "Exportpath".
namespace gestib {
inline constexpr const char* kSektion = "GestIB";
}  // namespace gestib

struct SpanXmlUmgebung;
// The runs of the two pages: the path is stored, the tables are read or
// the timetable written, and the closing box shown. 0 for success, else
// the error code.
int GestIBImport(const std::string& datei, const SpanXmlUmgebung& umgebung);
int GestIBExport(const std::string& datei, const SpanXmlUmgebung& umgebung);
