// The only source of these tests that knows where the checkout lies: it is
// compiled on its own, so that the compiler cache serves the others to any
// clone of the repository.
#include "interfaces/difdateien.h"

std::filesystem::path DifTestDatei(const std::string& name) { return std::filesystem::path(HORIX_DIF_ORDNER) / name; }

std::filesystem::path XmlTestDatei(const std::string& name) { return std::filesystem::path(HORIX_XML_ORDNER) / name; }
