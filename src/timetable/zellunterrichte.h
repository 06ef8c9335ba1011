#pragma once
// CZellUnterrichte: what one timetable cell is about before its fields are
// drawn - for every lesson of the cell a lesson entry (CUntElemente) that
// sees the lesson from the shown element. One collection per layout,
// refilled for each cell.

#include <cstdint>
#include <memory>
#include <vector>

class CElement;
class CKla;
class CStpZelle;
class CUnt;
class CUntElemente;
class CVertretung;
class CVtrZustand;
struct CUntStd;

class CZellUnterrichte {
public:
    // m_nFlags bits.
    static constexpr std::uint8_t kMerken = 0x01;  // the cell is the selected cell: remember what the fields showed

    CZellUnterrichte();
    virtual ~CZellUnterrichte();
    CZellUnterrichte(const CZellUnterrichte&) = delete;
    CZellUnterrichte& operator=(const CZellUnterrichte&) = delete;

    // Deletes the lesson entries.
    virtual void Clear();
    // The entries of the cell's lessons seen from the element, each with
    // the cell's substitution state; a lesson that goes last in its cell
    // changes places with the last entry. In substitution planning the
    // cell's change flag follows whether its state holds substitutions.
    void FillForCell(CElement* element, CStpZelle& zelle, const std::vector<CKla*>& weitere, int optionen);
    // One entry per lesson with the placement at the same position and the
    // substitution state (may be null).
    // Substitution planning: takes the state's records that the element
    // gives beside its own lessons as the cell's substitution entries.
    void LoadSubstEntries(const CVtrZustand& zustand);
    void Fill(const std::vector<CUnt*>& unterrichte, const std::vector<CUntStd*>& stunden, CElement* element,
              const std::vector<CKla*>& weitere, int stunde, int periode, int optionen,
              const CVtrZustand* zustand = nullptr);

    [[nodiscard]] std::size_t GetAnzahl() const { return m_apEintraege.size(); }
    [[nodiscard]] CUntElemente* GetEintrag(std::size_t i) const
    {
        return i < m_apEintraege.size() ? m_apEintraege[i].get() : nullptr;
    }

    std::vector<std::unique_ptr<CUntElemente>> m_apEintraege;
    // Substitution planning: the records the shown element gives at the
    // slot beside its own lessons (a substitute's lesson, an added class, a
    // substitute room); empty outside substitution planning.
    std::vector<const CVertretung*> m_apVtrEintraege;
    std::uint8_t m_nFlags = 0;
};
