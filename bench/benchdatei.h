#pragma once
// The data file named on the bench program's command line
// ("--horix_datei=<file>"); empty when none was named. The threads of the
// optimiser's score matrix named there ("--horix_faeden=<n>"; 1 when none
// were named) and those of its plan variants ("--horix_varianten=<n>"; 0,
// the machine's cores, when none were named).

#include <string>

const std::string& BenchDatei();
int BenchFaeden();
int BenchVariantenFaeden();
