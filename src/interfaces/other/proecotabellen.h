#pragma once
// The dBase tables of the Belgian ProEco interface: the record classes of
// its teachers, rooms, subjects, classes, class groups, group members,
// lessons and scheduled lessons. They share the file names and codes of the
// GEP tables (geptabellen.h); class groups, members, lessons and scheduled
// lessons have the Belgian layout. Rooms and subjects are read and written
// as GEP does.

#include <string>

#include "interfaces/other/geptabellen.h"

// Teachers ("X_ind.dbf"): GEP's fields as texts, and the abbreviation.
class CProEcoInd : public CGepTabelle {
public:
    void DefineFelder() override;
    int DoFelder(int richtung) override;
    // Gap: the teacher's fields into the record come with the ProEco import.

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
    // Gap: the class's fields into the record come with the ProEco import.

    std::string m_strDivcod, m_strDivlib, m_strDivanff;
    int m_nDivefpr = 0, m_nDivefco = 0, m_nDivefdc = 0;
};

// Class-group members ("X_gpd.dbf", "Y_gpd.dbf").
class CProEcoGpd : public CGepTabelle {
public:
    void DefineFelder() override;
    int DoFelder(int richtung) override;
    // Gap: the rows from and into the record come with the ProEco import
    // and export.

    std::string m_strGrocod, m_strDivcod;
    int m_nDiveff = 0;
};

// Lessons ("X_men.dbf"), in the Belgian layout.
class CProEcoMen : public CMenTabelle {
public:
    void DefineFelder() override { DefineFelderBE(true); }
    // Gap: the lesson's fields into the record come with the ProEco import.
};

// Class groups ("Y_gro.dbf").
class CProEcoGro : public CGepTabelle {
public:
    void DefineFelder() override;
    int DoFelder(int richtung) override;
    // Gap: the row from the class alias comes with the ProEco export.

    std::string m_strGrocod, m_strGroanff;
    int m_nGroeff = 0;
};

// Scheduled lessons ("Y_cou.dbf").
class CProEcoCou : public CCouBelgisch {
    // Gap: the row from the scheduled period comes with the ProEco export.
};
