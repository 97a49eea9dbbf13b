#pragma once

// For a test's init(): the forms layer's process-wide state as a fresh
// program has it, whatever the previous test left.
void ResetFormsLayer();
