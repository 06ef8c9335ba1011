#pragma once
// CDbTabFensterListe: the accessor base of the tables whose rows are the
// window descriptors of one model list (input masks, timetable formats).
// The walk goes over a work array of the list's descriptors: filled in list
// order (so that numbering follows the list), sorted into id order before
// the merge write, whose row order it must match. Ids are the descriptors'
// own; the sort numbers are the rows', kept with the entries: numbered in
// list order before a write, taken from the rows by a load, which puts the
// model list in their order. These tables are read at login and written by
// the change queue, but never re-read from other users' changes.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "database/dbelement0.h"
#include "database/dbtab.h"
#include "document/fenster.h"

class CBild;
class CDbMasken;

namespace fensterspalten {

// One column and its model value both ways: kElementZuSatz the value into
// the column (a Byte column keeps the low byte, an Int column takes a
// 16-bit value sign-extended), else the column into the value (a Byte
// widened without sign, a 16-bit value truncated).
template <class Spalte, class Wert>
void Tausch(bool hin, Spalte& spalte, Wert& wert)
{
    if (hin) spalte = static_cast<Spalte>(wert);
    else wert = static_cast<Wert>(spalte);
}
inline void Tausch(bool hin, std::string& spalte, std::string& wert)
{
    if (hin) spalte = wert;
    else wert = spalte;
}

// The picture of a mask or format in PictureData1 and PictureData2; both
// empty without one.
void BildZuSatz(const CBild* bild, CDbMasken& satz);
// A new picture from the two texts; null when both are empty.
std::unique_ptr<CBild> BildAusSatz(const CDbMasken& satz);

}  // namespace fensterspalten

class CDbTabFensterListe : public CDbTab {
public:
    CDbTabFensterListe(CDbSitzung& sitzung, std::uint8_t tabCode, const char* schluessel);

    // The descriptors of the model list, in list order.
    [[nodiscard]] virtual std::vector<CFenster*> Liste() const = 0;
    // Puts the model list in this order.
    virtual void ListeOrdnen(const std::vector<CFenster*>& reihenfolge) = 0;

    [[nodiscard]] std::string GetKeyColumn(int i) const override;
    [[nodiscard]] std::vector<std::string> GetOrderBy() const override;
    [[nodiscard]] bool WritesWholeTable() const override { return true; }

    // ---- The walk over the work array ---------------------------------

    [[nodiscard]] int GetSortCount() const override { return static_cast<int>(m_aArbeit.size()); }
    [[nodiscard]] int GetElementCount() const override { return GetSortCount(); }
    void FillSortArray() override;
    bool First(int flags) override;
    // With kUebergehen a descriptor the table stores no row for is passed
    // over.
    bool Next(int flags) override;
    void SetCurrentElement(CElement* /*element*/) override {}
    void SetCurrentObjekt(const CDbObjekt& objekt) override;
    bool SelectPending(int i) override;
    // By database id.
    [[nodiscard]] int CompareArrayEntries(int i, int j, int flags) const override;
    void SwapArrayEntries(int i, int j) override;
    // The merge write walks the descriptors in the order of their rows.
    void BeforeWriteTable() override;
    // The load starts with an empty work array.
    void AfterLoginRead() override;
    // The model list in the order of the rows' sort numbers.
    void AfterRead() override;

    // ---- The current descriptor --------------------------------------------

    [[nodiscard]] CFenster* GetAkt() const { return m_pAkt; }
    // A descriptor read from a row joins the work array with the row's
    // sort number.
    void Gelesen(CFenster& objekt, std::int32_t sortId);
    void SetAkt(CFenster* objekt) { m_pAkt = objekt; }
    [[nodiscard]] std::int32_t GetElementId() override;
    void SetElementId(std::int32_t id) override;
    [[nodiscard]] std::int32_t GetSortId() override;
    void SetSortId(std::int32_t sortId) override;
    [[nodiscard]] std::int32_t GetSortIdAt(int i) const override;
    [[nodiscard]] std::int32_t GetKeyValue(int i) override { return i == 1 ? GetElementId() : 0; }
    [[nodiscard]] std::uint8_t GetTermIndex() const override { return 0; }
    [[nodiscard]] std::int32_t GetElementTerm() const override { return 0; }
    [[nodiscard]] int CompareElementRecord(const CDbElement0& satz) override;
    // The descriptor of the row's id becomes current; no element is
    // returned.
    CElement* FindMemElement(const CDbElement0& satz) override;
    [[nodiscard]] CFenster* FindById(std::int32_t id) const;

    static constexpr int kUebergehen = 0x04;

protected:
    // Whether the walk with kUebergehen passes over the descriptor.
    [[nodiscard]] virtual bool Uebergehen(const CFenster& /*objekt*/) const { return false; }
    // The order of the rows: by the descriptor's id unless the table's key
    // has more columns.
    [[nodiscard]] virtual std::int64_t Ordnung(const CFenster& objekt) const { return objekt.m_nId; }

private:
    struct CEintrag {
        CFenster* objekt = nullptr;
        std::int32_t sortId = 0;
    };
    // The entry of the current descriptor; null when it has none.
    [[nodiscard]] CEintrag* AktEintrag();

    const char* m_pSchluessel;
    std::vector<CEintrag> m_aArbeit;
    CFenster* m_pAkt = nullptr;
    int m_nWalk = -1;
};
