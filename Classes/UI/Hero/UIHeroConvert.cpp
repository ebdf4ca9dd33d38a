// Including the class is what lets layouts embed it.
#include "Classes/UI/Hero/UIHeroConvert.h"
