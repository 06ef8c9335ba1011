#pragma once
// CKlaLe: the common base of classes (and through them students) and
// teachers: what the automatic planning treats alike for both. The per-day
// rules of the time requests, the limits of a school day (lunch break and
// periods per day, in lesson periods and, for the minute timetable, in
// minutes), three planning marks with their flag letters (H, M, Y) and an
// optional postal address. Rooms have none of this.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "base/tageswerte.h"
#include "model/adresse.h"
#include "model/stpel.h"

class CKlaLe : public CStpEl {
public:
    // m_nGrenzFlags (limit flags A).
    static constexpr std::uint8_t kRandSperren = 0x01;      // Y: block before the first and after the last period of a half-day
    static constexpr std::uint8_t kMittagHohl = 0x02;       // M: the lunch break counts as a gap
    static constexpr std::uint8_t kEinHalbtag = 0x04;       // H: only one half-day per day
    static constexpr std::uint8_t kMittagMinLeer = 0x08;    // not given: lunch break minimum
    static constexpr std::uint8_t kMittagMaxLeer = 0x10;    // lunch break maximum
    static constexpr std::uint8_t kStdMinLeer = 0x20;       // periods per day minimum
    static constexpr std::uint8_t kStdMaxLeer = 0x40;       // periods per day maximum
    static constexpr std::uint8_t kMinutenMinLeer = 0x80;   // minimum teaching time per day
    static constexpr std::uint8_t kGrenzFlagsStandard = 0xF8;
    // m_nGrenzFlags2 (limit flags B).
    static constexpr std::uint8_t kMinutenMaxLeer = 0x01;       // maximum teaching time per day
    static constexpr std::uint8_t kMittagMinutenMinLeer = 0x02;  // minimum lunch break duration
    static constexpr std::uint8_t kMittagMinutenMaxLeer = 0x04;  // maximum lunch break duration
    static constexpr std::uint8_t kPlanungsBits = 0x70;          // working bits of the planning
    static constexpr std::uint8_t kGrenzFlags2Standard = 0x07;

    static constexpr std::uint8_t kKeineGrenze = 99;        // a period limit of 99: no limit
    static constexpr std::int16_t kGanzerTag = 1440;        // a daily minute limit of 1440: no limit
    static constexpr std::int16_t kMittagMinutenStandard = 60;

    // The per-day rules' limit bytes: the unspecified blocking of the
    // periods von .. bis on a number of days left to the planning.
    static constexpr int kSperreVon = 0;
    static constexpr int kSperreBis = 1;
    static constexpr int kSperreTage = 2;

    // Empty per-day rules, the limit defaults, no address.
    CKlaLe();
    ~CKlaLe() override;

    [[nodiscard]] const CTagesWerte* GetTagesWerte() const override { return &m_TagesWerte; }
    [[nodiscard]] CTagesWerte* GetTagesWerteZumAendern() override { return &m_TagesWerte; }

    // The timetable element comparison; unless both are deleted also the
    // per-day rules, the letters H, M, Y and the eight limits (the
    // not-given bits do not count).
    [[nodiscard]] bool IsEqual(const CElement& other) const override;
    // Unless flag 1 ClearData; the timetable element copy, the per-day
    // rules, the limits and an own copy of the address.
    void CopyFrom(const CElement& source, int flags) override;
    // Frees the address, then the timetable element's ClearData.
    void ClearData() override;
    // The limits' defaults, no address.
    void Reset() override;
    // The element's letters, then H, M, Y.
    void WriteFlagLetters(std::string& text) const override;
    void ReadFlagLetters(std::string_view text) override;
    // Minute timetable: the element has time spans; otherwise time requests
    // or per-day rules.
    [[nodiscard]] bool HasZeitwuensche() const override;

    CTagesWerte m_TagesWerte;             // per-weekday rules
    std::unique_ptr<CAdresse> m_pAdresse;  // may be null
    std::uint8_t m_nGrenzFlags = kGrenzFlagsStandard;    // limit flags A
    std::uint8_t m_nGrenzFlags2 = kGrenzFlags2Standard;  // limit flags B
    std::uint8_t m_nMittagMin = 0;                // lunch break, lesson periods
    std::uint8_t m_nMittagMax = kKeineGrenze;
    std::uint8_t m_nStdProTagMin = 0;             // periods per day
    std::uint8_t m_nStdProTagMax = kKeineGrenze;
    std::int16_t m_nMinutenProTagMin = 0;         // teaching time per day, minutes
    std::int16_t m_nMinutenProTagMax = kGanzerTag;
    std::int16_t m_nMittagMinutenMin = 0;         // lunch break duration, minutes
    std::int16_t m_nMittagMinutenMax = kMittagMinutenStandard;
};
