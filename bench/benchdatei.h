#pragma once
// The data file named on the bench program's command line
// ("--horix_datei=<file>"); empty when none was named.

#include <string>

const std::string& BenchDatei();
