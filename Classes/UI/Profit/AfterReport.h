#pragma once

#include <functional>

// Whether the report on the time away, or the catch-up before it, is on show.
bool ReportOnShow();

// Shows news of the town at once, or a moment after the report on the time away has been read:
// what the player missed is read first, and then what came of it, one panel at a time. What
// waited shows in the order it came.
void ShowAfterReport(std::function<void()> show);
