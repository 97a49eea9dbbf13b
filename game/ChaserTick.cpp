#include "Form1.h"

// Placeholder until the chaser lands.
void Form1::ChaserTick() {}
