#pragma once
// CDbTabSubstitution: the accessor of the substitutions (table
// Substitution, code 17). A deleted row of another user leaves the
// substitution in the model; a new one from another user is marked as
// received.

#include <cstdint>
#include <string>
#include <vector>

#include "database/dbtabobjekte.h"
#include "database/dbvertretungssaetze.h"

class CVertretung;

class CDbTabSubstitution final : public CDbTabObjekte<CVertretung> {
public:
    static constexpr int kCode = 17;
    // ClassIds and AbsenceIds are read up to this many entries.
    static constexpr int kMaxTeile = 100;

    explicit CDbTabSubstitution(CDbSitzung& sitzung);

    [[nodiscard]] std::vector<CVertretung*> Objekte() const override;
    [[nodiscard]] std::int32_t Schluessel(const CVertretung& vertretung) const override;
    [[nodiscard]] bool IstGeloescht(const CVertretung& vertretung) const override;
    [[nodiscard]] CVertretung* Finden(std::int32_t nummer) const override;
    bool ObjektLoeschen(CVertretung& /*vertretung*/) override { return false; }
    [[nodiscard]] CVertretung* AusObjekt(const CDbObjekt& objekt) const override;

    [[nodiscard]] std::string GetListText() const override;
    [[nodiscard]] std::string GetElementText() const override;

    bool ReadSatz() override;
    CDbElement0* UpdateSatz(int zeile) override;
    // Period, lesson, coupling line, the two texts and the day.
    void ExchangeFields(CDbElement0& satz, int flags) override;

    // The flag letters of a substitution: "B", "b", "E", "F", "L", "N", "P",
    // "R", "r", "S", "T", "t", "z", "Z" for the marks that are set.
    [[nodiscard]] static std::string FlagText(const CVertretung& vertretung);
    static void SetFlagText(CVertretung& vertretung, std::string_view text);

private:
    CDbSubstitution m_Puffer;
};
