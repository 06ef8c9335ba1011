#pragma once
// Where the test interface library KVUSER.so was built.

#include <filesystem>

std::filesystem::path KvUserOrdner();
