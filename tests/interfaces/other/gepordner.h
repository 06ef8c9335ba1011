#pragma once
// GEP tables for the tests: a table of text values written as the program
// writes tables, and a whole GEP folder to import.

#include <filesystem>
#include <string>
#include <vector>

#include "support/fixture.h"

class CUnt;

struct SGepFeld {
    const char* name;
    char typ;
    int laenge;
    int dezimalen;
};

// A text field's bytes: left-aligned, blank padded.
std::string GepLinks(const std::string& text, std::size_t laenge);

// A table as the program writes it, dated today: the header, the
// descriptors with their offsets, the records (each after its blank
// deletion flag) and the end byte.
std::string GepTabellenBild(const std::vector<SGepFeld>& felder, const std::vector<std::string>& saetze);

// Writes the table: a number given as text stands right-aligned; a row
// whose first value begins with '*' is marked deleted.
void GepDatei(const std::filesystem::path& datei, const std::vector<SGepFeld>& felder,
              std::vector<std::vector<std::string>> zeilen);

// Three teachers (the file name in lower case), a room, a subject, classes
// 5A and 5B (and a deleted 6C), the week pattern Q1, the class groups GR1
// (5A, 5B) and GRX (5A), members of a group GRZ the group table lacks, and
// four lessons: 101 for 5A, 102 for GR1, 103 for an unknown group, 104 of
// an unknown type.
void GepOrdnerAnlegen(const std::filesystem::path& ordner);

// The school of the fixture in a school year, so that its lessons take
// place; the aliases the tests make go afterwards.
class GepSchulTest : public SchulTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // The lesson an import keyed with the text; null when none.
    static CUnt* UnterrichtMitText(const std::string& text2);
};
