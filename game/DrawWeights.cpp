#include "Module1.h"

// Placeholder until the chaser lands.
void Module1::DrawWeights() {}
