#pragma once
// A school for the data-file tests, built in memory as the program builds
// its data: every element by its list's factory, appended to the list of
// its kind. DatenDateiTest sets up a time grid of 5 days with 6 periods
// (the last 2 afternoon periods), a school year, a fixed clock for the
// trailer, and empties the model and the reader state after each test.
// Writing and reading go through the program's document, in memory.

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "model/daten.h"
#include "model/elliste.h"
#include "support/testenv.h"

namespace datenschule {

// The data version of the files the tests read.
inline constexpr int kDatenVersion = 2024;

// A new element of the kind appended to its list.
CElement* Neu(char art, const std::string& name, const std::string& langname = {});

// Empties the sequences, aliases and band conditions, the lessons, every
// element list, the period groups and the reader state.
void Leeren();

// The lines of a file's bytes (CR LF removed).
std::vector<std::string> Zeilen(std::string_view bytes);

// The lines of the file that begin with the tag.
std::vector<std::string> ZeilenMit(std::string_view bytes, std::string_view tag);

using testenv::Datum;

// The stored lines of an element's records (code page 1252).
std::vector<std::string> Saetze(const CElement& element);
// Those of them that begin with the tag.
std::vector<std::string> SaetzeMit(const CElement& element, std::string_view tag);
// The first of them that begins with the tag; empty when there is none.
std::string Satz(const CElement& element, std::string_view tag);

// n blanks.
inline std::string Blanks(int n) { return std::string(static_cast<std::size_t>(n), ' '); }

}  // namespace datenschule

class DatenDateiTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // The bytes of the file a store of the whole school writes.
    static std::string Schreiben();
    // Empties the model and reads the bytes as a data file; the post-load
    // step resolves the names read into links.
    static void Lesen(const std::string& bytes);
    // Reads the lines after the file header of the current layout, without
    // emptying the model.
    static void LeseZeilen(const std::vector<std::string>& zeilen);
    // Completes a school built by hand as a load completes every school:
    // each list that is still empty gets its placeholder "." and an empty
    // lesson list its default lesson, and the header takes the layout a load
    // brings every file to. A round trip starts from there.
    static void WieGeladen();

    static CElListe& Liste(char art) { return *TheDaten().GetListe(art); }
};
