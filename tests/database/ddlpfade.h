#pragma once
// Where the shipped DDL and the tests' fixture DDL lie in the checkout.

#include <filesystem>

std::filesystem::path DdlOrdner();
std::filesystem::path FixtureOrdner();
