// Levels at a date: the level in force on TheDate of one level applying from Start up to
// Finish (Level), of levels stepping at given dates (FLevels, TLevels) and of grown or forecast
// stepped levels. Each asks the matching routine over a period for the level at the start of a
// period on TheDate. Finish plays the part of the schedule's FinishLevel, Start that of its
// StartLevels.
#pragma once

#include "foundation/range/range.h"

class Date;

double Level(const Date& theDate, const Date& start, const Date& finish, const double& level);
