#pragma once
// Where the shipped DDL and the tests' fixture DDL lie in the checkout, and
// the helper program of the whole-school round trip in the build.

#include <filesystem>

std::filesystem::path DdlOrdner();
std::filesystem::path FixtureOrdner();
std::filesystem::path RundlaufProgramm();
