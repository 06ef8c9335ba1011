#pragma once
// The dBase tables of the French GEP interface: one record class per table,
// holding one row in its members. A class moves its members between the
// record and the row by field name (DoFelder), so a table read keeps the
// layout its file has and a field the file lacks leaves its member as it
// was; a table written gets exactly the fields its class declares. The
// record classes fill the interchange record on import (ToRecord) and take
// their values from it on export (FromRecord).
//
// GEP keeps values the model has no field for in brace texts: a lesson's
// text is "{PRGELE}{MOCOCO}{ELSTTY}{MENHAG}{MENHPO}{MENNUM}", a lesson
// group's foreign data "{ALTNUM}{ALTLIC}", an imported class's foreign data
// "{D}".

#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>
#include <vector>

#include "base/datum.h"
#include "interfaces/dbftabelle.h"

class CImExSatz;

// The n-th brace group of the text (from 1), upper case, without its
// braces; empty when the text has fewer groups or n is below 1.
[[nodiscard]] std::string GetKlammerGruppe(std::string_view text, int n);

// One field of a GEP or ProEco table, declared once for both routines: its
// dBase type and name, its length in the GEP layout and in the Belgian one
// (0: not in that layout; kWieGep: as in the GEP layout), its decimals, and
// the member of the record class T it moves (none: the field is written
// empty and never read).
template <class T>
struct CGepFeld {
    static constexpr int kWieGep = -1;
    using Member = std::variant<std::monostate, std::string T::*, double T::*, int T::*, CDatum T::*>;

    char typ;
    const char* name;
    int laenge;
    int dezimalen;
    Member member;
    int laengeBelgisch = kWieGep;
};

// The base of the GEP and ProEco record classes: the lines of the entities
// a class refused to write, for the user at the end of the export.
class CGepTabelle : public CDbfTabelle {
public:
    [[nodiscard]] const std::vector<std::string>& Meldungen() const { return m_aMeldungen; }

protected:
    // "<text 1> <name><text 30003.1>\n<text 30004.1>".
    void Ablehnen(int textNr, std::string_view name);

    // The table's fields of the layout, in their order.
    template <class T>
    void FelderAnlegen(std::span<const CGepFeld<T>> felder, bool belgisch = false)
    {
        CDbfTabelle::DefineFelder();
        for (const CGepFeld<T>& feld : felder) {
            const int laenge = belgisch && feld.laengeBelgisch != CGepFeld<T>::kWieGep ? feld.laengeBelgisch : feld.laenge;
            if (laenge > 0) AddFeld(feld.typ, feld.name, laenge, feld.dezimalen);
        }
    }
    // Every field with a member between the record and the row, by name: a
    // field the table lacks leaves its member as it was.
    template <class T>
    void FelderTauschen(int richtung, std::span<const CGepFeld<std::type_identity_t<T>>> felder, T& zeile)
    {
        for (const CGepFeld<T>& feld : felder) {
            std::visit(
                [&](auto member) {
                    using M = decltype(member);
                    if constexpr (std::is_same_v<M, std::string T::*>) StringFeldByName(richtung, feld.name, zeile.*member);
                    else if constexpr (std::is_same_v<M, double T::*>) DoubleFeldByName(richtung, feld.name, zeile.*member);
                    else if constexpr (std::is_same_v<M, int T::*>) IntFeldByName(richtung, feld.name, zeile.*member);
                    else if constexpr (std::is_same_v<M, CDatum T::*>) DateFeldByName(richtung, feld.name, zeile.*member);
                },
                feld.member);
        }
    }

private:
    std::vector<std::string> m_aMeldungen;
};

// Teachers ("X_ind.dbf").
class CGepInd : public CGepTabelle {
public:
    void DefineFelder() override;
    int DoFelder(int richtung) override;
    int ToRecord(CImExSatz& satz) override;

    std::string m_strNumind, m_strAinomu, m_strAipren, m_strAinomn, m_strAicivi, m_strAisexe;
    CDatum m_Ainadd;
};

// Rooms ("X_sal.dbf", "y_sal.dbf").
class CGepSal : public CGepTabelle {
public:
    void DefineFelder() override;
    int DoFelder(int richtung) override;
    int FromRecord(CImExSatz& satz) override;
    int ToRecord(CImExSatz& satz) override;

    std::string m_strSalcod, m_strSalgro, m_strSalloc, m_strSalcom;
    double m_dSalcap = 0;
};

// Subjects ("X_tmt.dbf", read only).
class CGepTmt : public CGepTabelle {
public:
    int DoFelder(int richtung) override;
    int ToRecord(CImExSatz& satz) override;

    std::string m_strMatimn, m_strMatilc, m_strMatill;
};

// Classes ("X_div.dbf", read only).
class CGepDiv : public CGepTabelle {
public:
    int DoFelder(int richtung) override;
    int ToRecord(CImExSatz& satz) override;

    std::string m_strDivcod, m_strDivlib;
    double m_dDivefpr = 0, m_dDivefco = 0, m_dDivefdc = 0;
};

// Lesson groups, the week patterns ("X_alt.dbf", "y_alt.dbf"). The long
// label travels as the group's long name, the GEP text as its foreign data.
class CGepAlt : public CGepTabelle {
public:
    void DefineFelder() override;
    int DoFelder(int richtung) override;
    // A group without GEP text is refused.
    int FromRecord(CImExSatz& satz) override;
    int ToRecord(CImExSatz& satz) override;

    std::string m_strAltcod, m_strAltlic, m_strAltlil;
    double m_dAltnum = 0;
};

// Class groups ("X_gro.dbf", "y_gro.dbf"): GEP fields only, whatever the
// layout.
class CGepGro : public CGepTabelle {
public:
    // The Belgian layout with the flag, the GEP layout without.
    void DefineFelderBE(bool belgisch);
    void DefineFelder() override { DefineFelderBE(false); }
    int DoFelder(int richtung) override;
    int FromRecord(CImExSatz& satz) override;
    int ToRecord(CImExSatz& satz) override;

    std::string m_strGrocod, m_strGrolib, m_strGroled;
    double m_dGroefpr = 0, m_dGroefco = 0, m_dGroefdc = 0;
};

// Class-group members ("X_gpd.dbf", "y_gpd.dbf"), one row per class.
class CGepGpd : public CGepTabelle {
public:
    void DefineFelderBE(bool belgisch);
    void DefineFelder() override { DefineFelderBE(false); }
    int DoFelder(int richtung) override;
    // Appends one row per class of the alias itself: 1.
    int FromRecord(CImExSatz& satz) override;
    int ToRecord(CImExSatz& satz) override;

    std::string m_strGrocod, m_strDivcod;
    double m_dGpdefpr = 0, m_dGpdefco = 0, m_dGpdefdc = 0;
};

// The lesson tables' layouts: GEP's and the Belgian one (GEP variant "BE",
// ProEco).
class CMenTabelle : public CGepTabelle {
public:
    void DefineFelderBE(bool belgisch);
    void DefineFelder() override { DefineFelderBE(false); }
    int DoFelder(int richtung) override;

    bool m_bBelgisch = false;
    std::string m_strMennum, m_strMatimn, m_strPrgele, m_strMococo, m_strElstco, m_strElstty, m_strNumind;
    double m_dMenhen = 0, m_dMenhag = 0, m_dMenhpo = 0;
};

// Lessons ("X_men.dbf", "y_men.dbf").
class CGepMen : public CMenTabelle {
public:
    // In the GEP layout a line without lesson text is refused.
    int FromRecord(CImExSatz& satz) override;
    int ToRecord(CImExSatz& satz) override;
};

// Scheduled lessons, GEP layout ("y_cou.dbf").
class CGepCou : public CGepTabelle {
public:
    void DefineFelder() override;
    int DoFelder(int richtung) override;
    // A period of a lesson without lesson text is refused.
    int FromRecord(CImExSatz& satz) override;

    std::string m_strMennum, m_strCoujou, m_strCouseq, m_strAltcod, m_strSalcod;
    double m_dAltnum = 0;
};

// The Belgian layout of the scheduled lessons (GEP variant "BE", ProEco).
class CCouBelgisch : public CGepTabelle {
public:
    void DefineFelder() override;
    int DoFelder(int richtung) override;

    std::string m_strCoujou, m_strCouseq, m_strCounbsq, m_strMatimn, m_strMococo, m_strElstco, m_strElstty,
        m_strNumind, m_strSalcod;
};

// Scheduled lessons of the Belgian variant ("y_cou.dbf").
class CGepCouBE : public CCouBelgisch {
public:
    int FromRecord(CImExSatz& satz) override;
};
