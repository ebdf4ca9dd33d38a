#pragma once

#include "Classes/Config/LanguageCodes.h"

// Copies one language's variant of every shown text into its current field (`nameEn` into `name`).
// An unknown language changes nothing.
void FillTableTexts(int language);
// The language that they were last filled in.
int TableLanguage();
