#pragma once
// CImExGep: the worker of the GEP interface, a dBase worker that also
// builds the class groups (class aliases) from the group table and its
// member table, and reads the lesson table spreading a lesson given for a
// class group over the group's classes, so that it becomes one lesson.
// For an export it writes the scheduled lessons with progress.
//
// Also the values the GEP record classes take from the model: the short
// name of a new teacher, the teacher of a lesson line, the lesson number
// GEP knows a lesson by and the GEP text of a lesson group.

#include <filesystem>
#include <map>
#include <string>
#include <string_view>

#include "interfaces/imexdbf.h"
#include "interfaces/other/geptabellen.h"

class CImExSatz;
class CLe;

// The table file of the folder named `name`, found whatever the case of
// its name (a partner may write "x_ind.dbf"); the exact name in the folder
// when there is none.
[[nodiscard]] std::filesystem::path DbfDateiSuchen(const std::filesystem::path& ordner, std::string_view name);

// The short name of a new teacher: the first four characters of the
// surname; when a teacher has it, the first character of the first name
// appended; when that is taken too, the first five characters of that
// followed by 2, 3, ... until a name is free.
[[nodiscard]] std::string MakeLehrerKurzname(std::string_view nachname, std::string_view vorname);

// The teacher of the coupling line the lesson record holds; null for none.
[[nodiscard]] const CLe* GepLehrerDerZeile(const CImExSatz& satz);
// The teacher's personnel number / short name; empty for no teacher.
[[nodiscard]] std::string GepPersonalNr(const CLe* le);
[[nodiscard]] std::string GepKurzname(const CLe* le);
// The lesson number GEP knows the record's lesson by: group 6 of its
// lesson text, else "Y" and the lesson key (field 0).
[[nodiscard]] std::string GepMennum(const CImExSatz& satz);
// The name of the lesson group of the record's lesson; empty for none.
[[nodiscard]] std::string GepGruppeDesUnterrichts(const CImExSatz& satz);
// The GEP text (foreign data) of the lesson group of that name; empty when
// there is no such group.
[[nodiscard]] std::string GepGruppenText(std::string_view name);

class CImExGep : public CImExDbf {
public:
    // The record object stays the caller's.
    CImExGep(char modus, std::filesystem::path datei, CDbfTabelle* tabelle);

    // Reads the class groups ("X_gro.dbf", the worker's file) and their
    // members ("X_gpd.dbf" beside it) into the group map and creates a
    // class alias per group that has none. A table that cannot be opened is
    // reported and ends the step: -1.
    int ImportKlassengruppen();
    // Import (kind 5): the lesson table, a "G" lesson once per class of its
    // group. Export (kind 11): the scheduled lessons with progress. A table
    // that cannot be opened is reported: -1.
    int RunUnterricht(int art);

    // The classes of each group, their codes separated by commas; keyed by
    // the group code.
    [[nodiscard]] const std::map<std::string, std::string>& GruppenMap() const { return m_aGruppen; }

private:
    // "<file>:\n<30005.1>" in a warning box.
    void OeffnenFehler() const;
    [[nodiscard]] std::string GruppenListe(const std::string& code) const;
    int ImportUnterricht(int art);
    int ExportUnterricht(int art);

    // The tables the class-group step reads besides the worker's own.
    CGepGro m_Gruppen;
    CGepGpd m_Mitglieder;
    std::map<std::string, std::string> m_aGruppen;
    std::string m_strKlassen;
};
