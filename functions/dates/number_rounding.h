// A number rounded onto the grid offset + k x |step|, k any whole number. A positive step
// keeps a value already on the grid; a negative one moves it to the next point (down for the
// floor, up for the ceiling) and sends a value halfway between points to the smaller one.
// A zero step leaves the value as it is.
#pragma once

double SFloor(const double& value, const double& step, const double& offset);
double SCeiling(const double& value, const double& step, const double& offset);
// Halfway between two points: the larger for a positive step, the smaller for a negative one.
double SRound(const double& value, const double& step, const double& offset);
