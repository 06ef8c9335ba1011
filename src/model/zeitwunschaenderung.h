#pragma once
// ZeitwunschAenderung: the notice of a time-request change of a class,
// teacher or room. Before the change the element's effective requests are
// remembered (its own codes with its day rules merged in); after it every
// slot that was a -3 block and is one no longer loses its mark in the
// element's timetable, and the optimisation recomputes the element's slot
// flags and day words.

#include <cstdint>
#include <string>
#include <vector>

class CElement;

// What phase 1 remembers of the element.
struct SZeitwunschVorher {
    const CElement* element = nullptr;
    std::string name;
    std::vector<std::uint8_t> werte;  // index = slot 1 .. S; entry 0 unused
};

// Phase 1, before the change.
[[nodiscard]] SZeitwunschVorher ZeitwunschAenderung(const CElement& element);
// Phase 2, after the change of the same element; nothing for another one.
void ZeitwunschAenderung(CElement& element, const SZeitwunschVorher& vorher);
