#pragma once
// CFa: a subject (kind letter 'F'): its scheduling codes, its limits of
// afternoon and weekly periods, the minute limits of the minute timetable,
// its subject group and the course data the course planning attaches to it.
// The subject's room is the element's room link.
//
// The subject codes are the subject's extra flag letters after the common
// ones: D E F H a G R 2 (codes 1, bits 0-7) and b d n z (codes 2, bits 3-6).

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "model/element.h"

// The course data of a subject. The course planning derives its data from
// this, creates it when it first needs it and leaves it to the subject,
// which destroys it.
class CFaKursDaten {
public:
    virtual ~CFaKursDaten() = default;
};

class CFa : public CElement {
public:
    // m_nCodes1 bits.
    static constexpr std::uint8_t kDoppelStreng = 0x01;      // D: double-period rule strictly kept
    static constexpr std::uint8_t kDoppelUeberPause = 0x02;  // E: double periods across breaks marked '*'
    static constexpr std::uint8_t kWahlfach = 0x04;          // F: optional subject
    static constexpr std::uint8_t kHauptfach = 0x08;         // H: main subject
    static constexpr std::uint8_t kAlleKlassen = 0x10;       // a: taught in all classes
    static constexpr std::uint8_t kNichtRand = 0x20;         // G: not in edge periods
    static constexpr std::uint8_t kRandfach = 0x40;          // R: edge-period subject
    static constexpr std::uint8_t kMehrmalsAmTag = 0x80;     // 2: several times a day in a class
    // m_nCodes2 bits. Bits 0 to 2 are unset bits of the limits.
    static constexpr std::uint8_t kWochenMaxLeer = 0x04;     // weekly maximum not given
    static constexpr std::uint8_t kLeerBits2 = 0x07;
    static constexpr std::uint8_t kBereitschaft = 0x08;      // b: stand-by subject for substitution
    static constexpr std::uint8_t kBereitschaftWert = 0x10;  // d: stand-by counts as workload
    static constexpr std::uint8_t kNichtVertreten = 0x20;    // n: lessons are not substituted
    static constexpr std::uint8_t kEntfallNichtZaehlen = 0x40;  // z: cancellations are not counted

    static constexpr std::uint8_t kKeineGrenze = 99;  // a limit of 99 periods: no limit

    // The minute limits of the minute timetable, in their stored order.
    enum Minuten : std::size_t {
        kNachmittagMin,
        kNachmittagMax,
        kPause1,
        kPause2,
        kStunde,
        kWocheMin,
        kWocheMax,
        kMinutenGrenzen,
    };
    static constexpr std::array<std::uint16_t, kMinutenGrenzen> kMinutenStandard{0, 1440, 5, 5, 40, 0, 1440};

    CFa();
    // The base constructor, then CopyFrom (the course data stays with the
    // source).
    CFa(const CFa& quelle);
    CFa& operator=(const CFa& quelle);
    ~CFa() override;

    // ---- Virtual operations ---------------------------------------------

    // The element copy without clearing first, then the subject group, the
    // codes, the unset bits, the sequence codes and the limits. The two
    // further texts and the course data are not copied.
    void CopyFrom(const CElement& source, int flags) override;
    // Blank sequence codes become 0; a weekly maximum of 0 becomes 99 and
    // is marked not given.
    void Normalize() override;
    // The subject's own limits and codes and the kind letter.
    void Reset() override;
    // The common letters, then the subject codes.
    void WriteFlagLetters(std::string& text) const override;
    void ReadFlagLetters(std::string_view text) override;

    // ---- Fields ---------------------------------------------------------

    std::string m_strText1;  // two further texts, kept as stored
    std::string m_strText2;
    std::string m_strFachgruppe;  // subject group

    // Work values of the subject-shortage computation (CFachEngpass), in
    // tenths of an hour; neither stored nor copied.
    std::int32_t m_nEngpStd = 0;      // weekly hours of the subject's coupling lines
    std::int32_t m_nEngpOffen = 0;    // of them with a placeholder teacher
    std::int16_t m_nEngpLehrer = 0;   // qualified teachers
    std::int16_t m_nEngpLeitFach = -1;  // index of the group leader; -1 none or the leader itself
    std::int32_t m_nEngpMaxVfg = 0;   // free hours of the qualified teachers
    std::int32_t m_nEngpVfg = 0;      // free hours shared out to the subject
    std::uint8_t m_nCodes1 = 0;
    std::uint8_t m_nLeer = 0xFF;  // one bit per limit that was not given
    std::uint8_t m_nCodes2 = kLeerBits2;
    char m_cFolgeKla = 0;  // subject-sequence code for classes: 1-9, A-E; 0 = none
    char m_cFolgeLe = 0;   // subject-sequence code for teachers
    std::uint8_t m_nNachmittagMin = 0;
    std::uint8_t m_nNachmittagMax = kKeineGrenze;
    std::uint8_t m_nWochenMin = 0;
    std::uint8_t m_nWochenMax = kKeineGrenze;
    std::array<std::uint16_t, kMinutenGrenzen> m_aMinuten = kMinutenStandard;
    std::unique_ptr<CFaKursDaten> m_pKursDaten;  // null until the course planning needs it

private:
    void ResetFach();
};
