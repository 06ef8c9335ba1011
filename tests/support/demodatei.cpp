// The only test source that knows where the checkout lies: it is compiled on
// its own, so that the compiler cache serves every other test source to any
// clone of the repository.
#include "support/testenv.h"

std::filesystem::path testenv::DemoDatei() { return HORIX_DEMO_DATEI; }

std::filesystem::path testenv::DemoKopie()
{
    const std::filesystem::path kopie = FreshDir("demokopie") / "demo.kvn";
    std::filesystem::copy_file(DemoDatei(), kopie);
    return kopie;
}
