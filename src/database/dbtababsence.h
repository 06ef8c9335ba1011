#pragma once
// CDbTabAbsence: the accessor of the absences of substitution planning
// (table Absence, code 14). A row names its absent element by kind and
// number; a row whose element is missing is not applied.

#include <cstdint>
#include <string>
#include <vector>

#include "database/dbtabobjekte.h"
#include "database/dbvertretungssaetze.h"

class CAbsenz;

class CDbTabAbsence final : public CDbTabObjekte<CAbsenz> {
public:
    static constexpr int kCode = 14;

    explicit CDbTabAbsence(CDbSitzung& sitzung);

    [[nodiscard]] std::vector<CAbsenz*> Objekte() const override;
    [[nodiscard]] std::int32_t Schluessel(const CAbsenz& absenz) const override;
    [[nodiscard]] bool IstGeloescht(const CAbsenz& absenz) const override;
    // An absence without number, or still without one, has no row.
    [[nodiscard]] bool HatZeile(const CAbsenz& absenz) const override;
    [[nodiscard]] CAbsenz* Finden(std::int32_t nummer) const override;
    bool ObjektLoeschen(CAbsenz& absenz) override;
    [[nodiscard]] CAbsenz* AusObjekt(const CDbObjekt& objekt) const override;

    [[nodiscard]] std::string GetListText() const override;
    [[nodiscard]] std::string GetElementText() const override;
    // One row for an absence with a number that may be written, else none.
    [[nodiscard]] int GetSatzCount() const override;

    bool ReadSatz() override;
    CDbElement0* UpdateSatz(int zeile) override;
    // Text, periods and dates.
    void ExchangeFields(CDbElement0& satz, int flags) override;

private:
    CDbAbsence m_Puffer;
};
