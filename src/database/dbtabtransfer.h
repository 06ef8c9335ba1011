#pragma once
// CDbTabTransfer: the accessor of the lesson moves of substitution planning
// (table Transfer, code 15). Flags is written empty and not read.

#include <cstdint>
#include <string>
#include <vector>

#include "database/dbtabobjekte.h"
#include "database/dbvertretungssaetze.h"

class CVerlegung;

class CDbTabTransfer final : public CDbTabObjekte<CVerlegung> {
public:
    static constexpr int kCode = 15;

    explicit CDbTabTransfer(CDbSitzung& sitzung);

    [[nodiscard]] std::vector<CVerlegung*> Objekte() const override;
    [[nodiscard]] std::int32_t Schluessel(const CVerlegung& verlegung) const override;
    [[nodiscard]] bool IstGeloescht(const CVerlegung& verlegung) const override;
    [[nodiscard]] CVerlegung* Finden(std::int32_t nummer) const override;
    bool ObjektLoeschen(CVerlegung& verlegung) override;

    [[nodiscard]] std::string GetListText() const override;
    [[nodiscard]] std::string GetElementText() const override;

    bool ReadSatz() override;
    CDbElement0* UpdateSatz(int zeile) override;
    // Number, lesson, periods and days from and to.
    void ExchangeFields(CDbElement0& satz, int flags) override;

private:
    CDbTransfer m_Puffer;
};
