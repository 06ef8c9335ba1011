#pragma once
// The school-year page of the set-up wizard without widgets: the two chosen
// days, the start moved off a free day, and the commit into the model.

#include "base/datum.h"

class CAssistDatum {
public:
    // The pickers' values.
    CDatum m_Beginn;
    CDatum m_Ende;
    // The start moved to the first day of its week or of the next one, and
    // whether the next week's must replace the chosen start.
    CDatum m_AngepassterBeginn;
    bool m_bFreierTag = false;

    // On initialisation and activation: the school year's start and end.
    void Laden();
    // The start picker changed: takes both days and moves a start beyond
    // the school days of its week to the next week's first day.
    void OnStartChange(const CDatum& beginn, const CDatum& ende);
    // The end picker changed: takes both days.
    void OnEndeChange(const CDatum& beginn, const CDatum& ende);
    // Leaving the page and "Beenden": stores the dates unless refused.
    // True when the school year was changed.
    bool CommitDates();
};
