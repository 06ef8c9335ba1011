#pragma once
// The dBase tables of the Belgian ProEco interface: the record classes of
// its teachers, rooms, subjects, classes, class groups, group members,
// lessons and scheduled lessons. They share the file names and codes of the
// GEP tables (geptabellen.h); class groups, members, lessons and scheduled
// lessons have the Belgian layout. Rooms and subjects are read and written
// as GEP does. ProEco names teachers, subjects and classes by their codes:
// a teacher is matched by its alias, and an export names an element by its
// alias for the authorities where it has one.

#include <string>

#include "interfaces/other/geptabellen.h"

class CElement;

// Teachers ("X_ind.dbf"): GEP's fields as texts, and the abbreviation.
class CProEcoInd : public CGepTabelle {
public:
    void DefineFelder() override;
    int DoFelder(int richtung) override;
    // Matched by its alias NUMIND; the short name AIABRE, else NUMIND.
    int ToRecord(CImExSatz& satz) override;

    std::string m_strNumind, m_strAinomu, m_strAipren, m_strAinomn, m_strAinadd, m_strAicivi, m_strAiabre,
        m_strAisexe;
};

// Rooms ("X_sal.dbf", "Y_sal.dbf").
class CProEcoSal : public CGepSal {};

// Subjects ("X_tmt.dbf").
class CProEcoTmt : public CGepTmt {};

// Classes ("X_div.dbf"): the pupil counts as integers, and a text.
class CProEcoDiv : public CGepTabelle {
public:
    int DoFelder(int richtung) override;
    int ToRecord(CImExSatz& satz) override;

    std::string m_strDivcod, m_strDivlib, m_strDivanff;
    int m_nDivefpr = 0, m_nDivefco = 0, m_nDivefdc = 0;
};

// Class-group members ("X_gpd.dbf", "Y_gpd.dbf").
class CProEcoGpd : public CGepTabelle {
public:
    void DefineFelder() override;
    int DoFelder(int richtung) override;
    // Appends one row per class of the alias itself: 1.
    int FromRecord(CImExSatz& satz) override;
    // The class DIVCOD for the class alias GROCOD.
    int ToRecord(CImExSatz& satz) override;

    std::string m_strGrocod, m_strDivcod;
    int m_nDiveff = 0;
};

// Lessons ("X_men.dbf"), in the Belgian layout.
class CProEcoMen : public CMenTabelle {
public:
    void DefineFelder() override { DefineFelderBE(true); }
    // A "G" lesson of an existing class alias names the alias's classes.
    int ToRecord(CImExSatz& satz) override;
};

// Class groups ("Y_gro.dbf").
class CProEcoGro : public CGepTabelle {
public:
    void DefineFelder() override;
    int DoFelder(int richtung) override;
    // GROANFF: the text of the alias's first element.
    int FromRecord(CImExSatz& satz) override;

    std::string m_strGrocod, m_strGroanff;
    int m_nGroeff = 0;
};

// Scheduled lessons ("Y_cou.dbf").
class CProEcoCou : public CCouBelgisch {
public:
    int FromRecord(CImExSatz& satz) override;
};

// The code ProEco knows an element by: the name of its alias for the
// authorities, else its short name; empty for no element.
[[nodiscard]] std::string ProEcoCode(const CElement* element);
// The element of the lesson record's coupling line: 'F' its subject, 'L'
// its teacher, 'K' the class of the record's class position (the line's
// first class for a record of several); null for none.
[[nodiscard]] CElement* ProEcoZeilenElement(const CImExSatz& satz, char art);
