#pragma once
// The display colours that the period and substitution masks and the
// planning lists read from the program's display resources: the background
// of cancelled and released substitution rows, the two colours of counted
// records and the rows of the planning lists. Colours are 0x00BBGGRR values.

#include <cstdint>

struct CAnzeigeFarben {
    static constexpr std::uint32_t Rgb(std::uint32_t r, std::uint32_t g, std::uint32_t b)
    {
        return r | (g << 8) | (b << 16);
    }
    std::uint32_t m_nEntfall = Rgb(192, 192, 192);          // cancelled and released rows
    std::uint32_t m_nGezaehlt = Rgb(128, 255, 128);         // counted records
    std::uint32_t m_nGezaehltEntfall = Rgb(255, 192, 192);  // counted cancellations and releases
    // The lists of the planning windows: normal cells, rows of the current
    // row's element and the chosen row.
    std::uint32_t m_nListeNormal = Rgb(255, 255, 255);
    std::uint32_t m_nListeMarkiert = Rgb(255, 255, 192);
    std::uint32_t m_nListeHervor = Rgb(192, 220, 255);
    // The conflict-chain window's magnifier: the chosen lesson and the
    // classes and teachers it shares.
    std::uint32_t m_nHervorhebung = Rgb(200, 255, 255);
    std::uint32_t m_nKonflikt = Rgb(255, 210, 210);
    // The week grid of the Finnish period plans: the target times of the
    // chosen source time (entry 12).
    std::uint32_t m_nFpaAktuell = Rgb(255, 210, 210);
    // The tables of the year-period planning: selected rows (entry 2),
    // fixed entries (7), blocked entries (15), warnings in the text (16),
    // the normal text (17) and normal cells (18).
    std::uint32_t m_nAuswahl = Rgb(224, 224, 255);
    std::uint32_t m_nFixiert = Rgb(128, 255, 128);
    std::uint32_t m_nGesperrt = Rgb(255, 192, 192);
    std::uint32_t m_nWarnText = Rgb(255, 0, 0);
    std::uint32_t m_nText = Rgb(0, 0, 0);
    std::uint32_t m_nZelle = Rgb(255, 255, 255);
    // The course/student window's lists: normal text and background, rows
    // taking part in the current course or of the current student's
    // courses, and the text of cancelled courses.
    std::uint32_t m_nKursText = Rgb(0, 0, 0);
    std::uint32_t m_nKursHintergrund = Rgb(255, 255, 255);
    std::uint32_t m_nKursTeilnahme = Rgb(200, 255, 255);
    std::uint32_t m_nKursAbgesagt = Rgb(255, 128, 128);
    // The student course-choice window: colour A (the assigned-course
    // column), colour B (a course that fits without collision), colour C
    // (thin cell borders, skipped lessons' text), colour E (a collision),
    // colour W (a course that does not fit) and the blue of clash borders.
    std::uint32_t m_nKurswahlGewaehlt = Rgb(224, 224, 255);
    std::uint32_t m_nKurswahlKollision = Rgb(255, 128, 128);
    std::uint32_t m_nKurswahlPasst = Rgb(128, 255, 128);
    std::uint32_t m_nKurswahlRahmen = Rgb(192, 192, 192);
    std::uint32_t m_nKurswahlNormal = Rgb(255, 255, 255);
    std::uint32_t m_nKurswahlBlau = Rgb(0, 0, 255);
    // The band matrix of the partial optimisation: cells of a locked band,
    // favourable bands, the marking of the student column and of fixed
    // courses of other grades, the warning of a course in a collision (and
    // of courses of other grades in its parameter dialog), student counts
    // below the minimum and above the maximum.
    std::uint32_t m_nTeilOptGesperrt = Rgb(192, 192, 192);
    std::uint32_t m_nTeilOptGuenstig = Rgb(128, 255, 128);
    std::uint32_t m_nTeilOptMarkierung = Rgb(255, 255, 192);
    std::uint32_t m_nTeilOptWarnung = Rgb(255, 128, 128);
    std::uint32_t m_nTeilOptUnterMinimum = Rgb(192, 220, 255);
    std::uint32_t m_nTeilOptUeberMaximum = Rgb(255, 192, 128);
    // The E-Stat diagnosis lists: rows of a fatal error, of an error, and
    // the text of rows about students.
    std::uint32_t m_nFehlerSchwer = Rgb(255, 128, 128);
    std::uint32_t m_nFehler = Rgb(255, 192, 192);
    std::uint32_t m_nSchuelerText = Rgb(0, 0, 255);
};

// The program's display colours (kept by CProgramm).
CAnzeigeFarben& AnzeigeFarben();
