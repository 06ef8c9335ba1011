#pragma once
// The stored options of two print choices in the program settings: the
// teacher-subject and subject-teacher lists ("Reports"/"FaLeOptions", three
// bits) and the subject-time list ("Report"/"SubjTime", "%d,%d").

#include <string>
#include <string_view>

struct SFaLeOptionen {
    static constexpr int kVorgabe = 3;

    int nOhneDaten = 1;      // elements without data are not printed (bit 0)
    int nMitIgnorierten = 1; // with ignored lessons (bit 1)
    int nMitKlassen = 0;     // with classes (bit 2)

    [[nodiscard]] static SFaLeOptionen AusWert(int wert);
    [[nodiscard]] int Wert() const;
    // From the program settings (the default without an application).
    [[nodiscard]] static SFaLeOptionen Lesen();
    void Schreiben() const;
};

struct SFaZeitOptionen {
    static constexpr std::string_view kVorgabe = "1,0";
    static constexpr int kMaxListen = 999;

    int nListenProSeite = 1;
    int nLangnamen = 0;  // long names for teachers

    // The first field as a number; long names are off only when the second
    // field is exactly "0".
    [[nodiscard]] static SFaZeitOptionen AusText(std::string_view text);
    [[nodiscard]] std::string Text() const;
    [[nodiscard]] static SFaZeitOptionen Lesen();
    void Schreiben() const;
};
