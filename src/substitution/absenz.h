#pragma once
// CAbsenz: an absence of a teacher, a class or a room for a span of days
// and periods, with its reason and text. The substitution manager owns the
// absences; an absence may have been derived from an event, which then
// owns its content.

#include <cstdint>
#include <string>

#include "base/datum.h"
#include "model/element0.h"

class CAbsenzGrund;
class CElement;
class CVeranstaltung;

class CAbsenz : public CElement0 {
public:
    // Flags.
    static constexpr std::uint8_t kGeaendert = 0x01;
    static constexpr std::uint8_t kGeloescht = 0x02;
    static constexpr std::uint8_t kNeu = 0x04;  // not yet saved

    // Database action of absences.
    static constexpr int kDbAktion = 14;

    [[nodiscard]] bool IsGeloescht() const { return (m_nFlags & kGeloescht) != 0; }
    [[nodiscard]] bool IsGeaendert() const { return (m_nFlags & kGeaendert) != 0; }
    [[nodiscard]] bool IsNeu() const { return (m_nFlags & kNeu) != 0; }
    void SetFlag(std::uint8_t bit, bool an);
    // True when the absence belongs to an absence time range.
    [[nodiscard]] bool IstImZeitraum() const { return m_bImZeitraum || m_nZeitraumNr > 0; }

    // Sets the element; an absence that has another element already keeps
    // it (message 10070). A new absence without number is numbered. True
    // when the element changed.
    bool SetElement(CElement* element);
    // The span setters keep from <= to; true when the value changed.
    bool SetVon(const CDatum& tag);
    bool SetBis(const CDatum& tag);
    bool SetStundeVon(int stunde);
    bool SetStundeBis(int stunde);

    // Validates the edited absence and applies it: without element message
    // 20007 and the absence is deleted; Austria: reason "99" only for
    // classes (20023), a teacher's absence needs a reason (20004). Queued
    // for the database. Non-zero when the substitution list changed.
    int Commit();
    // Marks the absence deleted and queues the deletion.
    void Loeschen();
    // The department filter: true unless a current department is set and
    // the element lies outside it.
    [[nodiscard]] bool IstInAktAbt() const;

    std::int32_t m_nNummer = 0;
    CElement* m_pElement = nullptr;        // not owned
    CAbsenzGrund* m_pGrund = nullptr;      // not owned
    CDatum m_Von;
    CDatum m_Bis;
    int m_nStundeVon = 1;
    int m_nStundeBis = 1;
    std::string m_strText;
    CVeranstaltung* m_pVeranstaltung = nullptr;  // the event it was derived from; not owned
    bool m_bImZeitraum = false;                  // linked to an absence time range
    std::int32_t m_nZeitraumNr = 0;              // stored number of its time range
    std::uint8_t m_nFlags = 0;
};
