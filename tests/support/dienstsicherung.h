#pragma once
// Every test ends with the hooks registered as they were when it began: a
// fake or a window a test registers (and forgets, or registers without
// undoing) does not reach the next test.

#include <gtest/gtest.h>

#include "base/programm.h"

class CDienstSicherung final : public ::testing::EmptyTestEventListener {
public:
    void OnTestStart(const ::testing::TestInfo& /*info*/) override { m_Stand = TheDienste().Sichern(); }
    void OnTestEnd(const ::testing::TestInfo& /*info*/) override { TheDienste().Zuruecksetzen(m_Stand); }

private:
    CDienstRegister::CStand m_Stand;
};
