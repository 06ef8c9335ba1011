#include "base/warnungen.h"

#include <utility>

namespace {

class CAlleWarnungenAn final : public IWarnungsRegister {
public:
    [[nodiscard]] int IndexOf(int /*nr*/) const override { return -1; }
    [[nodiscard]] bool IsOn(int /*nr*/) const override { return true; }
    void Register(int /*nr*/, bool /*an*/) override {}
    void SetOn(int /*nr*/, bool /*an*/) override {}
};

IWarnungsRegister* g_pWarnungsRegister = nullptr;

}  // namespace

IWarnungsRegister* SetWarnungsRegister(IWarnungsRegister* reg) { return std::exchange(g_pWarnungsRegister, reg); }

IWarnungsRegister& GetWarnungsRegister()
{
    static CAlleWarnungenAn keines;
    return g_pWarnungsRegister != nullptr ? *g_pWarnungsRegister : keines;
}
