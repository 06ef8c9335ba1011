#pragma once
// The six dBase tables of the school statistics of Rheinland-Pfalz
// (Gliederungsplan): classes, the target hours per class and teacher,
// teachers, teaching qualifications, reduction hours and students. Each
// table defines its fields and fills one row from an interchange record
// (FromRecord: 0 writes the row, 1 passes the record over); none imports.

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "interfaces/dbftabelle.h"

// The common part: the field list and one value per field (texts, numbers
// for 'N', 0 or 1 for 'L'), moved into the record in field order.
class CRhpfTabelle : public CDbfTabelle {
public:
    struct SFeld {
        char typ;
        std::string_view name;
        int laenge;
        int dezimalen;
    };

    void DefineFelder() override;
    int DoFelder(int richtung) override;

protected:
    explicit CRhpfTabelle(std::span<const SFeld> felder);
    // Every value empty or 0.
    void Leeren();
    void Text(std::string_view name, std::string wert);
    void Zahl(std::string_view name, double wert);

private:
    [[nodiscard]] std::size_t Index(std::string_view name) const;

    std::span<const SFeld> m_Felder;
    std::vector<std::string> m_aTexte;
    std::vector<double> m_aZahlen;
};

class CRhpfKlassen : public CRhpfTabelle {
public:
    CRhpfKlassen();
    int FromRecord(CImExSatz& satz) override;
};

class CRhpfKlSollSt : public CRhpfTabelle {
public:
    CRhpfKlSollSt();
    int FromRecord(CImExSatz& satz) override;
};

class CRhpfLehrer : public CRhpfTabelle {
public:
    CRhpfLehrer();
    int FromRecord(CImExSatz& satz) override;
};

class CRhpfLehrbef : public CRhpfTabelle {
public:
    CRhpfLehrbef();
    int FromRecord(CImExSatz& satz) override;
};

class CRhpfLehrAnr : public CRhpfTabelle {
public:
    CRhpfLehrAnr();
    int FromRecord(CImExSatz& satz) override;
};

class CRhpfSchueler : public CRhpfTabelle {
public:
    CRhpfSchueler();
    int FromRecord(CImExSatz& satz) override;
};

// "W" for the gender code 1, "M" for 2, a blank for any other.
[[nodiscard]] std::string RhpfGeschlecht(const std::string& code);
// "yyyymmdd" as "dd.mm.yyyy"; empty for an empty text.
[[nodiscard]] std::string RhpfDatum(const std::string& ymd);
