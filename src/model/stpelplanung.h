#pragma once
// CStpElPlanung: what the planning keeps per timetable element while it
// works: the recompute mark of the slot flags, the element's planning
// switches, its lunch-break values, the counters the placement checker
// raises and lowers, the difficulty values of the placing passes and the
// element counters of the occupancy code.

#include <cstdint>
#include <vector>

struct CStpElPlanung {
    // m_nMarke bits.
    static constexpr std::uint8_t kNeuBerechnen = 0x08;  // the slot flags need recomputation
    static constexpr std::uint8_t kGeaendert = 0x04;     // the occupancy differs from the snapshot

    // m_nOptFlags bits.
    static constexpr std::uint8_t kVorbereiten = 0x01;    // run the element preparation of the evaluation
    static constexpr std::uint8_t kGanzerTagLauf = 0x02;  // a second, whole-day pass of the day scans
    static constexpr std::uint8_t kOhneMittag = 0x04;     // no lunch-break marks
    static constexpr std::uint8_t kRaumOhneSlot = 0x20;    // rooms: no slot is allowed
    static constexpr std::uint8_t kRaumReserviert = 0x40;  // rooms: the evaluation reserved slots
    static constexpr std::uint8_t kUeberspringen = 0x80;  // teachers: the placeholder, left alone

    // m_nBewOptionen bits: the evaluation's options of the element.
    static constexpr std::uint8_t kGanzerTag = 0x02;      // the day is rated as a whole, not by half-days
    static constexpr std::uint8_t kOhneHohlGewicht = 0x04;  // classes: gaps carry no weight
    static constexpr std::uint8_t kOrt = 0x10;            // the site rules apply
    static constexpr std::uint8_t kFachfolge = 0x20;      // the subject-sequence rule applies
    static constexpr std::uint8_t kOrtHalten = 0x40;      // keeping the site is rewarded while placing
    static constexpr std::uint8_t kTagesCodes = 0x08;     // the day codes follow the placed hours
    // m_nFreiZustand bits.
    static constexpr std::uint8_t kFreiErledigt = 0x01;  // the free-time request is satisfied or empty
    // m_nLeOptionen bits: teachers whose weight pair is doubled.
    static constexpr std::uint8_t kLeHohl = 0x02;
    static constexpr std::uint8_t kLeMittag = 0x04;
    static constexpr std::uint8_t kLeTageszahl = 0x08;
    static constexpr std::uint8_t kLeBlock = 0x10;

    static constexpr std::uint8_t kKeineMittagsLaenge = 99;

    std::uint8_t m_nMarke = 0;
    std::uint8_t m_nOptFlags = 0;
    std::uint8_t m_nMittagModus = 0;                         // lunch mode
    std::uint8_t m_nMittagLaenge = kKeineMittagsLaenge;      // lunch-break length in slots; 99 = not set
    std::uint8_t m_nRuhe = 0;                                // teachers: rest slots between days
    std::int16_t m_nGesetzt = 0;             // placed periods
    std::int16_t m_nReserviert = 0;          // teachers: closed slots taken while placing
    std::int16_t m_nBloecke = 0;             // classes: entries of half placements entered
    std::int16_t m_nVormittag = 0;           // classes: placed morning periods
    std::int16_t m_nNachmittag = 0;          // classes: placed afternoon periods
    std::int16_t m_nNachmittagErlaubt = 0;   // afternoon allowance
    std::int16_t m_nFreiOhneHohl = 0;        // teachers: free slots without gap measure
    std::int16_t m_nLetzteVormittag = 0;     // teachers: lessons in the last morning slot
    // Difficulty of the placing passes.
    std::int16_t m_nSoll = 0;     // periods to hold
    std::int16_t m_nIst = 0;      // periods placed
    std::int16_t m_nSpielA = 0;   // free usable periods minus open periods
    std::int16_t m_nSpielB = 0;   // the same over the periods the time grid marks
    std::int16_t m_nSpielC = 0;   // the same over the element's own period values
    std::uint16_t m_nSchwierigkeit1 = 0;
    std::uint16_t m_nSchwierigkeit2 = 0;
    // Rooms: the weight of the room in the evaluation.
    std::int32_t m_nRaumGewicht = 0;
    // Placement weights worked out when the candidate list is built.
    std::int16_t m_nGewichtBasis = 0;
    std::int16_t m_nGewichtAlt = 0;
    // Occupancy code: double periods, block periods, open single periods.
    std::int16_t m_nDoppel = 0;
    std::int16_t m_nBlock = 0;
    std::int16_t m_nEinzelOffen = 0;
    // Values of the evaluation, kept by the element input and the lesson
    // preparation.
    std::uint8_t m_nBewOptionen = 0;
    std::uint8_t m_nLeOptionen = 0;
    std::uint8_t m_nAnteilGrenze = 0;     // share bound of the weight scaling
    std::int16_t m_nNachmittagWert = 0;   // not 0: morning slots cost more while placing
    std::uint8_t m_nAusgleich1 = 0;       // classes: balance counters of morning and afternoon
    std::uint8_t m_nAusgleich2 = 0;
    std::int16_t m_nHalbeUnt = 0;         // classes: half-hour lessons
    std::int16_t m_nHalbeGesetzt = 0;     // classes: placed half hours
    std::int16_t m_nSchuelerAnteil = 0;   // students: the share count of the weight scaling
    // Free-time request of a class or teacher besides its free-day words:
    // the state, the window of free periods in the day (periods, 0: none)
    // and how many of them, the free afternoons and mornings found.
    std::uint8_t m_nFreiZustand = 0;
    std::uint8_t m_nFensterVon = 0;
    std::uint8_t m_nFensterBis = 0;
    std::uint8_t m_nFensterAnzahl = 0;
    std::uint8_t m_nFreieNachmittage = 0;
    std::uint8_t m_nFreieVormittage = 0;
    // The slot-load byte per slot that the placement writes (bit 2 a good
    // slot, bits 5-7 the demand count); empty until it does.
    std::vector<std::uint8_t> m_aLast;
    // Capacities: demand slots minus open hours, the same in the morning
    // against the required morning hours and over the good slots, and the
    // open hours the morning demand cannot take.
    std::int16_t m_nFreiKapazitaet = 0;
    std::int16_t m_nFreiVormittag = 0;
    std::int16_t m_nFreiGut = 0;
    std::int16_t m_nNachmittagBedarf = 0;
};
