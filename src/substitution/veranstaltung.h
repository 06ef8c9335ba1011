#pragma once
// CVeranstaltung: an event that keeps classes, part classes, teachers and
// rooms from their lessons for a span of days and periods. The
// substitution manager owns the events and derives from each the absences
// of the elements concerned.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "base/datum.h"
#include "model/element0.h"

class CAbsenz;
class CAsciZeilen;
class CAbsenzGrund;
class CElement;

class CVeranstaltung : public CElement0 {
public:
    // Flags.
    static constexpr std::uint8_t kGeaendert = 0x01;
    static constexpr std::uint8_t kGeloescht = 0x02;
    static constexpr std::uint8_t kUngueltig = 0x04;   // the validation reported it
    static constexpr std::uint8_t kZaehlen = 0x08;     // every period counts
    static constexpr std::uint8_t kDatumFormVon = 0x10;
    static constexpr std::uint8_t kDatumFormBis = 0x20;
    static constexpr std::uint8_t kImportiert = 0x40;  // read by the import with diagnosis
    static constexpr std::uint8_t kNeu = 0x80;

    // Database action of events, and the sub-code of their members.
    static constexpr int kDbAktion = 21;
    static constexpr int kDbMitglieder = 60;

    [[nodiscard]] bool IsGeloescht() const { return (m_nFlags & kGeloescht) != 0; }
    [[nodiscard]] bool IsGeaendert() const { return (m_nFlags & kGeaendert) != 0; }
    void SetFlag(std::uint8_t bit, bool an);
    // True when it has no class, part class, teacher or room.
    [[nodiscard]] bool IsLeer() const;
    // The element list of a kind: 'L' teachers, 'R' rooms, 'T' part
    // classes, any other letter classes.
    std::vector<CElement*>& Liste(char art);

    // Reads the names (separated by ',' or ';') into the list of the kind;
    // a text that is not empty but names no element keeps the list. True
    // when the set of elements changed.
    bool SetElementeText(char art, std::string_view text);
    // The span setters; true when the value changed.
    bool SetVon(const CDatum& tag);
    bool SetBis(const CDatum& tag);
    bool SetStundeVon(int stunde);
    bool SetStundeBis(int stunde);

    // Validates and applies the event (messages 20011, 20012, 20013,
    // Austria 20004); an invalid event is deleted and the result is
    // non-zero. A valid changed event has its absences rebuilt.
    int Commit();
    // Deletes the event with its absences (queued) and marks it deleted.
    void Loeschen();
    // The absences of the event anew: one per class, part class, teacher
    // and room, over the event's span and with its reason.
    void BuildAbsenzen();
    // Marks the event's absences deleted, queues their deletes and empties
    // the list.
    void AbsenzenLoeschen();
    // The record constructor of an "0W" line: the event becomes the
    // manager's current event, which takes the element lists that follow
    // ("Wa" its absences by number, "Wk" classes, "Wt" part classes, "Wl"
    // teachers, "Wr" rooms).
    static std::unique_ptr<CVeranstaltung> FromRecord(std::string_view line);
    void ReadUnterSatz(std::string_view line);
    // The absence joins the event's absences once and names the event.
    void AddAbsenz(CAbsenz* absenz);
    // "0W" with its absences and element lists; nothing for a deleted event.
    void WriteRecord(CAsciZeilen& zeilen) const;
    // The department filter: true unless a current department is set and
    // no member belongs to it.
    [[nodiscard]] bool IstInAktAbt() const;

    std::int32_t m_nNummer = 0;
    std::vector<CElement*> m_apKlassen;     // not owned
    std::vector<CElement*> m_apKlTeile;     // part classes; not owned
    std::vector<CElement*> m_apLehrer;      // not owned
    std::vector<CElement*> m_apRaeume;      // not owned
    CDatum m_Von;
    CDatum m_Bis;
    int m_nStundeVon = 1;
    int m_nStundeBis = 1;
    CAbsenzGrund* m_pGrund = nullptr;       // not owned
    std::string m_strText;
    std::uint8_t m_nFlags = 0;
    std::int32_t m_nSortNr = 0;             // the database's sort number
    std::vector<CAbsenz*> m_apAbsenzen;     // derived; owned by the manager

private:
    // A "Wa" line: the absences of those numbers join the event.
    void ReadAbsenzNummern(const class CFeldZeile& felder);
};
