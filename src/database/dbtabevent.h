#pragma once
// CDbTabEvent: the accessor of the events of substitution planning (table
// Event, code 21); CDbTabEventElement: their classes, class parts,
// teachers, rooms and absences (table EventElement, code 60), row n with
// the n-th member of each list.

#include <cstdint>
#include <string>
#include <vector>

#include "database/dbtabobjekte.h"
#include "database/dbvertretungssaetze.h"

class CVeranstaltung;

class CDbTabEvent final : public CDbTabObjekte<CVeranstaltung> {
public:
    static constexpr int kCode = 21;

    explicit CDbTabEvent(CDbSitzung& sitzung);

    [[nodiscard]] std::vector<CVeranstaltung*> Objekte() const override;
    [[nodiscard]] std::int32_t Schluessel(const CVeranstaltung& va) const override;
    [[nodiscard]] bool IstGeloescht(const CVeranstaltung& va) const override;
    [[nodiscard]] CVeranstaltung* Finden(std::int32_t nummer) const override;
    bool ObjektLoeschen(CVeranstaltung& va) override;
    [[nodiscard]] CVeranstaltung* AusObjekt(const CDbObjekt& objekt) const override;
    // Whether the event may be written: not while a file is read, not
    // deleted, with a member, its days meeting the school year (clamped
    // into it).
    [[nodiscard]] static bool IstGueltig(CVeranstaltung& va);

    [[nodiscard]] std::string GetListText() const override;
    [[nodiscard]] std::string GetElementText() const override;

    bool ReadSatz() override;
    CDbElement0* UpdateSatz(int zeile) override;
    // Sort number, text, periods and dates.
    void ExchangeFields(CDbElement0& satz, int flags) override;
    // The event list follows the sort numbers read.
    void AfterRead() override;

private:
    CDbEvent m_Puffer;
};

class CDbTabEventElement final : public CDbTabUnterObjekte<CDbTabEvent> {
public:
    static constexpr int kCode = 60;

    explicit CDbTabEventElement(CDbSitzung& sitzung);

    [[nodiscard]] bool HasSubRows() const override;
    // The event's five lists are emptied before its rows are read.
    void BeginSubRows() override;
    int BuildSubSaetze() override;
    bool ReadSatz() override;
};
