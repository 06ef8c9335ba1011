#pragma once
// CUndoFolge: the undo stack that the grids' undo lists share. Entries are
// appended oldest first and carry the change number of the user action they
// belong to; UndoLast takes back every entry of the newest action, newest
// first, and nothing is recorded while it runs. An entry type needs a
// member m_nAenderung and an operation Undo().

#include <cstdint>
#include <memory>
#include <vector>

template <class Eintrag>
class CUndoFolge {
public:
    CUndoFolge() = default;
    CUndoFolge(const CUndoFolge&) = delete;
    CUndoFolge& operator=(const CUndoFolge&) = delete;

    // Starts a new user action: the following entries get the next change
    // number.
    void BeginStep() { ++m_nAenderung; }

    // Undoes and removes every entry of the newest entry's change number,
    // newest first; nothing is recorded meanwhile.
    void UndoLast()
    {
        const Wiedergabe wiedergabe(m_bReplay);
        if (m_apEintraege.empty()) return;
        const std::int32_t aenderung = m_apEintraege.back()->m_nAenderung;
        while (!m_apEintraege.empty() && m_apEintraege.back()->m_nAenderung == aenderung) {
            // The entry leaves the stack before its undo runs, so that the
            // undo cannot reach it.
            const std::unique_ptr<Eintrag> eintrag = std::move(m_apEintraege.back());
            m_apEintraege.pop_back();
            eintrag->Undo();
        }
    }

    // Forgets every entry.
    void Clear() { m_apEintraege.clear(); }
    [[nodiscard]] bool IsEmpty() const { return m_apEintraege.empty(); }
    [[nodiscard]] const std::vector<std::unique_ptr<Eintrag>>& GetEintraege() const { return m_apEintraege; }
    [[nodiscard]] std::int32_t GetAenderung() const { return m_nAenderung; }
    [[nodiscard]] bool IsReplay() const { return m_bReplay; }

protected:
    // Appends the entry unless an undo runs.
    void Anfuegen(std::unique_ptr<Eintrag> eintrag)
    {
        if (!m_bReplay) m_apEintraege.push_back(std::move(eintrag));
    }

private:
    // Holds the replay flag for the length of an undo.
    class Wiedergabe {
    public:
        explicit Wiedergabe(bool& flag) : m_rFlag(flag) { m_rFlag = true; }
        ~Wiedergabe() { m_rFlag = false; }
        Wiedergabe(const Wiedergabe&) = delete;
        Wiedergabe& operator=(const Wiedergabe&) = delete;

    private:
        bool& m_rFlag;
    };

    std::vector<std::unique_ptr<Eintrag>> m_apEintraege;  // oldest first
    std::int32_t m_nAenderung = 0;
    bool m_bReplay = false;
};
