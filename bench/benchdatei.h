#pragma once
// The data file named on the bench program's command line
// ("--horix_datei=<file>"); empty when none was named. The optimiser's
// threads named there ("--horix_faeden=<n>"); 0 when none were named.

#include <string>

const std::string& BenchDatei();
int BenchFaeden();
