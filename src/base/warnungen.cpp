#include "base/warnungen.h"

#include "base/programm.h"

namespace {

class CAlleWarnungenAn final : public IWarnungsRegister {
public:
    [[nodiscard]] int IndexOf(int /*nr*/) const override { return -1; }
    [[nodiscard]] bool IsOn(int /*nr*/) const override { return true; }
    void Register(int /*nr*/, bool /*an*/) override {}
    void SetOn(int /*nr*/, bool /*an*/) override {}
};

}  // namespace

IWarnungsRegister* SetWarnungsRegister(IWarnungsRegister* reg) { return TheDienste().Set<IWarnungsRegister>(reg); }

IWarnungsRegister& GetWarnungsRegister()
{
    auto* haken = TheDienste().Get<IWarnungsRegister>();
    return haken != nullptr ? *haken : TheDienste().Objekt<CAlleWarnungenAn>();
}
