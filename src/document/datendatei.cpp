#include "document/datendatei.h"

// The record dispatch and the section writer are filled in with the record
// families; until then a file reads nothing beyond its header and writes no
// section.

void ResetDataReader() {}

int ReadDataLine(CHDoc& /*doc*/, std::string_view /*line*/) { return 0; }

void ReadHeaderRecord(CHDoc& /*doc*/, std::string_view /*line*/) {}

void ReadGroupRecord(CHDoc& /*doc*/, std::string_view /*line*/) {}

void ReadElementRecord(CHDoc& /*doc*/, std::string_view /*line*/) {}

void RebuildAfterRead(CHDoc& /*doc*/) {}

void BeginDataWrite() {}

bool ProduceDataLines(CHDoc& /*doc*/, CAsciZeilen& /*zeilen*/) { return false; }

std::string DataTrailer(int /*laufendeSumme*/) { return {}; }

void SetDatenDateiUhr(DatenDateiUhr /*uhr*/) {}
