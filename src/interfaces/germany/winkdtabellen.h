#pragma once
// The eleven dBase tables of WinKD, the Bavarian upper-school
// administration, as the WinKD import reads them: columns by their position
// in the file's field list (the tables define no fields of their own), each
// row turned into an interchange record of students, teachers, rooms,
// courses (lessons), course choices and bands, or only kept for the tables
// after it. A row a table passes over leaves the record empty.

#include <map>
#include <string>

#include "interfaces/dbftabelle.h"

// The start year of a school-year id ("schjahr.dbf"): the first four
// characters of its text as a number.
class CDbfSchjahr : public CDbfTabelle {
public:
    explicit CDbfSchjahr(int startjahr) : m_nStartjahr(startjahr) {}
    int DoFelder(int richtung) override;
    int ToRecord(CImExSatz& satz) override;
    // The start year of the id; 0 when unknown.
    [[nodiscard]] int GetStartjahr(const std::string& id) const;
    // The id names the current school year.
    [[nodiscard]] bool IstAktuell(const std::string& id) const { return GetStartjahr(id) == m_nStartjahr; }

private:
    int m_nStartjahr;
    std::string m_strId;
    std::string m_strText;
    std::map<std::string, int> m_aJahre;
};

// The students of grades 12 and 13 ("kolleg.dbf").
class CDbfKolleg : public CDbfTabelle {
public:
    explicit CDbfKolleg(int startjahr) : m_nStartjahr(startjahr) {}
    int DoFelder(int richtung) override;
    int ToRecord(CImExSatz& satz) override;

private:
    int m_nStartjahr;
    std::string m_strId;
    int m_nEintritt = 0;
    std::string m_strName;
    std::string m_strVorname1;
    std::string m_strVorname;
    std::string m_strGeschlecht;
};

// The teachers ("lehrer.dbf").
class CDbfLehrer : public CDbfTabelle {
public:
    int DoFelder(int richtung) override;
    int ToRecord(CImExSatz& satz) override;

private:
    std::string m_strId;
    std::string m_strKurz;
    std::string m_strName;
    std::string m_strGeschlecht;
};

// The subjects' texts and periods by subject key ("fachang.dbf").
class CDbfFachang : public CDbfTabelle {
public:
    struct SEintrag {
        std::string text;
        int stunden = 0;
    };
    int DoFelder(int richtung) override;
    int ToRecord(CImExSatz& satz) override;
    // The entry of the key; null when none.
    [[nodiscard]] const SEintrag* Find(const std::string& schluessel) const;

private:
    std::string m_strSchluessel;
    int m_nSpalte2 = 0;
    std::string m_strText;
    int m_nStunden = 0;
    std::map<std::string, SEintrag> m_aFaecher;
};

// The rooms ("raum.dbf").
class CDbfRaum : public CDbfTabelle {
public:
    int DoFelder(int richtung) override;
    int ToRecord(CImExSatz& satz) override;

private:
    std::string m_strId;
    std::string m_strKurz;
    std::string m_strName;
    int m_nKapazitaet = 0;
};

// The courses, each a lesson of one coupling line ("kurs.dbf").
class CDbfKurs : public CDbfTabelle {
public:
    CDbfKurs(const CDbfSchjahr& jahre, const CDbfFachang& faecher) : m_Jahre(jahre), m_Faecher(faecher) {}
    int DoFelder(int richtung) override;
    int ToRecord(CImExSatz& satz) override;

private:
    const CDbfSchjahr& m_Jahre;
    const CDbfFachang& m_Faecher;
    std::string m_strId;
    std::string m_strJahr;
    std::string m_strFach;
    std::string m_strLehrer;
    std::string m_strStufe;
    std::string m_strSchluessel13;
    std::string m_strSchluessel15;
    std::string m_strKursart;
    int m_nStunden = 0;
};

// The course choices of the advanced ("beleg_lk.dbf") and basic courses
// ("beleg_gk.dbf").
class CDbfBelegLk : public CDbfTabelle {
public:
    // `nurFestgelegte`: alternatives only for choices without a course.
    explicit CDbfBelegLk(bool nurFestgelegte) : m_bNurOhneKurs(nurFestgelegte) {}
    int DoFelder(int richtung) override;
    int ToRecord(CImExSatz& satz) override;

private:
    bool m_bNurOhneKurs;
    std::string m_strStudent;
    std::string m_strKurs3;
    std::string m_strKurs4;
    std::string m_strCode;
};
class CDbfBelegGk : public CDbfBelegLk {
public:
    using CDbfBelegLk::CDbfBelegLk;
    int DoFelder(int richtung) override;

private:
    std::string m_strSpalte6;
};

// The courses of each band ("ckkurs.dbf").
class CDbfCkKurs : public CDbfTabelle {
public:
    int DoFelder(int richtung) override;
    int ToRecord(CImExSatz& satz) override;

private:
    std::string m_strBand;
    std::string m_strKurs;
    std::string m_strSpalte4;
};

// The bands with their periods ("block.dbf").
class CDbfBlock : public CDbfTabelle {
public:
    explicit CDbfBlock(const CDbfSchjahr& jahre) : m_Jahre(jahre) {}
    int DoFelder(int richtung) override;
    int ToRecord(CImExSatz& satz) override;
    // The band text of the id; empty when none.
    [[nodiscard]] std::string GetBlockText(const std::string& id) const;

private:
    const CDbfSchjahr& m_Jahre;
    std::string m_strId;
    std::string m_strJahr;
    std::string m_strText;
    int m_nStunden = 0;
    std::map<std::string, std::string> m_aTexte;
};

// The bands' places in the week ("stpl.dbf"): every lesson of the band is
// placed and fixed there; no record is filled.
class CDbfStpl : public CDbfTabelle {
public:
    CDbfStpl(const CDbfSchjahr& jahre, const CDbfBlock& bloecke) : m_Jahre(jahre), m_Bloecke(bloecke) {}
    int DoFelder(int richtung) override;
    int ToRecord(CImExSatz& satz) override;

private:
    const CDbfSchjahr& m_Jahre;
    const CDbfBlock& m_Bloecke;
    std::string m_strSpalte1;
    std::string m_strJahr;
    std::string m_strBlock;
    int m_nStunde = 0;
    std::string m_strTag;
};

// The aliases ("~" between them) of the courses whose course code begins
// with `code` and ends with the type letter, 'H' or 'M'.
[[nodiscard]] std::string GetAlternativKurse(const std::string& code, char typ);
// Every course lesson gets at least as many weekly periods as the bands
// that contain it take together. 0.
int RaiseKursStunden();
