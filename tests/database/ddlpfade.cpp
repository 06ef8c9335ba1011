#include "ddlpfade.h"

std::filesystem::path DdlOrdner() { return HORIX_DDL_ORDNER; }
std::filesystem::path FixtureOrdner() { return HORIX_FIXTURE_ORDNER; }
std::filesystem::path RundlaufProgramm() { return HORIX_RUNDLAUF_PROGRAMM; }
