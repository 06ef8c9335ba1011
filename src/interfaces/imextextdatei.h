#pragma once
// CImExTextFile: the text file of the current-lesson export, with the date
// range it covers and how it names the elements.

#include <string>

#include "base/datum.h"
#include "interfaces/imexdatei.h"

class CElement;

class CImExTextFile : public CImExFile {
public:
    using CImExFile::CImExFile;

    // The element's alias when aliases are used and it has one, otherwise
    // its short name; empty for no element.
    [[nodiscard]] std::string GetElementName(const CElement* element) const;

    CDatum m_Von;
    CDatum m_Bis;
    int m_bKlasseJeZeile = 0;
    int m_bAlias = 0;
};
