#pragma once
// CDbTabObjekte: the base of the accessors whose rows are objects of a model
// container rather than elements of a list (absences, events, lesson moves,
// substitutions, calendar days, exams). The container keeps its own order;
// the walk goes over an array of the container's objects ordered by their
// key value, the order of the rows, which the merge write needs. The
// objects keep their numbers themselves: the base's ids and sort numbers
// are not used.
//
// CDbTabUnterObjekte: the base of the sub-row accessors of such an owner.
// The owner accessor's current object is the owner of the rows.

#include <algorithm>
#include <cstdint>
#include <functional>
#include <string>
#include <type_traits>
#include <unordered_set>
#include <vector>

#include "database/dbelement0.h"
#include "database/dbtab.h"
#include "database/dbvergleich.h"
#include "model/element0.h"
#include "model/untdatenbank.h"

class CDatum;

// The session runs its sync cycle (not the full load).
[[nodiscard]] bool DbImSyncZyklus(const CDbSitzung& sitzung);
// The day's yyyymmdd number, 0 for an empty date.
[[nodiscard]] std::int32_t DbYmd(const CDatum& datum);
class CElement;
// The element's database number, 0 without element.
[[nodiscard]] std::int32_t DbElementNr(const CElement* element);

template <class T>
class CDbTabObjekte : public CDbTab {
public:
    CDbTabObjekte(CDbSitzung& sitzung, std::uint8_t code, const char* schluessel)
        : CDbTab(sitzung, code), m_strSchluessel(schluessel)
    {
    }

    // ---- What a table says of its objects ----------------------------

    // The container's objects in its own order.
    [[nodiscard]] virtual std::vector<T*> Objekte() const = 0;
    // The key value of the object's row.
    [[nodiscard]] virtual std::int32_t Schluessel(const T& objekt) const = 0;
    [[nodiscard]] virtual bool IstGeloescht(const T& objekt) const = 0;
    // Whether the object's number has a row at all.
    [[nodiscard]] virtual bool HatZeile(const T& /*objekt*/) const { return true; }
    // The object of the key value, null when none.
    [[nodiscard]] virtual T* Finden(std::int32_t schluessel) const = 0;

    // ---- The current object -------------------------------------------

    [[nodiscard]] T* Aktuell() const { return m_pAktuell; }
    void SetAktuell(T* objekt) { m_pAktuell = objekt; }

    // ---- The base's operations ----------------------------------------

    [[nodiscard]] std::string GetKeyColumn(int i) const override { return i == 1 ? m_strSchluessel : std::string(); }
    [[nodiscard]] std::vector<std::string> GetOrderBy() const override
    {
        auto sort = CDbTab::GetOrderBy();
        sort.push_back(m_strSchluessel);
        return sort;
    }

    // ---- The comparison with the table --------------------------------

    // The object as the queue names it: as an element where the table takes
    // it back so, else as itself.
    [[nodiscard]] CDbObjekt Benennen(T* objekt) const
    {
        if constexpr (std::is_convertible_v<T*, CElement0*>) {
            const CDbObjekt element(static_cast<CElement0*>(objekt));
            if (AusObjekt(element) == objekt) return element;
        }
        return CDbObjekt::Von(objekt);
    }
    // The container's objects are compared with their rows as list
    // elements are: a change of any object reaches the table without a
    // report of the code that made it.
    [[nodiscard]] bool LeitetAenderungenAb() const override { return GetRecord() != nullptr && !m_bIsSubTable; }
    bool LebendeObjekte(std::unordered_set<const void*>& adressen) override
    {
        for (T* objekt : Objekte()) adressen.insert(Benennen(objekt).Adresse());
        return true;
    }

    [[nodiscard]] int GetSortCount() const override { return static_cast<int>(Objekte().size()); }
    [[nodiscard]] int GetElementCount() const override { return GetSortCount(); }
    // The array of the walk, in the order of the rows.
    void FillSortArray() override
    {
        m_aArray = Objekte();
        std::stable_sort(m_aArray.begin(), m_aArray.end(),
                         [&](const T* a, const T* b) { return Schluessel(*a) < Schluessel(*b); });
    }
    // The whole-table write: its rows hold the container's numbers, which
    // the key generator must not hand out again.
    void BeforeWriteTable() override
    {
        FillSortArray();
        for (const T* objekt : m_aArray) {
            if (HatZeile(*objekt)) m_MaxId = std::max(m_MaxId, Schluessel(*objekt));
        }
    }
    bool First(int flags) override
    {
        FillSortArray();
        m_nWalk = -1;
        m_pAktuell = nullptr;
        if ((flags & kErstesSofort) != 0) return Next(0);
        return false;
    }
    bool Next(int /*flags*/) override
    {
        if (m_nWalk + 1 >= static_cast<int>(m_aArray.size())) return true;
        m_pAktuell = m_aArray[static_cast<std::size_t>(++m_nWalk)];
        return false;
    }
    // The walk's objects are no elements: the current object stays.
    void SetCurrentElement(CElement* /*element*/) override {}
    [[nodiscard]] int CompareArrayEntries(int i, int j, int /*flags*/) const override
    {
        return DbOrdnung(Schluessel(*m_aArray[static_cast<std::size_t>(i)]),
                         Schluessel(*m_aArray[static_cast<std::size_t>(j)]));
    }
    void SwapArrayEntries(int i, int j) override
    {
        std::swap(m_aArray[static_cast<std::size_t>(i)], m_aArray[static_cast<std::size_t>(j)]);
    }
    void SwapElements(int i, int j) override { SwapArrayEntries(i, j); }
    // The objects keep their numbers: nothing is renumbered.
    void RenumberIds() override {}
    void AssignMissingIds() override {}

    [[nodiscard]] std::int32_t GetElementId() override
    {
        return m_pAktuell != nullptr ? Schluessel(*m_pAktuell) : 0;
    }
    void SetElementId(std::int32_t /*id*/) override {}
    [[nodiscard]] std::int32_t GetKeyValue(int i) override { return i == 1 ? GetElementId() : 0; }
    [[nodiscard]] std::int32_t GetSortId() override { return 0; }
    void SetSortId(std::int32_t /*sortId*/) override {}
    [[nodiscard]] std::int32_t GetSortIdAt(int /*i*/) const override { return 0; }
    [[nodiscard]] std::uint8_t GetTermIndex() const override { return 0; }
    [[nodiscard]] std::int32_t GetElementTerm() const override { return 0; }
    [[nodiscard]] bool IsElementDeleted() const override
    {
        return m_pAktuell == nullptr || IstGeloescht(*m_pAktuell);
    }
    // The object of the row becomes current; no element is returned.
    CElement* FindMemElement(const CDbElement0& satz) override
    {
        m_pAktuell = Finden(satz.m_Id);
        return nullptr;
    }
    // +1 when the row's key is smaller than the current object's, -1 when
    // larger.
    [[nodiscard]] int CompareElementRecord(const CDbElement0& satz) override
    {
        return DbOrdnung(m_pAktuell != nullptr ? Schluessel(*m_pAktuell) : 0, satz.m_Id);
    }
    // Another user's deleted row: the object is deleted in the model as
    // the table says (ObjektLoeschen).
    bool DeleteMemObjekt(const CDbElement0& /*satz*/) override
    {
        if (m_pAktuell == nullptr || IstGeloescht(*m_pAktuell)) return false;
        return ObjektLoeschen(*m_pAktuell);
    }
    // Whether the object was deleted.
    virtual bool ObjektLoeschen(T& objekt) = 0;
    CElement* DeleteMemElement(CElement* /*element*/) override
    {
        if (m_pAktuell != nullptr && ObjektLoeschen(*m_pAktuell)) m_bModelChanged = true;
        return nullptr;
    }

    // ---- The change queue -----------------------------------------------

    // The queued object as one of the table's, null when it is none.
    [[nodiscard]] virtual T* AusObjekt(const CDbObjekt& objekt) const { return objekt.template Als<T>(); }
    void SetCurrentObjekt(const CDbObjekt& objekt) override { m_pAktuell = AusObjekt(objekt); }
    void SelectPendingElement(CDbAenderung& eintrag) override { m_pAktuell = AusObjekt(eintrag.m_Objekt); }
    [[nodiscard]] bool PendingSchreibbar() const override { return m_pAktuell != nullptr; }

protected:
    // Rows are read into existing objects only in the sync cycle.
    [[nodiscard]] bool ImSyncZyklus() const { return DbImSyncZyklus(m_Sitzung); }

    void JedesObjekt(const std::function<void(const CDbObjekt&, int)>& tun) override
    {
        for (T* objekt : Objekte()) tun(Benennen(objekt), -1);
    }
    // A deleted object's row is marked deleted; an object whose number has
    // no row (yet) is written when it has one.
    [[nodiscard]] int AbleitungsModus(const CDbObjekt& objekt) const override
    {
        const T* t = AusObjekt(objekt);
        if (t == nullptr || !HatZeile(*t)) return 0;
        return IstGeloescht(*t) ? CDb::kModusLoeschen : CDb::kModusAendern;
    }
    [[nodiscard]] std::vector<CDbTab*> AbleitungsUnterTabs() const override { return SubTabs(); }

    std::vector<T*> m_aArray;

private:
    std::string m_strSchluessel;
    T* m_pAktuell = nullptr;
    int m_nWalk = -1;
};

// The sub-rows of the current object of the owner accessor `O`.
template <class O>
class CDbTabUnterObjekte : public CDbTab {
public:
    CDbTabUnterObjekte(CDbSitzung& sitzung, std::uint8_t code) : CDbTab(sitzung, code) {}

    [[nodiscard]] O* OwnerTab() const
    {
        if (auto* owner = dynamic_cast<O*>(m_pCurOwner)) return owner;
        return Owners().empty() ? nullptr : dynamic_cast<O*>(Owners().front());
    }
    [[nodiscard]] auto* OwnerObjekt() const
    {
        O* owner = OwnerTab();
        return owner != nullptr ? owner->Aktuell() : nullptr;
    }

    [[nodiscard]] std::int32_t GetElementId() override
    {
        O* owner = OwnerTab();
        return owner != nullptr ? owner->GetElementId() : 0;
    }
    [[nodiscard]] std::int32_t GetKeyValue(int i) override
    {
        O* owner = OwnerTab();
        return owner != nullptr ? owner->GetKeyValue(i) : 0;
    }
    [[nodiscard]] std::string GetKeyColumn(int i) const override
    {
        O* owner = OwnerTab();
        return owner != nullptr ? owner->GetKeyColumn(i) : std::string();
    }
    [[nodiscard]] std::vector<std::string> GetOrderBy() const override
    {
        auto sort = CDbTab::GetOrderBy();
        sort.push_back(GetKeyColumn(1));
        sort.emplace_back("Number");
        return sort;
    }
    // The owner object of the row becomes the owner accessor's current one.
    CElement* FindOwnerElement(const CDbElement0& satz) override
    {
        m_pCurOwner = OwnerTab();
        if (auto* owner = OwnerTab()) owner->FindMemElement(satz);
        return nullptr;
    }
    [[nodiscard]] const void* FindOwnerObjekt(const CDbElement0& satz) override
    {
        FindOwnerElement(satz);
        O* owner = OwnerTab();
        return owner != nullptr && !owner->IsElementDeleted() ? owner->Aktuell() : nullptr;
    }
};
